// Saving the New-rules computation: the shared save over this window (the claim's package is all it
// stores of the package), the distribution and the manual allocation that follow a save, and the stored
// allocation spread again over the categories outside room and board.
#include <string>

#include "compute/common/ComputeGrid.h"
#include "compute/common/Save.h"
#include "compute/common/TaggingHandOff.h"
#include "compute/newrules/frmMedComputationNew.h"

namespace compute {

// The checks, the log, the computation row with the claim's package, the statement, the compensable
// items and the doctors' fees, in one transaction; the window closes afterwards unless a print or the
// distribution keeps it open.
void frmMedComputationNew::cmdSave_Click() {
    common::SaveComputation(*this);
}

// The distribution spreads what is stored: it opens only after a save that ran to its end, and the
// window stays open.
void frmMedComputationNew::cmdDistribute_Click() {
    common::DistributeInsurerAmount(*this);
}

// The package's hospital part, less the insurer's room and board and never above the rest of the bill,
// to allocate by hand; the package list's amount is left as it is (read again, it would lose room and
// board twice). The allocation stored is then spread over the categories outside room and board.
void frmMedComputationNew::cmdManual_Click() {
    common::AllocatePackageByHand(*this);
}

// The statement's total without its room line ('RA'), over drugs, others and the O.R.
void frmMedComputationNew::SpreadSOATotalOverCategories() {
    common::SpreadStoredAllocation(*this);
}

// The save and its followers to their buttons; "Part 3 and 4" saves before it prints (its own handler,
// not the shared print of the stored rows).
void frmMedComputationNew::WireSaveAndPrints() {
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdPrint34.Click = [this] { cmdPrint34_Click(); };
    cmdDistribute.Click = [this] { cmdDistribute_Click(); };
    cmdManual.Click = [this] { cmdManual_Click(); };
}

} // namespace compute
