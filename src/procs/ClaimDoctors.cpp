// The doctors of a claim: the list the entry windows place into their doctors grid, the fees, the
// doctors of one role with their details, the writers of the physician and cardiologist slots, the
// doctors' order and types, and the doctors' out-patient service dates.
//
// A doctor's type is the role letter (P physician, S surgeon, C cardiologist, A anesthesiologist) with
// the rank after the first ("P", "P2", "P3", "P4"). The claim's doctors are in tbMedDoctors; before the
// claim is saved, those the benefit computation recorded for the admission (tbMedActualDoctor) stand in.
#include <cstring>
#include <string>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::Nothing;
using procsupport::Trimmed;

// The doctors of `source` (a SELECT giving DocType, DocCode, r = insertion order) in the order the grids
// place them: by rank, then role, then as recorded. The rank is the digit of the type; a type without a
// digit is the first of its role, and a further one of the same role (a fourth doctor recorded without
// the digit) ranks after the third.
std::string rankedDoctors(const SqlDialect& d, const std::string& source, const std::string& columns) {
    return "WITH D AS (SELECT S.*, upper(substr(trim(S.DocType), 1, 1)) AS role, "
           "CASE WHEN length(trim(S.DocType)) > 1 THEN " + d.LeadingInteger("substr(trim(S.DocType), 2)") +
           " END AS digit "
           "FROM (" +
           source +
           ") S WHERE trim(coalesce(S.DocCode, '')) <> ''), "
           "R AS (SELECT D.*, row_number() OVER (PARTITION BY role, digit IS NULL ORDER BY r) AS nth FROM D) "
           "SELECT " +
           columns +
           " FROM R ORDER BY CASE WHEN digit IS NOT NULL THEN digit WHEN nth = 1 THEN 1 ELSE 2 + nth END, "
           "CASE role WHEN 'P' THEN 1 WHEN 'S' THEN 2 WHEN 'C' THEN 3 WHEN 'A' THEN 4 ELSE 5 END, r";
}

// Medic_ListActualDoctor(admission number): DocType and DoctorID of each doctor of the claim, or of the
// admission's computation while the claim has none.
Recordset ListActualDoctor(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    auto saved =
        e.Query(rankedDoctors(e.dialect(),
                              "SELECT DocType, DocCode, " + e.dialect().RowId() +
                                  " AS r FROM main.tbMedDoctors WHERE IDNum = ?1",
                              "DocType, DocCode AS DoctorID"),
                {idNum});
    if (!saved.IsEOF()) return saved;
    return e.Query(
        rankedDoctors(e.dialect(),
                      "SELECT coalesce(nullif(trim(DocType), ''), 'P') AS DocType, DoctorID AS DocCode, " +
                          e.dialect().RowId() + " AS r FROM main.tbMedActualDoctor WHERE IDNum = ?1",
                      "DocType, DocCode AS DoctorID"),
        {idNum});
}

// The doctor's row of one role when a doctor type is given ("S", "P2"): a doctor who serves in two roles
// has a fee for each. The computation's rows without a type are its physicians.
const char* kClaimRole = "(?3 = '' OR upper(trim(coalesce(DocType, ''))) = upper(?3))";
const char* kComputationRole = "(?3 = '' OR upper(coalesce(nullif(trim(DocType), ''), 'P')) = upper(?3))";

