// Opening the New-rules computation window on one claim: the window's own steps of the shared opening
// (common::OpenComputation), the package list and the claim's package, the saved classification and
// credit memo, a filed claim's clearing, and the yearly 45-day warnings asked once the window shows.
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "claims/Availment.h"
#include "claims/Packages.h"
#include "compute/common/CaseRates.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/NewRulesPackages.h"
#include "compute/common/OpenComputation.h"
#include "compute/common/Opening.h"
#include "compute/common/PatientHeader.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace compute {

// ---- The opening's steps ---------------------------------------------------------------------------------

void frmMedComputationNew::Form_Load() {
    common::OpenOrUnload(*this, closeWithoutAsking_);
}

// This window's own fresh state (common::ResetComputationState resets the rest): nothing of the claim
// opened before in this window stays, its header included.
void frmMedComputationNew::ResetWindowState() {
    Caption("Automatic Computation (In-Patient)");
    for (int i = 0; i < 6; ++i)
        lblPatInfo(i).Caption("");
    SkipCreditMemoQuestion = true;
    FirstCaseTypeLoad = true;
    CaseTypeComputed = false;
    ConfinementDaysChecked = false;
    std::fill(std::begin(AdoptedActualPF), std::end(AdoptedActualPF), 0.0);
    Packages.clear();
    ClaimPackageID = std::string(claims::kNoPackageID);
    ClaimPackage.reset();
    lblCaseRate.Caption("");
}

bool frmMedComputationNew::IsERCase() const {
    return common::IsEROutPatientCase(idNum_);
}

std::string frmMedComputationNew::LoadPatientHeader() {
    return common::LoadAdmissionHeader(*this);
}

// The GEBA emergency-room out-patient's bill is an out-patient's.
int frmMedComputationNew::BillPatientKind() const {
    return IsERCase() ? 2 : 1;
}

// The bill's closing date is read where the bill is: the emergency-room out-patient's registration keeps
// it in the out-patient table.
std::string frmMedComputationNew::BillingDateProcedure() const {
    return IsERCase() ? "Medic_GetBillingDateAndSysDateOP" : "Medicare..Medic_GetBillingDateAndSysDate";
}

// Read by the admission number the header shows (the claim on the screen): the emergency-room out-patient
// has no admission record for the patient component to hold.
std::string frmMedComputationNew::GetPTB() {
    std::string number = rt::Trim(lblPatInfo(kGeneration.NumberLabel).Caption());
    if (number.empty()) number = rt::Trim(idNum_);
    return common::LoadSavedPTB(*this, number);
}

// The package list, then the claim's package as it was saved (common::LoadSavedPackage): after the
// benefits date an active one is the computation's first case rate; one withdrawn since is written back
// unchanged and named beside the list as withdrawn, the claim computed as having none.
void frmMedComputationNew::LoadSavedCaseRates(const std::string& admission) {
    common::LoadSavedPackage(*this, admission);
}

void frmMedComputationNew::LoadPackageCombos() {
    common::LoadPackageCombos(*this);
}

void frmMedComputationNew::LoadPackageByCode(const std::string& code) {
    common::LoadPackageByCode(*this, code);
}

// The saved case type (or the admission's derived one), the saved credit memo with the amounts it holds,
// and the saved operation type.
void frmMedComputationNew::LoadSavedClassification() {
    db::Recordset rs = common::LoadSavedCaseType(*this);
    if (rs.IsEOF()) return;
    if (const std::string memo = rs.Fields("CMNumber").Text(); !memo.empty()) {
        chkCM.Value(1); // from the opening: no question, both grids locked
        txtCM.Text(memo);
        common::HoldSavedCreditMemo(*this);
    }
    ApplyButtons(); // the credit memo's number frame follows its box
    ui::OptionButton* const operations[] = {&optMinor, &optMedium, &optMajor};
    const std::string operation = rs.Fields("OperationType").Text();
    if (operation.size() == 1 && operation[0] >= '1' && operation[0] <= '3')
        operations[operation[0] - '1']->Value(true);
}

// The credit memo: ticking it (confirmed) holds the insurer shares, gives the patient the whole bill and
// locks both grids; unticking an issued one puts the shares back. A tick from the opening asks nothing.
void frmMedComputationNew::chkCM_Click() {
    common::CreditMemoClicked(*this, SkipCreditMemoQuestion);
}

// The whole computation follows a member type chosen, as it follows a case type.
void frmMedComputationNew::cmbType_Click() {
    common::ComputeUnderChangedBasis(*this, false);
}

// The shared grid without case shares, headed as this window heads it: the share is "Medicare" and the role
// column has no heading.
void frmMedComputationNew::LayoutDoctors() {
    common::InitGridDoctor(*this);
    geDoctor.TextMatrix(0, common::colPhilHealth, "Medicare ");
    geDoctor.TextMatrix(0, common::RoleColumn<frmMedComputationNew>(), "");
}

