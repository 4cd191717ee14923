// The claim's amount, paid and balance as statements and report definitions read them: the scalar
// functions and Medic_GetClaimMoney give the claims rule's figures over the stored rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/runtime/Convert.h"

namespace {

// Reads the claim money functions and procedures through SQL text on an in-memory database and
// compares them with figures written out in the tests. SetUp stores a few claims, each showing a
// different state of payment, and Text runs a statement and turns one column of its first row into
// a string. Each test has its own database, so a payment added by one does not change the others.
class ClaimMoneyProc : public ::testing::Test {
protected:
    void SetUp() override {
        c = db::Connection::OpenInMemory();
        auto& e = c->engine();
        // 24000701: computed 6200.00 and a doctor's 1500.00, paid 6076.00 + 124.00 and the doctor's 1500.00.
        e.Exec("INSERT INTO tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES "
               "('24000701', 3200, 2100, 900, 0), ('24000703', 3200, 2100, 900, 0), ('24000704', 3200, 2100, "
               "900, 0)");
        e.Exec("INSERT INTO tbMedDoctors (IDNum, DocCode, MedicarePF, Payment) VALUES ('24000701', 'D001', 1500, "
               "1500), ('24000704', 'D001', 1500, NULL)");
        e.Exec("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, Amount, Tax, RefundAmount) VALUES "
               "('24000701', 1, 'OR-1', 6076, 124, NULL), ('24000703', 1, 'OR-2', 9000, 0, 800)");
        // The same 800 stands on the payment row and on the voucher, yet counts once: Refunded
        // must be 800, not 1600.
        e.Exec("INSERT INTO tbMedPettyCash (idnum, ORNumber, RefundAmount) VALUES ('24000703', 'OR-2', 800)");
        // Direct filers without a computation: the hospital's claim their claim row holds, never their actual
        // charges (24000777D's 18,500.00 were paid at the cashier; 24000778D claims 1,250.50 of its 4,000.00).
        e.Exec("INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, "
               "HospitalClaimRoomBoard, HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside) "
               "VALUES ('24000777D', 3600, 12850, 2050, 0, 0, 0, 0, 0, 0, 0), "
               "('24000778D', 1000, 1000, 1000, 500, 500, 1000, 250.50, 0, NULL, 300), "
               "('24000704', 99, 99, 99, 99, 99, 99, 99, 99, 99, 99)");
    }
    // No row is a failure and gives an empty string, a null gives "NULL", and a value that is not
    // text goes through Money, so 1250.50 reads "1250.5" and 6200.00 reads "6200".
    std::string Text(const std::string& statement, const char* column) {
        auto rs = c->Open(statement);
        EXPECT_FALSE(rs.IsEOF()) << statement;
        if (rs.IsEOF()) return {};
        const auto& v = rs.Fields(column);
        return v.IsNull() ? "NULL" : (v.AsText() ? v.Text() : rt::PlainNumber(v.ToMoney()));
    }
    std::unique_ptr<db::Connection> c;
};

TEST_F(ClaimMoneyProc, ScalarFunctionsGiveTheRulesFigures) {
    struct Case {
        const char* idNum;
        const char* claim, *paid, *balance, *refundable, *status;
    };
    // 24000703 paid 9000 against 6200: the balance is -2800 whatever was refunded, and 2800 - 800
    // leaves 2000 refundable. 24000704 claims 6200 + 1500 = 7700, so the 99s of its claim row are
    // not used. 24000778D claims 1000 + 250.50, its null adding nothing and the 300 for outside
    // purchases left out. 99999999 has no rows and counts as paid in full.
    const Case cases[] = {
        {"24000701", "7700", "7700", "0", "0", "Fully Paid"},
        {"24000703", "6200", "9000", "-2800", "2000", "Over Paid"},
        {"24000704", "7700", "0", "7700", "0", "Under Paid"},
        {"24000777D", "0", "0", "0", "0", "Fully Paid"},
        {"24000778D", "1250.5", "0", "1250.5", "0", "Under Paid"},
        {"99999999", "0", "0", "0", "0", "Fully Paid"},
    };
    for (const auto& k : cases) {
        const std::string id = "'" + std::string(k.idNum) + "'";
        SCOPED_TRACE(k.idNum);
        EXPECT_EQ(Text("Select Medicare.dbo.fn_ClaimAmount(" + id + ") as V", "V"), k.claim);
        EXPECT_EQ(Text("Select Medicare.dbo.fn_ClaimPaid(" + id + ") as V", "V"), k.paid);
        EXPECT_EQ(Text("Select Medicare.dbo.fn_ClaimBalance(" + id + ") as V", "V"), k.balance);
        EXPECT_EQ(Text("Select Medicare.dbo.fn_ClaimRefundable(" + id + ") as V", "V"), k.refundable);
        EXPECT_EQ(Text("Select Medicare.dbo.fn_ClaimStatus(" + id + ") as V", "V"), k.status);
    }
}

TEST_F(ClaimMoneyProc, OneRowWithEveryFigure) {
    // The blank after the number is deliberate: the claim must still be found.
    const std::string call = "Medicare..Medic_GetClaimMoney '24000701 '";
    EXPECT_EQ(Text(call, "HospitalShare"), "6200");
    EXPECT_EQ(Text(call, "DoctorsShares"), "1500");
    EXPECT_EQ(Text(call, "PaymentsAmount"), "6076");
    EXPECT_EQ(Text(call, "PaymentsTax"), "124");
    EXPECT_EQ(Text(call, "DoctorsPaid"), "1500");
    EXPECT_EQ(Text(call, "ClaimAmount"), "7700");
    // 6076 + 124 + 1500: the tax and the doctor's payment count as paid too.
    EXPECT_EQ(Text(call, "Paid"), "7700");
    EXPECT_EQ(Text(call, "Balance"), "0");
    EXPECT_EQ(Text(call, "Status"), "Fully Paid");
    EXPECT_EQ(Text("Medicare..Medic_GetClaimMoney '24000703'", "Refunded"), "800");
}

TEST_F(ClaimMoneyProc, TheReceiptListTakesEachRowsStatusFromItsOwnClaim) {
    // Puts a second claim on receipt OR-2. The 7700 covers the whole claim, the doctor's 1500
    // included, though no payment to the doctor is recorded.
    c->engine().Exec("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, Amount, Tax) VALUES "
                     "('24000704', 1, 'OR-2', 7700, 0)");
    auto rs = c->Open("Medicare..Medic_LoadListORPayment 'OR-2', '03/12/2024'");
    std::map<std::string, std::string> status;
    // Keyed by claim, so the order of the rows does not matter; a claim absent from the list reads
    // as an empty string and fails below.
    for (; !rs.IsEOF(); rs.MoveNext()) status[rs.Fields("Adm #").Text()] = rs.Fields("Status").Text();
    // The list writes "paid" with a small letter, unlike the "Over Paid" of fn_ClaimStatus.
    EXPECT_EQ(status["24000703"], "Over paid");
    EXPECT_EQ(status["24000704"], "Fully paid");
}

} // namespace
