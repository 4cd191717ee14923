// The case type, the member type, the claim's flags, the ceilings and the doctors of the New-rules
// out-patient window.
#include "compute/newrules/frmMedComputationOPNew.h"

namespace compute {

// The grid, the case types, the claim's flags, the member-type list and the doctors to their controls.
// None is wired yet: the opening computes the claim under the case type it finds, and the commands stay off.
void frmMedComputationOPNew::WireCompute() {
}

} // namespace compute
