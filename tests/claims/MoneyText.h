#pragma once
// Amounts written as decimal text in the claims tests, and printed as such in failure messages.
#include <ostream>
#include <string>

#include "platform/runtime/Convert.h"

namespace rt {
inline void PrintTo(const Money& m, std::ostream* os) {
    *os << PlainNumber(m);
}
} // namespace rt

namespace claimstest {

inline rt::Money M(const char* text) {
    return rt::CCur(std::string(text));
}

} // namespace claimstest
