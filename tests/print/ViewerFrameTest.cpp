// The main viewer's frame: table locations and log-on, preview or direct print, the automatic export
// offer, the print audit, the buttons and exports, and what a load that cannot open its report does.
#include <cstdio>
#include <fstream>

#include "app/Shared.h"
#include "suite/CurrentUser.h"
#include "print/ViewerFixture.h"
#include "support/Command.h"

namespace printtest {
namespace {

// Drives the viewer window over a temporary copy of the report definitions and checks what a load,
// a button or an export leaves behind: table locations, log-ons, print counts, files, message
// boxes and log rows. A test sets properties such as WhatReport on Window(), then Open shows the
// window modally and runs the test's lambda while it is open. Checks on the report belong inside
// that lambda, because closing releases it. Expected dialogs are queued on desk before the action
// that raises them. Probe reports are written to the temporary folder and registered under a
// number on the frmView class, so they must be unregistered afterwards.
std::string Command(const std::string& cmd) {
    return testsupport::RunCommand(cmd);
}

// A definition that declares the given parameters and reads two tables (a letter: no query).
std::string TableProbe(const std::vector<std::string>& params, const std::string& extra = {}) {
    std::string s = "report \"probe\"\n";
    for (const auto& p : params)
        s += "parameter " + p + " text\n";
    // The two tables start in different databases, Billing and Medicare, so a repointing that
    // misses one of them shows up. The extra text goes in ahead of the main detail section, which
    // is where a subreport block has to stand.
    s += "table Patient Billing.dbo.tbMedPatient\ntable Logs Medicare.dbo.tbMedLogs\n" + extra;
    s += "section detail height=12\n  text \"probe\" x=0 y=0 w=100\n";
    return s;
}

TEST(RelocatedTable, ReplacesEverythingBeforeTheFirstDot) {
    struct Case {
        std::string location, database, expected;
    };
    // The text before the first dot is replaced whatever it is, without counting the parts:
    // "dbo.tbMedPatient" gives "Medicare.tbMedPatient", and an empty first part, as in ".tbX", is
    // filled in to give "BILLING.tbX".
    for (const auto& c :
         std::vector<Case>{{"Billing.dbo.tbBillDailyBill", "Medicare", "Medicare.dbo.tbBillDailyBill"},
                           {"Medicare.dbo.tbMedPatient", "Medicare", "Medicare.dbo.tbMedPatient"},
                           {"dbo.tbMedPatient", "Medicare", "Medicare.tbMedPatient"},
                           {"Medicare.dbo.tbMedLogs", "Patient_Data", "Patient_Data.dbo.tbMedLogs"},
                           {".tbX", "BILLING", "BILLING.tbX"}})
        EXPECT_EQ(print::RelocatedTable(c.location, c.database), c.expected) << c.location;
    // With no dot there is nothing to replace, so the call throws instead of guessing a prefix.
    // ATableWithoutADatabaseStopsTheLoad shows the same kind of location ending a load.
    EXPECT_THROW(print::RelocatedTable("tbMedPatient", "Medicare"), report::Error);
}

// Adds nothing to ViewerTest; it gives these tests a suite name of their own, apart from
// PrintAudit, which needs more set-up.
class Frame : public ViewerTest {};

TEST_F(Frame, StatementOpensWithItsSummaryAndLogsTablesOnAsTheFrameSays) {
    auto& v = Window();
    v.WhatReport = 1;
    v.IdNum = "24000123";
    v.UserID = "CLERK";
    auto& user = *app::Shared().CurrentUser;
    Open([&](print::frmView& f) {
        EXPECT_EQ(f.Caption(), "Statement of Accounts");
        ASSERT_TRUE(f.Report);
        EXPECT_EQ(f.Report->Name(), "Charges.rpt");
        EXPECT_EQ(f.Report->ReportTitle(), "SAN LORENZO RUIZ GENERAL HOSPITAL");
        EXPECT_EQ(f.Report->ReportComments(), "1200 TAFT AVENUE, MANILA");
        for (const char* name : {"@STRIDNUM", "IDNUM"})
            EXPECT_EQ(Param(*f.Report, name), "24000123") << name;
        for (const char* name : {"@STRUSERID", "USERID"})
            EXPECT_EQ(Param(*f.Report, name), "CLERK") << name;
        // An ASSERT, because the lines below dereference the pointer; inside a lambda it leaves
        // only the lambda, and Open still closes the window.
        ASSERT_NE(f.SubReport, nullptr);
        EXPECT_EQ(f.SubReport->Name(), "ChargesSummary.rpt");
        EXPECT_EQ(f.subReport2, nullptr);
        EXPECT_EQ(Param(*f.SubReport, "@STRIDNUM"), "24000123");
        EXPECT_EQ(Param(*f.SubReport, "@STRUSERID"), "CLERK");
        // Main report: "sa" with the server password; the summary: the user's own login, logged on last
        // by the tail over its own "sa" and empty password.
        for (auto& t : f.Report->Database().Tables()) {
            EXPECT_EQ(t.Location(), "Medicare.dbo.tbMedRepCharges");
            ASSERT_TRUE(t.LogOn());
            EXPECT_EQ(t.LogOn()->UserID, "sa");
            EXPECT_EQ(t.LogOn()->Password, user.ServerPassword());
            EXPECT_EQ(t.LogOn()->ServerName, user.ServerName());
            EXPECT_EQ(t.LogOn()->DatabaseName, "Medicare");
        }
        for (auto& t : f.SubReport->Database().Tables()) {
            ASSERT_TRUE(t.LogOn());
            EXPECT_EQ(t.LogOn()->UserID, user.UserID());
            EXPECT_EQ(t.LogOn()->Password, user.ServerPassword());
        }
        // Compares addresses: the viewer control must show the very object the form holds, not a
        // second copy of the report.
        EXPECT_EQ(f.CRViewer1.ReportSource(), f.Report.get());
        // One view and no print is what a preview looks like; DirectPrintsAtOnceAndStaysOpen has
        // the counterpart with one of both.
        EXPECT_EQ(f.CRViewer1.ViewCount(), 1);
        EXPECT_EQ(f.CRViewer1.PrintCount(), 0);
        EXPECT_TRUE(f.CRViewer1.Option(257));
        EXPECT_TRUE(f.CRViewer1.Option(365));
        EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    });
    // Closing releases the report objects; the properties stay.
    EXPECT_FALSE(v.Report);
    // The form object outlives its window, so it can still be read here. A caller that shows it
    // again has to expect the old property values.
    EXPECT_FALSE(v.crxApplication);
    EXPECT_EQ(v.IdNum, "24000123");
}

TEST_F(Frame, EveryTableIsRepointedAtTheLoadsDatabaseWithSubReportsAsTheUser) {
    Definition("Probe.rpt",
               TableProbe({"@IDNUM"},
                          "begin subreport \"Sub.rpt\"\n  table T Billing.dbo.tbBillDailyBill\n"
                          "  section detail height=10\n    text \"s\" x=0 y=0 w=10\nend subreport\n"));
    // The entry touches no table location and no log-on, so what is checked below comes from the
    // form's own handling and not from the probe.
    print::frmView::RegisterEntry(201, [](print::frmView& v) {
        v.DatabaseName = "Patient_Data";
        v.OpenReportFile("Probe.rpt");
        v.OpenSubReport("Sub.rpt"); // opened, never filled: still logged on
    });
    Window().WhatReport = 201;
    auto& user = *app::Shared().CurrentUser;
    Open([&](print::frmView& f) {
        // Item counts from 1 in the order of declaration: 1 is the table that started in Billing,
        // 2 the one that started in Medicare.
        EXPECT_EQ(f.Report->Database().Tables().Item(1).Location(), "Patient_Data.dbo.tbMedPatient");
        EXPECT_EQ(f.Report->Database().Tables().Item(2).Location(), "Patient_Data.dbo.tbMedLogs");
        EXPECT_EQ(f.Report->Database().Tables().Item(2).LogOn()->DatabaseName, "Patient_Data");
        auto& sub = f.SubReport->Database().Tables().Item(1);
        EXPECT_EQ(sub.Location(), "Patient_Data.dbo.tbBillDailyBill");
        EXPECT_EQ(sub.LogOn()->UserID, user.UserID());
        EXPECT_EQ(sub.LogOn()->DatabaseName, "Patient_Data");
    });
    // The entry belongs to the class, not to this window, so it would outlast the test; nullptr
    // takes it out again.
    print::frmView::RegisterEntry(201, nullptr);
}

TEST_F(Frame, DirectPrintsAtOnceAndStaysOpen) {
    auto& v = Window();
    v.WhatReport = 1;
    v.Direct = true;
    Open([&](print::frmView& f) {
        // Direct adds a print to the preview and does not replace it, so both counts are 1.
        EXPECT_EQ(f.CRViewer1.ViewCount(), 1);
        EXPECT_EQ(f.CRViewer1.PrintCount(), 1);
        EXPECT_TRUE(f.IsLoaded());
    });
}

TEST_F(Frame, ButtonsPrintCloseAndToggleThePanel) {
    Window().WhatReport = 1;
    Open([&](print::frmView& f) {
        EXPECT_FALSE(f.pctMore.Visible());
        f.cmdMore.UserClick();
        EXPECT_TRUE(f.pctMore.Visible());
        f.cmdMore.UserClick();
        EXPECT_FALSE(f.pctMore.Visible());
        // The picture prints and leaves the window open, so it has to come before cmdPrint, which
        // prints and then closes. Open checks IsLoaded before unloading, so a window closed inside
        // the lambda does no harm.
        f.imgPrint.Click();
        EXPECT_EQ(f.CRViewer1.PrintCount(), 1);
        EXPECT_TRUE(f.IsLoaded());
        f.cmdPrint.UserClick();
        EXPECT_EQ(f.CRViewer1.PrintCount(), 2);
        EXPECT_FALSE(f.IsLoaded());
    });
}

// ---- automatic export offer ----

// The unpaid list prints the rows the payment-status window's fill wrote for the signed-in user.
void UnpaidReport(print::frmView& v) {
    // The rows have to be there before the window is shown. The dates here match the StartDate and
    // EndDate set below, so the report covers the period the rows were made for.
    app::Connection().Execute("MedicRep_GetUnPaidAll '01/01/2009','12/31/2024','0','" + app::EmployeeCode() + "'");
    v.WhatReport = 5;
    v.ReportType = 4;
    v.StartDate = "01/01/2009";
    v.EndDate = "12/31/2024";
}

TEST_F(Frame, TolvasUnpaidReportOffersTheExportAndWritesItBesideTheProgram) {
    app::Shared().ClientName = "TOLVA";
    UnpaidReport(Window());
    // The name ends in the day as month, day and year. The fixture fixes today at 10 December
    // 2026, which gives 12102026; with the real clock the name would change daily.
    auto file = folder / "UnPaid Report12102026.xlsx";
    // Both boxes are queued before Open because no button is pressed here: the offer comes up by
    // itself while the window is being shown.
    desk.ExpectMsgBox("Do you wish to export the report?", ui::vbYes, "Export Report to Disk",
                      ui::vbYesNo | ui::vbQuestion);
    desk.ExpectMsgBox("Report was successfully exported to " + file.string(), ui::vbOK, "Information");
    Open();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // The workbook holds the report's lines: its texts among the shared strings, its amounts as numbers.
    std::string strings = Command("unzip -p '" + file.string() + "' xl/sharedStrings.xml");
    std::string sheet = Command("unzip -p '" + file.string() + "' xl/worksheets/sheet1.xml");
    EXPECT_NE(strings.find("ESPIRITU, MARILOU"), std::string::npos) << strings;
    EXPECT_NE(strings.find("PAYMENT STATUS OF CLAIMS"), std::string::npos) << strings;
    // The amount must be stored as the bare number 75900. Text such as "75,900.00" would land
    // among the shared strings and could not be summed in the sheet.
    EXPECT_NE(sheet.find("<v>75900</v>"), std::string::npos) << sheet;
}

TEST_F(Frame, TheExportOfferIsMadeOnlyForItsHospitalNumberAndType) {
    struct Case {
        std::string client;
        int type;
        bool asked;
        int answer;
    };
    // The client name is compared with its case, so "Tolva" gets no offer, and the right client
    // with type 3 gets none either.
    for (const auto& c : std::vector<Case>{{"TOLVA", 4, true, ui::vbNo},
                                           {"Tolva", 4, false, 0},
                                           {"TOLVA", 3, false, 0},
                                           {"DEMO", 4, false, 0}}) {
        app::Shared().ClientName = c.client;
        UnpaidReport(Window());
        // Must follow UnpaidReport, which sets ReportType to 4 and would overwrite the type of the
        // case.
        Window().ReportType = static_cast<int16_t>(c.type);
        if (c.asked) desk.ExpectMsgBox("Do you wish to export the report?", c.answer);
        Open();
        EXPECT_TRUE(desk.Done()) << c.client << " " << c.type << ": " << desk.Pending();
    }
    // Looking at the top level is enough, since the automatic export writes straight into the
    // program folder.
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_NE(e.path().extension(), ".xlsx") << e.path(); // declined or not asked: nothing written
}

// ---- manual exports ----

TEST_F(Frame, ThePanelExportsToTheChosenFile) {
    Window().WhatReport = 1;
    auto xlsx = folder / "statement.xlsx";
    auto rtf = folder / "statement.rtf";
    Open([&](print::frmView& f) {
        // Through the "More" panel, by the picture or by the words beside it.
        ASSERT_TRUE(f.cmdMore.UserClick());
        ASSERT_TRUE(f.pctMore.Visible());
        desk.ExpectFileDialog(xlsx.string());
        desk.ExpectMsgBox("Report was successfully exported to " + xlsx.string(), ui::vbOK, "Information");
        // Label2 is the wording for the Excel export and imgRTF the picture for the RTF one, so
        // one pass covers both kinds of control and both formats.
        ASSERT_TRUE(f.Label2.UserClick());
        desk.ExpectFileDialog(rtf.string());
        desk.ExpectMsgBox("Report was successfully exported to " + rtf.string(), ui::vbOK, "Information");
        ASSERT_TRUE(f.imgRTF.UserClick());
        desk.ExpectFileDialog(std::nullopt); // cancelled: nothing, no message
        f.imgRTF.Click();
        // A file that cannot be written is said, with the reason; the report stays shown.
        const std::string bad = (folder / "no-such-folder" / "x.rtf").string();
        // The parent folder is never created, so opening the file for writing fails whatever
        // rights the test runs with.
        desk.ExpectFileDialog(bad);
        desk.ExpectMsgBox("The report could not be exported to " + bad + ": The file " + bad +
                              " cannot be written.",
                          ui::vbOK, "Export Report to Disk");
        f.imgRTF.Click();
        EXPECT_TRUE(f.IsLoaded());
        EXPECT_FALSE(f.LastExportFailure.empty());
    });
    EXPECT_TRUE(fs::exists(xlsx));
    std::ifstream in(rtf);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("STATEMENT OF ACCOUNT"), std::string::npos);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // The dialogs are kept in the order they were shown, so the first is the one Label2 opened for
    // the workbook.
    EXPECT_EQ(desk.FileDialogs().front().filter, "Microsoft Excel (*.xlsx)|*.xlsx");
}

// ---- print audit ----

class PrintAudit : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        Definition("Probe.rpt", TableProbe({}));
        // The catalogue's own entries first, so that its registration cannot replace the probes later.
        print::RegisterCatalogue();
        // All three numbers open the same probe without parameters, so any difference in the log
        // comes from the report number and type, not from the report's content.
        for (int n : {58, 64, 91})
            print::frmView::RegisterEntry(n, [](print::frmView& v) { v.OpenReportFile("Probe.rpt"); });
        // The blanks are deliberate: the expected log rows hold "24000123", so the number has to
        // be trimmed before it is written.
        app::Shared().CurrentIDNum = " 24000123 ";
        Window().IdNum = "OTHER"; // the log names the shared admission, not the viewer's own
    }
    void TearDown() override {
        // The catalogue's own entries come back, so no later test finds a number emptied by these probes.
        print::frmView::RegisterEntry(91, nullptr);
        // Number 91 is left empty because the catalogue has no entry for it, which
        // NumbersWithoutAnEntryShowTheFailureMessage relies on; the others get their real entries
        // back.
        print::RegisterStatementOfAccountEntries();
        print::frmView::RegisterEntry(64, print::Report64_ClaimForm3);
        ViewerTest::TearDown();
    }
    // Prints through the viewer control's own button, the path that is audited, and answers the
    // whole log, so a comparison with one row also proves that nothing else was written.
    std::vector<std::vector<std::string>> PrintFromTheViewer(int whatReport, int reportType) {
        Window().WhatReport = static_cast<int16_t>(whatReport);
        Window().ReportType = static_cast<int16_t>(reportType);
        Open([](print::frmView& f) {
            int before = f.CRViewer1.PrintCount();
            (void)f.CRViewer1.UserPrintButton();
            EXPECT_EQ(f.CRViewer1.PrintCount(), before + 1);
        });
        return Logs();
    }
};

