#include "entry/acr/frmEntryACR.h"

#include <algorithm>
#include <vector>

namespace entry {

namespace {

constexpr int kRow = 360;    // one line of fields
constexpr int kField = 315;  // height of a text box, list or picker
constexpr int kOption = 255; // height of an option, check box or label

// The newborn care packages, as options of one frame and check boxes of another.
const char* const kNewbornCare[] = {"Essential Newborn Care", "Newborn Screening Test",
                                    "Newborn Hearing Screening Test"};

} // namespace

frmEntryACR::frmEntryACR() : ui::Form("frmEntryACR") {
    DesignLayout();
    WireSave();
    WireDiagnosisAndDoctors();
    WireDiagnosisLookUps();
    WireChargesMemberStatus();
    WireKeyboard();
    WirePrint(); // "&Print Form 2" and the print option's "&Print"
    WireOnline();
    WireWaiver();

    // Opening, closing and the page rule.
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    stMed.Click = [this](int PreviousTab) { stMed_Click(PreviousTab); };
    stMed.GotFocus = [this] { stMed_GotFocus(); };
}

// Rearranges the Tab order of `order` among the places those controls already hold, so the controls of
// one area follow each other as listed while the rest of the window keeps its order.
void frmEntryACR::ArrangeTabOrder(const std::vector<ui::Control*>& order) {
    std::vector<int> places;
    for (ui::Control* c : order)
        places.push_back(c->TabIndex());
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->TabIndex(places[i]);
}

void frmEntryACR::DesignLayout() {
    Caption("Medicare Data Entry");
    // Nearly a 1366 x 768 screen: the client area is 19980 x 10750 twips.
    Width(20100);
    Height(11200);
    KeyPreview(true);

    DesignPatientFrame();
    DesignPageContainers();
    DesignMemberPage();
    DesignDiagnosisPage();
    DesignChargesPage();
    DesignDoctorsPage();
    DesignSpecialPage();
    DesignConsentPage();
    DesignButtonBar();
    DesignHiddenControls();

    // ---- Tab order: the member page reads down the member boxes, then the employer list button (which
    // passes the focus on to the number), the number, name and address.
    ArrangeTabOrder({&txtMemNumber,  &cmdMemberList,     &txtMember(0),      &txtMember(7),  &txtMember(8),
                     &txtMember(1),  &txtMember(2),      &txtMember(3),      &cmdMemFindZip, &txtMember(4),
                     &optPat(0),     &optPat(1),         &dtpBday,           &txtBday,       &txtMedCode,
                     &cmdHelp,       &cmdUpdateMedicare, &txtMedDescription, &optOptions(0), &optOptions(1),
                     &optOptions(2), &cmdEmployerList,   &txtEmplrNumber,    &txtMember(5),  &txtMember(6)});
}

void frmEntryACR::DesignPatientFrame() {
    // ---- Patient-information frame ---------------------------------------------------------------
    fraPatInfo.Caption("&Patient Information");
    fraPatInfo.Move(60, 0, 19860, 2960);

    // First column: numbers, names, PIN, member type.
    struct Line {
        int label, box;
        const char* caption;
    };
    const Line first[] = {{0, 0, "&Admission No."}, {1, 1, "&Hospital No."}, {2, 2, "&Last Name"},
                          {10, 8, "&First Name"},   {11, 9, "&Middle Name"}, {18, 10, "Patient PIN "}};
    int y = 260;
    for (const Line& l : first) {
        lblPatInfo(l.label).Caption(l.caption);
        lblPatInfo(l.label).Move(120, y + 30, 1250, kOption);
        txtPatInfo(l.box).Move(1380, y, 2200, kField);
        y += kRow;
    }
    lblPatInfo(9).Caption("T&ype");
    lblPatInfo(9).Move(120, y + 30, 1250, kOption);
    cmbType.Move(1380, y, 2200, kField);
    cmbType.Style(ui::vbComboDropdownList);

    txtPatInfo(0).Locked(true);
    txtPatInfo(0).MaxLength(10);
    txtPatInfo(1).Locked(true);
    txtPatInfo(1).MaxLength(10);
    for (int i : {2, 8, 9})
        txtPatInfo(i).ToolTipText("Lastname, First Name MiddleName");

    // Second column: address, age, birth date, admission and discharge.
    y = 260;
    const Line second[] = {{3, 3, "&Street"}, {4, 4, "&Barangay"}};
    for (const Line& l : second) {
        lblPatInfo(l.label).Caption(l.caption);
        lblPatInfo(l.label).Move(3780, y + 30, 1450, kOption);
        txtPatInfo(l.box).Move(5200, y, 4670, kField);
        y += kRow;
    }
    lblPatInfo(5).Caption("&Zip Code");
    lblPatInfo(5).Move(3780, y + 30, 1450, kOption);
    txtPatInfo(5).Move(5200, y, 800, kField);
    txtPatInfo(5).MaxLength(4);
    cmdFindZip.Caption("...");
    cmdFindZip.Move(6020, y, 360, kField);
    txtPatInfo(6).Move(6400, y, 3470, kField);
    txtPatInfo(6).Enabled(false);
    y += kRow;
    lblPatInfo(8).Caption("A&ge");
    lblPatInfo(8).Move(3780, y + 30, 1450, kOption);
    txtPatInfo(7).Move(5200, y, 800, kField);
    txtPatInfo(7).MaxLength(3);
    UpDownAge.Move(6020, y, 255, kField);
    UpDownAge.Visible(false);
    lblBirthDate.Caption("Birth Date");
    lblBirthDate.Move(6850, y + 30, 1000, kOption);
    dpbdate(5).Move(8270, y, 1600, kField);
    dpbdate(5).Format(ui::dtpCustom);
    dpbdate(5).CustomFormat("MM/dd/yyyy");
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
        d.label->Move(3780, y + 30, 1500, kOption);
        d.date->Move(5300, y, 1550, kField);
        d.date->Format(ui::dtpCustom);
        d.date->CustomFormat("MM/dd/yyyy");
        d.timeLabel->Caption(d.timeCaption);
        d.timeLabel->Move(6900, y + 30, 1540, kOption);
        d.time->Move(8450, y, 1420, kField);
        d.time->Format(ui::dtpCustom);
        d.time->CustomFormat("hh:mm tt");
        d.time->UpDown(true);
        y += kRow;
    }

