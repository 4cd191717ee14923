/*
 * Turns numbers, money, flags, dates and texts into text under a pattern. The public overloads
 * bring their value to one of two paths: numbers pass through FormatNumber to FormatDecimal, which
 * rounds decimal digits and lays them out, and dates are tokenized and written by
 * FormatDateTokens. IsDatePattern chooses between the paths, so a number under a date pattern is
 * read as days from the zero date, and a date under a number pattern becomes such a day count.
 * PickerFormat stands apart, with its own case-sensitive letters and single quotes. The only
 * shared state is constant tables.
 */
#include "platform/runtime/Format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/runtime/Convert.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/RuntimeSupport.h"

namespace rt {
namespace {

using support::kMsPerDay;
// 12/31/9999, the last day a date can hold, as a day count from the zero date.
constexpr double kMaxDays = 2958465.999999;
// 1/1/100, the first.
constexpr double kMinDays = -657434.0;

// Indexed by Month() - 1; the three-letter forms are cut from these names, so the first three
// letters matter too.
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
// Indexed by DayOfWeek() - 1, so Sunday has to stay first.
const char* const kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; // ASCII only, whatever the process locale
}

// Only s is lowered, so word must be given in lower case. The position must not lie past the end
// of s, because the unsigned subtraction would wrap.
bool StartsWithNoCase(std::string_view s, std::size_t at, std::string_view word) {
    if (s.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(s[at + i]) != word[i]) return false;
    return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && StartsWithNoCase(a, 0, b);
}

// Pads to at least two digits; a longer number is not cut.
std::string Pad2(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// ---------------------------------------------------------------- numbers

struct NumberPattern {
    // Literal text to put before and after the digits, with quotes and backslashes already
    // removed.
    std::string prefix, suffix;
    // Least number of whole digits: places are counted from the first '0' on, so "#,##0" gives 1
    // and "0##" gives 3.
    int minInt = 0;
    bool group = false;
    bool hasPoint = false;
    // Decimals always shown, and decimals rounded to; "0.0##" gives 1 and 3.
    int minDec = 0, maxDec = 0;
    bool percent = false;
};

// Splits at ';' outside quotes.
std::vector<std::string> Sections(std::string_view pattern) {
    // Starting with one empty section means even an empty pattern yields sections[0], which
    // FormatDecimal reads without a check.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '"') quoted = !quoted;
        // The backslash is kept along with its character, since ParseNumberPattern removes it
        // later; here it only stops "\;" from splitting. Quotes are kept for the same reason.
        if (c == '\\' && !quoted && i + 1 < pattern.size()) {
            out.back() += c;
            out.back() += pattern[++i];
            continue;
        }
        if (c == ';' && !quoted)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Reads one section from left to right, moving from Before through Int and Frac to After.
// "$#,##0.00" gives prefix "$", grouping, one required whole digit and two required decimals. Once
// a literal has ended the number, further '#' and '0' characters are plain suffix text.
NumberPattern ParseNumberPattern(std::string_view p) {
    NumberPattern np;
    enum { Before, Int, Frac, After } state = Before;
    bool sawZero = false;
    int intPlaces = 0;
    bool pendingComma = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        std::string* literal = state == Before ? &np.prefix : &np.suffix;
        if (c == '"') {
            const auto end = p.find('"', i + 1);
            const auto stop = end == std::string_view::npos ? p.size() : end;
            *literal += std::string(p.substr(i + 1, stop - i - 1));
            // Leaves i on the closing quote, which the loop's own step then passes; an unclosed
            // quote takes the rest of the section.
            i = stop;
            if (state != Before) state = After;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < p.size()) *literal += p[++i];
            if (state != Before) state = After;
            continue;
        }
        const bool place = c == '#' || c == '0';
        if (state == Before || state == Int) {
            if (place) {
                state = Int;
                if (c == '0') sawZero = true;
                if (sawZero) ++np.minInt;
                ++intPlaces;
                // A comma counts only when another digit place follows it, so a trailing one in
                // "#,.00" is dropped without effect.
                if (pendingComma) np.group = true;
                continue;
            }
            if (c == ',' && state == Int) {
                pendingComma = true;
                continue;
            }
            if (c == '.') {
                state = Frac;
                np.hasPoint = true;
                continue;
            }
        } else if (state == Frac && place) {
            ++np.maxDec;
            // Required decimals reach up to the last '0' seen, so a '#' standing before a '0'
            // becomes required as well.
            if (c == '0') np.minDec = np.maxDec;
            continue;
        }
        // No jump follows, so the sign is also copied as literal text. A quoted or escaped '%' was
        // handled above and doesn't scale the value.
        if (c == '%') np.percent = true;
        if (state == Int || state == Frac) state = After;
        *(state == Before ? &np.prefix : &np.suffix) += c;
    }
    return np;
}

// Puts a comma wherever the count of digits still to come is a multiple of three: 1234567 gets one
// before the 2 and one before the 5. Expects digits only, without sign or point.
std::string Group(const std::string& digits) {
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return out;
}

// Rounds to a whole number of the smallest shown decimal, then cuts that digit text into whole and
// fraction. The Decimal is taken by value because a percent pattern shifts its point.
std::string FormatDecimal(detail::Decimal d, std::string_view pattern) {
    const auto sections = Sections(pattern);
    std::string section = sections[0];
    bool showSign = true;
    // The negative section brings its own marking, so no minus is added: -5 under
    // "$#,##0.00;($#,##0.00)" gives "($5.00)". An empty second section falls back to the first one
    // with a minus.
    if (d.negative && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        showSign = false;
    }
    NumberPattern np = ParseNumberPattern(section);
    // Moving the point multiplies by 100 without binary arithmetic: 0.125 under "0.00%" gives
    // "12.50%".
    if (np.percent) d.point += 2;
    std::string digits = detail::RoundedDigits(d, np.maxDec, detail::Halves::AwayFromZero);
    // Tested after rounding, so 0.001 under a two-decimal first section also takes the zero
    // section, whose own decimals and literals then apply.
    if (digits.empty() && sections.size() >= 3 && !sections[2].empty()) {
        np = ParseNumberPattern(sections[2]);
        showSign = false;
        digits.clear();
    }
    // A value that rounds to nothing carries no sign: "-0.00" would read as a debit of nothing.
    const bool minus = showSign && d.negative && !digits.empty();
    // Leading zeros make the text long enough to split: 0.05 at two decimals arrives as "5",
    // becomes "05", and leaves an empty whole part.
    if (digits.size() < static_cast<std::size_t>(np.maxDec))
        digits.insert(0, static_cast<std::size_t>(np.maxDec) - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(np.maxDec));
    std::string frac = digits.substr(whole.size());
    // Padding has to come before grouping so that the added zeros are grouped too: 5 under "0,000"
    // gives "0,005".
    if (whole.size() < static_cast<std::size_t>(np.minInt))
        whole.insert(0, static_cast<std::size_t>(np.minInt) - whole.size(), '0');
    if (np.group) whole = Group(whole);
    // Drops optional decimals only: 1.5 under "0.0##" is cut from "500" to "5".
    while (frac.size() > static_cast<std::size_t>(np.minDec) && frac.back() == '0')
        frac.pop_back();
    std::string out = minus ? "-" : "";
    out += np.prefix + whole;
    // The point depends on the pattern alone, so 5 under "#.##" gives "5." with nothing after it.
    if (np.hasPoint) out += "." + frac;
    return out + np.suffix;
}

// Builds the digits from the integer units, four decimals each, so no amount passes through a
// double: 12500 units become digits 125, point 1, which is 1.25.
detail::Decimal MoneyDecimal(Money m) {
    detail::Decimal d;
    const std::int64_t u = m.Units();
    if (u == 0) return d;
    d.negative = u < 0;
    // Negating as unsigned also gives the right magnitude for the smallest 64-bit value, which has
    // no positive signed counterpart.
    const std::uint64_t mag = u < 0 ? 0 - static_cast<std::uint64_t>(u) : static_cast<std::uint64_t>(u);
    d.digits = std::to_string(mag);
    // Must be taken before the trailing zeros go, because it depends on the full digit count.
    d.point = static_cast<int>(d.digits.size()) - 4;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// The number forms that have names; empty when the pattern is not one of them.
std::string_view NamedNumberPattern(std::string_view p) {
    // The views returned here refer to string literals, so callers may keep them. The names
    // compared against must be in lower case.
    if (EqualsNoCase(p, "fixed")) return "0.00";
    if (EqualsNoCase(p, "standard")) return "#,##0.00";
    if (EqualsNoCase(p, "percent")) return "0.00%";
    if (EqualsNoCase(p, "currency")) return "$#,##0.00;($#,##0.00)";
    return {};
}

// Yes/No, True/False, On/Off; empty when the pattern is not one of them.
std::string NamedTruth(bool nonZero, std::string_view p) {
    if (EqualsNoCase(p, "yes/no")) return nonZero ? "Yes" : "No";
    if (EqualsNoCase(p, "true/false")) return nonZero ? "True" : "False";
    if (EqualsNoCase(p, "on/off")) return nonZero ? "On" : "Off";
    return {};
}

// Whole days and the fraction are added on one straight scale, below zero too: 1.5 is noon on
// 12/31/1899 and -1.25 is 18:00 on 12/28/1899. NaN and infinities are refused before the
// multiplication, as llround has no defined result for them.
DateTime DateFromDays(double days) {
    if (!std::isfinite(days) || days > kMaxDays + 1 || days < kMinDays) throw ConversionError("Overflow");
    return DateTime::FromMilliseconds(std::llround(days * kMsPerDay));
}

// The inverse of DateFromDays; the cast to double keeps the time of day as a fraction.
double DaysOf(DateTime d) {
    return static_cast<double>(d.Milliseconds()) / kMsPerDay;
}

// Named forms are tried before the pattern is examined letter by letter. The digits in d serve the
// number patterns, while asDouble is needed only when a date pattern reads the number as days:
// 45356 under "mm/dd/yyyy" gives "03/05/2024".
std::string FormatNumber(const detail::Decimal& d, double asDouble, std::string_view pattern,
                         const std::string& plain) {
    if (pattern.empty() || EqualsNoCase(pattern, "general number")) return plain;
    if (auto named = NamedNumberPattern(pattern); !named.empty()) return FormatDecimal(d, named);
    if (auto truth = NamedTruth(!d.IsZero(), pattern); !truth.empty()) return truth;
    if (IsDatePattern(pattern)) return Format(DateFromDays(asDouble), pattern);
    return FormatDecimal(d, pattern);
}

// ---------------------------------------------------------------- dates

struct DateToken {
    enum Kind { Literal, Letter, AmPm, General, LongTime } kind;
    std::string text; // Literal: the text; AmPm: "AM/PM", "am/pm", "A/P", "a/p" or "AMPM"
    char letter = 0;  // Letter: lower-case d m y h n s w q
    int count = 0;
};

// Breaks a date pattern into runs of one letter, special markers and literal text. Longer markers
// are tested before single letters; otherwise the m's of "am/pm" would be taken for months or
// minutes.
std::vector<DateToken> Tokenize(std::string_view p) {
    std::vector<DateToken> out;
    // Neighbouring literal characters are joined into one token.
    auto literal = [&](std::string_view s) {
        if (!out.empty() && out.back().kind == DateToken::Literal)
            out.back().text += s;
        else
            out.push_back({DateToken::Literal, std::string(s)});
    };
    for (std::size_t i = 0; i < p.size();) {
        const char c = p[i];
        const char lc = Lower(c);
        if (c == '"') {
            const auto end = p.find('"', i + 1);
            const auto stop = end == std::string_view::npos ? p.size() : end;
            literal(p.substr(i + 1, stop - i - 1));
            // With an unclosed quote this lands one past the end, which the loop condition accepts
            // as finished; a lone backslash at the end does the same below.
            i = stop + 1;
        } else if (c == '\\') {
            if (i + 1 < p.size()) literal(p.substr(i + 1, 1));
            i += 2;
        } else if (StartsWithNoCase(p, i, "am/pm")) {
            out.push_back({DateToken::AmPm, std::string(p.substr(i, 5))});
            i += 5;
        } else if (StartsWithNoCase(p, i, "ampm")) {
            out.push_back({DateToken::AmPm, "AMPM"});
            i += 4;
        } else if (StartsWithNoCase(p, i, "a/p")) {
            out.push_back({DateToken::AmPm, std::string(p.substr(i, 3))});
            i += 3;
        } else if (StartsWithNoCase(p, i, "ttttt")) {
            out.push_back({DateToken::LongTime, {}});
            i += 5;
        } else if (lc == 'c') {
            out.push_back({DateToken::General, {}});
            ++i;
        } else if (std::string_view("dmyhnswq").find(lc) != std::string_view::npos) {
            // Case is ignored within a run, so "Mm" is one token of count 2.
            std::size_t j = i;
            while (j < p.size() && Lower(p[j]) == lc)
                ++j;
            out.push_back({DateToken::Letter, {}, lc, static_cast<int>(j - i)});
            i = j;
        } else {
            literal(p.substr(i, 1));
            ++i;
        }
    }
    return out;
}

// The designator copies the case written in the pattern: "a/p" gives a or p, "AM/PM" gives AM or
// PM. "AMPM" is upper case however it was typed, because Tokenize stores it so.
std::string Designator(const DateToken& t, bool pm) {
    if (t.text == "AMPM") return pm ? "PM" : "AM";
    if (t.text.size() == 3) { // a/p
        std::string s(1, pm ? t.text[2] : t.text[0]);
        return s;
    }
    const bool lower = t.text[0] >= 'a' && t.text[0] <= 'z';
    return pm ? (lower ? "pm" : "PM") : (lower ? "am" : "AM");
}

std::string LongTime(DateTime d) {
    // Midnight and noon both show as 12, so 00:05:00 reads "12:05:00 AM".
    const int h = d.Hour() % 12 == 0 ? 12 : d.Hour() % 12;
    return std::to_string(h) + ":" + Pad2(d.Minute()) + ":" + Pad2(d.Second()) +
           (d.Hour() < 12 ? " AM" : " PM");
}

std::string ShortDate(DateTime d) {
    return std::to_string(d.Month()) + "/" + std::to_string(d.Day()) + "/" + std::to_string(d.Year());
}

int DayOfYear(DateTime d) {
    // One is added so that January 1 is day 1 rather than day 0.
    return static_cast<int>(DateDiffDays(DateTime::FromParts(d.Year(), 1, 1), d)) + 1;
}

std::string FormatDateTokens(DateTime d, const std::vector<DateToken>& tokens) {
    // Settled before any output, since the AM/PM marker usually stands after the hour it affects.
    bool twelveHour = false;
    for (const auto& t : tokens)
        if (t.kind == DateToken::AmPm) twelveHour = true;

    // Index of the neighbouring date letter on each side, skipping literals.
    auto prevLetter = [&](std::size_t i) -> char {
        // The nearest token that isn't literal decides; a marker such as AM/PM ends the search
        // with '\0' instead of being skipped.
        while (i-- > 0)
            if (tokens[i].kind != DateToken::Literal)
                return tokens[i].kind == DateToken::Letter ? tokens[i].letter : '\0';
        return '\0';
    };
    auto nextLetter = [&](std::size_t i) -> char {
        for (++i; i < tokens.size(); ++i)
            if (tokens[i].kind != DateToken::Literal)
                return tokens[i].kind == DateToken::Letter ? tokens[i].letter : '\0';
        return '\0';
    };

    const int hour12 = d.Hour() % 12 == 0 ? 12 : d.Hour() % 12;
    std::string out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto& t = tokens[i];
        switch (t.kind) {
        case DateToken::Literal:
            out += t.text;
            break;
        case DateToken::AmPm:
            out += Designator(t, d.Hour() >= 12);
            break;
        case DateToken::General:
            out += GeneralDate(d);
            break;
        case DateToken::LongTime:
            out += LongTime(d);
            break;
        case DateToken::Letter: {
            const int n = t.count;
            switch (t.letter) {
            case 'd':
                // Counts 3 and 4 name the weekday, 5 is the short date, and 6 or more writes the
                // long form, such as "Tuesday, March 5, 2024".
                if (n == 1)
                    out += std::to_string(d.Day());
                else if (n == 2)
                    out += Pad2(d.Day());
                else if (n == 3)
                    out += std::string(kWeekdays[d.DayOfWeek() - 1]).substr(0, 3);
                else if (n == 4)
                    out += kWeekdays[d.DayOfWeek() - 1];
                else if (n == 5)
                    out += ShortDate(d);
                else
                    out += std::string(kWeekdays[d.DayOfWeek() - 1]) + ", " + kMonths[d.Month() - 1] + " " +
                           std::to_string(d.Day()) + ", " + std::to_string(d.Year());
                break;
            case 'm':
                // In "mm/dd/yyyy hh:mm" the first run has d after it and stays the month, while
                // the last has h before it and means minutes. Runs of three or more are month
                // names wherever they stand.
                if (n <= 2 && (prevLetter(i) == 'h' || nextLetter(i) == 's'))
                    out += n == 1 ? std::to_string(d.Minute()) : Pad2(d.Minute());
                else if (n == 1)
                    out += std::to_string(d.Month());
                else if (n == 2)
                    out += Pad2(d.Month());
                else if (n == 3)
                    out += std::string(kMonths[d.Month() - 1]).substr(0, 3);
                else
                    out += kMonths[d.Month() - 1];
                break;
            case 'n':
                out += n == 1 ? std::to_string(d.Minute()) : Pad2(d.Minute());
                break;
            case 'y':
                // A single y is the day of the year, not a short year; three or more letters give
                // the full year.
                if (n == 1)
                    out += std::to_string(DayOfYear(d));
                else if (n == 2)
                    out += Pad2(d.Year() % 100);
                else
                    out += std::to_string(d.Year());
                break;
            case 'h': {
                const int h = twelveHour ? hour12 : d.Hour();
                out += n == 1 ? std::to_string(h) : Pad2(h);
                break;
            }
            case 's':
                out += n == 1 ? std::to_string(d.Second()) : Pad2(d.Second());
                break;
            case 'w':
                if (n == 1)
                    out += std::to_string(d.DayOfWeek());
                else {
                    // Weeks counted from the one that holds January 1, starting on Sunday.
                    const int jan1 = DateTime::FromParts(d.Year(), 1, 1).DayOfWeek();
                    // Adding jan1 - 2 shifts the days so that each Sunday starts a new multiple of
                    // seven. In 2024 January 1 is a Monday (2), so January 6 gives 6 / 7 + 1 = 1
                    // and January 7 gives 7 / 7 + 1 = 2.
                    out += std::to_string((DayOfYear(d) + jan1 - 2) / 7 + 1);
                }
                break;
            case 'q':
                // Integer division groups the months by three: March gives 2 / 3 + 1 = 1 and April
                // 3 / 3 + 1 = 2.
                out += std::to_string((d.Month() - 1) / 3 + 1);
                break;
            }
            break;
        }
        }
    }
    return out;
}

// The date forms that have names; empty when the pattern is not one of them.
std::string_view NamedDatePattern(std::string_view p) {
    // Each name maps to a pattern that Tokenize understands, so named and custom forms share one
    // writer. "Medium Time" shows 14:07 as "02:07 PM" and "Short Time" as "14:07".
    if (EqualsNoCase(p, "general date")) return "c";
    if (EqualsNoCase(p, "long date")) return "dddddd";
    if (EqualsNoCase(p, "medium date")) return "dd-mmm-yy";
    if (EqualsNoCase(p, "short date")) return "ddddd";
    if (EqualsNoCase(p, "long time")) return "ttttt";
    if (EqualsNoCase(p, "medium time")) return "hh:nn AM/PM";
    if (EqualsNoCase(p, "short time")) return "hh:nn";
    return {};
}

} // namespace

