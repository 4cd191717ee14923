/*
 * Turns texts, dates and names into pieces of SQL by copying them character by character and
 * doubling or bracketing what would end or alter the piece; dates are formatted first, then quoted
 * like texts.
 */
#include "platform/db/Quote.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace db {

namespace {

std::string doubled(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 4);
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out;
}

} // namespace

std::string QuoteList(const std::vector<std::string>& texts) {
    if (texts.empty()) return "NULL";
    std::string out;
    for (const std::string& t : texts) {
        // Quote returns at least its two quote marks, even for an empty text, so out is empty only
        // before the first item.
        if (!out.empty()) out += ", ";
        out += Quote(t);
    }
    return out;
}

std::string LikeEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 4);
    for (char c : text) {
        // Only the source text is scanned, so added brackets are not escaped again: "5%[" becomes
        // "5[%][[]".
        if (c == '%' || c == '_' || c == '[') {
            out += '[';
            out += c;
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

std::string Quote(std::string_view text) {
    return "'" + doubled(text) + "'";
}

std::string QuoteName(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

std::string QuoteDate(const rt::DateTime& d) {
    return Quote(rt::UsDate(d));
}

std::string QuoteDateTime(const rt::DateTime& d) {
    // The minutes are written nn in this pattern.
    return Quote(rt::Format(d, "MM/dd/yyyy HH:nn:ss"));
}

} // namespace db
