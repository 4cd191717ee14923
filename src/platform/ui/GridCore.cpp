/*
 * Holds the cell storage of a grid and the behaviour built on it: counts, current cell, format
 * string, sizes, cell position and clicks. A row of cells either points into a shared result set
 * by Bind or owns its texts, and turns from the first into the second when a text is changed or
 * referenced. GridCore keeps its state in g_, where the counts, the cells and the width, height
 * and alignment vectors must change together. Public calls touch the window first, then check
 * indexes, then write, and report a change when something differs.
 */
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
    // The text after the last bar is also a section, so n bars give n + 1 sections and an empty
    // format gives one empty section.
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
    // Counts characters, not bytes: UTF-8 continuation bytes (binary 10xxxxxx) are skipped. "Name"
    // gives 4 * 105 + 120 = 540 twips.
    int chars = 0;
    for (unsigned char c : caption)
        if ((c & 0xC0) != 0x80) ++chars;
    return chars * 105 + 120;
}
} // namespace

// ---- cells ------------------------------------------------------------------------------------------

std::string GridCells::ValueText(const Row& row, int c) const {
    // Grid column c shows value c - valueCol_ of the bound row. With valueCol_ 1 and valueEnd_ 4,
    // columns 1 to 3 show values 0 to 2; other columns, and values the row lacks, read as empty.
    int i = c - valueCol_;
    if (c >= valueEnd_ || i < 0 || i >= static_cast<int>(row.values->size())) return {};
    return (*row.values)[i].Text();
}
// Copies the bound texts into the row, then drops the pointer. The pointer must go last because
// ValueText reads through it. A row that already owns its texts is left as it is.
void GridCells::Own(Row& row) const {
    if (!row.values) return;
    row.texts.resize(cols_);
    for (int c = 0; c < cols_; ++c)
        row.texts[c] = ValueText(row, c);
    row.values = nullptr;
}
std::string GridCells::Text(int r, int c) const {
    const Row& row = rows_[r];
    if (row.values) return ValueText(row, c);
    return c < static_cast<int>(row.texts.size()) ? row.texts[c] : std::string();
}
// A reference needs a stored string, so even this read turns a bound row into an owned one. The
// reference holds until the texts of that row are resized or replaced; Text returns a copy and
// leaves the row bound.
const std::string& GridCells::TextRef(int r, int c) const {
    static const std::string empty;
    Row& row = rows_[r];
    Own(row);
    return c < static_cast<int>(row.texts.size()) ? row.texts[c] : empty;
}
bool GridCells::SetText(int r, int c, std::string v) {
    Row& row = rows_[r];
    // Comparing first keeps a bound row bound when the text is the same, and the false result lets
    // TextMatrix skip its change report.
    if (Text(r, c) == v) return false;
    Own(row);
    if (static_cast<int>(row.texts.size()) <= c) row.texts.resize(c + 1);
    row.texts[c] = std::move(v);
    return true;
}
GridCell GridCells::Cell(int r, int c) const {
    GridCell cell;
    cell.text = Text(r, c);
    const Row& row = rows_[r];
    if (c < static_cast<int>(row.looks.size())) {
        const Look& l = row.looks[c];
        if (l.hasBack) cell.backColor = l.back;
        if (l.hasFore) cell.foreColor = l.fore;
        // Looks store a picture as its position in pictures_ plus one, so 0 means none and 1 is
        // the first entry.
        if (l.picture > 0) cell.picture = pictures_[l.picture - 1];
        cell.alignment = l.alignment;
    }
    return cell;
}
bool GridCells::HasLook(int r, int c) const {
    return c < static_cast<int>(rows_[r].looks.size());
}
// A row gets its looks on the first colour, picture or alignment set in it, so plain rows cost
// nothing extra. The reference is valid until the looks of that row are resized.
GridCells::Look& GridCells::LookOf(int r, int c) {
    auto& looks = rows_[r].looks;
    if (looks.size() < static_cast<std::size_t>(cols_)) looks.resize(cols_);
    return looks[c];
}
void GridCells::SetBack(int r, int c, Color v) {
    Look& l = LookOf(r, c);
    l.back = v;
    l.hasBack = true;
}
void GridCells::SetFore(int r, int c, Color v) {
    Look& l = LookOf(r, c);
    l.fore = v;
    l.hasFore = true;
}
void GridCells::SetPicture(int r, int c, const Picture& v) {
    std::uint16_t index = 0;
    if (!v.IsEmpty()) {
        // A grid shows a handful of different pictures (markers), each kept once.
        auto it = std::find(pictures_.begin(), pictures_.end(), v);
        if (it == pictures_.end()) it = pictures_.insert(pictures_.end(), v);
        index = static_cast<std::uint16_t>(it - pictures_.begin() + 1);
    }
    LookOf(r, c).picture = index;
}
void GridCells::SetAlignment(int r, int c, int v) {
    LookOf(r, c).alignment = static_cast<std::int16_t>(v);
}
void GridCells::ResizeRows(int n) {
    rows_.resize(n);
}
void GridCells::ResizeCols(int n) {
    if (n < cols_) {
        for (Row& row : rows_) {
            if (row.texts.size() > static_cast<std::size_t>(n)) row.texts.resize(n);
            if (row.looks.size() > static_cast<std::size_t>(n)) row.looks.resize(n);
        }
        // Values cut off stay gone when the columns come back, as cut cells do.
        valueEnd_ = std::min(valueEnd_, n);
    }
    cols_ = n;
}
// Texts beyond the last column are cut. A shorter list is not padded; the missing cells read as
// empty.
void GridCells::InsertRow(int at, std::vector<std::string> texts) {
    if (texts.size() > static_cast<std::size_t>(cols_)) texts.resize(cols_);
    Row row;
    row.texts = std::move(texts);
    rows_.insert(rows_.begin() + at, std::move(row));
}
void GridCells::EraseRow(int r) {
    rows_.erase(rows_.begin() + r);
}
void GridCells::Clear(int fromRow) {
    for (int r = std::max(0, fromRow); r < Rows(); ++r)
        rows_[r] = Row{};
    // The shared result and the pictures may go only when all rows were reset, since a remaining
    // row could still point into either. A later fromRow keeps both for the rows above it. The row
    // count stays the same.
    if (fromRow <= 0) {
        source_.reset();
        pictures_.clear();
    }
}
// Shows the result from grid row first on without copying texts, replacing the texts and looks of
// the rows it covers. It adds no rows: with 10 grid rows and first 1, a result of 20 rows shows
// its first 9. An empty pointer only ends the earlier binding.
void GridCells::Bind(SharedRows rows, int first, int valueCol, int valueCols) {
    // Rows still showing the result bound before keep its texts as their own: it may go away now.
    for (Row& row : rows_)
        Own(row);
    // All bound rows share one source_, valueCol_ and valueEnd_, so these may change only after
    // the old rows were copied with the old values. Holding source_ keeps the row pointers set
    // below valid.
    source_ = std::move(rows);
    valueCol_ = valueCol;
    valueEnd_ = std::min(cols_, valueCol + valueCols);
    if (!source_) return;
    for (std::size_t i = 0; i < source_->size() && first + static_cast<int>(i) < Rows(); ++i) {
        Row& row = rows_[first + i];
        row = Row{};
        row.values = &(*source_)[i];
    }
}

