// Opening the computation window on one claim: its fresh state, the loading in its fixed order, the layout
// for earlier confinements, activation, the keyboard and closing.
#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "app/AuditLog.h"
#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Opening.h"
#include "compute/common/Save.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/ClaimObject.h"
#include "platform/suite/Components.h"
#include "platform/suite/CurrentUser.h"
#include "platform/suite/Patient.h"
#include "rates/LateSubmission.h"
#include "rates/frmLookUp.h"

namespace compute {

namespace {

// The main window's progress text (status-bar panel 1).
void Progress(const std::string& text) {
    if (ui::HasDesktop()) ui::desktop().StatusText(1, text);
}

// The suite components, connected on the signed-in user's connection when start-up has not connected
// them yet (a window opened on its own, as the tests do).
using app::ClaimObject;
using app::PatientObject;

} // namespace

// ---- Handlers ---------------------------------------------------------------------------------------

void frmMedComputationACR::WireControls() {
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    mnuExit.Click = [this] { mnuExit_Click(); };
    // The hidden "Edit" items carry the keys; each runs its button's action only while the button is
    // enabled.
    auto viaButton = [](ui::CommandButton& b) {
        return [&b] {
            if (b.Enabled()) b.Click();
        };
    };
    mnuSave.Click = viaButton(cmdSave);
    mnuSlashing.Click = viaButton(cmdSlashing);
    mnuPart34.Click = viaButton(cmdPrint34);
    chkCM.Click = [this] { chkCM_Click(); };
    cmdRecompute.Click = [this] { cmdRecompute_Click(); };
    cmdDistribute.Click = [this] { cmdDistribute_Click(); };
    cmdManual.Click = [this] { cmdManual_Click(); };
    cmbType.Click = [this] { cmbType_Click(); };
    cmbType.KeyDown = [](int& KeyCode, int) { KeyCode = 0; };
    cmbType.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
}

// The credit memo: ticking it (confirmed) holds the insurer shares, gives the patient the whole bill and
// locks both grids; unticking an issued one puts the shares back and opens the grids again, so a save
// after it stores the insurer's share rather than a computation with neither share nor memo. A tick that
// comes from loading asks nothing (the held amounts come from the saved memo).
void frmMedComputationACR::chkCM_Click() {
    common::CreditMemoClicked(*this, SkipCreditMemoQuestion);
}

// ---- Public interface -------------------------------------------------------------------------------

std::string frmMedComputationACR::GetPTB() {
    IsMaximize = false;
    IsCataract = false;
    const std::string p = PatientObject().clsAdmission.IDNumber;
    db::Recordset rs = app::Connection().Open(
        "Select isnull(isPTB, 'Y') isPTB, isnull(isMaximize,0) isMaximize, IsNull(isCataract,0) isCataract "
        "from Medicare..tbMedActual where IDNum = " +
        db::Quote(p));
    if (rs.IsEOF()) return {};
    std::string ptb = rs.Fields("isPTB").Text();
    IsMaximize = rs.Fields("isMaximize").ToBool();
    IsCataract = rs.Fields("isCataract").ToBool();
    return ptb;
}

// ---- Loading ----------------------------------------------------------------------------------------

void frmMedComputationACR::ResetWindowState() {
    SaveCompleted = false;
    savedEntry_ = false;
    SavedComputationLoaded = false;
    RefreshSlashedItems = false;
    SavedComputationFound = false;
    SkipCreditMemoQuestion = true;
    CloseAfterSave = true;
    SavedCaseType.clear();
    Model.Reset(kGeneration.RoomAndBoard); // the computation of this claim only
    // The rest of the fresh state: loading sets some of these again, the others keep these values.
    SavedAmountsLoaded = false;
    ComputedInBilling = false;
    IsMaximize = false;
    IsCataract = false;
    PatientHospNum.clear();
    IsOwnComputation = false;
    std::fill(std::begin(LoadedActualPF), std::end(LoadedActualPF), 0.0);
    std::fill(std::begin(AdoptedActualPF), std::end(AdoptedActualPF), 0.0);
    FirstProcMultiplier = 1;
    SecondProcMultiplier = 1;
    CreditMemoRoomBoard = CreditMemoDrugs = CreditMemoOthers = CreditMemoOR = 0;
    CreditMemo = common::CreditMemoState();
    common::StartButtons(allowance_);
    SavedState.clear();
    taggingPending_ = false;
    RoomBoardAmount = 0;
    SpreadRunningTotal = rt::Money();
    DoctorPHICExpiry.clear();
    HemodialysisSessionCount.clear();
    CeilingsMissingTold.clear();
    ORRangeMissingTold.clear();
    app::Shared().CaseRateLookupActive = false;
}

bool frmMedComputationACR::IsERCase() const {
    if (!app::profile::ComputesEROutPatientsAsInPatients() ||
        claims::KindOfAdmission(rt::Trim(idNum_)) != claims::AdmissionKind::OutPatient)
        return false;
    return app::GetERTag(rt::Trim(idNum_)) == "W/ ER";
}

// The days of the confinement, at most 45; its change applies the room-and-board ceiling again.
void frmMedComputationACR::ShowConfinementDays(const rt::DateTime& admitted, const rt::DateTime& until) {
    const std::int64_t days = rt::DateDiffDays(admitted.DatePart(), until.DatePart());
    txtDays.Text(std::to_string(days > 45 ? 45 : days));
}

void frmMedComputationACR::LoadPatientHeader(bool erOutPatient) {
    auto& s = app::Shared();
    suite::PatientComponent& patient = PatientObject();
    auto name = [](const suite::PatientRecord& r) {
        return " " + rt::Trim(r.Patient.LastName) + ", " + rt::Trim(r.Patient.FirstName) + " " +
               rt::Trim(r.Patient.MiddleName);
    };
    auto until = [&](const std::string& discharge) {
        auto d = discharge.empty() ? std::nullopt : rt::DateTime::ParseText(discharge);
        return d ? *d : s.ServerDate;
    };
    if (erOutPatient) {
        Caption("Automatic Computation (ER-Patient)");
        suite::PatientOutPatient& op = patient.clsOutPatient;
        if (op.OpenOutPatient(idNum_)) {
            lblPatInfo(0).Caption(name(op));
            lblPatInfo(3).Caption(" " + op.IDNumber);
            if (op.AdmissionDate > rt::DateTime::ZeroDate())
                lblPatInfo(1).Caption(" " + rt::GeneralDate(op.AdmissionDate));
            const std::string discharge = app::GetConfinementPeriod(idNum_);
            if (!discharge.empty()) {
                lblPatInfo(2).Caption(" " + discharge);
                ShowConfinementDays(op.AdmissionDate, until(discharge));
            }
            PatientHospNum = op.HospitalNumber;
            lblPatInfo(5).Caption(app::GetAge(app::GetBirthDate(op.HospitalNumber)));
        }
    }

    suite::PatientAdmission& adm = patient.clsAdmission;
    if (adm.OpenAdmission(idNum_)) {
        lblPatInfo(0).Caption(name(adm));
        if (adm.AdmissionDate > rt::DateTime::ZeroDate())
            lblPatInfo(1).Caption(" " + rt::GeneralDate(adm.AdmissionDate));
        lblPatInfo(3).Caption(" " + adm.IDNumber);
        lblPatInfo(5).Caption(app::GetAge(app::GetBirthDate(adm.HospitalNumber)));
        const std::string discharge = app::GetConfinementPeriod(idNum_);
        if (!discharge.empty()) lblPatInfo(2).Caption(" " + discharge);
        ShowConfinementDays(adm.AdmissionDate, until(discharge));
        lblPatInfo(4).Caption(" " + adm.Account.AccountNumber);
        PatientHospNum = rt::Trim(adm.HospitalNumber);
    }
}

void frmMedComputationACR::LoadSavedClassification() {
    if (app::profile::DefaultsToOrdinaryCase()) optOrdinary.Value(true);
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetMemberCaseType " + db::Quote(idNum_));
    ui::OptionButton* const options[] = {&optOrdinary, &optIntensive, &optCatastrophic, &optD};
    auto select = [&](const std::string& letter, const char* letters) {
        for (int i = 0; i < 4; ++i)
            if (letter.size() == 1 && letter[0] == letters[i]) options[i]->Value(true);
    };
    if (rs.IsEOF()) {
        select(CaseType(idNum_), "ABCD");
        return;
    }
    SavedCaseType = rs.Fields("CaseType").Text();
    select(SavedCaseType, "OICD");
    const std::string cm = rs.Fields("CMNumber").Text();
    if (!cm.empty()) {
        chkCM.Value(1);
        txtCM.Text(cm);
        LoadCreditMemoAmounts();
    }
    ApplyButtons(); // the credit memo's number frame follows its box
    const std::string op = rs.Fields("OperationType").Text();
    if (op == "1")
        optMinor.Value(true);
    else if (op == "2")
        optMedium.Value(true);
    else if (op == "3")
        optMajor.Value(true);
}

// A saved credit memo holds the insurer's shares it took out of the grid; held again, a save that keeps
// the memo stores them as they are instead of zeros.
void frmMedComputationACR::LoadCreditMemoAmounts() {
    const auto memo = common::SavedCreditMemo(idNum_);
    if (!memo) return;
    CreditMemoRoomBoard = memo->roomBoard;
    CreditMemoDrugs = memo->drugs;
    CreditMemoOthers = memo->others;
    CreditMemoOR = memo->operatingRoom;
    CreditMemo.issued = true;
    common::ModelIssuesCreditMemo(*this);
}

void frmMedComputationACR::Form_Load() {
    closeWithoutAsking_ = false;
    closingByButton_ = false;
    try {
        OpenClaim();
    } catch (const std::exception& e) {
        // A step that fails leaves a half-filled window: the clerk is told why and the window does not
        // stay loaded on it, so the next opening starts afresh and nothing half loaded can be saved.
        Progress("");
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbOKOnly | ui::vbCritical, "Medicare");
        closeWithoutAsking_ = true;
        Unload();
    }
}

