// The main window as a frame: its load, status bar, command enabling by list, rights and built windows,
// the window-opening commands, the lock and the rights editor's guard, the layout and the closing question.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/frmPassword.h"
#include "app/frmStandBy.h"
#include "app/Version.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "suite/frmLogin.h"

namespace {

using shelltest::MainWindowFixture;
using shelltest::RegisterAllFakes;
using shelltest::RegisterFake;

// Both closing tests expect this exact text; one answers No and the other Yes, so a change of
// wording in the window needs only this line changed.
constexpr const char* kCloseQuestion = "Are you sure to close the Medicare program?";

// Gives the fixture this file's own suite name and a base for the parameterised classes below,
// which add WithParamInterface to it.
class MainWindowTest : public MainWindowFixture {};

// ---- Load and status bar ----------------------------------------------------------------------------------

TEST_F(MainWindowTest, LoadFillsTheStatusBarAndCaption) {
    auto& f = Main();
    const std::string server = app::Shared().CurrentUser->ServerName();
    EXPECT_EQ(f.sbMedicare.Panels(1).Text(), "");
    EXPECT_EQ(f.sbMedicare.Panels(2).Text(), " Server :" + server);
    EXPECT_EQ(f.sbMedicare.Panels(3).Text(), " Current User :PEÑARANDA , MARIA ROSARIO");
    // An exact literal to the second, so the check holds only while the program's clock stands at
    // this moment during the test.
    EXPECT_EQ(f.sbMedicare.Panels(4).Text(), "03/15/2024 02:05:09 PM");
    EXPECT_EQ(f.Caption(), "ORVANE PhilHealth v." + app::ProgramVersion());
    EXPECT_FALSE(f.mnuReason.Enabled());
    // Other windows write their progress into the first panel.
    ui::desktop().StatusText(1, "Gathering Data...");
    EXPECT_EQ(f.sbMedicare.Panels(1).Text(), "Gathering Data...");
}

TEST_F(MainWindowTest, MemberTypeBoxOfferAllThenTheSuitesTypes) {
    auto& s = app::Shared();
    // The type list is set up and connected before the first call of Main(), because the box is
    // expected to be filled as soon as the window is up.
    s.MedicareTypeList = std::make_unique<suite::MedicareType>();
    ASSERT_TRUE(s.MedicareTypeList->Connect(conn->ConnectionString()));
    const int types = s.MedicareTypeList->MemberTypes().Count();
    // Guards the checks below: with no types, Item(1) would have nothing to return and the count
    // check would prove only the ALL entry.
    ASSERT_GT(types, 0);
    auto& f = Main();
    // The box counts from 0 and the type collection from 1. ALL takes place 0, so List(1) lines up
    // with Item(1); with 5 types the box holds 6 entries.
    ASSERT_EQ(f.cmbType.ListCount(), types + 1);
    EXPECT_EQ(f.cmbType.List(0), "ALL");
    EXPECT_EQ(f.cmbType.List(1), s.MedicareTypeList->MemberTypes().Item(1).TypeName);
    EXPECT_EQ(f.cmbType.ListIndex(), 0);
}

// One client name and whether each of the two hospital-specific commands is visible after load.
// The two flags are independent, and no row of the table sets both.
struct ClientCase {
    const char* client;
    bool slashingShown;
    bool printCMShown;
};
// The empty name and KV both expect neither item, which covers a hospital without a name as well
// as one that has a name but no special commands.
const ClientCase kClients[] = {
    {"", false, false}, {"QTRV", true, false}, {"GEBA", false, true}, {"KV", false, false}};

class ClientLoad : public MainWindowTest, public ::testing::WithParamInterface<ClientCase> {};

TEST_P(ClientLoad, HospitalSpecificItemsAtLoad) {
    // Set before Main(), since the visibility is decided while the window loads and nothing later
    // in this test would recompute it.
    app::Shared().ClientName = GetParam().client;
    auto& f = Main();
    EXPECT_EQ(f.mnuSlashing.Visible(), GetParam().slashingShown);
    EXPECT_EQ(f.cmdPrintCM.Visible(), GetParam().printCMShown);
}

INSTANTIATE_TEST_SUITE_P(Clients, ClientLoad, ::testing::ValuesIn(kClients), [](const auto& info) {
    // GoogleTest needs a non-empty name for each case, so the empty client is shown as "Other".
    return std::string(*info.param.client ? info.param.client : "Other");
});

TEST_F(MainWindowTest, PrintCreditMemoOpensOnlyMarkedComputedRows) {
    app::Shared().ClientName = "GEBA";
    RegisterFake("frmView3");
    auto& f = Main();
    f.ssTabMed.Tab(3);
    // Column 1 holds the admission number and column 6 the credit-memo mark. Row 1 is marked
    // "True" and must open the report for 7500001; row 2 is marked "False" and must open nothing.
    FillGrid(f.flexMSHList(3), 7,
             {{"A", "7500001", "", "", "", "H1", "True"}, {"B", "7500002", "", "", "", "H2", "False"}});
    // The handler runs while the window is being shown, so it sees the properties as the command
    // set them. It unloads the window itself, which lets the modal call return to the click.
    desk.OnModal("frmView3", [](ui::Form& w) {
        EXPECT_EQ(shell::WindowCatalogue::Get("frmView3", "WhatReport").ToLong(), 18);
        EXPECT_EQ(shell::WindowCatalogue::Get("frmView3", "IdNum").Text(), "7500001");
        w.Unload();
    });
    f.cmdPrintCM.Click();
    f.flexMSHList(3).Row(2);
    f.cmdPrintCM.Click(); // not a credit-memo row: nothing
    // One entry after two clicks: the first click opened the report and the second added nothing
    // to the list of modal windows.
    EXPECT_EQ(desk.ModalShown(), std::vector<std::string>{"frmView3"});
}

TEST_F(MainWindowTest, ShowPatientsComputedTodayEnablesTheSearchButtonOnly) {
    auto& f = Main();
    f.cmdSearch(3).Enabled(false);
    // Flips the box from whatever state it starts in. Doing this twice covers both checking and
    // unchecking without relying on the initial value.
    f.chkRecent.Value(f.chkRecent.Value() ? 0 : 1);
    EXPECT_TRUE(f.cmdSearch(3).Enabled());
    f.cmdSearch(3).Enabled(false);
    f.chkRecent.Value(f.chkRecent.Value() ? 0 : 1);
    EXPECT_TRUE(f.cmdSearch(3).Enabled());
    EXPECT_EQ(f.flexMSHList(3).TextMatrix(1, 0), ""); // nothing loaded
}

TEST_F(MainWindowTest, IdNumIsTheSharedCurrentAdmission) {
    auto& f = ui::Forms::Get<shell::frmMedicare>();
    // Written through the window and read from the shared state, then the other way round below.
    // Together the two checks show that the window keeps no copy of its own that could go stale.
    f.IdNum("12345");
    EXPECT_EQ(app::Shared().CurrentIDNum, "12345");
    app::Shared().CurrentIDNum = "678";
    EXPECT_EQ(f.IdNum(), "678");
}

// ---- Command enabling by list and rights ------------------------------------------------------------------

// Enabled states, in this order: toolbar Data Entry, Automatic Computation, Medicare Fee Update, Payment
// Entry, Statement of Accounts, Form III and IV, Form II, Transmittal Report; menu Data Entry, Automatic
// Computation, Payment Entry, SOA Complete, Form III and IV, Form II, Transmittal Report.
struct EnablingCase {
    const char* label;
    int tab;
    bool rights;
    std::array<bool, 15> enabled;
};
// Short names that let the table read as a grid; the empty comment in each row marks where the
// toolbar ends and the menu begins.
constexpr bool X = true, o = false;
// Toolbar and menu may differ for the same command. With no rights on the Posted list, the Form
// III and IV menu (entry 12) stays enabled while its toolbar button (entry 5) is off. Data Entry
// is on only for lists 3 and 4, Payment Entry only for list 4, and Medicare Fee Update for none.
const EnablingCase kEnabling[] = {
    {"InPatientAllRights", 0, true, {o, X, o, o, X, X, o, X, /**/ o, X, o, X, X, o, X}},
    {"OutPatientAllRights", 1, true, {o, X, o, o, X, X, o, X, /**/ o, X, o, X, X, o, X}},
    {"DischargeAllRights", 2, true, {o, X, o, o, X, X, o, X, /**/ o, X, o, X, X, o, X}},
    {"ComputedAllRights", 3, true, {X, X, o, o, X, X, o, X, /**/ X, X, o, X, X, o, X}},
    {"PostedAllRights", 4, true, {X, o, o, X, o, o, X, X, /**/ X, o, X, o, X, X, X}},
    {"InPatientNoRights", 0, false, {o, o, o, o, o, o, o, o, /**/ o, o, o, o, o, o, o}},
    {"ComputedNoRights", 3, false, {o, o, o, o, o, o, o, o, /**/ o, o, o, o, o, o, o}},
    {"PostedNoRights", 4, false, {o, o, o, o, o, o, o, o, /**/ o, o, o, o, X, o, o}},
};

class Enabling : public MainWindowTest, public ::testing::WithParamInterface<EnablingCase> {};

TEST_P(Enabling, ByTabAndRights) {
    const EnablingCase& c = GetParam();
    // Every command has its handler for this table: the print commands come with their own windows.
    RegisterAllFakes();
    auto& f = Main();
    // The rights are changed after the window is up, so EnableDisableOptions is called afterwards
    // to work out the commands again for this tab.
    AllRights(c.rights);
    f.EnableDisableOptions(c.tab);
    // Toolbar positions in the order of the first eight table entries. For example, i = 3 is
    // button 7, Payment Entry. At i = 6, button 11, the PostedAllRights row says enabled but the
    // expectation is turned to false, because its window is not registered here.
    const int buttons[] = {3, 4, 5, 7, 9, 10, 11, 12};
    for (int i = 0; i < 8; ++i) {
        const auto& b = f.tbMedicare.Buttons(buttons[i]);
        // Claim Form 2 prints through its own preview, which this table does not register.
        bool expected = c.enabled[i] && buttons[i] != 11;
        EXPECT_EQ(b.Enabled(), expected) << b.ToolTipText();
    }
    // Must keep the order of the last seven table entries, since item i is compared with enabled[8
    // + i]. For example, mnuMedicareClaim is i = 5 and so entry 13.
    ui::Menu* items[] = {&f.mnuMedicareDataEntry,
                         &f.mnuAutomaticComputation,
                         &f.mnuPaymentEntry,
                         &f.mnuSOAComplete,
                         &f.mnuForm3,
                         &f.mnuMedicareClaim,
                         &f.mnuTransmittalReport};
    for (int i = 0; i < 7; ++i) {
        // Nor the Form II layouts.
        bool built = items[i] != &f.mnuMedicareClaim;
        EXPECT_EQ(items[i]->Enabled(), c.enabled[8 + i] && built) << items[i]->Caption();
    }
    EXPECT_TRUE(f.tbMedicare.Buttons(1).Enabled()); // "Manual Posting" keeps its design state
}

INSTANTIATE_TEST_SUITE_P(Tabs, Enabling, ::testing::ValuesIn(kEnabling),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(MainWindowTest, UnregisteredTargetsStayDisabledWhateverTheRights) {
    auto& f = Main(); // nothing registered
    AllRights(true);
    // The Computed list with all rights would enable Data Entry, Automatic Computation and the
    // Transmittal Report by the table above, so only the absence of their windows can explain the
    // disabled states that follow.
    f.EnableDisableOptions(3);
    EXPECT_FALSE(f.mnuMedicareDataEntry.Enabled());
    EXPECT_FALSE(f.mnuAutomaticComputation.Enabled());
    EXPECT_FALSE(f.mnuTransmittalReport.Enabled());
    EXPECT_FALSE(f.tbMedicare.Buttons(3).Enabled());
    EXPECT_FALSE(f.tbMedicare.Buttons(12).Enabled());
    EXPECT_FALSE(f.mnuPurging.Enabled());
    EXPECT_FALSE(f.mnuUserSetting.Enabled()); // the rights editor is not registered here
    EXPECT_FALSE(f.mnuReprinting.Enabled());  // a submenu with nothing built under it
    EXPECT_FALSE(f.mnuReportAndLogBooks.Enabled());
    // Commands that need no other window are there.
    EXPECT_TRUE(f.mnuLock.Enabled());
    EXPECT_TRUE(f.mnuPrinterSetup.Enabled());
    EXPECT_TRUE(f.mnuRefresh.Enabled());
    EXPECT_TRUE(f.mnuOptions.Enabled());

    // Whatever enables one of them later (a tab change, a row click, the rights) is undone.
    f.mnuMedicareDataEntry.Enabled(true);
    f.mnuCF3MCP.Enabled(true);
    f.tbMedicare.Buttons(3).Enabled(true);
    EXPECT_FALSE(f.mnuMedicareDataEntry.Enabled());
    EXPECT_FALSE(f.mnuCF3MCP.Enabled());
    EXPECT_FALSE(f.tbMedicare.Buttons(3).Enabled());
}

TEST_F(MainWindowTest, OneBuiltWindowIsEnoughForACommandOrSubmenu) {
    RegisterFake("frmEntryACR");
    RegisterFake("frmFiledClaimsPrint");
    RegisterFake("frmPurging");
    auto& f = Main();
    AllRights(true);
    f.EnableDisableOptions(3);
    EXPECT_TRUE(f.mnuMedicareDataEntry.Enabled());
    EXPECT_TRUE(f.tbMedicare.Buttons(3).Enabled());
    EXPECT_TRUE(f.mnuReprinting.Enabled());
    EXPECT_TRUE(f.mnuReprintP34.Enabled());
    // This command opens frmContinuousPrint, which is not registered. The submenu above is
    // therefore usable because of one item while its neighbour stays disabled.
    EXPECT_FALSE(f.mnuBatchPrinting.Enabled());
    EXPECT_TRUE(f.mnuPurging.Enabled());
    EXPECT_FALSE(f.mnuAutomaticComputation.Enabled());
}

TEST_F(MainWindowTest, RightsLoadedAgainKeepUnbuiltCommandsDisabled) {
    RegisterFake("frmPurging");
    auto& f = Main();
    // Loads the rights through the real settings code instead of the AllRights helper, so the
    // enabling done during that load is tested as well.
    shell::UserSettings().Load_UserSetting(); // SUPER holds every right
    EXPECT_TRUE(app::Shared().RightDataEntry);
    EXPECT_TRUE(f.mnuPurging.Enabled());
    // The right was confirmed just above, yet the command stays off because no window for it is
    // registered: a right alone is not enough.
    EXPECT_FALSE(f.mnuMedicareDataEntry.Enabled());
    EXPECT_FALSE(f.mnuHospitalInfo.Enabled());
}

TEST_F(MainWindowTest, DisabledToolbarButtonDoesNothingAndEnabledOneRunsTheMenuCommand) {
    RegisterAllFakes();
    // The admission exists in the database under the same number that column 4 of the grid row
    // carries below, so the computation command has a real patient behind the selected row.
    Seed(
        "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('7600001', 'H', '2015-02-02')");
    auto& f = Main();
    f.Show();
    AllRights(true);
    f.ssTabMed.Tab(0);
    FillGrid(f.flexMSHList(0), 5, {{"A", "", "", "", "7600001"}});
    f.EnableDisableOptions(0);
    // UserClickButton returns false when the button is disabled, so the return value itself shows
    // that the click was refused.
    EXPECT_FALSE(f.tbMedicare.UserClickButton(3)); // data entry is off on the In-Patient list
    desk.OnModal("frmMedComputationACR", [](ui::Form& w) { w.Unload(); });
    EXPECT_TRUE(f.tbMedicare.UserClickButton(4));
    EXPECT_EQ(desk.ModalShown(), std::vector<std::string>{"frmMedComputationACR"});
    f.tbMedicare.UserClickButton(1); // "Manual Posting" does nothing
    // The count is still 1, from the computation window opened before, so button 1 opened nothing.
    EXPECT_EQ(desk.ModalShown().size(), 1u);
}

// ---- Menu tree and window-opening commands
// -----------------------------------------------------------------

TEST_F(MainWindowTest, MenuBarAndDesignStates) {
    auto& f = ui::Forms::Get<shell::frmMedicare>();
    std::vector<std::string> bar;
    for (ui::Menu* m : f.Menus())
        bar.push_back(m->Caption());
    // Captions are compared with their ampersands, which mark the access key: "Data Entr&y"
    // answers to Alt+Y. Moving an ampersand changes the keyboard behaviour and fails here.
    EXPECT_EQ(bar, (std::vector<std::string>{"Data Entr&y", "&Reports", "Li&st", "Op&tions",
                                             "&Reports And Logbooks"}));
    EXPECT_EQ(f.mnuMMHR.Caption(), "Mandatory Monthly  Report Hospital");
    EXPECT_EQ(f.mnuLock.Shortcut(), "^L");
    EXPECT_EQ(f.mnuDirect.Shortcut(), "^N");
    EXPECT_EQ(f.mnuForm1.Shortcut(), "F1");
    EXPECT_FALSE(f.mnuPHICReceived.Enabled());
    EXPECT_FALSE(f.mnuSOAMaternity.Visible());
    EXPECT_FALSE(f.mnuViewResults.Visible());
    EXPECT_EQ(f.tbMedicare.Buttons(11).ToolTipText(), "Medicare Claim ( Form II )");
}

// One menu item, the window it must open and, where prop is not empty, one property that must have
// been set on it. The item is a pointer to member, so the table can be built before any main
// window exists.
struct OpenCase {
    const char* label;
    ui::Menu shell::frmMedicare::*item;
    const char* window;
    const char* prop; // "" none
    rt::Value value;
};

// Each row checks at most one property, so mnuReceivable has two rows, one for ReportType and one
// for DescriptionType. The two delete commands share a window and differ only in the flag: true
// for a member, false for an employer.
const OpenCase kOpenCases[] = {
    {"PHICBatchReceived", &shell::frmMedicare::mnuPHICBatchReceived, "frmViewTransmittal", "ViewType",
     "Tagging"},
    {"TransmittedClaims", &shell::frmMedicare::mnuTransmittedClaims, "frmViewTransmittal", "ViewType",
     "View"},
    {"DeleteMember", &shell::frmMedicare::mnuDeleteMember, "frmDeleteMember", "DeleteType", true},
    {"DeleteEmployer", &shell::frmMedicare::mnuDeleteEmployer, "frmDeleteMember", "DeleteType", false},
    {"Receivable", &shell::frmMedicare::mnuReceivable, "frmReport", "ReportType", 9},
    {"ReceivableDescription", &shell::frmMedicare::mnuReceivable, "frmReport", "DescriptionType", 149},
    {"Purging", &shell::frmMedicare::mnuPurging, "frmPurging", "", {}},
    {"PettyCash", &shell::frmMedicare::mnuPettyCashVoucher, "frmPettyCash", "", {}},
    {"ComputedClaimsOnly", &shell::frmMedicare::mnuBatchPrinting, "frmContinuousPrint", "", {}},
    {"WithForm2", &shell::frmMedicare::mnuReprintP34, "frmFiledClaimsPrint", "", {}},
    {"MemberAvailment", &shell::frmMedicare::mnuPreviousMemberAvailment, "frmMemberAccount", "", {}},
    {"PatientAvailment", &shell::frmMedicare::mnuPreviousPatientAvailment, "frmPatientAccount", "", {}},
    {"TBDots", &shell::frmMedicare::mnuTBDotsTransmittalReport, "frmTransmittalTBDots", "", {}},
    {"MMHR", &shell::frmMedicare::mnuMMHR, "frmMandatory", "", {}},
    {"BuildFileLogs", &shell::frmMedicare::mnuBuildFileLogs, "frmBuildFileLogs", "", {}},
    {"CaseRates", &shell::frmMedicare::mnuBuildCaseRates, "frmBuildCaseRate", "", {}},
    {"Accreditation", &shell::frmMedicare::mnuBF_PHICAccreOfDr, "frmBuildFilePHICDoc", "", {}},
    {"CompenseMed", &shell::frmMedicare::mnuCompenseMed, "frmVwCompenseMed", "", {}},
    {"HospitalInfo", &shell::frmMedicare::mnuHospitalInfo, "frmHospInfo", "", {}},
    {"Signatories", &shell::frmMedicare::mnuSignatories, "frmSignatory", "", {}},
    {"Recompute", &shell::frmMedicare::mnuRecompute, "frmRecompute", "", {}},
    {"ReportsAndLogbooks", &shell::frmMedicare::mnuReportAndLogBooks, "frmReportList", "", {}},
    {"TransmittalReport", &shell::frmMedicare::mnuTransmittalReport, "frmTransmittalReport", "", {}},
};

class OpenCommand : public MainWindowTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenCommand, OpensItsWindowWithItsProperties) {
    const OpenCase& c = GetParam();
    RegisterAllFakes();
    auto& f = Main();
    // Filled inside the handler, while the window still holds its properties, and compared after
    // the command has returned.
    rt::Value seen;
    desk.OnModal(c.window, [&](ui::Form& w) {
        if (*c.prop) seen = shell::WindowCatalogue::Get(c.window, c.prop);
        w.Unload();
    });
    (f.*c.item).Click();
    // The list must hold exactly this window, so a command that opened a second one, or none at
    // all, would fail here.
    EXPECT_EQ(desk.ModalShown(), std::vector<std::string>{c.window});
    if (*c.prop) {
        // Compared as text, so one check serves the rows whose expected value is a string, a
        // number or a flag.
        EXPECT_EQ(seen.Text(), c.value.Text());
    }
}

INSTANTIATE_TEST_SUITE_P(Items, OpenCommand, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.label); });

