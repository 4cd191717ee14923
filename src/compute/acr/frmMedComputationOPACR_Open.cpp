// Opening the out-patient computation window on one registration: its fresh state, the loading in its
// fixed order, activation, the keyboard and closing.
#include <exception>
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/CaseRateChecks.h"
#include "compute/common/CaseRates.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Opening.h"
#include "compute/common/Save.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/ClaimObject.h"
#include "platform/suite/Patient.h"

namespace compute {

void frmMedComputationOPACR::ResetWindowState() {
    savedEntry_ = false;
    SaveCompleted = false;
    CloseAfterSave = true;
    RefreshSlashedItems = false;
    chkCM.Value(0);
    CaseTypeComputed = false;
    FirstCaseTypeLoad = true;
    Loading = true;
    SavedCaseType.clear();
    Model.Reset(kGeneration.RoomAndBoard); // the computation of this claim only
    ComputedInBilling = false;
    IsMaximize = IsCataract = false;
    IsOwnComputation = false;
    SavedComputationFound = SavedComputationLoaded = SavedAmountsLoaded = false;
    PatientHospNum.clear();
    FirstProcMultiplier = SecondProcMultiplier = 1;
    CreditMemoRoomBoard = CreditMemoDrugs = CreditMemoOthers = CreditMemoOR = 0;
    CreditMemo = common::CreditMemoState();
    SpreadRunningTotal = rt::Money();
    std::fill(std::begin(LoadedActualPF), std::end(LoadedActualPF), 0.0);
    CeilingsMissingTold.clear();
    ORRangeMissingTold.clear();
    common::StartButtons(allowance_);
    SavedState.clear();
    HemodialysisSessionCount.clear();
    DoctorPHICExpiry.clear();
}

void frmMedComputationOPACR::Form_Load() {
    closeWithoutAsking_ = false;
    try {
        OpenClaim();
    } catch (const std::exception& e) {
        // A step that fails leaves a half-filled window: the clerk is told why and the window does not stay
        // loaded on it, so nothing half loaded can be saved over the claim's computation.
        common::ComputeStatus("");
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbOKOnly | ui::vbCritical, "Medicare");
        closeWithoutAsking_ = true;
        Unload();
    }
}

// The opening in its fixed order. The registration number the header shows drives the saved choices; a
// registration that is not found shows none, and the claim's own number stands in for it, so that the
// saved case rates and member type are still the claim's own (a save would write them back).
void frmMedComputationOPACR::OpenClaim() {
    auto& s = app::Shared();
    common::PrepareCaseRateSchedule(idNum_);
    ResetWindowState();
    common::ClearUnsavedTagging(*this);

    app::ReadSnapshot snapshot;
    app::ClaimOpened(rt::Trim(idNum_));

    common::ComputeStatus("Loading Automatic Computation...");
    app::ClaimObject().Bill.PrepareBill(idNum_, app::EmployeeCode());
    common::LayoutComputeGrid(geCompute, kGeneration);
    LoadPatientHeader();
    std::string a = rt::Trim(lblPatInfo(2).Caption());
    if (a.empty()) a = rt::Trim(idNum_);

    common::LoadSavedCaseRates(*this, a);
    common::LoadMemberTypes(*this, a);
    common::LoadLateSubmission(*this, a);

    common::ComputeStatus("Computing Actual Charges...");
    LoadBillByCategory();
    if (app::profile::DefaultsToOrdinaryCase()) optOrdinary.Value(true);
    LoadSavedClassification();
    allowance_.recompute = app::HasUserMenuSetting("211");
    common::ComputeStatus("");
    if (s.isallowSplitCaserate) txtTotalActualPF.Text("0");
    LoadDoctors();

    AllowByTaggingAndFlags(a);
    AllowByFirstCaseRate();
    common::LoadOwnership(*this);
    AllowSaveAndPrint(IsOwnComputation || (!HasSavedComputation(idNum_) && !s.isAllowSlashing), std::nullopt);

    ComputeOpeningAmounts();
    LoadA_CaseRateAmount(idNum_);
    if (!app::profile::DistributesFromComputation()) cmdDistribute.Visible(false);
    cmdAdd.Enabled(false);
    snapshot.End();
    // The claim is read: the clerk is told of an endorsed account, and late submission is decided.
    allowance_.endorsed = common::TellEndorsedAccount(*this);
    ApplyButtons();
    common::PresetLateSubmission(*this, CaseTypeComputed, kBillingDateProcedure);
}

void frmMedComputationOPACR::LoadPatientHeader() {
    suite::PatientOutPatient& op = app::PatientObject().clsOutPatient;
    if (!op.OpenOutPatient(idNum_)) return;
    lblPatInfo(0).Caption(" " + rt::Trim(op.Patient.LastName) + ", " + rt::Trim(op.Patient.FirstName) + " " +
                          rt::Trim(op.Patient.MiddleName));
    lblPatInfo(1).Caption(op.Account.Company);
    lblPatInfo(2).Caption(op.IDNumber);
    if (op.AdmissionDate > rt::DateTime::ZeroDate()) lblPatInfo(3).Caption(rt::GeneralDate(op.AdmissionDate));
    lblPatInfo(4).Caption(app::GetAge(app::GetBirthDate(op.HospitalNumber)));
    PatientHospNum = op.HospitalNumber;
}

