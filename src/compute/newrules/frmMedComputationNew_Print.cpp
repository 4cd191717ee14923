// Sections 3 and 4 of the New-rules claim: the save first, then the print of what it stored, on the
// report this hospital prints a New-rules claim on.
#include <optional>
#include <string>

#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "compute/common/Print.h"
#include "compute/common/Save.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "platform/runtime/Text.h"

namespace compute {

// Sections 3 and 4 print what is stored: the save runs first, and a save refused or failed prints nothing
// (common::SaveThenPrintPart34: one supervisor's prompt for the print and its save; a credit memo without
// its number or an amount that is no number refused before the supervisor is troubled).
void frmMedComputationNew::cmdPrint34_Click() {
    common::SaveThenPrintPart34(*this, [this] { return Part34OfClaim(); });
}

// The report of sections 3 and 4: report 2, unless the hospital distributes the insurer's amount over the
// items; then a claim under the "&Package" box prints on the package layout 72, and at QTRV a distributed
// claim on 61, or on report 2 in its variant 1 for the delivery package "4" (distributed or not). The
// package is the one the save just stored (the claim's own where the list could not show it).
common::Part34 frmMedComputationNew::Part34OfClaim() {
    common::Part34 claim = common::Part34OfWindow(*this);
    claim.WhatReport = 2;
    claim.ReportType = 0; // a variant printed before is not passed on
    if (!app::Shared().isAllowDistributeSlashing) return claim;
    const std::optional<std::string> stored = common::PackageIdToStore(*this);
    const bool deliveryPackage = rt::Trim(stored ? *stored : ClaimPackageID) == "4";
    const bool qtrv = app::profile::ChoosesPart34ByFirstCaseRate();
    if (qtrv && CheckisDistribute()) {
        if (deliveryPackage) claim.ReportType = 1;
        else claim.WhatReport = 61;
    } else if (chkPackage.Value() == ui::vbChecked) {
        claim.WhatReport = 72;
    } else if (qtrv && deliveryPackage) {
        claim.ReportType = 1;
    }
    return claim;
}

} // namespace compute
