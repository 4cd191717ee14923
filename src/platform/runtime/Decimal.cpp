/*
 * Splits a double into decimal digits and a point position, rounds on those digits, and reads an
 * already checked number text back into a double. ToDecimal's result is what RoundedDigits takes,
 * so halves are judged on decimal characters rather than on the binary fraction. Nothing is kept
 * between calls.
 */
#include "platform/runtime/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace rt::detail {

Decimal ToDecimal(double value) {
    Decimal d;
    if (value == 0 || !std::isfinite(value)) return d;
    d.negative = value < 0;
    char buf[64];
    // d.dddddddddddddde[+-]xx: 15 significant digits, locale-independent.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string text(buf, res.ptr);
    const auto e = text.find('e');
    std::string mant = text.substr(0, e);
    const int exp = std::atoi(text.c_str() + e + 1);
    for (char c : mant)
        if (c != '.') d.digits += c;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    // Scientific form has one digit before the point, hence the 1: 2.675 prints with exponent 0
    // and becomes digits 2675, point 1, which is 0.2675 x 10^1.
    d.point = exp + 1;
    return d;
}

// Carries from the right; 999 first turns to 000 and then gains a leading 1, so the text may grow
// by one digit.
static void Increment(std::string& digits) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9')
        digits[i--] = '0';
    if (i < 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[i];
}

std::string RoundedDigits(const Decimal& d, int decimals, Halves halves) {
    if (d.IsZero()) return "";
    const int len = static_cast<int>(d.digits.size());
    const int keep = d.point + decimals; // digits of d.digits that stay
    std::string out;
    if (keep >= len) {
        out = d.digits + std::string(static_cast<std::size_t>(keep - len), '0');
    } else {
        if (keep > 0) out = d.digits.substr(0, static_cast<std::size_t>(keep));
        // A negative keep means the value starts beyond the digit after the rounding place, as
        // 0.001 does at one decimal, so it can't round up.
        const int next = keep >= 0 ? d.digits[static_cast<std::size_t>(keep)] - '0' : 0;
        bool up = false;
        if (next > 5) {
            up = true;
        } else if (next == 5) {
            const bool restNonZero = keep + 1 < len; // digits carry no trailing zeros
            if (halves == Halves::AwayFromZero || restNonZero)
                up = true;
            else
                up = !out.empty() && (out.back() - '0') % 2 == 1;
        }
        if (up) {
            // With no digit kept, 0.005 at two decimals still rounds up, from 0 to 1.
            if (out.empty()) out = "0";
            Increment(out);
        }
    }
    const auto first = out.find_first_not_of('0');
    return first == std::string::npos ? std::string() : out.substr(first);
}

double ParseDouble(const std::string& plain) {
    const char* b = plain.data();
    const char* e = b + plain.size();
    bool neg = false;
    // from_chars takes a leading minus but no plus, so the sign is stripped here and applied at
    // the end.
    if (b != e && (*b == '+' || *b == '-')) {
        neg = *b == '-';
        ++b;
    }
    double v = 0;
    auto res = std::from_chars(b, e, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small rounds to zero; too large is an overflow the caller reports.
        v = std::string_view(b, static_cast<std::size_t>(e - b)).find_first_of("123456789") ==
                    std::string_view::npos
                ? 0.0
                : HUGE_VAL;
        // The exponent's sign tells the two range errors apart: 1e-400 becomes 0, while 1e400
        // stays HUGE_VAL.
        const auto ep = std::string_view(b, static_cast<std::size_t>(e - b)).find_first_of("eE");
        if (ep != std::string_view::npos && b[ep + 1] == '-') v = 0.0;
    }
    return neg ? -v : v;
}

} // namespace rt::detail
