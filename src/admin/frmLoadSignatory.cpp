/*
 * Two windows work together here: one takes a signatory code, shows the name it belongs to and
 * opens the report view, and the other lists signatories and writes the chosen code and name
 * straight into the first one's boxes. A typed code is looked up when the focus leaves its box,
 * while a picked one arrives with its name. Both windows read through Medic_LoadSignatory, passing
 * 'Code' for a typed code and 'Name' for the list. ReportType, UserID and TempIDNum must be set
 * before Print is pressed, since they go to the view as they stand.
 */
#include "admin/frmLoadSignatory.h"

#include "app/Shared.h"
#include "lookup/GridRows.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "print/HandOver.h"
#include "print/frmView.h"

namespace admin {

// ---- the print window ----

frmLoadSignatory::frmLoadSignatory() : ui::Form("frmLoadSignatory") {
    Caption("Search Signatory");
    Move(0, 0, 6300, 1800);
    StartUpPosition(2);
    lblSearch.Caption("Search Signatory:");
    lblSearch.Move(120, 180, 1500, 255);
    txtAsignatoryCode.Move(1680, 120, 800, 315);
    cmdsearch.Caption("...");
    cmdsearch.Move(2520, 120, 420, 315);
    txtSignatory.Move(3000, 120, 3075, 315);
    // The name shows whom the code names; the form itself only receives the code.
    txtSignatory.Locked(true);
    cmdPrint.Caption("Print");
    cmdPrint.Move(4800, 720, 1275, 420);
    cmdPrint.TabIndex(0);
    txtAsignatoryCode.TabIndex(1);
    cmdsearch.TabIndex(2);
    txtSignatory.TabIndex(3);

    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdsearch.Click = [] { ui::Forms::Get<frmSignatoryList>().Show(ui::vbModal); };
    // Cancelling keeps the focus in the box, so the flag is the reverse of the look-up's result.
    // An empty code counts as valid and lets the clerk leave.
    txtAsignatoryCode.Validate = [this](bool& cancel) { cancel = !LookUpCode(); };
    // Enter leaves for Print as Tab does: the code is looked up on the way, and an unknown one keeps the clerk
    // in the box with the reason.
    txtAsignatoryCode.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        cmdPrint.SetFocus();
    };
}

void frmLoadSignatory::Form_Load() {
    txtAsignatoryCode.Text("");
    txtSignatory.Text("");
    cmdPrint.SetFocus();
}

// A returned row is not enough: its trimmed Code must equal the typed one exactly, so for "12" a
// row "123" is passed over and a row "12 " is taken.
bool frmLoadSignatory::LookUpCode() {
    const std::string code = rt::Trim(txtAsignatoryCode.Text());
    if (code.empty()) {
        txtSignatory.Text("");
        return true;
    }
    auto rs = app::Connection().Open("Medicare..Medic_LoadSignatory " + db::Quote(code) + ", 'Code'");
    for (; !rs.IsEOF(); rs.MoveNext())
        if (rt::Trim(rs.Fields("Code").Text()) == code) {
            txtSignatory.Text(rs.Fields("Name").Text());
            return true;
        }
    // Cleared so that the name of an earlier code never stands beside an unknown one;
    // cmdPrint_Click goes by the empty name.
    txtSignatory.Text("");
    ui::MsgBox("No signatory has the code " + code + ".", ui::vbExclamation, "Message");
    return false;
}

void frmLoadSignatory::cmdPrint_Click() {
    // The form carries the signatory it is printed with: it is not printed without one.
    if (rt::Trim(txtAsignatoryCode.Text()).empty() || rt::Trim(txtSignatory.Text()).empty()) {
        // A code still without a name gets one more look-up. A failed one has already told the
        // clerk why, so nothing more is said.
        if (!rt::Trim(txtAsignatoryCode.Text()).empty() && !LookUpCode()) return;
        if (rt::Trim(txtSignatory.Text()).empty()) {
            ui::MsgBox("Choose a signatory first.", ui::vbInformation, "Message");
            return;
        }
    }
    auto& view = print::HandOver();
    view.WhatReport = 87;
    view.ReportType = ReportType;
    view.SignatoryID = txtAsignatoryCode.Text();
    view.UserID = UserID;
    view.IdNum = TempIDNum;
    view.PatientName.clear();
    view.Show(ui::vbModal);
}

// ---- the pick-list ----

frmSignatoryList::frmSignatoryList() : ui::Form("frmSignatoryList") {
    Caption("Signatory List");
    Move(0, 0, 8700, 6000);
    StartUpPosition(2);
    lblSearch.Caption("Search:");
    lblSearch.Move(120, 180, 800, 255);
    txtSearch.Move(960, 120, 5500, 315);
    txtSearch.TabIndex(0);
    cmdSearch(0).Caption("Search");
    cmdSearch(0).Move(6600, 90, 1275, 375);
    fraList.Caption("List of Signatories");
    fraList.Move(120, 600, 8355, 4335);
    flxSignatory.Move(120, 240, 8115, 3975);
    flxSignatory.SelectionMode(1);
    cmdSelect.Caption("Select");
    cmdSelect.Move(7200, 5040, 1275, 420);

    txtSearch.Change = [this] { LoadSignatoryList(rt::Trim(txtSearch.Text()), "Name"); };
    cmdSearch(0).Click = [this] { LoadSignatoryList(rt::Trim(txtSearch.Text()), "Name"); };
    cmdSelect.Click = [this] { cmdSelect_Click(); };
    flxSignatory.DblClick = [this] { cmdSelect_Click(); };
}

void frmSignatoryList::Form_Load() {
    LoadSignatoryList(rt::Trim(txtSearch.Text()), "Name");
    FormatSignatoryGrid();
    txtSearch.Text(""); // a search left from before: the list loads again, in full
    cmdSearch(0).Enabled(true);
}

void frmSignatoryList::FormatSignatoryGrid() {
    flxSignatory.Cols(6);
    // Width 0 hides column 0. Columns 1 and 2 are the code and the name that cmdSelect_Click reads
    // back.
    const int widths[] = {0, 800, 3300, 1800};
    for (int c = 0; c < 4; ++c)
        flxSignatory.ColWidth(c, widths[c]);
}

void frmSignatoryList::LoadSignatoryList(const std::string& search, const std::string& field) {
    auto rs = app::Connection().Open("Medicare..Medic_LoadSignatory " + db::Quote(search) + ", " +
                                     db::Quote(field));
    if (rs.IsEOF()) {
        // Two rows are the heading and one blank line, on which cmdSelect_Click finds no code and
        // chooses nothing.
        flxSignatory.Clear();
        flxSignatory.Rows(2);
        return;
    }
    FormatSignatoryGrid();
    lookup::BindRows(flxSignatory, rs);
    FormatSignatoryGrid();
}

void frmSignatoryList::cmdSelect_Click() {
    const int r = flxSignatory.Row();
    if (r >= 1 && r < flxSignatory.Rows() && flxSignatory.Cols() > 2) {
        const std::string code = rt::Trim(flxSignatory.TextMatrix(r, 1));
        if (!code.empty()) {
            auto& print = ui::Forms::Get<frmLoadSignatory>();
            // Code and name are set as a pair, which lets cmdPrint_Click go ahead without a
            // look-up. With no usable row both boxes keep what they had, and the list closes all
            // the same.
            print.txtAsignatoryCode.Text(code);
            print.txtSignatory.Text(rt::Trim(flxSignatory.TextMatrix(r, 2)));
        }
    }
    Unload();
}

} // namespace admin
