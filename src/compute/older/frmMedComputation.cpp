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
}

// ---- What the shared parts ask of the window ----------------------------------------------------------------

std::string frmMedComputation::GetCase() {
    return common::GetCase(*this);
}

std::string frmMedComputation::CaseType(const std::string& IDNum) {
    return common::CaseType(IDNum);
}

// The signed-in clerk's rows of the claim the header shows.
bool frmMedComputation::CheckCompensable() {
    return common::CheckCompensable(lblPatInfo(kGeneration.NumberLabel).Caption());
}

bool frmMedComputation::CheckisDistribute() {
    return common::CheckisDistribute(IdNum());
}

void frmMedComputation::UnloadWithoutAsking() {
    closeWithoutAsking_ = true;
    Unload();
}

// The buttons and frames as the claim's state has them; a command nothing handles stays off whatever the
// state allows (the clerk never meets a button that does nothing).
void frmMedComputation::ApplyButtons() {
    common::ApplyButtons(*this);
    ui::CommandButton* const commands[] = {&cmdSave,    &cmdPrint34, &cmdDistribute, &cmdSlashing, &cmdTentative,
                                           &cmdCharges, &cmdMedItems, &cmdDx,        &cmdOP,       &cmdlist,
                                           &cmdRUV,     &cmdAdd,      &cmdCalc};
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

// ---- Notices of earlier confinements ------------------------------------------------------------------------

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

// ---- Wiring -------------------------------------------------------------------------------------------------

// The window's own small commands, and the shared steps that need no member of their own.
void frmMedComputation::WireControls() {
    // The member type is chosen with the mouse only; the whole computation follows it.
    cmbType.Click = [this] { common::ComputeUnderCaseType(*this, false); };
    cmbType.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    cmbType.KeyDown = [](int& KeyCode, int) { KeyCode = 0; };
    common::WireLateSubmission(*this);
    cmdDx.Click = [this] { common::ShowDiagnoses(IdNum()); };
    cmdOP.Click = [this] { common::ShowProcedures(IdNum()); };
    cmdlist.Click = [this] {
        auto& list = ui::Forms::Get<lookup::frmListOtherHospital>();
        list.IdNum(IdNum());
        list.Show(ui::vbModal);
    };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

// ---- Layout ------------------------------------------------------------------------------------------------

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

// The patient frame: three lines, every value in a sunken box after its caption.
void frmMedComputation::DesignPatientFrame() {
    Frame1.Caption("&Patient Information");
    Frame1.Move(kOlderFrameLeft, 60, kOlderFrameWidth, 1365);
    // {value index, caption, caption left, value left, line, value width}
    const std::tuple<int, const char*, int, int, int, int> fields[] = {
        {0, "Name", 240, 1320, 0, 8460},      {4, "Account #", 240, 1320, 1, 3075},
        {2, "Disch. Date", 5640, 6780, 1, 3000}, {3, "Adm. #", 240, 1320, 2, 3075},
        {1, "Adm. Date", 5640, 6780, 2, 3000}};
    for (const auto& [i, caption, captionLeft, valueLeft, line, width] : fields) {
        const int top = 240 + 360 * line;
        Label1(i).Caption(caption);
        Label1(i).Move(captionLeft, top + 45, valueLeft - captionLeft - 60, kOlderOption);
        lblPatInfo(i).Move(valueLeft, top, width, kOlderLine);
        lblPatInfo(i).BorderStyle(1);
        lblPatInfo(i).BackColor(ui::vbWindowBackground);
    }
}

// The row of choices: Hosp Claim, case type, days and member type; the side windows at its right.
void frmMedComputation::DesignChoices() {
    constexpr int top = 1500, height = 1215;
    Frame4.Caption("Hosp Claim");
    Frame4.Move(kOlderFrameLeft, top, 1215, height);
    // "Yes" above "No", "Yes" chosen by design.
    for (int yes : {1, 0}) {
        optPTB(yes).Caption(yes ? "Yes" : "No");
        optPTB(yes).Move(150, yes ? 360 : 720, 900, kOlderOption);
    }
    optPTB(1).Value(true);

    fraCompute(0).Caption("Case Type");
    fraCompute(0).Move(1440, top, 2325, height);
    int left = 120;
    for (auto& [o, caption] : {std::pair{&optOrdinary, "A"}, std::pair{&optIntensive, "B"},
                               std::pair{&optCatastrophic, "C"}, std::pair{&optD, "D"}}) {
        o->Caption(caption);
        o->Move(left, 540, 510, kOlderOption);
        left += 540;
    }

    fraCompute(1).Caption("Confinement");
    fraCompute(1).Move(3870, top, 1515, height);
    txtDays.Move(120, 480, 600, kOlderLine);
    txtDays.Text("1");
    txtDays.Alignment(ui::vbRightJustify);
    UpDown.Move(720, 480, 255, kOlderLine);
    UpDown.Min(1);
    UpDown.Max(45);
    UpDown.Value(1);
    lblDays.Caption("days");
    lblDays.Move(1020, 525, 420, kOlderOption);

    fraCompute(2).Caption("Ty&pe");
    fraCompute(2).Move(5490, top, 2325, height);
    cmbType.Move(120, 480, 2085, kOlderLine);
    cmbType.Style(ui::vbComboDropdownList);

    // The side windows, one under the other.
    const std::tuple<ui::CommandButton*, const char*, int> viewers[] = {
        {&cmdMedItems, "&Medicare Items", top + 45}, {&cmdDx, "IC&D", top + 435}, {&cmdOP, "IC&P", top + 825}};
    for (const auto& [b, caption, at] : viewers) {
        b->Caption(caption);
        b->Move(7920, at, 2160, 360);
    }
}

// The computation and the doctors' fees; the notices of earlier confinements, placed by PlaceNotices.
void frmMedComputation::DesignGrids() {
    Frame2.Caption("&Computation");
    Frame2.Move(kOlderFrameLeft, kOlderComputeTop, kOlderFrameWidth, 1950);
    geCompute.Move(120, 240, 9720, 1590);
    Frame3.Caption("&Doctor's Professional Fee");
    Frame3.Move(kOlderFrameLeft, kOlderDoctorsTop, kOlderFrameWidth, 1890);
    geDoctor.Move(120, 240, 9720, 1125);
    // Both frames open with the claim (ApplyButtons).
    Frame2.Enabled(false);
    Frame3.Enabled(false);

    // Each notice a red line in its strip; the other-hospital one with its "List".
    const std::tuple<ui::PictureBox*, ui::Label*, const char*, int> notices[] = {
        {&Picture1, &Label2, "This patient has previous confinement w/in 90 days", 9840},
        {&Picture2, &Label6, "This patient has previous confinement in other hospital", 7200}};
    for (const auto& [box, note, text, width] : notices) {
        box->Move(kOlderFrameLeft, kOlderHeight + 1600, width, kOlderNoticeHeight);
        box->BorderStyle(0);
        box->Visible(false);
        note->Caption(text);
        note->Move(90, (kOlderNoticeHeight - kOlderOption) / 2, 5880, kOlderOption);
        note->ForeColor(ui::vbRed);
        note->FontBold(true);
    }
    cmdlist.Caption("List");
    cmdlist.Move(6060, 45, 1095, 345);

    fraDocSpec.Move(3000, 480, 3600, 600);
    fraDocSpec.Visible(false);
    lblDocSpec.Move(120, 240, 3360, kOlderOption);
    // The line under the doctors' grid, left to right: {control, left, width}; the boxed values and the
    // buttons stand a little higher than the captions.
    cmdRUV.Caption("&RVS");
    Label3.Caption("RVS:");
    Label4.Caption("RUV:");
    cmdAdd.Caption("&Add");
    const std::tuple<ui::Control*, int, int> line[] = {{&cmdRUV, 120, 795},  {&Label3, 1020, 450},
                                                       {&lblRVS, 1500, 1500}, {&Label4, 3120, 450},
                                                       {&lblRUV, 3600, 900},  {&lblAmt, 4620, 1500},
                                                       {&cmdAdd, 6240, 975}};
    for (const auto& [control, left, width] : line) {
        const bool boxed = control == &lblRVS || control == &lblRUV;
        const bool button = control == &cmdRUV || control == &cmdAdd;
        control->Move(left, boxed || button ? 1425 : 1470, width, button ? 360 : boxed ? kOlderLine : kOlderOption);
    }
    for (ui::Label* boxed : {&lblRVS, &lblRUV}) {
        boxed->BorderStyle(1);
        boxed->BackColor(ui::vbWindowBackground);
    }
    lblRVS.ToolTipText("Double click to remove RUV");
}

// The check boxes at the lower left and the commands beside them: tagging, Save and Close above, the prints
// below. "Maximize" waits below the visible area until the hospital uses it.
void frmMedComputation::DesignLowerRows() {
    const std::tuple<ui::CheckBox*, const char*, int> checks[] = {{&chkLate, "&Late Submission", kOlderLateTop},
                                                                  {&chkRecompute, "&Refresh Slashed Item",
                                                                   kOlderRefreshTop},
                                                                  {&chkPackage, "&Package", kOlderPackageTop}};
    for (const auto& [box, caption, top] : checks) {
        box->Caption(caption);
        box->Move(120, top, 2040, kOlderOption);
    }
    chkPackage.Enabled(false);
    chkMaximize.Caption("Maximize");
    chkMaximize.Move(90, kOlderHeight + 1200, 1365, kOlderOption);

    constexpr int w = 1815;
    const std::tuple<ui::CommandButton*, const char*, int, int, int> buttons[] = {
        {&cmdSlashing, "Slashing", 2280, kOlderSlashingTop, 600},
        {&cmdSave, "&Save", 6240, kOlderSaveTop, 570},
        {&cmdCancel, "&Close", 8160, kOlderSaveTop, 570},
        {&cmdTentative, "&Tentative Part 3 and 4", 2280, kOlderPrintsTop, 555},
        {&cmdDistribute, "&Distribute", 2280, kOlderPrintsTop, 555},
        {&cmdPrint34, "&Part 3 and 4", 4260, kOlderPrintsTop, 555},
        {&cmdCharges, "Print &Charges", 6240, kOlderPrintsTop, 555},
        {&cmdCalc, "Calculator", 8160, kOlderCalcTop, 435}};
    for (const auto& [b, caption, left, top, height] : buttons) {
        b->Caption(caption);
        b->Move(left, top, w, height);
    }
    cmdSave.ToolTipText("Save Computation");
    cmdCancel.ToolTipText("Close Window");
    cmdPrint34.ToolTipText("Print Form II and III");
    cmdCharges.ToolTipText("Statement of Accounts");
    // Distribute takes the tentative print's place where the hospital distributes (ArrangeBySettings).
    cmdDistribute.Visible(false);
    cmdDistribute.Enabled(false);
    cmdSave.Enabled(false);
    cmdSlashing.Enabled(false);
    cmdPrint34.Enabled(false);
}

// "Doctors", the doctors' grid's hidden pop-up: no role, then each role's first to fifth.
void frmMedComputation::DesignMenus() {
    mnuDoctors.Caption("Doctors");
    mnuDoctors.Visible(false);
    mnuBlank.Caption("");
    const char* const roles[] = {"Physician", "Surgeon", "Anesthesiologist"};
    ui::Menu* const items[][3] = {{&mnuPhysician, &mnuSurgeon, &mnuAnes},
                                  {&mnuPhysician2, &mnuSurgeon2, &mnuAnes2},
                                  {&mnuPhysician3, &mnuSurgeon3, &mnuAnes3},
                                  {&mnuPhysician4, &mnuSurgeon4, &mnuAnes4},
                                  {&mnuPhysician5, &mnuSurgeon5, &mnuAnes5}};
    for (int n = 0; n < 5; ++n)
        for (int role = 0; role < 3; ++role)
            items[n][role]->Caption(n == 0 ? std::string(roles[role])
                                           : std::string(roles[role]) + " " + std::to_string(n + 1));
}

} // namespace compute
