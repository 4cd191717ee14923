#pragma once
// A column's value as the claim parts print it: a column with no value (a patient not yet discharged)
// prints nothing.
#include <string>

#include "platform/runtime/Format.h"
#include "platform/runtime/Value.h"

namespace print {

inline std::string TextOf(const rt::Value& v) {
    return v.IsNull() ? std::string() : v.Text();
}

// A date-time as "MM/dd/yyyy hh:mm am/pm".
inline std::string DateTimeText(const rt::Value& v) {
    return v.IsNull() ? std::string() : rt::Format(v, "MM/dd/yyyy hh:mm am/pm");
}

} // namespace print
