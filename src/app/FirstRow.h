#pragma once
// The first row's number of a statement, for the shared queries that answer one amount.
#include <string>

#include "app/Shared.h"
#include "platform/db/Connection.h"

namespace app {

// The column of the first row as a number; 0 without a row or for a null (an empty sum is no amount).
inline double FirstNumber(const std::string& sql, const char* column) {
    auto rs = Connection().Open(sql);
    if (rs.IsEOF()) return 0.0;
    const rt::Value& v = rs.Fields(column);
    return v.IsNull() ? 0.0 : v.ToDouble();
}

} // namespace app