// Medic_GetPF(admission number, doctor code[, doctor type]): the doctor's actual fee on the claim; before
// the claim is saved, the fee the computation recorded, else the doctor's fee lines on the admission's
// bill. With a type, the fee of that role only; the bill, which knows no roles, answers only for a doctor
// neither the claim nor the computation names. No row when none of them knows the doctor.
Recordset GetPF(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    std::string bill = !idNum.empty() && idNum.find_first_not_of("0123456789") == std::string::npos
                           ? "billing.tbBillDailyBill"
                           : "billing.tbBillOPDailyOut";
    const std::string rowId = e.dialect().RowId();
    return e.Query("SELECT CAST(Amount AS FLOAT) AS Amount FROM ("
                   "SELECT coalesce(ActualPF, 0) AS Amount, 1 AS k, " + rowId + " AS r FROM main.tbMedDoctors "
                   "WHERE IDNum = ?1 AND DocCode = ?2 AND " +
                       kClaimRole +
                       " UNION ALL SELECT coalesce(ActualPF, 0), 2, " + rowId + " FROM main.tbMedActualDoctor "
                       "WHERE IDNum = ?1 AND DoctorID = ?2 AND " +
                       kComputationRole + " UNION ALL SELECT sum(coalesce(Amount, 0)), 3, 0 FROM " + bill +
                       " WHERE IDNum = ?1 AND ItemID = ?2 AND RevenueID IN ('MD', 'FD') HAVING count(*) > 0 "
                       "AND (?3 = '' OR NOT EXISTS (SELECT 1 FROM main.tbMedDoctors WHERE IDNum = ?1 AND "
                       "DocCode = ?2 UNION ALL SELECT 1 FROM main.tbMedActualDoctor WHERE IDNum = ?1 AND "
                       "DoctorID = ?2))"
                       ") F ORDER BY k, r LIMIT 1",
                   {idNum, Trimmed(a, 1), Trimmed(a, 2)});
}

// Medic_GetMedicarePF(admission number, doctor code[, doctor type]): the insurer's share of the doctor's
// fee on the claim, of that role when a type is given. No row when the claim does not name the doctor.
Recordset GetMedicarePF(Engine& e, const ProcArgs& a) {
    return e.Query(std::string("SELECT CAST(coalesce(MedicarePF, 0) AS FLOAT) AS Amount FROM main.tbMedDoctors "
                               "WHERE IDNum = ?1 AND DocCode = ?2 AND ") +
                       kClaimRole + " ORDER BY " + e.dialect().RowId() + " LIMIT 1",
                   {Trimmed(a, 0), Trimmed(a, 1), Trimmed(a, 2)});
}

// Medicare..Medic_DoctorInfo(admission number, role letter): the claim's doctors of that role in their
// order, with name, services, date, fees, TIN and accreditation number (the claim's own, else the
// doctor master's).
Recordset DoctorInfo(Engine& e, const ProcArgs& a) {
    std::string role = rt::UCase(rt::Left(Trimmed(a, 1), 1));
    return e.Query(
        rankedDoctors(
            e.dialect(),
            "SELECT D.*, " + e.dialect().RowId("D") + " AS r FROM main.tbMedDoctors D WHERE D.IDNum = ?1 "
            "AND upper(substr(trim(D.DocType), 1, 1)) = ?2",
            "DocCode, coalesce(nullif(DoctorName, ''), fn_GetDrName(DocCode), '') AS DoctorName, "
            "coalesce(ServicePerformed, '') AS ServicePerformed, DatePerformed, "
            "coalesce(ActualPF, 0) AS ActualPF, coalesce(MedicarePF, 0) AS MedicarePF, "
            "coalesce(PatientPF, 0) AS PatientPF, "
            "coalesce(nullif(DoctorTIN, ''), (SELECT M.TIN FROM build_file.tbcoDoctor M "
            "WHERE M.DoctorID = R.DocCode), '') AS TinNumber, "
            "coalesce(nullif(AccreditationNo, ''), (SELECT M.PhilHealthNum FROM build_file.tbcoDoctor M "
            "WHERE M.DoctorID = R.DocCode), '') AS PHICNumber"),
        {Trimmed(a, 0), role});
}

// An amount argument: a bare number as sent, or its text; empty is 0.
rt::Money amountArg(const ProcArgs& a, std::size_t i) {
    const rt::Value& v = Arg(a, i);
    if (v.IsNull()) return rt::CCur(0.0);
    if (v.AsText()) {
        std::string text = rt::Trim(v.Text());
        const auto amount = rt::ReadAmount(text);
        if (!amount) throw Error("Error converting data type varchar to money.", "'" + text + "'");
        return rt::CCur(*amount);
    }
    return rt::CCur(v.ToDouble());
}

