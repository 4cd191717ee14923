#pragma once
// An amount as an SQL expression, for a rule written once over its amount type (claims/ClaimMoney.h) that a
// statement computes itself: +, - and the rule's helpers build the statement's text instead of a figure.
//
// The text counts ten-thousandths as a whole number (rt::Money's units). Both engines add, subtract, compare
// and divide whole numbers exactly and alike, where the embedded engine would add a MONEY column's binary
// fractions and the server its decimals: so a statement's figure is the program's to the ten-thousandth, and
// its rounding to the centavo the program's. The text is the same on both engines.
#include <string>
#include <string_view>

namespace db {

class SqlMoney {
public:
    // 0.
    SqlMoney() : units_("0") {}
    // A stored amount: a MONEY column, a sum of one, any number (null as 0), rounded to the ten-thousandth,
    // halves away from zero.
    static SqlMoney Stored(std::string_view amount);
    // An expression that counts ten-thousandths already (a column of a read that gave Stored's text).
    static SqlMoney Units(std::string_view units);

    // The text counting ten-thousandths, a whole number.
    const std::string& UnitsSql() const { return units_; }
    // The amount itself, a NUMERIC with four decimals, as the engines hold a MONEY value.
    std::string AmountSql() const;

    friend SqlMoney operator+(const SqlMoney& a, const SqlMoney& b);
    friend SqlMoney operator-(const SqlMoney& a, const SqlMoney& b);
    friend SqlMoney operator-(const SqlMoney& a);

private:
    explicit SqlMoney(std::string units) : units_(std::move(units)) {}
    std::string units_;
};

// The amount, or 0 when it is below 0.
SqlMoney NotBelowZero(const SqlMoney& m);
// The amount as shown: to the centavo, halves away from zero.
SqlMoney Centavos(const SqlMoney& m);
// One of three SQL expressions by the sign of the amount.
std::string BySign(const SqlMoney& m, std::string_view positive, std::string_view zero, std::string_view negative);

} // namespace db
