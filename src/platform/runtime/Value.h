#pragma once
// The value that travels between the database, the program and the windows: null, text, whole number,
// double, money, date-time or boolean. Conversions follow the original runtime's rules.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"

namespace rt {

struct Null {
    constexpr bool operator==(const Null&) const = default;
};

// Raised by a conversion that the original runtime refuses (null to a number, "abc" to a number,
// 16-bit overflow, an impossible date). The text is what the person is shown after "ERROR : ".
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value {
public:
    enum class Kind { Null, Text, Integer, Double, Money, Date, Boolean };

    Value() = default; // null
    Value(Null) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(int i) : v_(static_cast<std::int64_t>(i)) {}
    Value(std::int64_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(Money m) : v_(m) {}
    Value(DateTime d) : v_(d) {}
    Value(bool b) : v_(b) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }

    // "" & value: null gives "", dates the general date text, booleans "True"/"False", doubles their
    // shortest plain form, money likewise (no trailing zeros), whole numbers their digits.
    std::string Text() const;

    // CDbl: numbers as they are, a numeric text (grouping allowed), a date as its day count, True = -1.
    // Null, "" and other texts throw ConversionError.
    double ToDouble() const;
    // CCur: as ToDouble, to four decimals halves to even.
    rt::Money ToMoney() const;
    // CLng: halves to even; throws ConversionError out of 32-bit range.
    std::int32_t ToLong() const;
    // CInt: halves to even; throws ConversionError out of 16-bit range.
    std::int16_t ToInt() const;
    // CBool: booleans, numbers (non-zero is True), texts "True"/"False" (any case) or numeric texts.
    bool ToBool() const;
    // CDate: dates as they are, texts read as US dates (see Convert.h), numbers as day counts.
    DateTime ToDate() const;

    const std::string* AsText() const { return std::get_if<std::string>(&v_); }
    const std::int64_t* AsInteger() const { return std::get_if<std::int64_t>(&v_); }
    const double* AsDouble() const { return std::get_if<double>(&v_); }
    const rt::Money* AsMoney() const { return std::get_if<rt::Money>(&v_); }
    const DateTime* AsDate() const { return std::get_if<DateTime>(&v_); }
    const bool* AsBoolean() const { return std::get_if<bool>(&v_); }

    bool IsNumber() const {
        auto k = kind();
        return k == Kind::Integer || k == Kind::Double || k == Kind::Money;
    }

    // Same kind and same value (no conversion); for tests and caches.
    bool operator==(const Value& o) const = default;

private:
    std::variant<Null, std::string, std::int64_t, double, rt::Money, DateTime, bool> v_;
};

} // namespace rt