// Keeps, replaces or removes the doctor of one slot of the doctors grid. The slot's row number gives the
// type. The grids lay their doctors out in ranks: four rows per rank (physician, surgeon, cardiologist,
// anesthesiologist; rows 4(n-1) + offset are the n-th doctor of the role, ranks 1 to 4), or, when the
// optional ninth argument says 3, three rows per rank (physician, surgeon, anesthesiologist; ranks 1 to 5,
// and no cardiologist). A row that is no slot of the role is refused rather than stored under a type that
// no reader knows.
Recordset saveSlot(Engine& e, const ProcArgs& a, const char* procedure, char role) {
    if (a.size() != 9) procsupport::ExpectArguments(a, 8, procedure);
    double perRankNumber = 4;
    if (a.size() == 9 && !Arg(a, 8).IsNull())
        perRankNumber = Arg(a, 8).AsText() ? rt::Val(rt::Trim(Arg(a, 8).Text())) : Arg(a, 8).ToDouble();
    if (perRankNumber != 3 && perRankNumber != 4)
        throw Error(std::string(procedure) + ": a doctors grid has 3 or 4 rows per rank, not " +
                        rt::PlainNumber(perRankNumber) + ".",
                    procedure);
    const int perRank = static_cast<int>(perRankNumber);
    const char* roles = perRank == 4 ? "PSCA" : "PSA";
    const int ranks = perRank == 4 ? 4 : 5;
    const char* place = std::strchr(roles, role);
    std::string idNum = Trimmed(a, 0);
    const rt::Value& rowArg = Arg(a, 7);
    double rowNumber = rowArg.IsNull()   ? 0
                       : rowArg.AsText() ? rt::Val(rt::Trim(rowArg.Text()))
                                         : rowArg.ToDouble();
    int row = static_cast<int>(rowNumber);
    const int offset = place ? static_cast<int>(place - roles) + 1 : 0;
    if (!place || row != rowNumber || row < offset || row > (ranks - 1) * perRank + offset ||
        (row - offset) % perRank != 0)
        throw Error(std::string(procedure) + ": row " + rt::PlainNumber(rowNumber) +
                        " is not a slot of this role.",
                    procedure);
    int rank = (row - offset) / perRank + 1;
    std::string docType = std::string(1, role) + (rank > 1 ? std::to_string(rank) : "");
    std::string code = procsupport::TextArg(a, 1);
    std::string trimmedCode = rt::Trim(code);
    auto date = procsupport::DateArg(a, 3, procedure);
    rt::Money actual = amountArg(a, 4), insurer = amountArg(a, 5), patient = amountArg(a, 6);
    if (idNum.empty()) return Nothing();

    if (trimmedCode.empty()) {
        e.Exec("DELETE FROM main.tbMedDoctors WHERE IDNum = ?1 AND DocType = ?2", {idNum, docType});
        return Nothing();
    }
    // One row per slot: a second row of the type (left by an older writer) goes.
    const std::string rowId = e.dialect().RowId();
    e.Exec("DELETE FROM main.tbMedDoctors WHERE IDNum = ?1 AND DocType = ?2 AND " + rowId + " <> "
           "(SELECT min(" + rowId + ") FROM main.tbMedDoctors WHERE IDNum = ?1 AND DocType = ?2)",
           {idNum, docType});
    std::vector<rt::Value> p{idNum,
                             docType,
                             trimmedCode,
                             actual,
                             insurer,
                             patient,
                             procsupport::TextArg(a, 2),
                             procsupport::DateValue(date)};
    // The payment columns of an existing slot (O.R. number, payment, tax) stay with it.
    procsupport::UpdateOrInsert(
        e,
        "UPDATE main.tbMedDoctors SET DocCode = ?3, ActualPF = ?4, MedicarePF = ?5, PatientPF = ?6, "
        "ServicePerformed = ?7, DatePerformed = ?8, DoctorName = fn_GetDrName(?3), "
        "DoctorTIN = (SELECT TIN FROM build_file.tbcoDoctor WHERE DoctorID = ?3), "
        "AccreditationNo = (SELECT PhilHealthNum FROM build_file.tbcoDoctor WHERE DoctorID = ?3) "
        "WHERE IDNum = ?1 AND DocType = ?2",
        "INSERT INTO main.tbMedDoctors (IDNum, DocType, DocCode, ActualPF, MedicarePF, PatientPF, "
        "ServicePerformed, "
        "DatePerformed, DoctorName, DoctorTIN, AccreditationNo) "
        "SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, fn_GetDrName(?3), "
        "(SELECT TIN FROM build_file.tbcoDoctor WHERE DoctorID = ?3), "
        "(SELECT PhilHealthNum FROM build_file.tbcoDoctor WHERE DoctorID = ?3)",
        p);
    return Nothing();
}

