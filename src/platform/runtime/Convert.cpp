/*
 * Turns text, doubles, Money and Value objects into one another, and formats numbers and dates as
 * text. Text follows one of three routes: Val takes whatever number leads the text, CDbl and
 * IsNumeric share the whole-text reader NumericText, and ReadAmount applies the stricter grouping
 * rule for amounts. Each route first builds a plain string without commas and then hands it to
 * detail::ParseDouble. Integer conversions all end in ToWhole, while writing goes through
 * detail::ToDecimal and PlainFromDecimal. The Value overloads mostly forward to the Value's own
 * conversions. No state is kept between calls.
 */
#include "platform/runtime/Convert.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "platform/runtime/Decimal.h"
#include "platform/runtime/RuntimeSupport.h"

namespace rt {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The whole text as a number in the US locale: blanks around, a sign, digits with "," grouping, one ".",
// an exponent (E or D). Gives the text with the grouping removed, ready for ParseDouble.
std::optional<std::string> NumericText(std::string_view t) {
    std::size_t i = 0, n = t.size();
    while (i < n && IsBlank(t[i]))
        ++i;
    std::string out;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        out += t[i++];
        while (i < n && IsBlank(t[i]))
            ++i;
    }
    // Set by a digit on either side of the point, so "", "-" and "." are refused while ".5" and
    // "5." pass.
    bool digits = false;
    // Grouping only inside the whole part, after its first digit.
    while (i < n && (IsDigit(t[i]) || (t[i] == ',' && digits))) {
        // Commas are dropped without checking group sizes, so "1,50" reads as 150. ReadAmount is
        // the reader that insists on groups of three.
        if (t[i] != ',') {
            out += t[i];
            digits = true;
        }
        ++i;
    }
    if (i < n && t[i] == '.') {
        out += '.';
        ++i;
        while (i < n && IsDigit(t[i])) {
            out += t[i++];
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    // Both exponent letters become "e", so "1D3" and "1E3" reach the parser as the same text,
    // "1e3".
    if (i < n && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        out += 'e';
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) out += t[i++];
        bool expDigits = false;
        while (i < n && IsDigit(t[i])) {
            out += t[i++];
            expDigits = true;
        }
        // An exponent letter without digits spoils the whole text here, whereas Val ignores it and
        // keeps the number before it.
        if (!expDigits) return std::nullopt;
    }
    while (i < n && IsBlank(t[i]))
        ++i;
    // Anything left after the trailing blanks means the text is more than a number, as in "12x".
    if (i != n) return std::nullopt;
    return out;
}

using support::Overflow;
using support::TypeMismatch;

// Keeps infinities and NaN from leaving the text readers: a non-finite result is reported as an
// overflow.
double Finite(double v) {
    if (!std::isfinite(v)) Overflow();
    return v;
}

// Halves to even on the binary value: whole-number conversions round what the double holds.
template <typename Int> Int ToWhole(double v) {
    // NaN needs its own test because it compares false with both bounds below and would reach the
    // cast, which is undefined for it.
    if (std::isnan(v)) Overflow();
    // The range is checked after rounding. For 16 bits, 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and overflows. Ties go to even under the default rounding mode, so 2.5
    // gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(v);
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        Overflow();
    return static_cast<Int>(r);
}

// Reads the value as 0.DIGITS times ten to the power of point: 12.5 is digits "125" with point 2,
// and 0.05 is digits "5" with point -1.
std::string PlainFromDecimal(const detail::Decimal& d) {
    if (d.IsZero()) return "0";
    const int len = static_cast<int>(d.digits.size());
    std::string out = d.negative ? "-" : "";
    if (d.point > 15 || d.point < -14) {
        // Beyond ordinary amounts: the runtime's exponent form, "1.5E+20".
        out += d.digits[0];
        if (len > 1) out += "." + d.digits.substr(1);
        char exp[16];
        // The first digit stands before the point, so the printed exponent is one less than point:
        // digits "15" with point 21 give "1.5E+20". At least two exponent digits are written.
        std::snprintf(exp, sizeof exp, "E%c%02d", d.point - 1 < 0 ? '-' : '+', std::abs(d.point - 1));
        return out + exp;
    }
    // The three remaining cases are a pure fraction ("5", point -1: "0.05"), a whole number padded
    // with zeros ("3", point 2: "30") and a point inside the digits ("125", point 2: "12.5").
    if (d.point <= 0) return out + "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    if (d.point >= len) return out + d.digits + std::string(static_cast<std::size_t>(d.point - len), '0');
    return out + d.digits.substr(0, static_cast<std::size_t>(d.point)) + "." +
           d.digits.substr(static_cast<std::size_t>(d.point));
}

} // namespace

