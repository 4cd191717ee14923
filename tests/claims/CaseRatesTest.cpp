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

// ---- The price of a case rate ----------------------------------------------------------------------------

rt::Money Pesos(double v) {
    return rt::Money::FromDouble(v);
}

struct PriceCase {
    const char* name;
    claims::CaseRateSchedule row;
    bool second, inPatient;
    double hospital, pf;
};

// J18.9 as the schedule holds it: 15,000 of which 4,500 PF; A09: 6,000, PF 1,800, HCI 70 %, PF 30 %.
const PriceCase kPrices[] = {
    {"first_is_the_amount_less_the_PF", {Pesos(15000), Pesos(4500), Pesos(10500), 70, 30}, false, true, 10500, 4500},
    {"second_at_the_HCI_percentage_of_the_amount", {Pesos(6000), Pesos(1800), Pesos(4200), 70, 30}, true, true, 4200,
     900},
    {"second_out_patient_PF_is_the_whole_amount_at_its_percentage",
     {Pesos(6000), Pesos(1800), Pesos(4200), 70, 30}, true, false, 4200, 1800},
    {"second_at_a_full_HCI_is_the_HCI_amount", {Pesos(8000), Pesos(2400), Pesos(5000), 100, 100}, true, true, 5000,
     2400},
    {"second_rounds_the_hospital_part_to_the_cent", {Pesos(1000.01), Pesos(0), Pesos(0), 33, 0}, true, true, 330.00,
     0},
    {"second_in_patient_PF_rounds_to_whole_pesos", {Pesos(1001), Pesos(0), Pesos(0), 50, 25}, true, true, 500.50,
     125},
};

class CaseRatePrices : public ::testing::TestWithParam<PriceCase> {};

TEST_P(CaseRatePrices, AsTheirPlacePricesThem) {
    const PriceCase& c = GetParam();
    const claims::CaseRatePrice p =
        c.second ? claims::PriceAsSecondCase(c.row, c.inPatient) : claims::PriceAsFirstCase(c.row);
    EXPECT_EQ(p.hospital, Pesos(c.hospital));
    EXPECT_EQ(p.pf, Pesos(c.pf));
}

INSTANTIATE_TEST_SUITE_P(Claims, CaseRatePrices, ::testing::ValuesIn(kPrices),
                         [](const auto& info) { return std::string(info.param.name); });

// Each claim of a case rate counts: its hospital part and its PF as many times as claimed (never fewer than
// once); the case amount is the hospital parts, with the doctors' parts only where the hospital claims them.
TEST(CaseAmountTest, TheHospitalPartsOfEveryClaim) {
    const claims::CaseRatePrice first{Pesos(10500), Pesos(4500)}, second{Pesos(4200), Pesos(900)};
    EXPECT_EQ(claims::Times(first, 3).hospital, Pesos(31500));
    EXPECT_EQ(claims::Times(first, 3).pf, Pesos(13500));
    EXPECT_EQ(claims::Times(first, 0).hospital, Pesos(10500)) << "a multiplier below 1 counts once";
    EXPECT_EQ(claims::CaseAmount({}, false), rt::Money());
    EXPECT_EQ(claims::CaseAmount({first}, false), Pesos(10500));
    EXPECT_EQ(claims::CaseAmount({claims::Times(first, 2), second}, false), Pesos(25200));
    EXPECT_EQ(claims::CaseAmount({claims::Times(first, 2), second}, true), Pesos(25200 + 9000 + 900));
}

} // namespace
