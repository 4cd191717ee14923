#pragma once
// The editable grid of the entry and computation windows (ge...). Cells hold text only; the grid formats
// and converts nothing (SumColumn is the one exception: it writes a total with two decimals).
//
// The cell editor holds its own text: while a cell is being edited, Text reads the text being typed and
// TextMatrix the cell's stored text, until the edit is committed. Writing the cell from code (TextMatrix
// or Text) replaces both.
//
// Anything done from code raises no event: writing TextMatrix, Text, Row, Col, Rows. Moving the current
// cell from code closes an open edit, keeping its text, without events.
//
// A person's gestures raise events:
//  - typing a character: KeyPress(KeyAscii) first, also in a locked cell (the handler may change the
//    character, or drop it with 0; when it moved the current cell, the character is dropped too); then,
//    in an editable cell, the first character starts the edit (replacing the cell's text), further ones
//    are added; Backspace removes the last one. ColMaxLength limits the length; ColType 3 (counts) takes
//    digits and one "." only. ColType 2 (amounts) takes any character, and the commit (also the Enter
//    that precedes it) refuses a text that is not an amount (rt::ReadAmount) with a message naming the
//    column and the row's label: the cell keeps its text from before the edit and stays current, and
//    neither the Enter handlers nor ValidateCell nor AfterEdit see the refused text.
//  - Enter: the text being typed is stored in the cell first, so the KeyPress(13) handlers read it in
//    TextMatrix; then the edit is committed (ValidateCell, then AfterEdit when the text differs from the
//    text before the edit) and the current cell moves to the next editable column, or to the first
//    editable column of the next row that is not locked. Enter in the last row, when it is not locked
//    and holds some text, adds an empty row. A handler that placed the current cell itself (writing Row
//    or Col, even to the same value) during the key or the commit keeps it there.
//  - moving the current cell (arrow keys, a click on another cell) commits the edit first, then raises
//    EnterCell for the new cell (not when a handler of the commit placed the cell itself); the focus
//    leaving the grid (Ctrl+Tab, a click on another control) commits too, before LostFocus/Validate.
//  - Tab walks on within the grid, as Enter walks when no handler places the cell: the edit is committed
//    (the commit road below), then the current cell moves to the next editable column, or to the first
//    editable column of the next row that is not locked; from the last such cell it stays (Tab opens no
//    line). Shift+Tab walks back the same way and stays at the first. Ctrl+Tab and Ctrl+Shift+Tab leave
//    the grid. So a key typed after Tab lands in a cell of this grid the person walked to, never in a cell
//    of the next control (another grid's current line, a button). A grid with no editable cell lets Tab
//    leave it.
//  - one commit road: every commit of an edit, whatever closes it (Enter, a move, the focus leaving,
//    EndEdit, a renderer's in-place editor), first runs the window's Enter rules: when the KeyPress
//    handlers have not seen Enter on the text being typed, the text is stored in the cell and
//    KeyPress(13) is raised as Enter raises it (a text that is not an amount is refused first, as Enter
//    refuses it); then ValidateCell and AfterEdit. The rules run once per text typed: after an Enter
//    they refused (the key set to 0, the edit left open), the next commit does not ask them again.
//    Where those handlers put the current cell (Enter's next cell) does not hold back the gesture's
//    own move: a click still lands on the clicked cell, unless ValidateCell placed the cell.
//  - a double click on a cell moves there as a click does, raises DblClick, and opens the cell's edit
//    holding its text, as F2 does (typing adds to it); a renderer opens no editor of its own.
//  - Esc while a cell is being edited drops the edit (the cell keeps its text from before the edit)
//    and raises nothing, not even the window's key events; Esc with no edit open is an ordinary key.
//  - F3, or the button a renderer draws in a look-up column (UserLookUp), raises LookUp while the edit
//    stays open. When some column is a look-up column (ColLookup), only those columns raise it.
//  - a click raises MouseDown and MouseUp (button 2 for the right button, on which the windows pop up a
//    menu) after the current cell moved to the clicked cell, then Click for the left button.
// A cell is editable when AllowEdit is on, it is not in a fixed row or column, and neither its column
// nor its row is locked.
#include <string>
#include <vector>

#include "platform/ui/GridCore.h"

namespace ui {

class EditGrid : public GridCore {
public:
    EditGrid(Container& parent, std::string name, int index = -1);

    using GridCore::Text;
    const std::string& Text() const; // the current cell (while editing, the text being typed)
    using GridCore::TextMatrix;
    const std::string& TextMatrix(int r, int c) const; // throws ui::Error out of range
    using GridCore::Rows;
    void Rows(int n) override;
    using GridCore::Cols;
    void Cols(int n) override;
    // Column alignments are vbLeftJustify, vbRightJustify or vbCenter.

    bool ColLocked(int c) const;
    void ColLocked(int c, bool locked);
    bool RowLocked(int r) const;
    void RowLocked(int r, bool locked);
    int ColType(int c) const; // 0 text, 1 code, 2 amount, 3 count
    void ColType(int c, int kind);
    int ColMaxLength(int c) const; // 0 no limit
    void ColMaxLength(int c, int n);
    bool ColLookup(int c) const;
    void ColLookup(int c, bool v);
    bool AllowEdit() const;
    void AllowEdit(bool v);
    bool CellEditable(int r, int c) const;
    // How a renderer shows a cell: an amount column shows every number in one form, "###,###,##0.00",
    // whichever form the window wrote it in ("6000", "2000.00"); the cell's text stays as written.
    std::string ShownText(int r, int c) const;