    // Third column: the option groups, confinement days and the status flags.
    fraPatSex.Caption("Sex");
    fraPatSex.Move(10000, 200, 2600, 620);
    optPatMale.Caption("Male");
    optPatMale.Move(120, 260, 950, kOption);
    optPatFemale.Caption("Female");
    optPatFemale.Move(1500, 260, 1050, kOption);
    fraCondition.Caption("&Condition");
    fraCondition.Move(10000, 880, 2600, 620);
    optCondition(0).Caption("Discharged");
    optCondition(0).Move(120, 260, 1380, kOption);
    optCondition(1).Caption("Expired");
    optCondition(1).Move(1500, 260, 1050, kOption);
    fraCase.Caption("Cas&e");
    fraCase.Move(10000, 1560, 2600, 620);
    const char* cases[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        optCase(i).Caption(cases[i]);
        optCase(i).Move(120 + i * 640, 260, 600, kOption);
    }
    fraRelationship.Caption("&Relationship");
    fraRelationship.Move(12700, 200, 2400, 960);
    const char* relations[] = {"Self", "Spouse", "Child", "Parent"};
    for (int i = 0; i < 4; ++i) {
        optRel(i).Caption(relations[i]);
        optRel(i).Move(120 + (i % 2) * 1150, 260 + (i / 2) * 330, 1100, kOption);
    }
    fraPTB.Caption("&PTB");
    fraPTB.Move(12700, 1220, 2400, 960);
    optPTBYes.Caption("Yes");
    optPTBYes.Move(120, 250, 800, kOption);
    optPTBNo.Caption("No");
    optPTBNo.Move(1000, 250, 800, kOption);
    chkCashMeds.Caption("Cash Meds.");
    chkCashMeds.Move(120, 580, 1500, kOption);
    Frame3.Caption("   Conf.");
    Frame3.Move(15200, 200, 1500, 620);
    txtDays.Move(120, 240, 700, kField);
    txtDays.Alignment(ui::vbRightJustify);
    lblPatInfo(14).Caption("Days");
    lblPatInfo(14).Move(860, 270, 560, kOption);
    struct Flag {
        ui::CheckBox* box;
        const char* caption;
    };
    const Flag flags[] = {
        {&chkDenied, "Denied"}, {&chkRTH, "RTH"}, {&chkrefile, "Tag Refiled"}, {&chkFiled, "Already Filed"}};
    y = 920;
    for (const Flag& f : flags) {
        f.box->Caption(f.caption);
        f.box->Move(15260, y, 1700, kOption);
        y += 300;
    }
}

void frmEntryACR::DesignPageContainers() {
    // ---- The tab control and its page containers -----------------------------------------------------
    stMed.Move(60, 3000, 19860, 6980);
    for (int i = 0; i < 4; ++i) {
        frmMain(i).BorderStyle(0);
        frmMain(i).Caption("");
    }
}

void frmEntryACR::DesignMemberPage() {
    // -- Page 0 "&1. Member".
    frmMain(0).Move(0, 0, 16400, 6480);
    DesignMemberFrame();
    DesignMedicareTypeFrame();
    DesignTransmittalFrame();
    DesignEmployerFrame();
    DesignAccommodationFrame();
    DesignDispositionFrame();
    DesignReferredFrame();
    DesignDeathFrame();
    DesignPayToFrame();
}

void frmEntryACR::DesignMemberFrame() {
    fraMember.Caption("&Member Information");
    fraMember.Move(60, 0, 9100, 4140);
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
    lblMember(20).Caption("Sex");
    lblMember(20).Move(120, y + 30, 1200, kOption);
    optPat(0).Caption("Male");
    optPat(0).Move(1380, y + 30, 900, kOption);
    optPat(1).Caption("Female");
    optPat(1).Move(2400, y + 30, 1000, kOption);
    y += kRow;
    lblBday.Caption("Birthdate");
    lblBday.Move(120, y + 30, 1200, kOption);
    dtpBday.Move(1380, y, 1700, kField);
    dtpBday.Format(ui::dtpCustom);
    dtpBday.CustomFormat("MM/dd/yyyy");
    txtBday.Move(3120, y, 1280, kField);
    txtBday.Visible(false);
}

void frmEntryACR::DesignMedicareTypeFrame() {
    Frame1.Caption("Update Admitting Medicare Type");
    Frame1.Move(4560, 200, 4420, 1020);
    txtMedCode.Move(120, 260, 800, kField);
    cmdHelp.Caption("...");
    cmdHelp.Move(940, 260, 360, kField);
    cmdUpdateMedicare.Caption("Update");
    cmdUpdateMedicare.Move(1360, 250, 1000, 340);
    txtMedDescription.Move(120, 620, 4180, kField);
    txtMedDescription.Locked(true);
}

