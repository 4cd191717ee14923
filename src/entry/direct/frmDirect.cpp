// The direct filer's window: layout, opening, tabs, keyboard, the member panel's hooks, the doctors grid's
// look-ups and closing.
#include "entry/direct/frmDirect.h"

#include <exception>
#include <initializer_list>

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "entry/common/EntryState.h"
#include "entry/common/MemberPanel.h"
#include "lookup/frmDiagnosis.h"
#include "lookup/frmProcedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace entry {

namespace {

constexpr int kRow = 360;    // one line of fields
constexpr int kField = 315;  // height of a text box, list or picker
constexpr int kOption = 255; // height of an option, check box or label

void DateFormat(ui::DatePicker& d, const char* format) {
    d.Format(ui::dtpCustom);
    d.CustomFormat(format);
}

} // namespace

frmDirect::frmDirect() : ui::Form("frmDirect") {
    DesignLayout();
    Wire();
}

// ---- Layout -------------------------------------------------------------------------------------------------

void frmDirect::DesignLayout() {
    Caption("Medicare Data Entry");
    Width(15300);
    Height(10650);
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
    struct Line {
        int label, box;
        const char* caption;
    };
    int y = 260;
    for (const Line& l : {Line{0, 0, "&Admission No."}, Line{1, 1, "&Hospital No."}, Line{2, 2, "&Last Name"},
                          Line{3, 8, "&First Name"}, Line{4, 9, "&Middle Name"}}) {
        lblPatInfo(l.label).Caption(l.caption);
        lblPatInfo(l.label).Move(120, y + 30, 1250, kOption);
        txtPatInfo(l.box).Move(1380, y, 2500, kField);
        y += kRow;
    }
    lblPatInfo(5).Caption("T&ype");
    lblPatInfo(5).Move(120, y + 30, 1250, kOption);
    cmbType.Move(1380, y, 2500, kField);
    cmbType.Style(ui::vbComboDropdownList);
    for (int i : {0, 1}) {
        txtPatInfo(i).MaxLength(10);
        txtPatInfo(i).Enabled(false);
    }
    for (int i : {2, 8, 9})
        txtPatInfo(i).ToolTipText("Lastname, First Name MiddleName");

    y = 260;
    for (const Line& l : {Line{6, 3, "&Street"}, Line{7, 4, "&Barangay"}}) {
        lblPatInfo(l.label).Caption(l.caption);
        lblPatInfo(l.label).Move(4080, y + 30, 1000, kOption);
        txtPatInfo(l.box).Move(5100, y, 4300, kField);
        y += kRow;
    }
    lblPatInfo(8).Caption("&Zip Code");
    lblPatInfo(8).Move(4080, y + 30, 1000, kOption);
    txtPatInfo(5).Move(5100, y, 700, kField);
    txtPatInfo(5).MaxLength(4);
    cmdFindZip.Caption("...");
    cmdFindZip.Move(5820, y, 360, kField);
    txtPatInfo(6).Move(6200, y, 3200, kField);
    txtPatInfo(6).Enabled(false);
    y += kRow;
    lblPatInfo(9).Caption("A&ge");
    lblPatInfo(9).Move(4080, y + 30, 1000, kOption);
    txtPatInfo(7).Move(5100, y, 700, kField);
    txtPatInfo(7).MaxLength(3);
    Frame10.Caption("   Conf.");
    Frame10.Move(6200, y - 60, 1900, 700);
    lblDays.Caption("Days");
    lblDays.Move(120, 300, 500, kOption);
    txtDays.Move(700, 270, 1080, kField);
    txtDays.MaxLength(20);

    y = 260;
    struct DateLine {
        int label;
        ui::DatePicker* picker;
        const char* caption;
        const char* format;
    };
    for (const DateLine& l : {DateLine{10, &dtpAdm, "Date Admi&tted", "MM/dd/yyyy"},
                              DateLine{11, &dpAdmTime, "T&ime Admitted", "hh:mm:ss tt"},
                              DateLine{12, &dtpDcr, "Date &Discharged", "MM/dd/yyyy"},
                              DateLine{13, &dpDcrTime, "Tim&e Discharged", "hh:mm:ss tt"}}) {
        lblPatInfo(l.label).Caption(l.caption);
        lblPatInfo(l.label).Move(9700, y + 30, 1500, kOption);
        l.picker->Move(11250, y, 1900, kField);
        DateFormat(*l.picker, l.format);
        y += kRow;
    }

    // The option frames along the bottom of the block.
    const int top = 2420;
    fraPatSex.Caption("Sex");
    fraPatSex.Move(120, top, 1700, 820);
    optPatMale.Caption("Male");
    optPatMale.Move(120, 240, 1400, kOption);
    optPatFemale.Caption("Female");
    optPatFemale.Move(120, 500, 1400, kOption);
    fraRelationship.Caption("&Relationship");
    fraRelationship.Move(1900, top, 2300, 820);
    const char* relations[] = {"Self", "Spouse", "Child", "Parent"};
    for (int i = 0; i < 4; ++i) {
        optRel(i).Caption(relations[i]);
        optRel(i).Move(120 + (i % 2) * 1050, 240 + (i / 2) * 260, 1000, kOption);
    }
    fraCondition.Caption("&Condition");
    fraCondition.Move(4280, top, 1500, 820);
    optCondition(0).Caption("Discharged");
    optCondition(0).Move(120, 240, 1300, kOption);
    optCondition(1).Caption("Expired");
    optCondition(1).Move(120, 500, 1300, kOption);
    fraCase.Caption("Cas&e");
    fraCase.Move(5860, top, 1500, 820);
    const char* cases[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        optCase(i).Caption(cases[i]);
        optCase(i).Move(120 + (i % 2) * 650, 240 + (i / 2) * 260, 600, kOption);
    }
    fraPTB.Caption("&PTB");
    fraPTB.Move(7440, top, 1100, 820);
    optPTBYes.Caption("Yes");
    optPTBYes.Move(120, 240, 800, kOption);
    optPTBNo.Caption("No");
    optPTBNo.Move(120, 500, 800, kOption);
    Frame2.Caption("&TBDOTS");
    Frame2.Move(8620, top, 1100, 820);
    optTBDotsYes.Caption("Yes");
    optTBDotsYes.Move(120, 240, 800, kOption);
    optTBDotsNo.Caption("No");
    optTBDotsNo.Move(120, 500, 800, kOption);
    optTBDotsNo.Value(true);
    GEBA(0).Caption("");
    GEBA(0).Move(9800, top, 1500, 820);
    optPS(0).Caption("PAY");
    optPS(0).Move(120, 240, 1200, kOption);
    optPS(1).Caption("SERVICE");
    optPS(1).Move(120, 500, 1200, kOption);
    optPS(0).Value(true);
    GEBA(0).Visible(false);
}

