#include "platform/ui/EditGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"

namespace ui {

EditGrid::EditGrid(Container& parent, std::string name, int index)
    // A grid may be all header; the format string's captions land in row 0 whatever FixedRows says;
    // only the left button clicks (the right one pops up the windows' menus).
    : GridCore(parent, ControlKind::EditGrid, std::move(name), index,
               {.rowHeight = 285,
                .alignDefault = vbLeftJustify,
                .alignLeft = vbLeftJustify,
                .alignCenter = vbCenter,
                .alignRight = vbRightJustify,
                .allFixed = true,
                .captionsAlways = true,
                .clickAnyButton = false}) {
    s_.rowLocked.resize(g_.rows, false);
    s_.colType.resize(g_.cols, 0);
    s_.colMaxLength.resize(g_.cols, 0);
    s_.colLocked.resize(g_.cols, false);
    s_.colLookup.resize(g_.cols, false);
}

void EditGrid::WritingCell(int r, int c, const std::string& v) {
    // Code writing the cell being edited replaces the edit as well, so the commit keeps what code wrote.
    if (editing_ && r == g_.row && c == g_.col && edit_ != v) {
        edit_ = v;
        Notify(Prop::Text);
    }
}
const std::string& EditGrid::Text() const {
    if (editing_) {
        touch();
        return edit_;
    }
    CheckCurrentCell();
    return g_.cells.TextRef(g_.row, g_.col);
}
const std::string& EditGrid::TextMatrix(int r, int c) const {
    touch();
    checkCell(r, c);
    return g_.cells.TextRef(r, c);
}

void EditGrid::PlaceCell(int r, int c) {
    placed_ = true;
    if (r == g_.row && c == g_.col) return;
    CloseEditQuietly(); // code moving the cell closes the editor without events
    g_.row = r;
    g_.col = c;
    Notify(Prop::Selection);
}

// Unlike the list grid, writing the same count again still reports the structure and places the
// current row; FixedRows is left as it is when rows are cut.
void EditGrid::Rows(int n) {
    touch();
    checkCount(n);
    ResizeRows(n);
    s_.rowLocked.resize(n, false);
    if (KeepRowInside()) editing_ = false; // the edited row is gone
    Notify(Prop::Structure);
}
void EditGrid::Cols(int n) {
    touch();
    checkCount(n);
    ResizeCols(n);
    s_.colType.resize(n, 0);
    s_.colMaxLength.resize(n, 0);
    s_.colLocked.resize(n, false);
    s_.colLookup.resize(n, false);
    if (g_.col >= n) {
        g_.col = std::max(0, n - 1);
        editing_ = false;
    }
    Notify(Prop::Structure);
}

bool EditGrid::ColLocked(int c) const {
    return s_.colLocked[CheckedCol(c)];
}
void EditGrid::ColLocked(int c, bool locked) {
    s_.colLocked[CheckedCol(c)] = locked;
    Notify(Prop::Cells);
}
bool EditGrid::RowLocked(int r) const {
    return s_.rowLocked[CheckedRow(r)];
}
void EditGrid::RowLocked(int r, bool locked) {
    s_.rowLocked[CheckedRow(r)] = locked;
    Notify(Prop::Cells);
}
int EditGrid::ColType(int c) const {
    return s_.colType[CheckedCol(c)];
}
void EditGrid::ColType(int c, int kind) {
    s_.colType[CheckedCol(c)] = kind;
}
int EditGrid::ColMaxLength(int c) const {
    return s_.colMaxLength[CheckedCol(c)];
}
void EditGrid::ColMaxLength(int c, int n) {
    s_.colMaxLength[CheckedCol(c)] = std::max(0, n);
}
bool EditGrid::ColLookup(int c) const {
    return s_.colLookup[CheckedCol(c)];
}
void EditGrid::ColLookup(int c, bool v) {
    s_.colLookup[CheckedCol(c)] = v;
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
    if (r < g_.fixedRows || c < g_.fixedCols || r >= g_.rows || c >= g_.cols) return false;
    return s_.allowEdit && !s_.colLocked[c] && !s_.rowLocked[r];
}

std::string EditGrid::ShownText(int r, int c) const {
    touch();
    checkCell(r, c);
    const std::string& text = g_.cells.TextRef(r, c);
    if (r < g_.fixedRows || s_.colType[c] != 2 || rt::Trim(text).empty() || !rt::IsNumeric(text)) return text;
    return rt::Format(rt::CDbl(text), "###,###,##0.00");
}

void EditGrid::SumColumn(int col, int totalRow, int destCol) {
    touch();
    checkCell(totalRow, col);
    checkCell(totalRow, destCol);
    double total = 0;
    for (int r = g_.fixedRows; r < totalRow; ++r)
        total += rt::AmountOrZero(g_.cells.TextRef(r, col));
    total = std::round(total * 100) / 100;
    if (total == 0) total = 0; // no "-0.00"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", total);
    TextMatrix(totalRow, destCol, buf);
}

void EditGrid::Clear() {
    touch();
    editing_ = false;
    ClearCells(1);
    Notify(Prop::Cells);
}

void EditGrid::DeleteRow(int r) {
    touch();
    if (r < g_.fixedRows || r >= g_.rows) throw Error("Subscript out of range");
    editing_ = false;
    EraseRow(r);
    s_.rowLocked.erase(s_.rowLocked.begin() + r);
    g_.row = std::min(g_.row, std::max(0, g_.rows - 1));
    Notify(Prop::Structure);
}

void EditGrid::EndEdit() {
    touch();
    CommitAsEnter();
}

void EditGrid::StoreEdit() {
    if (!editing_) return;
    if (g_.row < g_.rows && g_.col < g_.cols && g_.cells.SetText(g_.row, g_.col, edit_))
        Notify(Prop::Cells, CellRange::Cell(g_.row, g_.col));
}

void EditGrid::CloseEditQuietly() {
    if (!editing_) return;
    StoreEdit();
    editing_ = false;
    Notify(Prop::Selection);
}

void EditGrid::StartEdit(std::string text) {
    before_ = g_.cells.TextRef(g_.row, g_.col);
    edit_ = std::move(text);
    editing_ = true;
    enterSeen_ = false;
    heldWhole_ = false;
    Notify(Prop::Selection);
}

void EditGrid::OpenEdit() {
    if (CellEditable(g_.row, g_.col) && !editing_) StartEdit(g_.cells.TextRef(g_.row, g_.col));
}

const std::string& EditGrid::TextBeforeEdit() const {
    touch();
    if (editing_ || validating_) return before_;
    CheckCurrentCell();
    return g_.cells.TextRef(g_.row, g_.col);
}

bool EditGrid::RefuseNonAmount() {
    if (!editing_ || g_.row >= g_.rows || g_.col >= g_.cols || s_.colType[g_.col] != 2) return false;
    if (rt::IsAmount(edit_)) return false;
    const std::string typed = edit_;
    // The cell keeps what it held before the edit, and stays the current cell for the correction.
    edit_ = before_;
    CloseEditQuietly();
    // The cell's text is unchanged, but a renderer still paints the letters typed into it: it is told to
    // paint the cell again before the message is read.
    Notify(Prop::Cells, CellRange::Cell(g_.row, g_.col));
    placed_ = true;
    std::string field = rt::Trim(g_.cells.TextRef(0, g_.col));
    if (g_.fixedCols > 0) {
        const std::string row = rt::Trim(g_.cells.TextRef(g_.row, 0));
        if (!row.empty()) field += " of " + row;
    }
    MsgBox(field + ": \"" + typed + "\" is not an amount.", vbInformation);
    return true;
}

void EditGrid::Commit() {
    if (!editing_) return;
    if (RefuseNonAmount()) return;
    CloseEditQuietly();
    int unused = 0;
    validating_ = true;
    try {
        ValidateCell(unused);
    } catch (...) {
        validating_ = false;
        throw;
    }
    validating_ = false;
    if (g_.row < g_.rows && g_.col < g_.cols && g_.cells.TextRef(g_.row, g_.col) != before_) AfterEdit();
}

void EditGrid::CommitAsEnter() {
    if (!editing_) return;
    if (!enterSeen_) {
        // What the KeyPress handlers keep for Enter (a look-up, a share worked out, a fee taken over) is
        // stored whichever gesture ends the edit.
        if (RefuseNonAmount()) return;
        StoreEdit();
        enterSeen_ = true;
        // Where an Enter handler puts the current cell is where Enter goes next; the gesture that ends the
        // edit here goes where it goes (the clicked cell), so that placing does not hold it back.
        const bool placed = placed_;
        RaiseEnterRules();
        placed_ = placed;
    }
    Commit();
}

int EditGrid::RaiseEnterRules() {
    int key = vbKeyReturn;
    commitRaised_ = true;
    try {
        KeyPress(key);
    } catch (...) {
        commitRaised_ = false;
        throw;
    }
    commitRaised_ = false;
    return key;
}

bool EditGrid::Accepts(int c, const std::string& text, char32_t ch) const {
    // Amounts take any character: a text that is not an amount is refused whole when it is committed,
    // never read as the digits it holds.
    if (s_.colType[c] == 3) {
        bool ok = (ch >= '0' && ch <= '9') || (ch == '.' && text.find('.') == std::string::npos);
        if (!ok) return false;
    }
    int max = s_.colMaxLength[c];
    return max <= 0 || rt::utf8::Length(text) < max;
}

bool EditGrid::UserMove(int r, int c) {
    if (r < 0 || r >= g_.rows || c < 0 || c >= g_.cols) return false;
    placed_ = false;
    CommitAsEnter();
    // A handler of the commit that put the current cell back (a refused code) keeps it there.
    if (placed_) return true;
    if (r == g_.row && c == g_.col) return true;
    g_.row = r;
    g_.col = c;
    Notify(Prop::Selection);
    EnterCell();
    return true;
}

int EditGrid::NextEditableCol(int, int after) const {
    for (int c = std::max(after + 1, g_.fixedCols); c < g_.cols; ++c)
        if (g_.colWidth[c] > 0 && !s_.colLocked[c]) return c;
    return -1;
}

int EditGrid::PrevEditableCol(int before) const {
    for (int c = std::min(before, g_.cols) - 1; c >= g_.fixedCols; --c)
        if (g_.colWidth[c] > 0 && !s_.colLocked[c]) return c;
    return -1;
}

bool EditGrid::RowWalkable(int r) const {
    return r >= g_.fixedRows && r < g_.rows && !s_.rowLocked[r] && g_.rowHeight[r] != 0;
}

bool EditGrid::TabWithin(int shift) {
    if (!s_.allowEdit || !Usable() || NextEditableCol(0, -1) < 0) return false;
    const bool back = (shift & vbShiftMask) != 0;
    // The edit is committed by the commit road (the Enter rules first, once per text). Tab walks as Enter
    // walks: where those rules or ValidateCell put the cell (a code refused, kept for its correction), or
    // a text they refused, the cell stays.
    placed_ = false;
    bool refused = false;
    if (editing_ && !enterSeen_) {
        if (RefuseNonAmount()) return true;
        StoreEdit();
        enterSeen_ = true;
        refused = RaiseEnterRules() == 0;
    }
    Commit();
    if (refused || placed_ || editing_) return true;
    int r = g_.row, c = g_.col;
    int toRow = -1, toCol = -1;
    if (r < g_.fixedRows || r >= g_.rows) {
        // Not on a line yet: the first cell a line offers.
        for (int r2 = g_.fixedRows; r2 < g_.rows && toRow < 0; ++r2)
            if (RowWalkable(r2)) toRow = r2, toCol = NextEditableCol(r2, -1);
    } else if (!back) {
        if (int next = NextEditableCol(r, c); next >= 0) {
            toRow = r, toCol = next;
        } else {
            for (int r2 = r + 1; r2 < g_.rows && toRow < 0; ++r2)
                if (RowWalkable(r2)) toRow = r2, toCol = NextEditableCol(r2, -1);
        }
    } else {
        if (int prev = PrevEditableCol(c); prev >= 0) {
            toRow = r, toCol = prev;
        } else {
            for (int r2 = r - 1; r2 >= g_.fixedRows && toRow < 0; --r2)
                if (RowWalkable(r2)) toRow = r2, toCol = PrevEditableCol(g_.cols);
        }
    }
    // At the grid's last (or first) cell the edit is committed and the cell stays: Tab opens no line.
    if (toRow < 0 || toCol < 0) toRow = r, toCol = c;
    if (toRow >= g_.rows || toCol >= g_.cols) {
        CommitAsEnter();
        return true;
    }
    UserMove(toRow, toCol);
    return true;
}

bool EditGrid::RowHasText(int r) const {
    for (int c = g_.fixedCols; c < g_.cols; ++c)
        if (!g_.cells.TextRef(r, c).empty()) return true;
    return false;
}

bool EditGrid::LookUpHere() const {
    touch();
    if (g_.row < g_.fixedRows || g_.col < g_.fixedCols || g_.row >= g_.rows || g_.col >= g_.cols)
        return false;
    bool anyLookup = std::find(s_.colLookup.begin(), s_.colLookup.end(), true) != s_.colLookup.end();
    return !anyLookup || s_.colLookup[g_.col];
}

bool EditGrid::UserEditCell(int r, int c, std::string text) {
    if (!Usable() || !CellEditable(r, c)) return false;
    detail::GestureScope g;
    if (!OwnerForm().MoveFocus(this)) return false;
    UserMove(r, c);
    if (g_.row != r || g_.col != c) return false; // a handler moved elsewhere
    // What an in-place editor hands over passes the same filter as typing, character by character.
    std::string accepted;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t ch = rt::utf8::Decode(text, pos);
        if (Accepts(c, accepted, ch)) accepted += rt::utf8::Encode(ch);
    }
    StartEdit(std::move(accepted));
    CommitAsEnter();
    return true;
}

