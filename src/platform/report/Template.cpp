/*
 * Breaks a text into literal pieces and brace references, and works out what kind each reference
 * is. ParseTemplate finds the braces and gives the inside of each pair to ParseRef, which
 * classifies it by its first character or a parenthesis. Only special values and total functions
 * are checked against known names; columns, parameters and formulas are taken as written. Faults
 * throw std::invalid_argument.
 */
#include "platform/report/Template.h"

#include <stdexcept>
#include <vector>

#include "platform/runtime/Text.h"

namespace report {

namespace {
const char* const kSpecials[] = {"page",     "pages",        "printdate",  "title",
                                 "comments", "recordnumber", "groupnumber"};
const char* const kAggregates[] = {"sum", "count", "avg", "min", "max"};
} // namespace

bool IsSpecial(std::string_view name) {
    std::string l = rt::LCase(name);
    for (auto* s : kSpecials)
        if (l == s) return true;
    return false;
}

Ref ParseRef(std::string_view inside) {
    Ref r;
    std::string body(inside);
    // The pattern is cut off first, at the first bar, so parentheses or further bars in it cannot
    // affect the kind of reference. It is kept untrimmed.
    if (auto bar = body.find('|'); bar != std::string::npos) {
        r.format = body.substr(bar + 1);
        body = body.substr(0, bar);
    }
    body = rt::Trim(body);
    if (body.empty()) throw std::invalid_argument("an empty reference {}");
    if (body[0] == '?') {
        r.kind = Ref::Kind::Parameter;
        r.name = rt::Trim(body.substr(1));
    } else if (body[0] == '@') {
        r.kind = Ref::Kind::Formula;
        r.name = rt::Trim(body.substr(1));
    } else if (body[0] == '#') {
        r.kind = Ref::Kind::Special;
        r.name = rt::LCase(rt::Trim(body.substr(1)));
        if (!IsSpecial(r.name)) throw std::invalid_argument("unknown special value {#" + r.name + "}");
    } else if (auto open = body.find('('); open != std::string::npos) {
        if (body.back() != ')')
            throw std::invalid_argument("a total needs a closing parenthesis: {" + body + "}");
        r.kind = Ref::Kind::Aggregate;
        r.fn = rt::LCase(rt::Trim(body.substr(0, open)));
        // For "sum(Amount)" the length is 11 and the parenthesis at 3, so 6 characters are taken
        // from position 4.
        r.name = rt::Trim(body.substr(open + 1, body.size() - open - 2));
        bool known = false;
        for (auto* a : kAggregates)
            known = known || r.fn == a;
        if (!known) throw std::invalid_argument("unknown total '" + r.fn + "' (sum, count, avg, min, max)");
        // "X per K": the rows of the total are the first of each value of K; "distinct K": K per K.
        std::vector<std::string> words;
        for (std::size_t i = 0; i < r.name.size();) {
            auto from = r.name.find_first_not_of(" \t", i);
            if (from == std::string::npos) break;
            auto to = r.name.find_first_of(" \t", from);
            words.push_back(r.name.substr(from, to == std::string::npos ? std::string::npos : to - from));
            i = to == std::string::npos ? r.name.size() : to;
        }
        // Checks the range itself, so an empty total such as "count()" can be asked about words it
        // lacks.
        auto is = [&](std::size_t i, const char* w) { return i < words.size() && rt::UCase(words[i]) == w; };
        if (is(0, "DISTINCT")) {
            if (words.size() != 2)
                throw std::invalid_argument("the total {" + body + "} needs one column after 'distinct'");
            // Name and per are the same column here, so each of its values counts once.
            r.name = r.per = words[1];
        } else if (is(0, "PER") || is(1, "PER")) {
            // "count(per IDNum)" has the keyword at 0 and no column; "sum(Claim per IDNum)" has it
            // at 1, with Claim before it. Without a keyword the name keeps its blanks whole.
            const std::size_t at = is(0, "PER") ? 0 : 1;
            if (words.size() != at + 2)
                throw std::invalid_argument("the total {" + body + "} needs one column after 'per'");
            r.per = words[at + 1];
            r.name = at == 0 ? std::string() : words[0];
        }
        if (r.name.empty() && r.fn != "count")
            throw std::invalid_argument("the total " + r.fn + "() names no column");
    } else {
        r.name = body;
    }
    // Catches "{?}" and "{@}"; totals were settled above, where count may go without a column.
    if (r.name.empty() && r.kind != Ref::Kind::Aggregate)
        throw std::invalid_argument("a reference without a name");
    return r;
}

Template ParseTemplate(std::string_view text) {
    Template t;
    std::string lit;
    auto flush = [&] {
        // Empty literals are not stored, so "{A}" alone gives one segment, which SingleRef depends
        // on. The clear is needed because a moved-from string has no specified content.
        if (!lit.empty()) t.push_back({false, std::move(lit), {}});
        lit.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Doubled braces are tested before single ones: "{{A}}" is the text "{A}", not a
        // reference.
        if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            lit += '{';
            ++i;
        } else if (c == '}' && i + 1 < text.size() && text[i + 1] == '}') {
            lit += '}';
            ++i;
        } else if (c == '{') {
            // The first closing brace ends the reference, so a format pattern cannot contain one.
            auto close = text.find('}', i + 1);
            if (close == std::string_view::npos) throw std::invalid_argument("a '{' without its '}'");
            flush();
            Segment s;
            s.isRef = true;
            s.ref = ParseRef(text.substr(i + 1, close - i - 1));
            t.push_back(std::move(s));
            i = close;
        } else if (c == '}') {
            throw std::invalid_argument("a '}' without its '{' (write '}}' for a brace)");
        } else {
            lit += c;
        }
    }
    flush();
    return t;
}

// The pointer leads into the template and lives no longer than it. Even one blank beside the
// reference makes the result null.
const Ref* SingleRef(const Template& t) {
    return t.size() == 1 && t[0].isRef ? &t[0].ref : nullptr;
}

} // namespace report