void frmEntryACR::DesignTransmittalFrame() {
    fraTrans.Caption("SSS -Transmittal Category");
    fraTrans.Move(4560, 1300, 4420, 640);
    const char* categories[] = {"Employed", "Pensioner", "Self Employed"};
    for (int i = 0; i < 3; ++i) {
        optOptions(i).Caption(categories[i]);
        optOptions(i).Move(120 + i * 1400, 260, 1380, kOption);
    }
    fraTrans.Visible(false);
    lblTrackingNumber.Caption("Tracking Number");
    lblTrackingNumber.Move(4560, 2040, 4420, kOption);
    lblTrackingNumber.Visible(false);
    BarCode.Move(4560, 2340, 4420, 900);
    BarCode.BorderStyle(0);
    BarCode.Visible(false);
}

void frmEntryACR::DesignEmployerFrame() {
    fraEmployer.Caption("&Employer Information");
    fraEmployer.Move(60, 4200, 9100, 2220);
    lblEmplrNumber.Caption("Employer #");
    lblEmplrNumber.Move(120, 290, 1200, kOption);
    txtEmplrNumber.Move(1380, 260, 2640, kField);
    txtEmplrNumber.MaxLength(20);
    cmdEmployerList.Caption("...");
    cmdEmployerList.Move(4040, 260, 360, kField);
    lblMember(5).Caption("Employer");
    lblMember(5).Move(120, 650, 1200, kOption);
    txtMember(5).Move(1380, 620, 7560, kField);
    txtMember(5).MaxLength(60);
    lblMember(6).Caption("Address");
    lblMember(6).Move(120, 1010, 1200, kOption);
    txtMember(6).Move(1380, 980, 7560, 700);
    txtMember(6).MultiLine(true);
    txtMember(6).MaxLength(100);
    lblEmployerHint.Caption("(Building Number and Street Name, City/Municipality, Province, Zipcode)");
    lblEmployerHint.Move(1380, 1740, 7560, kOption);
}

void frmEntryACR::DesignAccommodationFrame() {
    Frame14(1).Caption("Type of Accomodation");
    Frame14(1).Move(9280, 0, 7060, 620);
    optAccomodation(0).Caption("Private");
    optAccomodation(0).Move(120, 260, 1500, kOption);
    optAccomodation(1).Caption("Non-Private Charity/Service) ");
    optAccomodation(1).Move(1800, 260, 3600, kOption);
}

void frmEntryACR::DesignDispositionFrame() {
    Frame14(0).Caption("Patient Disposition");
    Frame14(0).Move(9280, 680, 7060, 2280);
    const char* dispositions[] = {"Improved",  "Recovered", "Home/Discharged Against Medical Advise",
                                  "Absconded", "Expired",   "Transferred/Referred"};
    const int dispositionPlace[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}};
    for (int i = 0; i < 6; ++i) {
        optDisposition(i).Caption(dispositions[i]);
        const int col = i == 2 ? 0 : dispositionPlace[i][0];
        optDisposition(i).Move(120 + col * 3700, 260 + dispositionPlace[i][1] * 300, i == 2 ? 3560 : 3200,
                               kOption);
    }
    // Home/Discharged takes the whole width of its line: Recovered goes beside Improved.
    optDisposition(1).Move(3820, 260, 3100, kOption);
    optDisposition(2).Move(120, 560, 6800, kOption);
    optDisposition(3).Move(120, 860, 3200, kOption);
    optDisposition(4).Move(3820, 860, 3100, kOption);
    optDisposition(5).Move(120, 1160, 3200, kOption);
    optDisposition(0).Value(true);
    struct Referral {
        ui::Label* label;
        const char* caption;
        ui::TextBox* box;
    };
    const Referral referral[] = {{&lblReferringHCI, "Name of Referral HCI : ", &txtReferringHCI},
                                 {&lblReferringHCIAddress, "Address : ", &txtReferringHCIAddress},
                                 {&lblReferralReason, "Reason/s for Referral : ", &txtReferralReason},
                                 {&lblReferralIHCPAccreCode, "Accreditation Code : ", &txtReferralIHCPAccreCode}};
    int y = 1460;
    for (const Referral& r : referral) {
        r.label->Caption(r.caption);
        r.label->Move(120, y + 30, 2300, kOption);
        r.box->Move(2450, y, 4480, kField);
        r.box->Locked(true);
        y += kRow;
    }
    Frame14(0).Height(y + 100);
}

void frmEntryACR::DesignReferredFrame() {
    Frame13.Caption("Was patient referred by another Health Care Institution (HCI)?");
    Frame13.Move(9280, Frame14(0).Top() + Frame14(0).Height() + 60, 7060, 1380);
    optReferred(0).Caption("YES");
    optReferred(0).Move(120, 260, 900, kOption);
    optReferred(1).Caption("NO");
    optReferred(1).Move(1100, 260, 900, kOption);
    optReferred(1).Value(true);
    lblReferredIHCPAccreCode.Caption("ReferredIHCPAccreCode:");
    lblReferredIHCPAccreCode.Move(120, 620, 2300, kOption);
    txtReferredIHCPAccreCode.Move(2450, 590, 4480, kField);
    txtReferredIHCPAccreCode.Enabled(false);
    lblReferredHCIName.Caption(" HCI Name/Address:");
    lblReferredHCIName.Move(120, 980, 2300, kOption);
    txtReferredHCIName.Move(2450, 950, 4480, kField);
    txtReferredHCIName.Enabled(false);
}

