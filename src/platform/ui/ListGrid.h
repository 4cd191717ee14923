#pragma once
// The list grid of the lists and pickers (flexMSH..., grd...): a table of text cells with fixed header
// rows and columns, bound to a result by copying its rows. It knows nothing of the database: callers
// hand it a ui::Table (column names and rows of values).
//
// Current cell: Row/Col; changing it from code or by a person raises LeaveCell, RowColChange and
// EnterCell (only when it really changes). The Cell... properties act on the current cell.
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Value.h"
#include "platform/ui/Control.h"

namespace ui {

// A result copied for a grid: column names and rows of values.
struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<rt::Value>> rows;
};

// One cell of a grid as a renderer draws it.
struct GridCell {
    std::string text;
    std::optional<Color> backColor; // none: the grid's colour
    std::optional<Color> foreColor;
    ui::Picture picture;
    int alignment = -1; // -1: the column's
    bool operator==(const GridCell&) const = default;
};

// Column alignment of a format string: "<" left, "^" centre, ">" right.
enum GridAlignment : int { flexAlignLeft = 1, flexAlignCenter = 4, flexAlignRight = 7, flexAlignGeneral = 9 };

class ListGrid : public Control {
public:
    ListGrid(Container& parent, std::string name, int index = -1);

    int Rows() const;
    void Rows(int n); // cuts or extends at the end
    int Cols() const;
    void Cols(int n);
    int FixedRows() const;
    void FixedRows(int n);
    int FixedCols() const;
    void FixedCols(int n);

    int Row() const;
    void Row(int r); // throws ui::Error out of range
    int Col() const;
    void Col(int c);
    int RowSel() const;
    void RowSel(int r);
    int ColSel() const;
    void ColSel(int c);
    int TopRow() const;
    void TopRow(int r);
    int LeftCol() const;
    void LeftCol(int c);

    const std::string& TextMatrix(int r, int c) const; // throws ui::Error out of range
    void TextMatrix(int r, int c, std::string v);
    const std::string& Text() const; // the current cell
    void Text(std::string v);
    const GridCell& Cell(int r, int c) const;

    // "<Name|^Date|>Amount": sets Cols, the header row (row 0) and each column's alignment; the width of
    // each column follows its header text. An empty section before the first "|" is the fixed column.
    const std::string& FormatString() const;
    void FormatString(std::string v);
    int ColWidth(int c) const;
    void ColWidth(int c, int twips); // 0 hides the column
    int RowHeight(int r) const;
    void RowHeight(int r, int twips); // 0 hides the row
    int ColAlignment(int c) const;
    void ColAlignment(int c, int v);

    // Current-cell appearance.
    Color CellBackColor() const;
    void CellBackColor(Color v);
    Color CellForeColor() const;
    void CellForeColor(Color v);
    const ui::Picture& CellPicture() const;
    void CellPicture(ui::Picture v);
    int CellAlignment() const;
    void CellAlignment(int v);
    // Geometry of the current cell within the grid (twips).
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    bool Redraw() const;
    void Redraw(bool v); // off: changes are not reported until it is switched on again
    Color BackColorSel() const;
    void BackColorSel(Color v);
    Color ForeColorSel() const;
    void ForeColorSel(Color v);
    int SelectionMode() const; // 0 free, 1 by row, 2 by column
    void SelectionMode(int v);
    int ScrollBars() const;
    void ScrollBars(int v);

    // Empties every cell (text, colours, pictures); keeps the rows and columns.
    void Clear();
    // Adds a row; the text's tab-separated parts fill its columns. index -1: at the end.
    void AddItem(const std::string& text, int index = -1);
    void RemoveItem(int row);
    // Binds to a result by copying it: Cols = FixedCols + fields, the values land from column FixedCols
    // on, as text ("True"/"False" for booleans). Header cells that already hold a label keep it; empty
    // ones get the field name. An empty result leaves the header and one empty row.
    void DataSource(const Table& table);

    Event<> EnterCell;
    Event<> LeaveCell;
    Event<> RowColChange;
    Event<> SelChange;
    Event<> Scroll;

    // The person clicks a cell (button 1 left, 2 right): focus, current cell (any button), MouseDown,
    // MouseUp, Click.
    bool UserClickCell(int r, int c, int button = vbLeftButton);
    bool UserDblClickCell(int r, int c);
    bool UserScroll(int topRow);

    bool CanFocus() const override { return true; }
    bool DefaultKeyDown(int keyCode, int shift) override;
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    void checkCell(int r, int c) const;
    void MoveTo(int r, int c);
    void KeepCurrentRow();
    void Changed(Prop p);
    struct State {
        int rows = 2, cols = 2, fixedRows = 1, fixedCols = 1;
        int row = 1, col = 1, rowSel = 1, colSel = 1, topRow = 1, leftCol = 1;
        std::vector<std::vector<GridCell>> cells;
        std::string formatString;
        std::vector<int> colWidth, colAlign;
        std::vector<int> rowHeight;
        bool redraw = true;
        Color backColorSel = vbHighlight, foreColorSel = vbHighlightText;
        int selectionMode = 0, scrollBars = 3;
    } s_, d_;
    bool pendingRedraw_ = false;
};

} // namespace ui
