// The direct filer's window: layout, opening, tabs, keyboard, the member panel's hooks, the doctors grid's
// look-ups and closing.
#include "entry/direct/frmDirect.h"

#include <exception>
#include <initializer_list>

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "entry/common/EntryChecks.h"
#include "entry/common/EntryLayout.h"
#include "entry/common/EntryState.h"
#include "entry/common/MemberPanel.h"
#include "lookup/frmDiagnosis.h"
#include "lookup/frmProcedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace entry {

// The layout comes first and Wire last, so the starting values set while laying out (TB-DOTS "No",
// "Employed", "Printed") run none of the handlers that Wire attaches. A handler attached earlier
// could act on controls not yet placed.
frmDirect::frmDirect() : ui::Form("frmDirect"), DirectPatientBlock(static_cast<ui::Form&>(*this)) {
    DesignLayout();
    Wire();
}

// ---- Layout -------------------------------------------------------------------------------------------------

void frmDirect::DesignLayout() {
    Caption("Medicare Data Entry");
    Width(15300);
    Height(10650);
    // Form_KeyDown depends on this: with the preview on, the form sees a key before the control
    // that has the focus, and so Escape closes and Enter moves on from inside a text box.
    KeyPreview(true);
    DesignPatientBlock();
    DesignMemberPage();
    DesignGridPages();
    DesignTbDotsPage();
    DesignWaiverPage();
    DesignButtons();
}

void frmDirect::DesignPatientBlock() {
    fraPatInfo.Caption("&Patient Information");
    fraPatInfo.Move(60, 0, 15060, 3380);
    // Label and box indexes part after the last name: label 3 goes with box 8 and label 4 with box
    // 9. Code that takes a txtPatInfo index must therefore use 8 and 9 for the first and middle
    // names, not 3 and 4.
    common::LayFields({120, 1250, 1380, 2500}, 260,
                      {{lblPatInfo(0), "&Admission No.", txtPatInfo(0)},
                       {lblPatInfo(1), "&Hospital No.", txtPatInfo(1)},
                       {lblPatInfo(2), "&Last Name", txtPatInfo(2)},
                       {lblPatInfo(3), "&First Name", txtPatInfo(8)},
                       {lblPatInfo(4), "&Middle Name", txtPatInfo(9)},
                       {lblPatInfo(5), "T&ype", cmbType}});
    cmbType.Style(ui::vbComboDropdownList);
    // The admission and hospital numbers are shown but cannot be typed over here.
    for (int i : {0, 1}) {
        txtPatInfo(i).MaxLength(10);
        txtPatInfo(i).Enabled(false);
    }
    for (int i : {2, 8, 9})
        txtPatInfo(i).ToolTipText("Lastname, First Name MiddleName");

    // The helper hands back a vertical position, and the "Conf." frame is hung 60 above it. Moving
    // the address block therefore moves the days box along with it.
    const int age = LayPatientAddress(*this, {4080, 1000, 5100, 4300}, 260, 700, {6, 7, 8, 9});
    common::LayFrame(Frame10, "   Conf.", 6200, age - 60, 1900, 700);
    common::LayFields({120, 500, 700, 1080}, 270, {{lblDays, "Days", txtDays}});
    txtDays.MaxLength(20);

    common::LayFields({9700, 1500, 11250, 1900}, 260,
                      {{lblPatInfo(10), "Date Admi&tted", dtpAdm},
                       {lblPatInfo(11), "T&ime Admitted", dpAdmTime},
                       {lblPatInfo(12), "Date &Discharged", dtpDcr},
                       {lblPatInfo(13), "Tim&e Discharged", dpDcrTime}});
    for (ui::DatePicker* date : {&dtpAdm, &dtpDcr})
        common::DateFormat(*date, "MM/dd/yyyy");
    for (ui::DatePicker* time : {&dpAdmTime, &dpDcrTime})
        common::DateFormat(*time, "hh:mm:ss tt");

    // The option frames along the bottom of the block, each choice on a line of its own.
    const int top = 2420;
    // The frames of this row share the top 2420 and the height 820, so they end at 3240, inside
    // the block's 3380. From left to right they stand 80 apart: this one ends at 120 + 1700 = 1820
    // and the next begins at 1900. Widening one means shifting those after it.
    common::LayFrame(fraPatSex, "Sex", 120, top, 1700, 820);
    common::LayChoices({&optPatMale, &optPatFemale}, {"Male", "Female"}, {120, 240, 0, 260, 1, 1400});
    common::LayFrame(fraRelationship, "&Relationship", 1900, top, 2300, 820);
    common::LayChoices(common::Elements(optRel, 4), {"Self", "Spouse", "Child", "Parent"},
                       {120, 240, 1050, 260, 2, 1000});
    common::LayFrame(fraCondition, "&Condition", 4280, top, 1500, 820);
    common::LayChoices(common::Elements(optCondition, 2), {"Discharged", "Expired"},
                       {120, 240, 0, 260, 1, 1300});
    common::LayFrame(fraCase, "Cas&e", 5860, top, 1500, 820);
    common::LayChoices(common::Elements(optCase, 4), {"A", "B", "C", "D"}, {120, 240, 650, 260, 2, 600});
    common::LayFrame(fraPTB, "&PTB", 7440, top, 1100, 820);
    common::LayChoices({&optPTBYes, &optPTBNo}, {"Yes", "No"}, {120, 240, 0, 260, 1, 800});
    common::LayFrame(Frame2, "&TBDOTS", 8620, top, 1100, 820);
    common::LayChoices({&optTBDotsYes, &optTBDotsNo}, {"Yes", "No"}, {120, 240, 0, 260, 1, 800});
    optTBDotsNo.Value(true);
    LayPayOrService(*this, 9800, top, 1500, 820, {120, 240, 0, 260, 1, 1200}, 1200);
}

