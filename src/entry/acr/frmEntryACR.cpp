/*
 * Builds the window for entering a Medicare claim entirely in code: its controls get their
 * positions, captions, length limits and starting values first, then their events are tied to
 * handlers. The layout runs from the patient frame at the top, through a tab control of six pages,
 * to a button bar at the bottom, and measures in twips. Shared layout helpers place rows of
 * fields, choices and buttons, while the figures here fit the frames around one another. Some
 * frames take their place from a frame laid just before, so the order of the layout calls matters.
 * Boxes that depend on a choice start locked, disabled or hidden, to match the choices set at the
 * start.
 */
#include "entry/acr/frmEntryACR.h"

#include <vector>

#include "entry/common/EntryLayout.h"

namespace entry {

namespace {

// The newborn care packages, as options of one frame and check boxes of another.
const char* const kNewbornCare[] = {"Essential Newborn Care", "Newborn Screening Test",
                                    "Newborn Hearing Screening Test"};

} // namespace

// The layout runs before the Wire methods on purpose: it sets option buttons and the waiver
// amount, and with the handlers not yet attached those assignments cannot set off claim logic on a
// window that is half built. A new default value belongs in the layout for the same reason.
frmEntryACR::frmEntryACR() : ui::Form("frmEntryACR"), EntryACRPatientFrame(static_cast<ui::Form&>(*this)) {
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
    // These handlers capture the bare pointer to the form, so they hold good as long as the form
    // stays at the address where it was constructed.
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    stMed.Click = [this](int PreviousTab) { stMed_Click(PreviousTab); };
    stMed.GotFocus = [this] { stMed_GotFocus(); };
}

// Passes the list on unchanged. The pointers are borrowed from the form's own controls, and their
// order in the list is the order asked for.
void frmEntryACR::ArrangeTabOrder(const std::vector<ui::Control*>& order) {
    common::ArrangeTabOrder(order);
}

// The window's size comes first, then the areas from top to bottom, and the tab order last. The
// page methods can't be shuffled freely: the member page's right column is stacked by reading back
// the heights of frames already laid. The tab list also names controls that start hidden, such as
// txtBday, so they have their place in the order once shown.
void frmEntryACR::DesignLayout() {
    Caption("Medicare Data Entry");
    // Nearly a 1366 x 768 screen: the client area is 19980 x 10750 twips.
    Width(20100);
    Height(11200);
    // Lets the form see a keystroke before the control that has the focus, which form-wide keys
    // depend on.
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
    // First column: numbers, names, PIN, member type.
    LayPatientNames(*this, 0, 19860, 2960, {120, 1250, 1380, 2200}, true);
    for (int i : {2, 8, 9})
        txtPatInfo(i).ToolTipText("Lastname, First Name MiddleName");

    // Second column: address, age, birth date, admission and discharge.
    const int age = LayPatientAddress(*this, {3780, 1450, 5200, 4670}, 260, 800, {3, 4, 5, 8});
    // Here age is a vertical position, not a number of years: the address block returns the line
    // on which the next field goes. The birth date takes that line and the admission and discharge
    // lines start one row below, so a row added to the address block pushes these down with it.
    common::LayFields({6850, 1000, 8270, 1600}, age, {{lblBirthDate, "Birth Date", dpbdate(5)}});
    common::DateFormat(dpbdate(5), "MM/dd/yyyy");
    // The birth date is the patient record's, kept by billing: shown here, never taken from this window.
    dpbdate(5).Enabled(false);
    // The ampersands give the four captions the access keys T, I, D and E, which is why they stand
    // inside the words: "Date" and "Time" occur twice and their first letters would clash.
    common::LayDateTimeLines(
        {3780, 1500, 5300, 1550, 6900, 1540, 8450, 1420}, age + common::kRow,
        {{lblDateAdmitted, "Date Admi&tted", dtpAdm, lblTimeAdmitted, "T&ime Admitted", dpAdmTime},
         {lblDateDischarged, "Date &Discharged", dtpDcr, lblTimeDischarged, "Tim&e Discharged", dpDcrTime}});

    // Third column: the option groups, confinement days and the status flags.
    LayPatientOptions(*this, {10000, 2600, 12700, 2400, 15200, 1500, 1050, 1380, 1500, 1050, 640, 600, 1150, 1100});
    Frame3.Caption("   Conf.");
    txtDays.Alignment(ui::vbRightJustify);
    // The six figures are left, top, step across, step down, choices in a line, and width. Here
    // the four flags stand one to a line, at 920, 1220, 1520 and 1820.
    common::LayChoices({&chkDenied, &chkRTH, &chkrefile, &chkFiled},
                       {"Denied", "RTH", "Tag Refiled", "Already Filed"}, {15260, 920, 0, 300, 1, 1700});
}

// The heights are chained by hand: the patient frame is 2960 tall, the tab control starts at 3000
// and ends at 9980, and the button bar begins at 10000. Making one taller means moving those below
// it. The loop strips border and caption from the containers of pages 0 to 3, so that they don't
// show as frames; the last two pages place their frames without one.
void frmEntryACR::DesignPageContainers() {
    // ---- The tab control and its page containers -----------------------------------------------------
    stMed.Move(60, 3000, 19860, 6980);
    for (int i = 0; i < 4; ++i) {
        frmMain(i).BorderStyle(0);
        frmMain(i).Caption("");
    }
}

// The page is 16400 wide, less than the tab control's 19860. The strip left on its right takes the
// pay-to frame, so widening this container would run into it.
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
    // The shared layout returns the line for txtBday, so the box follows when the member fields
    // above it change. It starts hidden; dtpBday is the birth date control in view.
    const int y = LayMemberFrame(*this, 9100, 4140);
    txtBday.Move(3120, y, 1280, common::kField);
    txtBday.Visible(false);
}

