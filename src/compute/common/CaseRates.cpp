#include "compute/common/CaseRates.h"

#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"

namespace compute::common {

namespace {

// A field's value through the cell pattern and back, as the amounts of the case-rate procedures are read.
double FieldAmount(const rt::Value& v) {
    return rt::Val(rt::Format(v, kCaseRateCell));
}

std::string FirstCaseRateCall(const CaseRateChoice& c) {
    return "Medicare..Medic_CaseRateComputation_New " + db::Quote(c.firstCode) + "," +
           rt::PlainNumber(c.firstMultiplier) + "," + db::Quote(c.firstPackage) + ", " +
           db::Quote(c.admission);
}

} // namespace

std::optional<double> CaseRateHospitalPart(int index, const CaseRateChoice& c) {
    const std::string sql = index == 0
                                ? FirstCaseRateCall(c)
                                : "Medicare..Medic_CaseRateComputation_New_SecondCase 1," +
                                      db::Quote(c.secondCode) + ",1," + rt::PlainNumber(c.secondMultiplier) +
                                      ",1," + db::Quote(c.secondPackage) + ", " + db::Quote(c.admission);
    auto rs = app::Connection().Open(sql);
    if (rs.IsEOF()) return std::nullopt;
    return FieldAmount(rs.Fields("MedRoomBoard")) + FieldAmount(rs.Fields("MedDrugs")) +
           FieldAmount(rs.Fields("MedOthers")) + FieldAmount(rs.Fields("MedOR"));
}

rt::Money CaseRateSpreadAmount(const CaseRateChoice& c) {
    const std::string secondPackage = rt::Trim(c.secondPackage);
    const bool secondChosen = !secondPackage.empty() && secondPackage != "1";
    const std::string sql =
        !secondChosen ? FirstCaseRateCall(c)
                      : "Medicare..Medic_CaseRateComputation_New_SecondCase " + db::Quote(c.firstCode) + "," +
                            db::Quote(c.secondCode) + "," + rt::PlainNumber(c.firstMultiplier) + "," +
                            rt::PlainNumber(c.secondMultiplier) + "," + db::Quote(c.firstPackage) + "," +
                            db::Quote(c.secondPackage) + ", " + db::Quote(c.admission);
    auto rs = app::Connection().Open(sql);
    if (rs.IsEOF()) return {};
    double amount = FieldAmount(rs.Fields("MedRoomBoard"));
    // At KV the doctors' part travels with the hospital part.
    if (app::profile::ClaimsFeesWithHospitalPart()) amount += FieldAmount(rs.Fields("PF"));
    return rt::CCur(rt::Format(amount, kCaseRateCell));
}

std::optional<std::int16_t> SavedMultiplier(const std::string& idNum, const char* field) {
    auto rs = app::Connection().Open("Select isnull(" + std::string(field) + ",1) [" + field +
                                     "] From medicare..tbMedActual  Where IdNum = " + db::Quote(idNum));
    if (rs.IsEOF()) return std::nullopt;
    const std::int16_t n = rs.Fields(field).ToInt();
    return n == 0 ? 1 : n;
}

std::string SavedCaseRateAmountText(const std::string& idNum) {
    auto rs = app::Connection().Open(
        "Select isnull(firstICDrvsAmount,0) + Isnull(SecondICDRVSAmount,0) as Amount from "
        "MEDICARE..tbMedActual where IdNum = " +
        db::Quote(idNum));
    return rs.IsEOF() ? "0.00" : rt::Format(rs.Fields("Amount"), kCaseRateShown);
}

bool AfterBenefitsDate(const std::string& idNum) {
    const auto date = rt::DateTime::ParseText(app::GetAdmissionDate(idNum));
    return date && *date > app::Shared().BenefitsImplementationDate;
}

} // namespace compute::common
