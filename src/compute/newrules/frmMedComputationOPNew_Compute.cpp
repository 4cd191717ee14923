// The case type, the member type, the claim's flags, the ceilings and the doctors of the New-rules
// out-patient window. All of it is the out-patient windows' shared wiring (common::WireOutPatientComputation):
// the case types and the member type compute the claim under the New rules' schedule of the visit's date for
// the type chosen in the list (common::ReadCeilings reads it: the window has no schedule of its own), the O.R.
// by the bracket of the RUV shown at type "1" where the member type has O.R. rows, else at its case's own
// bracket (kGeneration.ORRateByCaseType off), and again when the RUV changes; leaving the grid holds the
// typed drugs and others shares within the ceilings; the patient's shares follow the bill where the hospital
// asks it. The doctors' grid is kDoctorGrid's: the out-patient roles with the cardiologists, the surgeons'
// and anesthesiologists' shares from Medic_GetNewRVUPts, "&RVS" from the RVS window whatever the visit's day
// (the window has no picker of its own), nothing written under a credit memo.
#include "compute/newrules/frmMedComputationOPNew.h"

#include "compute/common/OutPatientCompute.h"

namespace compute {

void frmMedComputationOPNew::WireCompute() {
    common::WireOutPatientComputation(*this);
}

} // namespace compute
