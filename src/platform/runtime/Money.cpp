/*
 * Converts doubles to amounts and does ratio arithmetic on amounts without passing through binary
 * fractions. FromDouble works on decimal digits, while Rounded, MulDiv and Ratio widen to 128
 * bits, share DivideRounded for the rounding and narrow back to 64 bits only after a range check.
 * A result that does not fit throws ConversionError; a zero divisor or a digit count out of range
 * throws std::invalid_argument.
 */
#include "platform/runtime/Money.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Value.h"

namespace rt {

Money Money::FromDouble(double value) {
    if (!std::isfinite(value)) throw ConversionError("Overflow");
    const auto d = detail::ToDecimal(value);
    const std::string digits = detail::RoundedDigits(d, 4, detail::Halves::ToEven);
    if (digits.empty()) return Money();
    // Beyond 922,337,203,685,477.5807 the amount cannot be held.
    const std::string max = std::to_string(std::numeric_limits<std::int64_t>::max());
    // Digit strings of equal length compare in numeric order, so the range is settled as text
    // before std::stoll could throw its own out_of_range.
    if (digits.size() > max.size() || (digits.size() == max.size() && digits > max))
        throw ConversionError("Overflow");
    const std::int64_t units = std::stoll(digits);
    return FromUnits(d.negative ? -units : units);
}

namespace {

__extension__ typedef __int128 Wide;

// n / d (d > 0) rounded to a whole number.
Wide DivideRounded(Wide n, Wide d, Money::Halves halves) {
    Wide q = n / d, r = n % d;
    // Division truncates toward zero, so a negative n is moved to the floor: -25 / 10 gives q -2,
    // r -5, then q -3, r 5. That is a tie: ToEven gives -2, AwayFromZero -3.
    if (r < 0) {
        r += d;
        --q;
    }
    // q <= n/d < q + 1; r / d is the fraction above q.
    const Wide twice = 2 * r;
    if (twice > d) return q + 1;
    if (twice < d) return q;
    if (halves == Money::Halves::ToEven) return q % 2 == 0 ? q : q + 1;
    return n < 0 ? q : q + 1; // away from zero
}

Wide PowerOfTen(int n) {
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

Money Checked(Wide units) {
    if (units > std::numeric_limits<std::int64_t>::max() || units < std::numeric_limits<std::int64_t>::min())
        throw ConversionError("Overflow");
    return Money::FromUnits(static_cast<std::int64_t>(units));
}

} // namespace

Money Money::Rounded(int decimals, Halves halves) const {
    return MulDiv(1, 1, decimals, halves);
}

Money Money::MulDiv(std::int64_t numerator, std::int64_t denominator, int decimals, Halves halves) const {
    if (denominator == 0) throw std::invalid_argument("Money::MulDiv: a ratio over 0");
    if (decimals < 0 || decimals > 4) throw std::invalid_argument("Money::MulDiv: 0 to 4 decimals");
    Wide n = Wide(units_) * numerator, d = denominator;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // In steps of the last decimal kept, then back to ten-thousandths.
    const Wide step = PowerOfTen(4 - decimals);
    // 12250 units to 2 decimals: step 100, quotient 122, remainder 50, a tie, so 12200 with ToEven
    // and 12300 with AwayFromZero.
    return Checked(DivideRounded(n, d * step, halves) * step);
}

std::int64_t Money::Ratio(Money part, Money whole, int digits, Halves halves) {
    if (whole.units_ == 0) throw std::invalid_argument("Money::Ratio: a ratio over 0");
    if (digits < 0 || digits > 18) throw std::invalid_argument("Money::Ratio: 0 to 18 digits");
    // Fits in 128 bits: at most 2^63 times 10^18, below 2^123.
    Wide n = Wide(part.units_) * PowerOfTen(digits), d = whole.units_;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const Wide r = DivideRounded(n, d, halves);
    if (r > std::numeric_limits<std::int64_t>::max() || r < std::numeric_limits<std::int64_t>::min())
        throw ConversionError("Overflow");
    return static_cast<std::int64_t>(r);
}

} // namespace rt