void frmEntryACR::DesignMedicareTypeFrame() {
    LayMemberTypeFrames(*this, 4560, 4420, 1400, 1380, 2040);
}

// The left edge 4560 and the width 4420 repeat the figures DesignMedicareTypeFrame hands to the
// shared layout. Change them in both places, or the bar code no longer lines up with its frame.
void frmEntryACR::DesignTransmittalFrame() {
    // The tracking number's bar code beneath its label (the frame and the label are the member type's).
    BarCode.Move(4560, 2340, 4420, 900);
    BarCode.BorderStyle(0);
    BarCode.Visible(false);
}

void frmEntryACR::DesignEmployerFrame() {
    LayEmployerFrame(*this, 4200, 9100, 2220, 7560);
    // The shared layout's address box is made taller here so that a long address wraps. The limit
    // of 100 characters holds for the whole text, line breaks included, and the hint below has to
    // stay clear of the taller box.
    txtMember(6).Height(700);
    txtMember(6).MultiLine(true);
    txtMember(6).MaxLength(100);
    lblEmployerHint.Caption("(Building Number and Street Name, City/Municipality, Province, Zipcode)");
    lblEmployerHint.Move(1380, 1740, 7560, common::kOption);
}

void frmEntryACR::DesignAccommodationFrame() {
    common::LayFrame(Frame14(1), "Type of Accomodation", 9280, 0, 7060, 620);
    common::LayChoices({&optAccomodation(0)}, {"Private"}, {120, 260, 0, 0, 1, 1500});
    common::LayChoices({&optAccomodation(1)}, {"Non-Private Charity/Service) "}, {1800, 260, 0, 0, 1, 3600});
    // A claim without a confinement record is saved, and printed on Claim Form 2, as Non-Private: the window
    // shows that choice rather than neither.
    optAccomodation(1).Value(true);
}

// One call to LayChoices gives its choices a single width and step, so lines of different shape
// need calls of their own. The indexes follow the captions: 0 Improved, 1 Recovered, 2
// Home/Discharged, 3 Absconded, 4 Expired, 5 Transferred/Referred. Reordering the captions would
// change what a stored or tested index means.
void frmEntryACR::DesignDispositionFrame() {
    common::LayFrame(Frame14(0), "Patient Disposition", 9280, 680, 7060, 2280);
    // Home/Discharged takes the whole width of its line: Recovered goes beside Improved.
    common::LayChoices({&optDisposition(0), &optDisposition(1)}, {"Improved", "Recovered"},
                       {120, 260, 3700, 0, 2, 3200});
    common::LayChoices({&optDisposition(2)}, {"Home/Discharged Against Medical Advise"},
                       {120, 560, 0, 0, 1, 6800});
    common::LayChoices({&optDisposition(3), &optDisposition(4), &optDisposition(5)},
                       {"Absconded", "Expired", "Transferred/Referred"}, {120, 860, 3700, 300, 2, 3200});
    // The two choices of the right column start at 120 + 3700 = 3820. With the width cut from 3200
    // to 3100 they end at 6920, which keeps them clear of the border of the 7060 wide frame.
    for (int i : {1, 4})
        optDisposition(i).Width(3100);
    optDisposition(0).Value(true);
    const int y =
        common::LayFields({120, 2300, 2450, 4480}, 1460,
                          {{lblReferringHCI, "Name of Referral HCI : ", txtReferringHCI},
                           {lblReferringHCIAddress, "Address : ", txtReferringHCIAddress},
                           {lblReferralReason, "Reason/s for Referral : ", txtReferralReason},
                           {lblReferralIHCPAccreCode, "Accreditation Code : ", txtReferralIHCPAccreCode}});
    // Locked to agree with the starting choice, Improved, which has no referral to describe. A
    // locked box still shows its text, unlike a hidden one.
    for (ui::TextBox* box : {&txtReferringHCI, &txtReferringHCIAddress, &txtReferralReason, &txtReferralIHCPAccreCode})
        box->Locked(true);
    // The height of 2280 given above is provisional. The final one is the line returned after the
    // four referral fields plus a margin of 100, and it must be set before the next frame reads
    // it.
    Frame14(0).Height(y + 100);
}

