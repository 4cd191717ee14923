// The report work tables: the statement of charges of one admission, filled for one user before the
// viewer opens it and emptied afterwards; and the extra admission facts of the claim-form parts.
#include <string>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::Nothing;

rt::Value trimmed(const rt::Value& v) {
    return rt::Value(v.IsNull() ? std::string() : rt::Trim(v.Text()));
}

// Medic_ChargesClearTable(admission number, user): empties that user's statement of the admission.
Recordset ChargesClearTable(Engine& e, const ProcArgs& a) {
    e.Exec("DELETE FROM main.tbMedRepCharges WHERE IDNum = ?1 AND UserID = ?2",
           {trimmed(Arg(a, 0)), Arg(a, 1)});
    return Nothing();
}

// The bill lines of an admission, with the item's name where the build files know it (laboratory and
// X-ray examinations, sections, other revenues), numbered in the statement's order: revenue centre,
// date, item.
void fillCharges(Engine& e, const ProcArgs& a, const char* billTable) {
    rt::Value idNum = trimmed(Arg(a, 0));
    const rt::Value& user = Arg(a, 1);
    // A second fill for the same user replaces the first, so the statement never shows a line twice.
    e.Exec("DELETE FROM main.tbMedRepCharges WHERE IDNum = ?1 AND UserID = ?2", {idNum, user});
    std::string sql =
        "INSERT INTO main.tbMedRepCharges (IDNum, UserID, LineNum, TransDate, RevenueID, ItemID, "
        "Description, "
        "Quantity, Amount) "
        "SELECT ?1, ?2, row_number() OVER (ORDER BY B.RevenueID, B.TransDate, B.ItemID, " + e.dialect().RowId("B") + "), "
        "B.TransDate, "
        "B.RevenueID, B.ItemID, "
        "coalesce((SELECT L.Description FROM build_file.tbCoLabExam L WHERE L.LabExamID = B.ItemID), "
        "(SELECT S.SectionName FROM build_file.tbCoSection S WHERE S.SectionID = B.ItemID), "
        "(SELECT O.Description FROM build_file.tbcoOtherRevenue O WHERE O.OtherRevenueID = B.ItemID), "
        "B.ItemID), "
        "coalesce(B.Quantity, 0), coalesce(B.Amount, 0) "
        "FROM billing." +
        std::string(billTable) + " B WHERE B.IDNum = ?1";
    e.Exec(sql, {idNum, user});
}

// Medic_ChargesPatient(admission number, user): the in-patient's bill into the statement.
Recordset ChargesPatient(Engine& e, const ProcArgs& a) {
    fillCharges(e, a, "tbBillDailyBill");
    return Nothing();
}

// Medic_ChargesPatientOP(registration number, user): the out-patient's bill into the statement.
Recordset ChargesPatientOP(Engine& e, const ProcArgs& a) {
    fillCharges(e, a, "tbBillOPDailyOut");
    return Nothing();
}

// MedicRep_AddInfo_Part34(admission number): the confinement (the admission's room), the hospital
// account number and the admission and discharge date-times of an in-patient admission; no row for
// any other number.
Recordset AddInfoPart34(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT coalesce(P.RoomID, '') AS Confinement, P.AccountNum AS AccountNumber, "
                   "P.AdmDate AS AdmDate, P.DcrDate AS DCRDate "
                   "FROM patient_data.tbPatient P WHERE P.IDNum = ?1",
                   {trimmed(Arg(a, 0))});
}

} // namespace

void RegisterReportTableProcedures() {
    RegisterProcedure("Medic_ChargesClearTable", ChargesClearTable);
    RegisterProcedure("Medic_ChargesPatient", ChargesPatient);
    RegisterProcedure("Medic_ChargesPatientOP", ChargesPatientOP);
    RegisterProcedure("MedicRep_AddInfo_Part34", AddInfoPart34);
}

} // namespace db
