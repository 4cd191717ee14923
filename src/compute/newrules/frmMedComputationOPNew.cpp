// The New-rules out-patient computation window: its layout, the notices of earlier confinements and the
// four layouts they make, the wiring of its own small commands, the keys and closing.
#include "compute/newrules/frmMedComputationOPNew.h"

#include <string>
#include <utility>
#include <vector>

#include "compute/common/ComputeGrid.h"
#include "compute/common/DesignedControls.h"
#include "compute/common/Opening.h"
#include "compute/common/OutPatientWindow.h"
#include "compute/common/WindowCommands.h"
#include "platform/ui/KeptDrawing.h"

namespace compute {

namespace {

// Where the notices of earlier confinements put the window's parts (twips): the window's height, each
// notice's top (below the window's edge while not shown), the computation and the doctors' frames, the
// first row of commands (the marks beside it, "&Recompute" and the PTB box 300 below), the second row, and
// the statement of charges.
struct NewOpPlaces {
    int height, within90Top, otherHospitalTop, computeTop, doctorsTop, firstRowTop, secondRowTop, chargesTop;
};
constexpr int kMarksBelowFirstRow = 300;
// By frmMedComputationOPNew::NoticeLayout: no notice, the 90-day notice, the other-hospital notice, both.
constexpr NewOpPlaces kNewOpLayouts[] = {
    {9240, 9930, 9480, 3420, 5460, 7440, 7935, 7935},
    {9820, 3420, 9480, 3960, 6000, 7980, 8475, 8505},
    {9820, 9930, 3420, 3960, 6000, 7980, 8475, 8505},
    {10360, 3420, 3960, 4420, 6460, 8440, 8935, 8935},
};

const NewOpPlaces& PlacesOf(frmMedComputationOPNew::NoticeLayout layout) {
    return kNewOpLayouts[static_cast<int>(layout)];
}

// Every control of the window where it stands without a notice, top to bottom: the registration (two
// lines of caption and sunken value, the age at the right), the choices with the viewers at their right,
// the package and the credit memo, the notices and the benefits list out of view, the computation, the
// doctors with "&RVS", the RVS and RUV boxes, the fee and "&Add", the marks at the lower left beside the
// two rows of commands.
std::vector<common::DesignedControl> NewOpDesign(frmMedComputationOPNew& w) {
    using common::Designed;
    const NewOpPlaces& p = PlacesOf(frmMedComputationOPNew::NoticeLayout::NoBar);
    constexpr int line = 330, box = 255, button = 480, choicesTop = 1140, packageTop = 2280;
    constexpr int column[] = {2280, 4140, 6000, 7860, 9720}, buttonWidth = 1800;
    return {
        Designed(w.Frame1, "&Patient Information", 120, 60, 11520, 1005),
        Designed(w.Label1(0), "Name", 240, 285, 1020, box),
        Designed(w.lblPatInfo(0), nullptr, 1320, 240, 4860, line),
        Designed(w.Label1(3), "Adm. #", 6300, 285, 1020, box),
        Designed(w.lblPatInfo(2), nullptr, 7380, 240, 2040, line),
        Designed(w.Label5, "Age", 9540, 285, 540, box),
        Designed(w.lblPatInfo(4), nullptr, 10140, 240, 1380, line),
        Designed(w.Label1(4), "Account #", 240, 645, 1020, box),
        Designed(w.lblPatInfo(1), nullptr, 1320, 600, 4860, line),
        Designed(w.Label1(1), "Registered", 6300, 645, 1020, box),
        Designed(w.lblPatInfo(3), nullptr, 7380, 600, 2040, line),

        Designed(w.Frame4, "Hosp Claim", 120, choicesTop, 1215, 1035),
        Designed(w.optPTB(1), "Yes", 150, 330, 900, box),
        Designed(w.optPTB(0), "No", 150, 660, 900, box),
        Designed(w.fraCompute(0), "Case &Type", 1440, choicesTop, 2325, 1035),
        Designed(w.optOrdinary, "A", 120, 480, 510, box),
        Designed(w.optIntensive, "B", 660, 480, 510, box),
        Designed(w.optCatastrophic, "C", 1200, 480, 510, box),
        Designed(w.optD, "D", 1740, 480, 510, box),
        Designed(w.fraCompute(2), "Ty&pe", 3870, choicesTop, 2325, 1035),
        Designed(w.cmbType, nullptr, 120, 420, 2085, line),
        Designed(w.Frame5, "Cataract ", 6300, choicesTop, 1515, 675),
        Designed(w.optCataract(0), "Yes", 120, 330, 600, box),
        Designed(w.optCataract(1), "No", 780, 330, 600, box),
        Designed(w.chkMaximize, "Maximize", 6300, choicesTop + 780, 1515, box),
        Designed(w.Frame6, "Processing", 7920, choicesTop, 1680, 675),
        Designed(w.optMR, "&MR", 120, 330, 720, box),
        Designed(w.optFP, "&FP", 900, 330, 720, box),
        Designed(w.cmdMedItems, "&Medicare Items", 9720, choicesTop + 45, 1920, 300),
        Designed(w.cmdDx, "IC&D", 9720, choicesTop + 375, 1920, 300),
        Designed(w.cmdOP, "IC&P", 9720, choicesTop + 705, 1920, 300),

        Designed(w.fraCompute(3), "", 120, packageTop, 7680, 1035),
        // The package list as wide as its longest name, the case rate's labels beside it.
        Designed(w.cmbPackage(0), nullptr, 120, 240, 5100, line),
        Designed(w.lblCaseRates(0), "Case Rate", 5280, 285, 1140, box),
        Designed(w.lblZBenefits, "Z-Benefit", 6480, 285, 1080, box),
        Designed(w.lblCaseRate, "", 120, 660, 4380, box),
        Designed(w.cmdManual, "Manual &Allocation", 4620, 600, 1920, 360),
        Designed(w.cmbPackageID(0), nullptr, 120, 240, 4380, line),
        Designed(w.cmbPackageSlashing(0), nullptr, 120, 240, 4380, line),
        Designed(w.cmbzbenefit, nullptr, 120, 240, 4380, line),
        Designed(w.txtTotalPackageAmount(0), nullptr, 120, 240, 4380, line),
        Designed(w.txtPF(0), nullptr, 120, 240, 4380, line),
        Designed(w.txtIcdCode1, nullptr, 120, 240, 4380, line),
        Designed(w.lblPackageAmount, nullptr, 120, 660, 1500, box),
        Designed(w.lblPF, nullptr, 1740, 660, 1500, box),
        Designed(w.chkCM, "Credit Memo", 7920, packageTop, 1800, box),
        Designed(w.fraCM, "", 7920, packageTop + 300, 3720, 735),
        Designed(w.txtCM, nullptr, 120, 300, 3480, line),

        Designed(w.Picture1, nullptr, 120, p.within90Top, 7200, 435),
        Designed(w.Label2, "This patient has previous confinement w/in 90 days", 90, 90, 5880, box),
        Designed(w.cmdDetails, "Details", 6060, 45, 1095, 345),
        Designed(w.Picture2, nullptr, 120, p.otherHospitalTop, 7200, 435),
        Designed(w.Label6, "This patient has previous confinement in other hospital", 90, 90, 5880, box),
        Designed(w.cmdlist, "List", 6060, 45, 1095, 345),
        Designed(w.fraBenefitsLeft, "Benefits List", 120, p.computeTop, 11520, 1950),
        Designed(w.grdBenefits, nullptr, 120, 240, 10980, 1590),
        Designed(w.cmdBenefitsExit, "x", 11130, 0, 300, 240),

        Designed(w.Frame2, "&Computation", 120, p.computeTop, 11520, 1950),
        Designed(w.geCompute, nullptr, 120, 240, 11280, 1590),
        Designed(w.Frame3, "&Doctor's Professional Fee", 120, p.doctorsTop, 11520, 1890),
        Designed(w.geDoctor, nullptr, 120, 240, 11280, 1125),
        Designed(w.fraDocSpec, nullptr, 3000, 480, 3600, 600),
        Designed(w.lblDocSpec, nullptr, 120, 240, 3360, box),
        Designed(w.cmdRUV, "&RVS", 120, 1425, 795, 360),
        Designed(w.Label3, "RVS:", 1020, 1470, 450, box),
        Designed(w.lblRVS, nullptr, 1500, 1425, 1500, line),
        Designed(w.Label4, "RUV:", 3120, 1470, 450, box),
        Designed(w.lblRUV, nullptr, 3600, 1425, 900, line),
        Designed(w.lblAmt, nullptr, 4620, 1470, 1500, box),
        Designed(w.cmdAdd, "&Add", 6240, 1425, 975, 360),

        Designed(w.chkLate, "&Late Submission", 120, p.firstRowTop, 2040, box),
        Designed(w.chkRecompute, "&Recompute", 120, p.firstRowTop + kMarksBelowFirstRow, 2040, box),
        Designed(w.chkPTB, "&PTB", 1320, p.firstRowTop + kMarksBelowFirstRow, 840, box),
        Designed(w.cmdSlashing, "Slashing", column[0], p.firstRowTop, buttonWidth, button),
        Designed(w.cmdPrint34, "&Part 3 and 4", column[1], p.firstRowTop, buttonWidth, button),
        Designed(w.cmdRecompute, "&Recompute", column[2], p.firstRowTop, buttonWidth, button),
        Designed(w.cmdCancel, "&Close", column[3], p.firstRowTop, buttonWidth, button),
        Designed(w.cmdSave, "&Save", column[0], p.secondRowTop, buttonWidth, button),
        Designed(w.cmdTentative, "&Tentative Part 3 and 4", column[1], p.secondRowTop, buttonWidth, button),
        Designed(w.cmdDistribute, "&Distribute", column[2], p.secondRowTop, buttonWidth, button),
        Designed(w.cmdCharges, "Print &Charges", column[3], p.chargesTop, buttonWidth, button),
        Designed(w.cmdCalc, "Calculator", column[4], p.secondRowTop, buttonWidth, button),
    };
}

} // namespace

frmMedComputationOPNew::frmMedComputationOPNew() : ui::Form("frmMedComputationOPNew") {
    DesignLayout();
    // Opened once per registration, many times a day: drawn once and kept hidden between claims.
    ui::KeepDrawn(*this, true);
    WireControls();
    WirePackages();
    WireCompute();
    WireSaveAndPrints();
}

// ---- What the shared parts ask of the window
// ----------------------------------------------------------------

void frmMedComputationOPNew::UnloadWithoutAsking() {
    closeWithoutAsking_ = true;
    Unload();
}

// The buttons and frames as the claim's state has them; a command nothing handles stays off, and so do
// the package list, the processing choice and the credit memo's box while nothing handles them.
void frmMedComputationOPNew::ApplyButtons() {
    common::ApplyButtonsOfWiredCommands(*this, {&cmdSave, &cmdPrint34, &cmdDistribute, &cmdSlashing, &cmdTentative,
                                                &cmdCharges, &cmdMedItems, &cmdDx, &cmdOP, &cmdlist, &cmdRUV,
                                                &cmdAdd, &cmdCalc, &cmdManual, &cmdRecompute, &cmdDetails,
                                                &cmdBenefitsExit});
    ui::Control* const choices[] = {&cmbPackage(0), &optFP, &chkCM};
    for (ui::Control* c : choices)
        if (!c->Click) c->Enabled(false);
}

// No refusal of the case-rate schedule applies to a package: the buttons follow what the other controls
// follow.
common::ButtonInputs frmMedComputationOPNew::ButtonState() {
    return ControlState();
}

common::ButtonInputs frmMedComputationOPNew::ControlState() {
    return common::InputsWithoutCaseRates(*this);
}

// ---- Keys and closing -------------------------------------------------------------------------------------

// Esc closes (with the question); F1 prints Part 3 and 4, F2 saves, F3 closes, F4 tags, each only while
// its button is on. The key is spent here, so the computation grid, which carries the same keys, does not
// run it a second time.
void frmMedComputationOPNew::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    common::ComputationKeyDown(*this, KeyCode);
}

