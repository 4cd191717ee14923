// The case-rate rules shared by the computation windows and the case-rate picker: the 90-day rule on the
// same case rate, counted to the admission, and the cataract case rates.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ThisAdmission.h"
#include "claims/CaseRates.h"

namespace {

using claims::EarlierClaim;

using claimstest::kAdmitted;
using claimstest::kThis;

// A claim carrying `first` and discharged at `when`.
EarlierClaim DischargedAt(const char* idNum, const char* first, rt::DateTime when) {
    EarlierClaim c;
    c.idNum = idNum;
    c.firstCaseRate = first;
    c.discharged = when;
    return c;
}

// A claim discharged `days` before the admission's day (none: still confined), at 10 in the morning.
EarlierClaim Claim(const char* first, const char* second, std::optional<int> days,
                   const char* idNum = "24000001") {
    EarlierClaim c;
    c.idNum = idNum;
    c.firstCaseRate = first;
    c.secondCaseRate = second;
    if (days)
        c.discharged = rt::DateTime::FromMilliseconds(kAdmitted.DatePart().AddDays(-*days).Milliseconds() +
                                                      10 * 3600000LL);
    return c;
}

struct NinetyDayCase {
    const char* name;
    std::vector<EarlierClaim> earlier;
    const char* code;
    std::optional<std::int64_t> days; // the days counted; none: the case rate may be claimed
};

TEST(SameCaseRateTest, CountsFromTheLatestEarlierDischargeToThisAdmission) {
    const NinetyDayCase cases[] = {
        {"no earlier claim", {}, "J18.9", std::nullopt},
        {"90 days before", {Claim("J18.9", "", 90)}, "J18.9", 90},
        {"91 days before", {Claim("J18.9", "", 91)}, "J18.9", std::nullopt},
        {"the same day", {Claim("J18.9", "", 0)}, "J18.9", 0},
        // Counted to the admission, not to today: a claim years ago in the calendar is still 10 days
        // before this admission.
        {"10 days before", {Claim("J18.9", "", 10)}, "J18.9", 10},
        // Either position of either claim: the insurer pays the case rate once.
        {"earlier second case rate", {Claim("A09", "J18.9", 30)}, "J18.9", 30},
        {"another code", {Claim("A09", "N39.0", 30)}, "J18.9", std::nullopt},
        // Only claims discharged by this admission count: a later confinement, or one still open.
        {"discharged after this admission", {Claim("J18.9", "", -5)}, "J18.9", std::nullopt},
        {"no discharge", {Claim("J18.9", "", std::nullopt)}, "J18.9", std::nullopt},
        {"the empty date",
         {DischargedAt("24000002", "J18.9", rt::DateTime::EmptyDate())},
         "J18.9",
         std::nullopt},
        // The latest of several decides.
        {"the latest counts",
         {Claim("J18.9", "", 200), Claim("J18.9", "", 45), Claim("J18.9", "", 120)},
         "J18.9",
         45},
        {"codes as stored", {Claim(" j18.9 ", "", 20)}, "J18.9", 20},
        {"no code", {Claim("", "", 20)}, " ", std::nullopt},
        // This admission's own codes are no earlier claim.
        {"this admission itself", {Claim("J18.9", "", 0, "24000500")}, "J18.9", std::nullopt},
    };
    for (const NinetyDayCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(claims::SameCaseRateWithin90Days(c.earlier, c.code, kThis), c.days);
    }
}

TEST(SameCaseRateTest, AnAdmissionInALeapYearCountsCalendarDays) {
    // 2 December 2023 to 1 March 2024: 29 + 31 + 29 + 1 = 90 days.
    EarlierClaim c = DischargedAt("24000003", "44950", rt::DateTime::FromParts(2023, 12, 2, 23, 59, 0));
    EXPECT_EQ(claims::SameCaseRateWithin90Days({c}, "44950", kThis), 90);
    c.discharged = rt::DateTime::FromParts(2023, 12, 1, 0, 1, 0);
    EXPECT_EQ(claims::SameCaseRateWithin90Days({c}, "44950", kThis), std::nullopt);
}

TEST(CataractCaseRateTest, ByItsCode) {
    const std::pair<const char*, bool> cases[] = {{"66984", true},  {"66983", true}, {" 66982 ", true},
                                                  {"66987", true},  {"66988", true}, {"66985", false},
                                                  {"H25.9", false}, {"", false},     {"1", false}};
    for (const auto& [code, cataract] : cases)
        EXPECT_EQ(claims::IsCataractCaseRate(code), cataract) << "\"" << code << "\"";
}

} // namespace
