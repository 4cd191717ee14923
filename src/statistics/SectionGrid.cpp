/*
 * Sets up, fills, empties and checks the grids that hold a report section's lines.
 * SetUpSectionGrid has to run first, because it fixes the rows and columns the other functions
 * work with. The two counts are found from the right-hand edge, so the same code serves grids with
 * and without a number column. Line numbers start at 1, row 0 being the header, and WriteLine does
 * not check its line against LineCount. LeftOut stands apart from the grids and gathers the text
 * of one closing message.
 */
#include "statistics/SectionGrid.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace statistics {

namespace {

// A null gives an empty cell in either mode; a zero does so only with Zero::Empty.
std::string CountText(const rt::Value& v, Zero zero) {
    if (v.IsNull()) return std::string();
    if (zero == Zero::Empty && v.ToDouble() == 0) return std::string();
    return rt::Format(v);
}

} // namespace

void SetUpSectionGrid(ui::EditGrid& grid, const std::string& header, int lines, int numbered,
                      const std::vector<int>& firstWidths) {
    grid.EndEdit();
    grid.Rows(1);
    grid.FormatString(header);
    grid.FixedRows(1);
    grid.Rows(lines + 1);
    grid.Clear();
    // Read only after the header is set, since the header's captions decide how many columns there
    // are.
    const int cols = grid.Cols();
    for (int c = 0; c < cols; ++c) {
        grid.ColLocked(c, false);
        grid.ColType(c, c >= cols - 2 ? 3 : 0);
    }
    if (cols == 4) {
        grid.ColLocked(0, true);
        // The second bound keeps the numbering inside the grid when numbered is larger than lines.
        for (int r = 1; r <= numbered && r <= lines; ++r)
            grid.TextMatrix(r, 0, std::to_string(r));
    }
    // Given widths count only when there is one for each column; any other number of them falls
    // back to the shared layout.
    if (firstWidths.size() == static_cast<std::size_t>(cols)) {
        for (int c = 0; c < cols; ++c)
            grid.ColWidth(c, firstWidths[c]);
    } else {
        // The columns share what the grid shows beside a vertical scroll bar and its borders: the count
        // columns are never pushed out of view.
        const int number = cols == 4 ? 500 : 0;
        // With a number column and a width of 6860, (6860 - 360 - 500) / 6 = 1000: each count gets
        // 1000 and the description 4000.
        const int count = (grid.Width() - kScrollBarRoom - number) / 6;
        if (cols == 4) grid.ColWidth(0, number);
        grid.ColWidth(cols - 3, 4 * count);
        grid.ColWidth(cols - 2, count);
        grid.ColWidth(cols - 1, count);
    }
    // The grid keeps the lines its section saves: Enter in the last line's last cell stays there.
    grid.KeyPress = [&grid](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn && grid.Row() == grid.Rows() - 1 && grid.Col() == grid.Cols() - 1)
            grid.Row(grid.Row());
    };
}

int LineCount(const ui::EditGrid& grid) {
    return grid.Rows() - 1;
}

void EmptyLines(ui::EditGrid& grid, int fromCol) {
    grid.EndEdit();
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = fromCol; c < grid.Cols(); ++c)
            grid.TextMatrix(r, c, std::string());
}

void WriteLine(ui::EditGrid& grid, int line, int descCol, const rt::Value& description, const rt::Value& nhip,
               const rt::Value& nonNhip, Zero zero) {
    grid.EndEdit();
    const int cols = grid.Cols();
    // A negative descCol leaves the description already in the line, for sections whose texts are
    // fixed.
    if (descCol >= 0) grid.TextMatrix(line, descCol, description.IsNull() ? std::string() : description.Text());
    grid.TextMatrix(line, cols - 2, CountText(nhip, zero));
    grid.TextMatrix(line, cols - 1, CountText(nonNhip, zero));
}

std::string Apostrophes(const rt::Value& description) {
    // Undoes the replacement SaveLine makes. A backquote that was typed as such also comes back as
    // an apostrophe.
    return description.IsNull() ? std::string() : rt::Replace(description.Text(), "`", "'");
}

std::string SectionCaption(const ui::Frame& frame) {
    return rt::Replace(frame.Caption(), "&", "");
}

bool CountsSound(ui::EditGrid& grid, const std::string& section) {
    // Closes the cell editor first, so the check reads the grid with no edit still open.
    grid.EndEdit();
    const int cols = grid.Cols();
    for (int r = 1; r < grid.Rows(); ++r) {
        for (int c = cols - 2; c < cols; ++c) {
            const std::string text = rt::Trim(grid.TextMatrix(r, c));
            bool whole = text.size() <= 10;
            for (char ch : text)
                if (ch < '0' || ch > '9') whole = false;
            // For ten digits, text order equals number order: "2147483647" passes and "2147483648"
            // fails. Shorter digit texts always fit, and an empty cell passes.
            if (whole && (text.size() < 10 || text <= "2147483647")) continue;
            std::string line = rt::Trim(grid.TextMatrix(r, 0));
            // Without a number column, or on a line that has no number, the message names the row
            // instead.
            if (cols < 4 || line.empty()) line = std::to_string(r);
            ui::MsgBox("Please check the " + rt::Trim(grid.TextMatrix(0, c)) + " count of line " + line + " in \"" +
                           section + "\": \"" + text + "\" is not a whole number of patients.",
                       ui::vbOKOnly | ui::vbExclamation, "PLEASE CHECK");
            grid.Row(r);
            grid.Col(c);
            grid.SetFocus();
            return false;
        }
    }
    return true;
}

void LeftOut::Add(const std::string& section, int lines, int room) {
    // Zero or a negative number adds nothing, so a caller can pass rows minus room without testing
    // it.
    if (lines <= 0) return;
    text_ += "\n" + section + ": " + std::to_string(lines) + " line(s) left out (the section holds " +
             std::to_string(room) + ")";
}

void LeftOut::Tell() const {
    if (text_.empty()) return;
    ui::MsgBox("Some lines did not fit in their section and are not in the report:" + text_ +
                   "\n\nType the figures you need into the lines shown.",
               ui::vbOKOnly | ui::vbExclamation, "MESSAGE");
}

} // namespace statistics