void frmMedComputationOPNew::cmdCancel_Click() {
    Unload();
}

void frmMedComputationOPNew::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (!common::MayClose(*this, closeWithoutAsking_)) Cancel = 1;
}

// ---- The notices of earlier confinements
// --------------------------------------------------------------------

// Each showing and each resize asks again: which notices stand, and the layout they make.
void frmMedComputationOPNew::Form_Resize() {
    const common::EarlierConfinementNotices n = common::DecideEarlierConfinementNotices(*this);
    if (n.within90Days && n.otherHospital)
        PlaceNotices(NoticeLayout::BothBars);
    else if (n.within90Days)
        PlaceNotices(NoticeLayout::Within90Days);
    else if (n.otherHospital)
        PlaceNotices(NoticeLayout::OtherHospital);
    else
        PlaceNotices(NoticeLayout::NoBar);
}

// A notice shown stands above the computation (the 90-day one first); the frames, the marks and the
// commands move down by their strip and the window grows, so no notice lies over a control. A notice not
// shown waits below the window's edge. The benefits list opens in the computation's place.
void frmMedComputationOPNew::PlaceNotices(NoticeLayout layout) {
    notices_ = layout;
    const NewOpPlaces& p = PlacesOf(layout);
    Picture1.Visible(layout == NoticeLayout::Within90Days || layout == NoticeLayout::BothBars);
    Picture2.Visible(layout == NoticeLayout::OtherHospital || layout == NoticeLayout::BothBars);
    const int marks = p.firstRowTop + kMarksBelowFirstRow;
    const std::pair<ui::Control*, int> tops[] = {
        {&Picture1, p.within90Top},   {&Picture2, p.otherHospitalTop}, {&Frame2, p.computeTop},
        {&fraBenefitsLeft, p.computeTop}, {&Frame3, p.doctorsTop},     {&chkLate, p.firstRowTop},
        {&cmdSlashing, p.firstRowTop}, {&cmdPrint34, p.firstRowTop},   {&cmdRecompute, p.firstRowTop},
        {&cmdCancel, p.firstRowTop},  {&chkRecompute, marks},          {&chkPTB, marks},
        {&cmdSave, p.secondRowTop},   {&cmdTentative, p.secondRowTop}, {&cmdDistribute, p.secondRowTop},
        {&cmdCalc, p.secondRowTop},   {&cmdCharges, p.chargesTop}};
    for (const auto& [control, top] : tops)
        control->Top(top);
    Height(p.height);
}