void frmDirect::DesignMemberPage() {
    stMed.Move(60, 3440, 15060, 5700);
    for (int i = 0; i < 4; ++i) {
        frmMain(i).BorderStyle(0);
        frmMain(i).Move(60, 380, 14900, 5250);
    }
    fraMember.Caption("&Member Information");
    fraMember.Move(60, 0, 8200, 5200);
    struct Line {
        int label;
        ui::TextBox* box;
        const char* caption;
    };
    lblMember(0).Caption("OWWA #");
    lblMember(0).Move(120, 310, 1500, kOption);
    txtMemNumber.Move(1700, 280, 2600, kField);
    txtMemNumber.MaxLength(20);
    cmdMemberList.Caption("...");
    cmdMemberList.Move(4320, 280, 360, kField);
    int y = 280 + kRow;
    for (const Line& l : {Line{1, &txtMember(0), "Last Name"}, Line{2, &txtMember(7), "First Name"},
                          Line{3, &txtMember(8), "Middle Name"}}) {
        lblMember(l.label).Caption(l.caption);
        lblMember(l.label).Move(120, y + 30, 1500, kOption);
        l.box->Move(1700, y, 4500, kField);
        l.box->MaxLength(60);
        y += kRow;
    }
    lblMember(4).Caption("Birthdate");
    lblMember(4).Move(120, y + 30, 1500, kOption);
    dtpBday.Move(1700, y, 1900, kField);
    DateFormat(dtpBday, "MM/dd/yyyy");
    txtBday.Move(3700, y, 1400, kField);
    txtBday.Visible(false);
    y += kRow;
    for (const Line& l : {Line{5, &txtMember(1), "Street"}, Line{6, &txtMember(2), "Barangay"}}) {
        lblMember(l.label).Caption(l.caption);
        lblMember(l.label).Move(120, y + 30, 1500, kOption);
        l.box->Move(1700, y, 6300, kField);
        l.box->MaxLength(60);
        y += kRow;
    }
    lblMember(7).Caption("ZipCode");
    lblMember(7).Move(120, y + 30, 1500, kOption);
    txtMember(3).Move(1700, y, 700, kField);
    txtMember(3).MaxLength(4);
    cmdMemFindZip.Caption("...");
    cmdMemFindZip.Move(2420, y, 360, kField);
    txtMember(4).Move(2800, y, 3400, kField);
    txtMember(4).Enabled(false);
    y += kRow + 80;
    fraTrans.Caption("SSS -Transmittal Category");
    fraTrans.Move(120, y, 6100, 620);
    const char* options[] = {"Employed", "Pensioner", "Self Employed"};
    for (int i = 0; i < 3; ++i) {
        optOptions(i).Caption(options[i]);
        optOptions(i).Move(120 + i * 1950, 260, 1900, kOption);
    }
    optOptions(0).Value(true);
    fraTrans.Visible(false);

    fraEmployer.Caption("&Employer Information");
    fraEmployer.Move(8340, 0, 6500, 2000);
    lblEmployer(0).Caption("Employer #");
    lblEmployer(0).Move(120, 310, 1100, kOption);
    txtEmplrNumber.Move(1300, 280, 2600, kField);
    txtEmplrNumber.MaxLength(20);
    cmdEmployerList.Caption("...");
    cmdEmployerList.Move(3920, 280, 360, kField);
    lblEmployer(1).Caption("Employer");
    lblEmployer(1).Move(120, 310 + kRow, 1100, kOption);
    txtMember(5).Move(1300, 280 + kRow, 5000, kField);
    txtMember(5).MaxLength(60);
    lblEmployer(2).Caption("Address");
    lblEmployer(2).Move(120, 310 + 2 * kRow, 1100, kOption);
    txtMember(6).Move(1300, 280 + 2 * kRow, 5000, kField);
    txtMember(6).MaxLength(70);

    GEBA(1).Caption("");
    GEBA(1).Move(8340, 2100, 3000, 820);
    optDC(0).Caption("Pay to the Doctor");
    optDC(0).Move(120, 240, 2700, kOption);
    optDC(1).Caption("Pay to the Chief");
    optDC(1).Move(120, 500, 2700, kOption);
    optDC(0).Value(true);
    GEBA(1).Visible(false);
}

