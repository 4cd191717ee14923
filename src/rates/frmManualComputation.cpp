/*
 * Lets a clerk spread a package amount over the billed items of an admission, one revenue centre
 * at a time, and keeps the result in medicare..tbmedsoa. Loading fills the list of centres, and
 * choosing a centre fills the item grid, whose amounts are edited through a text box laid over the
 * current cell. An amount is capped at the item's charge and measured against the package together
 * with what is stored for other items, then written in a transaction that also checks the
 * admission's stamp. storedPHIC_ holds the amounts as last loaded or stored, so unsaved edits can
 * be found before the centre changes or the window closes. filling_ silences the grid and box
 * handlers while code, not the clerk, moves cells or sets text.
 */
#include "rates/frmManualComputation.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "app/ListTable.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "rates/PHICDistribution.h"

namespace rates {

namespace {

using Halves = rt::Money::Halves;

// A cell read as an amount: the whole text, grouping allowed; empty or not a number is 0.
rt::Money Amount(std::string_view text) {
    return rt::IsNumeric(text) ? rt::CCur(text) : rt::Money();
}

bool IsZero(rt::Money m) {
    return rt::Format(m, "#######0.00") == "0.00";
}

// One width per grid column, in heading order. Width 0 keeps Location ID, Gross, issenior and
// InitialSenior out of sight, yet the code still reads their cells for keys and discounts, so the
// columns must stay.
const int kItemWidths[10] = {270, 1200, 4200, 1400, 0, 1300, 0, 250, 0, 0};
const char* const kChangesQuestion = "Changes have been made! Do you want to save it?";

// The admission's allocations as a save names them to the clerk: every store of the window checks them.
db::StampedRecord ManualAllocation(const std::string& idNum) {
    // Form_Load reads the stamp of this record and both store paths hand the same record to Saved.
    // The three must build it identically, or a store would be compared with a stamp that was not
    // read.
    return db::StampedRecord::Of("manual allocation", idNum, "claim",
                                 "The manual allocation of claim " + rt::Trim(idNum));
}

} // namespace

frmManualComputation::frmManualComputation() : ui::Form("frmManualComputation") {
    Caption("Manual Computation");
    Width(11400);
    Height(7800);
    StartUpPosition(2);

    lblPackageCaption.Caption("Package:");
    lblPackageCaption.Move(120, 120, 1500, 255);
    lblPackageName.Move(1680, 120, 6000, 255);
    lblPackageAmountCaption.Caption("Package Amount:");
    lblPackageAmountCaption.Move(120, 420, 1500, 255);
    lblPackageAmount.Move(1680, 420, 1800, 255);
    lblAllocatableCaption.Caption("Allocatable Amount:");
    lblAllocatableCaption.Move(3720, 420, 1700, 255);
    lblAllocatableAmount.Move(5460, 420, 1800, 255);
    lblSenior.Caption("w/ Senior Citizen Discount");
    lblSenior.Move(7800, 420, 3300, 255);
    lblSenior.Visible(false);

    grdRevenueCenters.Move(120, 780, 3300, 5415);
    grdManualAllocation.Move(3540, 780, 7620, 5415);
    // The box starts hidden at the grid's corner; ShowAmountEditor moves it over the current cell
    // each time it is opened.
    txtPHICAmount.Move(3540, 780, 1400, 255);
    txtPHICAmount.Visible(false);
    lblTotal.Caption("Total:");
    lblTotal.Move(7800, 6300, 900, 255);
    lblTotalAmount.Move(8760, 6300, 1500, 255);

    lblLegend.Caption("LEGEND:");
    lblLegend.Move(120, 6300, 900, 255);
    ImgSenior.Picture(ui::LoadPicture("mc.rowprint"));
    ImgSenior.Move(1080, 6300, 240, 240);
    lblLegendSenior.Caption("W/ SENIOR CITIZEN DISCOUNT");
    lblLegendSenior.Move(1380, 6300, 2700, 255);
    imgEmpty.Picture(ui::LoadPicture("mc.rowempty"));
    imgEmpty.Move(1080, 6600, 240, 240);
    lblLegendEmpty.Caption("W/O SENIOR CITIZEN DISCOUNT");
    lblLegendEmpty.Move(1380, 6600, 2700, 255);

    cmdAutoAllocate.Caption("&Auto Allocate");
    cmdAutoAllocate.Move(4440, 6900, 1500, 495);
    cmdSave.Caption("&Save");
    cmdSave.Move(6060, 6900, 1500, 495);
    cmdRecompute.Caption("&Recompute");
    cmdRecompute.Move(7680, 6900, 1500, 495);
    cmdExit.Caption("E&xit");
    cmdExit.Style(ui::ButtonStyle::Flat);
    cmdExit.ToolTipText("Exit");
    cmdExit.Move(9300, 6900, 1500, 495);

    grdRevenueCenters.Click = [this] { grdRevenueCenters_Click(); };
    grdManualAllocation.Click = [this] { grdManualAllocation_Click(); };
    // Entering a cell runs the same handler as a click, which is how a row change made by the
    // arrow keys reopens the amount box on the new row.
    grdManualAllocation.EnterCell = [this] { grdManualAllocation_Click(); };
    grdManualAllocation.LeaveCell = [this] { grdManualAllocation_LeaveCell(); };
    grdManualAllocation.DblClick = [this] { grdManualAllocation_DblClick(); };
    txtPHICAmount.Change = [this] { txtPHICAmount_Change(); };
    txtPHICAmount.KeyDown = [this](int& KeyCode, int Shift) { txtPHICAmount_KeyDown(KeyCode, Shift); };
    txtPHICAmount.KeyPress = [this](int& KeyAscii) { txtPHICAmount_KeyPress(KeyAscii); };
    // The amount box is the grid's editor: Tab, a click elsewhere, an arrow and Save store the amount typed
    // as Enter does; Esc gives the typing up and puts the item's amount back.
    txtPHICAmount.CellEditorOf(&grdManualAllocation);
    txtPHICAmount.Committed = [this](bool& Cancel) { txtPHICAmount_Committed(Cancel); };
    cmdAutoAllocate.Click = [this] { cmdAutoAllocate_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdRecompute.Click = [this] { cmdRecompute_Click(); };
    cmdExit.Click = [this] { cmdExit_Click(); };
}

void frmManualComputation::Form_Load() {
    // The stamp is read ahead of the items. Read after them, it would already include a store made
    // elsewhere while the lists were loading, and that store would pass unnoticed.
    stamps_.Forget();
    stamps_.Read(app::Connection(), ManualAllocation(IdNum));
    // Clears what an earlier use of the window left. With no centre shown, ChangedRows reports
    // nothing, so opening the first centre cannot ask about another admission's amounts.
    revenueShown_.clear();
    revenueRow_ = 0;
    storedPHIC_.clear();
    closingAnswered_ = false;
    const std::string id = db::Quote(IdNum);
    // Under a package the items are the bill's: the work table the revenue centres are read from is filled
    // from it afresh (without a package, the tagging fills the compensable items the centres come from).
    if (rt::Trim(PackageID) != "1") {
        db::Transaction transaction(app::Connection());
        app::Connection().Execute("Medicare..Medic_DumpBillItems " + id);
        transaction.Commit();
    }
    // PackageID "1" means no package and selects the other source table. Both queries must return
    // the code first and the name second, because the click handler takes the centre's code from
    // column 0. The grouping lists each code and name pair once, however many items it has.
    std::string sql;
    if (rt::Trim(PackageID) == "1")
        sql = "Select A.RevenueID,B.ItemName from medicare..medic_dumpcompensable a left outer join "
              "build_file..tbcorevenuecode b on a.revenueid = b.revenueid where a.idnum = " +
              id + " and a.revenueid <> 'RA' group by B.ItemName, A.revenueid";
    else
        sql = "Select A.RevenueID,B.ItemName from medicare..medic_dumptable a left outer join "
              "build_file..tbcorevenuecode b on a.revenueid = b.revenueid where a.idnum = " +
              id +
              " and (A.Position = '1' or A.Position = '2' or A.Position = '3' or A.Position = '4' Or "
              "(A.Position = 'N' and A.Code not in (Select ItemID from Billing..tbBillExamListing H where "
              "H.ItemID = A.Code and H.RevenueID = A.RevenueID and NM_MedicareType = '4')) ) and "
              " (A.Revenueid in (Select RevenueID from Build_File..tbcoRevenueCode where LGRP not in ('D', "
              "'S', 'L', 'F')) and A.RevenueID not in ('AA', 'BB', 'TB'))  and a.revenueid <> 'RA' group by "
              "B.ItemName, A.revenueid";
    auto rs = app::Connection().Open(sql);
    // Binding the list may move the current cell; the flag keeps the click handler from loading a
    // centre before the window is ready.
    filling_ = true;
    if (!rs.IsEOF()) {
        grdRevenueCenters.FixedCols(0);
        grdRevenueCenters.DataSource(app::ListTable(rs));
    }
    filling_ = false;
    FormatAllocationGrids();
    // This comes before the first centre is loaded because it may delete the previous allocations,
    // and the items should be read as they stand after that.
    CheckPackageChanged();
    // Opens the first centre when there is one. The row is set with the handlers silenced and the
    // click handler is then called directly, so the centre loads once.
    if (grdRevenueCenters.Rows() > 1 && !rt::Trim(grdRevenueCenters.TextMatrix(1, 0)).empty()) {
        filling_ = true;
        grdRevenueCenters.Row(1);
        filling_ = false;
        grdRevenueCenters_Click();
    }
    txtPHICAmount.Visible(false);
    lblSenior.Visible(app::GetCFAmount(IdNum) > 0);
}

void frmManualComputation::FormatAllocationGrids() {
    ui::ListGrid& g = grdManualAllocation;
    // One heading per column, in the order of the columns.
    g.FormatString("  |Code   |Description                                                                       |PHIC "
                   "Amount          |Location ID|Amount             |Gross|temp | issenior| InitialSenior");
    for (int c = 0; c < 10; ++c)
        g.ColWidth(c, kItemWidths[c]);
    grdRevenueCenters.FormatString("Code|Revenue Center                                ");
}

// The centre whose items are on screen, not the one at the list's current row. When a click is
// handled the list has already moved on, while the amounts still to be stored belong to the
// previous centre.
std::string frmManualComputation::CurrentRevenue() const {
    return revenueShown_;
}

void frmManualComputation::grdRevenueCenters_Click() {
    if (filling_) return;
    ui::ListGrid& r = grdRevenueCenters;
    const int row = r.Row();
    const std::string code = row >= 1 && row < r.Rows() ? rt::Trim(r.TextMatrix(row, 0)) : "";
    if (code != revenueShown_ && !SettleChanges()) {
        // The clerk's amounts could not be stored: they stay on screen with their centre.
        filling_ = true;
        // revenueRow_ is the list row that matches the items on screen. Going back to it under
        // filling_ avoids a second round of the same question.
        if (revenueRow_ >= 1 && revenueRow_ < r.Rows()) r.Row(revenueRow_);
        filling_ = false;
        return;
    }
    txtPHICAmount.Visible(false);
    revenueRow_ = row;
    LoadRevenueItems(code);
    lblTotalAmount.Caption(rt::Format(GetAllocationGridTotal(), "#######0.00"));
}

// The items of the centre. A centre without items shows none: the previous centre's items are never
// stored under this one.
void frmManualComputation::LoadRevenueItems(const std::string& revenueID) {
    ui::ListGrid& g = grdManualAllocation;
    filling_ = true;
    g.Redraw(false);
    // Cutting the grid to its heading row first means a centre without a code or without items
    // ends up empty.
    g.Rows(1);
    revenueShown_ = revenueID;
    if (!revenueID.empty()) {
        auto rs = app::Connection().Open("Medicare..Medic_GetLoadRev " + db::Quote(IdNum) + "," +
                                         db::Quote(app::EmployeeCode()) + "," + db::Quote(revenueID) + "," +
                                         db::Quote(PackageID));
        if (!rs.IsEOF()) {
            g.FixedCols(1);
            g.DataSource(app::ListTable(rs));
            for (int c = 0; c < g.Cols() && c < 10; ++c)
                g.ColWidth(c, kItemWidths[c]);
            for (int r = 1; r < g.Rows(); ++r) {
                SetMark(r, g.TextMatrix(r, colInitialSenior) == "True");
                if (g.TextMatrix(r, colPHIC) == "0") g.TextMatrix(r, colPHIC, "0.00");
                // Charges are rounded to centavos with halves going to the even digit: 12.345
                // becomes 12.34 and 12.355 becomes 12.36.
                g.TextMatrix(r, colAmount,
                             rt::PlainNumber(Amount(g.TextMatrix(r, colAmount)).Rounded(2, Halves::ToEven)));
            }
            // SetMark left the current cell on the last row's mark column. This returns to the
            // first item, in a column that does not open the amount box.
            g.Row(1);
            g.Col(1);
        }
    }
    g.Redraw(true);
    filling_ = false;
    KeepStored();
}

// Takes the grid's present amounts as the baseline for ChangedRows. Grid row r is kept at index r
// - 1, since row 0 is the heading, so the rows must not be reordered or removed without calling
// this again.
void frmManualComputation::KeepStored() {
    const ui::ListGrid& g = grdManualAllocation;
    storedPHIC_.clear();
    for (int r = 1; r < g.Rows(); ++r)
        storedPHIC_.push_back(Amount(g.TextMatrix(r, colPHIC)).Rounded(2, Halves::ToEven));
}

// Compares rounded amounts rather than text, so a stored 100.00 retyped as 100 is no change. Rows
// without an item code are skipped, and a row beyond the baseline counts as changed. With no
// centre shown the result is empty.
std::vector<int> frmManualComputation::ChangedRows() const {
    const ui::ListGrid& g = grdManualAllocation;
    std::vector<int> rows;
    if (CurrentRevenue().empty()) return rows;
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, colItemID).empty()) continue;
        const std::size_t i = static_cast<std::size_t>(r - 1);
        const rt::Money now = Amount(g.TextMatrix(r, colPHIC)).Rounded(2, Halves::ToEven);
        if (i >= storedPHIC_.size() || now != storedPHIC_[i]) rows.push_back(r);
    }
    return rows;
}

