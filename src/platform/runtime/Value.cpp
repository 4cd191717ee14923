#include "platform/runtime/Value.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/RuntimeSupport.h"

namespace rt {
namespace {

using support::kMsPerDay;
using support::Overflow;
using support::TypeMismatch;

[[noreturn]] void NullUse() {
    throw ConversionError("Invalid use of Null");
}

template <typename Int> Int WholeFromUnits(std::int64_t units) {
    // Money to a whole number: halves to even on the exact amount.
    std::int64_t q = units / 10000, r = units % 10000;
    // The remainder has the sign of units, hence the two branches. 25000 gives q 2, r 5000 and
    // stays 2; 35000 gives 3, which is odd, so 4; -35000 gives -4.
    if (r > 5000 || (r == 5000 && q % 2 != 0))
        ++q;
    else if (r < -5000 || (r == -5000 && q % 2 != 0))
        --q;
    // Checked after rounding, since that can leave the range: 32767.5 becomes 32768 and overflows
    // 16 bits.
    if (q < std::numeric_limits<Int>::min() || q > std::numeric_limits<Int>::max()) Overflow();
    return static_cast<Int>(q);
}

template <typename Int> Int WholeFromInteger(std::int64_t v) {
    if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) Overflow();
    return static_cast<Int>(v);
}

std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

bool EqualsNoCase(const std::string& a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Setting bit 0x20 folds ASCII capitals to small letters; the size test above keeps both
    // indexes in range.
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20)) // only ASCII words are compared here
            return false;
    return true;
}

} // namespace

std::string Value::Text() const {
    switch (kind()) {
    case Kind::Null:
        return "";
    case Kind::Text:
        return *AsText();
    case Kind::Integer:
        return std::to_string(*AsInteger());
    case Kind::Double:
        return PlainNumber(*AsDouble());
    case Kind::Money:
        return PlainNumber(*AsMoney());
    case Kind::Date:
        return GeneralDate(*AsDate());
    case Kind::Boolean:
        return BoolText(*AsBoolean());
    }
    return "";
}

double Value::ToDouble() const {
    switch (kind()) {
    case Kind::Null:
        NullUse();
    case Kind::Text:
        return CDbl(std::string_view(*AsText()));
    case Kind::Integer:
        return static_cast<double>(*AsInteger());
    case Kind::Double:
        return *AsDouble();
    case Kind::Money:
        return AsMoney()->ToDouble();
    case Kind::Date:
        // Days with a fraction: 129600000 ms gives 1.5. ToDate multiplies by the same constant to
        // get back.
        return static_cast<double>(AsDate()->Milliseconds()) / kMsPerDay;
    case Kind::Boolean:
        return *AsBoolean() ? -1.0 : 0.0;
    }
    TypeMismatch();
}

rt::Money Value::ToMoney() const {
    switch (kind()) {
    case Kind::Money:
        return *AsMoney();
    case Kind::Integer: {
        const std::int64_t v = *AsInteger();
        // Tested before the multiplication, as signed overflow is undefined behaviour; the largest
        // whole amount that passes is 922337203685477.
        if (v > INT64_MAX / 10000 || v < INT64_MIN / 10000) Overflow();
        return Money::FromUnits(v * 10000);
    }
    default:
        return Money::FromDouble(ToDouble());
    }
}

std::int32_t Value::ToLong() const {
    switch (kind()) {
    case Kind::Integer:
        return WholeFromInteger<std::int32_t>(*AsInteger());
    case Kind::Money:
        return WholeFromUnits<std::int32_t>(AsMoney()->Units());
    default:
        return CLng(ToDouble());
    }
}

std::int16_t Value::ToInt() const {
    switch (kind()) {
    case Kind::Integer:
        return WholeFromInteger<std::int16_t>(*AsInteger());
    case Kind::Money:
        return WholeFromUnits<std::int16_t>(AsMoney()->Units());
    default:
        return CInt(ToDouble());
    }
}

bool Value::ToBool() const {
    switch (kind()) {
    case Kind::Null:
        NullUse();
    case Kind::Boolean:
        return *AsBoolean();
    case Kind::Text: {
        // The two words are tried before CDbl, which reads numbers only; blanks and tabs around
        // them are ignored.
        const std::string t = Trimmed(*AsText());
        if (EqualsNoCase(t, "true")) return true;
        if (EqualsNoCase(t, "false")) return false;
        return CDbl(std::string_view(t)) != 0.0;
    }
    case Kind::Integer:
        return *AsInteger() != 0;
    case Kind::Money:
        return AsMoney()->Units() != 0;
    default:
        return ToDouble() != 0.0;
    }
}

DateTime Value::ToDate() const {
    switch (kind()) {
    case Kind::Null:
        NullUse();
    case Kind::Date:
        return *AsDate();
    case Kind::Text:
        return CDate(std::string_view(*AsText()));
    default: {
        // NaN would pass both range comparisons below, so isfinite has to reject it before
        // llround.
        const double days = ToDouble();
        // 1/1/100 to 12/31/9999 are the dates there are.
        if (!std::isfinite(days) || days < -657434.0 || days >= 2958466.0) Overflow();
        return DateTime::FromMilliseconds(std::llround(days * kMsPerDay));
    }
    }
}

} // namespace rt