// Has to run after DesignDispositionFrame, since its top is that frame's bottom plus 60. Run
// earlier, it would take its place from a frame not yet laid. NO is chosen at the start, so the
// two boxes for the referring institution start disabled.
void frmEntryACR::DesignReferredFrame() {
    common::LayFrame(Frame13, "Was patient referred by another Health Care Institution (HCI)?", 9280,
                     Frame14(0).Top() + Frame14(0).Height() + 60, 7060, 1380);
    common::LayChoices(common::Elements(optReferred, 2), {"YES", "NO"}, {120, 260, 980, 0, 2, 900});
    optReferred(1).Value(true);
    common::LayFields({120, 2300, 2450, 4480}, 590,
                      {{lblReferredIHCPAccreCode, "ReferredIHCPAccreCode:", txtReferredIHCPAccreCode},
                       {lblReferredHCIName, " HCI Name/Address:", txtReferredHCIName}});
    txtReferredIHCPAccreCode.Enabled(false);
    txtReferredHCIName.Enabled(false);
}

// Stacked under the referral frame in the same way, so it must come after DesignReferredFrame. It
// starts hidden because the starting disposition is not Expired.
void frmEntryACR::DesignDeathFrame() {
    common::LayFrame(frmDeathInfo, "Date of Death ", 9280, Frame13.Top() + Frame13.Height() + 60, 7060, 680);
    common::LayFields({120, 700, 850, 1700}, 260, {{lblDateDeath, "Date :", dptDateDeath}});
    common::DateFormat(dptDateDeath, "MM/dd/yyyy");
    common::LayFields({2750, 700, 3480, 1500}, 260, {{lblTimeDeath, "Time :", dptTimeDeath}});
    dptTimeDeath.Format(ui::dtpTime);
    // Gives the time up and down arrows in place of the drop-down calendar, which is of no use for
    // picking a time.
    dptTimeDeath.UpDown(true);
    frmDeathInfo.Visible(false);
}

// Stands in the strip beside the member page: 16440 is just past the page's 16400, and 16440 +
// 3300 = 19740 stays within the tab control.
void frmEntryACR::DesignPayToFrame() {
    LayPayTo(*this, 16440, 60, 3300, 900, 240, 300, 3000);
}

// The frames are stacked with gaps of 60: 0 to 1000, 1060 to 2080, 2140 to 5120 and 5180 to 6440,
// on a page 6480 tall. There are 40 twips to spare, so a taller frame has to take its height from
// another. The look-ups and the waiver remarks start at 16900, to the right of this 16800 wide
// page.
void frmEntryACR::DesignDiagnosisPage() {
    // -- Page 1 "&2. Diagnosis".
    frmMain(1).Move(0, 0, 16800, 6480);
    common::LayFrame(Frame2(0), "ICD 10  or RVS Code", 60, 0, 8300, 1000);
    common::LayFields({120, 2050, 2200, 2000}, 260,
                      {{lblICDFirst, "First Case Rate :", txtICDFirst},
                       {lblICDSecond, "Second Case Rate : ", txtICDSecond}});
    txtICDFirst.Locked(true);
    txtICDSecond.Locked(true);
    txtICDFirstAdd.Move(4250, 260, 2000, common::kField);
    txtICDSeconAdd.Move(4250, 620, 2000, common::kField);
    common::LayFrame(Frame2(1), "", 8460, 0, 8280, 1000);
    common::LayFields(
        {120, 2000, 2150, 2400}, 260,
        {{lblRVS, "Relative Values Scale", txtRVS}, {lblIllnessCode, "Illness Code", txtIllnessCode}});
    common::LayFramed(fraAdmDx, "&Admission Diagnosis", 60, 1060, 16680, 1020, txtAdmDx);
    txtAdmDx.MultiLine(true);
    txtAdmDx.MaxLength(5000);
    common::LayChoices({&chkHemoDiagnosis}, {"HEMODX"}, {15300, 300, 0, 0, 1, 1200});
    chkHemoDiagnosis.Visible(false);
    common::LayFramed(fraDx(0), "&Diagnosis", 60, 2140, 16680, 2980, geDx);
    common::LayFramed(fraDx(1), "&2nd Case Rate Diagnosis", 60, 5180, 13900, 1260, geDx2);
    // The bars separate four columns and each "<" aligns its column to the left. The caption
    // string, the widths and the locking loop below all count columns 0 to 3 and have to change
    // together.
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
    common::LayButtons(5600, 2400, 450, {{cmdWaiver, "Print waiver", 14200}});
    cmdWaiver.Visible(false);
    LayDiagnosisLookUps(*this, 16900, 2860);
    common::LayFrame(frmWaiverRemarks, "Waiver Remarks", 16900, 1240, 2860, 2900);
    txtMember(9).Move(120, 250, 2620, 1100);
    txtMember(9).MultiLine(true);
    txtMember(9).MaxLength(100);
    common::LayFields({120, 1100, 1220, 1520}, 1430,
                      {{lblWaiverORNumber, "OR Number:", txtWaiverORNumber},
                       {lblWaiverORAmount, "Amount:", txtWaiverORAmount}});
    // Starts as "0" rather than blank, so that the box holds a number even when the clerk leaves
    // it alone.
    txtWaiverORAmount.Text("0");
    common::LayButtons(2250, 1280, 450,
                       {{cmdSaveWaiver, "&Save / Print", 120}, {cmdCloseWaiver, "&Close", 1460}});
    frmWaiverRemarks.Visible(false);
}

