// Claim Form 1: the form of an admission, its member and employer, the relationship of the patient to the
// member, the member's confinements in other hospitals, and the patient-record look-ups of the Claim Form 1
// window.
#include <string>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/RecordStamp.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::DateArg;
using procsupport::DateValue;
using procsupport::ExpectArguments;
using procsupport::Nothing;
using procsupport::TextArg;
using procsupport::Trimmed;
using procsupport::UpdateOrInsert;

// An employer number matches another when they are equal once every "-" is taken out of both.
std::string form1SameEmployer(const SqlDialect& d, const std::string& number, const std::string& other) {
    return d.Replace(number, "'-'", "''") + " = " + d.Replace(other, "'-'", "''");
}

// Medic_GetForm1(admission number, hospital number): the admission's Claim Form 1 with its member and the
// form's employer (the member's when the form names none). The receiving user is shown by name when the
// password file knows the code. No row when the admission has no form.
Recordset GetForm1(Engine& e, const ProcArgs& a) {
    return e.Query(
        "SELECT F.MemberNumber AS MemberNumber, coalesce(nullif(F.MemberType, ''), M.MemberType) AS MemberType, "
        "M.LastName AS LastName, M.FirstName AS FirstName, M.MiddleName AS MiddleName, M.Street AS Street, "
        "M.Barangay AS Barangay, M.ZipCode AS ZipCode, "
        "coalesce(nullif(F.employernum, ''), M.EmployerNum) AS EmployerNum, "
        "coalesce(" + e.dialect().DateText("M.BirthDate") + ", '') AS BirthDate, M.MemberSex AS MemberSex, "
        "E.EmployerName AS \"Employer Name\", E.EmployerAddress AS \"Employer Address\", E.ContactNum AS ContactNum, "
        "CASE WHEN F.Form1User IS NULL THEN NULL ELSE coalesce(nullif((SELECT fn_GetEmployeeName(P.EmployeeID) "
        "FROM password.tbPasswordMaster P WHERE P.EmployeeID = F.Form1User), ''), F.Form1User) END AS Form1User, "
        "F.Form1date AS Form1date, F.doctorid AS DoctorID, F.SavedStamp AS SavedStamp "
        "FROM main.tbMedForm1 F LEFT JOIN main.tbMedMember M ON M.MemberNumber = F.MemberNumber "
        "LEFT JOIN main.tbMedEmployer E ON coalesce(nullif(F.employernum, ''), M.EmployerNum, '') <> '' AND " +
            form1SameEmployer(e.dialect(), "E.EmployerNum", "coalesce(nullif(F.employernum, ''), M.EmployerNum)") +
            " WHERE F.Idnum = ?1 LIMIT 1",
        {Trimmed(a, 0)});
}

// Medic_GetForm1AttendingDoc(admission number): the attending doctor recorded on the admission's Claim
// Form 1, code and name ("LAST, FIRST MIDDLE"); both empty when none is recorded. No row without a form.
Recordset GetForm1AttendingDoc(Engine& e, const ProcArgs& a) {
    return e.Query(
        "SELECT coalesce(F.doctorid, '') AS DoctorID, CASE WHEN D.DoctorID IS NULL THEN '' ELSE "
        "trim(coalesce(D.LastName, '') || ', ' || coalesce(D.FirstName, '') || ' ' || coalesce(D.MiddleName, '')) END "
        "AS PxName FROM main.tbMedForm1 F LEFT JOIN build_file.tbcoDoctor D ON D.DoctorID = F.doctorid "
        "WHERE F.Idnum = ?1 LIMIT 1",
        {Trimmed(a, 0)});
}

// Medic_InsertUpdateForm1(admission number, member number, employee code, member-type position): creates
// the admission's form or finds it, and stores the member and the type. The form is received once: the
// receiving user and day are those of its first save.
Recordset InsertUpdateForm1(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 4, "Medic_InsertUpdateForm1");
    const std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) throw Error("Medic_InsertUpdateForm1: the admission number is empty.", "Medic_InsertUpdateForm1");
    const std::vector<rt::Value> p{idNum, Trimmed(a, 1), Trimmed(a, 2), Trimmed(a, 3), rt::DateTime::Now()};
    UpdateOrInsert(e,
                   "UPDATE main.tbMedForm1 SET MemberNumber = ?2, MemberType = ?4, "
                   "Form1User = coalesce(nullif(Form1User, ''), ?3), Form1date = coalesce(Form1date, ?5) "
                   "WHERE Idnum = ?1",
                   "INSERT INTO main.tbMedForm1 (Idnum, MemberNumber, MemberType, Form1User, Form1date) "
                   "VALUES (?1, ?2, ?4, ?3, ?5)",
                   p);
    return Nothing();
}

