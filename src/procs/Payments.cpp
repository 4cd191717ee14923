// The insurer's payments on claims: posting, changing, splitting and deleting a payment row, the receipt's
// list of claims, the claim's amount and refundable over-payment, petty-cash vouchers, the doctors' fee
// payments of a claim, and the claim's denied and refunded tags.
//
// A payment row of tbMedPayment is one (claim, payment order): the order is the claim's next number when
// the row is posted and never changes. Every writer below names the row it changes by claim, receipt and
// order, so a claim with two payments of the same amount never has one taken for the other.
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

using procsupport::DateArg;
using procsupport::DateValue;
using procsupport::Nothing;
using procsupport::NumberArg;
using procsupport::Trimmed;

rt::Value MoneyArg(const ProcArgs& a, std::size_t i) {
    return rt::Value(rt::Money::FromDouble(NumberArg(a, i)));
}

// The payment order argument: sent quoted; "" or "0" names no row.
long long OrderArg(const ProcArgs& a, std::size_t i) {
    return static_cast<long long>(rt::AmountOrZero(Trimmed(a, i)));
}

// What the insurer owes on a claim and what it paid, by the claims rule.
std::string ClaimAmountSql(const std::string& idNum) {
    return "fn_ClaimAmount(" + idNum + ")";
}

std::string ClaimPaidSql(const std::string& idNum) {
    return "fn_ClaimPaid(" + idNum + ")";
}

rt::Value RowCount(Engine& e, long n) {
    (void)e;
    return rt::Value(static_cast<std::int64_t>(n));
}

Recordset Changed(Engine& e, long n) {
    return e.Query("SELECT ?1 AS RowsChanged", {RowCount(e, n)});
}

// Medic_InsertPayment(IdNum, amount, date, O.R. number, user, tax): posts a payment as the claim's next
// order and answers that order (PaymentOrder).
Recordset InsertPayment(Engine& e, const ProcArgs& a) {
    const std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) throw Error("Medic_InsertPayment: no admission number", "Medic_InsertPayment");
    const auto date = DateArg(a, 2, "Medic_InsertPayment");
    long long order = 0;
    procsupport::Atomically(e, "insert_payment", [&] {
        auto rs = e.Query("SELECT coalesce(max(PaymentOrder), 0) + 1 FROM main.tbMedPayment WHERE IdNum = ?1", {idNum});
        order = rs.Fields(0).ToLong();
        e.Exec("INSERT INTO main.tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, "
               "DrugAmt, OthersAmt, ORAmt, UserID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0, 0, 0, 0, ?7)",
               {idNum, rt::Value(static_cast<std::int64_t>(order)), Trimmed(a, 3), DateValue(date), MoneyArg(a, 1),
                MoneyArg(a, 5), Trimmed(a, 4)});
    });
    return e.Query("SELECT ?1 AS PaymentOrder", {rt::Value(static_cast<std::int64_t>(order))});
}

// Medic_EditPayment(IdNum, amount, date, new O.R., old O.R., user, order[, tax]): changes the one payment of
// the claim with that order (and, when given, that old receipt); answers how many rows changed.
Recordset EditPayment(Engine& e, const ProcArgs& a) {
    if (a.size() != 7 && a.size() != 8)
        throw Error("Procedure or function Medic_EditPayment has too many arguments specified.", "Medic_EditPayment");
    const auto date = DateArg(a, 2, "Medic_EditPayment");
    const std::string oldOR = Trimmed(a, 4);
    std::string sql = "UPDATE main.tbMedPayment SET Amount = ?2, DatePaid = ?3, ORNumber = ?4, UserID = ?5";
    std::vector<rt::Value> params{Trimmed(a, 0), MoneyArg(a, 1), DateValue(date), Trimmed(a, 3), Trimmed(a, 5),
                                  rt::Value(static_cast<std::int64_t>(OrderArg(a, 6)))};
    if (a.size() == 8) {
        sql += ", Tax = ?8";
        params.push_back(oldOR);
        params.push_back(MoneyArg(a, 7));
    } else {
        params.push_back(oldOR);
    }
    sql += " WHERE IdNum = ?1 AND PaymentOrder = ?6 AND (?7 = '' OR trim(ORNumber) = ?7)";
    return Changed(e, e.Exec(sql, params));
}

