// The transmittal procedures: recording a claim on a transmittal and taking it off again, the removal
// log, the letter hand-over, the index number of a batch, and the lists of the claims transmitted on a
// day that the transmittal window shows.
//
// What makes one transmittal: the day of TransDate (RefiledDate for a refiled one), the member type (the
// case-type group at the hospitals that list case types), the view code (TransBatch / RefiledBatch, null
// read as 1), the batch letter (BatchType, null read as 'O') and the tag (TagTransmittal / TagRefiled).
#include <cstdio>
#include <set>
#include <string>

#include "claims/TransmittalCodes.h"
#include "platform/db/Engine.h"
#include "platform/db/SqlDialect.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::Code;
using procsupport::DateArg;
using procsupport::ExpectArguments;
using procsupport::Trimmed;

// A flag sent as the bare words True / False or as a digit.
bool Flag(const rt::Value& v) {
    if (v.IsNull()) return false;
    if (const bool* b = v.AsBoolean()) return *b;
    const std::string t = rt::Trim(v.Text());
    if (rt::UCase(t) == "TRUE") return true;
    if (rt::UCase(t) == "FALSE" || t.empty()) return false;
    return rt::IsNumeric(t) && rt::Val(t) != 0;
}

// The day of a date argument, as the ISO text the tables hold; refused when there is no date.
std::string Day(const ProcArgs& a, std::size_t i, const char* procedure) {
    auto d = DateArg(a, i, procedure);
    if (!d) throw Error("A transmittal date is required.", procedure);
    return rt::DateTime::FromParts(d->Year(), d->Month(), d->Day()).ToIso();
}

// The columns of the ordinary or of the refiled transmittal.
struct TransmittalColumns {
    const char* number;
    const char* date;
    const char* tag;
    const char* batch;
};
constexpr TransmittalColumns kOrdinary{"TransmittalNum", "TransDate", "TagTransmittal", "TransBatch"};
constexpr TransmittalColumns kRefiled{"RefiledNum", "RefiledDate", "TagRefiled", "RefiledBatch"};

// The admission numbers of the arguments from `from` on, each once (as the tables compare them: case aside),
// as a JSON array of one-item rows for the statements to read as the table of ListedClaims; "" for none.
std::string ClaimList(const ProcArgs& a, std::size_t from) {
    std::string json;
    std::set<std::string> seen;
    for (std::size_t i = from; i < a.size(); ++i) {
        const std::string id = Trimmed(a, i);
        if (id.empty() || !seen.insert(rt::UCase(id)).second) continue;
        json += json.empty() ? "[[" : ",[";
        procsupport::AppendJsonText(json, id);
        json += ']';
    }
    return json.empty() ? json : json + "]";
}

// The claims of the JSON list in parameter ?1 as a table (Ord: their place in the list, IDNum).
std::string ListedClaims(const SqlDialect& d) {
    return "(SELECT " + d.JsonRowNumber("J") + " AS Ord, " + d.JsonText("J", 0) + " AS IDNum FROM " +
           d.JsonRows("?1", "J") + ")";
}

// What a recording writes besides the transmittal's day, view code and batch letter: the transmittal's number
// (on every listed claim, or on those without one) and the index number.
struct Numbers {
    std::string number;        // none when empty
    bool everyClaim = true;    // else only the claims without a number take it
    bool index = false;        // the index number is written (empty too)
    std::string indexNumber;
};