// Medic_DeleteForm1Entry(admission number): removes the admission's Claim Form 1.
Recordset DeleteForm1Entry(Engine& e, const ProcArgs& a) {
    RecordStamps::Deleting(e, StampedRecord::Form1(Trimmed(a, 0)));
    e.Exec("DELETE FROM main.tbMedForm1 WHERE Idnum = ?1", {Trimmed(a, 0)});
    return Nothing();
}

// Medic_SaveMemberInfo(member number, type, last, first, middle, street, barangay, zip, employer number,
// birth date, employer name, employer address, hospital number, sex, employee code): the member row, and
// the employer's name and address when an employer number is given. An empty sex keeps the one stored
// (the form's clerk chose none); the province follows the zip code: a code the zip file lacks keeps the
// province stored with it, and a new such code has none (the form shows none), never the old code's.
Recordset SaveMemberInfo(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 15, "Medic_SaveMemberInfo");
    const std::string member = Trimmed(a, 0);
    if (member.empty()) throw Error("Medic_SaveMemberInfo: the member number is empty.", "Medic_SaveMemberInfo");
    const auto birth = DateArg(a, 9, "Medic_SaveMemberInfo");
    std::string sex = rt::UCase(Trimmed(a, 13));
    if (sex != "M" && sex != "F") sex.clear();
    const std::vector<rt::Value> p{member,          Trimmed(a, 1),  Trimmed(a, 2),  Trimmed(a, 3),
                                   Trimmed(a, 4),   Trimmed(a, 5),  Trimmed(a, 6),  Trimmed(a, 7),
                                   Trimmed(a, 8),   DateValue(birth), sex,          Trimmed(a, 12),
                                   Trimmed(a, 14)};
    UpdateOrInsert(
        e,
        "UPDATE main.tbMedMember SET MemberType = ?2, LastName = ?3, FirstName = ?4, MiddleName = ?5, Street = ?6, "
        "Barangay = ?7, Province = CASE WHEN EXISTS (SELECT 1 FROM build_file.tbcoZipCode Z WHERE Z.ZipCode = ?8) "
        "THEN (SELECT Z.Province FROM build_file.tbcoZipCode Z WHERE Z.ZipCode = ?8) WHEN ZipCode = ?8 THEN Province "
        "END, ZipCode = ?8, EmployerNum = ?9, BirthDate = ?10, "
        "MemberSex = CASE WHEN ?11 = '' THEN MemberSex ELSE ?11 END, HospNum = ?12, UserID = ?13 "
        "WHERE MemberNumber = ?1",
        "INSERT INTO main.tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, "
        "ZipCode, Province, EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, "
        "?8, (SELECT Z.Province FROM build_file.tbcoZipCode Z WHERE Z.ZipCode = ?8), ?9, ?10, nullif(?11, ''), ?12, "
        "?13)",
        p);
    const std::string employer = Trimmed(a, 8);
    if (!employer.empty()) {
        const std::vector<rt::Value> q{employer, Trimmed(a, 10), Trimmed(a, 11)};
        UpdateOrInsert(e,
                       "UPDATE main.tbMedEmployer SET EmployerName = ?2, EmployerAddress = ?3 WHERE " +
                           form1SameEmployer(e.dialect(), "EmployerNum", "?1"),
                       "INSERT INTO main.tbMedEmployer (EmployerNum, EmployerName, EmployerAddress) "
                       "VALUES (?1, ?2, ?3)",
                       q);
    }
    return Nothing();
}

// Medic_SaveMemberRelationship(admission number, member number, relationship code): the admission's
// relationship to its member ("" the member himself, "S", "C", "P").
Recordset SaveMemberRelationship(Engine& e, const ProcArgs& a) {
    const std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) return Nothing();
    UpdateOrInsert(e, "UPDATE main.tbMedRelationship SET Membernumber = ?2, Relationship = ?3 WHERE IDNum = ?1",
                   "INSERT INTO main.tbMedRelationship (IDNum, Membernumber, Relationship) VALUES (?1, ?2, ?3)",
                   {idNum, Trimmed(a, 1), Trimmed(a, 2)});
    return Nothing();
}

