// Opening the older-schedule out-patient window on one registration: the window's own steps of the shared
// opening (common::OpenComputation), the saved "Hosp Claim" flag, and the yearly 45-day warnings asked
// once the window shows.
#include <string>

#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/OpenComputation.h"
#include "compute/common/Opening.h"
#include "compute/common/OutPatientWindow.h"
#include "compute/older/frmMedComputationOP.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace compute {

// ---- The opening's steps ---------------------------------------------------------------------------------

void frmMedComputationOP::Form_Load() {
    common::OpenOrUnload(*this, closeWithoutAsking_);
}

// This window's own fresh state (common::ResetComputationState resets the rest): nothing of the
// registration opened before in this window stays, its header, the case-type step's pass and the yearly
// warnings' question included.
void frmMedComputationOP::ResetWindowState() {
    for (int i = 0; i < 4; ++i)
        lblPatInfo(i).Caption("");
    FirstCaseTypeLoad = true;
    CaseTypeComputed = false;
    ConfinementDaysChecked = false;
    otherHospitalShown_ = false;
}

std::string frmMedComputationOP::LoadPatientHeader() {
    return common::LoadOutPatientHeader(*this);
}

// The case type saved with the computation; a registration without one keeps what the opening chose
// before (none, or "Ordinary" for one whose bill was not found).
void frmMedComputationOP::LoadSavedClassification() {
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetMemberCaseType " + db::Quote(IdNum()));
    if (rs.IsEOF()) return;
    SavedCaseType = rs.Fields("CaseType").IsNull() ? std::string() : rs.Fields("CaseType").Text();
    common::SelectCaseType(*this, SavedCaseType);
}

// The saved PTB flag opens the (never shown) PTB box where the hospital tags; the commands by the
// settings; the first recalculation.
void frmMedComputationOP::ArrangeBySettings(const std::string& admission) {
    Claim.PtbOnRecord(!app::LoadPTBFlag(admission));
    common::ArrangeOutPatientCommands(*this);
    common::RecalculateGrid(*this);
    ApplyButtons();
}

// "&Late Submission" is preset once, when the registration is read.
void frmMedComputationOP::PresetLateSubmission() {
    common::PresetOutPatientLateSubmission(*this, SavedComputationLoaded);
}

// Read by the registration number the header shows (the claim on the screen), the claim's own when the
// registration is not found.
std::string frmMedComputationOP::GetPTB() {
    std::string number = rt::Trim(lblPatInfo(kGeneration.NumberLabel).Caption());
    if (number.empty()) number = rt::Trim(IdNum());
    return common::LoadSavedPTB(*this, number);
}

bool frmMedComputationOP::CheckCompensable() {
    return common::CheckCompensable(lblPatInfo(kGeneration.NumberLabel).Caption(), kGeneration);
}

// ---- Activation ------------------------------------------------------------------------------------------

// The window becomes active at its first showing and again whenever a picker, a tagging window, a preview
// or a message box closes over it. Only the first activation after an opening asks anything.
void frmMedComputationOP::Form_Activate() {
    common::ActivateOutPatient(*this);
}

} // namespace compute
