// "Batch Update Claims for Denial": old unpaid and underpaid claims listed by kind and converted to denied
// claims after a question, the supervisor's validation and with an audit row each; a claim that changed
// since it was listed is skipped, and a failure converts none.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "accounts/FollowUpFixture.h"
#include "accounts/frmBatchUpdateDeniedClaims.h"
#include "support/ProcSpy.h"

namespace {

using accounts::frmBatchUpdateDeniedClaims;

class BatchUpdateDeniedTest : public accountstest::FollowUpFixture<frmBatchUpdateDeniedClaims> {
protected:
    void SetUp() override {
        FollowUpFixture::SetUp();
        // An old underpaid claim whose payment is split by category.
        Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, "
             "OthersAmt, ORAmt) VALUES ('23004598', 1, 'OR-884900', '2024-04-01 00:00:00.000', 2000, 0, 1500, 500, 0, "
             "0)");
    }
    frmBatchUpdateDeniedClaims& Open() {
        frmBatchUpdateDeniedClaims& w = Window();
        w.Load();
        return w;
    }
    static std::vector<std::string> Listed(frmBatchUpdateDeniedClaims& w) {
        std::vector<std::string> ids;
        for (int r = 1; r < w.grdClaims.Rows(); ++r)
            if (!w.grdClaims.TextMatrix(r, 4).empty()) ids.push_back(w.grdClaims.TextMatrix(r, 4));
        return ids;
    }
    static int RowOf(frmBatchUpdateDeniedClaims& w, const std::string& id) {
        for (int r = 1; r < w.grdClaims.Rows(); ++r)
            if (w.grdClaims.TextMatrix(r, 4) == id) return r;
        return -1;
    }
    std::string Denied(const std::string& id) {
        return Sql("SELECT ifnull(PaymentDenied, 0) || ',' || ifnull(ReasonDenied, '') FROM tbMedPatient WHERE IDNum = '" +
                   id + "'");
    }
};

// Each kind lists its claims: unpaid, underpaid with a split, underpaid without one; "Search" waits for a
// type while "Underpaid Claims" is chosen.
TEST_F(BatchUpdateDeniedTest, EachKindListsItsClaims) {
    frmBatchUpdateDeniedClaims& w = Open();
    EXPECT_EQ(w.Frame1.Caption(), frmBatchUpdateDeniedClaims::YearCaption());
    EXPECT_FALSE(w.cmdSearch.Enabled());
    EXPECT_FALSE(w.frmTotal.Visible());
    w.cmbType.ListIndex(1);
    EXPECT_TRUE(w.cmdSearch.Enabled());
    w.cmdSearch.Click();
    EXPECT_EQ(w.strtype, "0");
    EXPECT_EQ(Listed(w), std::vector<std::string>{"24000010B"});
    EXPECT_EQ(w.lblRemaining.Caption(), "1");
    EXPECT_EQ(w.lblBalance.Caption(), "P 4,750.00");
    EXPECT_EQ(w.Height(), 6870);

    w.cmbType.ListIndex(0);
    w.cmdSearch.Click();
    EXPECT_EQ(w.strtype, "2");
    EXPECT_EQ(Listed(w), std::vector<std::string>{"23004598"});

    ASSERT_TRUE(w.optUnderPaid1.UserClick());
    EXPECT_FALSE(w.cmbType.Enabled());
    w.cmdSearch.Click();
    EXPECT_EQ(w.strtype, "1");
    // Unpaid, transmitted two years back or more, not denied (23004502 is denied already).
    const std::vector<std::string> unpaid = Listed(w);
    EXPECT_EQ(std::set<std::string>(unpaid.begin(), unpaid.end()).count("23004502"), 0u);
    EXPECT_EQ(std::set<std::string>(unpaid.begin(), unpaid.end()).count("23004410"), 0u);
}

