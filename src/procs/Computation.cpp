// The computation-save family: the computation row of an admission (tbMedActual, and tbMedActual_Package
// for a split case rate) with its log, case type, member type and credit memo; the doctors' fee shares;
// the insurer's statement of account (tbMedSOA); the unpaid-bill and closed-bill reads of the save; the
// late-submission mark of a claim; and the clerk's work row of the tentative sections 3 and 4.
//
// Amounts arrive either bare (950) or quoted ('950', '1,250.50' from a grid cell); both are read as
// numbers, grouping accepted, empty as 0. A text that is not a number is refused as the server refuses a
// conversion to money, so a wrong value never lands in a table as 0.
#include <string>
#include <vector>

#include "claims/ChargeCategory.h"
#include "claims/Discount.h"
#include "claims/Distribution.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::ExpectArguments;
using procsupport::Nothing;
using procsupport::TextArg;
using procsupport::Trimmed;
using procsupport::UpdateOrInsert;

rt::Money moneyArg(const ProcArgs& a, std::size_t i, const char* procedure) {
    const rt::Value& v = Arg(a, i);
    if (v.IsNull()) return rt::Money();
    if (v.AsText()) {
        std::string text = rt::Trim(v.Text());
        if (text.empty()) return rt::Money();
        if (!rt::IsNumeric(text))
            throw Error("Error converting data type varchar to money.",
                        std::string(procedure) + " '" + text + "'");
        return rt::CCur(text);
    }
    return rt::CCur(v.ToDouble());
}

double numberArg(const ProcArgs& a, std::size_t i, const char* procedure) {
    const rt::Value& v = Arg(a, i);
    if (v.IsNull()) return 0;
    if (v.AsText()) {
        std::string text = rt::Trim(v.Text());
        if (text.empty()) return 0;
        if (!rt::IsNumeric(text))
            throw Error("Error converting data type varchar to float.",
                        std::string(procedure) + " '" + text + "'");
        return rt::CDbl(text);
    }
    return v.ToDouble();
}

// ---- The computation row ------------------------------------------------------------------------------

// The columns of the twelve amounts, in the order the procedures take them.
const char* const kAmountColumns[12] = {"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR",
                                        "MedRoomBoard",    "MedDrug",    "MedOthers",    "MedOR",
                                        "PatRoomBoard",    "PatDrug",    "PatOthers",    "PatOR"};

// The twelve amounts of arguments 3 to 14 with their columns.
void addAmounts(const ProcArgs& a, const char* name, std::vector<std::string>& cols,
                std::vector<rt::Value>& vals) {
    vals.reserve(vals.size() + 20);
    for (int i = 0; i < 12; ++i) {
        cols.emplace_back(kAmountColumns[i]);
        vals.emplace_back(moneyArg(a, 2 + i, name));
    }
}

// Writes the row of `table` keyed by IDNum: the columns named, the others as they were (the flags,
// codes and print counts other statements keep there).
void saveRow(Engine& e, const std::string& table, const std::vector<std::string>& columns,
             const std::vector<rt::Value>& values) {
    std::string set, names, marks;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::string mark = "?" + std::to_string(i + 2);
        set += (i ? ", " : "") + columns[i] + " = " + mark;
        names += ", " + columns[i];
        marks += ", " + mark;
    }
    UpdateOrInsert(e, "UPDATE main." + table + " SET " + set + " WHERE IDNum = ?1",
                   "INSERT INTO main." + table + " (IDNum" + names + ") VALUES (?1" + marks + ")", values);
}