// All these commands open the same window, so the report type and the caption are what tell them
// apart.
struct ReportOthersCase {
    ui::Menu shell::frmMedicare::*item;
    int reportType;
    const char* caption;
};
// Two rows share the caption "No Transmittal Patient"; only the report types, 52 and 56,
// distinguish them, which is why the test checks both values.
const ReportOthersCase kReportOthers[] = {
    {&shell::frmMedicare::mnuNoTransmittal, 52, "No Transmittal Patient"},
    {&shell::frmMedicare::mnuTransmitalRefiled, 56, "No Transmittal Patient"},
    {&shell::frmMedicare::mnuListForm1Entry, 53, "List of Form1 Entry"},
    {&shell::frmMedicare::mnuActivities, 54, "Summary of Activities"},
    {&shell::frmMedicare::mnuPhicOutStanding, 55, "PHIC OUTSTANDING BALANCE"},
    {&shell::frmMedicare::mnuPHICReport, 57, "PHIC ACCOUNTS REPORT"},
};

class ReportOthers : public MainWindowTest, public ::testing::WithParamInterface<ReportOthersCase> {};

TEST_P(ReportOthers, OpenTheReportWindowWithoutPatientTypes) {
    RegisterAllFakes();
    auto& f = Main();
    desk.OnModal("frmReportOthers", [&](ui::Form& w) {
        EXPECT_EQ(shell::WindowCatalogue::Get("frmReportOthers", "ReportType").ToLong(),
                  GetParam().reportType);
        EXPECT_EQ(w.Caption(), GetParam().caption);
        // The patient-type frame and its options must already be hidden when the window is shown,
        // so they are looked up by name inside the handler, before the unload.
        for (const char* name : {"fraType", "optAll", "optOut", "optOptIn"})
            EXPECT_FALSE(w.FindControl(name)->Visible()) << name;
        w.Unload();
    });
    (f.*GetParam().item).Click();
    EXPECT_EQ(desk.ModalShown(), std::vector<std::string>{"frmReportOthers"});
}