// True means the caller may move on: nothing was changed, the clerk chose to drop the changes, or
// they were stored. False means the store was refused or failed, and the caller must keep the
// amounts on screen.
bool frmManualComputation::SettleChanges() {
    const std::vector<int> rows = ChangedRows();
    if (rows.empty()) return true;
    if (ui::MsgBox(kChangesQuestion, ui::vbYesNo | ui::vbQuestion, "") != ui::vbYes) return true;
    return StoreRows(rows);
}

// The picture goes to the current cell, so the cell has to be moved to the mark column and stays
// there afterwards. filling_ is put back to its earlier value instead of false because
// LoadRevenueItems calls this in the middle of its own filling.
void frmManualComputation::SetMark(int row, bool senior) {
    ui::ListGrid& g = grdManualAllocation;
    const bool was = filling_;
    filling_ = true;
    g.Row(row);
    g.Col(colMark);
    g.CellPicture(senior ? ImgSenior.Picture() : imgEmpty.Picture());
    filling_ = was;
}

rt::Money frmManualComputation::GetAllocationGridTotal() const {
    const ui::ListGrid& g = grdManualAllocation;
    rt::Money total;
    for (int r = 1; r < g.Rows(); ++r)
        total = Amount(rt::Format(total + Amount(g.TextMatrix(r, colPHIC)), "#######0.00"));
    return total;
}

