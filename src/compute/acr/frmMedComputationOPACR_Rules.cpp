// The availment rules of the out-patient computation: the checks of a chosen case rate (no amount, the
// hemodialysis allotment, the same case rate within 90 days) that hold Save and Parts 3 and 4 back, the
// notices of earlier confinements with the benefits list, and the late-submission check.
#include <initializer_list>
#include <optional>
#include <string>

#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/CaseRateChecks.h"
#include "compute/common/CaseRates.h"
#include "compute/common/Save.h"
#include "lookup/frmListOtherHospital.h"

namespace compute {

// ---- Save and Parts 3 and 4 under the refusals -----------------------------------------------------------

void frmMedComputationOPACR::ApplyButtons() {
    common::ApplyButtons(*this);
}

common::ButtonInputs frmMedComputationOPACR::ButtonState() {
    common::ButtonInputs in = ControlState();
    in.caseRateRefused = !SaveAndPrintRefusal().empty();
    return in;
}

common::ButtonInputs frmMedComputationOPACR::ControlState() {
    return common::WindowInputs(*this);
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

// The notices of earlier confinements, each time the window is laid out (common::
// DecideEarlierConfinementNotices); a registration with neither shows the designed layout.
void frmMedComputationOPACR::Form_Resize() {
    const common::EarlierConfinementNotices notices = common::DecideEarlierConfinementNotices(*this);
    DesignNotices(notices.within90Days, notices.otherHospital);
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
