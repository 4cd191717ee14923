// The senior-citizen/PWD discount and the ceilings of a category's insurer share.
#include <gtest/gtest.h>

#include <string>

#include "MoneyText.h"
#include "claims/Discount.h"
#include "platform/runtime/Convert.h"

namespace {

using claimstest::M;

TEST(SeniorDiscountTest, TwentyPercentOffToTheCentavo) {
    struct Case {
        const char* amount;
        const char* net;
    } cases[] = {
        {"1000.00", "800.00"}, {"0.00", "0.00"}, {"750.00", "600.00"},
        // 20% of 0.05 is 0.01; of 0.025 it is 0.005, to even 0.00, and the net 0.025 to even 0.02.
        {"0.05", "0.04"}, {"0.025", "0.02"},
        // 20% of 123.45 is 24.69.
        {"123.45", "98.76"},
        // A returned item: the discount comes off it too.
        {"-100.00", "-80.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(claims::LessSeniorDiscount(M(c.amount)), M(c.net)) << c.amount;
}

TEST(SeniorDiscountTest, TheDiscountTakenIsReadBackFromTheAmountSaved) {
    struct Case {
        const char* bill;
        const char* saved;
        const char* taken;
    } cases[] = {
        // Saved less the discount: the discount is the difference.
        {"11200.00", "8960.00", "2240.00"}, {"123.45", "98.76", "24.69"}, {"0.05", "0.04", "0.01"},
        // Saved whole: no discount was taken.
        {"11200.00", "11200.00", "0.00"}, {"0.00", "0.00", "0.00"},
        // A bill changed since the save (more charged, or some taken away): no discount is read into it.
        {"12000.00", "8960.00", "0.00"}, {"10000.00", "8960.00", "0.00"},
        // A saved amount one centavo off the discounted bill is not the discount's.
        {"123.45", "98.75", "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(claims::SeniorDiscountTaken(M(c.bill), M(c.saved)), M(c.taken)) << c.bill << " " << c.saved;
}

TEST(CeilingTest, TheShareStaysWithinTheCeilingAndTheCompensableAmount) {
    struct Case {
        const char* share;
        const char* ceiling;
        const char* compensable;
        const char* within;  // WithinCeiling(ceiling, compensable)
        const char* lowered; // LoweredToCeiling(share, ceiling, compensable)
    } cases[] = {
        // Compensable below the share: lowered to the smaller of the ceiling and the compensable.
        {"5000", "3000", "4000", "3000", "3000"},
        {"5000", "3000", "2000", "2000", "2000"},
        // A typed share above the ceiling comes down to it, though the compensable amount is higher.
        {"3500", "3000", "4000", "3000", "3000"},
        {"4000", "3000", "4000", "3000", "3000"},
        {"9000", "3000", "10000", "3000", "3000"},
        // The smallest of the three wins: a typed share below both stays as typed.
        {"2500", "3000", "4000", "3000", "2500"},
        {"3000", "3000", "3000", "3000", "3000"},
        {"0", "3000", "0", "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(claims::WithinCeiling(M(c.ceiling), M(c.compensable)), M(c.within)) << c.share;
        EXPECT_EQ(claims::LoweredToCeiling(M(c.share), M(c.ceiling), M(c.compensable)), M(c.lowered)) << c.share;
    }
}

} // namespace