void frmDirect::DesignMemberPage() {
    stMed.Move(60, 3440, 15060, 5700);
    // The four page frames lie at the same place, one over another, and their index is the tab's
    // number. stMed_Click relies on that match when it enables the page of the chosen tab.
    for (int i = 0; i < 4; ++i) {
        frmMain(i).BorderStyle(0);
        frmMain(i).Move(60, 380, 14900, 5250);
    }
    common::LayFrame(fraMember, "&Member Information", 60, 0, 8200, 5200);
    const common::Column column{120, 1500, 1700, 4500};
    common::LayFields(column, 280, {{lblMember(0), "OWWA #", txtMemNumber, 2600}});
    txtMemNumber.MaxLength(20);
    common::LayButtons(280, 360, common::kField, {{cmdMemberList, "...", 4320}});
    // LayFields returns the line after its last field, which is what the next group starts from.
    // With the first of four fields at 280 + kRow, y becomes 280 + 5 * kRow, so y - kRow below is
    // the birthdate's own line, where the hidden txtBday is put beside the date picker.
    int y = common::LayFields(column, 280 + common::kRow,
                              {{lblMember(1), "Last Name", txtMember(0)},
                               {lblMember(2), "First Name", txtMember(7)},
                               {lblMember(3), "Middle Name", txtMember(8)},
                               {lblMember(4), "Birthdate", dtpBday, 1900}});
    common::DateFormat(dtpBday, "MM/dd/yyyy");
    txtBday.Move(3700, y - common::kRow, 1400, common::kField);
    txtBday.Visible(false);
    y = common::LayFields(column, y,
                          {{lblMember(5), "Street", txtMember(1), 6300},
                           {lblMember(6), "Barangay", txtMember(2), 6300},
                           {lblMember(7), "ZipCode", txtMember(3), 700}});
    for (int i : {0, 7, 8, 1, 2})
        txtMember(i).MaxLength(60);
    // One step back to the zip code's line, so that the picker button and the disabled box 4 stand
    // beside the zip code. The step forward further down, with 80 added, then puts the transmittal
    // frame below that line.
    y -= common::kRow;
    txtMember(3).MaxLength(4);
    common::LayButtons(y, 360, common::kField, {{cmdMemFindZip, "...", 2420}});
    txtMember(4).Move(2800, y, 3400, common::kField);
    txtMember(4).Enabled(false);
    y += common::kRow + 80;
    common::LayFrame(fraTrans, "SSS -Transmittal Category", 120, y, 6100, 620);
    common::LayChoices(common::Elements(optOptions, 3), {"Employed", "Pensioner", "Self Employed"},
                       {120, 260, 1950, 0, 3, 1900});
    optOptions(0).Value(true);
    // The category frame starts hidden. The shared step ShowTransmittalCategory is what makes such
    // a frame visible, and it does so only where the hospital profile records the category.
    fraTrans.Visible(false);

    common::LayFrame(fraEmployer, "&Employer Information", 8340, 0, 6500, 2000);
    common::LayFields({120, 1100, 1300, 5000}, 280,
                      {{lblEmployer(0), "Employer #", txtEmplrNumber, 2600},
                       {lblEmployer(1), "Employer", txtMember(5)},
                       {lblEmployer(2), "Address", txtMember(6)}});
    txtEmplrNumber.MaxLength(20);
    common::LayButtons(280, 360, common::kField, {{cmdEmployerList, "...", 3920}});
    txtMember(5).MaxLength(60);
    txtMember(6).MaxLength(70);

    LayPayTo(*this, 8340, 2100, 3000, 820, 240, 260, 2700);
}