bool IsDatePattern(std::string_view pattern) {
    if (!NamedDatePattern(pattern).empty()) return true;
    // These names contain date letters, such as the d in "Fixed" and the y in "Yes/No", so they
    // must be ruled out before the tokens are examined.
    if (!NamedNumberPattern(pattern).empty() || !NamedTruth(false, pattern).empty() ||
        EqualsNoCase(pattern, "general number"))
        return false;
    // One unquoted date letter is enough: "0 days" counts as a date pattern, whereas 0 "days" with
    // the word in quotes does not.
    for (const auto& t : Tokenize(pattern))
        if (t.kind != DateToken::Literal) return true;
    return false;
}

std::string GeneralDate(DateTime d) {
    std::string out = ShortDate(d);
    if (d.HasTime()) out += " " + LongTime(d);
    return out;
}

// Works through runs of the same character. M is the month and m the minute by case alone, so no
// neighbour has to be consulted as in FormatDateTokens.
std::string PickerFormat(DateTime d, std::string_view p) {
    std::string out;
    for (std::size_t i = 0; i < p.size();) {
        const char c = p[i];
        if (c == '\'') {
            const auto end = p.find('\'', i + 1);
            const auto stop = end == std::string_view::npos ? p.size() : end;
            out += p.substr(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        std::size_t j = i;
        while (j < p.size() && p[j] == c)
            ++j;
        const int n = static_cast<int>(j - i);
        const int hour12 = d.Hour() % 12 == 0 ? 12 : d.Hour() % 12;
        // One letter writes the bare number; two or more pad it to two digits.
        auto num = [&](int v) { return n == 1 ? std::to_string(v) : Pad2(v); };
        switch (c) {
        case 'd':
            out += n <= 2   ? num(d.Day())
                   : n == 3 ? std::string(kWeekdays[d.DayOfWeek() - 1]).substr(0, 3)
                            : std::string(kWeekdays[d.DayOfWeek() - 1]);
            break;
        case 'M':
            out += n <= 2   ? num(d.Month())
                   : n == 3 ? std::string(kMonths[d.Month() - 1]).substr(0, 3)
                            : std::string(kMonths[d.Month() - 1]);
            break;
        case 'y':
            // A single y is the last digit of the year: 2024 gives "4", "yy" gives "24", and
            // longer runs give "2024".
            out += n == 1   ? std::to_string(d.Year() % 10)
                   : n == 2 ? Pad2(d.Year() % 100)
                            : std::to_string(d.Year());
            break;
        case 'h':
            out += num(hour12);
            break;
        case 'H':
            out += num(d.Hour());
            break;
        case 'm':
            out += num(d.Minute());
            break;
        case 's':
            out += num(d.Second());
            break;
        case 't':
            out += n == 1 ? (d.Hour() < 12 ? "A" : "P") : (d.Hour() < 12 ? "AM" : "PM");
            break;
        default:
            // Other characters, separators and blanks included, are copied with their whole run.
            out += p.substr(i, j - i);
        }
        i = j;
    }
    return out;
}

std::string Format(double v, std::string_view pattern) {
    // ToDecimal turns NaN and infinities into zero, so they leave here first, whatever the pattern
    // says.
    if (!std::isfinite(v)) return PlainNumber(v);
    return FormatNumber(detail::ToDecimal(v), v, pattern, PlainNumber(v));
}

std::string Format(Money m, std::string_view pattern) {
    return FormatNumber(MoneyDecimal(m), m.ToDouble(), pattern, PlainNumber(m));
}

// Without a pattern the integer is written in full; under a number pattern it goes through
// ToDecimal and carries 15 significant digits.
std::string Format(std::int64_t v, std::string_view pattern) {
    return FormatNumber(detail::ToDecimal(static_cast<double>(v)), static_cast<double>(v), pattern,
                        std::to_string(v));
}

std::string Format(DateTime d, std::string_view pattern) {
    if (pattern.empty()) return GeneralDate(d);
    if (auto named = NamedDatePattern(pattern); !named.empty()) return FormatDateTokens(d, Tokenize(named));
    // Such a pattern formats the day count instead: noon on 12/31/1899 under "0.00" gives "1.50".
    // The call can't come back here, because FormatNumber returns to dates only for date patterns.
    if (!IsDatePattern(pattern)) return Format(DaysOf(d), pattern);
    return FormatDateTokens(d, Tokenize(pattern));
}

// Each accessor is dereferenced only under its own kind. Null gives "" before the pattern is
// looked at, so even "0.00" shows nothing for it.
std::string Format(const Value& v, std::string_view pattern) {
    switch (v.kind()) {
    case Value::Kind::Null:
        return "";
    case Value::Kind::Text:
        return Format(std::string_view(*v.AsText()), pattern);
    case Value::Kind::Integer:
        return Format(*v.AsInteger(), pattern);
    case Value::Kind::Double:
        return Format(*v.AsDouble(), pattern);
    case Value::Kind::Money:
        return Format(*v.AsMoney(), pattern);
    case Value::Kind::Date:
        return Format(*v.AsDate(), pattern);
    case Value::Kind::Boolean:
        return Format(*v.AsBoolean(), pattern);
    }
    return "";
}

std::string Format(bool b, std::string_view pattern) {
    if (pattern.empty()) return BoolText(b);
    // True counts as -1, so "0" gives "-1" and "Yes/No" gives "Yes".
    return Format(static_cast<std::int64_t>(b ? -1 : 0), pattern);
}

std::string Format(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) return std::string(text);
    const bool datePattern = IsDatePattern(pattern);
    // The numeric test comes before date parsing, so a text such as "45356" under a date pattern
    // is returned as it stands, unlike the number 45356.
    if (IsNumeric(text)) {
        if (datePattern) return std::string(text);
        return Format(CDbl(text), pattern);
    }
    if (datePattern) {
        // A text that doesn't parse falls through and comes back unchanged, as does a date text
        // under a number pattern.
        if (auto d = DateTime::ParseText(text)) return Format(*d, pattern);
    }
    return std::string(text);
}

} // namespace rt
