#pragma once
// Fixed-point amount: a 64-bit count of ten-thousandths, as the database's money type keeps it.
#include <compare>
#include <cstdint>

namespace rt {

class Money {
public:
    constexpr Money() = default;
    static constexpr Money FromUnits(std::int64_t tenThousandths) {
        Money m;
        m.units_ = tenThousandths;
        return m;
    }
    // Rounds to four decimals, halves to even (the conversion amounts go through).
    static Money FromDouble(double value);

    constexpr std::int64_t Units() const { return units_; }
    double ToDouble() const { return static_cast<double>(units_) / 10000.0; }

    constexpr Money operator+(Money o) const { return FromUnits(units_ + o.units_); }
    constexpr Money operator-(Money o) const { return FromUnits(units_ - o.units_); }
    constexpr Money operator-() const { return FromUnits(-units_); }
    Money& operator+=(Money o) {
        units_ += o.units_;
        return *this;
    }
    Money& operator-=(Money o) {
        units_ -= o.units_;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

private:
    std::int64_t units_ = 0;
};

} // namespace rt
