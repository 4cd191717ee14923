/*
 * Adds selection, scrolling, binding to results and column number formats to the shared cell
 * matrix. Count changes resize the storage first, then pull the current cell, selection and top
 * row back inside the new bounds, and report last. Moves of the current cell by code, click or
 * arrow key meet in MoveTo, which raises the cell events. Changed either notifies at once or,
 * while redraw is off, gathers what happened for Redraw to report in one go.
 */
#include "platform/ui/ListGrid.h"

#include <algorithm>

#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Form.h"

namespace ui {

ListGrid::ListGrid(Container& parent, std::string name, int index)
    // At least one row and one column stay outside the fixed ones; without a fixed row a format string
    // leaves the cells alone; any button clicks.
    : GridCore(parent, ControlKind::ListGrid, std::move(name), index,
               {.rowHeight = 240,
                .alignDefault = flexAlignGeneral,
                .alignLeft = flexAlignLeft,
                .alignCenter = flexAlignCenter,
                .alignRight = flexAlignRight,
                .allFixed = false,
                .captionsAlways = false,
                .clickAnyButton = true}) {}

void ListGrid::Changed(Prop p, const CellRange& cells) {
    if (s_.redraw) {
        Notify(p, cells);
        return;
    }
    // Ranges are joined only while nothing but cells is pending. The first one starts afresh, so a
    // range left from an earlier report is not carried in. Once something larger is pending the
    // range no longer matters, because the whole grid will be reported.
    if (p == Prop::Cells)
        pendingCells_ = pendingRedraw_ && !pendingMore_ ? pendingCells_.Union(cells) : cells;
    else
        pendingMore_ = true;
    pendingRedraw_ = true;
}

// Unlike the editable grid, writing the same count again does nothing, and FixedRows (FixedCols) shrinks
// with the grid.
void ListGrid::Rows(int n) {
    touch();
    checkCount(n);
    if (n == g_.rows) return;
    ResizeRows(n);
    // Rows = FixedRows is allowed: the header alone, rows to be added after it.
    g_.fixedRows = std::min(g_.fixedRows, n);
    // Runs after both counts are final, since the bounds for the current and top row come from
    // them.
    KeepCurrentRow();
    Changed(Prop::Structure);
}
void ListGrid::Cols(int n) {
    touch();
    checkCount(n);
    if (n == g_.cols) return;
    ResizeCols(n);
    g_.fixedCols = std::min(g_.fixedCols, n);
    // The lower bound gives way when only fixed columns remain, so it cannot exceed the upper one,
    // as std::clamp requires. With one fixed column, cutting to 4 columns moves column 6 to 3;
    // cutting to 1 column gives 0.
    g_.col = std::clamp(g_.col, std::min(g_.fixedCols, n - 1), std::max(0, n - 1));
    s_.colSel = g_.col;
    Changed(Prop::Structure);
}

// After rows were added or removed: the current row stays inside the grid, and on the first data row
// when it was on the header while there were no data rows. No events: the structure changed, not the
// person's place in it.
void ListGrid::KeepCurrentRow() {
    KeepRowInside();
    s_.rowSel = g_.row;
    int n = g_.rows;
    // With one header row, going from 10 rows to 4 brings top row 7 to 3. With the header alone
    // both bounds are 0, and the next row added lifts it to 1 again.
    s_.topRow = std::clamp(s_.topRow, std::min(g_.fixedRows, std::max(0, n - 1)), std::max(0, n - 1));
    if (s_.topRow < g_.fixedRows && n > g_.fixedRows) s_.topRow = g_.fixedRows;
}

// LeaveCell is raised while Row and Col still name the old cell, RowColChange and EnterCell once
// they name the new one. A real move collapses the selection onto the new cell; a move to the same
// cell returns first and leaves a wider selection as it is.
void ListGrid::MoveTo(int r, int c) {
    if (r == g_.row && c == g_.col) return;
    LeaveCell();
    g_.row = r;
    g_.col = c;
    s_.rowSel = r;
    s_.colSel = c;
    Changed(Prop::Selection);
    RowColChange();
    EnterCell();
}
int ListGrid::RowSel() const {
    touch();
    return s_.rowSel;
}
void ListGrid::RowSel(int r) {
    touch();
    checkCell(r, g_.col);
    if (Set(s_.rowSel, r, Prop::Selection)) SelChange();
}
int ListGrid::ColSel() const {
    touch();
    return s_.colSel;
}
void ListGrid::ColSel(int c) {
    touch();
    checkCell(g_.row, c);
    if (Set(s_.colSel, c, Prop::Selection)) SelChange();
}
int ListGrid::TopRow() const {
    touch();
    return s_.topRow;
}
void ListGrid::TopRow(int r) {
    touch();
    checkCell(r, 0);
    // A row inside the header is lifted to the first data row: with one fixed row, asking for 0
    // stores 1. Scroll follows only when Set answers true.
    if (Set(s_.topRow, std::max(r, g_.fixedRows), Prop::Selection)) Scroll();
}
int ListGrid::LeftCol() const {
    touch();
    return s_.leftCol;
}
void ListGrid::LeftCol(int c) {
    touch();
    checkCell(0, c);
    if (Set(s_.leftCol, std::max(c, g_.fixedCols), Prop::Selection)) Scroll();
}

GridCell ListGrid::Cell(int r, int c) const {
    checkCell(r, c);
    GridCell cell = g_.cells.Cell(r, c);
    const std::string& pattern = ColFormat(c);
    // Header rows are left out so that a numeric caption such as "2024" stays as written. Blank
    // and non-numeric texts pass through too, and only the returned copy is formatted.
    if (r >= g_.fixedRows && !pattern.empty() && !rt::Trim(cell.text).empty() && rt::IsNumeric(cell.text))
        cell.text = rt::Format(rt::CDbl(cell.text), pattern);
    return cell;
}

// Answers a reference, either to the stored pattern or to a shared empty string, so a caller
// should not hold it across a write that may grow the list.
const std::string& ListGrid::ColFormat(int c) const {
    static const std::string none;
    touch();
    return c >= 0 && c < static_cast<int>(s_.colFormat.size()) ? s_.colFormat[static_cast<std::size_t>(c)]
                                                               : none;
}
void ListGrid::ColFormat(int c, std::string pattern) {
    touch();
    if (c < 0) return;
    // The column is not checked against Cols, so a format can be set before binding creates the
    // column. Setting column 4 first makes five entries, the first four empty.
    if (c >= static_cast<int>(s_.colFormat.size())) s_.colFormat.resize(static_cast<std::size_t>(c) + 1);
    if (s_.colFormat[static_cast<std::size_t>(c)] == pattern) return;
    s_.colFormat[static_cast<std::size_t>(c)] = std::move(pattern);
    Changed(Prop::Cells, CellRange::Col(c));
}

bool ListGrid::KeyDblClick() const {
    touch();
    return s_.keyDblClick;
}
void ListGrid::KeyDblClick(bool v) {
    touch();
    s_.keyDblClick = v;
}

void ListGrid::ColAlignment(int c, int v) {
    g_.colAlign[CheckedCol(c)] = v;
    Changed(Prop::Cells, CellRange::Col(c));
}

Color ListGrid::CellBackColor() const {
    CheckCurrentCell();
    return g_.cells.Cell(g_.row, g_.col).backColor.value_or(BackColor());
}
void ListGrid::CellBackColor(Color v) {
    CheckCurrentCell();
    g_.cells.SetBack(g_.row, g_.col, v);
    CellChanged();
}
Color ListGrid::CellForeColor() const {
    CheckCurrentCell();
    return g_.cells.Cell(g_.row, g_.col).foreColor.value_or(ForeColor());
}
void ListGrid::CellForeColor(Color v) {
    CheckCurrentCell();
    g_.cells.SetFore(g_.row, g_.col, v);
    CellChanged();
}
ui::Picture ListGrid::CellPicture() const {
    CheckCurrentCell();
    return g_.cells.Cell(g_.row, g_.col).picture;
}
void ListGrid::CellPicture(ui::Picture v) {
    CheckCurrentCell();
    g_.cells.SetPicture(g_.row, g_.col, v);
    CellChanged();
}
int ListGrid::CellAlignment() const {
    CheckCurrentCell();
    int a = g_.cells.Cell(g_.row, g_.col).alignment;
    // A negative value means the cell has no alignment of its own and follows its column.
    return a < 0 ? g_.colAlign[g_.col] : a;
}
void ListGrid::CellAlignment(int v) {
    CheckCurrentCell();
    g_.cells.SetAlignment(g_.row, g_.col, v);
    CellChanged();
}

bool ListGrid::Redraw() const {
    touch();
    return s_.redraw;
}
void ListGrid::Redraw(bool v) {
    touch();
    s_.redraw = v;
    if (v && pendingRedraw_) {
        // Cleared before notifying, so an observer that switches Redraw on again does not set off
        // a second report.
        pendingRedraw_ = false;
        // Cells alone are reported as the range they span; anything more as the whole grid.
        if (pendingMore_)
            Notify(Prop::Other);
        else
            Notify(Prop::Cells, pendingCells_);
        pendingMore_ = false;
    }
}
Color ListGrid::BackColorSel() const {
    touch();
    return s_.backColorSel;
}
void ListGrid::BackColorSel(Color v) {
    Set(s_.backColorSel, v, Prop::Appearance);
}
Color ListGrid::ForeColorSel() const {
    touch();
    return s_.foreColorSel;
}
void ListGrid::ForeColorSel(Color v) {
    Set(s_.foreColorSel, v, Prop::Appearance);
}
int ListGrid::SelectionMode() const {
    touch();
    return s_.selectionMode;
}
void ListGrid::SelectionMode(int v) {
    Set(s_.selectionMode, v, Prop::Appearance);
}

void ListGrid::Clear() {
    touch();
    // Starts at row 0, so the captions go too; the column formats stay.
    ClearCells(0);
    Changed(Prop::Cells);
}
void ListGrid::AddItem(const std::string& text, int index) {
    touch();
    // An index equal to the row count is also valid and appends.
    if (index < 0) index = g_.rows;
    if (index > g_.rows) throw Error("Subscript out of range");
    std::vector<std::string> row;
    std::size_t start = 0;
    // Parts beyond the last column are dropped: in a grid of two columns, "a", "b" and "c" between
    // tabs fill a and b only. With too few parts the remaining cells are empty.
    for (int c = 0; c < g_.cols; ++c) {
        std::size_t tab = text.find('\t', start);
        row.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    InsertRow(index, std::move(row));
    KeepCurrentRow();
    Changed(Prop::Structure);
}
void ListGrid::RemoveItem(int row) {
    touch();
    checkRow(row);
    // One data row must remain: with one fixed row, a grid of 3 rows may lose one, a grid of 2 may
    // not.
    if (row < g_.fixedRows || g_.rows - 1 <= g_.fixedRows) throw Error("Cannot remove last non-fixed row");
    EraseRow(row);
    KeepCurrentRow();
    Changed(Prop::Structure);
}
void ListGrid::DataSource(const Table& table) {
    touch();
    int fields = static_cast<int>(table.columns.size());
    int fixedCols = g_.fixedCols;
    // At least one header row is needed to hold the labels or field names.
    int fixedRows = std::max(1, g_.fixedRows);
    int shown = static_cast<int>(table.rows.size());
    // The window set its own column labels before binding; they stay, field names fill the others.
    std::vector<std::string> labels;
    for (int c = 0; g_.rows > 0 && c < g_.cols; ++c)
        labels.push_back(g_.cells.Text(0, c));
    ClearCells(0);
    // Dropping to zero rows makes the Rows call below see a change; with an equal count it would
    // return early and build no fresh rows.
    g_.rows = 0;
    g_.cells.ResizeRows(0);
    Rows(fixedRows + std::max(1, shown));
    Cols(fixedCols + fields);
    // Field names are offset by the fixed columns: with one of them, column 2 takes the second
    // field's name. An unlabelled fixed column stays blank.
    for (int c = 0; c < fixedCols + fields && c < g_.cols; ++c) {
        bool labelled = c < static_cast<int>(labels.size()) && !labels[c].empty();
        if (labelled)
            g_.cells.SetText(0, c, labels[c]);
        else if (c >= fixedCols)
            g_.cells.SetText(0, c, table.columns[c - fixedCols]);
    }
    g_.cells.Bind(table.rows.Shared(), fixedRows, fixedCols, fields);
    g_.fixedRows = fixedRows;
    // Set directly rather than through MoveTo, so binding raises no cell events. A result without
    // fields leaves only the fixed columns, hence the limit on the column.
    g_.row = fixedRows;
    g_.col = std::min(fixedCols, g_.cols - 1);
    s_.rowSel = g_.row;
    s_.colSel = g_.col;
    s_.topRow = fixedRows;
    Changed(Prop::Structure);
}

bool ListGrid::UserDblClickCell(int r, int c) {
    // A double-click includes the single click, so the cell is already current when DblClick
    // handlers run; a refused click ends it here.
    if (!UserClickCell(r, c)) return false;
    detail::GestureScope g;
    DblClick();
    return true;
}
bool ListGrid::UserScroll(int topRow) {
    // Rows out of range are refused here, whereas TopRow would throw or adjust them.
    if (!Usable() || topRow < g_.fixedRows || topRow >= g_.rows) return false;
    detail::GestureScope g;
    TopRow(topRow);
    return true;
}
bool ListGrid::DefaultKeyDown(int keyCode, int) {
    int r, c;
    // The target is filled in only for arrow keys; other keys answer false and remain unhandled.
    if (!ArrowTarget(keyCode, r, c)) return false;
    MoveTo(r, c);
    return true;
}
bool ListGrid::DefaultKeyPress(int keyAscii) {
    if (!s_.keyDblClick || (keyAscii != vbKeyReturn && keyAscii != vbKeySpace)) return false;
    // With the header alone there is no row to choose, so the key is not taken.
    if (g_.row < g_.fixedRows || g_.row >= g_.rows) return false;
    DblClick();
    return true;
}
void ListGrid::SaveDesign() {
    GridCore::SaveDesign();
    d_ = s_;
}
void ListGrid::RestoreDesign() {
    GridCore::RestoreDesign();
    s_ = d_;
    // Held-back changes belong to the state just discarded; kept, they would be reported at a
    // later Redraw(true).
    pendingRedraw_ = pendingMore_ = false;
}

// Steps go through Row and Col, so they raise the same events as a move from code. At an edge the
// arrow still answers true without moving: with 5 rows, Down stops at row 4.
bool ListGrid::MoveCellByArrow(int keyCode) {
    switch (keyCode) {
    case vbKeyUp:
        if (Row() > 1) Row(Row() - 1);
        return true;
    case vbKeyDown:
        if (Row() < Rows() - 1) Row(Row() + 1);
        return true;
    case vbKeyRight:
        if (Col() < Cols() - 1) Col(Col() + 1);
        return true;
    case vbKeyLeft:
        if (Col() > 1) Col(Col() - 1);
        return true;
    default:
        return false;
    }
}

} // namespace ui
