#pragma once
// A record's field as the Claim Form 1 window shows it: its text, or nothing for a Null.
#include <string>

#include "platform/db/Recordset.h"
#include "platform/runtime/Value.h"

namespace entry {

inline std::string TextOf(const db::Recordset& rs, const char* column) {
    const rt::Value& v = rs.Fields(column);
    return v.IsNull() ? std::string() : v.Text();
}

} // namespace entry