void frmEntryACR::DesignDeathFrame() {
    frmDeathInfo.Caption("Date of Death ");
    frmDeathInfo.Move(9280, Frame13.Top() + Frame13.Height() + 60, 7060, 680);
    lblDateDeath.Caption("Date :");
    lblDateDeath.Move(120, 290, 700, kOption);
    dptDateDeath.Move(850, 260, 1700, kField);
    dptDateDeath.Format(ui::dtpCustom);
    dptDateDeath.CustomFormat("MM/dd/yyyy");
    lblTimeDeath.Caption("Time :");
    lblTimeDeath.Move(2750, 290, 700, kOption);
    dptTimeDeath.Move(3480, 260, 1500, kField);
    dptTimeDeath.Format(ui::dtpTime);
    dptTimeDeath.UpDown(true);
    frmDeathInfo.Visible(false);
}

void frmEntryACR::DesignPayToFrame() {
    GEBA(1).Caption("");
    GEBA(1).Move(16440, 60, 3300, 900);
    optDC(0).Caption("Pay to the Doctor");
    optDC(0).Move(120, 240, 3000, kOption);
    optDC(1).Caption("Pay to the Chief");
    optDC(1).Move(120, 540, 3000, kOption);
    optDC(0).Value(true);
    GEBA(1).Visible(false);
}

void frmEntryACR::DesignDiagnosisPage() {
    // -- Page 1 "&2. Diagnosis".
    frmMain(1).Move(0, 0, 16800, 6480);
    Frame2(0).Caption("ICD 10  or RVS Code");
    Frame2(0).Move(60, 0, 8300, 1000);
    lblICDFirst.Caption("First Case Rate :");
    lblICDFirst.Move(120, 290, 2050, kOption);
    txtICDFirst.Move(2200, 260, 2000, kField);
    txtICDFirst.Locked(true);
    txtICDFirstAdd.Move(4250, 260, 2000, kField);
    lblICDSecond.Caption("Second Case Rate : ");
    lblICDSecond.Move(120, 650, 2050, kOption);
    txtICDSecond.Move(2200, 620, 2000, kField);
    txtICDSecond.Locked(true);
    txtICDSeconAdd.Move(4250, 620, 2000, kField);
    Frame2(1).Caption("");
    Frame2(1).Move(8460, 0, 8280, 1000);
    lblRVS.Caption("Relative Values Scale");
    lblRVS.Move(120, 290, 2000, kOption);
    txtRVS.Move(2150, 260, 2400, kField);
    lblIllnessCode.Caption("Illness Code");
    lblIllnessCode.Move(120, 650, 2000, kOption);
    txtIllnessCode.Move(2150, 620, 2400, kField);
    fraAdmDx.Caption("&Admission Diagnosis");
    fraAdmDx.Move(60, 1060, 16680, 1020);
    txtAdmDx.Move(120, 250, 16440, 680);
    txtAdmDx.MultiLine(true);
    txtAdmDx.MaxLength(5000);
    chkHemoDiagnosis.Caption("HEMODX");
    chkHemoDiagnosis.Move(15300, 300, 1200, kOption);
    chkHemoDiagnosis.Visible(false);
    fraDx(0).Caption("&Diagnosis");
    fraDx(0).Move(60, 2140, 16680, 2980);
    geDx.Move(120, 250, 16440, 2640);
    fraDx(1).Caption("&2nd Case Rate Diagnosis");
    fraDx(1).Move(60, 5180, 13900, 1260);
    geDx2.Move(120, 250, 13660, 920);
    geDx2.FormatString("<No. |<Diagnosis |<ICD-10 Code |<RVS Code ");
    geDx2.Rows(4);
    geDx2.ColWidth(0, 500);
    geDx2.ColWidth(1, 8000);
    geDx2.ColWidth(2, 1500);
    geDx2.ColWidth(3, 1500);
    // Nothing loads, saves or prints this grid: it takes no typing, so that no diagnosis is entered only
    // to be dropped at Save.
    for (int c = 0; c < 4; ++c)
        geDx2.ColLocked(c, true);
    geDx2.ToolTipText("The diagnoses of the second case rate go in the Diagnosis grid above.");
    cmdWaiver.Caption("Print waiver");
    cmdWaiver.Move(14200, 5600, 2400, 450);
    cmdWaiver.Visible(false);
    cmdICDSearch.Caption("&ICD10 Search Diagnosis");
    cmdICDSearch.Move(16900, 60, 2860, 500);
    cmdMedDiag.Caption("&Medical Records Diagnosis");
    cmdMedDiag.Move(16900, 620, 2860, 500);
    frmWaiverRemarks.Caption("Waiver Remarks");
    frmWaiverRemarks.Move(16900, 1240, 2860, 2900);
    txtMember(9).Move(120, 250, 2620, 1100);
    txtMember(9).MultiLine(true);
    txtMember(9).MaxLength(100);
    lblWaiverORNumber.Caption("OR Number:");
    lblWaiverORNumber.Move(120, 1460, 1100, kOption);
    txtWaiverORNumber.Move(1220, 1430, 1520, kField);
    lblWaiverORAmount.Caption("Amount:");
    lblWaiverORAmount.Move(120, 1820, 1100, kOption);
    txtWaiverORAmount.Move(1220, 1790, 1520, kField);
    txtWaiverORAmount.Text("0");
    cmdSaveWaiver.Caption("&Save / Print");
    cmdSaveWaiver.Move(120, 2250, 1280, 450);
    cmdCloseWaiver.Caption("&Close");
    cmdCloseWaiver.Move(1460, 2250, 1280, 450);
    frmWaiverRemarks.Visible(false);
}

