// Saving the New-rules out-patient computation, its prints, the distribution, the manual allocation, the
// recompute and the hand-off to tagging.
#include "compute/newrules/frmMedComputationOPNew.h"

namespace compute {

// The save, the prints, the distribution, the manual allocation, the recompute and tagging to their
// controls. None is wired yet: each command stays off (ApplyButtons).
void frmMedComputationOPNew::WireSaveAndPrints() {
}

} // namespace compute
