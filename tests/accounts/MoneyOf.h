#pragma once
// Amounts written as plain numbers in the payment tests: M(1500) is 1500.00.
#include "platform/runtime/Money.h"

namespace accountstest {

inline rt::Money M(double v) {
    return rt::Money::FromDouble(v);
}

}  // namespace accountstest
