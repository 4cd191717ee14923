// What the computation windows read back of a claim: its case type, the saved classification, the doctors'
// fee shares, the automatic RVS of its operation, the peso value of relative units, the insurer's totals,
// and whether billing has computed it.
#include <string>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::Trimmed;

// Medic_GetCaseType(admission number): the case type recorded for the admission as the letter "A" to "D"
// (ordinary, intensive, catastrophic, super catastrophic); first the pharmacy's case type, then the
// claim's. Codes "O" and "I" read as "A" and "B". No row when neither knows one.
Recordset GetCaseType(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT CASE upper(t) WHEN 'O' THEN 'A' WHEN 'I' THEN 'B' ELSE upper(t) END AS CaseType "
                   "FROM (SELECT trim(CaseType) AS t, 1 AS k FROM main.tbMedPatientCase WHERE IDNum = ?1 "
                   "UNION ALL SELECT trim(CaseType), 2 FROM main.tbMedPatient WHERE IDNum = ?1) C "
                   "WHERE upper(t) IN ('A', 'B', 'C', 'D', 'O', 'I') ORDER BY k LIMIT 1",
                   {Trimmed(a, 0)});
}

// Medicare..Medic_GetMemberCaseType(admission number): the saved computation's classification: CaseType
// ("O", "I", "C", "D"), the credit memo's CMNumber ('' without one) and OperationType. No row when the
// claim has no computation, or one that classified nothing.
Recordset GetMemberCaseType(Engine& e, const ProcArgs& a) {
    return e.Query(
        "SELECT coalesce(trim(A.CaseType), '') AS CaseType, coalesce(trim(C.CMNumber), '') AS CMNumber, "
        "coalesce(trim(A.OperationType), '') AS OperationType "
        "FROM main.tbMedActual A LEFT JOIN main.tbMedCM C ON C.IDNum = A.IDNum WHERE A.IDNum = ?1 "
        "AND (coalesce(trim(A.CaseType), '') <> '' OR coalesce(trim(C.CMNumber), '') <> '')",
        {Trimmed(a, 0)});
}

const std::vector<SqlType> kDoctorTypes{SqlType::Text,  SqlType::Text,  SqlType::Money, SqlType::Money,
                                        SqlType::Money, SqlType::Money, SqlType::Text};
const std::vector<SqlType> kTotalsTypes{SqlType::Money, SqlType::Money};

// Medicare..Medic_GetDoctorPF(admission number): the claim's doctors as recorded, one row each: DoctorID,
// DoctorName, Amount (actual fee), Medicare (insurer's share), FirstCase, SecondCase, DocType. Where the
// split of a share over the two case rates was never recorded (doctors saved by the claim entry, or by a
// computation before the split was stored) both are null: the computation splits the share by the case
// rates' fees (DoctorFeeModel::SplitUnrecordedShares); a recorded split gives 0 for a missing part.
Recordset GetDoctorPF(Engine& e, const ProcArgs& a) {
    return e.Query(
        "SELECT trim(D.DocCode) AS DoctorID, "
        "coalesce(nullif(D.DoctorName, ''), fn_GetDrName(trim(D.DocCode)), '') AS DoctorName, "
        "CAST(coalesce(D.ActualPF, 0) AS NUMERIC) AS Amount, CAST(coalesce(D.MedicarePF, 0) AS NUMERIC) AS "
        "Medicare, CASE WHEN D.FirstCase IS NULL AND D.SecondCase IS NULL THEN NULL "
        "ELSE coalesce(D.FirstCase, 0) END AS FirstCase, CASE WHEN D.FirstCase IS NULL AND D.SecondCase IS NULL "
        "THEN NULL ELSE coalesce(D.SecondCase, 0) END AS SecondCase, "
        "coalesce(trim(D.DocType), '') AS DocType FROM main.tbMedDoctors D WHERE D.IDNum = ?1 AND "
        "trim(coalesce(D.DocCode, '')) <> '' "
        "ORDER BY " + e.dialect().RowId("D"),
        {Trimmed(a, 0)}, &kDoctorTypes);
}

