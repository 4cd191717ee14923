/*
 * Lists the claims of a chosen kind and period, lets the clerk mark them for purging and deletes
 * marked ones singly or all together. A search fills the grid and reads, in the same snapshot, the
 * stamps of each listed claim and of its mark. Tagging and Delete All check those stamps inside
 * their transactions, so a change made elsewhere since the search refuses the step; the single
 * delete goes by the answer of PurgeData instead. Tagging updates just the one cell, while a
 * finished delete runs the search again.
 */
#include "admin/frmPurging.h"

#include <vector>

#include "app/AdditionalClass.h"
#include "app/AuditLog.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "lookup/GridRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/HandOver.h"
#include "print/frmView.h"

namespace admin {

namespace {

// Positions in kFormat, counted from the blank column 0: Marked is 1, ADM # is 2, Hosp # is 3 and
// Full Name is 4. A column moved there must be moved here too.
enum Column { ColMark = 1, ColIdNum = 2, ColName = 4 };

// A listed claim, and its mark for purging, as the message names them to the clerk of this list.
db::StampedRecord ListedClaim(const std::string& idNum) {
    // The reading of the stamps and the check in Delete All both build the claim here, so that
    // they ask about the same record.
    db::StampedRecord r = db::StampedRecord::Claim(idNum);
    r.name = "Claim " + rt::Trim(idNum);
    r.noun = "list";
    return r;
}

// A line of the box of kinds and the code the search sends for it. The place in kKinds is the list
// index: index 0 sends 5 and index 1 sends 1, so the box must keep the order of the table.
struct Kind {
    const char* text;
    std::int16_t code;
};
constexpr Kind kKinds[] = {{"ALL ITEMS MARKED FOR PURGING", 5},
                           {"FULLY PAID PATIENTS", 1},
                           {"MEDICARE REFUNDABLE", 2},
                           {"UNDER PAYMENT", 3},
                           {"DISAPPROVED CLAIMS", 4}};

constexpr const char* kFormat =
    " |Marked|ADM #    |Hosp #   |Full Name                             |Confinement                  ";

} // namespace

frmPurging::frmPurging() : ui::Form("frmPurging") {
    Caption("Purging");
    Move(0, 0, 11400, 7800);
    StartUpPosition(2);
    cmbPurging.Move(120, 120, 4000, 315);
    lblStart.Caption("Start Date");
    lblStart.Move(4300, 165, 900, 255);
    DTstart.Move(5220, 120, 1500, 315);
    lblEnd.Caption("End Date");
    lblEnd.Move(6840, 165, 900, 255);
    DTend.Move(7740, 120, 1500, 315);
    lblName.Caption("LastName");
    lblName.Move(120, 585, 900, 255);
    txtName.Move(1080, 540, 3040, 315);
    cmdSearch.Caption("&Start Search");
    cmdSearch.Move(4300, 500, 1500, 400);
    fraList.Caption("Repords to Purge");
    fraList.Move(120, 1020, 11055, 5400);
    gridPurging.Move(120, 240, 10815, 5040);
    gridPurging.SelectionMode(1);
    cmdTag.Caption("&Tag Selected");
    cmdTag.Move(120, 6600, 1500, 420);
    cmdDelete.Caption("&Delete");
    cmdDelete.Move(1740, 6600, 1500, 420);
    cmdDeleteAll.Caption("Delete &All");
    cmdDeleteAll.Move(3360, 6600, 1500, 420);
    cmdReport.Caption("&Deleted Rep.");
    cmdReport.Move(4980, 6600, 1500, 420);
    cmdClose.Caption("&Close");
    cmdClose.Move(9675, 6600, 1500, 420);

    cmdSearch.Click = [this] { cmdSearch_Click(); };
    cmdTag.Click = [this] { cmdTag_Click(); };
    gridPurging.DblClick = [this] { cmdTag_Click(); };
    gridPurging.KeyDown = [this](int& k, int) {
        if (k == ui::vbKeyReturn) {
            k = 0;
            cmdTag_Click();
        }
    };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdDeleteAll.Click = [this] { cmdDeleteAll_Click(); };
    cmdReport.Click = [this] { cmdReport_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

// Puts the window in its starting state: the first kind chosen, both dates at today with no later
// one allowed, and a grid of the heading and one blank row, which leaves the tag and delete
// buttons off.
void frmPurging::Init_Table() {
    cmbPurging.Clear();
    for (const Kind& k : kKinds)
        cmbPurging.AddItem(k.text);
    cmbPurging.ListIndex(0);
    const rt::DateTime today = rt::Today();
    DTend.MaxDate(today);
    DTend.Value(today);
    DTstart.MaxDate(today);
    DTstart.Value(today);
    cmdReport.Visible(app::EmployeeCode() == "0583");
    gridPurging.Clear();
    gridPurging.FormatString(kFormat);
    gridPurging.Rows(2);
    EnableActions();
}

// The selected row if it holds a claim, else 0, which can stand for "none" because row 0 is the
// heading. The column test covers ColName as well, since cmdDelete_Click reads the name from the
// row returned.
int frmPurging::ClaimRow() const {
    const int r = gridPurging.Row();
    if (r < 1 || r >= gridPurging.Rows() || gridPurging.Cols() <= ColName) return 0;
    return rt::Trim(gridPurging.TextMatrix(r, ColIdNum)).empty() ? 0 : r;
}

// Tagging and deleting need a claim of the list: with none listed they are off.
void frmPurging::EnableActions() {
    bool any = false;
    for (int r = 1; r < gridPurging.Rows() && gridPurging.Cols() > ColIdNum; ++r)
        any = any || !rt::Trim(gridPurging.TextMatrix(r, ColIdNum)).empty();
    cmdTag.Enabled(any);
    cmdDelete.Enabled(any);
    cmdDeleteAll.Enabled(any);
}

void frmPurging::cmdSearch_Click() {
    // With no kind chosen in the box, PurgeType keeps its last value.
    if (cmbPurging.ListIndex() >= 0) PurgeType = kKinds[cmbPurging.ListIndex()].code;
    Load_Marked();
}

void frmPurging::Load_Marked() {
    MousePointer(ui::vbHourglass);
    // The list and the stamps of its claims and marks, as of one moment.
    app::ReadSnapshot snapshot;
    // Stamps of the previous list are dropped first, so that the later checks go by the claims now
    // shown.
    stamps_.Forget();
    auto rs = app::Connection().Open(
        "Medicare.dbo.Medic_PatientLoadForPurging " + db::Quote(rt::Format(DTstart.Value(), "MM/dd/yyyy")) +
        ", " + db::Quote(rt::Format(DTend.Value(), "MM/dd/yyyy")) + ", " +
        db::Quote(std::to_string(PurgeType)) + ", " + db::Quote(txtName.Text()) + " ");
    gridPurging.FormatString(kFormat);
    if (rs.IsEOF()) {
        // The snapshot ends before the message, so it is not held open while the clerk reads it.
        snapshot.End();
        gridPurging.Clear();
        gridPurging.Rows(2);
        gridPurging.FormatString(kFormat);
        MousePointer(ui::vbDefault);
        EnableActions();
        ui::MsgBox("No record found.", ui::vbInformation, "Message");
        return;
    }
    lookup::BindRows(gridPurging, rs);
    std::vector<db::StampedRecord> listed;
    for (int r = 1; r < gridPurging.Rows() && gridPurging.Cols() > ColIdNum; ++r)
        if (const std::string id = rt::Trim(gridPurging.TextMatrix(r, ColIdNum)); !id.empty()) {
            // Two records for each claim, so three listed claims ask for six stamps. Tagging
            // checks the mark alone; Delete All checks both.
            listed.push_back(db::StampedRecord::PurgingMark(id));
            listed.push_back(ListedClaim(id));
        }
    stamps_.Read(app::Connection(), listed);
    snapshot.End();
    gridPurging.FormatString(kFormat);
    MousePointer(ui::vbDefault);
    EnableActions();
}

void frmPurging::cmdTag_Click() {
    if (!app::ValidatedWhenAsked("Tag Selected")) return;
    const int r = ClaimRow();
    if (r == 0) return;
    const std::string idNum = gridPurging.TextMatrix(r, ColIdNum);
    if (ui::MsgBox("Are sure you want to Tag/Untaged this record for purging?", ui::vbYesNo | ui::vbQuestion,
                   "QUESTION") != ui::vbYes) {
        ui::MsgBox("Cancelled", ui::vbOKOnly);
        return;
    }
    // The direction comes from the cell shown, not from the database: an empty mark stores '1' and
    // a filled one stores '0'. The stamp check below is what keeps this from acting on an outdated
    // mark.
    const bool tag = rt::Trim(gridPurging.TextMatrix(r, ColMark)).empty();
    db::Connection& c = app::Connection();
    try {
        // The update, its log entry and the stamp stand or fall together: an error before the
        // commit leaves none of them.
        db::Transaction t(c);
        c.Execute("Update Medicare..tbMedPatient Set  ForPurging = " + db::Quote(tag ? "1" : "0") +
                  ", UpdateUserID = " + db::Quote(app::EmployeeCode()) +
                  " Where IdNum = " + db::Quote(idNum));
        app::InsertLog(app::EmployeeCode(), tag ? "Tagged for purging" : "Untagged for purging", idNum);
        // The list says which way the mark goes: refused when another workstation moved it since.
        stamps_.Saved(c, db::StampedRecord::PurgingMark(idNum));
        t.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical, "Message");
        return;
    }
    // Reached only after the commit, so the cell shows what was stored. The list is not read
    // again: a claim untagged under "ALL ITEMS MARKED FOR PURGING" stays in view until the next
    // search.
    gridPurging.TextMatrix(r, ColMark, tag ? "*" : "");
}

void frmPurging::cmdDelete_Click() {
    if (!app::ValidatedWhenAsked("Delete (Purging)")) return;
    const int r = ClaimRow();
    // A row without the mark is passed over silently, as is a selection that holds no claim.
    if (r == 0 || gridPurging.TextMatrix(r, ColMark) != "*") return;
    const std::string idNum = gridPurging.TextMatrix(r, ColIdNum);
    const std::string name = gridPurging.TextMatrix(r, ColName);
    if (ui::MsgBox("Permanently delete this record?", ui::vbYesNo | ui::vbQuestion, "Message") != ui::vbYes) {
        ui::MsgBox("Cancelled", ui::vbInformation);
        return;
    }
    // The server purges the claim only while it is still tagged: the list may be older than another
    // clerk's untagging.
    if (app::AdditionalObject().PurgeData(idNum))
        ui::MsgBox(name + " was successfully deleted", ui::vbInformation);
    else
        ui::MsgBox(name + " is no longer tagged for purging and was not deleted.", ui::vbExclamation);
    // Run after either answer, so that the list shows the present state. It takes the kind, dates
    // and name now in the boxes, which may differ from those of the list just used.
    cmdSearch_Click();
}

void frmPurging::cmdDeleteAll_Click() {
    if (!app::ValidatedWhenAsked("Delete All")) return;
    if (ui::MsgBox("Permanently delete this all marked record?", ui::vbYesNo | ui::vbQuestion, "Message") !=
        ui::vbYes) {
        ui::MsgBox("Cancelled", ui::vbInformation);
        return;
    }
    // The claims come from the marks in the grid, so one tagged elsewhere since the search is not
    // included. With no mark shown the loop below has nothing to do and the message counts 0.
    std::vector<std::string> marked;
    const int rows = gridPurging.Rows();
    for (int r = 1; r < rows; ++r)
        if (gridPurging.Cols() > ColIdNum && gridPurging.TextMatrix(r, ColMark) == "*")
            marked.push_back(gridPurging.TextMatrix(r, ColIdNum));
    // All of them or none: a failure part-way leaves every claim as it was.
    int purged = 0;
    try {
        db::Connection& c = app::Connection();
        db::Transaction t(c);
        for (const std::string& idNum : marked) {
            // Refused, all of it, when another workstation moved a mark or saved a claim since the list:
            // nothing is purged unseen.
            stamps_.Saved(c, db::StampedRecord::PurgingMark(idNum));
            stamps_.Saved(c, ListedClaim(idNum));
            // A false answer is not an error: the claim is just not counted and the loop goes on.
            // Three marked claims with one false answer are reported as 2.
            if (app::AdditionalObject().PurgeData(idNum)) ++purged;
        }
        t.Commit();
    } catch (const db::Error& e) {
        // The list stays as the clerk saw it.
        ui::MsgBox(std::string("ERROR : ") + e.what() + "\nNo record was deleted.", ui::vbCritical, "Message");
        return;
    }
    ui::MsgBox(std::to_string(purged) + "  Record Deleted!", ui::vbInformation, "Message");
    cmdSearch_Click();
}

void frmPurging::cmdReport_Click() {
    // The period is read from the date boxes at this moment, not from the last search, and the
    // kind and name play no part.
    auto& view = print::HandOver();
    view.WhatReport = 26;
    // The deleted-records report counts from the first case, with no previous month.
    view.PrepareSummaryLogBook(rt::Format(DTstart.Value(), "MM/dd/yyyy"),
                               rt::Format(DTend.Value(), "MM/dd/yyyy"), "1", 0);
    view.Show(ui::vbModal);
}

} // namespace admin
