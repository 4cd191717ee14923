#include "platform/db/tsql/Functions.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/tsql/Emitter.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Utf8.h"

namespace db::tsql {

namespace {

using rt::utf8::Upper;

// Reads one code point; a byte that does not start valid UTF-8 stands for itself.
char32_t decode(const unsigned char* s, int n, int& i) {
    std::size_t pos = static_cast<std::size_t>(i);
    const char32_t c = rt::utf8::Decode(std::string_view(reinterpret_cast<const char*>(s), n), pos);
    if (c == rt::utf8::kInvalid) {
        pos = static_cast<std::size_t>(i) + 1;
        i = static_cast<int>(pos);
        return s[pos - 1];
    }
    i = static_cast<int>(pos);
    return c;
}

} // namespace

// The server's Latin order sorts by the base letters first and only then by the accents, so PEÑARANDA lists
// right after PENA... and before PEREZ.
char32_t BaseLetter(char32_t c) {
    if (c < 0xC0) return c;
    if (c <= 0xDD) {
        static const char kLatin1[] = "AAAAAA\xC6" "CEEEEIIIIDNOOOOO\xD7OUUUUY";
        const char b = kLatin1[c - 0xC0];
        return (b == '\xC6' || b == '\xD7') ? c : static_cast<char32_t>(b);
    }
    if (c == 0x178) return U'Y';
    if (c < 0x100 || c > 0x17E) return c;
    struct Range {
        char32_t last;
        char32_t base;
    };
    static const Range kExtendedA[] = {
        {0x105, U'A'}, {0x10D, U'C'}, {0x111, U'D'}, {0x11B, U'E'}, {0x123, U'G'}, {0x127, U'H'},
        {0x131, U'I'}, {0x133, 0},    {0x135, U'J'}, {0x138, U'K'}, {0x142, U'L'}, {0x14B, U'N'},
        {0x151, U'O'}, {0x153, 0},    {0x159, U'R'}, {0x161, U'S'}, {0x167, U'T'}, {0x173, U'U'},
        {0x175, U'W'}, {0x178, U'Y'}, {0x17E, U'Z'},
    };
    for (const auto& r : kExtendedA)
        if (c <= r.last) return r.base ? r.base : c;
    return c;
}

int CompareLetters(char32_t x, char32_t y) {
    const char32_t bx = BaseLetter(x), by = BaseLetter(y);
    if (bx != by) return bx < by ? -1 : 1;
    if (x != y) return x < y ? -1 : 1;
    return 0;
}

namespace {

// SQL Server's default comparison (case-insensitive, accent-sensitive Latin order): letters without
// regard to case, accented letters beside their plain letter (the accents decide only between texts
// that are otherwise equal), trailing blanks ignored.
int collateSqlsrv(void*, int n1, const void* p1, int n2, const void* p2) {
    auto a = static_cast<const unsigned char*>(p1);
    auto b = static_cast<const unsigned char*>(p2);
    while (n1 > 0 && a[n1 - 1] == ' ')
        --n1;
    while (n2 > 0 && b[n2 - 1] == ' ')
        --n2;
    int accents = 0; // the first accent difference, used when the letters are all equal
    // The bytes both start with alike are equal letters: skipped without case folding or decoding, back to
    // the start of a letter when they part inside one.
    const int common = n1 < n2 ? n1 : n2;
    int same = 0;
    while (same < common && a[same] == b[same])
        ++same;
    while (same > 0 && ((same < n1 && (a[same] & 0xC0) == 0x80) || (same < n2 && (b[same] & 0xC0) == 0x80)))
        --same;
    int i = same, j = same;
    while (i < n1 && j < n2) {
        // Plain ASCII on both sides (names and numbers nearly always are): the letter without its case
        // decides, without decoding. Sorting and index searches run this for every comparison.
        if (a[i] < 0x80 && b[j] < 0x80) {
            unsigned char x = a[i], y = b[j];
            if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
            if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
            if (x != y) return x < y ? -1 : 1;
            ++i;
            ++j;
            continue;
        }
        char32_t x = Upper(decode(a, n1, i)), y = Upper(decode(b, n2, j));
        if (x == y) continue;
        const char32_t bx = BaseLetter(x), by = BaseLetter(y);
        if (bx != by) return bx < by ? -1 : 1;
        if (accents == 0) accents = x < y ? -1 : 1;
    }
    if (i < n1) return 1;
    if (j < n2) return -1;
    return accents;
}

std::string_view textArg(sqlite3_value* v) {
    auto p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string_view();
}

void resultText(sqlite3_context* ctx, const std::string& s) {
    sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

void caseMap(sqlite3_context* ctx, int, sqlite3_value** argv, char32_t (*fold)(char32_t)) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    resultText(ctx, rt::utf8::MapCase(textArg(argv[0]), fold));
}

void fnUpper(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    caseMap(ctx, argc, argv, rt::utf8::Upper);
}
void fnLower(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    caseMap(ctx, argc, argv, rt::utf8::Lower);
}

void fnGetdate(sqlite3_context* ctx, int, sqlite3_value**) {
    resultText(ctx, rt::DateTime::Now().ToIso());
}

// A value as a date: ISO and US texts, '' as 01/01/1900, numbers as days since 01/01/1900.
std::optional<rt::DateTime> toDate(sqlite3_value* v, bool& isNull) {
    isNull = false;
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        isNull = true;
        return std::nullopt;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        double days = sqlite3_value_double(v);
        return rt::DateTime::FromMilliseconds(rt::DateTime::EmptyDate().Milliseconds() +
                                              static_cast<std::int64_t>(std::llround(days * 86400000.0)));
    }
    default: {
        auto iso = DateLiteralToIso(textArg(v));
        if (!iso) return std::nullopt;
        return rt::DateTime::FromIso(*iso);
    }
    }
}

