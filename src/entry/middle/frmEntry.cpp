// The middle-period entry window's layout: captions, positions and design states of every control, by
// area, and the wiring of the window's own handlers.
#include "entry/middle/frmEntry.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace entry {

namespace {

constexpr int kRow = 360;    // one line of fields
constexpr int kField = 315;  // height of a text box, list or picker
constexpr int kOption = 255; // height of an option, check box or label

} // namespace

frmEntry::frmEntry() : ui::Form("frmEntry") {
    DesignLayout();
    WireHandlers();
    // The doctors page, the charges page with the package box, the print panel and the on-line check.
    WireDoctors();
    WireCharges();
    WirePrint();
    WireOnline();
}

void frmEntry::DesignLayout() {
    Caption("Medicare Data Entry");
    Width(17600);
    Height(10900);
    KeyPreview(true);

    DesignPatientFrame();
    stMed.Move(60, 3120, 17400, 6600);
    for (int i = 0; i < 4; ++i) {
        frmMain(i).BorderStyle(0);
        frmMain(i).Caption("");
        frmMain(i).Move(0, 0, 17300, 6180);
    }
    DesignMemberPage();
    DesignDiagnosisPage();
    DesignChargesPage();
    DesignDoctorsPage();
    DesignButtonBar();
    DesignHiddenControls();
}

void frmEntry::DesignPatientFrame() {
    fraPatInfo.Caption("&Patient Information");
    fraPatInfo.Move(60, 120, 17400, 2960);

    // First column: numbers, names, member type.
    struct Line {
        int label, box;
        const char* caption;
    };
    const Line first[] = {{0, 0, "&Admission No."},
                          {1, 1, "&Hospital No."},
                          {2, 2, "&Last Name"},
                          {10, 8, "&First Name"},
                          {11, 9, "&Middle Name"}};
    int y = 260;
    for (const Line& l : first) {
        lblPatInfo(l.label).Caption(l.caption);
        lblPatInfo(l.label).Move(120, y + 30, 1250, kOption);
        txtPatInfo(l.box).Move(1380, y, 2400, kField);
        y += kRow;
    }
    lblPatInfo(9).Caption("T&ype");
    lblPatInfo(9).Move(120, y + 30, 1250, kOption);
    cmbType.Move(1380, y, 2400, kField);
    cmbType.Style(ui::vbComboDropdownList);
    txtPatInfo(0).Locked(true);
    txtPatInfo(0).MaxLength(10);
    txtPatInfo(1).Locked(true);
    txtPatInfo(1).MaxLength(10);

    // Second column: address, age, admission and discharge.
    y = 260;
    const Line second[] = {{3, 3, "&Street"}, {4, 4, "&Barangay"}};
    for (const Line& l : second) {
        lblPatInfo(l.label).Caption(l.caption);
        lblPatInfo(l.label).Move(3960, y + 30, 1250, kOption);
        txtPatInfo(l.box).Move(5240, y, 4400, kField);
        y += kRow;
    }
    lblPatInfo(5).Caption("&Zip Code");
    lblPatInfo(5).Move(3960, y + 30, 1250, kOption);
    txtPatInfo(5).Move(5240, y, 800, kField);
    txtPatInfo(5).MaxLength(4);
    cmdFindZip.Caption("...");
    cmdFindZip.Move(6060, y, 360, kField);
    txtPatInfo(6).Move(6440, y, 3200, kField);
    txtPatInfo(6).Enabled(false);
    y += kRow;
    lblPatInfo(8).Caption("A&ge");
    lblPatInfo(8).Move(3960, y + 30, 1250, kOption);
    txtPatInfo(7).Move(5240, y, 800, kField);
    txtPatInfo(7).MaxLength(3);
    UpDownAge.Move(6060, y, 255, kField);
    UpDownAge.Visible(false);
    y += kRow;
    struct DateLine {
        ui::Label* label;
        const char* caption;
        ui::DatePicker* date;
        ui::Label* timeLabel;
        const char* timeCaption;
        ui::DatePicker* time;
    };
    const DateLine dates[] = {
        {&lblDateAdmitted, "Date Admi&tted", &dtpAdm, &lblTimeAdmitted, "T&ime Admitted", &dpAdmTime},
        {&lblDateDischarged, "Date &Discharged", &dtpDcr, &lblTimeDischarged, "Tim&e Discharged",
         &dpDcrTime}};
    for (const DateLine& d : dates) {
        d.label->Caption(d.caption);
        d.label->Move(3960, y + 30, 1400, kOption);
        d.date->Move(5380, y, 1550, kField);
        d.date->Format(ui::dtpCustom);
        d.date->CustomFormat("MM/dd/yyyy");
        d.timeLabel->Caption(d.timeCaption);
        d.timeLabel->Move(7000, y + 30, 1400, kOption);
        d.time->Move(8420, y, 1220, kField);
        d.time->Format(ui::dtpCustom);
        d.time->CustomFormat("hh:mm tt");
        d.time->UpDown(true);
        y += kRow;
    }

    // Third column: the option groups, confinement days and the filed mark.
    fraPatSex.Caption("Sex");
    fraPatSex.Move(9800, 200, 2500, 620);
    optPatMale.Caption("Male");
    optPatMale.Move(120, 260, 950, kOption);
    optPatFemale.Caption("Female");
    optPatFemale.Move(1250, 260, 1100, kOption);
    fraCondition.Caption("&Condition");
    fraCondition.Move(9800, 880, 2500, 620);
    optCondition(0).Caption("Discharged");
    optCondition(0).Move(120, 260, 1300, kOption);
    optCondition(1).Caption("Expired");
    optCondition(1).Move(1450, 260, 1000, kOption);
    fraCase.Caption("Cas&e");
    fraCase.Move(9800, 1560, 2500, 620);
    const char* cases[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        optCase(i).Caption(cases[i]);
        optCase(i).Move(120 + i * 600, 260, 560, kOption);
    }
    fraRelationship.Caption("&Relationship");
    fraRelationship.Move(12400, 200, 2500, 960);
    const char* relations[] = {"Self", "Spouse", "Child", "Parent"};
    for (int i = 0; i < 4; ++i) {
        optRel(i).Caption(relations[i]);
        optRel(i).Move(120 + (i % 2) * 1180, 260 + (i / 2) * 330, 1120, kOption);
    }
    fraPTB.Caption("&PTB");
    fraPTB.Move(12400, 1220, 2500, 960);
    optPTBYes.Caption("Yes");
    optPTBYes.Move(120, 250, 800, kOption);
    optPTBNo.Caption("No");
    optPTBNo.Move(1000, 250, 800, kOption);
    chkCashMeds.Caption("Cash Meds.");
    chkCashMeds.Move(120, 580, 1500, kOption);
    Frame3.Caption("Conf.");
    Frame3.Move(15000, 200, 1500, 620);
    txtDays.Move(120, 240, 700, kField);
    txtDays.Alignment(ui::vbCenter);
    txtDays.MaxLength(20);
    lblPatInfo(14).Caption("Days");
    lblPatInfo(14).Move(860, 270, 560, kOption);
    chkFiled.Caption("Already Filed");
    chkFiled.Move(15060, 1000, 1800, kOption);
    chkFiled.ForeColor(ui::vbRed);

    chkrefile.Caption("Tag Refiled");
    chkrefile.Move(2600, 60, 1500, kOption);
    chkrefile.ForeColor(ui::vbRed);
}