// The limit is read back from the label, so CheckPackageChanged must have filled it before any
// store. An empty caption would read as 0 and refuse every positive amount.
rt::Money frmManualComputation::PackageLimit() const {
    return Amount(lblPackageAmount.Caption());
}

// The key of an item row in the statement of account: admission, revenue centre, item and location.
std::string frmManualComputation::KeyOf(int row) const {
    // The one condition by which the stores find, replace and exclude an item's row. A null
    // location is treated as empty, so an item whose location cell is blank still matches its
    // stored row.
    const ui::ListGrid& g = grdManualAllocation;
    return "idnum = " + db::Quote(IdNum) + " and revenueid = " + db::Quote(CurrentRevenue()) +
           " and itemid = " + db::Quote(g.TextMatrix(row, colItemID)) +
           " and isnull(locationid,'') = " + db::Quote(g.TextMatrix(row, colLocation));
}

// What the admission has stored in every centre, less the given rows, which are about to be
// replaced. With a package of 1000, 600 stored and 200 of it on this item, retyping the item as
// 500 gives 400 + 500 = 900 and fits; counting the old 200 as well would give 1100 and refuse it.
rt::Money frmManualComputation::AllocatedOutside(const std::vector<int>& rows) const {
    std::string sql = "select isnull(sum(PhicAmount),0) [PhicAmount] from medicare..tbmedsoa where idnum = " +
                      db::Quote(IdNum);
    for (int r : rows)
        sql += " and not (" + KeyOf(r) + ")";
    auto rs = app::Connection().Open(sql);
    return rs.IsEOF() || rs.Fields("PhicAmount").IsNull() ? rt::Money() : rt::CCur(rs.Fields("PhicAmount"));
}

