#pragma once
// The older benefit schedule (admissions before 5 April 2009) as the older-schedule computation reads its
// ceilings: ordinary, intensive and catastrophic cases from the member type's schedule in the member-type
// component (LoadType), super catastrophic from the one row of Medicare..tbMedRates (Category 'D', Type
// '1', the same for every member type), the O.R. by the RUV's bracket of the case number in
// Medicare..tbMedORRates, or without an RUV the flat O.R. rate of the member type's schedule.
//
// An out-patient visit prices the O.R. by the flat rate of its case alone, whatever the RUV
// (OlderOutPatientCeilings); a schedule without a flat rate of the case gives the O.R. nothing.
//
// Whatever is missing is told to the clerk once per key (the caller's `told` holds the key of the last
// notice) and the amounts are left as they stand: a member type without a schedule, no super catastrophic
// row, a schedule without a flat O.R. rate of the case (the O.R. share stands; an out-patient's is 0.00);
// an RUV no bracket holds gives the O.R. nothing.
#include <optional>
#include <string>

#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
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

// The ceilings of an out-patient visit: drugs and others as OlderCeilings gives them, no room and board, and
// the O.R. at the flat rate of the case (hasORRates false: the RUV plays no part); a schedule whose flat
// rates stop short of the case gives the O.R. 0.00, the clerk told once per key where the visit has an O.R.
// bill (`orBilled`).
std::optional<common::CaseTypeCeilings> OlderOutPatientCeilings(const std::string& caseLetter, int memberType,
                                                                std::string& told, bool tell, bool orBilled);

// "&RVS" of a window of the older schedule: the suite's RVS list of the older units for an admission before
// 1 April 2009 (or one whose day is not found), the RVS window from that day; none when the clerk closed the
// picker without a choice.
common::PickedRvs PickOlderRvs(const std::string& idNum);

} // namespace compute::older
