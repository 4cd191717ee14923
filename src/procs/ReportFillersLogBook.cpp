// The logbook's work table: the PhilHealth cases discharged in a period, filled for one user before the
// logbook prints (at the hospitals whose logbook reads it). A second fill for the same user replaces the
// first, so the table never holds another period's or another user's cases for that user.
#include <string>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ClaimMoneyRead.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

// A bound of the period: the logbook needs both.
rt::Value Bound(const ProcArgs& a, std::size_t i) {
    auto d = procsupport::DateArg(a, i, "MedicRep_LogBook");
    if (!d) throw Error("MedicRep_LogBook needs the start and the end of the period.", "MedicRep_LogBook");
    return rt::Value(*d);
}

// MedicRep_LogBook(start date, end date, user): the claims discharged from the start to the end of the end
// day, each with its patient, discharge, admitting diagnosis and the hospital's claim.
Recordset LogBook(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 3, "MedicRep_LogBook");
    rt::Value start = Bound(a, 0), end = Bound(a, 1);
    const rt::Value& user = Arg(a, 2);
    e.Exec("DELETE FROM main.tbMedRepLogBook WHERE UserID = ?1 AND LogType = 'LOGBOOK'", {user});
    e.Exec("INSERT INTO main.tbMedRepLogBook (UserID, LogType, IDNum, PatientName, TransDate, ItemName, Quantity, "
           "Amount) "
           "SELECT ?1, 'LOGBOOK', C.IDNum, coalesce(C.LastName || ', ' || C.FirstName, C.IDNum), C.DcrDate, "
           "coalesce(C.AdmDiagnosis, ''), coalesce(C.PatientDays, 0), "
           "coalesce(" + ClaimHospitalShareSql("C.IDNum") + ", 0) "
           "FROM main.tbMedPatient C "
           "WHERE C.DcrDate >= ?2 AND C.DcrDate < " + e.dialect().NextDay("?3"),
           {user, start, end});
    return Recordset();
}

} // namespace

void RegisterReportFillerProcedures() {
    RegisterProcedure("MedicRep_LogBook", LogBook);
}

} // namespace db
