#pragma once
// Small shared procedures that need no database: the list grids' current-cell colour, the amount boxes'
// key filter, the name-suffix split of the eClaims file, a case-insensitive replace, and three texts the
// entry windows hand to Claim Form 2 printing.
#include <string>

#include "platform/ui/Colors.h"

namespace ui {
class EditGrid;
class ListGrid;
}

namespace app {

// Gives the current cell of a grid with rows the system's window-text colour. The focus flag and the
// colour are what the callers pass; they do not change what is set.
void SetGridSelectionColor(ui::ListGrid& grid, bool hasFocus, ui::Color color);

// Keeps backspace (8), the full stop (46) and the digits (48-57); drops every other key (sets it to 0).
void NumericKeyFilter(int& keyAscii);

// Trims the name and cuts a suffix " JR", " SR", " III" or " II" (tested in that order, case-sensitive)
// and everything after it; answers the suffix without its blank, or "" when there is none. A suffix
// counts only as a whole word ("JR." does, the start of "JRUZ" does not).
std::string SplitNameSuffix(std::string& name);

// Replaces every occurrence of `search` in `text`, ignoring case, in one pass from left to right: what a
// replacement puts in (or makes with its neighbours) is not replaced again. An empty search text changes
// nothing.
void ReplaceNoCase(std::string& text, const std::string& search, const std::string& replacement);

// A save refuses a text that is not an amount by naming its field and the text as it stands
// ("Medicare of Drugs: "1O0.00" is not an amount."); false, for the caller to stop.
bool RefuseNotAnAmount(const std::string& field, const std::string& text);
// The cells of rows firstRow..lastRow and columns firstCol..lastCol of an editable grid as a save reads
// them: the first that holds no amount (a blank one counts 0) is refused as above, named by its column
// heading and its row caption, and becomes the grid's current cell.
bool GridAmountsAreValid(ui::EditGrid& grid, int firstRow, int lastRow, int firstCol, int lastCol);

} // namespace app
