/*
 * Computes the look-back windows, the yearly confinement days and the hemodialysis limits from
 * values the caller passes in. DaysBeforeAdmission decides which earlier claims count, and the
 * other confinement rules over earlier claims go through it, so a change there moves them all. The
 * hemodialysis functions stand apart and work on the recorded texts.
 */
#include "claims/Availment.h"

#include <algorithm>

#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace claims {

std::optional<std::int64_t> DaysBeforeAdmission(const EarlierClaim& claim, const Admission& admission) {
    const std::string self = rt::UCase(rt::Trim(admission.idNum));
    // An admission without a number skips this test; otherwise earlier claims with a blank number
    // would be taken for the admission itself.
    if (!self.empty() && rt::UCase(rt::Trim(claim.idNum)) == self) return std::nullopt;
    if (!claim.discharged || claim.discharged->IsEmptyDate()) return std::nullopt;
    // Both sides drop the time of day, so a discharge on the admission's own day gives 0 and still
    // counts.
    const std::int64_t days = rt::DateDiffDays(claim.discharged->DatePart(), admission.admitted.DatePart());
    if (days < 0) return std::nullopt;
    return days;
}

std::optional<std::int64_t> DaysSinceLastDischarge(const std::vector<EarlierClaim>& earlier,
                                                   const Admission& admission) {
    std::optional<std::int64_t> nearest;
    for (const EarlierClaim& c : earlier) {
        const auto days = DaysBeforeAdmission(c, admission);
        if (days && (!nearest || *days < *nearest)) nearest = days;
    }
    return nearest;
}

bool ConfinedThisYearOrWithin90Days(const std::vector<EarlierClaim>& earlier, const Admission& admission) {
    // The nearest discharge is the latest one: if any falls in the admission's year, it does.
    const auto days = DaysSinceLastDischarge(earlier, admission);
    if (!days) return false;
    // Going back the counted days recovers the discharge date. Discharged 5 January 2024 and
    // admitted 20 December 2024 is 350 days, beyond 90, yet true because the year is the same.
    const rt::DateTime discharged = admission.admitted.DatePart().AddDays(-*days);
    return *days <= kLookBackDays || discharged.Year() == admission.admitted.Year();
}

std::int64_t ConfinementDaysLeftThisYear(const std::vector<EarlierClaim>& earlier, const Admission& admission) {
    std::int64_t used = 0;
    for (const EarlierClaim& c : earlier) {
        // A claim that passes DaysBeforeAdmission has a discharge date, so the order of these
        // tests is what allows c.discharged to be read here and below.
        if (!DaysBeforeAdmission(c, admission) || c.discharged->Year() != admission.admitted.Year()) continue;
        // Recorded days win over the dates even when they are 0, and a negative count adds
        // nothing. Stays of 30 and 20 days use 50, which leaves 0 and not -5.
        if (c.days)
            used += std::max<std::int64_t>(0, *c.days);
        else if (c.admitted && !c.admitted->IsEmptyDate())
            used += std::max<std::int64_t>(0, rt::DateDiffDays(c.admitted->DatePart(), c.discharged->DatePart()));
    }
    return std::max<std::int64_t>(0, kYearlyConfinementDays - used);
}

bool YearlyConfinementDaysUsedUp(std::int64_t daysCounted) {
    return daysCounted >= kYearlyConfinementDays;
}

std::string YearlyConfinementCountStart(const std::optional<rt::DateTime>& admitted) {
    if (!admitted || admitted->IsEmptyDate()) return {};
    return "01/01/" + std::to_string(admitted->Year());
}

std::int64_t HemodialysisSessions(std::string_view sessionDates) {
    std::int64_t n = 0;
    std::string piece;
    auto flush = [&] {
        // Blank pieces are not sessions, so a trailing comma or a doubled separator adds none.
        if (!rt::Trim(piece).empty()) ++n;
        piece.clear();
    };
    for (char ch : sessionDates) {
        if (ch == ',' || ch == ';' || ch == '\n')
            flush();
        else
            piece += ch;
    }
    flush();
    return n > 0 ? n : 1;
}

std::optional<std::int64_t> HemodialysisAllotment(std::string_view setting) {
    const std::string text = rt::Trim(setting);
    // The numeric test must come first, so that CLng is given only text that reads as a number.
    if (!rt::IsNumeric(text) || rt::CLng(text) <= 0) return std::nullopt;
    return rt::CLng(text);
}

bool HemodialysisAllotmentReached(std::string_view allotment, std::int64_t sessions, std::int64_t claimSessions) {
    const auto limit = HemodialysisAllotment(allotment);
    // With an allotment of 90, 89 sessions before and 1 claimed make 90, which is still allowed;
    // 90 before make 91, which is over. A claim of 0 sessions counts as 1.
    return limit && sessions + std::max<std::int64_t>(1, claimSessions) > *limit;
}

} // namespace claims
