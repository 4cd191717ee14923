/*
 * Lists claims of one kind, lets the clerk mark rows and converts the marked ones in a single
 * transaction. A search sets strtype, and GetList then loads the grid, the record stamps and the
 * totals for that kind. Marks are kept as text in the last, zero-width grid column, which
 * double-click, Select All and the conversion share. Before writing, the conversion runs the list
 * query again and checks each claim against its stamp, so the stamps must come from the same load
 * as the rows on screen.
 */
#include "accounts/frmBatchUpdateDeniedClaims.h"

#include <set>
#include <vector>

#include "app/AuditLog.h"
#include "app/ListTable.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"

namespace accounts {

namespace {
// Zero-based grid columns. kIdCol also indexes the recordset's fields when the conversion runs the
// list query again, so the query's column order and the grid's must stay the same.
constexpr int kIdCol = 4, kFlagCol = 13, kBalanceCol = 12;

// A listed claim's denial record, as the message names it to the clerk of this list.
db::StampedRecord ListedDenial(const std::string& idNum) {
    db::StampedRecord r = db::StampedRecord::Denial(idNum);
    r.noun = "list";
    return r;
}
}

frmBatchUpdateDeniedClaims::frmBatchUpdateDeniedClaims() : ui::Form("frmBatchUpdateDeniedClaims") {
    Caption("Batch Update Claims for Denial");
    Width(14400);
    Height(5550);
    Frame1.Move(120, 60, 14055, 4335);
    optUnderPaid0.Caption("Underpaid Claims");
    optUnderPaid0.Move(240, 300, 1935, 255);
    optUnderPaid1.Caption("Unpaid Claims");
    optUnderPaid1.Move(2280, 300, 1935, 255);
    cmbType.Style(ui::vbComboDropdownList);
    cmbType.Move(4320, 240, 2175, 315);
    cmdSearch.Caption("Search");
    cmdSearch.Move(6600, 210, 1215, 375);
    grdClaims.Move(120, 660, 13815, 3135);
    grdClaims.SelectionMode(1);
    grdClaims.FixedCols(0);
    chkSelectAll.Caption("Select All");
    chkSelectAll.Move(240, 3900, 1935, 255);
    frmTotal.Caption("To be converted as SELF-PAY:");
    frmTotal.Move(120, 5160, 14055, 1095);
    const char* captions[] = {"Claims remaining:", "Total Hospital Claim:", "Total Payments:", "Total Balance:"};
    ui::Label* caps[] = {&Label1, &Label2, &Label3, &Label4};
    ui::Label* values[] = {&lblRemaining, &lblClaim, &lblPayment, &lblBalance};
    // Each caption and value pair sits 3450 units right of the one before: for i = 1 the caption
    // starts at 3690 and its value at 5490.
    for (int i = 0; i < 4; ++i) {
        caps[i]->Caption(captions[i]);
        caps[i]->Move(240 + i * 3450, 360, 1800, 255);
        values[i]->Move(2040 + i * 3450, 360, 1500, 255);
    }
    cmdBatchUpdate.Caption("Batch Update");
    cmdBatchUpdate.Move(11280, 4560, 1335, 495);
    Command1.Caption("Exit");
    Command1.Move(12720, 4560, 1335, 495);
    Command1.Cancel(true);
    ImgAccept.Picture(ui::LoadPicture("mc.check"));
    ImgAccept.Visible(false);
    ImgAccept.Move(120, 4500, 240, 240); // hidden; placed so the window is drawn as laid out
    imgEmpty.Picture(ui::LoadPicture("mc.rowempty"));
    imgEmpty.Visible(false);
    imgEmpty.Move(420, 4500, 240, 240);

    // Underpaid claims need a break-down choice as well, so Search stays disabled until cmbType is
    // clicked; unpaid claims can be searched at once.
    optUnderPaid0.Click = [this] {
        cmdSearch.Enabled(false);
        cmbType.Enabled(true);
    };
    optUnderPaid1.Click = [this] {
        cmdSearch.Enabled(true);
        cmbType.Enabled(false);
    };
    cmbType.Click = [this] { cmdSearch.Enabled(true); };
    cmdSearch.Click = [this] { cmdSearch_Click(); };
    grdClaims.DblClick = [this] { grdClaims_DblClick(); };
    chkSelectAll.Click = [this] { chkSelectAll_Click(); };
    cmdBatchUpdate.Click = [this] { cmdBatchUpdate_Click(); };
    Command1.Click = [this] { Unload(); };
}

std::string frmBatchUpdateDeniedClaims::YearCaption() {
    // In 2024 this gives "2022 Downwards". The text is more than a title: the conversion passes
    // the frame's caption to the stored procedure and writes it in the audit row.
    return std::to_string(rt::DateTime::Now().Year() - 2) + " Downwards";
}

void frmBatchUpdateDeniedClaims::Form_Load() {
    Height(5550);
    Frame1.Caption(YearCaption());
    cmbType.Clear();
    cmbType.AddItem("W/ Break Down");
    cmbType.AddItem("W/O Break Down");
    cmbType.ListIndex(-1);
    optUnderPaid0.Value(true);
    cmbType.Enabled(true);
    cmdSearch.Enabled(false);
    frmTotal.Visible(false);
    chkSelectAll.Value(ui::vbUnchecked);
    chkSelectAll.Caption("Select All");
    strtype.clear();
    grdClaims.Clear();
    grdClaims.Rows(2);
    FormatDeniedClaimsGrid();
    ClearClaimSelection();
}

void frmBatchUpdateDeniedClaims::FormatDeniedClaimsGrid() {
    grdClaims.FixedCols(0);
    grdClaims.Cols(14);
    // A width of 0 keeps a column out of view while its text stays readable; the mark column, 13,
    // depends on this.
    const int widths[] = {250, 3400, 1550, 0, 900, 950, 1100, 1100, 800, 800, 800, 800, 1000, 0};
    for (int c = 0; c < 14; ++c)
        grdClaims.ColWidth(c, widths[c]);
}

// The flag text is what the conversion reads; the picture only shows it to the clerk. CellPicture
// works on the current cell, so the row is made current first and the column is set back to what
// it was. The marked row stays current afterwards.
void frmBatchUpdateDeniedClaims::Mark(int row, bool selected) {
    grdClaims.TextMatrix(row, kFlagCol, selected ? "1" : "0");
    const int col = grdClaims.Col();
    grdClaims.Row(row);
    grdClaims.Col(col);
    grdClaims.CellPicture(selected ? ImgAccept.Picture() : imgEmpty.Picture());
}

void frmBatchUpdateDeniedClaims::ClearClaimSelection() {
    for (int r = 1; r < grdClaims.Rows(); ++r)
        if (!grdClaims.TextMatrix(r, kIdCol).empty()) Mark(r, false);
}

void frmBatchUpdateDeniedClaims::cmdSearch_Click() {
    frmTotal.Visible(true);
    if (optUnderPaid1.Value())
        strtype = "1";
    else
        strtype = cmbType.ListIndex() == 0 ? "2" : "0";
    GetList();
}

// An empty result empties the list and shows zero totals: nothing of an earlier kind stays to convert.
void frmBatchUpdateDeniedClaims::GetList() {
    ui::SetMousePointer(ui::vbHourglass);
    grdClaims.Clear();
    // Leaves the heading row and one blank row. Loops over the rows therefore test for an empty
    // claim number before they treat a row as a claim.
    grdClaims.Rows(2);
    grdClaims.FixedCols(0);
    // The list and the stamps of its claims' denial records, as of one moment.
    app::ReadSnapshot snapshot;
    db::Recordset rs =
        app::Connection().Open("Medicare..MedicRep_GetListofDeniedClaims " + db::Quote(strtype));
    grdClaims.DataSource(app::ListTable(rs));
    std::vector<db::StampedRecord> listed;
    for (int r = 1; r < grdClaims.Rows(); ++r)
        if (const std::string id = rt::Trim(grdClaims.TextMatrix(r, kIdCol)); !id.empty())
            listed.push_back(ListedDenial(id));
    // Stamps of the earlier list are dropped first, so a claim is later compared only with its
    // state at this load.
    stamps_.Forget();
    stamps_.Read(app::Connection(), listed);
    snapshot.End();
    FormatDeniedClaimsGrid();
    if (rs.RecordCount() > 0) {
        // Writes "0" and the empty picture into each claim row, because the double-click handler
        // marks a row only when its flag reads "0".
        ClearClaimSelection();
        Height(6870);
    }
    LoadInfo();
    ui::SetMousePointer(ui::vbDefault);
}

void frmBatchUpdateDeniedClaims::LoadInfo() {
    // Uses the same strtype as the list query, so the totals and the rows are for the same kind of
    // claim.
    db::Recordset rs = app::Connection().Open("Medicare..MedicRep_GetTotalOfDeniedClaims " + db::Quote(strtype));
    if (rs.IsEOF()) return;
    lblRemaining.Caption(rs.Fields("ctr").Text());
    lblClaim.Caption("P " + rt::Format(rs.Fields("Claim").ToDouble(), "###,###,##0.00"));
    lblPayment.Caption("P " + rt::Format(rs.Fields("Payments").ToDouble(), "###,###,##0.00"));
    lblBalance.Caption("P " + rt::Format(rs.Fields("Balance").ToDouble(), "###,###,##0.00"));
}

void frmBatchUpdateDeniedClaims::grdClaims_DblClick() {
    const int r = grdClaims.Row();
    if (r < 1 || r >= grdClaims.Rows() || grdClaims.TextMatrix(r, kIdCol).empty()) return;
    // A toggle: "0" becomes marked, and anything else becomes unmarked.
    Mark(r, grdClaims.TextMatrix(r, kFlagCol) == "0");
}

void frmBatchUpdateDeniedClaims::chkSelectAll_Click() {
    const bool all = chkSelectAll.Value() == ui::vbChecked;
    chkSelectAll.Caption(all ? "Unselect All" : "Select All");
    for (int r = 1; r < grdClaims.Rows(); ++r)
        if (!grdClaims.TextMatrix(r, kIdCol).empty()) Mark(r, all);
}

// Asked, validated, and done as one: every marked claim that still qualifies is converted with its audit
// row, a claim paid or denied since it was listed is skipped, and a failure converts none.
void frmBatchUpdateDeniedClaims::cmdBatchUpdate_Click() {
    // strtype is empty until the first search, so the button does nothing before a list has been
    // asked for.
    if (strtype != "1" && strtype != "2" && strtype != "0") return;
    std::vector<std::string> marked;
    // Summed from the balance text in the grid for the question below; the conversion itself sends
    // claim numbers and no amounts.
    rt::Money total;
    for (int r = 1; r < grdClaims.Rows(); ++r)
        if (grdClaims.TextMatrix(r, kFlagCol) == "1" && !grdClaims.TextMatrix(r, kIdCol).empty()) {
            marked.push_back(rt::Trim(grdClaims.TextMatrix(r, kIdCol)));
            total += rt::Money::FromDouble(rt::AmountOrZero(grdClaims.TextMatrix(r, kBalanceCol)));
        }
    if (marked.empty()) {
        GetList();
        return;
    }
    const std::string caption = Frame1.Caption();
    if (ui::MsgBox("Convert " + std::to_string(marked.size()) + " claims, total P " +
                       rt::Format(total, "###,###,##0.00") + ", to denied?",
                   ui::vbYesNo | ui::vbQuestion, "Message") != ui::vbYes)
        return;
    // Validation follows the clerk's yes and comes before the transaction opens, so no transaction
    // is held while someone is being asked.
    if (!app::ValidatedWhenAsked("Batch Update Claims for Denial")) return;
    const std::string procedure =
        strtype == "0" ? "Medicare..Medic_UpdatePDWithoutBreakDown " : "Medicare..Medic_UpdatePaymentDenied ";
    int converted = 0;
    try {
        db::Connection& c = app::Connection();
        db::Transaction t(c);
        // The claim numbers that qualify now, read inside the transaction. With 5 claims marked
        // and 2 of them gone from this set, 3 are converted and 2 are reported as skipped.
        std::set<std::string> still;
        db::Recordset rs = c.Open("Medicare..MedicRep_GetListofDeniedClaims " + db::Quote(strtype));
        for (; !rs.IsEOF(); rs.MoveNext())
            still.insert(rt::Trim(rs.Fields(kIdCol).Text()));
        for (const std::string& id : marked) {
            if (!still.count(id)) continue;
            c.Execute(procedure + db::Quote(id) + ", 1, " + db::Quote(caption) + ", " + db::Quote(app::EmployeeCode()));
            // Refused, all of it, when another workstation saved the claim's denial record since it was listed.
            stamps_.Saved(c, ListedDenial(id));
            app::InsertLog(app::EmployeeCode(), "Adm#: " + id + " - Batch Update Claims for Denial - " + caption, id);
            ++converted;
        }
        t.Commit();
    } catch (const db::ChangedElsewhere& e) {
        // The marks stay as the clerk made them.
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical, "Message");
        // No reload here, because GetList would reset the flags; the general database error below
        // does reload and so loses the marks.
        return;
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what() + "\nNo claim was converted.", ui::vbCritical, "Message");
        GetList();
        return;
    }
    const int skipped = static_cast<int>(marked.size()) - converted;
    ui::MsgBox(std::to_string(converted) + " converted, " + std::to_string(skipped) + " skipped (changed since listed).",
               ui::vbOKOnly | ui::vbInformation, "Message");
    GetList();
}

} // namespace accounts
