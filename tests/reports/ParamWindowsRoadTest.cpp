// Roads to the receivable reports from where the clerk starts: the main window's "Medicare Receivable",
// the batch payment entry's payment lists, and the denied-claim window's denied and returned lists,
// through the real parameter windows to the report shown.
#include <gtest/gtest.h>

#include <sstream>
#include <variant>

#include "accounts/frmDenied.h"
#include "accounts/frmPaymentBatchEntry.h"
#include "app/Components.h"
#include "app/Shared.h"
#include "print/frmView.h"
#include "print/frmViewExport.h"
#include "reports/frmReport.h"
#include "reports/frmReportList.h"
#include "reports/frmReportRange.h"
#include "shell/MainWindowFixture.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/ReportText.h"
#include "support/ServerProgram.h"

namespace reportstest {
namespace {

class ReceivableRoads : public shelltest::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        shell::RegisterWindows(); // the fixture emptied the catalogue
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        ASSERT_TRUE(apptest::ConnectSuiteComponents());
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        MainWindowFixture::TearDown();
    }
};

// The receivable's roads on the embedded demo and on a database server holding it.
class ReceivableRoadsOnBoth : public testsupport::OnBothBackends<ReceivableRoads> {};

// "Medicare Receivable": the payment-status window opens on the receivable (its period on top), and
// Generate shows the receivable of the period chosen; a second Generate with another period runs again.
TEST_P(ReceivableRoadsOnBoth, MedicareReceivableFromTheMainWindowToItsReport) {
    auto& f = Main();
    std::vector<std::string> files;
    desk.OnModal<reports::frmReport>("frmReport", [&](reports::frmReport& w) {
        EXPECT_EQ(w.ReportType, 9);
        EXPECT_EQ(w.DescriptionType, 149);
        EXPECT_EQ(w.period.Period.Top(), 120);
        w.period.dpStart.Value(rt::DateTime::FromParts(2023, 10, 1));
        w.period.dpEnd.Value(rt::DateTime::FromParts(2024, 3, 31));
        for (int k = 0; k < 2; ++k) {
            desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
                EXPECT_EQ(v.WhatReport, 5);
                EXPECT_EQ(v.ReportType, 9);
                ASSERT_TRUE(v.Report) << v.LastFailure;
                files.push_back(v.Report->Name());
                EXPECT_NE(
                    testsupport::PageText(v.Report->Render()).find(k == 0 ? "10/01/2023" : "01/01/2024"),
                    std::string::npos);
                v.Unload();
            });
            w.buttons.cmdGenerate.UserClick();
            w.period.dpStart.Value(rt::DateTime::FromParts(2024, 1, 1));
        }
        w.buttons.cmdClose.UserClick();
    });
    f.mnuReceivable.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], "Dailymedicarereceivable.rpt");
}

// "Reports And Logbooks" › "Underpaid Claims": the payment-status window fills the clerk's rows for the
// period and member type, the report is shown over them, and they are gone once it closes.
TEST_P(ReceivableRoadsOnBoth, UnderpaidClaimsFromTheReportsWindow) {
    auto& f = Main();
    int rowsWhileShown = -1;
    std::string text;
    desk.OnModal<reports::frmReportList>("frmReportList", [&](reports::frmReportList& list) {
        desk.OnModal<reports::frmReport>("frmReport", [&](reports::frmReport& w) {
            EXPECT_EQ(w.ReportType, 1);
            EXPECT_FALSE(w.isUpdated);
            EXPECT_EQ(w.Caption(), "UnderPaid Report");
            w.period.dpStart.Value(rt::DateTime::FromParts(2023, 10, 1));
            w.period.dpEnd.Value(rt::DateTime::FromParts(2024, 3, 31));
            w.type.cmbType.UserSelect(6); // SELF-EMPLOYED: 24000010B, 1,450.00 paid of 6,200.00
            desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
                rowsWhileShown = std::stoi(Scalar("SELECT count(*) FROM tbMedRepPaymentStatus WHERE UserID = 'SUPER' "
                                                  "AND IDNum = '24000010B' AND Status = 'UNDERPAID'"));
                ASSERT_TRUE(v.Report) << v.LastFailure;
                text = testsupport::PageText(v.Report->Render());
                v.Unload();
            });
            w.buttons.cmdGenerate.UserClick();
            w.buttons.cmdClose.UserClick();
        });
        list.Item("mnuUnderPaid").Click();
        list.Unload();
    });
    f.mnuReportAndLogBooks.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(rowsWhileShown, 1);
    EXPECT_NE(text.find("24000010B"), std::string::npos) << text;
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedRepPaymentStatus WHERE UserID = 'SUPER'"), "0");
}