std::string frmManualComputation::StoredAmount(int row) const {
    auto rs = app::Connection().Open("select isnull(PhicAmount,0) [PhicAmount] from medicare..tbmedsoa where " +
                                     KeyOf(row));
    if (rs.IsEOF()) return "0";
    return rt::PlainNumber(rt::CCur(rs.Fields("PhicAmount")));
}

// With a charge of 150.00, a typed 200 becomes 150.00, while 120 stays as typed. An emptied cell
// becomes 0.00.
void frmManualComputation::CapToCharge(int row) {
    ui::ListGrid& g = grdManualAllocation;
    if (Amount(g.TextMatrix(row, colAmount)) < Amount(g.TextMatrix(row, colPHIC)))
        g.TextMatrix(row, colPHIC, g.TextMatrix(row, colAmount));
    else if (g.TextMatrix(row, colPHIC).empty())
        g.TextMatrix(row, colPHIC, "0.00");
}

void frmManualComputation::grdManualAllocation_Click() {
    if (filling_) return;
    const ui::ListGrid& g = grdManualAllocation;
    if (g.Col() == colPHIC && g.Rows() > 1) {
        ShowAmountEditor();
    } else {
        txtPHICAmount.Visible(false);
        grdManualAllocation.SetFocus();
    }
}