void frmEntryACR::DesignChargesPage() {
    // -- Page 2 "&3. Charges".
    frmMain(2).Move(0, 0, 19800, 6480);
    fraCharges.Caption("&Actual Charges and Medicare Claim Entry");
    fraCharges.Move(60, 0, 12000, 3000);
    geCharges.Move(120, 250, 11760, 2660);
    Frame16.Caption("Purchases/Expenses NOT included in the Health Care Institution Charges ");
    Frame16.Move(12180, 0, 7560, 3000);
    Frame17.Caption("Total cost of purchase/s for drugs/medicines and/or medical supplies.");
    Frame17.Move(120, 260, 7320, 1250);
    lblTotalDrugs.Caption("Total Amount : ");
    lblTotalDrugs.Move(240, 580, 1500, kOption);
    txtTotalDrugs.Move(1800, 550, 2200, kField);
    txtTotalDrugs.Alignment(ui::vbRightJustify);
    Frame18.Caption("Total cost of diagnostic/laboratory examinations paid for.");
    Frame18.Move(120, 1600, 7320, 1250);
    lblTotalLab.Caption("Total Amount : ");
    lblTotalLab.Move(240, 580, 1500, kOption);
    txtTotalLab.Move(1800, 550, 2200, kField);
    txtTotalLab.Alignment(ui::vbRightJustify);
    const char* payers[] = {"Member/Patient", "HMO", "(Others i.e., PCSO, Promissory note, etc."};
    Frame19.Caption("Paid by:");
    Frame19.Move(60, 3060, 12000, 620);
    Frame20.Caption("Paid by:");
    for (int i = 0; i < 3; ++i) {
        optPaidBy(i).Caption(payers[i]);
        optPaidBy(i).Move(120 + i * 2300, 260, i == 2 ? 4500 : 2200, kOption);
        optDocPaidBy(i).Caption(payers[i]);
        optDocPaidBy(i).Move(120 + i * 2300, 260, i == 2 ? 4500 : 2200, kOption);
    }
    lblMember(11).Caption("Footer Remarks");
    lblMember(11).Move(60, 3780, 2000, kOption);
    txtFooter.Move(60, 4060, 12000, 900);
    txtFooter.MultiLine(true);
    Label20.Caption("");
    Label20.Move(12180, 3060, 7560, kOption);
}

void frmEntryACR::DesignDoctorsPage() {
    // -- Page 3 "&4. Doctors".
    frmMain(3).Move(0, 0, 19800, 6480);
    fraDoctors.Caption("&Physicians / Surgeons / Anesthesiologist Entry");
    fraDoctors.Move(60, 0, 19680, 5360);
    geDoctors.Move(120, 250, 19440, 5020);
    Frame20.Move(60, 5420, 12000, 620);
    Command1.Caption("&Medical Records Procedures");
    Command1.Move(12240, 5500, 2900, 450);
    cmdServicesEntry.Caption("Services");
    cmdServicesEntry.Move(15240, 5500, 1500, 450);
    cmdOrder.Caption("Update Order");
    cmdOrder.Move(16840, 5500, 1600, 450);
}

void frmEntryACR::DesignSpecialPage() {
    // -- Page 4 "&5. Special Consideration": three columns of package frames.
    DesignRepetitiveProceduresFrame();
    DesignCataractFrame();
    DesignZBenefitFrame();
    DesignHivFrame();
    DesignAnimalBiteFrame();
    DesignMcpFrame();
    DesignLmpFrame();
    DesignTbDotsFrame();
    DesignNewbornCareOptionsFrame();
    DesignEssentialNewbornCareFrame();
    DesignNewbornScreeningFrame();
    Label21.Caption("");
    Label21.Move(60, 6000, 19700, kOption);
}

void frmEntryACR::DesignRepetitiveProceduresFrame() {
    Frame5.Caption(" For the ff. repetitive procedures, Check box that applies and enumerate the "
                   "procedure/session dates [mm-dd-yyyy]");
    Frame5.Move(60, 0, 6500, 3620);
    const char* procedures[] = {"Hemodialysis",          "Peritoneal Dialysis", "Radiotherapy (LINAC)",
                                "Radiotherapy (COBALT)", "Blood Transfusion",   "Brachytherapy",
                                "Chemotheraphy",         "Simple Debridement",  "Radiotherapy (IMRT)"};
    for (int i = 0; i < 9; ++i) {
        chkProcedure(i).Caption(procedures[i]);
        chkProcedure(i).Move(120, 300 + i * kRow, 2650, kOption);
        txtProcedures(i).Move(2800, 270 + i * kRow, 3580, kField);
        txtProcedures(i).Locked(true);
    }
}

void frmEntryACR::DesignCataractFrame() {
    Frame23.Caption("Cataract Info");
    Frame23.Move(60, 3680, 6500, 1440);
    lblCataractPreAuth.Caption("Pre-Authorization :");
    lblCataractPreAuth.Move(120, 290, 2000, kOption);
    txtCataract(0).Move(2150, 260, 4230, kField);
    lblLeftEye.Caption("Left Eye IOL :");
    lblLeftEye.Move(120, 650, 2000, kOption);
    txtCataract(1).Move(2150, 620, 2300, kField);
    dtpCataractExpiryDate(0).Move(4500, 620, 1880, kField);
    lblRightEye.Caption("Right Eye IOL :");
    lblRightEye.Move(120, 1010, 2000, kOption);
    txtCataract(2).Move(2150, 980, 2300, kField);
    dtpCataractExpiryDate(1).Move(4500, 980, 1880, kField);
    for (int i = 0; i < 2; ++i) {
        dtpCataractExpiryDate(i).Format(ui::dtpCustom);
        dtpCataractExpiryDate(i).CustomFormat("MM/dd/yyyy");
    }
}

