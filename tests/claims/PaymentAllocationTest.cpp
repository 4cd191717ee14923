// The split a payment is proposed with: the claim's shares, within what is left on the receipt (spread
// over the shares by the one proportional spread of the claims rules).
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>

#include "MoneyText.h"
#include "claims/PaymentAllocation.h"

namespace {

using claimstest::M;

struct AllocationCase {
    const char* name;
    std::array<const char*, 4> shares;
    bool withholds;
    const char* left; // nullptr: no receipt to stay within
    std::array<const char*, 4> parts;
    const char* tax;
    const char* payment;
};

void PrintTo(const AllocationCase& c, std::ostream* os) {
    *os << c.name;
}

class Allocation : public ::testing::TestWithParam<AllocationCase> {};

TEST_P(Allocation, PaysTheSharesWithinTheReceipt) {
    const AllocationCase& c = GetParam();
    std::array<rt::Money, 4> shares;
    for (int i = 0; i < 4; ++i)
        shares[i] = M(c.shares[i]);
    const auto a =
        claims::AllocatePayment(shares, c.withholds, c.left ? std::optional(M(c.left)) : std::nullopt);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.parts[i], M(c.parts[i])) << i;
    EXPECT_EQ(a.tax, M(c.tax));
    EXPECT_EQ(a.payment, M(c.payment));
    // The parts less the tax are the payment, and the payment never passes the receipt.
    EXPECT_EQ(a.parts[0] + a.parts[1] + a.parts[2] + a.parts[3] - a.tax, a.payment);
    if (c.left) {
        EXPECT_LE(a.payment, std::max(M(c.left), rt::Money()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Allocation,
    ::testing::Values(
        AllocationCase{"NoReceipt",
                       {"3200", "2100", "900", "0"},
                       true,
                       nullptr,
                       {"3200", "2100", "900", "0"},
                       "124",
                       "6076"},
        AllocationCase{"ReceiptHoldsTheWholeClaim",
                       {"100", "50", "25", "25"},
                       true,
                       "500",
                       {"100", "50", "25", "25"},
                       "4",
                       "196"},
        AllocationCase{"ReceiptHoldsExactlyTheNet",
                       {"3200", "2100", "900", "0"},
                       true,
                       "6076",
                       {"3200", "2100", "900", "0"},
                       "124",
                       "6076"},
        AllocationCase{"ReceiptHoldsLess",
                       {"3200", "2100", "900", "0"},
                       true,
                       "2924",
                       {"1539.87", "1010.57", "433.23", "0"},
                       "59.67",
                       "2924"},
        AllocationCase{"NoTaxWithheld",
                       {"3200", "2100", "900", "0"},
                       false,
                       "2924",
                       {"1508.78", "991.24", "423.98", "0"},
                       "0",
                       "2924"},
        AllocationCase{
            "ACentavoLeft", {"3200", "2100", "900", "0"}, true, "0.01", {"0.01", "0", "0", "0"}, "0", "0.01"},
        AllocationCase{
            "NothingLeft", {"3200", "2100", "900", "0"}, true, "0", {"0", "0", "0", "0"}, "0", "0"},
        AllocationCase{
            "OverSpent", {"3200", "2100", "900", "0"}, true, "-50", {"0", "0", "0", "0"}, "0", "0"},
        AllocationCase{"NoShares", {"0", "0", "0", "0"}, true, "100", {"0", "0", "0", "0"}, "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaymentTax, TwoPerCentToTheCentavoHalvesToEvenOrNone) {
    EXPECT_EQ(claims::PaymentTax(M("200"), true), M("4"));
    EXPECT_EQ(claims::PaymentTax(M("0.25"), true), M("0"));    // 0.005 to even
    EXPECT_EQ(claims::PaymentTax(M("0.75"), true), M("0.02")); // 0.015 to even
    EXPECT_EQ(claims::PaymentTax(M("6200"), false), M("0"));
}

// ---- What is left to pay: the proposal of both payment windows on a claim already paid in part ----------

struct UnpaidCase {
    const char* name;
    std::array<const char*, 4> shares;
    std::array<const char*, 4> paidParts;
    const char* paidGross; // the payments' amounts and taxes
    std::array<const char*, 4> unpaid;
};

void PrintTo(const UnpaidCase& c, std::ostream* os) {
    *os << c.name;
}

class Unpaid : public ::testing::TestWithParam<UnpaidCase> {};

TEST_P(Unpaid, IsEachShareLessWhatWasPaidOfItNeverBelowZeroNorAboveWhatIsLeftOfTheClaim) {
    const UnpaidCase& c = GetParam();
    std::array<rt::Money, 4> shares;
    claims::PaidParts paid;
    rt::Money whole;
    for (int i = 0; i < 4; ++i) {
        shares[i] = M(c.shares[i]);
        paid.parts[i] = M(c.paidParts[i]);
        whole += shares[i];
    }
    paid.gross = M(c.paidGross);
    const auto unpaid = claims::UnpaidShares(shares, paid);
    rt::Money left;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(unpaid[i], M(c.unpaid[i])) << i;
        EXPECT_GE(unpaid[i], rt::Money()) << i;
        EXPECT_LE(unpaid[i], shares[i]) << i;
        left += unpaid[i];
    }
    EXPECT_LE(left, std::max(whole - paid.gross, rt::Money()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Unpaid,
    ::testing::Values(UnpaidCase{"NothingPaid",
                                 {"4800", "9500", "4100", "7190"},
                                 {"0", "0", "0", "0"},
                                 "0",
                                 {"4800", "9500", "4100", "7190"}},
                      UnpaidCase{"PaidInPart",
                                 {"4800", "9500", "4100", "7190"},
                                 {"1875.88", "3712.67", "1602.32", "2809.63"},
                                 "10000.50",
                                 {"2924.12", "5787.33", "2497.68", "4380.37"}},
                      // A category paid in full has nothing left and the others keep theirs; paid beyond (a
                      // split typed by hand), the others share what is left of the claim.
                      UnpaidCase{"OneCategoryPaidInFull",
                                 {"3200", "2100", "900", "0"},
                                 {"3200", "0", "0", "0"},
                                 "3200",
                                 {"0", "2100", "900", "0"}},
                      UnpaidCase{"OneCategoryPaidBeyond",
                                 {"3200", "2100", "900", "0"},
                                 {"3500", "0", "0", "0"},
                                 "3500",
                                 {"0", "1890", "810", "0"}},
                      // A payment typed whole, without a split, paid the claim all the same: what is left of
                      // the claim is spread over the shares by the one proportional spread.
                      UnpaidCase{"PaidWithoutASplit",
                                 {"3200", "2100", "900", "0"},
                                 {"0", "0", "0", "0"},
                                 "6200",
                                 {"0", "0", "0", "0"}},
                      UnpaidCase{"PaidInPartWithoutASplit",
                                 {"3200", "2100", "900", "0"},
                                 {"0", "0", "0", "0"},
                                 "3100",
                                 {"1599.60", "1050.90", "449.50", "0"}},
                      // An over-payment posted beyond the split leaves nothing to pay.
                      UnpaidCase{"OverPaidBeyondTheSplit",
                                 {"3200", "2100", "900", "0"},
                                 {"3200", "2100", "900", "0"},
                                 "7000",
                                 {"0", "0", "0", "0"}},
                      UnpaidCase{"PaidInFull",
                                 {"3200", "2100", "900", "0"},
                                 {"3200", "2100", "900", "0"},
                                 "6200",
                                 {"0", "0", "0", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A claim paid under two receipts, each payment as proposed: the second pays what the first left, and the
// two together pay each share exactly, never more (with and without the tax withheld).
TEST(ProposePayment, TwoReceiptsTogetherPayEachShareOnce) {
    const std::array<rt::Money, 4> shares{M("4800"), M("9500"), M("4100"), M("7190")};
    for (const bool withholds : {false, true}) {
        SCOPED_TRACE(withholds ? "tax withheld" : "no tax");
        const auto first = claims::ProposePayment(shares, {}, withholds, M("10000.50"));
        EXPECT_EQ(first.payment, M("10000.50"));
        claims::PaidParts paid{first.parts, first.payment + first.tax};
        const auto second = claims::ProposePayment(shares, paid, withholds, M("30000"));
        rt::Money gross;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(first.parts[i] + second.parts[i], shares[i]) << i;
            gross += second.parts[i];
        }
        EXPECT_EQ(second.tax, claims::PaymentTax(gross, withholds));
        EXPECT_EQ(second.payment, gross - second.tax);
        // A third receipt finds nothing left to pay.
        for (int i = 0; i < 4; ++i)
            paid.parts[i] += second.parts[i];
        paid.gross += second.payment + second.tax;
        const auto third = claims::ProposePayment(shares, paid, withholds, M("30000"));
        EXPECT_EQ(third.payment, rt::Money());
        EXPECT_EQ(third.tax, rt::Money());
    }
}

// What is left of the receipt bounds the unpaid shares as it bounds the whole ones.
TEST(ProposePayment, StaysWithinWhatIsLeftOnTheReceiptNetOfTheTax) {
    const std::array<rt::Money, 4> shares{M("3200"), M("2100"), M("900"), M("0")};
    const claims::PaidParts paid{{M("3200"), M("0"), M("0"), M("0")}, M("3200")};
    const auto a = claims::ProposePayment(shares, paid, true, M("1000"));
    EXPECT_EQ(a.parts[0], rt::Money());
    EXPECT_EQ(a.payment, M("1000"));
    EXPECT_EQ(a.parts[0] + a.parts[1] + a.parts[2] + a.parts[3] - a.tax, a.payment);
    EXPECT_EQ(a.tax, claims::PaymentTax(a.parts[1] + a.parts[2], true));
}

// What is left to pay of the hospital's shares counts every gross paid, whatever it was allocated to: a
// payment typed whole, or one over-paying one share, pays the others' part too; an over-paid claim has
// nothing left, never less.
TEST(HospitalShareLeft, TheSharesLessEveryGrossPaidNeverBelowNothing) {
    const std::array<rt::Money, 4> shares{M("4800"), M("9500"), M("4100"), M("7190")};
    struct Case {
        const char* name;
        claims::PaidParts paid;
        const char* left;
    };
    const Case cases[] = {
        {"nothing paid", {}, "25590"},
        {"a first receipt spread over the shares",
         {{M("1880.09"), M("3710.19"), M("1600.08"), M("2810.14")}, M("10000.50")},
         "15589.50"},
        {"a payment typed whole", {{}, M("5000")}, "20590"},
        {"room and board over-paid", {{M("10000"), M("0"), M("0"), M("0")}, M("10000")}, "15590"},
        {"paid in full", {{M("4800"), M("9500"), M("4100"), M("7190")}, M("25590")}, "0"},
        {"over-paid", {{M("4800"), M("9500"), M("4100"), M("7190")}, M("32670.09")}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(claims::HospitalShareLeft(shares, c.paid), M(c.left));
    }
}

} // namespace
