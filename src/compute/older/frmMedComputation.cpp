// The older-schedule computation window: its layout, the wiring of its controls to the shared computation,
// the notices of earlier confinements, the keys and closing.
#include "compute/older/frmMedComputation.h"

#include <string>
#include <tuple>
#include <utility>

#include "app/Shared.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Opening.h"
#include "compute/common/Print.h"
#include "compute/common/Save.h"
#include "compute/common/TaggingHandOff.h"
#include "lookup/frmListOtherHospital.h"
#include "platform/ui/KeptDrawing.h"

namespace compute {

namespace {

// Heights of a text line and of an option or check box.
constexpr int kOlderLine = 330, kOlderOption = 255;
// The frames' left edge and width inside the client area.
constexpr int kOlderFrameLeft = 120, kOlderFrameWidth = 9960, kOlderClientWidth = 10200;
// Without notices: the window's height, the tops of the computation and the doctors' frames, of the
// check boxes and of the buttons. A notice strip moves all of these down (PlaceNotices).
constexpr int kOlderHeight = 8565, kOlderComputeTop = 2820, kOlderDoctorsTop = 4830;
constexpr int kOlderLateTop = 6780, kOlderRefreshTop = 7080, kOlderPackageTop = 7380;
constexpr int kOlderSlashingTop = 6840, kOlderSaveTop = 6870, kOlderPrintsTop = 7530, kOlderCalcTop = 7650;
// The notices' strips: the first below the choices, the second under it; how far the rest moves for one
// strip and for both.
constexpr int kOlderFirstNoticeTop = 2880, kOlderSecondNoticeTop = 3350;
constexpr int kOlderOneNoticeDown = 570, kOlderTwoNoticesDown = 1000;
constexpr int kOlderOneNoticeHeight = 9225, kOlderTwoNoticesHeight = 9525;
constexpr int kOlderNoticeHeight = 435;

} // namespace

frmMedComputation::frmMedComputation() : ui::Form("frmMedComputation") {
    DesignLayout();
    // Opened once per claim, many times a day: drawn once and kept hidden between claims.
    ui::KeepDrawn(*this, true);
    common::WireComputeGrid(*this); // the grid, case-type options, days and Hosp Claim
    common::WireDoctorGrid(*this);  // the doctors' grid, "&RVS", the RUV and the role items
    WireControls();
    WireCompute();
    WireSaveAndPrints();
}

// ---- What the shared parts ask of the window
// ----------------------------------------------------------------

void frmMedComputation::UnloadWithoutAsking() {
    closeWithoutAsking_ = true;
    Unload();
}

// The buttons and frames as the claim's state has them; a command nothing handles stays off whatever the
// state allows (the clerk never meets a button that does nothing).
void frmMedComputation::ApplyButtons() {
    common::ApplyButtons(*this);
    ui::CommandButton* const commands[] = {
        &cmdSave, &cmdPrint34, &cmdDistribute, &cmdSlashing, &cmdTentative, &cmdCharges, &cmdMedItems,
        &cmdDx,   &cmdOP,      &cmdlist,       &cmdRUV,      &cmdAdd,       &cmdCalc};
    for (ui::CommandButton* c : commands)
        if (!c->Click) c->Enabled(false);
}

common::ButtonInputs frmMedComputation::ButtonState() {
    return ControlState(); // no case rates: nothing of the case-rate schedule refuses
}

common::ButtonInputs frmMedComputation::ControlState() {
    common::ButtonInputs in = common::WindowInputs(*this);
    in.printSaves = true; // "Part 3 and 4" saves the computation before it prints it
    in.addOffered = true; // "&Add" stays the clerk's to add a doctor row
    return in;
}

// ---- Keys and closing -------------------------------------------------------------------------------------

void frmMedComputation::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    common::ComputationKeyDown(*this, KeyCode);
}

void frmMedComputation::cmdCancel_Click() {
    Unload();
}

// Every way of closing asks first (Esc, the close box, "&Close"), unless a save has just stored what the
// window shows, the opening failed, or the clerk stopped at a 45-day warning before any work.
void frmMedComputation::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (closeWithoutAsking_ || common::ClosingMayAskNothing(*this)) return;
    if (ui::MsgBox("Are you sure to exit this window?", ui::vbYesNo | ui::vbQuestion) == ui::vbNo) Cancel = 1;
}

// ---- Notices of earlier confinements
// ------------------------------------------------------------------------

