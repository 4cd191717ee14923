// The main window's Computed and Posted lists (and the claims they hold, kept in their order), the transmittal tag of their row marks, and the deletion
// of a direct filer's claim from the Posted list.
//
// The lists' meaning: a claim is computed when it has a computation row (tbMedActual) and stays on the
// Computed list until it is posted to a transmittal (tbMedPatient.TransmittalNum). The Posted list holds
// the posted claims and every direct filer's claim (a claim-only record whose number ends in "D").
// Names come from the patient master of the admission's (or the direct filer's) hospital number.
#include <string>

#include "claims/AdmissionNumber.h"
#include "platform/db/ConnectionSetup.h"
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
const std::string kComputed = LastComputed("X");

// Arguments: search, sex code (0-3), patient type (1 in-patient, 2 out-patient, other both),
// 1 = only the claims computed today. Columns: name, admission number, account, date computed,
// computed by, hospital number, and "True" when the claim has a credit memo.
ProcQuery ComputedList(const ProcArgs& a, bool byId) {
    std::string sql =
        // The list walks its kept claims (tbMedListed, List 3) in name order: its first rows come without
        // sorting the rest, and the history of posted claims is never read. Each kept claim is read again
        // from its computation row, its admission or visit and its patient as the list shows it, found by
        // number; the kind not asked for, the claims not computed today (when only those are asked for) and
        // any claim posted meanwhile are left out there. The lists' own indexes (INDEXED BY) hold all a
        // list reads of a claim, an admission or a patient. A row no clerk saved (the claim's entry started
        // it for its payers) is no computation yet.
        std::string("SELECT ") + kName +
        ", X.IDNum AS IDNum, "
        "CASE K.Kind WHEN 1 THEN ifnull(P.AccountNum, '') ELSE ifnull(O.HospNum, '') END AS AccountNum, "
        "ifnull(strftime('%m/%d/%Y', " +
        kComputed +
        "), '') AS DateComputed, "
        "CASE WHEN U.EmployeeID IS NULL THEN ifnull(X.UserID, '') "
        "ELSE ifnull(U.LastName, '') || ', ' || ifnull(U.FirstName, '') END AS ComputedBy, "
        "ifnull(CASE K.Kind WHEN 1 THEN P.HospNum ELSE O.HospNum END, '') AS HospNum, "
        "CASE WHEN EXISTS (SELECT 1 FROM main.tbMedCM C WHERE C.IDNum = X.IDNum) THEN 'True' ELSE 'False' "
        "END "
        "AS CreditMemo "
        "FROM main.tbMedListed K INDEXED BY ix_tbMedListed_Order "
        "CROSS JOIN main.tbMedActual X ON X.IDNum = K.IDNum "
        "LEFT JOIN patient_data.tbPatient P INDEXED BY ix_tbPatient_Lists ON K.Kind = 1 AND P.IDNum = K.IDNum "
        "LEFT JOIN patient_data.tbOutPatient O INDEXED BY ix_tbOutPatient_Lists "
        "ON K.Kind = 2 AND O.IDNum = K.IDNum "
        "LEFT JOIN patient_data.tbMaster M INDEXED BY ix_tbMaster_Lists "
        "ON M.HospNum = CASE K.Kind WHEN 1 THEN P.HospNum ELSE O.HospNum END "
        "LEFT JOIN password.tbPasswordMaster U ON U.EmployeeID = X.UserID "
        "WHERE K.List = 3 AND (K.Kind = 1 AND ?3 <> 2 AND P.IDNum IS NOT NULL OR K.Kind = 2 AND ?3 <> 1 AND "
        "O.IDNum IS NOT NULL) AND ifnull(X.UserID, '') <> '' AND " +
        ComputedToday("X") +
        " AND NOT EXISTS (SELECT 1 FROM main.tbMedPatient MP INDEXED BY ix_tbMedPatient_Lists "
        "WHERE MP.IDNum = X.IDNum AND ifnull(MP.TransmittalNum, '') <> '')" +
        kSexFilter + SearchFilter(byId, "K.IDNum", Search(Arg(a, 0))) +
        " ORDER BY K.LastName, K.FirstName, K.IDNum, K.Kind";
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
    // The list walks its kept claims (tbMedListed, List 4) in name order, each read again from the lists'
    // index of the claims as the admissions and visits are then found.
    std::string sql =
        std::string("SELECT ") + kName +
        ", ifnull(MP.MemberNumber, '') AS MemberNumber, "
        "ifnull(strftime('%m/%d/%Y', coalesce(P.AdmDate, O.AdmDate, MP.AdmDate)), '') AS Admitted, "
        "ifnull(strftime('%m/%d/%Y', coalesce(P.DcrDate, O.DcrDate, MP.DcrDate)), '') AS Discharged, "
        "MP.IDNum AS IDNum, ifnull(MP.TransmittalNum, '') AS Transmittal, ifnull(MP.RefiledNum, '') AS "
        "Refiled "
        "FROM main.tbMedListed K INDEXED BY ix_tbMedListed_Order "
        "CROSS JOIN main.tbMedPatient MP INDEXED BY ix_tbMedPatient_Lists ON MP.IDNum = K.IDNum "
        "LEFT JOIN patient_data.tbPatient P INDEXED BY ix_tbPatient_Lists ON P.IDNum = MP.IDNum "
        "LEFT JOIN patient_data.tbOutPatient O INDEXED BY ix_tbOutPatient_Lists ON O.IDNum = MP.IDNum "
        "LEFT JOIN patient_data.tbMaster M INDEXED BY ix_tbMaster_Lists "
        "ON M.HospNum = coalesce(P.HospNum, O.HospNum, MP.HospNum) "
        "WHERE K.List = 4 AND (" +
        kKind + " = 3 OR ifnull(MP.TransmittalNum, '') <> '') AND (?4 NOT IN (1, 2, 3) OR " + kKind +
        " = ?4) AND (?2 <> 2 OR CAST(MP.MemberType AS INTEGER) = ?3) "
        "AND (?5 <> 1 OR EXISTS (SELECT 1 FROM main.tbMedPayment Y WHERE Y.IdNum = MP.IDNum))" +
        SearchFilter(byId, "K.IDNum", Search(Arg(a, 0))) + " ORDER BY K.LastName, K.FirstName, K.IDNum, K.Kind";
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

// ---- the lists' claims kept in their order (tbMedListed) ------------------------------------------------

// The kept rows of the claims `ids` (a query giving IDNum) as they stand: List 3 when the claim is computed by
// a clerk and not posted to a transmittal, for its admission (Kind 1) and for its visit (Kind 2), with that
// patient's name; List 4 when it is posted or a direct filer's, with the name of the admission's patient
// (else the visit's, else the claim's own hospital number's).
std::string KeptComputed(const std::string& ids) {
    const std::string computed =
        "FROM (" + ids + ") I CROSS JOIN main.tbMedActual X ON X.IDNum = I.IDNum ";
    const std::string listed = "ifnull(X.UserID, '') <> '' AND NOT EXISTS (SELECT 1 FROM main.tbMedPatient MP "
                               "WHERE MP.IDNum = X.IDNum AND ifnull(MP.TransmittalNum, '') <> '')";
    return "INSERT OR REPLACE INTO tbMedListed (List, IDNum, Kind, HospNum, LastName, FirstName) "
           "SELECT 3, Q.IDNum, Q.Kind, Q.HospNum, M.LastName, M.FirstName FROM ("
           "SELECT X.IDNum AS IDNum, 1 AS Kind, P.HospNum AS HospNum " + computed +
           "CROSS JOIN patient_data.tbPatient P ON P.IDNum = X.IDNum WHERE " + listed +
           " UNION ALL SELECT X.IDNum, 2, O.HospNum " + computed +
           "CROSS JOIN patient_data.tbOutPatient O ON O.IDNum = X.IDNum WHERE " + listed + ") Q "
           "LEFT JOIN patient_data.tbMaster M ON M.HospNum = Q.HospNum;";
}
std::string KeptPosted(const std::string& ids) {
    return std::string("INSERT OR REPLACE INTO tbMedListed (List, IDNum, Kind, HospNum, LastName, FirstName) "
                       "SELECT 4, MP.IDNum, 0, coalesce(P.HospNum, O.HospNum, MP.HospNum), M.LastName, M.FirstName "
                       "FROM (") +
           ids +
           ") I CROSS JOIN main.tbMedPatient MP ON MP.IDNum = I.IDNum "
           "LEFT JOIN patient_data.tbPatient P ON P.IDNum = MP.IDNum "
           "LEFT JOIN patient_data.tbOutPatient O ON O.IDNum = MP.IDNum "
           "LEFT JOIN patient_data.tbMaster M ON M.HospNum = coalesce(P.HospNum, O.HospNum, MP.HospNum) "
           "WHERE " +
           kKind + " = 3 OR ifnull(MP.TransmittalNum, '') <> '';";
}
// The claims `ids` kept again from scratch.
std::string KeepAgain(const std::string& ids) {
    return "DELETE FROM tbMedListed WHERE IDNum IN (" + ids + "); " + KeptComputed(ids) + " " + KeptPosted(ids);
}

// The writes that change what the lists hold: a claim's computation row (who saved it), its claim record
// (posted, direct filer, hospital number), its admission or visit (which patient), and the patient's name.
// The triggers are the connection's own (TEMP), as they span Medicare and Patient_Data; they run in the
// writing statement's transaction, so a write undone takes its kept rows with it.
void KeepListsReady(Engine& e) {
    // A database without the kept table (a schema of its own, an older schema in a test) has nothing to keep.
    if (e.Query("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = 'tbMedListedFill'").IsEOF())
        return;
    struct Watched {
        const char* table;
        const char* columns; // of UPDATE OF
    };
    static const Watched claims[] = {{"main.tbMedActual", "IDNum, UserID"},
                                     {"main.tbMedPatient", "IDNum, HospNum, TransmittalNum"},
                                     {"patient_data.tbPatient", "IDNum, HospNum"},
                                     {"patient_data.tbOutPatient", "IDNum, HospNum"}};
    std::string sql;
    int n = 0;
    for (const auto& w : claims) {
        const std::string name = "tr_tbMedListed_" + std::to_string(++n);
        sql += "CREATE TEMP TRIGGER IF NOT EXISTS " + name + "_i AFTER INSERT ON " + w.table + " BEGIN " +
               KeepAgain("SELECT NEW.IDNum AS IDNum") + " END; ";
        sql += "CREATE TEMP TRIGGER IF NOT EXISTS " + name + "_d AFTER DELETE ON " + w.table + " BEGIN " +
               KeepAgain("SELECT OLD.IDNum AS IDNum") + " END; ";
        sql += "CREATE TEMP TRIGGER IF NOT EXISTS " + name + "_u AFTER UPDATE OF " + w.columns + " ON " +
               w.table + " BEGIN " + KeepAgain("SELECT OLD.IDNum AS IDNum UNION SELECT NEW.IDNum") + " END; ";
    }
    // A patient's name (or number) written: the kept names of his claims follow.
    const std::string names =
        "UPDATE tbMedListed SET LastName = (SELECT M.LastName FROM patient_data.tbMaster M "
        "WHERE M.HospNum = tbMedListed.HospNum), FirstName = (SELECT M.FirstName FROM patient_data.tbMaster M "
        "WHERE M.HospNum = tbMedListed.HospNum) WHERE HospNum IN ";
    sql += "CREATE TEMP TRIGGER IF NOT EXISTS tr_tbMedListed_names_i AFTER INSERT ON patient_data.tbMaster BEGIN " +
           names + "(NEW.HospNum); END; ";
    sql += "CREATE TEMP TRIGGER IF NOT EXISTS tr_tbMedListed_names_d AFTER DELETE ON patient_data.tbMaster BEGIN " +
           names + "(OLD.HospNum); END; ";
    sql += "CREATE TEMP TRIGGER IF NOT EXISTS tr_tbMedListed_names_u AFTER UPDATE OF HospNum, LastName, FirstName "
           "ON patient_data.tbMaster BEGIN " +
           names + "(OLD.HospNum, NEW.HospNum); END;";
    e.Exec(sql);

    // The first opening after the table was made fills it for the claims already kept, once (another
    // program opening the folder at the same time waits for the write lock and finds it done).
    if (e.Query("SELECT 1 FROM main.tbMedListedFill LIMIT 1").IsEOF()) return;
    e.Exec("BEGIN IMMEDIATE");
    try {
        if (!e.Query("SELECT 1 FROM main.tbMedListedFill LIMIT 1").IsEOF()) {
            e.Exec("DELETE FROM main.tbMedListed; " +
                   KeptComputed("SELECT IDNum FROM main.tbMedActual WHERE ifnull(UserID, '') <> ''") + " " +
                   KeptPosted("SELECT IDNum FROM main.tbMedPatient") + " DELETE FROM main.tbMedListedFill;");
        }
        e.Exec("COMMIT");
    } catch (...) {
        e.Exec("ROLLBACK");
        throw;
    }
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
    RegisterConnectionSetup("KeepListsReady", KeepListsReady);
}

} // namespace db