// Two frames share the width, 60 to 12060 and 12180 to 19740. Frames inside a frame count from
// that frame's own corner, which is why the drugs and laboratory totals can use the same field
// figures.
void frmEntryACR::DesignChargesPage() {
    // -- Page 2 "&3. Charges".
    frmMain(2).Move(0, 0, 19800, 6480);
    common::LayFramed(fraCharges, "&Actual Charges and Medicare Claim Entry", 60, 0, 12000, 3000, geCharges);
    common::LayFrame(Frame16, "Purchases/Expenses NOT included in the Health Care Institution Charges ",
                     12180, 0, 7560, 3000);
    common::LayFrame(Frame17, "Total cost of purchase/s for drugs/medicines and/or medical supplies.", 120,
                     260, 7320, 1250);
    common::LayFields({240, 1500, 1800, 2200}, 550, {{lblTotalDrugs, "Total Amount : ", txtTotalDrugs}});
    txtTotalDrugs.Alignment(ui::vbRightJustify);
    common::LayFrame(Frame18, "Total cost of diagnostic/laboratory examinations paid for.", 120, 1600, 7320,
                     1250);
    common::LayFields({240, 1500, 1800, 2200}, 550, {{lblTotalLab, "Total Amount : ", txtTotalLab}});
    txtTotalLab.Alignment(ui::vbRightJustify);
    const std::vector<std::string> payers = {"Member/Patient", "HMO", "(Others i.e., PCSO, Promissory note, etc."};
    common::LayFrame(Frame19, "Paid by:", 60, 3060, 12000, 620);
    Frame20.Caption("Paid by:");
    // Both sets of options get the same payers in the same order, so an index means the same payer
    // in either. The choices start at 120, 2420 and 4720, and the last is widened to 4500 for its
    // long caption, ending at 9220. Frame20 gets its caption here but its place in
    // DesignDoctorsPage.
    for (auto* paidBy : {&optPaidBy, &optDocPaidBy}) {
        common::LayChoices(common::Elements(*paidBy, 3), payers, {120, 260, 2300, 0, 3, 2200});
        (*paidBy)(2).Width(4500);
    }
    LayFooter(*this, 3780, 12000);
    Label20.Caption("");
    Label20.Move(12180, 3060, 7560, common::kOption);
}

void frmEntryACR::DesignDoctorsPage() {
    // -- Page 3 "&4. Doctors".
    frmMain(3).Move(0, 0, 19800, 6480);
    common::LayFramed(fraDoctors, "&Physicians / Surgeons / Anesthesiologist Entry", 60, 0, 19680, 5360,
                      geDoctors);
    Frame20.Move(60, 5420, 12000, 620);
    // The common width is given as 0 because each button brings its own as the last value. The
    // first ends at 12240 + 2900 = 15140, 100 short of the next, and that gap is kept between the
    // second and third as well.
    common::LayButtons(5500, 0, 450,
                       {{Command1, "&Medical Records Procedures", 12240, nullptr, 2900},
                        {cmdServicesEntry, "Services", 15240, nullptr, 1500},
                        {cmdOrder, "Update Order", 16840, nullptr, 1600}});
}

// The columns run from 60 to 6560, 6620 to 13120 and 13180 to 19760. Within a column each frame's
// top is written out as the previous bottom plus 60, as in 0 + 3620 + 60 = 3680 for the cataract
// frame. Nothing is computed, so a change of height means correcting the frames below by hand. The
// longest column ends at 5860, above Label21 at 6000.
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
    Label21.Move(60, 6000, 19700, common::kOption);
}