// The opening in its fixed order: the schedule and the fresh state, the tagging work tables, then (reading
// one state of the claim) the bill, the header, the saved choices, the doctors, what the settings and the
// saved flags allow, the computation itself; the late-submission preset last.
void frmMedComputationACR::OpenClaim() {
    common::PrepareCaseRateSchedule(idNum_);
    ResetWindowState();
    common::ClearUnsavedTagging(*this);

    // From here on the opening only reads: one state of the claim, though another workstation may be
    // saving it meanwhile. The claim's stamp is of that same state, so a save made since is told.
    app::ReadSnapshot snapshot;
    app::ClaimOpened(rt::Trim(idNum_));

    // The bill, the grid.
    Progress("Loading Automatic Computation...");
    ClaimObject().Bill.PrepareBill(idNum_, app::EmployeeCode());
    common::LayoutComputeGrid(geCompute, kGeneration);

    // The patient header and the days.
    const bool er = IsERCase();
    LoadPatientHeader(er);
    const std::string a = rt::Trim(lblPatInfo(3).Caption());

    LoadSavedCaseRates(a);
    common::LoadMemberTypes(*this, a);
    common::LoadLateSubmission(*this, a);
    LoadBillByCategory(er);
    LoadSavedClassification();
    LoadDoctors();
    AllowByTagging();
    LoadSavedFlags();
    AllowByFirstCaseRate();

    // Only the user who saved the computation works on it.
    common::LoadOwnership(*this);

    ComputeOpeningAmounts();

    // The saved case-rate amounts; the window opens with nothing to save.
    LoadA_CaseRateAmount(idNum_);
    AllowSaveAndPrint(false, std::nullopt);
    cmdAdd.Enabled(false);

    // The claim is read; the clerk is told of an endorsed account, and the preset may warn.
    snapshot.End();
    allowance_.endorsed = common::TellEndorsedAccount(*this);
    ApplyButtons();
    PresetLateSubmission();
}