// Medic_SaveActualComputation_New(IDNum, HospNum, 12 amounts, user, late-submission code, patient kind,
// RUV, RVS): the computation row when the hospital claims ("Hosp Claim" Yes). All arguments quoted.
Recordset SaveActualComputationNewYes(Engine& e, const ProcArgs& a) {
    const char* name = "Medic_SaveActualComputation_New";
    ExpectArguments(a, 19, name);
    std::string idNum = Trimmed(a, 0);
    if (idNum.empty())
        throw Error("Cannot insert the value NULL into column 'IDNum', table 'tbMedActual'.", name);
    std::vector<std::string> cols{"HospNum"};
    std::vector<rt::Value> vals{idNum, Trimmed(a, 1)};
    addAmounts(a, name, cols, vals);
    cols.insert(cols.end(), {"UserID", "LateSubmission", "PatientKind", "RUV", "RVS"});
    vals.push_back(Trimmed(a, 14));
    vals.push_back(static_cast<std::int64_t>(numberArg(a, 15, name)));
    vals.push_back(static_cast<std::int64_t>(numberArg(a, 16, name)));
    vals.push_back(numberArg(a, 17, name));
    vals.push_back(Trimmed(a, 18));
    saveRow(e, "tbMedActual", cols, vals);
    return Nothing();
}

// Medic_SaveActualComputation_New_Package: the arguments of Medic_SaveActualComputation_New, then the
// amounts of the first and the second case rate: the split case-rate row.
Recordset SaveActualComputationNewPackage(Engine& e, const ProcArgs& a) {
    const char* name = "Medic_SaveActualComputation_New_Package";
    ExpectArguments(a, 21, name);
    std::string idNum = Trimmed(a, 0);
    if (idNum.empty())
        throw Error("Cannot insert the value NULL into column 'IDNum', table 'tbMedActual_Package'.", name);
    std::vector<std::string> cols{"HospNum"};
    std::vector<rt::Value> vals{idNum, Trimmed(a, 1)};
    addAmounts(a, name, cols, vals);
    cols.insert(cols.end(), {"UserID", "LateSubmission", "PatientKind", "RUV", "RVS", "FirstICDRVSAmount",
                             "SecondICDRVSAmount"});
    vals.push_back(Trimmed(a, 14));
    vals.push_back(static_cast<std::int64_t>(numberArg(a, 15, name)));
    vals.push_back(static_cast<std::int64_t>(numberArg(a, 16, name)));
    vals.push_back(numberArg(a, 17, name));
    vals.push_back(Trimmed(a, 18));
    vals.push_back(moneyArg(a, 19, name));
    vals.push_back(moneyArg(a, 20, name));
    saveRow(e, "tbMedActual_Package", cols, vals);
    return Nothing();
}

// Medic_SaveActualComputationNew(IDNum, HospNum, 12 bare amounts, user, bare RUV, RVS): the computation
// row when the hospital does not claim ("Hosp Claim" No).
Recordset SaveActualComputationNewNo(Engine& e, const ProcArgs& a) {
    const char* name = "Medic_SaveActualComputationNew";
    ExpectArguments(a, 17, name);
    std::string idNum = Trimmed(a, 0);
    if (idNum.empty())
        throw Error("Cannot insert the value NULL into column 'IDNum', table 'tbMedActual'.", name);
    std::vector<std::string> cols{"HospNum"};
    std::vector<rt::Value> vals{idNum, Trimmed(a, 1)};
    addAmounts(a, name, cols, vals);
    cols.insert(cols.end(), {"UserID", "RUV", "RVS"});
    vals.push_back(Trimmed(a, 14));
    vals.push_back(numberArg(a, 15, name));
    vals.push_back(rt::Trim(TextArg(a, 16)));
    saveRow(e, "tbMedActual", cols, vals);
    return Nothing();
}

// Medic_SaveComputedLog(IDNum, user, remark): one log row per save.
Recordset SaveComputedLog(Engine& e, const ProcArgs& a) {
    e.Exec("INSERT INTO main.tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES (?1, ?2, ?3, ?4)",
           {Trimmed(a, 0), Trimmed(a, 1), TextArg(a, 2), rt::DateTime::Now()});
    return Nothing();
}