// No name generator is given, so GoogleTest numbers the cases from 0 in table order; case 5 is the
// PHIC accounts report.
INSTANTIATE_TEST_SUITE_P(Items, ReportOthers, ::testing::ValuesIn(kReportOthers));

TEST_F(MainWindowTest, BuildFilesClassificationFollowsTheHospitalSetting) {
    RegisterAllFakes();
    auto& f = Main();
    app::Shared().isAllowBuildFileNew = false; // a hospital on the older build-files window, then the demo's newer one
    desk.OnModal("frmBuildFiles", [](ui::Form& w) { w.Unload(); });
    f.mnuBuildFilesClassification.Click();
    // Changed between two clicks on the same loaded window. The second click must follow the new
    // value, so the setting has to be read at each click and not remembered from load.
    app::Shared().isAllowBuildFileNew = true;
    desk.OnModal("frmBuildFilesNew", [](ui::Form& w) { w.Unload(); });
    f.mnuBuildFilesClassification.Click();
    EXPECT_EQ(desk.ModalShown(), (std::vector<std::string>{"frmBuildFiles", "frmBuildFilesNew"}));
}

TEST_F(MainWindowTest, FunctionKeysOpenTheirWindows) {
    RegisterAllFakes();
    auto& f = Main();
    f.Show();
    desk.OnModal("frmCancellation", [](ui::Form& w) { w.Unload(); });
    desk.OnModal("frmPaymentBatchEntry", [](ui::Form& w) { w.Unload(); });
    f.PressKey(ui::vbKeyF2);
    f.PressKey(ui::vbKeyF4);
    // The order matters: F2 must have opened the cancellation window before F4 opened the payment
    // batch entry.
    EXPECT_EQ(desk.ModalShown(), (std::vector<std::string>{"frmCancellation", "frmPaymentBatchEntry"}));
}