// The saved case rates: the multipliers get the trimmed admission number, the by-code loaders the saved
// codes.
void frmMedComputationACR::LoadSavedCaseRates(const std::string& admission) {
    common::LoadSavedCaseRates(*this, admission);
}

// The hospital bill per category.
void frmMedComputationACR::LoadBillByCategory(bool erOutPatient) {
    Progress("Computing Actual Charges...");
    suite::ClaimObject& claim = ClaimObject();
    bool found = false;
    claim.Bill.LoadBill(idNum_, app::EmployeeCode(), erOutPatient ? 2 : 1, found);
    if (!found) return;
    // The bills are the model's; the grid's bill column is drawn from it.
    common::LoadBillsIntoModel(*this, claim.Bill);
}

// The doctor grid, the manual allocation of one client, the saved doctors.
void frmMedComputationACR::LoadDoctors() {
    auto& s = app::Shared();
    Progress("");
    InitGridDoctor();
    if (s.isallowSplitCaserate) txtTotalActualPF.Text(rt::Format(SumDoctorPF(), "#######0.00"));
    fraCompute(4).Visible(app::profile::AllocatesManually());
    common::LoadSavedDoctors(*this);
}

// What tagging allows.
void frmMedComputationACR::AllowByTagging() {
    auto& s = app::Shared();
    if (!s.isAllowSlashing) {
        AllowSaveAndPrint(true, true);
        return;
    }
    const bool caseTypeChosen =
        optOrdinary.Value() || optIntensive.Value() || optCatastrophic.Value() || optD.Value();
    if (CheckCompensable() && caseTypeChosen) {
        allowance_.distribute = true;
        if (app::profile::TaggingEnablesSave()) AllowSaveAndPrint(true, true);
    }
}

