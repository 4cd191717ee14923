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

} // namespace
