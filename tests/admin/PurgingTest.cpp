// "P&urging" from the Data Entry menu, and the permanent purge behind it: only claims still tagged when
// the purge runs go, with every row of theirs, in one unit with an audit row.
#include <gtest/gtest.h>

#include <string>

#include "admin/AdminFixture.h"
#include "admin/frmPurging.h"
#include "app/AdditionalClass.h"
#include "app/Shared.h"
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
    Open([&](frmPurging& w) {
        EXPECT_EQ(w.Caption(), "Purging");
        EXPECT_EQ(w.cmbPurging.Text(), "ALL ITEMS MARKED FOR PURGING");
        EXPECT_FALSE(w.cmdReport.Visible()) << "only for one employee";
        EXPECT_FALSE(w.cmdDeleteAll.Enabled()) << "nothing listed yet";
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_EQ(w.PurgeType, 5);
        ASSERT_GT(RowOf(w, "07000011"), 0);
        ASSERT_GT(RowOf(w, "07000013"), 0);
        EXPECT_EQ(RowOf(w, "07000012"), -1) << "not tagged";
        EXPECT_EQ(w.gridPurging.TextMatrix(RowOf(w, "07000011"), 1), "*");
        // Another clerk untags 07000011 after the list was made.
        Seed("UPDATE tbMedPatient SET ForPurging = '0' WHERE IDNum = '07000011'");
        desk.ExpectMsgBox("Permanently delete this all marked record?", ui::vbYes, "Message");
        desk.ExpectMsgBox("1  Record Deleted!", ui::vbOK, "Message");
        desk.ExpectMsgBox("No record found.", ui::vbOK, "Message");
        ASSERT_TRUE(w.cmdDeleteAll.UserClick());
        EXPECT_FALSE(w.cmdDelete.Enabled());
        ASSERT_TRUE(w.cmdClose.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(RowsOf("07000013"), 0) << "the claim and its rows";
    EXPECT_EQ(RowsOf("07000011"), 3) << "untagged meanwhile: kept whole";
    EXPECT_EQ(
        Count(
            "SELECT count(*) FROM tbMedLogs WHERE idnum = '07000013' AND remarks = 'Purged claim 07000013'"),
        1);
}

TEST_F(Purging, TagUntagAndDeleteOne) {
    Open([&](frmPurging& w) {
        ASSERT_TRUE(w.cmbPurging.UserSelect(4)); // disapproved claims
        w.DTstart.Value(rt::DateTime::FromParts(2007, 1, 1));
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_EQ(w.PurgeType, 4);
        const int r = RowOf(w, "07000012");
        ASSERT_GT(r, 0);
        ASSERT_TRUE(w.gridPurging.UserClickCell(r, 2));
        // An untagged claim is not deleted, and nothing is said.
        ASSERT_TRUE(w.cmdDelete.UserClick());
        // No: cancelled.
        desk.ExpectMsgBox("Are sure you want to Tag/Untaged this record for purging?", ui::vbNo, "QUESTION");
        desk.ExpectMsgBox("Cancelled", ui::vbOK);
        ASSERT_TRUE(w.cmdTag.UserClick());
        EXPECT_EQ(w.gridPurging.TextMatrix(r, 1), "");
        // Yes, twice: tagged, then untagged again; a double-click tags as the button does.
        desk.ExpectMsgBox("Are sure you want to Tag/Untaged this record for purging?", ui::vbYes, "QUESTION");
        ASSERT_TRUE(w.gridPurging.UserDblClickCell(r, 2));
        EXPECT_EQ(w.gridPurging.TextMatrix(r, 1), "*");
        EXPECT_EQ(Scalar("SELECT ForPurging + '|' + UpdateUserID FROM tbMedPatient WHERE IDNum = '07000012'"),
                  "1|SUPER");
        // Purged one by one.
        desk.ExpectMsgBox("Permanently delete this record?", ui::vbYes, "Message");
        desk.ExpectMsgBox("ABELARDO, LUCIA SANTOS was successfully deleted", ui::vbOK);
        ASSERT_TRUE(w.cmdDelete.UserClick());
        EXPECT_EQ(RowOf(w, "07000012"), -1);
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(RowsOf("07000012"), 0);
    EXPECT_EQ(
        Count("SELECT count(*) FROM tbMedLogs WHERE idnum = '07000012' AND remarks = 'Tagged for purging'"),
        1);
}

TEST_F(Purging, DeleteOfAClaimUntaggedMeanwhileSaysSoAndKeepsIt) {
    Open([&](frmPurging& w) {
        ASSERT_TRUE(w.cmdSearch.UserClick());
        ASSERT_TRUE(w.gridPurging.UserClickCell(RowOf(w, "07000011"), 2));
        Seed("UPDATE tbMedPatient SET ForPurging = '0' WHERE IDNum = '07000011'");
        desk.ExpectMsgBox("Permanently delete this record?", ui::vbYes, "Message");
        desk.ExpectMsgBox("ABELARDO, NICANOR REYES is no longer tagged for purging and was not deleted.",
                          ui::vbOK);
        ASSERT_TRUE(w.cmdDelete.UserClick());
        EXPECT_EQ(RowOf(w, "07000011"), -1) << "the list is made again";
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(RowsOf("07000011"), 3);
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

// The purge itself, as the server runs it.
TEST_F(Purging, ThePurgeIsOneUnitWithItsAuditRow) {
    // Not tagged: nothing goes.
    EXPECT_FALSE(app::AdditionalObject().PurgeData("07000012"));
    EXPECT_EQ(RowsOf("07000012"), 2);
    // A failure part-way leaves every row of the claim.
    Seed("CREATE TEMP TRIGGER refuse_payment BEFORE DELETE ON tbMedPayment BEGIN SELECT RAISE(ABORT, "
         "'refused'); END");
    EXPECT_THROW(app::AdditionalObject().PurgeData("07000011"), db::Error);
    EXPECT_EQ(RowsOf("07000011"), 3);
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedLogs WHERE idnum = '07000011'"), 0);
    Seed("DROP TRIGGER refuse_payment");
    EXPECT_TRUE(app::AdditionalObject().PurgeData("07000011"));
    EXPECT_EQ(RowsOf("07000011"), 0);
    EXPECT_EQ(Scalar("SELECT userid FROM tbMedLogs WHERE idnum = '07000011'"), "SUPER");
}

} // namespace
