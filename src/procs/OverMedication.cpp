// The over-medication editors' reads, the case type the pharmacy records before it tags a claim, and the
// search of the Recompute Patient window.
//
// Medic_LoadCompensable lists the compensable lines of the tagging working table (a line tagged not
// compensable has nothing to allow), each line with the quantity and description of its bill line and,
// last, its reference number: two lines of one item (a drug charged twice) differ only there, so the
// editors write each line by it.
#include <string>
#include <vector>

#include "claims/AdmissionNumber.h"
#include "claims/ChargeCategory.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"

namespace db {

namespace {

using procsupport::Trimmed;

// The columns both forms share: revenue, item, description, billed quantity, billed amount, medicine
// type, allowed quantity, allowed amount, location. A tagging line keeps its name, quantity and medicine
// type as the tagging listed them; a line written before it did takes them from its bill line and the
// item's master. Amounts as plain text with two decimals.
std::string lineColumns(const SqlDialect& d, const std::string& bill) {
    return "D.RevenueID AS RevenueID, D.Code AS Code, coalesce(D.Description, " +
           procsupport::ItemDescriptionSql("D.Code") +
           ") AS Description, "
           "coalesce(D.Quantity, (SELECT sum(coalesce(B.Quantity, 0)) FROM " +
           bill +
           " B WHERE B.IDNum = D.IDNum AND B.ItemID = D.Code AND B.RevenueID = D.RevenueID "
           "AND coalesce(B.RefNum, '') = coalesce(D.RefNum, '')), coalesce(D.QtyAllowed, 0)) AS Quantity, "
           + d.Fixed2("coalesce(D.Amount, 0)") + " AS Amount, "
           "coalesce(nullif(D.ItemType, ''), (SELECT M.MedType FROM main.tbMedCompensableMed M "
           "WHERE M.ItemID = D.Code), '') AS MedType, "
           "coalesce(D.QtyAllowed, 0) AS QtyAllowed, " + d.Fixed2("coalesce(D.AmountAllowed, 0)") + " AS AmountAllowed, "
           "coalesce(D.LocationID, '') AS LocationID";
}

// Medicare..Medic_LoadCompensable(admission number): every compensable line of the admission, once (the
// first user's row of a line when several users tagged it), with its HMO flag "Y"/"N" and reference
// number.
// Medicare..Medic_LoadCompensable(admission number, user, category "0".."4"): the user's compensable
// lines of that charge category ("0" all), with the reference number after the location.
Recordset LoadCompensable(Engine& e, const ProcArgs& a) {
    if (a.size() != 1 && a.size() != 3)
        throw Error("Procedure or function Medic_LoadCompensable expects 1 or 3 arguments; " +
                        std::to_string(a.size()) + " were supplied.",
                    "Medic_LoadCompensable");
    const std::string idNum = Trimmed(a, 0);
    const std::string bill = procsupport::BillTable(idNum);
    static const std::vector<SqlType> kFirst{SqlType::Text,  SqlType::Text, SqlType::Text, SqlType::Float,
                                             SqlType::Text,  SqlType::Text, SqlType::Float, SqlType::Text,
                                             SqlType::Text,  SqlType::Text, SqlType::Text};
    static const std::vector<SqlType> kSecond{SqlType::Text, SqlType::Text, SqlType::Text, SqlType::Float,
                                              SqlType::Text, SqlType::Text, SqlType::Float, SqlType::Text,
                                              SqlType::Text, SqlType::Text};
    const SqlDialect& d = e.dialect();
    if (a.size() == 1) {
        return e.Query("SELECT " + lineColumns(d, bill) +
                           ", CASE WHEN coalesce(D.isHMO, 0) = 1 THEN 'Y' ELSE 'N' END AS isHMO, "
                           "coalesce(D.RefNum, '') AS RefNum "
                           "FROM main.Medic_DumpCompensable D WHERE D.IDNum = ?1 "
                           "AND coalesce(D.isCompensable, 0) = 0 "
                           "AND " + d.RowId("D") + " = (SELECT min(" + d.RowId("X") + ") FROM main.Medic_DumpCompensable X "
                           "WHERE X.IDNum = D.IDNum AND X.Code = D.Code AND X.RevenueID = D.RevenueID "
                           "AND coalesce(X.RefNum, '') = coalesce(D.RefNum, '') AND coalesce(X.isCompensable, 0) = 0) "
                           "ORDER BY D.RevenueID, D.Code, " + d.RowId("D"),
                       {idNum}, &kFirst);
    }
    const std::string category = Trimmed(a, 2);
    return e.Query("SELECT " + lineColumns(d, bill) +
                       ", coalesce(D.RefNum, '') AS RefNum "
                       "FROM main.Medic_DumpCompensable D WHERE D.IDNum = ?1 AND D.UserID = ?2 "
                       "AND coalesce(D.isCompensable, 0) = 0 "
                       "AND (?3 IN ('', '0') OR coalesce(D.Position, " +
                       claims::CategoryCodeSql("D") +
                       ") = ?3) "
                       "ORDER BY D.RevenueID, D.Code, " + d.RowId("D"),
                   {idNum, Trimmed(a, 1), category}, &kSecond);
}

// Medicare..Medic_GetPatientCaseType(admission number): the case type the claim's case was given, no row
// when none.
Recordset GetPatientCaseType(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT CaseType FROM main.tbMedPatientCase WHERE IDNum = ?1", {Trimmed(a, 0)});
}

// Medicare..Medic_InsertUpdatePatientCase(admission number, case letter O|I|C|D): one case type per
// admission.
Recordset InsertUpdatePatientCase(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 2, "Medic_InsertUpdatePatientCase");
    const std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) return Recordset();
    procsupport::UpdateOrInsert(e, "UPDATE main.tbMedPatientCase SET CaseType = ?2 WHERE IDNum = ?1",
                                "INSERT INTO main.tbMedPatientCase (IDNum, CaseType) VALUES (?1, ?2)",
                                {idNum, Trimmed(a, 1)});
    return Recordset();
}

// Medicare..Medic_SearchRecomputePatient(admission number): the admission or out-patient registration of
// that number with its patient's name.
Recordset SearchRecomputePatient(Engine& e, const ProcArgs& a) {
    static const std::vector<SqlType> kTypes{SqlType::Text, SqlType::Text, SqlType::Text, SqlType::Text};
    return e.Query("SELECT P.IDNum AS IdNum, coalesce(M.LastName, '') AS LastName, "
                   "coalesce(M.MiddleName, '') AS MiddleName, coalesce(M.FirstName, '') AS FirstName "
                   "FROM (SELECT IDNum, HospNum FROM patient_data.tbPatient WHERE IDNum = ?1 "
                   "UNION ALL SELECT IDNum, HospNum FROM patient_data.tbOutPatient WHERE IDNum = ?1) P "
                   "LEFT JOIN patient_data.tbMaster M ON M.HospNum = P.HospNum",
                   {Trimmed(a, 0)}, &kTypes);
}

} // namespace

void RegisterOverMedicationProcedures() {
    RegisterProcedure("Medic_LoadCompensable", LoadCompensable);
    RegisterProcedure("Medic_GetPatientCaseType", GetPatientCaseType);
    RegisterProcedure("Medic_InsertUpdatePatientCase", InsertUpdatePatientCase);
    RegisterProcedure("Medic_SearchRecomputePatient", SearchRecomputePatient);
}

} // namespace db
