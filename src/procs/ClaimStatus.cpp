// What becomes of a claim after it was sent: the denial and return record, the conversion of old unpaid
// claims to denied ones, the Claim Form 1 cancellation list, the claim-status and nearly-elapsed lists and
// the earlier availments of a patient or member.
#include <string>

#include "claims/ReceiptNumber.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ClaimMoneyRead.h"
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
                            "coalesce(P.RoomBoardAmt, 0) + coalesce(P.DrugAmt, 0) + coalesce(P.OthersAmt, 0) + "
                            "coalesce(P.ORAmt, 0) <> 0)";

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
std::string OldClaimsWhere(const SqlDialect& d, const std::string& kind) {
    std::string where = "C.TransDate IS NULL OR C.TransDate < '1901-01-01'";
    where = "NOT (" + where + ") AND coalesce(C.PaymentDenied, 0) = 0 AND " + d.Year("C.TransDate") +
            " <= " + d.Year(d.LocalNow()) + " - 2";
    const std::string paid = kPaidSql, claim = std::string("coalesce(") + kHospitalClaimSql + ", 0)";
    if (kind == "1") return where + " AND " + paid + " = 0 AND " + claim + " > 0";
    const std::string under = " AND " + paid + " > 0 AND " + paid + " < " + claim;
    if (kind == "2") return where + under + " AND " + kBreakdownSql;
    if (kind == "0") return where + under + " AND NOT " + kBreakdownSql;
    return "FALSE";
}

// MedicRep_GetListofDeniedClaims(kind): the claims of the kind, fourteen columns: the mark, patient,
// confinement, hospital number (hidden), admission number, transmittal date, hospital claim, payments,
// the paid split (room and board, drugs, others, operating room), balance and the selection flag.
Recordset GetListofDeniedClaims(Engine& e, const ProcArgs& a) {
    const std::string kind = Trimmed(a, 0);
    const SqlDialect& d = e.dialect();
    auto paidOf = [&d](const char* column) {
        return d.Fixed2(std::string("(SELECT coalesce(sum(P.") + column +
                        "), 0) FROM main.tbMedPayment P WHERE P.IDNum = C.IDNum)");
    };
    return e.Query(
        "SELECT '' AS \" \", coalesce(C.LastName, '') || ', ' || coalesce(C.FirstName, '') || ' ' || "
        "coalesce(C.MiddleName, '') AS \"Patient Name\", " + d.DateText("C.AdmDate") + " || '-' || "
        "coalesce(" + d.DateText("C.DcrDate") + ", '') AS Confinement, C.HospNum, C.IDNum AS \"Adm #\", " +
            d.DateText("C.TransDate") + " AS Transmitted, " +
            d.Fixed2(std::string("coalesce(") + kHospitalClaimSql + ", 0)") + " AS \"Hospital Claim\", " +
            d.Fixed2(kPaidSql) + " AS Payments, " + paidOf("RoomBoardAmt") + " AS \"R & B\", " +
            paidOf("DrugAmt") + " AS Drugs, " + paidOf("OthersAmt") + " AS Others, " + paidOf("ORAmt") +
            " AS \"O R\", " + d.Fixed2(std::string("coalesce(") + kHospitalClaimSql + ", 0) - " + kPaidSql) +
            " AS Balance, '0' AS Selected FROM main.tbMedPatient C WHERE " + OldClaimsWhere(d, kind) +
            " ORDER BY C.TransDate, C.IDNum");
}

// MedicRep_GetTotalOfDeniedClaims(kind): how many claims of the kind and their totals.
Recordset GetTotalOfDeniedClaims(Engine& e, const ProcArgs& a) {
    const std::string kind = Trimmed(a, 0);
    return e.Query("SELECT count(*) AS ctr, coalesce(sum(X.Claim), 0) AS Claim, coalesce(sum(X.Paid), 0) AS Payments, "
                   "coalesce(sum(X.Claim - X.Paid), 0) AS Balance FROM (SELECT coalesce(" +
                   std::string(kHospitalClaimSql) + ", 0) AS Claim, " + kPaidSql +
                   " AS Paid FROM main.tbMedPatient C WHERE " + OldClaimsWhere(e.dialect(), kind) + ") X");
}

// ---- Claim Form 1 cancellation ----

