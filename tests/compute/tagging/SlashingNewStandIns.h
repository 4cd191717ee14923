/*
 * Answers the tagging procedures with plain SQL on the engine's own tables: bill lines come from
 * billing.tbBillDailyBill, tags and allowances from main.Medic_DumpCompensable. The loading and
 * search procedures share one query that looks up a tag for each bill line. The insert procedure
 * writes the working rows which that query and the dumped-charges query read back. An object has
 * to live as long as the statements that rely on it, since its destructor takes the procedures
 * away.
 */
#pragma once
// Simple stand-ins for the tagging procedures the engine lacks, registered only while a case runs and
// only where the engine has no procedure of that name.
#include <string>
#include <vector>

#include "claims/ChargeCategory.h"
#include "platform/db/Engine.h"
#include "platform/db/procs/ProcSupport.h"

namespace taggingtest {

class TaggingStandIns {
public:
    TaggingStandIns() {
        Add("Medic_GetNewCompensable", [](db::Engine& e, const db::ProcArgs& a) { return Lines(e, a, ""); });
        Add("Medic_GetCompensableNew", [](db::Engine& e, const db::ProcArgs& a) { return Lines(e, a, ""); });
        Add("Medic_GetLoadCompensable", [](db::Engine& e, const db::ProcArgs& a) { return Lines(e, a, ""); });
        Add("Medic_GetSearchCompensable", [](db::Engine& e, const db::ProcArgs& a) {
            // The third argument picks the category: "2" keeps only lines whose Position is 2,
            // while "5" switches the filter off and lists the whole bill.
            const std::string f = db::procsupport::Trimmed(a, 2);
            return Lines(e, a, f == "5" ? "" : f);
        });
        Add("Medic_InsertCompensableNew", [](db::Engine& e, const db::ProcArgs& a) {
            using db::procsupport::TextArg;
            // A new row starts untagged with its full allowance, because ?7 fills both Amount and
            // AmountAllowed: 2 pieces for 250 give isCompensable 0, QtyAllowed 2, AmountAllowed
            // 250. A row already there for the same claim, user, code, revenue and reference is
            // left alone, so activating again keeps its tag.
            e.Exec(
                "INSERT INTO main.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, "
                "Amount, isCompensable, QtyAllowed, AmountAllowed, SlashedDate) SELECT ?1, ?2, ?3, ?4, ?5, "
                "?6, "
                "?7, 0, ?8, ?7, datetime('now') WHERE NOT EXISTS (SELECT 1 FROM main.Medic_DumpCompensable "
                "WHERE IDNum = ?1 AND UserID = ?2 AND Code = ?3 AND RevenueID = ?4 AND RefNum = ?5)",
                {TextArg(a, 6), TextArg(a, 7), TextArg(a, 0), TextArg(a, 4), TextArg(a, 12), TextArg(a, 9),
                 db::Arg(a, 3), db::Arg(a, 2)});
            return db::Recordset();
        });
        Add("Medic_GetDumpChargesNew", [](db::Engine& e, const db::ProcArgs& a) {
            // Rows that several users hold for one charge collapse into one. isCompensable = 1
            // means not compensable, so a single user's tag brings "PHIC Amount2" to 0; otherwise
            // the smallest allowance counts.
            return e.Query(
                "SELECT T.Code AS code, T.Code AS Description, max(T.QtyAllowed) AS Quantity, max(T.Amount) "
                "AS "
                "Amount, T.RevenueID AS RevenueID, (SELECT " +
                    claims::CategoryCodeSql("B") +
                    " FROM billing.tbBillDailyBill B WHERE B.IDNum = T.IDNum AND B.ItemID = T.Code "
                    "AND B.RevenueID = T.RevenueID LIMIT 1) AS Position, T.IDNum AS IdNum, min(T.UserID) AS "
                    "UserID, 0 AS ActualDrug, 0 AS ActualOthers, 0 AS PatDrug, 0 AS PatOthers, 0 AS MedDrug, "
                    "0 AS "
                    "MedOthers, 0 AS TotalActualDed, 0 AS ClaimMedDrug, 0 AS ClaimMedOthers, '' AS Category, "
                    "1 AS "
                    "counter, max(T.Amount) AS TotalAmount, NULL AS \"PHIC AMount\", CASE WHEN "
                    "max(T.isCompensable) "
                    "= 1 THEN 0 ELSE min(T.AmountAllowed) END AS \"PHIC Amount2\" FROM "
                    "main.Medic_DumpCompensable T "
                    "WHERE T.IDNum = ?1 GROUP BY T.IDNum, T.Code, T.RevenueID, T.RefNum",
                {db::procsupport::Trimmed(a, 0)});
        });
        Add("Medic_InsertDumpCharges", [](db::Engine& e, const db::ProcArgs& a) {
            // The argument positions match the column order of Medic_GetDumpChargesNew counted
            // from 0, where 21 is "PHIC Amount2"; moving a column there breaks this insert.
            e.Exec("INSERT INTO main.Medic_DumpCharges (Code, Description, Quantity, Amount, RevenueID, "
                   "Position, "
                   "IDNum, UserID, PHICAmount2) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                   {db::Arg(a, 0), db::Arg(a, 1), db::Arg(a, 2), db::Arg(a, 3), db::Arg(a, 4), db::Arg(a, 5),
                    db::Arg(a, 6), db::Arg(a, 7), db::Arg(a, 21)});
            return db::Recordset();
        });
    }
    ~TaggingStandIns() {
        // Procedures the engine already had were never put in added_, so they stay registered.
        for (const auto& n : added_)
            db::UnregisterProcedure(n);
    }
    // A copy would hold the same names, and whichever object died first would unregister them for
    // the other.
    TaggingStandIns(const TaggingStandIns&) = delete;
    TaggingStandIns& operator=(const TaggingStandIns&) = delete;

private:
    void Add(const std::string& name, db::Procedure p) {
        if (db::FindProcedure(name)) return;
        db::RegisterProcedure(name, std::move(p));
        added_.push_back(name);
    }

    // The bill lines in the 13 fields, each with its tag from anyone's working row.
    static db::Recordset Lines(db::Engine& e, const db::ProcArgs& a, const std::string& position) {
        // The column order is the grid's: Tag must stay seventh, as text "0" or "1". A line
        // without a working row gets "0". The outer SELECT lets the filter use the computed
        // Position.
        return e.Query(
            "SELECT * FROM (SELECT B.ItemID AS Code, B.ItemID AS Description, B.Amount AS Amount, "
            "B.RevenueID AS RevenueID, B.Quantity AS Quantity, " +
                claims::CategoryCodeSql("B") +
                " AS Position, CAST(ifnull((SELECT max(T.isCompensable) FROM "
                "main.Medic_DumpCompensable T WHERE T.IDNum = B.IDNum AND T.Code = B.ItemID AND "
                "T.RevenueID = B.RevenueID AND T.RefNum = B.RefNum), 0) AS TEXT) AS Tag, '' AS F8, '' AS "
                "F9, ifnull(B.LocationID, '') AS LocationID, ifnull(B.RefNum, '') AS RefNum, '' AS F12, "
                "'' AS Owner FROM billing.tbBillDailyBill B WHERE B.IDNum = ?1 ORDER BY B.rowid) WHERE "
                "?2 = '' OR Position = ?2",
            {db::procsupport::Trimmed(a, 0), position});
    }

    std::vector<std::string> added_;
};

} // namespace taggingtest
