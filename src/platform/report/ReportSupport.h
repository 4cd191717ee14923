#pragma once
// Small helpers shared by the report sources (not part of the report interface).
#include <string_view>

#include "platform/runtime/Text.h"

namespace report::support {

// Names in a definition and the names a caller passes match as the original did: blanks around them and
// letter case do not count.
inline bool Same(std::string_view a, std::string_view b) {
    return rt::UCase(rt::Trim(a)) == rt::UCase(rt::Trim(b));
}

} // namespace report::support
