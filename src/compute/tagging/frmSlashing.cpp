#include "compute/tagging/frmSlashing.h"

#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/tagging/TaggedItems.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace compute::tagging {

frmSlashing::frmSlashing() : ui::Form("frmSlashing") {
    Caption("Slashing");
    Width(9000);
    Height(6000);
    flexMSHItems.Move(120, 120, 8640, 4800);
    cmdClose.Caption("&Close");
    cmdClose.Move(7320, 5040, 1440, 495);
    cmdClose.Cancel(true);
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmSlashing::Form_Load() {
    ViewingOnly = false;
    itemsLoaded_ = false;
    const std::string user = app::EmployeeCode();
    // A computation saved by another user: the clerk may only look at that user's items.
    const std::string owner = app::GetClaimUserID(IdNum);
    if (!owner.empty() && rt::Trim(owner) != rt::Trim(user)) {
        if (ui::MsgBox("Items already been post by " + app::GetUserName(owner) + ". Do you want to view?",
                       ui::vbYesNo | ui::vbQuestion) == ui::vbYes) {
            ViewingOnly = true;
            ListTaggedItems(flexMSHItems, IdNum, owner);
        } else {
            if (Caller) Caller->RefuseSave();
        }
        return;
    }
    PrepareTaggedItems(IdNum, user);
    ListTaggedItems(flexMSHItems, IdNum, user);
    itemsLoaded_ = true;
}

void frmSlashing::Form_Unload(int&) {
    if (ViewingOnly || !itemsLoaded_) return;
    const auto& s = app::Shared();
    if (PatientType != "INPATIENT" || !NewCircularPatient) return;
    const std::string admitted = app::GetAdmissionDate(IdNum);
    if (admitted.empty() || !rt::IsDate(admitted) || rt::CDate(admitted) < s.ACRFormsImplementationDate)
        return;
    if (Caller) Caller->TaggingEnded();
}

} // namespace compute::tagging