void frmDirect::DesignGridPages() {
    cmdMedDiag.Caption("&Medical Records Diagnosis");
    cmdMedDiag.Move(60, 0, 2800, 360);
    fraDx.Caption("&Diagnosis");
    fraDx.Move(60, 420, 14800, 3200);
    geDx.Move(120, 260, 14560, 2850);
    fraAdmDx.Caption("&Admission Diagnosis");
    fraAdmDx.Move(60, 3700, 14800, 800);
    txtAdmDx.Move(120, 300, 14560, kField);
    txtAdmDx.MaxLength(60);

    fraCharges.Caption("&Actual Charges and Medicare Claim Entry");
    fraCharges.Move(60, 0, 14800, 3000);
    geCharges.Move(120, 260, 14560, 2650);

    fraDoctors.Caption("&Physicians / Surgeons / Anesthesiologist Entry");
    fraDoctors.Move(60, 0, 14800, 4600);
    geDoctors.Move(120, 260, 14560, 4250);
    Command1.Caption("&Medical Records Procedures");
    Command1.Move(60, 4700, 2800, 360);
    InitGrids();
}

void frmDirect::InitGrids() {
    geDx.Cols(3);
    geDx.Rows(6);
    geDx.FixedRows(1);
    geDx.FixedCols(1);
    geDx.FormatString("<No. |<Final Diagnosis |<ICD-10 Code");
    geDx.ColWidth(0, 500);
    geDx.ColWidth(1, geDx.Width() - 2100);
    geDx.ColWidth(2, 1500);
    for (int r = 1; r <= 5; ++r)
        geDx.TextMatrix(r, 0, std::to_string(r));
    geDx.ColMaxLength(1, 100);
    geDx.ColMaxLength(2, 20);

    geCharges.Cols(4);
    geCharges.Rows(7);
    geCharges.FixedRows(1);
    geCharges.FixedCols(1);
    geCharges.FormatString("<Category |>Actual Charges|>Hospital Claim|>Patient Claim");
    const char* categories[] = {"a. Room and Board", "b. Drugs & Medicines", "c. Xray/Lab/Others", "d. O.R. Fee",
                                "e. Meds bought & Lab performed outside hosp. during conf'nt", "TOTAL"};
    for (int r = 1; r <= 6; ++r)
        geCharges.TextMatrix(r, 0, categories[r - 1]);
    const int seventh = geCharges.Width() / 7;
    geCharges.ColWidth(2, seventh);
    geCharges.ColWidth(3, seventh);
    geCharges.ColWidth(1, seventh + 50);
    geCharges.ColWidth(0, geCharges.Width() - 3 * seventh - 400);
    for (int c = 1; c <= 3; ++c) {
        geCharges.ColType(c, 2);
        geCharges.ColMaxLength(c, 12);
    }
    geCharges.RowLocked(6, true);

    geDoctors.Cols(8);
    geDoctors.Rows(11);
    geDoctors.FixedRows(1);
    geDoctors.FixedCols(1);
    geDoctors.FormatString("<Category |<Code |<Doctor's Name |>Actual |>Medicare |>Patient |<Services Performed "
                           "|<Date Performed");
    const char* roles[] = {"Physician 1",        "Surgeon 1 ",  "Anesthesiologist 1", "Physician 2",
                           "Surgeon 2",          "Anesthesiologist 2", "Surgeon 3",   "Anesthesiologist 3",
                           "Surgeon 4",          "Anesthesiologist 4"};
    for (int r = 1; r <= 10; ++r)
        geDoctors.TextMatrix(r, 0, roles[r - 1]);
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
    geDoctors.ColWidth(7, 0);
    geDoctors.ColMaxLength(1, 4);
    geDoctors.ColMaxLength(6, 90);
    geDoctors.ColMaxLength(7, 10);
    geDoctors.ColLookup(1, true);
}

