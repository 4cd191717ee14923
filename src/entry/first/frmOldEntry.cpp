// The first-period entry window's layout: captions, places and design states of every control, by area,
// and the wiring of its handlers to the controls.
#include "entry/first/frmOldEntry.h"

#include "entry/common/ChargesGrid.h"
#include "entry/common/EntryLayout.h"
#include "entry/common/MemberPanelWiring.h"

namespace entry {

// Builds the entry window's controls, places them and ties their events to handlers. The bases are
// constructed in the class's declaration order, so FourPages must stand before the groups that
// take frmMain(...) as parent, and MemberControls before the group that takes fraMember. The
// layout then runs through LayEntryWindow, which calls back into the Design methods. Handlers are
// attached last, so the values and captions set by the layout do not run them. No claim is read
// here: Form_Load does that at opening.
frmOldEntry::frmOldEntry()
    : ui::Form("frmOldEntry"), PatientFrameControls(FormOf(*this)), FourPages(FormOf(*this)),
      MemberControls(*this, frmMain(0)), MemberTypeAndEmployerControls(fraMember, fraEmployer),
      DiagnosisFrames(frmMain(1)), DiagnosisCodeControls(frmMain(1), frmMain(1)),
      ChargesAndDoctorsGrids(*this, frmMain(2), frmMain(3), fraMember, fraEmployer) {
    DesignLayout();
    WireHandlers();
    WireGrids();
    WireCommands();
}

// The window, its patient frame and its tab control, then each area's own layout (common::LayEntryWindow
// calls them in order).
void frmOldEntry::DesignLayout() {
    LayEntryWindow(*this, {15600, 10500, 15400,
                           {60, 2940, {120, 1200, 1340, 2300}, {3780, 1150, 4960, 3500},
                            {3780, 1350, 5160, 1450, 6700, 1350, 8080, 1200},
                            {9300, 2200, 11560, 2200, 13820, 1100, 1000, 1200, 1300, 850, 520, 500, 1040, 1000},
                            "   Conf.", {11560, 2320, 0, 0, 1, 2300, 360}},
                           3060, 6300, 5900, 12000});
}

void frmOldEntry::DesignPatientFrame() {
    // Boxes 2, 8 and 9 are the last, first and middle name, so the three share one hint.
    for (int i : {2, 8, 9})
        txtPatInfo(i).ToolTipText("Lastname, First Name MiddleName");
    // "None": the patient is the member.
    optRel(0).Caption("None");
    chkFiled.FontBold(true);
    chkFiled.FontSize(12);
}

void frmOldEntry::DesignMemberPage() {
    const int birthTop = LayMemberFrame(*this, 9000, 3900);
    txtBday.Move(1380, birthTop, 1700, common::kField);
    txtBday.Visible(false);
    // Holds only until a claim opens: cmbType_Click then rewrites it from the selected type, so
    // "GSIS" gives "GSIS #".
    lblMemNum.Caption("OWWA #");
    LayMemberTypeFrames(*this, 4560, 4300, 1400, 1350, 0);
    LayEmployerFrame(*this, 3960, 9000, 1500, 7500);
    txtMember(6).MaxLength(70);
    // The list order is the Tab order, not the index order: boxes 7 and 8 come between 0 and 1.
    // Form_KeyDown turns Enter in a text box into Tab, so Enter follows this list too.
    common::ArrangeTabOrder({&txtMemNumber,      &cmdMemberList, &txtMember(0),   &txtMember(7),
                             &txtMember(8),      &txtMember(1),  &txtMember(2),   &txtMember(3),
                             &cmdMemFindZip,     &txtMember(4),  &txtEmplrNumber, &cmdEmployerList,
                             &txtMember(5),      &txtMember(6),  &dtpBday,        &txtBday,
                             &txtMedDescription, &txtMedCode,    &cmdHelp,        &cmdUpdateMedicare,
                             &optOptions(0),     &optOptions(1), &optOptions(2)});
}

void frmOldEntry::DesignDiagnosisPage() {
    common::LayFramed(fraAdmDx, "&Admission Diagnosis", 60, 0, 11400, 1080, txtAdmDx);
    txtAdmDx.MultiLine(true);
    txtAdmDx.MaxLength(5000);
    common::LayFramed(fraDx, "&Diagnosis", 60, 1140, 11400, 3900, geDx);
    // Both fields share the top 5160, just under the diagnosis frame, which ends at 1140 + 3900 =
    // 5040. The left one ends at 2060 + 3400 = 5460, before the right one starts at 5700.
    common::LayFields({120, 1900, 2060, 3400}, 5160, {{lblRVS, "Relative Values Scale", txtRVS}});
    common::LayFields({5700, 1300, 7060, 3400}, 5160, {{lblIllnessCode, "Illness Code", txtIllnessCode}});
    txtRVS.MaxLength(5000);
    txtIllnessCode.MaxLength(5000);
    // The two buttons stand right of the frames, which end at 60 + 11400 = 11460. The first ends
    // at 60 + 500 = 560, clear of the second at 620.
    common::LayButtons(60, 3500, 500, {{cmdICDSearch, "&ICD10 Search", 11600}});
    common::LayButtons(620, 3500, 500, {{cmdMedDiag, "&Medical Records Diagnosis", 11600}});
}

void frmOldEntry::DesignDoctorsPage() {
    common::LayFramed(fraDoctors, "&Physicians / Surgeons / Anesthesiologist Entry", 60, 0, 15200, 5200,
                      geDoctors);
    // The shared width is 0, so each button brings its own as the last value: 8400 + 1900 = 10300
    // leaves 100 before the next at 10400.
    common::LayButtons(5300, 0, 450,
                       {{cmdOrder, "Update Order", 8400, nullptr, 1900},
                        {cmdServicesEntry, "Serv ices", 10400, nullptr, 1500},
                        {Command1, "&Medical Records Procedures", 12000, nullptr, 3100}});
}

void frmOldEntry::DesignButtonBar() {
    const int top = 9480;
    common::LayChoices({&lblStatus}, {"Status Message"}, {120, top + 60, 0, 0, 1, 4000});
    common::LayChoices({&chkMaternity}, {"Maternity Care Package"}, {4300, top + 60, 0, 0, 1, 2600});
    chkMaternity.Value(ui::vbUnchecked);
    common::LayButtons(top, 1600, 450,
                       {{cmdCharges, "Print &Charges", 7900, "Statement of Accounts"},
                        {cmdPrintClaim, "&Print Form 2", 9600, "Print Form II"},
                        {cmdSave, "&Save", 11300, "Save Entries"},
                        {cmdCancel, "&Close", 13000, "Close Window"}});

    // The print panel lies over the commands.
    common::LayFrame(fraPrint, "Print Option", 7800, 9000, 7600, 1300);
    common::LayChoices(common::Elements(OptPrint, 2), {"Pre-printed", "Printed"},
                       {240, 300, 1700, 0, 2, 1500});
    OptPrint(1).Value(true);
    common::LayButtons(700, 1600, 450, {{cmdPrint, "&Print", 4000}, {Command3, "&Cancel", 5800}});
    // Must start hidden: the panel spans 7800 to 15400 across and 9000 to 10300 down, which covers
    // the whole row of commands.
    fraPrint.Visible(false);
}

void frmOldEntry::WireHandlers() {
    common::WirePatientBoxes(*this);
    // Comes before the window's own assignments, because a later assignment to the same event
    // replaces the earlier one. Moved below them, it could undo the Validate set next.
    common::WireMemberPanel(*this);
    // The member number is an SSS or GSIS number here, not a PhilHealth one: it is only looked up.
    txtMemNumber.Validate = [this](bool& Cancel) { common::txtMemNumber_Validate(*this, Cancel); };
    cmbType.Click = [this] { cmbType_Click(); };

    // Enter on an option or a picker moves on, as Tab would.
    auto enter = [this](int& KeyCode) {
        // Form_KeyDown sends Tab only for text boxes, so these controls need their own handler and
        // Enter still moves one step.
        if (KeyCode == ui::vbKeyReturn) SendKeys("{TAB}");
    };
    // The handlers keep a copy of enter, since they run long after this local is gone; a reference
    // would dangle.
    for (auto* group : {&optRel, &optCase})
        group->On(&ui::Control::KeyDown, [enter](int, int& k, int) { enter(k); });
    optCondition.On(&ui::Control::KeyDown, [enter](int, int& k, int) { enter(k); });
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&optPTBYes, &optPTBNo, &dtpAdm, &dtpDcr, &dpAdmTime, &dpDcrTime})
        c->KeyDown = [enter](int& k, int) { enter(k); };

    // Both stMed handlers work with the one isFirstTabFocus flag, which OpenClaim sets to true
    // again for each claim.
    stMed.Click = [this](int) { common::stMed_Click(*this, isFirstTabFocus); };
    stMed.GotFocus = [this] { common::stMed_GotFocus(*this, isFirstTabFocus); };
    chkFiled.Click = [this] { chkFiled_Click(); };
    txtAdmDx.GotFocus = [this] { txtAdmDx.SelectAll(); };
    txtAdmDx.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn) MoveFocus(&geDx);
    };
}

