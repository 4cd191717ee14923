// The case-rate corner of the computation window: its list handlers, the description and benefits frames,
// the save-and-print allowance and the "Hosp Claim" choice. The Search buttons, the multipliers, the
// pricing, the package lists and the checks of a choice are the shared case-rate frames of
// compute/common/CaseRates.h and CaseRateChecks.h; the members here forward to them.
#include <cstdint>
#include <optional>
#include <string>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/CaseRateChecks.h"
#include "compute/common/CaseRates.h"
#include "lookup/frmDiagnosis.h"
#include "lookup/frmListOtherHospital.h"
#include "lookup/frmProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "suite/Patient.h"

namespace compute {


void frmMedComputationACR::WireCaseRateControls() {
    cmbPackage.On(&ui::ComboBox::Click, [this](int Index) { cmbPackage_Click(Index); });
    lblCaseRates.On(&ui::Label::Click, [this](int Index) { lblCaseRates_Click(Index); });
    cmdDetails.Click = [this] { cmdDetails_Click(); };
    cmdBenefitsExit.Click = [this] { cmdBenefitsExit_Click(); };
    cmdHide.Click = [this] { cmdHide_Click(); };
    cmdlist.Click = [this] { cmdlist_Click(); };
    cmdOP.Click = [this] { cmdOP_Click(); };
    cmdDx.Click = [this] { cmdDx_Click(); };
}

// ---- The multipliers and the admission number --------------------------------------------------------

void frmMedComputationACR::setFirstProcMultiplier(std::int16_t n) {
    FirstProcMultiplier = n;
}

void frmMedComputationACR::setSecondProcMultiplier(std::int16_t n) {
    SecondProcMultiplier = n;
}

// ---- Choosing a case rate ------------------------------------------------------------------------------

void frmMedComputationACR::CheckChosenCaseRate() {
    common::CheckChosenCaseRate(*this);
}

void frmMedComputationACR::ApplyButtons() {
    common::ApplyButtons(*this);
}

common::ButtonInputs frmMedComputationACR::ButtonState() {
    common::ButtonInputs in = ControlState();
    in.caseRateRefused = !common::CaseRateRefusal(*this, 0, nullptr).empty();
    return in;
}

common::ButtonInputs frmMedComputationACR::ControlState() {
    return common::WindowInputs(*this);
}

std::string frmMedComputationACR::SaveAndPrintRefusal() {
    if (std::string refusal = common::CaseRateRefusal(*this, 0, nullptr); !refusal.empty())
        return refusal;
    // A cataract case needs no charge tagging.
    if (Claim.TaggingWanted() && !optCataract(0).Value()) return "The charges must be tagged first.";
    return {};
}

bool frmMedComputationACR::CaseRatesMayBeClaimed() {
    return common::CaseRatesMayBeClaimed(*this);
}

// ---- Choosing from the lists ---------------------------------------------------------------------------

void frmMedComputationACR::cmbPackage_Click(int Index) {
    if (CaseRateLists.loading) return;
    const bool afterBenefitsDate = common::AfterBenefitsDate(IdNum());

    common::AlignCaseRateCompanions(*this, Index);
    // The list sets everything the Search road sets.
    common::TakeListedCaseRate(*this, Index);
    if (Index == 1) PlaceHidePackageBoxes();
    if (afterBenefitsDate) common::SpreadOrRestoreCaseRate(*this, Index);

    // The first case rate decides whether the charges must be tagged before saving and printing.
    if (app::profile::CaseRateDecidesButtons()) {
        const bool mustTag = common::IsFlagSet(cmbPackageSlashing(0).Text());
        Claim.WantTagging(mustTag);
        Claim.CaseRateTagging(mustTag);
        Claim.Computed(); // held back while the charges wait for tagging
    }
    ApplyButtons();
    // A case rate that may not be claimed (no amount, the allotment, the 90-day rule) is refused with its
    // reason, whatever the list offered.
    common::TellCaseRateRefusal(*this, Index);

    if (Index == 0) common::SelectCataractAndSecondList(*this);
}

void frmMedComputationACR::PlaceHidePackageBoxes() {
    common::PlaceHidePackageBoxes(*this);
}

// ---- The saved choice at opening -----------------------------------------------------------------------

void frmMedComputationACR::LoadSavedCaseRateCodes() {
    common::LoadSavedCaseRateCodes(*this, rt::Trim(lblPatInfo(3).Caption()));
}

void frmMedComputationACR::LoadFirstCaseRateList() {
    common::LoadCaseRateList(*this, 0);
}

void frmMedComputationACR::LoadFirstCaseRateByCode(const std::string& code) {
    common::LoadCaseRateByCode(*this, 0, code);
}

void frmMedComputationACR::LoadSecondCaseRateList() {
    common::LoadCaseRateList(*this, 1);
}

void frmMedComputationACR::LoadSecondCaseRateByCode(const std::string& code) {
    common::LoadCaseRateByCode(*this, 1, code);
}

void frmMedComputationACR::lblCaseRates_Click(int Index) {
    common::ShowCaseRateDescription(*this, Index, 1200);
}

void frmMedComputationACR::cmdHide_Click() {
    common::HideCaseRateDescription(*this);
}

void frmMedComputationACR::cmdDetails_Click() {
    fraBenefitsLeft.Visible(!fraBenefitsLeft.Visible());
}

void frmMedComputationACR::cmdBenefitsExit_Click() {
    fraBenefitsLeft.Visible(false);
}

// ---- Confinement checks --------------------------------------------------------------------------------

bool frmMedComputationACR::CheckOtherConfinement() {
    return common::CheckOtherConfinement(*this);
}

std::int16_t frmMedComputationACR::GetDaysDiffer() {
    return common::GetDaysDiffer(*this);
}

bool frmMedComputationACR::GetFirstCaseRateDaysDiffer() {
    return common::SameCaseRateWithin90Days(*this, Model.CaseRateAt(0).code);
}

bool frmMedComputationACR::GetSecondCaseRateDaysDiffer() {
    return common::SameCaseRateWithin90Days(*this, Model.CaseRateAt(1).code);
}

bool frmMedComputationACR::isValidateFirstCaseRateCode() {
    return common::CaseRateFlag("isValidate90Days", Model.CaseRateAt(0).code);
}

bool frmMedComputationACR::isValidateSecondCaseRateCode() {
    return common::CaseRateFlag("isValidate90Days", Model.CaseRateAt(1).code);
}

bool frmMedComputationACR::isValidateHemodialysis() {
    return common::CaseRateFlag("IsHemodialysis", Model.CaseRateAt(0).code);
}

bool frmMedComputationACR::isValidateHemodialysisSecondCase() {
    return common::CaseRateFlag("IsHemodialysis", Model.CaseRateAt(1).code);
}

bool frmMedComputationACR::GetFirstHemoCaseRateDaysDiffer() {
    return common::HemodialysisAllotmentReached(*this);
}

void frmMedComputationACR::LoadBenefitsList() {
    common::LoadBenefitsList(*this);
}

// ---- Viewers of other subsystems -----------------------------------------------------------------------

void frmMedComputationACR::cmdlist_Click() {
    auto& w = ui::Forms::Get<lookup::frmListOtherHospital>();
    w.IdNum(IdNum());
    w.Show(ui::vbModal);
}

void frmMedComputationACR::cmdOP_Click() {
    auto& w = ui::Forms::Get<lookup::frmProcedures>();
    w.IdNum(IdNum());
    w.Show(ui::vbModal);
}

void frmMedComputationACR::cmdDx_Click() {
    auto& w = ui::Forms::Get<lookup::frmDiagnosis>();
    w.IdNum(IdNum());
    w.Show(ui::vbModal);
}

} // namespace compute
