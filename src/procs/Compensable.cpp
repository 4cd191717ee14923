// The compensable items of a claim (Medic_Compensable): one row per charge item of the bill, with the
// charge category it counts under (Position '1' room and board, '2' drugs, '3' X-ray/laboratory/others,
// '4' operating room) and whether the insurer pays it. isCompensable 0 marks an item the insurer pays
// (the distribution gives it its PHICAmount); 1 an item it does not, as in the tagging work table.
//
// Items tagged by the clerk (Medic_DumpCompensable) are what the tagging says; the rest split on their own:
// compensable unless the build files mark the item non-Medicare. Doctors' fee lines are no charge items,
// and the category is the one the claim's bill totals use (ChargeCategory.h).
#include <string>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "claims/ChargeCategory.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::Nothing;
using procsupport::Trimmed;

// Rebuilds the claim's rows: all of them (`whole`), or only the non-compensable ones, keeping the
// compensable rows and their distributed amounts. `user` limits the tagging to that user's rows when the
// user tagged the claim.
void rebuildRows(Engine& e, const std::string& idNum, const std::string& user, bool whole) {
    e.Exec(whole ? "DELETE FROM main.Medic_Compensable WHERE IDNum = ?1"
                 : "DELETE FROM main.Medic_Compensable WHERE IDNum = ?1 AND isCompensable = 1",
           {idNum});
    bool ownTagging =
        !user.empty() &&
        !e.Query("SELECT 1 FROM main.Medic_DumpCompensable WHERE IDNum = ?1 AND UserID = ?2 LIMIT 1",
                 {idNum, user})
             .IsEOF();
    // The tags (T) are gathered once and joined to the items: looked up per item, SQLite would gather them
    // again for every item and the server would read all of them for every item, a cost that grows with the
    // square of the bill. T has one row per (Code, RevenueID, LocationID) and TI one per item row, so the
    // joins add no rows. An item is the item charged at one location: it takes the tags of its own lines.
    std::string sql =
        "WITH T AS MATERIALIZED (SELECT Code, RevenueID, coalesce(LocationID, '') AS LocationID, "
        "max(CASE WHEN coalesce(isCompensable, 0) = 0 THEN 1 ELSE 0 END) AS comp "
        "FROM main.Medic_DumpCompensable WHERE IDNum = ?1 AND (?3 = 0 OR UserID = ?2) GROUP BY Code, "
        "RevenueID, coalesce(LocationID, '')), "
        "I AS (SELECT B.ItemID AS Code, B.RevenueID AS RevenueID, coalesce(B.LocationID, '') AS LocationID "
        "FROM " +
        procsupport::BillTable(idNum) + " B WHERE B.IDNum = ?1 AND NOT " + claims::FeeLineSql("B") +
        " GROUP BY B.ItemID, B.RevenueID, coalesce(B.LocationID, '') HAVING sum(coalesce(B.Amount, 0)) > 0), "
        "TI AS (SELECT I.Code AS Code, I.RevenueID AS RevenueID, I.LocationID AS LocationID, max(T.comp) AS comp "
        "FROM I JOIN T ON T.Code = I.Code AND T.RevenueID = I.RevenueID AND " +
        procsupport::TagAtRowLocationSql("T", "I") +
        " GROUP BY I.Code, I.RevenueID, I.LocationID), "
        "C AS (SELECT I.*, " +
        claims::CategoryCodeSql("I") +
        " AS Position, coalesce(TI.comp, CASE WHEN " +
        procsupport::NonMedicareItemSql("I.Code") +
        " THEN 0 ELSE 1 END) AS comp "
        "FROM I LEFT JOIN TI ON TI.Code = I.Code AND TI.RevenueID = I.RevenueID AND TI.LocationID = I.LocationID) "
        "INSERT INTO main.Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, "
        "PHICAmount, isDistribute) SELECT ?1, C.Code, C.RevenueID, C.LocationID, C.Position, 1 - C.comp, 0, "
        "0 "
        "FROM C WHERE C.comp = 0 OR NOT EXISTS (SELECT 1 FROM main.Medic_Compensable X WHERE X.IDNum = ?1 "
        "AND X.Code = C.Code AND X.RevenueID = C.RevenueID AND coalesce(X.LocationID, '') = C.LocationID "
        "AND X.isCompensable = 0) "
        "ORDER BY C.Position, C.RevenueID, C.Code";
    e.Exec(sql, {idNum, user, ownTagging ? 1 : 0});
    // An item kept compensable from an earlier build (another clerk's tagging) that this tagging makes not
    // compensable has just been written again as such: its earlier row goes, so each item has one row.
    if (!whole)
        e.Exec("DELETE FROM main.Medic_Compensable WHERE IDNum = ?1 AND isCompensable = 0 AND EXISTS (SELECT 1 "
               "FROM main.Medic_Compensable N WHERE N.IDNum = ?1 AND N.isCompensable = 1 AND N.Code = "
               "Medic_Compensable.Code AND N.RevenueID = Medic_Compensable.RevenueID AND coalesce(N.LocationID, '') "
               "= coalesce(Medic_Compensable.LocationID, ''))",
               {idNum});
}

void rebuild(Engine& e, const std::string& idNum, const std::string& user, bool whole) {
    if (idNum.empty()) return;
    procsupport::Atomically(e, "RebuildCompensable", [&] { rebuildRows(e, idNum, user, whole); });
}

