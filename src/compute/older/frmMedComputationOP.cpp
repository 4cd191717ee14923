// The older-schedule out-patient computation window: its layout, the wiring of its own small commands, the
// notice of confinements in other hospitals, the keys and closing.
#include "compute/older/frmMedComputationOP.h"

#include <string>

#include "app/Shared.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/OutPatientWindow.h"
#include "compute/common/Print.h"
#include "lookup/frmListOtherHospital.h"
#include "platform/ui/KeptDrawing.h"

namespace compute {

namespace {

// Heights of a text line and of an option or check box.
constexpr int kOpLine = 330, kOpOption = 255;
// The frames' left edge and width inside the client area.
constexpr int kOpFrameLeft = 120, kOpFrameWidth = 9960, kOpClientWidth = 10200;

// Where the notice of confinements in other hospitals puts the window's parts: without it, and with it
// shown above the computation (everything below moves down, the window grows).
struct OpPlaces {
    int height, noticeTop, computeTop, doctorsTop, slashingTop, closeTop, saveTop, chargesTop, calcTop, lateTop,
        recomputeTop, ptbTop;
};
constexpr OpPlaces kOpWithNotice{9100, 2880, 3360, 5400, 7380, 7500, 8070, 8100, 8280, 7350, 7650, 7980};
constexpr OpPlaces kOpWithoutNotice{8520, 8670, 2820, 4860, 6840, 6960, 7530, 7530, 7740, 6810, 7110, 7440};

// A control at its place (twips, inside its container) with its caption.
template <class C> void PutOp(C& c, const char* caption, int left, int top, int width, int height) {
    c.Caption(caption);
    c.Move(left, top, width, height);
}

} // namespace

frmMedComputationOP::frmMedComputationOP() : ui::Form("frmMedComputationOP") {
    DesignLayout();
    // Opened once per registration, many times a day: drawn once and kept hidden between claims.
    ui::KeepDrawn(*this, true);
    WireControls();
    WireCompute();
    WireSaveAndPrints();
}

// ---- What the shared parts ask of the window
// ----------------------------------------------------------------

void frmMedComputationOP::UnloadWithoutAsking() {
    closeWithoutAsking_ = true;
    Unload();
}

// The buttons and frames as the claim's state has them; a command nothing handles stays off whatever the
// state allows (the clerk never meets a button that does nothing).
void frmMedComputationOP::ApplyButtons() {
    common::ApplyButtons(*this);
    ui::CommandButton* const commands[] = {&cmdSave, &cmdPrint34, &cmdDistribute, &cmdSlashing, &cmdTentative,
                                           &cmdCharges, &cmdMedItems, &cmdDx,     &cmdOP,       &cmdlist,
                                           &cmdRUV,     &cmdAdd,      &cmdCalc};
    for (ui::CommandButton* c : commands)
        if (!c->Click) c->Enabled(false);
}

common::ButtonInputs frmMedComputationOP::ButtonState() {
    return ControlState(); // no case rates: nothing of the case-rate schedule refuses
}

common::ButtonInputs frmMedComputationOP::ControlState() {
    common::ButtonInputs in = common::WindowInputs(*this);
    in.printSaves = true; // "Part 3 and 4" saves the computation before it prints it
    in.addOffered = true; // "&Add" stays the clerk's to add a doctor row
    return in;
}

// ---- Keys and closing -------------------------------------------------------------------------------------

// Esc closes (with the question); the older window gives the function keys no work.
void frmMedComputationOP::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != ui::vbKeyEscape) return;
    KeyCode = 0;
    Unload();
}

void frmMedComputationOP::cmdCancel_Click() {
    Unload();
}

// Every way of closing asks first (Esc, the close box, "&Close"), unless a save has just stored what the
// window shows, the opening failed, or the clerk stopped at a 45-day warning before any work.
void frmMedComputationOP::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (closeWithoutAsking_ || common::ClosingMayAskNothing(*this)) return;
    if (ui::MsgBox("Are you sure to exit this window?", ui::vbYesNo | ui::vbQuestion) == ui::vbNo) Cancel = 1;
}

// ---- The notice of confinements in other hospitals
// ----------------------------------------------------------

// Each showing and each resize asks again.
void frmMedComputationOP::Form_Resize() {
    PlaceOtherHospitalNotice(common::OtherHospitalNoticeStands(*this));
}

// The notice stands above the computation; the frames, the check boxes and the commands move down by its
// strip and the window grows, so it lies over no control. Not shown, it waits below the window's edge.
void frmMedComputationOP::PlaceOtherHospitalNotice(bool shown) {
    otherHospitalShown_ = shown;
    const OpPlaces& p = shown ? kOpWithNotice : kOpWithoutNotice;
    Picture2.Top(p.noticeTop);
    Picture2.Visible(shown);
    Frame2.Top(p.computeTop);
    Frame3.Top(p.doctorsTop);
    cmdSlashing.Top(p.slashingTop);
    cmdCancel.Top(p.closeTop);
    cmdPrint34.Top(p.closeTop);
    cmdSave.Top(p.saveTop);
    cmdTentative.Top(p.saveTop);
    cmdDistribute.Top(p.saveTop);
    cmdCharges.Top(p.chargesTop);
    cmdCalc.Top(p.calcTop);
    chkLate.Top(p.lateTop);
    chkRecompute.Top(p.recomputeTop);
    chkPTB.Top(p.ptbTop);
    Height(p.height);
}

