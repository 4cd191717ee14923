// The older schedule's ceilings of an out-patient visit (visits before 5 April 2009): drugs and others of
// the member type's schedule in the member-type component (super catastrophic from tbMedRates' 'D' row),
// no room and board, and the O.R. at the flat rate of the case alone, whatever the RUV; a schedule whose
// flat rates stop short of the case gives the O.R. 0.00. What is missing is told once per key.
//
// The demo's older schedule (demo/README.md): drugs / others, flat O.R. of cases 1-4
//   type 1 SSS:      O 2700/1800, I 4000/3000, C 8000/6000; O.R. 1000/2000/4000/8000
//   type 2 GSIS:     O 3000/2000, I 4500/3500, C 9000/7000; O.R. 1200/2400/4800/9600
//   type 4 INDIGENT: O 2000/1500, I 3500/2500, C 7000/5000; no flat O.R. rates
//   type 7:          no schedule
//   D (every type):  drugs 40000, others 28000
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComputeShared.h"
#include "compute/older/OlderSchedule.h"
#include "compute/older/frmMedComputation.h"
#include "support/WindowFixture.h"

namespace computetest {
namespace olderopceilings {

// The reader alone, over the demo database and its suite components.
class OlderOutPatientScheduleTest : public testsupport::WindowFixture<compute::frmMedComputation> {};

TEST_F(OlderOutPatientScheduleTest, AVisitsCeilingsAreTheCasesWithTheFlatORRateOfTheCase) {
    struct Case {
        const char* caseLetter;
        int memberType;
        std::vector<double> ceilings; // room, drugs, others, O.R.
    } cases[] = {
        {"O", 1, {0, 2700, 1800, 1000}},  {"I", 1, {0, 4000, 3000, 2000}},  {"C", 1, {0, 8000, 6000, 4000}},
        {"D", 1, {0, 40000, 28000, 8000}}, {"O", 2, {0, 3000, 2000, 1200}},  {"I", 2, {0, 4500, 3500, 2400}},
        {"C", 2, {0, 9000, 7000, 4800}},  {"D", 2, {0, 40000, 28000, 9600}}, {"I", 4, {0, 3500, 2500, 0}},
        {"D", 4, {0, 40000, 28000, 0}},   {"O", 0, {0, 2700, 1800, 1000}},
    };
    std::string told;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caseLetter) + ", type " + std::to_string(c.memberType));
        const auto ceilings = compute::older::OlderOutPatientCeilings(c.caseLetter, c.memberType, told, false, true);
        ASSERT_TRUE(ceilings);
        EXPECT_EQ((std::vector<rt::Money>{ceilings->roomRate, ceilings->drugs, ceilings->others, ceilings->orRate}),
                  Ms(c.ceilings));
        // The RUV plays no part: the flat rate is the O.R.'s ceiling.
        EXPECT_FALSE(ceilings->hasORRates);
    }
    EXPECT_FALSE(compute::older::OlderOutPatientCeilings("O", 7, told, false, true));
    EXPECT_EQ(told, "") << "a step that only looks tells nothing";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Flat rates that stop short of the case count as 0.00, told once per member type and case where the visit
// has an O.R. bill; a member type without a schedule and super catastrophic without its row give nothing,
// told once per key.
TEST_F(OlderOutPatientScheduleTest, WhatTheScheduleLacksIsToldOncePerKey) {
    Seed("DELETE FROM tbMedTypeORRate WHERE TypeCode = '2' AND CaseNumber > 2");
    std::string told;
    const auto intensive = compute::older::OlderOutPatientCeilings("I", 2, told, true, true);
    ASSERT_TRUE(intensive);
    EXPECT_EQ(intensive->orRate, M(2400)) << "case 2 is within the rates";
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    desk.ExpectMsgBox("The older schedule of member type 2 has no O.R. rate of the Catastrophic Case. The O.R. "
                      "Medicare amount is 0.00.",
                      ui::vbOK, "Message");
    const auto catastrophic = compute::older::OlderOutPatientCeilings("C", 2, told, true, true);
    ASSERT_TRUE(catastrophic);
    EXPECT_EQ(catastrophic->orRate, M(0));
    EXPECT_EQ(catastrophic->drugs, M(9000));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(compute::older::OlderOutPatientCeilings("C", 2, told, true, true)) << "told once";
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    // Without an O.R. bill there is no O.R. share to tell of.
    EXPECT_EQ(compute::older::OlderOutPatientCeilings("D", 2, told, true, false)->orRate, M(0));
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    desk.ExpectMsgBox("No benefit ceilings of the older schedule were found for member type 7. The Medicare "
                      "amounts were not changed.",
                      ui::vbOK, "Message");
    EXPECT_FALSE(compute::older::OlderOutPatientCeilings("O", 7, told, true, true));
    EXPECT_FALSE(compute::older::OlderOutPatientCeilings("I", 7, told, true, true)) << "told once";
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    Seed("DELETE FROM tbMedRates");
    desk.ExpectMsgBox("No Super Catastrophic (case type D) rates were found. The Medicare amounts were not changed.",
                      ui::vbOK, "Message");
    EXPECT_FALSE(compute::older::OlderOutPatientCeilings("D", 1, told, true, true));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace olderopceilings
} // namespace computetest
