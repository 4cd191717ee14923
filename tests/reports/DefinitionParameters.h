#pragma once
// The values the tests that run every report definition over the demo give its parameters: the whole demo
// history for a period, every member type, a receipt of the demo, the claim for a per-claim definition.
#include <string>

#include "platform/report/Definition.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Value.h"

namespace reportstest {

// A parameter that names the claim of a per-claim definition.
inline bool PerClaimParameter(const std::string& upperName) {
    for (const char* p : {"@IDNUM", "ADMNUMBER", "@STRIDNO"})
        if (upperName == p) return true;
    return false;
}

inline rt::Value WholeHistoryValue(const report::ParamDef& d, const std::string& idNum) {
    const std::string n = rt::UCase(d.name);
    auto has = [&](const char* part) { return n.find(part) != std::string::npos; };
    if (PerClaimParameter(n)) return rt::Value(idNum);
    if (d.type == report::ParamType::Boolean) return d.defaultValue.IsNull() ? rt::Value(false) : d.defaultValue;
    if (d.type == report::ParamType::Number) {
        if (has("YEAR")) return rt::Value(2024.0);
        return d.defaultValue.IsNull() ? rt::Value(1.0) : d.defaultValue;
    }
    if (has("START")) {
        if (d.type == report::ParamType::Date) return rt::Value(rt::DateTime::FromParts(2000, 1, 1));
        return rt::Value(std::string("01/01/2000"));
    }
    if (has("END")) {
        if (d.type == report::ParamType::Date) return rt::Value(rt::DateTime::FromParts(2030, 12, 31));
        return rt::Value(std::string("12/31/2030"));
    }
    if (has("YEAR")) return rt::Value(std::string("2024"));
    if (has("AGENCY")) return rt::Value(std::string("ALL"));
    if (has("MEMBERTYPE") || has("MEDTYPE")) return rt::Value(std::string("0"));
    if (has("ORNUMBER")) return rt::Value(std::string("OR-900202"));
    if (!d.defaultValue.IsNull()) return d.defaultValue;
    return rt::Value(std::string(""));
}

} // namespace reportstest
