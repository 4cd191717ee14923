// The daily deductions and claims work table (tbMedRepDaily): the claims discharged in a period with the
// insurer's share of each, filled for one user before the report prints and removed after it closes. A
// fill first removes the same user's rows, so rows a failed run left behind never reach a later report,
// and the removal and the fill are one unit: a failure leaves the table as it was.
#include <string>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ClaimMoneyRead.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"

namespace db {

namespace {

rt::Value Bound(const ProcArgs& a, std::size_t i, const char* name) {
    auto d = procsupport::DateArg(a, i, name);
    if (!d) throw Error(std::string(name) + " needs the start and the end of the period.", name);
    return rt::Value(*d);
}

std::string Share(const char* category) {
    return "coalesce(" + ClaimHospitalShareSql("C.IDNum", category) + ", 0)";
}

// The rows of the claims discharged from the start to the end of the end day. `computedOnly`: the claims
// whose computation is saved (the deductions actually made), otherwise every claim with what it has.

void FillDaily(Engine& e, const ProcArgs& a, const char* name, bool computedOnly) {
    procsupport::ExpectArguments(a, 3, name);
    const rt::Value start = Bound(a, 0, name), end = Bound(a, 1, name);
    const rt::Value user(procsupport::Trimmed(a, 2));
    procsupport::Atomically(e, "daily_fill", [&] {
        e.Exec("DELETE FROM main.tbMedRepDaily WHERE UserID = ?1", {user});
        // The deductions: the claim's hospital share by category as the claims rule counts it.
        e.Exec(std::string("INSERT INTO main.tbMedRepDaily (UserID, IDNum, PatientName, AdmDate, DcrDate, MemberType, "
                           "HospitalBill, RoomBoard, Drugs, Others, ORFee, PF, Total) "
                           "SELECT ?1, R.IDNum, R.PatientName, R.AdmDate, R.DcrDate, R.MemberType, "
                           "R.RoomBoard + R.Drugs + R.Others + R.ORFee, R.RoomBoard, R.Drugs, R.Others, R.ORFee, R.PF, "
                           "R.RoomBoard + R.Drugs + R.Others + R.ORFee + R.PF FROM (") +
                   "SELECT C.IDNum AS IDNum, coalesce(C.LastName || ', ' || C.FirstName, C.IDNum) AS PatientName, "
                   "C.AdmDate AS AdmDate, C.DcrDate AS DcrDate, coalesce(T.Name, 'OTHERS') AS MemberType, " +
                   Share("RoomBoard") + " AS RoomBoard, " + Share("Drug") + " AS Drugs, " + Share("Others") +
                   " AS Others, " + Share("OR") + " AS ORFee, "
                   "coalesce((SELECT sum(D.MedicarePF) FROM main.tbMedDoctors D WHERE D.IDNum = C.IDNum), 0) AS PF "
                   "FROM main.tbMedPatient C " +
                   (computedOnly ? "JOIN" : "LEFT JOIN") +
                   " main.tbMedActual A ON A.IDNum = C.IDNum "
                   "LEFT JOIN main.tbMedType T ON T.Code = " + e.dialect().LeadingInteger("C.MemberType") + " "
                   "WHERE C.DcrDate >= ?2 AND C.DcrDate < " + e.dialect().NextDay("?3") + ") R",
               {user, start, end});
    });
}

// MedicRep_DailyMedicareActual(start, end, user): the deductions of the computed claims of the period.
Recordset DailyMedicareActual(Engine& e, const ProcArgs& a) {
    FillDaily(e, a, "MedicRep_DailyMedicareActual", true);
    return Recordset();
}

// MedicRep_DailyMedicare(start, end, user): every claim of the period with its deductions so far.
Recordset DailyMedicare(Engine& e, const ProcArgs& a) {
    FillDaily(e, a, "MedicRep_DailyMedicare", false);
    return Recordset();
}

// MedicRep_DeleteDailyMedicare(user): that user's rows, after the report has closed.
Recordset DeleteDailyMedicare(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 1, "MedicRep_DeleteDailyMedicare");
    e.Exec("DELETE FROM main.tbMedRepDaily WHERE UserID = ?1", {rt::Value(procsupport::Trimmed(a, 0))});
    return Recordset();
}

} // namespace

void RegisterDailyReportProcedures() {
    RegisterProcedure("MedicRep_DailyMedicareActual", DailyMedicareActual);
    RegisterProcedure("MedicRep_DailyMedicare", DailyMedicare);
    RegisterProcedure("MedicRep_DeleteDailyMedicare", DeleteDailyMedicare);
}

} // namespace db
