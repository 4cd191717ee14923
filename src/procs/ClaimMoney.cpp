// A claim's amount, what was paid on it and its balance, as the claims rule adds them up, for statements
// and report definitions: the scalar functions fn_ClaimAmount (and its two parts fn_ClaimHospitalShare
// and fn_ClaimDoctorsShares), fn_ClaimPaid, fn_ClaimBalance, fn_ClaimOverPayment, fn_ClaimRefunded (what the
// vouchers refunded), fn_ClaimRefundable, fn_ClaimStatus and fn_ClaimListStatus (the receipt list's caption), called as
// Medicare.dbo.fn_ClaimBalance(C.IDNum), the two figures of a doctor's fee paid, fn_DoctorFeeNet and
// fn_DoctorFeeTax (Payment, Net of the doctor's row: Medicare.dbo.fn_DoctorFeeTax(D.Payment, D.Net)), and the procedure
// Medic_GetClaimMoney that answers every figure of one claim in one row. The stored rows are read here
// and nowhere else in the engine; the arithmetic is the claims rule's.
//
// Each function is one query that both engines run (RegisterSqlFunction): the read of the stored totals
// below, and the claims rule's formula over them as SQL (the rule's templates over db::SqlMoney). The
// program's figures (ReadClaimMoney, Medic_GetClaimMoney) take the same read and the same formulas over
// rt::Money.
#include <cmath>
#include <string>
#include <vector>

#include "claims/ClaimMoney.h"
#include "platform/db/Engine.h"
#include "platform/db/Quote.h"
#include "platform/db/SqlMoney.h"
#include "procs/ClaimMoneyRead.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"

