/*
 * Shows the confinements that a stored procedure returns for idNum_ in a grid, querying once per
 * form load and then applying headings and widths.
 */
#include "lookup/frmListOtherHospital.h"

#include "app/Shared.h"
#include "lookup/GridRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"

namespace lookup {

frmListOtherHospital::frmListOtherHospital() : ui::Form("frmListOtherHospital") {
    Caption("List of Confinement in Other Hospital");
    Width(12900);
    Height(4200);
    StartUpPosition(2);
    Frame1.Move(120, 60, 12555, 2895);
    grdOtherHospital.Move(120, 240, 12315, 2535);
    cmdExit.Caption("Exit");
    cmdExit.Move(11160, 3060, 1515, 495);
    cmdExit.Click = [this] { cmdExit_Click(); };
}

void frmListOtherHospital::Form_Load() {
    auto rs = app::Connection().Open("Medicare..Medic_ConfinementinOtherHospital " + db::Quote(idNum_));
    // With no rows the grid is neither bound nor enabled here.
    if (rs.RecordCount() > 0) {
        grdOtherHospital.Enabled(true);
        BindRows(grdOtherHospital, rs);
    }
    // Runs after the binding and for an empty result too, so the headings appear either way.
    Grid_Init();
}

void frmListOtherHospital::Grid_Init() {
    grdOtherHospital.Cols(8);
    grdOtherHospital.FormatString(
        "|<Member # |<Confinement Period |<Hospital Name |>Room and Board |>Drugs |>Others |>OR Fee");
    // One width per column, 0 to 7: another column needs Cols, the heading string, this array and
    // the loop bound changed together.
    const int widths[] = {200, 1500, 2000, 3000, 1500, 1500, 1500, 1500};
    for (int c = 0; c < 8; ++c)
        grdOtherHospital.ColWidth(c, widths[c]);
}

} // namespace lookup
