/*
 * Applies the 90-day rule to a case rate, recognises special codes and prices case rates. Codes
 * are compared through CodeKey, so blanks and case never matter. For the money, a schedule row is
 * priced as first or second case, Times multiplies that price, and CaseAmount adds up the results
 * it is given.
 */
#include "claims/CaseRates.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace claims {

namespace {

std::string CodeKey(const std::string& code) {
    return rt::UCase(rt::Trim(code));
}

// Cataract removal with an intraocular lens: extracapsular complex (66982), intracapsular (66983),
// extracapsular (66984), with endoscopic cyclophotocoagulation (66987, 66988).
constexpr const char* kCataractCodes[] = {"66982", "66983", "66984", "66987", "66988"};

} // namespace

std::optional<std::int64_t> SameCaseRateWithin90Days(const std::vector<EarlierClaim>& earlier,
                                                     const std::string& code, const Admission& admission) {
    const std::string key = CodeKey(code);
    // Without this, an empty code would match each earlier claim that has no second case rate.
    if (key.empty()) return std::nullopt;
    std::vector<EarlierClaim> sameCode;
    for (const EarlierClaim& c : earlier)
        if (CodeKey(c.firstCaseRate) == key || CodeKey(c.secondCaseRate) == key) sameCode.push_back(c);
    // Claims are narrowed to the code first, so a nearer discharge under another code cannot hide
    // the one that matters.
    const auto days = DaysSinceLastDischarge(sameCode, admission);
    if (days && *days <= kSameCaseRateDays) return days;
    return std::nullopt;
}

bool IsCataractCaseRate(const std::string& code) {
    const std::string key = CodeKey(code);
    return std::find(std::begin(kCataractCodes), std::end(kCataractCodes), key) != std::end(kCataractCodes);
}

bool IsHemodialysisMarkCode(const std::string& code) {
    const std::string key = CodeKey(code);
    return key == "90935" || key == "440";
}

CaseRatePrice PriceAsFirstCase(const CaseRateSchedule& row) {
    return {row.amount - row.pf, row.pf};
}

// With an amount of 10,000 and both percentages at 40, the hospital part is 4,000; the PF part is
// 2,000 for an admission and 4,000 for an out-patient. At exactly 100 per cent the row's own HCI
// and PF amounts are taken instead of the whole amount.
CaseRatePrice PriceAsSecondCase(const CaseRateSchedule& row, bool inPatient) {
    const double hospital =
        (row.hciPercentage == 100 ? row.hci.ToDouble() : row.amount.ToDouble()) * row.hciPercentage / 100;
    double pf = 0;
    if (row.pfPercentage == 100)
        pf = row.pf.ToDouble();
    else if (inPatient)
        pf = std::round(row.amount.ToDouble() * 0.5 * row.pfPercentage / 100);
    else
        pf = rt::Round(row.amount.ToDouble() * row.pfPercentage / 100, 2);
    return {rt::Money::FromDouble(rt::Round(hospital, 2)), rt::Money::FromDouble(pf)};
}

CaseRatePrice Times(const CaseRatePrice& price, std::int64_t multiplier) {
    const std::int64_t n = std::max<std::int64_t>(1, multiplier);
    // Multiplying whole money units avoids any new rounding, so three claims are exactly three
    // times one.
    return {rt::Money::FromUnits(price.hospital.Units() * n), rt::Money::FromUnits(price.pf.Units() * n)};
}

rt::Money CaseAmount(const std::vector<CaseRatePrice>& claimed, bool feesWithHospitalPart) {
    rt::Money amount;
    for (const CaseRatePrice& p : claimed)
        amount += p.hospital + (feesWithHospitalPart ? p.pf : rt::Money());
    return amount;
}

} // namespace claims