// The argument as a date; otherwise the call's result is already set (null for null, the server's
// conversion error for a text that is no date) and nothing is returned.
std::optional<rt::DateTime> dateOrResult(sqlite3_context* ctx, sqlite3_value* v) {
    bool isNull;
    auto d = toDate(v, isNull);
    if (isNull) {
        sqlite3_result_null(ctx);
    } else if (!d) {
        sqlite3_result_error(ctx, "Conversion failed when converting date and/or time from character string.",
                             -1);
    }
    return isNull ? std::nullopt : d;
}

void fnDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (auto d = dateOrResult(ctx, argv[0])) resultText(ctx, d->ToIso());
}

void fnAddDays(sqlite3_context* ctx, int, sqlite3_value** argv) {
    bool isNull;
    auto d = toDate(argv[0], isNull);
    if (isNull || sqlite3_value_type(argv[1]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    if (!d)
        return sqlite3_result_error(
            ctx, "Conversion failed when converting date and/or time from character string.", -1);
    auto ms = static_cast<std::int64_t>(std::llround(sqlite3_value_double(argv[1]) * 86400000.0));
    resultText(ctx, rt::DateTime::FromMilliseconds(d->Milliseconds() + ms).ToIso());
}

// A text read as a number the way SQL Server converts it: blanks around allowed, '' is 0.
bool textNumber(std::string_view s, double& out, bool& integral) {
    std::string t(s);
    auto b = t.find_first_not_of(" \t");
    if (b == std::string::npos) {
        out = 0;
        integral = true;
        return true;
    }
    t = t.substr(b, t.find_last_not_of(" \t") - b + 1);
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || t.find_first_of("xXnN") != std::string::npos) return false;
    integral = t.find_first_of(".eE") == std::string::npos;
    return true;
}

// `+` whose operand types were not known when the statement was translated: text + text joins,
// anything else adds (a text operand read as a number, as SQL Server's precedence says).
void fnAdd(sqlite3_context* ctx, int, sqlite3_value** argv) {
    int ta = sqlite3_value_type(argv[0]), tb = sqlite3_value_type(argv[1]);
    if (ta == SQLITE_NULL || tb == SQLITE_NULL) return sqlite3_result_null(ctx);
    if (ta == SQLITE_TEXT && tb == SQLITE_TEXT) {
        std::string s(textArg(argv[0]));
        s += textArg(argv[1]);
        return resultText(ctx, s);
    }
    double x[2];
    bool allIntegral = true;
    for (int k = 0; k < 2; ++k) {
        int t = sqlite3_value_type(argv[k]);
        if (t == SQLITE_INTEGER) {
            x[k] = static_cast<double>(sqlite3_value_int64(argv[k]));
        } else if (t == SQLITE_FLOAT) {
            x[k] = sqlite3_value_double(argv[k]);
            allIntegral = false;
        } else {
            bool integral;
            if (!textNumber(textArg(argv[k]), x[k], integral)) {
                std::string m = "Conversion failed when converting the varchar value '" +
                                std::string(textArg(argv[k])) + "' to data type int.";
                return sqlite3_result_error(ctx, m.c_str(), -1);
            }
            allIntegral = allIntegral && integral;
        }
    }
    if (allIntegral)
        return sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(x[0]) + static_cast<sqlite3_int64>(x[1]));
    sqlite3_result_double(ctx, x[0] + x[1]);
}

