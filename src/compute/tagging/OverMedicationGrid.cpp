#include "compute/tagging/OverMedicationGrid.h"

#include <algorithm>

#include "app/ListTable.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace compute::tagging::overmedication {

namespace {

bool HasLine(const ui::ListGrid& g, int row) {
    return row >= g.FixedRows() && row < g.Rows();
}

// The first editor leaves a hidden (other department's) row alone.
bool Shown(const Editing& e, int row) {
    return !e.skipHiddenRows || e.grid.RowHeight(row) > 0;
}

bool Unlocked(const Editing& e, int col) {
    return col >= 0 && col < static_cast<int>(e.ColumnLocked.size()) && !e.ColumnLocked[col];
}

void MoveToNextEntryCell(Editing& e) {
    ui::ListGrid& g = e.grid;
    const int last = g.Cols() - 1;
    const int row = g.Row();
    int target = -1;
    for (int c = g.Col() + 1; c <= last; ++c)
        if (Unlocked(e, c)) {
            target = c;
            break;
        }
    if (g.Col() >= last) {
        target = 0;
    } else if (target < 0) {
        target = kColQtyAllowed;
        if (row + 1 < g.Rows()) {
            if (!Shown(e, row + 1)) return;
            g.Row(row + 1);
        }
    }
    g.Col(target);
}

} // namespace

HeaderLabels::HeaderLabels(ui::Form& form)
    : Label1{form, "Label1"}, lblName{form, "lblName"}, Label2{form, "Label2"}, lblIDNum{form, "lblIDNum"},
      Label3{form, "Label3"}, lblAdmDate{form, "lblAdmDate"}, Label4{form, "Label4"}, lblDcrDate{
                                                                                          form,
                                                                                          "lblDcrDate"} {
    Label1.Caption("Patient Name:");
    Label1.Move(120, 120, 1320, 255);
    lblName.Move(1500, 120, 5400, 255);
    Label2.Caption("Admission #   :");
    Label2.Move(7080, 120, 1320, 255);
    lblIDNum.Move(8460, 120, 3600, 255);
    Label3.Caption("Adm. Date   :");
    Label3.Move(120, 480, 1320, 255);
    lblAdmDate.Move(1500, 480, 5400, 255);
    Label4.Caption("Dcr. Date     :");
    Label4.Move(7080, 480, 1320, 255);
    lblDcrDate.Move(8460, 480, 3600, 255);
}

void HeaderLabels::FillHeader(const std::string& idNum) {
    app::FillPatientHeader(idNum, {lblName, lblIDNum, lblAdmDate, lblDcrDate});
}

void LoadGrid(ui::ListGrid& grid, const std::string& sql) {
    db::Recordset rs = app::Connection().Open(sql);
    if (!rs.IsEOF()) grid.Enabled(true);
    // No line: an empty row, so that nothing of an earlier read can be edited or written.
    grid.DataSource(app::ListTable(rs));
}

void LoadedCells::Keep(const ui::ListGrid& grid) {
    rows.clear();
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        std::vector<std::string> cells;
        for (int c : columns)
            cells.push_back(c < grid.Cols() ? grid.TextMatrix(r, c) : std::string());
        rows.push_back(std::move(cells));
    }
}

bool LoadedCells::Changed(const ui::ListGrid& grid, int row) const {
    const int i = row - grid.FixedRows();
    if (i < 0 || i >= static_cast<int>(rows.size())) return true;
    const std::vector<std::string>& kept = rows[static_cast<std::size_t>(i)];
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const std::string now = grid.TextMatrix(row, columns[k]);
        if (now == kept[k]) continue;
        // A number only written in another form ("250" read, "250.00" after Enter) is no change.
        const auto a = rt::ReadAmount(now), b = rt::ReadAmount(kept[k]);
        if (!a || !b || *a != *b) return true;
    }
    return false;
}

void GridInit(Editing& e, int shownCols, const std::string& format, const std::vector<int>& widths) {
    ui::ListGrid& g = e.grid;
    const int cols = shownCols + 1;
    e.ColumnLocked.assign(static_cast<std::size_t>(cols), true);
    e.ColumnLocked[kColQtyAllowed] = false;
    e.ColumnLocked[kColAmountAllowed] = false;
    // The reference number stays in the column after the shown ones, hidden: the format text knows only
    // the shown columns.
    std::vector<std::string> refNums;
    const bool refBound = g.Cols() >= cols;
    for (int r = g.FixedRows(); refBound && r < g.Rows(); ++r)
        refNums.push_back(g.TextMatrix(r, cols - 1));
    g.FormatString(format);
    g.Cols(cols);
    for (int c = 0; c < cols; ++c)
        g.ColWidth(c, c < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(c)] : 0);
    // Amounts in one form, whatever form the read or the clerk gave them.
    g.ColFormat(kColAmount, kAmountFormat);
    g.ColFormat(kColAmountAllowed, kAmountFormat);
    // Tab commits a cell as Enter does, Esc drops what was typed; a click elsewhere (another cell among
    // them) and an arrow take it as Enter would, before the box moves to the cell clicked or stepped to.
    e.txtEntry.CellEditorOf(&g);
    e.txtEntry.Committed = [&e](bool&) { CommitOpenEntry(e); };
    e.txtEntry.Validate = [&e](bool&) { CommitOpenEntry(e); };
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        g.TextMatrix(r, 0, " " + std::to_string(r));
        const std::size_t i = static_cast<std::size_t>(r - g.FixedRows());
        g.TextMatrix(r, cols - 1, i < refNums.size() ? refNums[i] : std::string());
    }
}

