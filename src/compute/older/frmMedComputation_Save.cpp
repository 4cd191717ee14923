// Saving the older-schedule computation: the shared save over this window. It stores the computation
// row, "Hosp Claim" and "Maximize", the case type, the member type, the late-submission mark, the
// statement of account and the compensable items (where the hospital tags), and the doctors' fees; none of
// the case-rate or package columns, no credit memo and no operation type (this window has none of them).
// The distribution follows a completed save only.
#include <utility>

#include "compute/common/Print.h"
#include "compute/common/Save.h"
#include "compute/common/TaggingHandOff.h"
#include "compute/older/frmMedComputation.h"

namespace compute {

// The checks, the log, the computation and its rows in one transaction; the window closes afterwards
// unless "Part 3 and 4", a tentative print or the distribution keeps it open.
void frmMedComputation::cmdSave_Click() {
    common::SaveComputation(*this);
}

// The distribution spreads what is stored: it opens only after a save that ran to its end (a refused
// save would have it spread the amounts stored before), and the window stays open.
void frmMedComputation::cmdDistribute_Click() {
    common::DistributeInsurerAmount(*this);
}

// The save, the prints and the hand-off to tagging (the calculator is the grid's, wired with the grid).
void frmMedComputation::WireSaveAndPrints() {
    using Handler = void (frmMedComputation::*)();
    const std::pair<ui::CommandButton*, Handler> commands[] = {
        {&cmdSave, &frmMedComputation::cmdSave_Click},
        {&cmdPrint34, &frmMedComputation::cmdPrint34_Click},
        {&cmdDistribute, &frmMedComputation::cmdDistribute_Click},
        {&cmdTentative, &frmMedComputation::cmdTentative_Click}};
    for (const auto& [button, handler] : commands)
        button->Click = [this, handler = handler] { (this->*handler)(); };
    cmdCharges.Click = [this] { common::PrintCharges(IdNum()); };
    cmdMedItems.Click = [this] { common::PrintMedicareItems(IdNum(), lblPatInfo(0).Caption()); };
    // "Slashing" and "&Refresh Slashed Item": the shared hand-off to the hospital's tagging window.
    common::WireTagging(*this);
}

} // namespace compute