bool EditGrid::UserDblClickCell(int r, int c) {
    if (!Usable() || r < 0 || r >= g_.rows || c < 0 || c >= g_.cols) return false;
    detail::GestureScope g;
    if (!OwnerForm().MoveFocus(this)) return false;
    if (r >= g_.fixedRows && c >= g_.fixedCols) UserMove(r, c);
    DblClick();
    // A handler of the move or of the double click that went elsewhere opens no edit there.
    if (g_.row == r && g_.col == c) {
        OpenEdit();
        // The text a double click shows is taken whole, as in any table: the first character typed
        // replaces it ("4500" over "0.00" is 4500, never 0.004500); Backspace or an arrow keeps it to
        // be corrected.
        heldWhole_ = editing_;
    }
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
    int r = g_.row, c = g_.col;
    switch (keyCode) {
    case vbKeyF3:
        if (LookUpHere()) LookUp();
        return true;
    case vbKeyF2:
        OpenEdit();
        heldWhole_ = false; // F2 goes on at the end of the text
        return true;
    case vbKeyReturn:
        // The Enter handlers read the typed text in the cell; the commit follows after them. A text that
        // is not an amount never reaches them.
        if (RefuseNonAmount()) return true;
        StoreEdit();
        return false;
    case vbKeyLeft:
    case vbKeyRight:
        if (editing_) {
            heldWhole_ = false;
            return false; // they move within the text being typed
        }
        break;
    }
    if (!ArrowTarget(keyCode, r, c)) return false;
    return UserMove(r, c);
}