void frmEntryACR::DesignRepetitiveProceduresFrame() {
    common::LayFrame(Frame5,
                     " For the ff. repetitive procedures, Check box that applies and enumerate the "
                     "procedure/session dates [mm-dd-yyyy]",
                     60, 0, 6500, 3620);
    common::LayChoices(common::Elements(chkProcedure, 9),
                       {"Hemodialysis", "Peritoneal Dialysis", "Radiotherapy (LINAC)",
                        "Radiotherapy (COBALT)", "Blood Transfusion", "Brachytherapy", "Chemotheraphy",
                        "Simple Debridement", "Radiotherapy (IMRT)"},
                       {120, 300, 0, common::kRow, 1, 2650});
    // Box i belongs to check box i: both step down by the same row, the box starting 30 higher
    // because it is the taller control. The captions' order is therefore the order of the dates,
    // which is why the IMRT radiotherapy stands last and not with the other two.
    for (int i = 0; i < 9; ++i) {
        txtProcedures(i).Move(2800, 270 + i * common::kRow, 3580, common::kField);
        txtProcedures(i).Locked(true);
    }
}

void frmEntryACR::DesignCataractFrame() {
    common::LayFrame(Frame23, "Cataract Info", 60, 3680, 6500, 1440);
    // The fourth value widens the pre-authorization box alone to 4230, so it ends at 2150 + 4230 =
    // 6380, level with the expiry dates at 4500 + 1880.
    common::LayFields({120, 2000, 2150, 2300}, 260,
                      {{lblCataractPreAuth, "Pre-Authorization :", txtCataract(0), 4230},
                       {lblLeftEye, "Left Eye IOL :", txtCataract(1)},
                       {lblRightEye, "Right Eye IOL :", txtCataract(2)}});
    // The dates stand on the two eye lines, so their indexes run one behind the boxes: date 0 goes
    // with txtCataract(1), the left eye, and date 1 with txtCataract(2), the right.
    for (int i = 0; i < 2; ++i) {
        dtpCataractExpiryDate(i).Move(4500, 620 + i * common::kRow, 1880, common::kField);
        common::DateFormat(dtpCataractExpiryDate(i), "MM/dd/yyyy");
    }
}

void frmEntryACR::DesignZBenefitFrame() {
    common::LayFrame(Frame6, "For Z-Benefit Package", 60, 5180, 6500, 680);
    common::LayFields({120, 700, 850, 2220}, 260, {{lblZBenefit, "Code :", txtZBenefit}});
    common::LayFields({3180, 2000, 5200, 1200}, 260,
                      {{lblZBPPreAuthDate, "Pre-Authorization Date : ", txtZBPPreAuthDate}});
    // Ten characters is the length of a date written mm/dd/yyyy. This is a plain text box, so the
    // limit bounds the length and does not check that the text is a date.
    txtZBPPreAuthDate.MaxLength(10);
}

void frmEntryACR::DesignHivFrame() {
    common::LayFrame(Frame11, "For Outpatient HIV/AIDS Treatment Package", 13180, 4300, 6580, 680);
    common::LayFields({120, 1700, 1850, 2600}, 260,
                      {{lblLaboratoryNumber, "Laboratory No. :", txtLaboratoryNumber}});
}

void frmEntryACR::DesignAnimalBiteFrame() {
    common::LayFrame(Frame8, "For Animal Bite Package", 6620, 0, 6500, 1520);
    const char* biteDays[] = {"Day 0 ARV", "Day 3 ARV", "Day 7 ARV", "RIG", "Others (Specify)"};
    for (int i = 0; i < 5; ++i) {
        // Three places to a line. Day 7 (i = 2) goes at x = 120 + 2 * 2120 = 4360 on the first
        // line, and RIG (i = 3) returns to x = 120 with top 860. The -260 lifts the caption above
        // its date, so the date is laid at top + 260.
        const int x = 120 + (i % 3) * 2120, top = i < 3 ? 240 : 860;
        // The date under its caption.
        common::LayFields({x, 2000, x, 1950, common::kRow, -260}, top + 260,
                          {{lblABPackage(i), biteDays[i], dpABPackage(i)}});
        common::DateFormat(dpABPackage(i), "MM/dd/yyyy");
    }
    // Fills the sixth place, which the five dates leave free: x = 4360, with its box at 860 + 260
    // = 1120.
    common::LayFields({4360, 2000, 4360, 1950, common::kRow, -260}, 1120, {{lblMCP, "MCP ", txtMCP}});
}