void frmEntry::DesignMemberPage() {
    fraMember.Caption("&Member Information");
    fraMember.Move(60, 0, 10400, 3900);
    lblMemNum.Caption("Philhealth #");
    lblMemNum.Move(120, 290, 1200, kOption);
    txtMemNumber.Move(1380, 260, 2640, kField);
    txtMemNumber.MaxLength(20);
    cmdMemberList.Caption("...");
    cmdMemberList.Move(4040, 260, 360, kField);
    struct MemberLine {
        int index;
        const char* caption;
    };
    const MemberLine members[] = {{0, "Last Name"}, {7, "First Name"}, {8, "Middle Name"},
                                  {1, "Street"},    {2, "Barangay"},   {3, "ZipCode"}};
    int y = 260 + kRow;
    for (const MemberLine& m : members) {
        lblMember(m.index).Caption(m.caption);
        lblMember(m.index).Move(120, y + 30, 1200, kOption);
        txtMember(m.index).Move(1380, y, 3020, kField);
        txtMember(m.index).MaxLength(60);
        y += kRow;
    }
    y -= kRow;
    txtMember(3).Move(1380, y, 800, kField);
    txtMember(3).MaxLength(4);
    cmdMemFindZip.Caption("...");
    cmdMemFindZip.Move(2200, y, 360, kField);
    txtMember(4).Move(2580, y, 1820, kField);
    txtMember(4).Enabled(false);
    y += kRow;
    lblBday.Caption("Birthdate");
    lblBday.Move(120, y + 30, 1200, kOption);
    dtpBday.Move(1380, y, 1700, kField);
    dtpBday.Format(ui::dtpCustom);
    dtpBday.CustomFormat("MM/dd/yyyy");
    txtBday.Move(1380, y, 1700, kField);
    txtBday.Locked(true);
    txtBday.Visible(false);

    Frame1.Caption("Update Admitting Medicare Type");
    Frame1.Move(4600, 200, 5600, 1020);
    txtMedCode.Move(120, 260, 800, kField);
    cmdHelp.Caption("...");
    cmdHelp.Move(940, 260, 360, kField);
    cmdUpdateMedicare.Caption("Update");
    cmdUpdateMedicare.Move(1360, 250, 1000, 340);
    txtMedDescription.Move(120, 620, 5360, kField);
    txtMedDescription.Locked(true);
    fraTrans.Caption("SSS -Transmittal Category");
    fraTrans.Move(4600, 1300, 5600, 640);
    const char* categories[] = {"Employed", "Pensioner", "Self Employed"};
    for (int i = 0; i < 3; ++i) {
        optOptions(i).Caption(categories[i]);
        optOptions(i).Move(120 + i * 1800, 260, 1700, kOption);
    }
    fraTrans.Visible(false);
    lblTrackingNumber.Caption("Tracking Number");
    lblTrackingNumber.Move(4600, 2100, 5600, kOption);
    lblTrackingNumber.Visible(false);

    fraEmployer.Caption("&Employer Information");
    fraEmployer.Move(60, 3960, 10400, 1500);
    lblEmplrNumber.Caption("Employer #");
    lblEmplrNumber.Move(120, 290, 1200, kOption);
    txtEmplrNumber.Move(1380, 260, 2640, kField);
    txtEmplrNumber.MaxLength(20);
    cmdEmployerList.Caption("...");
    cmdEmployerList.Move(4040, 260, 360, kField);
    lblMember(5).Caption("Employer");
    lblMember(5).Move(120, 650, 1200, kOption);
    txtMember(5).Move(1380, 620, 8900, kField);
    txtMember(5).MaxLength(60);
    lblMember(6).Caption("Address");
    lblMember(6).Move(120, 1010, 1200, kOption);
    txtMember(6).Move(1380, 980, 8900, kField);
    txtMember(6).MaxLength(70);

    // The pay-to options, at the right end of the tab strip.
    GEBA(1).Caption("");
    GEBA(1).Move(13600, 0, 3400, 620);
    optDC(0).Caption("Pay to the Doctor");
    optDC(0).Move(120, 60, 3000, kOption);
    optDC(1).Caption("Pay to the Chief");
    optDC(1).Move(120, 330, 3000, kOption);
    optDC(0).Value(true);
    GEBA(1).Visible(false);

    // The member page reads down the member boxes, then the employer's list button, number, name, address.
    std::vector<int> places;
    const std::initializer_list<ui::Control*> order = {
        &txtMemNumber,  &cmdMemberList,   &txtMember(0),   &txtMember(7), &txtMember(8),
        &txtMember(1),  &txtMember(2),    &txtMember(3),   &cmdMemFindZip, &txtMember(4),
        &dtpBday,       &txtBday,         &txtMedCode,     &cmdHelp,       &cmdUpdateMedicare,
        &txtMedDescription, &optOptions(0), &optOptions(1), &optOptions(2), &cmdEmployerList,
        &txtEmplrNumber, &txtMember(5),   &txtMember(6)};
    for (ui::Control* c : order)
        places.push_back(c->TabIndex());
    std::sort(places.begin(), places.end());
    int i = 0;
    for (ui::Control* c : order)
        c->TabIndex(places[i++]);
}

