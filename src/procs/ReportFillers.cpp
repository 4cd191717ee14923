// Report work tables and rows of the admitting and billing modules that the claims office's reports read:
// the day's discharges, the patient row of the statement of account, and the statement's discount and HMO
// lines.
#include <string>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"

namespace db {

namespace {

using procsupport::Nothing;
using procsupport::Trimmed;


// Patient_Data..sp_Adm_DailyDischarges(date): the admissions discharged on that day, kept under the day in
// tbAdmRepDailyDischarges (the day's earlier list is replaced).
Recordset DailyDischarges(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 1, "sp_Adm_DailyDischarges");
    auto day = procsupport::DateArg(a, 0, "sp_Adm_DailyDischarges");
    if (!day) throw Error("sp_Adm_DailyDischarges needs the day of the discharges.", "sp_Adm_DailyDischarges");
    const rt::Value d = procsupport::DateValue(day->DatePart());
    procsupport::Atomically(e, "daily_discharges", [&] {
        const SqlDialect& sql = e.dialect();
        const std::string day = sql.DateValue("?1");
        e.Exec("DELETE FROM patient_data.tbAdmRepDailyDischarges WHERE " + sql.Day("ReportDate") + " = " + sql.Day(day),
               {d});
        e.Exec("INSERT INTO patient_data.tbAdmRepDailyDischarges (ReportDate, IDNum, HospNum, PatientName, AdmDate, "
               "DcrDate, RoomID) "
               "SELECT " + day + ", P.IDNum, P.HospNum, trim(coalesce(M.LastName, '') || ', ' || coalesce(M.FirstName, '') || ' ' "
               "|| coalesce(M.MiddleName, '')), P.AdmDate, P.DcrDate, P.RoomID FROM patient_data.tbPatient P "
               "LEFT JOIN patient_data.tbMaster M ON M.HospNum = P.HospNum "
               "WHERE P.DcrDate IS NOT NULL AND " + sql.Day("P.DcrDate") + " = " + sql.Day(day),
               {d});
    });
    return Nothing();
}

// Patient_Data..sp_adm_loadoutpatient_phic(admission or registration number): the patient and stay of the
// statement of account, one row (none for an unknown number). Columns with nothing to say are null: the
// discharge of a patient still confined, remarks, company, doctor, the HMO's credit limit.
Recordset LoadOutPatientPHIC(Engine& e, const ProcArgs& a) {
    const std::string idNum = Trimmed(a, 0);
    const SqlDialect& d = e.dialect();
    const std::string sql =
        "SELECT S.AccountNum, "
        "CASE WHEN M.BirthDate IS NULL THEN NULL ELSE "
        "(" + d.Year("S.AdmDate") + " - " + d.Year("M.BirthDate") + ") - "
        "CASE WHEN " + d.MonthDay("S.AdmDate") + " < " + d.MonthDay("M.BirthDate") + " THEN 1 WHEN " +
        d.MonthDay("S.AdmDate") + " >= " + d.MonthDay("M.BirthDate") + " THEN 0 END END AS Age, "
        "trim(coalesce(M.LastName, '') || ', ' || coalesce(M.FirstName, '') || ' ' || coalesce(M.MiddleName, '')) "
        "AS PatientName, "
        "nullif(trim(coalesce(M.Address, '') || CASE WHEN coalesce(M.Barangay, '') = '' THEN '' ELSE ', ' || "
        "M.Barangay END), '') AS Address, "
        "S.Company, S.HospNum, " +
        d.DateText("S.AdmDate") + " AS AdmDate, " + d.DateText("S.DcrDate") + " AS DCRDate, " +
        d.ClockText("S.AdmDate") + " AS AdmTIME, " + d.ClockText("S.DcrDate") +
        " AS DcrTIME, "
        "(SELECT nullif(SOAFooter, '') FROM main.tbMedPatient C WHERE C.IDNum = S.IDNum) AS Remarks, "
        "(SELECT sum(H.HMO) FROM billing.tbBillHMOChargesDetailed H WHERE H.IDNum = S.IDNum) AS creditlimit, "
        "S.RoomID AS Room, S.RoomID, "
        "(SELECT B.Amount / " + d.Greatest("coalesce(B.Quantity, 1)", "1") + " FROM billing.tbBillDailyBill B WHERE B.IDNum = S.IDNum "
        "AND B.RevenueID = 'RA' ORDER BY B.TransDate DESC LIMIT 1) AS RoomRate, "
        "S.DoctorID AS doctorID1, "
        "(SELECT trim(coalesce(D.LastName, '') || ', ' || coalesce(D.FirstName, '') || ' ' || coalesce(D.MiddleName, "
        "'')) FROM build_file.tbcoDoctor D WHERE D.DoctorID = S.DoctorID) AS Doctor "
        "FROM (SELECT IDNum, HospNum, AdmDate, DcrDate, nullif(AccountNum, '') AS AccountNum, RoomID, DoctorID, "
        "CASE WHEN nullif(AccountNum, '') IS NOT NULL AND AccountNum <> HospNum AND "
        + d.Glob("AccountNum", "*[^0-9]*") + " THEN AccountNum END AS Company FROM patient_data.tbPatient WHERE IDNum = ?1 "
        "UNION ALL SELECT IDNum, HospNum, AdmDate, DcrDate, NULL, NULL, DoctorID, NULL FROM "
        "patient_data.tbOutPatient WHERE IDNum = ?1) S "
        "LEFT JOIN patient_data.tbMaster M ON M.HospNum = S.HospNum LIMIT 1";
    return e.Query(sql, {rt::Value(idNum)});
}

// Medicare..Medic_SaveDiscount(admission number): the discount lines of the statement are those the
// computation saved; lines that grant nothing are dropped so the statement does not print them.
Recordset SaveDiscount(Engine& e, const ProcArgs& a) {
    e.Exec("DELETE FROM main.tbMedSOADiscount WHERE IDNum = ?1 AND coalesce(LineType, '') <> 'H' AND "
           "coalesce(Amount, 0) = 0",
           {rt::Value(Trimmed(a, 0))});
    return Nothing();
}

// Medicare..Medic_SaveHMO(admission number): the HMO lines of the statement, one per revenue centre the HMO
// carries on the billing module's HMO charges, written afresh.
Recordset SaveHMO(Engine& e, const ProcArgs& a) {
    const rt::Value idNum(Trimmed(a, 0));
    procsupport::Atomically(e, "save_hmo", [&] {
        e.Exec("DELETE FROM main.tbMedSOADiscount WHERE IDNum = ?1 AND LineType = 'H'", {idNum});
        e.Exec("INSERT INTO main.tbMedSOADiscount (IDNum, LineType, Description, Amount) "
               "SELECT ?1, 'H', 'HMO - ' || coalesce((SELECT R.ItemName FROM build_file.tbcoRevenueCode R WHERE "
               "R.RevenueID = H.RevenueID), H.RevenueID), sum(coalesce(H.HMO, 0)) FROM "
               "billing.tbBillHMOChargesDetailed H WHERE H.IDNum = ?1 GROUP BY H.RevenueID "
               "HAVING sum(coalesce(H.HMO, 0)) <> 0 ORDER BY H.RevenueID",
               {idNum});
    });
    return Nothing();
}

} // namespace

void RegisterStatementFillerProcedures() {
    RegisterProcedure("sp_Adm_DailyDischarges", DailyDischarges);
    RegisterProcedure("sp_adm_loadoutpatient_phic", LoadOutPatientPHIC);
    RegisterProcedure("Medic_SaveDiscount", SaveDiscount);
    RegisterProcedure("Medic_SaveHMO", SaveHMO);
}

} // namespace db
