#include "lookup/frmDoctorType.h"

namespace lookup {

frmDoctorType::frmDoctorType() : ui::Form("frmDoctorType") {
    Caption("Update Doctor Type");
    cmdCancel.Caption("Cancel");
    cmdCancel.Cancel(true);
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

} // namespace lookup
