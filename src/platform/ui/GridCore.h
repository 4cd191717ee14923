#pragma once
// What the editable grid (EditGrid) and the list grid (ListGrid) have in common: the cell matrix, the
// row and column counts with their fixed rows and columns, the current cell, column widths and
// alignments, row heights, the format string, the geometry of the current cell and the range checks.
// Each grid adds its own behaviour on top (editing and locks; binding, selection and scrolling) and
// keeps its own rule for what happens to the current cell when rows or columns come and go.
//
// Writing a property from code reports the change to the form's observers only when the value really
// changes (the list grid holds reports back while its Redraw is off).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Value.h"
#include "platform/ui/Control.h"

namespace ui {

// One cell of a grid as a renderer draws it. The editable grid uses the text only.
struct GridCell {
    std::string text;
    std::optional<Color> backColor; // none: the grid's colour
    std::optional<Color> foreColor;
    ui::Picture picture;
    int alignment = -1; // -1: the column's
    bool operator==(const GridCell&) const = default;
};

// A row of a result bound to a list grid, and the rows of a result, shared with whoever read them.
using TableRow = std::vector<rt::Value>;
using SharedRows = std::shared_ptr<const std::vector<TableRow>>;

// The cells of a grid. A list bound to a result keeps the result's rows as they are (shared, not
// copied) and turns a value into its text when the cell is read; only what code writes is kept per
// row: texts (the row then holds all of its texts), and looks (colours, picture, alignment), which a
// marked list of many thousands of rows gives to every cell of its marked rows, so a look is small.
class GridCells {
public:
    int Rows() const { return static_cast<int>(rows_.size()); }
    int Cols() const { return cols_; }

    std::string Text(int r, int c) const;
    // The text of a row that is not bound (the editable grid's rows never are), stable until the cell
    // is written; a bound row takes its texts as its own first.
    const std::string& TextRef(int r, int c) const;
    // Writes a cell's text; answers whether it changed.
    bool SetText(int r, int c, std::string v);
    GridCell Cell(int r, int c) const;
    bool HasLook(int r, int c) const;

    void SetBack(int r, int c, Color v);
    void SetFore(int r, int c, Color v);
    void SetPicture(int r, int c, const Picture& v);
    void SetAlignment(int r, int c, int v);

    void ResizeRows(int n);
    void ResizeCols(int n);
    void InsertRow(int at, std::vector<std::string> texts);
    void EraseRow(int r);
    // Empties the cells from a row on: texts and looks.
    void Clear(int fromRow);
    // Rows first..first+rows.size()-1 become the result's rows, their values shown from column valueCol on
    // (the rows must already be there).
    void Bind(SharedRows rows, int first, int valueCol, int valueCols);

private:
    struct Look {
        Color back = 0, fore = 0;
        std::int16_t alignment = -1;
        std::uint16_t picture = 0; // 0: none; otherwise 1 + its place in pictures_
        bool hasBack = false, hasFore = false;
    };
    struct Row {
        const TableRow* values = nullptr; // a row of the bound result; nullptr: the row's own texts
        std::vector<std::string> texts;   // own texts; those past its end are empty
        std::vector<Look> looks;          // empty: every cell has the grid's look
    };
    void Own(Row& row) const; // a bound row takes its values' texts as its own
    Look& LookOf(int r, int c);
    std::string ValueText(const Row& row, int c) const;

    mutable std::vector<Row> rows_;
    int cols_ = 0;
    SharedRows source_;
    int valueCol_ = 0, valueEnd_ = 0; // the columns bound rows show their values in
    std::vector<Picture> pictures_;
};

class GridCore : public Control {
public:
    int Rows() const;
    virtual void Rows(int n) = 0; // cuts or extends at the end
    int Cols() const;
    virtual void Cols(int n) = 0;
    int FixedRows() const;
    void FixedRows(int n);
    int FixedCols() const;
    void FixedCols(int n);
    int Row() const;
    void Row(int r); // throws ui::Error out of range
    int Col() const;
    void Col(int c);

    std::string TextMatrix(int r, int c) const; // throws ui::Error out of range
    void TextMatrix(int r, int c, std::string v);
    std::string Text() const; // the current cell
    void Text(std::string v);