// Records the listed claims (ClaimList) on the transmittal of that day, view code and batch letter, with the
// numbers given, and takes them out of the work table of claims waiting for one: two statements, and a
// single write of each claim, whose kept list rows follow it once.
void RecordOnTransmittal(Engine& e, const std::string& claims, const ProcArgs& a, std::size_t user,
                         std::size_t date, std::size_t refiledAt, std::size_t viewAt, std::size_t batchAt,
                         const Numbers& numbers, const char* procedure) {
    const bool refiled = Flag(Arg(a, refiledAt));
    const TransmittalColumns& c = refiled ? kRefiled : kOrdinary;
    const std::string day = Day(a, date, procedure);
    std::int64_t view = Code(Arg(a, viewAt));
    if (view < 1 || view > 4) view = 1;
    std::string batch = rt::UCase(Trimmed(a, batchAt));
    if (batch.empty()) batch = "O";
    if (claims.empty()) return;
    const std::string listed = "(SELECT IDNum FROM " + ListedClaims(e.dialect()) + " L)";
    std::string set = std::string(c.date) + " = ?2, " + c.tag + " = 1, " + c.batch +
                      " = ?3, BatchType = ?4, TransUserID = ?5";
    if (!numbers.number.empty())
        set += std::string(", ") + c.number + " = " +
               (numbers.everyClaim ? std::string("?6")
                                   : std::string("CASE WHEN trim(coalesce(") + c.number + ", '')) = '' THEN ?6 ELSE " +
                                         c.number + " END");
    if (numbers.index) set += ", IndexNumber = ?7";
    // A refiled transmittal answers the claim's return: it waits no more until it is returned again.
    if (refiled) set += ", RTHWaiting = 0";
    e.Exec("UPDATE main.tbMedPatient SET " + set + " WHERE IDNum IN " + listed,
           {rt::Value(claims), rt::Value(day), rt::Value(view), rt::Value(batch), rt::Value(Trimmed(a, user)),
            rt::Value(numbers.number), rt::Value(numbers.indexNumber)});
    e.Exec("DELETE FROM main.Medic_DumpTransmittal WHERE IDNum IN " + listed + " AND coalesce(isRefiled, '0') = ?2",
           {rt::Value(claims), rt::Value(std::string(refiled ? "1" : "0"))});
}

// Records the claim on the transmittal of that day, view code and batch letter, and takes it out of the
// work table of claims waiting for one. Arguments: admission number, user, date, refiled, view code,
// batch letter.
Recordset UpdateTransmittal(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 6, "Medic_UpdateTransmittal");
    if (Trimmed(a, 0).empty()) return {};
    RecordOnTransmittal(e, ClaimList({Arg(a, 0)}, 0), a, 1, 2, 3, 4, 5, {}, "Medic_UpdateTransmittal");
    return {};
}

// The same for every claim of a transmittal at once, with its numbers. Arguments: user, date, refiled, view
// code, batch letter, the transmittal's number (empty: none written), 1 when every claim takes it (0: only
// the claims without one), 1 when the index number is written, the index number, then the admission numbers.
Recordset UpdateTransmittalList(Engine& e, const ProcArgs& a) {
    constexpr std::size_t kHead = 9;
    if (a.size() < kHead) ExpectArguments(a, kHead, "Medic_UpdateTransmittalList");
    Numbers numbers;
    numbers.number = Trimmed(a, 5);
    numbers.everyClaim = Flag(Arg(a, 6));
    numbers.index = Flag(Arg(a, 7));
    numbers.indexNumber = Trimmed(a, 8);
    RecordOnTransmittal(e, ClaimList(a, kHead), a, 0, 1, 2, 3, 4, numbers, "Medic_UpdateTransmittalList");
    return {};
}

// Takes the claim off its transmittal (the refiled one with 1): number, day, tag and view code cleared,
// and out of the work table. The batch letter stays for the other transmittal of the claim.
Recordset DeleteTransmittal(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 2, "Medic_DeleteTransmittal");
    const std::string id = Trimmed(a, 0);
    if (id.empty()) return {}; // no claim named: nothing to take off
    const bool refiled = Flag(Arg(a, 1));
    const TransmittalColumns& c = refiled ? kRefiled : kOrdinary;
    e.Exec(std::string("UPDATE main.tbMedPatient SET ") + c.number + " = NULL, " + c.date + " = NULL, " + c.tag +
               " = 0, " + c.batch + " = NULL" +
               // Off its refiled transmittal, a returned claim waits to be refiled again.
               (refiled ? ", RTHWaiting = CASE WHEN coalesce(istagrth, 0) = 1 THEN 1 ELSE RTHWaiting END"
                        : ", IndexNumber = NULL") +
               " WHERE IDNum = ?1",
           {rt::Value(id)});
    e.Exec("DELETE FROM main.Medic_DumpTransmittal WHERE IDNum = ?1 AND coalesce(isRefiled, '0') = ?2",
           {rt::Value(id), rt::Value(std::string(refiled ? "1" : "0"))});
    return {};
}

// The removal log: who took the claim off which transmittal, and when.
Recordset DeleteTransmittalLogs(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 3, "Medic_DeleteTransmittalLogs");
    if (Trimmed(a, 0).empty()) return {};
    const bool refiled = Flag(Arg(a, 2));
    e.Exec("INSERT INTO main.tbMedTransmittalLogs (IDNum, UserID, Remarks, TransDate) VALUES (?1, ?2, ?3, " +
               e.dialect().LocalNowMillis() + ")",
           {rt::Value(Trimmed(a, 0)), rt::Value(Trimmed(a, 1)),
            rt::Value(std::string(refiled ? "Deleted from refiled transmittal" : "Deleted from transmittal"))});
    return {};
}

