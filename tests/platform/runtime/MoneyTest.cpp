// Exact arithmetic on amounts: rounding, a ratio of two amounts, an amount times a ratio.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

namespace {

using rt::Money;
using Halves = rt::Money::Halves;

TEST(MoneyTest, MulDivRoundsAsAsked) {
    struct Case {
        std::int64_t units, numerator, denominator;
        int decimals;
        Halves halves;
        std::int64_t expected;
    } cases[] = {
        {1000000, 20, 100, 2, Halves::ToEven, 200000},  // 20% of 100.00
        {250, 20, 100, 2, Halves::ToEven, 0},           // 20% of 0.025 = 0.005: to even 0.00
        {250, 20, 100, 2, Halves::AwayFromZero, 100},   // ... away from zero 0.01
        {-250, 20, 100, 2, Halves::AwayFromZero, -100}, // and below zero the same way
        {-250, 20, 100, 2, Halves::ToEven, 0},
        {1000000, 1, 3, 2, Halves::ToEven, 333300},     // 100 / 3 = 33.33
        {1000000, 2, -3, 4, Halves::ToEven, -666667},   // the sign of the ratio counts
        {333350, 1, 1, 2, Halves::ToEven, 333400},      // 33.335 to even: 33.34
        {333250, 1, 1, 2, Halves::ToEven, 333200},      // 33.325 to even: 33.32
        {123456, 1, 1, 0, Halves::AwayFromZero, 120000},
        // A product beyond 64 bits on the way is still exact.
        {9000000000000000000, 3, 9, 4, Halves::ToEven, 3000000000000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Money::FromUnits(c.units).MulDiv(c.numerator, c.denominator, c.decimals, c.halves).Units(),
                  c.expected)
            << c.units << " x " << c.numerator << "/" << c.denominator;
    EXPECT_EQ(Money::FromUnits(333350).Rounded(2, Halves::AwayFromZero).Units(), 333400);
}

TEST(MoneyTest, RatioOfTwoAmounts) {
    EXPECT_EQ(Money::Ratio(Money::FromUnits(10000), Money::FromUnits(30000), 4, Halves::ToEven), 3333);
    EXPECT_EQ(Money::Ratio(Money::FromUnits(20000), Money::FromUnits(30000), 2, Halves::ToEven), 67);
    EXPECT_EQ(Money::Ratio(Money::FromUnits(1), Money::FromUnits(8), 2, Halves::ToEven), 12); // .125
    EXPECT_EQ(Money::Ratio(Money::FromUnits(1), Money::FromUnits(3), 18, Halves::ToEven), 333333333333333333);
}

TEST(MoneyTest, ImpossibleArgumentsAndOverflowAreRefused) {
    EXPECT_THROW(Money::FromUnits(1).MulDiv(1, 0, 2, Halves::ToEven), std::invalid_argument);
    EXPECT_THROW(Money::FromUnits(1).MulDiv(1, 1, 5, Halves::ToEven), std::invalid_argument);
    EXPECT_THROW(Money::Ratio(Money::FromUnits(1), Money(), 2, Halves::ToEven), std::invalid_argument);
    EXPECT_THROW(Money::Ratio(Money::FromUnits(1), Money::FromUnits(1), 19, Halves::ToEven), std::invalid_argument);
    EXPECT_THROW(Money::FromUnits(9000000000000000000).MulDiv(2, 1, 4, Halves::ToEven), rt::ConversionError);
}

} // namespace
