#pragma once
// The shared query library's idiom: statements run on the signed-in user's connection, and every text
// spliced into them is quoted (a name such as O'BRIEN must not break a statement).
#include <string>

#include "app/Shared.h"
#include "platform/db/Quote.h"

namespace app::query {

inline db::Recordset open(const std::string& sql) {
    return Connection().Open(sql);
}
inline std::string q(const std::string& text) {
    return db::QuoteInner(text);
}

} // namespace app::query