void frmEntryACR::DesignMcpFrame() {
    common::LayFrame(Frame15, "For MCP Package ", 6620, 1580, 6500, 1000);
    for (int i = 0; i < 4; ++i) {
        // Numbered across, then down: 1 and 2 on the line at 260, 3 and 4 on the line at 620. The
        // caption is i + 1, while the index stays zero-based.
        const int x = 120 + (i % 2) * 3200;
        common::LayFields({x, 400, x + 450, 1900}, 260 + (i / 2) * 360,
                          {{lblMCPPackage(i), std::to_string(i + 1) + " : ", dpMCPPackage(i)}});
        common::DateFormat(dpMCPPackage(i), "MM/dd/yyyy");
    }
}

void frmEntryACR::DesignLmpFrame() {
    common::LayFrame(frmLMP, "for LMP(Last Menstrual Period) Package", 6620, 2640, 6500, 680);
    common::LayFields({120, 700, 850, 1800}, 260, {{lblLMP, "LMP :", dpLMP}});
    common::DateFormat(dpLMP, "MM/dd/yyyy");
}

void frmEntryACR::DesignTbDotsFrame() {
    common::LayFrame(Frame7, "For TB DOTS Package", 6620, 3380, 6500, 1000);
    common::LayChoices({&optTBDots(0)}, {"Intensive Phase"}, {120, 260, 0, 0, 1, 2000});
    common::LayChoices({&optTBDots(1)}, {"Maintenance Phase"}, {2300, 260, 0, 0, 1, 2400});
    common::LayFields({120, 1400, 1550, 2600}, 590, {{lblNTPCardNo, "NTP Card No. : ", txtNTPCardNo}});
    // Neither phase is chosen by the layout, so the card number starts disabled.
    txtNTPCardNo.Enabled(false);
}

// Option i carries the same caption as check box i of the newer frame, both taken from
// kNewbornCare, so the two frames must keep the same index order. The hearing test box is not
// among the options disabled below.
void frmEntryACR::DesignNewbornCareOptionsFrame() {
    common::LayFrame(Frame21, "For Newborn Care Package", 6620, 4440, 6500, 1000);
    common::LayChoices({&optNewbornCP(0)}, {kNewbornCare[0]}, {120, 260, 0, 0, 1, 3000});
    common::LayChoices({&optNewbornCP(1)}, {kNewbornCare[1]}, {3250, 260, 0, 0, 1, 3100});
    common::LayChoices({&optNewbornCP(2)}, {kNewbornCare[2]}, {120, 580, 0, 0, 1, 3600});
    common::LayChoices({&chkNewBornHearingTest}, {"Hearing Test"}, {3800, 580, 0, 0, 1, 2500});
    // The older frame shows the package stored; the package is chosen and saved with the newer frame's
    // boxes, so its options only show (a click here would be dropped by the save).
    for (int i = 0; i < 3; ++i)
        optNewbornCP(i).Enabled(false);
}

void frmEntryACR::DesignEssentialNewbornCareFrame() {
    // The seven choices fill four lines, leaving BCG (6) alone at the left of the fourth, at 260 +
    // 3 * 300 = 1160. Hepatitis B (8) goes beside it and breastfeeding (7) on the line below, at
    // 1460. The order on the screen thus differs from the index order there, so don't renumber the
    // boxes to match what is seen.
    common::LayFrame(Frame10, "For Essential Newborn Care, (Check applicable boxes)", 13180, 0, 6580, 1880);
    // Two a line; breastfeeding takes a whole line of its own and Hepatitis B the place after it.
    common::LayChoices(common::Elements(chkEssentialNBCare, 7),
                       {"Immediate drying of newborn", "Early skin-to-skin contact", "Timely cord clamping",
                        "Eye prophylaxis", "Weighing of the newborn", "Vitamin K administration",
                        "BCG vaccination"},
                       {120, 260, 3220, 300, 2, 3100});
    common::LayChoices({&chkEssentialNBCare(7)},
                       {"Non-separation of mother/baby for early breastfeeding initiation"},
                       {120, 260 + 4 * 300, 0, 0, 1, 6340});
    common::LayChoices({&chkEssentialNBCare(8)}, {"Hepatitis B vaccination"},
                       {120 + 3220, 260 + 3 * 300, 0, 0, 1, 3100});
}

