// The middle-period entry window's layout: captions, positions and design states of every control, by
// area, and the wiring of the window's own handlers.
#include "entry/middle/frmEntry.h"

#include "entry/common/EntryLayout.h"

namespace entry {

frmEntry::frmEntry()
    : ui::Form("frmEntry"), PatientFrameControls(FormOf(*this)), EntryRefileMark(FormOf(*this)),
      FourPages(FormOf(*this)), MemberControls(*this, frmMain(0)), EntryTrackingNumber(fraMember),
      MemberTypeAndEmployerControls(fraMember, fraEmployer), EntryPayFrames(*this, stMed),
      DiagnosisFrames(frmMain(1)), EntryCodesFrame(*this, frmMain(1)), DiagnosisCodeControls(frmMain(1), Frame2(1)),
      ChargesAndDoctorsGrids(*this, frmMain(2), frmMain(3), fraMember, fraEmployer) {
    DesignLayout();
    WireHandlers();
    // The doctors page, the charges page with the package box, the print panel and the on-line check.
    WireDoctors();
    WireCharges();
    WirePrint();
    WireOnline();
}

// The window, its patient frame (numbers, names and member type; address, age, admission and discharge;
// the option groups, confinement days and the filed mark) and its tab control, then each area's own
// layout (common::LayEntryWindow calls them in order).
void frmEntry::DesignLayout() {
    LayEntryWindow(*this, {17600, 10900, 17400,
                           {120, 2960, {120, 1250, 1380, 2400}, {3960, 1250, 5240, 4400},
                            {3960, 1400, 5380, 1550, 7000, 1400, 8420, 1220},
                            {9800, 2500, 12400, 2500, 15000, 1250, 1100, 1300, 1450, 1000, 600, 560, 1180, 1120},
                            "Conf.", {15060, 1000, 0, 0, 1, 1800}},
                           3120, 6600, 6180, 14000});
}

void frmEntry::DesignPatientFrame() {
    chkrefile.ForeColor(ui::vbRed);
    common::LayChoices({&chkrefile}, {"Tag Refiled"}, {2600, 60, 0, 0, 1, 1500});
}

void frmEntry::DesignMemberPage() {
    const int y = LayMemberFrame(*this, 10400, 3900);
    txtBday.Move(1380, y, 1700, common::kField);
    txtBday.Locked(true);
    txtBday.Visible(false);
    LayMemberTypeFrames(*this, 4600, 5600, 1800, 1700, 2100);
    LayEmployerFrame(*this, 3960, 10400, 1500, 8900);
    txtMember(6).MaxLength(70);

    // The pay-to options, at the right end of the tab strip.
    LayPayTo(*this, 13600, 0, 3400, 620, 60, 270, 3000);

    // The member page reads down the member boxes, then the employer's list button, number, name, address.
    common::ArrangeTabOrder({&txtMemNumber,   &cmdMemberList, &txtMember(0),      &txtMember(7),
                             &txtMember(8),   &txtMember(1),  &txtMember(2),      &txtMember(3),
                             &cmdMemFindZip,  &txtMember(4),  &dtpBday,           &txtBday,
                             &txtMedCode,     &cmdHelp,       &cmdUpdateMedicare, &txtMedDescription,
                             &optOptions(0),  &optOptions(1), &optOptions(2),     &cmdEmployerList,
                             &txtEmplrNumber, &txtMember(5),  &txtMember(6)});
}

void frmEntry::DesignDiagnosisPage() {
    common::LayFramed(fraAdmDx, "&Admission Diagnosis", 60, 0, 13400, 1080, txtAdmDx);
    txtAdmDx.MultiLine(true);
    txtAdmDx.MaxLength(5000);
    common::LayFramed(fraDx, "&Diagnosis", 60, 1140, 13400, 4000, geDx);
    common::LayFrame(Frame2(1), "", 60, 5200, 13400, 900);
    common::LayFields({120, 2000, 2150, 4000}, 170, {{lblRVS, "Relative Values Scale", txtRVS}});
    common::LayFields({6400, 1400, 7850, 4000}, 170, {{lblIllnessCode, "Illness Code", txtIllnessCode}});
    txtRVS.MaxLength(5000);
    txtIllnessCode.MaxLength(5000);
    LayDiagnosisLookUps(*this, 13600, 3500);
}

void frmEntry::DesignDoctorsPage() {
    common::LayFramed(fraDoctors, "&Physicians / Surgeons / Anesthesiologist Entry", 60, 0, 17200, 5400,
                      geDoctors);
    common::LayButtons(5520, 0, 450,
                       {{Command1, "&Medical Records Procedures", 10000, nullptr, 3000},
                        {cmdServicesEntry, "Services", 13100, nullptr, 1800},
                        {cmdOrder, "Update Order", 15000, nullptr, 1900}});
}

void frmEntry::DesignButtonBar() {
    const int top = 9840;
    // The package list as wide as its longest name ("NEWBORN CARE PACKAGE WITH NEWBORN SCREENING").
    common::LayFields({120, 1000, 1150, 5200, common::kRow, 40}, top, {{Label1(6), "Case Type", cmbPackage}});
    cmbPackage.Style(ui::vbComboDropdownList);
    cmbPackageID.Move(1150, top + 400, 1200, common::kField);
    cmbPackageID.Style(ui::vbComboDropdownList);
    cmbPackageID.Visible(false);
    common::LayChoices({&lblStatus}, {"Status Message"}, {6500, top + 40, 0, 0, 1, 2400});
    // "E-Claims" takes the place of "&Print Form 2" while the on-line check has not run.
    common::LayButtons(top - 60, 1600, 450,
                       {{cmdCharges, "Print &Charges", 9000},
                        {cmdPrintClaim, "&Print Form 2", 10700},
                        {cmdChkMDR, "E-Claims", 10700},
                        {cmdSave, "&Save", 12400},
                        {cmdCancel, "&Close", 14100}});
    cmdChkMDR.Visible(false);
}

void frmEntry::DesignHiddenControls() {
    // The frame of the client hospital's "pay or service" choice, at the window's top edge.
    LayPayOrService(*this, 9800, 0, 3000, 300, {120, 20, 1180, 0, 2, 1100}, 1500);

    // Below the visible part of the window.
    common::LayChoices({&chkMaternity}, {"Maternity Care Package"}, {120, 11200, 0, 0, 1, 2900});
    chkMaternity.Value(ui::vbUnchecked);

    LayWait(*this, 300, 5400);

    common::LayFrame(fraPrint, "Print Option", 10200, 7000, 7200, 2700);
    common::LayFrame(Frame4, "", 3540, 200, 3540, 500);
    Frame4.BorderStyle(0);
    LayPrintChoices(*this, {240, 300, 1660, 0, 2, 1500}, {120, 100, 1100, 0, 3, 1000}, {900, 240, 2600});
}

} // namespace entry
