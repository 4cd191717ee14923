// The billing module's statement of account as the SOA reports read it (Billing..tbBillRepSOA): one line
// per revenue centre of the admission's bill with its charges, the insurer's part (the claims office's
// statement of account, tbMedSOA), the HMO's part and what is left to the patient; then the discounts and,
// for the complete statement, the doctors' fees.
#include <string>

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

// Fills the statement of (admission, user) afresh. `complete`: the doctors' fees are lines of it too.
void fillStatement(Engine& e, const std::string& idNum, const std::string& user, bool complete) {
    e.Exec("DELETE FROM billing.tbBillRepSOA WHERE IDNum = ?1 AND UserID = ?2", {idNum, user});
    if (idNum.empty()) return;
    std::string bill = procsupport::BillTable(idNum);
    // Hospital charges per revenue centre (doctors' fee lines are the fee section's).
    e.Exec(
        "INSERT INTO billing.tbBillRepSOA (IDNum, UserID, LineNum, RevenueID, Description, Amount, Discount, "
        "PHIC, HMO, Excess) "
        "SELECT ?1, ?2, row_number() OVER (ORDER BY G.RevenueID), G.RevenueID, "
        "coalesce((SELECT R.ItemName FROM build_file.tbcoRevenueCode R WHERE R.RevenueID = G.RevenueID), "
        "G.RevenueID), G.amt, 0, G.phic, G.hmo, G.amt - G.phic - G.hmo FROM ("
        "SELECT B.RevenueID, sum(coalesce(B.Amount, 0)) AS amt, "
        "(SELECT coalesce(sum(S.PHICAmount), 0) FROM main.tbMedSOA S WHERE S.IDNum = ?1 "
        "AND S.RevenueID = B.RevenueID) AS phic, "
        "(SELECT coalesce(sum(H.HMO), 0) FROM billing.tbBillHMOChargesDetailed H WHERE H.IDNum = ?1 "
        "AND H.RevenueID = B.RevenueID) AS hmo FROM " +
            bill + " B WHERE B.IDNum = ?1 AND NOT " + claims::FeeLineSql("B") +
            " GROUP BY B.RevenueID) G",
        {idNum, user});
    auto next = [&](const std::string& select) {
        e.Exec("INSERT INTO billing.tbBillRepSOA (IDNum, UserID, LineNum, RevenueID, Description, Amount, "
               "Discount, "
               "PHIC, HMO, Excess) " +
                   select,
               {idNum, user});
    };
    const std::string lineNum =
        "(SELECT coalesce(max(LineNum), 0) FROM billing.tbBillRepSOA WHERE IDNum = ?1 AND "
        "UserID = ?2) + row_number() OVER (ORDER BY " + e.dialect().RowId() + ")";
    // Discounts granted on the statement (senior citizen, PWD, ...; not the HMO lines): they lower what the
    // patient pays.
    next("SELECT ?1, ?2, " + lineNum +
         ", 'DISC', Description, 0, coalesce(Amount, 0), 0, 0, -coalesce(Amount, 0) FROM main.tbMedSOADiscount "
         "WHERE IDNum = ?1 AND coalesce(LineType, '') <> 'H'");
    if (complete)
        next("SELECT ?1, ?2, " + lineNum +
             ", 'PF', 'PF - ' || coalesce(nullif(DoctorName, ''), fn_GetDrName(DocCode), DocCode), "
             "coalesce(ActualPF, 0), 0, coalesce(MedicarePF, 0), 0, coalesce(ActualPF, 0) - coalesce(MedicarePF, 0) "
             "FROM main.tbMedDoctors WHERE IDNum = ?1 AND trim(coalesce(DocCode, '')) <> ''");
}

// BILLING..sp_VORA_LoadSOA(admission number, '', 'Y' | 'N', user): the user's statement of the admission;
// 'Y' the complete one, with the doctors' fees.
Recordset LoadSOA(Engine& e, const ProcArgs& a) {
    fillStatement(e, Trimmed(a, 0), Trimmed(a, 3), rt::UCase(Trimmed(a, 2)) == "Y");
    return Nothing();
}

