// The claim's member, status, footer and admitting member type; the death and hemodialysis records of
// the patient; the quality-objective milestones; the re-tagging of the admission's charges.
#include <string>

#include "claims/ChargeCategory.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::DateArg;
using procsupport::FlagArg;
using procsupport::Nothing;
using procsupport::Trimmed;
using procsupport::UpdateOrInsert;

// An in-patient admission number is all digits; anything else bills on the out-patient ledger.
bool isInPatient(const std::string& idNum) {
    return !idNum.empty() && idNum.find_first_not_of("0123456789") == std::string::npos;
}

// Medic_MemberInfo(member number): the member's names, address, birth date and employer. The province
// is the member's own, or else that of the member's zip code.
Recordset MemberInfo(Engine& e, const ProcArgs& a) {
    return e.Query(
        "SELECT M.LastName, M.FirstName, M.MiddleName, M.Street AS HouseStreet, M.Barangay, M.ZipCode, "
        "coalesce(nullif(M.Province, ''), Z.Province) AS Province, M.BirthDate, "
        "M.EmployerNum AS EmployerNumber "
        "FROM main.tbMedMember M LEFT JOIN build_file.tbcoZipCode Z ON Z.ZipCode = M.ZipCode "
        "WHERE M.MemberNumber = ?1",
        {Trimmed(a, 0)});
}

// Medic_UpdateMemberSex(member number, sex code): the member's sex. An unknown member changes nothing.
Recordset UpdateMemberSex(Engine& e, const ProcArgs& a) {
    e.Exec("UPDATE main.tbMedMember SET MemberSex = ?2 WHERE MemberNumber = ?1",
           {Trimmed(a, 0), Trimmed(a, 1)});
    return Nothing();
}

// Medic_UpdatePatientFiledStatus(admission number, 1 | 0): the claim's filed status. A claim not yet
// saved has no row and keeps none.
Recordset UpdatePatientFiledStatus(Engine& e, const ProcArgs& a) {
    e.Exec("UPDATE main.tbMedPatient SET isFiled = ?2 WHERE IDNum = ?1",
           {Trimmed(a, 0), FlagArg(a, 1) ? 1 : 0});
    return Nothing();
}

// Medic_ReSlashing(admission number, user): the admission's charge tagging starts again from its bill in
// the user's name: every hospital charge line (a doctor's fee line is none; bill rows of one item, centre
// and reference number are one line) becomes one compensable working row, and the items and dumped
// charges built from the old tags are dropped, so the next computation works from the fresh tags. All of
// it or nothing, and nothing of another admission. The computation row itself (codes, paid-by, amounts)
// is left for the computation windows to redo. A line's reference number is its group's, '' for none, as the
// tagging window writes it.
Recordset ReSlashing(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    rt::Value user = Trimmed(a, 1);
    if (idNum.empty()) return Nothing();
    std::string bill = isInPatient(idNum) ? "billing.tbBillDailyBill" : "billing.tbBillOPDailyOut";
    procsupport::Atomically(e, "ReSlashing", [&] {
        e.Exec("DELETE FROM main.Medic_DumpCompensable WHERE IDNum = ?1", {idNum});
        e.Exec("DELETE FROM main.Medic_Compensable WHERE IDNum = ?1", {idNum});
        e.Exec("DELETE FROM main.Medic_DumpCharges WHERE IDNum = ?1", {idNum});
        e.Exec("INSERT INTO main.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, "
               "Amount, isCompensable, QtyAllowed, AmountAllowed, isHMO, SlashedDate, Description, Quantity, "
               "Position) "
               "SELECT ?1, ?2, L.Code, L.RevenueID, L.RefNum, L.LocationID, L.Amount, 0, L.Quantity, L.Amount, 0, "
               "?3, " +
                   procsupport::ItemDescriptionSql("L.Code") + ", L.Quantity, " + claims::CategoryCodeSql("L") +
                   " FROM (SELECT B.ItemID AS Code, B.RevenueID AS RevenueID, coalesce(B.RefNum, '') AS RefNum, "
                   "max(B.LocationID) AS LocationID, sum(coalesce(B.Amount, 0)) AS Amount, "
                   "sum(coalesce(B.Quantity, 0)) AS Quantity, min(" + e.dialect().RowId("B") + ") AS Ord FROM " +
                   bill + " B WHERE B.IDNum = ?1 AND NOT " + claims::FeeLineSql("B") +
                   " GROUP BY B.ItemID, B.RevenueID, coalesce(B.RefNum, '')) L ORDER BY L.Ord",
               {idNum, user, rt::DateTime::Now()});
    });
    return Nothing();
}