void frmOldEntry::WireGrids() {
    // The code is upper-cased only for the check: "j18.9" is looked up as "J18.9", while the
    // handler leaves the cell as typed.
    geDx.KeyPress = [this](int& k) { geDx_KeyPress(k); };
    geDx.ValidateCell = [this](int& a) { geDx_ValidateCell(a); };
    cmdICDSearch.Click = [this] { cmdICDSearch_Click(); };
    cmdMedDiag.Click = [this] { cmdMedDiag_Click(); };
    // OpenClaim also calls this handler directly after loading, so the totals are worked out
    // before the clerk edits anything.
    geCharges.AfterEdit = [this] { geCharges_AfterEdit(); };
    common::WireChargesGrid(*this);
    // Where the hospital sums the shares, Enter in column 4 or 5 rewrites column 3: shares of 600
    // and 400 give a fee of 1000, replacing what was typed there.
    geDoctors.KeyPress = [this](int& k) { geDoctors_KeyPress(k); };
    geDoctors.ValidateCell = [this](int& a) { geDoctors_ValidateCell(a); };
    geDoctors.LookUp = [this] { common::geDoctors_LookUp(*this); };
    // Uses the same app::kThreeRolesLayout as DoctorsGrid_Init and LoadSavedDoctors; the three
    // must stay on one layout, or rows would be read under the wrong role.
    cmdOrder.Click = [this] { cmdOrder_Click(); };
    cmdServicesEntry.Click = [this] { common::cmdServicesEntry_Click(*this); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmOldEntry::WireCommands() {
    cmdSave.Click = [this] { cmdSave_Click(); };
    // Only unloads; the closing question comes from Form_QueryUnload, so Escape, which calls the
    // same method, asks too. A claim not yet written counts as changed, even if nothing was typed.
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdPrintClaim.Click = [this] { cmdPrintClaim_Click(); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    cmdCharges.Click = [this] { cmdCharges_Click(); };
}

} // namespace entry