void frmEntryACR::DesignNewbornScreeningFrame() {
    common::LayFrame(Frame9, "For Newborn Care Package", 13180, 1940, 6580, 2300);
    // The lines fall at 260, 590 and 920. The fields below are placed by hand against them: the
    // filter card number at 590 beside the screening test, and the registry card number at 1230
    // under the hearing test. Changing the step of 330 breaks that match.
    common::LayChoices(common::Elements(chkNewbornCP, 3), {kNewbornCare[0], kNewbornCare[1], kNewbornCare[2]},
                       {120, 260, 0, 330, 1, 3600});
    common::LayFields({3400, 1600, 5000, 1460}, 590,
                      {{lblFilterCardNo, "FIlter Card No. : ", txtFilterCardNo}});
    txtFilterCardNo.Enabled(false);
    common::LayFields({360, 2100, 2500, 2400}, 1230,
                      {{lblNHSRegCardNo, "Registry Card No. : ", txtNHSRegCardNo}});
    txtNHSRegCardNo.Enabled(false);
    // One line an ear: its name, then Pass, Refer, Not Performed.
    struct Ear {
        ui::Label& label;
        const char* caption;
        ui::CheckBox &pass, &refer, &notPerformed;
    };
    // The entries hold references to the form's own check boxes and are filled by position, so
    // Pass, Refer and Not Performed must keep the order of the members: swapping two would put a
    // caption on the wrong box. The lines are laid at 1640 and 1940.
    const Ear ears[] = {{lblRightEar, "Right Ear", chkNHSTRightEarP, chkNHSTRightEarR, chkNHSTRightEarNP},
                        {lblLeftEar, "Left Ear", chkNHSTLeftEarP, chkNHSTLeftEarR, chkNHSTLeftEarNP}};
    int y = 1640;
    for (const Ear& e : ears) {
        common::LayChoices({&e.label}, {e.caption}, {360, y, 0, 0, 1, 1100});
        common::LayChoices({&e.pass, &e.refer}, {"Pass", "Refer"}, {1500, y, 1000, 0, 2, 900});
        common::LayChoices({&e.notPerformed}, {"Not Performed"}, {3500, y, 0, 0, 1, 1700});
        y += 300;
    }
}

// The relationship, the reason for signing and the thumbmark start at N/A, for a patient who signs
// in person, and the two Specify boxes start disabled to match. N/A is the last index of its
// group, 5, 2 and 2, so a choice added after it would shift neither the default nor its meaning,
// but one added before it would.
void frmEntryACR::DesignConsentPage() {
    // -- Page 5 "&6. Consent to APRs".
    common::LayFrame(Frame24, "Consent to Access Patients Record/s", 60, 0, 19680, 3300);
    common::LayFrame(Frame25, "Relationship of the representative to the member/patient", 120, 300, 9600,
                     1200);
    common::LayChoices(common::Elements(optRepresentativeRel, 6),
                       {"Spouse", "Child", "Parent", "Sibling", "Others", "N/A"},
                       {120, 280, 1400, 0, 6, 1300});
    optRepresentativeRel(5).Value(true);
    common::LayFields({120, 1000, 1150, 8300}, 660,
                      {{lblRelationshipDescription, "Specify : ", txtRelationshipDescription}});
    txtRelationshipDescription.Enabled(false);
    common::LayFrame(Frame26, "Reason for signing on behalf of member/patient", 9840, 300, 9720, 1200);
    common::LayChoices({&optResonForSigning(0)}, {"Patient is Incapacitated"}, {120, 280, 0, 0, 1, 2800});
    common::LayChoices({&optResonForSigning(1)}, {"Others"}, {3000, 280, 0, 0, 1, 1200});
    common::LayChoices({&optResonForSigning(2)}, {"N/A"}, {4300, 280, 0, 0, 1, 1000});
    optResonForSigning(2).Value(true);
    common::LayFields({120, 1000, 1150, 8420}, 660,
                      {{lblReasonforSigning, "Specify : ", txtReasonforSigning}});
    txtReasonforSigning.Enabled(false);
    common::LayFrame(Frame27, "Thumbmark", 120, 1600, 9600, 680);
    common::LayChoices(common::Elements(optThumbMark, 3), {"Member/Patient", "Representative", "N/A"},
                       {120, 280, 2200, 0, 3, 2000});
    optThumbMark(2).Value(true);
    // Unlike the groups above, Patient or Representative gets no starting choice here, so code
    // that reads the pair has to allow for neither being chosen.
    common::LayFrame(Frame28, "", 9840, 1600, 9720, 1500);
    common::LayChoices({&lblConsentSB}, {"Consent Signed By :"}, {120, 280, 0, 0, 1, 1800});
    common::LayChoices({&OptConsentSB(0)}, {"Patient"}, {3600, 280, 0, 0, 1, 1300});
    common::LayChoices({&OptConsentSB(1)}, {"Representative"}, {5000, 280, 0, 0, 1, 2000});
    common::LayFields({120, 3400, 3600, 5980}, 630,
                      {{lblConsentARName, "Name of Authorized Representative:", txtConsentARName}});
    common::LayFields({120, 1500, 3600, 2200}, 1030,
                      {{lblConsentDateSigned, "Date Signed : ", dtpConsentDateSigned}});
    common::DateFormat(dtpConsentDateSigned, "MM/dd/yyyy");
}