// ---- Wiring
// -------------------------------------------------------------------------------------------------

// The window's own small commands, and the shared steps that need no member of their own.
void frmMedComputationOP::WireControls() {
    common::WireLateSubmission(*this);
    cmdDx.Click = [this] { common::ShowDiagnoses(IdNum()); };
    cmdOP.Click = [this] { common::ShowProcedures(IdNum()); };
    cmdlist.Click = [this] {
        auto& list = ui::Forms::Get<lookup::frmListOtherHospital>();
        list.IdNum(IdNum());
        list.Show(ui::vbModal);
    };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdCalc.Click = [] { common::OpenCalculator(); };
}

// ---- Layout
// ------------------------------------------------------------------------------------------------

// The window top to bottom: the registration, the row of choices with the side windows at its right, the
// computation, the doctors, and below them the check boxes beside the commands. Tops without the notice.
void frmMedComputationOP::DesignLayout() {
    Caption("Automatic Computation (Out-Patient)");
    Width(kOpClientWidth + 120);
    StartUpPosition(2);
    KeyPreview(true);
    DesignPatientFrame();
    DesignChoices();
    DesignGrids();
    DesignLowerRows();
    DesignMenus();
    PlaceOtherHospitalNotice(false);
}

// Two lines: the name and the registration number; the account and the registration date. Each value is
// a sunken box after its caption.
void frmMedComputationOP::DesignPatientFrame() {
    PutOp(Frame1, "&Patient Information", kOpFrameLeft, 60, kOpFrameWidth, 1005);
    struct Line {
        int element;
        const char* caption;
        int left, top, width;
    };
    const Line lines[] = {{0, "Name", 240, 240, 5040},
                          {2, "Adm. #", 6600, 240, 2160},
                          {1, "Account #", 240, 600, 5040},
                          {3, "Registered", 6600, 600, 2160}};
    const int captionOf[] = {0, 4, 3, 1}; // Label1's element beside lblPatInfo(0) to (3)
    for (const Line& l : lines) {
        PutOp(Label1(captionOf[l.element]), l.caption, l.left, l.top + 45, 1020, kOpOption);
        lblPatInfo(l.element).Move(l.left + 1080, l.top, l.width, kOpLine);
        lblPatInfo(l.element).BorderStyle(1);
        lblPatInfo(l.element).BackColor(ui::vbWindowBackground);
    }
}

// Hosp Claim ("Yes" by design), the case types A to D (none chosen), the member type, cataract ("No" by
// design) with "Maximize" under it; at the right the side windows one under the other.
void frmMedComputationOP::DesignChoices() {
    constexpr int top = 1140, height = 1215;
    PutOp(Frame4, "Hosp Claim", kOpFrameLeft, top, 1215, height);
    PutOp(optPTB(1), "Yes", 150, 360, 900, kOpOption);
    PutOp(optPTB(0), "No", 150, 720, 900, kOpOption);
    optPTB(1).Value(true);

    PutOp(fraCompute(0), "Case &Type", 1440, top, 2325, height);
    ui::OptionButton* const cases[] = {&optOrdinary, &optIntensive, &optCatastrophic, &optD};
    for (int i = 0; i < 4; ++i)
        PutOp(*cases[i], std::string(1, static_cast<char>('A' + i)).c_str(), 120 + 540 * i, 540, 510, kOpOption);

    PutOp(fraCompute(2), "Ty&pe", 3870, top, 2325, height);
    cmbType.Move(120, 480, 2085, kOpLine);
    cmbType.Style(ui::vbComboDropdownList);

    PutOp(Frame5, "Cataract ", 6300, top, 1515, 735);
    PutOp(optCataract(0), "Yes", 120, 330, 600, kOpOption);
    PutOp(optCataract(1), "No", 780, 330, 600, kOpOption);
    optCataract(1).Value(true);
    PutOp(chkMaximize, "Maximize", 6300, top + 900, 1515, kOpOption);
    chkMaximize.Visible(false); // in view where the hospital uses it (ArrangeBySettings)

    PutOp(cmdMedItems, "&Medicare Items", 7920, top + 45, 2160, 360);
    PutOp(cmdDx, "IC&D", 7920, top + 435, 2160, 360);
    PutOp(cmdOP, "IC&P", 7920, top + 825, 2160, 360);
    cmdMedItems.ToolTipText("Print Complete Medicare Items");
    cmdDx.ToolTipText("Click here to view Final Diagnosis");
}

