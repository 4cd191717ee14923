#pragma once
// Rules on case rates that every computation window and the case-rate picker share, over plain values:
// the insurer's 90-day rule on the same case rate, and which case rates are cataract surgery.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "claims/Availment.h"

namespace claims {

// The insurer pays the same case rate for one patient once within this many days.
constexpr std::int64_t kSameCaseRateDays = kLookBackDays;

// The 90-day rule for an admission that claims `code`: among the earlier availments (Availment.h) that
// carry the code as their first or as their second case rate, the calendar days from the latest discharge
// to the admission's day, when they are 90 or fewer. None when no such claim exists (or the code is
// empty): the case rate may be claimed. Codes compare without regard to blanks around them or to case.
std::optional<std::int64_t> SameCaseRateWithin90Days(const std::vector<EarlierClaim>& earlier,
                                                     const std::string& code, const Admission& admission);

// The case rates of cataract surgery (the RVS codes of cataract removal with a lens implant): such a claim
// is priced by its package and needs no tagging of charges.
bool IsCataractCaseRate(const std::string& code);

// The case rates that mark an out-patient registration as a hemodialysis one (the hemodialysis RVS code
// and its case-rate code); blanks around the code do not count.
bool IsHemodialysisMarkCode(const std::string& code);

} // namespace claims