void frmEntryACR::DesignZBenefitFrame() {
    Frame6.Caption("For Z-Benefit Package");
    Frame6.Move(60, 5180, 6500, 680);
    lblZBenefit.Caption("Code :");
    lblZBenefit.Move(120, 290, 700, kOption);
    txtZBenefit.Move(850, 260, 2220, kField);
    lblZBPPreAuthDate.Caption("Pre-Authorization Date : ");
    lblZBPPreAuthDate.Move(3180, 290, 2000, kOption);
    txtZBPPreAuthDate.Move(5200, 260, 1200, kField);
    txtZBPPreAuthDate.MaxLength(10);
}

void frmEntryACR::DesignHivFrame() {
    Frame11.Caption("For Outpatient HIV/AIDS Treatment Package");
    Frame11.Move(13180, 4300, 6580, 680);
    lblLaboratoryNumber.Caption("Laboratory No. :");
    lblLaboratoryNumber.Move(120, 290, 1700, kOption);
    txtLaboratoryNumber.Move(1850, 260, 2600, kField);
}

void frmEntryACR::DesignAnimalBiteFrame() {
    Frame8.Caption("For Animal Bite Package");
    Frame8.Move(6620, 0, 6500, 1520);
    const char* biteDays[] = {"Day 0 ARV", "Day 3 ARV", "Day 7 ARV", "RIG", "Others (Specify)"};
    for (int i = 0; i < 5; ++i) {
        const int x = 120 + (i % 3) * 2120, top = i < 3 ? 240 : 860;
        lblABPackage(i).Caption(biteDays[i]);
        lblABPackage(i).Move(x, top, 2000, kOption);
        dpABPackage(i).Move(x, top + 260, 1950, kField);
        dpABPackage(i).Format(ui::dtpCustom);
        dpABPackage(i).CustomFormat("MM/dd/yyyy");
    }
    lblMCP.Caption("MCP ");
    lblMCP.Move(4360, 860, 2000, kOption);
    txtMCP.Move(4360, 1120, 1950, kField);
}

void frmEntryACR::DesignMcpFrame() {
    Frame15.Caption("For MCP Package ");
    Frame15.Move(6620, 1580, 6500, 1000);
    for (int i = 0; i < 4; ++i) {
        const int x = 120 + (i % 2) * 3200, top = 260 + (i / 2) * 360;
        lblMCPPackage(i).Caption(std::to_string(i + 1) + " : ");
        lblMCPPackage(i).Move(x, top + 30, 400, kOption);
        dpMCPPackage(i).Move(x + 450, top, 1900, kField);
        dpMCPPackage(i).Format(ui::dtpCustom);
        dpMCPPackage(i).CustomFormat("MM/dd/yyyy");
    }
}

void frmEntryACR::DesignLmpFrame() {
    frmLMP.Caption("for LMP(Last Menstrual Period) Package");
    frmLMP.Move(6620, 2640, 6500, 680);
    lblLMP.Caption("LMP :");
    lblLMP.Move(120, 290, 700, kOption);
    dpLMP.Move(850, 260, 1800, kField);
    dpLMP.Format(ui::dtpCustom);
    dpLMP.CustomFormat("MM/dd/yyyy");
}

void frmEntryACR::DesignTbDotsFrame() {
    Frame7.Caption("For TB DOTS Package");
    Frame7.Move(6620, 3380, 6500, 1000);
    optTBDots(0).Caption("Intensive Phase");
    optTBDots(0).Move(120, 260, 2000, kOption);
    optTBDots(1).Caption("Maintenance Phase");
    optTBDots(1).Move(2300, 260, 2400, kOption);
    lblNTPCardNo.Caption("NTP Card No. : ");
    lblNTPCardNo.Move(120, 620, 1400, kOption);
    txtNTPCardNo.Move(1550, 590, 2600, kField);
    txtNTPCardNo.Enabled(false);
}

void frmEntryACR::DesignNewbornCareOptionsFrame() {
    Frame21.Caption("For Newborn Care Package");
    Frame21.Move(6620, 4440, 6500, 1000);
    optNewbornCP(0).Caption(kNewbornCare[0]);
    optNewbornCP(0).Move(120, 260, 3000, kOption);
    optNewbornCP(1).Caption(kNewbornCare[1]);
    optNewbornCP(1).Move(3250, 260, 3100, kOption);
    optNewbornCP(2).Caption(kNewbornCare[2]);
    optNewbornCP(2).Move(120, 580, 3600, kOption);
    chkNewBornHearingTest.Caption("Hearing Test");
    chkNewBornHearingTest.Move(3800, 580, 2500, kOption);
}

void frmEntryACR::DesignEssentialNewbornCareFrame() {
    Frame10.Caption("For Essential Newborn Care, (Check applicable boxes)");
    Frame10.Move(13180, 0, 6580, 1880);
    const char* care[] = {"Immediate drying of newborn",
                          "Early skin-to-skin contact",
                          "Timely cord clamping",
                          "Eye prophylaxis",
                          "Weighing of the newborn",
                          "Vitamin K administration",
                          "BCG vaccination",
                          "Non-separation of mother/baby for early breastfeeding initiation",
                          "Hepatitis B vaccination"};
    for (int i = 0; i < 9; ++i) {
        chkEssentialNBCare(i).Caption(care[i]);
        if (i == 7)
            chkEssentialNBCare(i).Move(120, 260 + 4 * 300, 6340, kOption);
        else {
            const int slot = i == 8 ? 7 : i;
            chkEssentialNBCare(i).Move(120 + (slot % 2) * 3220, 260 + (slot / 2) * 300, 3100, kOption);
        }
    }
}

