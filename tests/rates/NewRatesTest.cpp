// The benefit ceilings of the New rules: which row a member category, case type and schedule date find,
// the fall-back to category "1", the operating-room brackets, and what a load that finds nothing keeps.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/AppFixture.h"
#include "app/Queries.h"
#include "platform/db/Error.h"
#include "rates/clsNewRates.h"

namespace {

using rates::clsNewRates;

// Two schedules (2014 and 2019). Category "1" has every case type in 2014; category "3" only the
// ordinary case; category "5" has an ordinary row but no operating-room rows. The operating-room table
// holds all four brackets of category "1" for 2014, one bracket for 2019, and one row of category "3".
class NewRates : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Seed("DELETE FROM tbMedNewRates; DELETE FROM tbMedNewORRates;");
        Seed("INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
             "('1', 'O', '2014-01-01 00:00:00.000', 800, 6000, 3000), "
             "('1', 'I', '2014-01-01 00:00:00.000', 1100, 14000, 6500), "
             "('1', 'C', '2014-01-01 00:00:00.000', NULL, 20000, NULL), "
             "('1', 'D', '2014-01-01 00:00:00.000', 1500, 40000.5, 25000.25), "
             "('1', 'O', '2019-01-01 00:00:00.000', 900, 7000, 3500), "
             "('3', 'O', '2014-01-01 00:00:00.000', 850, 6500, 3200), "
             "('5', 'O', '2014-01-01 00:00:00.000', 700, 5000, 2500)");
        Seed("INSERT INTO tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, AppliedDate) VALUES "
             "('1', 0, 30, 1200, '2014-01-01 00:00:00.000'), ('1', 31, 80, 2400, '2014-01-01 00:00:00.000'), "
             "('1', 81, 200, 4800, '2014-01-01 00:00:00.000'), ('1', 201, 500, 9600, '2014-01-01 "
             "00:00:00.000'), "
             "('1', 0, 30, 1500, '2019-01-01 00:00:00.000'), ('3', 0, 30, 99, '2014-01-01 00:00:00.000')");
    }

    clsNewRates rates;
};

struct LoadCase {
    const char* name;
    const char* caseType;
    const char* member;
    const char* date;
    bool found;
    const char* memberAfter; // the caller's variable after the load
    double room, drugs, others;
    int orCount;
    double or1, or2, or3, or4;
};

// ORRatesCount counts the rows of the category used, of every date: category "1" has 5, "3" has 1.
// The operating-room rates are always category "1"'s of the date: 2014 gives the four brackets, 2019
// only the first.
const LoadCase kLoads[] = {
    {"ordinary_2014", "O", "1", "01/01/2014", true, "1", 800, 6000, 3000, 5, 1200, 2400, 4800, 9600},
    {"intensive_2014", "I", "1", "01/01/2014", true, "1", 1100, 14000, 6500, 5, 1200, 2400, 4800, 9600},
    // Null ceilings read 0.
    {"catastrophic_nulls", "C", "1", "01/01/2014", true, "1", 0, 20000, 0, 5, 1200, 2400, 4800, 9600},
    {"super_catastrophic", "D", "1", "01/01/2014", true, "1", 1500, 40000.5, 25000.25, 5, 1200, 2400, 4800,
     9600},
    {"ordinary_2019", "O", "1", "01/01/2019", true, "1", 900, 7000, 3500, 5, 1500, 0, 0, 0},
    // Category 3 has its own ordinary row; its operating-room count is its own (1 row), the rates are
    // still category 1's.
    {"own_category", "O", "3", "01/01/2014", true, "3", 850, 6500, 3200, 1, 1200, 2400, 4800, 9600},
    // Category 3 has no intensive rows: looked up as category 1, and the caller's variable says so.
    {"fallback_to_1", "I", "3", "01/01/2014", true, "1", 1100, 14000, 6500, 5, 1200, 2400, 4800, 9600},
    // An unknown category (with a quote in it) falls back to 1 too.
    {"quoted_unknown", "O", "O'9", "01/01/2014", true, "1", 800, 6000, 3000, 5, 1200, 2400, 4800, 9600},
    // Blanks around the applied date do not hide the schedule.
    {"blanks_around_date", "O", "1", " 01/01/2014 ", true, "1", 800, 6000, 3000, 5, 1200, 2400, 4800, 9600},
};