void frmManualComputation::ShowAmountEditor() {
    ui::ListGrid& g = grdManualAllocation;
    // Cell positions are relative to the grid, so the grid's own position is added. The lower
    // bounds keep the box from getting a zero or negative size on a very small cell.
    txtPHICAmount.Move(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), std::max(g.CellWidth() - 30, 30),
                       std::max(g.CellHeight() - 20, 20));
    txtPHICAmount.Visible(true);
    txtPHICAmount.Text(g.TextMatrix(g.Row(), g.Col()));
    txtPHICAmount.SetFocus();
}

// Copies each keystroke into the cell, so the total and ChangedRows see the amount before it is
// stored. The checks keep text set while the box is hidden, or while another column is current,
// out of the grid.
void frmManualComputation::txtPHICAmount_Change() {
    ui::ListGrid& g = grdManualAllocation;
    if (filling_ || !txtPHICAmount.Visible() || g.Rows() <= 1 || g.Col() != colPHIC) return;
    g.TextMatrix(g.Row(), colPHIC, txtPHICAmount.Text());
}

void frmManualComputation::txtPHICAmount_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        ui::ListGrid& g = grdManualAllocation;
        if (g.Rows() <= 1) return;
        // Commit runs before the box is hidden and while the grid is still on the edited row,
        // which is the row the commit handler stores.
        txtPHICAmount.Commit();
        txtPHICAmount.Visible(false);
        g.SetFocus();
        return;
    }
    // Backspace, delete, digits and a single decimal point pass; other keys are swallowed, so a
    // minus sign cannot be typed.
    if (KeyAscii == 8 || KeyAscii == 127 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    if (KeyAscii == '.' && txtPHICAmount.Text().find('.') == std::string::npos) return;
    KeyAscii = 0;
}

// The item's amount as typed, at most its charge, stored (or refused, the cell back at what is stored); the
// box shows what the cell then holds.
void frmManualComputation::txtPHICAmount_Committed(bool&) {
    ui::ListGrid& g = grdManualAllocation;
    if (g.Rows() <= 1 || g.Row() < 1 || g.Row() >= g.Rows() || g.Col() != colPHIC) return;
    CapToCharge(g.Row());
    SaveManualAllocation();
    // Showing the stored amount would otherwise fire the change handler and write the text back
    // into the cell.
    const bool was = filling_;
    filling_ = true;
    txtPHICAmount.Text(g.TextMatrix(g.Row(), colPHIC));
    filling_ = was;
    lblTotalAmount.Caption(rt::Format(GetAllocationGridTotal(), "#######0.00"));
}

