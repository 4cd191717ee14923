/*
 * Decides whether a doctor's row may be emptied: it looks for text in the cells right of the code
 * and asks the clerk only when it finds some.
 */
#include "app/DoctorRows.h"

#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

namespace app {

bool MayClearDoctorRow(const ui::EditGrid& grid, int row, int codeCol, const std::string& label,
                       const std::string& name) {
    bool more = false;
    // Cells are trimmed first, so one holding only spaces counts as empty.
    for (int c = codeCol + 1; c < grid.Cols(); ++c)
        more = more || !rt::Trim(grid.TextMatrix(row, c)).empty();
    if (!more) return true;
    const std::string who = rt::Trim(name).empty() ? std::string() : " (" + rt::Trim(name) + ")";
    return ui::MsgBox("Clear the row of " + rt::Trim(label) + who + "?", ui::vbYesNo | ui::vbQuestion) ==
           ui::vbYes;
}

} // namespace app