// Medicare..Medic_SavePhysicianInfo(admission number, code, services, date, actual, insurer, patient, row
// [, rows per rank]).
Recordset SavePhysicianInfo(Engine& e, const ProcArgs& a) {
    return saveSlot(e, a, "Medic_SavePhysicianInfo", 'P');
}

// Medicare..Medic_SaveCardiologistInfo: the same for the cardiologist rows 3, 7, 11, 15.
Recordset SaveCardiologistInfo(Engine& e, const ProcArgs& a) {
    return saveSlot(e, a, "Medic_SaveCardiologistInfo", 'C');
}

// The order number (1..15) the doctor-order window shows for a type: P, S, A, then P2, S2, A2 and so on up
// to A5; null for a type without one (the cardiologists).
const char* kOrderOfType =
    "CASE upper(trim(coalesce(DocType, ''))) WHEN 'P' THEN '1' WHEN 'S' THEN '2' WHEN 'A' THEN '3' "
    "WHEN 'P2' THEN '4' WHEN 'S2' THEN '5' WHEN 'A2' THEN '6' WHEN 'P3' THEN '7' WHEN 'S3' THEN '8' "
    "WHEN 'A3' THEN '9' WHEN 'P4' THEN '10' WHEN 'S4' THEN '11' WHEN 'A4' THEN '12' "
    "WHEN 'P5' THEN '13' WHEN 'S5' THEN '14' WHEN 'A5' THEN '15' END";

// Medicare..Medic_GetDoctorType(admission number): the claim's doctors (before the claim is saved, the
// computation's) with name, actual fee, insurer's share and current order number, by order number.
Recordset GetDoctorType(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    const std::string rowId = e.dialect().RowId();
    auto columns = [&rowId](const char* table, const char* code) {
        return std::string("SELECT trim(") + code + ") AS DoctorID, coalesce(nullif(" +
               (std::string(table) == "tbMedDoctors" ? "DoctorName" : "NULL") + ", ''), fn_GetDrName(trim(" + code +
               ")), '') AS DoctorName, CAST(coalesce(ActualPF, 0) AS FLOAT) AS Amount, "
               "CAST(coalesce(MedicarePF, 0) AS FLOAT) AS Medicare, " +
               kOrderOfType + " AS OrderNum FROM main." + table + " WHERE IDNum = ?1 AND trim(coalesce(" + code +
               ", '')) <> '' ORDER BY CAST(" + kOrderOfType + " AS INTEGER) IS NULL, CAST(" + kOrderOfType +
               " AS INTEGER), " + rowId;
    };
    auto saved = e.Query(columns("tbMedDoctors", "DocCode"), {idNum});
    if (!saved.IsEOF()) return saved;
    return e.Query(columns("tbMedActualDoctor", "DoctorID"), {idNum});
}

