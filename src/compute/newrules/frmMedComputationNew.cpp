// The New-rules computation window: its layout, the wiring of its controls to the shared computation, the
// small commands, the keys and closing.
#include "compute/newrules/frmMedComputationNew.h"

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "app/Shared.h"
#include "compute/common/CaseRateChecks.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/NewRulesPackages.h"
#include "compute/common/Opening.h"
#include "compute/common/Print.h"
#include "compute/common/Save.h"
#include "compute/common/TaggingHandOff.h"
#include "lookup/frmListOtherHospital.h"
#include "platform/ui/KeptDrawing.h"

namespace compute {

namespace {

// Heights of a text line and of an option or check box; the command buttons of the two lower rows.
constexpr int kNewLine = 330, kNewOption = 255;
constexpr int kNewButtonW = 1815, kNewButtonH = 600;
// The bands of the window, top to bottom (client area 10530 wide).
constexpr int kNewPatientTop = 0, kNewUpperTop = 1440, kNewChoicesTop = 2070, kNewPackageTop = 3000;
constexpr int kNewHospitalTop = 3930, kNewDoctorsTop = 6000, kNewChecksTop = 8010;
constexpr int kNewUpperRow = 8010, kNewLowerRow = 8700;
constexpr int kNewClientWidth = 10530, kNewClientHeight = 9420;
constexpr int kNewFrameLeft = 180, kNewFrameWidth = 10335;

} // namespace

frmMedComputationNew::frmMedComputationNew() : ui::Form("frmMedComputationNew") {
    DesignLayout();
    // Opened once per claim, many times a day: drawn once and kept hidden between claims.
    ui::KeepDrawn(*this, true);
    common::WireComputeGrid(*this); // the grid, case-type options, days, operation types, cataract, Hosp Claim
    common::WireDoctorGrid(*this);  // the doctors' grid, "&RVS", the RUV and the role items
    common::WireTagging(*this);     // "Slashing" and "&Refresh"
    common::WirePrints(*this);      // the charges and the insurer-covered items
    // "Part 3 and 4" saves before it prints (WireSaveAndPrints): the shared print of the stored rows is
    // not this window's.
    cmdPrint34.Click = nullptr;
    WireControls();
    WirePackageChoice();
    WireSaveAndPrints();
    WireDoctorRoles();
    WireTaggingHandOff();
}

// ---- What the shared parts ask of the window ----------------------------------------------------------------

std::string frmMedComputationNew::GetCase() {
    return common::GetCase(*this);
}

// The signed-in clerk's rows of the claim the header shows.
bool frmMedComputationNew::CheckCompensable() {
    return common::CheckCompensable(lblPatInfo(3).Caption(), kGeneration);
}

bool frmMedComputationNew::CheckisDistribute() {
    return common::CheckisDistribute(IdNum());
}

void frmMedComputationNew::LoadTypeFixedAmount() {
    common::LoadTypeFixedAmount(*this);
}

// The package is the first case rate of one list: it counts once.
void frmMedComputationNew::setFirstProcMultiplier(std::int16_t n) {
    FirstProcMultiplier = n;
}

// A package is no case rate of the schedule, so the schedule's rules (no amount, 90 days, hemodialysis,
// hours of stay) find nothing to refuse; asked all the same, as every save and print asks.
bool frmMedComputationNew::CaseRatesMayBeClaimed() {
    return common::CaseRatesMayBeClaimed(*this);
}

void frmMedComputationNew::ClearCaseRateCodes() {
    common::ClearCaseRateCodes(*this);
}

void frmMedComputationNew::UnloadWithoutAsking() {
    closeWithoutAsking_ = true;
    Unload();
}

// The buttons and frames as the claim's state has them; a command nothing handles stays off whatever the
// state allows (the clerk never meets a button that does nothing).
void frmMedComputationNew::ApplyButtons() {
    common::ApplyButtons(*this);
    ui::Control* const commands[] = {&cmdSave, &cmdPrint34, &cmdDistribute, &cmdManual};
    for (ui::Control* c : commands)
        if (!c->Click) c->Enabled(false);
    common::PackageListFollowsCreditMemo(*this);
}

common::ButtonInputs frmMedComputationNew::ButtonState() {
    return ControlState(); // no refusal of the case-rate schedule applies to a package
}

common::ButtonInputs frmMedComputationNew::ControlState() {
    common::ButtonInputs in = common::WindowInputs(*this);
    in.printSaves = true; // "Part 3 and 4" saves the computation before it prints it
    in.addOffered = true; // "&Add" stays the clerk's to add a doctor row
    return in;
}

// ---- Keys and closing -------------------------------------------------------------------------------------

void frmMedComputationNew::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    common::ComputationKeyDown(*this, KeyCode);
}

