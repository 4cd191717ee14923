#include "compute/acr/frmMedComputationOPACR.h"

#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "compute/common/CaseRates.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Opening.h"
#include "platform/ui/KeptDrawing.h"

namespace compute {

frmMedComputationOPACR::frmMedComputationOPACR() : ui::Form("frmMedComputationOPACR") {
    DesignLayout();
    // Opened once per claim, many times a day: drawn once and kept hidden between claims.
    ui::KeepDrawn(*this, true);
    WireControls();
    common::WireComputeGrid(*this); // the grid, the case-type options, the cataract options, the calculator
    WireRulesAndDoctors();          // Search, the notices, the doctors' grid, RVS and roles
    WireSaveTaggingAndPrints();
}

// ---- Layout ----------------------------------------------------------------------------------------------

// Where a control stands, in twips within its container.
struct frmMedComputationOPACR::Place {
    ui::Control* control;
    int left, top, width, height;
};

namespace {

// The outer height by design.
constexpr int kWindowHeight = 9300;
// The notices of earlier confinements take a band of their own under the case rates, where the computation
// frame stands by design; every control of the window from there down moves below the band.
constexpr int kNoticeBandTop = 3120;
constexpr int kNoticeHeight = 435, kNoticeSpacing = 45;
constexpr int kNoticeParked = 9930; // below the window: out of view
// The two rows of buttons at the bottom.
constexpr int kButtonRowTop = 7440, kButtonRowStep = 540;

} // namespace

void frmMedComputationOPACR::DesignLayout() {
    Caption("Automatic Computation (Out-Patient)");
    KeyPreview(true);
    Width(11760);
    Height(kWindowHeight);
    auto caption = [](auto& control, const char* text) { control.Caption(text); };
    auto hide = [](std::initializer_list<ui::Control*> controls) {
        for (ui::Control* c : controls)
            c->Visible(false);
    };

    // The patient frame: captions on the left, values beside them; the age at the right. The claim number
    // ends before the age, the registration date within the frame.
    caption(Frame1, "&Patient Information");
    const char* headings[] = {"Name", "Account #", "Adm. #", "Registered"};
    const int valueWidths[] = {4700, 4700, 2460, 4260};
    for (int i = 0; i < 4; ++i) {
        caption(Label1(i), headings[i]);
        const int left = i < 2 ? 120 : 6000, top = i % 2 == 0 ? 240 : 600;
        Label1(i).Move(left, top, 1000, 255);
        lblPatInfo(i).Move(left + 1020, top, valueWidths[i], 255);
    }
    caption(Label5, "Age");

    // Case type, member type, processing.
    caption(fraCompute(0), "Case &Type");
    caption(fraCompute(2), "Ty&pe");
    caption(Frame6, "Processing");
    ui::OptionButton* const caseTypes[] = {&optOrdinary, &optIntensive, &optCatastrophic, &optD};
    for (int i = 0; i < 4; ++i) {
        caption(*caseTypes[i], std::string(1, static_cast<char>('A' + i)).c_str());
        caseTypes[i]->Move(120 + i * 580, 270, 540, 255);
    }
    caption(optMR, "&MR");
    optMR.ToolTipText("Medicare Receivable");
    caption(optFP, "&FP");
    optFP.ToolTipText("For Processing only");

    // The case rates: a row each, their working lists out of sight.
    caption(fraCompute(5), "Case Rate");
    caption(lblCR(0), "1st Case Rate : ");
    caption(lblCR(1), "2nd Case Rate : ");
    caption(lblfirstCR, "First : ");
    caption(lblSecCR, "Second : ");
    caption(lblCaseRate, "Second : ");
    hide({&lblfirstCR, &lblSecCR, &lblCaseRate});
    for (int k = 0; k < 2; ++k) {
        const int top = 270 + k * 420;
        lblCR(k).Move(120, top, 1300, 255);
        (k == 0 ? txtIcdCode1 : txtIcdCode2).Move(1440, top, 1100, 315);
        (k == 0 ? txtIcdCode1 : txtIcdCode2).Text("1");
        caption(lblCaseRates(k), "NONE");
        lblCaseRates(k).Move(2640, top, 4300, 255);
        cmbPackage(k).Move(7000, top, 2700, 315);
        caption(cmdLookPackage(k), "Search");
        cmdLookPackage(k).Move(9800, top, 1000, 330);
        hide({&cmbPackageSlashing(k), &cmbPackageID(k), &txtTotalPackageAmount(k), &txtPF(k)});
        txtTotalPackageAmount(k).Text("0");
        txtPF(k).Text("0");
    }
    caption(lblPackageAmount, "0.00");
    caption(lblPF, "0.00");
    cmbPackage(1).Enabled(false);
    caption(cmdHide, "close");

    // The grids and the labels under the doctors.
    caption(Frame2, "&Computation");
    for (int j = 0; j < 3; ++j)
        txtHidePackage(j).Text("0.00");
    caption(Frame3, "&Doctor's Professional Fee");
    caption(cmdAdd, "&Add");
    caption(cmdRUV, "&RVS");
    caption(Label3, "RVS:");
    caption(Label4, "RUV:");
    lblRVS.ToolTipText("Double click to remove RUV");
    txtTotalActualPF.Text("0");

    // The claim's flags.
    caption(chkCM, "Credit Memo");
    caption(chkLate, "&Late Submission");
    caption(chkPTB, "&PTB");
    caption(chkMaximize, "Maximize");
    caption(chkRecompute, "&Recompute");
    caption(Frame4, "Hosp Claim");
    caption(optPTB(0), "No");
    caption(optPTB(1), "Yes");
    caption(Frame5, "Cataract ");
    const char* cataract[] = {"Yes", "No", "No", "Yes"};
    for (int i = 0; i < 4; ++i)
        caption(optCataract(i), cataract[i]);

    // The earlier-confinement notices and the benefits list.
    caption(Label2, "This patient has previous confinement w/in 90 days");
    caption(cmdDetails, "Details");
    caption(Label6, "This patient has previous confinement in other hospital");
    caption(cmdlist, "List");
    caption(fraBenefitsLeft, "Benefits List");
    caption(cmdBenefitsExit, "x");

    for (const Place& p : DesignPlaces())
        p.control->Move(p.left, p.top, p.width, p.height);
    fraCompute(3).Visible(false); // the second cataract pair, shown only where a claim asks for it
    for (int k = 0; k < 2; ++k) {
        const int top = 270 + k * 420;
        for (ui::Control* c : {static_cast<ui::Control*>(&cmbPackageSlashing(k)), static_cast<ui::Control*>(&cmbPackageID(k)),
                               static_cast<ui::Control*>(&txtTotalPackageAmount(k)), static_cast<ui::Control*>(&txtPF(k))})
            c->Move(7000, top, 2700, 315);
    }
    for (int j = 0; j < 3; ++j)
        txtHidePackage(j).Move(120 + j * 1000, 1900, 900, 285);
    hide({&fraDescription, &fraDocSpec, &txtTotalActualPF, &chkMaximize, &Picture1, &Picture2, &fraBenefitsLeft,
          &Frame8, &mnuDoctors});
    for (int j = 0; j < 3; ++j)
        txtHidePackage(j).Visible(false);

    // Two rows of buttons at the bottom.
    struct Button {
        ui::CommandButton* button;
        const char* text;
    };
    const Button rows[2][5] = {{{&cmdSlashing, "Slashing"},
                                {&cmdSave, "&Save"},
                                {&cmdCancel, "&Close"},
                                {&cmdRecompute, "&Recompute"},
                                {&cmdDistribute, "&Distribute"}},
                               {{&cmdTentative, "&Tentative Part 3 and 4"},
                                {&cmdPrint34, "&Part 3 and 4"},
                                {&cmdCharges, "Print &Charges"},
                                {&cmdMedItems, "&Medicare Items"},
                                {&cmdCalc, "Calculator"}}};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i)
            caption(*rows[row][i].button, rows[row][i].text);
    caption(cmdDx, "IC&D");
    caption(cmdOP, "IC&P");
    caption(Frame7, "Manual &Allocation");
    caption(cmdManual, "Manual &Allocation");
    caption(Frame8, "Allocate Over Case");
    caption(cmdAllocateOverCase, "Allocate Over Case");