// Medic_SearchListWithPHIC(search key): every claim with a Claim Form 1: member number, admission number,
// patient (last name first), member, the date the form was entered, the cancellation reason and the
// cancelled flag ("1" cancelled, else "0"). The key narrows nothing: the window searches the list itself.
Recordset SearchListWithPHIC(Engine& e, const ProcArgs&) {
    return e.Query(
        "SELECT coalesce(F.MemberNumber, C.MemberNumber) AS \"Member Number\", F.Idnum AS \"Adm. #\", "
        "coalesce(C.LastName, coalesce(P.LastName, '')) || ', ' || coalesce(C.FirstName, coalesce(P.FirstName, '')) || ' ' "
        "|| coalesce(C.MiddleName, coalesce(P.MiddleName, '')) AS \"Patient Name\", "
        "coalesce(M.LastName || ', ' || M.FirstName || ' ' || coalesce(M.MiddleName, ''), '') AS \"Member Name\", "
        "coalesce(" + e.dialect().DateText("F.Form1date") + ", '') AS \"Submitted Date\", coalesce(F.CancelledRemarks, '') AS "
        "Remarks, CASE WHEN trim(coalesce(F.Cancelled, '')) = '1' THEN '1' ELSE '0' END AS Cancelled "
        "FROM main.tbMedForm1 F LEFT JOIN main.tbMedPatient C ON C.IDNum = F.Idnum "
        "LEFT JOIN main.tbMedMember M ON M.MemberNumber = coalesce(F.MemberNumber, C.MemberNumber) "
        "LEFT JOIN patient_data.tbpatient A ON A.IDNum = F.Idnum "
        "LEFT JOIN patient_data.tbMaster P ON P.HospNum = coalesce(C.HospNum, A.HospNum) "
        "ORDER BY 3, 2");
}

// ---- Nearly elapsed claims ----

// The insurer takes a claim within 60 days of the discharge; from the 45th day on its filing period is
// nearly over.
constexpr int kFilingDays = 60, kNearlyElapsedFrom = 45;

// The claims C (tbMedPatient) discharged, not yet transmitted (nor denied), whose filing period is nearly over;
// of every member type, or of the type at position ?1 (0: every type).
std::string NearlyElapsedClaims(const SqlDialect& d) {
    // Read by a range of discharge days that the discharge date's index serves: a day count computed for
    // every claim read them all, at every sign-in.
    return "FROM main.tbMedPatient C "
           "WHERE C.DcrDate >= " + d.DaysBeforeToday(kFilingDays) + " AND C.DcrDate < " +
           d.DaysBeforeToday(kNearlyElapsedFrom - 1) + " "
           "AND (C.TransDate IS NULL OR C.TransDate < '1901-01-01') AND coalesce(C.PaymentDenied, 0) = 0 "
           "AND (?1 = 0 OR C.MemberType = (SELECT CAST(T.Code AS TEXT) FROM main.tbMedType T WHERE "
           "T.Code >= 1 ORDER BY T.Code LIMIT 1 OFFSET ?1 - 1)) ";
}