namespace db {

namespace claimmoneysql {

// The read: one row of the claim's stored totals, each counting ten-thousandths (db::SqlMoney), in the
// order of claims::ClaimTotals, for the claim whose number is given (blanks around it left out; none for an
// empty one). The hospital share is the one the claims rule names (claims::HoldsTheClaim): the
// computation's where it holds the claim, else the hospital claim the entry saved (the four categories as
// the entry adds them; the outside purchases are not the hospital's), else the computation's as it stands.
// A direct filer's actual charges are the patient's bill, paid at the hospital's cashier: they are no
// receivable of the hospital.
//
// The number is read once (Q.K), as the server's blank-padded text (the embedded engine reads BPCHAR as
// TEXT), so that the server compares it with the tables' numbers by their own type and index.
struct ReadColumn {
    const char* name;
    std::string units; // SQL over Q.K
};

// The hospital share of the categories named (of "RoomBoard", "Drug", "Others", "OR") by the rule, as SQL
// over Q.K.
std::string HospitalShareSql(std::initializer_list<const char*> categories) {
    const auto sum = [&categories](const char* alias, const char* group) {
        std::string s;
        for (const char* c : categories)
            s += std::string(s.empty() ? "" : " + ") + "coalesce(" + alias + "." + group + c + ", 0)";
        return s;
    };
    return "coalesce((SELECT " + sum("A", "Med") + " FROM main.tbMedActual A WHERE A.IDNum = Q.K AND " +
           claims::HoldsTheClaimSql("A") + " LIMIT 1), (SELECT " + sum("C", "HospitalClaim") +
           " FROM main.tbMedClaim C WHERE C.IDNum = Q.K LIMIT 1), (SELECT " + sum("A", "Med") +
           " FROM main.tbMedActual A WHERE A.IDNum = Q.K LIMIT 1))";
}

std::vector<ReadColumn> ReadColumnList() {
    const auto stored = [](const std::string& amount) { return SqlMoney::Stored(amount).UnitsSql(); };
    return {
        {"HospitalShare", stored(HospitalShareSql({"RoomBoard", "Drug", "Others", "OR"}))},
        {"DoctorsShares", stored("(SELECT sum(coalesce(D.MedicarePF, 0)) FROM main.tbMedDoctors D WHERE D.IDNum = Q.K)")},
        {"PaymentsAmount", stored("(SELECT sum(coalesce(P.Amount, 0)) FROM main.tbMedPayment P WHERE P.IdNum = Q.K)")},
        {"PaymentsTax", stored("(SELECT sum(coalesce(P.Tax, 0)) FROM main.tbMedPayment P WHERE P.IdNum = Q.K)")},
        {"DoctorsPaid", stored("(SELECT sum(coalesce(D.Payment, 0)) FROM main.tbMedDoctors D WHERE D.IDNum = Q.K)")},
        {"Refunded",
         stored("(SELECT sum(coalesce(V.RefundAmount, 0)) FROM main.tbMedPettyCash V WHERE V.idnum = Q.K)")},
    };
}

// The read for the number `idNum` (SQL: the functions' parameter, or a column of a statement that reads the
// totals as a subquery). With `value` (SQL over the read's columns M), only the columns it names: a statement
// after one figure then opens no table the figure does not need.
std::string ReadSql(const std::string& idNum, const std::string& value = {}) {
    const auto all = ReadColumnList();
    std::string columns;
    for (bool every : {false, true}) {
        for (const auto& c : all)
            if (every || value.find(std::string("M.") + c.name) != std::string::npos)
                columns += (columns.empty() ? "" : ", ") + c.units + " AS " + c.name;
        if (!columns.empty()) break;
    }
    return "SELECT " + columns + " FROM (SELECT CAST(nullif(trim(" + idNum + "), '') AS BPCHAR) AS K) Q";
}

const std::string& TheRead() {
    static const std::string sql = ReadSql("?1");
    return sql;
}

// The read's columns under the alias M, as the rule's totals.
claims::ClaimTotals<SqlMoney> ReadColumns() {
    const auto all = ReadColumnList();
    const auto m = [&all](std::size_t i) { return SqlMoney::Units(std::string("M.") + all[i].name); };
    return {m(0), m(1), m(2), m(3), m(4), m(5)};
}

// A function's query: its value (SQL over the read's columns M) for the claim ?1.
std::string Over(const std::string& value) {
    return "SELECT " + value + " FROM (" + TheRead() + ") M";
}

std::string Amount(const SqlMoney& m) {
    return Over(m.AmountSql());
}

std::string StatusIn(const char* (*caption)(claims::PaymentStatus)) {
    return Over(claims::StatusBy(ReadColumns(), [caption](claims::PaymentStatus s) { return Quote(caption(s)); }));
}

rt::Money UnitsOf(const rt::Value& v) {
    if (const auto* units = v.AsInteger()) return rt::Money::FromUnits(*units);
    return v.IsNull() ? rt::Money() : rt::Money::FromUnits(std::llround(v.ToDouble()));
}

rt::Value AmountValue(rt::Money m) {
    return rt::Value(m);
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

// Medic_GetClaimHospitalShares(IdNum): the hospital share by the rule, per category: RoomBoard, Drug,
// Others, OR (what a payment's allocation divides); zeros for a claim with nothing stored.
Recordset GetClaimHospitalShares(Engine& e, const ProcArgs& a) {
    std::string columns;
    for (const char* c : {"RoomBoard", "Drug", "Others", "OR"})
        columns += std::string(columns.empty() ? "" : ", ") + "coalesce(" + HospitalShareSql({c}) + ", 0) AS \"" +
                   c + "\"";
    return e.Query("SELECT " + columns + " FROM (SELECT CAST(nullif(trim(?1), '') AS BPCHAR) AS K) Q",
                   {rt::Value(procsupport::Trimmed(a, 0))});
}

// A doctor's fee paid (claims::DoctorFeeNet): the net the row keeps, the payment where it kept none (null,
// or 0 against a payment), nothing where nothing was paid; ?1 the row's Payment, ?2 its Net.
SqlMoney DoctorFeePaymentSql() {
    return SqlMoney::Stored("?1");
}
SqlMoney DoctorFeeNetSql() {
    return SqlMoney::Stored("CASE WHEN coalesce(?1, 0) = 0 THEN 0 WHEN coalesce(?2, 0) = 0 THEN ?1 ELSE ?2 END");
}

} // namespace claimmoneysql

std::string ClaimAmountSql(const std::string& idNum) {
    using namespace claimmoneysql;
    const std::string amount = claims::ClaimedOf(ReadColumns()).AmountSql();
    return "(SELECT " + amount + " FROM (" + ReadSql(idNum, amount) + ") M)";
}

std::string ClaimHospitalShareSql(const std::string& idNum, const char* category) {
    const std::string share = category ? claimmoneysql::HospitalShareSql({category})
                                       : claimmoneysql::HospitalShareSql({"RoomBoard", "Drug", "Others", "OR"});
    return "(SELECT " + share + " FROM (SELECT CAST(nullif(trim(" + idNum +
           "), '') AS BPCHAR) AS K) Q)";
}

claims::ClaimMoney ReadClaimMoney(Engine& e, const std::string& idNum) {
    const std::vector<SqlType> types(6, SqlType::Integer);
    auto rs = e.Query(claimmoneysql::TheRead(), {rt::Value(idNum)}, &types);
    const auto units = [&](int i) { return claimmoneysql::UnitsOf(rs.Fields(i)); };
    return {units(0), units(1), units(2), units(3), units(4), units(5)};
}

void RegisterClaimMoneyProcedures() {
    using namespace claimmoneysql;
    const auto m = ReadColumns();
    const SqlType money = SqlType::Money, text = SqlType::Text;
    RegisterSqlFunction("fn_ClaimAmount", money, {text}, Amount(claims::ClaimedOf(m)));
    RegisterSqlFunction("fn_ClaimHospitalShare", money, {text}, Amount(m.HospitalShare));
    // The hospital's share of one charge category ('1' room and board, '2' drugs, '3' X-ray/laboratory/
    // others, '4' O.R.): the computation's where it holds the claim, else the entry's hospital claim.
    RegisterSqlFunction("fn_ClaimHospitalShareOf", money, {text, text},
                        "SELECT CASE trim(?2) WHEN '1' THEN " + ClaimHospitalShareSql("?1", "RoomBoard") +
                            " WHEN '2' THEN " + ClaimHospitalShareSql("?1", "Drug") + " WHEN '3' THEN " +
                            ClaimHospitalShareSql("?1", "Others") + " WHEN '4' THEN " +
                            ClaimHospitalShareSql("?1", "OR") + " END");
    RegisterSqlFunction("fn_ClaimDoctorsShares", money, {text}, Amount(m.DoctorsShares));
    RegisterSqlFunction("fn_ClaimPaid", money, {text}, Amount(claims::PaidOf(m)));
    RegisterSqlFunction("fn_ClaimBalance", money, {text}, Amount(claims::BalanceOf(m)));
    RegisterSqlFunction("fn_ClaimOverPayment", money, {text}, Amount(claims::OverPaymentOf(m)));
    RegisterSqlFunction("fn_ClaimRefunded", money, {text}, Amount(m.Refunded));
    RegisterSqlFunction("fn_ClaimRefundable", money, {text}, Amount(claims::RefundableOf(m)));
    RegisterSqlFunction("fn_ClaimStatus", text, {text}, StatusIn(claims::StatusCaption));
    RegisterSqlFunction("fn_ClaimListStatus", text, {text}, StatusIn(claims::ListStatusCaption));
    RegisterSqlFunction("fn_DoctorFeeNet", money, {money, money}, "SELECT " + DoctorFeeNetSql().AmountSql());
    RegisterSqlFunction("fn_DoctorFeeTax", money, {money, money},
                        "SELECT " + claims::DoctorFeeTaxOf(DoctorFeePaymentSql(), DoctorFeeNetSql()).AmountSql());
    RegisterProcedure("Medic_GetClaimMoney", claimmoneysql::GetClaimMoney);
    RegisterProcedure("Medic_GetClaimHospitalShares", claimmoneysql::GetClaimHospitalShares);
    // Whether a clerk computed the claim (1) or not (0): the Computed list's claims.
    RegisterSqlFunction("fn_ClaimComputed", SqlType::Integer, {text},
                        "SELECT CASE WHEN EXISTS (SELECT 1 FROM main.tbMedActual A WHERE A.IDNum = "
                        "CAST(nullif(trim(?1), '') AS BPCHAR) AND " +
                            claims::ComputedByClerkSql("A") + ") THEN 1 ELSE 0 END");
}

} // namespace db
