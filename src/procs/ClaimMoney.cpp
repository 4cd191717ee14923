// A claim's amount, what was paid on it and its balance, as the claims rule adds them up, for statements
// and report definitions: the scalar functions fn_ClaimAmount (and its two parts fn_ClaimHospitalShare
// and fn_ClaimDoctorsShares), fn_ClaimPaid, fn_ClaimBalance,
// fn_ClaimRefundable, fn_ClaimStatus and fn_ClaimListStatus (the receipt list's caption), called as
// Medicare.dbo.fn_ClaimBalance(C.IDNum), and the procedure
// Medic_GetClaimMoney that answers every figure of one claim in one row. The stored rows are read here
// and nowhere else in the engine; the arithmetic is the claims rule's.
#include <string>

#include "claims/ClaimMoney.h"
#include "platform/db/Engine.h"
#include "procs/ClaimMoneyRead.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Text.h"

namespace db {

namespace claimmoneysql {

rt::Money MoneyOf(const rt::Value& v) {
    return v.IsNull() ? rt::Money() : v.ToMoney();
}

std::string ClaimKey(const rt::Value& v) {
    return v.IsNull() ? std::string() : rt::Trim(v.Text());
}

rt::Value AmountValue(rt::Money m) {
    return rt::Value(m);
}

rt::Value ClaimAmountFn(Engine& e, const ProcArgs& a) {
    return AmountValue(claims::Claimed(ReadClaimMoney(e, ClaimKey(Arg(a, 0)))));
}

rt::Value ClaimHospitalShareFn(Engine& e, const ProcArgs& a) {
    return AmountValue(ReadClaimMoney(e, ClaimKey(Arg(a, 0))).HospitalShare);
}

rt::Value ClaimDoctorsSharesFn(Engine& e, const ProcArgs& a) {
    return AmountValue(ReadClaimMoney(e, ClaimKey(Arg(a, 0))).DoctorsShares);
}

rt::Value ClaimPaidFn(Engine& e, const ProcArgs& a) {
    return AmountValue(claims::Paid(ReadClaimMoney(e, ClaimKey(Arg(a, 0)))));
}

rt::Value ClaimBalanceFn(Engine& e, const ProcArgs& a) {
    return AmountValue(claims::Balance(ReadClaimMoney(e, ClaimKey(Arg(a, 0)))));
}

rt::Value ClaimRefundableFn(Engine& e, const ProcArgs& a) {
    return AmountValue(claims::Refundable(ReadClaimMoney(e, ClaimKey(Arg(a, 0)))));
}

rt::Value ClaimStatusFn(Engine& e, const ProcArgs& a) {
    return rt::Value(std::string(claims::StatusCaption(claims::StatusOf(ReadClaimMoney(e, ClaimKey(Arg(a, 0)))))));
}

rt::Value ClaimListStatusFn(Engine& e, const ProcArgs& a) {
    return rt::Value(
        std::string(claims::ListStatusCaption(claims::StatusOf(ReadClaimMoney(e, ClaimKey(Arg(a, 0)))))));
}

// Medic_GetClaimMoney(IdNum): the stored totals, the claim, paid, balance, over-payment, refundable and
// status of one claim; a claim without any stored row answers zeros and "Fully Paid".
Recordset GetClaimMoney(Engine& e, const ProcArgs& a) {
    const auto m = ReadClaimMoney(e, procsupport::Trimmed(a, 0));
    return e.Query("SELECT ?1 AS HospitalShare, ?2 AS DoctorsShares, ?3 AS PaymentsAmount, ?4 AS PaymentsTax, "
                   "?5 AS DoctorsPaid, ?6 AS Refunded, ?7 AS ClaimAmount, ?8 AS Paid, ?9 AS Balance, "
                   "?10 AS OverPayment, ?11 AS Refundable, ?12 AS Status",
                   {AmountValue(m.HospitalShare), AmountValue(m.DoctorsShares), AmountValue(m.PaymentsAmount),
                    AmountValue(m.PaymentsTax), AmountValue(m.DoctorsPaid), AmountValue(m.Refunded),
                    AmountValue(claims::Claimed(m)), AmountValue(claims::Paid(m)), AmountValue(claims::Balance(m)),
                    AmountValue(claims::OverPayment(m)), AmountValue(claims::Refundable(m)),
                    rt::Value(std::string(claims::StatusCaption(claims::StatusOf(m))))});
}

} // namespace claimmoneysql

// A claim with a computation is worth the computation's hospital share; one without (a direct filer's)
// its actual charges as claimed.
claims::ClaimMoney ReadClaimMoney(Engine& e, const std::string& idNum) {
    claims::ClaimMoney m;
    if (idNum.empty()) return m;
    auto rs = e.Query(
        "SELECT "
        "(SELECT coalesce(A.MedRoomBoard, 0) + coalesce(A.MedDrug, 0) + coalesce(A.MedOthers, 0) + coalesce(A.MedOR, 0) "
        " FROM main.tbMedActual A WHERE A.IDNum = ?1 LIMIT 1) AS Computed, "
        "(SELECT coalesce(C.ActualRoomBoard, 0) + coalesce(C.ActualDrug, 0) + coalesce(C.ActualOthers, 0) + "
        " coalesce(C.ActualOR, 0) + coalesce(C.ActualOutside, 0) FROM main.tbMedClaim C WHERE C.IDNum = ?1 "
        " AND upper(substr(?1, length(?1), 1)) = 'D' LIMIT 1) AS DirectFiled, "
        "(SELECT sum(coalesce(D.MedicarePF, 0)) FROM main.tbMedDoctors D WHERE D.IDNum = ?1) AS DoctorsShares, "
        "(SELECT sum(coalesce(D.Payment, 0)) FROM main.tbMedDoctors D WHERE D.IDNum = ?1) AS DoctorsPaid, "
        "(SELECT sum(coalesce(P.Amount, 0)) FROM main.tbMedPayment P WHERE P.IdNum = ?1) AS PaymentsAmount, "
        "(SELECT sum(coalesce(P.Tax, 0)) FROM main.tbMedPayment P WHERE P.IdNum = ?1) AS PaymentsTax, "
        "(SELECT sum(coalesce(V.RefundAmount, 0)) FROM main.tbMedPettyCash V WHERE V.idnum = ?1) AS Refunded",
        {rt::Value(idNum)});
    const rt::Value computed = rs.Fields("Computed");
    m.HospitalShare = computed.IsNull() ? claimmoneysql::MoneyOf(rs.Fields("DirectFiled")) : claimmoneysql::MoneyOf(computed);
    m.DoctorsShares = claimmoneysql::MoneyOf(rs.Fields("DoctorsShares"));
    m.DoctorsPaid = claimmoneysql::MoneyOf(rs.Fields("DoctorsPaid"));
    m.PaymentsAmount = claimmoneysql::MoneyOf(rs.Fields("PaymentsAmount"));
    m.PaymentsTax = claimmoneysql::MoneyOf(rs.Fields("PaymentsTax"));
    m.Refunded = claimmoneysql::MoneyOf(rs.Fields("Refunded"));
    return m;
}

void RegisterClaimMoneyProcedures() {
    RegisterFunction("fn_ClaimAmount", SqlType::Money, claimmoneysql::ClaimAmountFn);
    RegisterFunction("fn_ClaimHospitalShare", SqlType::Money, claimmoneysql::ClaimHospitalShareFn);
    RegisterFunction("fn_ClaimDoctorsShares", SqlType::Money, claimmoneysql::ClaimDoctorsSharesFn);
    RegisterFunction("fn_ClaimPaid", SqlType::Money, claimmoneysql::ClaimPaidFn);
    RegisterFunction("fn_ClaimBalance", SqlType::Money, claimmoneysql::ClaimBalanceFn);
    RegisterFunction("fn_ClaimRefundable", SqlType::Money, claimmoneysql::ClaimRefundableFn);
    RegisterFunction("fn_ClaimStatus", SqlType::Text, claimmoneysql::ClaimStatusFn);
    RegisterFunction("fn_ClaimListStatus", SqlType::Text, claimmoneysql::ClaimListStatusFn);
    RegisterProcedure("Medic_GetClaimMoney", claimmoneysql::GetClaimMoney);
}

} // namespace db