void frmDirect::DesignGridPages() {
    common::LayButtons(0, 2800, 360, {{cmdMedDiag, "&Medical Records Diagnosis", 60}});
    common::LayFramed(fraDx, "&Diagnosis", 60, 420, 14800, 3200, geDx, 260);
    common::LayFrame(fraAdmDx, "&Admission Diagnosis", 60, 3700, 14800, 800);
    txtAdmDx.Move(120, 300, 14560, common::kField);
    txtAdmDx.MaxLength(60);

    common::LayFramed(fraCharges, "&Actual Charges and Medicare Claim Entry", 60, 0, 14800, 3000, geCharges,
                      260);

    common::LayFramed(fraDoctors, "&Physicians / Surgeons / Anesthesiologist Entry", 60, 0, 14800, 4600,
                      geDoctors, 260);
    common::LayButtons(4700, 2800, 360, {{Command1, "&Medical Records Procedures", 60}});
    // This must follow the LayFramed calls above: InitGrids works its column widths out from the
    // grids' widths, which are settled only once the grids are in their frames.
    InitGrids();
}

// Shapes the three grids and writes their fixed texts. Row 0 holds the headings, so a grid of 6
// rows has 5 lines to fill, numbered from 1. In the heading strings "<" aligns a column left and
// ">" right, as in a FlexGrid format string.
void frmDirect::InitGrids() {
    common::ShapeGrid(geDx, 3, 6, "<No. |<Final Diagnosis |<ICD-10 Code");
    geDx.ColWidth(0, 500);
    geDx.ColWidth(1, geDx.Width() - 2100);
    geDx.ColWidth(2, 1500);
    for (int r = 1; r <= 5; ++r)
        geDx.TextMatrix(r, 0, std::to_string(r));
    geDx.ColMaxLength(1, 100);
    geDx.ColMaxLength(2, 20);

    common::ShapeGrid(geCharges, 4, 7, "<Category |>Actual Charges|>Hospital Claim|>Patient Claim");
    const char* categories[] = {"a. Room and Board", "b. Drugs & Medicines", "c. Xray/Lab/Others", "d. O.R. Fee",
                                "e. Meds bought & Lab performed outside hosp. during conf'nt", "TOTAL"};
    for (int r = 1; r <= 6; ++r)
        geCharges.TextMatrix(r, 0, categories[r - 1]);
    // The three amount columns take about a seventh each and the category takes the rest, less a
    // margin. In a grid 14000 wide a seventh is 2000, so the columns are 7600, 2050, 2000 and
    // 2000, which is 13650 in all and leaves 350 free.
    const int seventh = geCharges.Width() / 7;
    geCharges.ColWidth(2, seventh);
    geCharges.ColWidth(3, seventh);
    geCharges.ColWidth(1, seventh + 50);
    geCharges.ColWidth(0, geCharges.Width() - 3 * seventh - 400);
    for (int c = 1; c <= 3; ++c) {
        geCharges.ColType(c, 2);
        geCharges.ColMaxLength(c, 12);
    }
    // The total row is locked because the AfterEdit handler fills it from the rows above; an
    // amount typed there would be overwritten at the next edit.
    geCharges.RowLocked(6, true);

    common::ShapeGrid(geDoctors, 8, 11,
                      "<Category |<Code |<Doctor's Name |>Actual |>Medicare |>Patient |<Services Performed "
                      "|<Date Performed");
    // A doctor's role is fixed by the row, not stored with the doctor: row 1 is Physician 1, row 4
    // Physician 2 and row 7 Surgeon 3. There are two physicians but four surgeons and four
    // anesthesiologists, so the groups of three stop after row 6.
    const char* roles[] = {"Physician 1",        "Surgeon 1 ",  "Anesthesiologist 1", "Physician 2",
                           "Surgeon 2",          "Anesthesiologist 2", "Surgeon 3",   "Anesthesiologist 3",
                           "Surgeon 4",          "Anesthesiologist 4"};
    for (int r = 1; r <= 10; ++r)
        geDoctors.TextMatrix(r, 0, roles[r - 1]);
    // Columns 0 to 5 together take ten tenths less 275, so they fill the visible width and the
    // services column lies beyond it. In a grid 14000 wide, u is 1400, the first six columns take
    // 13725 and the services column adds 8400.
    const int u = geDoctors.Width() / 10;
    geDoctors.ColWidth(0, 2 * u);
    geDoctors.ColWidth(1, u);
    geDoctors.ColWidth(2, 4 * u - 275);
    for (int c = 3; c <= 5; ++c) {
        geDoctors.ColWidth(c, u);
        geDoctors.ColType(c, 2);
        geDoctors.ColMaxLength(c, 8);
    }
    geDoctors.ColWidth(6, geDoctors.Width() - 4 * u);
    // Width 0 hides the date performed, but its cell still holds text. ClearDoctorRow therefore
    // goes up to column 7, or a removed doctor's date would stay behind unseen.
    geDoctors.ColWidth(7, 0);
    geDoctors.ColMaxLength(1, 4);
    geDoctors.ColMaxLength(6, 90);
    geDoctors.ColMaxLength(7, 10);
    geDoctors.ColLookup(1, true);
}

