#pragma once
// What the open Claim Form 2 carries when its preview is shown: the last value of each parameter given one,
// by position (1-based, the form's order).
#include <map>
#include <string>

#include "print/ClaimForm2.h"

namespace printtest {

inline std::map<int, std::string> OpenForm2Parameters() {
    std::map<int, std::string> values;
    auto& r = *print::Form2State().Form2Report;
    for (int i = 1; i <= r.ParameterFields().Count(); ++i) {
        auto& p = r.ParameterFields().Item(i);
        if (p.HasCurrentValue()) values[i] = p.CurrentValues().back().Text();
    }
    return values;
}

} // namespace printtest
