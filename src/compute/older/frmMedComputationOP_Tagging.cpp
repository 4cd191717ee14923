// The registration's charges in tagging (the shared out-patient hand-off: the hospital's tagging window on
// the registration, the tagged amounts back under the ceilings), and whether the insurer's amount was
// distributed over the items.
#include "compute/common/ComputeGrid.h"
#include "compute/common/OutPatientSave.h"
#include "compute/older/frmMedComputationOP.h"

namespace compute {

void frmMedComputationOP::cmdSlashing_Click() {
    common::OpenOutPatientTagging(*this);
}

bool frmMedComputationOP::CheckisDistribute() {
    return common::CheckisDistribute(IdNum());
}

} // namespace compute
