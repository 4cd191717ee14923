// Sections 3 and 4 of an older-schedule claim, after the save that stores what they print, on the report
// this hospital prints the claim on; the tentative sections 3 and 4 of the amounts on the screen.
#include <string>

#include "app/Shared.h"
#include "compute/common/Print.h"
#include "compute/common/Save.h"
#include "compute/older/frmMedComputation.h"
#include "platform/runtime/Text.h"

namespace compute {

// The save first; a save refused or failed prints nothing, and a completed one leaves the window open.
void frmMedComputation::cmdPrint34_Click() {
    common::SaveThenPrintPart34(*this, [this] { return Part34OfClaim(); });
}

// Report 2, unless the hospital distributes the insurer's amount over the items: then a distributed claim
// prints on 61, and one under the "&Package" box on the package layout 72.
common::Part34 frmMedComputation::Part34OfClaim() {
    common::Part34 part34 = common::Part34OfWindow(*this);
    if (app::Shared().isAllowDistributeSlashing)
        part34.WhatReport = CheckisDistribute() ? 61 : chkPackage.Value() == ui::vbChecked ? 72 : 2;
    return part34;
}

// The amounts on the screen into the clerk's work row, then report 44; nothing is saved, and the next save
// leaves the window open.
void frmMedComputation::cmdTentative_Click() {
    common::cmdTentative_Click(*this);
}

} // namespace compute