// Hands the listed claims (ClaimList) to the letter of this user and date, in the order listed. One row per
// claim, user and date: handing a claim over again (the letter generated twice) replaces its row rather than
// listing the claim twice on the letter.
void HandToLetter(Engine& e, const std::string& claims, const std::string& user, const std::string& day,
                  bool refiled) {
    if (claims.empty()) return;
    e.Exec("DELETE FROM main.tbMedTransmittalLetter WHERE UserID = ?2 AND TransDate = ?3 AND IDNum IN (SELECT IDNum "
           "FROM " + ListedClaims(e.dialect()) + " L)",
           {rt::Value(claims), rt::Value(user), rt::Value(day)});
    e.Exec(std::string("INSERT INTO main.tbMedTransmittalLetter (UserID, TransDate, TransmittalNum, IDNum, "
                       "PatientName, MemberName, PackageID, isRefiled) "
                       "SELECT ?2, ?3, coalesce(MP.") +
               (refiled ? kRefiled.number : kOrdinary.number) +
               ", ''), MP.IDNum, trim(coalesce(MP.LastName, '') || ', ' || coalesce(MP.FirstName, '') || ' ' || "
               "coalesce(MP.MiddleName, '')), trim(coalesce(MM.LastName, '') || ', ' || coalesce(MM.FirstName, '') || "
               "' ' || coalesce(MM.MiddleName, '')), coalesce(A.PackageID, '1'), ?4 "
               "FROM " + ListedClaims(e.dialect()) + " L JOIN main.tbMedPatient MP ON MP.IDNum = L.IDNum "
               "LEFT JOIN main.tbMedMember MM ON MM.MemberNumber = MP.MemberNumber "
               "LEFT JOIN main.tbMedActual A ON A.IDNum = MP.IDNum ORDER BY L.Ord",
           {rt::Value(claims), rt::Value(user), rt::Value(day), rt::Value(std::string(refiled ? "1" : "0"))});
}

// Hands the claim to the letter of this user and date. Arguments: admission number, user, date, refiled,
// view code.
Recordset InsertTransmittal(Engine& e, const ProcArgs& a, const char* procedure) {
    ExpectArguments(a, 5, procedure);
    const std::string day = Day(a, 2, procedure);
    HandToLetter(e, ClaimList({Arg(a, 0)}, 0), Trimmed(a, 1), day, Flag(Arg(a, 3)));
    return {};
}

Recordset InsertTransmittalNew(Engine& e, const ProcArgs& a) {
    return InsertTransmittal(e, a, "Medic_InsertTransmittal");
}

Recordset InsertTransmittalReprint(Engine& e, const ProcArgs& a) {
    return InsertTransmittal(e, a, "Medic_InsertTransmittal_Reprint");
}

// The same for every claim of a transmittal at once. Arguments: user, date, refiled, view code, then the
// admission numbers.
Recordset InsertTransmittalList(Engine& e, const ProcArgs& a) {
    if (a.size() < 4) ExpectArguments(a, 4, "Medic_InsertTransmittalList");
    const std::string day = Day(a, 1, "Medic_InsertTransmittalList");
    HandToLetter(e, ClaimList(a, 4), Trimmed(a, 0), day, Flag(Arg(a, 2)));
    return {};
}

// A new index number for the day: "yyyyMMdd-n", one more than the highest of that day on any claim.
Recordset GetIndexNumber(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 1, "Medic_GetIndexNumber");
    auto d = DateArg(a, 0, "Medic_GetIndexNumber");
    if (!d) throw Error("A transmittal date is required.", "Medic_GetIndexNumber");
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%04d%02d%02d-", d->Year(), d->Month(), d->Day());
    return e.Query("SELECT ?1 || (coalesce(max(" + e.dialect().LeadingInteger("substr(IndexNumber, 10)") +
                       "), 0) + 1) AS IndexNumber FROM main.tbMedPatient WHERE " +
                       e.dialect().Like("IndexNumber", "?1 || '%'"),
                   {rt::Value(std::string(prefix))});
}

// ---- The lists of the transmittal window ----------------------------------------------------------------

enum class ListScope { ByView, All, InPatient, OutPatient, FeeService, CaseRate };