    // "<Name|^Date|>Amount": sets Cols, the header row (row 0) and each column's alignment ("<" left,
    // "^" centre, ">" right); the width of each column follows its header text. An empty section before
    // the first "|" is the fixed column.
    const std::string& FormatString() const;
    void FormatString(std::string v);
    int ColWidth(int c) const;
    void ColWidth(int c, int twips); // 0 hides the column
    int RowHeight(int r) const;
    void RowHeight(int r, int twips); // 0 hides the row
    int ColAlignment(int c) const;
    int ScrollBars() const; // 0 none, 1 horizontal, 2 vertical, 3 both
    void ScrollBars(int v);
    // Geometry of the current cell within the grid (twips), to lay boxes over it.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;
    // The column widths (twips) as the desktop draws them, which may differ from the design's when it
    // fits the columns to the grid's width: boxes laid over a cell follow what the person sees. Empty
    // (headless) means as designed.
    void ShownColumnWidths(std::vector<int> twips) const { shownColWidths_ = std::move(twips); }
    // Where the desktop draws a cell (twips, within the grid's own box: frame and heading included,
    // scrolling and row heights as shown), when it draws it at all; false for a cell it does not show.
    // Boxes laid over the current cell then sit on it as the person sees it. Unset (headless): as designed.
    using CellGeometry = std::function<bool(int r, int c, int& left, int& top, int& width, int& height)>;
    void ShownCellGeometry(CellGeometry geometry) const { shownCell_ = std::move(geometry); }

    // The person clicks a cell (button 2 is the right button, on which the windows pop up a menu): the
    // focus comes to the grid, a cell outside the fixed rows and columns becomes the current cell, then
    // MouseDown, MouseUp and Click.
    bool UserClickCell(int r, int c, int button = vbLeftButton);

    bool CanFocus() const override { return true; }
    void SaveDesign() override;
    void RestoreDesign() override;

protected:
    // Where the two kinds of grid differ on purpose.
    struct Style {
        int rowHeight;                          // a new row's height, twips
        int alignDefault;                       // a new column's alignment
        int alignLeft, alignCenter, alignRight; // what "<", "^" and ">" of a format string set
        bool allFixed;       // FixedRows may equal Rows (and FixedCols Cols): a grid of headers only
        bool captionsAlways; // a format string writes its captions into row 0 even without fixed rows
        bool clickAnyButton; // a click with any button raises Click, not only the left one
    };
    GridCore(Container& parent, ControlKind kind, std::string name, int index, const Style& style);

    struct Core {
        int rows = 2, cols = 2, fixedRows = 1, fixedCols = 1;
        int row = 1, col = 1;
        GridCells cells;
        std::string formatString;
        std::vector<int> colWidth, colAlign, rowHeight;
        int scrollBars = 3;
    };
    Core g_;

    void checkCell(int r, int c) const; // each throws "Subscript out of range"
    void checkRow(int r) const;
    void checkCol(int c) const;
    static void checkCount(int n); // a new Rows or Cols: "Invalid property value" when negative
    int CheckedRow(int r) const;   // touches the grid, checks r and answers it
    int CheckedCol(int c) const;
    void CheckCurrentCell() const;

    // Storage only: the counts, the cells and the sizes; no events, no report, the current cell stays.
    void ResizeRows(int n);
    void ResizeCols(int n);
    void InsertRow(int at, std::vector<std::string> texts);
    void EraseRow(int r);
    void ClearCells(int fromRow);
    // After rows came or went: the current row comes back inside the grid, and moves from a header row
    // to the first data row when there is one. Answers whether the current row was cut away.
    bool KeepRowInside();
    // The cell an arrow key moves the current cell to, kept out of the fixed rows and columns; false
    // for any other key.
    bool ArrowTarget(int keyCode, int& r, int& c) const;

    // Code wrote Row or Col: the current cell becomes (r, c), inside the grid.
    virtual void PlaceCell(int r, int c) = 0;
    // A click moves the current cell to (r, c), outside the fixed rows and columns.
    virtual void ClickCell(int r, int c) = 0;
    // Code is about to write v into the cell (r, c).
    virtual void WritingCell(int r, int c, const std::string& v) {}
    // Reports a change to the observers.
    virtual void Changed(Prop p, const CellRange& cells = {}) { Notify(p, cells); }
    // The first row and column shown after the fixed ones; those between are scrolled out of sight.
    virtual int FirstShownRow() const { return 0; }
    virtual int FirstShownCol() const { return 0; }

private:
    void SetFixed(int& fixed, int n, int count);
    void SetSize(int& size, int twips, const CellRange& cells);
    int ShownColWidth(int c) const;
    Style style_;
    Core design_;
    mutable std::vector<int> shownColWidths_;
    mutable CellGeometry shownCell_;
    // The current cell as the desktop draws it; false when it is not drawn or there is no desktop.
    bool ShownCurrentCell(int& left, int& top, int& width, int& height) const;
};

} // namespace ui