void frmDirect::DesignTbDotsPage() {
    common::LayFrame(Frame3, "Classification of TB", 120, 420, 4600, 900);
    common::LayChoices(common::Elements(optClassTB, 2), {"Pulmonary", "Extra-Pulmonary Site:"},
                       {120, 260, 0, 280, 1, 2000});
    txtExtraPulmonary.Move(2200, 510, 2300, common::kField);
    common::LayFrame(Frame4, "Type of Patient", 120, 1400, 4600, 1000);
    common::LayChoices(common::Elements(optPatientType, 6),
                       {"New", "Relapse", "Trans. In", "Result After Default(RAD)", "Failure", "Other"},
                       {120, 240, 2250, 250, 2, 2200});
    common::LayFrame(Frame5, "Category", 4800, 420, 10000, 2300);
    common::LayFrame(Frame6, "I. 6-8CC (2HRZE/4HR)", 120, 240, 3900, 1950);
    common::LayChoices(common::Elements(optCategory1, 5),
                       {"New Case", "Smear (+)", "2. Seriously", "2.1 Smear(-) MA or FA Radiographic lesion",
                        "2.2 Extra-pulmonary"},
                       {120, 240, 0, 320, 1, 3700});
    common::LayFrame(Frame7, "II.  8CC (2HRZES/5HRE)", 4100, 240, 2800, 1950);
    common::LayChoices(common::Elements(optCategory2, 4),
                       {"Relapse", "Failure", "Return After Default (RAD)", "Other (smear +)"},
                       {120, 240, 0, 320, 1, 2600});
    common::LayFrame(Frame8, "III.  8CC (2HRZ/HR)", 7000, 240, 2900, 1950);
    common::LayChoices(common::Elements(optCategory3, 3),
                       {"New Case", "1. Smear (-) Minimal", "2. Extra-pulmonary not seriously III"},
                       {120, 240, 0, 320, 1, 2700});
    common::LayFrame(Frame9, "Date of Registration Enrollment", 120, 2800, 7000, 700);
    common::LayChoices(common::Elements(optRegEnrollment, 3),
                       {"Intensive Phase", "Maintenance", "Date of Death"}, {120, 300, 1700, 0, 3, 1650});
    // The date stands on the line of the third choice, just right of it: that choice begins at 120
    // + 2 * 1700 = 3520 and is 1650 wide, so it ends at 5170.
    dpDeathDate.Move(5200, 270, 1600, common::kField);
    common::DateFormat(dpDeathDate, "MM/dd/yyyy");
}

