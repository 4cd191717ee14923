// The receipt lists: the official receipts of a member type with the claims each paid, the register or
// schedule printed from them, and one receipt's payment summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/FollowUpFixture.h"
#include "accounts/frmORList.h"
#include "app/ReportPeriod.h"
#include "print/frmView2.h"
#include "print/frmViewExport.h"

namespace {

using accounts::frmOREntry;
using accounts::frmORList;

class ORListTest : public accountstest::FollowUpFixture<frmORList> {
protected:
    frmORList& Open(int reportType) {
        auto& w = Window();
        w.ReportType = reportType;
        w.DescriptionType = reportType == 3 ? 30 : 29;
        w.Load();
        w.Activate();
        return w;
    }
    static std::vector<std::string> Receipts(frmORList& w) {
        std::vector<std::string> out;
        for (int r = 1; r < w.flexMSHORList.Rows(); ++r)
            if (!w.flexMSHORList.TextMatrix(r, 0).empty()) out.push_back(w.flexMSHORList.TextMatrix(r, 0));
        return out;
    }
    static std::string Viewer() {
        auto& v = ui::Forms::Get<print::frmView>();
        return std::to_string(v.WhatReport) + "|" + std::to_string(v.ReportType) + "|" + v.ORNumber + "|" + v.Agency +
               "|" + (v.PaymentRegisterByDate ? "by date" : "by receipt");
    }
};

// A member type lists its receipts; the current receipt shows the claims it paid; "All" lists every
// receipt; a search finding none empties both lists and closes "&Generate Report".
TEST_F(ORListTest, ReceiptsByMemberTypeWithTheirClaims) {
    auto& w = Open(2);
    EXPECT_EQ(w.Caption(), "Payment Register");
    // Member type 1, the newest first: the two demo batch receipts, then PASCUAL's and MERCADO's receipts.
    EXPECT_EQ(Receipts(w), (std::vector<std::string>{"OR-900202", "OR-900101", "OR-884512", "OR-300871"}));
    EXPECT_EQ(w.flexMSHORDetails.TextMatrix(1, 0), "24000702");
    EXPECT_EQ(w.flexMSHORDetails.TextMatrix(1, 2), "6076.00");
    w.chkAll.Value(ui::vbChecked);
    EXPECT_EQ(Receipts(w).size(), 7u);
    EXPECT_FALSE(w.cmbType.Enabled());
    w.txtSearch.Text("XYZ");
    EXPECT_TRUE(Receipts(w).empty());
    EXPECT_EQ(w.flexMSHORDetails.TextMatrix(1, 0), "");
    EXPECT_FALSE(w.cmdGenerate.Enabled());
}

// The register shows its amounts in one form and its dates in one form, on every row of both lists,
// whatever form the lists' routines give them in.
TEST_F(ORListTest, TheRegisterShowsOneAmountFormAndOneDateForm) {
    auto& w = Open(2);
    w.chkAll.Value(ui::vbChecked);
    const auto isDate = [](const std::string& t) {
        return t.size() == 10 && t[2] == '/' && t[5] == '/';
    };
    const auto isAmount = [](const std::string& t) {
        return t.size() >= 4 && t[t.size() - 3] == '.' && (t.size() < 7 || t.find(',') != std::string::npos);
    };
    ASSERT_GT(w.flexMSHORList.Rows(), 1);
    for (int r = 1; r < w.flexMSHORList.Rows(); ++r) {
        SCOPED_TRACE(w.flexMSHORList.TextMatrix(r, 0));
        EXPECT_TRUE(isDate(w.flexMSHORList.Cell(r, 1).text)) << w.flexMSHORList.Cell(r, 1).text;
        if (w.flexMSHORList.Cols() > 2) {
            EXPECT_TRUE(isAmount(w.flexMSHORList.Cell(r, 2).text)) << w.flexMSHORList.Cell(r, 2).text;
        }
        ASSERT_TRUE(w.flexMSHORList.UserClickCell(r, 0));
        for (int d = 1; d < w.flexMSHORDetails.Rows(); ++d) {
            if (w.flexMSHORDetails.TextMatrix(d, 0).empty()) continue;
            const std::string amount = w.flexMSHORDetails.Cell(d, 2).text;
            EXPECT_TRUE(isAmount(amount)) << amount;
            EXPECT_TRUE(isDate(w.flexMSHORDetails.Cell(d, 3).text.substr(0, 10))) << w.flexMSHORDetails.Cell(d, 3).text;
        }
    }
    ASSERT_TRUE(w.flexMSHORList.UserClickCell(1, 0));
    w.chkAll.Value(ui::vbUnchecked);
    EXPECT_EQ(w.flexMSHORDetails.TextMatrix(1, 0), "24000702");
    EXPECT_EQ(w.flexMSHORDetails.Cell(1, 2).text, "6,076.00");
}

// The register of a receipt, of a period, and of all member types for a receipt.
TEST_F(ORListTest, TheRegisterOfAReceiptOrOfAPeriod) {
    auto& w = Open(2);
    ExpectViewer(24, [](print::frmView&) {});
    w.cmdGenerate.Click();
    EXPECT_EQ(Viewer(), "24|2|OR-900202|" + w.cmbType.Text() + "|by receipt");

    ASSERT_TRUE(w.OptByDate.UserClick());
    EXPECT_FALSE(w.chkAll.Enabled());
    ExpectViewer(24, [](print::frmView&) {});
    w.cmdGenerate.Click();
    EXPECT_EQ(Viewer().substr(0, 5), "24|2|");
    EXPECT_TRUE(ui::Forms::Get<print::frmView>().PaymentRegisterByDate);

    ASSERT_TRUE(w.OptByOR.UserClick());
    w.chkAll.Value(ui::vbChecked);
    ExpectViewer(24, [](print::frmView&) {});
    w.cmdGenerate.Click();
    EXPECT_EQ(Viewer(), "24|4|OR-885001|ALL|by receipt"); // the newest receipt of all, current
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A register of a period that ends before it starts is refused with the report windows' message, and the
// register of the period follows once the period is set right.
TEST_F(ORListTest, APeriodThatEndsBeforeItStartsIsRefused) {
    auto& w = Open(2);
    ASSERT_TRUE(w.OptByDate.UserClick());
    w.dpStart.Value(rt::DateTime::FromParts(2024, 3, 31));
    w.dpEnd.Value(rt::DateTime::FromParts(2024, 3, 1));
    desk.ExpectMsgBox(app::kReportPeriodMessage, ui::vbOK);
    ASSERT_TRUE(w.cmdGenerate.UserClick());
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    // The same day at both ends is a period.
    w.dpEnd.Value(rt::DateTime::FromParts(2024, 3, 31));
    ExpectViewer(24, [](print::frmView& v) {
        EXPECT_EQ(v.StartDate, "03/31/2024");
        EXPECT_EQ(v.EndDate, "03/31/2024");
    });
    ASSERT_TRUE(w.cmdGenerate.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Opened for the schedule of underpayment: "Date" is closed, and "All" prints the schedule of all member
// types for the receipt (never the payment register), "All" is taken off when "Date" is chosen.
TEST_F(ORListTest, TheScheduleIsPerReceiptAndAllPrintsTheScheduleOfAllTypes) {
    auto& w = Open(3);
    EXPECT_FALSE(w.OptByDate.Enabled());
    w.chkAll.Value(ui::vbChecked);
    std::string shown;
    desk.OnModal<print::frmViewExport>("frmViewExport", [&](print::frmViewExport& f) {
        shown = f.WhatReport + "|" + f.ORNumber + "|" + f.strAgency + "|" + (f.ShownReport() ? "shown" : f.LastFailure);
        f.Unload();
    });
    const int before = ui::Forms::Get<print::frmView>().WhatReport;
    ASSERT_TRUE(w.cmdGenerate.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ui::Forms::Get<print::frmView>().WhatReport, before); // no payment register
    // The export viewer shows the schedule of all member types for the receipt.
    EXPECT_EQ(shown, "41|" + w.flexMSHORList.TextMatrix(w.flexMSHORList.Row(), 0) + "|ALL|shown");
}

class OREntryTest : public accountstest::FollowUpFixture<frmOREntry> {};

// "&OK" only while a number stands in the box; it asks the second viewer for that receipt's summary.
TEST_F(OREntryTest, OkOnlyWithANumber) {
    auto& w = Window();
    w.ReportType = 1;
    w.Load();
    EXPECT_FALSE(w.cmdOptions0.Enabled());
    w.txtORNumber.Text("OR-884512");
    EXPECT_TRUE(w.cmdOptions0.Enabled());
    w.txtORNumber.Text("   ");
    EXPECT_FALSE(w.cmdOptions0.Enabled());
    w.txtORNumber.Text(" OR-884512 ");
    if (print::frmView2::HasEntry(15))
        desk.OnModal("frmView2", [](ui::Form& f) { f.Unload(); });
    else
        desk.ExpectMsgBox(print::frmView::OpenFailureText);
    w.cmdOptions0.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ui::Forms::Get<print::frmView2>().ORNumber, "OR-884512");
    EXPECT_EQ(ui::Forms::Get<print::frmView2>().WhatReport, 15);
    EXPECT_FALSE(w.IsLoaded());
}

} // namespace

namespace {

// With the descriptions shown, the window shows the report's name and its description each whole.
TEST_F(ORListTest, TheReportsNameAndDescriptionAreShownWhole) {
    Seed("UPDATE tbReportsDescription SET Description = 'Receipts of the insurer - each with the claims it paid' "
         "WHERE ReportID = 29");
    app::Shared().isAllowShowReportDescription = true;
    auto& w = Open(2);
    EXPECT_EQ(w.frmDescription.Caption(), "Payment Register");
    EXPECT_EQ(w.txtDescription.Text(), "Receipts of the insurer - each with the claims it paid");
}

} // namespace
