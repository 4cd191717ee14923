#include "platform/ui/GridCore.h"

#include <algorithm>

#include "platform/ui/Form.h"

namespace ui {

namespace {
constexpr int kDefaultColWidth = 960;

struct Section {
    std::string caption;
    char align; // '<', '^', '>' or 0 when none was given
};

// "<Name|^Date|>Amount" -> three sections. A leading empty section (a format starting with "|") is kept.
std::vector<Section> ParseFormat(const std::string& format) {
    std::vector<Section> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = format.find('|', start);
        std::string part = format.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        char align = 0;
        if (!part.empty() && (part[0] == '<' || part[0] == '^' || part[0] == '>')) {
            align = part[0];
            part.erase(0, 1);
        }
        out.push_back({part, align});
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

// About 7 pixels a character at the default font, plus a margin, in twips.
int WidthFor(const std::string& caption) {
    int chars = 0;
    for (unsigned char c : caption)
        if ((c & 0xC0) != 0x80) ++chars;
    return chars * 105 + 120;
}
} // namespace

GridCore::GridCore(Container& parent, ControlKind kind, std::string name, int index, const Style& style)
    : Control(parent, kind, std::move(name), index), style_(style) {
    BackColor(vbWindowBackground);
    g_.cells.assign(g_.rows, std::vector<GridCell>(g_.cols));
    g_.colWidth.assign(g_.cols, kDefaultColWidth);
    g_.colAlign.assign(g_.cols, style_.alignDefault);
    g_.rowHeight.assign(g_.rows, style_.rowHeight);
}

void GridCore::checkCell(int r, int c) const {
    checkRow(r);
    checkCol(c);
}
void GridCore::checkRow(int r) const {
    if (r < 0 || r >= g_.rows) throw Error("Subscript out of range");
}
void GridCore::checkCol(int c) const {
    if (c < 0 || c >= g_.cols) throw Error("Subscript out of range");
}
int GridCore::CheckedRow(int r) const {
    touch();
    checkRow(r);
    return r;
}
int GridCore::CheckedCol(int c) const {
    touch();
    checkCol(c);
    return c;
}
void GridCore::checkCount(int n) {
    if (n < 0) throw Error("Invalid property value");
}
GridCell& GridCore::CurrentCell() {
    touch();
    checkCell(g_.row, g_.col);
    return g_.cells[g_.row][g_.col];
}
const GridCell& GridCore::CurrentCell() const {
    touch();
    checkCell(g_.row, g_.col);
    return g_.cells[g_.row][g_.col];
}

void GridCore::ResizeRows(int n) {
    g_.rows = n;
    g_.cells.resize(n, std::vector<GridCell>(g_.cols));
    g_.rowHeight.resize(n, style_.rowHeight);
}
void GridCore::ResizeCols(int n) {
    g_.cols = n;
    for (auto& row : g_.cells)
        row.resize(n);
    g_.colWidth.resize(n, kDefaultColWidth);
    g_.colAlign.resize(n, style_.alignDefault);
}
void GridCore::InsertRow(int at, std::vector<GridCell> cells) {
    cells.resize(g_.cols);
    g_.cells.insert(g_.cells.begin() + at, std::move(cells));
    g_.rowHeight.insert(g_.rowHeight.begin() + at, style_.rowHeight);
    ++g_.rows;
}
void GridCore::EraseRow(int r) {
    g_.cells.erase(g_.cells.begin() + r);
    g_.rowHeight.erase(g_.rowHeight.begin() + r);
    --g_.rows;
}
void GridCore::ClearCells(int fromRow) {
    for (int r = std::max(0, fromRow); r < g_.rows; ++r)
        for (auto& cell : g_.cells[r])
            cell = GridCell{};
}
bool GridCore::KeepRowInside() {
    int n = g_.rows;
    bool cut = g_.row >= n;
    if (cut) g_.row = std::max(0, n - 1);
    // Rows added after the grid held its header only: the first data row.
    if (g_.row < g_.fixedRows && n > g_.fixedRows) g_.row = g_.fixedRows;
    return cut;
}
bool GridCore::ArrowTarget(int keyCode, int& r, int& c) const {
    r = g_.row;
    c = g_.col;
    switch (keyCode) {
    case vbKeyUp:
        r = std::max(g_.fixedRows, r - 1);
        return true;
    case vbKeyDown:
        r = std::min(g_.rows - 1, r + 1);
        return true;
    case vbKeyLeft:
        c = std::max(g_.fixedCols, c - 1);
        return true;
    case vbKeyRight:
        c = std::min(g_.cols - 1, c + 1);
        return true;
    default:
        return false;
    }
}

int GridCore::Rows() const {
    touch();
    return g_.rows;
}
int GridCore::Cols() const {
    touch();
    return g_.cols;
}
int GridCore::FixedRows() const {
    touch();
    return g_.fixedRows;
}
void GridCore::FixedRows(int n) {
    touch();
    SetFixed(g_.fixedRows, n, g_.rows);
}
int GridCore::FixedCols() const {
    touch();
    return g_.fixedCols;
}
void GridCore::FixedCols(int n) {
    touch();
    SetFixed(g_.fixedCols, n, g_.cols);
}
void GridCore::SetFixed(int& fixed, int n, int count) {
    if (n < 0 || n > count || (n > 0 && n == count && !style_.allFixed))
        throw Error("Invalid property value");
    if (n == fixed) return;
    fixed = n;
    Changed(Prop::Structure);
}
int GridCore::Row() const {
    touch();
    return g_.row;
}
void GridCore::Row(int r) {
    touch();
    checkCell(r, g_.col);
    PlaceCell(r, g_.col);
}
int GridCore::Col() const {
    touch();
    return g_.col;
}
void GridCore::Col(int c) {
    touch();
    checkCell(g_.row, c);
    PlaceCell(g_.row, c);
}

const std::string& GridCore::TextMatrix(int r, int c) const {
    touch();
    checkCell(r, c);
    return g_.cells[r][c].text;
}
void GridCore::TextMatrix(int r, int c, std::string v) {
    touch();
    checkCell(r, c);
    WritingCell(r, c, v);
    std::string& text = g_.cells[r][c].text;
    if (text == v) return;
    text = std::move(v);
    Changed(Prop::Cells);
}
const std::string& GridCore::Text() const {
    return TextMatrix(g_.row, g_.col);
}
void GridCore::Text(std::string v) {
    TextMatrix(g_.row, g_.col, std::move(v));
}

const std::string& GridCore::FormatString() const {
    touch();
    return g_.formatString;
}
void GridCore::FormatString(std::string v) {
    touch();
    auto sections = ParseFormat(v);
    g_.formatString = std::move(v);
    Cols(static_cast<int>(sections.size()));
    if (g_.rows == 0) Rows(1);
    bool captions = style_.captionsAlways || g_.fixedRows > 0;
    for (int c = 0; c < g_.cols; ++c) {
        const Section& sec = sections[c];
        if (captions) g_.cells[0][c].text = sec.caption;
        g_.colAlign[c] = sec.align == '>'   ? style_.alignRight
                         : sec.align == '^' ? style_.alignCenter
                                            : style_.alignLeft;
        g_.colWidth[c] = WidthFor(sec.caption);
    }
    Changed(Prop::Structure);
}
int GridCore::ColWidth(int c) const {
    return g_.colWidth[CheckedCol(c)];
}
void GridCore::ColWidth(int c, int twips) {
    SetSize(g_.colWidth[CheckedCol(c)], twips);
}
int GridCore::RowHeight(int r) const {
    return g_.rowHeight[CheckedRow(r)];
}
void GridCore::RowHeight(int r, int twips) {
    SetSize(g_.rowHeight[CheckedRow(r)], twips);
}
// A negative size reads as 0 (hidden); writing the size it already has reports nothing.
void GridCore::SetSize(int& size, int twips) {
    twips = std::max(0, twips);
    if (size == twips) return;
    size = twips;
    Changed(Prop::Cells);
}
int GridCore::ColAlignment(int c) const {
    return g_.colAlign[CheckedCol(c)];
}
int GridCore::ScrollBars() const {
    touch();
    return g_.scrollBars;
}
void GridCore::ScrollBars(int v) {
    Set(g_.scrollBars, v, Prop::Appearance);
}

int GridCore::CellLeft() const {
    touch();
    int first = FirstShownCol(), x = 0;
    for (int c = 0; c < g_.col && c < g_.cols; ++c)
        if (c < g_.fixedCols || c >= first) x += g_.colWidth[c];
    return x;
}
int GridCore::CellTop() const {
    touch();
    int first = FirstShownRow(), y = 0;
    for (int r = 0; r < g_.row && r < g_.rows; ++r)
        if (r < g_.fixedRows || r >= first) y += g_.rowHeight[r];
    return y;
}
int GridCore::CellWidth() const {
    touch();
    return g_.col < g_.cols ? g_.colWidth[g_.col] : 0;
}
int GridCore::CellHeight() const {
    touch();
    return g_.row < g_.rows ? g_.rowHeight[g_.row] : 0;
}

bool GridCore::UserClickCell(int r, int c, int button) {
    if (!Usable() || r < 0 || r >= g_.rows || c < 0 || c >= g_.cols) return false;
    detail::GestureScope g;
    if (!OwnerForm().MoveFocus(this)) return false;
    // A click on a fixed cell does not move the current cell. The move comes before MouseDown, so a
    // right-click menu acts on the row clicked.
    if (r >= g_.fixedRows && c >= g_.fixedCols) ClickCell(r, c);
    MouseDown(button, 0, static_cast<float>(CellLeft()), static_cast<float>(CellTop()));
    MouseUp(button, 0, static_cast<float>(CellLeft()), static_cast<float>(CellTop()));
    if (button == vbLeftButton || style_.clickAnyButton) Click();
    return true;
}

void GridCore::SaveDesign() {
    Control::SaveDesign();
    design_ = g_;
}
void GridCore::RestoreDesign() {
    Control::RestoreDesign();
    g_ = design_;
}

} // namespace ui
