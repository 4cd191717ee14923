// What becomes of a claim after it was sent: the denial and return record, the conversion of old unpaid
// claims to denied ones, the Claim Form 1 cancellation list, the claim-status and nearly-elapsed lists and
// the earlier availments of a patient or member.
#include <string>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::DateArg;
using procsupport::DateValue;
using procsupport::FlagArg;
using procsupport::Nothing;
using procsupport::TextArg;
using procsupport::Trimmed;

// What the claim is worth and what the insurer paid on it (the claims rule: the doctors' shares and
// payments and the tax count), as SQL over the claim row C.
const char* kHospitalClaimSql = "fn_ClaimAmount(C.IDNum)";
const char* kPaidSql = "fn_ClaimPaid(C.IDNum)";
const char* kBreakdownSql = "EXISTS (SELECT 1 FROM main.tbMedPayment P WHERE P.IDNum = C.IDNum AND "
                            "ifnull(P.RoomBoardAmt, 0) + ifnull(P.DrugAmt, 0) + ifnull(P.OthersAmt, 0) + "
                            "ifnull(P.ORAmt, 0) <> 0)";

// ---- Denial and return record ----

// Medic_DeniedInfo(admission number): the claim's denial record; no row for an unknown claim.
Recordset DeniedInfo(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT DateDenied, DateAppealMain, DateDeniedMain, DateApproved, ReasonDenied, "
                   "ReasonDeniedMain, PaymentDenied, istagrth, RTHDate, RTHRemarks FROM main.tbMedPatient "
                   "WHERE IDNum = ?1",
                   {Trimmed(a, 0)});
}

// Medic_UpdateINFODenied(admission number, date denied, reason, date of appeal, date approved, date denied
// by the main office, its reason): the regional denial and the appeal to the main office. A blank date is
// the empty date, as the program sends it; the reasons are kept as sent.
Recordset UpdateINFODenied(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 7, "Medic_UpdateINFODenied");
    auto date = [&](std::size_t i) {
        auto d = DateArg(a, i, "Medic_UpdateINFODenied");
        return d ? rt::Value(*d) : rt::Value(rt::DateTime::FromParts(1900, 1, 1));
    };
    e.Exec("UPDATE main.tbMedPatient SET DateDenied = ?2, ReasonDenied = ?3, DateAppealMain = ?4, "
           "DateApproved = ?5, DateDeniedMain = ?6, ReasonDeniedMain = ?7 WHERE IDNum = ?1",
           {Trimmed(a, 0), date(1), TextArg(a, 2), date(3), date(4), date(5), TextArg(a, 6)});
    return Nothing();
}

// Medic_UpdatePaymentDenied(admission number, flag, reason, user) and Medic_UpdatePDWithoutBreakDown (the
// same four): tags the claim denied (or takes the tag off) in the user's name. A tag with a reason records
// the reason and, when the claim has no denial date yet, today as the date of the denial.
Recordset UpdatePaymentDenied(Engine& e, const ProcArgs& a) {
    const std::string idNum = Trimmed(a, 0);
    const bool denied = FlagArg(a, 1);
    const std::string reason = Trimmed(a, 2);
    e.Exec("UPDATE main.tbMedPatient SET PaymentDenied = ?2, UpdateUserID = ?4, "
           "ReasonDenied = CASE WHEN ?2 = 1 AND ?3 <> '' THEN ?3 ELSE ReasonDenied END, "
           "DateDenied = CASE WHEN ?2 = 1 AND (DateDenied IS NULL OR DateDenied < '1901-01-01') THEN ?5 "
           "ELSE DateDenied END WHERE IDNum = ?1",
           {idNum, denied ? 1 : 0, reason, Trimmed(a, 3), rt::DateTime::Now().DatePart()});
    return Nothing();
}

// ---- Old unpaid and underpaid claims ----