// The batch payment entry's "Print List of Payment by Date Range": the period window, then the export
// viewer's payment list of that period.
TEST_P(ReceivableRoadsOnBoth, PaymentListByDateRangeFromTheBatchEntry) {
    auto& f = Main();
    bool listed = false;
    desk.OnModal<accounts::frmPaymentBatchEntry>("frmPaymentBatchEntry", [&](accounts::frmPaymentBatchEntry& b) {
        desk.OnModal<reports::frmReportRange>("frmReportRange", [&](reports::frmReportRange& w) {
            EXPECT_EQ(w.Caption(), "List of Payment by Date");
            w.dtpStartDate.Value(rt::DateTime::FromParts(2023, 12, 1));
            w.dptEndDate.Value(rt::DateTime::FromParts(2024, 3, 31));
            desk.OnModal<print::frmViewExport>("frmViewExport", [&](print::frmViewExport& v) {
                listed = true;
                EXPECT_EQ(v.WhatReport, "38");
                EXPECT_EQ(v.StartDate, "12/01/2023");
                EXPECT_EQ(v.EndDate, "03/31/2024");
                ASSERT_TRUE(v.Report) << v.LastFailure;
                EXPECT_NE(testsupport::PageText(v.Report->Render()).find("OR-884760"), std::string::npos);
                v.Unload();
            });
            w.cmdOk.UserClick();
            // A period the wrong way round: said, and nothing printed.
            w.dtpStartDate.Value(rt::DateTime::FromParts(2024, 4, 1));
            desk.ExpectMsgBox(reports::ReportParameterFrame::kPeriodMessage, ui::vbOK);
            w.cmdOk.UserClick();
            w.cmdCancel.UserClick();
        });
        b.mnuDateRange.Click();
        b.cmdCancel.UserClick();
    });
    f.mnuBatchPayment.Click();
    EXPECT_TRUE(listed);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The denied-claim window's "Print RTH" opens the returned-to-hospital list, with or without "View All
// Member Type"; "Print Denied" the denied claims.
TEST_P(ReceivableRoadsOnBoth, PrintRTHListsTheReturnedClaims) {
    Main();
    auto& denied = ui::Forms::Get<accounts::frmDenied>();
    denied.IdNum = "23004598";
    denied.Load();
    std::vector<std::string> files;
    auto generate = [&](bool viewAll, int16_t expectedType, const char* caption) {
        desk.OnModal<reports::frmReport>("frmReport", [&, viewAll, expectedType, caption](reports::frmReport& w) {
            EXPECT_EQ(w.ReportType, expectedType);
            EXPECT_EQ(w.Caption(), caption);
            if (viewAll) w.type.chkViewAll.UserClick();
            w.period.dpStart.Value(rt::DateTime::FromParts(2023, 1, 1));
            desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
                ASSERT_TRUE(v.Report) << v.LastFailure;
                files.push_back(v.Report->Name());
                v.Unload();
            });
            w.buttons.cmdGenerate.UserClick();
            w.Unload();
        });
    };
    generate(false, 8, "Returned to Hospital");
    denied.cmdPrintRTH.UserClick();
    generate(true, 8, "Returned to Hospital");
    denied.cmdPrintRTH.UserClick();
    generate(false, 6, "DENIED CLAIMS");
    denied.cmdPrintDenied.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(files, (std::vector<std::string>{"rptRTH.rpt", "rptRTH.rpt", "PaymentDenied.rpt"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, ReceivableRoadsOnBoth, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace reportstest