// Medic_UpdateAllPaymentsWithOR(date, O.R., claim): the claim's payments posted on that date take the
// receipt number. Another claim's payments of that day stay under the receipts that paid them; a call
// without a claim relabels nothing.
Recordset UpdateAllPaymentsWithOR(Engine& e, const ProcArgs& a) {
    const auto date = DateArg(a, 0, "Medic_UpdateAllPaymentsWithOR");
    const std::string idNum = a.size() >= 3 ? Trimmed(a, 2) : std::string();
    const std::string receipt = Trimmed(a, 1);
    if (!date || idNum.empty() || receipt.empty()) return Nothing();
    e.Exec("UPDATE main.tbMedPayment SET ORNumber = ?2 WHERE IdNum = ?3 AND " + e.dialect().Day("DatePaid") + " = " +
               e.dialect().Day("?1"),
           {DateValue(date), receipt, idNum});
    return Nothing();
}

// Medic_UpdatePaymentRoomDrugOthers(IdNum, O.R., room, drugs, others, O.R. amount, tax, date, user, order,
// APV) and its batch twin with the refund and the payment entry after them: the split of one payment.
Recordset writeSplit(Engine& e, const ProcArgs& a, bool batch, const char* name) {
    procsupport::ExpectArguments(a, batch ? 13 : 11, name);
    const auto date = DateArg(a, 7, name);
    const std::string apv = rt::UCase(Trimmed(a, 10));
    std::string sql = "UPDATE main.tbMedPayment SET RoomBoardAmt = ?3, DrugAmt = ?4, OthersAmt = ?5, ORAmt = ?6, "
                      "Tax = ?7, DatePaid = coalesce(?8, DatePaid), UserID = ?9, APVNum = ?11";
    std::vector<rt::Value> params{Trimmed(a, 0), Trimmed(a, 1), MoneyArg(a, 2), MoneyArg(a, 3), MoneyArg(a, 4),
                                  MoneyArg(a, 5), MoneyArg(a, 6), DateValue(date), Trimmed(a, 8),
                                  rt::Value(static_cast<std::int64_t>(OrderArg(a, 9))),
                                  apv.empty() ? rt::Value() : rt::Value(apv)};
    if (batch) {
        sql += ", RefundAmount = ?12";
        params.push_back(MoneyArg(a, 11));
    }
    sql += " WHERE IdNum = ?1 AND trim(ORNumber) = ?2 AND PaymentOrder = ?10";
    const long n = e.Exec(sql, params);
    if (n != 1)
        throw Error("The payment of " + Trimmed(a, 0) + " under O.R. " + Trimmed(a, 1) + " (order " + Trimmed(a, 9) +
                        ") was not found.",
                    name);
    return Nothing();
}
Recordset UpdatePaymentRoomDrugOthers(Engine& e, const ProcArgs& a) {
    return writeSplit(e, a, false, "Medic_UpdatePaymentRoomDrugOthers");
}
Recordset UpdatePaymentRoomDrugOthersBatch(Engine& e, const ProcArgs& a) {
    return writeSplit(e, a, true, "Medic_UpdatePaymentRoomDrugOthers_Batch");
}

// A receipt is every spelling the look-up takes for it (claims::ReceiptSpellings): the callers pass them all,
// the number first, so that payments posted under an older spelling are the receipt's too. The spellings are
// the arguments from `from` on, each trimmed (the first always, the others where given).
std::vector<rt::Value> ReceiptSpellingArgs(const ProcArgs& a, std::size_t first, std::size_t from) {
    std::vector<rt::Value> spellings{Trimmed(a, first)};
    for (std::size_t i = from; i < a.size(); ++i)
        if (const std::string s = Trimmed(a, i); !s.empty()) spellings.push_back(s);
    return spellings;
}