// ---- the grid -----------------------------------------------------------------------------------------

GridCore::GridCore(Container& parent, ControlKind kind, std::string name, int index, const Style& style)
    : Control(parent, kind, std::move(name), index), style_(style) {
    BackColor(vbWindowBackground);
    g_.cells.ResizeCols(g_.cols);
    g_.cells.ResizeRows(g_.rows);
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
    // Touching comes before the check because it can load the window, and Form_Load may change the
    // number of rows.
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
void GridCore::CheckCurrentCell() const {
    touch();
    checkCell(g_.row, g_.col);
}

// Resizes the count, cells and heights together, giving new rows the default height. It neither
// moves the current row nor reports a change; KeepRowInside does the former.
void GridCore::ResizeRows(int n) {
    g_.rows = n;
    g_.cells.ResizeRows(n);
    g_.rowHeight.resize(n, style_.rowHeight);
}
void GridCore::ResizeCols(int n) {
    g_.cols = n;
    g_.cells.ResizeCols(n);
    g_.colWidth.resize(n, kDefaultColWidth);
    g_.colAlign.resize(n, style_.alignDefault);
}
// Expects at between 0 and the row count; it is not checked here. The cells and heights get their
// entry at the same position, so later rows keep their own heights.
void GridCore::InsertRow(int at, std::vector<std::string> texts) {
    g_.cells.InsertRow(at, std::move(texts));
    g_.rowHeight.insert(g_.rowHeight.begin() + at, style_.rowHeight);
    ++g_.rows;
}
void GridCore::EraseRow(int r) {
    g_.cells.EraseRow(r);
    g_.rowHeight.erase(g_.rowHeight.begin() + r);
    --g_.rows;
}
void GridCore::ClearCells(int fromRow) {
    g_.cells.Clear(fromRow);
}
// Answers whether the current row was beyond the end. With 3 rows left, row 5 becomes 2 and the
// answer is true. Moving from the header to the first data row does not count as a cut: with one
// fixed row, row 0 becomes 1 once there are 2 rows, and the answer is false.
bool GridCore::KeepRowInside() {
    int n = g_.rows;
    bool cut = g_.row >= n;
    if (cut) g_.row = std::max(0, n - 1);
    // Rows added after the grid held its header only: the first data row.
    if (g_.row < g_.fixedRows && n > g_.fixedRows) g_.row = g_.fixedRows;
    return cut;
}
// Only computes the target; the current cell stays. True means the key is an arrow key, even when
// the edge leaves the target where it was.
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
    // With 3 rows, 0 to 2 may be fixed, and 3 only where the style has allFixed. Zero is accepted
    // even in a grid without rows.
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

std::string GridCore::TextMatrix(int r, int c) const {
    touch();
    checkCell(r, c);
    return g_.cells.Text(r, c);
}
void GridCore::TextMatrix(int r, int c, std::string v) {
    touch();
    checkCell(r, c);
    // WritingCell runs before the comparison, so it is called for unchanged text too, while
    // Changed is not.
    WritingCell(r, c, v);
    if (g_.cells.SetText(r, c, std::move(v))) Changed(Prop::Cells, CellRange::Cell(r, c));
}
std::string GridCore::Text() const {
    return TextMatrix(g_.row, g_.col);
}
void GridCore::Text(std::string v) {
    TextMatrix(g_.row, g_.col, std::move(v));
}

const std::string& GridCore::FormatString() const {
    touch();
    return g_.formatString;
}
// The format replaces the column count, alignments and widths; "<Name|^Date|>Amount" gives three
// columns of 540, 540 and 750 twips. The loop indexes sections by column, so it relies on Cols
// having set exactly that count. A section without a mark is aligned left, not by alignDefault.
void GridCore::FormatString(std::string v) {
    touch();
    auto sections = ParseFormat(v);
    g_.formatString = std::move(v);
    Cols(static_cast<int>(sections.size()));
    if (g_.rows == 0) Rows(1);
    bool captions = style_.captionsAlways || g_.fixedRows > 0;
    for (int c = 0; c < g_.cols; ++c) {
        const Section& sec = sections[c];
        // Writes to the cells directly, so the captions raise no report per cell; the Structure
        // change at the end covers them.
        if (captions) g_.cells.SetText(0, c, sec.caption);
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
    SetSize(g_.colWidth[CheckedCol(c)], twips, CellRange::Col(c));
}
int GridCore::RowHeight(int r) const {
    return g_.rowHeight[CheckedRow(r)];
}
void GridCore::RowHeight(int r, int twips) {
    SetSize(g_.rowHeight[CheckedRow(r)], twips, CellRange::Row(r));
}
// A negative size reads as 0 (hidden); writing the size it already has reports nothing.
void GridCore::SetSize(int& size, int twips, const CellRange& cells) {
    twips = std::max(0, twips);
    if (size == twips) return;
    size = twips;
    Changed(Prop::Cells, cells);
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

int GridCore::ShownColWidth(int c) const {
    // The shown widths count only while there is one for each column; after a change in the column
    // count the set widths serve instead. A column of width 0 stays hidden either way.
    if (static_cast<int>(shownColWidths_.size()) == g_.cols && g_.colWidth[c] > 0) return shownColWidths_[c];
    return g_.colWidth[c];
}
// Asks the shownCell_ callback for the rectangle of the current cell. False, when there is no
// callback or the cell lies outside the grid, makes the callers compute the value themselves.
bool GridCore::ShownCurrentCell(int& left, int& top, int& width, int& height) const {
    if (!shownCell_ || g_.row < 0 || g_.row >= g_.rows || g_.col < 0 || g_.col >= g_.cols) return false;
    return shownCell_(g_.row, g_.col, left, top, width, height);
}

int GridCore::CellLeft() const {
    touch();
    if (int l, t, w, h; ShownCurrentCell(l, t, w, h)) return l;
    // Without a shown rectangle, adds up the fixed columns and those from the first shown one up
    // to the current cell. With one fixed column, first 3, current column 4 and widths of 960,
    // columns 0 and 3 give 1920.
    int first = FirstShownCol(), x = 0;
    for (int c = 0; c < g_.col && c < g_.cols; ++c)
        if (c < g_.fixedCols || c >= first) x += ShownColWidth(c);
    return x;
}
int GridCore::CellTop() const {
    touch();
    if (int l, t, w, h; ShownCurrentCell(l, t, w, h)) return t;
    int first = FirstShownRow(), y = 0;
    for (int r = 0; r < g_.row && r < g_.rows; ++r)
        if (r < g_.fixedRows || r >= first) y += g_.rowHeight[r];
    return y;
}
int GridCore::CellWidth() const {
    touch();
    if (int l, t, w, h; ShownCurrentCell(l, t, w, h)) return w;
    return g_.col < g_.cols ? ShownColWidth(g_.col) : 0;
}
int GridCore::CellHeight() const {
    touch();
    if (int l, t, w, h; ShownCurrentCell(l, t, w, h)) return h;
    return g_.row < g_.rows ? g_.rowHeight[g_.row] : 0;
}

bool GridCore::UserClickCell(int r, int c, int button) {
    if (!Usable() || r < 0 || r >= g_.rows || c < 0 || c >= g_.cols) return false;
    detail::GestureScope g;
    // Moving the focus can fail when the control being left refuses; then the current cell stays
    // and no mouse event runs.
    if (!OwnerForm().MoveFocus(this)) return false;
    // A click on a fixed cell does not move the current cell. The move comes before MouseDown, so a
    // right-click menu acts on the row clicked.
    if (r >= g_.fixedRows && c >= g_.fixedCols) ClickCell(r, c);
    // The events get the corner of the current cell, not the pointer position, also for a click on
    // a fixed cell. It is read again for MouseUp, since a MouseDown handler may have moved the
    // cell.
    MouseDown(button, 0, static_cast<float>(CellLeft()), static_cast<float>(CellTop()));
    MouseUp(button, 0, static_cast<float>(CellLeft()), static_cast<float>(CellTop()));
    if (button == vbLeftButton || style_.clickAnyButton) Click();
    return true;
}

void GridCore::SaveDesign() {
    Control::SaveDesign();
    // Copies the whole state, cells and current position included. Bound rows in the copy stay
    // valid because the copy also holds the shared result.
    design_ = g_;
}
void GridCore::RestoreDesign() {
    Control::RestoreDesign();
    // Puts back everything in g_ at once, so counts, cells and sizes still match. The shown widths
    // and the shownCell_ callback are outside g_ and stay as they are.
    g_ = design_;
}

} // namespace ui