// The transmitted claims, not denied, of two years back and older, of one kind: "1" unpaid (nothing
// paid), "2" underpaid with payments split by category, "0" underpaid with payments of no split.
std::string OldClaimsWhere(const std::string& kind) {
    std::string where = "C.TransDate IS NULL OR C.TransDate < '1901-01-01'";
    where = "NOT (" + where +
            ") AND ifnull(C.PaymentDenied, 0) = 0 AND CAST(strftime('%Y', C.TransDate) AS INTEGER) <= "
            "CAST(strftime('%Y', 'now', 'localtime') AS INTEGER) - 2";
    const std::string paid = kPaidSql, claim = std::string("ifnull(") + kHospitalClaimSql + ", 0)";
    if (kind == "1") return where + " AND " + paid + " = 0 AND " + claim + " > 0";
    const std::string under = " AND " + paid + " > 0 AND " + paid + " < " + claim;
    if (kind == "2") return where + under + " AND " + kBreakdownSql;
    if (kind == "0") return where + under + " AND NOT " + kBreakdownSql;
    return "0";
}

// MedicRep_GetListofDeniedClaims(kind): the claims of the kind, fourteen columns: the mark, patient,
// confinement, hospital number (hidden), admission number, transmittal date, hospital claim, payments,
// the paid split (room and board, drugs, others, operating room), balance and the selection flag.
Recordset GetListofDeniedClaims(Engine& e, const ProcArgs& a) {
    const std::string kind = Trimmed(a, 0);
    return e.Query(
        "SELECT '' AS ' ', ifnull(C.LastName, '') || ', ' || ifnull(C.FirstName, '') || ' ' || "
        "ifnull(C.MiddleName, '') AS [Patient Name], strftime('%m/%d/%Y', C.AdmDate) || '-' || "
        "ifnull(strftime('%m/%d/%Y', C.DcrDate), '') AS Confinement, C.HospNum, C.IDNum AS [Adm #], "
        "strftime('%m/%d/%Y', C.TransDate) AS Transmitted, printf('%.2f', ifnull(" +
            std::string(kHospitalClaimSql) + ", 0)) AS [Hospital Claim], printf('%.2f', " + kPaidSql +
            ") AS Payments, "
            "printf('%.2f', (SELECT ifnull(sum(P.RoomBoardAmt), 0) FROM main.tbMedPayment P WHERE P.IDNum = "
            "C.IDNum)) AS [R & B], "
            "printf('%.2f', (SELECT ifnull(sum(P.DrugAmt), 0) FROM main.tbMedPayment P WHERE P.IDNum = C.IDNum)) "
            "AS Drugs, "
            "printf('%.2f', (SELECT ifnull(sum(P.OthersAmt), 0) FROM main.tbMedPayment P WHERE P.IDNum = "
            "C.IDNum)) AS Others, "
            "printf('%.2f', (SELECT ifnull(sum(P.ORAmt), 0) FROM main.tbMedPayment P WHERE P.IDNum = C.IDNum)) "
            "AS [O R], printf('%.2f', ifnull(" +
            kHospitalClaimSql + ", 0) - " + kPaidSql +
            ") AS Balance, '0' AS Selected FROM main.tbMedPatient C WHERE " + OldClaimsWhere(kind) +
            " ORDER BY C.TransDate, C.IDNum");
}

// MedicRep_GetTotalOfDeniedClaims(kind): how many claims of the kind and their totals.
Recordset GetTotalOfDeniedClaims(Engine& e, const ProcArgs& a) {
    const std::string kind = Trimmed(a, 0);
    return e.Query("SELECT count(*) AS ctr, ifnull(sum(X.Claim), 0) AS Claim, ifnull(sum(X.Paid), 0) AS Payments, "
                   "ifnull(sum(X.Claim - X.Paid), 0) AS Balance FROM (SELECT ifnull(" +
                   std::string(kHospitalClaimSql) + ", 0) AS Claim, " + kPaidSql +
                   " AS Paid FROM main.tbMedPatient C WHERE " + OldClaimsWhere(kind) + ") X");
}

// ---- Claim Form 1 cancellation ----