// Medic_CheckNearlyElapsedClaims([member-type position]): the discharged claims not yet transmitted (nor
// denied) whose filing period is nearly over, of every member type or of the type at that position from 1
// in the member-type list (codes in order). Columns: admission number, patient, member number,
// confinement, the hospital claim, the days since the discharge; the days left follow, unseen.
// Called without an argument (the main window's check, which reads only whether a row comes back) it answers
// one such claim's number, or none: it neither reads the claims' amounts nor sorts them all.
Recordset CheckNearlyElapsedClaims(Engine& e, const ProcArgs& a) {
    const SqlDialect& d = e.dialect();
    if (a.empty()) return e.Query("SELECT C.IDNum AS \"Adm. #\" " + NearlyElapsedClaims(d) + "LIMIT 1", {0});
    const std::string position = Trimmed(a, 0);
    const int n = position.empty() ? 0 : static_cast<int>(rt::Val(position));
    // Each listed claim's amount is read within the statement: a call of the claim's function per row made the
    // server start and end a statement for each.
    const std::string days = d.WholeDays("C.DcrDate", d.LocalToday());
    return e.Query(
        "SELECT C.IDNum AS \"Adm. #\", coalesce(C.LastName, '') || ', ' || coalesce(C.FirstName, '') || ' ' || "
        "coalesce(C.MiddleName, '') AS \"Patient Name\", coalesce(C.MemberNumber, '') AS \"Member #\", " +
            d.DateText("C.AdmDate") + " || ' - ' || " + d.DateText("C.DcrDate") + " AS \"Confinement Date\", " +
            d.Fixed2("coalesce(" + ClaimAmountSql("C.IDNum") + ", 0)") + " AS Claims, " + days +
            " AS Days, ?2 - " + days + " AS DaysLeft " + NearlyElapsedClaims(d) + "ORDER BY 6 DESC, C.IDNum",
        {n, kFilingDays});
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
    if (!start || !end) return e.Query("SELECT NULL AS IDNum WHERE FALSE");
    const SqlDialect& d = e.dialect();
    return e.Query(
        "SELECT C.IDNum AS \"Adm. Number\", coalesce(" + d.DateText("C.TransDate") + ", '') AS \"Transmital Date\", "
        "coalesce(" +
            d.DateText("CASE WHEN coalesce(C.PaymentDenied, 0) = 1 AND C.DateDenied >= '1901-01-01' "
                       "THEN C.DateDenied ELSE (SELECT min(P.DatePaid) FROM main.tbMedPayment P WHERE P.IdNum = "
                       "C.IDNum) END") +
            ", '') AS \"Processed Date\", coalesce(" +
            d.DateText("CASE WHEN coalesce(C.TagRefiled, 0) = 1 AND C.PHICRefiledReceived IS NOT NULL THEN "
                       "C.PHICRefiledReceived ELSE C.PHICReceived END") +
            ", '') AS "
        "\"PHIC Received Date\", CASE WHEN coalesce(C.PaymentDenied, 0) = 1 THEN coalesce(C.ReasonDenied, '') ELSE '' END "
        "AS \"Reason Denied\", coalesce(C.LastName, '') || ', ' || coalesce(C.FirstName, '') AS \"Patient Name\" "
        "FROM main.tbMedPatient C WHERE C.TransDate >= ?1 AND C.TransDate < ?2 ORDER BY C.TransDate, C.IDNum",
        {DateValue(start->DatePart()), DateValue(end->DatePart().AddDays(1))});
}

// ---- Earlier availments ----

// The confinements of a claim row C since a start date: admitted or still confined on or after it.
std::string SinceSql(const SqlDialect& d) {
    const std::string since = d.DateValue("?2");
    return "(" + since + " IS NULL OR coalesce(C.DcrDate, C.AdmDate) >= " + since + " OR C.DcrDate IS NULL)";
}

// The charges per category and the days of each confinement, as the account lists show them.
std::string AccountColumns(const SqlDialect& d) {
    return d.DateText("C.AdmDate") + " AS \"Adm. Date\", coalesce(" + d.DateText("C.DcrDate") + ", '') AS "
           "\"Dcr. Date\", " +
           d.Greatest("1", d.WholeDays("C.AdmDate", "coalesce(C.DcrDate, " + d.LocalToday() + ")")) + " AS PERIOD, ";
}
std::string ChargeColumns(const SqlDialect& d) {
    return d.Fixed2("coalesce(K.ActualRoomBoard, 0)") + " AS \"Room and Board\", " +
           d.Fixed2("coalesce(K.ActualDrug, 0)") + " AS \"Medicine and Drugs\", " +
           d.Fixed2("coalesce(K.ActualOthers, 0)") + " AS Others, " + d.Fixed2("coalesce(K.ActualOR, 0)") +
           " AS \"OR\", " + d.Fixed2("coalesce(K.ActualOutside, 0)") + " AS \"Outside Med\" ";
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
    return e.Query("SELECT C.IDNum AS \"Adm. No.\", C.HospNum AS \"Hospital No.\", " + AccountColumns(e.dialect()) +
                       "coalesce(C.AdmDiagnosis, '') AS Diagnosis, " + ChargeColumns(e.dialect()) +
                       "FROM main.tbMedPatient C LEFT JOIN main.tbMedClaim K ON K.IDNum = C.IDNum WHERE C.HospNum = ?1 "
                       "AND ?1 <> '' AND C.AdmDate IS NOT NULL AND " +
                       SinceSql(e.dialect()) + " ORDER BY C.AdmDate, C.IDNum",
                   {Trimmed(a, 0), StartArg(a, "Medic_GetPatientAccount")});
}