void frmMedComputationNew::cmdCancel_Click() {
    Unload();
}

// Every way of closing asks first (Esc, the close box, "&Close", "Exit"), unless a save has just stored what
// the window shows, the opening failed, or the clerk stopped at a 45-day warning before any work.
void frmMedComputationNew::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (closeWithoutAsking_ || common::ClosingMayAskNothing(*this)) return;
    if (ui::MsgBox("Are you sure to exit this window?", ui::vbYesNo | ui::vbQuestion) == ui::vbNo) Cancel = 1;
}

// The package code goes with the window: the next claim opened starts without it.
void frmMedComputationNew::Form_Unload(int& /*Cancel*/) {
    ClearCaseRateCodes();
}

// ---- Wiring -------------------------------------------------------------------------------------------------

// The window's own small commands, and the shared steps that need no member of their own.
void frmMedComputationNew::WireControls() {
    // The member type is chosen with the mouse only; the whole computation follows it.
    cmbType.Click = [this] { cmbType_Click(); };
    cmbType.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    cmbType.KeyDown = [](int& KeyCode, int) { KeyCode = 0; };
    chkCM.Click = [this] { chkCM_Click(); };
    common::WireLateSubmission(*this);
    cmdRecompute.Click = [this] { common::RecomputeTagging(*this); };
    cmdTentative.Click = [this] { common::cmdTentative_Click(*this); };
    cmdAdd.Click = [this] { common::cmdAdd_Click(*this); };
    cmdDx.Click = [this] { common::ShowDiagnoses(IdNum()); };
    cmdOP.Click = [this] { common::ShowProcedures(IdNum()); };
    cmdDetails.Click = [this] { fraBenefitsLeft.Visible(!fraBenefitsLeft.Visible()); };
    cmdBenefitsExit.Click = [this] { fraBenefitsLeft.Visible(false); };
    cmdlist.Click = [this] {
        auto& list = ui::Forms::Get<lookup::frmListOtherHospital>();
        list.IdNum(IdNum());
        list.Show(ui::vbModal);
    };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    // The hidden "Edit" items carry the keys F1 to F4: each presses its button only while it is on.
    const std::pair<ui::Menu*, ui::CommandButton*> keys[] = {
        {&mnuSave, &cmdSave}, {&mnuSlashing, &cmdSlashing}, {&mnuExit, &cmdCancel}, {&mnuPart34, &cmdPrint34}};
    for (const auto& [item, button] : keys)
        item->Click = [b = button] {
            if (b->Enabled()) b->Click();
        };
}

// ---- Layout ------------------------------------------------------------------------------------------------

void frmMedComputationNew::DesignLayout() {
    Caption("Automatic Computation (In-Patient)");
    // The outer size: the client area with the borders and the title bar.
    Width(kNewClientWidth + 120);
    Height(kNewClientHeight + 450);
    StartUpPosition(2);
    KeyPreview(true);
    DesignPatientFrame();
    DesignChoices();
    DesignPackageFrame();
    DesignGrids();
    DesignLowerRows();
    DesignMenus();
}

// The patient frame: three lines of two values each, every value in a sunken box after its caption.
void frmMedComputationNew::DesignPatientFrame() {
    Frame1.Caption("&Patient Information");
    Frame1.Move(150, kNewPatientTop, kNewFrameWidth, 1395);
    // {value index, caption, caption left, value left, line, value width}
    const std::tuple<int, const char*, int, int, int, int> fields[] = {
        {0, "Name", 240, 1320, 0, 6795},       {5, "Age", 8400, 9150, 0, 945},
        {4, "Account #", 240, 1320, 1, 2835},  {1, "Adm. Date", 5880, 7020, 1, 3075},
        {3, "Adm. #", 240, 1320, 2, 2835},     {2, "Disch. Date", 5880, 7020, 2, 3075}};
    for (const auto& [i, caption, captionLeft, valueLeft, line, width] : fields) {
        const int top = 240 + 360 * line;
        Label1(i).Caption(caption);
        Label1(i).Move(captionLeft, top + 45, valueLeft - captionLeft - 60, kNewOption);
        lblPatInfo(i).Move(valueLeft, top, width, kNewLine);
        lblPatInfo(i).BorderStyle(1);
        lblPatInfo(i).BackColor(ui::vbWindowBackground);
    }
}

