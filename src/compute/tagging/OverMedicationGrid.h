#pragma once
// What the two over-medication editors share: the patient header and its layout, reading the lines of the
// working table into the grid, the entry box laid over the allowed quantity and amount, the allowed amount
// that follows from the allowed quantity, and writing the lines back in one transaction.
//
// Grid columns (by position of Medic_LoadCompensable's fields): 1 revenue, 2 item, 3 description,
// 4 billed quantity, 5 billed amount, 6 medicine type, 7 allowed quantity, 8 allowed amount, 9 location
// (first editor) or a field not used (second), 10 HMO flag (first editor only); the line's reference
// number follows as the last, hidden column, so that each write reaches that line and no other line of
// the same item.
#include <functional>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"

namespace compute::tagging::overmedication {

constexpr int kColRevenue = 1;
constexpr int kColCode = 2;
constexpr int kColQuantity = 4;
constexpr int kColAmount = 5;
constexpr int kColQtyAllowed = 7;
constexpr int kColAmountAllowed = 8;
constexpr int kColLocation = 9;
inline constexpr const char* kAmountFormat = "###,###,##0.00";
inline constexpr const char* kChangesQuestion = "Changes have been made! Do you want to save it?";

// The patient header both editors show, a caption before each value, laid out alike. A window derives
// from it right after ui::Form, so that the labels come first among its controls.
struct HeaderLabels {
    explicit HeaderLabels(ui::Form& form);

    ui::Label Label1, lblName, Label2, lblIDNum, Label3, lblAdmDate, Label4, lblDcrDate;

    // The patient of the admission (or out-patient registration) `idNum`.
    void FillHeader(const std::string& idNum);
};

// The entry mechanism over one grid: which columns take typing and which rows are shown.
struct Editing {
    ui::ListGrid& grid;
    ui::TextBox& txtEntry;
    std::vector<bool> ColumnLocked;
    bool skipHiddenRows = false; // the first editor: a hidden row takes no typing and no move into it
};

// Reads the lines into the grid; an empty result leaves the grid with no line (never the lines of an
// earlier read).
void LoadGrid(ui::ListGrid& grid, const std::string& sql);
// Column count, headings, widths and row numbers; ColumnLocked true for every column but 7 and 8. The
// reference-number column (after the last shown column) is kept, hidden.
void GridInit(Editing& e, int shownCols, const std::string& format, const std::vector<int>& widths);

// The line's allowance after the clerk typed into `typedCol`: an allowed quantity of 0 (or less) allows
// nothing; part of the quantity allows that part at the unit price; the full quantity (or more) allows the
// full amount, unless the clerk typed the amount itself, which stands within the billed amount.
void ComputeAllowedAmount(ui::ListGrid& grid, int row, int typedCol = kColQtyAllowed);
void EnterCell(Editing& e);
// KeyDown of the entry box: Enter and Tab store the typed value (columns 7 and 8) and move on; the arrows
// move.
void EntryKeyDown(Editing& e, int& keyCode);
// A value typed into the shown entry box but not yet stored goes into its cell as Enter would store it
// (the clerk clicked a button or closed the window); true when there was one.
bool CommitOpenEntry(Editing& e);

// The reference number of a line ("" when the read gave none).
std::string RefNum(const ui::ListGrid& grid, int row);
// A row that holds a line (an item code or a revenue code); the empty design row holds none.
bool IsLine(const ui::ListGrid& grid, int row);

// The editable cells of every line as the grid was read: "Update" writes the lines whose cells differ
// from them, whichever way the clerk changed them (an allowance typed on a full line, a reduced line put
// back to full, a flag alone).
struct LoadedCells {
    std::vector<int> columns;
    std::vector<std::vector<std::string>> rows;

    // Takes the cells as they now stand (after a read, or after they were written).
    void Keep(const ui::ListGrid& grid);
    bool Changed(const ui::ListGrid& grid, int row) const;
};

// Some line's editable cells differ from what was read or last written.
bool AnyLineChanged(const ui::ListGrid& grid, const LoadedCells& loaded);

// Runs `statement(row)` on `c` for every selected line (rows without a line are skipped), inside the
// caller's transaction, which checks the claim's tagging stamp with them. Answers how many were written.
int WriteLines(db::Connection& c, const ui::ListGrid& grid, const std::function<bool(int)>& selected,
               const std::function<std::string(int)>& statement);

} // namespace compute::tagging::overmedication