// What the hospital's settings show: "Maximize", Distribute in the tentative print's place, and at GEBA a
// window without the credit memo, the processing kind and the operation types, the viewers above the
// patient frame.
void frmMedComputationNew::ArrangeBySettings(const std::string& /*admission*/) {
    const auto& s = app::Shared();
    chkMaximize.Visible(s.isAllowMaximize);
    cmdDistribute.Visible(s.isAllowDistributeSlashing);
    cmdTentative.Visible(!s.isAllowDistributeSlashing);
    if (app::profile::OmitsCreditMemoAndOperation()) {
        for (ui::Control* c : {static_cast<ui::Control*>(&chkCM), static_cast<ui::Control*>(&fraCM),
                               static_cast<ui::Control*>(&Frame5), static_cast<ui::Control*>(&fraOperation)})
            c->Visible(false);
        // The viewers above the patient frame, low enough to end before it.
        Frame1.Top(510);
        for (ui::CommandButton* b : {&cmdMedItems, &cmdDx, &cmdOP}) {
            b->Top(60);
            b->Height(420);
        }
    }
    ApplyButtons();
}

// Whether the claim has a computation row.
bool frmMedComputationNew::HasSavedComputation(const std::string& IdNum) {
    return app::HasActualRecord(IdNum);
}

// A claim not computed yet whose bill carries an amount already filed ('CF') opens with the insurer paying
// nothing of drugs, others and the O.R.; room and board keeps its share. Done on the computation (the
// shares the clerk's amounts of nothing, nothing compensable there), so the grid and the save agree.
void frmMedComputationNew::ClearInsurerShares() {
    common::ComputationModel& m = Model;
    std::array<std::optional<rt::Money>, common::ComputationModel::kCategories> compensable{};
    compensable[common::kRoomBoard - 1] = m.Compensable(common::kRoomBoard);
    for (int category : {common::kDrugs, common::kOthers, common::kOR}) {
        compensable[static_cast<std::size_t>(category - 1)] = rt::Money();
        geCompute.TextMatrix(category, common::kActual, "0.00");
    }
    m.ChangeCompensable(compensable);
    for (int category : {common::kDrugs, common::kOthers, common::kOR})
        m.TypeInsurer(category, rt::Money());
    common::DrawComputeGrid(*this);
}

// The window's own steps on the amounts the claim opens with: where the hospital allocates by hand, the
// chosen package says whether its charges are tagged or allocated, and the claim opens with Part 3 and 4
// (which saves first) but not Save, whatever the opening found before (another clerk's computation is
// never written, so it stays closed to both); a filed claim not computed yet has its shares cleared, last.
// The package speaks after the saved cataract flag: a saved cataract case under a package whose charges
// are tagged is offered its tagging too.
void frmMedComputationNew::AfterOpeningAmounts() {
    if (app::profile::AllocatesManually()) {
        if (Model.CaseRateChosen(0)) {
            const bool tagged = ClaimPackage && ClaimPackage->allowsTagging;
            if (tagged) Claim.WithoutTagging(false);
            Claim.CaseRateTagging(tagged);
            Claim.PickerOffersManual(!tagged);
            // A package allocated by hand, computed again, keeps the room-and-board share it was saved with
            // beside its allocation.
            if (!tagged && Model.ManualAllocation()) Model.SetAllocatesManually(true, Model.Insurer(common::kRoomBoard));
        }
        if (!Claim.SavedByAnother()) Claim.OpensToPrint();
        ApplyButtons();
    }
    if (!HasSavedComputation(idNum_) && app::GetCFAmount(idNum_) > 0) ClearInsurerShares();
}

// "&Late Submission" is preset once, when the claim is opened; a saved credit memo marks it too. The
// opening is over: a tick of the credit memo from now on is the clerk's, and asks.
void frmMedComputationNew::PresetLateSubmission() {
    common::PresetLateSubmission(*this, SavedComputationLoaded, BillingDateProcedure());
    if (!rt::Trim(txtCM.Text()).empty()) {
        Claim.CreditMemoOnRecord();
        ApplyButtons();
    }
    SkipCreditMemoQuestion = false;
}

// ---- Activation ------------------------------------------------------------------------------------------

// The window becomes active at its first showing and again whenever a picker, a tagging window, a preview
// or a message box closes over it. Only the first activation after an opening asks anything: the yearly
// 45-day warnings, before the clerk has done any work ("No" closes the window without the exit question).
// Later activations change nothing the clerk set.
void frmMedComputationNew::Form_Activate() {
    common::AskYearlyConfinementOnce(*this);
}

} // namespace compute
