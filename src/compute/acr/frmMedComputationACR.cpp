/*
 * Builds the in-patient automatic computation window and forwards its work to the routines in
 * common, most of which receive the form itself and work on it. The constructor lays the window
 * out first and then attaches the handlers; from there an event goes through a thin member
 * function or straight to a common routine. Some controls stand outside the client area on
 * purpose, because they hold choices and amounts rather than show them. DesignNotices rearranges
 * the finished layout for the notices a claim needs, working from the same design constants as the
 * layout.
 */
#include "compute/acr/frmMedComputationACR.h"

#include "app/Shared.h"

#include "compute/common/CaseRates.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Print.h"
#include "compute/common/Save.h"
#include "compute/common/TaggingHandOff.h"
#include "platform/ui/KeptDrawing.h"

namespace compute {

namespace {

constexpr int kLine = 330;   // a label or text box line
constexpr int kOption = 255; // an option or check box
constexpr int kButtonW = 1815, kButtonH = 675;

// The outer height by design (client area 9750, borders and title bar added).
constexpr int kHeight = 9750 + 450;
// What stands under the case rates by design. The notices of earlier confinements take a band of their own
// at kNoticesTop, and all of these move down by its height (DesignNotices).
constexpr int kNoticesTop = 4215;
// kHospitalTop equals kNoticesTop because the band opens exactly where the hospital frame starts,
// just under the case-rate frame (2920 + 1275 = 4195). If one of them moves, the other has to move
// with it.
constexpr int kHospitalTop = 4215, kDoctorsTop = 6270;
// The description pop-up adds this to the hospital frame's top, 4215 + 240 = 4455, to lie exactly
// on the grid.
constexpr int kGridTop = 240; // of the grids within their frames
constexpr int kPackageTop = 8400, kRefreshTop = 8640, kLateTop = 8880;
// The upper row ends at 8280 + 675 = 8955, 45 above the lower one, which ends at 9675 and so fits
// the client area of 9750.
constexpr int kUpperRowTop = 8280, kLowerRowTop = 9000;
// The notices: their heights, the room after each, and where they wait when not shown.
constexpr int kPreviousHeight = 315, kOtherHospitalHeight = 435, kNoticeGap = 45;
// 10950 is below the client area even when the 90-day notice has made it 360 taller (9750 + 360 =
// 10110), so a notice parked there stays out of view.
constexpr int kPreviousDesignTop = 3880, kOtherHospitalParked = 10950;

} // namespace

frmMedComputationACR::frmMedComputationACR() : ui::Form("frmMedComputationACR") {
    // The layout sets starting values such as one day, case type A and no cataract. It runs before
    // the handlers below are attached, so setting those values cannot set off any of them.
    DesignLayout();
    // Opened once per claim, many times a day: drawn once and kept hidden between claims.
    ui::KeepDrawn(*this, true);
    WireControls();
    common::WireDoctorGrid(*this); // the doctor grid, RVS/RUV and role items
    // The handlers capture this, so the form must stay at the same address for as long as its
    // controls can raise events.
    cmdSave.Click = [this] { cmdSave_Click(); };
    common::WireComputeGrid(*this); // the grid, case-type options, days and operation types
    common::WireCaseRates(*this);   // Search and Allocate Over Case
    WireCaseRateControls();         // the package lists, the notices
    common::WireTagging(*this);     // Slashing and Refresh
    common::WirePrints(*this);      // sections 3 and 4, the charges, the insurer-covered items
    // This button has no member function of its own; it calls the common routine directly and
    // starts disabled (DesignButtonRows).
    cmdTentative.Click = [this] { common::cmdTentative_Click(*this); };
}

// ---- The shared computation grid ------------------------------------------------------------------------

void frmMedComputationACR::LoadTempActualAmount() {
    common::LoadTempActualAmount(*this);
}

void frmMedComputationACR::geCompute_AfterEdit() {
    common::RecalculateGrid(*this);
}

// Cancel is handed on by reference, so what the shared check decides about the edit goes back to
// whoever raised the event.
void frmMedComputationACR::geCompute_Validate(bool& Cancel) {
    common::geCompute_Validate(*this, Cancel);
}

void frmMedComputationACR::LoadActual_Less_Senior() {
    common::LoadActual_Less_Senior(*this);
}

void frmMedComputationACR::LoadActual_Less_Senior_RA() {
    common::LoadActual_Less_Senior_RA(*this);
}

void frmMedComputationACR::GetCompensableTotalLessRA() {
    common::GetCompensableTotalLessRA(*this);
}

void frmMedComputationACR::ClearInsurerShares() {
    common::ClearInsurerShares(*this);
}

bool frmMedComputationACR::CheckCompensable() {
    // lblPatInfo(3) is the "Adm. #" box. The check therefore concerns the admission on display,
    // and that box has to be filled before this is called.
    return common::CheckCompensable(lblPatInfo(3).Caption(), kGeneration);
}

bool frmMedComputationACR::CheckisDistribute() {
    // This check receives only the claim's number and not the form, so it cannot take unsaved
    // entries in the controls into account.
    return common::CheckisDistribute(IdNum());
}

void frmMedComputationACR::ComputeUnderCaseType(bool RoomOnly) {
    common::ComputeUnderCaseType(*this, RoomOnly);
}

void frmMedComputationACR::LoadTempAmounts(bool RoomOnly) {
    common::LoadTempAmounts(*this, RoomOnly);
}

void frmMedComputationACR::LoadMedAmount() {
    common::LoadMedAmount(*this);
}

void frmMedComputationACR::LoadTypeFixedAmount() {
    common::LoadTypeFixedAmount(*this);
}

std::string frmMedComputationACR::GetCase() {
    return common::GetCase(*this);
}

// Unlike GetCase, which is given the form, this answers for the number passed in, which need not
// be the claim on display.
std::string frmMedComputationACR::CaseType(const std::string& IDNum) {
    return common::CaseType(IDNum);
}

// ---- The claim's charges handed to others ---------------------------------------------------------------

void frmMedComputationACR::cmdRecompute_Click() {
    common::RecomputeTagging(*this);
}

void frmMedComputationACR::cmdDistribute_Click() {
    common::DistributeInsurerAmount(*this);
}

void frmMedComputationACR::cmdManual_Click() {
    common::OpenManualAllocation(*this);
}

// A change of type goes through ComputeUnderChangedBasis rather than straight to
// ComputeUnderCaseType, so anything that must happen when the basis changes belongs in that shared
// routine.
void frmMedComputationACR::cmbType_Click() {
    common::ComputeUnderChangedBasis(*this, false);
}

bool frmMedComputationACR::DumpActualCharges() {
    return common::DumpActualCharges(*this);
}

// ---- The shared case-rate frames ------------------------------------------------------------------------

void frmMedComputationACR::LoadA_CaseRateAmount(const std::string& IdNum) {
    // The parameter IdNum hides the member function IdNum() in this body: the rates loaded are
    // those of the claim passed in, not necessarily of the one on display. The two multiplier
    // loaders below work the same way.
    common::LoadA_CaseRateAmount(*this, IdNum);
}

void frmMedComputationACR::LoadFirstMultiplier(const std::string& IdNum) {
    common::LoadFirstMultiplier(*this, IdNum);
}

void frmMedComputationACR::LoadSecondMultiplier(const std::string& IdNum) {
    common::LoadSecondMultiplier(*this, IdNum);
}

void frmMedComputationACR::cmdAllocateOverCase_Click() {
    common::cmdAllocateOverCase_Click(*this);
}

// ---- The shared doctors' grid ---------------------------------------------------------------------------

void frmMedComputationACR::InitGridDoctor() {
    common::InitGridDoctor(*this);
}

double frmMedComputationACR::SumDoctorPF() {
    return common::SumDoctorPF(*this);
}

bool frmMedComputationACR::IsDoctorRoleTaken(const std::string& code, int row) {
    return common::IsDoctorRoleTaken(*this, code, row);
}

void frmMedComputationACR::ComputeRVUProfessionalFee() {
    common::ComputeRVUProfessionalFee(*this);
}

bool frmMedComputationACR::LoadAutomaticRUV(const std::string& admissionNumber) {
    return common::LoadAutomaticRUV(*this, admissionNumber);
}

// ---- The shared save family -----------------------------------------------------------------------------

void frmMedComputationACR::cmdSave_Click() {
    common::SaveComputation(*this);
}

bool frmMedComputationACR::ComputeOK() {
    // The check gets the claim's number and the procedure date, not the form, so the figures in
    // the grid play no part in what it is given.
    return common::ComputeOK(IdNum(), BillingDateProcedure());
}

// ---- Layout ----------------------------------------------------------------------------------------------

void frmMedComputationACR::DesignLayout() {
    Caption("Automatic Computation (In-Patient)");
    // Client area 10530 x 9750; the size below is the outer size (borders and title bar added).
    Width(10530 + 120);
    Height(kHeight);
    StartUpPosition(2);
    KeyPreview(true);

    // Controls inside a frame are placed relative to that frame, which is why small offsets such
    // as 120 and 240 recur. Moving a frame later takes its contents along, and DesignNotices
    // relies on that.
    DesignPatientFrame();
    DesignUpperRow();
    DesignComputationFrames();
    DesignCaseRateFrames();
    DesignHospitalFrame();
    DesignDoctorsFrame();
    DesignButtonRows();
    DesignOutsideClientArea();
    DesignHiddenFrames();
    DesignMenus();
}

// The patient frame across the top.
void frmMedComputationACR::DesignPatientFrame() {
    Frame1.Caption("&Patient Information");
    Frame1.Move(150, 0, 10335, 1395);
    // `value` is the index into lblPatInfo, which does not follow the order on screen: the account
    // number is 4 and the admission number 3. Code that reads these boxes goes by the index, so a
    // row may move in the table but must keep its number.
    struct Line {
        ui::Label* caption;
        const char* text;
        int captionLeft;
        int value;
        int left, top, width;
    };
    const Line lines[] = {{&Label1(0), "Name", 240, 0, 1320, 240, 6795},
                          {&Label5, "Age", 8400, 5, 9150, 240, 945},
                          {&Label1(4), "Account #", 240, 4, 1320, 600, 2835},
                          {&Label1(2), "Adm. Date", 5880, 1, 7020, 600, 3075},
                          {&Label1(3), "Adm. #", 240, 3, 1320, 960, 2835},
                          {&Label1(1), "Disch. Date", 5880, 2, 7020, 960, 3075}};
    for (const Line& l : lines) {
        l.caption->Caption(l.text);
        // The caption sits 45 lower than its box to line up with the text in it, and stops 60
        // short of it: for "Name" the width is 1320 - 240 - 60 = 1020.
        l.caption->Move(l.captionLeft, l.top + 45, l.left - l.captionLeft - 60, kOption);
        ui::Label& v = lblPatInfo(l.value);
        v.Move(l.left, l.top, l.width, kLine);
        v.BorderStyle(1);
        v.BackColor(ui::vbWindowBackground);
    }
}

// Credit memo, processing, the upper buttons.
void frmMedComputationACR::DesignUpperRow() {
    chkCM.Caption("Credit Memo");
    // The check box lies across the top edge of fraCM (1470 against 1500) and serves as its title,
    // so the frame gets no caption of its own.
    chkCM.Move(240, 1470, 1455, 195);
    fraCM.Move(180, 1500, 2175, 555);
    txtCM.Move(120, 210, 1935, 300);
    Frame5.Caption("Processing");
    Frame5.Move(2520, 1500, 1575, 555);
    optFP.Caption("&FP");
    optFP.ToolTipText("For Processing only");
    optFP.Move(120, 240, 660, kOption);
    optMR.Caption("&MR");
    optMR.ToolTipText("Medicare Receivable");
    optMR.Move(840, 240, 660, kOption);
    cmdMedItems.Caption("&Medicare Items");
    // The three buttons stand 1560 apart but are 1575 wide, so neighbouring borders overlap by 15
    // and the row looks joined.
    cmdMedItems.Move(5640, 1440, 1575, 555);
    cmdDx.Caption("IC&D");
    cmdDx.Move(7200, 1440, 1575, 555);
    cmdOP.Caption("IC&P");
    cmdOP.Move(8760, 1440, 1575, 555);
}

// Hosp Claim and the computation frames.
void frmMedComputationACR::DesignComputationFrames() {
    Frame4.Caption("Hosp Claim");
    Frame4.Move(180, 2070, 1395, 855);
    optPTB(1).Caption("Yes");
    optPTB(1).Move(180, 240, 1000, kOption);
    optPTB(0).Caption("No");
    optPTB(0).Move(180, 540, 1000, kOption);
    // Here index 1 is "Yes" and 0 is "No". The cataract pair in DesignCaseRateFrames is numbered
    // the other way round, so the index cannot be read alike in both.
    optPTB(1).Value(true);

    fraCompute(1).Caption("Confinement");
    fraCompute(1).Move(1650, 2070, 1515, 855);
    txtDays.Move(120, 330, 600, kLine);
    txtDays.Text("1");
    txtDays.Alignment(ui::vbRightJustify);
    UpDown.Move(720, 330, 255, kLine);
    // The arrows run from 1 to 45 days. Text and value both start at 1 so that the box and the
    // arrows agree before the first change.
    UpDown.Min(1);
    UpDown.Max(45);
    UpDown.Value(1);
    Label1(5).Caption("days");
    Label1(5).Move(1020, 375, 420, kOption);

    fraCompute(2).Caption("Ty&pe");
    fraCompute(2).Move(3270, 2070, 2325, 855);
    cmbType.Move(120, 330, 2085, kLine);
    // A drop-down list accepts only its own entries, so the type cannot be free text.
    cmbType.Style(ui::vbComboDropdownList);

    fraCompute(6).Move(6600, 2070, 1845, 855);
    cmdAllocateOverCase.Caption("Allocate Over Case");
    cmdAllocateOverCase.Move(60, 210, 1725, 525);
    cmdSeniorAllocate.Caption("Allocate Actual");
    cmdSeniorAllocate.Move(60, 210, 1725, 525);
    // This button occupies the same place as cmdAllocateOverCase. Whichever code shows it has to
    // hide the other.
    cmdSeniorAllocate.Visible(false);

    fraCompute(4).Move(8520, 2070, 1845, 855);
    cmdManual.Caption("Manual &Allocation");
    cmdManual.Move(60, 210, 1725, 525);
    fraCompute(7).Move(8520, 2070, 1845, 855);
    // Frame 7 lies exactly over frame 4 and starts hidden, with its button disabled as well.
    // Switching to it takes three steps: hide frame 4, show frame 7 and enable the button.
    fraCompute(7).Visible(false);
    cmdQtrvManualAllocate.Caption("Manual &Allocation");
    cmdQtrvManualAllocate.Move(60, 210, 1725, 525);
    cmdQtrvManualAllocate.Enabled(false);
}

// The case-rate frame, the package combos under it and the 90-day warning.
void frmMedComputationACR::DesignCaseRateFrames() {
    fraCompute(5).Caption("Case Rate");
    fraCompute(5).Move(180, 2920, 10335, 1275);
    // The frame starts disabled, as do the hospital and doctors' frames, so their contents cannot
    // be used until other code enables them.
    fraCompute(5).Enabled(false);
    lblfirstCR.Caption("First : ");
    lblfirstCR.Move(240, 285, 900, kOption);
    txtIcdCode1.Move(1200, 240, 1000, kLine);
    lblSecCR.Caption("Second : ");
    lblSecCR.Move(240, 645, 900, kOption);
    txtIcdCode2.Move(1200, 600, 1000, kLine);
    for (int i : {0, 1}) {
        lblCaseRates(i).Caption("NONE");
        // Rows stand 360 apart, at 240 and 600, level with the two code boxes above, which are
        // placed one by one. A change to one spacing needs the other changed too.
        lblCaseRates(i).Move(2250, 240 + 360 * i, 6435, kLine);
        lblCaseRates(i).BorderStyle(1);
        lblCaseRates(i).BackColor(ui::vbWindowBackground);
        cmdLookPackage(i).Caption("Search");
        cmdLookPackage(i).Move(8760, 240 + 360 * i, 1395, kLine);
    }

    // The package combos of the older screens; they lie under the Case Rate frame and stay out of
    // sight, the case-rate controls above show the same choice.
    fraCompute(3).Move(180, 3000, 8775, 1155);
    fraCompute(3).BorderStyle(0);
    fraCompute(3).Visible(false);
    const char* caseCaptions[] = {"1st Case Rate : ", "2nd Case Rate : "};
    for (int i : {0, 1}) {
        lblCase(i).Caption(caseCaptions[i]);
        lblCase(i).Move(120, 165 + 390 * i, 1300, kOption);
        cmbPackage(i).Move(1440, 120 + 390 * i, 4500, kLine);
        cmbPackage(i).Style(ui::vbComboDropdownList);
        cmbPackageID(i).Move(6000, 120 + 390 * i, 900, kLine);
        // Hidden on its own account, so it stays out of sight even if the frame around it is
        // shown.
        cmbPackageID(i).Visible(false);
    }
    cmbPackage(1).Enabled(false);
    optCataract(0).Caption("Yes");
    optCataract(0).Move(7020, 120, 700, kOption);
    optCataract(1).Caption("No");
    optCataract(1).Move(7800, 120, 700, kOption);
    // Index 1 is "No", so a claim starts as not cataract.
    optCataract(1).Value(true);
    lblZBenefits.Caption("Z-Benefit");
    lblZBenefits.Move(7020, 480, 900, kOption);
    cmbPackageSlashing(1).Move(7020, 720, 1600, kLine);
    lblCaseRate(1).Move(6000, 510, 900, kOption);

    Picture1.Move(230, kPreviousDesignTop, 10125, kPreviousHeight);
    Picture1.BorderStyle(0);
    Picture1.Visible(false);
    Label2.Caption("This patient has previous confinement w/in 90 days");
    Label2.Move(60, 45, 6000, kOption);
    Label2.ForeColor(ui::vbRed);
    Label2.FontBold(true);
    cmdDetails.Caption("Details");
    cmdDetails.Move(8900, 0, 1155, 315);
}

// Hospital computation.
void frmMedComputationACR::DesignHospitalFrame() {
    Frame2.Caption("&Hospital Computation");
    Frame2.Move(180, kHospitalTop, 10335, 1995);
    Frame2.Enabled(false);
    geCompute.Move(120, kGridTop, 10125, 1635);
    lblPackageAmount.Caption("0.00");
    lblPackageAmount.Move(8400, 1500, 1200, kOption);
    lblPackageAmount.Visible(false);
    // The four boxes run from 120 to 3675 and reach over the lower part of the grid (240 to 1875).
    // They are there to hold values, and showing them would cover grid rows.
    for (int i = 0; i < 4; ++i) {
        txtHidePackage(i).Move(120 + 900 * i, 1500, 855, kLine);
        txtHidePackage(i).Visible(false);
    }
}

// Doctors' professional fees.
void frmMedComputationACR::DesignDoctorsFrame() {
    Frame3.Caption("&Doctor's Professional Fee");
    Frame3.Move(180, kDoctorsTop, 10335, 1900);
    Frame3.Enabled(false);
    geDoctor.Move(120, 240, 10125, 1155);
    fraDocSpec.Move(3000, 480, 3600, 600);
    fraDocSpec.Visible(false);
    lblDocSpec.Move(120, 240, 3360, kOption);
    cmdRUV.Caption("&RVS");
    cmdRUV.Move(120, 1440, 795, 360);
    Label3.Caption("RVS:");
    Label3.Move(1020, 1485, 450, kOption);
    lblRVS.Move(1500, 1440, 1500, kLine);
    lblRVS.ToolTipText("Double click to remove RUV");
    lblRVS.BorderStyle(1);
    lblRVS.BackColor(ui::vbWindowBackground);
    Label4.Caption("RUV:");
    Label4.Move(3120, 1485, 450, kOption);
    lblRUV.Move(3600, 1440, 900, kLine);
    lblRUV.BorderStyle(1);
    lblRUV.BackColor(ui::vbWindowBackground);
    lblAmt.Move(4620, 1440, 1200, kLine);
    cmdAdd.Caption("&Add");
    cmdAdd.Move(6120, 1440, 975, 360);
    lblPF.Caption("0.00");
    lblPF.Move(8640, 1485, 1485, kOption);
    lblPF.Alignment(ui::vbRightJustify);
}

// Check boxes and the two button rows.
void frmMedComputationACR::DesignButtonRows() {
    chkPackage.Caption("&Package");
    chkPackage.Move(90, kPackageTop, 2800, kOption);
    chkPackage.Enabled(false);
    chkRecompute.Caption("&Refresh");
    chkRecompute.Move(90, kRefreshTop, 2800, kOption);
    chkLate.Caption("&Late Submission");
    chkLate.Move(90, kLateTop, 2800, kOption);

    struct Button {
        ui::CommandButton* button;
        const char* caption;
        int left, top;
    };
    // The tops in this table are the design positions only. DesignNotices moves the same buttons
    // by two lists of its own, so a button added here must also join the list of its row there, or
    // it stays behind when a notice is shown.
    const Button buttons[] = {{&cmdRecompute, "&Recompute", 3120, kUpperRowTop},
                              {&cmdSlashing, "Slashing", 4950, kUpperRowTop},
                              {&cmdSave, "&Save", 6840, kUpperRowTop},
                              {&cmdCharges, "Print &Charges", 8655, kUpperRowTop},
                              {&cmdCalc, "Calculator", 3120, kLowerRowTop},
                              {&cmdDistribute, "&Distribute", 4350, kLowerRowTop},
                              {&cmdTentative, "&Tentative Part 3 and 4", 4950, kLowerRowTop},
                              {&cmdPrint34, "&Part 3 and 4", 6810, kLowerRowTop},
                              {&cmdCancel, "&Close", 8655, kLowerRowTop}};
    // One size for all gives the upper row its even look: the first button ends at 3120 + 1815 =
    // 4935, 15 before the next.
    for (const Button& b : buttons) {
        b.button->Caption(b.caption);
        b.button->Move(b.left, b.top, kButtonW, kButtonH);
    }
    // Both Part 3 and 4 buttons start disabled, so nothing can be printed through them before
    // other code enables them.
    cmdTentative.Enabled(false);
    cmdPrint34.Enabled(false);
}

// State holders outside the client area.
void frmMedComputationACR::DesignOutsideClientArea() {
    fraCompute(0).Caption("Case Type");
    // The client area is 10530 wide, so anything from 10800 on is out of view without being
    // hidden. These option buttons still keep their values and can be set and read as usual.
    fraCompute(0).Move(10800, 1080, 1455, 1335);
    const std::pair<ui::OptionButton*, const char*> caseTypes[] = {
        {&optOrdinary, "A"}, {&optIntensive, "B"}, {&optCatastrophic, "C"}, {&optD, "D"}};
    int y = 240;
    for (auto& [o, text] : caseTypes) {
        o->Caption(text);
        o->Move(120, y, 1200, kOption);
        y += 255;
    }
    // The case type starts at A, whereas the operation group below gets no starting choice, so
    // code that reads it must expect all three options to be off.
    optOrdinary.Value(true);
    fraOperation.Caption("Operation");
    fraOperation.Move(12390, 840, 1455, 1095);
    const std::pair<ui::OptionButton*, const char*> operations[] = {
        {&optMinor, "Minor"}, {&optMedium, "Medium"}, {&optMajor, "Major"}};
    // The count restarts because positions are relative to the new frame: 240, 495 and 750, the
    // last option ending at 1005 within a height of 1095.
    y = 240;
    for (auto& [o, text] : operations) {
        o->Caption(text);
        o->Move(120, y, 1200, kOption);
        y += 255;
    }
    txtTotalActualPF.Move(10800, 7920, 1200, kLine);
    for (int i : {0, 1}) {
        txtTotalPackageAmount(i).Move(10800, 8280 + 360 * i, 1200, kLine);
        txtPF(i).Move(12120, 8280 + 360 * i, 1200, kLine);
    }
    // The two elements of this array live apart: element 0 out here, element 1 among the package
    // combos in the hidden frame 3.
    cmbPackageSlashing(0).Move(10800, 9000, 1600, kLine);
    chkMaximize.Caption("Maximize");
    // Placed below the client area. Where isAllowMaximize is off, DesignNotices leaves it alone
    // and it stays down here.
    chkMaximize.Move(60, 10920, 2800, kOption);
    // This notice is not made invisible; its position alone decides whether it is seen, so it must
    // go back to the parked top when it is not wanted.
    Picture2.Move(30, kOtherHospitalParked, 6645, kOtherHospitalHeight);
    Picture2.BorderStyle(0);
    Label6.Caption("This patient has previous confinement in other hospital");
    Label6.Move(120, 90, 5200, kOption);
    Label6.ForeColor(ui::vbRed);
    Label6.FontBold(true);
    cmdlist.Caption("List");
    cmdlist.Move(5460, 45, 1095, 345);
}

// Hidden at design: the description pop-up, the benefits list, the Z-benefit combo. Both frames open over
// the hospital computation grid (the description within it, the benefits list in its frame's place, its
// "x" beside the list).
void frmMedComputationACR::DesignHiddenFrames() {
    fraDescription.Move(2250, kHospitalTop + kGridTop, 6435, 1455);
    fraDescription.Visible(false);
    lblDescription.Move(120, 240, 6195, 735);
    cmdHide.Caption("&Close");
    cmdHide.Move(5100, 1020, 1215, 345);
    fraBenefitsLeft.Caption("Benefits List");
    // The same rectangle as the hospital frame, so the list covers that frame completely while
    // open. DesignNotices has to keep the two tops equal.
    fraBenefitsLeft.Move(180, kHospitalTop, 10335, 1995);
    fraBenefitsLeft.Visible(false);
    grdBenefits.Move(120, 360, 9735, 1515);
    cmdBenefitsExit.Caption("x");
    // The list ends at 120 + 9735 = 9855, which leaves a gap of 60 before the "x".
    cmdBenefitsExit.Move(9915, 360, 300, 270);
    cmbzbenefit.Move(10800, 9480, 1600, kLine);
    cmbzbenefit.Visible(false);
}

// The notices of earlier confinements: the 90-day notice and the other-hospital notice, each shown or not,
// stand one under the other in a band below the case rates. The hospital computation, the doctors, the
// check boxes and both button rows move down by the band's height and the window grows by as much, so no
// notice lies over a control and every button stays whole and in its row.
void frmMedComputationACR::DesignNotices(bool previous, bool otherHospital) {
    // `top` is the next free position in the band. With both notices the first stands at 4215 and
    // the second at 4215 + 360 = 4575; the second alone moves up to 4215.
    int top = kNoticesTop;
    Picture1.Visible(previous);
    Picture1.Top(previous ? top : kPreviousDesignTop);
    if (previous) top += kPreviousHeight + kNoticeGap;
    Picture2.Top(otherHospital ? top : kOtherHospitalParked);
    if (otherHospital) top += kOtherHospitalHeight + kNoticeGap;
    // The shift is 0, 360 (90-day notice), 480 (other hospital) or 840 (both).
    const int down = top - kNoticesTop;

    // Each position is worked out from its design constant and not from where the control stands
    // now. Repeated calls for one claim after another therefore do not add up, and a call with
    // both notices off restores the design.
    Frame2.Top(kHospitalTop + down);
    fraBenefitsLeft.Top(kHospitalTop + down);
    fraDescription.Top(kHospitalTop + kGridTop + down);
    Frame3.Top(kDoctorsTop + down);
    chkPackage.Top(kPackageTop + down);
    chkRecompute.Top(kRefreshTop + down);
    chkLate.Top(kLateTop + down);
    // "Maximize" is in view only where the hospital uses it (loading puts it beside "&Package").
    if (app::Shared().isAllowMaximize) chkMaximize.Top(kPackageTop + down);
    // The rows move by one common amount, which keeps the gap between them and their order
    // unchanged.
    for (ui::CommandButton* b : {&cmdRecompute, &cmdSlashing, &cmdSave, &cmdCharges})
        b->Top(kUpperRowTop + down);
    for (ui::CommandButton* b : {&cmdCalc, &cmdDistribute, &cmdTentative, &cmdPrint34, &cmdCancel})
        b->Top(kLowerRowTop + down);
    // The window grows by the same shift, up to 10200 + 840 = 11040, so the lower row keeps its
    // distance from the bottom edge.
    Height(kHeight + down);
}

// Menus, both hidden; "Edit" carries the keys.
void frmMedComputationACR::DesignMenus() {
    mnuEdit.Caption("Edit");
    mnuEdit.Visible(false);
    // Each row pairs an item with its caption and function key. The keys must stay distinct, since
    // one key can stand for only one of these commands.
    const std::tuple<ui::Menu*, const char*, const char*> editItems[] = {{&mnuSave, "Save", "F2"},
                                                                         {&mnuSlashing, "Slashing", "F4"},
                                                                         {&mnuExit, "Exit", "F3"},
                                                                         {&mnuPart34, "Part 3 And 4", "F1"}};
    for (auto& [m, text, key] : editItems) {
        m->Caption(text);
        m->Shortcut(key);
    }
    mnuDoctors.Caption("Doctors");
    mnuDoctors.Visible(false);
    // The table only sets captions; an item's place in the menu is not decided here. Physician,
    // Surgeon and Anesthesiologist run up to 5 but Cardiologist only to 4, so code that counts
    // through the roles cannot assume equal series.
    const std::pair<ui::Menu*, const char*> doctorItems[] = {{&mnuBlank, ""},
                                                             {&mnuPhysician, "Physician"},
                                                             {&mnuSurgeon, "Surgeon"},
                                                             {&mnuCardio, "Cardiologist"},
                                                             {&mnuAnes, "Anesthesiologist"},
                                                             {&mnuPhysician2, "Physician 2"},
                                                             {&mnuPhysician3, "Physician 3"},
                                                             {&mnuPhysician4, "Physician 4"},
                                                             {&mnuPhysician5, "Physician 5"},
                                                             {&mnuSurgeon2, "Surgeon 2"},
                                                             {&mnuSurgeon3, "Surgeon 3"},
                                                             {&mnuSurgeon4, "Surgeon 4"},
                                                             {&mnuSurgeon5, "Surgeon 5"},
                                                             {&mnuCardio2, "Cardiologist 2"},
                                                             {&mnuCardio3, "Cardiologist 3"},
                                                             {&mnuCardio4, "Cardiologist 4"},
                                                             {&mnuAnes2, "Anesthesiologist 2"},
                                                             {&mnuAnes3, "Anesthesiologist 3"},
                                                             {&mnuAnes4, "Anesthesiologist 4"},
                                                             {&mnuAnes5, "Anesthesiologist 5"}};
    for (auto& [m, text] : doctorItems)
        m->Caption(text);
}

} // namespace compute
