// The manual allocation of a package's hospital amount to the items of a revenue centre: the items the
// clerk may allocate to, each with what the statement of account (tbMedSOA) already holds for it.
#include <string>
#include <vector>

#include "claims/ChargeCategory.h"
#include "claims/Discount.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::ExpectArguments;
using procsupport::Trimmed;

// Medicare..Medic_GetLoadRev(admission number, user, revenue centre, package ID): the items of one
// revenue centre, one row per item code and location, nine columns read by position: item code,
// description, the amount the statement of account holds for the item (0 when none), location, the
// item's charge (less the senior-citizen discount when the bill grants one), the charge before the
// discount, the revenue centre, whether the discount is applied, whether the item came discounted.
//
// Without a package (ID "1") the items are the compensable ones the clerk tagged (anyone's tagging when the
// clerk tagged nothing of the claim), at what the tagging allowed; under a package, the bill's items of the
// centre that carry an amount. Doctors' fee lines are never items.
Recordset GetLoadRev(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 4, "Medic_GetLoadRev");
    const std::string idNum = Trimmed(a, 0), user = Trimmed(a, 1), revenue = Trimmed(a, 2);
    std::string package = Trimmed(a, 3);
    if (package.empty()) package = "1";
    const std::string bill = procsupport::BillTable(idNum);

    std::string items;
    std::vector<rt::Value> params{idNum, revenue};
    if (package == "1") {
        const bool ownTagging =
            !user.empty() &&
            !e.Query("SELECT 1 FROM main.Medic_DumpCompensable WHERE IDNum = ?1 AND UserID = ?2 LIMIT 1",
                     {idNum, user})
                 .IsEOF();
        items = "SELECT T.Code AS Code, coalesce(T.LocationID, '') AS LocationID, "
                "sum(coalesce(T.AmountAllowed, T.Amount, 0)) AS Amount "
                "FROM main.Medic_DumpCompensable T WHERE T.IDNum = ?1 AND T.RevenueID = ?2 "
                "AND coalesce(T.isCompensable, 0) = 0 AND (?3 = 0 OR T.UserID = ?4) "
                // Anyone's tagging: each charge line once, however many clerks tagged it.
                "AND (?3 = 1 OR " + e.dialect().RowId("T") + " IN (SELECT min(" + e.dialect().RowId("D") +
                ") FROM main.Medic_DumpCompensable D WHERE D.IDNum = ?1 "
                "GROUP BY D.Code, D.RevenueID, coalesce(D.RefNum, ''), coalesce(D.LocationID, ''))) "
                "GROUP BY T.Code, coalesce(T.LocationID, '') HAVING sum(coalesce(T.AmountAllowed, T.Amount, 0)) > 0";
        params.emplace_back(static_cast<std::int64_t>(ownTagging ? 1 : 0));
        params.emplace_back(user);
    } else {
        items = "SELECT B.ItemID AS Code, coalesce(B.LocationID, '') AS LocationID, sum(coalesce(B.Amount, 0)) AS "
                "Amount FROM " +
                bill + " B WHERE B.IDNum = ?1 AND B.RevenueID = ?2 AND NOT " + claims::FeeLineSql("B") +
                " GROUP BY B.ItemID, coalesce(B.LocationID, '') HAVING sum(coalesce(B.Amount, 0)) > 0";
    }
    const std::string sql =
        "WITH I AS (" + items + ") SELECT I.Code, " + procsupport::ItemDescriptionSql("I.Code") +
        ", (SELECT coalesce(sum(S.PHICAmount), 0) FROM main.tbMedSOA S WHERE S.IDNum = ?1 AND S.RevenueID = ?2 "
        "AND S.ItemID = I.Code AND coalesce(S.LocationID, '') = I.LocationID), I.LocationID, I.Amount "
        "FROM I ORDER BY I.Code, I.LocationID";
    const std::vector<SqlType> types{SqlType::Text, SqlType::Text, SqlType::Money, SqlType::Text, SqlType::Money};
    Recordset raw = e.Query(sql, params, &types);

    // The bill grants the senior-citizen (or PWD) discount when it carries a discount line.
    const bool senior =
        !e.Query("SELECT 1 FROM " + bill + " WHERE IDNum = ?1 AND RevenueID = 'CF' GROUP BY IDNum "
                 "HAVING sum(coalesce(Amount, 0)) <> 0",
                 {idNum})
             .IsEOF();

    std::vector<Column> columns{{"ItemID", SqlType::Text},     {"Description", SqlType::Text},
                                {"PHICAmount", SqlType::Money}, {"LocationID", SqlType::Text},
                                {"Amount", SqlType::Money},     {"GrossAmount", SqlType::Money},
                                {"RevenueID", SqlType::Text},   {"isSenior", SqlType::Text},
                                {"InitialSenior", SqlType::Text}};
    std::vector<Recordset::Row> rows;
    for (; !raw.IsEOF(); raw.MoveNext()) {
        const rt::Money gross = raw.Fields(4).IsNull() ? rt::Money() : raw.Fields(4).ToMoney();
        const rt::Money charge = senior ? claims::LessSeniorDiscount(gross) : gross;
        const char* flag = senior ? "True" : "False";
        rows.push_back({raw.Fields(0), raw.Fields(1), raw.Fields(2), raw.Fields(3), charge, gross, revenue,
                        flag, flag});
    }
    return Recordset(std::move(columns), std::move(rows));
}

// Medicare..Medic_DumpBillItems(admission number): the allocation's work table of the admission's items
// under a package (medic_dumptable), filled afresh from its bill as the compensable items are from its
// tagging: one row per item code and revenue centre that carries an amount, its position the item's charge
// category ('1' to '4'). Doctors' fee lines are no items. The allocation window lists its revenue centres
// from these rows, and Medic_GetLoadRev the same bill's items of a centre.
Recordset DumpBillItems(Engine& e, const ProcArgs& a) {
    ExpectArguments(a, 1, "Medic_DumpBillItems");
    const std::string idNum = Trimmed(a, 0);
    e.Exec("DELETE FROM main.medic_dumptable WHERE idnum = ?1", {idNum});
    e.Exec("INSERT INTO main.medic_dumptable (idnum, Code, RevenueID, Position) SELECT ?1, B.ItemID, B.RevenueID, "
           "max(" + claims::CategoryCodeSql("B") + ") FROM " + procsupport::BillTable(idNum) +
               " B WHERE B.IDNum = ?1 AND NOT " + claims::FeeLineSql("B") +
               " GROUP BY B.ItemID, B.RevenueID HAVING sum(coalesce(B.Amount, 0)) > 0",
           {idNum});
    return procsupport::Nothing();
}

} // namespace

void RegisterAllocationProcedures() {
    RegisterProcedure("Medic_GetLoadRev", GetLoadRev);
    RegisterProcedure("Medic_DumpBillItems", DumpBillItems);
}

} // namespace db