// Medic_SearchListWithPHIC(search key): every claim with a Claim Form 1: member number, admission number,
// patient (last name first), member, the date the form was entered, the cancellation reason and the
// cancelled flag ("1" cancelled, else "0"). The key narrows nothing: the window searches the list itself.
Recordset SearchListWithPHIC(Engine& e, const ProcArgs&) {
    return e.Query(
        "SELECT ifnull(F.MemberNumber, C.MemberNumber) AS [Member Number], F.Idnum AS [Adm. #], "
        "ifnull(C.LastName, ifnull(P.LastName, '')) || ', ' || ifnull(C.FirstName, ifnull(P.FirstName, '')) || ' ' "
        "|| ifnull(C.MiddleName, ifnull(P.MiddleName, '')) AS [Patient Name], "
        "ifnull(M.LastName || ', ' || M.FirstName || ' ' || ifnull(M.MiddleName, ''), '') AS [Member Name], "
        "ifnull(strftime('%m/%d/%Y', F.Form1date), '') AS [Submitted Date], ifnull(F.CancelledRemarks, '') AS "
        "Remarks, CASE WHEN trim(ifnull(F.Cancelled, '')) = '1' THEN '1' ELSE '0' END AS Cancelled "
        "FROM main.tbMedForm1 F LEFT JOIN main.tbMedPatient C ON C.IDNum = F.Idnum "
        "LEFT JOIN main.tbMedMember M ON M.MemberNumber = ifnull(F.MemberNumber, C.MemberNumber) "
        "LEFT JOIN patient_data.tbpatient A ON A.IDNum = F.Idnum "
        "LEFT JOIN patient_data.tbMaster P ON P.HospNum = ifnull(C.HospNum, A.HospNum) "
        "ORDER BY 3, 2");
}

// ---- Nearly elapsed claims ----

// The insurer takes a claim within 60 days of the discharge; from the 45th day on its filing period is
// nearly over.
constexpr int kFilingDays = 60, kNearlyElapsedFrom = 45;

// Medic_CheckNearlyElapsedClaims([member-type position]): the discharged claims not yet transmitted (nor
// denied) whose filing period is nearly over, of every member type or of the type at that position from 1
// in the member-type list (codes in order). Columns: admission number, patient, member number,
// confinement, the hospital claim, the days since the discharge; the days left follow, unseen.
Recordset CheckNearlyElapsedClaims(Engine& e, const ProcArgs& a) {
    const std::string position = a.empty() ? std::string() : Trimmed(a, 0);
    const int n = position.empty() ? 0 : static_cast<int>(rt::Val(position));
    return e.Query(
        "SELECT C.IDNum AS [Adm. #], ifnull(C.LastName, '') || ', ' || ifnull(C.FirstName, '') || ' ' || "
        "ifnull(C.MiddleName, '') AS [Patient Name], ifnull(C.MemberNumber, '') AS [Member #], "
        "strftime('%m/%d/%Y', C.AdmDate) || ' - ' || strftime('%m/%d/%Y', C.DcrDate) AS [Confinement Date], "
        "printf('%.2f', ifnull(" +
            std::string(kHospitalClaimSql) +
            ", 0)) AS Claims, X.Days, ?2 - X.Days AS DaysLeft "
            "FROM main.tbMedPatient C JOIN (SELECT IDNum, CAST(julianday(date('now', 'localtime')) - "
            "julianday(substr(DcrDate, 1, 10)) AS INTEGER) AS Days FROM main.tbMedPatient) X ON X.IDNum = C.IDNum "
            "WHERE C.DcrDate IS NOT NULL AND C.DcrDate >= '1901-01-01' "
            "AND (C.TransDate IS NULL OR C.TransDate < '1901-01-01') AND ifnull(C.PaymentDenied, 0) = 0 "
            "AND X.Days BETWEEN ?3 AND ?2 "
            "AND (?1 = 0 OR C.MemberType = (SELECT CAST(T.Code AS TEXT) FROM main.tbMedType T WHERE "
            "T.Code >= 1 ORDER BY T.Code LIMIT 1 OFFSET ?1 - 1)) "
            "ORDER BY X.Days DESC, C.IDNum",
        {n, kFilingDays, kNearlyElapsedFrom});
}