void frmDirect::DesignWaiverPage() {
    common::LayFields({240, 1700, 2000, 1700}, 490,
                      {{lblTransaction, "Date of Transaction:", dtTransaction}});
    common::DateFormat(dtTransaction, "MM/dd/yyyy");
    lstTransDates.Style(1);
    lstTransDates.Move(2000, 880, 1700, 1800);
    common::LayButtons(880, 1000, 360, {{cmdDelete, "&Delete", 3800}});
    common::LayFields({5200, 1400, 6700, 2400}, 490,
                      {{lblExams, "Examination/s:", txtExaminations, 5000},
                       {lblORNumber, "OR Number:", txtORNumber},
                       {lblAmount, "Amount:", txtAmount}});
    txtAmount.Text("0");
    // Placed under the three fields above, which start at 490 and step by kRow: the next free line
    // is 490 + 3 * kRow, and 70 more gives the frame some air.
    common::LayFrame(fraORType, "OR Type", 6700, 560 + 3 * common::kRow, 2400, 560);
    common::LayChoices(common::Elements(optSingle, 2), {"Single", "Various"}, {120, 240, 1080, 0, 2, 1000});
    optSingle(1).Width(1100);
    optSingle(0).Value(true);
}

void frmDirect::DesignButtons() {
    const int y = 9260;
    common::LayButtons(y, 1500, 420,
                       {{cmdSave, "&Save", 8900, "Save Entries", 1400},
                        {cmdPrintClaim, "&Print Form 2", 10400, "Print Form II"},
                        {cmdWaiver, "Print &Waiver", 12000, "Print Form II"},
                        {cmdCancel, "&Close", 13600, "Close Window", 1400}});
    common::LayChoices({&lblStatus}, {"Status Message"}, {120, y + 80, 0, 0, 1, 3600});

    common::LayFrame(fraPrint, "Print Option", 3900, 9150, 4900, 700);
    common::LayChoices(common::Elements(OptPrint, 2), {"Pre-printed", "Printed"},
                       {120, 300, 1330, 0, 2, 1300});
    OptPrint(1).Width(1100);
    OptPrint(1).Value(true);
    common::LayButtons(240, 1000, 360, {{cmdPrint, "&Print", 2650}, {Command3, "&Cancel", 3750}});
    fraPrint.Visible(false);

    // This panel lies over the print panel's place: it runs from 120 to 8820 across and from 8500
    // to 9850 down, and the print panel from 3900 to 8800 and from 9150 to 9850. So the two must
    // not be shown together, and the buttons begin at 8900, clear of both.
    common::LayFrame(fraWaiver, "Waiver Option", 120, 8500, 8700, 1350);
    common::LayChoices(common::Elements(optWaiver, 4),
                       {"Confinement", "Chemotherapy", "CAPD", "Other OPD w/ operation"},
                       {120, 300, 2700, 300, 2, 2600});
    optWaiver(0).Value(true);
    common::LayButtons(300, 1200, 380, {{cmdPrintWaiver, "&Print", 5800}, {cmdClose, "&Cancel", 7100}});
    fraWaiver.Visible(false);
}

// ---- Events -------------------------------------------------------------------------------------------------