// The person cancels the print dialog: nothing printed, nothing logged; the next print is logged once.
TEST_F(PrintAudit, ACancelledPrintIsNotLogged) {
    bool confirm = false;
    // The lambda holds confirm by reference, so changing the variable later changes the answer of
    // the printer already installed.
    ui::ReportViewer::SetPrinter([&](ui::ReportViewer&) { return confirm; });
    // Puts the default printer back even when an assertion or exception ends the test early. It is
    // declared after confirm and so destroyed before it, which keeps the installed lambda from
    // outliving the variable it refers to.
    struct Restore {
        ~Restore() { ui::ReportViewer::SetPrinter(nullptr); }
    } restore;
    Window().WhatReport = 58;
    Window().ReportType = 4;
    Open([&](print::frmView& f) {
        EXPECT_FALSE(f.CRViewer1.UserPrintButton());
        EXPECT_EQ(f.CRViewer1.PrintCount(), 0);
        EXPECT_TRUE(Logs().empty());
        // cmdPrint normally closes the window after printing; here the print is refused, so the
        // window must stay.
        f.cmdPrint.UserClick();
        EXPECT_TRUE(f.IsLoaded()) << "a cancelled print leaves the report shown";
        confirm = true;
        (void)f.CRViewer1.UserPrintButton();
        EXPECT_EQ(f.CRViewer1.PrintCount(), 1);
    });
    // Three attempts, one row: the two cancelled ones left no trace. Type 4 is logged as version
    // 2, while type 1 is logged as version 1 in the next test.
    EXPECT_EQ(Logs(),
              (std::vector<std::vector<std::string>>{{"CLERK", "Print SOA Complete Version 2", "24000123"}}));
}