void frmEntry::DesignDiagnosisPage() {
    fraAdmDx.Caption("&Admission Diagnosis");
    fraAdmDx.Move(60, 0, 13400, 1080);
    txtAdmDx.Move(120, 250, 13160, 740);
    txtAdmDx.MultiLine(true);
    txtAdmDx.MaxLength(5000);
    fraDx.Caption("&Diagnosis");
    fraDx.Move(60, 1140, 13400, 4000);
    geDx.Move(120, 250, 13160, 3660);
    Frame2(1).Caption("");
    Frame2(1).Move(60, 5200, 13400, 900);
    lblRVS.Caption("Relative Values Scale");
    lblRVS.Move(120, 200, 2000, kOption);
    txtRVS.Move(2150, 170, 4000, kField);
    txtRVS.MaxLength(5000);
    lblIllnessCode.Caption("Illness Code");
    lblIllnessCode.Move(6400, 200, 1400, kOption);
    txtIllnessCode.Move(7850, 170, 4000, kField);
    txtIllnessCode.MaxLength(5000);
    cmdICDSearch.Caption("&ICD10 Search Diagnosis");
    cmdICDSearch.Move(13600, 60, 3500, 500);
    cmdMedDiag.Caption("&Medical Records Diagnosis");
    cmdMedDiag.Move(13600, 620, 3500, 500);
}