// sp_PHIC_OtherHospital(member, period, hospital, room and board, drugs, others, OR fee, order, physician,
// surgeon, anesthesiologist): one confinement of the member in another hospital, replacing the row of that
// member and order number.
Recordset PHICOtherHospital(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 11, "sp_PHIC_OtherHospital");
    const std::string member = Trimmed(a, 0);
    if (member.empty()) throw Error("sp_PHIC_OtherHospital: the member number is empty.", "sp_PHIC_OtherHospital");
    const long order = static_cast<long>(procsupport::NumberArg(a, 7));
    if (order < 1) throw Error("sp_PHIC_OtherHospital: the order number must be 1 or more.", "sp_PHIC_OtherHospital");
    procsupport::Atomically(e, "phic_other_hospital", [&] {
        e.Exec("DELETE FROM main.tbPHICOtherHospital WHERE MemberNumber = ?1 AND OrderNum = ?2",
               {member, static_cast<double>(order)});
        e.Exec("INSERT INTO main.tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, "
               "RoomAndBoard, Drugs, Others, ORFee, PhysicianFee, SurgeonFee, AnesFee) VALUES (?1, ?2, ?3, ?4, ?5, "
               "?6, ?7, ?8, ?9, ?10, ?11)",
               {member, static_cast<double>(order), TextArg(a, 1), TextArg(a, 2), TextArg(a, 3), TextArg(a, 4),
                TextArg(a, 5), TextArg(a, 6), TextArg(a, 8), TextArg(a, 9), TextArg(a, 10)});
    });
    return Nothing();
}

// proc_Bar_Search_Patient(hospital number, kind): kind 10, the patient's admissions and out-patient visits
// (hospital number, admission number, admission and discharge dates, age, address, account number), the
// latest first; kind 11, the patient's own data for a member record (names, house and street, barangay, zip
// code, birth date).
Recordset BarSearchPatient(Engine& e, const ProcArgs& a) {
    const std::string hospNum = Trimmed(a, 0);
    const std::string kind = Trimmed(a, 1);
    if (kind == "11")
        return e.Query("SELECT coalesce(M.LastName, '') AS \"Last Name\", coalesce(M.FirstName, '') AS \"First Name\", "
                       "coalesce(M.MiddleName, '') AS \"Middle Name\", coalesce(M.Address, '') AS HouseStreet, "
                       "coalesce(M.Barangay, '') AS Barangay, coalesce(M.ZipCode, '') AS ZipCode, "
                       "M.BirthDate AS \"Birth Date\" FROM patient_data.tbMaster M WHERE M.HospNum = ?1",
                       {hospNum});
    if (kind != "10") throw Error("proc_Bar_Search_Patient: unknown search kind '" + kind + "'.", "proc_Bar_Search_Patient");
    return e.Query(
        "SELECT A.HospNum AS \"Hospital #\", A.IDNum AS \"Admission #\", coalesce(" + e.dialect().DateText("A.AdmDate") +
        ", '') AS \"Admission Date\", coalesce(" + e.dialect().DateText("A.DcrDate") + ", '') AS \"Discharge Date\", "
        "coalesce(Fn_GetAge(M.BirthDate, A.AdmDate), '') AS Age, trim(coalesce(M.Address, '') || CASE WHEN "
        "coalesce(M.Barangay, '') = '' THEN '' ELSE ', ' || M.Barangay END) AS Address, coalesce(A.AccountNum, '') AS "
        "\"Account #\" FROM (SELECT IDNum, HospNum, AdmDate, DcrDate, AccountNum FROM patient_data.tbPatient WHERE "
        "HospNum = ?1 UNION ALL SELECT IDNum, HospNum, AdmDate, DcrDate, '' FROM patient_data.tbOutPatient WHERE "
        "HospNum = ?1) A LEFT JOIN patient_data.tbMaster M ON M.HospNum = A.HospNum ORDER BY A.AdmDate DESC, A.IDNum",
        {hospNum});
}

} // namespace

void RegisterForm1Procedures() {
    RegisterProcedure("Medic_GetForm1", GetForm1);
    RegisterProcedure("Medic_GetForm1AttendingDoc", GetForm1AttendingDoc);
    RegisterProcedure("Medic_InsertUpdateForm1", InsertUpdateForm1);
    RegisterProcedure("Medic_DeleteForm1Entry", DeleteForm1Entry);
    RegisterProcedure("Medic_SaveMemberInfo", SaveMemberInfo);
    RegisterProcedure("Medic_SaveMemberRelationship", SaveMemberRelationship);
    RegisterProcedure("sp_PHIC_OtherHospital", PHICOtherHospital);
    RegisterProcedure("proc_Bar_Search_Patient", BarSearchPatient);
}

} // namespace db