// The clerk's road: "&Batch Update Claims for Denial"; "Select All", "Batch Update", the question and the
// supervisor; the claims are denied with the year caption as reason, each logged; the refreshed list is
// empty and its totals zero.
TEST_F(BatchUpdateDeniedTest, FromTheMainWindowMarkedClaimsAreConvertedAfterTheQuestionAndTheSupervisor) {
    auto& main = Main();
    std::string remarks;
    desk.OnModal<frmBatchUpdateDeniedClaims>("frmBatchUpdateDeniedClaims", [&](frmBatchUpdateDeniedClaims& w) {
        w.cmbType.ListIndex(1);
        ASSERT_TRUE(w.cmdSearch.UserClick());
        ASSERT_TRUE(w.chkSelectAll.UserClick());
        EXPECT_EQ(w.chkSelectAll.Caption(), "Unselect All");
        EXPECT_EQ(w.grdClaims.TextMatrix(1, 13), "1");
        desk.ExpectMsgBox("Convert 1 claims, total P 4,750.00, to denied?", ui::vbYes);
        Validation(true, &remarks);
        desk.ExpectMsgBox("1 converted, 0 skipped (changed since listed).", ui::vbOK);
        ASSERT_TRUE(w.cmdBatchUpdate.UserClick());
        EXPECT_TRUE(Listed(w).empty());
        EXPECT_EQ(w.lblRemaining.Caption(), "0");
        EXPECT_EQ(w.lblBalance.Caption(), "P 0.00");
        ASSERT_TRUE(w.Command1.UserClick());
    });
    ASSERT_TRUE(main.mnuBatchUpdate.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(remarks, "Batch Update Claims for Denial");
    const std::string caption = frmBatchUpdateDeniedClaims::YearCaption();
    EXPECT_EQ(Denied("24000010B"), "1," + caption);
    EXPECT_EQ(Logged("Batch Update Claims for Denial - "),
              std::vector<std::string>{"CLERK: Adm#: 24000010B - Batch Update Claims for Denial - " + caption +
                                       " [24000010B]"});
}

// No, a refused supervisor, or no mark: nothing is converted.
TEST_F(BatchUpdateDeniedTest, NothingIsConvertedWithoutYesAndTheSupervisor) {
    for (bool supervisor : {false, true}) {
        SCOPED_TRACE(supervisor ? "the supervisor refuses" : "the clerk answers No");
        frmBatchUpdateDeniedClaims& w = Open();
        w.cmbType.ListIndex(0);
        w.cmdSearch.Click();
        w.grdClaims.Row(RowOf(w, "23004598"));
        w.grdClaims.DblClick();
        desk.ExpectMsgBox("Convert 1 claims, total P 4,200.00, to denied?", supervisor ? ui::vbYes : ui::vbNo);
        if (supervisor) Validation(false);
        w.cmdBatchUpdate.Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Denied("23004598"), "0,");
        w.Unload();
    }
    frmBatchUpdateDeniedClaims& w = Open();
    w.cmbType.ListIndex(0);
    w.cmdSearch.Click();
    w.cmdBatchUpdate.Click();
    EXPECT_EQ(Denied("23004598"), "0,");
    EXPECT_TRUE(Logged("Batch Update").empty());
}

// A claim paid in full since it was listed is skipped, the others are converted.
TEST_F(BatchUpdateDeniedTest, AClaimPaidSinceItWasListedIsSkipped) {
    Seed("UPDATE tbMedPatient SET TransDate = '2024-01-10 00:00:00.000' WHERE IDNum IN ('24000066', '24000070')");
    frmBatchUpdateDeniedClaims& w = Open();
    ASSERT_TRUE(w.optUnderPaid1.UserClick());
    w.cmdSearch.Click();
    const std::vector<std::string> listed = Listed(w);
    ASSERT_GE(listed.size(), 2u);
    const int n = static_cast<int>(listed.size());
    w.chkSelectAll.Value(ui::vbChecked);
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES ('" + listed[0] +
         "', 9, 'OR-1', '2024-05-01', 99999, 0)");
    desk.ExpectMsgBox("Convert " + std::to_string(n) + " claims, total P " + w.lblBalance.Caption().substr(2) +
                          ", to denied?",
                      ui::vbYes);
    desk.ExpectMsgBox(std::to_string(n - 1) + " converted, 1 skipped (changed since listed).");
    w.cmdBatchUpdate.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Denied(listed[0]), "0,");
    EXPECT_EQ(Denied(listed[1]), "1," + frmBatchUpdateDeniedClaims::YearCaption());
    EXPECT_EQ(Logged("Batch Update Claims for Denial - ").size(), static_cast<std::size_t>(n - 1));
}

// A conversion that fails part-way converts none of the batch.
TEST_F(BatchUpdateDeniedTest, AFailureConvertsNone) {
    Seed("UPDATE tbMedPatient SET TransDate = '2024-01-10 00:00:00.000' WHERE IDNum IN ('24000066', '24000070')");
    frmBatchUpdateDeniedClaims& w = Open();
    ASSERT_TRUE(w.optUnderPaid1.UserClick());
    w.cmdSearch.Click();
    const int n = static_cast<int>(Listed(w).size());
    ASSERT_GE(n, 2);
    w.chkSelectAll.Value(ui::vbChecked);
    int calls = 0;
    testsupport::ProcSpy spy("Medic_UpdatePaymentDenied");
    db::RegisterProcedure("Medic_UpdatePaymentDenied", [&calls, original = *db::FindProcedure("Medic_UpdatePaymentDenied")](
                                                           db::Engine& e, const db::ProcArgs& a) {
        if (++calls == 2) throw db::Error("deadlock", "Medic_UpdatePaymentDenied");
        return original(e, a);
    });
    desk.ExpectMsgBox("Convert " + std::to_string(n) + " claims, total P " + w.lblBalance.Caption().substr(2) +
                          ", to denied?",
                      ui::vbYes);
    desk.ExpectMsgBox("ERROR : deadlock\nNo claim was converted.");
    w.cmdBatchUpdate.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Sql("SELECT count(*) FROM tbMedPatient WHERE PaymentDenied = 1"), "1"); // the demo's own
    EXPECT_TRUE(Logged("Batch Update").empty());
    EXPECT_EQ(static_cast<int>(Listed(w).size()), n);
}

} // namespace
