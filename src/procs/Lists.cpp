// The main window's Computed and Posted lists (and the claims they hold, kept in their order, with the
// In-Patient list's admissions), the transmittal tag of their row marks, and the deletion of a direct filer's
// claim from the Posted list.
//
// The lists' meaning: a claim is computed when it has a computation row (tbMedActual) and stays on the
// Computed list until it is posted to a transmittal (tbMedPatient.TransmittalNum). The Posted list holds
// the posted claims and every direct filer's claim (a claim-only record whose number ends in "D").
// Names come from the patient master of the admission's (or the direct filer's) hospital number.
#include <string>
#include <utility>
#include <vector>

#include "claims/AdmissionNumber.h"
#include "claims/ClaimMoney.h"
#include "platform/db/ConnectionSetup.h"
#include "platform/db/Engine.h"
#include "platform/db/RecordStamp.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::Code;

// Keeps again what another program wrote since (below): each kept list calls it before it is read.
void FollowOtherPrograms(Engine& e);

std::string Search(const rt::Value& v) {
    return v.IsNull() ? std::string() : rt::Trim(v.Text());
}

// The patient's name as the lists show it, from the kept row K.
const char* const kName =
    "trim(coalesce(K.LastName, '') || ', ' || coalesce(K.FirstName, '') || ' ' || coalesce(K.MiddleName, '')) "
    "AS PatientName";

// The row marks a list's claim carries after the columns it shows: the tag date of a claim tagged for
// transmittal (null when it is not tagged) and its filed flag (null when it reads zero), read as the one-claim
// look-ups read them.
const char* const kMarks = "K.TagDate AS TagDate, K.Filed AS isFiled ";

// The search matches the start of the admission number (ByID) or of the last name; a blank in it also
// matches an apostrophe of the name (the search boxes turn a typed quote into a blank). An empty search
// matches every name (an absent one reads as empty), so it asks nothing of the rows.
std::string SearchFilter(const SqlDialect& d, bool byId, const char* idColumn, const std::string& search) {
    if (search.empty() && !byId) return "";
    return " AND " + (byId ? d.Like(idColumn, "?1 || '%'")
                           : d.Like(d.Replace("coalesce(K.LastName, '')", "''''", "' '"),
                                    d.Replace("?1", "''''", "' '") + " || '%'"));
}

// Sex code: 2 male, 3 female, anything else everybody.
const char* const kSexFilter = " AND (?2 NOT IN (2, 3) OR K.Sex = CASE ?2 WHEN 2 THEN 'M' ELSE 'F' END)";

// When the claim of a computation row (by its alias) was last computed: its latest log row, kept on the
// computation row as the log is written.
std::string LastComputed(const std::string& alias) {
    return alias + ".LastComputed";
}
// Argument 4 is 1 and the claim was not last computed today. "Today" is the clerk's: ?5 holds the
// workstation's date, the clock the log was written with (a server's clock and session time zone may put
// another day there).
std::string ComputedToday(const SqlDialect& d, const std::string& alias) {
    return "(?4 <> 1 OR " + d.SameDay(LastComputed(alias), "?5") + ")";
}

// Arguments: search, sex code (0-3), patient type (1 in-patient, 2 out-patient, other both),
// 1 = only the claims computed today (the workstation's date, bound as ?5). Columns: name, admission number,
// account, date computed, computed by, hospital number, "True" when the claim has a credit memo, and the row
// marks (kMarks).
ProcQuery ComputedList(const SqlDialect& d, const ProcArgs& a, bool byId) {
    std::string sql =
        // The list is one walk of its kept rows (tbMedListed, List 3) in name order: its first rows come
        // without sorting the rest, the history of posted claims is never read, and what a row shows is in
        // the walked index (who computed it and its credit memo kept with it). The kind not asked for and the
        // claims not computed today (when only those are asked for) are left out.
        std::string("SELECT ") + kName +
        ", K.IDNum AS IDNum, coalesce(K.AccountNum, '') AS AccountNum, "
        "coalesce(" + d.DateText("K.LastComputed") + ", '') AS DateComputed, "
        "coalesce(K.ComputedBy, K.UserID, '') AS ComputedBy, "
        "coalesce(K.HospNum, '') AS HospNum, "
        "CASE WHEN K.CreditMemo = 1 THEN 'True' ELSE 'False' END AS CreditMemo, " +
        kMarks + "FROM main.tbMedListed K" + d.IndexHint("ix_tbMedListed_Order") +
        " WHERE K.List = 3 AND (K.Kind = 1 AND ?3 <> 2 OR K.Kind = 2 AND ?3 <> 1) AND " +
        ComputedToday(d, "K") + kSexFilter + SearchFilter(d, byId, "K.IDNum", Search(Arg(a, 0))) +
        d.OrderUpNullsFirst("K.LastName, K.FirstName, K.IDNum, K.Kind");
    return {sql,
            {rt::Value(Search(Arg(a, 0))), rt::Value(Code(Arg(a, 1))), rt::Value(Code(Arg(a, 2))),
             rt::Value(Code(Arg(a, 3))), rt::Value(rt::DateTime::Now().DatePart())},
            {}};
}