double Val(std::string_view text) {
    // Blanks, tabs and line breaks do not count anywhere in the text.
    std::string s;
    // Dropping blanks before reading joins separated digits, so "1 2 3" reads as 123.
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
    std::size_t i = 0, n = s.size();
    std::string out;
    if (i < n && (s[i] == '+' || s[i] == '-')) out += s[i++];
    bool digits = false;
    while (i < n && IsDigit(s[i])) {
        out += s[i++];
        digits = true;
    }
    if (i < n && s[i] == '.') {
        out += s[i++];
        while (i < n && IsDigit(s[i])) {
            out += s[i++];
            digits = true;
        }
    }
    if (!digits) return 0.0;
    // The exponent is collected apart and joined only if it has digits, so "5east" still gives 5.
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::string exp = "e";
        std::size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        bool expDigits = false;
        while (j < n && IsDigit(s[j])) {
            exp += s[j++];
            expDigits = true;
        }
        if (expDigits) out += exp;
    }
    if (out.back() == '.') out.pop_back();
    return Finite(detail::ParseDouble(out));
}

double CDbl(std::string_view text) {
    auto plain = NumericText(text);
    // TypeMismatch throws, so the dereference below is reached only with a value.
    if (!plain) TypeMismatch();
    return Finite(detail::ParseDouble(*plain));
}
double CDbl(const Value& v) {
    return v.ToDouble();
}

Money CCur(std::string_view text) {
    return Money::FromDouble(CDbl(text));
}
Money CCur(const Value& v) {
    return v.ToMoney();
}
Money CCur(double v) {
    return Money::FromDouble(v);
}

std::int16_t CInt(double v) {
    return ToWhole<std::int16_t>(v);
}
std::int16_t CInt(std::string_view text) {
    // The text goes through double first, so "1,234.5" becomes 1234.5 and then 1234, the even
    // neighbour.
    return CInt(CDbl(text));
}
std::int16_t CInt(const Value& v) {
    return v.ToInt();
}
std::int32_t CLng(double v) {
    return ToWhole<std::int32_t>(v);
}
std::int32_t CLng(std::string_view text) {
    return CLng(CDbl(text));
}
std::int32_t CLng(const Value& v) {
    return v.ToLong();
}

double Round(double v, int decimals) {
    if (decimals < 0) throw ConversionError("Invalid procedure call or argument");
    // NaN and infinities have no decimal digits to round and are returned as they came.
    if (!std::isfinite(v)) return v;
    const auto d = detail::ToDecimal(v);
    // Rounds the decimal digits instead of multiplying by a power of ten, which could add binary
    // error. For 0.125 and two places the digits become "12", and "12e-2" is parsed back to 0.12.
    std::string digits = detail::RoundedDigits(d, decimals, detail::Halves::ToEven);
    // No digits left means the value rounded away to nothing. Returning here also drops the sign,
    // so no "-0" results.
    if (digits.empty()) return 0.0;
    std::string text = (d.negative ? "-" : "") + digits + "e-" + std::to_string(decimals);
    return detail::ParseDouble(text);
}

std::optional<double> ReadAmount(std::string_view t) {
    std::size_t i = 0, n = t.size();
    while (i < n && IsBlank(t[i]))
        ++i;
    while (n > i && IsBlank(t[n - 1]))
        --n;
    // An empty cell counts as zero, but a lone sign does not: it gets past this test and fails for
    // want of digits.
    if (i == n) return 0.0;
    std::string plain;
    // The first digit, comma or point must follow the sign directly. "- 5" is refused here
    // although NumericText accepts it.
    if (t[i] == '+' || t[i] == '-') plain += t[i++];
    // The whole part: digits, or groups of three digits after the first group of one to three.
    std::size_t run = 0; // digits since the start or the last separator
    bool grouped = false, digits = false;
    for (; i < n && (IsDigit(t[i]) || t[i] == ','); ++i) {
        if (t[i] == ',') {
            // Checks the group that this comma closes: the first may have one to three digits,
            // later ones exactly three. ",500" and "1234,567" fail here.
            if (run == 0 || run > 3 || (grouped && run != 3)) return std::nullopt;
            grouped = true;
            run = 0;
            continue;
        }
        plain += t[i];
        ++run;
        digits = true;
    }
    // The last group has no comma after it to trigger the check, so "15,00" is caught here with a
    // run of 2.
    if (grouped && run != 3) return std::nullopt;
    if (i < n && t[i] == '.') {
        plain += t[i++];
        for (; i < n && IsDigit(t[i]); ++i) {
            plain += t[i];
            digits = true;
        }
    }
    // Exponents, currency signs and letters stop the loops above and are refused here as leftover
    // text.
    if (i != n || !digits) return std::nullopt;
    if (plain.back() == '.') plain.pop_back();
    const double v = detail::ParseDouble(plain);
    if (!std::isfinite(v)) return std::nullopt;
    return v == 0 ? 0.0 : v; // no "-0"
}

