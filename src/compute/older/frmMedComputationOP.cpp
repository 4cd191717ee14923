// The older-schedule out-patient computation window: its layout, the wiring of its own small commands, the
// notice of confinements in other hospitals, the keys and closing.
#include "compute/older/frmMedComputationOP.h"

#include <functional>
#include <string>
#include <vector>

#include "compute/common/ComputeGrid.h"
#include "compute/common/DesignedControls.h"
#include "compute/common/Opening.h"
#include "compute/common/OutPatientWindow.h"
#include "compute/common/WindowCommands.h"
#include "platform/ui/KeptDrawing.h"

namespace compute {

namespace {

// Where the notice of confinements in other hospitals puts the window's parts (twips): without it, and with
// it shown above the computation (everything below moves down, the window grows).
struct OpPlaces {
    int height, noticeTop, computeTop, doctorsTop, slashingTop, closeTop, saveTop, chargesTop, calcTop, lateTop,
        recomputeTop, ptbTop;
};
constexpr OpPlaces kOpWithNotice{9100, 2880, 3360, 5400, 7380, 7500, 8070, 8100, 8280, 7350, 7650, 7980};
constexpr OpPlaces kOpWithoutNotice{8520, 8670, 2820, 4860, 6840, 6960, 7530, 7530, 7740, 6810, 7110, 7440};

// Every control of the window where it stands without the notice, top to bottom: the registration (two
// lines of caption and sunken value), the choices with the side windows at their right, the computation,
// the doctors with "&RVS", the RVS and RUV boxes, the fee and "&Add", the check boxes at the lower left
// beside the commands; the notice and the specialization pop-up out of view.
std::vector<common::DesignedControl> OpDesign(frmMedComputationOP& w) {
    const OpPlaces& p = kOpWithoutNotice;
    constexpr int choicesTop = 1140, line = 330, box = 255, button = 480;
    return {
        common::Designed(w.Frame1, "&Patient Information", 120, 60, 9960, 1005),
        common::Designed(w.Label1(0), "Name", 240, 285, 1020, box),
        common::Designed(w.lblPatInfo(0), nullptr, 1320, 240, 5040, line),
        common::Designed(w.Label1(3), "Adm. #", 6600, 285, 1020, box),
        common::Designed(w.lblPatInfo(2), nullptr, 7680, 240, 2160, line),
        common::Designed(w.Label1(4), "Account #", 240, 645, 1020, box),
        common::Designed(w.lblPatInfo(1), nullptr, 1320, 600, 5040, line),
        common::Designed(w.Label1(1), "Registered", 6600, 645, 1020, box),
        common::Designed(w.lblPatInfo(3), nullptr, 7680, 600, 2160, line),

        common::Designed(w.Frame4, "Hosp Claim", 120, choicesTop, 1215, 1215),
        common::Designed(w.optPTB(1), "Yes", 150, 360, 900, box),
        common::Designed(w.optPTB(0), "No", 150, 720, 900, box),
        common::Designed(w.fraCompute(0), "Case &Type", 1440, choicesTop, 2325, 1215),
        common::Designed(w.optOrdinary, "A", 120, 540, 510, box),
        common::Designed(w.optIntensive, "B", 660, 540, 510, box),
        common::Designed(w.optCatastrophic, "C", 1200, 540, 510, box),
        common::Designed(w.optD, "D", 1740, 540, 510, box),
        common::Designed(w.fraCompute(2), "Ty&pe", 3870, choicesTop, 2325, 1215),
        common::Designed(w.cmbType, nullptr, 120, 480, 2085, line),
        common::Designed(w.Frame5, "Cataract ", 6300, choicesTop, 1515, 735),
        common::Designed(w.optCataract(0), "Yes", 120, 330, 600, box),
        common::Designed(w.optCataract(1), "No", 780, 330, 600, box),
        common::Designed(w.chkMaximize, "Maximize", 6300, choicesTop + 900, 1515, box),
        common::Designed(w.cmdMedItems, "&Medicare Items", 7920, choicesTop + 45, 2160, 360),
        common::Designed(w.cmdDx, "IC&D", 7920, choicesTop + 435, 2160, 360),
        common::Designed(w.cmdOP, "IC&P", 7920, choicesTop + 825, 2160, 360),

        common::Designed(w.Picture2, nullptr, 120, p.noticeTop, 7200, 435),
        common::Designed(w.Label6, "This patient has previous confinement in other hospital", 90, 90, 5880, box),
        common::Designed(w.cmdlist, "List", 6060, 45, 1095, 345),

        common::Designed(w.Frame2, "&Computation", 120, p.computeTop, 9960, 1950),
        common::Designed(w.geCompute, nullptr, 120, 240, 9720, 1590),
        common::Designed(w.Frame3, "&Doctor's Professional Fee", 120, p.doctorsTop, 9960, 1890),
        common::Designed(w.geDoctor, nullptr, 120, 240, 9720, 1125),
        common::Designed(w.fraDocSpec, nullptr, 3000, 480, 3600, 600),
        common::Designed(w.lblDocSpec, nullptr, 120, 240, 3360, box),
        common::Designed(w.cmdRUV, "&RVS", 120, 1425, 795, 360),
        common::Designed(w.Label3, "RVS:", 1020, 1470, 450, box),
        common::Designed(w.lblRVS, nullptr, 1500, 1425, 1500, line),
        common::Designed(w.Label4, "RUV:", 3120, 1470, 450, box),
        common::Designed(w.lblRUV, nullptr, 3600, 1425, 900, line),
        common::Designed(w.lblAmt, nullptr, 4620, 1470, 1500, box),
        common::Designed(w.cmdAdd, "&Add", 6240, 1425, 975, 360),

        common::Designed(w.chkLate, "&Late Submission", 120, p.lateTop, 2040, box),
        common::Designed(w.chkRecompute, "&Recompute", 120, p.recomputeTop, 2040, box),
        common::Designed(w.chkPTB, "&PTB", 120, p.ptbTop, 2040, box),
        common::Designed(w.cmdSlashing, "Slashing", 2220, p.slashingTop, 1920, 600),
        common::Designed(w.cmdPrint34, "&Part 3 and 4", 4200, p.closeTop, 1920, button),
        common::Designed(w.cmdCancel, "&Close", 6180, p.closeTop, 1920, button),
        common::Designed(w.cmdTentative, "&Tentative Part 3 and 4", 2220, p.saveTop, 1920, button),
        common::Designed(w.cmdDistribute, "&Distribute", 2220, p.saveTop, 1920, button),
        common::Designed(w.cmdSave, "&Save", 4200, p.saveTop, 1920, button),
        common::Designed(w.cmdCharges, "Print &Charges", 6180, p.chargesTop, 1920, button),
        common::Designed(w.cmdCalc, "Calculator", 8160, p.calcTop, 1920, 330),
    };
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

// The buttons and frames as the claim's state has them; a command nothing handles stays off.
void frmMedComputationOP::ApplyButtons() {
    common::ApplyButtonsOfWiredCommands(*this, {&cmdSave, &cmdPrint34, &cmdDistribute, &cmdSlashing, &cmdTentative,
                                                &cmdCharges, &cmdMedItems, &cmdDx, &cmdOP, &cmdlist, &cmdRUV,
                                                &cmdAdd, &cmdCalc});
}

// Without case rates nothing of a case-rate schedule refuses: the buttons follow what the other controls
// follow.
common::ButtonInputs frmMedComputationOP::ButtonState() {
    return common::InputsWithoutCaseRates(*this);
}

common::ButtonInputs frmMedComputationOP::ControlState() {
    return common::InputsWithoutCaseRates(*this);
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

void frmMedComputationOP::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (!common::MayClose(*this, closeWithoutAsking_)) Cancel = 1;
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
    Picture2.Visible(shown);
    const std::pair<ui::Control*, int> tops[] = {
        {&Picture2, p.noticeTop},  {&Frame2, p.computeTop},      {&Frame3, p.doctorsTop},
        {&cmdSlashing, p.slashingTop}, {&cmdCancel, p.closeTop}, {&cmdPrint34, p.closeTop},
        {&cmdSave, p.saveTop},     {&cmdTentative, p.saveTop},   {&cmdDistribute, p.saveTop},
        {&cmdCharges, p.chargesTop}, {&cmdCalc, p.calcTop},      {&chkLate, p.lateTop},
        {&chkRecompute, p.recomputeTop}, {&chkPTB, p.ptbTop}};
    for (const auto& [control, top] : tops)
        control->Top(top);
    Height(p.height);
}

// ---- Wiring
// -------------------------------------------------------------------------------------------------

// The window's own small commands, and the shared steps that need no member of their own.
void frmMedComputationOP::WireControls() {
    common::WireLateSubmission(*this);
    common::WireRecordViewers(*this);
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdCalc.Click = [] { common::OpenCalculator(); };
}

// ---- Layout
// ------------------------------------------------------------------------------------------------

// Every control at its place with its caption; then what the design gives besides: the values' sunken
// boxes, "Hosp Claim" Yes and cataract No, the member type chosen from the list only, the notice in red,
// the tooltips, the commands created off, and what is out of sight until the claim or the hospital wants
// it (Distribute, "Maximize", the PTB box, the specialization, the role menu).
void frmMedComputationOP::DesignLayout() {
    Caption("Automatic Computation (Out-Patient)");
    Width(10320);
    StartUpPosition(2);
    KeyPreview(true);
    common::PlaceDesigned(OpDesign(*this));
    for (ui::Label* value : {&lblPatInfo(0), &lblPatInfo(1), &lblPatInfo(2), &lblPatInfo(3), &lblRVS, &lblRUV}) {
        value->BorderStyle(1);
        value->BackColor(ui::vbWindowBackground);
    }
    optPTB(1).Value(true);
    optCataract(1).Value(true);
    cmbType.Style(ui::vbComboDropdownList);
    Picture2.BorderStyle(0);
    Label6.ForeColor(ui::vbRed);
    Label6.FontBold(true);
    const std::pair<ui::Control*, const char*> tips[] = {
        {&cmdSave, "Save Computation"},         {&cmdCancel, "Close Window"},
        {&cmdCharges, "Statement of Accounts"}, {&cmdMedItems, "Print Complete Medicare Items"},
        {&cmdDx, "Click here to view Final Diagnosis"}, {&cmdPrint34, "Print Form II and III"},
        {&cmdTentative, "Print Form II and III"},       {&lblRVS, "Double click to remove RUV"}};
    for (const auto& [control, tip] : tips)
        control->ToolTipText(tip);
    const std::vector<ui::Control*> off = {&Frame2, &Frame3, &cmdDistribute, &cmdSave, &cmdSlashing, &cmdPrint34,
                                           &chkPTB};
    for (ui::Control* c : off)
        c->Enabled(false);
    const std::vector<ui::Control*> unseen = {&Picture2, &fraDocSpec, &cmdDistribute, &chkMaximize, &chkPTB,
                                              &mnuDoctors};
    for (ui::Control* c : unseen)
        c->Visible(false);
    // "Doctors", the doctors' grid's hidden pop-up: no role, then each role and its second doctor.
    const std::pair<ui::Menu*, const char*> roles[] = {
        {&mnuDoctors, "Doctors"},         {&mnuBlank, ""},           {&mnuPhysician, "Physician"},
        {&mnuSurgeon, "Surgeon"},         {&mnuAnes, "Anesthesiologist"}, {&mnuPhysician2, "Physician 2"},
        {&mnuSurgeon2, "Surgeon 2"},      {&mnuAnes2, "Anesthesiologist 2"}};
    for (const auto& [menu, caption] : roles)
        menu->Caption(caption);
    PlaceOtherHospitalNotice(false);
}

} // namespace compute