struct ListKind {
    ListScope scope;
    bool refiled;
    bool caseType; // the member-type argument is a case-type group
};

// The case-type groups: 1 no operation, 2 an operation (but not a member-type-5 fee-for-service claim),
// any other an operation on a member-type-5 fee-for-service claim.
std::string CaseTypeGroup(std::int64_t group) {
    const std::string operation = "(EXISTS (SELECT 1 FROM station.tbORMasterFile O WHERE O.IdNum = MP.IDNum) OR "
                                  "coalesce(C.ActualOR, 0) > 0)";
    if (group == 1) return "NOT " + operation;
    if (group == 2)
        return operation + " AND (coalesce(MP.MemberType, '1') <> '5' OR coalesce(A.PackageID, '1') <> '1')";
    return operation + " AND coalesce(MP.MemberType, '1') = '5' AND coalesce(A.PackageID, '1') = '1'";
}

// Arguments: date, member type (or case-type group), order ("0" by name), view code, batch letter, and at
// the hospital that groups by member category its sub-type letter. Columns: admission number, patient,
// member, transmittal number. The fee-for-service list also holds the fee-for-service claims of the
// member type waiting in the work table, after the transmitted ones; given a sixth argument, the clerk,
// only those on that clerk's work list (and those that waited before work lists had a clerk).
Recordset TransmittalList(Engine& e, const ProcArgs& a, const ListKind& k, const char* procedure) {
    if (a.size() != 5 && a.size() != 6) ExpectArguments(a, 5, procedure);
    const TransmittalColumns& c = k.refiled ? kRefiled : kOrdinary;
    const std::string day = Day(a, 0, procedure);
    const std::string next = rt::DateTime::FromIso(day).AddDays(1).ToIso();
    const std::string memberType = Trimmed(a, 1);
    const bool byName = Trimmed(a, 2) == "0";
    std::int64_t view = Code(Arg(a, 3));
    std::string batch = rt::UCase(Trimmed(a, 4));
    if (batch.empty()) batch = "O";
    // The fee-for-service list's sixth argument is the clerk whose work list it also shows; elsewhere it is
    // the member sub-type letter.
    const bool byClerk = k.scope == ListScope::FeeService && a.size() == 6;
    // An empty sub-type letter is a member type without categories: its claims of every category.
    const bool bySubType = a.size() == 6 && !byClerk && !Trimmed(a, 5).empty();

    const std::string name = "trim(coalesce(MP.LastName, '') || ', ' || coalesce(MP.FirstName, '') || ' ' || "
                             "coalesce(MP.MiddleName, ''))";
    const std::string member = "trim(coalesce(MM.LastName, '') || ', ' || coalesce(MM.FirstName, '') || ' ' || "
                               "coalesce(MM.MiddleName, ''))";
    const std::string from = "FROM main.tbMedPatient MP LEFT JOIN main.tbMedMember MM ON MM.MemberNumber = "
                             "MP.MemberNumber LEFT JOIN main.tbMedActual A ON A.IDNum = MP.IDNum "
                             "LEFT JOIN main.tbMedClaim C ON C.IDNum = MP.IDNum ";
    const std::string group = k.caseType ? "(" + CaseTypeGroup(Code(rt::Value(memberType))) + ")"
                                         : "coalesce(MP.MemberType, '1') = ?1";
    const std::string inPatient = "(MP.IDNum <> '' AND " + e.dialect().Glob("MP.IDNum", "*[^0-9]*", true) + ")";
    std::string scope;
    switch (k.scope) {
    case ListScope::InPatient:
        scope = " AND " + inPatient;
        break;
    case ListScope::OutPatient:
        scope = " AND NOT " + inPatient;
        break;
    case ListScope::FeeService:
        scope = " AND coalesce(A.PackageID, '1') = '1'";
        break;
    case ListScope::CaseRate:
        scope = " AND coalesce(A.PackageID, '1') <> '1'";
        break;
    default:
        break;
    }
    std::string sql =
        "SELECT IDNum, PatientName, MemberName, Number FROM (SELECT MP.IDNum AS IDNum, " + name +
        " AS PatientName, " + member + " AS MemberName, coalesce(MP." + c.number + ", '') AS Number, 0 AS Part " +
        from + "WHERE MP." + c.date + " >= ?2 AND MP." + c.date + " < ?3 AND coalesce(MP." + c.tag +
        ", 0) = 1 AND coalesce(MP." + c.batch + ", 1) = ?4 AND coalesce(MP.BatchType, 'O') = ?5 AND " + group + scope +
        (bySubType ? " AND coalesce(MP.TransMemberType, '') = ?6" : "") +
        // A claim on the day's TB-DOTS transmittal is on that letter, not on the ordinary one.
        (k.refiled ? "" : " AND NOT " + claims::OnTBDotsTransmittalCondition("MP."));
    if (k.scope == ListScope::FeeService && !k.refiled)
        sql += " UNION ALL SELECT MP.IDNum, " + name + ", " + member + ", '', 1 " + from +
               "JOIN main.Medic_DumpTransmittal W ON W.IDNum = MP.IDNum WHERE coalesce(W.PackageID, '1') = '1' AND "
               "coalesce(W.isRefiled, '0') = '0' AND coalesce(W.MemberType, '') = ?1 AND coalesce(MP.TagTransmittal, 0) "
               "<> 1" +
               std::string(byClerk ? " AND (coalesce(W.UserID, '') = '' OR W.UserID = ?7)" : "");
    sql += std::string(") L ORDER BY Part, ") + (byName ? "PatientName, IDNum" : "IDNum");
    return e.Query(sql, {rt::Value(memberType), rt::Value(day), rt::Value(next), rt::Value(view),
                         rt::Value(batch), rt::Value(bySubType ? Trimmed(a, 5) : std::string()),
                         rt::Value(byClerk ? Trimmed(a, 5) : std::string())});
}

