#include "platform/ui/EditGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/runtime/Utf8.h"
#include "platform/ui/Form.h"
#include "platform/ui/GridText.h"

namespace ui {

namespace {
constexpr int kDefaultColWidth = 960;
constexpr int kDefaultRowHeight = 285;

// The leading number of a cell, as the windows read amounts back: blanks and thousands separators
// ignored, anything else ends the number, no number is 0.
double CellNumber(const std::string& text) {
    std::string digits;
    bool seenDigit = false, seenPoint = false;
    for (char ch : text) {
        if (ch == ' ' && !seenDigit && digits.empty()) continue;
        if (ch == ',' && seenDigit) continue;
        if ((ch == '-' || ch == '+') && digits.empty()) {
            digits += ch;
            continue;
        }
        if (ch == '.' && !seenPoint) {
            seenPoint = true;
            digits += ch;
            continue;
        }
        if (ch >= '0' && ch <= '9') {
            seenDigit = true;
            digits += ch;
            continue;
        }
        break;
    }
    if (!seenDigit) return 0;
    return std::strtod(digits.c_str(), nullptr);
}
} // namespace

EditGrid::EditGrid(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::EditGrid, std::move(name), index) {
    BackColor(vbWindowBackground);
    Rows(2);
    Cols(2);
}

void EditGrid::checkCell(int r, int c) const {
    if (r < 0 || r >= s_.rows || c < 0 || c >= s_.cols) throw Error("Subscript out of range");
}

const std::string& EditGrid::TextMatrix(int r, int c) const {
    touch();
    checkCell(r, c);
    return s_.cells[r][c];
}
void EditGrid::TextMatrix(int r, int c, std::string v) {
    touch();
    checkCell(r, c);
    // Code writing the cell being edited replaces the edit as well, so the commit keeps what code wrote.
    if (editing_ && r == s_.row && c == s_.col && edit_ != v) {
        edit_ = v;
        Notify(Prop::Text);
    }
    Set(s_.cells[r][c], std::move(v), Prop::Cells);
}
const std::string& EditGrid::Text() const {
    if (editing_) {
        touch();
        return edit_;
    }
    return TextMatrix(s_.row, s_.col);
}
void EditGrid::Text(std::string v) {
    TextMatrix(s_.row, s_.col, std::move(v));
}

int EditGrid::Row() const {
    touch();
    return s_.row;
}
void EditGrid::Row(int r) {
    touch();
    checkCell(r, s_.col);
    placed_ = true;
    if (r == s_.row) return;
    CloseEditQuietly(); // code moving the cell closes the editor without events
    s_.row = r;
    Notify(Prop::Selection);
}
int EditGrid::Col() const {
    touch();
    return s_.col;
}
void EditGrid::Col(int c) {
    touch();
    checkCell(s_.row, c);
    placed_ = true;
    if (c == s_.col) return;
    CloseEditQuietly();
    s_.col = c;
    Notify(Prop::Selection);
}
int EditGrid::Rows() const {
    touch();
    return s_.rows;
}
void EditGrid::Rows(int n) {
    touch();
    if (n < 0) throw Error("Invalid property value");
    s_.rows = n;
    s_.cells.resize(n, std::vector<std::string>(s_.cols));
    s_.rowLocked.resize(n, false);
    s_.rowHeight.resize(n, kDefaultRowHeight);
    if (s_.row >= n) {
        s_.row = std::max(0, n - 1);
        editing_ = false; // the edited row is gone
    } else if (s_.row < s_.fixedRows && n > s_.fixedRows) {
        s_.row = s_.fixedRows; // rows added after the grid held its header only: the first data row
    }
    Notify(Prop::Structure);
}
int EditGrid::Cols() const {
    touch();
    return s_.cols;
}
void EditGrid::Cols(int n) {
    touch();
    if (n < 0) throw Error("Invalid property value");
    s_.cols = n;
    for (auto& row : s_.cells)
        row.resize(n);
    s_.colWidth.resize(n, kDefaultColWidth);
    s_.colAlign.resize(n, vbLeftJustify);
    s_.colType.resize(n, 0);
    s_.colMaxLength.resize(n, 0);
    s_.colLocked.resize(n, false);
    s_.colLookup.resize(n, false);
    if (s_.col >= n) {
        s_.col = std::max(0, n - 1);
        editing_ = false;
    }
    Notify(Prop::Structure);
}
int EditGrid::FixedRows() const {
    touch();
    return s_.fixedRows;
}
void EditGrid::FixedRows(int n) {
    touch();
    if (n < 0 || n > s_.rows) throw Error("Invalid property value");
    Set(s_.fixedRows, n, Prop::Structure);
}
int EditGrid::FixedCols() const {
    touch();
    return s_.fixedCols;
}
void EditGrid::FixedCols(int n) {
    touch();
    if (n < 0 || n > s_.cols) throw Error("Invalid property value");
    Set(s_.fixedCols, n, Prop::Structure);
}
const std::string& EditGrid::FormatString() const {
    touch();
    return s_.formatString;
}
void EditGrid::FormatString(std::string v) {
    touch();
    auto sections = gridtext::Parse(v);
    s_.formatString = std::move(v);
    Cols(static_cast<int>(sections.size()));
    if (s_.rows == 0) Rows(1);
    for (int c = 0; c < s_.cols; ++c) {
        s_.cells[0][c] = sections[c].caption;
        char a = sections[c].align;
        s_.colAlign[c] = a == '>' ? vbRightJustify : a == '^' ? vbCenter : vbLeftJustify;
        s_.colWidth[c] = gridtext::WidthFor(sections[c].caption);
    }
    Notify(Prop::Structure);
}
int EditGrid::ColAlignment(int c) const {
    touch();
    checkCell(0, c);
    return s_.colAlign[c];
}
int EditGrid::ColWidth(int c) const {
    touch();
    if (c < 0 || c >= s_.cols) throw Error("Subscript out of range");
    return s_.colWidth[c];
}
void EditGrid::ColWidth(int c, int twips) {
    touch();
    if (c < 0 || c >= s_.cols) throw Error("Subscript out of range");
    Set(s_.colWidth[c], std::max(0, twips), Prop::Cells);
}
int EditGrid::RowHeight(int r) const {
    touch();
    if (r < 0 || r >= s_.rows) throw Error("Subscript out of range");
    return s_.rowHeight[r];
}
void EditGrid::RowHeight(int r, int twips) {
    touch();
    if (r < 0 || r >= s_.rows) throw Error("Subscript out of range");
    Set(s_.rowHeight[r], std::max(0, twips), Prop::Cells);
}
int EditGrid::ScrollBars() const {
    touch();
    return s_.scrollBars;
}
void EditGrid::ScrollBars(int v) {
    Set(s_.scrollBars, v, Prop::Appearance);
}
int EditGrid::CellLeft() const {
    touch();
    int x = 0;
    for (int c = 0; c < s_.col && c < s_.cols; ++c)
        x += s_.colWidth[c];
    return x;
}
int EditGrid::CellTop() const {
    touch();
    int y = 0;
    for (int r = 0; r < s_.row && r < s_.rows; ++r)
        y += s_.rowHeight[r];
    return y;
}
int EditGrid::CellWidth() const {
    touch();
    return s_.col < s_.cols ? s_.colWidth[s_.col] : 0;
}
int EditGrid::CellHeight() const {
    touch();
    return s_.row < s_.rows ? s_.rowHeight[s_.row] : 0;
}

bool EditGrid::ColLocked(int c) const {
    touch();
    checkCell(0, c);
    return s_.colLocked[c];
}
void EditGrid::ColLocked(int c, bool locked) {
    touch();
    if (c < 0 || c >= s_.cols) throw Error("Subscript out of range");
    s_.colLocked[c] = locked;
    Notify(Prop::Cells);
}
bool EditGrid::RowLocked(int r) const {
    touch();
    checkCell(r, 0);
    return s_.rowLocked[r];
}
void EditGrid::RowLocked(int r, bool locked) {
    touch();
    if (r < 0 || r >= s_.rows) throw Error("Subscript out of range");
    s_.rowLocked[r] = locked;
    Notify(Prop::Cells);
}
int EditGrid::ColType(int c) const {
    touch();
    checkCell(0, c);
    return s_.colType[c];
}
void EditGrid::ColType(int c, int kind) {
    touch();
    if (c < 0 || c >= s_.cols) throw Error("Subscript out of range");
    s_.colType[c] = kind;
}
int EditGrid::ColMaxLength(int c) const {
    touch();
    checkCell(0, c);
    return s_.colMaxLength[c];
}
void EditGrid::ColMaxLength(int c, int n) {
    touch();
    if (c < 0 || c >= s_.cols) throw Error("Subscript out of range");
    s_.colMaxLength[c] = std::max(0, n);
}
bool EditGrid::ColLookup(int c) const {
    touch();
    checkCell(0, c);
    return s_.colLookup[c];
}
void EditGrid::ColLookup(int c, bool v) {
    touch();
    if (c < 0 || c >= s_.cols) throw Error("Subscript out of range");
    s_.colLookup[c] = v;
    Notify(Prop::Cells);
}
bool EditGrid::AllowEdit() const {
    touch();
    return s_.allowEdit;
}
void EditGrid::AllowEdit(bool v) {
    if (!v) CloseEditQuietly();
    Set(s_.allowEdit, v, Prop::Appearance);
}
bool EditGrid::CellEditable(int r, int c) const {
    touch();
    if (r < s_.fixedRows || c < s_.fixedCols || r >= s_.rows || c >= s_.cols) return false;
    return s_.allowEdit && !s_.colLocked[c] && !s_.rowLocked[r];
}

void EditGrid::SumColumn(int col, int totalRow, int destCol) {
    touch();
    checkCell(totalRow, col);
    checkCell(totalRow, destCol);
    double total = 0;
    for (int r = s_.fixedRows; r < totalRow; ++r)
        total += CellNumber(s_.cells[r][col]);
    total = std::round(total * 100) / 100;
    if (total == 0) total = 0; // no "-0.00"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", total);
    TextMatrix(totalRow, destCol, buf);
}

void EditGrid::Clear() {
    touch();
    editing_ = false;
    for (int r = 1; r < s_.rows; ++r)
        for (auto& cell : s_.cells[r])
            cell.clear();
    Notify(Prop::Cells);
}

void EditGrid::DeleteRow(int r) {
    touch();
    if (r < s_.fixedRows || r >= s_.rows) throw Error("Subscript out of range");
    editing_ = false;
    s_.cells.erase(s_.cells.begin() + r);
    s_.rowLocked.erase(s_.rowLocked.begin() + r);
    s_.rowHeight.erase(s_.rowHeight.begin() + r);
    --s_.rows;
    s_.row = std::min(s_.row, std::max(0, s_.rows - 1));
    Notify(Prop::Structure);
}

void EditGrid::EndEdit() {
    touch();
    Commit();
}

void EditGrid::StoreEdit() {
    if (!editing_) return;
    if (s_.row < s_.rows && s_.col < s_.cols) Set(s_.cells[s_.row][s_.col], edit_, Prop::Cells);
}

void EditGrid::CloseEditQuietly() {
    if (!editing_) return;
    StoreEdit();
    editing_ = false;
    Notify(Prop::Selection);
}

void EditGrid::StartEdit(std::string text) {
    before_ = s_.cells[s_.row][s_.col];
    edit_ = std::move(text);
    editing_ = true;
    Notify(Prop::Selection);
}

void EditGrid::Commit() {
    if (!editing_) return;
    CloseEditQuietly();
    int unused = 0;
    ValidateCell(unused);
    if (s_.row < s_.rows && s_.col < s_.cols && s_.cells[s_.row][s_.col] != before_) AfterEdit();
}

bool EditGrid::Accepts(int c, const std::string& text, char32_t ch) const {
    int kind = s_.colType[c];
    if (kind == 2 || kind == 3) {
        bool ok = (ch >= '0' && ch <= '9') || (ch == '.' && text.find('.') == std::string::npos) ||
                  (kind == 2 && ch == '-' && text.empty());
        if (!ok) return false;
    }
    int max = s_.colMaxLength[c];
    return max <= 0 || rt::utf8::Length(text) < max;
}

bool EditGrid::UserMove(int r, int c) {
    if (r < 0 || r >= s_.rows || c < 0 || c >= s_.cols) return false;
    placed_ = false;
    Commit();
    // A ValidateCell handler that put the current cell back (a refused code) keeps it there.
    if (placed_) return true;
    if (r == s_.row && c == s_.col) return true;
    s_.row = r;
    s_.col = c;
    Notify(Prop::Selection);
    EnterCell();
    return true;
}

int EditGrid::NextEditableCol(int, int after) const {
    for (int c = std::max(after + 1, s_.fixedCols); c < s_.cols; ++c)
        if (s_.colWidth[c] > 0 && !s_.colLocked[c]) return c;
    return -1;
}

bool EditGrid::RowHasText(int r) const {
    for (int c = s_.fixedCols; c < s_.cols; ++c)
        if (!s_.cells[r][c].empty()) return true;
    return false;
}

bool EditGrid::LookUpHere() const {
    touch();
    if (s_.row < s_.fixedRows || s_.col < s_.fixedCols || s_.row >= s_.rows || s_.col >= s_.cols)
        return false;
    bool anyLookup = std::find(s_.colLookup.begin(), s_.colLookup.end(), true) != s_.colLookup.end();
    return !anyLookup || s_.colLookup[s_.col];
}

bool EditGrid::UserClickCell(int r, int c, int button) {
    if (!Usable() || r < 0 || r >= s_.rows || c < 0 || c >= s_.cols) return false;
    detail::GestureScope g;
    if (!OwnerForm().MoveFocus(this)) return false;
    if (r >= s_.fixedRows && c >= s_.fixedCols) UserMove(r, c);
    MouseDown(button, 0, static_cast<float>(CellLeft()), static_cast<float>(CellTop()));
    MouseUp(button, 0, static_cast<float>(CellLeft()), static_cast<float>(CellTop()));
    if (button == vbLeftButton) Click();
    return true;
}

bool EditGrid::UserEditCell(int r, int c, std::string text) {
    if (!Usable() || !CellEditable(r, c)) return false;
    detail::GestureScope g;
    if (!OwnerForm().MoveFocus(this)) return false;
    UserMove(r, c);
    if (s_.row != r || s_.col != c) return false; // a handler moved elsewhere
    // What an in-place editor hands over passes the same filter as typing, character by character.
    std::string accepted;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t ch = rt::utf8::Decode(text, pos);
        if (Accepts(c, accepted, ch)) accepted += rt::utf8::Encode(ch);
    }
    StartEdit(std::move(accepted));
    Commit();
    return true;
}