// right(text, n) in characters (UTF-8 aware).
void fnRight(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    auto n = sqlite3_value_int64(argv[1]);
    if (n < 0) return sqlite3_result_error(ctx, "Invalid length parameter passed to the right function.", -1);
    auto s = textArg(argv[0]);
    // walk back n characters
    std::size_t pos = s.size();
    while (n > 0 && pos > 0) {
        --pos;
        while (pos > 0 && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80)
            --pos;
        --n;
    }
    resultText(ctx, std::string(s.substr(pos)));
}

// A money value as text the way SQL Server converts it: two decimals, halves away from zero, no grouping.
void fnMoneyText(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    // to the money type's four decimals first, then to cents
    auto units = static_cast<long long>(std::llround(sqlite3_value_double(argv[0]) * 10000.0));
    long long cents = (units >= 0 ? units + 50 : units - 50) / 100;
    char buf[40];
    unsigned long long a = static_cast<unsigned long long>(cents < 0 ? -cents : cents);
    std::snprintf(buf, sizeof buf, "%s%llu.%02llu", cents < 0 ? "-" : "", a / 100, a % 100);
    resultText(ctx, buf);
}

// round(x, places, cut) as SQL Server rounds: halves away from zero, places below 0 round to tens,
// hundreds, ...; cut (not 0) cuts toward zero instead. A whole number stays whole. Null with a null argument.
void fnRound(sqlite3_context* ctx, int, sqlite3_value** argv) {
    for (int i = 0; i < 3; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const long long places = static_cast<long long>(sqlite3_value_double(argv[1]));
    const bool cut = sqlite3_value_double(argv[2]) != 0;
    if (places > 30) return sqlite3_result_value(ctx, argv[0]);
    if (places < -30) return sqlite3_result_int(ctx, 0);
    if (sqlite3_value_numeric_type(argv[0]) == SQLITE_INTEGER) {
        const long long x = sqlite3_value_int64(argv[0]);
        if (places >= 0 || places < -18) return sqlite3_result_int64(ctx, places >= 0 ? x : 0);
        long long p = 1;
        for (long long i = 0; i < -places; ++i)
            p *= 10;
        long long q = x / p;
        const long long rest = x % p;
        if (!cut && (rest < 0 ? -rest : rest) * 2 >= p) q += x < 0 ? -1 : 1;
        return sqlite3_result_int64(ctx, q * p);
    }
    const long double x = sqlite3_value_double(argv[0]);
    const long double scale = std::pow(10.0L, static_cast<long double>(places < 0 ? -places : places));
    long double y = places >= 0 ? x * scale : x / scale;
    // The binary fraction's error (1.005 is 1.00499999...) is not the decimal value's: nudged away from zero.
    y += std::copysign(std::fabs(y) * 1e-12L, y);
    const long double r = cut ? std::trunc(y) : std::round(y);
    sqlite3_result_double(ctx, static_cast<double>(places >= 0 ? r / scale : r * scale));
}

// Where `find` first occurs in `s` at or after the character `from` (0-based), comparing letters without
// regard to case as the collation does; npos when it does not. Positions are in characters.
std::size_t findNoCase(const std::u32string& s, const std::u32string& find, std::size_t from) {
    if (find.empty() || find.size() > s.size()) return std::u32string::npos;
    for (std::size_t i = from; i + find.size() <= s.size(); ++i) {
        std::size_t k = 0;
        while (k < find.size() && Upper(s[i + k]) == Upper(find[k]))
            ++k;
        if (k == find.size()) return i;
    }
    return std::u32string::npos;
}

std::u32string codePoints(std::string_view s) {
    std::u32string out;
    auto p = reinterpret_cast<const unsigned char*>(s.data());
    int n = static_cast<int>(s.size()), i = 0;
    while (i < n)
        out.push_back(decode(p, n, i));
    return out;
}

// charindex(find, text): the 1-based character position of the first match, 0 when none.
void fnCharindex(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const auto at = findNoCase(codePoints(textArg(argv[1])), codePoints(textArg(argv[0])), 0);
    sqlite3_result_int64(ctx, at == std::u32string::npos ? 0 : static_cast<sqlite3_int64>(at) + 1);
}

// replace(text, find, with): every match, found without regard to case, left to right.
void fnReplace(sqlite3_context* ctx, int, sqlite3_value** argv) {
    for (int k = 0; k < 3; ++k)
        if (sqlite3_value_type(argv[k]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const auto s = codePoints(textArg(argv[0])), find = codePoints(textArg(argv[1]));
    const std::string_view with = textArg(argv[2]);
    std::string out;
    std::size_t from = 0;
    for (auto at = findNoCase(s, find, 0); at != std::u32string::npos; at = findNoCase(s, find, from)) {
        for (std::size_t k = from; k < at; ++k)
            rt::utf8::Encode(s[k], out);
        out += with;
        from = at + find.size();
    }
    if (from == 0) return resultText(ctx, std::string(textArg(argv[0]))); // nothing replaced: as it was
    for (std::size_t k = from; k < s.size(); ++k)
        rt::utf8::Encode(s[k], out);
    resultText(ctx, out);
}

// A date as text in the server's default style (convert or cast without a style): "Mar  5 2024  1:30PM".
void fnDateText(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto d = dateOrResult(ctx, argv[0]);
    if (!d) return;
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string iso = d->ToIso(); // yyyy-MM-dd HH:MM:SS...
    const int month = std::atoi(iso.substr(5, 2).c_str()), day = std::atoi(iso.substr(8, 2).c_str());
    const int hour = std::atoi(iso.substr(11, 2).c_str()), minute = std::atoi(iso.substr(14, 2).c_str());
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s %2d %s %2d:%02d%s", kMonths[(month + 11) % 12], day,
                  iso.substr(0, 4).c_str(), hour % 12 == 0 ? 12 : hour % 12, minute, hour < 12 ? "AM" : "PM");
    resultText(ctx, buf);
}

// ---- LIKE as SQL Server reads it ----
// Letters without regard to case (ñ and Ñ too), % for any run, _ for one character, [abc], [a-c] and [^a]
// for sets; a bracket that is never closed stands for itself. Trailing blanks of the value do not stop a
// match, those of the pattern count.

// The text as case-folded code points, into a buffer kept between calls.
void foldedInto(std::string_view s, std::u32string& out) {
    out.clear();
    auto p = reinterpret_cast<const unsigned char*>(s.data());
    int n = static_cast<int>(s.size()), i = 0;
    while (i < n)
        out.push_back(Upper(decode(p, n, i)));
}

// Whether the set starting at pat[at] (a '[') admits c; next is set past its ']'. False with next == at
// when the bracket is never closed.
bool inSet(const std::u32string& pat, std::size_t at, char32_t c, std::size_t& next) {
    std::size_t q = at + 1;
    bool negate = q < pat.size() && pat[q] == U'^';
    if (negate) ++q;
    std::size_t close = pat.find(U']', q);
    if (close == std::u32string::npos || close == q) {
        next = at;
        return false;
    }
    bool found = false;
    for (std::size_t k = q; k < close; ++k) {
        if (k + 2 < close && pat[k + 1] == U'-') {
            if (CompareLetters(c, pat[k]) >= 0 && CompareLetters(c, pat[k + 2]) <= 0) found = true;
            k += 2;
        } else if (pat[k] == c) {
            found = true;
        }
    }
    next = close + 1;
    return found != negate;
}

bool likeMatch(const std::u32string& pat, const std::u32string& val, std::size_t n) {
    const std::size_t m = pat.size(), none = std::u32string::npos;
    std::size_t p = 0, v = 0, starP = none, starV = 0;
    while (v < n) {
        if (p < m) {
            char32_t pc = pat[p];
            if (pc == U'%') {
                starP = ++p;
                starV = v;
                continue;
            }
            std::size_t next = p + 1;
            bool ok;
            if (pc == U'_') {
                ok = true;
            } else if (pc == U'[') {
                ok = inSet(pat, p, val[v], next);
                if (next == p) { // never closed: a plain '['
                    ok = val[v] == U'[';
                    next = p + 1;
                }
            } else {
                ok = pc == val[v];
            }
            if (ok) {
                p = next;
                ++v;
                continue;
            }
        }
        if (starP == none) return false;
        p = starP;
        v = ++starV;
    }
    while (p < m && pat[p] == U'%')
        ++p;
    return p == m;
}

// like(pattern, value): SQLite hands the operands of `value LIKE pattern` in this order.
void fnLike(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    thread_local std::u32string pat, val;
    foldedInto(textArg(argv[0]), pat);
    foldedInto(textArg(argv[1]), val);
    std::size_t n = val.size();
    bool match = likeMatch(pat, val, n);
    if (!match && n > 0 && val[n - 1] == U' ') {
        while (n > 0 && val[n - 1] == U' ')
            --n;
        match = likeMatch(pat, val, n);
    }
    sqlite3_result_int(ctx, match ? 1 : 0);
}

} // namespace

void RegisterFunctions(sqlite3* db) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // A double-quoted or bracketed name is always a name: a misspelt column must fail, never turn into
    // a text of its own name.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_create_collation(db, "SQLSRV", SQLITE_UTF8, nullptr, collateSqlsrv);
    sqlite3_create_function(db, "upper", 1, flags, nullptr, fnUpper, nullptr, nullptr);
    sqlite3_create_function(db, "lower", 1, flags, nullptr, fnLower, nullptr, nullptr);
    sqlite3_create_function(db, "getdate", 0, SQLITE_UTF8, nullptr, fnGetdate, nullptr, nullptr);
    sqlite3_create_function(db, "tsql_date", 1, flags, nullptr, fnDate, nullptr, nullptr);
    sqlite3_create_function(db, "tsql_adddays", 2, flags, nullptr, fnAddDays, nullptr, nullptr);
    sqlite3_create_function(db, "tsql_add", 2, flags, nullptr, fnAdd, nullptr, nullptr);
    sqlite3_create_function(db, "tsql_right", 2, flags, nullptr, fnRight, nullptr, nullptr);
    sqlite3_create_function(db, "tsql_moneytext", 1, flags, nullptr, fnMoneyText, nullptr, nullptr);
    sqlite3_create_function(db, "tsql_datetext", 1, flags, nullptr, fnDateText, nullptr, nullptr);
    sqlite3_create_function(db, "tsql_charindex", 2, flags, nullptr, fnCharindex, nullptr, nullptr);
    sqlite3_create_function(db, "tsql_replace", 3, flags, nullptr, fnReplace, nullptr, nullptr);
    sqlite3_create_function(db, "tsql_round", 3, flags, nullptr, fnRound, nullptr, nullptr);
    // replaces SQLite's ASCII-only LIKE for every `x LIKE y` the translation emits
    sqlite3_create_function(db, "like", 2, flags, nullptr, fnLike, nullptr, nullptr);
}

} // namespace db::tsql