void frmDirect::DesignTbDotsPage() {
    Frame3.Caption("Classification of TB");
    Frame3.Move(120, 420, 4600, 900);
    optClassTB(0).Caption("Pulmonary");
    optClassTB(0).Move(120, 260, 2000, kOption);
    optClassTB(1).Caption("Extra-Pulmonary Site:");
    optClassTB(1).Move(120, 540, 2000, kOption);
    txtExtraPulmonary.Move(2200, 510, 2300, kField);
    Frame4.Caption("Type of Patient");
    Frame4.Move(120, 1400, 4600, 1000);
    const char* types[] = {"New", "Relapse", "Trans. In", "Result After Default(RAD)", "Failure", "Other"};
    for (int i = 0; i < 6; ++i) {
        optPatientType(i).Caption(types[i]);
        optPatientType(i).Move(120 + (i % 2) * 2250, 240 + (i / 2) * 250, 2200, kOption);
    }
    Frame5.Caption("Category");
    Frame5.Move(4800, 420, 10000, 2300);
    Frame6.Caption("I. 6-8CC (2HRZE/4HR)");
    Frame6.Move(120, 240, 3900, 1950);
    const char* cat1[] = {"New Case", "Smear (+)", "2. Seriously", "2.1 Smear(-) MA or FA Radiographic lesion",
                          "2.2 Extra-pulmonary"};
    for (int i = 0; i < 5; ++i) {
        optCategory1(i).Caption(cat1[i]);
        optCategory1(i).Move(120, 240 + i * 320, 3700, kOption);
    }
    Frame7.Caption("II.  8CC (2HRZES/5HRE)");
    Frame7.Move(4100, 240, 2800, 1950);
    const char* cat2[] = {"Relapse", "Failure", "Return After Default (RAD)", "Other (smear +)"};
    for (int i = 0; i < 4; ++i) {
        optCategory2(i).Caption(cat2[i]);
        optCategory2(i).Move(120, 240 + i * 320, 2600, kOption);
    }
    Frame8.Caption("III.  8CC (2HRZ/HR)");
    Frame8.Move(7000, 240, 2900, 1950);
    const char* cat3[] = {"New Case", "1. Smear (-) Minimal", "2. Extra-pulmonary not seriously III"};
    for (int i = 0; i < 3; ++i) {
        optCategory3(i).Caption(cat3[i]);
        optCategory3(i).Move(120, 240 + i * 320, 2700, kOption);
    }
    Frame9.Caption("Date of Registration Enrollment");
    Frame9.Move(120, 2800, 7000, 700);
    const char* reg[] = {"Intensive Phase", "Maintenance", "Date of Death"};
    for (int i = 0; i < 3; ++i) {
        optRegEnrollment(i).Caption(reg[i]);
        optRegEnrollment(i).Move(120 + i * 1700, 300, 1650, kOption);
    }
    dpDeathDate.Move(5200, 270, 1600, kField);
    DateFormat(dpDeathDate, "MM/dd/yyyy");
}

