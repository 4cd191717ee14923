// The work rows of the sections III and IV print of one admission for one user: prepared (emptied) first,
// then filled with the admission's hospital charges per category, which the sections III and IV and
// Claim Form 2 prints read.
#include <string>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "claims/ChargeCategory.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

rt::Value trimmedArg(const ProcArgs& a, std::size_t i) {
    const rt::Value& v = Arg(a, i);
    return rt::Value(v.IsNull() ? std::string() : rt::Trim(v.Text()));
}

// The work table is the procedures' own: made on first use, so no database has to carry it beforehand. The
// server's is the schema's (a workstation's server user may not make tables).
void ensureTable(Engine& e) {
    if (e.OnServer()) return;
    e.Exec(
        "CREATE TABLE IF NOT EXISTS main.tbMedRepPart34Charges (IDNum TEXT NOT NULL, UserID TEXT NOT NULL, "
        "Category TEXT NOT NULL, Description TEXT, Amount REAL NOT NULL DEFAULT 0)");
}

// Medicare..Medic_CreateTempTable(admission number, user): empties the user's rows of the admission.
Recordset CreateTempTable(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 2, "Medic_CreateTempTable");
    ensureTable(e);
    e.Exec("DELETE FROM main.tbMedRepPart34Charges WHERE IDNum = ?1 AND UserID = ?2",
           {trimmedArg(a, 0), trimmedArg(a, 1)});
    return Recordset();
}

// The admission's charges per category (room and board, drugs, X-ray/laboratory/others, operating
// room) from the bill; doctors' fee lines are no hospital charge. A second run for the same user
// replaces the first.
void computeCharges(Engine& e, const ProcArgs& a, const char* procedure, const char* billTable) {
    procsupport::ExpectArguments(a, 2, procedure);
    ensureTable(e);
    rt::Value idNum = trimmedArg(a, 0), user = trimmedArg(a, 1);
    e.Exec("DELETE FROM main.tbMedRepPart34Charges WHERE IDNum = ?1 AND UserID = ?2", {idNum, user});
    e.Exec("INSERT INTO main.tbMedRepPart34Charges (IDNum, UserID, Category, Description, Amount) "
           "SELECT ?1, ?2, C.Category, CASE C.Category WHEN '1' THEN 'Room and Board' "
           "WHEN '2' THEN 'Drugs and Medicines' WHEN '3' THEN 'X-ray, Laboratory and Others' "
           "ELSE 'Operating Room Fee' END, C.Amount FROM ("
           "SELECT " +
               claims::CategoryCodeSql("B") +
               " AS Category, sum(coalesce(B.Amount, 0)) AS Amount "
               "FROM billing." +
               std::string(billTable) + " B WHERE B.IDNum = ?1 AND NOT " + claims::FeeLineSql("B") +
               " GROUP BY 1) C",
           {idNum, user});
}

Recordset AutoComputeCharges(Engine& e, const ProcArgs& a) {
    computeCharges(e, a, "Medic_AutoComputeCharges", "tbBillDailyBill");
    return Recordset();
}

Recordset AutoComputeChargesOP(Engine& e, const ProcArgs& a) {
    computeCharges(e, a, "Medic_AutoComputeChargesOP", "tbBillOPDailyOut");
    return Recordset();
}

} // namespace

void RegisterPrintTableProcedures() {
    RegisterProcedure("Medic_CreateTempTable", CreateTempTable);
    RegisterProcedure("Medic_AutoComputeCharges", AutoComputeCharges);
    RegisterProcedure("Medic_AutoComputeChargesOP", AutoComputeChargesOP);
}

} // namespace db