// Each showing and each resize asks again: another admission of the patient in this one's year discharged
// within 90 days before it, and a confinement in another hospital. An admission with no earlier discharge
// has no "within 90 days" (its other admissions of the year come after it).
void frmMedComputation::Form_Resize() {
    if (rt::Trim(IdNum()).empty()) return; // a window touched without a claim has no patient to look up
    const bool otherHospital = app::HasConfinementInOtherHospital(IdNum());
    bool within90 = false;
    if (CheckOtherConfinement()) {
        const std::optional<std::int16_t> days = GetDaysDiffer();
        within90 = days && *days <= 90;
    }
    PlaceNotices(within90, otherHospital);
}

// The notices stand one under the other below the choices, the 90-day one first; a notice not shown lies
// below the window's lower edge. The computation, the doctors, the check boxes and the buttons move down by
// the strips' height and the window grows, so no notice lies over a control.
void frmMedComputation::PlaceNotices(bool within90, bool otherHospital) {
    within90Shown_ = within90;
    otherHospitalShown_ = otherHospital;
    const int shown = (within90 ? 1 : 0) + (otherHospital ? 1 : 0);
    const int down = shown == 0 ? 0 : shown == 1 ? kOlderOneNoticeDown : kOlderTwoNoticesDown;
    const int parked = kOlderTwoNoticesHeight + 600;
    Picture1.Top(within90 ? kOlderFirstNoticeTop : parked);
    Picture2.Top(!otherHospital ? parked : within90 ? kOlderSecondNoticeTop : kOlderFirstNoticeTop);
    Picture1.Visible(within90);
    Picture2.Visible(otherHospital);

    Frame2.Top(kOlderComputeTop + down);
    Frame3.Top(kOlderDoctorsTop + down);
    chkLate.Top(kOlderLateTop + down);
    chkRecompute.Top(kOlderRefreshTop + down);
    chkPackage.Top(kOlderPackageTop + down);
    // "Maximize" is in view only where the hospital uses it (ArrangeBySettings brings it in).
    if (app::Shared().isAllowMaximize) chkMaximize.Top(kOlderPackageTop + down);
    cmdSlashing.Top(kOlderSlashingTop + down);
    for (ui::CommandButton* b : {&cmdSave, &cmdCancel})
        b->Top(kOlderSaveTop + down);
    for (ui::CommandButton* b : {&cmdTentative, &cmdDistribute, &cmdPrint34, &cmdCharges})
        b->Top(kOlderPrintsTop + down);
    cmdCalc.Top(kOlderCalcTop + down);
    Height(shown == 0 ? kOlderHeight : shown == 1 ? kOlderOneNoticeHeight : kOlderTwoNoticesHeight);
}

// ---- Wiring
// -------------------------------------------------------------------------------------------------