void EditGrid::RaisingKeyPress(int a) {
    if (a == vbKeyReturn && editing_) enterSeen_ = true;
}

void EditGrid::BeforeKeyEvents() {
    placed_ = false;
    keyRow_ = g_.row;
    keyCol_ = g_.col;
}

bool EditGrid::DefaultKeyPress(int a) {
    int r = g_.row, c = g_.col;
    if (a == vbKeyReturn) {
        // The KeyPress or ValidateCell handlers may have placed the current cell themselves.
        Commit();
        if (placed_ || g_.row != r || g_.col != c) return true;
        int next = NextEditableCol(r, c);
        if (next >= 0) {
            UserMove(r, next);
            return true;
        }
        for (int r2 = r + 1; r2 < g_.rows; ++r2) {
            if (s_.rowLocked[r2] || g_.rowHeight[r2] == 0) continue;
            int first = NextEditableCol(r2, -1);
            if (first >= 0) UserMove(r2, first);
            return true;
        }
        // Past the last row: a new line, as long as the one left holds something.
        if (r == g_.rows - 1 && s_.allowEdit && !s_.rowLocked[r] && RowHasText(r)) {
            int first = NextEditableCol(r + 1, -1);
            if (first < 0) return true;
            Rows(g_.rows + 1);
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
        if (heldWhole_) text.clear();
        if (!Accepts(c, text, ch)) return true;
        text += rt::utf8::Encode(ch);
    }
    heldWhole_ = false;
    if (text != edit_) {
        edit_ = std::move(text);
        enterSeen_ = false; // a text Enter has not seen yet
        Notify(Prop::Text);
    }
    return true;
}

bool EditGrid::CancelOwnEdit() {
    if (!editing_) return false;
    editing_ = false;
    edit_.clear();
    Notify(Prop::Cells);
    return true;
}

void EditGrid::BeforeLosingFocus() {
    CommitAsEnter();
}

void EditGrid::SaveDesign() {
    GridCore::SaveDesign();
    d_ = s_;
}
void EditGrid::RestoreDesign() {
    GridCore::RestoreDesign();
    s_ = d_;
    editing_ = false;
}

} // namespace ui