// The computation and the doctors' fees, each grid filling its frame, both frames opened with the claim
// (ApplyButtons); under the doctors' grid "&RVS", the RVS code and its units in sunken boxes, the fee they
// give and "&Add". The notice waits below the window's edge (PlaceOtherHospitalNotice shows it).
void frmMedComputationOP::DesignGrids() {
    PutOp(Frame2, "&Computation", kOpFrameLeft, kOpWithoutNotice.computeTop, kOpFrameWidth, 1950);
    geCompute.Move(120, 240, 9720, 1590);
    PutOp(Frame3, "&Doctor's Professional Fee", kOpFrameLeft, kOpWithoutNotice.doctorsTop, kOpFrameWidth, 1890);
    geDoctor.Move(120, 240, 9720, 1125);
    Frame2.Enabled(false);
    Frame3.Enabled(false);

    Picture2.Move(kOpFrameLeft, kOpWithoutNotice.noticeTop, 7200, 435);
    Picture2.BorderStyle(0);
    Picture2.Visible(false);
    PutOp(Label6, "This patient has previous confinement in other hospital", 90, 90, 5880, kOpOption);
    Label6.ForeColor(ui::vbRed);
    Label6.FontBold(true);
    PutOp(cmdlist, "List", 6060, 45, 1095, 345);

    fraDocSpec.Move(3000, 480, 3600, 600);
    fraDocSpec.Visible(false);
    lblDocSpec.Move(120, 240, 3360, kOpOption);
    constexpr int buttonTop = 1425, captionTop = 1470;
    PutOp(cmdRUV, "&RVS", 120, buttonTop, 795, 360);
    PutOp(Label3, "RVS:", 1020, captionTop, 450, kOpOption);
    lblRVS.Move(1500, buttonTop, 1500, kOpLine);
    PutOp(Label4, "RUV:", 3120, captionTop, 450, kOpOption);
    lblRUV.Move(3600, buttonTop, 900, kOpLine);
    lblAmt.Move(4620, captionTop, 1500, kOpOption);
    PutOp(cmdAdd, "&Add", 6240, buttonTop, 975, 360);
    for (ui::Label* box : {&lblRVS, &lblRUV}) {
        box->BorderStyle(1);
        box->BackColor(ui::vbWindowBackground);
    }
    lblRVS.ToolTipText("Double click to remove RUV");
}

// The check boxes at the lower left (the PTB box never shown); tagging, Part 3 and 4 and Close above,
// the tentative print (or Distribute in its place), Save and the statement of charges below, the
// calculator at the right.
void frmMedComputationOP::DesignLowerRows() {
    const OpPlaces& p = kOpWithoutNotice;
    PutOp(chkLate, "&Late Submission", 120, p.lateTop, 2040, kOpOption);
    PutOp(chkRecompute, "&Recompute", 120, p.recomputeTop, 2040, kOpOption);
    PutOp(chkPTB, "&PTB", 120, p.ptbTop, 2040, kOpOption);
    chkPTB.Visible(false);
    chkPTB.Enabled(false);

    constexpr int w = 1920, left1 = 2220, left2 = 4200, left3 = 6180, left4 = 8160;
    PutOp(cmdSlashing, "Slashing", left1, p.slashingTop, w, 600);
    PutOp(cmdPrint34, "&Part 3 and 4", left2, p.closeTop, w, 480);
    PutOp(cmdCancel, "&Close", left3, p.closeTop, w, 480);
    PutOp(cmdTentative, "&Tentative Part 3 and 4", left1, p.saveTop, w, 480);
    PutOp(cmdDistribute, "&Distribute", left1, p.saveTop, w, 480);
    PutOp(cmdSave, "&Save", left2, p.saveTop, w, 480);
    PutOp(cmdCharges, "Print &Charges", left3, p.chargesTop, w, 480);
    PutOp(cmdCalc, "Calculator", left4, p.calcTop, w, 405);
    cmdSave.ToolTipText("Save Computation");
    cmdCancel.ToolTipText("Close Window");
    cmdPrint34.ToolTipText("Print Form II and III");
    cmdTentative.ToolTipText("Print Form II and III");
    cmdCharges.ToolTipText("Statement of Accounts");
    // Distribute takes the tentative print's place where the hospital distributes (ArrangeBySettings).
    cmdDistribute.Visible(false);
    for (ui::CommandButton* off : {&cmdDistribute, &cmdSave, &cmdSlashing, &cmdPrint34})
        off->Enabled(false);
}

// "Doctors", the doctors' grid's hidden pop-up: no role, then the physician, the surgeon and the
// anesthesiologist, then each one's second.
void frmMedComputationOP::DesignMenus() {
    mnuDoctors.Caption("Doctors");
    mnuDoctors.Visible(false);
    mnuBlank.Caption("");
    mnuPhysician.Caption("Physician");
    mnuSurgeon.Caption("Surgeon");
    mnuAnes.Caption("Anesthesiologist");
    mnuPhysician2.Caption("Physician 2");
    mnuSurgeon2.Caption("Surgeon 2");
    mnuAnes2.Caption("Anesthesiologist 2");
}

} // namespace compute
