// Case-rate, package and rate-table queries of the benefit computation.
#include <algorithm>
#include <string>

#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "claims/AdmissionNumber.h"
#include "claims/Distribution.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Desktop.h"

namespace app {

bool HasCaseRateWithoutRestriction(const std::string& code) {
    return !Connection().Open("Medicare..Medic_GetCaseRateWithoutRestriction " + db::Quote(code)).IsEOF();
}

bool IsHemoChemoCaseRate(const std::string& idNum) {
    return !Connection().Open("Medicare..Medic_CheckIfHemoChemo " + db::Quote(idNum)).IsEOF();
}

std::int16_t GetCaseRateConditionHours(const std::string& code, std::int16_t age) {
    auto rs = Connection().Open("Medicare..Medic_CaseRateCondition " + db::Quote(code) + ", " +
                                db::Quote(rt::PlainNumber(age)));
    if (rs.IsEOF()) return 24;
    return rs.Fields("Chours").ToInt();
}

bool IsAllowSecondCaseRate(const std::string& code, const std::string& schedule) {
    // Only the two schedules' tables are named: any other suffix reads the current one.
    const std::string suffix = rt::UCase(rt::Trim(schedule)) == "_2_14_2024" ? "_2_14_2024" : "";
    auto rs = Connection().Open(
        "Select isnull(isAllowSecondCR, '') [isAllowSecondCR]  from Medicare..tbMedPackage_NEW" + suffix +
        " where code = " + db::Quote(code));
    if (rs.IsEOF()) return false;
    const rt::Value& v = rs.Fields("isAllowSecondCR");
    // isnull(bit, '') gives '' for a missing flag on this engine: that is "not allowed", not a failure.
    if (const auto* t = v.AsText(); t && t->empty()) return false;
    return v.ToBool();
}

bool IsACRIncCirc20240001(const std::string& idNum) {
    auto rs = Connection().Open("Select Medicare.dbo.fn_isPxACRIncCirc20240001(" + db::Quote(idNum) +
                                ") as isPatient_ACRIncCirc20240001");
    if (rs.IsEOF()) return false;
    return rs.Fields("isPatient_ACRIncCirc20240001").ToBool();
}

// The doctors' grid of the computation windows (specialization and accreditation of a doctor).

std::string GetDoctorPMCC(const std::string& doctorId) {
    auto rs = Connection().Open(
        "Select isnull(PMCC,'') PMCC from Build_File..tbcoDoctor D where DoctorID = " + db::Quote(doctorId));
    if (rs.IsEOF() || rs.Fields("PMCC").IsNull()) return {};
    return rs.Fields("PMCC").Text();
}

std::string GetDoctorPHICExpiry(const std::string& doctorId) {
    auto rs = Connection().Open(
        "Select convert(varchar(10),PHICExpireDate, 101) PHICExpireDate from Build_File..tbcoDoctor D "
        "where DoctorID = " +
        db::Quote(doctorId) +
        " and PhilHealthNum <> '' and (PHICExpiredate <> '  /  /    ' and PHICExpiredate is not null "
        "and PHICExpiredate <> 'NULL') ");
    if (rs.IsEOF() || rs.Fields("PHICExpireDate").IsNull()) return {};
    return rs.Fields("PHICExpireDate").Text();
}

std::string GetDoctorPHICValidFrom(const std::string& doctorId) {
    auto rs = Connection().Open("Select isnull(PHICValidFrom,'') PHICValidFrom from Build_File..tbcoDoctor D "
                                "where DoctorID = " +
                                db::Quote(doctorId) + " and PhilHealthNum <> ''");
    if (rs.IsEOF()) return {};
    return rs.Fields("PHICValidFrom").Text();
}

// The computation grid's amounts.

namespace {
// The total of a procedure's "Total" field, "###,##0.00"; "" without a row.
std::string TaggedTotal(const std::string& sql) {
    auto rs = Connection().Open(sql);
    if (rs.IsEOF()) return {};
    return rt::Format(rs.Fields("Total"), "###,##0.00");
}
// A category's compensable amount as the user's tagging rows hold it.
std::string TaggedCategoryStatement(const std::string& idNum, const std::string& categoryKey, const std::string& user) {
    return "Medicare..Medic_GetTempActualMedAmounts " + db::Quote(categoryKey) + "," + db::Quote(idNum) + "," +
           db::Quote(user);
}
std::string TaggedCategoryOf(const std::string& idNum, const std::string& categoryKey, const std::string& user) {
    return TaggedTotal(TaggedCategoryStatement(idNum, categoryKey, user));
}
} // namespace

rt::Money TaggedCompensableOf(const std::string& idNum, const std::string& categoryKey) {
    auto rs = Connection().Open(TaggedCategoryStatement(idNum, categoryKey, EmployeeCode()));
    if (rs.IsEOF() || rs.Fields("Total").IsNull()) return {};
    return rs.Fields("Total").ToMoney();
}

std::string GetTempActualAmount(const std::string& idNum, const std::string& categoryKey) {
    // The claim's encoding user's rows (GetClaimUserID keeps it in ClaimUserID too).
    if (categoryKey == "5")
        return TaggedTotal("Medicare..Medic_GetTempActualAmounts " + db::Quote(categoryKey) + "," +
                           db::Quote(idNum) + "," + db::Quote(GetClaimUserID(idNum)));
    return TaggedCategoryOf(idNum, categoryKey, EmployeeCode());
}

double GetCFAmount(const std::string& idNum) {
    // An all-digit number is an in-patient admission; every other is billed as an out-patient.
    const bool inPatient = claims::IsAllDigitsNumber(idNum);
    const std::string table = inPatient ? "billing..tbbilldailybill" : "billing..tbbillopdailyout";
    // Every 'CF' line counts: a fee billed in parts, or billed and reversed, is read as it nets out.
    auto rs = Connection().Open("select abs(isnull(sum(isnull(amount,0)),0)) Amount from " + table +
                                " where idnum = " + db::Quote(idNum) + " and revenueid = 'CF'");
    if (rs.IsEOF() || rs.Fields("Amount").IsNull()) return 0;
    return rs.Fields("Amount").ToDouble();
}

void DeletePreviousComputation(const std::string& idNum, const std::string& mode) {
    if (mode == "2")
        ui::MsgBox("Previous computation is greater than the amount of this package. It will be automatically "
                   "deleted. ",
                   ui::vbInformation, "MESSAGE");
    Connection().Execute("delete from medicare..tbmedsoa where idnum = " + db::Quote(idNum));
}

// The claim's computation record.

// A computation saved by a clerk: the row the claim's entry starts (no clerk on it) is none yet.
bool HasActualRecord(const std::string& idNum) {
    return !Connection()
                .Open("Select * from Medicare..tbMedActual where IDNum  = " + db::Quote(idNum) +
                      " and isnull(UserID,'') <> ''")
                .IsEOF();
}

std::string GetClaimUserID(const std::string& idNum) {
    const bool directFiler = claims::IsDirectFilerNumber(idNum);
    auto rs = Connection().Open(
        directFiler
            ? "Select ClaimUserID as UserID from Medicare..tbMedPatient where IDNum  = " + db::Quote(idNum)
            : "Select UserID from Medicare..tbMedActual where IDNum  = " + db::Quote(idNum));
    std::string user;
    if (!rs.IsEOF() && !rs.Fields("UserID").IsNull()) user = rs.Fields("UserID").Text();
    Shared().ClaimUserID = user;
    return user;
}

bool BillChangedSinceTagging(const std::string& idNum, const std::string& user) {
    return !Connection()
                .Open("Medicare..Medic_GetBillChangesSinceTagging " + db::Quote(rt::Trim(idNum)) + "," +
                      db::Quote(rt::Trim(user)))
                .IsEOF();
}

std::string GetFirstICDRVS(const std::string& idNum) {
    auto rs =
        Connection().Open("Select IsNull(PackageID,'1') PackageID,isnull(FirstICDRVS,'') FirstICDRVS From "
                          "Medicare..tbMedActual "
                          "Where IDNum = " +
                          db::Quote(idNum));
    if (rs.IsEOF()) return "1";
    std::string code = rs.Fields("FirstICDRVS").IsNull() ? std::string() : rs.Fields("FirstICDRVS").Text();
    return code.empty() ? "1" : code;
}

std::string GetSecondICDRVS(const std::string& idNum) {
    auto rs = Connection().Open(
        "Select IsNull(SecondICDRVS,'1') SecondICDRVS From Medicare..tbMedActual Where IDNum = " +
        db::Quote(idNum));
    if (rs.IsEOF()) return "1";
    std::string code = rs.Fields("SecondICDRVS").IsNull() ? std::string() : rs.Fields("SecondICDRVS").Text();
    return code.empty() ? "1" : code;
}

bool IsCompensableDistributed(const std::string& idNum) {
    // Every row that takes part is read, not "top 1" of an unordered set nor the highest flag: a claim
    // distributed over some of its items only is not distributed. The distribution covers the drugs, the
    // others and the O.R. (room and board is never distributed).
    auto rs = Connection().Open(
        "Select count(*) Items, isnull(sum(case when isnull(isDistribute,0) = 0 then 1 else 0 end),0) "
        "Undistributed from Medicare..Medic_Compensable where isCompensable = 0 and Position in ('2','3','4') "
        "and IDNum = " +
        db::Quote(rt::Trim(idNum)));
    if (rs.IsEOF()) return false;
    return claims::IsDistributed(static_cast<int>(rs.Fields("Items").ToDouble()),
                                 static_cast<int>(rs.Fields("Undistributed").ToDouble()));
}

// Benefit ceilings and discounts of the computation grid.

std::string GetNewRatesAppliedDate(const std::string& date) {
    auto rs =
        Connection().Open("Select top 1 ApplieDDate From Medicare..tbMedNewRates Where AppliedDate <= " +
                          db::Quote(rt::Trim(date)) + "Group By AppliedDate Order By AppliedDate Desc");
    if (rs.IsEOF() || rs.Fields("AppliedDate").IsNull()) return {};
    return rt::Format(rs.Fields("AppliedDate").ToDate(), "MM/DD/YYYY");
}

std::string GetNewORRUVRate(const std::string& ruv, const std::string& type, const std::string& appliedDate) {
    // The ranges of the schedule in force on the date: the latest applied on or before it.
    const std::string dated =
        rt::Trim(appliedDate).empty()
            ? std::string()
            : " and AppliedDate <= " + db::Quote(rt::Trim(appliedDate)) + " Order By AppliedDate Desc";
    // The ranges are of whole units (0-30, 31-80, ...): units with a fraction between two ranges (30.5) are
    // past the lower range, so in the next one, not in none.
    const std::string trimmed = rt::Trim(ruv);
    const std::string held =
        rt::IsNumeric(trimmed) && trimmed.find(',') == std::string::npos
            ? "FromRUV - 1 < " + rt::PlainNumber(rt::CDbl(trimmed)) + " and " + rt::PlainNumber(rt::CDbl(trimmed)) +
                  " <= ToRUV"
            : db::Quote(ruv) + " between FromRUV and ToRUV";
    auto rs = Connection().Open("Select top 1 RUVRate [RUVRate] From Medicare..tbMedNewORRates Where Type = " +
                                db::Quote(type) + " and " + held + dated);
    if (rs.IsEOF()) return {};
    return rs.Fields("RUVRate").Text();
}

double GetDiscountByFunction(const std::string& idNum, int kind) {
    auto rs = Connection().Open("Select Medicare.dbo.fn_DiscountAmount(" + db::Quote(rt::Trim(idNum)) + ", " +
                                rt::PlainNumber(kind) + ") as Discount");
    if (rs.IsEOF() || rs.Fields("Discount").IsNull()) return 0;
    return rs.Fields("Discount").ToDouble();
}

bool HasPackage(const std::string& idNum) {
    auto rs = Connection().Open(
        "Select Isnull(PackageID,1) PackageID From Medicare..tbMedActual where IDNum = " + db::Quote(idNum));
    if (rs.IsEOF()) return false;
    const rt::Value& v = rs.Fields("PackageID");
    // A package code that is not a number names no package of the computation.
    if (v.IsNull() || !rt::IsNumeric(v)) return false;
    return v.ToDouble() > 1;
}

} // namespace app