class NewRatesLoad : public NewRates, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(NewRatesLoad, ReadsTheRowOfTheKey) {
    const LoadCase& c = GetParam();
    std::string member = c.member;
    EXPECT_EQ(rates.LoadNewRates(c.caseType, member, c.date), c.found);
    EXPECT_EQ(member, c.memberAfter);
    EXPECT_DOUBLE_EQ(rates.RoomandBoardRates(), c.room);
    EXPECT_DOUBLE_EQ(rates.DrugRates(), c.drugs);
    EXPECT_DOUBLE_EQ(rates.OtherRates(), c.others);
    EXPECT_EQ(rates.ORRatesCount(), c.orCount);
    EXPECT_DOUBLE_EQ(rates.ORRates(1), c.or1);
    EXPECT_DOUBLE_EQ(rates.ORRates(2), c.or2);
    EXPECT_DOUBLE_EQ(rates.ORRates(3), c.or3);
    EXPECT_DOUBLE_EQ(rates.ORRates(4), c.or4);
    EXPECT_DOUBLE_EQ(rates.ORRates(0), 0);
    EXPECT_DOUBLE_EQ(rates.ORRates(5), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, NewRatesLoad, ::testing::ValuesIn(kLoads),
                         [](const auto& info) { return std::string(info.param.name); });

// A date without a schedule answers False and keeps the previous claim's three ceilings; the
// operating-room rates of that date are 0 (none are found).
TEST_F(NewRates, DateWithoutRowKeepsThePreviousCeilings) {
    std::string member = "1";
    ASSERT_TRUE(rates.LoadNewRates("I", member, "01/01/2014"));
    EXPECT_FALSE(rates.LoadNewRates("O", member, "06/15/2015"));
    EXPECT_DOUBLE_EQ(rates.RoomandBoardRates(), 1100);
    EXPECT_DOUBLE_EQ(rates.DrugRates(), 14000);
    EXPECT_DOUBLE_EQ(rates.OtherRates(), 6500);
    EXPECT_EQ(rates.ORRatesCount(), 5);
    for (int i = 0; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(rates.ORRates(i), 0) << i;
}

// Category 5 has ceilings but no operating-room rows: its count is 0, whatever an earlier load of another
// member type counted (the window would otherwise apply O.R. ceilings the member type does not have).
TEST_F(NewRates, CategoryWithoutOperatingRoomRowsCountsNone) {
    std::string member = "3";
    ASSERT_TRUE(rates.LoadNewRates("O", member, "01/01/2014"));
    ASSERT_EQ(rates.ORRatesCount(), 1);
    member = "5";
    ASSERT_TRUE(rates.LoadNewRates("O", member, "01/01/2014"));
    EXPECT_EQ(member, "5");
    EXPECT_DOUBLE_EQ(rates.RoomandBoardRates(), 700);
    EXPECT_EQ(rates.ORRatesCount(), 0);
}

TEST_F(NewRates, FreshObjectReadsZero) {
    EXPECT_DOUBLE_EQ(rates.RoomandBoardRates(), 0);
    EXPECT_DOUBLE_EQ(rates.DrugRates(), 0);
    EXPECT_DOUBLE_EQ(rates.OtherRates(), 0);
    EXPECT_EQ(rates.ORRatesCount(), 0);
}

TEST_F(NewRates, IndexOutsideTheTableIsRefused) {
    for (int index : {-1, 6, 100})
        EXPECT_THROW(rates.ORRates(index), std::out_of_range) << index;
}

TEST_F(NewRates, FailingStatementReachesTheCaller) {
    Seed("DROP TABLE tbMedNewORRates");
    std::string member = "1";
    EXPECT_THROW(rates.LoadNewRates("O", member, "01/01/2014"), db::Error);
    // The ceilings were read before the failing statement.
    EXPECT_DOUBLE_EQ(rates.RoomandBoardRates(), 800);
    EXPECT_NE(rates.LastStatement().find("tbMedNewORRates"), std::string::npos);
}

// One instance for the run: a second call returns the same object with the values of the last load; a
// fresh shared state starts a fresh object.
TEST_F(NewRates, SharedInstanceLivesWithTheSharedState) {
    std::string member = "1";
    ASSERT_TRUE(rates::NewRatesObject().LoadNewRates("O", member, "01/01/2014"));
    EXPECT_EQ(&rates::NewRatesObject(), &rates::NewRatesObject());
    EXPECT_DOUBLE_EQ(rates::NewRatesObject().RoomandBoardRates(), 800);
    app::ResetShared();
    EXPECT_DOUBLE_EQ(rates::NewRatesObject().RoomandBoardRates(), 0);
}

// The schedule in force on a date: the latest applied date on or before it, as "MM/DD/YYYY".
TEST_F(NewRates, AppliedDateIsTheLatestScheduleOnOrBeforeTheDate) {
    struct {
        const char* date;
        const char* applied;
    } cases[] = {{"03/01/2024", "01/01/2019"},   {"01/01/2019", "01/01/2019"}, {"12/31/2018", "01/01/2014"},
                 {" 06/15/2015 ", "01/01/2014"}, {"06/01/2010", ""},           {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(app::GetNewRatesAppliedDate(c.date), c.applied) << c.date;
}

} // namespace