    // The doctors' roles.
    caption(mnuDoctors, "Doctors");
    const std::pair<ui::Menu*, const char*> roles[] = {
        {&mnuPhysician, "Physician"},        {&mnuSurgeon, "Surgeon"},     {&mnuCardio, "Cardiologist"},
        {&mnuAnes, "Anesthesiologist"},      {&mnuPhysician2, "Physician 2"}, {&mnuSurgeon2, "Surgeon 2"},
        {&mnuCardio2, "Cardiologist 2"},     {&mnuAnes2, "Anesthesiologist 2"}, {&mnuBlank, ""}};
    for (const auto& [menu, text] : roles)
        caption(*menu, text);
}

// Where every control of the window stands by design, the two rows of buttons included. The case-rate
// description and the benefits list open over the computation grid (the description within it, the list in
// its frame's place).
std::vector<frmMedComputationOPACR::Place> frmMedComputationOPACR::DesignPlaces() {
    std::vector<Place> places = {
        {&Frame1, 120, 60, 11400, 1020},        {&Label5, 9600, 240, 500, 255},
        {&lblPatInfo(4), 10140, 240, 1100, 255}, {&fraCompute(0), 120, 1140, 2460, 600},
        {&fraCompute(2), 2700, 1140, 2460, 600}, {&cmbType, 120, 240, 2220, 315},
        {&Frame6, 5280, 1140, 2460, 600},       {&optMR, 120, 270, 900, 255},
        {&optFP, 1200, 270, 900, 255},          {&fraCompute(5), 120, 1800, 11400, 1260},
        {&lblPackageAmount, 2640, 1000, 1500, 255}, {&lblPF, 4300, 1000, 1500, 255},
        {&fraDescription, 6990, kNoticeBandTop + 240, 4400, 1200}, {&lblDescription, 120, 240, 4100, 600},
        {&cmdHide, 3300, 840, 900, 300},        {&Frame2, 120, 3120, 7300, 2000},
        {&geCompute, 120, 240, 7060, 1640},     {&Frame3, 120, 5280, 11400, 2100},
        {&geDoctor, 120, 240, 9800, 1500},      {&cmdAdd, 10020, 240, 1200, 360},
        {&cmdRUV, 10020, 660, 1200, 360},       {&Label3, 120, 1800, 500, 255},
        {&lblRVS, 640, 1800, 1500, 255},        {&Label4, 2300, 1800, 500, 255},
        {&lblRUV, 2820, 1800, 900, 255},        {&lblAmt, 3800, 1800, 1200, 255},
        {&chkCM, 7560, 3180, 1500, 255},        {&fraCM, 7560, 3480, 3900, 600},
        {&txtCM, 120, 200, 3600, 315},          {&chkLate, 7560, 4140, 1900, 255},
        {&chkPTB, 9600, 4140, 900, 255},        {&chkMaximize, 9600, 4440, 1200, 255},
        {&chkRecompute, 7560, 4440, 1500, 255}, {&Frame4, 7560, 4740, 1900, 420},
        {&optPTB(0), 120, 150, 800, 255},       {&optPTB(1), 960, 150, 800, 255},
        {&Frame5, 9600, 4740, 1900, 420},       {&optCataract(0), 120, 150, 800, 255},
        {&optCataract(1), 960, 150, 800, 255},  {&cmdDx, 7860, 1200, 900, 420},
        {&cmdOP, 8820, 1200, 900, 420},
    };
    // Controls out of sight until a claim needs them still have their place, so that every control of the
    // window stands where the design puts it.
    const Place unseen[] = {
        {&fraCompute(3), 9600, 4740, 1900, 420},  {&optCataract(2), 120, 150, 800, 255},
        {&optCataract(3), 960, 150, 800, 255},     {&lblfirstCR, 120, 1000, 1000, 255},
        {&lblSecCR, 120, 1000, 1000, 255},         {&lblCaseRate, 120, 1000, 1000, 255},
        {&fraDocSpec, 5200, 1740, 4600, 360},      {&lblDocSpec, 60, 60, 4400, 255},
        {&txtTotalActualPF, 7560, 3180, 1000, 285}, {&Picture1, 30, kNoticeParked, 6645, kNoticeHeight},
        {&Label2, 60, 90, 5000, 255},              {&cmdDetails, 5400, 45, 1100, 345},
        {&Picture2, 30, kNoticeParked, 6645, kNoticeHeight}, {&Label6, 60, 90, 5000, 255},
        {&cmdlist, 5400, 45, 1100, 345},           {&fraBenefitsLeft, 120, kNoticeBandTop, 7300, 2000},
        {&grdBenefits, 120, 360, 7060, 1170},      {&cmdBenefitsExit, 6880, 1545, 300, 285},
        {&Frame7, 9840, 1140, 1680, 600},          {&cmdManual, 60, 200, 1560, 360},
        {&Frame8, 9840, 1140, 1680, 600},          {&cmdAllocateOverCase, 60, 200, 1560, 360},
    };
    places.insert(places.end(), std::begin(unseen), std::end(unseen));
    ui::CommandButton* const rows[2][5] = {
        {&cmdSlashing, &cmdSave, &cmdCancel, &cmdRecompute, &cmdDistribute},
        {&cmdTentative, &cmdPrint34, &cmdCharges, &cmdMedItems, &cmdCalc}};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i)
            places.push_back({rows[row][i], 120 + i * 2280, kButtonRowTop + row * kButtonRowStep, 2160, 480});
    return places;
}

