// The availment windows over this admission and the patient's earlier claims: which earlier claims
// count, the days since the last discharge, the same-year-or-90-days notice, the yearly 45 days and the
// hemodialysis allotment.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ThisAdmission.h"
#include "claims/Availment.h"

namespace {

using claims::EarlierClaim;

using claimstest::kAdmitted;
using claimstest::kThis;

rt::DateTime DaysBefore(int days, int hour = 10) {
    return rt::DateTime::FromMilliseconds(kAdmitted.DatePart().AddDays(-days).Milliseconds() +
                                          hour * 3600000LL);
}

// A claim discharged `days` before this admission's day (none: no discharge), confined `stayed` days.
EarlierClaim Claim(const char* idNum, std::optional<int> days, std::optional<std::int64_t> recorded = {},
                   int stayed = 3) {
    EarlierClaim c;
    c.idNum = idNum;
    if (days) {
        c.discharged = DaysBefore(*days);
        c.admitted = DaysBefore(*days + stayed, 8);
    }
    c.days = recorded;
    return c;
}

EarlierClaim DischargedAt(const char* idNum, rt::DateTime when) {
    EarlierClaim c;
    c.idNum = idNum;
    c.discharged = when;
    return c;
}

struct LookBackCase {
    const char* name;
    std::vector<EarlierClaim> earlier;
    std::optional<std::int64_t> daysSince; // DaysSinceLastDischarge
    bool thisYearOr90;                     // ConfinedThisYearOrWithin90Days
};

TEST(AvailmentTest, TheNearestEarlierDischargeDecides) {
    // 1 March 2024: 60 days back is 1 January, 61 days back 31 December 2023.
    const LookBackCase cases[] = {
        {"no earlier claim", {}, std::nullopt, false},
        {"discharged the same day", {Claim("24000400", 0)}, 0, true},
        {"this year", {Claim("24000400", 60)}, 60, true},
        {"last year, within 90 days", {Claim("24000400", 90)}, 90, true},
        {"last year, 91 days", {Claim("24000400", 91)}, 91, false},
        {"last year, long ago", {Claim("24000400", 400)}, 400, false},
        {"the nearest of several", {Claim("24000300", 400), Claim("24000400", 20), Claim("24000350", 75)}, 20,
         true},
        // Never an earlier availment: this admission itself, a claim without discharge, one discharged
        // after this admission began.
        {"this admission itself", {Claim("24000500", 10)}, std::nullopt, false},
        {"this admission, spelt with blanks", {Claim(" 24000500 ", 10)}, std::nullopt, false},
        {"no discharge", {Claim("24000400", std::nullopt)}, std::nullopt, false},
        {"the empty date",
         {DischargedAt("24000400", rt::DateTime::EmptyDate())},
         std::nullopt,
         false},
        {"discharged after this admission", {Claim("24000600", -5)}, std::nullopt, false},
        {"a later one beside an old one", {Claim("24000600", -5), Claim("24000300", 120)}, 120, false},
    };
    for (const LookBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(claims::DaysSinceLastDischarge(c.earlier, kThis), c.daysSince);
        EXPECT_EQ(claims::ConfinedThisYearOrWithin90Days(c.earlier, kThis), c.thisYearOr90);
    }
}

TEST(AvailmentTest, DaysAreCalendarDaysWhateverTheHours) {
    // Discharged at 23:59 the evening before: one day, though less than 24 hours.
    EarlierClaim c = DischargedAt("24000400", rt::DateTime::FromParts(2024, 2, 29, 23, 59, 0));
    EXPECT_EQ(claims::DaysBeforeAdmission(c, kThis), 1);
    // Discharged in the morning of this admission's day, after the admission's hour: still day 0.
    c.discharged = rt::DateTime::FromParts(2024, 3, 1, 11, 0, 0);
    EXPECT_EQ(claims::DaysBeforeAdmission(c, kThis), 0);
}

TEST(AvailmentTest, TheYearly45DaysLessThisYearsEarlierConfinements) {
    struct Case {
        const char* name;
        std::vector<EarlierClaim> earlier;
        std::int64_t left;
    } cases[] = {
        {"none", {}, 45},
        {"the days the claim records", {Claim("24000400", 40, 5)}, 40},
        {"else its calendar days", {Claim("24000400", 40, std::nullopt, 7)}, 38},
        {"two this year", {Claim("24000400", 40, 5), Claim("24000450", 20, 12)}, 28},
        // A confinement of last year uses last year's days, even within 90 days.
        {"last year", {Claim("24000350", 75, 3)}, 45},
        {"this admission itself", {Claim("24000500", 0, 10)}, 45},
        {"discharged after this admission", {Claim("24000600", -3, 10)}, 45},
        {"no discharge", {Claim("24000450", std::nullopt, 10)}, 45},
        {"used up and more", {Claim("24000400", 40, 30), Claim("24000450", 5, 20)}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(claims::ConfinementDaysLeftThisYear(c.earlier, kThis), c.left);
    }
    for (auto [counted, usedUp] : {std::pair{0, false}, {44, false}, {45, true}, {60, true}})
        EXPECT_EQ(claims::YearlyConfinementDaysUsedUp(counted), usedUp) << counted;
}

// The yearly days are counted from 1 January of the admission's own year, whatever today's year; without
// an admission date the server counts the current year (the empty start).
TEST(AvailmentTest, TheYearlyCountStartsOnTheFirstOfTheAdmissionsYear) {
    const std::pair<std::optional<rt::DateTime>, const char*> cases[] = {
        {rt::DateTime::FromParts(2008, 8, 30, 8, 0, 0), "01/01/2008"},
        {rt::DateTime::FromParts(2013, 12, 31), "01/01/2013"},
        {rt::DateTime::FromParts(2009, 1, 1), "01/01/2009"},
        {rt::DateTime::EmptyDate(), ""},
        {std::nullopt, ""}};
    for (const auto& [admitted, start] : cases)
        EXPECT_EQ(claims::YearlyConfinementCountStart(admitted), start) << start;
}

TEST(AvailmentTest, HemodialysisSessionsAgainstTheAllotment) {
    const std::pair<const char*, std::int64_t> sessions[] = {
        {"", 1}, {"02/05/2024", 1}, {"02/05/2024, 02/07/2024, 02/09/2024", 3}, {"02/05/2024;02/07/2024", 2},
        {"02/05/2024\n02/07/2024", 2}, {" , ,", 1}, {"02/05/2024,,02/07/2024,", 2},
    };
    for (const auto& [dates, n] : sessions)
        EXPECT_EQ(claims::HemodialysisSessions(dates), n) << "\"" << dates << "\"";

    struct Case {
        const char* allotment;
        std::int64_t sessions;
        bool reached;
    } cases[] = {
        {"90", 89, false}, {"90", 90, true}, {"90", 100, true}, {" 10 ", 9, false}, {"10", 10, true},
        // No allotment set: no limit, however many sessions.
        {"0", 0, false}, {"0", 500, false}, {"", 500, false}, {"ninety", 500, false}, {"-1", 500, false},
    };
    EXPECT_EQ(claims::HemodialysisAllotment(" 90 "), 90);
    EXPECT_EQ(claims::HemodialysisAllotment("0"), std::nullopt);
    for (const auto& c : cases)
        EXPECT_EQ(claims::HemodialysisAllotmentReached(c.allotment, c.sessions), c.reached)
            << "allotment \"" << c.allotment << "\", " << c.sessions << " sessions";

    // A claim of several sessions goes above the allotment when its last one does: 88 before and 2 of its
    // own are the 90 allotted; 88 and 3 are one too many. A claim counts one session at least.
    struct ClaimCase {
        std::int64_t before, own;
        bool reached;
    } claimCases[] = {{88, 2, false}, {88, 3, true}, {89, 1, false}, {89, 0, false}, {90, 0, true}, {0, 91, true}};
    for (const auto& c : claimCases)
        EXPECT_EQ(claims::HemodialysisAllotmentReached("90", c.before, c.own), c.reached)
            << c.before << " before, " << c.own << " of the claim";
}

} // namespace
