// Work tables of the receivable reports and the choice lists of their parameter windows: the payment status
// of the transmitted claims (underpaid, overpaid, fully paid, unpaid), the daily deductions and claims of a
// discharge period (cleared by the daily work table's own MedicRep_DeleteDailyMedicare), the companies with
// underpaid claims and the claims office's users.
//
// Every fill replaces the signed-in user's rows of its table in one unit: a second run (also after a run
// that failed before its clean-up) never shows the first one's rows, and another user's rows are never
// touched.
#include <string>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ClaimMoneyRead.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"

namespace db {

namespace {

using procsupport::Trimmed;

// The start of the period and the day after its end: both bounds are needed.
struct Period {
    rt::Value from;
    rt::Value until; // exclusive
};

Period PeriodArgs(const ProcArgs& a, const char* name) {
    auto start = procsupport::DateArg(a, 0, name);
    auto end = procsupport::DateArg(a, 1, name);
    if (!start || !end) throw Error(std::string(name) + " needs the start and the end of the period.", name);
    return {rt::Value(start->DatePart()), rt::Value(end->DatePart().AddDays(1))};
}

// The user the rows are kept for: without one the rows would belong to nobody and never be cleared.
std::string UserArg(const ProcArgs& a, std::size_t i, const char* name) {
    std::string user = Trimmed(a, i);
    if (user.empty()) throw Error(std::string(name) + " needs the user whose rows it fills.", name);
    return user;
}

// The patient as the claim names them.
const char* kPatientNameSql = "trim(coalesce(C.LastName, '') || ', ' || coalesce(C.FirstName, '') || ' ' || "
                              "coalesce(C.MiddleName, ''))";

// The claim is of the member type at this position (from 1) of the member-type list.
const char* kMemberTypeAtSql = "C.MemberType = (SELECT CAST(T.Code AS TEXT) FROM main.tbMedType T WHERE T.Code >= 1 "
                               "ORDER BY T.Code LIMIT 1 OFFSET ?4 - 1)";

// ---- Payment status of the transmitted claims ----

enum class Status { Under, Over, Fully, Unpaid };
enum class Form { OneType, AllTypes, Updated };

const char* StatusWord(Status s) {
    switch (s) {
    case Status::Under: return "UNDERPAID";
    case Status::Over: return "OVERPAID";
    case Status::Fully: return "FULLYPAID";
    case Status::Unpaid: return "UNPAID";
    }
    return "";
}

// MedicRep_Get{UnderPaid|OverPaid|FullyPaid|UnPaid}[All|Updated](start, end, member-type position, user):
// the claims transmitted in the period, of the member type at that position (every type for the All form,
// and for position 0, which the lists without an All form are sent for every type),
// whose payments put them in that status. The plain and All forms count the payments made up to the end of
// the period, so the list says where the claims stood then; the Updated form counts every payment made to
// date (of the chosen member type).
Recordset FillPaymentStatus(Engine& e, const ProcArgs& a, Status status, Form form, const std::string& name) {
    procsupport::ExpectArguments(a, 4, name.c_str());
    const Period p = PeriodArgs(a, name.c_str());
    const std::string user = UserArg(a, 3, name.c_str());
    const int memberType = static_cast<int>(rt::Val(Trimmed(a, 2)));

    // Paid by the claims rule (each payment's amount and tax, and the doctors' payments); up to the end of
    // the period but for the Updated form (a doctor's payment kept without its date counts).
    const std::string paid =
        form == Form::Updated
            ? std::string("fn_ClaimPaid(C.IDNum)")
            : std::string("((SELECT coalesce(sum(coalesce(P.Amount, 0) + coalesce(P.Tax, 0)), 0) FROM main.tbMedPayment P "
                          "WHERE P.IdNum = C.IDNum AND P.DatePaid < ?2) + (SELECT coalesce(sum(coalesce(D.Payment, 0)), "
                          "0) FROM main.tbMedDoctors D WHERE D.IDNum = C.IDNum AND (D.DatePaid IS NULL OR D.DatePaid < ?2)))");
    std::string where = "C.TransDate IS NOT NULL AND C.TransDate >= '1901-01-01' AND C.TransDate >= ?1 AND "
                        "C.TransDate < ?2";
    if (form != Form::AllTypes && memberType >= 1) where += std::string(" AND ") + kMemberTypeAtSql;
    std::string statusSql;
    switch (status) {
    case Status::Under: statusSql = "S.Payments > 0 AND S.Payments < S.HospitalClaim"; break;
    case Status::Over: statusSql = "S.Payments > S.HospitalClaim"; break;
    case Status::Fully: statusSql = "S.Payments > 0 AND S.Payments = S.HospitalClaim"; break;
    // Nothing paid on a claim of nothing (a direct filer's, whose bill the patient paid) leaves nothing unpaid.
    case Status::Unpaid: statusSql = "S.Payments = 0 AND S.HospitalClaim > 0"; break;
    }
    const SqlDialect& d = e.dialect();
    procsupport::Atomically(e, "payment_status", [&] {
        e.Exec("DELETE FROM main.tbMedRepPaymentStatus WHERE UserID = ?1", {rt::Value(user)});
        e.Exec("INSERT INTO main.tbMedRepPaymentStatus (UserID, IDNum, PatientName, Confinement, HospitalClaim, "
               "Payments, Balance, Status) SELECT ?3, S.IDNum, S.PatientName, S.Confinement, S.HospitalClaim, "
               "S.Payments, " + d.Round("S.HospitalClaim - S.Payments", 2) + ", ?5 FROM (SELECT C.IDNum, " +
                   std::string(kPatientNameSql) + " AS PatientName, coalesce(" + d.DateText("C.AdmDate") +
                   ", '') || ' - ' || coalesce(" + d.DateText("C.DcrDate") + ", '') AS Confinement, " +
                   d.Round("fn_ClaimAmount(C.IDNum)", 2) + " AS HospitalClaim, " + d.Round(paid, 2) +
                   " AS Payments, C.TransDate FROM main.tbMedPatient C WHERE " + where + ") S WHERE " +
                   statusSql + " ORDER BY S.PatientName, S.IDNum",
               {p.from, p.until, rt::Value(user), memberType, rt::Value(StatusWord(status))});
    });
    return Recordset();
}

// MedicRep_DeleteUnderPaid(user): the user's payment-status rows, once the report was shown.
Recordset DeleteUnderPaid(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 1, "MedicRep_DeleteUnderPaid");
    e.Exec("DELETE FROM main.tbMedRepPaymentStatus WHERE UserID = ?1", {rt::Value(Trimmed(a, 0))});
    return Recordset();
}

// ---- Daily deductions and claims ----

enum class Patients { All, In, Out };

// MedicRep_{|IP|OP}DailyMedicareNew(start, end, user): the claims discharged in the period (in-patients:
// admissions; out-patients: registrations), each with its hospital bill, the insurer's deductions per
// category and the doctors' fees it pays.
Recordset FillDailyDeductions(Engine& e, const ProcArgs& a, Patients who, const std::string& name) {
    procsupport::ExpectArguments(a, 3, name.c_str());
    const Period p = PeriodArgs(a, name.c_str());
    const std::string user = UserArg(a, 2, name.c_str());
    const SqlDialect& d = e.dialect();
    // The deductions are the claim's hospital share by category as the claims rule counts it.
    const auto Share = [](const char* category) {
        return "coalesce(" + ClaimHospitalShareSql("C.IDNum", category) + ", 0)";
    };
    std::string where = "C.DcrDate IS NOT NULL AND C.DcrDate >= ?1 AND C.DcrDate < ?2";
    if (who == Patients::In) where += " AND " + d.Glob("C.IDNum", "*[^0-9]*", true);
    if (who == Patients::Out) where += " AND " + d.Glob("C.IDNum", "*[^0-9]*");
    procsupport::Atomically(e, "daily_deductions", [&] {
        e.Exec("DELETE FROM main.tbMedRepDaily WHERE UserID = ?1", {rt::Value(user)});
        e.Exec("INSERT INTO main.tbMedRepDaily (UserID, IDNum, PatientName, AdmDate, DcrDate, MemberType, "
               "HospitalBill, RoomBoard, Drugs, Others, ORFee, PF, Total) SELECT ?3, D.IDNum, D.PatientName, "
               "D.AdmDate, D.DcrDate, D.MemberType, D.HospitalBill, D.RoomBoard, D.Drugs, D.Others, D.ORFee, D.PF, "
               + d.Round("D.RoomBoard + D.Drugs + D.Others + D.ORFee + D.PF", 2) + " FROM (SELECT C.IDNum, " +
                   std::string(kPatientNameSql) +
                   " AS PatientName, C.AdmDate, C.DcrDate, coalesce((SELECT T.Name FROM main.tbMedType T WHERE "
                   "CAST(T.Code AS TEXT) = C.MemberType), 'OTHERS') AS MemberType, "
                   + d.Round("coalesce((SELECT coalesce(M.ActualRoomBoard, 0) + coalesce(M.ActualDrug, 0) + "
                             "coalesce(M.ActualOthers, 0) + coalesce(M.ActualOR, 0) FROM main.tbMedClaim M WHERE "
                             "M.IDNum = C.IDNum), 0)",
                             2) +
                   " AS HospitalBill, " + d.Round(Share("RoomBoard"), 2) + " AS RoomBoard, " +
                   d.Round(Share("Drug"), 2) + " AS Drugs, " + d.Round(Share("Others"), 2) +
                   " AS Others, " + d.Round(Share("OR"), 2) + " AS ORFee, " +
                   d.Round("coalesce((SELECT sum(coalesce(F.MedicarePF, 0)) FROM main.tbMedDoctors F WHERE F.IDNum = "
                           "C.IDNum), 0)",
                           2) +
                   " AS PF FROM main.tbMedPatient C WHERE " +
                   where + ") D ORDER BY D.DcrDate, D.PatientName",
               {p.from, p.until, rt::Value(user)});
    });
    return Recordset();
}

// ---- Choice lists of the company report ----

// One entry of the company list: the name in the first 100 characters, the account number after it,
// right-aligned in at least 10 (a longer number is kept whole, so it still names the account).
std::string CompanyEntrySql(const SqlDialect& d) {
    return d.PadRight("coalesce(E.EmployerName, '')", 100) + " || " + d.PadLeft("E.EmployerNum", 10) + " AS Company";
}

// Medic_GetMedicareCompany: the employers of the members whose claims the office filed.
Recordset GetMedicareCompany(Engine& e, const ProcArgs&) {
    return e.Query("SELECT " + CompanyEntrySql(e.dialect()) +
                   " FROM main.tbMedEmployer E WHERE coalesce(E.EmployerNum, '') <> '' AND EXISTS (SELECT 1 FROM "
                   "main.tbMedPatient C JOIN main.tbMedMember M ON M.MemberNumber = C.MemberNumber WHERE "
                   "M.EmployerNum = E.EmployerNum) ORDER BY E.EmployerName, E.EmployerNum");
}

// Medic_GetMedicareCompanyWithPHICUnderPaid(start, end): the employers with a claim discharged in the
// period that the insurer has not paid in full (a balance by the claims rule). Two empty dates
// (the window's first list) give every period.
Recordset GetMedicareCompanyWithUnderPaid(Engine& e, const ProcArgs& a) {
    const char* name = "Medic_GetMedicareCompanyWithPHICUnderPaid";
    procsupport::ExpectArguments(a, 2, name);
    auto start = procsupport::DateArg(a, 0, name);
    auto end = procsupport::DateArg(a, 1, name);
    rt::Value from, until;
    if (start) from = rt::Value(start->DatePart());
    if (end) until = rt::Value(end->DatePart().AddDays(1));
    const std::string since = e.dialect().DateValue("?1"), before = e.dialect().DateValue("?2");
    return e.Query("SELECT " + CompanyEntrySql(e.dialect()) +
                       " FROM main.tbMedEmployer E WHERE coalesce(E.EmployerNum, '') <> '' AND EXISTS (SELECT 1 FROM "
                       "main.tbMedPatient C JOIN main.tbMedMember M ON M.MemberNumber = C.MemberNumber WHERE "
                       "M.EmployerNum = E.EmployerNum AND C.DcrDate IS NOT NULL AND (" + since + " IS NULL OR C.DcrDate >= " +
                       since + ") AND (" + before + " IS NULL OR C.DcrDate < " + before + ") AND " +
                       "fn_ClaimBalance(C.IDNum) > 0.005) ORDER BY E.EmployerName, E.EmployerNum",
                   {from, until});
}

// Medic_GetMedicareUser: the claims office's users (department 8) by name, for "Prepared By" and "Checked
// By".
Recordset GetMedicareUser(Engine& e, const ProcArgs&) {
    return e.Query("SELECT coalesce(fn_GetEmployeeName(U.EmployeeID), U.EmployeeID) AS UserName FROM "
                   "password.tbPasswordMain U WHERE trim(coalesce(U.DepartmentID, '')) = '8' ORDER BY 1");
}

} // namespace

