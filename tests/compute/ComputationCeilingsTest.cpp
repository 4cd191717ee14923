// The ceilings in the computation model without a case rate: the room-and-board bill that the tagged
// amount replaces below its ceiling, and the check of the clerk's shares as the grid is left.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "compute/ComputeShared.h"
#include "compute/common/ComputationModel.h"

namespace computetest {
namespace {

using compute::common::ComputationModel;
using rt::Money;

// Room and board 3,000, drugs 4,000, others 2,500, O.R. 5,000.
ComputationModel Claim(std::optional<Money> taggedRoom, bool discounted = false) {
    ComputationModel m(true);
    const double bills[] = {3000, 4000, 2500, 5000};
    for (int c = 1; c <= 4; ++c)
        m.SetBill(c, M(bills[c - 1]));
    if (discounted) m.SetDiscount(1, true);
    m.SetCompensable({taggedRoom, M(4000), M(1200), std::nullopt});
    m.Derive();
    return m;
}

struct RoomBillCase {
    const char* name;
    std::optional<double> tagged;
    double limit;
    bool discounted;
    bool replaced;
    double bill, insurer; // room and board after the ceiling
};

// The room-and-board ceiling of 1,500 (3 days at 500) or 3,300 (3 at 1,100).
const RoomBillCase kRoomBills[] = {
    {"TaggedBelowTheCeilingBecomesTheBill", 1200, 1500, false, true, 1200, 1200},
    {"TaggedAsTheWholeBillBelowTheCeiling", 3000, 3300, false, true, 3000, 3000},
    {"TaggedAtTheCeilingLeavesTheBill", 1500, 1500, false, false, 3000, 1200},
    {"TaggedAboveTheCeilingLeavesTheBill", 2000, 1500, false, false, 3000, 1500},
    // A compensable amount above the bill as shown (less its discount) never raises the bill.
    {"TaggedAboveTheDiscountedBill", 2500, 3300, true, false, 2400, 2400},
    {"TaggedWithinTheDiscountedBill", 2000, 3300, true, true, 2000, 2000},
    // Nothing tagged is no compensable amount to replace the bill with.
    {"NothingTaggedKeepsTheBill", std::nullopt, 1500, false, false, 3000, 0},
};

class RoomBoardBill : public ::testing::TestWithParam<RoomBillCase> {};

TEST_P(RoomBoardBill, BelowTheCeilingTheTaggedAmountIsTheBill) {
    const RoomBillCase& c = GetParam();
    ComputationModel m = Claim(c.tagged ? std::optional<Money>(M(*c.tagged)) : std::nullopt, c.discounted);
    m.SetCeiling(1, M(c.limit));
    EXPECT_EQ(m.RoomBoardBillAsCompensable(M(c.limit)), c.replaced);
    m.Derive();
    EXPECT_EQ(m.Bill(1), M(c.bill));
    // What was tagged and the ceiling hold the share whether or not the bill was replaced.
    EXPECT_EQ(m.Insurer(1), std::min({M(c.limit), M(c.tagged.value_or(0)), M(c.bill)}));
    if (c.replaced) {
        EXPECT_EQ(m.Insurer(1), M(c.insurer));
        EXPECT_EQ(m.Patient(1), Money());
        EXPECT_FALSE(m.Discounted(1)) << "the replaced bill is the compensable amount, not discounted again";
    }
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Model, RoomBoardBill, ::testing::ValuesIn(kRoomBills),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputationCeilings, AnOutPatientBillIsNeverReplaced) {
    ComputationModel m(false);
    m.SetBill(2, M(4000));
    m.SetCompensable({M(100), M(4000), std::nullopt, std::nullopt});
    EXPECT_FALSE(m.RoomBoardBillAsCompensable(M(1500)));
    EXPECT_EQ(m.Compensable(1), std::nullopt);
}

// The compensable amounts as data: the clerk's amounts stand (unlike tagging again, which computes the
// shares afresh).
TEST(ComputationCeilings, CompensableAmountsAsDataKeepTheClerksAmounts) {
    ComputationModel m = Claim(M(3000));
    m.SetCeiling(2, M(2000));
    m.TypeInsurer(2, M(111));
    m.SetCompensable({M(3000), M(1500), M(1200), std::nullopt});
    m.Derive();
    EXPECT_EQ(m.Insurer(2), M(111));
    m.ClearTyped(2);
    m.Derive();
    EXPECT_EQ(m.Insurer(2), M(1500)) << "the lower of the 2,000 ceiling and the 1,500 tagged";
}

struct HoldCase {
    const char* name;
    double typed;
    std::optional<double> tagged;
    bool lowered;
    double held;
};

// Drugs: bill 4,000, ceiling 2,000.
const HoldCase kHolds[] = {
    // Above the ceiling but not above what is compensable: it stands.
    {"AboveTheCeilingNotAboveTheTaggedStands", 2500, 3000, false, 2500},
    {"AboveBothComesDownToTheCeiling", 3500, 3000, true, 2000},
    {"AboveTheTaggedComesDownToIt", 1800, 1500, true, 1500},
    {"WithinBothStands", 900, 1500, false, 900},
    {"NothingTaggedIsNothing", 100, std::nullopt, true, 0},
    {"NothingTypedStands", 0, 1500, false, 0},
};

class HoldWithinCeiling : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HoldWithinCeiling, LeavingTheGrid) {
    const HoldCase& c = GetParam();
    ComputationModel m = Claim(M(3000));
    m.SetCompensable({M(3000), c.tagged ? std::optional<Money>(M(*c.tagged)) : std::nullopt, M(1200), std::nullopt});
    m.SetCeiling(2, M(2000));
    m.Derive();
    m.TypeInsurer(2, M(c.typed));
    EXPECT_EQ(m.HoldWithinCeiling(2), c.lowered);
    EXPECT_EQ(m.Insurer(2), M(c.held));
    EXPECT_EQ(m.Insurer(2) + m.Patient(2), m.Bill(2));
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Model, HoldWithinCeiling, ::testing::ValuesIn(kHolds),
                         [](const auto& info) { return std::string(info.param.name); });

// No ceiling, a case rate chosen, or a credit memo issued: the check changes nothing.
TEST(ComputationCeilings, TheCheckHoldsOnlyUnderCeilings) {
    ComputationModel m = Claim(M(3000));
    m.TypeInsurer(3, M(2400));
    EXPECT_FALSE(m.HoldWithinCeiling(3)) << "others has no ceiling";
    EXPECT_EQ(m.Insurer(3), M(2400));

    m.SetCeiling(3, M(1000));
    m.ChooseCaseRate(0, {"TSTS", "909", 1, M(4200), {}});
    m.TypeInsurer(3, M(2400));
    EXPECT_FALSE(m.HoldWithinCeiling(3)) << "ceilings do not count beside a case rate";
    EXPECT_EQ(m.Insurer(3), M(2400));

    ComputationModel memo = Claim(M(3000));
    memo.SetCeiling(2, M(2000));
    memo.Derive();
    memo.IssueCreditMemo({});
    EXPECT_FALSE(memo.HoldWithinCeiling(2));
    EXPECT_EQ(memo.Insurer(2), Money());
    EXPECT_FALSE(memo.HoldWithinCeiling(0));
    EXPECT_FALSE(memo.HoldWithinCeiling(5));
}

// The ceiling gestures in any order with the others keep the rules.
TEST(ComputationCeilings, RandomCeilingGesturesKeepTheRules) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 gen(seed);
        auto amount = [&gen](int most) { return M(static_cast<double>(gen() % (most * 100)) / 100.0); };
        ComputationModel m(seed % 3 != 0);
        for (int c = 1; c <= 4; ++c)
            m.SetBill(c, amount(5000));
        m.Derive();
        for (int step = 0; step < 40; ++step) {
            const int category = 1 + static_cast<int>(gen() % 4);
            switch (gen() % 9) {
            case 0: m.SetCeiling(category, gen() % 5 ? std::optional<Money>(amount(4000)) : std::nullopt); break;
            case 1: {
                std::array<std::optional<Money>, 4> tagged;
                for (auto& t : tagged)
                    if (gen() % 3) t = amount(6000);
                m.SetCompensable(tagged);
                break;
            }
            case 2: m.RoomBoardBillAsCompensable(amount(4000)); break;
            case 3: m.ClearTyped(category); break;
            case 4: m.HoldWithinCeiling(category); break;
            case 5: m.TypeInsurer(category, amount(9000) - M(1000)); break;
            case 6: m.ChooseCaseRate(0, {"C", std::to_string(900 + gen() % 3), 1, {}, {}}); break;
            case 7: m.ChooseCaseRate(0, {"C", "901", 1, amount(9000), {}}); break;
            default: m.SetDiscount(category, gen() % 2); break;
            }
            m.Derive();
            const auto broken = m.Violations();
            ASSERT_TRUE(broken.empty()) << "seed " << seed << " step " << step << ": " << broken.front();
        }
    }
}

} // namespace
} // namespace computetest