// Medicare..Medic_UpdateDoctorType(admission number, doctor ID, type code, order number[, current type]):
// the doctor's type on the claim and on the admission's computation, wherever the doctor is recorded.
// With the fifth argument only the doctor's row of that type changes: a doctor serving in two roles has a
// row for each (a computation row without a type is a physician's).
Recordset UpdateDoctorType(Engine& e, const ProcArgs& a) {
    if (a.size() != 5) procsupport::ExpectArguments(a, 4, "Medic_UpdateDoctorType");
    std::string idNum = Trimmed(a, 0), code = Trimmed(a, 1), type = rt::UCase(Trimmed(a, 2));
    if (idNum.empty() || code.empty() || type.empty()) return Nothing();
    const std::string was = a.size() == 5 ? rt::UCase(Trimmed(a, 4)) : std::string();
    if (!was.empty()) {
        e.Exec("UPDATE main.tbMedDoctors SET DocType = ?3 WHERE IDNum = ?1 AND trim(DocCode) = ?2 "
               "AND upper(trim(coalesce(DocType, ''))) = ?4",
               {idNum, code, type, was});
        e.Exec("UPDATE main.tbMedActualDoctor SET DocType = ?3 WHERE IDNum = ?1 AND trim(DoctorID) = ?2 "
               "AND upper(coalesce(nullif(trim(DocType), ''), 'P')) = ?4",
               {idNum, code, type, was});
        return Nothing();
    }
    e.Exec("UPDATE main.tbMedDoctors SET DocType = ?3 WHERE IDNum = ?1 AND trim(DocCode) = ?2",
           {idNum, code, type});
    e.Exec("UPDATE main.tbMedActualDoctor SET DocType = ?3 WHERE IDNum = ?1 AND trim(DoctorID) = ?2",
           {idNum, code, type});
    return Nothing();
}

// Medicare..Medic_SaveOPServices(admission number, date, order number, doctor code, group number): one
// service date of a doctor, kept under (admission, doctor, order number); a date already there is
// replaced.
Recordset SaveOPServices(Engine& e, const ProcArgs& a) {
    const char* name = "Medic_SaveOPServices";
    procsupport::ExpectArguments(a, 5, name);
    std::string idNum = Trimmed(a, 0), code = Trimmed(a, 3);
    auto date = procsupport::DateArg(a, 1, name);
    const std::string orderText = Trimmed(a, 2), groupText = Trimmed(a, 4);
    const double order = rt::Val(orderText), group = groupText.empty() ? 1 : rt::Val(groupText);
    if (order < 1 || order != static_cast<int>(order) || !rt::IsNumeric(orderText))
        throw Error("Conversion failed when converting the varchar value '" + orderText + "' to data type int.",
                    name);
    if (idNum.empty() || code.empty()) return Nothing();
    std::vector<rt::Value> p{idNum, code, static_cast<int>(order), procsupport::DateValue(date),
                             static_cast<int>(group)};
    procsupport::UpdateOrInsert(e,
                                "UPDATE main.tbMedicOutDischarges SET DateDischarges = ?4, GroupNum = ?5 "
                                "WHERE IDNum = ?1 AND DocID = ?2 AND OrderNum = ?3",
                                "INSERT INTO main.tbMedicOutDischarges (IDNum, DocID, OrderNum, DateDischarges, "
                                "GroupNum) VALUES (?1, ?2, ?3, ?4, ?5)",
                                p);
    return Nothing();
}

} // namespace

void RegisterClaimDoctorProcedures() {
    RegisterProcedure("Medic_ListActualDoctor", ListActualDoctor);
    RegisterProcedure("Medic_GetPF", GetPF);
    RegisterProcedure("Medic_GetMedicarePF", GetMedicarePF);
    RegisterProcedure("Medic_DoctorInfo", DoctorInfo);
    RegisterProcedure("Medic_SavePhysicianInfo", SavePhysicianInfo);
    RegisterProcedure("Medic_SaveCardiologistInfo", SaveCardiologistInfo);
    RegisterProcedure("Medic_GetDoctorType", GetDoctorType);
    RegisterProcedure("Medic_UpdateDoctorType", UpdateDoctorType);
    RegisterProcedure("Medic_SaveOPServices", SaveOPServices);
}

} // namespace db