void ComputeAllowedAmount(ui::ListGrid& g, int row, int typedCol) {
    const double allowedQty = rt::AmountOrZero(g.TextMatrix(row, kColQtyAllowed));
    const double billedQty = rt::AmountOrZero(g.TextMatrix(row, kColQuantity));
    const double billed = rt::AmountOrZero(g.TextMatrix(row, kColAmount));
    auto amount = [&g, row](double v) { g.TextMatrix(row, kColAmountAllowed, rt::Format(v, "#######0.00")); };
    if (allowedQty <= 0) {
        // Nothing allowed: none of the line is paid.
        g.TextMatrix(row, kColQtyAllowed, "0");
        amount(0);
        return;
    }
    if (allowedQty < billedQty) {
        amount(allowedQty * (billed / billedQty));
        return;
    }
    // The full quantity (never more than billed). A quantity typed as full allows the full amount; an
    // amount typed on a full line stands, but never more than billed nor below nothing.
    g.TextMatrix(row, kColQtyAllowed, g.TextMatrix(row, kColQuantity));
    if (typedCol == kColQtyAllowed) {
        amount(billed);
        return;
    }
    const double typed = rt::AmountOrZero(g.TextMatrix(row, kColAmountAllowed));
    amount(std::clamp(typed, std::min(0.0, billed), std::max(0.0, billed)));
}

void EnterCell(Editing& e) {
    ui::ListGrid& g = e.grid;
    const int r = g.Row(), c = g.Col();
    if (!HasLine(g, r) || !Unlocked(e, c) || !Shown(e, r)) return;
    e.txtEntry.Text(g.TextMatrix(r, c));
    e.txtEntry.Move(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), std::max(1, g.CellWidth() - 10),
                    std::max(1, g.CellHeight() - 10));
    e.txtEntry.Visible(true);
    e.txtEntry.SelectAll();
    e.txtEntry.SetFocus();
}

namespace {

// The box's text into the current cell (the allowed quantity or amount), and the line brought to its
// rules.
void StoreEntry(Editing& e) {
    ui::ListGrid& g = e.grid;
    const int r = g.Row(), c = g.Col();
    if (!HasLine(g, r) || (c != kColQtyAllowed && c != kColAmountAllowed)) return;
    // The whole text as the grid shows amounts ("1,500.00"); a text that is no number leaves the cell as
    // it was, and the line is only brought to its rules.
    // Nothing typed is no value: the cell keeps what it held.
    const auto v = rt::Trim(e.txtEntry.Text()).empty() ? std::nullopt : rt::ReadAmount(e.txtEntry.Text());
    if (v) g.TextMatrix(r, c, rt::PlainNumber(*v));
    ComputeAllowedAmount(g, r, v ? c : kColAmountAllowed);
}

} // namespace

bool CommitOpenEntry(Editing& e) {
    ui::ListGrid& g = e.grid;
    const int r = g.Row(), c = g.Col();
    if (!e.txtEntry.Visible() || !HasLine(g, r) || c < 0 || c >= g.Cols()) return false;
    if (e.txtEntry.Text() == g.TextMatrix(r, c)) return false;
    StoreEntry(e);
    e.txtEntry.Text(g.TextMatrix(r, c));
    return true;
}

bool AnyLineChanged(const ui::ListGrid& g, const LoadedCells& loaded) {
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (IsLine(g, r) && loaded.Changed(g, r)) return true;
    return false;
}

void EntryKeyDown(Editing& e, int& keyCode) {
    ui::ListGrid& g = e.grid;
    const int r = g.Row(), c = g.Col();
    switch (keyCode) {
    case ui::vbKeyReturn:
    case ui::vbKeyTab:
        StoreEntry(e);
        MoveToNextEntryCell(e);
        EnterCell(e);
        keyCode = 0;
        return;
    case ui::vbKeyUp:
        if (r > g.FixedRows()) g.Row(r - 1);
        break;
    case ui::vbKeyDown:
        if (r < g.Rows() - 1) g.Row(r + 1);
        break;
    case ui::vbKeyLeft:
        // Up and Down reach here with the cell taken; Left and Right take it before stepping off it.
        CommitOpenEntry(e);
        if (c > 1) g.Col(c - 1);
        break;
    case ui::vbKeyRight:
        CommitOpenEntry(e);
        if (c < g.Cols() - 1) g.Col(c + 1);
        break;
    default:
        return;
    }
    EnterCell(e);
    keyCode = 0;
}

std::string RefNum(const ui::ListGrid& g, int row) {
    return g.TextMatrix(row, g.Cols() - 1);
}

bool IsLine(const ui::ListGrid& g, int row) {
    return HasLine(g, row) && (!rt::Trim(g.TextMatrix(row, kColCode)).empty() ||
                               !rt::Trim(g.TextMatrix(row, kColRevenue)).empty());
}

int WriteLines(db::Connection& c, const ui::ListGrid& g, const std::function<bool(int)>& selected,
               const std::function<std::string(int)>& statement) {
    int written = 0;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (IsLine(g, r) && selected(r)) {
            c.Execute(statement(r));
            ++written;
        }
    return written;
}

} // namespace compute::tagging::overmedication
