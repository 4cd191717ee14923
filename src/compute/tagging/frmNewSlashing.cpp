#include "compute/tagging/frmNewSlashing.h"

#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/tagging/TaggedItems.h"
#include "platform/runtime/Text.h"

namespace compute::tagging {

frmNewSlashing::frmNewSlashing() : ui::Form("frmNewSlashing") {
    Caption("Slashing");
    Width(9000);
    Height(6000);
    flexMSHItems.Move(120, 120, 8640, 4800);
    cmdClose.Caption("&Close");
    cmdClose.Move(7320, 5040, 1440, 495);
    cmdClose.Cancel(true);
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmNewSlashing::Form_Load() {
    // Another user's computation is only viewed.
    const std::string user = app::EmployeeCode();
    const std::string owner = app::GetClaimUserID(IdNum);
    ViewingOnly = !owner.empty() && rt::Trim(owner) != rt::Trim(user);
    if (!ViewingOnly) PrepareTaggedItems(IdNum, user);
    ListTaggedItems(flexMSHItems, IdNum, ViewingOnly ? owner : user);
}

} // namespace compute::tagging
