// The scalar functions that statements call by name (Medicare.dbo.funcGetFullName(...) and the like).
// Their bodies are ours: small look-ups over the suite's tables, each one query in the SQL both the embedded
// engine and a database server accept (RegisterSqlFunction), so the two run the same text.
#include <string>

#include "platform/db/Engine.h"
#include "procs/Procedures.h"
#include "platform/runtime/DateTime.h"

namespace db {

namespace {

// "LAST, FIRST MIDDLE" from the parts that are there, the third part from column `third`.
std::string scalarFullName(const std::string& third) {
    return "trim(coalesce(LastName, '') || ', ' || coalesce(FirstName, '') || ' ' || coalesce(" + third +
           ", ''), ', ')";
}

// A date argument's year and its 'MM-dd' (which, compared as text, orders the days of a year), read from
// the date's ISO text: both engines write a date as text so.
std::string scalarYear(const char* date) {
    return std::string("CAST(substr(CAST(") + date + " AS TEXT), 1, 4) AS INTEGER)";
}
std::string scalarMonthDay(const char* date) {
    return std::string("substr(CAST(") + date + " AS TEXT), 6, 5)";
}

// Fn_GetAge(birth date, as-of date): the age in whole years, as text (never below 0); null when either is
// no date.
std::string GetAge() {
    return "SELECT CASE WHEN X.Birth IS NULL OR X.AsOf IS NULL THEN NULL WHEN X.Years < 0 THEN '0' "
           "ELSE CAST(X.Years AS TEXT) END FROM (SELECT ?1 AS Birth, ?2 AS AsOf, " +
           scalarYear("?2") + " - " + scalarYear("?1") + " - CASE WHEN " + scalarMonthDay("?2") + " < " +
           scalarMonthDay("?1") + " THEN 1 ELSE 0 END AS Years) X";
}

// funcGetFullName(admission number): the patient's name; empty text for an unknown admission.
std::string GetFullName() {
    return "SELECT coalesce((SELECT " + scalarFullName("MiddleName") +
           " FROM patient_data.tbMaster M WHERE M.HospNum IN ("
           "SELECT HospNum FROM patient_data.tbPatient WHERE IDNum = ?1 "
           "UNION ALL SELECT HospNum FROM patient_data.tbOutPatient WHERE IDNum = ?1) LIMIT 1), '')";
}

// Fn_GetRoomClass(admission number): the room of an in-patient admission; empty text otherwise.
const char* const kGetRoomClass =
    "SELECT coalesce((SELECT coalesce(RoomID, '') FROM patient_data.tbPatient WHERE IDNum = ?1 LIMIT 1), '')";

// fn_GetPackage(package id): the package's name, null when there is none.
const char* const kGetPackage = "SELECT Package FROM main.tbMedPackage_New WHERE PackageID = ?1 LIMIT 1";

// fn_isPxACRIncCirc20240001(admission number): whether the admission falls under the case-rate schedule in
// force from 14 February 2024 (the earlier one is kept in the tables suffixed _2_14_2024). An admission not
// yet recorded (or without a date) is a new one, so it falls under the current schedule.
const char* const kIsACRIncCirc20240001 =
    "SELECT CAST(CASE WHEN substr(CAST(A.AdmDate AS TEXT), 1, 10) < '2024-02-14' THEN 0 ELSE 1 END AS "
    "SMALLINT) "
    "FROM (SELECT (SELECT AdmDate FROM patient_data.tbPatient WHERE IDNum = ?1 "
    "UNION ALL SELECT AdmDate FROM patient_data.tbOutPatient WHERE IDNum = ?1 "
    "UNION ALL SELECT AdmDate FROM main.tbMedPatient WHERE IDNum = ?1 LIMIT 1) AS AdmDate) A";

// fn_DiscountAmount(admission number, kind): the discount lines of that kind on the statement of account.
const char* const kDiscountAmount = "SELECT CAST(coalesce(sum(Amount), 0) AS FLOAT) FROM "
                                    "main.tbMedSOADiscount WHERE IDNum = ?1 AND LineType = ?2";

// fn_GetDrName(doctor code): the doctor's display name, null for an unknown code.
std::string GetDrName() {
    return "SELECT " + scalarFullName("MiddleName") +
           " FROM build_file.tbcoDoctor WHERE DoctorID = ?1 LIMIT 1";
}

// fn_GetEmployeeName(employee id): the employee's display name, null for an unknown id.
std::string GetEmployeeName() {
    return "SELECT " + scalarFullName("Initial") +
           " FROM password.tbPasswordMaster WHERE EmployeeID = ?1 LIMIT 1";
}

// fn_GetORnumberCoalesce(admission number): the waiver's official receipt, else the receipts of the
// insurer's payments joined by commas in the order they were posted; empty text when there is none. The
// receipts are joined one after another (R), as the two engines join a group's texts each its own way.
const char* const kGetORNumberCoalesce =
    "WITH RECURSIVE P AS (SELECT row_number() OVER (ORDER BY PaymentOrder) AS n, CAST(ORNumber AS TEXT) AS o "
    "FROM main.tbMedPayment WHERE IdNum = ?1 AND coalesce(ORNumber, '') <> ''), "
    "R AS (SELECT n, o AS s FROM P WHERE n = 1 UNION ALL SELECT P.n, R.s || ', ' || P.o FROM R JOIN P ON "
    "P.n = R.n + 1) "
    "SELECT coalesce((SELECT CASE WHEN length(WaiverORnumber) > 0 THEN WaiverORnumber END FROM "
    "main.tbMedPatient "
    "WHERE IDNum = ?1 LIMIT 1), (SELECT s FROM R ORDER BY n DESC LIMIT 1), '')";

// funcGetAdmDiagnosis(admission number): the admitting diagnosis, null when none is recorded.
const char* const kGetAdmDiagnosis =
    "SELECT AdmDiagnosis FROM patient_data.tbPatientHistory WHERE IDNum = ?1 LIMIT 1";

// fn_ClaimDiagnoses(admission number): the claim's diagnoses as the entry saved them, joined by "; " in
// their order (as Claim Form 2 joins them); empty text when the claim has none.
const char* const kClaimDiagnoses =
    "WITH RECURSIVE G AS (SELECT row_number() OVER (ORDER BY length(DiagID), DiagID) AS n, "
    "CAST(Diagnosis AS TEXT) AS d FROM main.tbMedDiagnosis WHERE IDNum = ?1 AND coalesce(Diagnosis, '') <> ''), "
    "R AS (SELECT n, d AS s FROM G WHERE n = 1 UNION ALL SELECT G.n, R.s || '; ' || G.d FROM R JOIN G ON "
    "G.n = R.n + 1) "
    "SELECT coalesce((SELECT s FROM R ORDER BY n DESC LIMIT 1), '')";

// fn_CaseRateAsPrinted(computation's code, entry's code): a case rate of the claim as the forms print it: the
// computation's code, else the code the entry saved; "1", the computation's mark for "no case rate", is no code.
const char* const kCaseRateAsPrinted =
    "SELECT CASE WHEN X.Code = '1' THEN '' ELSE X.Code END FROM (SELECT coalesce(nullif(trim(coalesce(?1, '')), ''), "
    "trim(coalesce(?2, ''))) AS Code) X";

} // namespace

void RegisterScalarFunctions() {
    const SqlType text = SqlType::Text, date = SqlType::DateTime;
    RegisterSqlFunction("Fn_GetAge", text, {date, date}, GetAge());
    RegisterSqlFunction("funcGetFullName", text, {text}, GetFullName());
    RegisterSqlFunction("Fn_GetRoomClass", text, {text}, kGetRoomClass);
    RegisterSqlFunction("fn_GetPackage", text, {text}, kGetPackage);
    RegisterSqlFunction("fn_isPxACRIncCirc20240001", SqlType::Bit, {text}, kIsACRIncCirc20240001);
    RegisterSqlFunction("fn_DiscountAmount", SqlType::Float, {text, text}, kDiscountAmount);
    RegisterSqlFunction("fn_GetDrName", text, {text}, GetDrName());
    RegisterSqlFunction("fn_GetEmployeeName", text, {text}, GetEmployeeName());
    RegisterSqlFunction("fn_GetORnumberCoalesce", text, {text}, kGetORNumberCoalesce);
    RegisterSqlFunction("funcGetAdmDiagnosis", text, {text}, kGetAdmDiagnosis);
    RegisterSqlFunction("fn_ClaimDiagnoses", text, {text}, kClaimDiagnoses);
    RegisterSqlFunction("fn_CaseRateAsPrinted", text, {text, text}, kCaseRateAsPrinted);
}

} // namespace db
