// First come, first served: each category's budget over its items in order.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "MoneyText.h"
#include "claims/Distribution.h"
#include "platform/runtime/Convert.h"

namespace {

using claims::ChargeCategory;

using claimstest::M;

struct Item {
    std::optional<ChargeCategory> category;
    const char* amount;
};

struct PassCase {
    const char* name;
    const char* drugs;
    const char* others;
    const char* operatingRoom;
    std::vector<Item> items;
    std::vector<const char*> shares; // "-": the item takes no part
    std::vector<const char*> left;   // drugs, others, OR after the pass
};

class DistributionPass : public ::testing::TestWithParam<PassCase> {};

TEST_P(DistributionPass, ServesEachCategoryFirstComeFirstServed) {
    const PassCase& c = GetParam();
    claims::CategoryBudgets b{M(c.drugs), M(c.others), M(c.operatingRoom)};
    std::vector<claims::DistributionItem> items;
    for (const Item& i : c.items)
        items.push_back({i.category, M(i.amount), std::nullopt, false});
    claims::DistributeOverItems(items, b);
    std::vector<std::string> shares, expected;
    for (const auto& i : items)
        shares.push_back(i.share ? rt::PlainNumber(*i.share) : "-");
    for (const char* s : c.shares)
        expected.push_back(s);
    EXPECT_EQ(shares, expected);
    EXPECT_EQ(b.Drugs, M(c.left[0]));
    EXPECT_EQ(b.Others, M(c.left[1]));
    EXPECT_EQ(b.OR, M(c.left[2]));
}

constexpr auto D = ChargeCategory::Drugs;
constexpr auto X = ChargeCategory::Others;
constexpr auto O = ChargeCategory::OperatingRoom;
constexpr auto R = ChargeCategory::RoomAndBoard;

INSTANTIATE_TEST_SUITE_P(
    Cases, DistributionPass,
    ::testing::Values(
        // 900 for drugs over 500, 300, 250, 80: the first two fit; 250 exceeds the 100 left, which it
        // takes; 80 finds nothing left.
        PassCase{"BudgetRunsOut",
                 "900", "0", "0",
                 {{D, "500"}, {D, "300"}, {D, "250"}, {D, "80"}},
                 {"500", "300", "100", "0"},
                 {"0", "0", "0"}},
        // An item equal to what is left takes its own amount.
        PassCase{"ExactFit", "100", "0", "0", {{D, "100"}, {D, "1"}}, {"100", "0"}, {"0", "0", "0"}},
        // No budget, or a negative one: every positive item gets nothing and the budget does not move.
        PassCase{"NoBudget", "0", "-50", "0", {{D, "10"}, {X, "20"}}, {"0", "0"}, {"0", "-50", "0"}},
        // A negative amount (a returned item) takes its own amount and raises the budget.
        PassCase{"NegativeAmountRaisesTheBudget",
                 "100", "0", "0",
                 {{D, "-40"}, {D, "130"}},
                 {"-40", "130"},
                 {"10", "0", "0"}},
        // Each category draws on its own budget, whatever the order; room and board and items without a
        // category take no part.
        PassCase{"CategoriesAreIndependent",
                 "50", "1000", "3000",
                 {{X, "800"}, {D, "75.50"}, {R, "900"}, {O, "3500"}, {X, "450"}, {std::nullopt, "5"}},
                 {"800", "50", "-", "3000", "200", "-"},
                 {"0", "0", "0"}},
        // The rest is taken to the centavo: of 33.333 the item gets 33.33, and only that leaves the budget.
        PassCase{"RestToTheCentavo", "0", "0", "33.333", {{O, "50"}}, {"33.33"}, {"0", "0", "0.003"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DistributionPassAgain, ASecondPassGoesOnFromWhatTheFirstLeft) {
    claims::CategoryBudgets b{M("300"), M("0"), M("0")};
    std::vector<claims::DistributionItem> items{{D, M("200"), std::nullopt, false},
                                                {D, M("200"), std::nullopt, false}};
    claims::DistributeOverItems(items, b);
    EXPECT_EQ(items[1].share, M("100"));
    EXPECT_FALSE(items[1].whole);
    claims::DistributeOverItems(items, b);
    EXPECT_EQ(items[0].share, M("0"));
    EXPECT_EQ(items[1].share, M("0"));
}

} // namespace

namespace {

// A claim is distributed only when it has items that take part and none of them is left undistributed.
TEST(ClaimDistributed, OnlyWhenNoItemIsLeftUndistributed) {
    struct Case {
        int items, undistributed;
        bool distributed;
    };
    const Case cases[] = {{0, 0, false}, {3, 0, true}, {3, 1, false}, {3, 3, false}, {1, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(claims::IsDistributed(c.items, c.undistributed), c.distributed) << c.items << "/" << c.undistributed;
}

} // namespace