void frmEntryACR::DesignNewbornScreeningFrame() {
    Frame9.Caption("For Newborn Care Package");
    Frame9.Move(13180, 1940, 6580, 2300);
    for (int i = 0; i < 3; ++i) {
        chkNewbornCP(i).Caption(kNewbornCare[i]);
        chkNewbornCP(i).Move(120, 260 + i * 330, 3600, kOption);
    }
    lblFilterCardNo.Caption("FIlter Card No. : ");
    lblFilterCardNo.Move(3400, 620, 1600, kOption);
    txtFilterCardNo.Move(5000, 590, 1460, kField);
    txtFilterCardNo.Enabled(false);
    lblNHSRegCardNo.Caption("Registry Card No. : ");
    lblNHSRegCardNo.Move(360, 1260, 2100, kOption);
    txtNHSRegCardNo.Move(2500, 1230, 2400, kField);
    txtNHSRegCardNo.Enabled(false);
    struct Ear {
        ui::Label* label;
        const char* caption;
        ui::CheckBox *pass, *refer, *notPerformed;
    };
    const Ear ears[] = {{&lblRightEar, "Right Ear", &chkNHSTRightEarP, &chkNHSTRightEarR, &chkNHSTRightEarNP},
                        {&lblLeftEar, "Left Ear", &chkNHSTLeftEarP, &chkNHSTLeftEarR, &chkNHSTLeftEarNP}};
    int y = 1640;
    for (const Ear& e : ears) {
        e.label->Caption(e.caption);
        e.label->Move(360, y, 1100, kOption);
        e.pass->Caption("Pass");
        e.pass->Move(1500, y, 900, kOption);
        e.refer->Caption("Refer");
        e.refer->Move(2500, y, 900, kOption);
        e.notPerformed->Caption("Not Performed");
        e.notPerformed->Move(3500, y, 1700, kOption);
        y += 300;
    }
}

void frmEntryACR::DesignConsentPage() {
    // -- Page 5 "&6. Consent to APRs".
    Frame24.Caption("Consent to Access Patients Record/s");
    Frame24.Move(60, 0, 19680, 3300);
    Frame25.Caption("Relationship of the representative to the member/patient");
    Frame25.Move(120, 300, 9600, 1200);
    const char* representatives[] = {"Spouse", "Child", "Parent", "Sibling", "Others", "N/A"};
    for (int i = 0; i < 6; ++i) {
        optRepresentativeRel(i).Caption(representatives[i]);
        optRepresentativeRel(i).Move(120 + i * 1400, 280, 1300, kOption);
    }
    optRepresentativeRel(5).Value(true);
    lblRelationshipDescription.Caption("Specify : ");
    lblRelationshipDescription.Move(120, 690, 1000, kOption);
    txtRelationshipDescription.Move(1150, 660, 8300, kField);
    txtRelationshipDescription.Enabled(false);
    Frame26.Caption("Reason for signing on behalf of member/patient");
    Frame26.Move(9840, 300, 9720, 1200);
    optResonForSigning(0).Caption("Patient is Incapacitated");
    optResonForSigning(0).Move(120, 280, 2800, kOption);
    optResonForSigning(1).Caption("Others");
    optResonForSigning(1).Move(3000, 280, 1200, kOption);
    optResonForSigning(2).Caption("N/A");
    optResonForSigning(2).Move(4300, 280, 1000, kOption);
    optResonForSigning(2).Value(true);
    lblReasonforSigning.Caption("Specify : ");
    lblReasonforSigning.Move(120, 690, 1000, kOption);
    txtReasonforSigning.Move(1150, 660, 8420, kField);
    txtReasonforSigning.Enabled(false);
    Frame27.Caption("Thumbmark");
    Frame27.Move(120, 1600, 9600, 680);
    const char* thumbs[] = {"Member/Patient", "Representative", "N/A"};
    for (int i = 0; i < 3; ++i) {
        optThumbMark(i).Caption(thumbs[i]);
        optThumbMark(i).Move(120 + i * 2200, 280, 2000, kOption);
    }
    optThumbMark(2).Value(true);
    Frame28.Caption("");
    Frame28.Move(9840, 1600, 9720, 1500);
    lblConsentSB.Caption("Consent Signed By :");
    lblConsentSB.Move(120, 280, 1800, kOption);
    OptConsentSB(0).Caption("Patient");
    OptConsentSB(0).Move(3600, 280, 1300, kOption);
    OptConsentSB(1).Caption("Representative");
    OptConsentSB(1).Move(5000, 280, 2000, kOption);
    lblConsentARName.Caption("Name of Authorized Representative:");
    lblConsentARName.Move(120, 660, 3400, kOption);
    txtConsentARName.Move(3600, 630, 5980, kField);
    lblConsentDateSigned.Caption("Date Signed : ");
    lblConsentDateSigned.Move(120, 1060, 1500, kOption);
    dtpConsentDateSigned.Move(3600, 1030, 2200, kField);
    dtpConsentDateSigned.Format(ui::dtpCustom);
    dtpConsentDateSigned.CustomFormat("MM/dd/yyyy");
}