// The saved flags and the boxes and buttons of the settings.
void frmMedComputationACR::LoadSavedFlags() {
    auto& s = app::Shared();
    if (GetPTB() != "N")
        optPTB(1).Value(true);
    else
        optPTB(0).Value(true);
    chkMaximize.Value(IsMaximize ? 1 : 0);
    if (IsCataract) {
        optCataract(0).Value(true);
        allowance_.slashing = false;
        AllowSaveAndPrint(true, true);
    } else {
        optCataract(1).Value(true);
    }
    if (s.isAllowMaximize) chkMaximize.Move(90, 8400);
    if (app::profile::EditsPackageBox()) allowance_.package = true;
    // Distribute takes the tentative print's place; laid where it was drawn it would lie over the
    // calculator and the tentative print, half hidden, so without the setting it stays hidden.
    cmdDistribute.Visible(s.isAllowDistributeSlashing);
    if (s.isAllowDistributeSlashing) {
        cmdDistribute.Move(cmdTentative.Left(), cmdTentative.Top());
        cmdTentative.Visible(false);
    }
    allowance_.recompute = app::HasUserMenuSetting("211");
    ApplyButtons();
}

// Without a first case rate there is nothing to print.
void frmMedComputationACR::AllowByFirstCaseRate() {
    if (app::profile::AllocatesManually()) {
        allowance_.slashing = false;
        allowance_.manual = false;
        AllowSaveAndPrint(false, std::nullopt);
    }
    if (!Model.CaseRateChosen(0)) {
        if (app::profile::AllocatesManually()) allowance_.slashing = true;
        AllowSaveAndPrint(std::nullopt, false);
        ClearInsurerShares();
    } else {
        AllowSaveAndPrint(std::nullopt, true);
    }
}

