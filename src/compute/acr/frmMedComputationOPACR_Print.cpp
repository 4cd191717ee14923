// Printing from the out-patient computation window: sections 3 and 4 of the stored computation, the
// statement of charges, the insurer-covered items, and the diagnoses and procedures.
#include <string>

#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/OutPatientSave.h"
#include "compute/common/Print.h"
#include "platform/runtime/Text.h"

namespace compute {

// Sections 3 and 4 print what is stored: the save runs first, and a save refused or failed prints nothing
// (the clerk would otherwise hold a claim form of another computation than the one on the screen). The
// supervisor's verification of the print covers the save it runs.
void frmMedComputationOPACR::cmdPrint34_Click() {
    common::SaveThenPrintOutPatientPart34(*this, common::OutPatientReports::AllCaseRate);
}

void frmMedComputationOPACR::cmdCharges_Click() {
    common::PrintCharges(IdNum());
}

void frmMedComputationOPACR::cmdMedItems_Click() {
    common::PrintMedicareItems(IdNum(), lblPatInfo(0).Caption());
}

void frmMedComputationOPACR::cmdDx_Click() {
    common::ShowDiagnoses(IdNum());
}

void frmMedComputationOPACR::cmdOP_Click() {
    common::ShowProcedures(IdNum());
}

} // namespace compute
