#pragma once
// What the opener and the save know a computation window by: the claim number the main window sets before
// it shows the window, whether a save wrote the computation (the main window reads it after the window has
// closed), and the case-rate codes the save keeps; and the claim's computation itself, of which the
// window is a view.
#include <optional>
#include <string>

#include "compute/common/ClaimState.h"
#include "compute/common/ComputationModel.h"
#include "compute/common/DoctorFeeModel.h"
#include "platform/db/RecordStamp.h"

namespace compute::common {

class ComputationClaim {
public:
    // The claim number, as the opener set it (stored and returned unchanged).
    const std::string& IdNum() const { return idNum_; }
    void IdNum(const std::string& value) { idNum_ = value; }
    // True once a save wrote the computation row; still answers after the window closed.
    bool SavedEntry() const { return savedEntry_; }
    void SavedEntry(bool value) { savedEntry_ = value; }
    // The case-rate codes chosen in the picker.
    const std::string& FirstICDRVS() const { return firstICDRVS_; }
    void FirstICDRVS(const std::string& value) { firstICDRVS_ = value; }
    const std::string& SecondICDRVS() const { return secondICDRVS_; }
    void SecondICDRVS(const std::string& value) { secondICDRVS_ = value; }

    // The computation the window shows: the grid draws from it, the gestures change it.
    ComputationModel Model;
    // The doctors' professional fees beside it: the doctors' grid draws from it, its gestures change it.
    DoctorFeeModel DoctorFees;
    // The claim beside its computation: its owner, its filing, what the clerk has done and the refusals
    // that stand; the buttons and controls follow it.
    ClaimState Claim;
    // The claim's computation was saved by the signed-in clerk.
    bool IsOwnComputation() const { return Claim.Own(); }
    // The stamp of the claim's charge tagging as the computation's tagged amounts were read (at the opening,
    // and again when the window's own tagging hands them back): the save refuses a computation of amounts
    // another workstation has tagged otherwise since.
    db::RecordStamps TaggingRead;

    // The claim's saved computation as this window knows it: read by the opening, or stored by this
    // window's own save; none while the window has shown none. A later step that brings the saved amounts
    // back (a change of case type, member type or days) brings back these, never a computation another
    // workstation stored since.
    struct KnownSaved {
        ComputationModel::Stored amounts;
        double ruv = 0;  // the RUV and RVS saved with it
        std::string rvs;
    };
    std::optional<KnownSaved> SavedComputation;
    // The opening has not shown the claim's RVS yet: the ceilings wait for it (the O.R.'s is the bracket of
    // the RUV shown), so the steps the opening runs before (the days, the member type, the case type) read
    // none; the opening computes them once the RUV is shown.
    bool CeilingsAwaitRuv = false;
    // The opening is under way: a case type it selects is the opening's own, not the clerk's choice.
    bool Opening = false;
    // The doctor Enter has just found for a row of the doctors' grid (its row and code): the commit of the
    // same edit, which follows the key, finds that doctor already in the row and looks up nothing again.
    struct DoctorFound {
        int row = 0;
        std::string code;
    };
    std::optional<DoctorFound> DoctorFoundOnEnter;
    // The doctors' role menu gave the row a role (set by the item, read once the menu has closed).
    bool RoleGivenByMenu = false;

protected:
    std::string idNum_;
    bool savedEntry_ = false;
    std::string firstICDRVS_, secondICDRVS_;
};

} // namespace compute::common
