// Saving the New-rules out-patient computation: the shared save over this window. It stores the
// registration's computation row through the claim object (patient kind 2, no room and board), "Hosp
// Claim", "Maximize", the cataract mark and the claim's package (the one chosen, or the claim's own that
// the list cannot show), the case type, the member type (none when none is chosen), the credit memo (or
// its removal), the late-submission mark, the statement of account (plain or distributed) and the
// compensable items where the hospital tags, and the doctors' fees (the claim's doctors deleted first where
// the hospital has them deleted; their 'MD' lines taken off the bill at QTRV). The supervisor is asked
// first where the hospital verifies; the checks, the log, the computation and its rows go in one
// transaction; the window closes afterwards unless "Part 3 and 4", a tentative print or the distribution
// keeps it open.
#include "compute/common/OutPatientSave.h"
#include "compute/newrules/frmMedComputationOPNew.h"

namespace compute {

void frmMedComputationOPNew::cmdSave_Click() {
    common::SaveComputation(*this);
}

// The save, the prints, the distribution, the manual allocation, the recompute and tagging to their
// controls (the record viewers and the calculator are wired with the window's own controls; F1, F2 and F4
// press the buttons).
void frmMedComputationOPNew::WireSaveAndPrints() {
    common::WireOutPatientCommands(*this);
}

} // namespace compute
