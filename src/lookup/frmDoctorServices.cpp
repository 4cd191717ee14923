#include "lookup/frmDoctorServices.h"

namespace lookup {

frmDoctorServices::frmDoctorServices() : ui::Form("frmDoctorServices") {
    Caption("Doctors' Services");
    Width(9600);
    Height(5400);
    grdDoctors.Move(120, 120, 9240, 4200);
    grdDoctors.AllowEdit(false);
    cmdClose.Caption("&Close");
    cmdClose.Cancel(true);
    cmdClose.Move(8040, 4440, 1320, 375);
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmDoctorServices::Form_Load() {
    if (!GrdDoctors) return;
    const ui::EditGrid& source = *GrdDoctors;
    grdDoctors.Cols(source.Cols());
    grdDoctors.Rows(source.Rows());
    for (int r = 0; r < source.Rows(); ++r)
        for (int c = 0; c < source.Cols(); ++c)
            grdDoctors.TextMatrix(r, c, source.TextMatrix(r, c));
}

} // namespace lookup
