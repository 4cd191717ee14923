// The main window's Computed and Posted lists, the transmittal tag of their row marks, and the deletion
// of a direct filer's claim from the Posted list.
//
// The lists' meaning: a claim is computed when it has a computation row (tbMedActual) and stays on the
// Computed list until it is posted to a transmittal (tbMedPatient.TransmittalNum). The Posted list holds
// the posted claims and every direct filer's claim (a claim-only record whose number ends in "D").
// Names come from the patient master of the admission's (or the direct filer's) hospital number.
#include <string>

#include "claims/AdmissionNumber.h"
#include "platform/db/Engine.h"
#include "platform/db/procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

// An argument read as a small code ('1', 1, ' 1 '); 0 when it is no number.
std::int64_t Code(const rt::Value& v) {
    if (v.IsNull()) return 0;
    std::string t = rt::Trim(v.Text());
    return rt::IsNumeric(t) ? static_cast<std::int64_t>(rt::Val(t)) : 0;
}

std::string Search(const rt::Value& v) {
    return v.IsNull() ? std::string() : rt::Trim(v.Text());
}

const char* const kName =
    "trim(ifnull(M.LastName, '') || ', ' || ifnull(M.FirstName, '') || ' ' || ifnull(M.MiddleName, '')) "
    "AS PatientName";

// The search matches the start of the admission number (ByID) or of the last name; a blank in it also
// matches an apostrophe of the name (the search boxes turn a typed quote into a blank). An empty search
// matches every name (an absent one reads as empty), so it asks nothing of the rows.
std::string SearchFilter(bool byId, const char* idColumn, const std::string& search) {
    if (search.empty() && !byId) return "";
    return byId ? std::string(" AND ") + idColumn + " LIKE ?1 || '%'"
                : std::string(
                      " AND replace(ifnull(M.LastName, ''), '''', ' ') LIKE replace(?1, '''', ' ') || '%'");
}

// Sex code: 2 male, 3 female, anything else everybody.
const char* const kSexFilter = " AND (?2 NOT IN (2, 3) OR M.Sex = CASE ?2 WHEN 2 THEN 'M' ELSE 'F' END)";

// When the claim of a computation row (by its alias) was last computed: its latest log row, kept on the
// computation row as the log is written.
std::string LastComputed(const std::string& alias) {
    return alias + ".LastComputed";
}
// Argument 4 is 1 and the claim was not last computed today.
std::string ComputedToday(const std::string& alias) {
    return "(?4 <> 1 OR substr(" + LastComputed(alias) + ", 1, 10) = substr(getdate(), 1, 10))";
}
const std::string kComputed = LastComputed("A");

