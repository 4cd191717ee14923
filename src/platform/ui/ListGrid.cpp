#include "platform/ui/ListGrid.h"

#include <algorithm>

#include "platform/ui/Form.h"
#include "platform/ui/GridText.h"

namespace ui {

namespace {
constexpr int kDefaultColWidth = 960;
constexpr int kDefaultRowHeight = 240;
} // namespace

ListGrid::ListGrid(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::ListGrid, std::move(name), index) {
    BackColor(vbWindowBackground);
    s_.cells.assign(2, std::vector<GridCell>(2));
    s_.colWidth.assign(2, kDefaultColWidth);
    s_.colAlign.assign(2, flexAlignGeneral);
    s_.rowHeight.assign(2, kDefaultRowHeight);
}

void ListGrid::Changed(Prop p) {
    if (s_.redraw)
        Notify(p);
    else
        pendingRedraw_ = true;
}

void ListGrid::checkCell(int r, int c) const {
    if (r < 0 || r >= s_.rows || c < 0 || c >= s_.cols) throw Error("Subscript out of range");
}

int ListGrid::Rows() const {
    touch();
    return s_.rows;
}
void ListGrid::Rows(int n) {
    touch();
    if (n < 0) throw Error("Invalid property value");
    if (n == s_.rows) return;
    s_.rows = n;
    s_.cells.resize(n, std::vector<GridCell>(s_.cols));
    s_.rowHeight.resize(n, kDefaultRowHeight);
    // Rows = FixedRows is allowed: the header alone, rows to be added after it.
    s_.fixedRows = std::min(s_.fixedRows, n);
    KeepCurrentRow();
    Changed(Prop::Structure);
}
int ListGrid::Cols() const {
    touch();
    return s_.cols;
}
void ListGrid::Cols(int n) {
    touch();
    if (n < 0) throw Error("Invalid property value");
    if (n == s_.cols) return;
    s_.cols = n;
    for (auto& row : s_.cells)
        row.resize(n);
    s_.colWidth.resize(n, kDefaultColWidth);
    s_.colAlign.resize(n, flexAlignGeneral);
    s_.fixedCols = std::min(s_.fixedCols, n);
    s_.col = std::clamp(s_.col, std::min(s_.fixedCols, n - 1), std::max(0, n - 1));
    s_.colSel = s_.col;
    Changed(Prop::Structure);
}
int ListGrid::FixedRows() const {
    touch();
    return s_.fixedRows;
}
void ListGrid::FixedRows(int n) {
    touch();
    if (n < 0 || (n > 0 && n >= s_.rows)) throw Error("Invalid property value");
    Set(s_.fixedRows, n, Prop::Structure);
}
int ListGrid::FixedCols() const {
    touch();
    return s_.fixedCols;
}
void ListGrid::FixedCols(int n) {
    touch();
    if (n < 0 || (n > 0 && n >= s_.cols)) throw Error("Invalid property value");
    Set(s_.fixedCols, n, Prop::Structure);
}

// After rows were added or removed: the current row stays inside the grid, and on the first data row
// when it was on the header while there were no data rows. No events: the structure changed, not the
// person's place in it.
void ListGrid::KeepCurrentRow() {
    int n = s_.rows;
    if (s_.row >= n) s_.row = std::max(0, n - 1);
    if (s_.row < s_.fixedRows && n > s_.fixedRows) s_.row = s_.fixedRows;
    s_.rowSel = s_.row;
    s_.topRow = std::clamp(s_.topRow, std::min(s_.fixedRows, std::max(0, n - 1)), std::max(0, n - 1));
    if (s_.topRow < s_.fixedRows && n > s_.fixedRows) s_.topRow = s_.fixedRows;
}

void ListGrid::MoveTo(int r, int c) {
    if (r == s_.row && c == s_.col) return;
    LeaveCell();
    s_.row = r;
    s_.col = c;
    s_.rowSel = r;
    s_.colSel = c;
    Changed(Prop::Selection);
    RowColChange();
    EnterCell();
}
int ListGrid::Row() const {
    touch();
    return s_.row;
}
void ListGrid::Row(int r) {
    touch();
    checkCell(r, s_.col);
    MoveTo(r, s_.col);
}
int ListGrid::Col() const {
    touch();
    return s_.col;
}
void ListGrid::Col(int c) {
    touch();
    checkCell(s_.row, c);
    MoveTo(s_.row, c);
}
int ListGrid::RowSel() const {
    touch();
    return s_.rowSel;
}
void ListGrid::RowSel(int r) {
    touch();
    checkCell(r, s_.col);
    if (Set(s_.rowSel, r, Prop::Selection)) SelChange();
}
int ListGrid::ColSel() const {
    touch();
    return s_.colSel;
}
void ListGrid::ColSel(int c) {
    touch();
    checkCell(s_.row, c);
    if (Set(s_.colSel, c, Prop::Selection)) SelChange();
}
int ListGrid::TopRow() const {
    touch();
    return s_.topRow;
}
void ListGrid::TopRow(int r) {
    touch();
    checkCell(r, 0);
    if (Set(s_.topRow, std::max(r, s_.fixedRows), Prop::Selection)) Scroll();
}
int ListGrid::LeftCol() const {
    touch();
    return s_.leftCol;
}
void ListGrid::LeftCol(int c) {
    touch();
    checkCell(0, c);
    if (Set(s_.leftCol, std::max(c, s_.fixedCols), Prop::Selection)) Scroll();
}

const std::string& ListGrid::TextMatrix(int r, int c) const {
    touch();
    checkCell(r, c);
    return s_.cells[r][c].text;
}
void ListGrid::TextMatrix(int r, int c, std::string v) {
    touch();
    checkCell(r, c);
    if (s_.cells[r][c].text == v) return;
    s_.cells[r][c].text = std::move(v);
    Changed(Prop::Cells);
}
const std::string& ListGrid::Text() const {
    return TextMatrix(s_.row, s_.col);
}
void ListGrid::Text(std::string v) {
    TextMatrix(s_.row, s_.col, std::move(v));
}
const GridCell& ListGrid::Cell(int r, int c) const {
    checkCell(r, c);
    return s_.cells[r][c];
}

const std::string& ListGrid::FormatString() const {
    touch();
    return s_.formatString;
}
void ListGrid::FormatString(std::string v) {
    touch();
    auto sections = gridtext::Parse(v);
    s_.formatString = std::move(v);
    Cols(static_cast<int>(sections.size()));
    if (s_.rows == 0) Rows(1);
    for (int c = 0; c < s_.cols; ++c) {
        const auto& sec = sections[c];
        if (s_.fixedRows > 0) s_.cells[0][c].text = sec.caption;
        s_.colAlign[c] = sec.align == '^'   ? flexAlignCenter
                         : sec.align == '>' ? flexAlignRight
                                            : flexAlignLeft;
        s_.colWidth[c] = gridtext::WidthFor(sec.caption);
    }
    Changed(Prop::Structure);
}
int ListGrid::ColWidth(int c) const {
    touch();
    checkCell(0, c);
    return s_.colWidth[c];
}
void ListGrid::ColWidth(int c, int twips) {
    touch();
    if (c < 0 || c >= s_.cols) throw Error("Subscript out of range");
    if (s_.colWidth[c] == twips) return;
    s_.colWidth[c] = std::max(0, twips);
    Changed(Prop::Cells);
}
int ListGrid::RowHeight(int r) const {
    touch();
    checkCell(r, 0);
    return s_.rowHeight[r];
}
void ListGrid::RowHeight(int r, int twips) {
    touch();
    if (r < 0 || r >= s_.rows) throw Error("Subscript out of range");
    if (s_.rowHeight[r] == twips) return;
    s_.rowHeight[r] = std::max(0, twips);
    Changed(Prop::Cells);
}
int ListGrid::ColAlignment(int c) const {
    touch();
    if (c < 0 || c >= s_.cols) throw Error("Subscript out of range");
    return s_.colAlign[c];
}
void ListGrid::ColAlignment(int c, int v) {
    touch();
    if (c < 0 || c >= s_.cols) throw Error("Subscript out of range");
    s_.colAlign[c] = v;
    Changed(Prop::Cells);
}

Color ListGrid::CellBackColor() const {
    touch();
    checkCell(s_.row, s_.col);
    return s_.cells[s_.row][s_.col].backColor.value_or(BackColor());
}
void ListGrid::CellBackColor(Color v) {
    touch();
    checkCell(s_.row, s_.col);
    s_.cells[s_.row][s_.col].backColor = v;
    Changed(Prop::Cells);
}
Color ListGrid::CellForeColor() const {
    touch();
    checkCell(s_.row, s_.col);
    return s_.cells[s_.row][s_.col].foreColor.value_or(ForeColor());
}
void ListGrid::CellForeColor(Color v) {
    touch();
    checkCell(s_.row, s_.col);
    s_.cells[s_.row][s_.col].foreColor = v;
    Changed(Prop::Cells);
}
const ui::Picture& ListGrid::CellPicture() const {
    touch();
    checkCell(s_.row, s_.col);
    return s_.cells[s_.row][s_.col].picture;
}
void ListGrid::CellPicture(ui::Picture v) {
    touch();
    checkCell(s_.row, s_.col);
    s_.cells[s_.row][s_.col].picture = std::move(v);
    Changed(Prop::Cells);
}
int ListGrid::CellAlignment() const {
    touch();
    checkCell(s_.row, s_.col);
    int a = s_.cells[s_.row][s_.col].alignment;
    return a < 0 ? s_.colAlign[s_.col] : a;
}
void ListGrid::CellAlignment(int v) {
    touch();
    checkCell(s_.row, s_.col);
    s_.cells[s_.row][s_.col].alignment = v;
    Changed(Prop::Cells);
}
int ListGrid::CellLeft() const {
    touch();
    int x = 0;
    for (int c = 0; c < s_.col; ++c)
        if (c < s_.fixedCols || c >= s_.leftCol) x += s_.colWidth[c];
    return x;
}
int ListGrid::CellTop() const {
    touch();
    int y = 0;
    for (int r = 0; r < s_.row; ++r)
        if (r < s_.fixedRows || r >= s_.topRow) y += s_.rowHeight[r];
    return y;
}
int ListGrid::CellWidth() const {
    touch();
    return s_.cols ? s_.colWidth[s_.col] : 0;
}
int ListGrid::CellHeight() const {
    touch();
    return s_.rows ? s_.rowHeight[s_.row] : 0;
}

bool ListGrid::Redraw() const {
    touch();
    return s_.redraw;
}
void ListGrid::Redraw(bool v) {
    touch();
    s_.redraw = v;
    if (v && pendingRedraw_) {
        pendingRedraw_ = false;
        Notify(Prop::Other);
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
int ListGrid::ScrollBars() const {
    touch();
    return s_.scrollBars;
}
void ListGrid::ScrollBars(int v) {
    Set(s_.scrollBars, v, Prop::Appearance);
}

void ListGrid::Clear() {
    touch();
    for (auto& row : s_.cells)
        for (auto& cell : row)
            cell = GridCell{};
    Changed(Prop::Cells);
}
void ListGrid::AddItem(const std::string& text, int index) {
    touch();
    if (index < 0) index = s_.rows;
    if (index > s_.rows) throw Error("Subscript out of range");
    std::vector<GridCell> row(s_.cols);
    std::size_t start = 0;
    for (int c = 0; c < s_.cols; ++c) {
        std::size_t tab = text.find('\t', start);
        row[c].text = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    s_.cells.insert(s_.cells.begin() + index, std::move(row));
    s_.rowHeight.insert(s_.rowHeight.begin() + index, kDefaultRowHeight);
    ++s_.rows;
    KeepCurrentRow();
    Changed(Prop::Structure);
}
void ListGrid::RemoveItem(int row) {
    touch();
    if (row < 0 || row >= s_.rows) throw Error("Subscript out of range");
    if (row < s_.fixedRows || s_.rows - 1 <= s_.fixedRows) throw Error("Cannot remove last non-fixed row");
    s_.cells.erase(s_.cells.begin() + row);
    s_.rowHeight.erase(s_.rowHeight.begin() + row);
    --s_.rows;
    KeepCurrentRow();
    Changed(Prop::Structure);
}
void ListGrid::DataSource(const Table& table) {
    touch();
    int fields = static_cast<int>(table.columns.size());
    int fixedCols = s_.fixedCols;
    int fixedRows = std::max(1, s_.fixedRows);
    // The window set its own column labels before binding; they stay, field names fill the others.
    std::vector<std::string> labels;
    if (s_.rows > 0)
        for (const auto& cell : s_.cells[0])
            labels.push_back(cell.text);
    s_.cells.clear();
    s_.rows = 0;
    Rows(fixedRows + std::max<int>(1, static_cast<int>(table.rows.size())));
    for (auto& row : s_.cells)
        row.assign(s_.cols, GridCell{});
    Cols(fixedCols + fields);
    for (int c = 0; c < fixedCols + fields && c < s_.cols; ++c) {
        bool labelled = c < static_cast<int>(labels.size()) && !labels[c].empty();
        if (labelled)
            s_.cells[0][c].text = labels[c];
        else if (c >= fixedCols)
            s_.cells[0][c].text = table.columns[c - fixedCols];
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (int c = 0; c < fields && c < static_cast<int>(table.rows[r].size()); ++c)
            s_.cells[fixedRows + r][fixedCols + c].text = table.rows[r][c].Text();
    s_.fixedRows = fixedRows;
    s_.row = fixedRows;
    s_.col = std::min(fixedCols, s_.cols - 1);
    s_.rowSel = s_.row;
    s_.colSel = s_.col;
    s_.topRow = fixedRows;
    Changed(Prop::Structure);
}

bool ListGrid::UserClickCell(int r, int c, int button) {
    if (!Usable() || r < 0 || r >= s_.rows || c < 0 || c >= s_.cols) return false;
    detail::GestureScope g;
    if (!OwnerForm().MoveFocus(this)) return false;
    // A click on a fixed cell does not move the current cell. The move comes before MouseDown, so a
    // right-click menu acts on the row clicked.
    if (r >= s_.fixedRows && c >= s_.fixedCols) MoveTo(r, c);
    MouseDown(button, 0, static_cast<float>(CellLeft()), static_cast<float>(CellTop()));
    MouseUp(button, 0, static_cast<float>(CellLeft()), static_cast<float>(CellTop()));
    Click();
    return true;
}
bool ListGrid::UserDblClickCell(int r, int c) {
    if (!UserClickCell(r, c)) return false;
    detail::GestureScope g;
    DblClick();
    return true;
}
bool ListGrid::UserScroll(int topRow) {
    if (!Usable() || topRow < s_.fixedRows || topRow >= s_.rows) return false;
    detail::GestureScope g;
    TopRow(topRow);
    return true;
}
bool ListGrid::DefaultKeyDown(int keyCode, int) {
    int r = s_.row, c = s_.col;
    switch (keyCode) {
    case vbKeyUp:
        r = std::max(s_.fixedRows, r - 1);
        break;
    case vbKeyDown:
        r = std::min(s_.rows - 1, r + 1);
        break;
    case vbKeyLeft:
        c = std::max(s_.fixedCols, c - 1);
        break;
    case vbKeyRight:
        c = std::min(s_.cols - 1, c + 1);
        break;
    default:
        return false;
    }
    MoveTo(r, c);
    return true;
}
void ListGrid::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void ListGrid::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
    pendingRedraw_ = false;
}

} // namespace ui
