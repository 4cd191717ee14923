#pragma once
// The insurer's availment windows, read from this admission and the patient's earlier claims: how long
// ago the patient was last discharged, whether an earlier confinement falls in this admission's year or
// within 90 days of it, the days of the yearly 45 left, and the yearly hemodialysis sessions.
//
// Every window counts from an earlier claim's discharge to this admission's day. This admission itself,
// a claim with no discharge (still confined, or the empty date) and a claim discharged after this
// admission began are no earlier availment; among the rest the nearest discharge decides.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/DateTime.h"

namespace claims {

// The insurer looks back this many days from an admission.
constexpr std::int64_t kLookBackDays = 90;
// The days of confinement the insurer pays a member per calendar year.
constexpr std::int64_t kYearlyConfinementDays = 45;

// The admission a rule is asked for.
struct Admission {
    std::string idNum;
    rt::DateTime admitted;
};

// An earlier claim of the patient, as the look-backs read it.
struct EarlierClaim {
    std::string idNum;
    std::string firstCaseRate, secondCaseRate;
    std::optional<rt::DateTime> discharged; // none while confined or when the claim has no discharge
    std::optional<rt::DateTime> admitted;
    std::optional<std::int64_t> days; // the days of confinement the claim records, when it does
};

// The calendar days from the claim's discharge to the admission's day; none when the claim is no
// earlier availment of this admission.
std::optional<std::int64_t> DaysBeforeAdmission(const EarlierClaim& claim, const Admission& admission);

// The calendar days from the nearest earlier discharge to the admission's day; none without an earlier
// availment.
std::optional<std::int64_t> DaysSinceLastDischarge(const std::vector<EarlierClaim>& earlier,
                                                   const Admission& admission);

// The patient had an earlier confinement discharged in the admission's calendar year or 90 days or less
// before the admission.
bool ConfinedThisYearOrWithin90Days(const std::vector<EarlierClaim>& earlier, const Admission& admission);

// The days of the yearly 45 left for the admission: 45 less the days of the earlier confinements
// discharged in the admission's calendar year (the days the claim records, else the calendar days from
// its admission to its discharge), never below 0.
std::int64_t ConfinementDaysLeftThisYear(const std::vector<EarlierClaim>& earlier, const Admission& admission);

// A count of confinement days in the year has used up the yearly 45.
bool YearlyConfinementDaysUsedUp(std::int64_t daysCounted);

// The first day ('MM/dd/yyyy') the yearly 45 of an admission (or an out-patient registration) are counted
// from, as the server's counts take it: 1 January of the admission's own year, so that a claim computed
// years later is judged by the confinements of its year, not of today's. Empty (the server's current year)
// where there is no admission date: none, or the empty date.
std::string YearlyConfinementCountStart(const std::optional<rt::DateTime>& admitted);

// The hemodialysis sessions a claim stands for: one per session date recorded ("," ";" or a line break
// between them), one when none is recorded.
std::int64_t HemodialysisSessions(std::string_view sessionDates);

// The hospital's allotment of hemodialysis sessions per year as its setting holds it; none (no limit)
// when the setting is empty, "0", or not a number.
std::optional<std::int64_t> HemodialysisAllotment(std::string_view setting);
// The claim's sessions (`claimSessions`) after the patient's `sessions` before it in its year go above the
// allotment: the last session the allotment holds is still claimed. Never without an allotment.
bool HemodialysisAllotmentReached(std::string_view allotment, std::int64_t sessions, std::int64_t claimSessions = 1);

} // namespace claims
