// The claim's member type and category, and the patient's PWD, company-account and HMO-account marks.
#include <string>

#include "platform/db/Engine.h"
#include "platform/db/SqlDialect.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

// Medic_GetMemberType(admission number): the member-type code of the claim (a number; 0 when the claim
// has none). No row without a claim.
Recordset GetMemberType(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT coalesce(" + e.dialect().LeadingInteger("MemberType") +
                       ", 0) AS MemberType FROM main.tbMedPatient WHERE IDNum = ?1",
                   {Arg(a, 0)});
}

// Medic_GetMedicareCategory(admission number): the name of the claim's membership ("SSS", "OWWA", ...).
Recordset GetMedicareCategory(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT T.Name AS Category FROM main.tbMedPatient M "
                   "LEFT JOIN main.tbMedType T ON T.Code = " + e.dialect().LeadingInteger("M.MemberType") +
                       " WHERE M.IDNum = ?1",
                   {Arg(a, 0)});
}

// Medic_isPWD(admission number): PWD "1" when the patient of the admission is registered as a person with
// disability, "0" otherwise. No row for an unknown admission.
Recordset IsPWD(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT CASE WHEN coalesce(G.isPWD, 0) <> 0 THEN '1' ELSE '0' END AS PWD "
                   "FROM (SELECT HospNum FROM patient_data.tbPatient WHERE IDNum = ?1 "
                   "UNION ALL SELECT HospNum FROM patient_data.tbOutPatient WHERE IDNum = ?1 "
                   "UNION ALL SELECT HospNum FROM main.tbMedPatient WHERE IDNum = ?1) A "
                   "LEFT JOIN patient_data.tbMaster G ON G.HospNum = A.HospNum LIMIT 1",
                   {Arg(a, 0)});
}

// SP_AOPD_CheckCompanyAccount(admission number or account number): one row when the account is a
// company's. An in-patient admission stands for the account it is charged to; any other key must be an
// account that admissions are charged to. A patient's own account carries the patient's (numeric)
// hospital number, so a company account is one whose number is not numeric. An out-patient registration
// or a claim number carries no account: no row.
Recordset CheckCompanyAccount(Engine& e, const ProcArgs& a) {
    const rt::Value& key = Arg(a, 0);
    auto adm =
        e.Query("SELECT coalesce(AccountNum, '') FROM patient_data.tbPatient WHERE IDNum = ?1 "
                "UNION ALL SELECT AccountNum FROM patient_data.tbPatient WHERE AccountNum = ?1 LIMIT 1",
                {key});
    std::string number = adm.IsEOF() ? std::string() : rt::Trim(adm.Fields(0).Text());
    std::vector<std::vector<rt::Value>> rows;
    if (!number.empty() && !rt::IsNumeric(number)) rows.push_back({rt::Value(number)});
    return Recordset({{"AccountNum", SqlType::Text}}, std::move(rows));
}

// Medic_CheckIfHMOAccount(admission number): one row when an HMO carries part of the admission's bill.
Recordset CheckIfHMOAccount(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT IDNum, sum(coalesce(HMO, 0)) AS HMO FROM billing.tbBillHMOChargesDetailed "
                   "WHERE IDNum = ?1 GROUP BY IDNum HAVING sum(coalesce(HMO, 0)) <> 0",
                   {Arg(a, 0)});
}

} // namespace

void RegisterPatientProcedures() {
    RegisterProcedure("Medic_GetMemberType", GetMemberType);
    RegisterProcedure("Medic_GetMedicareCategory", GetMedicareCategory);
    RegisterProcedure("Medic_isPWD", IsPWD);
    RegisterProcedure("SP_AOPD_CheckCompanyAccount", CheckCompanyAccount);
    RegisterProcedure("Medic_CheckIfHMOAccount", CheckIfHMOAccount);
}

} // namespace db
