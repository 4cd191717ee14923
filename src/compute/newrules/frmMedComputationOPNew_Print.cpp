// Sections 3 and 4 of a New-rules out-patient claim, after the save that stores what they print, and the
// tentative sections 3 and 4 of the amounts on the screen.
#include "compute/common/OutPatientSave.h"
#include "compute/common/Print.h"
#include "compute/newrules/frmMedComputationOPNew.h"

namespace compute {

// The save first (one supervisor's prompt for both); a save refused or failed prints nothing, and a
// completed one leaves the window open. Report 2; where the hospital distributes the insurer's amount, at
// QTRV a distributed claim prints on 61, or for the package the save stored as "4" on report 2 in its
// variant 1.
void frmMedComputationOPNew::cmdPrint34_Click() {
    common::SaveThenPrintOutPatientPart34(*this, common::OutPatientReports::NewRules);
}

// The amounts on the screen into the clerk's work row, then report 44; nothing is saved, no supervisor is
// asked, and the next save leaves the window open.
void frmMedComputationOPNew::cmdTentative_Click() {
    common::cmdTentative_Click(*this);
}

} // namespace compute