// The payment's receipt column among n spellings bound from ?at on.
std::string ReceiptIn(const std::string& column, std::size_t at, std::size_t n) {
    std::string in;
    for (std::size_t i = 0; i < n; ++i)
        in += (i ? ", ?" : "?") + std::to_string(at + i);
    return "trim(" + column + ") IN (" + in + ")";
}

// Medic_DeletePayments(IdNum, O.R.[, order[, other spellings of the receipt...]]): the claim's payments under
// the receipt (only the one of that order when it is given), and nothing else: the doctors' payments under the
// receipt were entered apart, in the doctors' window, and stay until they are taken off there.
Recordset DeletePayments(Engine& e, const ProcArgs& a) {
    std::vector<rt::Value> params{Trimmed(a, 0)};
    const auto spellings = ReceiptSpellingArgs(a, 1, 3);
    params.insert(params.end(), spellings.begin(), spellings.end());
    std::string sql = "DELETE FROM main.tbMedPayment WHERE IdNum = ?1 AND " + ReceiptIn("ORNumber", 2, spellings.size());
    if (a.size() >= 3 && !Trimmed(a, 2).empty()) {
        params.push_back(rt::Value(static_cast<std::int64_t>(OrderArg(a, 2))));
        sql += " AND PaymentOrder = ?" + std::to_string(params.size());
    }
    const long n = e.Exec(sql, params);
    return Changed(e, n);
}

// Medic_UpdatePaymentRefund(IdNum, flag, date, amount refunded, voucher, debit memo, doctors' part).
Recordset UpdatePaymentRefund(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 7, "Medic_UpdatePaymentRefund");
    const bool refunded = NumberArg(a, 1) != 0;
    const auto date = DateArg(a, 2, "Medic_UpdatePaymentRefund");
    e.Exec("UPDATE main.tbMedPatient SET isRefunded = ?2, RefundDate = ?3, TotalRefunded = ?4, VoucherNum = ?5, "
           "DebitMemo = ?6, DoctorRefunded = ?7 WHERE IDNum = ?1",
           {Trimmed(a, 0), rt::Value(refunded), refunded ? DateValue(date) : rt::Value(), MoneyArg(a, 3),
            Trimmed(a, 4), Trimmed(a, 5), MoneyArg(a, 6)});
    return Nothing();
}

// Medic_ValidateORPayment(receipt[, other spellings...]): the date and number as stored of the first payment
// posted under the receipt.
Recordset ValidateORPayment(Engine& e, const ProcArgs& a) {
    const auto spellings = ReceiptSpellingArgs(a, 0, 1);
    return e.Query("SELECT DatePaid, ORNumber FROM main.tbMedPayment WHERE " + ReceiptIn("ORNumber", 1, spellings.size()) +
                       " ORDER BY DatePaid, IdNum, PaymentOrder LIMIT 1",
                   spellings);
}

// The receipt's payments, one row per payment (a claim paid twice under one receipt has two), with the
// claim, its amount and whether the insurer over-paid it. The order of each row follows the seven listed
// columns, so that a list keeps the row it shows.
std::string ReceiptListSql(const SqlDialect& d, const std::string& receipt, const std::string& filter) {
    return "SELECT P.IdNum AS \"Adm #\", "
           "coalesce(nullif(trim(coalesce(C.LastName, '') || ', ' || coalesce(C.FirstName, '') || ' ' || "
           "coalesce(C.MiddleName, '')), ','), funcGetFullName(P.IdNum)) AS \"Patient Name\", "
           "coalesce(" + d.DateText("C.AdmDate") + ", '') || '-' || coalesce(" + d.DateText("C.DcrDate") + ", '') AS "
           "Confinement, " + d.DateText("P.DatePaid") + " AS \"Date Paid\", " + d.Fixed2("coalesce(P.Amount, 0)") +
           " AS Amount, " + d.Fixed2(ClaimAmountSql("P.IdNum")) + " AS Claim, "
           "fn_ClaimListStatus(P.IdNum) AS Status, "
           "P.PaymentOrder AS PaymentOrder "
           "FROM main.tbMedPayment P LEFT JOIN main.tbMedPatient C ON C.IDNum = P.IdNum "
           "WHERE " + receipt +
           filter + " ORDER BY P.DatePaid, P.IdNum, P.PaymentOrder";
}

