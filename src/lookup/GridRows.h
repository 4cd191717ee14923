#pragma once
// The pickers' lists show the rows of one statement: the grid is bound to the result as it came back.
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"

namespace lookup {

inline void BindRows(ui::ListGrid& grid, const db::Recordset& rs) {
    ui::Table table;
    for (const auto& c : rs.Columns())
        table.columns.push_back(c.Name);
    table.rows = rs.SharedRows();
    grid.DataSource(table);
}

} // namespace lookup