template <ListScope S, bool Refiled, bool CaseType> Recordset List(Engine& e, const ProcArgs& a) {
    return TransmittalList(e, a, {S, Refiled, CaseType}, "MedicTransmittal_List");
}

// The claims of one batch of a day: date, member type (a case-type group for the case-type variant),
// patient type, batch letter, transmittal number (empty: the claims of the day still without one),
// refiled, and at the hospital that groups by member category the member sub-type letter. The patient
// type 0 and an empty batch letter take every claim. Columns, read by position: admission number,
// patient, confinement, member number, member name, "1" for a fee-for-service claim, tracking number,
// member type.
Recordset ListByBatch(Engine& e, const ProcArgs& a, bool caseType, bool refiledList, const char* procedure) {
    if (a.size() != 6 && a.size() != 7) ExpectArguments(a, 6, procedure);
    const bool refiled = refiledList || Flag(Arg(a, 5));
    const TransmittalColumns& c = refiled ? kRefiled : kOrdinary;
    const std::string day = Day(a, 0, procedure);
    const std::string next = rt::DateTime::FromIso(day).AddDays(1).ToIso();
    const std::string memberType = Trimmed(a, 1);
    const std::int64_t patientType = Code(Arg(a, 2));
    const std::string batch = rt::UCase(Trimmed(a, 3));
    const std::string number = Trimmed(a, 4);
    const std::string group = caseType ? "(" + CaseTypeGroup(Code(rt::Value(memberType))) + ")"
                                       : "coalesce(MP.MemberType, '1') = ?1";
    std::string sql =
        "SELECT MP.IDNum, trim(coalesce(MP.LastName, '') || ', ' || coalesce(MP.FirstName, '') || ' ' || "
        "coalesce(MP.MiddleName, '')) AS PatientName, coalesce(" + e.dialect().DateText("MP.AdmDate") + ", '') || ' - ' || "
        "coalesce(" + e.dialect().DateText("MP.DcrDate") + ", '') AS Confinement, coalesce(MP.MemberNumber, '') AS MemberNumber, "
        "trim(coalesce(MM.LastName, '') || ', ' || coalesce(MM.FirstName, '') || ' ' || coalesce(MM.MiddleName, '')) AS "
        "MemberName, CASE WHEN coalesce(A.PackageID, '1') = '1' THEN '1' ELSE '0' END AS FeeForService, "
        "coalesce(MP.TrackingNumber, '') AS TrackingNumber, coalesce(MP.MemberType, '') AS MemberType "
        "FROM main.tbMedPatient MP LEFT JOIN main.tbMedMember MM ON MM.MemberNumber = MP.MemberNumber "
        "LEFT JOIN main.tbMedActual A ON A.IDNum = MP.IDNum LEFT JOIN main.tbMedClaim C ON C.IDNum = MP.IDNum "
        "WHERE MP." + std::string(c.date) + " >= ?2 AND MP." + c.date + " < ?3 AND coalesce(MP." + c.tag +
        ", 0) = 1 AND trim(coalesce(MP." + c.number + ", '')) = ?4 AND " + group;
    // A claim on the day's TB-DOTS transmittal is neither an ordinary batch's nor one to be given its number.
    if (!refiled) sql += " AND NOT " + claims::OnTBDotsTransmittalCondition("MP.");
    if (patientType > 0) sql += " AND coalesce(MP." + std::string(c.batch) + ", 1) = ?5";
    if (!batch.empty()) sql += " AND coalesce(MP.BatchType, 'O') = ?6";
    if (a.size() == 7 && !Trimmed(a, 6).empty()) sql += " AND coalesce(MP.TransMemberType, '') = ?7";
    sql += " ORDER BY PatientName, MP.IDNum";
    return e.Query(sql, {rt::Value(memberType), rt::Value(day), rt::Value(next), rt::Value(number),
                         rt::Value(patientType), rt::Value(batch),
                         rt::Value(a.size() == 7 ? Trimmed(a, 6) : std::string())});
}

