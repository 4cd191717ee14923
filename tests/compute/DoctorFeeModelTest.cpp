// The doctors' fees on their own: the role rules, the share from the case shares, the RVU shares of the
// surgeons and anesthesiologists, what the case rates' professional fees give to no doctor, and the rules
// the model keeps after every gesture.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "compute/ComputeShared.h"
#include "compute/common/ComputationModel.h"
#include "compute/common/DoctorFeeModel.h"
#include "compute/common/DoctorGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace computetest {
namespace doctor_fee_model_test {

using compute::common::DoctorFeeModel;
using compute::common::RvuShareRules;
using Cell = DoctorFeeModel::Cell;

// Doctor rows as the grid shows them: code, name, actual, share, 1st, 2nd, role.
struct DoctorLine {
    const char *code, *actual, *share, *first, *second, *role;
};

DoctorFeeModel ModelOf(const std::vector<DoctorLine>& lines) {
    DoctorFeeModel m;
    std::vector<DoctorFeeModel::Cells> rows;
    for (const DoctorLine& l : lines)
        rows.push_back({l.code, std::string("DR. ") + l.code, l.actual, l.share, l.first, l.second, l.role, ""});
    m.TakeShown(rows);
    return m;
}

std::vector<std::string> ColumnOf(const DoctorFeeModel& m, Cell cell) {
    std::vector<std::string> v;
    for (int r = 1; r <= m.Rows(); ++r)
        v.push_back(m.CellAt(r, cell));
    return v;
}

// ---- The role rules ----------------------------------------------------------------------------------------

struct RoleCase {
    const char* name;
    std::vector<const char*> roles; // the rows' roles, row 1 first
    int row;
    const char* code;
    bool outPatient;
    bool allowed;
};

class DoctorRoleRules : public ::testing::TestWithParam<RoleCase> {};

TEST_P(DoctorRoleRules, GivenOnlyAsTheRulesSay) {
    const RoleCase& c = GetParam();
    std::vector<DoctorLine> lines;
    const char* codes[] = {"D001", "D002", "D003", "D004", "D005"};
    for (std::size_t i = 0; i < c.roles.size(); ++i)
        lines.push_back({codes[i], "", "", "", "", c.roles[i]});
    DoctorFeeModel m = ModelOf(lines);
    const auto& rules = c.outPatient ? compute::common::OutPatientRoleRules() : compute::common::RoleRules();
    const compute::common::RoleRule* rule = compute::common::FindRoleRule(rules, c.code);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(m.RoleMayBeGiven(*rule, c.row), c.allowed);
    if (c.allowed) {
        m.GiveRole(c.row, c.code);
        EXPECT_EQ(m.CellAt(c.row, Cell::Role), c.code);
        EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roles, DoctorRoleRules,
    ::testing::Values(
        RoleCase{"FirstSurgeonOnAFreeGrid", {"", ""}, 1, "S", false, true},
        RoleCase{"SecondFirstSurgeonRefused", {"S", ""}, 2, "S", false, false},
        RoleCase{"SameRoleAgainOnItsOwnRow", {"S", ""}, 1, "S", false, true},
        RoleCase{"SecondSurgeonWithoutAFirst", {"", ""}, 2, "S2", false, false},
        RoleCase{"SecondSurgeonOnTheFirstSurgeonsRow", {"S", ""}, 1, "S2", false, false},
        RoleCase{"SecondSurgeonBesideAFirst", {"S", ""}, 2, "S2", false, true},
        RoleCase{"SecondAnesthesiologistOnAnAnesthesiologistRow", {"A", "A"}, 2, "A2", false, true},
        RoleCase{"OutPatientSecondAnesthesiologistOnItsOwnFirstRow", {"A", "A"}, 2, "A2", true, false},
        RoleCase{"ThirdPhysicianWithoutTheSecond", {"P", ""}, 2, "P3", false, false},
        RoleCase{"ThirdPhysicianAfterTheFirstTwo", {"P", "P2", ""}, 3, "P3", false, true},
        RoleCase{"FifthAnesthesiologistAfterFour", {"A", "A2", "A3", "A4", ""}, 5, "A5", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DoctorFeeModelTest, TheBlankRoleFreesTheCodeForAnotherRow) {
    DoctorFeeModel m = ModelOf({{"D001", "", "", "", "", "S"}, {"D002", "", "", "", "", ""}});
    m.GiveRole(1, "");
    ASSERT_TRUE(m.RoleMayBeGiven(*compute::common::FindRoleRule("S"), 2));
    m.GiveRole(2, "S");
    EXPECT_EQ(ColumnOf(m, Cell::Role), (std::vector<std::string>{"", "S"}));
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

TEST(DoctorFeeModelTest, AHospitalsRoleFeeBecomesTheShareAndNeverBelowNothing) {
    DoctorFeeModel m = ModelOf({{"D001", "", "", "", "", ""}});
    m.GiveRole(1, "P", M(750));
    EXPECT_EQ(m.CellAt(1, Cell::Share), "750.00");
    EXPECT_EQ(m.SourceOf(1), DoctorFeeModel::ShareSource::RoleFee);
    m.GiveRole(1, "S", M(-40));
    EXPECT_EQ(m.CellAt(1, Cell::Share), "0.00");
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

// The case shares summed into the share may come to more than the fee the hospital pays the role: the
// clerk's split stands (the share is its case shares, as the save stores them) and the save tells the clerk.
struct RoleFeeSumCase {
    const char* name;
    const char *first, *second;
    bool above;
};

class DoctorSharesAboveTheRoleFee : public ::testing::TestWithParam<RoleFeeSumCase> {};

TEST_P(DoctorSharesAboveTheRoleFee, AreTheirCaseSharesAndTold) {
    const RoleFeeSumCase& c = GetParam();
    DoctorFeeModel m = ModelOf({{"D001", "5000.00", "", "", "", ""}});
    m.GiveRole(1, "P", M(1000));
    ASSERT_EQ(m.RoleFee(1), M(1000));
    m.TypeCell(1, Cell::FirstCase, c.first);
    m.TypeCell(1, Cell::SecondCase, c.second);
    m.SumShares(1);
    const rt::Money sum = M(rt::AmountOrZero(c.first) + rt::AmountOrZero(c.second));
    EXPECT_EQ(m.Amount(1, Cell::Share), sum) << "the share is its case shares, held to nothing";
    const auto above = m.SharesAboveRoleFees();
    ASSERT_EQ(above.size(), c.above ? 1u : 0u);
    if (c.above) {
        EXPECT_EQ(above[0].row, 1);
        EXPECT_EQ(above[0].share, sum);
        EXPECT_EQ(above[0].fee, M(1000));
        EXPECT_EQ(compute::common::SharesAboveRoleFeesMessage(m),
                  "The case shares of Dr. DR. D001 come to " + rt::Format(sum, "###,###,##0.00") +
                      ", more than the fee of 1,000.00 the hospital pays the role P.");
    } else {
        EXPECT_EQ(compute::common::SharesAboveRoleFeesMessage(m), "");
    }
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sums, DoctorSharesAboveTheRoleFee,
                         ::testing::Values(RoleFeeSumCase{"Below", "600", "300", false},
                                           RoleFeeSumCase{"AtTheFee", "600", "400", false},
                                           RoleFeeSumCase{"ACentAbove", "600", "400.01", true},
                                           RoleFeeSumCase{"WellAbove", "800", "600", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fee belongs to the role given here: another role, the row emptied or the role typed over forget it.
TEST(DoctorFeeModelTest, TheRoleFeeGoesWithItsRole) {
    DoctorFeeModel m = ModelOf({{"D001", "5000.00", "", "800", "600", ""}});
    EXPECT_EQ(m.RoleFee(1), std::nullopt) << "a loaded role has no fee known";
    m.GiveRole(1, "P", M(1000));
    m.SumShares(1);
    EXPECT_EQ(m.SharesAboveRoleFees().size(), 1u);
    m.GiveRole(1, "C"); // the cardiologist: no fee
    EXPECT_EQ(m.RoleFee(1), std::nullopt);
    EXPECT_TRUE(m.SharesAboveRoleFees().empty());
    m.GiveRole(1, "S", M(400));
    EXPECT_EQ(m.CellAt(1, Cell::Share), "400.00");
    m.TypeCell(1, Cell::Role, "P");
    EXPECT_EQ(m.RoleFee(1), std::nullopt);
    m.GiveRole(1, "S", M(400));
    m.ClearDoctor(1);
    EXPECT_EQ(m.RoleFee(1), std::nullopt);
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

// ---- The share from the case shares --------------------------------------------------------------------------

struct SumCase {
    const char *first, *second, *share;
    const char* expected;
};

class DoctorShareSum : public ::testing::TestWithParam<SumCase> {};

TEST_P(DoctorShareSum, FirstPlusSecondOnlyWhenEitherHoldsAnAmount) {
    const SumCase& c = GetParam();
    DoctorFeeModel m = ModelOf({{"D001", "5000.00", c.share, c.first, c.second, "P"}});
    m.SumShares(1);
    EXPECT_EQ(m.CellAt(1, Cell::Share), c.expected);
    EXPECT_EQ(m.TotalShare(), M(rt::AmountOrZero(c.expected)));
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sums, DoctorShareSum,
                         ::testing::Values(SumCase{"150.00", "75.50", "", "225.50"},
                                           SumCase{"1,500.00", "", "16000.00", "1500.00"},
                                           SumCase{"", "", "1200.00", "1200.00"},
                                           SumCase{"0", "0.00", "1200.00", "1200.00"}));

TEST(DoctorFeeModelTest, ACaseShareTypedAfterTheSumLeavesTheShareAsShownUntilSummedAgain) {
    DoctorFeeModel m = ModelOf({{"D001", "5000.00", "", "100", "50", "P"}});
    m.SumShares(1);
    m.TypeCell(1, Cell::FirstCase, "400");
    EXPECT_EQ(m.CellAt(1, Cell::Share), "150.00");
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    m.SumShares(1);
    EXPECT_EQ(m.CellAt(1, Cell::Share), "450.00");
}

// ---- The RVU shares ------------------------------------------------------------------------------------------

struct RvuCase {
    const char* name;
    double amount;
    std::vector<DoctorLine> rows;
    std::vector<std::string> shares;
};

class DoctorRvuShares : public ::testing::TestWithParam<RvuCase> {};

TEST_P(DoctorRvuShares, WithinTheActualFeeOrTheRolesLimit) {
    const RvuCase& c = GetParam();
    DoctorFeeModel m = ModelOf(c.rows);
    m.ApplyRvuShares(c.amount, RvuShareRules{});
    EXPECT_EQ(ColumnOf(m, Cell::Share), c.shares);
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Rvu, DoctorRvuShares,
    ::testing::Values(
        RvuCase{"TwoSurgeonsWithoutFeesTakeTheLimit",
                20000,
                {{"D001", "", "", "", "", "S"}, {"D002", "", "", "", "", "S2"}, {"D003", "", "", "", "", "A"}},
                {"16000.00", "16000.00", "5000.00"}},
        RvuCase{"AFeeAboveTheAmountDrawsTheLimitDown",
                10000,
                {{"D001", "12000", "", "", "", "S"}, {"D002", "", "", "", "", "S2"}},
                {"10000.00", "6000.00"}},
        RvuCase{"AFeeBelowTheAmountIsTheShare",
                10000,
                {{"D001", "4000", "", "", "", "S"}, {"D002", "", "", "", "", "S2"}},
                {"4000", "10000.00"}},
        RvuCase{"AnOverdrawnLimitGivesNothingRatherThanLessThanNothing",
                20000,
                {{"D001", "30000", "", "", "", "S"}, {"D002", "", "", "", "", "S2"}},
                {"20000.00", "0.00"}},
        RvuCase{"OtherRolesAreLeftAlone", 10000, {{"D001", "", "700.00", "", "", "P"}}, {"700.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DoctorFeeModelTest, AnActualFeeTypedBelowAnRvuShareWaitsForTheRuleWithoutBreakingIt) {
    DoctorFeeModel m = ModelOf({{"D001", "", "", "", "", "S"}});
    m.ApplyRvuShares(3600, RvuShareRules{});
    ASSERT_EQ(m.CellAt(1, Cell::Share), "3600.00");
    m.TypeCell(1, Cell::Actual, "2000");
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    m.ApplyRvuShares(3600, RvuShareRules{});
    EXPECT_EQ(m.CellAt(1, Cell::Share), "2000");
}

// A row's RVU share given for one role, then another role given on the menu: the share stands as it was shown
// (the rule, run again, writes the roles it prices), and no rule of the model breaks on the way, though it is
// above the new role's limit (a surgeon's 6,000.00 made a physician's or an anesthesiologist's).
struct RoleChangeCase {
    const char* name;
    const char* from;
    double amount;
    const char* to;
    const char* share;
};

class DoctorRvuShareOfAFormerRole : public ::testing::TestWithParam<RoleChangeCase> {};

TEST_P(DoctorRvuShareOfAFormerRole, StandsAsShownWithoutBreakingARule) {
    const RoleChangeCase& c = GetParam();
    DoctorFeeModel m = ModelOf({{"D009", "", "", "", "", c.from}});
    m.ApplyRvuShares(c.amount, RvuShareRules{});
    m.GiveRole(1, c.to);
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    EXPECT_EQ(m.CellAt(1, Cell::Share), c.share);
    EXPECT_EQ(m.CellAt(1, Cell::Role), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Rvu, DoctorRvuShareOfAFormerRole,
    ::testing::Values(RoleChangeCase{"ASurgeonMadeAPhysician", "S", 6000, "P", "6000.00"},
                      RoleChangeCase{"ASurgeonMadeAnAnesthesiologist", "S", 6000, "A", "6000.00"},
                      RoleChangeCase{"ASurgeonLeftWithoutARole", "S", 6000, "", "6000.00"},
                      RoleChangeCase{"AnAnesthesiologistMadeAPhysician", "A", 10000, "P", "3000.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What the case rates' professional fees give -------------------------------------------------------------

struct FeeCase {
    const char* name;
    double firstFee, secondFee;
    std::vector<DoctorLine> rows;
    DoctorFeeModel::FeeGiven first, second;
    double ungivenFirst, ungivenSecond;
};

class DoctorFeeSplit : public ::testing::TestWithParam<FeeCase> {};

TEST_P(DoctorFeeSplit, TheCaseSharesAgainstEachFee) {
    const FeeCase& c = GetParam();
    DoctorFeeModel m = ModelOf(c.rows);
    m.SetCaseRateFee(0, M(c.firstFee));
    m.SetCaseRateFee(1, M(c.secondFee));
    EXPECT_EQ(m.Given(0), c.first);
    EXPECT_EQ(m.Given(1), c.second);
    EXPECT_EQ(m.Ungiven(0), M(c.ungivenFirst));
    EXPECT_EQ(m.Ungiven(1), M(c.ungivenSecond));
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

using G = DoctorFeeModel::FeeGiven;
INSTANTIATE_TEST_SUITE_P(
    Fees, DoctorFeeSplit,
    ::testing::Values(
        FeeCase{"NoCaseRateNoFee", 0, 0, {{"D001", "", "500", "500", "", "P"}}, G::NoFee, G::NoFee, -500, 0},
        FeeCase{"NoDoctorSplitTheFee", 3500, 0, {{"D001", "", "500", "", "", "P"}}, G::NotSplit, G::NoFee, 3500, 0},
        FeeCase{"TwoDoctorsTakeTheWholeFee",
                3500,
                0,
                {{"D001", "", "", "2000", "", "P"}, {"D002", "", "", "1,500.00", "", "S"}},
                G::Whole,
                G::NoFee,
                0,
                0},
        FeeCase{"PartOfTheFirstFeeGivenToNoDoctor",
                3500,
                1200,
                {{"D001", "", "", "2000", "1200", "P"}},
                G::Short,
                G::Whole,
                1500,
                0},
        FeeCase{"MoreThanTheSecondFee", 3500, 1200, {{"D001", "", "", "3500", "1500", "P"}}, G::Whole, G::Over, 0,
                -300},
        FeeCase{"ARowWithoutADoctorTakesNothing",
                3500,
                0,
                {{"D001", "", "", "3500", "", "P"}, {"", "", "", "900", "", ""}},
                G::Whole,
                G::NoFee,
                0,
                0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DoctorFeeModelTest, TheClerkIsToldInWordsWhatTheDoctorsDoNotTake) {
    DoctorFeeModel m = ModelOf({{"D001", "", "", "2000", "1500", "P"}});
    m.SetCaseRateFee(0, M(3500));
    m.SetCaseRateFee(1, M(1200));
    EXPECT_EQ(compute::common::UngivenFeesMessage(m),
              "The doctors' shares of the first case rate come to 2,000.00 of its professional fee of 3,500.00: "
              "1,500.00 is given to no doctor.\n    Dr. DR. D001: 2,000.00\n"
              "The doctors' shares of the second case rate come to 1,500.00, more than its professional fee of "
              "1,200.00.\n    Dr. DR. D001: 1,500.00");
    m.TypeCell(1, Cell::FirstCase, "3500");
    m.TypeCell(1, Cell::SecondCase, "1200");
    EXPECT_EQ(compute::common::UngivenFeesMessage(m), "");
}

// Every doctor is counted against a case rate's fee and named, a doctor given nothing of it too: a share the
// RUV gave an anesthesiologist, which no case rate pays, is no share once a case rate is chosen, and the
// clerk sees whose shares make the fee.
TEST(DoctorFeeModelTest, TheQuestionNamesEveryDoctorCounted) {
    DoctorFeeModel m = ModelOf({{"D003", "30000.00", "4960.00", "0.00", "", "S"},
                                {"D002", "9000.00", "1488.00", "0.00", "", "A"}});
    m.SetCaseRateFee(0, M(1800));
    m.SetSharesAreCaseShares(true);
    m.TypeCell(1, Cell::FirstCase, "1500");
    EXPECT_EQ(ColumnOf(m, Cell::Share), (std::vector<std::string>{"1500.00", "0.00"}));
    EXPECT_EQ(m.TotalShare(), M(1500));
    EXPECT_EQ(compute::common::UngivenFeesMessage(m),
              "The doctors' shares of the first case rate come to 1,500.00 of its professional fee of 1,800.00: "
              "300.00 is given to no doctor.\n    Dr. DR. D003: 1,500.00\n    Dr. DR. D002: 0.00");
    m.TypeCell(2, Cell::FirstCase, "488");
    EXPECT_EQ(compute::common::UngivenFeesMessage(m),
              "The doctors' shares of the first case rate come to 1,988.00, more than its professional fee of "
              "1,800.00.\n    Dr. DR. D003: 1,500.00\n    Dr. DR. D002: 488.00");
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

// Where the hospital's share holds part of a case rate's fee (the hospital claims the doctors' part with its
// own), the doctors' case shares divide what it leaves: a share within the fee but above what is left is more
// than the case rate pays the doctors, and the question says what the hospital's share leaves.
TEST(DoctorFeeModelTest, TheDoctorsDivideWhatTheHospitalsShareLeavesOfTheFee) {
    DoctorFeeModel m = ModelOf({{"D003", "30000.00", "", "", "", "S"}, {"D002", "9000.00", "", "", "", "A"}});
    m.SetCaseRateFee(0, M(1800));
    m.SetSharesAreCaseShares(true);
    m.TypeCell(1, Cell::FirstCase, "1500");
    const std::string doctors = "\n    Dr. DR. D003: 1,500.00\n    Dr. DR. D002: 0.00";
    struct Held {
        double held;
        DoctorFeeModel::FeeGiven given;
        double ungiven;
        std::string told;
    };
    for (const Held& h : std::vector<Held>{
             {0, G::Short, 300,
              "The doctors' shares of the first case rate come to 1,500.00 of its professional fee of 1,800.00: "
              "300.00 is given to no doctor." + doctors},
             {300, G::Whole, 0, ""},
             {800, G::Over, -500,
              "The doctors' shares of the first case rate come to 1,500.00, more than the 1,000.00 the hospital's "
              "share leaves of its professional fee of 1,800.00." + doctors},
             {1800, G::Over, -1500,
              "The doctors' shares of the first case rate come to 1,500.00, more than the 0.00 the hospital's share "
              "leaves of its professional fee of 1,800.00." + doctors},
             {100, G::Short, 200,
              "The doctors' shares of the first case rate come to 1,500.00 of the 1,700.00 the hospital's share "
              "leaves of its professional fee of 1,800.00: 200.00 is given to no doctor." + doctors},
         }) {
        SCOPED_TRACE(h.held);
        m.SetFeeHeldByHospital(0, M(h.held));
        EXPECT_EQ(m.FeeLeftToDoctors(0), M(1800 - h.held));
        EXPECT_EQ(m.Given(0), h.given);
        EXPECT_EQ(m.Ungiven(0), M(h.ungiven));
        EXPECT_EQ(compute::common::UngivenFeesMessage(m), h.told);
        EXPECT_EQ(m.TotalShare(), M(1500)) << "the shares stay the case shares";
    }
    // Nobody given any of it: nothing to ask, whatever the hospital holds.
    m.TypeCell(1, Cell::FirstCase, "0");
    EXPECT_EQ(m.Given(0), G::NotSplit);
    EXPECT_EQ(compute::common::UngivenFeesMessage(m), "");
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

// A package whose professional fee is 0 pays its doctors nothing: where the doctors' shares divide the
// package's fee (a grid without case columns), a share kept under it is more than it pays and the save's
// question says so; with no share there is nothing to ask, and without a package chosen no fee is asked of.
TEST(DoctorFeeModelTest, APackageWithoutAFeeTakesNoDoctorsShareUnasked) {
    struct Case {
        const char* name;
        bool packageChosen;
        const char* share;
        DoctorFeeModel::FeeGiven given;
        std::string told;
    };
    const Case cases[] = {
        {"ShareKept", true, "4500", G::Over,
         "The doctors' shares of the package come to 4,500.00, more than its professional fee of 0.00.\n"
         "    Dr. DR. D001: 4,500.00"},
        {"NoShare", true, "0", G::NoFee, ""},
        {"NoPackage", false, "4500", G::NoFee, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DoctorFeeModel m = ModelOf({{"D001", "4500.00", "", "", "", "P"}});
        m.SetSharesDivideFirstFee(true);
        m.SetCaseRateChosen(0, c.packageChosen);
        m.SetCaseRateChosen(1, false);
        m.SetCaseRateFee(0, M(0));
        m.TypeCell(1, Cell::Share, c.share);
        m.Derive();
        EXPECT_EQ(m.Given(0), c.given);
        EXPECT_EQ(compute::common::UngivenFeesMessage(m, true), c.told);
        EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    }
}

// ---- The shares under a chosen case rate -----------------------------------------------------------------------

// Once a case rate is chosen a doctor's share is what his case shares give, 0 included, whichever rule wrote
// it last and whatever gesture follows; without one a share stands until summed from case shares that hold
// an amount.
struct CaseRateShareCase {
    const char* name;
    std::function<void(DoctorFeeModel&)> gesture; // after the case rate is chosen
    std::vector<std::string> shares;              // rows D003 (surgeon) and D002 (anesthesiologist)
};

class DoctorSharesUnderACaseRate : public ::testing::TestWithParam<CaseRateShareCase> {};

TEST_P(DoctorSharesUnderACaseRate, AreTheirCaseSharesAfterEveryGesture) {
    const CaseRateShareCase& c = GetParam();
    DoctorFeeModel m = ModelOf({{"D003", "30000.00", "", "", "", "S"}, {"D002", "9000.00", "", "", "", "A"}});
    m.ApplyRvuShares(4960, RvuShareRules{});
    ASSERT_EQ(ColumnOf(m, Cell::Share), (std::vector<std::string>{"4960.00", "1488.00"})) << "no case rate yet";
    m.SumShares(2);
    EXPECT_EQ(m.CellAt(2, Cell::Share), "1488.00") << "without a case rate an empty split sums nothing";
    m.SetSharesAreCaseShares(true);
    EXPECT_EQ(ColumnOf(m, Cell::Share), (std::vector<std::string>{"0.00", "0.00"}));
    if (c.gesture) c.gesture(m);
    EXPECT_EQ(ColumnOf(m, Cell::Share), c.shares);
    rt::Money total;
    for (const std::string& share : c.shares)
        total += M(rt::AmountOrZero(share));
    EXPECT_EQ(m.TotalShare(), total);
    EXPECT_EQ(m.CaseShares(0) + m.CaseShares(1), total) << "every share is counted against the case rates";
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    // The case rate dropped: the shares stand as they are until a rule writes them again.
    m.SetSharesAreCaseShares(false);
    EXPECT_EQ(ColumnOf(m, Cell::Share), c.shares);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, DoctorSharesUnderACaseRate,
    ::testing::Values(
        CaseRateShareCase{"ChosenAlone", nullptr, {"0.00", "0.00"}},
        CaseRateShareCase{"FirstCaseTyped",
                          [](DoctorFeeModel& m) { m.TypeCell(1, Cell::FirstCase, "1500"); },
                          {"1500.00", "0.00"}},
        CaseRateShareCase{"ZeroTyped",
                          [](DoctorFeeModel& m) {
                              m.TypeCell(2, Cell::FirstCase, "0");
                              m.SumShares(2);
                          },
                          {"0.00", "0.00"}},
        CaseRateShareCase{"BothCasesTyped",
                          [](DoctorFeeModel& m) {
                              m.TypeCell(1, Cell::FirstCase, "150");
                              m.TypeCell(1, Cell::SecondCase, "75.50");
                          },
                          {"225.50", "0.00"}},
        CaseRateShareCase{"TheRvuRuleAgain",
                          [](DoctorFeeModel& m) {
                              m.TypeCell(1, Cell::FirstCase, "1200");
                              m.ApplyRvuShares(4960, RvuShareRules{});
                          },
                          {"1200.00", "0.00"}},
        CaseRateShareCase{"ARoleWithTheHospitalsFee",
                          [](DoctorFeeModel& m) { m.GiveRole(2, "A", M(1488)); },
                          {"0.00", "0.00"}},
        CaseRateShareCase{"ADoctorLookedUp",
                          [](DoctorFeeModel& m) {
                              m.TypeCell(2, Cell::SecondCase, "300");
                              m.FillDoctor(2, "D002", "DR. D002", "9000.00", "2500.00", false);
                          },
                          {"0.00", "300.00"}},
        CaseRateShareCase{"AShareWrittenOutsideAGesture",
                          [](DoctorFeeModel& m) {
                              m.TakeShown({{"D003", "DR. D003", "30000.00", "4960.00", "1000", "", "S", ""},
                                           {"D002", "DR. D002", "9000.00", "1488.00", "", "", "A", ""}});
                          },
                          {"1000.00", "0.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A share saved without its split -----------------------------------------------------------------------

// Doctors saved without their split over the case rates (both case cells empty) keep their shares until the
// case rates are known; then the first case rate takes each share up to what its fee leaves, after the
// doctors whose split is recorded and the waiting rows before, and the second the rest. Each share stays
// whole, and never more stands under the first case rate than its fee (what the hospital leaves of it)
// unless there is no second to take the rest.
struct UnrecordedSplitCase {
    const char* name;
    std::vector<DoctorLine> lines;
    std::vector<int> waiting; // rows saved without a split
    double firstFee, secondFee, held;
    bool firstChosen, secondChosen;
    std::vector<std::string> splits; // "first/second" per row afterwards
};

class DoctorShareSavedWithoutItsSplit : public ::testing::TestWithParam<UnrecordedSplitCase> {};

TEST_P(DoctorShareSavedWithoutItsSplit, IsSplitByTheCaseRatesFees) {
    const UnrecordedSplitCase& c = GetParam();
    DoctorFeeModel m;
    for (int r : c.waiting)
        m.SplitNotRecorded(r, M(rt::AmountOrZero(c.lines[static_cast<std::size_t>(r - 1)].share)));
    std::vector<DoctorFeeModel::Cells> rows;
    for (const DoctorLine& l : c.lines)
        rows.push_back({l.code, std::string("DR. ") + l.code, l.actual, l.share, l.first, l.second, l.role, ""});
    m.TakeShown(rows);
    std::vector<std::string> sharesBefore = ColumnOf(m, Cell::Share);
    m.SetCaseRateChosen(0, c.firstChosen);
    m.SetCaseRateChosen(1, c.secondChosen);
    m.SetCaseRateFee(0, M(c.firstFee));
    m.SetCaseRateFee(1, M(c.secondFee));
    m.SetFeeHeldByHospital(0, M(c.held));
    m.SetSharesAreCaseShares(true);
    // Waiting: each share stands as saved, and breaks no rule.
    EXPECT_EQ(ColumnOf(m, Cell::Share), sharesBefore);
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    EXPECT_TRUE(m.AnyAwaitingSplit());

    m.SplitUnrecordedShares();
    EXPECT_FALSE(m.AnyAwaitingSplit());
    std::vector<std::string> splits;
    for (int r = 1; r <= m.Rows(); ++r)
        splits.push_back(rt::Format(m.Amount(r, Cell::FirstCase), "0.00") + "/" +
                         rt::Format(m.Amount(r, Cell::SecondCase), "0.00"));
    EXPECT_EQ(splits, c.splits);
    for (int r : c.waiting)
        EXPECT_EQ(m.Amount(r, Cell::Share), M(rt::AmountOrZero(sharesBefore[static_cast<std::size_t>(r - 1)])))
            << "row " << r << ": the share stays whole";
    if (c.secondChosen) EXPECT_TRUE(m.CaseShares(0) <= m.FeeLeftToDoctors(0)) << "never above the first fee";
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
    // Split once: a later call changes nothing.
    m.SplitUnrecordedShares();
    std::vector<std::string> again;
    for (int r = 1; r <= m.Rows(); ++r)
        again.push_back(rt::Format(m.Amount(r, Cell::FirstCase), "0.00") + "/" +
                        rt::Format(m.Amount(r, Cell::SecondCase), "0.00"));
    EXPECT_EQ(again, c.splits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DoctorShareSavedWithoutItsSplit,
    ::testing::Values(
        UnrecordedSplitCase{"AboveTheFirstFee", {{"D001", "4000.00", "2550.00", "", "", "P"}}, {1}, 1800, 1350, 0,
                            true, true, {"1800.00/750.00"}},
        UnrecordedSplitCase{"WithinTheFirstFee", {{"D001", "4000.00", "1200.00", "", "", "P"}}, {1}, 1800, 1350, 0,
                            true, true, {"1200.00/0.00"}},
        UnrecordedSplitCase{"OneCaseRateTakesItWhole", {{"D001", "4000.00", "2550.00", "", "", "P"}}, {1}, 1800, 0,
                            0, true, false, {"2550.00/0.00"}},
        UnrecordedSplitCase{"OnlyTheSecondChosen", {{"D001", "4000.00", "900.00", "", "", "P"}}, {1}, 0, 1350, 0,
                            false, true, {"0.00/900.00"}},
        UnrecordedSplitCase{"AfterARecordedSplit",
                            {{"D003", "30000.00", "1500.00", "1000.00", "500.00", "S"},
                             {"D001", "4000.00", "1500.00", "", "", "P"}},
                            {2}, 1800, 1350, 0, true, true, {"1000.00/500.00", "800.00/700.00"}},
        UnrecordedSplitCase{"TwoWaitingInGridOrder",
                            {{"D003", "30000.00", "1500.00", "", "", "S"}, {"D002", "9000.00", "600.00", "", "", "A"}},
                            {1, 2}, 1800, 1350, 0, true, true, {"1500.00/0.00", "300.00/300.00"}},
        UnrecordedSplitCase{"WhatTheHospitalLeaves", {{"D001", "4000.00", "1500.00", "", "", "P"}}, {1}, 1800, 1350,
                            800, true, true, {"1000.00/500.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A share the RVU rule wrote while no case rate was chosen is not what the claim saved: the split is of the
// saved share (here nothing), as the case shares would have made it.
TEST(DoctorFeeModelTest, TheSplitIsOfTheSavedShareNotOfOneARuleWroteMeanwhile) {
    DoctorFeeModel m;
    m.SplitNotRecorded(1, M(0));
    m.TakeShown({{"D003", "DR. D003", "30000.00", "0.00", "", "", "S", ""}});
    m.ApplyRvuShares(4960, RvuShareRules{});
    ASSERT_EQ(m.CellAt(1, Cell::Share), "4960.00") << "no case rate yet: the RVU share stands";
    m.SetCaseRateFee(0, M(4500));
    m.SetCaseRateChosen(1, false);
    m.SetSharesAreCaseShares(true);
    m.SplitUnrecordedShares();
    EXPECT_EQ(m.CellAt(1, Cell::FirstCase) + "/" + m.CellAt(1, Cell::SecondCase) + " = " + m.CellAt(1, Cell::Share),
              "0.00/0.00 = 0.00");
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

// A split typed into a waiting row is the clerk's: the case rates do not split it again.
TEST(DoctorFeeModelTest, ASplitTypedIntoAWaitingRowIsTheClerks) {
    DoctorFeeModel m = ModelOf({{"D001", "4000.00", "2550.00", "", "", "P"}});
    m.SplitNotRecorded(1, M(2550));
    m.SetCaseRateFee(0, M(1800));
    m.SetCaseRateFee(1, M(1350));
    m.TypeCell(1, Cell::SecondCase, "1350");
    EXPECT_FALSE(m.AwaitsSplit(1));
    m.SetSharesAreCaseShares(true);
    m.SplitUnrecordedShares();
    EXPECT_EQ(m.CellAt(1, Cell::FirstCase), "");
    EXPECT_EQ(m.CellAt(1, Cell::Share), "1350.00") << "the share is the clerk's split";
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

// ---- What a save refuses ---------------------------------------------------------------------------------------

struct RefusalCase {
    DoctorLine row;
    int refusedCell; // -1: none
    const char* why;
    bool secondChosen = true; // a second case rate is chosen (the first always is)
};

class DoctorFeeRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DoctorFeeRefusals, ACaseShareBelowNothingOfNoCaseRateOrAboveTheActualFee) {
    const RefusalCase& c = GetParam();
    DoctorFeeModel m = ModelOf({c.row});
    m.SetCaseRateChosen(1, c.secondChosen);
    const auto refused = m.Refused();
    if (c.refusedCell < 0) {
        EXPECT_FALSE(refused.has_value());
        return;
    }
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->row, 1);
    EXPECT_EQ(refused->cell, c.refusedCell);
    EXPECT_EQ(refused->why, c.why);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, DoctorFeeRefusals,
    ::testing::Values(RefusalCase{{"D001", "1000", "", "-1", "", "P"}, Cell::FirstCase, "\" is below 0."},
                      RefusalCase{{"D001", "1000", "", "500", "1200", "P"},
                                  Cell::SecondCase,
                                  "\" is more than the doctor's actual fee of 1,000.00."},
                      RefusalCase{{"D001", "0", "", "9000", "", "P"}, -1, ""},
                      // The whole share above the fee, though each case share is within it.
                      RefusalCase{{"D001", "4500", "5200.00", "4500", "700", "P"},
                                  Cell::Share,
                                  "\" is more than the doctor's actual fee of 4,500.00."},
                      RefusalCase{{"D001", "4500", "4500.00", "3800", "700", "P"}, -1, ""},
                      // A share of a second case rate not chosen, whatever the fee.
                      RefusalCase{{"D001", "4500", "5200.00", "4500", "700", "P"},
                                  Cell::SecondCase,
                                  "\" is a share of the second case rate, and none is chosen.",
                                  false},
                      RefusalCase{{"D001", "0", "700.00", "", "700", "P"},
                                  Cell::SecondCase,
                                  "\" is a share of the second case rate, and none is chosen.",
                                  false},
                      RefusalCase{{"D001", "4500", "4500.00", "4500", "0.00", "P"}, -1, "", false},
                      RefusalCase{{"", "1000", "", "-5", "", ""}, -1, ""}));

// Every gesture is checked: a sequence of them keeps the model sound, and the reporter hears nothing.
TEST(DoctorFeeModelTest, ASequenceOfGesturesKeepsEveryRule) {
    DoctorFeeModel m;
    m.FillDoctor(1, "D001", "DR. ONE", "12000.00", "0.00", true);
    m.AddRow();
    m.FillDoctor(2, "D002", "DR. TWO", "0.00", "0.00", true);
    m.GiveRole(1, "S");
    m.GiveRole(2, "A");
    m.ApplyRvuShares(10000, RvuShareRules{});
    m.TypeCell(2, Cell::FirstCase, "800");
    m.SumShares(2);
    m.ClearDoctor(1);
    m.ApplyRvuShares(10000, RvuShareRules{});
    EXPECT_EQ(ColumnOf(m, Cell::Share), (std::vector<std::string>{"", "800.00"}));
    EXPECT_EQ(m.TotalShare(), M(800));
    EXPECT_EQ(m.CaseShares(0), M(800));
    EXPECT_EQ(m.Violations(), std::vector<std::string>{});
}

// A role the menu gave that also shows on a row written outside the rules is a broken rule, and the
// computation's reporter hears of it at once.
TEST(DoctorFeeModelTest, ABrokenRuleReachesTheComputationsReporter) {
    using compute::common::ComputationModel;
    std::vector<std::string> heard;
    ComputationModel::SetViolationReporter(
        [&heard](const std::vector<std::string>& broken) { heard.insert(heard.end(), broken.begin(), broken.end()); });
    DoctorFeeModel m = ModelOf({{"D001", "", "", "", "", ""}, {"D002", "", "", "", "", ""}});
    m.GiveRole(1, "S");
    EXPECT_TRUE(heard.empty());
    m.TakeShown({{"D001", "DR. D001", "", "", "", "", "S", ""}, {"D002", "DR. D002", "", "", "", "", "S", ""}});
    // Back to the test program's reporter before anything can fail.
    ComputationModel::SetViolationReporter([](const std::vector<std::string>& broken) {
        ADD_FAILURE() << "the computation breaks its rules: " << ::testing::PrintToString(broken);
    });
    EXPECT_EQ(heard, std::vector<std::string>{"doctor row 1 (D001): role S on another row too"});
    EXPECT_EQ(m.Violations(), heard);
}

} // namespace doctor_fee_model_test
} // namespace computetest
