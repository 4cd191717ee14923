#pragma once
// A result set as the rows a list grid binds to (shared, not copied).
#include "platform/db/Recordset.h"
#include "platform/ui/ListGrid.h"

namespace transmittal {

inline ui::Table GridTable(const db::Recordset& rs) {
    ui::Table t;
    for (const auto& c : rs.Columns())
        t.columns.push_back(c.Name);
    t.rows = rs.SharedRows();
    return t;
}

} // namespace transmittal