// The ceilings, the compensable amounts, the recalculation, the RUV; the client variants and the
// discounts.
void frmMedComputationACR::ComputeOpeningAmounts() {
    auto& s = app::Shared();
    ComputeUnderCaseType(false);
    for (int r = 1; r <= 4; ++r)
        geCompute.TextMatrix(r, 4, app::GetTempActualAmount(idNum_, std::to_string(r)));
    geCompute_AfterEdit();
    common::LoadAutomaticRUVWhenNone(*this, idNum_);

    cmdSeniorAllocate.Visible(app::profile::AllocatesSeniorDiscount());
    cmdAllocateOverCase.Visible(!app::profile::AllocatesSeniorDiscount());
    if ((s.isAlloSeniorDiscountPhic || s.isAllowPWDDiscountPhic) &&
        (app::GetDiscountByFunction(idNum_, 1) > 0 || app::GetDiscountByFunction(idNum_, 2) > 0))
        LoadActual_Less_Senior();
    if (!app::profile::DistributesFromComputation()) cmdDistribute.Visible(false);
}

// The bill's closing date is read where the bill is: the GEBA emergency-room out-patient's registration
// keeps it in the out-patient table.
std::string frmMedComputationACR::BillingDateProcedure() const {
    return IsERCase() ? "Medic_GetBillingDateAndSysDateOP" : "Medicare..Medic_GetBillingDateAndSysDate";
}

// "&Late Submission" is preset once, when the claim is opened (common::PresetLateSubmission); a saved
// credit memo ticks it too, as it always has. From then on the box is the clerk's.
void frmMedComputationACR::PresetLateSubmission() {
    common::PresetLateSubmission(*this, SavedComputationLoaded, BillingDateProcedure());
    if (!txtCM.Text().empty()) {
        allowance_.late = true;
        ApplyButtons();
        chkLate.Value(1);
    }
}

// ---- Layout for earlier confinements ------------------------------------------------------------------

void frmMedComputationACR::Form_Resize() {
    const bool x = CheckOtherConfinement();
    const bool h = app::HasConfinementInOtherHospital(idNum_);
    if (!x && !h) return;
    if (!x) { // another hospital only
        DesignNotices(false, true);
        return;
    }
    const bool within90 = GetDaysDiffer() <= 90;
    if (within90) LoadBenefitsList();
    // An earlier confinement more than 90 days back and none elsewhere: the designed layout stays.
    if (h || within90) DesignNotices(within90, h);
}

// ---- Activation, keyboard, closing ----------------------------------------------------------------

// The window becomes active at its first showing and again whenever a picker, a tagging window, a preview
// or a message box closes over it: nothing here may ask or tell the clerk anything, nor undo what the
// clerk set (the late-submission preset runs once, at opening; the automatic RVS is the opening's, for a
// claim without any, so an RVS the clerk picked and the doctors' shares stand).
void frmMedComputationACR::Form_Activate() {
    SkipCreditMemoQuestion = false;
}

void frmMedComputationACR::Form_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    common::ComputationKeyDown(*this, KeyCode);
}

// "&Close" asks first (Form_QueryUnload); the exit is logged and the case-rate codes cleared only when the
// window really closes (Form_Unload), so "No" leaves the claim as the clerk had it.
void frmMedComputationACR::cmdCancel_Click() {
    closingByButton_ = true;
    if (!Unload()) closingByButton_ = false;
}

void frmMedComputationACR::Form_Unload(int& Cancel) {
    (void)Cancel;
    if (!closingByButton_) return;
    closingByButton_ = false;
    app::InsertLog(app::EmployeeCode(), "Exit Automatic Computation", rt::Trim(idNum_));
    ClearCaseRateCodes();
}

// The case-rate codes go with the window: the next claim opened starts without them.
void frmMedComputationACR::ClearCaseRateCodes() {
    common::ClearCaseRateCodes(*this);
}

void frmMedComputationACR::mnuExit_Click() {
    if (cmdCancel.Enabled()) cmdCancel_Click();
}

void frmMedComputationACR::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)UnloadMode;
    // A save that stayed open does not end the question: anything changed since asks again.
    if (common::ClosingMayAskNothing(*this) || closeWithoutAsking_) return;
    if (ui::MsgBox("Are you sure to exit this window?", ui::vbYesNo | ui::vbQuestion) == ui::vbNo) Cancel = 1;
}

} // namespace compute
