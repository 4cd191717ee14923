// The out-patient claim's charges handed to others: the tagging window, the server's recompute of the
// tagging, the distribution of the insurer's amount over the items and the manual allocation of a case
// rate, each brought back into the computation grid.
#include <string>

#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/OutPatientSave.h"
#include "compute/common/TaggingHandOff.h"

namespace compute {

void frmMedComputationOPACR::WireSaveTaggingAndPrints() {
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdSlashing.Click = [this] { cmdSlashing_Click(); };
    cmdRecompute.Click = [this] { cmdRecompute_Click(); };
    cmdDistribute.Click = [this] { cmdDistribute_Click(); };
    cmdManual.Click = [this] { cmdManual_Click(); };
    cmdAllocateOverCase.Click = [this] { cmdAllocateOverCase_Click(); };
    cmdPrint34.Click = [this] { cmdPrint34_Click(); };
    cmdCharges.Click = [this] { cmdCharges_Click(); };
    cmdTentative.Click = [this] { cmdTentative_Click(); };
    cmdMedItems.Click = [this] { cmdMedItems_Click(); };
    cmdDx.Click = [this] { cmdDx_Click(); };
    cmdOP.Click = [this] { cmdOP_Click(); };
}

void frmMedComputationOPACR::cmdSlashing_Click() {
    common::OpenOutPatientTagging(*this);
}

void frmMedComputationOPACR::cmdRecompute_Click() {
    common::RecomputeTagging(*this);
}

void frmMedComputationOPACR::cmdDistribute_Click() {
    common::DistributeInsurerAmount(*this);
}

void frmMedComputationOPACR::cmdManual_Click() {
    common::OpenManualAllocation(*this);
}

// The clerk's tagged total spread over the categories in proportion to their bills (at most the bill).
void frmMedComputationOPACR::GetCompensableTotal() {
    common::GetCompensableTotalLessRA(*this);
}

void frmMedComputationOPACR::cmdAllocateOverCase_Click() {
    common::cmdAllocateOverCase_Click(*this);
}

} // namespace compute
