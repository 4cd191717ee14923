// Saving the out-patient computation: the shared save family over this window, the distribution test and
// the case-rate codes that go with the window.
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/Opening.h"
#include "compute/common/Save.h"

namespace compute {

void frmMedComputationOPACR::cmdSave_Click() {
    common::SaveComputation(*this);
}

bool frmMedComputationOPACR::CheckisDistribute() {
    return common::CheckisDistribute(IdNum());
}

void frmMedComputationOPACR::ClearCaseRateCodes() {
    common::ClearCaseRateCodes(*this);
}

} // namespace compute
