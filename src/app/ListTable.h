#pragma once
// A result set as the rows a list grid binds to (the grid copies nothing until a cell is read).
#include "platform/db/Recordset.h"
#include "platform/ui/ListGrid.h"

namespace app {

inline ui::Table ListTable(const db::Recordset& rs) {
    ui::Table t;
    for (const auto& c : rs.Columns())
        t.columns.push_back(c.Name);
    t.rows = rs.SharedRows();
    return t;
}

} // namespace app