// Medic_LoadListORPayment(receipt, date[, other spellings...]): every payment of the receipt (the date is the
// receipt's and does not narrow the list, so the list and the receipt's balance count the same rows).
Recordset LoadListORPayment(Engine& e, const ProcArgs& a) {
    const auto spellings = ReceiptSpellingArgs(a, 0, 2);
    return e.Query(ReceiptListSql(e.dialect(), ReceiptIn("P.ORNumber", 1, spellings.size()), ""), spellings);
}

// Medic_LoadListORPayment_Search(receipt, text[, other spellings...]): the same, for the claims whose number
// or patient's name holds the text.
Recordset LoadListORPaymentSearch(Engine& e, const ProcArgs& a) {
    const SqlDialect& d = e.dialect();
    std::vector<rt::Value> params{Trimmed(a, 1)};
    const auto spellings = ReceiptSpellingArgs(a, 0, 2);
    params.insert(params.end(), spellings.begin(), spellings.end());
    return e.Query(ReceiptListSql(d, ReceiptIn("P.ORNumber", 2, spellings.size()),
                                  " AND (" + d.Like("P.IdNum", "'%' || ?1 || '%'") + " OR " +
                                      d.Like("coalesce(C.LastName, '') || ', ' || coalesce(C.FirstName, '')",
                                             "'%' || ?1 || '%'") +
                                      ")"),
                   params);
}

// MedicRep_Get_PatientCaseAmont(IdNum): the claim's total, hospital and doctors' shares together.
Recordset GetPatientCaseAmount(Engine& e, const ProcArgs& a) {
    const std::string idNum = Trimmed(a, 0);
    return e.Query("SELECT " + ClaimAmountSql("?1") + " AS Amount WHERE EXISTS (SELECT 1 FROM main.tbMedActual "
                                                      "WHERE IDNum = ?1)",
                   {idNum});
}

// MedicRep_LoadRefundablePayment(IdNum): what the insurer paid, the claim it paid, the over-payment that
// is refundable and what earlier vouchers already refunded; no row while nothing is paid.
Recordset LoadRefundablePayment(Engine& e, const ProcArgs& a) {
    const std::string idNum = Trimmed(a, 0);
    return e.Query("SELECT Payments, Deductions, CASE WHEN Payments > Deductions THEN Payments - Deductions ELSE 0 "
                   "END AS TotalRefunded, refund FROM (SELECT " +
                       ClaimPaidSql("?1") + " AS Payments, " + ClaimAmountSql("?1") +
                       " AS Deductions, coalesce((SELECT sum(coalesce(RefundAmount, 0)) FROM main.tbMedPettyCash WHERE "
                       "idnum = ?1), 0) AS refund) R WHERE EXISTS (SELECT 1 FROM main.tbMedPayment WHERE IdNum = ?1)",
                   {idNum});
}

// Medic_InsertPettyCash(IdNum, O.R., date, for, entry, refund, payment, patient, user): one voucher.
Recordset InsertPettyCash(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 9, "Medic_InsertPettyCash");
    const auto date = DateArg(a, 2, "Medic_InsertPettyCash");
    e.Exec("INSERT INTO main.tbMedPettyCash (idnum, ORNumber, DatePaid, paymentfor, Entry, RefundAmount, Payment, "
           "PatientName, UserID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
           {Trimmed(a, 0), Trimmed(a, 1), DateValue(date), Trimmed(a, 3), Trimmed(a, 4), MoneyArg(a, 5),
            MoneyArg(a, 6), Trimmed(a, 7), Trimmed(a, 8)});
    return Nothing();
}

// Medic_GetPettycash(IdNum): the claim's latest voucher.
Recordset GetPettycash(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT DatePaid, ORNumber, paymentfor, Entry FROM main.tbMedPettyCash WHERE idnum = ?1 "
                   "ORDER BY " + e.dialect().RowId() + " DESC LIMIT 1",
                   {Trimmed(a, 0)});
}

