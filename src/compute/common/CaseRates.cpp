/*
 * Asks the database for what the case-rate templates need: schedule rows, procedure prices and the
 * saved claim's figures. Schedule queries build their table name from the picker's suffix at each
 * call, so they follow the table the picker is reading. Prices of a choice come from two stored
 * procedures, one for a first case rate alone and one that takes a second, and their amounts are
 * rounded to centavos on the way to the model. A query without a row gives an empty, zero or
 * absent result, which the callers turn into no case rate or a zero amount.
 */
#include "compute/common/CaseRates.h"

#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "rates/frmLookUp.h"

namespace compute::common {

namespace {

// A field's value through the cell pattern and back, as the amounts of the case-rate procedures are read.
double FieldAmount(const rt::Value& v) {
    return rt::Val(rt::Format(v, kCaseRateCell));
}

// Shared by CaseRateHospitalPart and CaseRateSpreadAmount, so a first case rate on its own is
// priced by the same call in both. Arguments go by position: code, multiplier, package, admission.
std::string FirstCaseRateCall(const CaseRateChoice& c) {
    return "Medicare..Medic_CaseRateComputation_New " + db::Quote(c.firstCode) + "," +
           rt::PlainNumber(c.firstMultiplier) + "," + db::Quote(c.firstPackage) + ", " +
           db::Quote(c.admission);
}

} // namespace

bool IsFlagSet(const std::string& text) {
    // Blank text is settled here, before the conversion, which throws on text that is no flag.
    if (rt::Trim(text).empty()) return false;
    try {
        return rt::Value(text).ToBool();
    } catch (const rt::ConversionError&) {
        return false;
    }
}

std::string CaseRateTableSuffix() {
    return ui::Forms::Get<rates::frmLookUp>().txtOld.Text();
}

bool CaseRateFlag(const std::string& flag, const std::string& code) {
    // The flag is spliced in as a column name and is also the key the field is read back by, so it
    // must be exactly one column's name; only the code is quoted as a value.
    auto rs = app::Connection().Open("Select " + flag + " from MEDICARE..tbMedPackage_NEW" +
                                     CaseRateTableSuffix() + " where Code =  " + db::Quote(rt::Trim(code)));
    if (rs.IsEOF()) return false;
    const rt::Value& v = rs.Fields(flag);
    return !v.IsNull() && IsFlagSet(v.Text());
}

std::string CaseRateDescription(const std::string& code) {
    // There is no Status condition, unlike in the list queries, so a code no longer active still
    // gets its description.
    auto rs = app::Connection().Open("Select isnull(Package,'') Package from medicare..tbmedpackage_New" +
                                     CaseRateTableSuffix() + " Where Code = " + db::Quote(code));
    return rs.IsEOF() ? std::string() : rt::Trim(rs.Fields("Package").Text());
}

std::vector<CaseRateListEntry> CaseRateList(int index) {
    auto rs = app::Connection().Open(
        "Select IsNull(Package,'1') Package, isnull(PackageID,'1') PackageID, isnull(Amount,0) Amount, "
        "isnull(PF,0) PF, IsAllowSlashing, isZBenefit, isnull(Code,'') Code From medicare..tbmedpackage_New" +
        CaseRateTableSuffix() + " Where Status = 1 and isACR = 1 " +
        (index == 0 ? "" : "and isallowsecondcr = 1 "));
    std::vector<CaseRateListEntry> rows;
    // The subtraction is done in Money before it becomes text: an Amount of 10,000 with a PF of
    // 3,000 is kept as 7,000.
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs.Fields("Package").Text(), rs.Fields("IsAllowSlashing").Text(),
                        rs.Fields("PackageID").Text(),
                        rt::PlainNumber(rs.Fields("Amount").ToMoney() - rs.Fields("PF").ToMoney()),
                        rs.Fields("Code").Text()});
    return rows;
}