// ---- Underpayment letter and claim status ----

// Medic_SaveLetterUnderPayment(admission number, letter, user): the claim's one letter, replaced by the
// latest saved.
Recordset SaveLetterUnderPayment(Engine& e, const ProcArgs& a) {
    const std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) return Nothing();
    procsupport::UpdateOrInsert(e, "UPDATE main.tbMedLetterOfUnderpaid SET Document = ?2, UserID = ?3 WHERE Idnum = ?1",
                                "INSERT INTO main.tbMedLetterOfUnderpaid (Idnum, Document, UserID) VALUES (?1, ?2, ?3)",
                                {idNum, TextArg(a, 1), Trimmed(a, 2)});
    return Nothing();
}

// Medic_ClaimStatus(start, end): the claims transmitted in the period, by transmittal date: admission
// number, transmittal date, processed date (the first payment's or, for a denied claim, the denial's),
// the date the insurer received it (the refiling's when refiled) and the reason of a denial; the
// patient's name follows.
Recordset ClaimStatus(Engine& e, const ProcArgs& a) {
    auto start = DateArg(a, 0, "Medic_ClaimStatus");
    auto end = DateArg(a, 1, "Medic_ClaimStatus");
    if (!start || !end) return e.Query("SELECT NULL AS IDNum WHERE 0");
    return e.Query(
        "SELECT C.IDNum AS [Adm. Number], ifnull(strftime('%m/%d/%Y', C.TransDate), '') AS [Transmital Date], "
        "ifnull(strftime('%m/%d/%Y', CASE WHEN ifnull(C.PaymentDenied, 0) = 1 AND C.DateDenied >= '1901-01-01' "
        "THEN C.DateDenied ELSE (SELECT min(P.DatePaid) FROM main.tbMedPayment P WHERE P.IdNum = C.IDNum) END), "
        "'') AS [Processed Date], ifnull(strftime('%m/%d/%Y', CASE WHEN ifnull(C.TagRefiled, 0) = 1 AND "
        "C.PHICRefiledReceived IS NOT NULL THEN C.PHICRefiledReceived ELSE C.PHICReceived END), '') AS "
        "[PHIC Received Date], CASE WHEN ifnull(C.PaymentDenied, 0) = 1 THEN ifnull(C.ReasonDenied, '') ELSE '' END "
        "AS [Reason Denied], ifnull(C.LastName, '') || ', ' || ifnull(C.FirstName, '') AS [Patient Name] "
        "FROM main.tbMedPatient C WHERE C.TransDate >= ?1 AND C.TransDate < ?2 ORDER BY C.TransDate, C.IDNum",
        {DateValue(start->DatePart()), DateValue(end->DatePart().AddDays(1))});
}

// ---- Earlier availments ----

// The confinements of a claim row C since a start date: admitted or still confined on or after it.
std::string SinceSql() {
    return "(?2 IS NULL OR coalesce(C.DcrDate, C.AdmDate) >= ?2 OR C.DcrDate IS NULL)";
}

// The charges per category and the days of each confinement, as the account lists show them.
std::string AccountColumns() {
    return "strftime('%m/%d/%Y', C.AdmDate) AS [Adm. Date], ifnull(strftime('%m/%d/%Y', C.DcrDate), '') AS "
           "[Dcr. Date], max(1, CAST(julianday(substr(ifnull(C.DcrDate, date('now', 'localtime')), 1, 10)) - "
           "julianday(substr(C.AdmDate, 1, 10)) AS INTEGER)) AS PERIOD, ";
}
std::string ChargeColumns() {
    return "printf('%.2f', ifnull(K.ActualRoomBoard, 0)) AS [Room and Board], printf('%.2f', "
           "ifnull(K.ActualDrug, 0)) AS [Medicine and Drugs], printf('%.2f', ifnull(K.ActualOthers, 0)) AS Others, "
           "printf('%.2f', ifnull(K.ActualOR, 0)) AS [OR], printf('%.2f', ifnull(K.ActualOutside, 0)) AS "
           "[Outside Med] ";
}

