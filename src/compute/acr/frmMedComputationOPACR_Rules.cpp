// The availment rules of the out-patient computation: the checks of a chosen case rate (no amount, the
// hemodialysis allotment, the same case rate within 90 days) that hold Save and Parts 3 and 4 back, the
// notices of earlier confinements with the benefits list, and the late-submission check.
#include <initializer_list>
#include <optional>
#include <string>

#include "app/Queries.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/CaseRateChecks.h"
#include "compute/common/CaseRates.h"
#include "compute/common/Save.h"
#include "lookup/frmListOtherHospital.h"

namespace compute {

// ---- Save and Parts 3 and 4 under the refusals -----------------------------------------------------------

void frmMedComputationOPACR::UpdateSaveAndPrint() {
    common::UpdateButtons(*this, allowance_);
}

common::ButtonInputs frmMedComputationOPACR::ButtonState() {
    common::ButtonInputs in = common::AllowedInputs(allowance_);
    in.caseRateRefused = !SaveAndPrintRefusal().empty();
    in.cataract = optCataract(0).Value();
    in.printSaves = true;
    return in;
}

void frmMedComputationOPACR::TakeOverSaveAndPrint() {
    common::TakeOverSaveAndPrint(*this, allowance_);
}

std::string frmMedComputationOPACR::SaveAndPrintRefusal() {
    return common::CaseRateRefusal(*this, 0, nullptr);
}

void frmMedComputationOPACR::CheckChosenCaseRate() {
    common::CheckChosenCaseRate(*this);
}

bool frmMedComputationOPACR::CaseRatesMayBeClaimed() {
    return common::CaseRatesMayBeClaimed(*this);
}

// ---- Earlier confinements and late submission ------------------------------------------------------------

bool frmMedComputationOPACR::CheckOtherConfinement() {
    return common::CheckOtherConfinement(*this);
}

std::int16_t frmMedComputationOPACR::GetDaysDiffer() {
    return common::GetDaysDiffer(*this);
}

void frmMedComputationOPACR::LoadBenefitsList() {
    common::LoadBenefitsList(*this);
}

bool frmMedComputationOPACR::ComputeOK() {
    return common::ComputeOK(idNum_, kBillingDateProcedure);
}

void frmMedComputationOPACR::cmdlist_Click() {
    auto& list = ui::Forms::Get<lookup::frmListOtherHospital>();
    list.IdNum(idNum_);
    list.Show(ui::vbModal);
}

namespace {

// Where the notices, the frames and the buttons stand in one layout; a notice below the window's height
// is out of view.
struct NoticeLayout {
    int height, previousNotice, otherHospitalNotice, computation, doctors;
    int upperButtons, lowerButtons, charges, late, lowerChecks;
};
constexpr NoticeLayout kBothNotices{10360, 3420, 3960, 4420, 6460, 8440, 8935, 8935, 8440, 8740};
constexpr NoticeLayout kOtherHospital{9820, 9930, 3420, 3960, 6000, 7980, 8475, 8505, 7980, 8280};
constexpr NoticeLayout kNoNotice{9240, 9930, 9480, 3420, 5460, 7440, 7935, 7935, 7440, 7740};
// Earlier visits here within 90 days and none elsewhere: the previous-confinement notice takes the other's
// place, so that "Details" leads to the benefits list that was loaded for it.
constexpr NoticeLayout kPreviousOnly{9820, 3420, 9930, 3960, 6000, 7980, 8475, 8505, 7980, 8280};

} // namespace

// The notices of earlier confinements, each time the window is laid out.
void frmMedComputationOPACR::Form_Resize() {
    const bool here = CheckOtherConfinement();
    const bool elsewhere = app::HasConfinementInOtherHospital(idNum_);
    const NoticeLayout* layout = nullptr;
    if (elsewhere && !here) {
        layout = &kOtherHospital;
    } else if (here) {
        const bool within90 = GetDaysDiffer() <= 90;
        if (within90) LoadBenefitsList();
        layout = within90 ? (elsewhere ? &kBothNotices : &kPreviousOnly) : (elsewhere ? &kOtherHospital : &kNoNotice);
    }
    if (!layout) return; // the designed layout stays
    const NoticeLayout& l = *layout;
    Height(l.height);
    Picture1.Move(30, l.previousNotice, 6645, 435);
    Picture2.Move(30, l.otherHospitalNotice, 6645, 435);
    Picture1.Visible(l.previousNotice < l.height);
    Picture2.Visible(l.otherHospitalNotice < l.height);
    Frame2.Top(l.computation);
    Frame3.Top(l.doctors);
    for (ui::Control* c : {static_cast<ui::Control*>(&cmdSlashing), static_cast<ui::Control*>(&cmdCancel),
                           static_cast<ui::Control*>(&cmdPrint34), static_cast<ui::Control*>(&cmdRecompute)})
        c->Top(l.upperButtons);
    for (ui::Control* c : {static_cast<ui::Control*>(&cmdSave), static_cast<ui::Control*>(&cmdTentative),
                           static_cast<ui::Control*>(&cmdCalc), static_cast<ui::Control*>(&cmdDistribute)})
        c->Top(l.lowerButtons);
    cmdCharges.Top(l.charges);
    chkLate.Top(l.late);
    chkRecompute.Top(l.lowerChecks);
    chkPTB.Top(l.lowerChecks);
    // The benefits list opens over the computation frame.
    fraBenefitsLeft.Move(120, l.computation, 6615, 1845);
}

// ---- Wiring ----------------------------------------------------------------------------------------------

void frmMedComputationOPACR::WireRulesAndDoctors() {
    common::WireCaseRates(*this); // Search and Allocate Over Case
    cmdDetails.Click = [this] { cmdDetails_Click(); };
    cmdBenefitsExit.Click = [this] { cmdBenefitsExit_Click(); };
    cmdlist.Click = [this] { cmdlist_Click(); };
    common::WireDoctorGrid(*this); // the doctors' grid, RVS/RUV and role items
    cmdAdd.Click = [this] { common::cmdAdd_Click(*this); };
}

} // namespace compute