void frmManualComputation::txtPHICAmount_KeyDown(int& KeyCode, int) {
    ui::ListGrid& g = grdManualAllocation;
    if (KeyCode != ui::vbKeyDown && KeyCode != ui::vbKeyUp) return;
    const bool down = KeyCode == ui::vbKeyDown;
    KeyCode = 0;
    if (down && g.Row() >= g.Rows() - 1) return; // the last row: the editor stays
    // Focus moves to the grid before the row does: leaving the box commits the amount, and the
    // commit handler works on the grid's current row. Changing the row first would store against
    // the wrong item.
    g.SetFocus();
    // Up on the first item gives the same row, so no cell is entered and the box has to be
    // reopened by hand.
    const int target = down ? g.Row() + 1 : std::max(1, g.Row() - 1);
    if (target != g.Row())
        g.Row(target); // entering the cell reopens the editor
    else
        ShowAmountEditor();
}

void frmManualComputation::grdManualAllocation_LeaveCell() {
    if (filling_) return;
    ui::ListGrid& g = grdManualAllocation;
    if (g.Row() >= 1 && g.Row() < g.Rows() && g.TextMatrix(g.Row(), colPHIC).empty())
        g.TextMatrix(g.Row(), colPHIC, "0.00");
    lblTotalAmount.Caption(rt::Format(GetAllocationGridTotal(), "#######0.00"));
}

// Switches the senior discount of an item that did not arrive with it. Switching on sets the
// amount to the gross less 20 percent, so 500.00 becomes 400.00; switching off restores the full
// gross. The change is made in the grid and is capped at the charge when it is stored.
void frmManualComputation::grdManualAllocation_DblClick() {
    ui::ListGrid& g = grdManualAllocation;
    const int r = g.Row();
    if (r < 1 || r >= g.Rows() || g.TextMatrix(r, colInitialSenior) == "True") return;
    g.Redraw(false);
    const rt::Money gross = Amount(g.TextMatrix(r, colGross));
    if (g.TextMatrix(r, colSenior) == "True") {
        g.TextMatrix(r, colSenior, "False");
        SetMark(r, false);
        g.TextMatrix(r, colPHIC, rt::PlainNumber(gross.Rounded(2, Halves::ToEven)));
    } else {
        g.TextMatrix(r, colSenior, "True");
        SetMark(r, true);
        g.TextMatrix(r, colPHIC, rt::PlainNumber(gross - gross.MulDiv(20, 100, 2, Halves::ToEven)));
    }
    g.Redraw(true);
    lblTotalAmount.Caption(rt::Format(GetAllocationGridTotal(), "#######0.00"));
}

void frmManualComputation::cmdAutoAllocate_Click() {
    txtPHICAmount.Visible(false);
    ui::ListGrid& g = grdManualAllocation;
    g.SetFocus();
    // Gives each item its full charge. The sum may exceed the package here; StoreRows measures it
    // when the clerk saves.
    if (g.Rows() > 1 && !g.TextMatrix(1, colItemID).empty())
        for (int r = 1; r < g.Rows(); ++r)
            g.TextMatrix(r, colPHIC, rt::PlainNumber(Amount(g.TextMatrix(r, colAmount))));
    lblTotalAmount.Caption(rt::Format(GetAllocationGridTotal(), "#######0.00"));
}

// The whole centre: every item capped at its charge, then measured with everything stored outside these
// items; a 0.00 item gives up what it held.
void frmManualComputation::cmdSave_Click() {
    ui::ListGrid& g = grdManualAllocation;
    std::vector<int> rows;
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, colItemID).empty()) rows.push_back(r);
    StoreRows(rows);
}