// The notices of earlier confinements, each shown or not, stand one under the other in a band where the
// computation frame stands by design; the frames, the claim's flags beside the computation and both rows
// of buttons move down by the band's height and the window grows by as much, so no notice lies over a
// control and every control stays whole and in reach. A notice not shown waits below the window.
void frmMedComputationOPACR::DesignNotices(bool previous, bool otherHospital) {
    int top = kNoticeBandTop;
    Picture1.Top(previous ? top : kNoticeParked);
    if (previous) top += kNoticeHeight + kNoticeSpacing;
    Picture2.Top(otherHospital ? top : kNoticeParked);
    if (otherHospital) top += kNoticeHeight + kNoticeSpacing;
    Picture1.Visible(previous);
    Picture2.Visible(otherHospital);
    const int down = top - kNoticeBandTop;
    for (const Place& p : DesignPlaces())
        if (&p.control->Parent() == static_cast<ui::Container*>(this) && p.top >= kNoticeBandTop &&
            p.top < kNoticeParked && p.control != &Picture1 && p.control != &Picture2)
            p.control->Top(p.top + down);
    Height(kWindowHeight + down);
}

void frmMedComputationOPACR::WireControls() {
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    chkCM.Click = [this] { chkCM_Click(); };
    common::WireLateSubmission(*this);
    chkRecompute.Click = [this] {
        if (chkRecompute.Value() == 1) RefreshSlashedItems = true;
    };
    cmbType.Click = [this] { common::ComputeUnderChangedBasis(*this, false); };
    // The member type changes by mouse only.
    cmbType.KeyDown = [](int& KeyCode, int) { KeyCode = 0; };
    cmbType.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    cmbPackage.On(&ui::ComboBox::Click, [this](int Index) { cmbPackage_Click(Index); });
    lblCaseRates.On(&ui::Label::Click, [this](int Index) { lblCaseRates_Click(Index); });
    cmdHide.Click = [this] { cmdHide_Click(); };
    // The computation grid carries the keys of the window too; the key preview has handled them by then.
    geCompute.KeyDown = [this](int& KeyCode, int) { common::ComputationKeyDown(*this, KeyCode); };
}

} // namespace compute
