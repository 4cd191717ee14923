// "E-Claims": the on-line member check (entry/common/OnlineCheck.h) of the claim as it is saved, once the
// confinement days are in: the tracking number is stored on the saved claim, so the insurer must be told
// of that one, not of a member number or charges typed since.
#include "entry/acr/frmEntryACR.h"
#include "entry/common/OnlineCheck.h"

namespace entry {

void frmEntryACR::WireOnline() {
    cmdChkMDR.Click = [this] { cmdChkMDR_Click(); };
}

void frmEntryACR::cmdChkMDR_Click() {
    ValidateConfinementDays();
    if (!IsEntryValid) {
        ui::MsgBox("Please check " + InvalidEntryName + "!", ui::vbInformation, common::kOnlineCheckTitle);
        return;
    }
    if (!common::ShowsSavedClaim(*this)) return;
    common::CheckMemberOnline(*this);
}

} // namespace entry