void frmDirect::DesignWaiverPage() {
    lblTransaction.Caption("Date of Transaction:");
    lblTransaction.Move(240, 520, 1700, kOption);
    dtTransaction.Move(2000, 490, 1700, kField);
    DateFormat(dtTransaction, "MM/dd/yyyy");
    lstTransDates.Style(1);
    lstTransDates.Move(2000, 880, 1700, 1800);
    cmdDelete.Caption("&Delete");
    cmdDelete.Move(3800, 880, 1000, 360);
    lblExams.Caption("Examination/s:");
    lblExams.Move(5200, 520, 1400, kOption);
    txtExaminations.Move(6700, 490, 5000, kField);
    lblORNumber.Caption("OR Number:");
    lblORNumber.Move(5200, 520 + kRow, 1400, kOption);
    txtORNumber.Move(6700, 490 + kRow, 2400, kField);
    lblAmount.Caption("Amount:");
    lblAmount.Move(5200, 520 + 2 * kRow, 1400, kOption);
    txtAmount.Move(6700, 490 + 2 * kRow, 2400, kField);
    txtAmount.Text("0");
    fraORType.Caption("OR Type");
    fraORType.Move(6700, 560 + 3 * kRow, 2400, 560);
    optSingle(0).Caption("Single");
    optSingle(0).Move(120, 240, 1000, kOption);
    optSingle(1).Caption("Various");
    optSingle(1).Move(1200, 240, 1100, kOption);
    optSingle(0).Value(true);
}

