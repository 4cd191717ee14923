#pragma once
// The doctors' grids of the entry and computation windows empty a doctor's row when the clerk erases its
// code. A row that holds more than its code is emptied only when the clerk says so: a doctor with fees is
// not dropped by a stray key.
#include <string>

namespace ui {
class EditGrid;
}

namespace app {

// Whether row `row` of `grid` may be emptied. True at once when no cell right of the code column
// `codeCol` holds anything; otherwise the clerk is asked "Clear the row of <label> (<name>)?" (without
// the part in brackets when `name` is blank) and only Yes gives true.
bool MayClearDoctorRow(const ui::EditGrid& grid, int row, int codeCol, const std::string& label,
                       const std::string& name);

} // namespace app
