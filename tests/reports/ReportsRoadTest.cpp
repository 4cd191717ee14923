// The road of a report from the main window: "Reports And Logbooks", a menu item, the logbook window, the
// period, Generate, the viewer with the report; and the user's rights on the reports window's menu.
#include <gtest/gtest.h>

#include <string>

#include "app/Shared.h"
#include "print/frmView.h"
#include "reports/MainWindowReportFixture.h"
#include "reports/ReportFixture.h"
#include "reports/frmReportList.h"
#include "reports/frmReportOthers.h"
#include "shell/UserSetting.h"
#include "shell/frmMedicare.h"
#include "reports/frmReportWPatienttype.h"
#include "support/ReportText.h"
#include "support/ServerProgram.h"

namespace reportstest {
namespace {

// A report's road on the embedded demo and on a database server holding it.
class ReportsRoadTest : public testsupport::OnBothBackends<MainWindowReportFixture> {};

TEST_P(ReportsRoadTest, DailyDeductionsFromTheMainWindowToTheReport) {
    auto& main = StartUp();
    int rowsShown = -1;
    int rowsWhileShown = -1;
    desk.OnModal("frmReportList", [&](ui::Form& f) {
        auto& list = dynamic_cast<reports::frmReportList&>(f);
        desk.OnModal("frmReportOthers", [&](ui::Form& w) {
            auto& others = dynamic_cast<reports::frmReportOthers&>(w);
            EXPECT_EQ(others.Caption(), "Daily Medicare Deductions");
            ASSERT_TRUE(others.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 1, 1)));
            ASSERT_TRUE(others.dpEnd.UserSetValue(rt::DateTime::FromParts(2024, 3, 31)));
            desk.OnModal("frmView", [&](ui::Form& v) {
                auto& view = dynamic_cast<print::frmView&>(v);
                EXPECT_EQ(view.WhatReport, 12);
                ASSERT_TRUE(view.Report) << view.LastFailure;
                EXPECT_EQ(view.Report->Name(), "DailyMedicareActual.rpt");
                EXPECT_NO_THROW(view.Report->Render());
                auto rs = conn->Open(view.Report->QueryText());
                rowsShown = rs.RecordCount();
                rowsWhileShown = std::stoi(Scalar("SELECT count(*) FROM tbMedRepDaily WHERE UserID = 'CLERK'"));
                v.Unload();
            });
            ASSERT_TRUE(others.cmdGenerate.UserClick());
            // Again, for another period, from the same window.
            ASSERT_TRUE(others.dpStart.UserSetValue(rt::DateTime::FromParts(2023, 1, 1)));
            desk.OnModal("frmView", [](ui::Form& v) { v.Unload(); });
            ASSERT_TRUE(others.cmdGenerate.UserClick());
            w.PressKey(ui::vbKeyEscape);
        });
        ASSERT_TRUE(list.Item("mnuDMD").UserClick());
        EXPECT_FALSE(ui::Forms::Get<reports::frmReportOthers>().IsLoaded());
        f.UserClose();
    });
    ASSERT_TRUE(main.mnuReportAndLogBooks.UserClick());
    EXPECT_GT(rowsShown, 0);
    EXPECT_GT(rowsWhileShown, 0);
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedRepDaily WHERE UserID = 'CLERK'"), "0");
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The payment status of the insurer's payments says which list it is in words, never by its number.
TEST_P(ReportsRoadTest, ThePaymentStatusListSaysWhichListItIs) {
    auto& main = StartUp();
    std::string printed;
    desk.OnModal("frmReportList", [&](ui::Form& f) {
        auto& list = dynamic_cast<reports::frmReportList&>(f);
        desk.OnModal("frmReportWPatienttype", [&](ui::Form& w) {
            auto& status = dynamic_cast<reports::frmReportWPatienttype&>(w);
            ASSERT_TRUE(status.type.chkViewAll.UserClick());
            ASSERT_TRUE(status.period.dpStart.UserSetValue(rt::DateTime::FromParts(2011, 1, 1)));
            ASSERT_TRUE(status.patient.cmbPatientType.UserSelect(1));
            desk.OnModal("frmView", [&](ui::Form& v) {
                auto& view = dynamic_cast<print::frmView&>(v);
                ASSERT_TRUE(view.Report) << view.LastFailure;
                printed = testsupport::PageText(view.Report->Render());
                v.Unload();
            });
            // After the list, the window offers the individual payments of the category: not now.
            desk.ExpectMsgBox(reports::frmReportWPatienttype::kIndividualQuestion, ui::vbNo);
            ASSERT_TRUE(status.buttons.cmdGenerate.UserClick());
            w.PressKey(ui::vbKeyEscape);
        });
        ASSERT_TRUE(list.Item("mnuMedicpaymentUnpaid").UserClick());
        f.UserClose();
    });
    ASSERT_TRUE(main.mnuReportAndLogBooks.UserClick());
    EXPECT_NE(printed.find("Underpaid claims, discharged from 01/01/2011 to "), std::string::npos) << printed;
    EXPECT_EQ(printed.find("report 5"), std::string::npos) << printed;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_P(ReportsRoadTest, WithdrawnRightsHideAndRefuseTheReportsItems) {
    // The hospital does not use the logbooks menu; the clerk may not run the daily deductions.
    Seed("UPDATE tbMedMenu SET Status = 0 WHERE MenuID = 130");
    Seed("UPDATE tbMedUserSetting SET Status = 0 WHERE EmployeeID = 'CLERK' AND MenuID = 51");
    auto& main = StartUp();
    desk.OnModal("frmReportList", [&](ui::Form& f) {
        auto& list = dynamic_cast<reports::frmReportList&>(f);
        EXPECT_FALSE(list.Item("mnuLogBooks").Visible());
        EXPECT_TRUE(list.Item("mnuReports").Visible());
        EXPECT_FALSE(list.Item("mnuDMD").Enabled());
        EXPECT_TRUE(list.Item("mnuPaymentSum").Enabled());
        EXPECT_FALSE(list.Item("mnuDMD").UserClick());
        EXPECT_FALSE(list.Item("mnuDailyClaims").UserClick());
        // Never shown, whatever the rights.
        EXPECT_FALSE(list.Item("mnuARMTM").Visible());
        EXPECT_FALSE(list.Item("mnuAPerType").Visible());
        f.UserClose();
    });
    ASSERT_TRUE(main.mnuReportAndLogBooks.UserClick());
    EXPECT_TRUE(desk.ModalShown().size() == 1u) << desk.ModalShown().size();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportsRoadTest, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace reportstest
