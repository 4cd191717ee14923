// "P&urging" from the Data Entry menu, and the permanent purge behind it: only claims still tagged when
// the purge runs go, with every row of theirs, in one unit with an audit row.
#include <gtest/gtest.h>

#include <string>

#include "admin/AdminFixture.h"
#include "admin/frmPurging.h"
#include "app/AdditionalClass.h"
#include "app/QueriesPayment.h"
#include "app/Shared.h"
#include "claims/ClaimMoney.h"
#include "platform/db/Error.h"

namespace {

using admin::frmPurging;

class Purging : public admintest::AdminFixture {
protected:
    void Open(std::function<void(frmPurging&)> act) {
        desk.OnModal<frmPurging>("frmPurging", std::move(act));
        ASSERT_TRUE(Main().mnuPurging.UserClick());
    }
    int RowsOf(const std::string& idNum) {
        int n = 0;
        for (const char* table : {"tbMedPatient", "tbMedDiagnosis", "tbMedPayment"})
            n += Count(std::string("SELECT count(*) FROM ") + table + " WHERE IDNum = '" + idNum + "'");
        return n;
    }
    static int RowOf(frmPurging& w, const std::string& idNum) {
        for (int r = 1; r < w.gridPurging.Rows(); ++r)
            if (w.gridPurging.TextMatrix(r, 2) == idNum) return r;
        return -1;
    }
};

TEST_F(Purging, DeleteAllPurgesOnlyWhatIsStillTagged) {
    const int kept = RowsOf("09000123");
    ASSERT_GT(RowsOf("12000789"), 0);
    Open([&](frmPurging& w) {
        EXPECT_EQ(w.Caption(), "Purging");
        EXPECT_EQ(w.cmbPurging.Text(), "ALL ITEMS MARKED FOR PURGING");
        EXPECT_FALSE(w.cmdReport.Visible()) << "only for one employee";
        EXPECT_FALSE(w.cmdDeleteAll.Enabled()) << "nothing listed yet";
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_EQ(w.PurgeType, 5);
        ASSERT_GT(RowOf(w, "09000123"), 0);
        ASSERT_GT(RowOf(w, "12000789"), 0);
        EXPECT_EQ(RowOf(w, "23004502"), -1) << "not tagged";
        EXPECT_EQ(w.gridPurging.TextMatrix(RowOf(w, "09000123"), 1), "*");
        // Another clerk untags 09000123 after the list was made.
        Seed("UPDATE tbMedPatient SET ForPurging = '0' WHERE IDNum = '09000123'");
        desk.ExpectMsgBox("Permanently delete this all marked record?", ui::vbYes, "Message");
        desk.ExpectMsgBox("1  Record Deleted!", ui::vbOK, "Message");
        desk.ExpectMsgBox("No record found.", ui::vbOK, "Message");
        ASSERT_TRUE(w.cmdDeleteAll.UserClick());
        EXPECT_FALSE(w.cmdDelete.Enabled());
        ASSERT_TRUE(w.cmdClose.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(RowsOf("12000789"), 0) << "the claim and its rows";
    EXPECT_EQ(RowsOf("09000123"), kept) << "untagged meanwhile: kept whole";
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedLogs WHERE idnum = '12000789' AND remarks = 'Purged claim 12000789'"), 1);
}

TEST_F(Purging, TagUntagAndDeleteOne) {
    Open([&](frmPurging& w) {
        ASSERT_TRUE(w.cmbPurging.UserSelect(4)); // disapproved claims
        w.DTstart.Value(rt::DateTime::FromParts(2007, 1, 1));
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_EQ(w.PurgeType, 4);
        const int r = RowOf(w, "23004502");
        ASSERT_GT(r, 0);
        const std::string name = w.gridPurging.TextMatrix(r, 4);
        ASSERT_TRUE(w.gridPurging.UserClickCell(r, 2));
        // An untagged claim is not deleted, and nothing is said.
        ASSERT_TRUE(w.cmdDelete.UserClick());
        // No: cancelled.
        desk.ExpectMsgBox("Are sure you want to Tag/Untaged this record for purging?", ui::vbNo, "QUESTION");
        desk.ExpectMsgBox("Cancelled", ui::vbOK);
        ASSERT_TRUE(w.cmdTag.UserClick());
        EXPECT_EQ(w.gridPurging.TextMatrix(r, 1), "");
        // Yes: tagged; a double-click tags as the button does.
        desk.ExpectMsgBox("Are sure you want to Tag/Untaged this record for purging?", ui::vbYes, "QUESTION");
        ASSERT_TRUE(w.gridPurging.UserDblClickCell(r, 2));
        EXPECT_EQ(w.gridPurging.TextMatrix(r, 1), "*");
        EXPECT_EQ(Scalar("SELECT ForPurging + '|' + UpdateUserID FROM tbMedPatient WHERE IDNum = '23004502'"), "1|SUPER");
        // Purged one by one.
        desk.ExpectMsgBox("Permanently delete this record?", ui::vbYes, "Message");
        desk.ExpectMsgBox(name + " was successfully deleted", ui::vbOK);
        desk.ExpectMsgBox("No record found.", ui::vbOK, "Message"); // the only denied claim is gone
        ASSERT_TRUE(w.cmdDelete.UserClick());
        EXPECT_EQ(RowOf(w, "23004502"), -1);
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(RowsOf("23004502"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedLogs WHERE idnum = '23004502' AND remarks = 'Tagged for purging'"), 1);
}

TEST_F(Purging, DeleteOfAClaimUntaggedMeanwhileSaysSoAndKeepsIt) {
    const int kept = RowsOf("09000123");
    Open([&](frmPurging& w) {
        ASSERT_TRUE(w.cmdSearch.UserClick());
        const int r = RowOf(w, "09000123");
        ASSERT_GT(r, 0);
        const std::string name = w.gridPurging.TextMatrix(r, 4);
        ASSERT_TRUE(w.gridPurging.UserClickCell(r, 2));
        Seed("UPDATE tbMedPatient SET ForPurging = '0' WHERE IDNum = '09000123'");
        desk.ExpectMsgBox("Permanently delete this record?", ui::vbYes, "Message");
        desk.ExpectMsgBox(name + " is no longer tagged for purging and was not deleted.", ui::vbOK);
        ASSERT_TRUE(w.cmdDelete.UserClick());
        EXPECT_EQ(RowOf(w, "09000123"), -1) << "the list is made again";
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(RowsOf("09000123"), kept);
}

TEST_F(Purging, NothingFoundLeavesNothingToTagOrDelete) {
    Open([&](frmPurging& w) {
        ASSERT_TRUE(w.cmbPurging.UserSelect(1)); // fully paid, today only
        desk.ExpectMsgBox("No record found.", ui::vbOK, "Message");
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_FALSE(w.cmdTag.Enabled());
        EXPECT_FALSE(w.cmdDelete.Enabled());
        EXPECT_FALSE(w.cmdDeleteAll.Enabled());
        EXPECT_EQ(w.gridPurging.TextMatrix(0, 2), "ADM #    ");
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The paid kinds are the claims rule's payment status, to the centavo: shares of 1,000.01 + 50.12 paid
// 1,050.13 are fully paid, a centavo more is refundable, a centavo less under payment, whatever the binary
// sums of the shares and payments come to. Every claim a kind lists has that status by the rule.
TEST_F(Purging, PaidKindsCompareCentavosByTheClaimsRule) {
    struct Claim {
        const char* idNum;
        const char* amount; // the payment's net amount; 21.00 tax withheld besides
    } claims[] = {{"23004410", "1029.13"}, {"12000789", "1029.14"}, {"09000123", "1029.12"}};
    for (const Claim& c : claims)
        Seed(std::string(
                 "UPDATE tbMedActual SET MedRoomBoard = 1000.01, MedDrug = 50.12, MedOthers = 0, MedOR = 0 "
                 "WHERE IDNum = '") +
             c.idNum + "'; DELETE FROM tbMedDoctors WHERE IDNum = '" + c.idNum +
             "'; DELETE FROM tbMedPayment WHERE IdNum = '" + c.idNum +
             "'; INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES ('" +
             c.idNum + "', 1, 'OR-" + c.idNum + "', '2024-01-05 00:00:00', " + c.amount + ", 21.00)");
    struct Kind {
        int position;
        claims::PaymentStatus status;
        const char* listed; // of the three claims
    } kinds[] = {{1, claims::PaymentStatus::FullyPaid, "23004410"},
                 {2, claims::PaymentStatus::OverPaid, "12000789"},
                 {3, claims::PaymentStatus::UnderPaid, "09000123"}};
    Open([&](frmPurging& w) {
        ASSERT_TRUE(w.DTstart.UserSetValue(rt::DateTime::FromParts(2007, 1, 1)));
        for (const Kind& k : kinds) {
            ASSERT_TRUE(w.cmbPurging.UserSelect(k.position));
            SCOPED_TRACE(w.cmbPurging.Text());
            ASSERT_TRUE(w.cmdSearch.UserClick());
            for (const Claim& c : claims)
                EXPECT_EQ(RowOf(w, c.idNum) > 0, std::string(c.idNum) == k.listed) << c.idNum;
            for (int r = 1; r < w.gridPurging.Rows(); ++r) {
                const std::string idNum = w.gridPurging.TextMatrix(r, 2);
                const claims::ClaimMoney m = app::ReadClaimMoney(idNum);
                EXPECT_EQ(claims::StatusOf(m), k.status) << idNum << " listed under the wrong kind";
                EXPECT_GT(claims::Paid(m), rt::Money()) << idNum;
            }
        }
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The purge itself, as the server runs it.
TEST_F(Purging, ThePurgeIsOneUnitWithItsAuditRow) {
    // Not tagged: nothing goes.
    const int untagged = RowsOf("23004502");
    EXPECT_FALSE(app::AdditionalObject().PurgeData("23004502"));
    EXPECT_EQ(RowsOf("23004502"), untagged);
    // A failure part-way leaves every row of the claim.
    const int rows = RowsOf("09000123");
    ASSERT_GT(Count("SELECT count(*) FROM tbMedPayment WHERE IdNum = '09000123'"), 0);
    Seed("CREATE TEMP TRIGGER refuse_payment BEFORE DELETE ON tbMedPayment BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(app::AdditionalObject().PurgeData("09000123"), db::Error);
    EXPECT_EQ(RowsOf("09000123"), rows);
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedLogs WHERE remarks = 'Purged claim 09000123'"), 0);
    Seed("DROP TRIGGER refuse_payment");
    EXPECT_TRUE(app::AdditionalObject().PurgeData("09000123"));
    EXPECT_EQ(RowsOf("09000123"), 0);
    EXPECT_EQ(Scalar("SELECT userid FROM tbMedLogs WHERE remarks = 'Purged claim 09000123'"), "SUPER");
}

} // namespace