std::optional<CaseRateByCode> CaseRateOfCode(int index, const std::string& code, bool inPatient) {
    auto rs = app::Connection().Open(
        "Select IsNull(Package,'1') Package, isnull(PackageID,'1') PackageID, isnull(Amount,0) Amount, "
        "isnull(PF,0) PF, isnull(MedRoomBoard,0) MedRoomBoard, isnull(HCIPercentage,0) HCIPercentage, "
        "isnull(PFPercentage,0) PFPercentage, IsAllowSlashing, isnull(isZBenefit,0) isZBenefit "
        "From medicare..tbmedpackage_New" +
        CaseRateTableSuffix() + " Where Status = 1 And Code = " + db::Quote(rt::Trim(code)) + " and isACR = 1");
    // An inactive code ends here too; TakeListedCaseRate then shows the list's own text and gives
    // the model a PF of zero.
    if (rs.IsEOF()) return std::nullopt;
    claims::CaseRateSchedule row;
    row.amount = rs.Fields("Amount").ToMoney();
    row.pf = rs.Fields("PF").ToMoney();
    row.hci = rs.Fields("MedRoomBoard").ToMoney();
    row.hciPercentage = rs.Fields("HCIPercentage").ToDouble();
    row.pfPercentage = rs.Fields("PFPercentage").ToDouble();
    // The second case rate's PF as the picker's second-case list shows it: for an admission half the amount
    // at the PF percentage, for an out-patient the amount at that percentage.
    const claims::CaseRatePrice price =
        index == 0 ? claims::PriceAsFirstCase(row) : claims::PriceAsSecondCase(row, inPatient);
    return CaseRateByCode{rs.Fields("Package").Text(), rs.Fields("IsAllowSlashing").Text(),
                          rs.Fields("PackageID").Text(), price.hospital, price.pf};
}

// The choice is taken by value, so setting its multiplier to 1 leaves the caller's alone. The
// model receives the multiplier beside this price; a price already multiplied would count it
// twice.
std::optional<rt::Money> OneClaimHospitalPart(int index, CaseRateChoice c) {
    (index == 0 ? c.firstMultiplier : c.secondMultiplier) = 1;
    const std::optional<double> part = CaseRateHospitalPart(index, c);
    if (!part) return std::nullopt;
    // Formatting drops the binary residue of the sum: 0.1 + 0.2 held as 0.30000000000000004
    // becomes 0.30.
    return rt::CCur(rt::Format(*part, kCaseRateCell));
}

std::optional<double> CaseRateHospitalPart(int index, const CaseRateChoice& c) {
    // For the second case rate alone, the literal 1s stand in the first's places (code,
    // multiplier, package), in the argument order CaseRateSpreadAmount uses with both.
    const std::string sql = index == 0
                                ? FirstCaseRateCall(c)
                                : "Medicare..Medic_CaseRateComputation_New_SecondCase 1," +
                                      db::Quote(c.secondCode) + ",1," + rt::PlainNumber(c.secondMultiplier) +
                                      ",1," + db::Quote(c.secondPackage) + ", " + db::Quote(c.admission);
    auto rs = app::Connection().Open(sql);
    if (rs.IsEOF()) return std::nullopt;
    // Each part is rounded before the addition, and the doctors' PF is not among them.
    return FieldAmount(rs.Fields("MedRoomBoard")) + FieldAmount(rs.Fields("MedDrugs")) +
           FieldAmount(rs.Fields("MedOthers")) + FieldAmount(rs.Fields("MedOR"));
}

rt::Money CaseRateSpreadAmount(const CaseRateChoice& c) {
    const std::string secondPackage = rt::Trim(c.secondPackage);
    // A second package of "1" or blank means none, and the first case rate's procedure is called
    // instead. Trimming serves this test only; the call passes the package as given.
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
    // The column is aliased to its own name so that the field can be read back by it; a null
    // already counts as 1 here.
    auto rs = app::Connection().Open("Select isnull(" + std::string(field) + ",1) [" + field +
                                     "] From medicare..tbMedActual  Where IdNum = " + db::Quote(idNum));
    if (rs.IsEOF()) return std::nullopt;
    const std::int16_t n = rs.Fields(field).ToInt();
    return n == 0 ? 1 : n;
}

std::string SavedCaseRateAmountText(const std::string& idNum) {
    // Each amount has its own isnull because in SQL a null added to a number gives null, which
    // would lose the other amount.
    auto rs = app::Connection().Open(
        "Select isnull(firstICDrvsAmount,0) + Isnull(SecondICDRVSAmount,0) as Amount from "
        "MEDICARE..tbMedActual where IdNum = " +
        db::Quote(idNum));
    return rs.IsEOF() ? "0.00" : rt::Format(rs.Fields("Amount"), kCaseRateShown);
}

bool AfterBenefitsDate(const std::string& idNum) {
    const auto date = rt::DateTime::ParseText(app::GetAdmissionDate(idNum));
    // The comparison is strict: an admission at exactly the benefits date gives false, as does a
    // date that cannot be parsed.
    return date && *date > app::Shared().BenefitsImplementationDate;
}

} // namespace compute::common