bool EditGrid::UserLookUp() {
    if (!Usable() || !LookUpHere()) return false;
    detail::GestureScope g;
    if (!OwnerForm().MoveFocus(this)) return false;
    LookUp();
    return true;
}

bool EditGrid::DefaultKeyDown(int keyCode, int) {
    int r = s_.row, c = s_.col;
    switch (keyCode) {
    case vbKeyF3:
        if (LookUpHere()) LookUp();
        return true;
    case vbKeyF2:
        if (CellEditable(r, c) && !editing_) StartEdit(s_.cells[r][c]);
        return true;
    case vbKeyReturn:
        // The Enter handlers read the typed text in the cell; the commit follows after them.
        StoreEdit();
        return false;
    case vbKeyUp:
        return UserMove(std::max(s_.fixedRows, r - 1), c);
    case vbKeyDown:
        return UserMove(std::min(s_.rows - 1, r + 1), c);
    case vbKeyLeft:
        if (editing_) return false;
        return UserMove(r, std::max(s_.fixedCols, c - 1));
    case vbKeyRight:
        if (editing_) return false;
        return UserMove(r, std::min(s_.cols - 1, c + 1));
    default:
        return false;
    }
}

void EditGrid::BeforeKeyEvents() {
    placed_ = false;
    keyRow_ = s_.row;
    keyCol_ = s_.col;
}