// Medic_UpdateCaseType(IDNum, case type "O", "I", "C", "D" or ""): the computation's case type.
Recordset UpdateCaseType(Engine& e, const ProcArgs& a) {
    e.Exec("UPDATE main.tbMedActual SET CaseType = ?2 WHERE IDNum = ?1", {Trimmed(a, 0), Trimmed(a, 1)});
    return Nothing();
}

// Medic_UpdateMemberType(IDNum, member-type position): the claim's member type. A claim not entered
// yet gets its header row here, with the patient's hospital number, so the choice is not lost. That row
// holds no admission date: the claim object takes it for no claim, and the entry windows start the claim
// from the admission (with this member type).
Recordset UpdateMemberType(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) return Nothing();
    std::string type = Trimmed(a, 1);
    if (e.Exec("UPDATE main.tbMedPatient SET MemberType = ?2 WHERE IDNum = ?1", {idNum, type}) == 0)
        e.Exec("INSERT INTO main.tbMedPatient (IDNum, HospNum, MemberType) SELECT ?1, "
               "(SELECT HospNum FROM patient_data.tbPatient WHERE IDNum = ?1 UNION ALL "
               "SELECT HospNum FROM patient_data.tbOutPatient WHERE IDNum = ?1 LIMIT 1), ?2",
               {idNum, type});
    return Nothing();
}

// Medicare.dbo.Medic_SaveCM(IDNum, room and board, drugs, others, OR, credit-memo number, user): the
// admission's one credit memo, replaced by every save.
Recordset SaveCM(Engine& e, const ProcArgs& a) {
    const char* name = "Medic_SaveCM";
    ExpectArguments(a, 7, name);
    std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) return Nothing();
    UpdateOrInsert(
        e,
        "UPDATE main.tbMedCM SET RoomBoard = ?2, Drugs = ?3, Others = ?4, ORFee = ?5, CMNumber = ?6, "
        "UserID = ?7 WHERE IDNum = ?1",
        "INSERT INTO main.tbMedCM (IDNum, RoomBoard, Drugs, Others, ORFee, CMNumber, UserID) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
        {idNum, moneyArg(a, 1, name), moneyArg(a, 2, name), moneyArg(a, 3, name), moneyArg(a, 4, name),
         Trimmed(a, 5), Trimmed(a, 6)});
    return Nothing();
}

