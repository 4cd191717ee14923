// "E-Claims" of "Medicare Data Entry": the on-line member check (entry/common/OnlineCheck.h) of the claim
// as it is saved. The confinement days must be in, and the window must show the saved claim's member and
// charges: the tracking number is stored on the saved claim, so the insurer must be told about that one.
#include <string>

#include "entry/common/OnlineCheck.h"
#include "entry/middle/frmEntry.h"

namespace entry {

void frmEntry::WireOnline() {
    cmdChkMDR.Click = [this] { cmdChkMDR_Click(); };
}

void frmEntry::cmdChkMDR_Click() {
    ValidateConfinementDays();
    if (!IsEntryValid) {
        ui::MsgBox("Please check " + InvalidEntryField + "!", ui::vbInformation, common::kOnlineCheckTitle);
        return;
    }
    if (!common::ShowsSavedClaim(*this)) return;
    common::CheckMemberOnline(*this);
}

} // namespace entry
