// The charge tagging of a claim: the lists the tagging windows show, the lines they write into the tagging
// work table (Medic_DumpCompensable; isCompensable 1 marks a line the insurer does NOT pay), the late
// charges, and the dumped charges with what the insurer pays per line (Medic_DumpCharges).
//
// A charge line is one (item, revenue centre, reference number) of the admission's bill; bill rows of one
// line are taken together. Every list gives the same 13 fields by position: 1 code, 2 description,
// 3 amount, 4 revenue centre, 5 quantity, 6 charge category '1'..'4', 7 tag (1 not compensable),
// 8 the item's medicine type (handed back to the insert), 9 allowed quantity, 10 location ('20' the
// pharmacy), 11 reference number, 12 allowed amount, 13 the user whose tagging line it is ('' for a bill
// line nobody tagged yet).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "claims/ChargeCategory.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/DateTime.h"

namespace db {

namespace {

using procsupport::AppendJsonText;
using procsupport::NumberArg;
using procsupport::Trimmed;

// Which lines a list keeps, over the line's category and location expressions.
struct Filter {
    enum Kind { All, Pharmacy, Others, OperatingRoom, Category } kind = All;
    std::string category; // for Category: '1'..'4'
};

std::string filterSql(const Filter& f, const std::string& position, const std::string& location) {
    switch (f.kind) {
    case Filter::All: return "TRUE";
    case Filter::Pharmacy: return location + " = '20'";
    case Filter::Others: return "(" + location + " <> '20' AND coalesce(" + position + ", '') <> '4')";
    case Filter::OperatingRoom: return position + " = '4'";
    case Filter::Category: return position + " = '" + f.category + "'";
    }
    return "TRUE";
}

// The search codes of the item tagging windows: '2' pharmacy, '3' others, '4' operating room, '5' (and
// anything else) all.
Filter searchFilter(const std::string& code) {
    if (code == "2") return {Filter::Pharmacy, ""};
    if (code == "3") return {Filter::Others, ""};
    if (code == "4") return {Filter::OperatingRoom, ""};
    return {};
}

// The late-charge window's filter index: '0' all, '1'..'4' the category of that code.
Filter categoryFilter(const std::string& index) {
    if (claims::CategoryOfCode(index)) return {Filter::Category, index};
    return {};
}

// The tag a line starts with when nobody tagged it: not compensable for an item the build files mark so.
const std::string& defaultTagSql() {
    static const std::string sql = "CASE WHEN " + procsupport::NonMedicareItemSql("L.Code") + " THEN 1 ELSE 0 END";
    return sql;
}

// The claim's bill lines (?1 the admission), with the tag and allowance of a tagging line of any user
// when one exists (tags are the line's, whoever wrote them), else the tag the line starts with.
// `extra` further limits the lines (over L and the posting date L.TransDate).
Recordset billLines(Engine& e, const std::string& idNum, const Filter& f, const std::string& extra = "TRUE",
                    const std::vector<rt::Value>& more = {}) {
    const SqlDialect& d = e.dialect();
    std::string sql =
        "WITH L AS (SELECT B.ItemID AS Code, B.RevenueID AS RevenueID, coalesce(B.RefNum, '') AS RefNum, "
        "max(coalesce(B.LocationID, '')) AS LocationID, sum(coalesce(B.Amount, 0)) AS Amount, "
        "sum(coalesce(B.Quantity, 0)) AS Quantity, max(B.TransDate) AS TransDate, min(" + d.RowId("B") + ") AS Ord FROM " +
        procsupport::BillTable(idNum) + " B WHERE B.IDNum = ?1 AND NOT " + claims::FeeLineSql("B") +
        " GROUP BY B.ItemID, B.RevenueID, coalesce(B.RefNum, '') HAVING sum(coalesce(B.Amount, 0)) <> 0), "
        "K AS (SELECT Code, RevenueID, coalesce(RefNum, '') AS RefNum, min(" + d.RowId() + ") AS Tagged FROM "
        "main.Medic_DumpCompensable WHERE IDNum = ?1 GROUP BY Code, RevenueID, coalesce(RefNum, '')), "
        "W AS (SELECT L.*, K.Tagged AS Tagged, " +
        defaultTagSql() + " AS StartTag, " + claims::CategoryCodeSql("L") +
        " AS Position FROM L LEFT JOIN K ON K.Code IS NOT DISTINCT FROM L.Code AND K.RevenueID IS NOT DISTINCT FROM "
        "L.RevenueID AND K.RefNum = "
        "L.RefNum) "
        "SELECT W.Code AS Code, " +
        procsupport::ItemDescriptionSql("W.Code") +
        " AS Description, W.Amount AS Amount, W.RevenueID AS RevenueID, W.Quantity AS Quantity, W.Position AS "
        "Position, coalesce(D.isCompensable, W.StartTag) AS isCompensable, coalesce((SELECT M.MedType FROM "
        "main.tbMedCompensableMed M WHERE M.ItemID = W.Code), '') AS ItemType, "
        "CASE WHEN " + d.RowId("D") + " IS NOT NULL THEN coalesce(D.QtyAllowed, W.Quantity) WHEN W.StartTag = 1 THEN 0 "
        "ELSE W.Quantity END AS QtyAllowed, W.LocationID AS LocationID, W.RefNum AS RefNum, "
        "CASE WHEN " + d.RowId("D") + " IS NOT NULL THEN coalesce(D.AmountAllowed, W.Amount) WHEN W.StartTag = 1 THEN 0 "
        "ELSE W.Amount END AS AmountAllowed, coalesce(D.UserID, '') AS UserID "
        "FROM W LEFT JOIN main.Medic_DumpCompensable D ON " + d.RowId("D") + " = W.Tagged WHERE " +
        filterSql(f, "W.Position", "W.LocationID") + " AND " + extra + " ORDER BY W.Ord";
    std::vector<rt::Value> params{idNum};
    params.insert(params.end(), more.begin(), more.end());
    static const std::vector<SqlType> types{SqlType::Text,  SqlType::Text,    SqlType::Money, SqlType::Text,
                                            SqlType::Float, SqlType::Text,    SqlType::Integer, SqlType::Text,
                                            SqlType::Float, SqlType::Text,    SqlType::Text,  SqlType::Money,
                                            SqlType::Text};
    return e.Query(sql, params, &types);
}

// SQL: the row IDs of the claim's (?1) tagging lines, the first written of each charge line, among the
// rows of the user `user` names (an expression; '' for every user).
std::string firstLineOfEachCharge(const SqlDialect& d, const std::string& user) {
    return "SELECT min(" + d.RowId() + ") FROM main.Medic_DumpCompensable WHERE IDNum = ?1 AND (" + user + " = '' OR UserID = " +
           user + ") GROUP BY Code, RevenueID, coalesce(RefNum, '')";
}

// The claim's tagging lines (?1 the admission), one per charge line: the user's (`user` not empty) or,
// when several users tagged the line, the first one written. A line's amounts are never more than billing
// bills for it now (billing may have cut it since it was tagged; "&Refresh" takes the new bill).
Recordset taggingLines(Engine& e, const std::string& idNum, const std::string& user, const Filter& f) {
    const std::string position = "coalesce(D.Position, " + claims::CategoryCodeSql("D") + ")";
    std::string sql =
        "SELECT D.Code AS Code, coalesce(D.Description, " + procsupport::ItemDescriptionSql("D.Code") +
        ") AS Description, " + procsupport::WithinLineBillSql(idNum, "D", "coalesce(D.Amount, 0)") +
        " AS Amount, D.RevenueID AS RevenueID, coalesce(D.Quantity, 0) AS "
        "Quantity, " +
        position +
        " AS Position, coalesce(D.isCompensable, 0) AS isCompensable, coalesce(D.ItemType, '') AS ItemType, "
        "coalesce(D.QtyAllowed, coalesce(D.Quantity, 0)) AS QtyAllowed, coalesce(D.LocationID, '') AS LocationID, "
        "coalesce(D.RefNum, '') AS RefNum, " +
        procsupport::WithinLineBillSql(idNum, "D", "coalesce(D.AmountAllowed, coalesce(D.Amount, 0))") +
        " AS AmountAllowed, coalesce(D.UserID, '') AS UserID "
        "FROM main.Medic_DumpCompensable D WHERE " + e.dialect().RowId("D") + " IN (" +
        firstLineOfEachCharge(e.dialect(), "?2") + ") AND NOT " + claims::FeeLineSql("D") + " AND " +
        filterSql(f, position, "coalesce(D.LocationID, '')") + " ORDER BY " + e.dialect().RowId("D");
    static const std::vector<SqlType> types{SqlType::Text,  SqlType::Text,    SqlType::Money, SqlType::Text,
                                            SqlType::Float, SqlType::Text,    SqlType::Integer, SqlType::Text,
                                            SqlType::Float, SqlType::Text,    SqlType::Text,  SqlType::Money,
                                            SqlType::Text};
    return e.Query(sql, {idNum, user}, &types);
}

bool hasTagging(Engine& e, const std::string& idNum, const std::string& user) {
    return !e.Query("SELECT 1 FROM main.Medic_DumpCompensable WHERE IDNum = ?1 AND (?2 = '' OR UserID = ?2) "
                    "LIMIT 1",
                    {idNum, user})
                .IsEOF();
}

// The user's tagging lines when the user tagged the claim, else the bill's lines ready to be tagged.
Recordset usersLinesOrBill(Engine& e, const std::string& idNum, const std::string& user, const Filter& f) {
    if (!user.empty() && hasTagging(e, idNum, user)) return taggingLines(e, idNum, user, f);
    return billLines(e, idNum, f);
}

// Medic_GetCompensable(admission, user): the user's tagging lines, or the bill's lines before the user's
// first activation.
Recordset GetCompensable(Engine& e, const ProcArgs& a) {
    return usersLinesOrBill(e, Trimmed(a, 0), Trimmed(a, 1), {});
}

// Medic_GetCompensableNew(admission): the claim's tagging lines whoever tagged them, or the bill's lines
// when nobody tagged the claim yet.
Recordset GetCompensableNew(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    if (hasTagging(e, idNum, "")) return taggingLines(e, idNum, "", {});
    return billLines(e, idNum, {});
}

// Medic_GetNewCompensable(admission, '1' billing | '2' pharmacy): the bill's lines afresh (late charges
// included), with the tags the lines kept: billing gets every line, the pharmacy its own (location '20').
Recordset GetNewCompensable(Engine& e, const ProcArgs& a) {
    Filter f;
    if (Trimmed(a, 1) == "2") f.kind = Filter::Pharmacy;
    return billLines(e, Trimmed(a, 0), f);
}

// Medic_GetBillChangesSinceTagging(admission[, user]): the charge lines whose bill is no longer what the
// claim's tagging (the user's, when one is given) holds: billed now at another amount, no longer billed, or
// billed after the claim was last tagged and not tagged. Fields Code, RevenueID, RefNum, Tagged (null: not
// tagged), Billed (null: no longer billed). Nothing when nobody (or not the user) tagged the claim. A tagging
// line without its amount or its reference (tagged before lines kept theirs), or a claim tagged without a
// date, says nothing of the bill it was made from: it is not compared.
Recordset GetBillChangesSinceTagging(Engine& e, const ProcArgs& a) {
    if (a.size() != 2) procsupport::ExpectArguments(a, 1, "Medic_GetBillChangesSinceTagging");
    const std::string idNum = Trimmed(a, 0);
    const std::string user = a.size() > 1 ? Trimmed(a, 1) : std::string();
    const std::string usersLine = "(?2 = '' OR D.UserID = ?2)";
    const SqlDialect& d = e.dialect();
    const std::string sameLine = "T.Code IS NOT DISTINCT FROM L.Code AND T.RevenueID IS NOT DISTINCT FROM "
                                 "L.RevenueID AND T.RefNum = L.RefNum";
    const std::string sql =
        "WITH L AS (SELECT B.ItemID AS Code, B.RevenueID AS RevenueID, coalesce(B.RefNum, '') AS RefNum, "
        "sum(coalesce(B.Amount, 0)) AS Amount, max(B.TransDate) AS TransDate FROM " +
        procsupport::BillTable(idNum) + " B WHERE B.IDNum = ?1 AND NOT " + claims::FeeLineSql("B") +
        " GROUP BY B.ItemID, B.RevenueID, coalesce(B.RefNum, '') HAVING sum(coalesce(B.Amount, 0)) <> 0), "
        "T AS (SELECT D.Code AS Code, D.RevenueID AS RevenueID, D.RefNum AS RefNum, D.Amount AS Amount FROM "
        "main.Medic_DumpCompensable D WHERE " + d.RowId("D") + " IN (" + firstLineOfEachCharge(d, "?2") +
        ") AND coalesce(D.RefNum, '') <> '' AND D.Amount IS NOT NULL AND NOT " + claims::FeeLineSql("D") + "), "
        "S AS (SELECT max(D.SlashedDate) AS TaggedOn FROM main.Medic_DumpCompensable D WHERE D.IDNum = ?1 AND " +
        usersLine + ") "
        "SELECT L.Code AS Code, L.RevenueID AS RevenueID, L.RefNum AS RefNum, NULL AS Tagged, L.Amount AS Billed "
        "FROM L WHERE L.TransDate > (SELECT TaggedOn FROM S) AND NOT EXISTS (SELECT 1 FROM "
        "main.Medic_DumpCompensable D WHERE D.IDNum = ?1 AND D.Code IS NOT DISTINCT FROM L.Code AND D.RevenueID "
        "IS NOT DISTINCT FROM L.RevenueID AND coalesce(D.RefNum, '') IN ('', L.RefNum) AND " + usersLine + ") "
        "UNION ALL SELECT L.Code, L.RevenueID, L.RefNum, T.Amount, L.Amount FROM L JOIN T ON " + sameLine +
        " WHERE abs(T.Amount - L.Amount) >= 0.005 "
        "UNION ALL SELECT T.Code, T.RevenueID, T.RefNum, T.Amount, NULL FROM T WHERE abs(T.Amount) >= 0.005 AND "
        "NOT EXISTS (SELECT 1 FROM L WHERE " + sameLine + ")";
    return e.Query(sql, {idNum, user});
}

// Medic_GetLoadCompensable(admission[, user]): the tagging lines as written, of the user when one is given.
Recordset GetLoadCompensable(Engine& e, const ProcArgs& a) {
    return taggingLines(e, Trimmed(a, 0), a.size() > 1 ? Trimmed(a, 1) : std::string(), {});
}

// Medic_GetSearchCompensable(admission, user, '2'..'5'): the lines of one search option.
Recordset GetSearchCompensable(Engine& e, const ProcArgs& a) {
    return usersLinesOrBill(e, Trimmed(a, 0), Trimmed(a, 1), searchFilter(Trimmed(a, 2)));
}

// Medic_SearchCompensable(admission, user, '0'..'4'): the lines of one charge category ('0' all).
Recordset SearchCompensable(Engine& e, const ProcArgs& a) {
    return usersLinesOrBill(e, Trimmed(a, 0), Trimmed(a, 1), categoryFilter(Trimmed(a, 2)));
}

// Medic_GetLateCompensable(admission, user, tagging date): the bill's lines posted after the date that
// the user's tagging lacks. No date, or the empty date 01/01/1900 (the user never tagged the claim): no
// late charges.
Recordset GetLateCompensable(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    auto since = procsupport::DateArg(a, 2, "Medic_GetLateCompensable");
    if (!since || since->Year() <= 1900) return billLines(e, idNum, {}, "FALSE");
    return billLines(e, idNum, {},
                     "W.TransDate > ?3 AND NOT EXISTS (SELECT 1 FROM main.Medic_DumpCompensable U WHERE "
                     "U.IDNum = ?1 AND U.Code = W.Code AND U.RevenueID = W.RevenueID AND U.UserID = ?2 AND "
                     "coalesce(U.RefNum, '') = W.RefNum)",
                     {rt::Value(Trimmed(a, 1)), rt::Value(*since)});
}

// Medic_InsertCompensable / Medic_InsertCompensableNew(code, description, quantity, amount, revenue,
// category, admission, user, medicine type, location, case type, member type, reference number): the
// user's line of the claim. A line the user has already keeps its tag and allowance (a window activated
// again must not count a line twice); a new line takes the tag another user gave it, else the tag it
// starts with, and is allowed in full unless tagged.
Recordset InsertCompensable(Engine& e, const ProcArgs& a, const char* procedure) {
    procsupport::ExpectArguments(a, 13, procedure);
    std::string idNum = Trimmed(a, 6);
    if (idNum.empty()) return Recordset();
    std::string position = Trimmed(a, 5);
    std::vector<rt::Value> p{Trimmed(a, 0),  Trimmed(a, 1),  NumberArg(a, 2), NumberArg(a, 3), Trimmed(a, 4),
                             position,       idNum,          Trimmed(a, 7),   Trimmed(a, 8),   Trimmed(a, 9),
                             Trimmed(a, 10), Trimmed(a, 11), Trimmed(a, 12),  rt::DateTime::Now()};
    const std::string line = "IDNum = ?7 AND Code = ?1 AND RevenueID = ?5 AND coalesce(RefNum, '') = ?13";
    procsupport::Atomically(e, "InsertCompensable", [&] {
        long changed = e.Exec("UPDATE main.Medic_DumpCompensable SET Description = ?2, Quantity = ?3, Amount = "
                              "?4, Position = CASE WHEN ?6 = '' THEN Position ELSE ?6 END, ItemType = ?9, "
                              "LocationID = ?10, CaseType = ?11, MedType = ?12 WHERE " +
                                  line + " AND UserID = ?8",
                              p);
        if (changed > 0) return;
        // The tag and allowance of another user's line of the same charge, when there is one.
        e.Exec("INSERT INTO main.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, "
               "Amount, isCompensable, QtyAllowed, AmountAllowed, isHMO, SlashedDate, Description, Quantity, "
               "Position, ItemType, CaseType, MedType) "
               "SELECT ?7, ?8, ?1, ?5, ?13, ?10, ?4, T.Tag, CASE WHEN T.Tag = 1 THEN 0 WHEN T.Other IS NOT "
               "NULL THEN T.OtherQty ELSE ?3 END, CASE WHEN T.Tag = 1 THEN 0 WHEN T.Other IS NOT NULL THEN "
               "T.OtherAmount ELSE ?4 END, coalesce(T.OtherHMO, 0), ?14, ?2, ?3, "
               "CASE WHEN ?6 = '' THEN T.Category ELSE ?6 END, ?9, ?11, ?12 "
               "FROM (SELECT " + e.dialect().RowId("O") + " AS Other, coalesce(O.isCompensable, CASE WHEN " +
                   procsupport::NonMedicareItemSql("?1") +
                   " THEN 1 ELSE 0 END) AS Tag, coalesce(O.QtyAllowed, ?3) AS OtherQty, coalesce(O.AmountAllowed, "
                   "?4) AS OtherAmount, O.isHMO AS OtherHMO, (SELECT " +
                   claims::CategoryCodeSql("V") +
                   " FROM (SELECT ?5 AS RevenueID) V) AS Category "
                   "FROM (SELECT 1) Z LEFT JOIN (SELECT * FROM main.Medic_DumpCompensable WHERE " +
                   line + " ORDER BY " + e.dialect().RowId() + " LIMIT 1) O ON TRUE) T",
               p);
    });
    return Recordset();
}

void AppendJsonNumber(std::string& out, double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", std::isfinite(v) ? v : 0.0);
    out += buf;
}

// Medic_InsertCompensableLines(admission, case type, member type, then for each line: code, description,
// quantity, amount, revenue centre, category, user, medicine type, location, reference number): every line
// of an activation written as Medic_InsertCompensableNew writes one, but for the whole bill in two
// statements (the lines the user has updated, the others inserted in the order given) instead of two per
// line. Lines naming the same charge twice are written one by one, as the single-line procedure would.
Recordset InsertCompensableLines(Engine& e, const ProcArgs& a) {
    constexpr std::size_t kHead = 3, kPerLine = 10;
    if (a.size() < kHead || (a.size() - kHead) % kPerLine != 0)
        throw Error("Procedure or function Medic_InsertCompensableLines expects the admission, case type and "
                    "member type and ten values per line; " +
                        std::to_string(a.size()) + " were supplied.",
                    "Medic_InsertCompensableLines");
    const std::string idNum = Trimmed(a, 0);
    const std::size_t lines = (a.size() - kHead) / kPerLine;
    if (idNum.empty() || lines == 0) return Recordset();
    // The lines as one JSON array of [code, description, quantity, amount, revenue, category, user, medicine
    // type, location, reference], read back by the statements as a table: no statement per line.
    std::string json = "[";
    for (std::size_t i = 0; i < lines; ++i) {
        const std::size_t at = kHead + i * kPerLine;
        if (i) json += ',';
        json += '[';
        for (std::size_t k = 0; k < kPerLine; ++k) {
            if (k) json += ',';
            if (k == 2 || k == 3)
                AppendJsonNumber(json, NumberArg(a, at + k));
            else
                AppendJsonText(json, Trimmed(a, at + k));
        }
        json += ']';
    }
    json += ']';
    const SqlDialect& d = e.dialect();
    const std::string lineTable =
        "WITH L AS (SELECT " + d.JsonRowNumber("J") + " AS Ord, " + d.JsonItem("J", 0) + " AS Code, " +
        d.JsonItem("J", 1) + " AS Description, CAST(" + d.JsonItem("J", 2) + " AS FLOAT) AS Quantity, CAST(" +
        d.JsonItem("J", 3) + " AS FLOAT) AS Amount, " + d.JsonItem("J", 4) + " AS RevenueID, " + d.JsonItem("J", 5) +
        " AS Position, " + d.JsonItem("J", 6) + " AS UserID, " + d.JsonItem("J", 7) + " AS ItemType, " +
        d.JsonItem("J", 8) + " AS LocationID, " + d.JsonItem("J", 9) + " AS RefNum FROM " + d.JsonRows("?1", "J") +
        ") ";
    const std::vector<rt::Value> p{json, idNum, Trimmed(a, 1), Trimmed(a, 2), rt::DateTime::Now()};
    const bool twice = !e.Query(lineTable + "SELECT 1 FROM L GROUP BY Code" + d.CaseInsensitive() + ", RevenueID" +
                                    d.CaseInsensitive() + ", RefNum" + d.CaseInsensitive() +
                                    " HAVING count(*) > 1 LIMIT 1",
                                {json})
                            .IsEOF();
    procsupport::Atomically(e, "InsertCompensableLines", [&] {
        if (twice) {
            for (std::size_t i = 0; i < lines; ++i) {
                const std::size_t at = kHead + i * kPerLine;
                ProcArgs one{Arg(a, at), Arg(a, at + 1), Arg(a, at + 2), Arg(a, at + 3), Arg(a, at + 4),
                             Arg(a, at + 5), Arg(a, 0), Arg(a, at + 6), Arg(a, at + 7), Arg(a, at + 8),
                             Arg(a, 1), Arg(a, 2), Arg(a, at + 9)};
                InsertCompensable(e, one, "Medic_InsertCompensableNew");
            }
            return;
        }
        // The user's own lines keep their tag and allowance; what the window lists of them is written again.
        e.Exec(lineTable +
                   "UPDATE main.Medic_DumpCompensable SET Description = L.Description, Quantity = L.Quantity, "
                   "Amount = L.Amount, Position = CASE WHEN L.Position = '' THEN Medic_DumpCompensable.Position "
                   "ELSE L.Position END, ItemType = L.ItemType, LocationID = L.LocationID, CaseType = ?3, "
                   "MedType = ?4 FROM L WHERE Medic_DumpCompensable.IDNum = ?2 AND Medic_DumpCompensable.Code = "
                   "L.Code AND Medic_DumpCompensable.RevenueID = L.RevenueID AND "
                   "coalesce(Medic_DumpCompensable.RefNum, '') = L.RefNum AND Medic_DumpCompensable.UserID = L.UserID",
               p);
        // A new line takes the tag and allowance of the charge's first line of another user, when there is
        // one, else the tag it starts with.
        e.Exec(lineTable +
                   ", N AS (SELECT L.*, (SELECT min(" + d.RowId("X") + ") FROM main.Medic_DumpCompensable X WHERE X.IDNum = ?2 "
                   "AND X.Code = L.Code AND X.RevenueID = L.RevenueID AND coalesce(X.RefNum, '') = L.RefNum) AS Other "
                   "FROM L WHERE NOT EXISTS (SELECT 1 FROM main.Medic_DumpCompensable U WHERE U.IDNum = ?2 AND "
                   "U.Code = L.Code AND U.RevenueID = L.RevenueID AND coalesce(U.RefNum, '') = L.RefNum AND "
                   "U.UserID = L.UserID)), "
                   "T AS (SELECT N.*, coalesce(O.isCompensable, CASE WHEN " +
                   procsupport::NonMedicareItemSql("N.Code") +
                   " THEN 1 ELSE 0 END) AS Tag, coalesce(O.QtyAllowed, N.Quantity) AS OtherQty, "
                   "coalesce(O.AmountAllowed, N.Amount) AS OtherAmount, O.isHMO AS OtherHMO, " +
                   claims::CategoryCodeSql("N") +
                   " AS Category FROM N LEFT JOIN main.Medic_DumpCompensable O ON " + d.RowId("O") + " = N.Other) "
                   "INSERT INTO main.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, "
                   "Amount, isCompensable, QtyAllowed, AmountAllowed, isHMO, SlashedDate, Description, Quantity, "
                   "Position, ItemType, CaseType, MedType) "
                   "SELECT ?2, T.UserID, T.Code, T.RevenueID, T.RefNum, T.LocationID, T.Amount, T.Tag, "
                   "CASE WHEN T.Tag = 1 THEN 0 WHEN T.Other IS NOT NULL THEN T.OtherQty ELSE T.Quantity END, "
                   "CASE WHEN T.Tag = 1 THEN 0 WHEN T.Other IS NOT NULL THEN T.OtherAmount ELSE T.Amount END, "
                   "coalesce(T.OtherHMO, 0), ?5, T.Description, T.Quantity, "
                   "CASE WHEN T.Position = '' THEN T.Category ELSE T.Position END, T.ItemType, ?3, ?4 "
                   "FROM T ORDER BY T.Ord",
               p);
    });
    return Recordset();
}

Recordset InsertCompensableOld(Engine& e, const ProcArgs& a) {
    return InsertCompensable(e, a, "Medic_InsertCompensable");
}

Recordset InsertCompensableNew(Engine& e, const ProcArgs& a) {
    return InsertCompensable(e, a, "Medic_InsertCompensableNew");
}

// Medic_GetDumpChargesNew(admission): one row per charge line of the claim's tagging (whoever tagged it),
// with what the insurer pays for it: "PHIC Amount2" the allowed amount of a compensable line (0 for a
// line tagged not compensable), "PHIC AMount" the amount distributed to the item, when it was. The drug
// and other shares split the line by its category.
// The rows of Medic_GetDumpChargesNew for the claim ?1, in their order.
std::string dumpChargesSql(const SqlDialect& d) {
    return
        "WITH D AS (SELECT D.*, " + d.RowId("D") + " AS Ord, coalesce(D.Position, " + claims::CategoryCodeSql("D") +
        ") AS Cat FROM main.Medic_DumpCompensable D WHERE " + d.RowId("D") + " IN (" + firstLineOfEachCharge(d, "''") +
        ") AND NOT " + claims::FeeLineSql("D") + "), "
        "P AS (SELECT D.*, coalesce(D.Amount, 0) AS Actual, CASE WHEN coalesce(D.isCompensable, 0) = 0 THEN "
        "coalesce(D.AmountAllowed, coalesce(D.Amount, 0)) ELSE 0 END AS Paid FROM D), "
        // The amount distributed to each item, the item's first row: gathered once and joined to the lines
        // (looked up per line, the server read all of the claim's items for every line of the bill).
        "X AS (SELECT C.Code AS Code, C.RevenueID AS RevenueID, coalesce(C.LocationID, '') AS LocationID, "
        "C.PHICAmount AS PHICAmount, row_number() OVER (PARTITION BY C.Code, C.RevenueID, coalesce(C.LocationID, "
        "'') ORDER BY " + d.RowId("C") + ") AS n FROM main.Medic_Compensable C WHERE C.IDNum = ?1 AND "
        "coalesce(C.isCompensable, 0) = 0 AND coalesce(C.isDistribute, 0) = 1) "
        "SELECT P.Code AS code, coalesce(P.Description, " +
        procsupport::ItemDescriptionSql("P.Code") +
        ") AS Description, coalesce(P.Quantity, 0) AS Quantity, P.Actual AS Amount, P.RevenueID AS RevenueID, "
        "P.Cat AS Position, P.IDNum AS IdNum, P.UserID AS UserID, "
        "CASE P.Cat WHEN '2' THEN P.Actual ELSE 0 END AS ActualDrug, "
        "CASE P.Cat WHEN '3' THEN P.Actual ELSE 0 END AS ActualOthers, "
        "CASE P.Cat WHEN '2' THEN P.Actual - P.Paid ELSE 0 END AS PatDrug, "
        "CASE P.Cat WHEN '3' THEN P.Actual - P.Paid ELSE 0 END AS PatOthers, "
        "CASE P.Cat WHEN '2' THEN P.Paid ELSE 0 END AS MedDrug, "
        "CASE P.Cat WHEN '3' THEN P.Paid ELSE 0 END AS MedOthers, "
        "P.Actual - P.Paid AS TotalActualDed, "
        "CASE P.Cat WHEN '2' THEN P.Paid ELSE 0 END AS ClaimMedDrug, "
        "CASE P.Cat WHEN '3' THEN P.Paid ELSE 0 END AS ClaimMedOthers, "
        "CASE P.Cat WHEN '1' THEN 'ROOM' WHEN '2' THEN 'DRUGS' WHEN '3' THEN 'XLO' WHEN '4' THEN 'OR' ELSE '' "
        "END AS Category, row_number() OVER (ORDER BY P.Ord) AS counter, P.Actual AS TotalAmount, "
        "CASE WHEN coalesce(P.isCompensable, 0) = 0 THEN X.PHICAmount END AS \"PHIC AMount\", "
        "P.Paid AS \"PHIC Amount2\" "
        "FROM P LEFT JOIN X ON X.n = 1 AND X.Code = P.Code AND X.RevenueID = P.RevenueID AND X.LocationID = "
        "coalesce(P.LocationID, '') ORDER BY P.Ord";
}

Recordset GetDumpChargesNew(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    static const std::vector<SqlType> types{
        SqlType::Text,  SqlType::Text,  SqlType::Float, SqlType::Money, SqlType::Text,  SqlType::Text,
        SqlType::Text,  SqlType::Text,  SqlType::Money, SqlType::Money, SqlType::Money, SqlType::Money,
        SqlType::Money, SqlType::Money, SqlType::Money, SqlType::Money, SqlType::Money, SqlType::Text,
        SqlType::Integer, SqlType::Money, SqlType::Money, SqlType::Money};
    return e.Query(dumpChargesSql(e.dialect()), {idNum}, &types);
}

// Medic_RebuildDumpCharges(admission): the claim's dumped charges made again from its tagging, every row of
// Medic_GetDumpChargesNew written as Medic_InsertDumpCharges writes it (texts trimmed but the description,
// a missing figure 0), in one statement: a bill of thousands of lines is one insert, not one per line.
Recordset RebuildDumpCharges(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) return Recordset();
    procsupport::Atomically(e, "RebuildDumpCharges", [&] {
        e.Exec("DELETE FROM main.Medic_DumpCharges WHERE IDNum = ?1", {idNum});
        e.Exec("INSERT INTO main.Medic_DumpCharges (Code, Description, Quantity, Amount, RevenueID, Position, "
               "IDNum, UserID, ActualDrug, ActualOthers, PatDrug, PatOthers, MedDrug, MedOthers, "
               "TotalActualDed, ClaimMedDrug, ClaimMedOthers, Category, Counter, TotalAmount, PHICAmount, "
               "PHICAmount2) "
               "SELECT trim(coalesce(R.code, '')), coalesce(R.Description, ''), coalesce(R.Quantity, 0), "
               "coalesce(R.Amount, 0), trim(coalesce(R.RevenueID, '')), trim(coalesce(R.Position, '')), "
               "trim(coalesce(R.IdNum, '')), "
               "trim(coalesce(R.UserID, '')), coalesce(R.ActualDrug, 0), coalesce(R.ActualOthers, 0), "
               "coalesce(R.PatDrug, 0), coalesce(R.PatOthers, 0), coalesce(R.MedDrug, 0), coalesce(R.MedOthers, 0), "
               "coalesce(R.TotalActualDed, 0), coalesce(R.ClaimMedDrug, 0), coalesce(R.ClaimMedOthers, 0), "
               "trim(coalesce(R.Category, '')), coalesce(R.counter, 0), coalesce(R.TotalAmount, 0), "
               "coalesce(R.\"PHIC AMount\", 0), coalesce(R.\"PHIC Amount2\", 0) FROM (" +
                   dumpChargesSql(e.dialect()) + ") R ORDER BY R.counter",
               {idNum});
    });
    return Recordset();
}

// Medic_InsertDumpCharges(22 values of a Medic_GetDumpChargesNew row, in its order): one dumped charge.
Recordset InsertDumpCharges(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 22, "Medic_InsertDumpCharges");
    std::string idNum = Trimmed(a, 6);
    if (idNum.empty()) return Recordset();
    // Built in place: g++ 12 takes moved-from temporaries of these values for uninitialised ones.
    std::vector<rt::Value> p;
    p.reserve(22);
    for (std::size_t i = 0; i < 22; ++i) {
        if (i == 1)
            p.emplace_back(procsupport::TextArg(a, i));
        else if (i == 6)
            p.emplace_back(idNum);
        else if (i == 0 || (i >= 4 && i <= 7) || i == 17)
            p.emplace_back(Trimmed(a, i));
        else if (i == 18)
            p.emplace_back(static_cast<std::int64_t>(NumberArg(a, i)));
        else
            p.emplace_back(NumberArg(a, i));
    }
    e.Exec("INSERT INTO main.Medic_DumpCharges (Code, Description, Quantity, Amount, RevenueID, Position, IDNum, "
           "UserID, ActualDrug, ActualOthers, PatDrug, PatOthers, MedDrug, MedOthers, TotalActualDed, "
           "ClaimMedDrug, ClaimMedOthers, Category, Counter, TotalAmount, PHICAmount, PHICAmount2) VALUES "
           "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22)",
           p);
    return Recordset();
}

} // namespace

void RegisterTaggingProcedures() {
    RegisterProcedure("Medic_GetCompensable", GetCompensable);
    RegisterProcedure("Medic_GetCompensableNew", GetCompensableNew);
    RegisterProcedure("Medic_GetNewCompensable", GetNewCompensable);
    RegisterProcedure("Medic_GetLoadCompensable", GetLoadCompensable);
    RegisterProcedure("Medic_GetBillChangesSinceTagging", GetBillChangesSinceTagging);
    RegisterProcedure("Medic_GetSearchCompensable", GetSearchCompensable);
    RegisterProcedure("Medic_SearchCompensable", SearchCompensable);
    RegisterProcedure("Medic_GetLateCompensable", GetLateCompensable);
    RegisterProcedure("Medic_InsertCompensable", InsertCompensableOld);
    RegisterProcedure("Medic_InsertCompensableNew", InsertCompensableNew);
    RegisterProcedure("Medic_InsertCompensableLines", InsertCompensableLines);
    RegisterProcedure("Medic_GetDumpChargesNew", GetDumpChargesNew);
    RegisterProcedure("Medic_InsertDumpCharges", InsertDumpCharges);
    RegisterProcedure("Medic_RebuildDumpCharges", RebuildDumpCharges);
}

} // namespace db
