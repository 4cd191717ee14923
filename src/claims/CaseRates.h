#pragma once
// Rules on case rates that every computation window and the case-rate picker share, over plain values:
// the insurer's 90-day rule on the same case rate, and which case rates are cataract surgery.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "claims/Availment.h"
#include "platform/runtime/Money.h"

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

// ---- The price of a case rate ---------------------------------------------------------------------------

// A case rate's row of the schedule: its whole amount, the professional-fee (doctors') part of it, the HCI
// amount, and the HCI and PF percentages a second case rate is paid at.
struct CaseRateSchedule {
    rt::Money amount, pf, hci;
    double hciPercentage = 0, pfPercentage = 0;
};

// One claim of a case rate as the insurer pays it at its place: the hospital part and the doctors' part.
struct CaseRatePrice {
    rt::Money hospital, pf;
};

// As first case rate: the hospital part is the amount less the PF.
CaseRatePrice PriceAsFirstCase(const CaseRateSchedule& row);
// As second case rate: the hospital part is the HCI amount (at 100 per cent) or the whole amount at the HCI
// percentage, to the cent. The PF part is the PF (at 100 per cent); otherwise for an admission half the
// amount at the PF percentage, rounded to whole pesos, and for an out-patient the whole amount at the PF
// percentage, to the cent.
CaseRatePrice PriceAsSecondCase(const CaseRateSchedule& row, bool inPatient = true);
// `multiplier` claims of a price (a multiplier below 1 counts once).
CaseRatePrice Times(const CaseRatePrice& price, std::int64_t multiplier);
// The case amount the insurer's share is spread from: the hospital parts of the chosen case rates, each as
// many times as it is claimed; where the hospital claims the doctors' part with it, their PF parts too.
rt::Money CaseAmount(const std::vector<CaseRatePrice>& claimed, bool feesWithHospitalPart);

} // namespace claims
