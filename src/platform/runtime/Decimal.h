#pragma once
// Decimal digits of a double as the original runtime sees it (15 significant digits), and rounding on those
// digits, so that 2.675 rounds like the 2.675 the person typed rather than like its binary neighbour.
#include <string>

namespace rt::detail {

struct Decimal {
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty for zero
    int point = 0;      // value = 0.digits x 10^point
    bool IsZero() const { return digits.empty(); }
};

// NaN and infinities are refused by the callers before they get here.
Decimal ToDecimal(double value);

enum class Halves { ToEven, AwayFromZero };

// |value| x 10^decimals rounded to a whole number, as decimal digits without leading zeros ("" for zero).
std::string RoundedDigits(const Decimal& d, int decimals, Halves halves);

// Reads optional sign, digits with an optional '.', and an optional exponent; the text must be exactly that.
// Used once the caller has checked the grammar and removed grouping.
double ParseDouble(const std::string& plain);

} // namespace rt::detail