// Medicare..Medic_InsertDumpActual(IDNum, HospNum, 12 amounts, user, case letter, RVS, RUV): the clerk's
// work row of the tentative sections 3 and 4, replaced at each print (one row per admission and user, so
// that another clerk's tentative print of the same claim is left alone).
Recordset InsertDumpActual(Engine& e, const ProcArgs& a) {
    const char* name = "Medic_InsertDumpActual";
    ExpectArguments(a, 18, name);
    std::string idNum = Trimmed(a, 0);
    if (idNum.empty())
        throw Error("Cannot insert the value NULL into column 'IDNum', table 'Medic_DumpActual'.", name);
    std::vector<std::string> cols{"IDNum", "HospNum"};
    std::vector<rt::Value> vals{idNum, Trimmed(a, 1)};
    addAmounts(a, name, cols, vals);
    cols.insert(cols.end(), {"UserID", "CaseType", "RVS", "RUV"});
    vals.push_back(Trimmed(a, 14));
    vals.push_back(Trimmed(a, 15));
    vals.push_back(Trimmed(a, 16));
    vals.push_back(numberArg(a, 17, name));
    e.Exec("DELETE FROM main.Medic_DumpActual WHERE IDNum = ?1 AND UserID = ?2", {idNum, Trimmed(a, 14)});
    std::string names, marks;
    for (std::size_t i = 0; i < cols.size(); ++i) {
        names += (i ? ", " : "") + cols[i];
        marks += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    e.Exec("INSERT INTO main.Medic_DumpActual (" + names + ") VALUES (" + marks + ")", vals);
    return Nothing();
}

// ---- Reads of the save ---------------------------------------------------------------------------------

// Medic_ComputeAccounts(IDNum): what the patient still owes on the bill (the bill's lines less the
// payments received on the admission) and the account the admission is charged to. No row for an
// unknown admission.
Recordset ComputeAccounts(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    return e.Query("SELECT CAST(" +
                       e.dialect().Round("coalesce((SELECT sum(Amount) FROM " + procsupport::BillTable(idNum) +
                                             " WHERE IDNum = ?1), 0) - coalesce((SELECT sum(CheckAmount) FROM "
                                             "billing.tbCashORMaster WHERE IDNum = ?1), 0)",
                                         4) +
                       " AS FLOAT) AS Amount, coalesce(P.AccountNum, '') AS AccountNum "
                       "FROM (SELECT AccountNum FROM patient_data.tbPatient WHERE IDNum = ?1 "
                       "UNION ALL SELECT '' FROM patient_data.tbOutPatient WHERE IDNum = ?1 LIMIT 1) P",
                   {idNum});
}

// Medic_GetBillingDateAndSysDate(IDNum) / ..OP: the day billing closed the bill (null while open) and the
// server's date. No row for an unknown admission.
Recordset BillingDateAndSysDate(Engine& e, const std::string& table, const ProcArgs& a) {
    static const std::vector<SqlType> types{SqlType::DateTime, SqlType::DateTime};
    return e.Query("SELECT BillingDate, ?2 AS ServerDate FROM patient_data." + table + " WHERE IDNum = ?1",
                   {Trimmed(a, 0), rt::DateTime::Now().DatePart()}, &types);
}
Recordset GetBillingDateAndSysDate(Engine& e, const ProcArgs& a) {
    return BillingDateAndSysDate(e, "tbPatient", a);
}
Recordset GetBillingDateAndSysDateOP(Engine& e, const ProcArgs& a) {
    return BillingDateAndSysDate(e, "tbOutPatient", a);
}

// ---- Late submission -------------------------------------------------------------------------------------

// Medic_LateSubmissionInfo(IDNum): the claim's late-submission mark (1 or 0); no row while none is kept.
Recordset LateSubmissionInfo(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT CAST(coalesce(isLateSubmission, 0) AS INTEGER) AS LateSubmission "
                   "FROM main.tbMedLateSubmission WHERE IDNum = ?1",
                   {Trimmed(a, 0)});
}

// Medic_UpdateLateSubmission(IDNum, '1' | '0'): stores the mark.
Recordset UpdateLateSubmission(Engine& e, const ProcArgs& a) {
    std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) return Nothing();
    bool late = Trimmed(a, 1) == "1";
    UpdateOrInsert(
        e, "UPDATE main.tbMedLateSubmission SET isLateSubmission = ?2, TransDate = ?3 WHERE IDNum = ?1",
        "INSERT INTO main.tbMedLateSubmission (IDNum, isLateSubmission, TransDate) VALUES (?1, ?2, ?3)",
        {idNum, late, rt::DateTime::Now()});
    return Nothing();
}

// ---- Doctors
// -----------------------------------------------------------------------------------------------