// ---- User rights editor ---------------------------------------------------------------------------------

TEST_F(MainWindowTest, GuardedHospitalsAskForThePasswordFirst) {
    RegisterFake("frmUserSetting");
    app::Shared().ClientName = "QTRV";
    auto& f = Main();
    desk.OnModal("frmPassword", [](ui::Form& w) {
        // The flag carries the outcome of the password window. The handler hides the window
        // instead of unloading it, so the form and its flag are still there when the command reads
        // the answer.
        static_cast<app::frmPassword&>(w).OKCharge = false;
        w.Hide();
    });
    desk.ExpectMsgBox("Access Denied", ui::vbOK, "Message", ui::vbInformation);
    // The first attempt is refused. The message box must come up, and no handler for the editor
    // has been scripted yet.
    f.mnuUserSetting_Click();
    desk.OnModal("frmPassword", [](ui::Form& w) {
        static_cast<app::frmPassword&>(w).OKCharge = true;
        w.Hide();
    });
    desk.OnModal("frmUserSetting", [](ui::Form& w) { w.Unload(); });
    f.mnuUserSetting_Click();
    // Two password windows but one editor: the refused attempt opened nothing after the password,
    // and the accepted one was asked again instead of relying on the earlier answer.
    EXPECT_EQ(desk.ModalShown(), (std::vector<std::string>{"frmPassword", "frmPassword", "frmUserSetting"}));
    // Done() confirms that every scripted message and window was really used; otherwise Pending()
    // names what is left. Without it, an expected message that never appeared would go unnoticed.
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(MainWindowTest, ElsewhereTheEditorNeedsTheUsersSettingsRight) {
    RegisterFake("frmUserSetting");
    auto& f = Main();
    desk.OnModal("frmUserSetting", [](ui::Form& w) { w.Unload(); });
    f.mnuUserSetting_Click(); // SUPER holds the right
    // Only the signed-in user is replaced; the window is not loaded again. The right must
    // therefore be checked for the current user at the moment of the command.
    app::Shared().CurrentUser = testsupport::SignedInUser(conn, "CLERK", "clerk");
    // This refusal has its own wording and icon: an exclamation mark in both, unlike the
    // information box of the password check.
    desk.ExpectMsgBox("Access Denied!", ui::vbOK, "Message", ui::vbExclamation);
    f.mnuUserSetting_Click();
    // The editor was opened once, by SUPER, and no password window was shown, so this hospital
    // takes the rights path alone.
    EXPECT_EQ(desk.ModalShown(), std::vector<std::string>{"frmUserSetting"});
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Lock ------------------------------------------------------------------------------------------------

TEST_F(MainWindowTest, LockSignsInAnotherUserAndRefreshesWhatDependsOnIt) {
    RegisterFake("frmPurging");
    auto& f = Main();
    f.Show();
    shell::UserSettings().Load_UserSetting(); // SUPER: purging allowed
    // Establishes that the command was usable before the lock; otherwise the disabled state
    // checked at the end would prove nothing.
    ASSERT_TRUE(f.mnuPurging.Enabled());
    // Kept for comparison after the lock: only the user panel may change, while the server and
    // date panels must read the same as before.
    const std::string server = f.sbMedicare.Panels(2).Text(), date = f.sbMedicare.Panels(4).Text();

    // The two windows nest. The stand-by handler scripts the sign-in first and only then clicks
    // OK, because that click opens the sign-in window and needs its handler ready. The inner
    // window finishes before the outer handler returns.
    desk.OnModal("frmStandBy", [this](ui::Form& w) {
        desk.OnModal("frmLogin", [](ui::Form& l) {
            auto& login = static_cast<suite::frmLogin&>(l);
            login.txtUserCode.Text("CLERK");
            login.txtPassword.Text("clerk");
            login.cmdOK.Click();
        });
        static_cast<app::frmStandBy&>(w).vkCmdOK.Click();
    });
    // Ctrl+L is the shortcut of mnuLock, so the lock is reached here as a user at the keyboard
    // would reach it.
    f.PressKey('L', ui::vbCtrlMask);

    EXPECT_EQ(app::Shared().CurrentUser->EmployeeCode(), "CLERK");
    EXPECT_EQ(f.sbMedicare.Panels(3).Text(), " Current User :O'BRIEN , JOSEFINA");
    EXPECT_EQ(f.sbMedicare.Panels(2).Text(), server);
    EXPECT_EQ(f.sbMedicare.Panels(4).Text(), date);
    // The purging window is still registered, so the change can come only from the rights of the
    // new user.
    EXPECT_FALSE(f.mnuPurging.Enabled()); // CLERK's rights apply
    EXPECT_TRUE(app::Shared().UserValidated);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// After a lock the toolbar and the tab's menu items follow the rights of the user now signed in, not the
// enabling left by the one before.
TEST_F(MainWindowTest, AfterALockTheTabsCommandsFollowTheNewUsersRights) {
    RegisterAllFakes();
    // Deleted before the clerk signs in, so that the rights loaded at the lock already lack these
    // two entries. SUPER's rows are untouched.
    Seed("DELETE FROM tbMedUserSetting WHERE EmployeeID = 'CLERK' AND MenuID IN (1, 28)");
    auto& f = Main();
    f.Show();
    shell::UserSettings().Load_UserSetting(); // SUPER
    // The Posted list is one of the two where Data Entry is enabled for a user with the right, so
    // its loss can be seen there. On lists 0 to 2 the button would be off for anyone.
    f.ssTabMed.Tab(4);
    f.ApplyTabRules();
    ASSERT_TRUE(app::Shared().RightDataEntry);
    ASSERT_TRUE(f.tbMedicare.Buttons(3).Enabled());
    ASSERT_TRUE(f.mnuMedicareDataEntry.Enabled());

    desk.OnModal("frmStandBy", [this](ui::Form& w) {
        desk.OnModal("frmLogin", [](ui::Form& l) {
            auto& login = static_cast<suite::frmLogin&>(l);
            login.txtUserCode.Text("CLERK");
            login.txtPassword.Text("clerk");
            login.cmdOK.Click();
        });
        static_cast<app::frmStandBy&>(w).vkCmdOK.Click();
    });
    f.PressKey('L', ui::vbCtrlMask);
    ASSERT_EQ(app::Shared().CurrentUser->EmployeeCode(), "CLERK");
    EXPECT_FALSE(app::Shared().RightDataEntry);
    EXPECT_FALSE(f.tbMedicare.Buttons(3).Enabled()) << "Data Entry";
    EXPECT_FALSE(f.mnuMedicareDataEntry.Enabled());
    EXPECT_FALSE(f.tbMedicare.Buttons(11).Enabled()) << "Medicare Claim ( Form II ) without the right";
    EXPECT_FALSE(f.mnuMedicareClaim.Enabled());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Layout
// -------------------------------------------------------------------------------------------------

TEST_F(MainWindowTest, ResizeLaysOutTheListsAndTheConfinementList) {
    auto& f = Main();
    f.UserResize(18000, 11000);
    // The expected sizes are worked out from the window size by the same steps as the layout:
    // 18000 - 200 - 150 = 17650 for the page width. At width 0 these sums give -350, which is the
    // kind of value the minimized case at the end has to survive.
    const int Wf = (18000 - 200) - 150;
    const int Hf = (11000 - f.ssTabMed.Top() - 1200) - 540;
    EXPECT_EQ(f.ssTabMed.Width(), 18000 - 200);
    EXPECT_EQ(f.frmMain(0).Width(), Wf);
    EXPECT_EQ(f.frmMain(0).Height(), Hf);
    EXPECT_EQ(f.fraList(2).Height(), (Hf - 700) / 2);
    // With h = (Hf - 700) / 2, the lower list starts at h + 795 and is h - 100 high, so it ends at
    // 2h + 695, at most Hf - 5. The 100 taken off is what keeps it inside the page; without it the
    // list would run 95 past the bottom.
    EXPECT_EQ(f.fraList(5).Height(), (Hf - 700) / 2 - 100);
    EXPECT_EQ(f.fraList(5).Top(), (Hf - 700) / 2 + 795);
    EXPECT_LE(f.fraList(5).Top() + f.fraList(5).Height(), Hf) << "the lower list ends inside its page";
    // The Discharge grid shares its page with the confinement list and gets a bit less than half
    // of the height. The result is truncated to a whole number, so the expected value must be
    // truncated in the same way.
    EXPECT_EQ(f.flexMSHList(2).Height(), static_cast<int>((Hf - 1200) / 2.15));
    EXPECT_EQ(f.flexMSHSubList.Height(), f.flexMSHList(2).Height());
    // The Computed list has its page to itself and takes the full height less 1200, and a width of
    // 17650 - 400 = 17250.
    EXPECT_EQ(f.flexMSHList(3).Height(), Hf - 1200);
    EXPECT_EQ(f.flexMSHList(3).Width(), Wf - 400);
    EXPECT_EQ(f.flexMSHSubList.Width(), f.flexMSHList(2).Width());
    // Minimized: nothing fits, nothing fails.
    EXPECT_NO_THROW(f.UserResize(0, 0));
}

// ---- Closing
// -------------------------------------------------------------------------------------------------

TEST_F(MainWindowTest, EscAsksAndNoKeepsTheProgramRunning) {
    auto& f = Main();
    f.Show();
    // A filled row is put in so that the test can tell a window left as it was from one that was
    // closed and loaded again with empty lists.
    FillGrid(f.flexMSHList(0), 5, {{"A", "", "", "", "1"}});
    desk.ExpectMsgBox(kCloseQuestion, ui::vbNo, "MESSAGE", ui::vbYesNo | ui::vbQuestion);
    f.PressKey(ui::vbKeyEscape);
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(f.flexMSHList(0).TextMatrix(1, 4), "1");
    // The session must survive a No as well; releasing the user before asking would leave a
    // running window with nobody signed in.
    EXPECT_TRUE(app::Shared().CurrentUser);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(MainWindowTest, YesUnloadsEveryWindowAndReleasesTheSession) {
    RegisterFake("frmReportList");
    RegisterFake("frmPurging");
    auto& f = Main();
    f.Show();
    // Loaded but never shown, so the shutdown has to find hidden windows too and not only the
    // visible ones.
    shell::WindowCatalogue::Window("frmReportList").Load();
    shell::WindowCatalogue::Window("frmPurging").Load();
    desk.ExpectMsgBox(kCloseQuestion, ui::vbYes, "MESSAGE");
    EXPECT_TRUE(f.UserClose());
    // f is still read after the close, so unloading must leave the form object itself alive.
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_TRUE(ui::Forms::Loaded().empty());
    EXPECT_EQ(conn->State(), 0);
    EXPECT_FALSE(app::Shared().CurrentUser);
    // Closing the main window also unloads the others, and none of that may raise the question a
    // second time.
    EXPECT_EQ(desk.MessageBoxes().size(), 1u); // asked once
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The window catalogue ---------------------------------------------------------------------------------

namespace catalogue {

// A bare form with one field each of text, whole number, flag and decimal type, so that every kind
// of property conversion is tried without any real window.
class frmTarget : public ui::Form {
public:
    frmTarget() : ui::Form("frmTarget") {}
    std::string IdNum;
    int ReportType = 0;
    bool SavedEntry = false;
    double Amount = 0;
};

// Stands apart from the main window fixture. Forms and catalogue are shared by the whole process,
// so both are emptied before and after each test to keep registrations and instances from leaking
// into another one.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Forms::Reset();
        shell::WindowCatalogue::Reset();
        // Property ties a name to a field that can be read and set, while Get adds a value
        // computed on each read. Doubled therefore follows whatever Amount holds at that time.
        shell::WindowCatalogue::Register(shell::WindowOf<frmTarget>("frmTarget")
                                             .Property("IdNum", &frmTarget::IdNum)
                                             .Property("ReportType", &frmTarget::ReportType)
                                             .Property("SavedEntry", &frmTarget::SavedEntry)
                                             .Property("Amount", &frmTarget::Amount)
                                             .Get("Doubled", [](frmTarget& f) { return rt::Value(f.Amount * 2); }));
    }
    void TearDown() override {
        ui::Forms::Reset();
        shell::WindowCatalogue::Reset();
    }
    ui::ScriptedDesktop desk;
};

TEST_F(CatalogueTest, PropertiesReachTheWindowsSingleInstance) {
    using shell::WindowCatalogue;
    // The values are set before the test has asked for the form, so the catalogue must reach, or
    // create, the same instance that Forms::Get returns afterwards.
    WindowCatalogue::Let("frmTarget", "IdNum", "000123");
    // Given as text but stored in an int field, so the catalogue has to convert to the type of the
    // field: "52" becomes 52.
    WindowCatalogue::Let("frmTarget", "ReportType", "52");
    WindowCatalogue::Let("frmTarget", "SavedEntry", true);
    WindowCatalogue::Let("frmTarget", "Amount", 12.5);
    auto& f = ui::Forms::Get<frmTarget>();
    EXPECT_EQ(f.IdNum, "000123"); // text stays text: no leading zeros lost
    EXPECT_EQ(f.ReportType, 52);
    EXPECT_TRUE(f.SavedEntry);
    // Amount was set to 12.5, so the computed property gives 12.5 * 2 = 25.0, a value that binary
    // floating point holds exactly and that can be compared directly.
    EXPECT_EQ(WindowCatalogue::Get("frmTarget", "Doubled").ToDouble(), 25.0);
    // Compares addresses and not contents: a second instance with equal values would still be
    // wrong, because settings made through one would not reach the other.
    EXPECT_EQ(&WindowCatalogue::Window("frmTarget"), &f);
}

TEST_F(CatalogueTest, UnknownWindowsAndPropertiesAreErrorsNotSilence) {
    using shell::WindowCatalogue;
    EXPECT_FALSE(WindowCatalogue::IsRegistered("frmMissing"));
    EXPECT_THROW(WindowCatalogue::ShowModal("frmMissing"), shell::CatalogueError);
    EXPECT_THROW(WindowCatalogue::Let("frmTarget", "NoSuchProperty", 1), shell::CatalogueError);
    // A near miss of the registered "IdNum": names must match in full, so a misspelt property
    // fails at once instead of reading as empty.
    EXPECT_THROW(WindowCatalogue::Get("frmTarget", "IdNumber"), shell::CatalogueError);
    // One registered name in the list is enough. Once frmTarget is unregistered, the same list
    // gives false, so the answer follows the catalogue's present state.
    EXPECT_TRUE(WindowCatalogue::AnyRegistered({"frmMissing", "frmTarget"}));
    WindowCatalogue::Unregister("frmTarget");
    EXPECT_FALSE(WindowCatalogue::AnyRegistered({"frmMissing", "frmTarget"}));
}

} // namespace catalogue

} // namespace
