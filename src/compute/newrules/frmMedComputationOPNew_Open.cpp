// Opening the New-rules out-patient window on one registration: the window's own steps of the shared
// opening (common::OpenComputation), the saved case type and credit memo, the hospital that allocates by
// hand, the earlier confinements, and the yearly 45-day warnings asked once the window shows.
#include <string>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/common/CaseRateChecks.h"
#include "compute/common/CaseRates.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/OpenComputation.h"
#include "compute/common/Opening.h"
#include "compute/common/OutPatientCompute.h"
#include "compute/common/OutPatientWindow.h"
#include "compute/common/WindowCommands.h"
#include "compute/newrules/frmMedComputationOPNew.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace compute {

// ---- The opening's steps ---------------------------------------------------------------------------------

void frmMedComputationOPNew::Form_Load() {
    common::OpenOrUnload(*this, closeWithoutAsking_);
}

// This window's own fresh state (common::ResetComputationState resets the rest): nothing of the
// registration opened before in this window stays, its header, its credit memo, the claim's package the
// list could not show, the benefits list, the case-type step's pass and the yearly warnings' question
// included. The memo's box is cleared before the opening's own tick, which asks nothing.
void frmMedComputationOPNew::ResetWindowState() {
    for (int i = 0; i < 5; ++i)
        lblPatInfo(i).Caption("");
    SkipCreditMemoQuestion = true;
    chkCM.Value(0);
    txtCM.Text("");
    // A memo held by the claim before locked the grids; this claim's own memo locks them again.
    geCompute.AllowEdit(true);
    geDoctor.AllowEdit(true);
    lblCaseRate.Caption("");
    fraBenefitsLeft.Visible(false);
    FirstCaseTypeLoad = true;
    CaseTypeComputed = false;
    ConfinementDaysChecked = false;
}

// The registration's header with the patient's age; the number the saved choices are read by (the
// claim's own where the registration is not found).
std::string frmMedComputationOPNew::LoadPatientHeader() {
    return common::LoadOutPatientHeader(*this);
}

// The package list and the claim's package as it was saved (the packages' part of the window).
void frmMedComputationOPNew::LoadSavedCaseRates(const std::string& admission) {
    LoadSavedPackage(admission);
}

// The case type saved with the computation, and its credit memo: a saved memo is ticked without the
// question and holds the insurer amounts it was saved with, so that saving again keeps them. A
// registration without a saved case type keeps what the opening chose before (none, or "Ordinary").
void frmMedComputationOPNew::LoadSavedClassification() {
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetMemberCaseType " + db::Quote(IdNum()));
    if (rs.IsEOF()) return;
    SavedCaseType = rs.Fields("CaseType").IsNull() ? std::string() : rt::Trim(rs.Fields("CaseType").Text());
    common::SelectCaseType(*this, SavedCaseType);
    const std::string memo = rs.Fields("CMNumber").IsNull() ? std::string() : rt::Trim(rs.Fields("CMNumber").Text());
    if (memo.empty()) return;
    chkCM.Value(1); // from the opening: no question
    txtCM.Text(memo);
    common::HoldSavedCreditMemo(*this);
    // The memo holds the shares: the grid takes no typing while it stands (the opening locks the doctors'
    // grid, laid out later, too).
    geCompute.AllowEdit(false);
    ApplyButtons(); // the credit memo's number frame follows its box
}

// The out-patient doctors' grid, headed as the out-patient windows head it.
void frmMedComputationOPNew::LayoutDoctors() {
    common::LayoutOutPatientDoctors(*this);
}

// The saved PTB flag opens the (never shown) PTB box where the hospital tags; the commands by the
// settings ("Maximize", Distribute in the tentative print's place); the first recalculation.
void frmMedComputationOPNew::ArrangeBySettings(const std::string& admission) {
    if (app::Shared().isAllowSlashing) Claim.PtbOnRecord(!app::LoadPTBFlag(admission));
    common::ArrangeOutPatientCommands(*this);
    common::RecalculateGrid(*this);
    ApplyButtons();
}

bool frmMedComputationOPNew::HasSavedComputation(const std::string& admission) {
    return app::HasActualRecord(admission);
}

// Where the hospital allocates by hand, the saved computation is shown with the tagged amounts, and the
// claim's package says how its charges come to their shares: tagged ("Slashing") or allocated ("Manual
// Allocation"); no package, or one whose word is missing, allocates. Save and Part 3 and 4 wait for that
// tagging or allocation, whatever the opening found before (a saved cataract case too).
void frmMedComputationOPNew::AfterOpeningAmounts() {
    if (!app::profile::AllocatesManually()) return;
    if (SavedComputation && HasSavedComputation(IdNum())) {
        common::LoadTempActualAmount(*this);
        common::DrawCompensable(*this, "###,##0.00");
        common::RecalculateGrid(*this);
    }
    Claim.OpensAwaitingPackage();
    const bool tags = common::IsFlagSet(rt::Trim(cmbPackageSlashing(0).Text()));
    Claim.CaseRateTagging(tags);
    Claim.PickerOffersManual(!tags);
    if (tags && !app::Shared().isAllowSlashing)
        Claim.Computed(); // a hospital that does not tag has no tagging to wait for
    else if (tags)
        Claim.WantTagging(true);
    else
        Claim.AwaitAllocation();
    ApplyButtons();
}

// "&Late Submission" is preset once, when the registration is read, from the out-patient bill; a saved
// credit memo marks it too. The opening is over: a tick of the credit memo from now on is the clerk's, and
// asks.
void frmMedComputationOPNew::PresetLateSubmission() {
    common::PresetOutPatientLateSubmission(*this, SavedComputationLoaded);
    if (!rt::Trim(txtCM.Text()).empty()) {
        Claim.CreditMemoOnRecord();
        ApplyButtons();
    }
    SkipCreditMemoQuestion = false;
}

// Read by the registration number the header shows (the claim on the screen), the claim's own when the
// registration is not found.
std::string frmMedComputationOPNew::GetPTB() {
    std::string number = rt::Trim(lblPatInfo(kGeneration.NumberLabel).Caption());
    if (number.empty()) number = rt::Trim(IdNum());
    return common::LoadSavedPTB(*this, number);
}

bool frmMedComputationOPNew::CheckCompensable() {
    return common::CheckCompensable(lblPatInfo(kGeneration.NumberLabel).Caption(), kGeneration);
}

// ---- Earlier confinements --------------------------------------------------------------------------------

bool frmMedComputationOPNew::CheckOtherConfinement() {
    return common::CheckOtherConfinement(*this);
}

std::int16_t frmMedComputationOPNew::GetDaysDiffer() {
    return common::GetDaysDiffer(*this);
}

void frmMedComputationOPNew::LoadBenefitsList() {
    common::LoadBenefitsList(*this);
}

// ---- Activation ------------------------------------------------------------------------------------------

// The window becomes active at its first showing and again whenever a picker, a tagging window, a preview
// or a message box closes over it. Only the first activation after an opening asks anything: the yearly
// 45-day warnings of the visit's year ("No" closes the window without the exit question). The
// late-submission mark and the RVS are the opening's; a return to the window changes neither, and a tick
// of the credit memo is the clerk's from the opening's end.
void frmMedComputationOPNew::Form_Activate() {
    common::ActivateOutPatient(*this);
    SkipCreditMemoQuestion = false;
}

} // namespace compute
