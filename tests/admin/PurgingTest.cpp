// "P&urging" from the Data Entry menu, and the permanent purge behind it: only claims still tagged when
// the purge runs go, with every row of theirs, in one unit with an audit row.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "admin/AdminFixture.h"
#include "admin/frmPurging.h"
#include "app/AdditionalClass.h"
#include "app/QueriesPayment.h"
#include "app/Shared.h"
#include "claims/ClaimMoney.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/runtime/Text.h"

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

// Every table of the claims office that names the admission: a row of each for the purged claim goes with
// it, so that a claim computed again for the admission starts empty, but for what the purge keeps on purpose
// (the logs, and the report windows' work rows, remade whole when their report runs). A table added later
// that names the admission is purged or listed here as kept.
TEST_F(Purging, EveryTableThatNamesTheAdmissionLosesThePurgedClaimsRows) {
    const std::string id = "12000789"; // tagged for purging in the demo
    const std::set<std::string> kept = {"tbmedlogs", "tbmedcomputedlog", "tbmedtransmittallogs",
                                        "tbmedtransmittalletter", "medic_underpaid"};
    db::Engine& e = conn->engine();
    struct Keyed {
        std::string table, column;
    };
    std::vector<Keyed> keyed;
    for (auto t = e.Query("SELECT name FROM main.sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> "
                          "'sqlite_' ORDER BY name");
         !t.IsEOF(); t.MoveNext()) {
        const std::string table = t.Fields(0).Text();
        // The lists' kept rows follow the claims' tables; checked below.
        if (rt::LCase(table) == "tbmedlisted") continue;
        std::string columns, values, key;
        for (auto c = e.Query("SELECT name, \"notnull\", dflt_value FROM pragma_table_info(?1, 'main')",
                              {rt::Value(table)});
             !c.IsEOF(); c.MoveNext()) {
            const std::string column = c.Fields(0).Text();
            const bool isKey = rt::LCase(column) == "idnum";
            if (!isKey && (c.Fields(1).ToLong() == 0 || !c.Fields(2).IsNull())) continue;
            if (isKey) key = column;
            columns += (columns.empty() ? "" : ", ") + column;
            values += (values.empty() ? "" : ", ") + std::string(isKey ? "'" + id + "'" : "0");
        }
        if (key.empty()) continue;
        keyed.push_back({table, key});
        // A row of the claim in every such table (one there already stays as it is).
        e.Exec("INSERT OR IGNORE INTO main." + table + " (" + columns + ") VALUES (" + values + ")");
    }
    ASSERT_GT(keyed.size(), 30u) << "the schema was not read";
    auto rowsOf = [&](const Keyed& k) {
        return Count("SELECT count(*) FROM " + k.table + " WHERE " + k.column + " = '" + id + "'");
    };
    std::vector<int> before;
    for (const Keyed& k : keyed) {
        before.push_back(rowsOf(k));
        EXPECT_GT(before.back(), 0) << k.table;
    }
    EXPECT_TRUE(app::AdditionalObject().PurgeData(id));
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        const Keyed& k = keyed[i];
        const bool keeps = kept.count(rt::LCase(k.table)) || rt::LCase(k.table).starts_with("tbmedrep");
        if (keeps)
            EXPECT_GE(rowsOf(k), before[i]) << k.table << " is kept on purpose"; // the purge's own audit row besides
        else
            EXPECT_EQ(rowsOf(k), 0) << k.table << " keeps a row of the purged claim";
    }
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedListed WHERE IDNum = '" + id + "' AND List IN (3, 4)"), 0)
        << "the purged claim is still on the Computed or Posted list";
}

// The purged over-paid claim's voucher (24000703: 800.00 refunded under OR-900202) and the purged claim's
// doctors' visit dates go with it: the admission's claim made again is worth, has been paid, owes and may
// refund what a claim never purged does, and its new payment carries no refund.
TEST_F(Purging, AClaimMadeAgainAfterThePurgeCountsAsOneNeverPurged) {
    ASSERT_EQ(Scalar("SELECT sum(RefundAmount) FROM tbMedPettyCash WHERE idnum = '24000703'"), "800");
    Seed("INSERT INTO tbMedicOutDischarges (IDNum, DocID, OrderNum, DateDischarges, GroupNum) VALUES "
         "('24000703', 'D001', 1, '2024-03-06 00:00:00', 1)");
    // MEDICARE REFUNDABLE, from the first day the demo holds: tagged, then deleted.
    Open([&](frmPurging& w) {
        ASSERT_TRUE(w.DTstart.UserSetValue(rt::DateTime::FromParts(2007, 1, 1)));
        ASSERT_TRUE(w.cmbPurging.UserSelect(2));
        ASSERT_TRUE(w.cmdSearch.UserClick());
        const int r = RowOf(w, "24000703");
        ASSERT_GT(r, 0) << "not listed as refundable";
        ASSERT_TRUE(w.gridPurging.UserClickCell(r, 2));
        desk.ExpectMsgBox("Are sure you want to Tag/Untaged this record for purging?", ui::vbYes, "QUESTION");
        ASSERT_TRUE(w.cmdTag.UserClick());
        const std::string name = w.gridPurging.TextMatrix(r, 4);
        desk.ExpectMsgBox("Permanently delete this record?", ui::vbYes, "Message");
        desk.ExpectMsgBox(name + " was successfully deleted", ui::vbOK);
        desk.answer = [](const std::string& text) -> std::optional<int> {
            if (text == "No record found.") return ui::vbOK;
            return std::nullopt;
        };
        ASSERT_TRUE(w.cmdDelete.UserClick());
        desk.answer = nullptr;
        ASSERT_TRUE(w.cmdClose.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedPettyCash WHERE idnum = '24000703'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedicOutDischarges WHERE IDNum = '24000703'"), 0);
    // The admission's claim made again, and the same claim on an admission never purged: a computation of
    // 6,000.00 and a payment of 3,000.00 under OR-900303 each.
    for (const char* again : {"24000703", "24000799"})
        Seed(std::string("INSERT INTO tbMedPatient (IDNum, HospNum) VALUES ('") + again + "', '000703');" +
             "INSERT INTO tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES ('" + again +
             "', 3000, 2000, 1000, 0);" +
             "INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES ('" + again +
             "', 1, 'OR-900303', '2024-05-02 00:00:00', 2940, 60)");
    app::StampRefund("24000703", 1);
    app::StampRefund("24000799", 1);
    const claims::ClaimMoney purged = app::ReadClaimMoney("24000703");
    const claims::ClaimMoney never = app::ReadClaimMoney("24000799");
    EXPECT_EQ(claims::Claimed(purged), claims::Claimed(never));
    EXPECT_EQ(claims::Paid(purged), claims::Paid(never));
    EXPECT_EQ(claims::Balance(purged), claims::Balance(never));
    EXPECT_EQ(claims::OverPayment(purged), claims::OverPayment(never));
    EXPECT_EQ(claims::Refundable(purged), claims::Refundable(never));
    EXPECT_EQ(purged.Refunded, never.Refunded);
    EXPECT_EQ(purged.Refunded, rt::Money());
    EXPECT_EQ(Scalar("SELECT coalesce(RefundAmount, 0) FROM tbMedPayment WHERE IdNum = '24000703'"),
              Scalar("SELECT coalesce(RefundAmount, 0) FROM tbMedPayment WHERE IdNum = '24000799'"));
}

} // namespace