Recordset ListByBatchPlain(Engine& e, const ProcArgs& a) {
    return ListByBatch(e, a, false, false, "Medic_TransmittalListByBatch");
}
Recordset ListByBatchNew(Engine& e, const ProcArgs& a) {
    return ListByBatch(e, a, true, false, "Medic_TransmittalListByBatch_New");
}
Recordset ListByBatchRefile(Engine& e, const ProcArgs& a) {
    return ListByBatch(e, a, false, true, "Medic_TransmittalListByBatch_Refile");
}

// The quality-objective milestone of a transmitted claim: admission number, user name, date. Kept in the
// claims office's log under the claim.
Recordset UpdateQOTransmittal(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 3, "sp_Medic_UpdateQOTransmittal");
    const std::string id = Trimmed(a, 0);
    if (id.empty()) return {};
    e.Exec("INSERT INTO main.tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) VALUES (?2, ?3, " +
               e.dialect().LocalNowMillis() + ", ?1)",
           {rt::Value(id), rt::Value(Trimmed(a, 1)),
            rt::Value("Transmitted " + rt::DateTime::FromIso(Day(a, 2, "sp_Medic_UpdateQOTransmittal")).ToIso().substr(0, 10))});
    return {};
}

} // namespace

void RegisterTransmittalProcedures() {
    RegisterProcedure("Medic_TransmittalListByBatch", ListByBatchPlain);
    RegisterProcedure("Medic_TransmittalListByBatch_New", ListByBatchNew);
    RegisterProcedure("Medic_TransmittalListByBatch_Refile", ListByBatchRefile);
    RegisterProcedure("sp_Medic_UpdateQOTransmittal", UpdateQOTransmittal);
    RegisterProcedure("Medic_UpdateTransmittal", UpdateTransmittal);
    RegisterProcedure("Medic_UpdateTransmittalList", UpdateTransmittalList);
    RegisterProcedure("Medic_DeleteTransmittal", DeleteTransmittal);
    RegisterProcedure("Medic_DeleteTransmittalLogs", DeleteTransmittalLogs);
    RegisterProcedure("Medic_InsertTransmittal", InsertTransmittalNew);
    RegisterProcedure("Medic_InsertTransmittal_Reprint", InsertTransmittalReprint);
    RegisterProcedure("Medic_InsertTransmittalList", InsertTransmittalList);
    RegisterProcedure("Medic_GetIndexNumber", GetIndexNumber);
    RegisterProcedure("MedicTransmittal_List", List<ListScope::ByView, false, false>);
    RegisterProcedure("MedicTransmittal_List_All", List<ListScope::All, false, false>);
    RegisterProcedure("MedicTransmittal_List_IN", List<ListScope::InPatient, false, false>);
    RegisterProcedure("MedicTransmittal_List_Out", List<ListScope::OutPatient, false, false>);
    RegisterProcedure("MedicTransmittal_List_FeeService", List<ListScope::FeeService, false, false>);
    RegisterProcedure("MedicTransmittal_List_CaseRate", List<ListScope::CaseRate, false, false>);
    RegisterProcedure("MedicTransmittalRefiled_List", List<ListScope::ByView, true, false>);
    RegisterProcedure("MedicTransmittal_List_New", List<ListScope::ByView, false, true>);
    RegisterProcedure("MedicTransmittalRefiled_List_New", List<ListScope::ByView, true, true>);
}

} // namespace db
