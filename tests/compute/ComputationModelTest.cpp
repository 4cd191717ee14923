// The computation model on its own: the shares it derives from the bill, the tagged amounts, ceilings,
// case rates, an allocation and the clerk's amounts, whatever order the gestures come in.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "compute/ComputeShared.h"
#include "claims/CaseRates.h"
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
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 4200));
                    },
                    {"2520.00", "1260.00", "420.00", "0.00"},
                    {"3480.00", "1740.00", "580.00", "0.00"}},
        // More than the bill: the insurer pays the bill.
        GestureCase{"CaseAmountAboveTheBill",
                    [](ComputationModel& m) {
                        m.ChooseCaseRate(0, Rate("TSTD", "904", 14700));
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
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 4200));
                        m.TaggedAmountsChanged({M(6000), M(3000), M(1000), std::nullopt});
                    },
                    {"2520.00", "1260.00", "420.00", "0.00"},
                    {"3480.00", "1740.00", "580.00", "0.00"}},
        // NONE as the second case rate: what the first alone makes is spread again.
        GestureCase{"RemovingTheSecondCaseRateSpreadsTheFirst",
                    [](ComputationModel& m) {
                        m.ChooseCaseRate(0, Rate("TSTD", "904", 7000));
                        m.ChooseCaseRate(1, Rate("TSTF", "906", 1750));
                        EXPECT_EQ(m.CaseAmount(), M(8750));
                        m.RemoveCaseRate(1);
                        EXPECT_EQ(m.CaseAmount(), M(7000));
                    },
                    {"4200.00", "2100.00", "700.00", "0.00"},
                    {"1800.00", "900.00", "300.00", "0.00"}},
        // And with none left the ceilings hold again.
        GestureCase{"RemovingEveryCaseRateGivesTheCeilingsBack",
                    [](ComputationModel& m) {
                        m.SetCeiling(2, M(1500));
                        m.ChooseCaseRate(0, Rate("TSTD", "904", 7000));
                        m.RemoveCaseRate(0);
                    },
                    {"0.00", "1500.00", "0.00", "0.00"},
                    {"6000.00", "1500.00", "1000.00", "0.00"}},
        // The stored allocation outside room and board: each category what the clerk allocated to its
        // lines (drugs 1,200, others 800), not the total spread by the bills.
        GestureCase{"TheStoredAllocationIsTheClerks",
                    [](ComputationModel& m) {
                        m.SetAllocatesManually(true);
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 4200));
                        m.AllocateManually(ComputationModel::Allocation{M(0), M(1200), M(800), M(0)});
                    },
                    {"0.00", "1200.00", "800.00", "0.00"},
                    {"6000.00", "1800.00", "200.00", "0.00"}},
        // A category allocated above its bill is held by it (others 1,500 over a bill of 1,000); a room line
        // is no part of the allocation (room and board is the case rate's, nothing here).
        GestureCase{"AnAllocationAboveItsBillIsHeldByIt",
                    [](ComputationModel& m) {
                        m.SetAllocatesManually(true);
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 4200));
                        m.AllocateManually(ComputationModel::Allocation{M(500), M(1000), M(1500), M(0)});
                    },
                    {"0.00", "1000.00", "1000.00", "0.00"},
                    {"6000.00", "2000.00", "0.00", "0.00"}},
        // An allocation above the case amount counts as the case amount, in the clerk's proportions
        // (2,925 : 975 of 3,000).
        GestureCase{"AnAllocationAboveTheCaseAmountIsCapped",
                    [](ComputationModel& m) {
                        m.SetAllocatesManually(true);
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 3000));
                        m.AllocateManually(ComputationModel::Allocation{M(0), M(2925), M(975), M(0)});
                    },
                    {"0.00", "2250.00", "750.00", "0.00"},
                    {"6000.00", "750.00", "250.00", "0.00"}},
        // An allocation that gave the charges outside room and board nothing (its window listed no revenue
        // centre) leaves them what is compensable there (tagged 2,800 and 900), spread over their bills,
        // where the generation spreads it (the all-case-rate windows); room and board nothing.
        GestureCase{"NothingAllocatedLeavesWhatIsCompensable",
                    [](ComputationModel& m) {
                        m.SetAllocatesManually(true);
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 11200));
                        m.AllocateManually(ComputationModel::Allocation{M(500), M(0), M(0), M(0)}, true);
                        EXPECT_TRUE(m.NothingAllocatedSpreadsCompensable());
                        EXPECT_FALSE(m.SharesFollowAllocation()) << "the statement is of the shares' totals";
                    },
                    {"0.00", "2775.00", "925.00", "0.00"},
                    {"6000.00", "225.00", "75.00", "0.00"}},
        // ... no more than the case amount (3,000 of the 3,700 compensable).
        GestureCase{"NothingAllocatedWithinTheCaseAmount",
                    [](ComputationModel& m) {
                        m.SetAllocatesManually(true);
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 3000));
                        m.AllocateManually(ComputationModel::Allocation{}, true);
                    },
                    {"0.00", "2250.00", "750.00", "0.00"},
                    {"6000.00", "750.00", "250.00", "0.00"}},
        // ... and nothing where the generation takes the allocation alone (the New rules).
        GestureCase{"NothingAllocatedIsNothingElsewhere",
                    [](ComputationModel& m) {
                        m.SetAllocatesManually(true);
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 11200));
                        m.AllocateManually(ComputationModel::Allocation{}, false);
                    },
                    {"0.00", "0.00", "0.00", "0.00"},
                    {"6000.00", "3000.00", "1000.00", "0.00"}},
        // Until the hospital that allocates by hand has allocated, the insurer pays nothing.
        GestureCase{"WaitingForTheAllocation",
                    [](ComputationModel& m) {
                        m.SetAllocatesManually(true);
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 4200));
                    },
                    {"0.00", "0.00", "0.00", "0.00"},
                    {"6000.00", "3000.00", "1000.00", "0.00"}},
        // Typed amounts are held between nothing and the bill; the ceiling checks them as the grid is left.
        GestureCase{"TypedAmountsHeldWithinTheBill",
                    [](ComputationModel& m) {
                        m.SetCeiling(3, M(800));
                        m.TypeInsurer(1, M(-500));
                        m.TypeInsurer(2, M(99999));
                        m.TypeInsurer(3, M(950));
                    },
                    {"0.00", "3000.00", "950.00", "0.00"},
                    {"6000.00", "0.00", "50.00", "0.00"}},
        // "Allocate Actual": the insurer takes every bill whole, over a case rate's spread; an amount
        // typed afterwards stands for its category.
        GestureCase{"TheActualBillAllocated",
                    [](ComputationModel& m) {
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 4200));
                        m.AllocateActualBill();
                        m.TypeInsurer(3, M(400));
                    },
                    {"6000.00", "3000.00", "400.00", "0.00"},
                    {"0.00", "0.00", "600.00", "0.00"}},
        // A gesture that computes the claim again ends the allocation of the actual bill.
        GestureCase{"ACaseRateAfterTheActualBillSpreadsAgain",
                    [](ComputationModel& m) {
                        m.AllocateActualBill();
                        m.ChooseCaseRate(0, Rate("TSTS", "909", 4200));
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

// A saved computation shown over a bill that changed since: the patient pays the bill less the saved share,
// and a bill that came down below the saved share (a discount given afterwards) takes the share down to it.
TEST(ComputationModelTest, ASavedShareIsHeldWithinABillThatCameDown) {
    ComputationModel m = InPatient();
    ComputationModel::Stored stored;
    stored.insurer = {M(1000), M(2000), M(300), M(0)};
    stored.patient = {M(5000), M(1000), M(700), M(0)};
    stored.patientFollowsBill = true;
    m.ShowSaved(stored);
    m.SetDiscount(true); // 4,800 / 2,400 / 800
    m.SetBill(3, M(250)); // 200 after the discount
    m.Derive();
    EXPECT_EQ(Shares(m, true), (std::vector<std::string>{"1000.00", "2000.00", "200.00", "0.00"}));
    EXPECT_EQ(Shares(m, false), (std::vector<std::string>{"3800.00", "400.00", "0.00", "0.00"}));
    EXPECT_TRUE(m.SavedShown());
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    // Where the clerk enters the patient's shares they stand as saved; the insurer's is held to the bill all
    // the same.
    stored.patientFollowsBill = false;
    m.ShowSaved(stored);
    EXPECT_EQ(Shares(m, true), (std::vector<std::string>{"1000.00", "2000.00", "200.00", "0.00"}));
    EXPECT_EQ(Shares(m, false), (std::vector<std::string>{"5000.00", "1000.00", "700.00", "0.00"}));
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

// A saved case-rate spread shown while the bill has changed since the save: it stands while its shares
// still make what the case rates give over the bill now (the patient pays the difference), and is spread
// again once they do not.
struct OutgrownCase {
    const char* name;
    std::array<double, 2> billNow;       // drugs, others
    std::array<double, 2> savedInsurer;  // as saved over drugs 300, others 100
    bool outgrown;
    // Where the clerk enters the patient's shares they need not make the bill: only a saved share above its
    // bill now tells of a bill that came down under the computation.
    bool outgrownWherePatientTyped;
};

class SavedCaseRatesOverAChangedBill : public ::testing::TestWithParam<OutgrownCase> {};

TEST_P(SavedCaseRatesOverAChangedBill, StandWhileTheyStillMakeTheCaseRatesShare) {
    const OutgrownCase& c = GetParam();
    ComputationModel m(false);
    m.SetBill(2, M(c.billNow[0]));
    m.SetBill(3, M(c.billNow[1]));
    m.ChooseCaseRate(0, Rate("90935", "908", 2250));
    ComputationModel::Stored stored;
    stored.insurer = {M(0), M(c.savedInsurer[0]), M(c.savedInsurer[1]), M(0)};
    stored.patient = {M(0), M(300 - c.savedInsurer[0]), M(100 - c.savedInsurer[1]), M(0)};
    stored.patientFollowsBill = false;
    m.ShowSaved(stored);
    EXPECT_EQ(m.SavedCaseRatesOutgrownByBill(), c.outgrownWherePatientTyped) << "the clerk enters the patient's";
    for (int category = 2; category <= 3; ++category)
        EXPECT_LE(m.Insurer(category), m.Bill(category)) << "category " << category;
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    stored.patientFollowsBill = true;
    m.ShowSaved(stored);
    EXPECT_EQ(m.SavedCaseRatesOutgrownByBill(), c.outgrown);
    // Spread again, the shares are the case rates' over the bill as it stands.
    m.Recomputed();
    EXPECT_EQ(m.TotalInsurer(), std::min(M(2250), m.TotalBill()));
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Bills, SavedCaseRatesOverAChangedBill,
    ::testing::Values(OutgrownCase{"BillAsSaved", {300, 100}, {300, 100}, false, false},
                      // The old bill held the case amount down: the insurer owes more of the grown bill.
                      OutgrownCase{"GrownBelowTheCaseAmount", {1000, 100}, {300, 100}, true, false},
                      OutgrownCase{"GrownFromNothing", {700, 0}, {0, 0}, true, false},
                      // A cancelled charge leaves a saved share above its bill.
                      OutgrownCase{"Shrunk", {200, 100}, {300, 100}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputationModelTest, ASavedSpreadThatMakesTheCaseAmountStandsOverAGrownBill) {
    ComputationModel m(false);
    m.SetBill(2, M(3000));
    m.SetBill(3, M(1000));
    m.ChooseCaseRate(0, Rate("90935", "908", 2250));
    ComputationModel::Stored stored;
    stored.insurer = {M(0), M(1800), M(450), M(0)}; // spread over drugs 2,400 and others 600
    stored.patient = {M(0), M(600), M(150), M(0)};
    stored.patientFollowsBill = true;
    m.ShowSaved(stored);
    EXPECT_FALSE(m.SavedCaseRatesOutgrownByBill());
    EXPECT_EQ(Shares(m, false), (std::vector<std::string>{"0.00", "1200.00", "550.00", "0.00"}));
    // A credit memo holds the shares whatever the bill.
    m.SetBill(2, M(100));
    m.IssueCreditMemo({});
    EXPECT_FALSE(m.SavedCaseRatesOutgrownByBill());
}

// A credit memo withdrawn after a bill changed while it stood (billing gave a discount, the days changed
// room and board): the claim is computed again over the bills as they now stand. The held shares come back
// held within their bills, a case rate chosen under the memo is spread over the bills now, and in every
// category the insurer stays within the bill and the patient pays the rest.
struct WithdrawnMemoCase {
    const char* name;
    void (*beforeMemo)(ComputationModel&);
    std::array<double, 4> held;
    void (*underMemo)(ComputationModel&);
    std::vector<std::string> insurer;
    std::vector<std::string> patient;
};

class ACreditMemoWithdrawnOverAChangedBill : public ::testing::TestWithParam<WithdrawnMemoCase> {};

TEST_P(ACreditMemoWithdrawnOverAChangedBill, GivesSharesThatMakeTheBillAsItNowStands) {
    const WithdrawnMemoCase& c = GetParam();
    ComputationModel m = InPatient(); // 6,000 / 3,000 / 1,000 / 0, no ceilings
    c.beforeMemo(m);
    m.IssueCreditMemo({M(c.held[0]), M(c.held[1]), M(c.held[2]), M(c.held[3])});
    c.underMemo(m);
    m.WithdrawCreditMemo();
    EXPECT_FALSE(m.CreditMemoIssued());
    EXPECT_EQ(Shares(m, true), c.insurer);
    EXPECT_EQ(Shares(m, false), c.patient);
    for (int category = 1; category <= 4; ++category) {
        EXPECT_EQ(m.Insurer(category) + m.Patient(category), m.Bill(category)) << "category " << category;
        EXPECT_GE(m.Insurer(category), Money()) << "category " << category;
        EXPECT_LE(m.Insurer(category), m.Bill(category)) << "category " << category;
    }
    EXPECT_EQ(m.TotalInsurer() + m.TotalPatient(), m.TotalBill());
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Bills, ACreditMemoWithdrawnOverAChangedBill,
    ::testing::Values(
        // Nothing held; room and board discounted under the memo (6,000 -> 4,800): the patient pays it whole.
        WithdrawnMemoCase{"NothingHeldOverADiscountedRoomAndBoard", [](ComputationModel&) {}, {0, 0, 0, 0},
                          [](ComputationModel& m) {
                              m.SetDiscount(1, true);
                              m.Derive();
                          },
                          {"0.00", "0.00", "0.00", "0.00"},
                          {"4800.00", "3000.00", "1000.00", "0.00"}},
        // The clerk's shares held; every bill discounted: a share above its bill now comes down to it.
        WithdrawnMemoCase{"TypedSharesOverDiscountedBills",
                          [](ComputationModel& m) {
                              m.TypeInsurer(1, M(6000));
                              m.TypeInsurer(2, M(2000));
                          },
                          {6000, 2000, 0, 0}, [](ComputationModel& m) { m.SetDiscount(true); },
                          {"4800.00", "2000.00", "0.00", "0.00"},
                          {"0.00", "400.00", "800.00", "0.00"}},
        // A memo loaded with the claim holds shares the computation does not give: they come back as the
        // clerk's, each within the bill now (others cut to 250).
        WithdrawnMemoCase{"LoadedSharesOverALowerBill", [](ComputationModel&) {}, {5000, 2800, 900, 0},
                          [](ComputationModel& m) {
                              m.SetBill(3, M(250));
                              m.Derive();
                          },
                          {"5000.00", "2800.00", "250.00", "0.00"},
                          {"1000.00", "200.00", "0.00", "0.00"}},
        // A case rate chosen under the memo is spread over the discounted bills (8,000).
        WithdrawnMemoCase{"ACaseRateSpreadOverDiscountedBills", [](ComputationModel&) {}, {6000, 3000, 1000, 0},
                          [](ComputationModel& m) {
                              m.ChooseCaseRate(0, Rate("TSTS", "909", 4200));
                              m.SetDiscount(true);
                          },
                          {"2520.00", "1260.00", "420.00", "0.00"},
                          {"2280.00", "1140.00", "380.00", "0.00"}},
        // A saved computation shown under a loaded memo: withdrawn, the saved shares no longer stand as
        // stored, and the held ones are held within the bill now.
        WithdrawnMemoCase{"ASavedComputationUnderALoadedMemo",
                          [](ComputationModel& m) {
                              ComputationModel::Stored stored;
                              stored.insurer = {M(1000), M(2000), M(300), M(0)};
                              stored.patient = {M(5000), M(1000), M(700), M(0)};
                              stored.patientFollowsBill = true;
                              m.ShowSaved(stored);
                          },
                          {1000, 2000, 300, 0},
                          [](ComputationModel& m) {
                              m.SetBill(3, M(250));
                              m.Derive();
                          },
                          {"1000.00", "2000.00", "250.00", "0.00"},
                          {"5000.00", "1000.00", "0.00", "0.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputationModelTest, AnOutPatientHasNoRoomAndBoard) {
    ComputationModel m(false);
    m.SetBill(1, M(900)); // no such category: ignored
    m.SetBill(2, M(3000));
    m.SetBill(3, M(1000));
    m.TaggedAmountsChanged({M(100), M(3000), M(1000), std::nullopt});
    m.ChooseCaseRate(0, Rate("90935", "908", 2000));
    EXPECT_EQ(Shares(m, true), (std::vector<std::string>{"0.00", "1500.00", "500.00", "0.00"}));
    EXPECT_EQ(m.TotalBill(), M(4000));
    EXPECT_FALSE(m.Compensable(1).has_value());
    EXPECT_EQ(m.TypeInsurer(1, M(50)), Money());
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

// Nothing tagged in a category: at a hospital that tags it is compensable for nothing until the clerk tags
// it; at one that does not tag nobody ever will, and its bill is compensable. A tagged amount counts either
// way, and so does what the clerk types and the check as the grid is left.
// Bills 6,000 / 3,000 / 1,000 / O.R. 500; tagged drugs 800 only; ceilings 1,500 / 2,000 / 1,500 / 1,200.
TEST(ComputationModelTest, NothingTaggedWhereNobodyTagsIsTheBill) {
    struct Row {
        bool tags;
        std::vector<std::string> insurer;
    };
    for (const Row& r : {Row{true, {"0.00", "800.00", "0.00", "0.00"}},
                         Row{false, {"1500.00", "800.00", "1000.00", "500.00"}}}) {
        ComputationModel m(true);
        m.SetTagsCharges(r.tags);
        const double bills[] = {6000, 3000, 1000, 500}, ceilings[] = {1500, 2000, 1500, 1200};
        for (int c = 1; c <= 4; ++c) {
            m.SetBill(c, M(bills[c - 1]));
            m.SetCeiling(c, M(ceilings[c - 1]));
        }
        m.TaggedAmountsChanged({std::nullopt, M(800), std::nullopt, std::nullopt});
        EXPECT_EQ(Shares(m, true), r.insurer) << "tags " << r.tags;
        EXPECT_EQ(m.CompensableForShares(3), r.tags ? Money() : M(1000));
        // The clerk's 900 in others, checked as the grid is left: within the bill where nobody tags, down to
        // nothing compensable where the hospital tags.
        m.TypeInsurer(3, M(900));
        m.HoldWithinCeiling(3);
        EXPECT_EQ(m.Insurer(3), r.tags ? Money() : M(900)) << "tags " << r.tags;
        EXPECT_EQ(m.Violations(), std::vector<std::string>{}) << "tags " << r.tags;
    }
}

// A claim paid by its case rates (the all-case-rate rules): without a case rate only what was tagged counts
// within the ceilings, at a hospital that tags or not; nobody's bill is paid for want of a tagging. A case
// rate chosen is spread over the bills as anywhere, and taken away the tagged amounts hold again.
// Same claim: bills 6,000 / 3,000 / 1,000 / O.R. 500; tagged drugs 800 only; ceilings 1,500 / 2,000 / 1,500 /
// 1,200; a case rate of 4,200 spread in proportion to the bills (total 10,500).
TEST(ComputationModelTest, PaidByCaseRatesNothingTaggedPaysNothingWithoutOne) {
    for (bool tags : {true, false}) {
        ComputationModel m(true);
        m.SetTagsCharges(tags);
        m.SetPaidByCaseRates(true);
        const double bills[] = {6000, 3000, 1000, 500}, ceilings[] = {1500, 2000, 1500, 1200};
        for (int c = 1; c <= 4; ++c) {
            m.SetBill(c, M(bills[c - 1]));
            m.SetCeiling(c, M(ceilings[c - 1]));
        }
        m.TaggedAmountsChanged({std::nullopt, M(800), std::nullopt, std::nullopt});
        EXPECT_EQ(Shares(m, true), (std::vector<std::string>{"0.00", "800.00", "0.00", "0.00"})) << "tags " << tags;
        EXPECT_EQ(m.CompensableUnderCeiling(3), Money()) << "tags " << tags;
        // The clerk's 900 in others comes down to what was tagged there (nothing) as the grid is left.
        m.TypeInsurer(3, M(900));
        EXPECT_TRUE(m.HoldWithinCeiling(3));
        EXPECT_EQ(m.Insurer(3), Money()) << "tags " << tags;
        EXPECT_EQ(m.Violations(), std::vector<std::string>{}) << "tags " << tags;
        m.ChooseCaseRate(0, Rate("A09", "102", 4200));
        EXPECT_EQ(m.TotalInsurer(), M(4200)) << "the case rate is spread over the bills, tagged or not";
        m.RemoveCaseRate(0);
        EXPECT_EQ(Shares(m, true), (std::vector<std::string>{"0.00", "800.00", "0.00", "0.00"})) << "tags " << tags;
        EXPECT_EQ(m.Violations(), std::vector<std::string>{}) << "tags " << tags;
    }
}

TEST(ComputationModelTest, TheAllocatableAmount) {
    ComputationModel m = InPatient();
    m.ChooseCaseRate(0, Rate("TSTS", "909", 9000));
    EXPECT_EQ(m.AllocatableAmount(), M(3600));
    m.ChooseCaseRate(0, Rate("TSTS", "909", 20000)); // the bill outside room and board is the most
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

// ---- The price of the chosen case rates ----------------------------------------------------------------

// The model prices the case rates it holds by one rule: each one's hospital part and fee at its multiplier,
// the case amount their hospital parts (with the fees where the hospital claims them together).
struct PricingCase {
    const char* name;
    void (*gestures)(ComputationModel&);
    double first, second, fee, caseAmount;
};

// J18.9 first: 10,500 for the hospital, 4,500 for the doctors; A09 priced as a second case rate: 4,200 and
// 900 (claims::PriceAsSecondCase of its schedule row).
ComputationModel::CaseRate J189() {
    return {"J18.9", "101", 1, M(10500), M(4500)};
}
ComputationModel::CaseRate A09Second() {
    const claims::CaseRatePrice p = claims::PriceAsSecondCase({M(6000), M(1800), M(4200), 70, 30});
    return {"A09", "102", 1, p.hospital, p.pf};
}

const PricingCase kPricing[] = {
    {"FirstOnly", [](ComputationModel& m) { m.ChooseCaseRate(0, J189()); }, 10500, 0, 4500, 10500},
    {"FirstAndSecond",
     [](ComputationModel& m) {
         m.ChooseCaseRate(0, J189());
         m.ChooseCaseRate(1, A09Second());
     },
     10500, 4200, 5400, 14700},
    {"Multipliers",
     [](ComputationModel& m) {
         m.ChooseCaseRate(0, J189());
         m.ChooseCaseRate(1, A09Second());
         m.SetMultiplier(0, 2);
         m.SetMultiplier(1, 3);
     },
     21000, 12600, 9000 + 2700, 33600},
    {"ChosenAtAMultiplier",
     [](ComputationModel& m) {
         ComputationModel::CaseRate twice = J189();
         twice.multiplier = 2;
         m.ChooseCaseRate(0, twice);
     },
     21000, 0, 9000, 21000},
    {"NoneAsSecondLeavesTheFirst",
     [](ComputationModel& m) {
         m.ChooseCaseRate(0, J189());
         m.ChooseCaseRate(1, A09Second());
         m.RemoveCaseRate(1);
     },
     10500, 0, 4500, 10500},
    {"NoneKeepsNoPrice",
     [](ComputationModel& m) {
         ComputationModel::CaseRate none = J189();
         none.packageId = "1";
         m.ChooseCaseRate(0, none);
     },
     0, 0, 0, 0},
    {"TheFeeShownReplacesTheSchedules",
     [](ComputationModel& m) {
         m.ChooseCaseRate(0, J189());
         m.SetProfessionalFee(0, M(4000));
     },
     10500, 0, 4000, 10500},
    {"FeesWithTheHospitalPart",
     [](ComputationModel& m) {
         m.SetFeesWithHospitalPart(true);
         m.ChooseCaseRate(0, J189());
         m.ChooseCaseRate(1, A09Second());
     },
     10500, 4200, 5400, 20100},
};

class ModelPricing : public ::testing::TestWithParam<PricingCase> {};

TEST_P(ModelPricing, TheCaseAmountIsThePricedCaseRates) {
    const PricingCase& c = GetParam();
    ComputationModel m = InPatient();
    m.SetBill(4, M(40000)); // a bill above every case amount here: the insurer pays the case amount
    m.Derive();
    c.gestures(m);
    EXPECT_EQ(m.CaseRateAmount(0), M(c.first));
    EXPECT_EQ(m.CaseRateAmount(1), M(c.second));
    EXPECT_EQ(m.TotalProfessionalFee(), M(c.fee));
    EXPECT_EQ(m.CaseAmount(), M(c.caseAmount));
    EXPECT_EQ(m.TotalInsurer(), M(c.caseAmount)) << "the shares make the case amount";
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Model, ModelPricing, ::testing::ValuesIn(kPricing),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the hospital claims the doctors' part with its own (KV), its shares may take part of the case rates'
// fees: what they come to above the hospital parts is held from the first case rate's fee first, and the
// doctors' case shares divide only the rest. Elsewhere the hospital holds nothing of a fee.
struct HeldFeeCase {
    const char* name;
    bool feesWithHospitalPart;
    bool second;       // A09 as second case rate beside J18.9
    double theatreBill; // beside 10,000 of other bills
    double insurer, heldFirst, heldSecond;
};
const HeldFeeCase kHeldFees[] = {
    {"ABillAboveTheCaseAmountHoldsTheWholeFee", true, false, 40000, 15000, 4500, 0},
    {"ABillBetweenTheHospitalPartAndTheCaseAmount", true, false, 1000, 11000, 500, 0},
    {"ABillBelowTheHospitalPartHoldsNothing", true, false, 0, 10000, 0, 0},
    {"TwoCaseRatesTheFirstFeeFirst", true, true, 40000, 20100, 4500, 900},
    {"TwoCaseRatesPartOfTheFirstFee", true, true, 5000, 15000, 300, 0},
    {"ElsewhereTheHospitalHoldsNoFee", false, true, 40000, 14700, 0, 0},
};
class FeesHeldByTheHospital : public ::testing::TestWithParam<HeldFeeCase> {};
TEST_P(FeesHeldByTheHospital, AreWhatItsSharesTakeAboveTheHospitalParts) {
    const HeldFeeCase& c = GetParam();
    ComputationModel m = InPatient();
    m.SetBill(4, M(c.theatreBill));
    m.SetFeesWithHospitalPart(c.feesWithHospitalPart);
    m.ChooseCaseRate(0, J189());
    if (c.second) m.ChooseCaseRate(1, A09Second());
    EXPECT_EQ(m.TotalInsurer(), M(c.insurer));
    EXPECT_EQ(m.FeeHeldByHospital(0), M(c.heldFirst));
    EXPECT_EQ(m.FeeHeldByHospital(1), M(c.heldSecond));
    // The hospital's shares and what the case rates leave the doctors claim no more than the case rates pay.
    EXPECT_LE(m.TotalInsurer() + m.TotalProfessionalFee() - m.FeeHeldByHospital(0) - m.FeeHeldByHospital(1),
              m.TotalCaseRateAmount() + m.TotalProfessionalFee());
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}
INSTANTIATE_TEST_SUITE_P(Model, FeesHeldByTheHospital, ::testing::ValuesIn(kHeldFees),
                         [](const auto& info) { return std::string(info.param.name); });

// A NONE keeps the code and multiplier the clerk left (the claim stores them as they stand), but no price;
// its fee cannot be set.
TEST(ComputationModelTest, NoneKeepsItsCodeButNoPrice) {
    ComputationModel m = InPatient();
    m.ChooseCaseRate(1, {"1", "1", 3, M(4200), M(900)});
    EXPECT_FALSE(m.AnyCaseRateChosen());
    EXPECT_EQ(m.CaseRateAt(1).code, "1");
    EXPECT_EQ(m.CaseRateAt(1).multiplier, 3);
    EXPECT_EQ(m.CaseRateAt(1).hospitalPart, Money());
    m.SetProfessionalFee(1, M(900));
    EXPECT_EQ(m.ProfessionalFee(1), Money());
    EXPECT_EQ(m.CaseAmount(), Money());
}

// A price below nothing breaks the rules: the gesture that brings it fails the running test case.
TEST(ComputationModelTest, APriceBelowNothingIsAViolation) {
    EXPECT_NONFATAL_FAILURE(
        {
            static ComputationModel m(true);
            m.SetBill(2, rt::Money::FromDouble(1000));
            m.ChooseCaseRate(0, {"J18.9", "101", 1, rt::Money::FromDouble(-5), {}});
        },
        "case rate 1: a price below nothing");
}

// "Allocate Over Case" gives the insurer the compensable amount whatever the ceilings, within the bill; an
// amount the clerk types is held by the ceiling again.
TEST(ComputationModelTest, AllocateOverCaseIsHeldByTheBillAlone) {
    ComputationModel m = InPatient();
    m.SetCeiling(2, M(2000));
    m.Derive();
    EXPECT_EQ(m.Insurer(2), M(2000));
    EXPECT_EQ(m.AllocateOverCase(2, M(2800)), M(2800));
    EXPECT_EQ(m.AllocateOverCase(3, M(4000)), M(1000)) << "never above the bill";
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    EXPECT_EQ(m.TypeInsurer(2, M(2800)), M(2800)) << "a typed amount stands until the grid is left";
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    EXPECT_FALSE(m.HoldWithinCeiling(2)) << "not above the 2,800 compensable: leaving the grid keeps it";
    EXPECT_EQ(m.Insurer(2), M(2800));
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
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
                case 2: m.ChooseCaseRate(gen() % 2, Rate("C", "905", amount(20000).ToDouble())); break;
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
                case 7:
                    m.AllocateManually(
                        gen() % 4 ? std::optional<ComputationModel::Allocation>(ComputationModel::Allocation{
                                        amount(2000), amount(5000), amount(5000), amount(3000)})
                                  : std::nullopt);
                    break;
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