// The credit memo, the processing kind and the viewers; then the row of choices: Hosp Claim, case type,
// days, member type and operation type.
void frmMedComputationNew::DesignChoices() {
    chkCM.Caption("Credit Memo");
    chkCM.Move(240, kNewUpperTop + 30, 1455, 195);
    fraCM.Move(kNewFrameLeft, kNewUpperTop + 60, 2175, 555);
    txtCM.Move(120, 210, 1935, 300);
    Frame5.Caption("Processing");
    Frame5.Move(2520, kNewUpperTop + 60, 1575, 555);
    optFP.Caption("&FP");
    optFP.ToolTipText("For Processing only");
    optFP.Move(120, 240, 660, kNewOption);
    optMR.Caption("&MR");
    optMR.ToolTipText("Medicare Receivable");
    optMR.Move(840, 240, 660, kNewOption);
    const std::tuple<ui::CommandButton*, const char*, int> viewers[] = {
        {&cmdMedItems, "&Medicare Items", 5640}, {&cmdDx, "IC&D", 7200}, {&cmdOP, "IC&P", 8760}};
    for (const auto& [b, caption, left] : viewers) {
        b->Caption(caption);
        b->Move(left, kNewUpperTop, 1545, 555);
    }

    // "Hosp Claim": "Yes" above "No", "Yes" chosen by design.
    Frame4.Caption("Hosp Claim");
    Frame4.Move(kNewFrameLeft, kNewChoicesTop, 1215, 855);
    for (int yes : {1, 0}) {
        optPTB(yes).Caption(yes ? "Yes" : "No");
        optPTB(yes).Move(150, yes ? 240 : 525, 900, kNewOption);
    }
    optPTB(1).Value(true);

    // The case types side by side, A to D.
    fraCompute(0).Caption("Case Type");
    fraCompute(0).Move(1485, kNewChoicesTop, 2325, 855);
    int left = 120;
    for (auto& [o, caption] : {std::pair{&optOrdinary, "A"}, std::pair{&optIntensive, "B"},
                               std::pair{&optCatastrophic, "C"}, std::pair{&optD, "D"}}) {
        o->Caption(caption);
        o->Move(left, 390, 510, kNewOption);
        left += 540;
    }

    fraCompute(1).Caption("Confinement");
    fraCompute(1).Move(3900, kNewChoicesTop, 1515, 855);
    txtDays.Move(120, 330, 600, kNewLine);
    txtDays.Text("1");
    txtDays.Alignment(ui::vbRightJustify);
    UpDown.Move(720, 330, 255, kNewLine);
    UpDown.Min(1);
    UpDown.Max(45);
    UpDown.Value(1);
    lblDays.Caption("days");
    lblDays.Move(1020, 375, 420, kNewOption);

    fraCompute(2).Caption("Ty&pe");
    fraCompute(2).Move(5505, kNewChoicesTop, 2325, 855);
    cmbType.Move(120, 330, 2085, kNewLine);
    cmbType.Style(ui::vbComboDropdownList);

    fraOperation.Caption("Operation");
    fraOperation.Move(7920, kNewChoicesTop, 2595, 855);
    // Each option as wide as its caption needs: "Medium" is the longest.
    for (const auto& [o, caption, at, width] : {std::tuple{&optMinor, "Minor", 90, 720},
                                                std::tuple{&optMedium, "Medium", 840, 900},
                                                std::tuple{&optMajor, "Major", 1770, 765}}) {
        o->Caption(caption);
        o->Move(at, 390, width, kNewOption);
    }
}

