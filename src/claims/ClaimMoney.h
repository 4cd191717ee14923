#pragma once
// What a claim is worth, what the insurer paid on it and the balance: one rule for every window, stored
// routine and report that shows one of them, and the checks that what is stored and shown keeps to it.
//
//   claim   = the computation's hospital share + the doctors' shares
//   paid    = each payment's net amount and its tax + what the doctors were paid
//   balance = claim - paid (below zero: the claim is over-paid)
//
// A claim without a computation (a direct filer's) is worth the hospital's claim its claim row holds, not
// its actual charges (the patient paid those at the cashier and files with the insurer); the reader of the
// figures decides which hospital share applies, the arithmetic stays here.
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Money.h"

namespace claims {

// ---- Which figures a claim is worth ----
// A claim is claimed, paid, listed, reported and sent at one hospital share: the computation's shares where
// the computation holds the claim, otherwise the hospital claim its entry saved (the claim row's four
// categories; the outside purchases are not the hospital's), and where neither holds it the computation's
// shares as they stand (nothing, for no row). A direct filer has no computation of his own: his entry's
// claim stands.
//
// A computation holds the claim when it claims something (insurer shares), or when a clerk saved it over a
// bill or under a chosen case rate (a share of nothing too: what the clerk saved is what the claim claims).
// A row the entry started (it names no clerk) or one that only marks a package holds nothing.
struct ComputationRow {
    bool SavedByClerk = false;   // the row names the clerk who saved it
    rt::Money Actual;            // the four categories' actual charges
    rt::Money Shares;            // the insurer's four shares
    bool CaseRateChosen = false; // a first case rate chosen and the shares computed under it
};
bool HoldsTheClaim(const ComputationRow& row);

// The same two rules as SQL over a computation row (tbMedActual) under `alias`, in the engine's dialect:
// the row holds the claim (true / false);
std::string HoldsTheClaimSql(const std::string& alias);
// a clerk saved the row: the claim is computed (the Computed list's claims, "COMPUTED" in the status of
// claims). A row the entry started is not.
std::string ComputedByClerkSql(const std::string& alias);

// The stored figures the rule adds up, one total each, over an amount type: rt::Money for the program's
// figures (ClaimMoney), an SQL amount for a statement that adds them up itself (db::SqlMoney, the engine's
// routines).
template <class M>
struct ClaimTotals {
    M HospitalShare;  // the computation's share of the hospital charges (four categories)
    M DoctorsShares;  // the insurer's shares of the doctors' fees
    M PaymentsAmount; // the payments' net amounts
    M PaymentsTax;    // the tax withheld on them
    M DoctorsPaid;    // what the doctors were paid under the insurer's receipts
    M Refunded;       // what the petty-cash vouchers refunded of an over-payment
};
using ClaimMoney = ClaimTotals<rt::Money>;

// The payment status, by the sign of claim - paid, both as shown with two decimals (amounts that differ
// only beyond the centavo are equal).
enum class PaymentStatus { UnderPaid, FullyPaid, OverPaid };

// ---- The rule's formulas, each written once over the amount type ----
// An amount type gives +, binary and unary -, and beside it (found by argument-dependent lookup) the three
// helpers below: NotBelowZero, Centavos (as shown: two decimals, halves away from zero) and BySign (one of
// three values by the sign of an amount). These are rt::Money's.
inline rt::Money NotBelowZero(rt::Money m) {
    return m < rt::Money() ? rt::Money() : m;
}
inline rt::Money Centavos(rt::Money m) {
    return m.Rounded(2, rt::Money::Halves::AwayFromZero);
}
template <class R>
R BySign(rt::Money m, const R& positive, const R& zero, const R& negative) {
    return m > rt::Money() ? positive : m < rt::Money() ? negative : zero;
}

template <class M>
M ClaimedOf(const ClaimTotals<M>& m) {
    return m.HospitalShare + m.DoctorsShares;
}
template <class M>
M PaidOf(const ClaimTotals<M>& m) {
    return m.PaymentsAmount + m.PaymentsTax + m.DoctorsPaid;
}
template <class M>
M BalanceOf(const ClaimTotals<M>& m) {
    return ClaimedOf(m) - PaidOf(m);
}
// What the insurer paid above the claim (0 when it did not).
template <class M>
M OverPaymentOf(const ClaimTotals<M>& m) {
    return NotBelowZero(-BalanceOf(m));
}
// What of the over-payment no voucher has refunded yet (never below 0).
template <class M>
M RefundableOf(const ClaimTotals<M>& m) {
    return NotBelowZero(OverPaymentOf(m) - m.Refunded);
}
// The status of a claim and what was paid on it, each status given as name(status): the status itself, or
// its caption as SQL.
template <class M, class Name>
auto StatusBy(const M& claim, const M& paid, Name name) {
    return BySign(Centavos(claim) - Centavos(paid), name(PaymentStatus::UnderPaid), name(PaymentStatus::FullyPaid),
                  name(PaymentStatus::OverPaid));
}
template <class M, class Name>
auto StatusBy(const ClaimTotals<M>& m, Name name) {
    return StatusBy(ClaimedOf(m), PaidOf(m), name);
}

// ---- A doctor's fee paid ----
// A doctor's row of the claim (tbMedDoctors) keeps what an insurer's receipt paid him: Payment, the
// withholding-tax rate in WTax (a percentage figure such as 10 or 12.5, never an amount) and Net, what he
// receives (the payment less the tax on its VAT-exclusive base, or the net the clerk typed). What was withheld
// is therefore Payment less Net, never worked out from the rate again. A row paid without a net kept (none,
// or 0 against a payment, as a rate of 0 leaves the payment whole) withheld nothing; a row without a payment
// paid nothing, whatever net it holds. Every report that prints a doctor's tax or net takes them from here
// (the engine's fn_DoctorFeeNet and fn_DoctorFeeTax).
template <class M>
M DoctorFeeTaxOf(const M& payment, const M& net) {
    return payment - net;
}
rt::Money DoctorFeeNet(std::optional<rt::Money> payment, std::optional<rt::Money> net);
rt::Money DoctorFeeTax(std::optional<rt::Money> payment, std::optional<rt::Money> net);

// ---- The figures of the program ----
rt::Money Claimed(const ClaimMoney& m);
rt::Money Paid(const ClaimMoney& m);
rt::Money Balance(const ClaimMoney& m);
rt::Money OverPayment(const ClaimMoney& m);
rt::Money Refundable(const ClaimMoney& m);

PaymentStatus StatusOf(rt::Money claim, rt::Money paid);
PaymentStatus StatusOf(const ClaimMoney& m);
// The captions: the status options of the payment windows ("Under Paid", "Fully Paid", "Over Paid"), and
// the status column of the receipt's list of claims ("Under paid", "Fully paid", "Over paid").
const char* StatusCaption(PaymentStatus s);
const char* ListStatusCaption(PaymentStatus s);

// The stored rows of one claim, for the checks.
struct DoctorMoney {
    rt::Money Share; // the insurer's share of the fee
    rt::Money Paid;  // what was paid of it
};
struct PaymentMoney {
    rt::Money Amount;                     // net
    rt::Money Tax;                        // withheld
    std::optional<rt::Money> RefundStamp; // the claim's refunded total as stamped on the row; none: unstamped
};
struct ClaimRecord {
    std::string IdNum;
    rt::Money HospitalShare;
    std::vector<DoctorMoney> Doctors;
    std::vector<PaymentMoney> Payments;
    std::vector<rt::Money> Vouchers; // the refund of each petty-cash voucher
};
ClaimMoney Totals(const ClaimRecord& r);

// Figures a window, routine or report shows for the claim; those not set are not checked.
struct ShownMoney {
    std::optional<rt::Money> Claim, Paid, Balance;
};

// The shown figures that are not the rule's over the claim's totals (compared to the centavo, as shown),
// each in a sentence that names the claim.
std::vector<std::string> ShownMoneyFaults(const std::string& idNum, const ClaimMoney& m, const ShownMoney& shown);

// The money invariants of one claim, each broken one described in a sentence that names the claim; empty
// when all hold:
// - the shown claim, paid and balance are the rule's (claim = hospital share + doctors' shares, paid =
//   amounts and taxes + doctors' payments, balance = claim - paid);
// - no payment is 0.00 or less, no tax below 0;
// - the refund stamp of every stamped payment row is the vouchers' total, and a claim with vouchers and
//   payment rows has its stamp.
std::vector<std::string> MoneyFaults(const ClaimRecord& r, const ShownMoney& shown = {});
// A receipt's allocations (payments and doctors' payments posted under it) never exceed its amount.
std::vector<std::string> ReceiptFaults(const std::string& orNumber, rt::Money receiptAmount,
                                       const std::vector<rt::Money>& allocations);
// The sentence for a payment of `amount` that may not be posted (0.00 or less), naming `box`; none when it
// may.
std::optional<std::string> PaymentAmountFault(rt::Money amount, const std::string& box);

} // namespace claims
