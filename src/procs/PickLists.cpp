// The rows of the pick-lists and read-only lists: discharged claims by name or member number, patients
// for Claim Form 1, packages by code, the compensable medicines and the claims returned to the hospital.
#include <string>

#include "claims/TransmittalCodes.h"
#include "platform/db/Engine.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::DateArg;
using procsupport::TextArg;
using procsupport::Trimmed;

const char* const kMasterName =
    "trim(coalesce(M.LastName, '') || ', ' || coalesce(M.FirstName, '') || ' ' || coalesce(M.MiddleName, ''))";

std::string Confinement(const SqlDialect& d, const std::string& alias) {
    return "coalesce(" + d.DateText(alias + ".AdmDate") + ", '') || ' - ' || coalesce(" +
           d.DateText(alias + ".DcrDate") + ", '')";
}

// Medic_ListPatients_ByDischarges(search, first discharge date, last discharge date, flag): the claims
// discharged within the two dates (whole days) whose patient's last name or "LAST, FIRST" name, member
// number or admission number begins with the search; flag 0: only the claims without a payment.
// Columns: admission number, patient name, confinement.
Recordset ListPatientsByDischarges(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 4, "Medic_ListPatients_ByDischarges");
    const auto first = DateArg(a, 1, "Medic_ListPatients_ByDischarges");
    const auto last = DateArg(a, 2, "Medic_ListPatients_ByDischarges");
    const bool withoutPayment = rt::Val(Trimmed(a, 3)) == 0;
    const std::string from = first ? first->ToIso() : std::string("1900-01-01 00:00:00");
    const std::string to = last ? last->ToIso() : std::string("9999-12-31 00:00:00");
    const SqlDialect& d = e.dialect();
    std::string sql =
        std::string("SELECT P.IDNum AS IDNum, ") + kMasterName + " AS PatientName, " + Confinement(d, "P") +
        " AS Confinement FROM main.tbMedPatient P "
        "LEFT JOIN patient_data.tbMaster M ON M.HospNum = P.HospNum "
        "WHERE P.DcrDate IS NOT NULL AND " + d.DayText("P.DcrDate") + " BETWEEN " + d.DayText("?2") + " AND " +
        d.DayText("?3") + " AND (?1 = '' OR " + d.Like("coalesce(M.LastName, '')", "?1 || '%'") + " OR " +
        d.Like(kMasterName, "?1 || '%'") + " OR " + d.Like("coalesce(P.MemberNumber, '')", "?1 || '%'") + " OR " +
        d.Like("P.IDNum", "?1 || '%'") + ")";
    if (withoutPayment) sql += " AND NOT EXISTS (SELECT 1 FROM main.tbMedPayment Y WHERE Y.IdNum = P.IDNum)";
    sql += " ORDER BY PatientName, P.IDNum";
    return e.Query(sql, {rt::Value(Trimmed(a, 0)), rt::Value(from), rt::Value(to)});
}

// Medic_GetPatientList(search, kind 1..9): admissions and out-patient visits for Claim Form 1. The kind is
// three times the mode (0 advanced: name, hospital or admission number; 1 admission number; 2 last name)
// plus the patient type (0 both, 1 in-patients, 2 out-patients) plus one. Columns: hospital number,
// name, admission number, admission date, discharge date, account number, patient type (I or O).
Recordset GetPatientList(Engine& e, const ProcArgs& a) {
    const std::string search = Trimmed(a, 0);
    const int kind = static_cast<int>(rt::Val(Trimmed(a, 1)));
    if (kind < 1 || kind > 9) throw Error("Invalid search kind: " + Trimmed(a, 1), "Medic_GetPatientList");
    const int mode = (kind - 1) / 3, type = (kind - 1) % 3;
    const SqlDialect& d = e.dialect();
    std::string match;
    if (mode == 1)
        match = d.Like("V.IDNum", "?1 || '%'");
    else if (mode == 2)
        match = d.Like("coalesce(M.LastName, '')", "?1 || '%'");
    else
        match = "(" + d.Like("coalesce(M.LastName, '')", "?1 || '%'") + " OR " + d.Like(kMasterName, "?1 || '%'") +
                " OR " + d.Like("V.HospNum", "?1 || '%'") + " OR " + d.Like("V.IDNum", "?1 || '%'") + ")";
    std::string visits;
    if (type != 2)
        visits += "SELECT IDNum, HospNum, AdmDate, DcrDate, AccountNum, 'I' AS PatientType FROM "
                  "patient_data.tbPatient";
    if (type == 0) visits += " UNION ALL ";
    if (type != 1)
        visits += "SELECT IDNum, HospNum, AdmDate, DcrDate, '' AS AccountNum, 'O' AS PatientType "
                  "FROM patient_data.tbOutPatient";
    const std::string sql =
        "SELECT V.HospNum AS HospNum, " + std::string(kMasterName) +
        " AS PatientName, V.IDNum AS IDNum, coalesce(" + d.DateText("V.AdmDate") + ", '') AS "
        "AdmDate, coalesce(" + d.DateText("V.DcrDate") + ", '') AS DcrDate, "
        "coalesce(V.AccountNum, '') AS AccountNum, V.PatientType AS PatientType FROM (" +
        visits + ") V LEFT JOIN patient_data.tbMaster M ON M.HospNum = V.HospNum WHERE " + match +
        " ORDER BY PatientName, V.AdmDate DESC LIMIT 500";
    return e.Query(sql, {rt::Value(search)});
}