// Medic_SaveDoctorPF(IDNum, doctor, insurer share, user, role, actual fee): the doctor's fee shares on the
// claim (tbMedDoctors, one row per doctor and role) and among the doctors of the saved computation
// (tbMedActualDoctor, in the order saved).
Recordset SaveDoctorPF(Engine& e, const ProcArgs& a) {
    const char* name = "Medic_SaveDoctorPF";
    ExpectArguments(a, 6, name);
    std::string idNum = Trimmed(a, 0), code = Trimmed(a, 1);
    if (idNum.empty() || code.empty()) return Nothing();
    rt::Money phic = moneyArg(a, 2, name), actual = moneyArg(a, 5, name);
    std::vector<rt::Value> p{idNum, code, Trimmed(a, 4), actual, phic, actual - phic, Trimmed(a, 3)};
    UpdateOrInsert(e,
                   "UPDATE main.tbMedDoctors SET ActualPF = ?4, MedicarePF = ?5, PatientPF = ?6, UserID = ?7 "
                   "WHERE IDNum = ?1 AND DocCode = ?2 AND coalesce(DocType, '') = ?3",
                   "INSERT INTO main.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, "
                   "UserID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                   p);
    UpdateOrInsert(
        e,
        "UPDATE main.tbMedActualDoctor SET ActualPF = ?4, MedicarePF = ?5, UserID = ?7 "
        "WHERE IDNum = ?1 AND DoctorID = ?2 AND coalesce(DocType, '') = ?3",
        "INSERT INTO main.tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, UserID) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?7)",
        p);
    return Nothing();
}

// Medic_SaveActualDoctorPF(IDNum, doctor, actual fee, user): the doctor's actual fee in the saved
// computation. It names no role, and one doctor may stand in two roles at two fees: where a row of the
// doctor already holds this fee (the row Medic_SaveDoctorPF wrote for the role just before), only that row
// is touched, so the fee of one role never overwrites the other's.
Recordset SaveActualDoctorPF(Engine& e, const ProcArgs& a) {
    const char* name = "Medic_SaveActualDoctorPF";
    ExpectArguments(a, 4, name);
    std::string idNum = Trimmed(a, 0), code = Trimmed(a, 1);
    if (idNum.empty() || code.empty()) return Nothing();
    const std::vector<rt::Value> p{idNum, code, moneyArg(a, 2, name), Trimmed(a, 3)};
    if (e.Exec("UPDATE main.tbMedActualDoctor SET UserID = ?4 WHERE IDNum = ?1 AND DoctorID = ?2 AND "
               "ActualPF = ?3",
               p) > 0)
        return Nothing();
    UpdateOrInsert(
        e, "UPDATE main.tbMedActualDoctor SET ActualPF = ?3, UserID = ?4 WHERE IDNum = ?1 AND DoctorID = ?2",
        "INSERT INTO main.tbMedActualDoctor (IDNum, DoctorID, ActualPF, UserID) VALUES (?1, ?2, ?3, ?4)", p);
    return Nothing();
}

// Medic_SaveDoctorPF_Package(IDNum, doctor, insurer share, user, role, actual fee, total actual fee, fee
// part of case 1, fee part of case 2, share of case 1, share of case 2): the split case-rate shares.
Recordset SaveDoctorPFPackage(Engine& e, const ProcArgs& a) {
    const char* name = "Medic_SaveDoctorPF_Package";
    ExpectArguments(a, 11, name);
    std::string idNum = Trimmed(a, 0), code = Trimmed(a, 1), role = Trimmed(a, 4);
    if (idNum.empty() || code.empty()) return Nothing();
    std::vector<rt::Value> p{idNum,
                             code,
                             role,
                             moneyArg(a, 2, name),
                             moneyArg(a, 5, name),
                             moneyArg(a, 6, name),
                             moneyArg(a, 7, name),
                             moneyArg(a, 8, name),
                             moneyArg(a, 9, name),
                             moneyArg(a, 10, name),
                             Trimmed(a, 3)};
    UpdateOrInsert(e,
                   "UPDATE main.tbMedDoctors_Package SET MedicarePF = ?4, ActualPF = ?5, TotalActualPF = ?6, "
                   "FirstCasePF = ?7, SecondCasePF = ?8, FirstCase = ?9, SecondCase = ?10, UserID = ?11 "
                   "WHERE IDNum = ?1 AND DocCode = ?2 AND coalesce(DocType, '') = ?3",
                   "INSERT INTO main.tbMedDoctors_Package (IDNum, DocCode, DocType, MedicarePF, ActualPF, "
                   "TotalActualPF, FirstCasePF, SecondCasePF, FirstCase, SecondCase, UserID) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                   p);
    for (const char* table : {"tbMedDoctors", "tbMedActualDoctor"}) {
        std::string key = std::string(table) == "tbMedDoctors" ? "DocCode" : "DoctorID";
        e.Exec(std::string("UPDATE main.") + table +
                   " SET FirstCase = ?2, SecondCase = ?3 WHERE IDNum = ?1 AND " + key +
                   " = ?4 AND coalesce(DocType, '') = ?5",
               {idNum, p[8], p[9], code, role});
    }
    return Nothing();
}

// Medic_DeleteDoctor(IDNum): the claim's doctors, before the computation saves them again.
Recordset DeleteDoctor(Engine& e, const ProcArgs& a) {
    e.Exec("DELETE FROM main.tbMedDoctors WHERE IDNum = ?1", {Trimmed(a, 0)});
    return Nothing();
}

// ---- Statement of account --------------------------------------------------------------------------------

enum class SoaKind { Plain, Senior, Distributed };

// The insurer's amount of each charge category on the computation row, room and board first.
const char* const kInsurerColumn[4] = {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"};

// Rebuilds the admission's statement of account from its computation row and its compensable items.
// Each category's insurer amount goes to the category's items in their order, first come, first served,
// as the distribution does: each item takes at most its amount (what the saving user's tagging allowed
// of it, else what the bill charged; for a senior or PWD patient that amount less the discount). A distributed claim keeps
// the amounts the distribution gave its drugs, other and OR items (room and board is never distributed). What
// no item took stays on one line of the category, so the statement always adds up to the insurer's share.
void saveSOA(Engine& e, const ProcArgs& a, SoaKind kind, const char* name) {
    ExpectArguments(a, 2, name);
    std::string idNum = Trimmed(a, 0), user = Trimmed(a, 1);
    if (idNum.empty()) return;
    e.Exec("DELETE FROM main.tbMedSOA WHERE IDNum = ?1", {idNum});
    std::string columns;
    for (int cat = 0; cat < 4; ++cat)
        columns += std::string(cat ? ", " : "") + "coalesce(" + kInsurerColumn[cat] + ", 0)";
    auto actual = e.Query("SELECT " + columns + " FROM main.tbMedActual WHERE IDNum = ?1", {idNum});
    if (actual.IsEOF()) return;
    const rt::DateTime now = rt::DateTime::Now();
    const std::string insert = "INSERT INTO main.tbMedSOA (RevenueID, PHICAmount, IDNum, ItemID, TransDate, "
                               "LocationID, UserID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
    for (claims::ChargeCategory category : claims::kChargeCategories) {
        const int cat = claims::Index(category);
        rt::Money budget = rt::CCur(actual.Fields(cat).ToDouble());
        auto items =
            e.Query("SELECT C.RevenueID, C.Code, C.LocationID, coalesce(C.PHICAmount, 0), "
                    "coalesce(C.isDistribute, 0), coalesce((SELECT sum(coalesce(T.AmountAllowed, T.Amount)) "
                    "FROM main.Medic_DumpCompensable T WHERE T.IDNum = C.IDNum AND T.Code = C.Code "
                    "AND T.RevenueID = C.RevenueID AND " + procsupport::TagAtRowLocationSql("T", "C") +
                    " AND T.UserID = ?3 AND coalesce(T.isCompensable, 0) = 0), "
                    "(SELECT sum(B.Amount) FROM " +
                        procsupport::BillTable(idNum) +
                        " B WHERE B.IDNum = C.IDNum AND B.ItemID = C.Code AND B.RevenueID = C.RevenueID "
                        "AND coalesce(B.LocationID, '') = coalesce(C.LocationID, '')), 0) "
                        "FROM main.Medic_Compensable C WHERE C.IDNum = ?1 AND coalesce(C.isCompensable, 0) = 0 "
                        "AND trim(C.Position) = ?2 ORDER BY " + e.dialect().RowId("C"),
                    {idNum, claims::Code(category), user});
        for (; !items.IsEOF(); items.MoveNext()) {
            rt::Money share;
            if (kind == SoaKind::Distributed && category != claims::ChargeCategory::RoomAndBoard &&
                items.Fields(4).ToBool()) {
                share = rt::CCur(items.Fields(3).ToDouble());
                budget -= share;
            } else {
                rt::Money amount = rt::CCur(items.Fields(5).ToDouble());
                if (kind == SoaKind::Senior) amount = claims::LessSeniorDiscount(amount);
                share = claims::ServeItem(amount, budget);
            }
            if (share == rt::Money()) continue;
            e.Exec(insert, {items.Fields(0), share, idNum, items.Fields(1), now, items.Fields(2), user});
        }
        if (budget != rt::Money()) e.Exec(insert, {claims::StatementLabel(category), budget, idNum, "", now, "", user});
    }
}

Recordset SavePHICSOA(Engine& e, const ProcArgs& a) {
    saveSOA(e, a, SoaKind::Plain, "Medic_SavePHICSOA");
    return Nothing();
}
Recordset SavePHICSOASenior(Engine& e, const ProcArgs& a) {
    saveSOA(e, a, SoaKind::Senior, "Medic_SavePHICSOA_Senior");
    return Nothing();
}
Recordset SavePHICSOANew(Engine& e, const ProcArgs& a) {
    saveSOA(e, a, SoaKind::Distributed, "Medic_SavePHICSOANew");
    return Nothing();
}
// The split case-rate forms follow the plain or senior form in the same save; the statement is the same
// (the split shares are kept in tbMedActual_Package), so they rebuild it from the same rows.
Recordset SavePHICSOAPackage(Engine& e, const ProcArgs& a) {
    saveSOA(e, a, SoaKind::Plain, "Medic_SavePHICSOA_Package");
    return Nothing();
}
Recordset SavePHICSOASeniorPackage(Engine& e, const ProcArgs& a) {
    saveSOA(e, a, SoaKind::Senior, "Medic_SavePHICSOA_Senior_Package");
    return Nothing();
}

} // namespace

void RegisterComputationProcedures() {
    RegisterProcedure("Medic_SaveActualComputation_New", SaveActualComputationNewYes);
    RegisterProcedure("Medic_SaveActualComputation_New_Package", SaveActualComputationNewPackage);
    RegisterProcedure("Medic_SaveActualComputationNew", SaveActualComputationNewNo);
    RegisterProcedure("Medic_SaveComputedLog", SaveComputedLog);
    RegisterProcedure("Medic_UpdateCaseType", UpdateCaseType);
    RegisterProcedure("Medic_UpdateMemberType", UpdateMemberType);
    RegisterProcedure("Medic_SaveCM", SaveCM);
    RegisterProcedure("Medic_InsertDumpActual", InsertDumpActual);
    RegisterProcedure("Medic_ComputeAccounts", ComputeAccounts);
    RegisterProcedure("Medic_GetBillingDateAndSysDate", GetBillingDateAndSysDate);
    RegisterProcedure("Medic_GetBillingDateAndSysDateOP", GetBillingDateAndSysDateOP);
    RegisterProcedure("Medic_LateSubmissionInfo", LateSubmissionInfo);
    RegisterProcedure("Medic_UpdateLateSubmission", UpdateLateSubmission);
    RegisterProcedure("Medic_SaveDoctorPF", SaveDoctorPF);
    RegisterProcedure("Medic_SaveActualDoctorPF", SaveActualDoctorPF);
    RegisterProcedure("Medic_SaveDoctorPF_Package", SaveDoctorPFPackage);
    RegisterProcedure("Medic_DeleteDoctor", DeleteDoctor);
    RegisterProcedure("Medic_SavePHICSOA", SavePHICSOA);
    RegisterProcedure("Medic_SavePHICSOA_Senior", SavePHICSOASenior);
    RegisterProcedure("Medic_SavePHICSOANew", SavePHICSOANew);
    RegisterProcedure("Medic_SavePHICSOA_Package", SavePHICSOAPackage);
    RegisterProcedure("Medic_SavePHICSOA_Senior_Package", SavePHICSOASeniorPackage);
}

} // namespace db
