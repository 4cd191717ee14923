// The road of a report from the main window: "Reports And Logbooks", a menu item, the logbook window, the
// period, Generate, the viewer with the report; and the user's rights on the reports window's menu.
#include <gtest/gtest.h>

#include <string>

#include "app/Shared.h"
#include "platform/runtime/Format.h"
#include "print/frmView.h"
#include "reports/MainWindowReportFixture.h"
#include "reports/ReportFixture.h"
#include "reports/frmReport.h"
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

// "Payment Collection Received" lists each payment of the period with its claim's whole hospital claim: a
// claim paid twice is on two lines, and its claim is counted and added once in the sub-total and the total,
// which say how many claims and how many payments they hold. Walked for one member type and for all, at a
// hospital with the second report viewer (TOLVA) and at the demo's.
TEST_P(ReportsRoadTest, PaymentCollectionCountsEachClaimOnceOverItsPayments) {
    // 24000704 (SSS) paid in two payments in March, beside the three SSS claims paid once then.
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES "
         "('24000704', 1, 'OR-900303', '2024-03-15 00:00:00', 3000, 0), "
         "('24000704', 2, 'OR-900404', '2024-03-22 00:00:00', 1000, 0)");
    const std::string marchSss =
        "from Medicare..tbMedPayment Y join Medicare..tbMedPatient C on C.IDNum = Y.IdNum where Y.DatePaid >= "
        "'2024-03-01' and Y.DatePaid < '2024-04-01' and C.MemberType = '1'";
    const std::string claims = Scalar("select count(distinct Y.IdNum) " + marchSss);
    const std::string payments = Scalar("select count(*) " + marchSss);
    ASSERT_EQ(claims, "4");
    ASSERT_EQ(payments, "5");
    // What the four claims are worth, each once, by the claims rule the report prints per line.
    const double worth = std::stod(Scalar(
        "select sum(Medicare.dbo.fn_ClaimHospitalShare(IDNum)) from Medicare..tbMedPatient where IDNum in "
        "(select Y.IdNum " + marchSss + ")"));
    const double perPayment = std::stod(Scalar("select sum(Medicare.dbo.fn_ClaimHospitalShare(Y.IdNum)) " + marchSss));
    ASSERT_GT(perPayment, worth);
    const std::string worthText = rt::Format(worth, "###,###,##0.00");
    const std::string marchEvery = "from Medicare..tbMedPayment Y where Y.DatePaid >= '2024-03-01' and Y.DatePaid < '2024-04-01'";
    ASSERT_EQ(Scalar("select count(distinct Y.IdNum) " + marchEvery), "5");
    const std::string everyWorthText = rt::Format(
        std::stod(Scalar("select sum(Medicare.dbo.fn_ClaimHospitalShare(IDNum)) from Medicare..tbMedPatient where "
                         "IDNum in (select Y.IdNum " + marchEvery + ")")),
        "###,###,##0.00");

    for (const char* client : {"TOLVA", "DEMO"})
        for (bool everyType : {false, true}) {
            SCOPED_TRACE(std::string(client) + (everyType ? " every member type" : " SSS"));
            app::Shared().ClientName = client;
            auto& main = StartUp();
            std::string printed, file;
            desk.OnModal("frmReportList", [&](ui::Form& f) {
                auto& list = dynamic_cast<reports::frmReportList&>(f);
                desk.OnModal("frmReport", [&](ui::Form& w) {
                    auto& r = dynamic_cast<reports::frmReport&>(w);
                    if (everyType) {
                        ASSERT_TRUE(r.type.chkViewAll.UserClick());
                    } else {
                        ASSERT_TRUE(r.type.cmbType.UserSelect(0));
                        ASSERT_EQ(r.type.Name(), "SSS");
                    }
                    ASSERT_TRUE(r.period.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 3, 1)));
                    ASSERT_TRUE(r.period.dpEnd.UserSetValue(rt::DateTime::FromParts(2024, 3, 31)));
                    desk.OnModal("frmView2", [&](ui::Form& v) {
                        auto& view = dynamic_cast<print::frmView&>(v);
                        ASSERT_TRUE(view.Report) << view.LastFailure;
                        file = view.Report->Name();
                        printed = testsupport::PageText(view.Report->Render());
                        v.Unload();
                    });
                    ASSERT_TRUE(r.buttons.cmdGenerate.UserClick());
                    w.Unload();
                });
                ASSERT_TRUE(list.Item("mnuPaymentCollection").UserClick());
                f.UserClose();
            });
            ASSERT_TRUE(main.mnuReportAndLogBooks.UserClick());
            EXPECT_EQ(file, everyType ? "UnderPaidReportAll.rpt" : "UnderPaidReport.rpt");
            // Both payments of 24000704 are listed.
            EXPECT_NE(printed.find("OR-900303"), std::string::npos) << printed;
            EXPECT_NE(printed.find("OR-900404"), std::string::npos) << printed;
            // The SSS sub-total counts and adds its four claims once; with one member type the report's
            // total is the same.
            EXPECT_NE(printed.find("Sub-total (4 claim(s), 5 payment(s))\n" + worthText + "\n"), std::string::npos)
                << printed;
            EXPECT_EQ(printed.find("5 payment(s))\n" + rt::Format(perPayment, "###,###,##0.00")), std::string::npos)
                << printed;
            // The report's total: the SSS claims alone, or with the self-employed claim paid in March.
            const std::string total = everyType ? "TOTAL (5 claim(s), 6 payment(s))\n" + everyWorthText + "\n"
                                                : "TOTAL (4 claim(s), 5 payment(s))\n" + worthText + "\n";
            EXPECT_NE(printed.find(total), std::string::npos) << printed;
            EXPECT_TRUE(desk.Done()) << desk.Pending();
        }
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportsRoadTest, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace reportstest