    // Writes into (totalRow, destCol) the total of column `col` over the rows between the fixed rows and
    // the total row, read as amounts (blank cells count 0, thousands separators allowed), as "0.00" text.
    void SumColumn(int col, int totalRow, int destCol);
    // The suite grid's names for the same: TotalColumn / ComputeColumnTotal(c, totalRow, c) total column c
    // into totalRow;
    // ClearCells empties the grid below its header (the window lays it out again afterwards).
    void TotalColumn(int col, int totalRow, int destCol) { SumColumn(col, totalRow, destCol); }
    void ComputeColumnTotal(int col, int totalRow, int destCol) { SumColumn(col, totalRow, destCol); }
    void ClearCells() { Clear(); }
    // The suite grid's names for the column and row settings: ColumnType (kind 1 text or code, 2 amount),
    // ColumnMaxLength, LockColumn, LockRow.
    void ColumnType(int c, int kind) { ColType(c, kind); }
    void ColumnMaxLength(int c, int n) { ColMaxLength(c, n); }
    void LockColumn(int c, bool locked) { ColLocked(c, locked); }
    void LockRow(int r, bool locked) { RowLocked(r, locked); }
    // Empties every cell below the header row (the header stays).
    void Clear();
    // Removes a row; the rows below move up.
    void DeleteRow(int r);
    // Closes the cell editor (committing the edit, with its events) before a line is written or emptied.
    void EndEdit();
    bool Editing() const { return editing_; }
    // The current cell's text when its edit started (the cell's text when no edit is open). While
    // ValidateCell runs for a committed edit it is still the text from before that edit, so that a
    // handler refusing the new text can put the old one back.
    const std::string& TextBeforeEdit() const;
    // Whether LookUp may be raised in the current cell.
    bool LookUpHere() const;
    // While KeyPress handlers run for Enter: whether the Enter key itself raised them (false when another
    // gesture's commit did). What a rule stores is the same either way; a rule that walks on to the next
    // cell, or opens a line to walk on to, walks only for the key.
    bool ByEnterKey() const { return !commitRaised_; }

    Event<int&> ValidateCell; // one argument, not used
    Event<> EnterCell;
    Event<> LookUp;
    Event<> AfterEdit;
    // The suite grid's names for the same events: a key in a cell, a look-up asked in the current cell.
    Event<int&>& CellKeyPress = KeyPress;
    Event<>& CellLookUp = LookUp;

    // Gestures: a click on a cell (UserClickCell; Click for the left button only), an edit made in a
    // renderer's in-place editor (moves there, replaces the text, commits), a look-up request.
    bool UserEditCell(int r, int c, std::string text);
    bool UserDblClickCell(int r, int c);
    bool UserLookUp();

    bool DefaultKeyDown(int keyCode, int shift) override;
    bool DefaultKeyPress(int keyAscii) override;
    bool TabWithin(int shift) override;
    void BeforeLosingFocus() override;
    void BeforeKeyEvents() override;
    void RaisingKeyPress(int keyAscii) override;
    bool CancelOwnEdit() override;
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    using GridCore::ClearCells; // the storage-level ClearCells(fromRow) stays internal
    void PlaceCell(int r, int c) override;
    void ClickCell(int r, int c) override { UserMove(r, c); }
    void WritingCell(int r, int c, const std::string& v) override;
    void Commit();
    void CommitAsEnter(); // the commit of every gesture but Enter's own: the Enter rules first
    int RaiseEnterRules(); // the window's Enter handlers, raised by a commit; the key they leave (0: refused)
    void OpenEdit();      // the current cell's edit, holding its text (F2, a double click)
    bool RefuseNonAmount();  // true when it refused the text being typed
    void StoreEdit();        // the edit's text into the cell, no events; the editor stays open
    void CloseEditQuietly(); // StoreEdit and close the editor
    void StartEdit(std::string text);
    bool Accepts(int c, const std::string& text, char32_t ch) const;
    bool UserMove(int r, int c);
    int NextEditableCol(int r, int after) const;
    int PrevEditableCol(int before) const;
    bool RowWalkable(int r) const; // a row Enter and Tab walk into: not locked, not hidden
    bool RowHasText(int r) const;
    struct State {
        std::vector<int> colType, colMaxLength;
        std::vector<bool> colLocked, colLookup, rowLocked;
        bool allowEdit = true;
    } s_, d_;
    bool editing_ = false;
    bool validating_ = false; // ValidateCell of a committed edit is running
    bool enterSeen_ = false;  // the KeyPress handlers have seen Enter on the text being typed
    bool heldWhole_ = false;  // a double click's text, which the first character typed replaces
    bool commitRaised_ = false; // a commit, not the key, raised the KeyPress handlers for Enter
    std::string edit_;              // the editor's text while editing_
    std::string before_;            // the cell's text when the edit started
    int keyRow_ = -1, keyCol_ = -1; // the current cell when the current key arrived
    bool placed_ = false;           // a handler wrote Row or Col during the current key
};

} // namespace ui