// The registration's bill per category (an out-patient has no room and board), and its total.
void frmMedComputationOPACR::LoadBillByCategory() {
    suite::ClaimObject& claim = app::ClaimObject();
    bool found = false;
    claim.Bill.LoadBill(idNum_, app::EmployeeCode(), 2, found);
    if (!found) return;
    // The bills are the model's; the grid's bill column is drawn from it.
    common::LoadBillsIntoModel(*this, claim.Bill);
}

// The saved case type and credit memo. A saved memo is ticked without the question, and holds the
// insurer amounts it was saved with, so that saving again keeps them.
void frmMedComputationOPACR::LoadSavedClassification() {
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetMemberCaseType " + db::Quote(idNum_));
    if (rs.IsEOF()) return;
    SavedCaseType = rs.Fields("CaseType").Text();
    common::SelectCaseType(*this, SavedCaseType);
    const std::string cm = rs.Fields("CMNumber").Text();
    if (cm.empty()) return;
    if (const auto memo = common::SavedCreditMemo(idNum_)) {
        CreditMemoDrugs = memo->drugs;
        CreditMemoOthers = memo->others;
        CreditMemoOR = memo->operatingRoom;
        CreditMemo.issued = true;
        common::ModelIssuesCreditMemo(*this);
    }
    chkCM.Value(1);
    txtCM.Text(cm);
}

void frmMedComputationOPACR::LoadDoctors() {
    common::InitGridDoctor(*this);
    common::LoadSavedDoctors(*this);
}

// What tagging allows, then the saved flags and the settings' boxes and buttons.
void frmMedComputationOPACR::AllowByTaggingAndFlags(const std::string& admission) {
    auto& s = app::Shared();
    if (s.isAllowSlashing) {
        const bool compensable = CheckCompensable();
        if (!GetCase().empty() && compensable) {
            allowance_.distribute = true;
            AllowSaveAndPrint(true, true);
        }
        if (!app::LoadPTBFlag(admission)) chkPTB.Enabled(true);
    } else {
        AllowSaveAndPrint(true, true);
    }
    geCompute_AfterUpdate();
    common::LoadAutomaticRUVWhenNone(*this, idNum_);
    Frame7.Visible(app::profile::AllocatesManually());
    optPTB(GetPTB() != "N" ? 1 : 0).Value(true);
    chkMaximize.Value(IsMaximize ? 1 : 0);
    if (IsCataract) {
        optCataract(0).Value(true); // its handler opens Save and Parts 3 and 4 and closes tagging
    } else {
        optCataract(1).Value(true);
    }
    if (s.isAllowDistributeSlashing) {
        cmdDistribute.Visible(true);
        cmdTentative.Visible(false);
    }
    if (s.isAllowMaximize) chkMaximize.Visible(true);
}

// Without a first case rate there is nothing to print, and the patient pays the bill.
void frmMedComputationOPACR::AllowByFirstCaseRate() {
    const bool chosen = Model.CaseRateChosen(0);
    if (app::profile::AllocatesManually()) {
        allowance_.slashing = false;
        allowance_.manual = false;
    } else {
        allowance_.slashing = true;
    }
    AllowSaveAndPrint(false, chosen);
    if (!chosen) ClearInsurerShares();
}

// The ceilings of the case type, the tagged amounts, the recalculation, the RUV and the discount.
void frmMedComputationOPACR::ComputeOpeningAmounts() {
    auto& s = app::Shared();
    if (!HasSavedComputation(idNum_) && app::GetCFAmount(idNum_) > 0) ClearInsurerShares();
    ComputeUnderCaseType();
    for (int r = 1; r <= 3; ++r)
        geCompute.TextMatrix(r, common::kActual,
                             app::GetTempActualAmount(idNum_, std::to_string(common::CategoryOfRow(kGeneration, r))));
    geCompute_AfterUpdate();
    common::LoadAutomaticRUVWhenNone(*this, idNum_);
    if (s.isAlloSeniorDiscountPhicOut &&
        (app::GetDiscountByFunction(idNum_, 1) > 0 || app::GetDiscountByFunction(idNum_, 2) > 0))
        LoadActual_Less_Senior();
}

// ---- Activation, keyboard, closing ----------------------------------------------------------------------

// A return to the window (after a picker, a tagging window, a preview) leaves "&Late Submission" as the
// clerk set it: the opening decided it once. The RVS stays as the clerk left it: the automatic one is the
// opening's, for a claim without any.
void frmMedComputationOPACR::Form_Activate() {
    Loading = false;
}

void frmMedComputationOPACR::Form_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    common::ComputationKeyDown(*this, KeyCode);
}

void frmMedComputationOPACR::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)UnloadMode;
    // A save that stayed open does not end the question: anything changed since asks again.
    if (common::ClosingMayAskNothing(*this) || closeWithoutAsking_) return;
    if (ui::MsgBox("Are you sure to exit this window?", ui::vbYesNo | ui::vbQuestion) == ui::vbNo) Cancel = 1;
}

} // namespace compute