// Arguments: search, sex code (0-3), patient type (1 in-patient, 2 out-patient, other both),
// 1 = only the claims computed today. Columns: name, admission number, account, date computed,
// computed by, hospital number, and "True" when the claim has a credit memo.
ProcQuery ComputedList(const ProcArgs& a, bool byId) {
    std::string sql =
        // The admissions and visits are those of the computed claims not posted yet (of today's only, when
        // only those are asked for), found by number: the list starts from the computation rows (CROSS JOIN
        // keeps them the outer loop), never from every admission of the hospital's history. The posted
        // claims and the kind not asked for are left out there, before anything else is looked up for them.
        // The date computed is the claim's last log row, kept on the computation row. The lists' own indexes
        // (INDEXED BY) hold all a list reads of a claim, an admission or a patient; left to itself SQLite
        // takes the number's unique index and reads each row of the table besides.
        // A row no clerk saved (the claim's entry started it for its payers) is no computation yet.
        std::string("WITH comp(IDNum, UserID, LastComputed) AS (SELECT X.IDNum, X.UserID, X.LastComputed FROM "
                    "main.tbMedActual X WHERE "
                    "ifnull(X.UserID, '') <> '' AND ") +
        ComputedToday("X") +
        " AND NOT EXISTS (SELECT 1 FROM main.tbMedPatient MP INDEXED BY ix_tbMedPatient_Lists "
        "WHERE MP.IDNum = X.IDNum AND ifnull(MP.TransmittalNum, '') <> '')), "
        "adm(IDNum, HospNum, AccountNum, Kind, UserID, LastComputed) AS ("
        "SELECT X.IDNum, P.HospNum, P.AccountNum, 1, X.UserID, X.LastComputed FROM comp X "
        "CROSS JOIN patient_data.tbPatient P INDEXED BY ix_tbPatient_Lists ON P.IDNum = X.IDNum "
        "WHERE ?3 <> 2 "
        "UNION ALL SELECT X.IDNum, O.HospNum, O.HospNum, 2, X.UserID, X.LastComputed FROM comp X "
        "CROSS JOIN patient_data.tbOutPatient O INDEXED BY ix_tbOutPatient_Lists ON O.IDNum = X.IDNum "
        "WHERE ?3 <> 1) "
        "SELECT " +
        kName +
        ", A.IDNum AS IDNum, ifnull(A.AccountNum, '') AS AccountNum, "
        "ifnull(strftime('%m/%d/%Y', " +
        kComputed +
        "), '') AS DateComputed, "
        "CASE WHEN U.EmployeeID IS NULL THEN ifnull(A.UserID, '') "
        "ELSE ifnull(U.LastName, '') || ', ' || ifnull(U.FirstName, '') END AS ComputedBy, "
        "ifnull(A.HospNum, '') AS HospNum, "
        "CASE WHEN EXISTS (SELECT 1 FROM main.tbMedCM C WHERE C.IDNum = A.IDNum) THEN 'True' ELSE 'False' "
        "END "
        "AS CreditMemo "
        "FROM adm A "
        "LEFT JOIN patient_data.tbMaster M INDEXED BY ix_tbMaster_Lists ON M.HospNum = A.HospNum "
        "LEFT JOIN password.tbPasswordMaster U ON U.EmployeeID = A.UserID "
        "WHERE 1 = 1" +
        kSexFilter + SearchFilter(byId, "A.IDNum", Search(Arg(a, 0))) +
        " ORDER BY M.LastName, M.FirstName, A.IDNum";
    return {sql,
            {rt::Value(Search(Arg(a, 0))), rt::Value(Code(Arg(a, 1))), rt::Value(Code(Arg(a, 2))),
             rt::Value(Code(Arg(a, 3)))},
            {}};
}

ProcQuery ComputedListByID(Engine&, const ProcArgs& a) {
    return ComputedList(a, true);
}
ProcQuery ComputedInOutList(Engine&, const ProcArgs& a) {
    return ComputedList(a, false);
}

// The kind of a claim by the form of its number: 1 in-patient (all digits), 2 out-patient (last "B", or
// first "P"), 3 direct filer (last "D"); tested in that order, case-sensitively.
const char* const kKind = "(CASE WHEN MP.IDNum <> '' AND MP.IDNum NOT GLOB '*[^0-9]*' THEN 1 "
                          "WHEN MP.IDNum GLOB '*B' THEN 2 WHEN MP.IDNum GLOB '*D' THEN 3 "
                          "WHEN MP.IDNum GLOB 'P*' THEN 2 ELSE 0 END)";