rt::Value StartArg(const ProcArgs& a, const char* procedure) {
    if (a.size() < 2) return rt::Value();
    auto d = DateArg(a, 1, procedure);
    return d ? rt::Value(d->DatePart()) : rt::Value();
}

// Medic_GetPatientAccount(hospital number, start date): the patient's confinements since the date, in
// order: admission number, hospital number, admission and discharge dates, days, diagnosis, the charges
// of room and board, medicines, others, operating room and medicines bought outside.
Recordset GetPatientAccount(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT C.IDNum AS [Adm. No.], C.HospNum AS [Hospital No.], " + AccountColumns() +
                       "ifnull(C.AdmDiagnosis, '') AS Diagnosis, " + ChargeColumns() +
                       "FROM main.tbMedPatient C LEFT JOIN main.tbMedClaim K ON K.IDNum = C.IDNum WHERE C.HospNum = ?1 "
                       "AND ?1 <> '' AND C.AdmDate IS NOT NULL AND " +
                       SinceSql() + " ORDER BY C.AdmDate, C.IDNum",
                   {Trimmed(a, 0), StartArg(a, "Medic_GetPatientAccount")});
}

// Medic_GetMemberAccount(member number[, start date]): the confinements claimed under the member (the
// member's own and the dependants') since the date: admission number, hospital number, patient, admission
// and discharge dates, days and the charges as above.
// With the member number alone (the Claim Form 1 window's account tab) every confinement claimed under the
// member, in nine columns: admission number, patient, admission and discharge dates and the five charges.
Recordset GetMemberAccount(Engine& e, const ProcArgs& a) {
    if (a.size() < 2)
        return e.Query("SELECT C.IDNum AS [Adm. No.], ifnull(C.LastName, '') || ', ' || ifnull(C.FirstName, '') || ' ' "
                       "|| ifnull(C.MiddleName, '') AS [Patient Name], ifnull(strftime('%m/%d/%Y', C.AdmDate), '') AS "
                       "[Adm. Date], ifnull(strftime('%m/%d/%Y', C.DcrDate), '') AS [Dcr. Date], " +
                           ChargeColumns() +
                           "FROM main.tbMedPatient C LEFT JOIN main.tbMedClaim K ON K.IDNum = C.IDNum WHERE ?1 <> '' "
                           "AND (C.MemberNumber = ?1 OR C.IDNum IN (SELECT IDNum FROM main.tbMedRelationship WHERE "
                           "Membernumber = ?1)) ORDER BY C.AdmDate, C.IDNum",
                       {Trimmed(a, 0)});
    return e.Query("SELECT C.IDNum AS [Adm. No.], C.HospNum AS [Hospital No.], ifnull(C.LastName, '') || ', ' || "
                       "ifnull(C.FirstName, '') || ' ' || ifnull(C.MiddleName, '') AS [Patient Name], " +
                       AccountColumns() + ChargeColumns() +
                       "FROM main.tbMedPatient C LEFT JOIN main.tbMedClaim K ON K.IDNum = C.IDNum WHERE ?1 <> '' AND "
                       "(C.MemberNumber = ?1 OR C.IDNum IN (SELECT IDNum FROM main.tbMedRelationship WHERE "
                       "Membernumber = ?1)) AND C.AdmDate IS NOT NULL AND " +
                       SinceSql() + " ORDER BY C.AdmDate, C.IDNum",
                   {Trimmed(a, 0), StartArg(a, "Medic_GetMemberAccount")});
}

