// The older out-patient window's case type, member type, claim flags and ceilings: the shared computation
// under the case type (common::ReadCeilings) asks the window for the older schedule's ceilings of a visit,
// for the case type chosen and the member type chosen in the list (the claim's stored one only while none
// is chosen); the saved computation and the ceilings after tagging are the shared steps on them.
#include "compute/older/frmMedComputationOP.h"

#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/OutPatientCompute.h"
#include "compute/older/OlderSchedule.h"

namespace compute {

// The grid, the case types, "Hosp Claim", the cataract choice and the calculator; the member-type list;
// the doctors' grid, "&Add", "&RVS", the RUV and the role items.
void frmMedComputationOP::WireCompute() {
    common::WireOutPatientComputation(*this);
}

std::optional<common::CaseTypeCeilings> frmMedComputationOP::ScheduleCeilings(const std::string& caseLetter,
                                                                              int memberType, bool tell) {
    // Without an O.R. bill a schedule without the O.R. rate of the case leaves nothing to tell of.
    return older::OlderOutPatientCeilings(caseLetter, memberType, CeilingsMissingTold, tell,
                                          Model.Bill(common::kOR) > rt::Money());
}

// A visit's O.R. is the flat rate of its case whatever the RUV: the schedule's rate of that case.
rt::Money frmMedComputationOP::ORCeilingOfRuv(const std::string& /*ruv*/, int caseNumber, std::string& /*told*/) {
    static const char* const letters[] = {"O", "I", "C", "D"};
    if (caseNumber < 1 || caseNumber > 4) return {};
    const auto ceilings = ScheduleCeilings(letters[caseNumber - 1], common::CeilingMemberType(*this), false);
    return ceilings ? ceilings->orRate : rt::Money();
}

} // namespace compute
