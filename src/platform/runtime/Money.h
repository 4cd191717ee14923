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

    // How a result between two representable amounts is settled.
    enum class Halves { ToEven, AwayFromZero };
    // This amount rounded to `decimals` places (0 to 4).
    Money Rounded(int decimals, Halves halves) const;
    // This amount times numerator / denominator (denominator not 0), rounded to `decimals` places (0 to
    // 4). Exact: no binary fraction comes between, however large the ratio's terms.
    Money MulDiv(std::int64_t numerator, std::int64_t denominator, int decimals, Halves halves) const;
    // part / whole (whole not 0) rounded to `digits` decimals (0 to 18), as a count of 10^-digits: 1 / 3
    // to 4 digits is 3333.
    static std::int64_t Ratio(Money part, Money whole, int digits, Halves halves);

private:
    std::int64_t units_ = 0;
};

} // namespace rt