// The row step is cut to 340 so that both case-rate lists, at 40 and 380, fit in a bar 740 tall.
// Across, the lists end at 9150, the status message runs from 9300 to 11200 and the buttons start
// at 11280, so a wider list would cover the message.
void frmEntryACR::DesignButtonBar() {
    // ---- Button bar ------------------------------------------------------------------------------------
    common::LayFrame(Frame12, "", 60, 10000, 19860, 740);
    // The two case-rate lists one above the other, each as wide as the longest package name of the
    // schedule (about sixty capitals), the status message beside them.
    common::LayFields({120, 1400, 1550, 7600, 340}, 40,
                      {{Label1(6), "1st Case Rate", cmbPackage(0)}, {Label1(0), "2nd Case Rate", cmbPackage(1)}});
    // List i of the packages is paired with list i of cmbPackageID, which is kept out of sight.
    for (int i = 0; i < 2; ++i) {
        cmbPackage(i).Style(ui::vbComboDropdown);
        cmbPackageID(i).Style(ui::vbComboDropdown);
        cmbPackageID(i).Move(1350 + i * 5580, 420, 1200, common::kField);
        cmbPackageID(i).Visible(false);
    }
    common::LayChoices({&lblStatus}, {"Status Message"}, {9300, 70, 0, 0, 1, 1900});
    common::LayButtons(140, 1600, 480,
                       {{cmdPrintClaim, "&Print Form 2", 11280},
                        {cmdCharges, "Print &Charges", 12980},
                        {cmdChkMDR, "E-Claims", 14680},
                        {cmdSave, "&Save", 16380},
                        {cmdCancel, "&Close", 18080}});
    // Its place at 14680 stays reserved: the buttons are 1700 apart at fixed positions, so hiding
    // this one leaves a gap and showing it moves nothing.
    cmdChkMDR.Visible(false);
}

// The total boxes and the lists beside them overlap the pages, which does no harm while they are
// hidden. The maternity box and the frame after it are not hidden here; they stand to the right,
// from about 16800 to 19750, in the strip the narrower pages leave free.
void frmEntryACR::DesignHiddenControls() {
    // ---- Controls outside the areas, most of them hidden ---------------------------------------------
    for (int i = 0; i < 2; ++i) {
        cmbTotalMedicare(i).Style(ui::vbComboDropdown);
        cmbTotalMedicare(i).Move(15500 + i * 1300, 2500, 1200, common::kField);
        cmbTotalMedicare(i).Visible(false);
        cmbTotalPF(i).Style(ui::vbComboDropdown);
        cmbTotalPF(i).Move(15500 + i * 1300, 2100, 1200, common::kField);
        cmbTotalPF(i).Visible(false);
    }
    txtPF.Move(18200, 2100, 1200, common::kField);
    txtPF.Visible(false);
    common::LayChoices({&chkMaternity}, {"Maternity Care Package"}, {16850, 320, 0, 0, 1, 2900});
    LayPayOrService(*this, 16800, 1400, 2900, 600, {120, 240, 1180, 0, 2, 1100}, 1500);

    LayWait(*this, 900, 4900);
    imgWait.Move(120, 300, 600, 600);

    common::LayFrame(fraPrint, "Print Option", 6000, 3600, 7200, 2700);
    common::LayFrame(fraPrintKind, "Form", 120, 260, 3300, 680);
    common::LayFrame(fraHemoSheet, "Sheet", 3540, 260, 3540, 680);
    LayPrintChoices(*this, {120, 280, 1580, 0, 2, 1500}, {120, 280, 1100, 0, 3, 1000}, {1100, 3000, 240});

    common::LayFrame(frmDenied, "Denied Details", 9100, 600, 6600, 1800);
    Label36.Caption("X");
    Label36.Move(6300, 60, 240, common::kOption);
    Label36.ForeColor(ui::Color{8388608});
    Label1(1).Caption("Reason of Denial");
    Label1(1).Move(120, 300, 3000, common::kOption);
    // The denial reason and the RTH remarks share one spot, and so do their two dates at 1280.
    // Show one pair at a time, and hide the other first, or the boxes cover each other.
    txtReasonForDenial.Move(120, 580, 6340, common::kField);
    txtRTHRemarks.Move(120, 580, 6340, common::kField);
    Label1(4).Caption("Date Denied");
    Label1(4).Move(120, 1000, 3000, common::kOption);
    dptDenied.Move(120, 1280, 2000, common::kField);
    dptRTH.Move(120, 1280, 2000, common::kField);
    for (ui::DatePicker* d : {&dptDenied, &dptRTH})
        common::DateFormat(*d, "MM/dd/yyyy");
    // The element type is spelled out because the list mixes text boxes, dates and a frame, from
    // which the compiler can't deduce a common pointer type. The four boxes are hidden as well as
    // their frame, so showing the frame alone brings up neither pair.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&txtReasonForDenial, &txtRTHRemarks, &dptDenied,
                                                              &dptRTH, &frmDenied})
        c->Visible(false);
}

} // namespace entry