void frmEntry::DesignChargesPage() {
    fraCharges.Caption("&Actual Charges and Medicare Claim Entry");
    fraCharges.Move(60, 0, 14000, 3000);
    geCharges.Move(120, 250, 13760, 2660);
    lblMember(11).Caption("Footer Remarks");
    lblMember(11).Move(60, 3100, 2000, kOption);
    txtFooter.Move(60, 3380, 14000, 900);
    txtFooter.MultiLine(true);
    txtFooter.BackColor(ui::vbInfoBackground);
}

void frmEntry::DesignDoctorsPage() {
    fraDoctors.Caption("&Physicians / Surgeons / Anesthesiologist Entry");
    fraDoctors.Move(60, 0, 17200, 5400);
    geDoctors.Move(120, 250, 16960, 5060);
    Command1.Caption("&Medical Records Procedures");
    Command1.Move(10000, 5520, 3000, 450);
    cmdServicesEntry.Caption("Services");
    cmdServicesEntry.Move(13100, 5520, 1800, 450);
    cmdOrder.Caption("Update Order");
    cmdOrder.Move(15000, 5520, 1900, 450);
}

void frmEntry::DesignButtonBar() {
    const int top = 9840;
    Label1(6).Caption("Case Type");
    Label1(6).Move(120, top + 40, 1000, kOption);
    cmbPackage.Move(1150, top, 4400, kField);
    cmbPackage.Style(ui::vbComboDropdownList);
    cmbPackageID.Move(1150, top + 400, 1200, kField);
    cmbPackageID.Style(ui::vbComboDropdownList);
    cmbPackageID.Visible(false);
    lblStatus.Caption("Status Message");
    lblStatus.Move(5700, top + 40, 3200, kOption);
    struct Button {
        ui::CommandButton* button;
        const char* caption;
        int left;
    };
    // "E-Claims" takes the place of "&Print Form 2" while the on-line check has not run.
    const Button buttons[] = {{&cmdCharges, "Print &Charges", 9000},
                              {&cmdPrintClaim, "&Print Form 2", 10700},
                              {&cmdChkMDR, "E-Claims", 10700},
                              {&cmdSave, "&Save", 12400},
                              {&cmdCancel, "&Close", 14100}};
    for (const Button& b : buttons) {
        b.button->Caption(b.caption);
        b.button->Move(b.left, top - 60, 1600, 450);
    }
    cmdChkMDR.Visible(false);
}

void frmEntry::DesignHiddenControls() {
    // The frame of the client hospital's "pay or service" choice, at the window's top edge.
    GEBA(0).Caption("");
    GEBA(0).Move(9800, 0, 3000, 300);
    optPS(0).Caption("PAY");
    optPS(0).Move(120, 20, 1100, kOption);
    optPS(1).Caption("SERVICE");
    optPS(1).Move(1300, 20, 1500, kOption);
    optPS(0).Value(true);
    GEBA(0).Visible(false);

    // Below the visible part of the window.
    chkMaternity.Caption("Maternity Care Package");
    chkMaternity.Move(120, 11200, 2900, kOption);
    chkMaternity.Value(ui::vbUnchecked);

    fraWait.Caption("");
    fraWait.Move(2730, 2940, 6000, 1200);
    lblWait.Caption("Please Wait... Connecting to internet database.");
    lblWait.Move(300, 450, 5400, kOption);
    fraWait.Visible(false);

    fraPrint.Caption("Print Option");
    fraPrint.Move(10200, 7000, 7200, 2700);
    OptPrint(0).Caption("Pre-printed");
    OptPrint(0).Move(240, 300, 1500, kOption);
    OptPrint(1).Caption("Printed");
    OptPrint(1).Move(1900, 300, 1400, kOption);
    OptPrint(1).Value(true);
    Frame4.Caption("");
    Frame4.BorderStyle(0);
    Frame4.Move(3540, 200, 3540, 500);
    for (int i = 0; i < 3; ++i) {
        optHemo(i).Caption("#" + std::to_string(i + 1));
        optHemo(i).Move(120 + i * 1100, 100, 1000, kOption);
    }
    optHemo(0).Value(true);
    chkHideDoctor.Caption("Hide Doctor");
    chkHideDoctor.Move(240, 900, 2000, kOption);
    chkHideDoctor.Value(ui::vbChecked);
    chkprintTrackingNumberForm2.Caption("w/ Tracking Number");
    chkprintTrackingNumberForm2.Move(2600, 900, 2600, kOption);
    chkprintTrackingNumberForm2.Value(ui::vbChecked);
    cmdPrint.Caption("&Print");
    cmdPrint.Move(3700, 1900, 1600, 480);
    Command3.Caption("&Cancel");
    Command3.Move(5400, 1900, 1600, 480);
    fraPrint.Visible(false);
}

} // namespace entry