// Medic_SearchPatientAccount(text, kind): the patients found by last name ("1", the name's beginning),
// admission number ("2") or hospital number ("3"): the text shown and the hospital number.
Recordset SearchPatientAccount(Engine& e, const ProcArgs& a) {
    const std::string kind = Trimmed(a, 1);
    std::string where = kind == "1"   ? "M.LastName LIKE ?1 || '%' ESCAPE '\\'"
                        : kind == "2" ? "M.HospNum IN (SELECT HospNum FROM patient_data.tbPatient WHERE IDNum = ?1 "
                                        "UNION SELECT HospNum FROM patient_data.tbOutPatient WHERE IDNum = ?1 UNION "
                                        "SELECT HospNum FROM main.tbMedPatient WHERE IDNum = ?1)"
                                      : "M.HospNum = ?1";
    return e.Query("SELECT ifnull(M.LastName, '') || ', ' || ifnull(M.FirstName, '') || ' ' || "
                   "ifnull(M.MiddleName, '') || ' (' || M.HospNum || ')' AS Patient, M.HospNum FROM "
                   "patient_data.tbMaster M WHERE ?1 <> '' AND " +
                       where + " ORDER BY M.LastName, M.FirstName, M.HospNum",
                   {Trimmed(a, 0)});
}

// Medic_SearchMemberAccount(text, kind): the members found by last name ("1"), by the admission claimed
// under them ("2") or by member number ("3"): the text shown and the member number.
Recordset SearchMemberAccount(Engine& e, const ProcArgs& a) {
    const std::string kind = Trimmed(a, 1);
    std::string where = kind == "1"   ? "M.LastName LIKE ?1 || '%' ESCAPE '\\'"
                        : kind == "2" ? "M.MemberNumber IN (SELECT MemberNumber FROM main.tbMedPatient WHERE IDNum = ?1 "
                                        "UNION SELECT Membernumber FROM main.tbMedRelationship WHERE IDNum = ?1)"
                                      : "M.MemberNumber = ?1";
    return e.Query("SELECT ifnull(M.LastName, '') || ', ' || ifnull(M.FirstName, '') || ' ' || "
                   "ifnull(M.MiddleName, '') || ' (' || M.MemberNumber || ')' AS Member, M.MemberNumber FROM "
                   "main.tbMedMember M WHERE ?1 <> '' AND " +
                       where + " ORDER BY M.LastName, M.FirstName, M.MemberNumber",
                   {Trimmed(a, 0)});
}

// ---- Payment status by patient ----

enum class PaidKind { Under, Over, Fully };
enum class MemberScope { Both, Individual, Company };

