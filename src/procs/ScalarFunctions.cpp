// The scalar functions that statements call by name (Medicare.dbo.funcGetFullName(...) and the like).
// Their bodies are ours: small look-ups over the suite's tables.
#include <cstdio>
#include <optional>
#include <string>

#include "platform/db/Engine.h"
#include "procs/Procedures.h"
#include "platform/runtime/DateTime.h"

namespace db {

namespace {

// The first column of the first row, or null when there is none.
rt::Value first(Engine& e, const char* sql, const ProcArgs& params) {
    auto rs = e.Query(sql, params);
    return rs.IsEOF() ? rt::Value() : rs.Fields(0);
}

// "LAST, FIRST MIDDLE" from the parts that are there.
const char* const kFullName = "trim(ifnull(LastName, '') || ', ' || ifnull(FirstName, '') || ' ' || "
                              "ifnull(%s, ''), ', ')";

std::string nameExpr(const char* third) {
    char buf[256];
    std::snprintf(buf, sizeof buf, kFullName, third);
    return buf;
}

std::optional<rt::DateTime> dateArg(const rt::Value& v) {
    if (auto d = v.AsDate()) return *d;
    if (auto t = v.AsText()) {
        try {
            return rt::DateTime::FromIso(*t);
        } catch (const std::exception&) {
            return rt::DateTime::ParseText(*t);
        }
    }
    return std::nullopt;
}

// The admission date of an in-patient or out-patient admission.
std::optional<rt::DateTime> admissionDate(Engine& e, const rt::Value& idNum) {
    auto v = first(e,
                   "SELECT AdmDate FROM patient_data.tbPatient WHERE IDNum = ?1 "
                   "UNION ALL SELECT AdmDate FROM patient_data.tbOutPatient WHERE IDNum = ?1 "
                   "UNION ALL SELECT AdmDate FROM main.tbMedPatient WHERE IDNum = ?1",
                   {idNum});
    return dateArg(v);
}

// Fn_GetAge(birth date, as-of date): the age in whole years, as text; null when either is no date.
rt::Value GetAge(Engine&, const ProcArgs& a) {
    auto birth = dateArg(Arg(a, 0)), asOf = dateArg(Arg(a, 1));
    if (!birth || !asOf) return {};
    int years = asOf->Year() - birth->Year();
    if (asOf->Month() < birth->Month() || (asOf->Month() == birth->Month() && asOf->Day() < birth->Day()))
        --years;
    return rt::Value(std::to_string(years < 0 ? 0 : years));
}

// funcGetFullName(admission number): the patient's name; empty text for an unknown admission.
rt::Value GetFullName(Engine& e, const ProcArgs& a) {
    std::string sql = "SELECT " + nameExpr("MiddleName") +
                      " FROM patient_data.tbMaster M WHERE M.HospNum IN ("
                      "SELECT HospNum FROM patient_data.tbPatient WHERE IDNum = ?1 "
                      "UNION ALL SELECT HospNum FROM patient_data.tbOutPatient WHERE IDNum = ?1)";
    auto v = first(e, sql.c_str(), {Arg(a, 0)});
    return v.IsNull() ? rt::Value("") : v;
}

// Fn_GetRoomClass(admission number): the room of an in-patient admission; empty text otherwise.
rt::Value GetRoomClass(Engine& e, const ProcArgs& a) {
    auto v = first(e, "SELECT ifnull(RoomID, '') FROM patient_data.tbPatient WHERE IDNum = ?1", {Arg(a, 0)});
    return v.IsNull() ? rt::Value("") : v;
}

// fn_GetPackage(package id): the package's name, null when there is none.
rt::Value GetPackage(Engine& e, const ProcArgs& a) {
    return first(e, "SELECT Package FROM main.tbMedPackage_New WHERE PackageID = ?1", {Arg(a, 0)});
}

// fn_isPxACRIncCirc20240001(admission number): whether the admission falls under the case-rate schedule in
// force from 14 February 2024 (the earlier one is kept in the tables suffixed _2_14_2024). An admission not
// yet recorded is a new one, so it falls under the current schedule.
rt::Value IsACRIncCirc20240001(Engine& e, const ProcArgs& a) {
    auto adm = admissionDate(e, Arg(a, 0));
    return rt::Value(!adm || *adm >= rt::DateTime::FromParts(2024, 2, 14));
}

// fn_DiscountAmount(admission number, kind): the discount lines of that kind on the statement of account.
rt::Value DiscountAmount(Engine& e, const ProcArgs& a) {
    rt::Value kind = Arg(a, 1).IsNull() ? rt::Value() : rt::Value(Arg(a, 1).Text());
    return first(
        e, "SELECT ifnull(sum(Amount), 0) FROM main.tbMedSOADiscount WHERE IDNum = ?1 AND LineType = ?2",
        {Arg(a, 0), kind});
}

// fn_GetDrName(doctor code): the doctor's display name, null for an unknown code.
rt::Value GetDrName(Engine& e, const ProcArgs& a) {
    std::string sql = "SELECT " + nameExpr("MiddleName") + " FROM build_file.tbcoDoctor WHERE DoctorID = ?1";
    return first(e, sql.c_str(), {Arg(a, 0)});
}

// fn_GetEmployeeName(employee id): the employee's display name, null for an unknown id.
rt::Value GetEmployeeName(Engine& e, const ProcArgs& a) {
    std::string sql =
        "SELECT " + nameExpr("Initial") + " FROM password.tbPasswordMaster WHERE EmployeeID = ?1";
    return first(e, sql.c_str(), {Arg(a, 0)});
}

// fn_GetORnumberCoalesce(admission number): the waiver's official receipt, else the receipts of the
// insurer's payments joined by commas; empty text when there is none.
rt::Value GetORNumberCoalesce(Engine& e, const ProcArgs& a) {
    auto waiver = first(e, "SELECT WaiverORnumber FROM main.tbMedPatient WHERE IDNum = ?1", {Arg(a, 0)});
    if (!waiver.IsNull() && !waiver.Text().empty()) return waiver;
    auto paid = first(e,
                      "SELECT group_concat(ORNumber, ', ') FROM (SELECT ORNumber FROM main.tbMedPayment "
                      "WHERE IdNum = ?1 AND ifnull(ORNumber, '') <> '' ORDER BY PaymentOrder)",
                      {Arg(a, 0)});
    return paid.IsNull() ? rt::Value("") : paid;
}

// funcGetAdmDiagnosis(admission number): the admitting diagnosis, null when none is recorded.
rt::Value GetAdmDiagnosis(Engine& e, const ProcArgs& a) {
    return first(e, "SELECT AdmDiagnosis FROM patient_data.tbPatientHistory WHERE IDNum = ?1", {Arg(a, 0)});
}

} // namespace

void RegisterScalarFunctions() {
    RegisterFunction("Fn_GetAge", SqlType::Text, GetAge);
    RegisterFunction("funcGetFullName", SqlType::Text, GetFullName);
    RegisterFunction("Fn_GetRoomClass", SqlType::Text, GetRoomClass);
    RegisterFunction("fn_GetPackage", SqlType::Text, GetPackage);
    RegisterFunction("fn_isPxACRIncCirc20240001", SqlType::Bit, IsACRIncCirc20240001);
    RegisterFunction("fn_DiscountAmount", SqlType::Float, DiscountAmount);
    RegisterFunction("fn_GetDrName", SqlType::Text, GetDrName);
    RegisterFunction("fn_GetEmployeeName", SqlType::Text, GetEmployeeName);
    RegisterFunction("fn_GetORnumberCoalesce", SqlType::Text, GetORNumberCoalesce);
    RegisterFunction("funcGetAdmDiagnosis", SqlType::Text, GetAdmDiagnosis);
}

} // namespace db