// Stores a set of rows together, so amounts can be moved between items of a centre. With a limit
// of 1000 and items at 600 and 400, changing them to 700 and 300 passes as a set, while the 700
// stored alone would meet the other 400 and be refused.
bool frmManualComputation::StoreRows(const std::vector<int>& rows) {
    ui::ListGrid& g = grdManualAllocation;
    if (rows.empty() || CurrentRevenue().empty()) return true;
    rt::Money total;
    for (int r : rows) {
        CapToCharge(r);
        total = Amount(rt::Format(total + Amount(g.TextMatrix(r, colPHIC)), "#######0.00"));
    }
    // Reaching the limit exactly is allowed. The total is taken after capping, so an overtyped
    // amount counts at its charge.
    if (PackageLimit() < total + AllocatedOutside(rows)) {
        ui::MsgBox("Insufficient allocatable amount!", ui::vbInformation, "MESSAGE");
        return false;
    }
    bool stored = true;
    try {
        db::Connection& c = app::Connection();
        db::Transaction transaction(c);
        for (int r : rows) {
            const rt::Money x = Amount(g.TextMatrix(r, colPHIC)).Rounded(2, Halves::ToEven);
            // Deleting first covers every case: an existing row is replaced, a new item is simply
            // added, and a zero item ends without a row.
            c.Execute("delete from medicare..tbmedsoa where " + KeyOf(r));
            if (IsZero(x)) continue;
            // The insert names no columns, so the values must follow the table's column order.
            // SaveManualAllocation has the same list, and the two must change together.
            c.Execute("insert into medicare..tbmedsoa values(" + db::Quote(CurrentRevenue()) + ", " +
                      rt::PlainNumber(x) + ", " + db::Quote(IdNum) + ", " + db::Quote(g.TextMatrix(r, colItemID)) +
                      ", " + db::QuoteDate(rt::Today()) + ", " + db::Quote(g.TextMatrix(r, colLocation)) + "," +
                      db::Quote(app::EmployeeCode()) + ")");
        }
        // Refused when another workstation stored allocations of the admission since this window read them.
        stamps_.Saved(c, ManualAllocation(IdNum));
        // Commit comes after the stamp check, so a refusal there leaves the deletes and inserts
        // uncommitted.
        transaction.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        stored = false;
    }
    // The baseline moves only once the store has succeeded. After a failure the rows still count
    // as changed, and the clerk is asked about them again on leaving.
    if (stored)
        for (int r : rows)
            if (static_cast<std::size_t>(r - 1) < storedPHIC_.size())
                storedPHIC_[static_cast<std::size_t>(r - 1)] =
                    Amount(g.TextMatrix(r, colPHIC)).Rounded(2, Halves::ToEven);
    GetSOAAllocatedTotal();
    return stored;
}

// One item: refused when it and everything stored outside it exceed the package (its cell goes back to
// what is stored); 0.00 removes its row; otherwise its row is updated or added.
bool frmManualComputation::SaveManualAllocation() {
    ui::ListGrid& g = grdManualAllocation;
    const int r = g.Row();
    if (r < 1 || r >= g.Rows() || g.TextMatrix(r, colItemID).empty() || CurrentRevenue().empty()) return false;
    CapToCharge(r);
    const rt::Money amount = Amount(g.TextMatrix(r, colPHIC)).Rounded(2, Halves::ToEven);
    // Takes the cell's present amount as the baseline, both after a store and after a refusal has
    // put the stored amount back, so neither case later shows up as an unsaved change.
    auto keep = [this, &g, r] {
        if (static_cast<std::size_t>(r - 1) < storedPHIC_.size())
            storedPHIC_[static_cast<std::size_t>(r - 1)] =
                Amount(g.TextMatrix(r, colPHIC)).Rounded(2, Halves::ToEven);
    };
    if (PackageLimit() < AllocatedOutside({r}) + amount) {
        ui::MsgBox("Insufficient allocatable amount!", ui::vbInformation, "MESSAGE");
        g.TextMatrix(r, colPHIC, StoredAmount(r));
        keep();
        return false;
    }
    bool stored = true;
    try {
        db::Connection& c = app::Connection();
        db::Transaction transaction(c);
        if (IsZero(amount)) {
            c.Execute("delete from medicare..tbmedsoa where " + KeyOf(r));
        } else if (!c.Open("select itemid from medicare..tbmedsoa where " + KeyOf(r)).IsEOF()) {
            c.Execute("update medicare..tbmedsoa set PHICAmount = " + rt::PlainNumber(amount) + " where " + KeyOf(r));
        } else {
            c.Execute("insert into medicare..tbmedsoa values(" + db::Quote(CurrentRevenue()) + ", " +
                      rt::PlainNumber(amount) + ", " + db::Quote(IdNum) + ", " +
                      db::Quote(g.TextMatrix(r, colItemID)) + ", " +
                      db::QuoteDate(rt::Today()) + ", " +
                      db::Quote(g.TextMatrix(r, colLocation)) + ", " + db::Quote(app::EmployeeCode()) + ")");
        }
        stamps_.Saved(c, ManualAllocation(IdNum));
        transaction.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        stored = false;
    }
    // After a database error the cell keeps the typed amount and the baseline does not move, so
    // ChangedRows still offers it for storing.
    if (stored) keep();
    GetSOAAllocatedTotal();
    return stored;
}