// The package frame: the kind captions, the list, the cataract choice; the list's companions are hidden.
void frmMedComputationNew::DesignPackageFrame() {
    fraCompute(3).Caption("Package");
    fraCompute(3).Move(kNewFrameLeft, kNewPackageTop, kNewFrameWidth, 855);
    lblCaseRates(0).Caption("Case Rate");
    lblCaseRates(0).Move(120, 255, 1080, kNewOption);
    lblCaseRates(0).ForeColor(ui::vbHighlight);
    lblZBenefits.Caption("Z-Benefit");
    lblZBenefits.Move(120, 525, 1080, kNewOption);
    lblZBenefits.ForeColor(ui::vbHighlight);
    cmbPackage(0).Move(1260, 330, 5040, kNewLine);
    cmbPackage(0).Style(ui::vbComboDropdownList);
    // What the list cannot show (a saved package no longer active) is named beside it.
    lblCaseRate.Move(6360, 375, 1200, kNewOption);
    lblCataract.Caption("Cataract:");
    lblCataract.Move(7680, 375, 840, kNewOption);
    optCataract(0).Caption("Yes");
    optCataract(0).Move(8580, 360, 660, kNewOption);
    optCataract(1).Caption("No");
    optCataract(1).Move(9300, 360, 660, kNewOption);
    optCataract(1).Value(true);
    for (ui::Control* hidden : {static_cast<ui::Control*>(&cmbPackageID(0)),
                                static_cast<ui::Control*>(&cmbPackageSlashing(0)),
                                static_cast<ui::Control*>(&txtTotalPackageAmount(0)),
                                static_cast<ui::Control*>(&cmbzbenefit), static_cast<ui::Control*>(&txtPF(0)),
                                static_cast<ui::Control*>(&txtIcdCode1)}) {
        hidden->Move(120, 120, 900, kNewLine);
        hidden->Visible(false);
    }
}

// The hospital computation and the doctors' fees; the notices of earlier confinements and the benefits
// list, hidden at design, take the hospital computation's place when shown.
void frmMedComputationNew::DesignGrids() {
    // Each grid fills its frame under the caption; both frames open with the claim (ApplyButtons).
    for (const auto& [frame, grid, caption, top, height] :
         {std::tuple<ui::Frame*, ui::EditGrid*, const char*, int, int>{&Frame2, &geCompute, "&Hospital Computation",
                                                                        kNewHospitalTop, 1995},
          std::tuple<ui::Frame*, ui::EditGrid*, const char*, int, int>{&Frame3, &geDoctor,
                                                                        "&Doctor's Professional Fee", kNewDoctorsTop,
                                                                        1905}}) {
        frame->Caption(caption);
        frame->Move(kNewFrameLeft, top, kNewFrameWidth, height);
        frame->Enabled(false);
        grid->Move(120, 240, 10095, frame == &Frame2 ? 1635 : 1155);
    }
    lblPackageAmount.Move(8400, 1500, 1200, kNewOption);
    lblPackageAmount.Visible(false);

    // The notices, each a red line with its button: {box, width, height, note, text, button, caption, its
    // left, top, width, height}.
    struct Notice {
        ui::PictureBox* box;
        int width, height;
        ui::Label* note;
        const char* text;
        ui::CommandButton* button;
        const char* caption;
        int left, top, buttonWidth, buttonHeight;
    };
    const Notice notices[] = {
        {&Picture1, 10125, 315, &Label2, "This patient has previous confinement w/in 90 days", &cmdDetails, "Details",
         8900, 0, 1155, 315},
        {&Picture2, 6645, 435, &Label6, "This patient has previous confinement in other hospital", &cmdlist, "List",
         5460, 45, 1095, 345}};
    for (const Notice& n : notices) {
        n.box->Move(230, kNewHospitalTop, n.width, n.height);
        n.box->BorderStyle(0);
        n.box->Visible(false);
        n.note->Caption(n.text);
        n.note->Move(90, (n.height - kNewOption) / 2, n.left - 180, kNewOption);
        n.note->ForeColor(ui::vbRed);
        n.note->FontBold(true);
        n.button->Caption(n.caption);
        n.button->Move(n.left, n.top, n.buttonWidth, n.buttonHeight);
    }
    fraBenefitsLeft.Caption("Benefits List");
    fraBenefitsLeft.Move(kNewFrameLeft, kNewHospitalTop, kNewFrameWidth, 1995);
    fraBenefitsLeft.Visible(false);
    grdBenefits.Move(120, 360, 9735, 1515);
    cmdBenefitsExit.Caption("x");
    cmdBenefitsExit.Move(9915, 360, 300, 270);

    fraDocSpec.Move(3000, 480, 3600, 600);
    fraDocSpec.Visible(false);
    lblDocSpec.Move(120, 240, 3360, kNewOption);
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
        control->Move(left, boxed || button ? 1455 : 1500, width, button ? 360 : boxed ? kNewLine : kNewOption);
    }
    for (ui::Label* boxed : {&lblRVS, &lblRUV}) {
        boxed->BorderStyle(1);
        boxed->BackColor(ui::vbWindowBackground);
    }
    lblRVS.ToolTipText("Double click to remove RUV");
    // The fees' total and the package's fee are the computation's, not shown here.
    lblPF.Move(8640, 1500, 1485, kNewOption);
    txtTotalActualPF.Move(8640, 1455, 1485, kNewLine);
    lblPF.Visible(false);
    txtTotalActualPF.Visible(false);
}