// The window's own small commands, and the shared steps that need no member of their own.
void frmMedComputation::WireControls() {
    common::WireLateSubmission(*this);
    cmdAdd.Click = [this] { common::cmdAdd_Click(*this); };
    cmdDx.Click = [this] { common::ShowDiagnoses(IdNum()); };
    cmdOP.Click = [this] { common::ShowProcedures(IdNum()); };
    cmdlist.Click = [this] {
        auto& list = ui::Forms::Get<lookup::frmListOtherHospital>();
        list.IdNum(IdNum());
        list.Show(ui::vbModal);
    };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

// ---- Layout
// ------------------------------------------------------------------------------------------------

namespace {

// A control at its place (twips, inside its container) with its caption.
template <class C> void PutOlder(C& c, const char* caption, int left, int top, int width, int height) {
    c.Caption(caption);
    c.Move(left, top, width, height);
}

} // namespace

// The window top to bottom: the patient, the row of choices with the side windows at its right, the
// computation, the doctors, and below them the check boxes beside the commands. Tops without notices.
void frmMedComputation::DesignLayout() {
    Caption("Automatic Computation (In-Patient)");
    Width(kOlderClientWidth + 120);
    Height(kOlderHeight);
    StartUpPosition(2);
    KeyPreview(true);
    DesignPatientFrame();
    DesignChoices();
    DesignGrids();
    DesignLowerRows();
    DesignMenus();
    PlaceNotices(false, false);
}

// Three lines: the name across the frame; the account and the discharge; the admission number and date.
// Each value is a sunken box after its caption.
void frmMedComputation::DesignPatientFrame() {
    PutOlder(Frame1, "&Patient Information", kOlderFrameLeft, 60, kOlderFrameWidth, 1365);
    const char* const captions[] = {"Name", "Adm. Date", "Disch. Date", "Adm. #", "Account #"};
    // Element i's line and whether it stands in the right half.
    const int line[] = {0, 2, 1, 2, 1};
    const bool right[] = {false, true, true, false, false};
    for (int i = 0; i < 5; ++i) {
        const int top = 240 + 360 * line[i], captionLeft = right[i] ? 5640 : 240;
        PutOlder(Label1(i), captions[i], captionLeft, top + 45, 1020, kOlderOption);
        lblPatInfo(i).Move(captionLeft + 1080, top, i == 0 ? 8460 : right[i] ? 3000 : 3075, kOlderLine);
        lblPatInfo(i).BorderStyle(1);
        lblPatInfo(i).BackColor(ui::vbWindowBackground);
    }
}

// Hosp Claim ("Yes" above "No", "Yes" by design), the case types A to D, the days with their arrows, the
// member type; at the right the side windows one under the other.
void frmMedComputation::DesignChoices() {
    constexpr int top = 1500, height = 1215;
    PutOlder(Frame4, "Hosp Claim", kOlderFrameLeft, top, 1215, height);
    PutOlder(optPTB(1), "Yes", 150, 360, 900, kOlderOption);
    PutOlder(optPTB(0), "No", 150, 720, 900, kOlderOption);
    optPTB(1).Value(true);

    PutOlder(fraCompute(0), "Case Type", 1440, top, 2325, height);
    ui::OptionButton* const cases[] = {&optOrdinary, &optIntensive, &optCatastrophic, &optD};
    for (int i = 0; i < 4; ++i)
        PutOlder(*cases[i], std::string(1, static_cast<char>('A' + i)).c_str(), 120 + 540 * i, 540, 510,
                 kOlderOption);

    PutOlder(fraCompute(1), "Confinement", 3870, top, 1515, height);
    txtDays.Move(120, 480, 600, kOlderLine);
    txtDays.Alignment(ui::vbRightJustify);
    txtDays.Text("1");
    UpDown.Move(720, 480, 255, kOlderLine);
    UpDown.Min(1);
    UpDown.Max(45);
    UpDown.Value(1);
    PutOlder(lblDays, "days", 1020, 525, 420, kOlderOption);

    PutOlder(fraCompute(2), "Ty&pe", 5490, top, 2325, height);
    cmbType.Move(120, 480, 2085, kOlderLine);
    cmbType.Style(ui::vbComboDropdownList);

    PutOlder(cmdMedItems, "&Medicare Items", 7920, top + 45, 2160, 360);
    PutOlder(cmdDx, "IC&D", 7920, top + 435, 2160, 360);
    PutOlder(cmdOP, "IC&P", 7920, top + 825, 2160, 360);
}

// The computation and the doctors' fees, each grid filling its frame, both frames opened with the claim
// (ApplyButtons); under the doctors' grid "&RVS", the RVS code and its units in sunken boxes, the fee they
// give and "&Add". The notices wait below the window's edge (PlaceNotices shows them).
void frmMedComputation::DesignGrids() {
    PutOlder(Frame2, "&Computation", kOlderFrameLeft, kOlderComputeTop, kOlderFrameWidth, 1950);
    geCompute.Move(120, 240, 9720, 1590);
    PutOlder(Frame3, "&Doctor's Professional Fee", kOlderFrameLeft, kOlderDoctorsTop, kOlderFrameWidth, 1890);
    geDoctor.Move(120, 240, 9720, 1125);
    Frame2.Enabled(false);
    Frame3.Enabled(false);

    Picture1.Move(kOlderFrameLeft, kOlderHeight + 1600, 9840, kOlderNoticeHeight);
    Picture2.Move(kOlderFrameLeft, kOlderHeight + 1600, 7200, kOlderNoticeHeight);
    PutOlder(Label2, "This patient has previous confinement w/in 90 days", 90, 90, 5880, kOlderOption);
    PutOlder(Label6, "This patient has previous confinement in other hospital", 90, 90, 5880, kOlderOption);
    PutOlder(cmdlist, "List", 6060, 45, 1095, 345);
    for (ui::PictureBox* strip : {&Picture1, &Picture2}) {
        strip->BorderStyle(0);
        strip->Visible(false);
    }
    for (ui::Label* note : {&Label2, &Label6}) {
        note->ForeColor(ui::vbRed);
        note->FontBold(true);
    }

    fraDocSpec.Move(3000, 480, 3600, 600);
    fraDocSpec.Visible(false);
    lblDocSpec.Move(120, 240, 3360, kOlderOption);
    constexpr int buttonTop = 1425, captionTop = 1470;
    PutOlder(cmdRUV, "&RVS", 120, buttonTop, 795, 360);
    PutOlder(Label3, "RVS:", 1020, captionTop, 450, kOlderOption);
    lblRVS.Move(1500, buttonTop, 1500, kOlderLine);
    PutOlder(Label4, "RUV:", 3120, captionTop, 450, kOlderOption);
    lblRUV.Move(3600, buttonTop, 900, kOlderLine);
    lblAmt.Move(4620, captionTop, 1500, kOlderOption);
    PutOlder(cmdAdd, "&Add", 6240, buttonTop, 975, 360);
    lblRVS.BorderStyle(1);
    lblRUV.BorderStyle(1);
    lblRVS.BackColor(ui::vbWindowBackground);
    lblRUV.BackColor(ui::vbWindowBackground);
    lblRVS.ToolTipText("Double click to remove RUV");
}

// The check boxes at the lower left; tagging, Save and Close above, the prints and the calculator below.
// "Maximize" waits below the visible area until the hospital uses it (ArrangeBySettings).
void frmMedComputation::DesignLowerRows() {
    PutOlder(chkLate, "&Late Submission", 120, kOlderLateTop, 2040, kOlderOption);
    PutOlder(chkRecompute, "&Refresh Slashed Item", 120, kOlderRefreshTop, 2040, kOlderOption);
    PutOlder(chkPackage, "&Package", 120, kOlderPackageTop, 1035, kOlderOption);
    PutOlder(chkMaximize, "Maximize", 1200, kMaximizeParked, 960, kOlderOption);
    chkPackage.Enabled(false);

    constexpr int w = 1920, left1 = 2220, left2 = 4200, left3 = 6180, left4 = 8160;
    PutOlder(cmdSlashing, "Slashing", left1, kOlderSlashingTop, w, 600);
    PutOlder(cmdSave, "&Save", left3, kOlderSaveTop, w, 570);
    PutOlder(cmdCancel, "&Close", left4, kOlderSaveTop, w, 570);
    PutOlder(cmdTentative, "&Tentative Part 3 and 4", left1, kOlderPrintsTop, w, 525);
    PutOlder(cmdDistribute, "&Distribute", left1, kOlderPrintsTop, w, 525);
    PutOlder(cmdPrint34, "&Part 3 and 4", left2, kOlderPrintsTop, w, 525);
    PutOlder(cmdCharges, "Print &Charges", left3, kOlderPrintsTop, w, 525);
    PutOlder(cmdCalc, "Calculator", left4, kOlderCalcTop, w, 405);
    cmdSave.ToolTipText("Save Computation");
    cmdCancel.ToolTipText("Close Window");
    cmdPrint34.ToolTipText("Print Form II and III");
    cmdCharges.ToolTipText("Statement of Accounts");
    // Distribute takes the tentative print's place where the hospital distributes (ArrangeBySettings).
    cmdDistribute.Visible(false);
    for (ui::CommandButton* off : {&cmdDistribute, &cmdSave, &cmdSlashing, &cmdPrint34})
        off->Enabled(false);
}

// "Doctors", the doctors' grid's hidden pop-up: no role, then each role's first to fifth.
void frmMedComputation::DesignMenus() {
    mnuDoctors.Caption("Doctors");
    mnuDoctors.Visible(false);
    mnuBlank.Caption("");
    ui::Menu* const physicians[] = {&mnuPhysician, &mnuPhysician2, &mnuPhysician3, &mnuPhysician4,
                                    &mnuPhysician5};
    ui::Menu* const surgeons[] = {&mnuSurgeon, &mnuSurgeon2, &mnuSurgeon3, &mnuSurgeon4, &mnuSurgeon5};
    ui::Menu* const anesthesiologists[] = {&mnuAnes, &mnuAnes2, &mnuAnes3, &mnuAnes4, &mnuAnes5};
    for (int n = 0; n < 5; ++n) {
        const std::string number = n == 0 ? "" : " " + std::to_string(n + 1);
        physicians[n]->Caption("Physician" + number);
        surgeons[n]->Caption("Surgeon" + number);
        anesthesiologists[n]->Caption("Anesthesiologist" + number);
    }
}

} // namespace compute