void frmDirect::DesignButtons() {
    const int y = 9260;
    cmdSave.Caption("&Save");
    cmdSave.ToolTipText("Save Entries");
    cmdSave.Move(8900, y, 1400, 420);
    cmdPrintClaim.Caption("&Print Form 2");
    cmdPrintClaim.ToolTipText("Print Form II");
    cmdPrintClaim.Move(10400, y, 1500, 420);
    cmdWaiver.Caption("Print &Waiver");
    cmdWaiver.ToolTipText("Print Form II");
    cmdWaiver.Move(12000, y, 1500, 420);
    cmdCancel.Caption("&Close");
    cmdCancel.ToolTipText("Close Window");
    cmdCancel.Move(13600, y, 1400, 420);
    lblStatus.Caption("Status Message");
    lblStatus.Move(120, y + 80, 3600, kOption);

    fraPrint.Caption("Print Option");
    fraPrint.Move(3900, 9150, 4900, 700);
    OptPrint(0).Caption("Pre-printed");
    OptPrint(0).Move(120, 300, 1300, kOption);
    OptPrint(1).Caption("Printed");
    OptPrint(1).Move(1450, 300, 1100, kOption);
    OptPrint(1).Value(true);
    cmdPrint.Caption("&Print");
    cmdPrint.Move(2650, 240, 1000, 360);
    Command3.Caption("&Cancel");
    Command3.Move(3750, 240, 1000, 360);
    fraPrint.Visible(false);

    fraWaiver.Caption("Waiver Option");
    fraWaiver.Move(120, 8500, 8700, 1350);
    const char* kinds[] = {"Confinement", "Chemotherapy", "CAPD", "Other OPD w/ operation"};
    for (int i = 0; i < 4; ++i) {
        optWaiver(i).Caption(kinds[i]);
        optWaiver(i).Move(120 + (i % 2) * 2700, 300 + (i / 2) * 300, 2600, kOption);
    }
    optWaiver(0).Value(true);
    cmdPrintWaiver.Caption("&Print");
    cmdPrintWaiver.Move(5800, 300, 1200, 380);
    cmdClose.Caption("&Cancel");
    cmdClose.Move(7100, 300, 1200, 380);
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
    txtEmplrNumber.GotFocus = [this] { common::txtEmplrNumber_GotFocus(*this); };
    txtEmplrNumber.KeyPress = [this](int& k) {
        if (k != kEnter) common::UpperKey(k);
        common::txtEmplrNumber_KeyPress(*this, k);
    };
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
        if (common::Zip().FindZip(txtPatInfo(5).Text()))
            txtPatInfo(6).Text(common::Zip().Province);
        else
            common::cmdFindZip_Click(*this);
    });
    txtPatInfo.On(&ui::Control::GotFocus, [this](int Index) { txtPatInfo(Index).SelectAll(); });
    txtAdmDx.GotFocus = [this] { txtAdmDx.SelectAll(); };
    txtAdmDx.KeyPress = [this](int& k) {
        if (k == kEnter)
            MoveFocus(&geDx);
        else
            common::UpperKey(k);
    };
    txtDays.KeyPress = [](int& k) {
        if (k != kEnter) common::UpperKey(k);
    };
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
        for (int c = 1; c <= 3; ++c)
            geCharges.SumColumn(c, 6, c);
    };
    geDoctors.KeyPress = [this](int& k) { geDoctors_KeyPress(k); };
    geDoctors.ValidateCell = [this](int& unused) { geDoctors_ValidateCell(unused); };
    geDoctors.LookUp = [this] { geDoctors_LookUp(); };

    // Waiver tab.
    dtTransaction.KeyUp = [this](int& KeyCode, int) {
        if (KeyCode == kEnter) lstTransDates.AddItem(rt::Format(dtTransaction.Value(), "mm/dd/yyyy"));
    };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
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
    for (int i = 0; i < 4; ++i)
        frmMain(i).Enabled(i == tab);
    FocusPageField();
}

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
    auto& doctor = app::DoctorObject();
    if (!doctor.LoadDoctor(code)) return false;
    geDoctors.TextMatrix(row, 1, doctor.DoctorCode);
    geDoctors.TextMatrix(row, 2, doctor.DoctorName);
    return true;
}

void frmDirect::ClearDoctorRow(int row) {
    for (int c = 1; c <= 7; ++c)
        geDoctors.TextMatrix(row, c, "");
    geDoctors.Row(row);
    geDoctors.Col(1);
}

void frmDirect::geDoctors_KeyPress(int& KeyAscii) {
    if (KeyAscii != common::kEnter || geDoctors.Col() != 1) return;
    const int row = geDoctors.Row();
    const std::string text = rt::Trim(geDoctors.TextMatrix(row, 1));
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
        geDoctors.Row(row);
        geDoctors.Col(1);
    }
}

void frmDirect::geDoctors_LookUp() {
    const int row = geDoctors.Row();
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
        KeyCode = 0;
        cmdCancel_Click();
        return;
    }
    if (KeyCode == common::kEnter && ActiveControl() && ActiveControl()->Kind() == ui::ControlKind::TextBox &&
        ActiveControl() != &txtAdmDx)
        SendKeys("{TAB}");
}

void frmDirect::cmdCancel_Click() {
    Unload();
}

void frmDirect::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (CloseWithoutAsking) return;
    // Right after a print wrote the window nothing would be lost; any change since is asked about.
    if (!printedState_.empty() && WindowState() == printedState_) return;
    if (ui::MsgBox("Are you sure to exit?", ui::vbYesNo | ui::vbQuestion, "Medicare") != ui::vbYes) Cancel = 1;
}

std::string frmDirect::WindowState() const {
    return common::EntryState(*this);
}

} // namespace entry