bool EditGrid::DefaultKeyPress(int a) {
    int r = s_.row, c = s_.col;
    if (a == vbKeyReturn) {
        // The KeyPress or ValidateCell handlers may have placed the current cell themselves.
        Commit();
        if (placed_ || s_.row != r || s_.col != c) return true;
        int next = NextEditableCol(r, c);
        if (next >= 0) {
            UserMove(r, next);
            return true;
        }
        for (int r2 = r + 1; r2 < s_.rows; ++r2) {
            if (s_.rowLocked[r2] || s_.rowHeight[r2] == 0) continue;
            int first = NextEditableCol(r2, -1);
            if (first >= 0) UserMove(r2, first);
            return true;
        }
        // Past the last row: a new line, as long as the one left holds something.
        if (r == s_.rows - 1 && s_.allowEdit && !s_.rowLocked[r] && RowHasText(r)) {
            int first = NextEditableCol(r + 1, -1);
            if (first < 0) return true;
            Rows(s_.rows + 1);
            UserMove(r + 1, first);
        }
        return true;
    }
    if (a == vbKeyEscape || a == vbKeyTab) return false;
    // A handler that moved the current cell took the key for itself.
    if (r != keyRow_ || c != keyCol_) return true;
    if (!CellEditable(r, c)) return true;
    if (!editing_) StartEdit(std::string());
    std::string text = edit_;
    if (a == vbKeyBack) {
        rt::utf8::PopBack(text);
    } else {
        if (a < 32) return true;
        char32_t ch = static_cast<char32_t>(a);
        if (!Accepts(c, text, ch)) return true;
        text += rt::utf8::Encode(ch);
    }
    if (text != edit_) {
        edit_ = std::move(text);
        Notify(Prop::Text);
    }
    return true;
}

void EditGrid::BeforeLosingFocus() {
    Commit();
}

void EditGrid::SaveDesign() {
    Control::SaveDesign();
    d_ = s_;
}
void EditGrid::RestoreDesign() {
    Control::RestoreDesign();
    s_ = d_;
    editing_ = false;
}

} // namespace ui
