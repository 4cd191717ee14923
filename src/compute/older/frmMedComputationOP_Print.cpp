// Sections 3 and 4 of an older-schedule out-patient claim, after the save that stores what they print; the
// tentative sections 3 and 4 of the amounts on the screen.
#include "compute/common/OutPatientSave.h"
#include "compute/common/Print.h"
#include "compute/older/frmMedComputationOP.h"

namespace compute {

// The save first; a save refused or failed prints nothing, and a completed one leaves the window open.
// Report 2, or 61 for a claim whose insurer's amount was distributed over the items where the hospital
// distributes.
void frmMedComputationOP::cmdPrint34_Click() {
    common::SaveThenPrintOutPatientPart34(*this, common::OutPatientReports::OlderSchedule);
}

// The amounts on the screen into the clerk's work row, then report 44; nothing is saved, and the next save
// leaves the window open.
void frmMedComputationOP::cmdTentative_Click() {
    common::cmdTentative_Click(*this);
}

} // namespace compute
