#pragma once
// Small helpers shared by the suite's sources (not part of its interface).
#include <string>

#include "platform/db/Recordset.h"

namespace suite::support {

// A field of the current row as text; null reads as the empty text.
inline std::string text(const db::Recordset& rs, const char* field) {
    const rt::Value& v = rs.Fields(field);
    return v.IsNull() ? std::string() : v.Text();
}

} // namespace suite::support
