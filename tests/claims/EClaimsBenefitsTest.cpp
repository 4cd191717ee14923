// The eClaims file's rule on a claim's benefits, which the computation's save asks by too: the hospital's and
// the doctors' benefits together claim no more than the case rates claimed come to, each taken to the
// centavo as the file writes it.
#include <gtest/gtest.h>

#include <string>

#include "claims/EClaimsForms.h"
#include "platform/runtime/Money.h"

namespace {

struct BenefitsCase {
    const char* name;
    const char* hospital;
    const char* doctors;
    const char* claimed;
    bool above;
};

class BenefitsAboveCaseRates : public ::testing::TestWithParam<BenefitsCase> {};

TEST_P(BenefitsAboveCaseRates, ComparesTheBenefitsWithTheCaseRatesClaimed) {
    const BenefitsCase& c = GetParam();
    auto money = [](const char* text) { return rt::Money::FromUnits(std::stoll(text)); };
    EXPECT_EQ(claims::BenefitsAboveCaseRates(money(c.hospital), money(c.doctors), money(c.claimed)), c.above);
}

// Amounts in ten-thousandths of a peso (rt::Money's units).
INSTANTIATE_TEST_SUITE_P(
    Cases, BenefitsAboveCaseRates,
    ::testing::Values(BenefitsCase{"Less", "42000000", "15000000", "60000000", false},
                      BenefitsCase{"Exactly", "42000000", "18000000", "60000000", false},
                      // KV: the hospital's share holds the whole 6,000.00 and a doctor is given 1,500.00.
                      BenefitsCase{"DoctorsAboveWhatTheHospitalLeaves", "60000000", "15000000", "60000000", true},
                      // A typed share held at its bill, above the case rate, and no doctor given anything.
                      BenefitsCase{"HospitalAloneAbove", "68020000", "0", "60000000", true},
                      // Below half a centavo over: the file writes the same amounts.
                      BenefitsCase{"WithinTheCentavo", "60000040", "0", "60000000", false},
                      BenefitsCase{"ACentavoOver", "60000100", "0", "60000000", true},
                      BenefitsCase{"NoCaseRateClaimed", "0", "0", "0", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