// The MedicRep_GetPayment family: the user's rows of the working table Medic_Underpaid are replaced by the
// claims discharged in the period (transmitted ones) of that kind and scope, of one member type (its
// position in the member-type list from 1) or of all, and of one patient type ("1" both, "2" in-patients,
// "3" out-patients, "4" direct filers). Form with a member type: start, end, member type, user, patient
// type; form for all member types: start, end, patient type, user.
Recordset FillPaymentStatus(Engine& e, const ProcArgs& a, PaidKind kind, bool all, MemberScope scope,
                            const char* name) {
    procsupport::ExpectArguments(a, all ? 4 : 5, name);
    auto start = DateArg(a, 0, name);
    auto end = DateArg(a, 1, name);
    const std::string memberType = all ? std::string() : Trimmed(a, 2);
    const std::string user = Trimmed(a, 3);
    const std::string patientType = all ? Trimmed(a, 2) : Trimmed(a, 4);
    const std::string balance = std::string("round(ifnull(") + kHospitalClaimSql + ", 0) - " + kPaidSql + ", 2)";
    std::string where = "C.TransDate IS NOT NULL AND C.TransDate >= '1901-01-01' AND C.DcrDate >= ?1 AND C.DcrDate < ?2";
    where += kind == PaidKind::Under ? " AND " + balance + " > 0" : kind == PaidKind::Over ? " AND " + balance + " < 0"
                                                                                         : " AND " + balance + " = 0";
    // A company account: the admission is charged to an account other than the patient's own (whose number
    // is the hospital number).
    const std::string company = "EXISTS (SELECT 1 FROM patient_data.tbPatient P WHERE P.IDNum = C.IDNum AND "
                                "trim(ifnull(P.AccountNum, '')) NOT IN ('', trim(ifnull(P.HospNum, ''))))";
    if (scope == MemberScope::Company) where += " AND " + company;
    if (scope == MemberScope::Individual) where += " AND NOT " + company;
    if (patientType == "2") where += " AND C.IDNum NOT GLOB '*[^0-9]*'";
    if (patientType == "3") where += " AND C.IDNum GLOB '*[^0-9]*' AND upper(C.IDNum) NOT LIKE '%D'";
    if (patientType == "4") where += " AND upper(C.IDNum) LIKE '%D'";
    if (!all)
        where += " AND C.MemberType = (SELECT CAST(T.Code AS TEXT) FROM main.tbMedType T WHERE T.Code >= 1 ORDER BY "
                 "T.Code LIMIT 1 OFFSET ?3 - 1)";
    procsupport::Atomically(e, "PaymentStatus", [&] {
        e.Exec("DELETE FROM main.Medic_Underpaid WHERE ifnull(UserID, '') = ?1", {user});
        e.Exec("INSERT INTO main.Medic_Underpaid (IDnum, PatientName, HospitalClaim, Payments, Balance, Confinement, "
               "MemberNumber, UserID) SELECT C.IDNum, ifnull(C.LastName, '') || ', ' || ifnull(C.FirstName, '') || ' ' "
               "|| ifnull(C.MiddleName, ''), ifnull(" +
                   std::string(kHospitalClaimSql) + ", 0), " + kPaidSql + ", " + balance +
                   ", strftime('%m/%d/%Y', C.AdmDate) || ' - ' || strftime('%m/%d/%Y', C.DcrDate), C.MemberNumber, ?4 "
                   "FROM main.tbMedPatient C WHERE " + where + " ORDER BY C.DcrDate, C.IDNum",
               {start ? rt::Value(start->DatePart()) : rt::Value(), end ? rt::Value(end->DatePart().AddDays(1)) : rt::Value(),
                static_cast<int>(rt::Val(memberType)), user});
    });
    return Nothing();
}

void RegisterPaymentStatusFillers() {
    struct K {
        const char* word;
        PaidKind kind;
    };
    struct S {
        const char* word;
        MemberScope scope;
    };
    for (K k : {K{"UnderPaid", PaidKind::Under}, K{"OverPaid", PaidKind::Over}, K{"FullyPaid", PaidKind::Fully}})
        for (bool all : {false, true})
            for (S sc : {S{"", MemberScope::Both}, S{"ByIndividual", MemberScope::Individual},
                         S{"ByCompany", MemberScope::Company}}) {
                const std::string name = std::string("MedicRep_GetPayment") + k.word + (all ? "All" : "") + sc.word;
                RegisterProcedure(name, [kind = k.kind, all, scope = sc.scope, name](Engine& e, const ProcArgs& a) {
                    return FillPaymentStatus(e, a, kind, all, scope, name.c_str());
                });
            }
}

// ---- Receipts ----

// The claim's member type is the one at this position from 1 of the member-type list ("" or 0: any).
std::string MemberTypeAtSql(const char* param) {
    return std::string("(") + param + " = 0 OR C.MemberType = (SELECT CAST(T.Code AS TEXT) FROM main.tbMedType T "
           "WHERE T.Code >= 1 ORDER BY T.Code LIMIT 1 OFFSET " + param + " - 1))";
}

Recordset ORList(Engine& e, int memberType, const std::string& search) {
    return e.Query("SELECT P.ORNumber AS [OR. #], strftime('%m/%d/%Y', min(P.DatePaid)) AS Date, "
                   "printf('%.2f', sum(ifnull(P.Amount, 0))) AS Amount FROM main.tbMedPayment P JOIN main.tbMedPatient C "
                   "ON C.IDNum = P.IdNum WHERE ifnull(P.ORNumber, '') <> '' AND P.ORNumber LIKE ?2 || '%' AND " +
                       MemberTypeAtSql("?1") + " GROUP BY P.ORNumber ORDER BY min(P.DatePaid) DESC, P.ORNumber",
                   {memberType, search});
}