ProcQuery ComputedListByID(Engine& e, const ProcArgs& a) {
    FollowOtherPrograms(e);
    return ComputedList(e.dialect(), a, true);
}
ProcQuery ComputedInOutList(Engine& e, const ProcArgs& a) {
    FollowOtherPrograms(e);
    return ComputedList(e.dialect(), a, false);
}

// The kind of a claim by the form of its number: 1 in-patient (all digits), 2 out-patient (last "B", or
// first "P"), 3 direct filer (last "D"); tested in that order, case-sensitively.
std::string KindOf(const SqlDialect& d, const std::string& id) {
    return "(CASE WHEN " + id + " <> '' AND " + d.Glob(id, "*[^0-9]*", true) + " THEN 1 WHEN " + d.Glob(id, "*B") +
           " THEN 2 WHEN " + d.Glob(id, "*D") + " THEN 3 WHEN " + d.Glob(id, "P*") + " THEN 2 ELSE 0 END)";
}

// Arguments: search, type selector (2 = one member type), the member type's position (= its code), patient
// type (1 in-patient, 2 out-patient, 3 direct filer, other all), 1 = only claims with a posted payment.
// Columns: name, member number, admitted, discharged, admission number, transmittal, refiled, and the row
// marks (kMarks).
ProcQuery PostedList(const SqlDialect& d, const ProcArgs& a, bool byId) {
    // The list is one walk of its kept rows (tbMedListed, List 4) in name order, what a row shows in the
    // walked index; a claim's payments are looked up only when the list asks for the claims with one.
    std::string sql =
        std::string("SELECT ") + kName +
        ", coalesce(K.MemberNumber, '') AS MemberNumber, "
        "coalesce(" + d.DateText("K.AdmDate") + ", '') AS Admitted, "
        "coalesce(" + d.DateText("K.DcrDate") + ", '') AS Discharged, "
        "K.IDNum AS IDNum, coalesce(K.TransmittalNum, '') AS Transmittal, coalesce(K.RefiledNum, '') AS Refiled, " +
        kMarks + "FROM main.tbMedListed K" + d.IndexHint("ix_tbMedListed_Order") +
        " WHERE K.List = 4 AND (?4 NOT IN (1, 2, 3) OR K.ClaimKind = ?4) AND (?2 <> 2 OR " +
        d.LeadingInteger("K.MemberType") +
        " = ?3) "
        "AND (?5 <> 1 OR EXISTS (SELECT 1 FROM main.tbMedPayment Y WHERE Y.IdNum = K.IDNum))" +
        SearchFilter(d, byId, "K.IDNum", Search(Arg(a, 0))) + d.OrderUpNullsFirst("K.LastName, K.FirstName, K.IDNum, K.Kind");
    return {sql,
            {rt::Value(Search(Arg(a, 0))), rt::Value(Code(Arg(a, 1))), rt::Value(Code(Arg(a, 2))),
             rt::Value(Code(Arg(a, 3))), rt::Value(Code(Arg(a, 4)))},
            {}};
}

ProcQuery PostedListByID(Engine& e, const ProcArgs& a) {
    FollowOtherPrograms(e);
    return PostedList(e.dialect(), a, true);
}
ProcQuery PostedIPList(Engine& e, const ProcArgs& a) {
    FollowOtherPrograms(e);
    return PostedList(e.dialect(), a, false);
}