// Arguments: search, type selector (2 = one member type), the member type's position (= its code), patient
// type (1 in-patient, 2 out-patient, 3 direct filer, other all), 1 = only claims with a posted payment.
// Columns: name, member number, admitted, discharged, admission number, transmittal, refiled.
ProcQuery PostedList(const ProcArgs& a, bool byId) {
    // Every claim is read, from the lists' index of the claims (a fraction of the table's pages), in number
    // order, as the admissions and visits are then found.
    std::string sql =
        std::string("SELECT ") + kName +
        ", ifnull(MP.MemberNumber, '') AS MemberNumber, "
        "ifnull(strftime('%m/%d/%Y', coalesce(P.AdmDate, O.AdmDate, MP.AdmDate)), '') AS Admitted, "
        "ifnull(strftime('%m/%d/%Y', coalesce(P.DcrDate, O.DcrDate, MP.DcrDate)), '') AS Discharged, "
        "MP.IDNum AS IDNum, ifnull(MP.TransmittalNum, '') AS Transmittal, ifnull(MP.RefiledNum, '') AS "
        "Refiled "
        "FROM main.tbMedPatient MP INDEXED BY ix_tbMedPatient_Lists "
        "LEFT JOIN patient_data.tbPatient P INDEXED BY ix_tbPatient_Lists ON P.IDNum = MP.IDNum "
        "LEFT JOIN patient_data.tbOutPatient O INDEXED BY ix_tbOutPatient_Lists ON O.IDNum = MP.IDNum "
        "LEFT JOIN patient_data.tbMaster M INDEXED BY ix_tbMaster_Lists "
        "ON M.HospNum = coalesce(P.HospNum, O.HospNum, MP.HospNum) "
        "WHERE (" +
        kKind + " = 3 OR ifnull(MP.TransmittalNum, '') <> '') AND (?4 NOT IN (1, 2, 3) OR " + kKind +
        " = ?4) AND (?2 <> 2 OR CAST(MP.MemberType AS INTEGER) = ?3) "
        "AND (?5 <> 1 OR EXISTS (SELECT 1 FROM main.tbMedPayment Y WHERE Y.IdNum = MP.IDNum))" +
        SearchFilter(byId, "MP.IDNum", Search(Arg(a, 0))) + " ORDER BY M.LastName, M.FirstName, MP.IDNum";
    return {sql,
            {rt::Value(Search(Arg(a, 0))), rt::Value(Code(Arg(a, 1))), rt::Value(Code(Arg(a, 2))),
             rt::Value(Code(Arg(a, 3))), rt::Value(Code(Arg(a, 4)))},
            {}};
}

ProcQuery PostedListByID(Engine&, const ProcArgs& a) {
    return PostedList(a, true);
}
ProcQuery PostedIPList(Engine&, const ProcArgs& a) {
    return PostedList(a, false);
}

// The transmittal date of a claim tagged for transmittal; no row when it is not tagged.
Recordset PatientTagForTransmittal(Engine& e, const ProcArgs& a) {
    return e.Query(
        "SELECT TransDate FROM main.tbMedPatient WHERE IDNum = ?1 AND ifnull(TagTransmittal, 0) <> 0",
        {rt::Value(Search(Arg(a, 0)))});
}

// Deletes a direct filer's claim: the claim-only record and what hangs on it. Only numbers ending in "D"
// are touched, so a slip can never take an admission's claim with it; payments and logs stay.
Recordset DeleteDirectFiling(Engine& e, const ProcArgs& a) {
    std::string id = Search(Arg(a, 0));
    if (!claims::IsDirectFilerNumber(id)) return {};
    static const char* const tables[] = {"tbMedClaim",       "tbMedDiagnosis",       "tbMedOtherDiagnosis",
                                         "tbMedDoctors",     "tbMedRelationship",    "tbMedConfinementInfo",
                                         "tbMedActual",      "tbMedActual_Package",  "tbMedActualDoctor",
                                         "tbMedSOA",         "tbMedSOADiscount",     "tbMedFooterRemarks",
                                         "tbMedPatientCase", "tbMedAdmMedicareType", "tbMedLateSubmission",
                                         "tbMedForm1",       "tbMedMaternity",       "tbMedPatient"};
    e.Exec("SAVEPOINT DeleteDirectFiling");
    try {
        for (const char* t : tables)
            e.Exec(std::string("DELETE FROM main.") + t + " WHERE IDNum = ?1", {rt::Value(id)});
        e.Exec("RELEASE DeleteDirectFiling");
    } catch (...) {
        e.Exec("ROLLBACK TO DeleteDirectFiling");
        e.Exec("RELEASE DeleteDirectFiling");
        throw;
    }
    return {};
}

} // namespace

void RegisterListProcedures() {
    // One query each: the main window shows their first rows before the rest is read.
    RegisterQueryProcedure("Medic_PatientComputedListInOutByID", ComputedListByID);
    RegisterQueryProcedure("Medic_PatientComputedInOutList", ComputedInOutList);
    RegisterQueryProcedure("Medic_PatientPostedListIPByID", PostedListByID);
    RegisterQueryProcedure("Medic_PatientPostedIPList", PostedIPList);
    RegisterProcedure("Medic_PatientTagForTransmittal", PatientTagForTransmittal);
    RegisterProcedure("Medic_DeleteDirectFiling", DeleteDirectFiling);
}

} // namespace db
