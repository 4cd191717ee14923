#include "platform/runtime/Money.h"

#include <cmath>
#include <limits>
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
    if (digits.size() > max.size() || (digits.size() == max.size() && digits > max))
        throw ConversionError("Overflow");
    const std::int64_t units = std::stoll(digits);
    return FromUnits(d.negative ? -units : units);
}

} // namespace rt