// BILLING..sp_VORA_LoadSOA_PHIC_SPLIT(admission number, '', 'Y' | 'N', user): the same, followed by the
// insurer's part of each case rate of a split computation.
Recordset LoadSOAPHICSplit(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0), user = Trimmed(a, 3);
    fillStatement(e, idNum, user, rt::UCase(Trimmed(a, 2)) == "Y");
    e.Exec(
        "INSERT INTO billing.tbBillRepSOA (IDNum, UserID, LineNum, RevenueID, Description, Amount, Discount, "
        "PHIC, HMO, Excess) "
        "SELECT ?1, ?2, (SELECT coalesce(max(LineNum), 0) FROM billing.tbBillRepSOA WHERE IDNum = ?1 AND "
        "UserID = ?2) + k, r, d, 0, 0, v, 0, 0 FROM ("
        "SELECT 1 AS k, 'CR1' AS r, 'FIRST CASE RATE ' || coalesce(FirstICDRVS, '') AS d, "
        "coalesce(FirstICDRVSAmount, 0) AS v FROM main.tbMedActual_Package WHERE IDNum = ?1 "
        "UNION ALL SELECT 2, 'CR2', 'SECOND CASE RATE ' || coalesce(SecondICDRVS, ''), "
        "coalesce(SecondICDRVSAmount, 0) FROM main.tbMedActual_Package WHERE IDNum = ?1) C WHERE v <> 0",
        {idNum, user});
    return Nothing();
}

// Billing..sp_VORA_LoadSOA_PackagePHIC(admission number): for a patient on a hospital package, the
// package's statement (kept without a user) with the insurer's part just computed. Nothing otherwise.
Recordset LoadSOAPackagePHIC(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    bool package = !e.Query("SELECT 1 FROM patient_data.tbPatient2 WHERE IDNum = ?1 AND "
                            "trim(coalesce(PackageID, '')) NOT IN ('', '0', '1')",
                            {idNum})
                        .IsEOF();
    if (package) fillStatement(e, idNum, "", false);
    return Nothing();
}

// Medic_GetHMOAmount(admission number, category '1'..'4'): `HMO`, what the HMO covers of the claim's
// hospital charges of that category (the billing module's HMO lines; doctors' fees are no category).
// No row when the HMO covers nothing of the claim.
Recordset GetHMOAmount(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 2, "Medic_GetHMOAmount");
    return e.Query("SELECT sum(CASE WHEN " + claims::CategoryCodeSql("H") +
                       " = ?2 THEN coalesce(H.HMO, 0) ELSE 0 END) AS HMO FROM billing.tbBillHMOChargesDetailed H "
                       "WHERE H.IDNum = ?1 AND NOT " + claims::FeeLineSql("H") + " HAVING count(*) > 0",
                   {Trimmed(a, 0), Trimmed(a, 1)});
}

// Medic_GetDiscountAmount(admission number, category '1'..'4'): `Discount`, the discount the billing
// module granted on the claim's charge lines of that category, read from its statement of account (one
// statement: every user's copy is filled from the same bill). No row when there is no statement.
Recordset GetDiscountAmount(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 2, "Medic_GetDiscountAmount");
    return e.Query("SELECT sum(CASE WHEN " + claims::CategoryCodeSql("S") +
                       " = ?2 THEN coalesce(S.Discount, 0) ELSE 0 END) AS Discount FROM billing.tbBillRepSOA S "
                       "WHERE S.IDNum = ?1 AND S.UserID = (SELECT min(UserID) FROM billing.tbBillRepSOA "
                       "WHERE IDNum = ?1) AND upper(S.RevenueID) NOT IN ('DISC', 'PF', 'CR1', 'CR2') HAVING "
                       "count(*) > 0",
                   {Trimmed(a, 0), Trimmed(a, 1)});
}

} // namespace

void RegisterBillingStatementProcedures() {
    RegisterProcedure("Medic_GetHMOAmount", GetHMOAmount);
    RegisterProcedure("Medic_GetDiscountAmount", GetDiscountAmount);
    RegisterProcedure("sp_VORA_LoadSOA", LoadSOA);
    RegisterProcedure("sp_VORA_LoadSOA_PHIC_SPLIT", LoadSOAPHICSplit);
    RegisterProcedure("sp_VORA_LoadSOA_PackagePHIC", LoadSOAPackagePHIC);
}

} // namespace db
