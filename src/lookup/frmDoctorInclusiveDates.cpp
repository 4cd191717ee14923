/*
 * Lays out the four doctor tabs and borrows the copying of the doctors from frmDoctorServices.
 * Loading does not fill the hidden grid geDoctors1; that takes geDoctor_Init and then SetGrid.
 */
#include "lookup/frmDoctorInclusiveDates.h"

#include "app/Shared.h"
#include "lookup/frmDoctorServices.h"
#include "platform/db/Quote.h"

namespace lookup {

frmDoctorInclusiveDates::frmDoctorInclusiveDates() : ui::Form("frmDoctorInclusiveDates") {
    Caption("Form1");
    Move(0, 0, 7200, 6000);
    SSTab.Move(120, 120, 6840, 5280);
    Picture1.Move(120, 1200, 6600, 3900);
    grdDoctor(0).Move(0, 0, 4500, 3840);
    for (int k = 0; k < 4; ++k) {
        fraDrName(k).Move(120, 480, 6600, 615);
        lblDrName(k).Move(120, 240, 6360, 285);
        cmdDelete(k).Caption("&Delete");
        cmdDelete(k).Move(4800, 1200, 1215, 435);
        // The first grid was placed at 0, 0 because it lies inside Picture1, which already has the
        // offset; the others lie on their pages. txtDate has no element 0, so the test also keeps
        // that index out.
        if (k > 0) {
            grdDoctor(k).Move(120, 1200, 4500, 3840);
            txtDate(k).Visible(false);
        }
    }
    geDoctors1.Visible(false);
}

void frmDoctorInclusiveDates::Form_Load() {
    auto rs = app::Connection().Open("Select AdmDate, DcrDate From Patient_Data..tbPatient Where IDNum = " +
                                     db::Quote(IdNum));
    if (!rs.IsEOF()) {
        // Read as the window always has; nothing shows them yet.
        (void)rs.Fields("AdmDate");
        (void)rs.Fields("DCRDate");
    }
}

void frmDoctorInclusiveDates::geDoctor_Init() {
    frmDoctorServices::InitDoctorsCopy(geDoctors1);
}

void frmDoctorInclusiveDates::SetGrid() {
    frmDoctorServices::CopyDoctors(GrdDoctors, geDoctors1);
}

} // namespace lookup
