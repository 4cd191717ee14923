// "E-Claims": the on-line member check (entry/common/OnlineCheck.h), once the confinement days are in.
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
    common::CheckMemberOnline(*this);
}

} // namespace entry