// Medic_GetMemberAccount(member number[, start date]): the confinements claimed under the member (the
// member's own and the dependants') since the date: admission number, hospital number, patient, admission
// and discharge dates, days and the charges as above.
// With the member number alone (the Claim Form 1 window's account tab) every confinement claimed under the
// member, in nine columns: admission number, patient, admission and discharge dates and the five charges.
Recordset GetMemberAccount(Engine& e, const ProcArgs& a) {
    if (a.size() < 2)
        return e.Query("SELECT C.IDNum AS \"Adm. No.\", coalesce(C.LastName, '') || ', ' || coalesce(C.FirstName, '') || ' ' "
                       "|| coalesce(C.MiddleName, '') AS \"Patient Name\", coalesce(" + e.dialect().DateText("C.AdmDate") +
                           ", '') AS \"Adm. Date\", coalesce(" + e.dialect().DateText("C.DcrDate") +
                           ", '') AS \"Dcr. Date\", " + ChargeColumns(e.dialect()) +
                           "FROM main.tbMedPatient C LEFT JOIN main.tbMedClaim K ON K.IDNum = C.IDNum WHERE ?1 <> '' "
                           "AND (C.MemberNumber = ?1 OR C.IDNum IN (SELECT IDNum FROM main.tbMedRelationship WHERE "
                           "Membernumber = ?1)) ORDER BY C.AdmDate, C.IDNum",
                       {Trimmed(a, 0)});
    return e.Query("SELECT C.IDNum AS \"Adm. No.\", C.HospNum AS \"Hospital No.\", coalesce(C.LastName, '') || ', ' || "
                       "coalesce(C.FirstName, '') || ' ' || coalesce(C.MiddleName, '') AS \"Patient Name\", " +
                       AccountColumns(e.dialect()) + ChargeColumns(e.dialect()) +
                       "FROM main.tbMedPatient C LEFT JOIN main.tbMedClaim K ON K.IDNum = C.IDNum WHERE ?1 <> '' AND "
                       "(C.MemberNumber = ?1 OR C.IDNum IN (SELECT IDNum FROM main.tbMedRelationship WHERE "
                       "Membernumber = ?1)) AND C.AdmDate IS NOT NULL AND " +
                       SinceSql(e.dialect()) + " ORDER BY C.AdmDate, C.IDNum",
                   {Trimmed(a, 0), StartArg(a, "Medic_GetMemberAccount")});
}

// Medic_SearchPatientAccount(text, kind): the patients found by last name ("1", the name's beginning),
// admission number ("2") or hospital number ("3"): the text shown and the hospital number.
Recordset SearchPatientAccount(Engine& e, const ProcArgs& a) {
    const std::string kind = Trimmed(a, 1);
    std::string where = kind == "1"   ? e.dialect().Like("M.LastName", "?1 || '%'", false, "'\\'")
                        : kind == "2" ? "M.HospNum IN (SELECT HospNum FROM patient_data.tbPatient WHERE IDNum = ?1 "
                                        "UNION SELECT HospNum FROM patient_data.tbOutPatient WHERE IDNum = ?1 UNION "
                                        "SELECT HospNum FROM main.tbMedPatient WHERE IDNum = ?1)"
                                      : "M.HospNum = ?1";
    return e.Query("SELECT coalesce(M.LastName, '') || ', ' || coalesce(M.FirstName, '') || ' ' || "
                   "coalesce(M.MiddleName, '') || ' (' || M.HospNum || ')' AS Patient, M.HospNum FROM "
                   "patient_data.tbMaster M WHERE ?1 <> '' AND " +
                       where + " ORDER BY M.LastName, M.FirstName, M.HospNum",
                   {Trimmed(a, 0)});
}