// Medic_GetAutomaticRUVPoint(admission number): code and Unit (text) of the RVS code of the claim's
// operation: the first procedure code among its diagnoses, else the claim's RVS; only a code the RVS table
// knows. No row otherwise.
Recordset GetAutomaticRUVPoint(Engine& e, const ProcArgs& a) {
    auto rs = e.Query("SELECT R.Node_Key AS code, R.Unit AS Unit FROM ("
                      "SELECT trim(RVSCode) AS c, 1 AS k, DiagID AS o FROM main.tbMedDiagnosis "
                      "WHERE IDNum = ?1 AND trim(coalesce(RVSCode, '')) <> '' "
                      "UNION ALL SELECT trim(RVS), 2, '' FROM main.tbMedPatient WHERE IDNum = ?1 "
                      "AND trim(coalesce(RVS, '')) <> '') S JOIN main.tbMedRVS R ON R.Node_Key = S.c "
                      "WHERE R.Unit IS NOT NULL ORDER BY S.k, S.o LIMIT 1",
                      {Trimmed(a, 0)});
    if (rs.IsEOF()) return Recordset();
    return Recordset({{"code", SqlType::Text}, {"Unit", SqlType::Text}},
                     {{rs.Fields("code"), rt::Value(rt::PlainNumber(rs.Fields("Unit").ToDouble()))}});
}

// The peso value of relative units at the hospital's fee per point (PCF). No row for units that are not a
// positive number ("", " ", "abc").
Recordset unitsValue(Engine& e, const ProcArgs& a) {
    std::string units = Trimmed(a, 0);
    if (!rt::IsNumeric(units) || rt::CDbl(units) <= 0) return Recordset();
    auto rs = e.Query("SELECT coalesce(PCF, 0) FROM main.tbMedHospital LIMIT 1");
    rt::Money pcf = rs.IsEOF() || rs.Fields(0).IsNull() ? rt::Money() : rt::CCur(rs.Fields(0));
    double amount = rt::Round(rt::CDbl(units) * pcf.ToDouble(), 2);
    return Recordset({{"Amount", SqlType::Money}}, {{rt::Money::FromDouble(amount)}});
}

// Medic_GetRVUPts(units) and Medic_GetNewRVUPts(units): Amount, the units' peso value.
Recordset GetRVUPts(Engine& e, const ProcArgs& a) {
    return unitsValue(e, a);
}
Recordset GetNewRVUPts(Engine& e, const ProcArgs& a) {
    return unitsValue(e, a);
}

// Medic_GetDeductionAndPF(admission number): TotalMedicare, the insurer's share of the hospital bill of the
// saved computation, and TotalPF, its share of the doctors' fees. One row, zeros for a claim not computed.
Recordset GetDeductionAndPF(Engine& e, const ProcArgs& a) {
    return e.Query(
        "SELECT CAST(coalesce((SELECT coalesce(MedRoomBoard, 0) + coalesce(MedDrug, 0) + "
        "coalesce(MedOthers, 0) + coalesce(MedOR, 0) FROM main.tbMedActual WHERE IDNum = ?1), 0) AS NUMERIC) "
        "AS TotalMedicare, CAST((SELECT coalesce(sum(MedicarePF), 0) FROM main.tbMedDoctors "
        "WHERE IDNum = ?1) AS NUMERIC) AS TotalPF",
        {Trimmed(a, 0)}, &kTotalsTypes);
}

// Medicare..Medic_ComputationInBilling(admission number): a row when the billing module has computed the
// claim (and so decided its late-submission status).
Recordset ComputationInBilling(Engine& e, const ProcArgs& a) {
    return e.Query(
        "SELECT IDNum, coalesce(LateSubmission, 0) AS LateSubmission FROM billing.tbBillPHICComputation "
        "WHERE IDNum = ?1",
        {Trimmed(a, 0)});
}

} // namespace

void RegisterComputationReadProcedures() {
    RegisterProcedure("Medic_GetCaseType", GetCaseType);
    RegisterProcedure("Medic_GetMemberCaseType", GetMemberCaseType);
    RegisterProcedure("Medic_GetDoctorPF", GetDoctorPF);
    RegisterProcedure("Medic_GetAutomaticRUVPoint", GetAutomaticRUVPoint);
    RegisterProcedure("Medic_GetRVUPts", GetRVUPts);
    RegisterProcedure("Medic_GetNewRVUPts", GetNewRVUPts);
    RegisterProcedure("Medic_GetDeductionAndPF", GetDeductionAndPF);
    RegisterProcedure("Medic_ComputationInBilling", ComputationInBilling);
}

} // namespace db