void frmEntryACR::DesignButtonBar() {
    // ---- Button bar ------------------------------------------------------------------------------------
    Frame12.Caption("");
    Frame12.Move(60, 10000, 19860, 740);
    Label1(6).Caption("1st Case Rate");
    Label1(6).Move(120, 130, 1400, kOption);
    cmbPackage(0).Move(1550, 100, 4000, kField);
    Label1(0).Caption("2nd Case Rate");
    Label1(0).Move(5700, 130, 1400, kOption);
    cmbPackage(1).Move(7130, 100, 4000, kField);
    for (int i = 0; i < 2; ++i) {
        cmbPackage(i).Style(ui::vbComboDropdown);
        cmbPackageID(i).Style(ui::vbComboDropdown);
        cmbPackageID(i).Move(1350 + i * 5580, 420, 1200, kField);
        cmbPackageID(i).Visible(false);
    }
    lblStatus.Caption("Status Message");
    lblStatus.Move(120, 460, 11000, kOption);
    struct Button {
        ui::CommandButton* button;
        const char* caption;
    };
    const Button buttons[] = {{&cmdPrintClaim, "&Print Form 2"},
                              {&cmdCharges, "Print &Charges"},
                              {&cmdChkMDR, "E-Claims"},
                              {&cmdSave, "&Save"},
                              {&cmdCancel, "&Close"}};
    int x = 11280;
    for (const Button& b : buttons) {
        b.button->Caption(b.caption);
        b.button->Move(x, 140, 1600, 480);
        x += 1700;
    }
    cmdChkMDR.Visible(false);
}

void frmEntryACR::DesignHiddenControls() {
    // ---- Controls outside the areas, most of them hidden ---------------------------------------------
    for (int i = 0; i < 2; ++i) {
        cmbTotalMedicare(i).Style(ui::vbComboDropdown);
        cmbTotalMedicare(i).Move(15500 + i * 1300, 2500, 1200, kField);
        cmbTotalMedicare(i).Visible(false);
        cmbTotalPF(i).Style(ui::vbComboDropdown);
        cmbTotalPF(i).Move(15500 + i * 1300, 2100, 1200, kField);
        cmbTotalPF(i).Visible(false);
    }
    txtPF.Move(18200, 2100, 1200, kField);
    txtPF.Visible(false);
    chkMaternity.Caption("Maternity Care Package");
    chkMaternity.Move(16850, 320, 2900, kOption);
    GEBA(0).Caption("");
    GEBA(0).Move(16800, 1400, 2900, 600);
    optPS(0).Caption("PAY");
    optPS(0).Move(120, 240, 1100, kOption);
    optPS(1).Caption("SERVICE");
    optPS(1).Move(1300, 240, 1500, kOption);
    optPS(0).Value(true);
    GEBA(0).Visible(false);

    fraWait.Caption("");
    fraWait.Move(2730, 2940, 6000, 1200);
    lblWait.Caption("Please Wait... Connecting to internet database.");
    lblWait.Move(900, 450, 4900, kOption);
    imgWait.Move(120, 300, 600, 600);
    fraWait.Visible(false);

    fraPrint.Caption("Print Option");
    fraPrint.Move(6000, 3600, 7200, 2700);
    fraPrintKind.Caption("Form");
    fraPrintKind.Move(120, 260, 3300, 680);
    OptPrint(0).Caption("Pre-printed");
    OptPrint(0).Move(120, 280, 1500, kOption);
    OptPrint(1).Caption("Printed");
    OptPrint(1).Move(1700, 280, 1400, kOption);
    OptPrint(1).Value(true);
    fraHemoSheet.Caption("Sheet");
    fraHemoSheet.Move(3540, 260, 3540, 680);
    for (int i = 0; i < 3; ++i) {
        optHemo(i).Caption("#" + std::to_string(i + 1));
        optHemo(i).Move(120 + i * 1100, 280, 1000, kOption);
    }
    optHemo(0).Value(true);
    chkprintTrackingNumberForm2.Caption("w/ Tracking Number");
    chkprintTrackingNumberForm2.Move(240, 1100, 2600, kOption);
    chkprintTrackingNumberForm2.Value(ui::vbChecked);
    chkHideDoctor.Caption("Hide Doctor");
    chkHideDoctor.Move(3000, 1100, 2000, kOption);
    chkHideDoctor.Value(ui::vbChecked);
    cmdPrint.Caption("&Print");
    cmdPrint.Move(3700, 1900, 1600, 480);
    Command3.Caption("&Cancel");
    Command3.Move(5400, 1900, 1600, 480);
    fraPrint.Visible(false);

    frmDenied.Caption("Denied Details");
    frmDenied.Move(9100, 600, 6600, 1800);
    Label36.Caption("X");
    Label36.Move(6300, 60, 240, kOption);
    Label36.ForeColor(ui::Color{8388608});
    Label1(1).Caption("Reason of Denial");
    Label1(1).Move(120, 300, 3000, kOption);
    txtReasonForDenial.Move(120, 580, 6340, kField);
    txtRTHRemarks.Move(120, 580, 6340, kField);
    Label1(4).Caption("Date Denied");
    Label1(4).Move(120, 1000, 3000, kOption);
    dptDenied.Move(120, 1280, 2000, kField);
    dptRTH.Move(120, 1280, 2000, kField);
    for (ui::DatePicker* d : {&dptDenied, &dptRTH}) {
        d->Format(ui::dtpCustom);
        d->CustomFormat("MM/dd/yyyy");
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&txtReasonForDenial, &txtRTHRemarks, &dptDenied,
                                                              &dptRTH, &frmDenied})
        c->Visible(false);
}

} // namespace entry