// Medic_ORList(member-type position, search) / Medic_ORListAll(search): the receipts that paid claims
// (of that member type), the newest first: number, date, amount posted.
Recordset ORListProc(Engine& e, const ProcArgs& a) {
    return ORList(e, static_cast<int>(rt::Val(Trimmed(a, 0))), Trimmed(a, 1));
}
Recordset ORListAll(Engine& e, const ProcArgs& a) {
    return ORList(e, 0, Trimmed(a, 0));
}

Recordset ORBreakDown(Engine& e, const std::string& orNumber, int memberType) {
    return e.Query("SELECT C.IDNum AS [Adm. #], ifnull(C.LastName, '') || ', ' || ifnull(C.FirstName, '') || ' ' || "
                   "ifnull(C.MiddleName, '') AS [Patient Name], printf('%.2f', ifnull(P.Amount, 0)) AS Amount, "
                   "strftime('%m/%d/%Y', C.AdmDate) || ' - ' || ifnull(strftime('%m/%d/%Y', C.DcrDate), '') AS "
                   "Confinement, ifnull(C.IndexNumber, '') AS [Index #] FROM main.tbMedPayment P JOIN main.tbMedPatient "
                   "C ON C.IDNum = P.IdNum WHERE P.ORNumber = ?1 AND " +
                       MemberTypeAtSql("?2") + " ORDER BY 2, 1",
                   {orNumber, memberType});
}

// Medic_ORBreakDownList(receipt, member-type position) / Medic_ORBreakDownListAll(receipt): the claims the
// receipt paid: admission number, patient, amount, confinement, index number.
Recordset ORBreakDownList(Engine& e, const ProcArgs& a) {
    return ORBreakDown(e, Trimmed(a, 0), static_cast<int>(rt::Val(Trimmed(a, 1))));
}
Recordset ORBreakDownListAll(Engine& e, const ProcArgs& a) {
    return ORBreakDown(e, Trimmed(a, 0), 0);
}

} // namespace

void RegisterClaimStatusProcedures() {
    RegisterProcedure("Medic_ORList", ORListProc);
    RegisterProcedure("Medic_ORListAll", ORListAll);
    RegisterProcedure("Medic_ORBreakDownList", ORBreakDownList);
    RegisterProcedure("Medic_ORBreakDownListAll", ORBreakDownListAll);
    RegisterPaymentStatusFillers();
    RegisterProcedure("Medic_GetPatientAccount", GetPatientAccount);
    RegisterProcedure("Medic_GetMemberAccount", GetMemberAccount);
    RegisterProcedure("Medic_SearchPatientAccount", SearchPatientAccount);
    RegisterProcedure("Medic_SearchMemberAccount", SearchMemberAccount);
    RegisterProcedure("Medic_SaveLetterUnderPayment", SaveLetterUnderPayment);
    RegisterProcedure("Medic_ClaimStatus", ClaimStatus);
    RegisterProcedure("Medic_CheckNearlyElapsedClaims", CheckNearlyElapsedClaims);
    RegisterProcedure("Medic_DeniedInfo", DeniedInfo);
    RegisterProcedure("Medic_UpdateINFODenied", UpdateINFODenied);
    RegisterProcedure("Medic_UpdatePaymentDenied", UpdatePaymentDenied);
    RegisterProcedure("Medic_UpdatePDWithoutBreakDown", UpdatePaymentDenied);
    RegisterProcedure("MedicRep_GetListofDeniedClaims", GetListofDeniedClaims);
    RegisterProcedure("MedicRep_GetTotalOfDeniedClaims", GetTotalOfDeniedClaims);
    RegisterProcedure("Medic_SearchListWithPHIC", SearchListWithPHIC);
}

} // namespace db
