#pragma once
// The list grid of the lists and pickers (flexMSH..., grd...): a table of text cells with fixed header
// rows and columns, bound to a result whose rows it shares rather than copies (a value becomes its text
// when the cell is read). It knows nothing of the database: callers hand it a ui::Table (column names
// and rows of values).
//
// Current cell: Row/Col; changing it from code or by a person raises LeaveCell, RowColChange and
// EnterCell (only when it really changes). The Cell... properties act on the current cell.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Value.h"
#include "platform/ui/GridCore.h"

namespace ui {

// The rows of a result handed to a grid: shared with the result they come from (a recordset's shared
// rows), or made from rows of values.
class TableRows {
public:
    TableRows() = default;
    TableRows(std::vector<TableRow> rows)
        : rows_(std::make_shared<const std::vector<TableRow>>(std::move(rows))) {}
    TableRows(std::initializer_list<TableRow> rows) : TableRows(std::vector<TableRow>(rows)) {}
    TableRows(SharedRows rows) : rows_(std::move(rows)) {}

    std::size_t size() const { return rows_ ? rows_->size() : 0; }
    bool empty() const { return size() == 0; }
    const TableRow& operator[](std::size_t i) const { return (*rows_)[i]; }
    const SharedRows& Shared() const { return rows_; }

private:
    SharedRows rows_;
};

// A result for a grid: column names and rows of values.
struct Table {
    std::vector<std::string> columns;
    TableRows rows;
};

// Column alignment of a format string: "<" left, "^" centre, ">" right.
enum GridAlignment : int { flexAlignLeft = 1, flexAlignCenter = 4, flexAlignRight = 7, flexAlignGeneral = 9 };

class ListGrid : public GridCore {
public:
    ListGrid(Container& parent, std::string name, int index = -1);

    using GridCore::Rows;
    void Rows(int n) override;
    using GridCore::Cols;
    void Cols(int n) override;

    int RowSel() const;
    void RowSel(int r);
    int ColSel() const;
    void ColSel(int c);
    int TopRow() const;
    void TopRow(int r);
    int LeftCol() const;
    void LeftCol(int c);

    // The cell as a renderer draws it: below the fixed rows, a number in a column with a display format
    // (ColFormat) shows in that format, whichever form the cell holds it in ("2400", "3120.5").
    GridCell Cell(int r, int c) const;

    // The form the numbers of a column are shown in ("###,###,##0.00" for amounts; "" as written). The
    // cell's text stays as written (TextMatrix); the format belongs to the column's place and outlives
    // a new binding.
    const std::string& ColFormat(int c) const;
    void ColFormat(int c, std::string pattern);

    // Enter and Space on a row below the fixed rows act as a double-click there, the keyboard's way to
    // what a double-click does in the list (tag a line, choose a row). Off unless a window asks for it.
    bool KeyDblClick() const;
    void KeyDblClick(bool v);

    using GridCore::ColAlignment;
    void ColAlignment(int c, int v); // flexAlign...

    // Current-cell appearance.
    Color CellBackColor() const;
    void CellBackColor(Color v);
    Color CellForeColor() const;
    void CellForeColor(Color v);
    ui::Picture CellPicture() const;
    void CellPicture(ui::Picture v);
    int CellAlignment() const;
    void CellAlignment(int v);

    bool Redraw() const;
    void Redraw(bool v); // off: changes are not reported until it is switched on again
    Color BackColorSel() const;
    void BackColorSel(Color v);
    Color ForeColorSel() const;
    void ForeColorSel(Color v);
    int SelectionMode() const; // 0 free, 1 by row, 2 by column
    void SelectionMode(int v);

    // Empties every cell (text, colours, pictures); keeps the rows and columns.
    void Clear();
    // Adds a row; the text's tab-separated parts fill its columns. index -1: at the end.
    void AddItem(const std::string& text, int index = -1);
    void RemoveItem(int row);
    // Binds to a result, sharing its rows: Cols = FixedCols + fields, the values show from column
    // FixedCols on, as text ("True"/"False" for booleans). Header cells that already hold a label keep
    // it; empty ones get the field name. An empty result leaves the header and one empty row.
    void DataSource(const Table& table);

    Event<> EnterCell;
    Event<> LeaveCell;
    Event<> RowColChange;
    Event<> SelChange;
    Event<> Scroll;

    // UserClickCell: the current cell moves with any button, and Click follows any button.
    bool UserDblClickCell(int r, int c);
    bool UserScroll(int topRow);

    bool DefaultKeyDown(int keyCode, int shift) override;
    bool DefaultKeyPress(int keyAscii) override;
    // An arrow key typed in an edit box laid over the grid moves the current cell one step within the
    // rows and columns after the fixed ones; true when the key was an arrow.
    bool MoveCellByArrow(int keyCode);
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    void PlaceCell(int r, int c) override { MoveTo(r, c); }
    void ClickCell(int r, int c) override { MoveTo(r, c); }
    void Changed(Prop p, const CellRange& cells = {}) override;
    void CellChanged() { Changed(Prop::Cells, CellRange::Cell(g_.row, g_.col)); }
    int FirstShownRow() const override { return s_.topRow; }
    int FirstShownCol() const override { return s_.leftCol; }
    void MoveTo(int r, int c);
    void KeepCurrentRow();
    struct State {
        int rowSel = 1, colSel = 1, topRow = 1, leftCol = 1;
        bool redraw = true;
        Color backColorSel = vbHighlight, foreColorSel = vbHighlightText;
        int selectionMode = 0;
        std::vector<std::string> colFormat; // by column; past its end: none
        bool keyDblClick = false;
    } s_, d_;
    // What changed while Redraw was off: only cells (within pendingCells_), or more.
    bool pendingRedraw_ = false, pendingMore_ = false;
    CellRange pendingCells_;
};

} // namespace ui
