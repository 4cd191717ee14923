// The registration's charges handed on: to the hospital's tagging window (the shared out-patient hand-off:
// the tagging window on the registration, the tagged amounts back under the ceilings), and to the
// distribution of the insurer's amount over the items.
#include "compute/common/OutPatientSave.h"
#include "compute/common/TaggingHandOff.h"
#include "compute/older/frmMedComputationOP.h"

namespace compute {

void frmMedComputationOP::cmdSlashing_Click() {
    common::OpenOutPatientTagging(*this);
}

// The distribution spreads what is stored: it opens only after a save that ran to its end, and the window
// stays open.
void frmMedComputationOP::cmdDistribute_Click() {
    common::DistributeInsurerAmount(*this);
}

} // namespace compute