bool IsAmount(std::string_view text) {
    return ReadAmount(text).has_value();
}

double AmountOrZero(std::string_view text) {
    return ReadAmount(text).value_or(0.0);
}

bool IsNumeric(std::string_view text) {
    auto plain = NumericText(text);
    // Numbers too large for a double are not numeric, in step with CDbl, which throws for a
    // non-finite result.
    return plain && std::isfinite(detail::ParseDouble(*plain));
}

bool IsNumeric(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Integer:
    case Value::Kind::Double:
    case Value::Kind::Money:
    case Value::Kind::Boolean:
        return true;
    case Value::Kind::Text:
        return IsNumeric(*v.AsText());
    default:
        return false;
    }
}

bool IsDate(std::string_view text) {
    return DateTime::ParseText(text).has_value();
}

bool IsDate(const Value& v) {
    // A stored date counts at once and text has to parse as one. Other kinds, numbers included,
    // are not dates.
    if (v.AsDate()) return true;
    if (auto t = v.AsText()) return IsDate(*t);
    return false;
}

DateTime CDate(std::string_view text) {
    auto d = DateTime::ParseText(text);
    if (!d) TypeMismatch();
    return *d;
}
DateTime CDate(const Value& v) {
    return v.ToDate();
}

std::string PlainNumber(double v) {
    // NaN and infinities are named before ToDecimal, since they have no digits to lay out.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    return PlainFromDecimal(detail::ToDecimal(v));
}

std::string PlainNumber(Money m) {
    const std::int64_t u = m.Units();
    // Work on the magnitude as unsigned so the most negative amount does not overflow.
    const std::uint64_t mag = u < 0 ? 0 - static_cast<std::uint64_t>(u) : static_cast<std::uint64_t>(u);
    std::string out = u < 0 ? "-" : "";
    // Money counts ten-thousandths: -125000 units give the whole part 12 and the fraction 5000,
    // written "-12.5".
    out += std::to_string(mag / 10000);
    std::string frac = std::to_string(mag % 10000);
    // The leading zeros of the fraction must be put back before the trailing ones are cut: 500
    // units become "0500" and then "05", giving "0.05".
    frac.insert(0, 4 - frac.size(), '0');
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (!frac.empty()) out += "." + frac;
    return out;
}

std::string PlainNumber(std::int64_t v) {
    return std::to_string(v);
}

std::string Str(double v) {
    std::string s = PlainNumber(v);
    return s[0] == '-' ? s : " " + s;
}

std::string BoolText(bool b) {
    return b ? "True" : "False";
}

std::string Hex(std::int64_t v) {
    char buf[32];
    // Values within the negative 32-bit range print eight digits, so -1 gives "FFFFFFFF". Lower
    // ones take the other branch and show their 64-bit pattern.
    if (v < 0 && v >= std::numeric_limits<std::int32_t>::min())
        std::snprintf(buf, sizeof buf, "%X", static_cast<std::uint32_t>(v));
    else
        std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(v));
    return buf;
}

std::int64_t DateDiffDays(DateTime a, DateTime b) {
    // Both sides are cut to midnight first, so the division is exact. From 23:59 to 00:01 on the
    // next day counts as 1.
    return (b.DatePart().Milliseconds() - a.DatePart().Milliseconds()) / 86400000LL;
}
int Year(DateTime d) {
    return d.Year();
}
int Month(DateTime d) {
    return d.Month();
}
int Day(DateTime d) {
    return d.Day();
}

std::string SortableDate(DateTime d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", d.Year(), d.Month(), d.Day());
    return buf;
}

std::string UsDate(DateTime d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.Month(), d.Day(), d.Year());
    return buf;
}

DateTime Now() {
    return DateTime::Now();
}
DateTime Today() {
    return DateTime::Now().DatePart();
}

} // namespace rt