void frmDirect::Wire() {
    using common::kEnter;
    // Member panel: the handlers every entry window shares.
    txtMemNumber.KeyPress = [this](int& k) { txtMemNumber_KeyPress(k); };
    txtMemNumber.GotFocus = [this] { common::txtMemNumber_GotFocus(*this); };
    txtMemNumber.Validate = [this](bool& Cancel) { common::txtMemNumber_Validate(*this, Cancel); };
    cmdMemberList.Click = [this] { common::cmdMemberList_Click(*this); };
    txtMember.On(&ui::TextBox::Change, [this](int Index) { common::txtMember_Change(*this, Index); });
    txtMember.On(&ui::Control::GotFocus, [this](int Index) { common::txtMember_GotFocus(*this, Index); });
    txtMember.On(&ui::Control::KeyPress,
                 [this](int Index, int& k) { common::txtMember_KeyPress(*this, Index, k); });
    cmdMemFindZip.Click = [this] { cmdMemFindZip_Click(); };
    cmdFindZip.Click = [this] { common::cmdFindZip_Click(*this); };
    common::WireMemberZip(*this);
    common::WirePatientZip(*this);
    txtEmplrNumber.GotFocus = [this] { common::txtEmplrNumber_GotFocus(*this); };
    txtEmplrNumber.KeyPress = [this](int& k) {
        // Letters are turned to upper case before the shared handler sees them, while Enter
        // reaches it unchanged.
        if (k != kEnter) common::UpperKey(k);
        common::txtEmplrNumber_KeyPress(*this, k);
    };
    txtEmplrNumber.Validate = [this](bool& Cancel) { common::txtEmplrNumber_Validate(*this, Cancel); };
    cmdEmployerList.Click = [this] { common::cmdEmployerList_Click(*this); };
    cmdEmployerList.GotFocus = [this] { common::cmdEmployerList_GotFocus(*this); };
    optRel.On(&ui::OptionButton::Click, [this](int Index) { optRel_Click(Index); });
    optRel.On(&ui::Control::GotFocus, [this](int Index) { common::optRel_GotFocus(*this, Index); });
    cmbType.Click = [this] { cmbType_Click(); };
    cmbType.KeyPress = [this](int& k) { common::cmbType_KeyPress(*this, k); };

    // Patient boxes: upper case as typed; the zip code looks its province up.
    txtPatInfo.On(&ui::Control::KeyPress, [this](int Index, int& k) {
        if (k != kEnter) {
            common::UpperKey(k);
            return;
        }
        if (Index != 5) return;
        // Asked before ZipCode_Enter, which may put a picked code in the box; afterwards a picked
        // code and one typed correctly would look the same. The TAB below is sent only when the
        // code was unknown before and is known after, so a box still holding an unknown code gets
        // none from here.
        const bool known = common::Zip().FindZip(txtPatInfo(5).Text());
        common::ZipCode_Enter(txtPatInfo(5), [this] { common::PickPatientZip(*this); });
        // A code picked from the list moves on, as the picker's button does.
        if (!known && common::Zip().FindZip(txtPatInfo(5).Text())) SendKeys("{TAB}");
    });
    txtPatInfo.On(&ui::Control::GotFocus, [this](int Index) { txtPatInfo(Index).SelectAll(); });
    // An age that is no age keeps the clerk in the box: the save would store it as typed.
    txtPatInfo.On(&ui::Control::Validate, [this](int Index, bool& Cancel) {
        if (Index == 7) common::CheckBox(txtPatInfo(7), "Age", &common::AgeProblem, Cancel);
    });
    txtAdmDx.GotFocus = [this] { txtAdmDx.SelectAll(); };
    // Enter goes straight to the diagnosis grid here. Form_KeyDown leaves this box out for that
    // reason: its own TAB would come on top and carry the focus further.
    txtAdmDx.KeyPress = [this](int& k) {
        if (k == kEnter)
            MoveFocus(&geDx);
        else
            common::UpperKey(k);
    };
    txtDays.KeyPress = [](int& k) {
        if (k != kEnter) common::UpperKey(k);
    };
    // Form_KeyDown turns Enter into TAB for text boxes alone, so the option buttons and date
    // pickers need it done here. The control arrays pass an index first, which is why the single
    // controls below have a handler of their own.
    auto enter = [this](int, int& KeyCode, int) {
        if (KeyCode == kEnter) SendKeys("{TAB}");
    };
    optCase.On(&ui::Control::KeyDown, enter);
    optCondition.On(&ui::Control::KeyDown, enter);
    optRel.On(&ui::Control::KeyDown, enter);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&optPTBYes, &optPTBNo, &dtpAdm, &dtpDcr, &dpAdmTime,
                                                              &dpDcrTime})
        c->KeyDown = [this](int& KeyCode, int) {
            if (KeyCode == kEnter) SendKeys("{TAB}");
        };

    // TB-DOTS: one of the pair is always chosen; the form's page is not filled here.
    optTBDotsYes.Click = [this] {
        optTBDotsNo.Value(false);
        stMed.TabEnabled(4, false);
    };
    optTBDotsNo.Click = [this] {
        optTBDotsYes.Value(false);
        stMed.TabEnabled(4, false);
    };

    stMed.Click = [this](int PreviousTab) { stMed_Click(PreviousTab); };
    stMed.GotFocus = [this] { FocusPageField(); };
    cmdMedDiag.Click = [this] {
        auto& f = ui::Forms::Get<lookup::frmDiagnosis>();
        // The number goes in before Show, because a modal window holds this code until it is
        // closed.
        f.IdNum(IdNum());
        f.Show(ui::vbModal);
    };
    Command1.Click = [this] {
        auto& f = ui::Forms::Get<lookup::frmProcedures>();
        f.IdNum(IdNum());
        f.Show(ui::vbModal);
    };

    // Grids.
    geCharges.AfterEdit = [this] {
        // The totals of all three columns are made again after an edit, whichever column it was
        // in. With 1,000 in row 1 and 500 in row 2 of a column and nothing else, row 6 shows
        // 1,500.
        for (int c = 1; c <= 3; ++c)
            geCharges.SumColumn(c, 6, c);
    };
    geDoctors.KeyPress = [this](int& k) { geDoctors_KeyPress(k); };
    geDoctors.ValidateCell = [this](int& unused) { geDoctors_ValidateCell(unused); };
    geDoctors.LookUp = [this] { geDoctors_LookUp(); };

    // Waiver tab.
    dtTransaction.KeyUp = [this](int& KeyCode, int) {
        // Here "mm" is the month, in the style of Visual Basic's Format, whereas the date pickers'
        // own formats write it "MM". Each Enter adds a line, a date already listed included.
        if (KeyCode == kEnter) lstTransDates.AddItem(rt::Format(dtTransaction.Value(), "mm/dd/yyyy"));
    };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    // Lets through digits, Backspace, Delete (127), Enter and one decimal point; setting the key
    // to 0 drops it. With "12.5" in the box a second point is dropped, while in the starting "0" a
    // first one is taken.
    txtAmount.KeyPress = [this](int& k) {
        if (k == kEnter) return;
        const bool digit = k >= '0' && k <= '9';
        if (digit || k == ui::vbKeyBack || k == 127) return;
        if (k == '.' && txtAmount.Text().find('.') == std::string::npos) return;
        k = 0;
    };
    optWaiver.On(&ui::OptionButton::Click, [this](int Index) { optWaiver_Click(Index); });

    // Buttons.
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdPrintClaim.Click = [this] {
        // One panel is hidden before the other is shown, here and in cmdWaiver's handler, because
        // they share the same part of the window.
        fraWaiver.Visible(false);
        fraPrint.Visible(true);
    };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    Command3.Click = [this] { fraPrint.Visible(false); };
    cmdWaiver.Click = [this] {
        fraPrint.Visible(false);
        fraWaiver.Visible(true);
    };
    cmdPrintWaiver.Click = [this] { cmdPrintWaiver_Click(); };
    cmdClose.Click = [this] { fraWaiver.Visible(false); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

// ---- Tabs, member type, member panel hooks -----------------------------------------------------------------

void frmDirect::stMed_Click(int /*PreviousTab*/) {
    const int tab = stMed.Tab();
    // Pages other than the chosen one are disabled, so the keyboard cannot wander into fields
    // lying under it. A tab numbered 4 or more disables all four. This comes before the focus is
    // moved, so that the target's page is already enabled.
    for (int i = 0; i < 4; ++i)
        frmMain(i).Enabled(i == tab);
    FocusPageField();
}

// Both a click on the tabs and their getting the focus end here. While FirstTabActivation is set,
// the first such call merely clears it and leaves the focus alone; later calls go to the page's
// main field, unless that field is disabled. Tabs above 3 have no such field.
void frmDirect::FocusPageField() {
    if (FirstTabActivation) {
        FirstTabActivation = false;
        return;
    }
    switch (stMed.Tab()) {
    case 0:
        if (txtMemNumber.Enabled()) txtMemNumber.SetFocus();
        break;
    case 1:
        if (txtAdmDx.Enabled()) txtAdmDx.SetFocus();
        break;
    case 2:
        if (geCharges.Enabled()) geCharges.SetFocus();
        break;
    case 3:
        if (geDoctors.Enabled()) geDoctors.SetFocus();
        break;
    default:
        break;
    }
}

void frmDirect::cmbType_Click() {
    // The number's label follows the member type: a type named "OWWA" gives "OWWA #", the caption
    // it was laid out with.
    lblMember(0).Caption(cmbType.Text() + " #");
    common::cmbType_Click(*this);
}

void frmDirect::txtMemNumber_KeyPress(int& KeyAscii) {
    common::txtMemNumber_KeyPress(*this, KeyAscii);
}

void frmDirect::optRel_Click(int Index) {
    common::optRel_Click(*this, Index);
}

void frmDirect::cmdMemFindZip_Click() {
    common::cmdMemFindZip_Click(*this);
}

// ---- Doctors grid ---------------------------------------------------------------------------------------------

bool frmDirect::PlaceDoctor(int row, const std::string& code) {
    // The row gets the code and name from the shared doctor object just loaded, not the text that
    // was typed. When the code is not found, false comes back and the row is untouched; the
    // callers count on that to restore or keep the old code.
    auto& doctor = app::DoctorObject();
    if (!doctor.LoadDoctor(code)) return false;
    geDoctors.TextMatrix(row, 1, doctor.DoctorCode);
    geDoctors.TextMatrix(row, 2, doctor.DoctorName);
    return true;
}

void frmDirect::ClearDoctorRow(int row) {
    // Starts at column 1 because column 0 names the row's role, which must stay. The cursor then
    // goes to the code cell, ready for another doctor.
    for (int c = 1; c <= 7; ++c)
        geDoctors.TextMatrix(row, c, "");
    geDoctors.Row(row);
    geDoctors.Col(1);
}

void frmDirect::geDoctors_KeyPress(int& KeyAscii) {
    if (KeyAscii != common::kEnter || geDoctors.Col() != 1) return;
    const int row = geDoctors.Row();
    const std::string text = rt::Trim(geDoctors.TextMatrix(row, 1));
    // Enter on an emptied code takes the doctor off the row, fees and services included.
    if (text.empty()) {
        ClearDoctorRow(row);
        return;
    }
    if (app::DoctorObject().LoadDoctor(text)) {
        PlaceDoctor(row, text);
        return;
    }
    const std::string code = app::DoctorSearch().PickDoctor(text);
    // A picker closed without a choice leaves the row as it was before this edit: an unknown code would
    // be saved as a doctor without a name.
    if (code.empty() || !PlaceDoctor(row, code)) geDoctors.TextMatrix(row, 1, geDoctors.TextBeforeEdit());
}

// Does for a cell being left what geDoctors_KeyPress does for Enter. A code that Enter has already
// placed is found at once, so the picker does not open a second time. An empty code passes without
// the row being cleared.
void frmDirect::geDoctors_ValidateCell(int& /*unused*/) {
    if (geDoctors.Col() != 1) return;
    const int row = geDoctors.Row();
    const std::string text = rt::Trim(geDoctors.TextMatrix(row, 1));
    if (text.empty()) return;
    if (app::DoctorObject().LoadDoctor(text)) {
        PlaceDoctor(row, text);
        return;
    }
    const std::string code = app::DoctorSearch().PickDoctor(text);
    if (code.empty() || !PlaceDoctor(row, code)) {
        geDoctors.TextMatrix(row, 1, geDoctors.TextBeforeEdit());
        // Back to the code cell, since the cursor may otherwise move on although the entry was
        // refused.
        geDoctors.Row(row);
        geDoctors.Col(1);
    }
}

void frmDirect::geDoctors_LookUp() {
    const int row = geDoctors.Row();
    // An empty current cell in a row that still has a code means removal, so the row is cleared
    // and no picker opens. Otherwise the picker starts with no search text, and a choice replaces
    // just the code and the name; the amounts stay.
    if (geDoctors.Text().empty() && !geDoctors.TextMatrix(row, 1).empty()) {
        ClearDoctorRow(row);
        return;
    }
    const std::string code = app::DoctorSearch().PickDoctor("");
    if (!code.empty()) PlaceDoctor(row, code);
}

// ---- Keyboard and closing -------------------------------------------------------------------------------------

void frmDirect::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == ui::vbKeyEscape) {
        // The key is used up before closing starts, so it does not travel on to the control with
        // the focus.
        KeyCode = 0;
        cmdCancel_Click();
        return;
    }
    // ActiveControl is tested first because there may be none, and the calls after it need one.
    if (KeyCode == common::kEnter && ActiveControl() && ActiveControl()->Kind() == ui::ControlKind::TextBox &&
        ActiveControl() != &txtAdmDx)
        SendKeys("{TAB}");
}

void frmDirect::cmdCancel_Click() {
    // Unloading raises Form_QueryUnload, so the Close button and Escape both get the same
    // question.
    Unload();
}

void frmDirect::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (CloseWithoutAsking) return;
    // Right after a print wrote the window nothing would be lost; any change since is asked about.
    if (!printedState_.empty() && WindowState() == printedState_) return;
    if (ui::MsgBox("Are you sure to exit?", ui::vbYesNo | ui::vbQuestion, "Medicare") != ui::vbYes) Cancel = 1;
}

// Form_QueryUnload compares this text whole with printedState_, so both must be made by the same
// function; a field left out of it could change without the clerk being asked.
std::string frmDirect::WindowState() const {
    return common::EntryState(*this);
}

} // namespace entry