// The transmittal date of a claim tagged for transmittal; no row when it is not tagged.
Recordset PatientTagForTransmittal(Engine& e, const ProcArgs& a) {
    return e.Query(
        "SELECT TransDate FROM main.tbMedPatient WHERE IDNum = ?1 AND coalesce(TagTransmittal, 0) <> 0",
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
    procsupport::Atomically(e, "DeleteDirectFiling", [&] {
        // An entry window that opened the claim before is refused its save, which would make it again.
        RecordStamps::Deleting(e, StampedRecord::Claim(id));
        RecordStamps::Deleting(e, StampedRecord::Form1(id));
        for (const char* t : tables)
            e.Exec(std::string("DELETE FROM main.") + t + " WHERE IDNum = ?1", {rt::Value(id)});
    });
    return {};
}

// ---- the lists' claims kept in their order (tbMedListed) ------------------------------------------------

// The kept rows of the claims `ids` (a query giving IDNum) as they stand: List 3 when the claim is computed by
// a clerk and not posted to a transmittal, for its admission (Kind 1) and for its visit (Kind 2), with that
// patient's name; List 4 when it is posted or a direct filer's, with the name of the admission's patient
// (else the visit's, else the claim's own hospital number's); List 1 (Kind 0) when it is an admission not
// discharged yet whose patient is on file, with his name and its Claim Form 1 mark.
const char* const kKeptColumns =
    "(List, IDNum, Kind, HospNum, LastName, FirstName, MiddleName, Sex, AccountNum, UserID, LastComputed, "
    "MemberNumber, MemberType, AdmDate, DcrDate, TransmittalNum, RefiledNum, TagDate, Filed, HasForm1, ComputedBy, "
    "CreditMemo, ClaimKind)";

// The row marks of the claim record MP as the lists keep them: its transmittal date when its tag is neither
// null nor zero, its filed flag when that is neither null nor zero.
const char* const kKeptMarks = "CASE WHEN MP.TagTransmittal > 0 OR MP.TagTransmittal < 0 THEN MP.TransDate END, "
                               "CASE WHEN MP.isFiled > 0 OR MP.isFiled < 0 THEN MP.isFiled END";

// A claim kept again takes the place of its earlier row.
const char* const kKeptAgain =
    " ON CONFLICT (List, IDNum, Kind) DO UPDATE SET HospNum = excluded.HospNum, LastName = excluded.LastName, "
    "FirstName = excluded.FirstName, MiddleName = excluded.MiddleName, Sex = excluded.Sex, "
    "AccountNum = excluded.AccountNum, UserID = excluded.UserID, LastComputed = excluded.LastComputed, "
    "MemberNumber = excluded.MemberNumber, MemberType = excluded.MemberType, AdmDate = excluded.AdmDate, "
    "DcrDate = excluded.DcrDate, TransmittalNum = excluded.TransmittalNum, RefiledNum = excluded.RefiledNum, "
    "TagDate = excluded.TagDate, Filed = excluded.Filed, HasForm1 = excluded.HasForm1, "
    "ComputedBy = excluded.ComputedBy, CreditMemo = excluded.CreditMemo, ClaimKind = excluded.ClaimKind";

// Who computed a claim as the Computed list shows it, from his user code (an SQL text): his last and first name
// when he is on the users' file, else the code.
std::string KeptComputedBy(const std::string& user) {
    return "coalesce((SELECT coalesce(U.LastName, '') || ', ' || coalesce(U.FirstName, '') FROM "
           "password.tbPasswordMaster U WHERE U.EmployeeID = " + user + " LIMIT 1), " + user + ", '')";
}
// The Computed list's credit-memo mark of a claim: 1 when a credit memo is entered for it.
std::string KeptCreditMemo(const std::string& id) {
    return "CASE WHEN EXISTS (SELECT 1 FROM main.tbMedCM C WHERE C.IDNum = " + id + ") THEN 1 ELSE 0 END";
}

std::string KeptComputed(const SqlDialect& d, const std::string& ids) {
    const std::string join = " " + d.OrderedJoin() + " ";
    const std::string computed = "FROM (" + ids + ") I" + join + "main.tbMedActual X ON X.IDNum = I.IDNum ";
    const std::string listed = claims::ComputedByClerkSql("X") + " AND NOT EXISTS (SELECT 1 FROM main.tbMedPatient MP "
                               "WHERE MP.IDNum = X.IDNum AND coalesce(MP.TransmittalNum, '') <> '')";
    return std::string("INSERT INTO tbMedListed ") + kKeptColumns +
           " SELECT 3, Q.IDNum, Q.Kind, Q.HospNum, M.LastName, M.FirstName, M.MiddleName, M.Sex, Q.AccountNum, "
           "Q.UserID, Q.LastComputed, NULL, NULL, NULL, NULL, NULL, NULL, " + kKeptMarks + ", NULL, " +
           KeptComputedBy("Q.UserID") + ", " + KeptCreditMemo("Q.IDNum") + ", NULL FROM ("
           "SELECT X.IDNum AS IDNum, 1 AS Kind, P.HospNum AS HospNum, P.AccountNum AS AccountNum, "
           "X.UserID AS UserID, X.LastComputed AS LastComputed " +
           computed + d.OrderedJoin() + " patient_data.tbPatient P ON P.IDNum = X.IDNum WHERE " + listed +
           " UNION ALL SELECT X.IDNum, 2, O.HospNum, O.HospNum, X.UserID, X.LastComputed " + computed +
           d.OrderedJoin() + " patient_data.tbOutPatient O ON O.IDNum = X.IDNum WHERE " + listed + ") Q "
           "LEFT JOIN patient_data.tbMaster M ON M.HospNum = Q.HospNum "
           "LEFT JOIN main.tbMedPatient MP ON MP.IDNum = Q.IDNum WHERE TRUE" + kKeptAgain + ";";
}
std::string KeptPosted(const SqlDialect& d, const std::string& ids) {
    return std::string("INSERT INTO tbMedListed ") + kKeptColumns +
           " SELECT 4, MP.IDNum, 0, coalesce(P.HospNum, O.HospNum, MP.HospNum), M.LastName, M.FirstName, "
           "M.MiddleName, M.Sex, NULL, NULL, NULL, MP.MemberNumber, MP.MemberType, "
           "coalesce(P.AdmDate, O.AdmDate, MP.AdmDate), coalesce(P.DcrDate, O.DcrDate, MP.DcrDate), "
           "MP.TransmittalNum, MP.RefiledNum, " + kKeptMarks + ", NULL, NULL, NULL, " + KindOf(d, "MP.IDNum") +
           " FROM (" +
           ids +
           ") I " + d.OrderedJoin() + " main.tbMedPatient MP ON MP.IDNum = I.IDNum "
           "LEFT JOIN patient_data.tbPatient P ON P.IDNum = MP.IDNum "
           "LEFT JOIN patient_data.tbOutPatient O ON O.IDNum = MP.IDNum "
           "LEFT JOIN patient_data.tbMaster M ON M.HospNum = coalesce(P.HospNum, O.HospNum, MP.HospNum) "
           "WHERE " +
           KindOf(d, "MP.IDNum") + " = 3 OR coalesce(MP.TransmittalNum, '') <> ''" + kKeptAgain + ";";
}
// The admission's Claim Form 1 mark as the In-Patient list shows it: 1 when a form is entered for it.
std::string HasForm1(const std::string& id) {
    return "CASE WHEN EXISTS (SELECT 1 FROM main.tbMedForm1 F WHERE F.IDNum = " + id + ") THEN 1 ELSE 0 END";
}
// The In-Patient list's rows of the admissions `admissions` gives (a FROM clause naming them P; `which` more
// conditions on them): those not discharged yet, each with its patient's name (an admission whose patient is
// not on file is not listed).
std::string KeptConfined(const SqlDialect& d, const std::string& admissions, const std::string& which = "") {
    return std::string("INSERT INTO tbMedListed ") + kKeptColumns +
           " SELECT 1, P.IDNum, 0, P.HospNum, M.LastName, M.FirstName, M.MiddleName, M.Sex, P.AccountNum, NULL, "
           "NULL, NULL, NULL, P.AdmDate, P.DcrDate, NULL, NULL, NULL, NULL, " + HasForm1("P.IDNum") +
           ", NULL, NULL, NULL FROM " +
           admissions + " " + d.OrderedJoin() + " patient_data.tbMaster M ON M.HospNum = P.HospNum WHERE "
           "P.DcrDate IS NULL" + which + kKeptAgain + ";";
}
// The In-Patient list's rows of the claims `ids`.
std::string KeptConfinedClaims(const SqlDialect& d, const std::string& ids) {
    return KeptConfined(d, "(" + ids + ") I " + d.OrderedJoin() + " patient_data.tbPatient P ON P.IDNum = I.IDNum");
}
// The claims `ids` kept again from scratch.
std::string KeepAgain(const SqlDialect& d, const std::string& ids) {
    return "DELETE FROM tbMedListed WHERE IDNum IN (" + ids + "); " + KeptComputed(d, ids) + " " + KeptPosted(d, ids) +
           " " + KeptConfinedClaims(d, ids);
}

// ---- what the suite's other programs write ------------------------------------------------------------

// On a data folder the lists' triggers are the program's connection's own (they span two files), so a patient,
// an admission or a visit written by another of the suite's programs (its admission module writes
// Patient_Data, its user module Password) would leave the kept rows as they were. The files' own triggers
// note the keys every program writes (tbWrittenPatients, tbWrittenUsers), and the claims they name are kept
// again before a kept list is read and when a folder is opened. The program's own writes are kept by its own
// triggers in the writing transaction: their notes are dropped as they are made.
struct Noted {
    const char* database; // the file whose triggers note the write
    const char* table;
    const char* updated; // the columns an UPDATE OF names
    const char* note;    // the noted row: (IDNum, HospNum) of tbWrittenPatients, (EmployeeID) of tbWrittenUsers
};
const Noted kNoted[] = {
    {"patient_data", "tbPatient", "IDNum, HospNum, AccountNum, AdmDate, DcrDate", "(%.IDNum, NULL)"},
    {"patient_data", "tbOutPatient", "IDNum, HospNum, AdmDate, DcrDate", "(%.IDNum, NULL)"},
    {"patient_data", "tbMaster", "HospNum, LastName, FirstName, MiddleName, Sex", "(NULL, %.HospNum)"},
    {"password", "tbPasswordMaster", "EmployeeID, LastName, FirstName", "(%.EmployeeID)"},
};

const char* NotesOf(const Noted& n) {
    return std::string_view(n.database) == "password" ? "tbWrittenUsers (EmployeeID)"
                                                    : "tbWrittenPatients (IDNum, HospNum)";
}

// The noted row of the written row (NEW or OLD).
std::string NoteOf(const Noted& n, const char* row) {
    std::string note = n.note;
    note.replace(note.find('%'), 1, row);
    return note;
}

struct NotingTrigger {
    const char* database;
    std::string name, event, table, body;
};

// The files' triggers that note the writes.
std::vector<NotingTrigger> NotingTriggers() {
    std::vector<NotingTrigger> out;
    for (const auto& n : kNoted) {
        const std::string base = std::string("tr_") + n.table + "_Written";
        const std::string into = std::string("INSERT INTO ") + NotesOf(n) + " VALUES ";
        out.push_back({n.database, base + "_i", "INSERT", n.table, into + NoteOf(n, "NEW") + ";"});
        out.push_back({n.database, base + "_d", "DELETE", n.table, into + NoteOf(n, "OLD") + ";"});
        out.push_back({n.database, base + "_u", std::string("UPDATE OF ") + n.updated, n.table,
                       into + NoteOf(n, "OLD") + ", " + NoteOf(n, "NEW") + ";"});
    }
    return out;
}

// The program's own notes dropped as they are made (its own triggers kept the lists already).
std::string OwnNotesDropped(const SqlDialect& d) {
    std::string sql;
    for (const char* notes : {"patient_data.tbWrittenPatients", "password.tbWrittenUsers"}) {
        const std::string table = std::string(notes).substr(std::string_view(notes).find('.') + 1);
        sql += d.Trigger("tr_" + table + "_own", "INSERT", notes,
                         "DELETE FROM " + table + " WHERE " + d.RowId() + " IN (" +
                             d.TriggerKeys("INSERT", d.RowId()) + ");");
    }
    return sql;
}

// Taken first in a save that reads what they note: another program writing them meanwhile is waited for, and
// none is noted between the claims read and the notes removed.
const char* const kNotesLocked =
    "DELETE FROM patient_data.tbWrittenPatients WHERE FALSE; DELETE FROM password.tbWrittenUsers WHERE FALSE;";

// Whether the folder has the tables the notes go to (a schema of its own, an older schema in a test has not).
bool HasNotes(Engine& e) {
    const SqlDialect& d = e.dialect();
    return !e.Query("SELECT 1 WHERE EXISTS (" + d.TableExists("patient_data", "'tbWrittenPatients'") +
                    ") AND EXISTS (" + d.TableExists("password", "'tbWrittenUsers'") + ")")
                .IsEOF();
}

// Whether every noting trigger is in its file as this program makes it.
bool NotingInPlace(Engine& e) {
    const SqlDialect& d = e.dialect();
    std::string sql = "SELECT 1 WHERE TRUE";
    for (const auto& t : NotingTriggers())
        sql += " AND EXISTS (" + d.FileTriggerInPlace(t.database, t.name, t.event, t.table, t.body) + ")";
    return !e.Query(sql).IsEOF();
}

// Lays the noting triggers down in their files (inside the caller's save), each made again from this
// program's text.
void LayNotingTriggers(Engine& e) {
    std::string sql;
    for (const auto& t : NotingTriggers())
        sql += e.dialect().FileTrigger(t.database, t.name, t.event, t.table, t.body);
    e.Exec(sql);
}

// Runs `work` in the transaction the caller began and commits it; on a failure undoes it (a full disk may have
// undone it already) and the failure itself goes on.
template <class Work>
void CommitOrUndo(Engine& e, Work&& work) {
    try {
        work();
        e.Exec("COMMIT");
    } catch (...) {
        if (e.InTransaction()) {
            try {
                e.Exec("ROLLBACK");
            } catch (const Error&) {
            }
        }
        throw;
    }
}

// The claims another program's noted writes touch: an admission or visit written; a patient's admissions,
// visits and claims (listed or not, as he came on file or left it, or renamed); a clerk's computations. None
// of it reads the kept rows, which are made again from it. Only the notes up to ?1 (patients) and ?2 (users)
// by their row number are read: those written after are followed the next time.
std::string NotedClaims(const SqlDialect& d) {
    const std::string patients = "patient_data.tbWrittenPatients W WHERE " + d.RowId("W") + " <= ?1 AND ";
    return "SELECT W.IDNum FROM " + patients + "W.IDNum IS NOT NULL "
           "UNION SELECT P.IDNum FROM patient_data.tbPatient P WHERE P.HospNum IN "
           "(SELECT W.HospNum FROM " + patients + "W.HospNum IS NOT NULL) "
           "UNION SELECT O.IDNum FROM patient_data.tbOutPatient O WHERE O.HospNum IN "
           "(SELECT W.HospNum FROM " + patients + "W.HospNum IS NOT NULL) "
           "UNION SELECT MP.IDNum FROM main.tbMedPatient MP WHERE MP.HospNum IN "
           "(SELECT W.HospNum FROM " + patients + "W.HospNum IS NOT NULL) "
           "UNION SELECT X.IDNum FROM main.tbMedActual X WHERE X.UserID IN "
           "(SELECT U.EmployeeID FROM password.tbWrittenUsers U WHERE " + d.RowId("U") + " <= ?2)";
}

// The notes a follow read and kept the claims of, to be removed (RemoveFollowedNotes): up to the last row
// number read of each file's notes (null when it had none). The connection's own table: it is written in the
// follow's save without a flush of its own, and a program that stops before removing them leaves the notes to
// be followed again, which keeps the same rows.
void RememberFollowedNotes(Engine& e, const rt::Value& patients, const rt::Value& users) {
    e.Exec("CREATE TEMP TABLE IF NOT EXISTS tbFollowedNotes (Patients INTEGER, Users INTEGER)");
    e.Exec("DELETE FROM temp.tbFollowedNotes");
    e.Exec("INSERT INTO temp.tbFollowedNotes (Patients, Users) VALUES (?1, ?2)", {patients, users});
}

// A file's notes and the columns a note names its rows by.
struct Notes {
    const char* table;
    std::vector<const char*> keys;
};
const Notes kPatientNotes{"patient_data.tbWrittenPatients", {"IDNum", "HospNum"}};
const Notes kUserNotes{"password.tbWrittenUsers", {"EmployeeID"}};

// Whether a note names a row (a note blanked by RemoveFollowedNotes names none).
std::string NamesARow(const Notes& n) {
    std::string sql;
    for (const char* k : n.keys)
        sql += std::string(sql.empty() ? "" : " OR ") + k + " IS NOT NULL";
    return "(" + sql + ")";
}

// The statement that blanks a file's notes (those `which` chooses), naming no row any more.
std::string NotesBlanked(const Notes& n, const std::string& which) {
    std::string set;
    for (const char* k : n.keys)
        set += std::string(set.empty() ? "" : ", ") + k + " = NULL";
    return std::string("UPDATE ") + n.table + " SET " + set + " WHERE " + which;
}

// Removes the notes the last follow kept the claims of, each file's in a save of its own (outside the save lock,
// Medicare's, which would make each of these a save of two files): what another program noted since stays for
// the next follow. The last note followed is blanked, not removed: a new note's row number is the highest on
// file plus one, so no note written later ever takes the number of one followed, even when another workstation
// followed and removed the same notes meanwhile (removing them again then removes none written since). Nothing
// when no follow left any.
void RemoveFollowedNotes(Engine& e) {
    if (e.OnServer() || e.InTransaction()) return;
    const SqlDialect& d = e.dialect();
    if (e.Query(d.TableExists("temp", "'tbFollowedNotes'")).IsEOF()) return;
    auto followed = e.Query("SELECT Patients, Users FROM temp.tbFollowedNotes");
    if (followed.IsEOF()) return;
    const rt::Value patients = followed.Fields(0), users = followed.Fields(1);
    auto removeNotes = [&](const Notes& notes, const rt::Value& upTo, bool last) {
        e.Exec("BEGIN");
        CommitOrUndo(e, [&] {
            if (!upTo.IsNull())
                e.Exec(std::string("DELETE FROM ") + notes.table + " WHERE " + d.RowId() + " < ?1; " +
                           NotesBlanked(notes, d.RowId() + " = ?1"),
                       {upTo});
            // Done: the connection's own row goes with the last file's save (no flush of its own).
            if (last) e.Exec("DELETE FROM temp.tbFollowedNotes");
        });
    };
    if (!patients.IsNull()) removeNotes(kPatientNotes, patients, users.IsNull());
    if (!users.IsNull() || patients.IsNull()) removeNotes(kUserNotes, users, true);
}

// Keeps again the claims whose admission, visit, patient or computing clerk another program wrote since they
// were last kept. Nothing on the server (its triggers are the database's own), inside an open transaction (the
// next list read follows them), or when nothing was noted.
//
// The kept rows are written in a save of Medicare alone; the notes followed are removed afterwards, each file's
// in a save of its own (RemoveFollowedNotes): a save that writes several files commits through a super-journal,
// whose flushes to disk cost several times a single file's. A list's first page waits only for the kept rows:
// the main window removes the notes once the list is shown, and a follow whose notes nobody removed has them
// removed by the next follow, before it reads what is noted (so that they are not followed twice).
void FollowOtherPrograms(Engine& e) {
    if (e.OnServer() || e.InTransaction()) return;
    RemoveFollowedNotes(e);
    const SqlDialect& d = e.dialect();
    auto last = e.Query("SELECT (SELECT max(" + d.RowId() + ") FROM " + kPatientNotes.table + " WHERE " +
                        NamesARow(kPatientNotes) + "), (SELECT max(" + d.RowId() + ") FROM " + kUserNotes.table +
                        " WHERE " + NamesARow(kUserNotes) + ")");
    const rt::Value patients = last.Fields(0), users = last.Fields(1);
    if (patients.IsNull() && users.IsNull()) return;
    procsupport::Atomically(e, "FollowOtherPrograms", [&] {
        // The noted claims are worked out once, then each kept list's statement reads them by their key.
        e.Exec("CREATE TEMP TABLE IF NOT EXISTS tbFollowedClaims (IDNum TEXT" + d.CaseInsensitive() + " PRIMARY KEY)");
        e.Exec("DELETE FROM temp.tbFollowedClaims");
        e.Exec("INSERT INTO temp.tbFollowedClaims (IDNum) SELECT N.IDNum FROM (" + NotedClaims(d) +
                   ") N WHERE N.IDNum IS NOT NULL ON CONFLICT (IDNum) DO NOTHING",
               {patients, users});
        e.Exec(KeepAgain(d, "SELECT F.IDNum FROM temp.tbFollowedClaims F") +
               " DELETE FROM temp.tbFollowedClaims;");
        RememberFollowedNotes(e, patients, users);
    });
}

// Follows other programs' writes and removes the notes followed at once (an opening: no list waits).
void FollowOtherProgramsNow(Engine& e) {
    FollowOtherPrograms(e);
    RemoveFollowedNotes(e);
}

// The writes that change what the lists hold: a claim's computation row (who saved it), its claim record
// (posted, direct filer, hospital number), its admission or visit (which patient), and the patient's name.
// Each keeps again the claims its write touched, from scratch; on the server once for each statement, over
// all the claims it wrote (a transmittal's numbering is one statement of hundreds of claims). The triggers
// run in the writing statement's transaction, so a write undone takes its kept rows with it. On the embedded
// engine they are the connection's own (TEMP), as they span Medicare and Patient_Data; on the server, the
// database's own, made from the same texts by the opening that finds them missing or made from other texts.
void KeepListsReady(Engine& e) {
    // A database without the kept table or its marks (a schema of its own, an older schema in a test) has
    // nothing to keep.
    const SqlDialect& d = e.dialect();
    if (e.Query(d.TableExists("'tbMedListedFill'") + " AND " + d.ColumnExists("tbMedListed", "ClaimKind")).IsEOF())
        return;
    struct Watched {
        const char* table;
        const char* columns; // of UPDATE OF
    };
    static const Watched claims[] = {
        {"main.tbMedActual", "IDNum, UserID, LastComputed"},
        {"main.tbMedPatient", "IDNum, HospNum, TransmittalNum, RefiledNum, MemberNumber, MemberType, AdmDate, DcrDate, "
                              "TagTransmittal, TransDate, isFiled"},
        {"patient_data.tbPatient", "IDNum, HospNum, AccountNum, AdmDate, DcrDate"},
        {"patient_data.tbOutPatient", "IDNum, HospNum, AdmDate, DcrDate"}};
    std::vector<SqlDialect::TriggerSource> triggers;
    int n = 0;
    for (const auto& w : claims) {
        const std::string name = "tr_tbMedListed_" + std::to_string(++n);
        const std::string update = std::string("UPDATE OF ") + w.columns;
        for (const auto& [suffix, event] :
             {std::pair<const char*, std::string>{"_i", "INSERT"}, {"_d", "DELETE"}, {"_u", update}})
            triggers.push_back({name + suffix, event, w.table, KeepAgain(d, d.TriggerKeys(event, "IDNum"))});
    }
    // A patient's name, sex (or number) written: what is kept of him with his claims follows.
    auto of = [](const char* column) {
        return std::string(column) + " = (SELECT M." + column +
               " FROM patient_data.tbMaster M WHERE M.HospNum = tbMedListed.HospNum)";
    };
    const std::string names = "UPDATE tbMedListed SET " + of("LastName") + ", " + of("FirstName") + ", " +
                              of("MiddleName") + ", " + of("Sex") + " WHERE HospNum IN (";
    for (const auto& [suffix, event] : {std::pair<const char*, std::string>{"_i", "INSERT"},
                                        {"_d", "DELETE"},
                                        {"_u", "UPDATE OF HospNum, LastName, FirstName, MiddleName, Sex"}})
        triggers.push_back({std::string("tr_tbMedListed_names") + suffix, event, "patient_data.tbMaster",
                            names + d.TriggerKeys(event, "HospNum") + ");"});
    // A patient's record written or removed, or his number changed: his admissions not discharged yet are
    // kept again (an admission is on the In-Patient list while its patient is on file).
    for (const auto& [suffix, event] : {std::pair<const char*, std::string>{"_i", "INSERT"},
                                        {"_d", "DELETE"},
                                        {"_u", "UPDATE OF HospNum"}}) {
        const std::string patients = d.TriggerKeys(event, "HospNum");
        triggers.push_back({std::string("tr_tbMedListed_patients") + suffix, event, "patient_data.tbMaster",
                            "DELETE FROM tbMedListed WHERE List = 1 AND HospNum IN (" + patients + "); " +
                                KeptConfined(d, "patient_data.tbPatient P", " AND P.HospNum IN (" + patients + ")")});
    }
    // A mark of one list's rows taken from another table follows every write to that table: it is worked out
    // again for the rows whose key (`rowKey`) the written rows' `tableKey` names.
    auto markFollows = [&](const std::string& name, const char* table, const std::string& updated,
                           const std::string& set, const char* list, const char* rowKey, const char* tableKey) {
        for (const auto& [suffix, event] : {std::pair<const char*, std::string>{"_i", "INSERT"},
                                            {"_d", "DELETE"},
                                            {"_u", "UPDATE OF " + updated}})
            triggers.push_back({name + suffix, event, table,
                                "UPDATE tbMedListed SET " + set + " WHERE List = " + list + " AND " + rowKey +
                                    " IN (" + d.TriggerKeys(event, tableKey) + ");"});
    };
    // A Claim Form 1 entered or removed: the In-Patient list's mark of its admission follows.
    markFollows("tr_tbMedListed_form1", "main.tbMedForm1", "IDNum", "HasForm1 = " + HasForm1("tbMedListed.IDNum"),
                "1", "IDNum", "IDNum");
    // A credit memo entered or removed: the Computed list's mark of its claim follows.
    markFollows("tr_tbMedListed_cm", "main.tbMedCM", "IDNum", "CreditMemo = " + KeptCreditMemo("tbMedListed.IDNum"),
                "3", "IDNum", "IDNum");
    // A user's name written: the Computed list's name of the claims he computed follows.
    markFollows("tr_tbMedListed_users", "password.tbPasswordMaster", "EmployeeID, LastName, FirstName",
                "ComputedBy = " + KeptComputedBy("tbMedListed.UserID"), "3", "UserID", "EmployeeID");
    std::string sql;
    for (const auto& t : triggers)
        sql += d.Trigger(t.name, t.event, t.table, t.body);
    const bool server = e.OnServer();
    // On a data folder, what other programs write is noted by the files' own triggers (see kNoted).
    const bool notes = !server && HasNotes(e);
    if (!server) e.Exec(notes ? sql + OwnNotesDropped(d) : sql);
    const bool notingInPlace = !notes || NotingInPlace(e);
    // The server's triggers are made again only when one is missing or was made from other texts (an older
    // program's): an opening writes nothing to the server's catalogue otherwise.
    // Asked in one statement: each opening of a workstation asks it.
    const bool inPlace = !e.Query(d.TriggersInPlace(triggers)).IsEOF();

    // The first opening after the table was made fills it for the claims already kept, once (another
    // program opening the folder, or the server, at the same time waits for the save lock and finds it
    // done). The server's triggers are made in the same save, so no workstation writes a claim between a
    // trigger of an older program and the fill.
    // A workstation may not make triggers on the server: they are its owner's, made by the copy tool or its
    // upgrade command of this version.
    if (server && !inPlace && !e.ServerOwner())
        throw Error("The triggers that keep the lists of the database " + e.serverAddress().database +
                        " on the server " + e.serverAddress().host +
                        " were made by another version of the program than this one. Whoever owns the database "
                        "on the server backs it up and runs \"medicare-copy-to-server --upgrade\" of this version "
                        "(see the README's section on several workstations), then start again.",
                    "KeepListsReady");
    const char* const pending = "SELECT 1 FROM main.tbMedListedFill LIMIT 1";
    if (inPlace && notingInPlace && e.Query(pending).IsEOF()) {
        // Another program may have written since this folder was last opened.
        if (notes) FollowOtherProgramsNow(e);
        return;
    }
    e.BeginSave();
    CommitOrUndo(e, [&] {
        if (notes) e.Exec(kNotesLocked);
        if (!inPlace) e.Exec(sql);
        if (!notingInPlace) LayNotingTriggers(e);
        if (!e.Query(pending).IsEOF()) {
            e.Exec("DELETE FROM main.tbMedListed; " +
                   KeptComputed(d, "SELECT A.IDNum FROM main.tbMedActual A WHERE " + claims::ComputedByClerkSql("A")) + " " +
                   KeptPosted(d, "SELECT IDNum FROM main.tbMedPatient") + " " +
                   KeptConfined(d, "patient_data.tbPatient P") +
                   " DELETE FROM main.tbMedListedFill;");
            // Filled from what the files hold now: what was noted is in. The last note is blanked, not removed
            // (see RemoveFollowedNotes).
            if (notes)
                for (const Notes* n : {&kPatientNotes, &kUserNotes})
                    e.Exec(std::string("DELETE FROM ") + n->table + " WHERE " + d.RowId() + " < (SELECT max(" +
                           d.RowId() + ") FROM " + n->table + "); " + NotesBlanked(*n, "TRUE"));
        }
    });
    if (notes) FollowOtherProgramsNow(e);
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
    // The In-Patient list's claim object reads its kept rows with a statement of its own: it calls this first.
    RegisterProcedure("Medic_ListsFollowWrites", [](Engine& e, const ProcArgs&) {
        FollowOtherPrograms(e);
        return Recordset();
    });
    // Called once a kept list is shown: the notes its reading followed are removed (see FollowOtherPrograms).
    RegisterProcedure("Medic_ListsFollowedNotesRemove", [](Engine& e, const ProcArgs&) {
        RemoveFollowedNotes(e);
        return Recordset();
    });
    RegisterConnectionSetup("KeepListsReady", KeepListsReady);
}

} // namespace db
