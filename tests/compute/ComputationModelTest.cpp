// The computation model on its own: the shares it derives from the bill, the tagged amounts, ceilings,
// case rates, an allocation and the clerk's amounts, whatever order the gestures come in.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "compute/ComputeShared.h"
#include "compute/common/ComputationModel.h"
#include "platform/runtime/Format.h"

namespace computetest {
namespace {

using compute::common::ComputationModel;
using rt::Money;
using Amounts = std::array<std::optional<Money>, 4>;

std::vector<std::string> Shares(const ComputationModel& m, bool insurer) {
    std::vector<std::string> v;
    for (int c = 1; c <= 4; ++c)
        v.push_back(rt::Format(insurer ? m.Insurer(c) : m.Patient(c), "0.00"));
    return v;
}

ComputationModel::CaseRate Rate(const std::string& code, const std::string& id, double hospital = 0) {
    return {code, id, 1, M(hospital), {}};
}

// A claim of 6,000 room and board, 3,000 drugs, 1,000 others, no O.R.; tagged 5,000 / 2,800 / 900.
ComputationModel InPatient() {
    ComputationModel m(true);
    const double bills[] = {6000, 3000, 1000, 0};
    for (int c = 1; c <= 4; ++c)
        m.SetBill(c, M(bills[c - 1]));
    m.TaggedAmountsChanged({M(5000), M(2800), M(900), std::nullopt});
    return m;
}

// ---- One gesture at a time ----------------------------------------------------------------------------

struct GestureCase {
    const char* name;
    void (*gestures)(ComputationModel&);
    std::vector<std::string> insurer;
    std::vector<std::string> patient;
};

class ModelGestures : public ::testing::TestWithParam<GestureCase> {};

TEST_P(ModelGestures, DeriveTheShares) {
    const GestureCase& c = GetParam();
    ComputationModel m = InPatient();
    c.gestures(m);
    EXPECT_EQ(Shares(m, true), c.insurer);
    EXPECT_EQ(Shares(m, false), c.patient);
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    // The totals are the sums of their columns.
    Money insurer, patient;
    for (int k = 1; k <= 4; ++k) {
        insurer += m.Insurer(k);
        patient += m.Patient(k);
    }
    EXPECT_EQ(m.TotalInsurer(), insurer);
    EXPECT_EQ(m.TotalPatient(), patient);
    EXPECT_EQ(m.TotalInsurer() + m.TotalPatient(), m.TotalBill());
}

INSTANTIATE_TEST_SUITE_P(
    Model, ModelGestures,
    ::testing::Values(
        // 4,200 over 6,000 / 3,000 / 1,000: six, three and one tenths.
        GestureCase{"CaseRateSpreadByTheBills",
                    [](ComputationModel& m) {
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 3000));
                        m.SetCaseAmount(M(4200));
                    },
                    {"2520.00", "1260.00", "420.00", "0.00"},
                    {"3480.00", "1740.00", "580.00", "0.00"}},
        // More than the bill: the insurer pays the bill.
        GestureCase{"CaseAmountAboveTheBill",
                    [](ComputationModel& m) {
                        m.ChooseCaseRate(0, Rate("TSTD", "904", 7000));
                        m.SetCaseAmount(M(14700));
                    },
                    {"6000.00", "3000.00", "1000.00", "0.00"},
                    {"0.00", "0.00", "0.00", "0.00"}},
        // Without a case rate the ceilings hold, each no more than what was tagged.
        GestureCase{"CeilingsWithinTheTaggedAmounts",
                    [](ComputationModel& m) {
                        m.SetCeiling(1, M(4000));
                        m.SetCeiling(2, M(7298));
                        m.SetCeiling(3, M(500));
                        m.Derive();
                    },
                    {"4000.00", "2800.00", "500.00", "0.00"},
                    {"2000.00", "200.00", "500.00", "0.00"}},
        // Tagging again with a case rate chosen spreads the case rate; the ceilings wait.
        GestureCase{"TaggingWithACaseRateKeepsTheSpread",
                    [](ComputationModel& m) {
                        m.SetCeiling(2, M(7298));
                        m.SetCeiling(3, M(7298));
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 3000));
                        m.SetCaseAmount(M(4200));
                        m.TaggedAmountsChanged({M(6000), M(3000), M(1000), std::nullopt});
                    },
                    {"2520.00", "1260.00", "420.00", "0.00"},
                    {"3480.00", "1740.00", "580.00", "0.00"}},
        // NONE as the second case rate: what the first alone makes is spread again.
        GestureCase{"RemovingTheSecondCaseRateSpreadsTheFirst",
                    [](ComputationModel& m) {
                        m.ChooseCaseRate(0, Rate("TSTD", "904", 7000));
                        m.ChooseCaseRate(1, Rate("TSTF", "906", 1750));
                        m.SetCaseAmount(M(8750));
                        m.RemoveCaseRate(1);
                        m.SetCaseAmount(M(7000));
                    },
                    {"4200.00", "2100.00", "700.00", "0.00"},
                    {"1800.00", "900.00", "300.00", "0.00"}},
        // And with none left the ceilings hold again.
        GestureCase{"RemovingEveryCaseRateGivesTheCeilingsBack",
                    [](ComputationModel& m) {
                        m.SetCeiling(2, M(1500));
                        m.ChooseCaseRate(0, Rate("TSTD", "904", 7000));
                        m.SetCaseAmount(M(7000));
                        m.RemoveCaseRate(0);
                    },
                    {"0.00", "1500.00", "0.00", "0.00"},
                    {"6000.00", "1500.00", "1000.00", "0.00"}},
        // The stored allocation outside room and board, spread by the bills (3,000 : 1,000).
        GestureCase{"TheStoredAllocationIsShared",
                    [](ComputationModel& m) {
                        m.SetAllocatesManually(true);
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 3000));
                        m.SetCaseAmount(M(4200));
                        m.AllocateManually(M(2000));
                    },
                    {"0.00", "1500.00", "500.00", "0.00"},
                    {"6000.00", "1500.00", "500.00", "0.00"}},
        // An allocation above the case amount counts as the case amount.
        GestureCase{"AnAllocationAboveTheCaseAmountIsCapped",
                    [](ComputationModel& m) {
                        m.SetAllocatesManually(true);
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 3000));
                        m.SetCaseAmount(M(3000));
                        m.AllocateManually(M(3900));
                    },
                    {"0.00", "2250.00", "750.00", "0.00"},
                    {"6000.00", "750.00", "250.00", "0.00"}},
        // Until the hospital that allocates by hand has allocated, the insurer pays nothing.
        GestureCase{"WaitingForTheAllocation",
                    [](ComputationModel& m) {
                        m.SetAllocatesManually(true);
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 3000));
                        m.SetCaseAmount(M(4200));
                    },
                    {"0.00", "0.00", "0.00", "0.00"},
                    {"6000.00", "3000.00", "1000.00", "0.00"}},
        // Typed amounts are held between nothing and the bill, and the ceiling without a case rate.
        GestureCase{"TypedAmountsHeldWithinBillAndCeiling",
                    [](ComputationModel& m) {
                        m.SetCeiling(3, M(800));
                        m.TypeInsurer(1, M(-500));
                        m.TypeInsurer(2, M(99999));
                        m.TypeInsurer(3, M(950));
                    },
                    {"0.00", "3000.00", "800.00", "0.00"},
                    {"6000.00", "0.00", "200.00", "0.00"}},
        // "Allocate Actual": the insurer takes every bill whole, over a case rate's spread; an amount
        // typed afterwards stands for its category.
        GestureCase{"TheActualBillAllocated",
                    [](ComputationModel& m) {
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 3000));
                        m.SetCaseAmount(M(4200));
                        m.AllocateActualBill();
                        m.TypeInsurer(3, M(400));
                    },
                    {"6000.00", "3000.00", "400.00", "0.00"},
                    {"0.00", "0.00", "600.00", "0.00"}},
        // A gesture that computes the claim again ends the allocation of the actual bill.
        GestureCase{"ACaseRateAfterTheActualBillSpreadsAgain",
                    [](ComputationModel& m) {
                        m.AllocateActualBill();
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 3000));
                        m.SetCaseAmount(M(4200));
                    },
                    {"2520.00", "1260.00", "420.00", "0.00"},
                    {"3480.00", "1740.00", "580.00", "0.00"}},
        // An issued credit memo holds the insurer's shares at nothing over "Allocate Actual".
        GestureCase{"ACreditMemoOverTheActualBill",
                    [](ComputationModel& m) {
                        m.AllocateActualBill();
                        m.IssueCreditMemo({M(6000), M(3000), M(1000), M(0)});
                    },
                    {"0.00", "0.00", "0.00", "0.00"},
                    {"6000.00", "3000.00", "1000.00", "0.00"}},
        // The discounted bill is the one given whole.
        GestureCase{"TheDiscountedActualBill",
                    [](ComputationModel& m) {
                        m.SetDiscount(true);
                        m.AllocateActualBill();
                    },
                    {"4800.00", "2400.00", "800.00", "0.00"},
                    {"0.00", "0.00", "0.00", "0.00"}},
        // The discount takes a fifth off every bill; the shares follow the discounted bill.
        GestureCase{"DiscountedBill",
                    [](ComputationModel& m) {
                        m.SetDiscount(true);
                        m.TypeInsurer(2, M(3000));
                    },
                    {"0.00", "2400.00", "0.00", "0.00"},
                    {"4800.00", "0.00", "800.00", "0.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The saved computation ------------------------------------------------------------------------------

TEST(ComputationModelTest, ASavedComputationIsShownUntilTheClaimIsRecomputed) {
    ComputationModel m = InPatient();
    ComputationModel::Stored stored;
    stored.insurer = {M(1000), M(2000), M(300), M(0)};
    stored.patient = {M(5000), M(1000), M(700), M(0)};
    m.ShowSaved(stored);
    EXPECT_EQ(Shares(m, true), (std::vector<std::string>{"1000.00", "2000.00", "300.00", "0.00"}));
    EXPECT_TRUE(m.SavedShown());
    EXPECT_FALSE(m.RecomputedSinceSaved());
    // A typed amount changes its category only.
    m.TypeInsurer(3, M(400));
    EXPECT_EQ(Shares(m, false), (std::vector<std::string>{"5000.00", "1000.00", "600.00", "0.00"}));
    // Tagging again recomputes: the ceilings (none here) hold.
    m.TaggedAmountsChanged({M(5000), M(2800), M(900), std::nullopt});
    EXPECT_TRUE(m.RecomputedSinceSaved());
    EXPECT_EQ(Shares(m, true), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

TEST(ComputationModelTest, AnOutPatientHasNoRoomAndBoard) {
    ComputationModel m(false);
    m.SetBill(1, M(900)); // no such category: ignored
    m.SetBill(2, M(3000));
    m.SetBill(3, M(1000));
    m.TaggedAmountsChanged({M(100), M(3000), M(1000), std::nullopt});
    m.ChooseCaseRate(0, Rate("90935", "908", 1820));
    m.SetCaseAmount(M(2000));
    EXPECT_EQ(Shares(m, true), (std::vector<std::string>{"0.00", "1500.00", "500.00", "0.00"}));
    EXPECT_EQ(m.TotalBill(), M(4000));
    EXPECT_FALSE(m.Compensable(1).has_value());
    EXPECT_EQ(m.TypeInsurer(1, M(50)), Money());
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

TEST(ComputationModelTest, TheAllocatableAmount) {
    ComputationModel m = InPatient();
    m.ChooseCaseRate(0, Rate("TSTS", "909", 3000));
    m.SetCaseAmount(M(9000)); // room and board gets 5,400 of it
    EXPECT_EQ(m.AllocatableAmount(), M(3600));
    m.SetCaseAmount(M(20000)); // the bill outside room and board is the most
    EXPECT_EQ(m.AllocatableAmount(), M(4000));
    m.RemoveCaseRate(0);
    EXPECT_EQ(m.AllocatableAmount(), Money());
    EXPECT_EQ(m.CaseAmount(), Money()) << "no case amount without a case rate";
}

TEST(ComputationModelTest, MultipliersAreAtLeastOne) {
    ComputationModel m = InPatient();
    m.ChooseCaseRate(0, ComputationModel::CaseRate{"TSTS", "909", 0, M(3000), M(1000)});
    EXPECT_EQ(m.CaseRateAt(0).multiplier, 1);
    m.SetMultiplier(0, 3);
    EXPECT_EQ(m.CaseRateAt(0).multiplier, 3);
    m.SetMultiplier(0, -2);
    EXPECT_EQ(m.CaseRateAt(0).multiplier, 1);
}

// ---- Any order of gestures ------------------------------------------------------------------------------

// Whatever a clerk does, in whatever order, the model stays sound.
TEST(ComputationModelTest, RandomGesturesKeepTheRules) {
    for (bool room : {true, false})
        for (unsigned seed = 1; seed <= 200; ++seed) {
            std::mt19937 gen(seed);
            auto amount = [&gen](int most) { return M(static_cast<double>(gen() % (most * 100)) / 100.0); };
            ComputationModel m(room);
            for (int c = 1; c <= 4; ++c)
                m.SetBill(c, amount(5000));
            m.Derive();
            for (int step = 0; step < 40; ++step) {
                const int category = 1 + static_cast<int>(gen() % 4);
                switch (gen() % 11) {
                case 0: m.ChooseCaseRate(gen() % 2, Rate("C", std::to_string(900 + gen() % 5))); break;
                case 1: m.RemoveCaseRate(gen() % 2); break;
                case 2: m.SetCaseAmount(amount(20000)); break;
                case 3: m.TypeInsurer(category, amount(12000) - M(2000)); break;
                case 4: m.TypeInsurer(category, std::nullopt); break;
                case 5: {
                    Amounts tagged;
                    for (auto& t : tagged)
                        if (gen() % 3) t = amount(6000);
                    m.TaggedAmountsChanged(tagged);
                    break;
                }
                case 6: m.SetCeiling(category, amount(4000)); m.Derive(); break;
                case 7: m.AllocateManually(gen() % 4 ? std::optional<Money>(amount(8000)) : std::nullopt); break;
                case 8: m.SetDiscount(gen() % 2); break;
                case 9: m.SetAllocatesManually(gen() % 2); m.Derive(); break;
                default: m.SetMultiplier(gen() % 2, static_cast<int>(gen() % 4)); break;
                }
                const auto broken = m.Violations();
                ASSERT_TRUE(broken.empty()) << "seed " << seed << " step " << step << ": " << broken.front();
            }
        }
}

// The discount of one category: only that bill comes down (6,000 -> 4,800); the bill before the discount
// stays known, the patient pays the discounted bill less the insurer, and a second discount of the same
// bill changes nothing.
TEST(ComputationModelBills, DiscountOfOneCategory) {
    ComputationModel m = InPatient();
    m.SetDiscount(1, true);
    m.SetDiscount(1, true);
    m.Derive();
    EXPECT_TRUE(m.Discounted(1));
    EXPECT_FALSE(m.Discounted(2));
    EXPECT_TRUE(m.Discounted());
    EXPECT_EQ(m.Bill(1), M(4800));
    EXPECT_EQ(m.BillBeforeDiscount(1), M(6000));
    EXPECT_EQ(m.Bill(2), M(3000));
    EXPECT_EQ(m.TotalBill(), M(8800));
    EXPECT_EQ(m.Insurer(1) + m.Patient(1), M(4800));
    EXPECT_TRUE(m.Violations().empty());
    m.SetDiscount(1, false);
    m.Derive();
    EXPECT_FALSE(m.Discounted());
    EXPECT_EQ(m.Bill(1), M(6000));
}

// An out-patient model has no room and board: its discount is not taken there and its bill is nothing.
TEST(ComputationModelBills, NoRoomAndBoardOutPatient) {
    ComputationModel m(false);
    m.SetBill(1, M(900));
    m.SetDiscount(1, true);
    m.SetBill(2, M(1000));
    m.SetDiscount(2, true);
    m.Derive();
    EXPECT_FALSE(m.Discounted(1));
    EXPECT_EQ(m.Bill(1), Money());
    EXPECT_EQ(m.BillBeforeDiscount(1), Money());
    EXPECT_EQ(m.Bill(2), M(800));
    EXPECT_EQ(m.TotalBill(), M(800));
}

} // namespace
} // namespace computetest
