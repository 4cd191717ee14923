// The member-type component's older benefit schedule: the ceilings of each case class and the flat O.R.
// rates of the type loaded, on the demo hospital's schedules (SSS and GSIS with flat O.R. rates, INDIGENT
// without, SELF-EMPLOYED with none at all), and the letter texts the transmittals read through the same load.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "support/DemoDatabase.h"

namespace {

class MedicareTypeScheduleTest : public ::testing::Test {
protected:
    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    std::unique_ptr<suite::CurrentUser> user = testsupport::SignedInUser(conn);
    suite::MedicareType types;
    void SetUp() override { ASSERT_TRUE(types.Connect(conn->ConnectionString())); }
};

// room rate, drugs and others ceilings
using Ceilings = std::vector<double>;
Ceilings Of(const suite::clsBenefitSchedule& s) {
    return {s.RoomRate, s.DrugsCeiling, s.OthersCeiling};
}

TEST_F(MedicareTypeScheduleTest, LoadsTheScheduleOfEachCaseClassAndTheFlatORRates) {
    struct Case {
        const char* code;
        Ceilings ordinary, intensive, catastrophic;
        std::vector<double> orRates; // case numbers 1 to 4; none for a schedule without
    } cases[] = {
        {"1", {300, 2700, 1800}, {400, 4000, 3000}, {500, 8000, 6000}, {1000, 2000, 4000, 8000}},
        {"2", {350, 3000, 2000}, {450, 4500, 3500}, {550, 9000, 7000}, {1200, 2400, 4800, 9600}},
        {" 2 ", {350, 3000, 2000}, {450, 4500, 3500}, {550, 9000, 7000}, {1200, 2400, 4800, 9600}},
        {"4", {250, 2000, 1500}, {350, 3500, 2500}, {450, 7000, 5000}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("type '") + c.code + "'");
        ASSERT_TRUE(types.LoadType(c.code));
        EXPECT_EQ(Of(types.Ordinary()), c.ordinary);
        EXPECT_EQ(Of(types.Intensive()), c.intensive);
        EXPECT_EQ(Of(types.Catastrophic()), c.catastrophic);
        ASSERT_EQ(types.ORRates().Count(), static_cast<int>(c.orRates.size()));
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(types.ORRates().Contains(k), !c.orRates.empty()) << k;
            if (!c.orRates.empty()) {
                EXPECT_EQ(types.ORRates().Item(k).Rate, c.orRates[static_cast<size_t>(k - 1)]) << k;
            }
        }
    }
}

// A type without a schedule, an unknown code or a code that is no number loads nothing: False, and the
// schedule of the type loaded before is gone (a caller reading it anyway reads no ceiling, never another
// member type's). The transmittal letter of a listed type is loaded all the same.
TEST_F(MedicareTypeScheduleTest, ATypeWithoutScheduleLoadsNothingAndKeepsNothingOfTheTypeBefore) {
    for (const char* code : {"7", "3", "99", "", "X", "1' or '1' = '1"}) {
        SCOPED_TRACE(std::string("type '") + code + "'");
        ASSERT_TRUE(types.LoadType("1"));
        EXPECT_FALSE(types.LoadType(code));
        for (const suite::clsBenefitSchedule* s : {&types.Ordinary(), &types.Intensive(), &types.Catastrophic()})
            EXPECT_EQ(Of(*s), (Ceilings{0, 0, 0}));
        EXPECT_EQ(types.ORRates().Count(), 0);
        EXPECT_FALSE(types.ORRates().Contains(1));
    }
    types.LoadType("7");
    EXPECT_EQ(types.LetterTypeName(), "SELF-EMPLOYED");
    EXPECT_EQ(types.LetterAddress1(), "PhilHealth Regional Office NCR - Central");
}

// A schedule lacking one case class is no schedule: the class's ceilings would read 0 for the insurer.
TEST_F(MedicareTypeScheduleTest, AScheduleLackingACaseClassIsNotLoaded) {
    testsupport::Seed(*conn, "DELETE FROM tbMedTypeSchedule WHERE TypeCode = 2 AND CaseClass = 'I'");
    EXPECT_FALSE(types.LoadType("2"));
    EXPECT_EQ(types.ORRates().Count(), 0);
    EXPECT_TRUE(types.LoadType("1"));
}

// Flat O.R. rates for some case numbers only: those are the schedule's, and a case number without one
// is a clear error rather than another case's rate.
TEST_F(MedicareTypeScheduleTest, AFlatORRateIsTheCaseNumbersOwn) {
    testsupport::Seed(*conn, "DELETE FROM tbMedTypeORRate WHERE TypeCode = 1 AND CaseNumber IN (1, 3);"
                             "INSERT INTO tbMedTypeORRate (TypeCode, CaseNumber, Rate) VALUES (1, 9, 99)");
    ASSERT_TRUE(types.LoadType("1"));
    EXPECT_EQ(types.ORRates().Count(), 2);
    EXPECT_EQ(types.ORRates().Item(2).Rate, 2000);
    EXPECT_EQ(types.ORRates().Item(4).Rate, 8000);
    EXPECT_FALSE(types.ORRates().Contains(1));
    EXPECT_FALSE(types.ORRates().Contains(9));
    EXPECT_THROW(types.ORRates().Item(1), std::out_of_range);
    EXPECT_THROW(types.ORRates().Item(3), std::out_of_range);
}

} // namespace