namespace computetest {
namespace {

// What the clerk types is held by its bill alone and stands as typed (an operation type's fixed O.R.
// amount passes the RUV ceiling); the ceilings check drugs and others as the clerk leaves the grid: a share
// not above what is compensable stands, above the ceiling too, one above it comes down. The computed
// shares keep to the ceilings.
TEST(ComputationCeilings, TypedSharesAreHeldByTheBillAloneUntilTheGridIsLeft) {
    ComputationModel m = Claim(M(3000));
    const struct {
        int category;
        double ceiling, typed, held;
    } cases[] = {{1, 1500, 2500, 2500}, {4, 1000, 3500, 3500}, {4, 1000, 6000, 5000},
                 {2, 2000, 3500, 3500}, {3, 1500, 2500, 2500}};
    for (const auto& c : cases) {
        m.SetCeiling(c.category, M(c.ceiling));
        m.Derive();
        EXPECT_EQ(m.TypeInsurer(c.category, M(c.typed)), M(c.held)) << "category " << c.category;
        EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    }
    EXPECT_FALSE(m.HoldWithinCeiling(2)) << "3,500 is not above the 4,000 compensable";
    EXPECT_EQ(m.Insurer(2), M(3500));
    EXPECT_TRUE(m.HoldWithinCeiling(3)) << "2,500 is above the 1,200 compensable";
    EXPECT_EQ(m.Insurer(3), M(1200));
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    m.ClearTypedAmounts();
    EXPECT_EQ(m.Insurer(1), M(1500)) << "computed: the room-and-board ceiling";
    EXPECT_EQ(m.Insurer(4), Money()) << "computed: nothing of the O.R. tagged";
}

// "Allocate Actual" gives the insurer every bill whole above the ceilings, and the model holds that as sound;
// the next gesture that computes the claim brings the ceilings back.
TEST(ModelCeilings, AllocateActualIsSoundAboveTheCeilingsUntilTheClaimIsComputedAgain) {
    ComputationModel m = Claim(M(3000));
    m.SetCeiling(1, M(1500));
    m.SetCeiling(2, M(2000));
    m.Derive();
    ASSERT_EQ(m.Insurer(1), M(1500));
    m.AllocateActualBill();
    EXPECT_EQ(m.Insurer(1), M(3000));
    EXPECT_EQ(m.Insurer(2), M(4000));
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    m.TaggedAmountsChanged({M(3000), M(4000), M(1200), std::nullopt});
    EXPECT_EQ(m.Insurer(1), M(1500)) << "tagging computes the claim again, under its ceilings";
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

} // namespace
} // namespace computetest
