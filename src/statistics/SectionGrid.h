#pragma once
// The section grids of the mandatory report windows: four columns (0 the line number, 1 the description,
// 2 the NHIP count, 3 the NONNHIP count; a grid may do without the number column), a fixed number of
// lines below the header, and the filling of lines from a result, row by row. A grid holds exactly the
// lines its section saves: Enter in its last cell does not add a line, and a result with more rows than
// lines writes none beyond the grid and answers how many it left out.
#include <string>

#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

namespace statistics {

// How a section's counts show: as the server gives them ("0" for none), or a zero as an empty cell.
enum class Zero { Shown, Empty };

// Lays the grid out: `header` (the column captions separated by "|"), `lines` lines below it, the first
// `numbered` of them numbered in column 0, column 0 locked, the count columns (type 3) the last two.
// The widths: `firstWidths` for the four columns when given, else 500 for the number, a sixth of the rest
// (the grid's width less kScrollBarRoom) for each count and four sixths for the description.
inline constexpr int kScrollBarRoom = 360; // twips: a vertical scroll bar and the grid's borders
void SetUpSectionGrid(ui::EditGrid& grid, const std::string& header, int lines, int numbered,
                      const std::vector<int>& firstWidths = {});

// The lines the grid holds below its header.
int LineCount(const ui::EditGrid& grid);

// Empties columns `fromCol` to the last of every line, closing the cell editor first.
void EmptyLines(ui::EditGrid& grid, int fromCol);

// Writes one line: the description into `descCol` (skipped when descCol < 0) and the two counts into the
// last two columns. A null reads as an empty text.
void WriteLine(ui::EditGrid& grid, int line, int descCol, const rt::Value& description, const rt::Value& nhip,
               const rt::Value& nonNhip, Zero zero);

// A description as the clerk reads it: the backquotes the table keeps for apostrophes turned back.
std::string Apostrophes(const rt::Value& description);

// A section frame's caption as the clerk reads it, without its access key.
std::string SectionCaption(const ui::Frame& frame);

// True when every count cell of the grid is empty or a whole number of patients (0 to 2147483647);
// otherwise tells the clerk which section, line and column to correct, puts the cell current and answers
// false. Nothing is saved from a grid that fails this.
bool CountsSound(ui::EditGrid& grid, const std::string& section);

// Counts the lines of each section that a fill left out for want of room, and says so once.
class LeftOut {
public:
    void Add(const std::string& section, int lines, int room);
    bool Any() const { return !text_.empty(); }
    // One message naming every section that lost lines; nothing when none did.
    void Tell() const;

private:
    std::string text_;
};

} // namespace statistics