// ---- Wiring
// -------------------------------------------------------------------------------------------------

// The window's own small commands, and the shared steps that need no member of their own. The computation
// grid carries the window's keys too (the key preview has spent them by then).
void frmMedComputationOPNew::WireControls() {
    common::WireLateSubmission(*this);
    common::WireRecordViewers(*this);
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdCalc.Click = [] { common::OpenCalculator(); };
    cmdDetails.Click = [this] { cmdDetails_Click(); };
    cmdBenefitsExit.Click = [this] { cmdBenefitsExit_Click(); };
    geCompute.KeyDown = [this](int& KeyCode, int) { common::ComputationKeyDown(*this, KeyCode); };
}

// ---- Layout
// ------------------------------------------------------------------------------------------------

// Every control at its place with its caption; then what the design gives besides: the values' sunken
// boxes, "Hosp Claim" Yes and cataract No, the member type and the package chosen from their lists only,
// the notices in red, the tooltips, and what is out of sight until the claim or the hospital wants it
// (the package's companions, Distribute, "Maximize", the PTB box, the benefits list, the specialization,
// the menus).
void frmMedComputationOPNew::DesignLayout() {
    Caption("Automatic Computation (Out-Patient)");
    Width(11880);
    StartUpPosition(2);
    KeyPreview(true);
    common::PlaceDesigned(NewOpDesign(*this));
    for (ui::Label* value :
         {&lblPatInfo(0), &lblPatInfo(1), &lblPatInfo(2), &lblPatInfo(3), &lblPatInfo(4), &lblRVS, &lblRUV}) {
        value->BorderStyle(1);
        value->BackColor(ui::vbWindowBackground);
    }
    optPTB(1).Value(true);
    optCataract(1).Value(true);
    cmbType.Style(ui::vbComboDropdownList);
    cmbPackage(0).Style(ui::vbComboDropdownList);
    txtTotalPackageAmount(0).Text("0");
    txtPF(0).Text("0");
    lblPackageAmount.Caption("0.00");
    lblPF.Caption("0.00");
    for (ui::PictureBox* notice : {&Picture1, &Picture2})
        notice->BorderStyle(0);
    for (ui::Label* notice : {&Label2, &Label6}) {
        notice->ForeColor(ui::vbRed);
        notice->FontBold(true);
    }
    const std::pair<ui::Control*, const char*> tips[] = {{&lblRVS, "Double click to remove RUV"},
                                                         {&optMR, "Medicare Receivable"},
                                                         {&optFP, "For Processing only"}};
    for (const auto& [control, tip] : tips)
        control->ToolTipText(tip);
    const std::vector<ui::Control*> unseen = {
        &Picture1,         &Picture2,    &fraBenefitsLeft, &fraDocSpec,      &chkMaximize, &chkPTB,
        &cmbPackageID(0),  &cmbPackageSlashing(0), &cmbzbenefit, &txtTotalPackageAmount(0), &txtPF(0),
        &txtIcdCode1,      &lblPackageAmount, &lblPF,      &lblZBenefits,    &mnuEdit,     &mnuDoctors,
        // Only a hospital that distributes the insurer's amount over the items has Distribute in view.
        &cmdDistribute};
    for (ui::Control* c : unseen)
        c->Visible(false);
    chkPTB.Enabled(false);
    // "Edit" names the window's keys (F2, F4, F1, F3) without taking them: the window's key handler runs
    // them; "Doctors", the doctors' grid's pop-up: no role, then each role and its second doctor.
    const std::pair<ui::Menu*, const char*> menus[] = {
        {&mnuEdit, "Edit"},          {&mnuSave, "Save"},            {&mnuSlashing, "Slashing"},
        {&mnuPart34, "Part 3 and 4"}, {&mnuExit, "Exit"},           {&mnuDoctors, "Doctors"},
        {&mnuBlank, ""},             {&mnuPhysician, "Physician"},  {&mnuSurgeon, "Surgeon"},
        {&mnuCardio, "Cardiologist"}, {&mnuAnes, "Anesthesiologist"}, {&mnuPhysician2, "Physician 2"},
        {&mnuSurgeon2, "Surgeon 2"}, {&mnuCardio2, "Cardiologist 2"}, {&mnuAnes2, "Anesthesiologist 2"}};
    for (const auto& [menu, caption] : menus)
        menu->Caption(caption);
    PlaceNotices(NoticeLayout::NoBar);
}

} // namespace compute
