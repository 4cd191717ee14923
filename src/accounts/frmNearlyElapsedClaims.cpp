/*
 * Lists the claims that Medic_CheckNearlyElapsedClaims returns for the chosen member type and
 * starts data entry or printing from them. Choosing a type runs LoadGrid and then Grid_Init, in
 * that order, because the row numbers and the enabled buttons depend on the loaded rows. The row
 * actions take their claim from CurrentIdNum, while the elapsed list is printed for strtype, the
 * type last loaded.
 */
#include "accounts/frmNearlyElapsedClaims.h"

#include "app/ListTable.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/WindowRequests.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "suite/MemberTypeChoice.h"
#include "print/HandOver.h"
#include "print/frmView.h"

namespace accounts {

frmNearlyElapsedClaims::frmNearlyElapsedClaims() : ui::Form("frmNearlyElapsedClaims") {
    Caption("Nearly Elapsed Patient");
    Width(10080);
    Height(6600);
    Label1.Caption("Search by Medicare Type");
    Label1.Move(120, 180, 2000, 255);
    cmbType.Move(2160, 120, 3000, 315);
    grdElapsed.Move(120, 540, 9735, 4215);
    grdElapsed.SelectionMode(1);
    // Holds a reference to the button, so the loop sets up the form's own controls and not copies.
    struct Pic {
        ui::CommandButton& b;
        const char* picture;
        const char* tip;
        int left;
    };
    // Left edges are 660 apart, which leaves a gap of 60 between buttons 600 wide.
    for (const Pic& p : {Pic{cmdDataEntry, "mc.dataentry", "Data Entry", 120},
                         Pic{cmdPart34, "mc.form34", "Print Part 3 and 4", 780},
                         Pic{cmdTransmittal, "mc.transmittal", "Transmittal Report", 1440},
                         Pic{cmdPrint, "print", "", 2100}, Pic{cmdExit, "mc.manualposting", "Exit", 2760}}) {
        p.b.Picture(ui::LoadPicture(p.picture));
        p.b.ToolTipText(p.tip);
        p.b.Move(p.left, 4860, 600, 600);
    }
    cmdPrintElapse.Caption("&Print");
    cmdPrintElapse.Move(7080, 4980, 1335, 495);
    cmdClose.Caption("&Close");
    cmdClose.Move(8520, 4980, 1335, 495);
    cmdClose.Cancel(true);

    cmbType.Click = [this] {
        LoadGrid();
        Grid_Init();
    };
    cmbType.Change = [this] {
        LoadGrid();
        Grid_Init();
    };
    cmdDataEntry.Click = [this] { cmdDataEntry_Click(); };
    cmdPart34.Click = [this] { cmdPart34_Click(); };
    cmdTransmittal.Click = [] { app::ShowWindowByName("frmTransmittalReport"); };
    cmdPrint.Click = [this] { ShowList(62, ""); };
    cmdPrintElapse.Click = [this] { ShowList(76, strtype); };
    cmdExit.Click = [this] { Unload(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmNearlyElapsedClaims::Form_Load() {
    suite::FillMemberTypeList(cmbType, app::Shared().MedicareTypeList.get());
    if (cmbType.ListCount() > 0) {
        cmbType.ListIndex(0); // loads the list
    } else {
        // With no types in the box there is no selection to trigger its handler, so the grid is
        // loaded and given its headings directly.
        LoadGrid();
        Grid_Init();
    }
}

// An empty result empties the list: no earlier type's claim stays to be printed or entered.
void frmNearlyElapsedClaims::LoadGrid() {
    strtype = suite::MemberTypeCode(cmbType);
    db::Recordset rs = app::Connection().Open("Medicare..Medic_CheckNearlyElapsedClaims " + db::Quote(strtype));
    grdElapsed.Clear();
    // Set before the data is bound, keeping column 0 for the row numbers written by Grid_Init.
    grdElapsed.FixedCols(1);
    grdElapsed.DataSource(app::ListTable(rs));
    grdElapsed.Enabled(rs.RecordCount() > 0);
}

void frmNearlyElapsedClaims::Grid_Init() {
    // Six result columns after the row numbers; any further column of the result is kept, unseen.
    const int cols = std::max(7, grdElapsed.Cols());
    grdElapsed.FormatString("<# |<Adm. # |<Patient Name |^Member # |^Confinement Date |>Claims |^Days");
    grdElapsed.Cols(cols);
    const int widths[] = {275, 800, 2500, 1600, 2400, 1000, 1000};
    // A result that gives the grid nine columns keeps all nine, with columns 7 and 8 at width 0; a
    // narrower one is widened to seven.
    for (int c = 0; c < cols; ++c)
        grdElapsed.ColWidth(c, c < 7 ? widths[c] : 0);
    // A row without an admission number gets no row number, so an empty list shows none.
    for (int r = 1; r < grdElapsed.Rows(); ++r)
        grdElapsed.TextMatrix(r, 0, grdElapsed.TextMatrix(r, 1).empty() ? "" : std::to_string(r));
    EnableRowButtons();
}

// The heading row, a row outside the grid and a grid without column 1 all give "", which the
// callers take as nothing to do.
std::string frmNearlyElapsedClaims::CurrentIdNum() const {
    const int r = grdElapsed.Row();
    if (r < 1 || r >= grdElapsed.Rows() || grdElapsed.Cols() < 2) return {};
    return grdElapsed.TextMatrix(r, 1);
}

// Looking at the first data row is enough to tell whether the list has a claim. The current row
// may differ, so each handler still checks its own number.
void frmNearlyElapsedClaims::EnableRowButtons() {
    const bool any = grdElapsed.Rows() > 1 && !grdElapsed.TextMatrix(1, 1).empty();
    cmdDataEntry.Enabled(any);
    cmdPart34.Enabled(any);
}

void frmNearlyElapsedClaims::cmdDataEntry_Click() {
    const std::string id = CurrentIdNum();
    if (id.empty()) return;
    app::ShowWindowByName("frmDirect", {{"IdNum", id}});
}

// Prepared and labelled in the name of the user who encoded the claim, as its other printings are.
void frmNearlyElapsedClaims::cmdPart34_Click() {
    const std::string id = CurrentIdNum();
    if (rt::Trim(id).empty()) return;
    const std::string user = rt::Trim(app::GetClaimUserID(id));
    const std::string args = db::Quote(rt::Trim(id)) + "," + db::Quote(user);
    try {
        db::Connection& c = app::Connection();
        // The three commands are committed together. An error in any of them skips both the commit
        // and the printing, and only the message is shown.
        db::Transaction t(c);
        c.Execute("Medicare..Medic_CreateTempTable " + args);
        // A wholly numeric admission number such as "10452" goes to the first procedure, and one
        // with letters, such as "10452A", to the OP one.
        c.Execute(std::string(rt::IsNumeric(rt::Trim(id)) ? "Medicare..Medic_AutoComputeCharges "
                                                          : "Medicare..Medic_AutoComputeChargesOP ") +
                  args);
        // The count is set to 1, not raised, so printing again leaves it at 1.
        c.Execute("Update Medicare..tbMedActual set CountPrinting = 1 where IDNum = " + db::Quote(rt::Trim(id)));
        t.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical, "Message");
        return;
    }
    // Filled in only after the commit, so the view opens on charges already stored. Both totals
    // are handed over blank, replacing any earlier text.
    auto& v = print::HandOver();
    v.PatientName = app::GetPatientFullName(id);
    v.TotalDeduction = "";
    v.TotalPF = "";
    v.UserID = user;
    v.IdNum = id;
    v.WhatReport = 2;
    v.Show(ui::vbModal);
}

// The type is assigned even when blank, as for list 62, so that one left by an earlier printing is
// not carried over. List 76 gets strtype and so matches the claims on screen.
void frmNearlyElapsedClaims::ShowList(int whatReport, const std::string& type) {
    auto& v = print::HandOver();
    v.strtype = type;
    v.WhatReport = static_cast<int16_t>(whatReport);
    v.Show(ui::vbModal);
}

} // namespace accounts