TEST_F(PrintAudit, LogsTheClaimDocumentsPrintedFromTheViewersButton) {
    EXPECT_EQ(PrintFromTheViewer(58, 1),
              (std::vector<std::vector<std::string>>{{"CLERK", "Print SOA Complete Version 1", "24000123"}}));
}

TEST_F(PrintAudit, OtherPairsLogNothing) {
    // The log is never emptied between passes, so a row written by an earlier pair would also fail
    // the later ones.
    for (auto [what, type] : std::vector<std::pair<int, int>>{{58, 3}, {64, 1}, {91, 2}})
        EXPECT_TRUE(PrintFromTheViewer(what, type).empty()) << what << "/" << type;
}

TEST_F(PrintAudit, ThePrintButtonAndThePanelPrintWithoutAuditing) {
    Window().WhatReport = 58;
    Window().ReportType = 2;
    Open([](print::frmView& f) {
        f.imgPrint.Click();
        f.cmdPrint.UserClick();
    });
    EXPECT_TRUE(Logs().empty());
}

TEST_F(PrintAudit, ADocumentWhoseAuditCannotBeWrittenIsNotPrinted) {
    Window().WhatReport = 64;
    Window().ReportType = 6;
    Open([&](print::frmView& f) {
        // Dropped once the report is open, so the load itself succeeds and the failure falls on
        // writing the log row. PrintCount staying at 0 shows that the row has to be written before
        // anything is printed.
        Seed("DROP TABLE tbMedLogs");
        desk.ExpectMsgBox("The print could not be recorded, so the report was not printed.", ui::vbOK);
        EXPECT_FALSE(f.CRViewer1.UserPrintButton());
        EXPECT_EQ(f.CRViewer1.PrintCount(), 0);
    });
}

// ---- loads that cannot show a report ----

TEST_F(Frame, AMissingReportFileShowsTheFailureMessage) {
    // Removes the copy in the test's own folder; the project's definition stays untouched.
    fs::remove(folder / "Reports" / "Charges.rpt");
    Window().WhatReport = 1;
    OpenFails("Charges.rpt");
}

TEST_F(Frame, NumbersWithoutAnEntryShowTheFailureMessage) {
    for (int n : {4, 0, 91, 200, 999}) {
        Window().WhatReport = static_cast<int16_t>(n);
        OpenFails("no report number");
    }
}

TEST_F(Frame, ATableWithoutADatabaseStopsTheLoad) {
    // The location has no dot, so no database can be put in its place, and the error surfaces as a
    // failed load instead of a report that reads from an unintended database.
    Definition("Probe.rpt", "report \"x\"\ntable T tbMedPatient\nsection detail height=10\n");
    print::frmView::RegisterEntry(202, [](print::frmView& v) { v.OpenReportFile("Probe.rpt"); });
    Window().WhatReport = 202;
    OpenFails("names no database");
    print::frmView::RegisterEntry(202, nullptr);
}

} // namespace
} // namespace printtest
