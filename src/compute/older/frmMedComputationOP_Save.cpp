// Saving the older-schedule out-patient computation: the shared save over this window. It stores the
// registration's computation row through the claim object (patient kind 2, no room and board), "Hosp
// Claim", "Maximize" and the cataract mark, the case type, the member type (none when none is chosen), the
// late-submission mark, the statement of account and the compensable items (where the hospital tags), and
// the doctors' fees; none of the case-rate or package columns and no credit memo (this window has none of
// them). The checks, the log, the computation and its rows go in one transaction; the window closes
// afterwards unless "Part 3 and 4", a tentative print or the distribution keeps it open.
#include "compute/common/OutPatientSave.h"
#include "compute/older/frmMedComputationOP.h"

namespace compute {

void frmMedComputationOP::cmdSave_Click() {
    common::SaveComputation(*this);
}

// The save, the prints, the distribution and the hand-off to tagging (the viewers of medical records and
// the calculator are wired with the window's own controls).
void frmMedComputationOP::WireSaveAndPrints() {
    common::WireOutPatientCommands(*this);
}

} // namespace compute
