// The scalar functions that statements call by name (Medicare.dbo.funcGetFullName(...) and the like).
// Their bodies are ours: small look-ups over the suite's tables, each one query over its arguments, so the
// embedded engine and a database server run the same text.
#include <string>

#include "platform/db/Engine.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/procs/Procedures.h"

namespace db {

namespace {

// "LAST, FIRST MIDDLE" from the parts that are there, the third part from column `third`.
std::string scalarFullName(const std::string& third) {
    return "trim(coalesce(LastName, '') || ', ' || coalesce(FirstName, '') || ' ' || coalesce(" + third +
           ", ''), ', ')";
}

// Fn_GetAge(birth date, as-of date): the age in whole years, as text (never below 0); null when either is
// no date.
std::string GetAge(const SqlDialect& d) {
    return "SELECT CASE WHEN ?1 IS NULL OR ?2 IS NULL THEN NULL ELSE CAST(" +
           d.Greatest("0", d.Year("?2") + " - " + d.Year("?1") + " - CASE WHEN " + d.MonthDay("?2") + " < " +
                               d.MonthDay("?1") + " THEN 1 ELSE 0 END") +
           " AS TEXT) END";
}

// funcGetFullName(admission number): the patient's name; empty text for an unknown admission.
std::string GetFullName(const SqlDialect&) {
    return "SELECT coalesce((SELECT " + scalarFullName("MiddleName") +
           " FROM patient_data.tbMaster M WHERE M.HospNum IN ("
           "SELECT HospNum FROM patient_data.tbPatient WHERE IDNum = ?1 "
           "UNION ALL SELECT HospNum FROM patient_data.tbOutPatient WHERE IDNum = ?1) LIMIT 1), '')";
}

// Fn_GetRoomClass(admission number): the room of an in-patient admission; empty text otherwise.
std::string GetRoomClass(const SqlDialect&) {
    return "SELECT coalesce((SELECT coalesce(RoomID, '') FROM patient_data.tbPatient WHERE IDNum = ?1 LIMIT 1), '')";
}

// fn_GetPackage(package id): the package's name, null when there is none.
std::string GetPackage(const SqlDialect&) {
    return "SELECT Package FROM main.tbMedPackage_New WHERE PackageID = ?1 LIMIT 1";
}

// fn_isPxACRIncCirc20240001(admission number): whether the admission falls under the case-rate schedule in
// force from 14 February 2024 (the earlier one is kept in the tables suffixed _2_14_2024). An admission not
// yet recorded (or without a date) is a new one, so it falls under the current schedule.
std::string IsACRIncCirc20240001(const SqlDialect& d) {
    return "SELECT CASE WHEN " + d.Day("A.AdmDate") + " < " + d.Day("'2024-02-14'") +
           " THEN 0 ELSE 1 END FROM (SELECT (SELECT AdmDate FROM patient_data.tbPatient WHERE IDNum = ?1 "
           "UNION ALL SELECT AdmDate FROM patient_data.tbOutPatient WHERE IDNum = ?1 "
           "UNION ALL SELECT AdmDate FROM main.tbMedPatient WHERE IDNum = ?1 LIMIT 1) AS AdmDate) A";
}

// fn_DiscountAmount(admission number, kind): the discount lines of that kind on the statement of account.
std::string DiscountAmount(const SqlDialect&) {
    return "SELECT coalesce(sum(Amount), 0) FROM main.tbMedSOADiscount WHERE IDNum = ?1 AND LineType = ?2";
}

// fn_GetDrName(doctor code): the doctor's display name, null for an unknown code.
std::string GetDrName(const SqlDialect&) {
    return "SELECT " + scalarFullName("MiddleName") + " FROM build_file.tbcoDoctor WHERE DoctorID = ?1 LIMIT 1";
}

// fn_GetEmployeeName(employee id): the employee's display name, null for an unknown id.
std::string GetEmployeeName(const SqlDialect&) {
    return "SELECT " + scalarFullName("Initial") +
           " FROM password.tbPasswordMaster WHERE EmployeeID = ?1 LIMIT 1";
}

// fn_GetORnumberCoalesce(admission number): the waiver's official receipt, else the receipts of the
// insurer's payments joined by commas in the order they were posted; empty text when there is none.
std::string GetORNumberCoalesce(const SqlDialect& d) {
    return "SELECT coalesce((SELECT CASE WHEN length(WaiverORnumber) > 0 THEN WaiverORnumber END FROM "
           "main.tbMedPatient WHERE IDNum = ?1 LIMIT 1), (SELECT " +
           d.StringAgg("P.ORNumber", "', '", "P.PaymentOrder") +
           " FROM (SELECT ORNumber, PaymentOrder FROM main.tbMedPayment WHERE IdNum = ?1 AND "
           "coalesce(ORNumber, '') <> '' ORDER BY PaymentOrder) P), '')";
}

// funcGetAdmDiagnosis(admission number): the admitting diagnosis, null when none is recorded.
std::string GetAdmDiagnosis(const SqlDialect&) {
    return "SELECT AdmDiagnosis FROM patient_data.tbPatientHistory WHERE IDNum = ?1 LIMIT 1";
}

} // namespace

void RegisterScalarFunctions() {
    const SqlType text = SqlType::Text, date = SqlType::DateTime;
    RegisterSqlFunction({"Fn_GetAge", text, {date, date}, GetAge});
    RegisterSqlFunction({"funcGetFullName", text, {text}, GetFullName});
    RegisterSqlFunction({"Fn_GetRoomClass", text, {text}, GetRoomClass});
    RegisterSqlFunction({"fn_GetPackage", text, {text}, GetPackage});
    RegisterSqlFunction({"fn_isPxACRIncCirc20240001", SqlType::Bit, {text}, IsACRIncCirc20240001});
    RegisterSqlFunction({"fn_DiscountAmount", SqlType::Float, {text, text}, DiscountAmount});
    RegisterSqlFunction({"fn_GetDrName", text, {text}, GetDrName});
    RegisterSqlFunction({"fn_GetEmployeeName", text, {text}, GetEmployeeName});
    RegisterSqlFunction({"fn_GetORnumberCoalesce", text, {text}, GetORNumberCoalesce});
    RegisterSqlFunction({"funcGetAdmDiagnosis", text, {text}, GetAdmDiagnosis});
}

} // namespace db