// The check boxes at the lower left, "Manual &Allocation" under them, and the two rows of commands.
void frmMedComputationNew::DesignLowerRows() {
    const std::tuple<ui::CheckBox*, const char*, int> checks[] = {{&chkPackage, "&Package", 0},
                                                                  {&chkRecompute, "&Refresh", 1},
                                                                  {&chkLate, "&Late Submission", 2}};
    for (const auto& [box, caption, line] : checks) {
        box->Caption(caption);
        box->Move(90, kNewChecksTop + 240 * line, 1455, kNewOption);
    }
    chkPackage.Enabled(false);
    // "Maximize" stands beside "&Package" where the hospital uses it.
    chkMaximize.Caption("Maximize");
    chkMaximize.Move(1590, kNewChecksTop, 1365, kNewOption);
    chkMaximize.Visible(false);
    cmdManual.Caption("Manual &Allocation");
    cmdManual.Move(90, kNewChecksTop + 750, 2865, 420);
    cmdManual.Visible(false);

    const std::tuple<ui::CommandButton*, const char*, int, int> buttons[] = {
        {&cmdRecompute, "&Recompute", 3120, kNewUpperRow},
        {&cmdSlashing, "Slashing", 4950, kNewUpperRow},
        {&cmdSave, "&Save", 6780, kNewUpperRow},
        {&cmdCharges, "Print &Charges", 8610, kNewUpperRow},
        {&cmdCalc, "Calculator", 3120, kNewLowerRow},
        {&cmdTentative, "&Tentative Part 3 and 4", 4950, kNewLowerRow},
        {&cmdDistribute, "&Distribute", 4950, kNewLowerRow},
        {&cmdPrint34, "&Part 3 and 4", 6780, kNewLowerRow},
        {&cmdCancel, "&Close", 8610, kNewLowerRow}};
    for (const auto& [b, caption, left, top] : buttons) {
        b->Caption(caption);
        b->Move(left, top, kNewButtonW, kNewButtonH);
    }
    // Distribute takes the tentative print's place where the hospital distributes (ArrangeBySettings).
    cmdDistribute.Visible(false);
    cmdSave.Enabled(false);
    cmdSlashing.Enabled(false);
    cmdPrint34.Enabled(false);
}

// Menus, both hidden; "Edit" carries the keys.
void frmMedComputationNew::DesignMenus() {
    mnuEdit.Caption("Edit");
    mnuEdit.Visible(false);
    for (const auto& [m, caption, key] : {std::tuple{&mnuSave, "Save", "F2"}, std::tuple{&mnuSlashing, "Slashing", "F4"},
                                          std::tuple{&mnuExit, "Exit", "F3"},
                                          std::tuple{&mnuPart34, "Part 3 And 4", "F1"}}) {
        m->Caption(caption);
        m->Shortcut(key);
    }
    mnuDoctors.Caption("Doctors");
    mnuDoctors.Visible(false);
    mnuBlank.Caption("");
    // The roles in the menu's order: each role's first doctors, then the second to fifth of each.
    const char* const roles[] = {"Physician", "Surgeon", "Cardiologist", "Anesthesiologist"};
    ui::Menu* const items[][4] = {{&mnuPhysician, &mnuSurgeon, &mnuCardio, &mnuAnes},
                                  {&mnuPhysician2, &mnuSurgeon2, &mnuCardio2, &mnuAnes2},
                                  {&mnuPhysician3, &mnuSurgeon3, &mnuCardio3, &mnuAnes3},
                                  {&mnuPhysician4, &mnuSurgeon4, &mnuCardio4, &mnuAnes4},
                                  {&mnuPhysician5, &mnuSurgeon5, nullptr, &mnuAnes5}};
    for (int n = 0; n < 5; ++n)
        for (int role = 0; role < 4; ++role)
            if (ui::Menu* m = items[n][role])
                m->Caption(n == 0 ? std::string(roles[role]) : std::string(roles[role]) + " " + std::to_string(n + 1));
}

} // namespace compute
