// The lists of the batch printing of sections III and IV: the computed claims and the filed claims,
// searched by admission number or by last name.
//
// A claim is computed when it has a computation row (tbMedActual); the computed list holds those not yet
// on a transmittal, the filed list those whose Claim Form 2 was printed or that went out on a transmittal.
// Columns, read by position: admission number, patient name, confinement period, member number, computed
// by, the user of the computation row, hospital number, the print state ("1" when sections III and IV
// were printed once, CountPrinting = 1; "0" otherwise) and the day computed.
#include <string>

#include "platform/db/Engine.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::ExpectArguments;
using procsupport::Trimmed;

Recordset BatchPrintList(Engine& e, const ProcArgs& a, bool filed, const char* procedure) {
    ExpectArguments(a, 2, procedure);
    const std::string search = Trimmed(a, 0);
    const bool byId = Trimmed(a, 1) == "2";
    // The search matches the start of the number or of the last name as typed (a quote included); an empty
    // last-name search lists every claim.
    const SqlDialect& d = e.dialect();
    std::string filter;
    if (byId)
        filter = " AND substr(A.IDNum, 1, length(?1)) = ?1" + d.CaseInsensitive();
    else if (!search.empty())
        filter = " AND substr(coalesce(M.LastName, ''), 1, length(?1)) = ?1" + d.CaseInsensitive();
    const std::string which =
        filed ? "(coalesce(MP.isForm2Printed, 0) <> 0 OR coalesce(MP.TransmittalNum, '') <> '')"
              : "(MP.IDNum IS NULL OR coalesce(MP.TransmittalNum, '') = '')";
    const std::string sql =
        "SELECT A.IDNum AS IDNum, "
        "trim(coalesce(M.LastName, '') || ', ' || coalesce(M.FirstName, '') || ' ' || coalesce(M.MiddleName, '')) "
        "AS PatientName, "
        "coalesce(" + d.DateText("coalesce(P.AdmDate, O.AdmDate, MP.AdmDate)") + ", '') || ' - ' || "
        "coalesce(" + d.DateText("coalesce(P.DcrDate, O.DcrDate, MP.DcrDate)") + ", '') AS ConfinementPeriod, "
        "coalesce(MP.MemberNumber, '') AS MemberNumber, "
        "CASE WHEN U.EmployeeID IS NULL THEN coalesce(A.UserID, '') "
        "ELSE coalesce(U.LastName, '') || ', ' || coalesce(U.FirstName, '') END AS ComputedBy, "
        "coalesce(A.UserID, '') AS UserID, "
        "coalesce(coalesce(P.HospNum, O.HospNum, A.HospNum), '') AS HospNum, "
        "CASE WHEN coalesce(A.CountPrinting, 0) = 1 THEN '1' ELSE '0' END AS Printed, "
        "coalesce((SELECT " + d.DateText("max(L.TransDate)") + " FROM main.tbMedComputedLog L "
        "WHERE L.IDNum = A.IDNum), '') AS DateComputed "
        "FROM main.tbMedActual A "
        "LEFT JOIN main.tbMedPatient MP ON MP.IDNum = A.IDNum "
        "LEFT JOIN patient_data.tbPatient P ON P.IDNum = A.IDNum "
        "LEFT JOIN patient_data.tbOutPatient O ON O.IDNum = A.IDNum "
        "LEFT JOIN patient_data.tbMaster M ON M.HospNum = coalesce(P.HospNum, O.HospNum, A.HospNum) "
        "LEFT JOIN password.tbPasswordMaster U ON U.EmployeeID = A.UserID "
        "WHERE " +
        which + filter + " ORDER BY M.LastName, M.FirstName, A.IDNum";
    return e.Query(sql, {rt::Value(search)});
}

Recordset GetComputedClaims(Engine& e, const ProcArgs& a) {
    return BatchPrintList(e, a, false, "Medic_GetComputedClaims");
}

Recordset GetComputedFiledClaims(Engine& e, const ProcArgs& a) {
    return BatchPrintList(e, a, true, "Medic_GetComputedFiledClaims");
}

} // namespace

void RegisterBatchPrintProcedures() {
    RegisterProcedure("Medic_GetComputedClaims", GetComputedClaims);
    RegisterProcedure("Medic_GetComputedFiledClaims", GetComputedFiledClaims);
}

} // namespace db
