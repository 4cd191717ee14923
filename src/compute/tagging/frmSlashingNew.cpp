#include "compute/tagging/frmSlashingNew.h"

#include "app/Shared.h"
#include "compute/tagging/TaggedItems.h"

namespace compute::tagging {

frmSlashingNew::frmSlashingNew() : ui::Form("frmSlashingNew") {
    Caption("Slashing");
    Width(9000);
    Height(6000);
    flexMSHItems.Move(120, 120, 8640, 4800);
    cmdClose.Caption("&Close");
    cmdClose.Move(7320, 5040, 1440, 495);
    cmdClose.Cancel(true);
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmSlashingNew::Form_Load() {
    PrepareTaggedItems(IdNum, app::EmployeeCode());
    ListTaggedItems(flexMSHItems, IdNum, app::EmployeeCode());
}

} // namespace compute::tagging
