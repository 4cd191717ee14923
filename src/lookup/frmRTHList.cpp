/*
 * Fills a grid with the rows of Medic_CheckRTHClaims when the window loads, then lays out its
 * columns. The layout has to follow the binding, because it also numbers the rows that the binding
 * brought in.
 */
#include "lookup/frmRTHList.h"

#include <string>

#include "app/Shared.h"
#include "lookup/GridRows.h"

namespace lookup {

frmRTHList::frmRTHList() : ui::Form("frmRTHList") {
    Caption("Returned To Hospital");
    // As wide as the columns of a returned claim (names, dates) side by side.
    Move(0, 0, 9500, 5400);
    StartUpPosition(2);
    Frame1.Move(120, 60, 9255, 4155);
    grdRTH.Move(120, 240, 9015, 3795);
    grdRTH.SelectionMode(1);
    Picture1.Move(0, 4290, 9500, 615);
    cmdExit.Caption("Exit");
    cmdExit.Move(7920, 90, 1335, 420);
    cmdExit.Click = [this] { cmdExit_Click(); };
}

void frmRTHList::Form_Load() {
    LoadGrid();
    Grid_Init();
}

void frmRTHList::LoadGrid() {
    auto rs = app::Connection().Open("Medicare..Medic_CheckRTHClaims");
    if (rs.RecordCount() > 0) {
        grdRTH.Enabled(true);
        BindRows(grdRTH, rs);
    }
}

void frmRTHList::Grid_Init() {
    grdRTH.Cols(7);
    grdRTH.FormatString("<# |<Adm. # |<Patient Name |^Member # |^Confinement Date |>Claims |^Days");
    // The width of 0 hides the seventh column, Days.
    const int widths[] = {275, 800, 2500, 1600, 2400, 1000, 0};
    for (int c = 0; c < 7; ++c)
        grdRTH.ColWidth(c, widths[c]);
    // Row 0 holds the headings, so the first claim gets number 1.
    for (int r = 1; r < grdRTH.Rows(); ++r)
        grdRTH.TextMatrix(r, 0, std::to_string(r));
}

} // namespace lookup
