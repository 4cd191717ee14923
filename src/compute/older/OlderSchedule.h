#pragma once
// The older benefit schedule (admissions before 5 April 2009) as the older-schedule computation reads its
// ceilings: ordinary, intensive and catastrophic cases from the member type's schedule in the member-type
// component (LoadType), super catastrophic from the one row of Medicare..tbMedRates (Category 'D', Type
// '1', the same for every member type), the O.R. by the RUV's bracket of the case number in
// Medicare..tbMedORRates, or without an RUV the flat O.R. rate of the member type's schedule.
//
// Whatever is missing is told to the clerk once per key (the caller's `told` holds the key of the last
// notice) and the amounts are left as they stand: a member type without a schedule, no super catastrophic
// row, a schedule without a flat O.R. rate of the case (the O.R. share stands); an RUV no bracket holds
// gives the O.R. nothing.
#include <optional>
#include <string>

#include "compute/common/ComputeGrid.h"
#include "platform/runtime/Money.h"

namespace compute::older {

// The super catastrophic rates: room and board per day, drugs and others per confinement.
struct SuperCatastrophicRates {
    rt::Money roomRate;
    rt::Money drugs;
    rt::Money others;
};

// The row of Category 'D' and Type '1' of tbMedRates; none when there is no such row.
std::optional<SuperCatastrophicRates> ReadCaseTypeD();

// The ceilings of the case letter ("O", "I", "C", "D") for the member type; none when the member type has
// no schedule or, for "D", there is no super catastrophic row. `tell`: the clerk is told of a miss once per
// key (`told`); false for a step that only looks. `orBilled`: the claim has an O.R. bill, so a schedule
// without a flat O.R. rate leaves a share standing that the clerk is told of (without one there is none).
std::optional<common::CaseTypeCeilings> OlderCeilings(const std::string& caseLetter, int memberType,
                                                      std::string& told, bool tell, bool orBilled);

// The O.R. ceiling of the RUV in the bracket of the case number (1 to 4); nothing when no bracket holds it
// (the clerk told once per key "ruv|case").
rt::Money OlderORCeilingOfRuv(const std::string& ruv, int caseNumber, std::string& told);

} // namespace compute::older