void RegisterReceivableReportProcedures() {
    struct S {
        const char* word;
        Status status;
    };
    struct F {
        const char* word;
        Form form;
    };
    for (S s : {S{"UnderPaid", Status::Under}, S{"OverPaid", Status::Over}, S{"FullyPaid", Status::Fully},
                S{"UnPaid", Status::Unpaid}})
        for (F f : {F{"", Form::OneType}, F{"All", Form::AllTypes}, F{"Updated", Form::Updated}}) {
            const std::string name = std::string("MedicRep_Get") + s.word + f.word;
            RegisterProcedure(name, [status = s.status, form = f.form, name](Engine& e, const ProcArgs& a) {
                return FillPaymentStatus(e, a, status, form, name);
            });
        }
    RegisterProcedure("MedicRep_DeleteUnderPaid", DeleteUnderPaid);
    for (auto [name, who] : {std::pair{"MedicRep_DailyMedicareNew", Patients::All},
                             std::pair{"MedicRep_IPDailyMedicareNew", Patients::In},
                             std::pair{"MedicRep_OPDailyMedicareNew", Patients::Out}})
        RegisterProcedure(name, [who, name = std::string(name)](Engine& e, const ProcArgs& a) {
            return FillDailyDeductions(e, a, who, name);
        });
    RegisterProcedure("Medic_GetMedicareCompany", GetMedicareCompany);
    RegisterProcedure("Medic_GetMedicareCompanyWithPHICUnderPaid", GetMedicareCompanyWithUnderPaid);
    RegisterProcedure("Medic_GetMedicareUser", GetMedicareUser);
}

} // namespace db
