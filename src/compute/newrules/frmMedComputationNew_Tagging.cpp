// The claim's charges handed to tagging from the New-rules window ("Slashing", F4): the shared hand-off
// (common::OpenTagging) opens the hospital's tagging window on the admission, its case type and member
// type, and brings the tagged amounts back into "Actual", the ceilings and the shares. "&Recompute" is the
// shared RecomputeTagging (asked, refused on another clerk's computation), wired with the small commands.
#include <string>

#include "compute/common/TaggingHandOff.h"
#include "compute/newrules/frmMedComputationNew.h"

namespace compute {

void frmMedComputationNew::WireTaggingHandOff() {
    cmdSlashing.Click = [this] { cmdSlashing_Click(); };
}

// The case type the charges are tagged under is the one a later change of case type is compared with: the
// tagged amounts belong to it. Another clerk's computation keeps the case type it was saved with.
void frmMedComputationNew::cmdSlashing_Click() {
    const std::string chosen = GetCase();
    if (!chosen.empty() && !Claim.SavedByAnother()) SavedCaseType = chosen;
    common::OpenTagging(*this);
}

} // namespace compute
