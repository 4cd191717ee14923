#pragma once
// Small helpers shared by the claim procedures: argument reading and the write-or-insert of a keyed row.
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"

namespace db::procsupport {

// An argument as text without its surrounding blanks; null reads as the empty text.
inline std::string Trimmed(const ProcArgs& a, std::size_t i) {
    const rt::Value& v = Arg(a, i);
    return v.IsNull() ? std::string() : rt::Trim(v.Text());
}

// An argument as text exactly as sent; null reads as the empty text.
inline std::string TextArg(const ProcArgs& a, std::size_t i) {
    const rt::Value& v = Arg(a, i);
    return v.IsNull() ? std::string() : v.Text();
}

// A date argument: null or blank text is no date; text that is not a date is refused as the server
// refuses it, so a wrong value never lands in the table as something else.
inline std::optional<rt::DateTime> DateArg(const ProcArgs& a, std::size_t i, const char* procedure) {
    const rt::Value& v = Arg(a, i);
    if (const auto* d = v.AsDate()) return *d;
    std::string text = v.IsNull() ? std::string() : rt::Trim(v.Text());
    if (text.empty()) return std::nullopt;
    auto d = rt::DateTime::ParseText(text);
    if (!d)
        throw Error("Conversion failed when converting date and/or time from character string.",
                    std::string(procedure) + " '" + text + "'");
    return d;
}

inline rt::Value DateValue(const std::optional<rt::DateTime>& d) {
    return d ? rt::Value(*d) : rt::Value();
}

// The procedure takes exactly `count` arguments, as the server's does.
inline void ExpectArguments(const ProcArgs& a, std::size_t count, const char* procedure) {
    if (a.size() != count)
        throw Error("Procedure or function " + std::string(procedure) + " expects " + std::to_string(count) +
                        " arguments; " + std::to_string(a.size()) + " were supplied.",
                    procedure);
}

// Runs the UPDATE; when it changed no row, runs the INSERT (same parameters). One row per key.
inline void UpdateOrInsert(Engine& e, const std::string& update, const std::string& insert,
                           const std::vector<rt::Value>& params) {
    if (e.Exec(update, params) == 0) e.Exec(insert, params);
}

} // namespace db::procsupport
