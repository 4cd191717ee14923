#include "platform/db/SqlMoney.h"

#include "platform/runtime/Text.h"

namespace db {

SqlMoney SqlMoney::Stored(std::string_view amount) {
    // As a NUMERIC first: the server rounds its decimals halves away from zero (a float's halves to even),
    // as the embedded engine rounds its floats.
    return SqlMoney(rt::Joined({"CAST(round(CAST(coalesce(", amount, ", 0) AS NUMERIC) * 10000) AS BIGINT)"}));
}

SqlMoney SqlMoney::Units(std::string_view units) {
    return SqlMoney(std::string(units));
}

std::string SqlMoney::AmountSql() const {
    return rt::Joined({"CAST(", units_, " / 10000.0 AS NUMERIC(19,4))"});
}

SqlMoney operator+(const SqlMoney& a, const SqlMoney& b) {
    return SqlMoney(rt::Joined({"(", a.units_, " + ", b.units_, ")"}));
}

SqlMoney operator-(const SqlMoney& a, const SqlMoney& b) {
    return SqlMoney(rt::Joined({"(", a.units_, " - ", b.units_, ")"}));
}

SqlMoney operator-(const SqlMoney& a) {
    return SqlMoney(rt::Joined({"(0 - ", a.units_, ")"}));
}

SqlMoney NotBelowZero(const SqlMoney& m) {
    return SqlMoney::Units(rt::Joined({"CASE WHEN ", m.UnitsSql(), " < 0 THEN 0 ELSE ", m.UnitsSql(), " END"}));
}

SqlMoney Centavos(const SqlMoney& m) {
    // Whole numbers divide toward zero on both engines: a half centavo moves away from zero first.
    return SqlMoney::Units(rt::Joined({"((", m.UnitsSql(), " + CASE WHEN ", m.UnitsSql(),
                                        " < 0 THEN -50 ELSE 50 END) / 100 * 100)"}));
}

std::string BySign(const SqlMoney& m, std::string_view positive, std::string_view zero, std::string_view negative) {
    return rt::Joined({"CASE WHEN ", m.UnitsSql(), " > 0 THEN ", positive, " WHEN ", m.UnitsSql(), " < 0 THEN ",
                        negative, " ELSE ", zero, " END"});
}

} // namespace db