void frmManualComputation::cmdRecompute_Click() {
    // Two gates stand before the deletion: the validation, then a question whose default button is
    // No, so a stray Enter deletes nothing.
    if (!app::ValidatedWhenAsked("Computation - Recompute")) return;
    // Every revenue centre's allocation goes, not only the one shown: the clerk says so first.
    if (ui::MsgBox("Delete every allocation of admission " + rt::Trim(IdNum) +
                       ", in every revenue centre, and start again?",
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes)
        return;
    app::DeletePreviousComputation(IdNum, "1");
    // Every allocation is gone: nothing on screen is left to store.
    closingAnswered_ = true;
    Unload();
}

void frmManualComputation::CheckPackageChanged() {
    // Compares the package recorded for the admission with the one the window was opened for. A
    // recorded null reads as "1", no package, so it raises no question when the window also works
    // without one. With no record there is nothing to compare.
    auto rs = app::Connection().Open(
        "Select IsNull(a.PackageID,'1') PackageID, isnull(b.package,'') Package, (isnull(b.Amount,0) - "
        "isnull(b.PF,0)) Amount From medicare..tbMedActual a left outer join medicare..tbmedpackage b on "
        "a.packageid = b.packageid Where a.IDNum = " +
        db::Quote(IdNum));
    if (rs.IsEOF()) {
        lblPackageName.Caption(Package);
    } else if (rt::Trim(rs.Fields("PackageID").Text()) != rt::Trim(PackageID)) {
        if (ui::MsgBox("The type of package has been changed. Do you want to delete previous allocations?",
                       ui::vbYesNo | ui::vbQuestion) == ui::vbYes) {
            app::DeletePreviousComputation(IdNum, "1");
            lblPackageName.Caption(Package);
        } else {
            lblPackageName.Caption(rs.Fields("Package").Text());
        }
    } else {
        lblPackageName.Caption(Package);
    }
    // PackageLimit reads this caption back as the limit of every store.
    lblPackageAmount.Caption(rt::PlainNumber(PackageAmount));
    // Runs after the possible deletion, so the remaining amount reflects it.
    GetSOAAllocatedTotal();
}

// What is left of the package after the stored allocations of all centres: 10000 with 7500 stored
// shows 2500.00. Amounts still unsaved in the grid are not counted, so both store paths call this
// when they finish.
void frmManualComputation::GetSOAAllocatedTotal() {
    auto rs = app::Connection().Open(
        "Select isnull(sum(PHICAmount),0) PHICAmount From medicare..tbMedSOA Where IDNUM = " + db::Quote(IdNum));
    const rt::Money stored = rs.IsEOF() ? rt::Money() : rt::CCur(rs.Fields("PhicAmount"));
    lblAllocatableAmount.Caption(rt::Format(rt::Money::FromDouble(PackageAmount) - stored, "#######0.00"));
}

void frmManualComputation::cmdExit_Click() {
    Unload();
}

// Exit and the close box alike: no amount the clerk changed leaves unstored without the clerk saying so,
// and a store that is refused keeps the window open with the amounts.
void frmManualComputation::Form_QueryUnload(int& Cancel, int) {
    // Set once the clerk has answered, or by Recompute after its deletion, so closing does not ask
    // about the same amounts again. Form_Load clears it for the next use.
    if (closingAnswered_) return;
    if (!SettleChanges()) {
        Cancel = 1;
        return;
    }
    closingAnswered_ = true;
}

} // namespace rates