// Medic_SearchMemberAccount(text, kind): the members found by last name ("1"), by the admission claimed
// under them ("2") or by member number ("3"): the text shown and the member number.
Recordset SearchMemberAccount(Engine& e, const ProcArgs& a) {
    const std::string kind = Trimmed(a, 1);
    std::string where = kind == "1"   ? e.dialect().Like("M.LastName", "?1 || '%'", false, "'\\'")
                        : kind == "2" ? "M.MemberNumber IN (SELECT MemberNumber FROM main.tbMedPatient WHERE IDNum = ?1 "
                                        "UNION SELECT Membernumber FROM main.tbMedRelationship WHERE IDNum = ?1)"
                                      : "M.MemberNumber = ?1";
    return e.Query("SELECT coalesce(M.LastName, '') || ', ' || coalesce(M.FirstName, '') || ' ' || "
                   "coalesce(M.MiddleName, '') || ' (' || M.MemberNumber || ')' AS Member, M.MemberNumber FROM "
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
    const SqlDialect& d = e.dialect();
    const std::string balance = d.Round(std::string("coalesce(") + kHospitalClaimSql + ", 0) - " + kPaidSql, 2);
    std::string where = "C.TransDate IS NOT NULL AND C.TransDate >= '1901-01-01' AND C.DcrDate >= ?1 AND C.DcrDate < ?2";
    where += kind == PaidKind::Under ? " AND " + balance + " > 0" : kind == PaidKind::Over ? " AND " + balance + " < 0"
                                                                                         : " AND " + balance + " = 0";
    // A company account: the admission is charged to an account other than the patient's own (whose number
    // is the hospital number).
    const std::string company = "EXISTS (SELECT 1 FROM patient_data.tbPatient P WHERE P.IDNum = C.IDNum AND "
                                "trim(coalesce(P.AccountNum, '')) NOT IN ('', trim(coalesce(P.HospNum, ''))))";
    if (scope == MemberScope::Company) where += " AND " + company;
    if (scope == MemberScope::Individual) where += " AND NOT " + company;
    if (patientType == "2") where += " AND " + d.Glob("C.IDNum", "*[^0-9]*", true);
    if (patientType == "3")
        where += " AND " + d.Glob("C.IDNum", "*[^0-9]*") + " AND " + d.Like("upper(C.IDNum)", "'%D'", true);
    if (patientType == "4") where += " AND " + d.Like("upper(C.IDNum)", "'%D'");
    if (!all)
        where += " AND C.MemberType = (SELECT CAST(T.Code AS TEXT) FROM main.tbMedType T WHERE T.Code >= 1 ORDER BY "
                 "T.Code LIMIT 1 OFFSET ?3 - 1)";
    procsupport::Atomically(e, "PaymentStatus", [&] {
        e.Exec("DELETE FROM main.Medic_Underpaid WHERE coalesce(UserID, '') = ?1", {user});
        e.Exec("INSERT INTO main.Medic_Underpaid (IDnum, PatientName, HospitalClaim, Payments, Balance, Confinement, "
               "MemberNumber, UserID) SELECT C.IDNum, coalesce(C.LastName, '') || ', ' || coalesce(C.FirstName, '') || ' ' "
               "|| coalesce(C.MiddleName, ''), coalesce(" +
                   std::string(kHospitalClaimSql) + ", 0), " + kPaidSql + ", " + balance +
                   ", " + d.DateText("C.AdmDate") + " || ' - ' || " + d.DateText("C.DcrDate") + ", C.MemberNumber, ?4 "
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

// SQL: the number the look-up records for the trimmed receipt number `t` under `n`
// (claims::RecordedReceiptNumber): "OR" (in capitals) put in front and "N" put after where the numbering puts
// them and they are missing. `t` compares byte for byte (a function's own text, or SqlDialect::ExactText), so
// that "OR" is matched case by case.
std::string RecordedReceiptSql(const std::string& t, claims::ReceiptNumbering n) {
    std::string r = t;
    if (n.prefixOR) r = "(CASE WHEN substr(" + r + ", 1, 2) = 'OR' THEN " + r + " ELSE 'OR' || " + r + " END)";
    if (n.suffixN)
        r = "(CASE WHEN upper(substr(" + r + ", length(" + r + "), 1)) = 'N' THEN " + r + " ELSE " + r + " || 'N' END)";
    return r;
}

// fn_ReceiptNumber(a receipt number as stored or typed): the cashier's receipt it is a spelling of, as this
// hospital's look-up records it (its client code read from the hospital's record, as the program reads it
// at sign-in); null for null. Upper-cased it is the receipt's key: the cashier's records compare without
// regard to case. The client code is compared as the hospital's record compares it.
std::string ReceiptNumberFunction() {
    std::string byClient = "CASE X.C";
    for (const claims::ClientReceiptNumbering& c : claims::OwnReceiptNumberings())
        byClient += std::string(" WHEN '") + c.client + "' THEN " + RecordedReceiptSql("X.N", c.numbering);
    byClient += " ELSE " + RecordedReceiptSql("X.N", claims::ReceiptNumbering{}) + " END";
    return "SELECT " + byClient + " FROM (SELECT trim(?1) AS N, trim(coalesce((SELECT H.ClientName FROM "
           "patient_data.tbHospitalInfo H LIMIT 1), '')) AS C) X";
}

// The hospital's receipt numbering, read once for a list (fn_ReceiptNumber reads it for each number).
claims::ReceiptNumbering HospitalReceiptNumbering(Engine& e) {
    auto rs = e.Query("SELECT ClientName FROM patient_data.tbHospitalInfo LIMIT 1");
    return claims::ReceiptNumberingOfClient(rs.IsEOF() || rs.Fields(0).IsNull() ? std::string()
                                                                                : rt::Trim(rs.Fields(0).Text()));
}

// SQL: fn_ReceiptNumber's receipt of the stored number `column`, upper-cased (the receipt's key), written
// into a list's statement so that a list of every payment calls no function per row.
std::string ReceiptKeySql(const SqlDialect& d, const std::string& column, claims::ReceiptNumbering n) {
    return "upper(" + RecordedReceiptSql(d.ExactText("trim(" + column + ")"), n) + ")";
}

// One row per cashier's receipt, every spelling of it counted: its number as the cashier recorded it, the
// first day it paid a claim, and what was posted under it. A receipt is listed when its number, or a
// spelling stored of it, starts with the search text.
Recordset ORList(Engine& e, int memberType, const std::string& search) {
    const SqlDialect& d = e.dialect();
    const claims::ReceiptNumbering n = HospitalReceiptNumbering(e);
    return e.Query("SELECT R.Num AS \"OR. #\", " + d.DateText("R.Paid") + " AS Date, " + d.Fixed2("R.Amount") +
                       " AS Amount FROM (SELECT " + RecordedReceiptSql(d.ExactText("trim(min(P.ORNumber))"), n) +
                       " AS Num, min(P.DatePaid) AS Paid, sum(coalesce(P.Amount, 0)) AS Amount, max(CASE WHEN " +
                       d.Like("P.ORNumber", "?2 || '%'") + " THEN 1 ELSE 0 END) AS Found FROM main.tbMedPayment P "
                       "JOIN main.tbMedPatient C ON C.IDNum = P.IdNum WHERE trim(coalesce(P.ORNumber, '')) <> '' AND " +
                       MemberTypeAtSql("?1") + " GROUP BY " + ReceiptKeySql(d, "P.ORNumber", n) +
                       ") R WHERE R.Found = 1 OR " + d.Like("R.Num", "?2 || '%'") + " ORDER BY R.Paid DESC, R.Num",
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

// The payments under the receipt, whichever of its spellings each was posted under.
Recordset ORBreakDown(Engine& e, const std::string& orNumber, int memberType) {
    const SqlDialect& d = e.dialect();
    const claims::ReceiptNumbering n = HospitalReceiptNumbering(e);
    return e.Query("SELECT C.IDNum AS \"Adm. #\", coalesce(C.LastName, '') || ', ' || coalesce(C.FirstName, '') || ' ' || "
                   "coalesce(C.MiddleName, '') AS \"Patient Name\", " + d.Fixed2("coalesce(P.Amount, 0)") + " AS Amount, " +
                       d.DateText("C.AdmDate") + " || ' - ' || coalesce(" + d.DateText("C.DcrDate") + ", '') AS "
                   "Confinement, coalesce(C.IndexNumber, '') AS \"Index #\" FROM main.tbMedPayment P JOIN main.tbMedPatient "
                   "C ON C.IDNum = P.IdNum WHERE trim(coalesce(P.ORNumber, '')) <> '' AND " + ReceiptKeySql(d, "P.ORNumber", n) +
                       " = ?1 AND " + MemberTypeAtSql("?2") + " ORDER BY 2, 1",
                   {rt::UCase(claims::RecordedReceiptNumber(orNumber, n)), memberType});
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
    RegisterSqlFunction("fn_ReceiptNumber", SqlType::Text, {SqlType::Text}, ReceiptNumberFunction());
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
