/*
 * Fills a grid with the claim statuses a stored procedure returns for StartDate to EndDate, and
 * passes the same two dates to the report viewer when Print is clicked. Both dates must be set
 * before the form loads, because loading runs the query at once and then lays out the columns.
 */
#include "accounts/frmStatusofClaims.h"

#include "app/ListTable.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "print/HandOver.h"
#include "print/frmView.h"

namespace accounts {

frmStatusofClaims::frmStatusofClaims() : ui::Form("frmStatusofClaims") {
    Caption("Claim Status");
    Width(11790);
    Height(6870);
    // The title band spans the window from edge to edge, its caption where it always stood.
    Picture1.Move(0, 0, ScaleWidth(), 675);
    Label1.Caption("List Of Claim Status");
    Label1.Move(180, 120, 11205, 435);
    Frame1.Move(30, 660, 11595, 4845);
    grdClaimStatus.Move(60, 210, 11445, 4545);
    grdClaimStatus.FixedCols(0);
    cmdPrint.Caption("Print");
    cmdPrint.Move(8460, 5610, 1395, 765);
    cmdExit.Caption("Exit");
    cmdExit.Move(10050, 5610, 1395, 765);
    cmdExit.Cancel(true);
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdExit.Click = [this] { Unload(); };
}

void frmStatusofClaims::Form_Load() {
    LoadClaimStatus();
    // Comes after the load, so headings and widths go onto the grid as the query left it, with
    // rows or without.
    FormatClaimStatusGrid();
}

void frmStatusofClaims::LoadClaimStatus() {
    grdClaimStatus.Clear();
    grdClaimStatus.FixedCols(0);
    db::Recordset rs =
        app::Connection().Open("Medicare..Medic_ClaimStatus " + db::Quote(StartDate) + "," + db::Quote(EndDate));
    if (rs.RecordCount() > 0) {
        grdClaimStatus.DataSource(app::ListTable(rs));
        grdClaimStatus.Enabled(true);
    } else {
        // Row 0 carries the headings, so two rows leave one blank line under them when the period
        // has no claims.
        grdClaimStatus.Rows(2);
    }
}

void frmStatusofClaims::FormatClaimStatusGrid() {
    grdClaimStatus.FormatString("<Adm. Number |^Transmital Date |^Processed Date |^PHIC Received Date |^Reason Denied");
    grdClaimStatus.Cols(5);
    const int widths[] = {1500, 2000, 2000, 2000, 4000};
    for (int c = 0; c < 5; ++c)
        grdClaimStatus.ColWidth(c, widths[c]);
}

void frmStatusofClaims::cmdPrint_Click() {
    ui::SetMousePointer(ui::vbHourglass);
    auto& v = print::HandOver();
    v.WhatReport = 41;
    v.StartDate = StartDate;
    v.EndDate = EndDate;
    ui::SetMousePointer(ui::vbDefault);
    // The viewer gets its report number and dates before this call, since a modal Show returns
    // only once the window is closed.
    v.Show(ui::vbModal);
}

} // namespace accounts
