#pragma once
// Small helpers shared by the runtime's own sources (not part of its interface).
#include <cstdint>

#include "platform/runtime/Value.h"

namespace rt::support {

// A date-time is counted in milliseconds; a day as a number is this many of them.
inline constexpr std::int64_t kMsPerDay = 86400000LL;

[[noreturn]] inline void TypeMismatch() {
    throw ConversionError("Type mismatch");
}
[[noreturn]] inline void Overflow() {
    throw ConversionError("Overflow");
}

} // namespace rt::support
