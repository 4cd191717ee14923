#include "transmittal/Numbering.h"

#include <algorithm>
#include <cstdint>

#include "app/HospitalProfile.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"

namespace transmittal {

namespace {

constexpr const char* kCounter = "Medicare..tbMedIndexNumber";

// A counter column as a whole number. A null or a text that is not a number stops the numbering before
// anything is written: a number made from it would repeat or skip one already given.
std::int64_t CounterValue(db::Recordset& rs, const std::string& column) {
    const rt::Value& v = rs.Fields(column);
    if (v.IsNull() || !rt::IsNumeric(v))
        throw db::Error("The transmittal number counter " + column + " holds no number.",
                        std::string(kCounter) + "." + column);
    return static_cast<std::int64_t>(v.ToDouble());
}

void SetCounter(db::Connection& c, const std::string& column, std::int64_t value) {
    c.Execute("Update " + std::string(kCounter) + " set " + column + " = " + db::Quote(rt::PlainNumber(value)));
}

// A number turned into text with room for its sign, as the year-prefixed forms have always been written.
std::string Signed(std::int64_t n) {
    return (n >= 0 ? " " : "") + rt::PlainNumber(n);
}

} // namespace

NumberSeries HospitalNumberSeries() {
    if (app::profile::NumbersTransmittalsByPackage()) return NumberSeries::ByPackage;
    if (app::profile::NumbersTransmittalsByShortYear()) return NumberSeries::ShortYear;
    if (app::profile::NumbersTransmittalsByCounterYear()) return NumberSeries::CounterYear;
    return NumberSeries::Plain;
}

bool CheckYear(db::Connection& c, int year, const rt::DateTime& serverDate) {
    if (year == serverDate.Year()) return true;
    SetCounter(c, "YearNow", serverDate.Year());
    return false;
}

std::string TakeTransmittalNumber(db::Connection& c, const NumberRequest& r) {
    if (r.series == NumberSeries::ByPackage && r.transType != 1 && r.transType != 2) return "";
    db::Transaction t(c);
    const bool byPackage = r.series == NumberSeries::ByPackage;
    auto rs = c.Open(byPackage ? "Select Sequence, YearNow, TransNumFFS, RefiledNumFFS, TransNumCaseRate, "
                                 "RefiledNumCaseRate  from Medicare..tbMedIndexNumber"
                               : "Select Sequence, YearNow, TransNum, RefiledNum  from Medicare..tbMedIndexNumber");
    if (rs.IsEOF())
        throw db::Error("The transmittal number counter has no row.", kCounter);
    std::string number;
    switch (r.series) {
    case NumberSeries::Plain:
    case NumberSeries::ByPackage: {
        std::string column = r.refiled ? "RefiledNum" : "TransNum";
        if (byPackage) column += r.transType == 1 ? "FFS" : "CaseRate";
        // The counter holds the next number to give; one left at 0 (a hospital's first transmittal, or
        // the first refiled one) gives 1: no transmittal is numbered 0.
        const std::int64_t n = std::max<std::int64_t>(CounterValue(rs, column), 1);
        number = rt::PlainNumber(n);
        SetCounter(c, column, n + 1);
        break;
    }
    case NumberSeries::ShortYear: {
        const std::int64_t s = CounterValue(rs, "Sequence") + 1;
        const std::string year = std::to_string(r.serverDate.Year()).substr(1);
        number = Signed(static_cast<std::int64_t>(rt::Val(year))) + "-" + rt::PlainNumber(s);
        SetCounter(c, "Sequence", s);
        break;
    }
    case NumberSeries::CounterYear: {
        const std::int64_t year = CounterValue(rs, "YearNow");
        const std::int64_t s = CounterValue(rs, "Sequence") + 1;
        // A new year takes the server's year, also when the counter missed a year in between.
        const bool sameYear = CheckYear(c, static_cast<int>(year), r.serverDate);
        number = Signed(sameYear ? year : r.serverDate.Year()) + "-" + rt::PlainNumber(s);
        SetCounter(c, "Sequence", s);
        break;
    }
    }
    t.Commit();
    return number;
}

} // namespace transmittal