// Medic_DoctorList_Patient(IdNum, kind, search): the claim's doctors with their share and what each was
// paid: DoctorID, Doctor, Amount, Payment, W/Tax, NET, and the role's DocType (a doctor who serves in two
// roles is listed once for each).
Recordset DoctorListPatient(Engine& e, const ProcArgs& a) {
    return e.Query(
        "SELECT D.DocCode AS DoctorID, coalesce(nullif(trim(D.DoctorName), ''), trim(coalesce(B.LastName, '') || ', ' || "
        "coalesce(B.FirstName, ''))) AS Doctor, coalesce(D.MedicarePF, 0) AS Amount, coalesce(D.Payment, 0) AS Payment, "
        "coalesce(D.WTax, 0) AS \"W/Tax\", coalesce(D.Net, 0) AS NET, coalesce(D.DocType, '') AS DocType FROM main.tbMedDoctors D "
        "LEFT JOIN build_file.tbcoDoctor B ON B.DoctorID = D.DocCode WHERE D.IDNum = ?1 AND trim(coalesce(D.DocCode, "
        "'')) <> '' AND (?2 = '' OR " + e.dialect().Like("D.DocCode", "'%' || ?2 || '%'") + " OR " +
            e.dialect().Like("coalesce(D.DoctorName, '')", "'%' || ?2 || '%'") + ") ORDER BY " + e.dialect().RowId("D"),
        {Trimmed(a, 0), Trimmed(a, 2)});
}

// Medic_SaveDoctorPFPayment(IdNum, doctor, user, payment, O.R.): the doctor's payment as just written must be
// on the claim; a doctor who is not is refused.
Recordset SaveDoctorPFPayment(Engine& e, const ProcArgs& a) {
    auto rs = e.Query("SELECT count(*) FROM main.tbMedDoctors WHERE IDNum = ?1 AND DocCode = ?2",
                      {Trimmed(a, 0), Trimmed(a, 1)});
    if (rs.Fields(0).ToLong() == 0)
        throw Error("Doctor " + Trimmed(a, 1) + " is not a doctor of " + Trimmed(a, 0) + ".",
                    "Medic_SaveDoctorPFPayment");
    return Nothing();
}

} // namespace

void RegisterPaymentProcedures() {
    RegisterProcedure("Medic_InsertPayment", InsertPayment);
    RegisterProcedure("Medic_EditPayment", EditPayment);
    RegisterProcedure("Medic_UpdateAllPaymentsWithOR", UpdateAllPaymentsWithOR);
    RegisterProcedure("Medic_UpdatePaymentRoomDrugOthers", UpdatePaymentRoomDrugOthers);
    RegisterProcedure("Medic_UpdatePaymentRoomDrugOthers_Batch", UpdatePaymentRoomDrugOthersBatch);
    RegisterProcedure("Medic_DeletePayments", DeletePayments);
    // Medic_UpdatePaymentDenied is the denial family's (ClaimStatus.cpp): one writer of the denial tag.
    RegisterProcedure("Medic_UpdatePaymentRefund", UpdatePaymentRefund);
    RegisterProcedure("Medic_ValidateORPayment", ValidateORPayment);
    RegisterProcedure("Medic_LoadListORPayment", LoadListORPayment);
    RegisterProcedure("Medic_LoadListORPayment_Search", LoadListORPaymentSearch);
    RegisterProcedure("MedicRep_Get_PatientCaseAmont", GetPatientCaseAmount);
    RegisterProcedure("MedicRep_LoadRefundablePayment", LoadRefundablePayment);
    RegisterProcedure("Medic_InsertPettyCash", InsertPettyCash);
    RegisterProcedure("Medic_GetPettycash", GetPettycash);
    RegisterProcedure("Medic_DoctorList_Patient", DoctorListPatient);
    RegisterProcedure("Medic_SaveDoctorPFPayment", SaveDoctorPFPayment);
}

} // namespace db
