// A claim's amount, paid and balance, its payment status, and the money invariants the windows and tests
// check after each change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MoneyText.h"
#include "claims/ClaimMoney.h"

namespace {

using claimstest::M;
using claims::PaymentStatus;

struct FiguresCase {
    const char* name;
    const char* hospital;
    const char* doctors;
    const char* amount;
    const char* tax;
    const char* doctorsPaid;
    const char* refunded;
    const char* claim, *paid, *balance, *over, *refundable;
    PaymentStatus status;
};

class ClaimFigures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(ClaimFigures, AddUpByTheOneRule) {
    const auto& c = GetParam();
    const claims::ClaimMoney m{M(c.hospital), M(c.doctors), M(c.amount), M(c.tax), M(c.doctorsPaid), M(c.refunded)};
    EXPECT_EQ(claims::Claimed(m), M(c.claim));
    EXPECT_EQ(claims::Paid(m), M(c.paid));
    EXPECT_EQ(claims::Balance(m), M(c.balance));
    EXPECT_EQ(claims::OverPayment(m), M(c.over));
    EXPECT_EQ(claims::Refundable(m), M(c.refundable));
    EXPECT_EQ(claims::StatusOf(m), c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimFigures,
    ::testing::Values(
        // Paid counts the tax withheld and the doctors' payments: the demo's 24000701 is paid in full.
        FiguresCase{"NetTaxAndDoctorsPaidInFull", "6200", "1500", "6076", "124", "1500", "0", "7700", "7700", "0",
                    "0", "0", PaymentStatus::FullyPaid},
        FiguresCase{"NothingPaidYet", "3255", "7245", "0", "0", "0", "0", "10500", "0", "10500", "0", "0",
                    PaymentStatus::UnderPaid},
        // 24000703: 9000.00 on a 6200.00 claim, 800.00 of it refunded by a voucher.
        FiguresCase{"OverPaidPartlyRefunded", "6200", "0", "9000", "0", "0", "800", "6200", "9000", "-2800",
                    "2800", "2000", PaymentStatus::OverPaid},
        FiguresCase{"RefundedMoreThanTheOverPayment", "100", "0", "110", "0", "0", "50", "100", "110", "-10", "10",
                    "0", PaymentStatus::OverPaid},
        FiguresCase{"NoClaimNoPayment", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                    PaymentStatus::FullyPaid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClaimPaymentStatus, ComparesTheTwoAmountsAsShownWithTwoDecimals) {
    struct Case {
        const char* claim;
        const char* paid;
        PaymentStatus status;
    };
    const Case cases[] = {
        {"5.00", "5.00", PaymentStatus::FullyPaid},    {"5.00", "2.00", PaymentStatus::UnderPaid},
        {"5.00", "6.00", PaymentStatus::OverPaid},     {"100.004", "100.00", PaymentStatus::FullyPaid},
        {"100.005", "100.00", PaymentStatus::UnderPaid}, {"100.00", "100.0049", PaymentStatus::FullyPaid},
    };
    for (const auto& c : cases)
        EXPECT_EQ(claims::StatusOf(M(c.claim), M(c.paid)), c.status) << c.claim << " vs " << c.paid;
}

// The helpers the rule's formulas call, over rt::Money (the SQL amount has its own, held to the same answers
// on both engines by the procedures' tests).
TEST(ClaimMoneyHelpers, CentavosNotBelowZeroAndSign) {
    struct Case {
        const char* amount;
        const char* centavos;   // halves away from zero, on either side of it
        const char* notBelow;
        int sign;
    };
    const Case cases[] = {
        {"100.005", "100.01", "100.005", 1},  {"100.0049", "100.00", "100.0049", 1},
        {"-100.005", "-100.01", "0", -1},     {"-100.0049", "-100.00", "0", -1},
        {"-0.0049", "0", "0", -1},            {"0.0001", "0", "0.0001", 1},
        {"0", "0", "0", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(claims::Centavos(M(c.amount)), M(c.centavos)) << c.amount;
        EXPECT_EQ(claims::NotBelowZero(M(c.amount)), M(c.notBelow)) << c.amount;
        EXPECT_EQ(claims::BySign(M(c.amount), 1, 0, -1), c.sign) << c.amount;
    }
}

TEST(ClaimPaymentStatus, CaptionsOfTheWindowsAndOfTheReceiptList) {
    EXPECT_STREQ(claims::StatusCaption(PaymentStatus::UnderPaid), "Under Paid");
    EXPECT_STREQ(claims::StatusCaption(PaymentStatus::FullyPaid), "Fully Paid");
    EXPECT_STREQ(claims::StatusCaption(PaymentStatus::OverPaid), "Over Paid");
    EXPECT_STREQ(claims::ListStatusCaption(PaymentStatus::UnderPaid), "Under paid");
    EXPECT_STREQ(claims::ListStatusCaption(PaymentStatus::FullyPaid), "Fully paid");
    EXPECT_STREQ(claims::ListStatusCaption(PaymentStatus::OverPaid), "Over paid");
}

// A claim whose rows keep every invariant: 24000703 of the demo, with a doctor added.
class ClaimInvariants : public ::testing::Test {
protected:
    claims::ClaimRecord record{"24000703",
                               M("6200"),
                               {{M("1500"), M("1500")}},
                               {{M("9000"), M("0"), M("800")}, {M("100"), M("2"), std::nullopt}},
                               {M("800")}};
};

TEST_F(ClaimInvariants, HoldForSoundRowsAndTheRulesFigures) {
    EXPECT_TRUE(claims::MoneyFaults(record).empty());
    const claims::ClaimMoney m = claims::Totals(record);
    EXPECT_EQ(claims::Claimed(m), M("7700"));
    EXPECT_EQ(claims::Paid(m), M("10602"));
    EXPECT_TRUE(claims::MoneyFaults(record, {claims::Claimed(m), claims::Paid(m), claims::Balance(m)}).empty());
}

TEST_F(ClaimInvariants, AFigureComputedAnotherWayIsNamed) {
    // Paid as the payments' net amounts only, the way the reports used to count it.
    auto faults = claims::MoneyFaults(record, {M("7700"), M("9100"), M("-1400")});
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("amount paid shown 9100.00, the rule gives 10602.00"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("balance"), std::string::npos) << faults[1];
    // The claim as the bill's deduction line, without the doctors' shares.
    faults = claims::MoneyFaults(record, {M("6200"), std::nullopt, std::nullopt});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("claim 24000703: amount claimed"), std::string::npos) << faults[0];
}

TEST_F(ClaimInvariants, PaymentsOfNothingOrLessAndNegativeTaxAreFaults) {
    record.Payments.push_back({M("-100"), M("200"), std::nullopt});
    record.Payments.push_back({M("0"), M("0"), std::nullopt});
    record.Payments.push_back({M("50"), M("-1"), std::nullopt});
    const auto faults = claims::MoneyFaults(record);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_NE(faults[0].find("payment 3 is -100.00"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("payment 4 is 0.00"), std::string::npos) << faults[1];
    EXPECT_NE(faults[2].find("payment 5 has tax -1.00"), std::string::npos) << faults[2];
}

TEST_F(ClaimInvariants, TheRefundStampIsTheVouchersTotal) {
    // Emptying the over-payment box stamped 0 on every row although a voucher refunded 800.00.
    record.Payments[0].RefundStamp = M("0");
    auto faults = claims::MoneyFaults(record);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("stamped refunded 0.00, the vouchers refunded 800.00"), std::string::npos);
    EXPECT_NE(faults[1].find("no payment carries that refund"), std::string::npos);
    // A second voucher not yet stamped.
    record.Payments[0].RefundStamp = M("800");
    record.Vouchers.push_back(M("200"));
    faults = claims::MoneyFaults(record);
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults[0].find("vouchers refunded 1000.00"), std::string::npos) << faults[0];
    // Its hospital payments deleted while a doctor's payment still carries the over-payment, the claim keeps
    // the refund in its vouchers alone: no row is there to stamp.
    claims::ClaimRecord doctorsOnly{"24000703", M("6200"), {{M("0"), M("9000")}}, {}, {M("800")}};
    EXPECT_TRUE(claims::MoneyFaults(doctorsOnly).empty());
    // A claim never refunded may carry a stamp of 0.
    claims::ClaimRecord plain{"24000702", M("6200"), {}, {{M("6076"), M("124"), M("0")}}, {}};
    EXPECT_TRUE(claims::MoneyFaults(plain).empty());
}

TEST(ReceiptInvariant, AllocationsNeverExceedTheReceipt) {
    EXPECT_TRUE(claims::ReceiptFaults("OR-900202", M("18000"), {M("6076"), M("9000")}).empty());
    EXPECT_TRUE(claims::ReceiptFaults("OR-900101", M("7576"), {M("6076"), M("1500")}).empty());
    const auto faults = claims::ReceiptFaults("OR-900202", M("18000"), {M("6076"), M("9000"), M("10500")});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "receipt OR-900202: 25576.00 is posted under a receipt of 18000.00");
}

TEST(PaymentAmount, NothingOrLessIsRefusedNamingTheBox) {
    EXPECT_FALSE(claims::PaymentAmountFault(M("0.01"), "&HB Payment"));
    for (const char* amount : {"0", "-100", "0.004"}) {
        const auto fault = claims::PaymentAmountFault(M(amount), "&HB Payment");
        ASSERT_TRUE(fault) << amount;
        EXPECT_EQ(*fault, "The payment in \"&HB Payment\" must be more than 0.00.");
    }
}

} // namespace

// Whether a computation row holds the claim (its shares are what the claim claims) or leaves the entry's
// claim standing: it claims something, or a clerk saved it over a bill or under a case rate.
TEST(ComputationHoldsTheClaim, ByItsSharesOrAClerksSaveOverABillOrACaseRate) {
    struct Case {
        const char* name;
        claims::ComputationRow row;
        bool holds;
    };
    const Case cases[] = {
        {"the row an entry's save started: no clerk, nothing on it", {false, {}, {}, false}, false},
        {"a row that only marks a package, no clerk", {false, {}, {}, true}, false},
        {"a row without a clerk that claims something", {false, {}, M("1200"), false}, true},
        {"a clerk's computation of shares", {true, M("18190"), M("16560"), false}, true},
        {"a clerk's share of nothing over a bill", {true, M("5000"), {}, false}, true},
        {"a clerk's case rate over a visit billed nothing", {true, {}, {}, true}, true},
        {"a clerk's row with neither bill, share nor case rate", {true, {}, {}, false}, false},
        {"a bill on a row nobody saved", {false, M("5000"), {}, false}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(claims::HoldsTheClaim(c.row), c.holds) << c.name;
}

// The same two rules as SQL name the row's columns under its alias and test a clerk by his trimmed code.
TEST(ComputationHoldsTheClaim, TheSqlNamesTheRowsColumns) {
    const std::string holds = claims::HoldsTheClaimSql("A");
    for (const char* column : {"A.MedRoomBoard", "A.MedOR", "A.ActualDrug", "A.UserID", "A.FirstICDRVS"})
        EXPECT_NE(holds.find(column), std::string::npos) << column;
    EXPECT_EQ(claims::ComputedByClerkSql("X"), "trim(coalesce(X.UserID, '')) <> ''");
}
