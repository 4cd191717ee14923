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
#include "compute/common/OpenComputation.h"
#include "compute/common/PatientHeader.h"
#include "compute/common/Opening.h"
#include "compute/common/Save.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "suite/Patient.h"
#include "rates/LateSubmission.h"
#include "rates/frmLookUp.h"

namespace compute {

namespace {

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
    common::WireLateSubmission(*this);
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

// Read by the admission number the header shows (the claim on the screen): the emergency-room out-patient
// has no admission record for the patient component to hold.
std::string frmMedComputationACR::GetPTB() {
    std::string number = rt::Trim(lblPatInfo(kGeneration.NumberLabel).Caption());
    if (number.empty()) number = rt::Trim(idNum_);
    return common::LoadSavedPTB(*this, number);
}

// ---- Loading ----------------------------------------------------------------------------------------

// This window's own fresh state (common::ResetComputationState resets the rest).
void frmMedComputationACR::ResetWindowState() {
    SkipCreditMemoQuestion = true;
    std::fill(std::begin(AdoptedActualPF), std::end(AdoptedActualPF), 0.0);
    app::Shared().CaseRateLookupActive = false;
}

bool frmMedComputationACR::IsERCase() const {
    return common::IsEROutPatientCase(idNum_);
}

// The header and the days; the saved choices are read by the admission number it shows.
std::string frmMedComputationACR::LoadPatientHeader() {
    return common::LoadAdmissionHeader(*this);
}

void frmMedComputationACR::LoadSavedClassification() {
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
        common::HoldSavedCreditMemo(*this);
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

void frmMedComputationACR::Form_Load() {
    closingByButton_ = false;
    common::OpenOrUnload(*this, closeWithoutAsking_);
}

// The saved case rates: the multipliers get the trimmed admission number, the by-code loaders the saved
// codes.
void frmMedComputationACR::LoadSavedCaseRates(const std::string& admission) {
    common::LoadSavedCaseRates(*this, admission);
}

// The GEBA emergency-room out-patient's bill is an out-patient's.
int frmMedComputationACR::BillPatientKind() const {
    return IsERCase() ? 2 : 1;
}

// The doctor grid, its total box, the manual allocation of one client.
void frmMedComputationACR::LayoutDoctors() {
    InitGridDoctor();
    if (app::Shared().isallowSplitCaserate) txtTotalActualPF.Text(rt::Format(SumDoctorPF(), "#######0.00"));
    fraCompute(4).Visible(app::profile::AllocatesManually());
}

// The boxes and buttons of the settings.
void frmMedComputationACR::ArrangeBySettings(const std::string& /*admission*/) {
    auto& s = app::Shared();
    if (s.isAllowMaximize) chkMaximize.Move(90, 8400);
    // Distribute takes the tentative print's place; laid where it was drawn it would lie over the
    // calculator and the tentative print, half hidden, so without the setting it stays hidden.
    cmdDistribute.Visible(s.isAllowDistributeSlashing);
    if (s.isAllowDistributeSlashing) {
        cmdDistribute.Move(cmdTentative.Left(), cmdTentative.Top());
        cmdTentative.Visible(false);
    }
    cmdSeniorAllocate.Visible(app::profile::AllocatesSeniorDiscount());
    cmdAllocateOverCase.Visible(!app::profile::AllocatesSeniorDiscount());
    ApplyButtons();
}

// The bill's closing date is read where the bill is: the GEBA emergency-room out-patient's registration
// keeps it in the out-patient table.
std::string frmMedComputationACR::BillingDateProcedure() const {
    return IsERCase() ? "Medic_GetBillingDateAndSysDateOP" : "Medicare..Medic_GetBillingDateAndSysDate";
}

// "&Late Submission" is preset once, when the claim is opened (common::PresetLateSubmission); a saved
// credit memo marks it too, and opens it, as it always has. From then on the mark is the clerk's.
void frmMedComputationACR::PresetLateSubmission() {
    common::PresetLateSubmission(*this, SavedComputationLoaded, BillingDateProcedure());
    if (!txtCM.Text().empty()) {
        Claim.CreditMemoOnRecord();
        ApplyButtons();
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