// Medic_Save_DeathInfo(hospital number, "mm/dd/yyyy hh:mm AM/PM"): the patient's date and time of death.
Recordset SaveDeathInfo(Engine& e, const ProcArgs& a) {
    std::string hospNum = Trimmed(a, 0);
    auto when = DateArg(a, 1, "Medic_Save_DeathInfo");
    if (hospNum.empty()) return Nothing();
    UpdateOrInsert(e, "UPDATE patient_data.tbMasterDeathCertificate SET DeathTime = ?2 WHERE Hospnum = ?1",
                   "INSERT INTO patient_data.tbMasterDeathCertificate (Hospnum, DeathTime) VALUES (?1, ?2)",
                   {hospNum, procsupport::DateValue(when)});
    return Nothing();
}

// Medic_SaveHemoDiagnosis(hospital number, diagnosis): the patient's hemodialysis diagnosis.
Recordset SaveHemoDiagnosis(Engine& e, const ProcArgs& a) {
    std::string hospNum = Trimmed(a, 0);
    if (hospNum.empty()) return Nothing();
    UpdateOrInsert(e, "UPDATE main.tbMed_HemoDiagnosis SET Diagnosis = ?2 WHERE Hospnum = ?1",
                   "INSERT INTO main.tbMed_HemoDiagnosis (Hospnum, Diagnosis) VALUES (?1, ?2)",
                   {hospNum, procsupport::TextArg(a, 1)});
    return Nothing();
}

// sp_Medic_UpdateQualityObjective(admission number, user name, stage, member number, employee code): the
// milestone of the claim: stage 1 Claim Form 1, 2 computation, 3 claim entry, each with when and by whom.
// The member number is kept when one is given.
Recordset UpdateQualityObjective(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) return Nothing();
    std::string stage = Trimmed(a, 2);
    const char* dateColumn = stage == "1"   ? "Form1Date"
                             : stage == "2" ? "ComputeDate"
                             : stage == "3" ? "EntryDate"
                                            : "";
    const char* byColumn = stage == "1"   ? "Form1By"
                           : stage == "2" ? "ComputeBy"
                           : stage == "3" ? "EntryBy"
                                          : "";
    std::vector<rt::Value> p{idNum, Trimmed(a, 1), Trimmed(a, 3), Trimmed(a, 4), rt::DateTime::Now()};
    e.Exec("INSERT INTO main.tbQualityObjective (IDNum) SELECT ?1 WHERE NOT EXISTS "
           "(SELECT 1 FROM main.tbQualityObjective WHERE IDNum = ?1)",
           {idNum});
    std::string set = "UserID = ?4, MemberNumber = CASE WHEN ?3 = '' THEN MemberNumber ELSE ?3 END";
    if (*dateColumn) set += std::string(", ") + dateColumn + " = ?5, " + byColumn + " = ?2";
    e.Exec("UPDATE main.tbQualityObjective SET " + set + " WHERE IDNum = ?1", p);
    return Nothing();
}

// Medic_GetAdmMedicareType(admission number): the admitting member type of the admission (code) with
// its description from the insurer's code table.
Recordset GetAdmMedicareType(Engine& e, const ProcArgs& a) {
    return e.Query(
        "SELECT A.MemberType AS code, T.PHICDescription AS Description "
        "FROM main.tbMedAdmMedicareType A LEFT JOIN main.tbAdmPHICTable T ON T.PHICCode = A.MemberType "
        "WHERE A.IDNum = ?1",
        {Trimmed(a, 0)});
}

// Medic_UpdateAdmMedicareType(admission number, code): stores the admitting member type.
Recordset UpdateAdmMedicareType(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) return Nothing();
    UpdateOrInsert(e, "UPDATE main.tbMedAdmMedicareType SET MemberType = ?2 WHERE IDNum = ?1",
                   "INSERT INTO main.tbMedAdmMedicareType (IDNum, MemberType) VALUES (?1, ?2)",
                   {idNum, Trimmed(a, 1)});
    return Nothing();
}

