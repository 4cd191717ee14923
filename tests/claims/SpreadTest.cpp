// Settling the centavos a proportional spread leaves missing or too many.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "MoneyText.h"
#include "claims/Spread.h"
#include "platform/runtime/Convert.h"

namespace {

std::vector<rt::Money> Amounts(const std::vector<const char*>& texts) {
    std::vector<rt::Money> v;
    for (const char* t : texts)
        v.push_back(rt::CCur(std::string(t)));
    return v;
}

struct SettleCase {
    const char* name;
    const char* target;
    std::vector<const char*> weights;
    std::vector<const char*> parts;    // as the passes left them
    std::vector<const char*> expected; // after settling
};

class Settle : public ::testing::TestWithParam<SettleCase> {};

TEST_P(Settle, PartsAddUpToTheTarget) {
    const SettleCase& c = GetParam();
    std::vector<rt::Money> parts = Amounts(c.parts);
    claims::SettleCentavos(parts, Amounts(c.weights), rt::CCur(std::string(c.target)));
    EXPECT_EQ(parts, Amounts(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Settle,
    ::testing::Values(
        // Parts that add up are kept as the passes made them, even where another split would be closer.
        SettleCase{"AlreadyAddsUp",
                   "210.00",
                   {"120.50", "80.25", "9.25"},
                   {"120.54", "80.22", "9.24"},
                   {"120.54", "80.22", "9.24"}},
        // 100 over three equal bills: 33.33 each misses a centavo; equal remainders, the first takes it.
        SettleCase{"OneMissingTieToTheFirst",
                   "100.00",
                   {"50.00", "50.00", "50.00"},
                   {"33.33", "33.33", "33.33"},
                   {"33.34", "33.33", "33.33"}},
        // 1.00 over 1 : 2 is .3333 and .6667: the second lies further below its share.
        SettleCase{"LargestRemainderTakesIt", "1.00", {"1.00", "2.00"}, {"0.33", "0.66"}, {"0.33", "0.67"}},
        // 100 over seven equal bills: 14.28 x 7 = 99.96, four centavos to the first four.
        SettleCase{"SeveralMissing",
                   "100.00",
                   {"1.00", "1.00", "1.00", "1.00", "1.00", "1.00", "1.00"},
                   {"14.28", "14.28", "14.28", "14.28", "14.28", "14.28", "14.28"},
                   {"14.29", "14.29", "14.29", "14.29", "14.28", "14.28", "14.28"}},
        // 900 over 333.33/333.33/333.34 (exact 299.997, 299.997, 300.006): 900.01 is a centavo over; the
        // third lies furthest above its share and gives it back.
        SettleCase{"OneTooMany",
                   "900.00",
                   {"333.33", "333.33", "333.34"},
                   {"300.00", "300.00", "300.01"},
                   {"300.00", "300.00", "300.00"}},
        // A category without a bill never takes a centavo.
        SettleCase{"NoBillNoCentavo",
                   "100.00",
                   {"0.00", "50.00", "50.00", "50.00"},
                   {"0.00", "33.33", "33.33", "33.33"},
                   {"0.00", "33.34", "33.33", "33.33"}},
        // Nothing billed at all: nothing to settle by.
        SettleCase{"NoWeights", "100.00", {"0.00", "0.00"}, {"0.00", "0.00"}, {"0.00", "0.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SpreadCase {
    const char* name;
    const char* amount;
    std::vector<const char*> bills;
    std::vector<const char*> expected;
};

class Spread : public ::testing::TestWithParam<SpreadCase> {};

// The parts always add up to the amount spread (no more than the bills), and none goes above its bill.
TEST_P(Spread, PartsAddUpAndStayWithinTheirBills) {
    const SpreadCase& c = GetParam();
    const std::vector<rt::Money> bills = Amounts(c.bills);
    const std::vector<rt::Money> parts = claims::SpreadOverBills(rt::CCur(std::string(c.amount)), bills);
    EXPECT_EQ(parts, Amounts(c.expected));
    rt::Money sum, billed;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        sum += parts[i];
        billed += bills[i];
        EXPECT_LE(parts[i], bills[i]) << "part " << i;
    }
    const rt::Money amount = rt::CCur(std::string(c.amount));
    EXPECT_EQ(sum, amount < billed ? amount : billed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Spread,
    ::testing::Values(
        // Ratios of two decimals already add up: .50, .30, .20 of 10,000.
        SpreadCase{"TwoDecimalsSuffice", "10000.00", {"5000.00", "3000.00", "2000.00"}, {"5000.00", "3000.00", "2000.00"}},
        // 1/3 each, at any number of decimals, misses a centavo: the first takes it.
        SpreadCase{"ThirdsSettled", "100.00", {"50.00", "50.00", "50.00", "0.00"}, {"33.34", "33.33", "33.33", "0.00"}},
        // .17/.83 of 1,000 gives 170 + 830 at once.
        SpreadCase{"Uneven", "1000.00", {"1700.00", "8300.00"}, {"170.00", "830.00"}},
        // 2,000 over 1,234.56 / 5,432.10 / 3,333.34 (sum 10,000): 2 digits give 1,980, 3 digits 1,998, 4
        // digits .1235 .5432 .3333 give 247.00 + 1,086.40 + 666.60 = 2,000 and the passes stop there.
        SpreadCase{"FinerRatio", "2000.00", {"1234.56", "5432.10", "3333.34"}, {"247.00", "1086.40", "666.60"}},
        // A part over its bill is worked again: 210 over its own bill of 120.50/80.25/9.25.
        SpreadCase{"NoPartAboveItsBill", "210.00", {"120.50", "80.25", "9.25"}, {"120.50", "80.25", "9.25"}},
        // The amount above the bills: each part is its whole bill, never more.
        SpreadCase{"AmountAboveTheBills", "50000.00", {"333.33", "333.33", "333.34"}, {"333.33", "333.33", "333.34"}},
        // No bill at all: nothing to spread by.
        SpreadCase{"NoBills", "5000.00", {"0.00", "0.00", "0.00", "0.00"}, {"0.00", "0.00", "0.00", "0.00"}},
        SpreadCase{"NothingToSpread", "0.00", {"100.00", "200.00"}, {"0.00", "0.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Settle, APartWithoutAWeightIsAMistake) {
    std::vector<rt::Money> parts = Amounts({"1.00", "2.00"});
    EXPECT_THROW(claims::SettleCentavos(parts, Amounts({"1.00"}), rt::CCur(std::string("3.00"))),
                 std::invalid_argument);
}

} // namespace
