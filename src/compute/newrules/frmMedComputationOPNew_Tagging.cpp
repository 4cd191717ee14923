// The registration's charges handed on from the New-rules out-patient window: to the hospital's tagging
// window (the shared out-patient hand-off), to the distribution of the insurer's amount over the items, to
// the manual allocation of the package's hospital part, and to the server's re-tagging.
#include "compute/common/OutPatientSave.h"
#include "compute/common/TaggingHandOff.h"
#include "compute/newrules/frmMedComputationOPNew.h"

namespace compute {

// The tagging window on the registration, its case type and member type; the tagged amounts come back into
// "Actual" and the shares (the package spread again, or the ceilings over what is now compensable).
void frmMedComputationOPNew::cmdSlashing_Click() {
    common::OpenOutPatientTagging(*this);
}

// The distribution spreads what is stored: it waits with Save, opens only after a save that ran to its
// end, and the window stays open.
void frmMedComputationOPNew::cmdDistribute_Click() {
    common::DistributeInsurerAmount(*this);
}

// Refused for an endorsed account. The allocation window gets the package, its hospital part at most the
// bill, and the registration; what it stores is spread over drugs, others and the O.R. by their bills, and
// a package that waited for its allocation may then be saved.
void frmMedComputationOPNew::cmdManual_Click() {
    common::AllocatePackageByHand(*this);
}

// Asked first; refused on another clerk's computation; the window closes on it without the exit question.
void frmMedComputationOPNew::cmdRecompute_Click() {
    common::RecomputeTagging(*this);
}

} // namespace compute