// Medic_SearchFooterRemarks(admission number): the claim form's footer remark.
Recordset SearchFooterRemarks(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT Remarks AS FooterRemarks FROM main.tbMedFooterRemarks WHERE IDNum = ?1",
                   {Trimmed(a, 0)});
}

// Medic_SaveFooterRemarks(admission number, remark): stores the remark, replacing the one before.
Recordset SaveFooterRemarks(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) return Nothing();
    UpdateOrInsert(e, "UPDATE main.tbMedFooterRemarks SET Remarks = ?2 WHERE IDNum = ?1",
                   "INSERT INTO main.tbMedFooterRemarks (IDNum, Remarks) VALUES (?1, ?2)",
                   {idNum, Trimmed(a, 1)});
    return Nothing();
}

// Medic_GetForm1PatientInfo(admission number): the patient of the admission, registration or direct
// filer's claim: name, confinement period, numbers, birth date, age at admission, room and the admitting
// member type. No row for an unknown number.
Recordset GetForm1PatientInfo(Engine& e, const ProcArgs& a) {
    return e.Query(
        "SELECT trim(coalesce(G.LastName, '') || ', ' || coalesce(G.FirstName, '') || ' ' || "
        "coalesce(G.MiddleName, '')) "
        "AS \"Patient Name\", "
        + e.dialect().DateText("A.AdmDate") + " || ' - ' || coalesce(" + e.dialect().DateText("A.DcrDate") +
        ", '') AS Confinement, "
        "A.HospNum AS HospNum, A.IDNum AS IdNum, G.BirthDate AS BirthDate, "
        "Fn_GetAge(G.BirthDate, A.AdmDate) AS Age, A.RoomID AS RoomID, T.MemberType AS MedicareType "
        "FROM (SELECT IDNum, HospNum, AdmDate, DcrDate, RoomID, 1 AS k FROM patient_data.tbPatient WHERE "
        "IDNum = ?1 "
        "UNION ALL SELECT IDNum, HospNum, AdmDate, DcrDate, NULL, 2 FROM patient_data.tbOutPatient WHERE "
        "IDNum = ?1 "
        "UNION ALL SELECT IDNum, HospNum, AdmDate, DcrDate, NULL, 3 FROM main.tbMedPatient WHERE IDNum = ?1) "
        "A "
        "LEFT JOIN patient_data.tbMaster G ON G.HospNum = A.HospNum "
        "LEFT JOIN main.tbMedAdmMedicareType T ON T.IDNum = A.IDNum "
        "ORDER BY A.k LIMIT 1",
        {Trimmed(a, 0)});
}

// Medic_GetICDDescription(ICD-10 code): the code's description from the ICD-10 master.
Recordset GetICDDescription(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT Description FROM build_file.tbIcdDiagMain WHERE Code = ?1", {Trimmed(a, 0)});
}

} // namespace

void RegisterClaimProcedures() {
    RegisterProcedure("Medic_MemberInfo", MemberInfo);
    RegisterProcedure("Medic_UpdateMemberSex", UpdateMemberSex);
    RegisterProcedure("Medic_UpdatePatientFiledStatus", UpdatePatientFiledStatus);
    RegisterProcedure("Medic_ReSlashing", ReSlashing);
    RegisterProcedure("Medic_Save_DeathInfo", SaveDeathInfo);
    RegisterProcedure("Medic_SaveHemoDiagnosis", SaveHemoDiagnosis);
    RegisterProcedure("sp_Medic_UpdateQualityObjective", UpdateQualityObjective);
    RegisterProcedure("Medic_GetAdmMedicareType", GetAdmMedicareType);
    RegisterProcedure("Medic_UpdateAdmMedicareType", UpdateAdmMedicareType);
    RegisterProcedure("Medic_SearchFooterRemarks", SearchFooterRemarks);
    RegisterProcedure("Medic_SaveFooterRemarks", SaveFooterRemarks);
    RegisterProcedure("Medic_GetForm1PatientInfo", GetForm1PatientInfo);
    RegisterProcedure("Medic_GetICDDescription", GetICDDescription);
}

} // namespace db