// Medicare..Medic_AutoComputeCompensable(admission number, user): the claim's items rebuilt from the
// user's tagging (anyone's when the user tagged nothing).
Recordset AutoComputeCompensable(Engine& e, const ProcArgs& a) {
    rebuild(e, Trimmed(a, 0), Trimmed(a, 1), true);
    return Nothing();
}

// Medicare..Medic_AutoComputeCompensableNew(admission number): the same from every user's tagging.
Recordset AutoComputeCompensableNew(Engine& e, const ProcArgs& a) {
    rebuild(e, Trimmed(a, 0), "", true);
    return Nothing();
}

// Medicare..Medic_AutoComputeNonCompensable(admission number, user): the non-compensable items made
// again, and the compensable ones the claim lacks added, at a computation save; items already compensable
// keep their distributed amounts.
Recordset AutoComputeNonCompensable(Engine& e, const ProcArgs& a) {
    rebuild(e, Trimmed(a, 0), Trimmed(a, 1), false);
    return Nothing();
}

// Medicare..Medic_AutoComputeNonCompensableNew(admission number): the same from every user's tagging.
Recordset AutoComputeNonCompensableNew(Engine& e, const ProcArgs& a) {
    rebuild(e, Trimmed(a, 0), "", false);
    return Nothing();
}

const std::vector<SqlType> kItemTypes{SqlType::Text,  SqlType::Text,    SqlType::Text, SqlType::Float,
                                      SqlType::Money, SqlType::Integer, SqlType::Text, SqlType::Money,
                                      SqlType::Text,  SqlType::Text};

// Medic_GetCompensablePHIC(admission number, category filter, mode): the compensable items, ten columns read
// by position: revenue centre, item, description, quantity, amount (what tagging allowed of the item's lines
// at its location, each held to its bill as it stands, else the bill's), distributed flag, category code,
// PHIC amount, category name, location. An empty filter lists every category; mode only says which window
// asks.
Recordset GetCompensablePHIC(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    std::string bill = procsupport::BillTable(idNum);
    std::string sql =
        "SELECT C.RevenueID AS RevenueID, C.Code AS ItemID, "
        "coalesce((SELECT L.Description FROM build_file.tbCoLabExam L WHERE L.LabExamID = C.Code), "
        "(SELECT S.SectionName FROM build_file.tbCoSection S WHERE S.SectionID = C.Code), "
        "(SELECT O.Description FROM build_file.tbcoOtherRevenue O WHERE O.OtherRevenueID = C.Code), C.Code) "
        "AS Description, "
        "(SELECT coalesce(sum(B.Quantity), 0) FROM " +
        bill +
        " B WHERE B.IDNum = ?1 AND B.ItemID = C.Code AND B.RevenueID = C.RevenueID "
        "AND coalesce(B.LocationID, '') = coalesce(C.LocationID, '')) AS Quantity, "
        "coalesce((SELECT sum(" + procsupport::WithinLineBillSql(idNum, "T", "coalesce(T.AmountAllowed, T.Amount)") +
        ") FROM main.Medic_DumpCompensable T WHERE T.IDNum = ?1 AND T.Code = C.Code AND T.RevenueID = C.RevenueID AND " +
        procsupport::TagAtRowLocationSql("T", "C") + " AND coalesce(T.isCompensable, 0) "
        "= 0 AND " + e.dialect().RowId("T") + " IN (SELECT min(" + e.dialect().RowId("X") +
        ") FROM main.Medic_DumpCompensable X WHERE X.IDNum = ?1 AND "
        "X.Code = C.Code AND X.RevenueID = C.RevenueID GROUP BY coalesce(X.RefNum, ''))), "
        "(SELECT coalesce(sum(B.Amount), 0) FROM " +
        bill +
        " B WHERE B.IDNum = ?1 AND B.ItemID = C.Code AND B.RevenueID = C.RevenueID "
        "AND coalesce(B.LocationID, '') = coalesce(C.LocationID, ''))) AS Amount, "
        "coalesce(C.isDistribute, 0) AS isDistribute, C.Position AS Position, coalesce(C.PHICAmount, 0) AS PHIC, "
        "CASE C.Position WHEN '1' THEN 'ROOM' WHEN '2' THEN 'DRUGS' WHEN '3' THEN 'XLO' WHEN '4' THEN 'OR' "
        "ELSE '' END AS Type, coalesce(C.LocationID, '') AS LocationID "
        "FROM main.Medic_Compensable C WHERE C.IDNum = ?1 AND coalesce(C.isCompensable, 0) = 0 "
        "AND (?2 = '' OR C.Position = ?2) ORDER BY C.Position, C.RevenueID, C.Code, " + e.dialect().RowId("C");
    return e.Query(sql, {idNum, Trimmed(a, 1)}, &kItemTypes);
}

} // namespace

void RegisterCompensableProcedures() {
    RegisterProcedure("Medic_AutoComputeCompensable", AutoComputeCompensable);
    RegisterProcedure("Medic_AutoComputeCompensableNew", AutoComputeCompensableNew);
    RegisterProcedure("Medic_AutoComputeNonCompensable", AutoComputeNonCompensable);
    RegisterProcedure("Medic_AutoComputeNonCompensableNew", AutoComputeNonCompensableNew);
    RegisterProcedure("Medic_GetCompensablePHIC", GetCompensablePHIC);
}

} // namespace db