// sp_Adm_SearchPackage(code): the packages whose code begins with the text or whose name holds it; a
// complete code gives its one package, an empty text every package. Columns: Description, code.
Recordset SearchPackage(Engine& e, const ProcArgs& a) {
    const std::string code = Trimmed(a, 0);
    if (!code.empty()) {
        auto exact =
            e.Query("SELECT coalesce(Package, '') AS Description, PackageID AS code FROM main.tbMedPackage "
                    "WHERE PackageID = ?1",
                    {rt::Value(code)});
        if (!exact.IsEOF()) return exact;
    }
    return e.Query("SELECT coalesce(Package, '') AS Description, PackageID AS code FROM main.tbMedPackage "
                   "WHERE ?1 = '' OR " + e.dialect().Like("PackageID", "?1 || '%'") + " OR " +
                       e.dialect().Like("coalesce(Package, '')", "'%' || ?1 || '%'") + " ORDER BY PackageID",
                   {rt::Value(code)});
}

// Medic_ViewCompensableMed: the medicines that count as compensable. Columns: item ID, description,
// medicine type, generic name.
Recordset ViewCompensableMed(Engine& e, const ProcArgs&) {
    return e.Query("SELECT ItemID, coalesce(Description, '') AS Description, coalesce(MedType, '') AS MedType, "
                   "coalesce(GenericName, '') AS GenericName FROM main.tbMedCompensableMed ORDER BY ItemID",
                   {});
}

// Medic_CheckRTHClaims: the claims returned to the hospital and not refiled since, nor paid or denied,
// oldest return first. Columns: admission number, patient name, member number, confinement, the claim's
// PhilHealth amount, days since the return.
Recordset CheckRTHClaims(Engine& e, const ProcArgs&) {
    return e.Query(
        std::string("SELECT P.IDNum AS IDNum, ") + kMasterName +
            " AS PatientName, "
            "coalesce(P.MemberNumber, '') AS MemberNumber, " +
            Confinement(e.dialect(), "P") +
            " AS Confinement, "
            "coalesce((SELECT coalesce(A.MedRoomBoard, 0) + coalesce(A.MedDrug, 0) + coalesce(A.MedOthers, 0) + "
            "coalesce(A.MedOR, 0) FROM main.tbMedActual A WHERE A.IDNum = P.IDNum), 0) AS Claims, "
            + e.dialect().WholeDays("coalesce(P.RTHDate, " + e.dialect().Now() + ")", e.dialect().Now()) +
            " AS Days "
            "FROM main.tbMedPatient P LEFT JOIN patient_data.tbMaster M ON M.HospNum = P.HospNum "
            "WHERE " + claims::ReturnedNotRefiledCondition("P.") + " "
            "AND coalesce(P.PaymentDenied, 0) = 0 "
            "AND NOT EXISTS (SELECT 1 FROM main.tbMedPayment Y WHERE Y.IdNum = P.IDNum) "
            "ORDER BY P.RTHDate, P.IDNum",
        {});
}

} // namespace

void RegisterPickListProcedures() {
    RegisterProcedure("Medic_ListPatients_ByDischarges", ListPatientsByDischarges);
    RegisterProcedure("Medic_GetPatientList", GetPatientList);
    RegisterProcedure("sp_Adm_SearchPackage", SearchPackage);
    RegisterProcedure("Medic_ViewCompensableMed", ViewCompensableMed);
    RegisterProcedure("Medic_CheckRTHClaims", CheckRTHClaims);
}

} // namespace db
