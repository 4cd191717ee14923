// The package of the New-rules out-patient window: the package list and the claim's package, the choice
// and what going back to none brings back, the processing choice and the credit memo.
#include "compute/newrules/frmMedComputationOPNew.h"

namespace compute {

// The package list, "&FP" and the credit memo's box to their handlers. None is wired yet: the opening
// keeps them off (ApplyButtons), and the claim opens without a package.
void frmMedComputationOPNew::WirePackages() {
}

} // namespace compute
