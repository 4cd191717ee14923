#pragma once
// The shared questions about the insurer's payments: the cashier's receipt behind an O.R. number, what is
// already posted under a receipt and so what is left of it, what a claim was paid, and the writers of a
// payment's split over the charge categories. A database failure reaches the caller as db::Error.
//
// A receipt's balance has one rule, whichever window asks: the receipt's amount less the payments posted
// under it (their net Amount) and less the doctors' payments recorded under it.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <vector>

#include "claims/ClaimMoney.h"
#include "claims/PaymentAllocation.h"
#include "claims/ReceiptNumber.h"
#include "platform/db/Error.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"

namespace app {

// Looks the receipt up in the cashier's records of the hospital. The number is normalised in place as the
// cashier keeps it ("OR" in front, "N" after it where the hospital's receipts have one: the number a payment
// is posted under); callers that must keep the number as typed pass a copy. Sets ORAmount to the receipt's
// amount ("########0.00"), "0" when it is not found (a receipt without an amount counts 0.00).
bool ValidateORNumber(std::string& orNumber);
// How the hospital's receipt numbers are looked up (claims::ReceiptNumber.h).
claims::ReceiptNumbering HospitalReceiptNumbering();
// The payments' receipt column is one of the spellings the look-up takes for `orNumber`'s receipt: the
// condition on `column` (trimmed) that every reader of a receipt's payments uses.
std::string ReceiptCondition(const std::string& column, const std::string& orNumber);
// Every spelling the look-up takes for `orNumber`'s receipt, the number itself first (claims::ReceiptSpellings
// by the hospital's numbering): what the routines listing a receipt's payments take after their arguments.
std::vector<std::string> ReceiptSpellingsOf(const std::string& orNumber);
// Whether the claim has a payment under the receipt, whichever of its spellings it was posted under.
bool ClaimHasReceiptPayment(const std::string& idNum, const std::string& orNumber);
// What the clerk reads when ValidateORNumber did not find the number typed: where receipts come from and
// what to do, not only that it was not found.
std::string UnknownReceiptMessage(const std::string& orNumber);
// ORAmount as money.
rt::Money ReceiptAmount();

// What is posted under the receipt (under any spelling the look-up takes for it): the payments' Amount and
// the doctors' payments (where the hospital nets them, each less its deduction). A payment named by
// excludeIdNum and excludeOrder (the one being changed) is left out; excludeOrder 0 leaves out every hospital
// payment of that claim under the receipt. The doctors' payments always count: changing a hospital payment
// does not touch them.
rt::Money GetORPaymentTotal(const std::string& orNumber, const std::string& excludeIdNum = {},
                            std::int32_t excludeOrder = 0);
// The receipt's amount less what is posted under it (GetORPaymentTotal with the same arguments).
rt::Money ReceiptBalance(rt::Money receiptAmount, const std::string& orNumber, const std::string& excludeIdNum = {},
                         std::int32_t excludeOrder = 0);

// A receipt's balance question ("... takes it below zero. Do you want to post it?") holds only for the
// balance it named. A save asks it before its transaction (no dialog waits inside one), then, inside the
// transaction (every save holds the one save lock, so no other payment lands meanwhile), reads the balance
// again with ReceiptBalanceUnmoved: one that moved since and leaves too little for the payment throws
// ReceiptMoved, the save rolls back and the window asks again with the balance as it now stands.
struct ReceiptQuestion {
    rt::Money receiptAmount;
    std::string orNumber;
    std::string excludeIdNum;
    std::int32_t excludeOrder = 0;
    rt::Money payment;
    // The claim's payments of the day under other receipts that the save re-labels with this one: they
    // use the receipt as well once moved.
    rt::Money moved;
    rt::Money balance; // as read when the clerk was asked (or not asked, the payment fitting)
};
// The question's text, or nothing when the payment fits in the balance.
std::optional<std::string> ReceiptBalanceQuestion(const ReceiptQuestion& q);
class ReceiptMoved : public db::Error {
public:
    explicit ReceiptMoved(rt::Money now)
        : db::Error("The receipt's balance moved while the payment was being saved.", "ReceiptBalance"),
          Now(now) {}
    rt::Money Now;
};
// Inside the save's transaction, before the payment is written: throws ReceiptMoved when the balance is no
// longer q.balance and the payment takes it below zero.
void ReceiptBalanceUnmoved(const ReceiptQuestion& q);

// The claim's figures by the claims rule (claims/ClaimMoney.h), as the engine's routines and the report
// definitions read them: what it is worth, what was paid, the balance and the status come from these.
claims::ClaimMoney ReadClaimMoney(const std::string& idNum);
// The hospital share of the claim by the same rule, per category (room and board, drugs, X-ray/laboratory/
// others, O.R.), as a payment's allocation divides it; they add up to ReadClaimMoney's HospitalShare.
std::array<rt::Money, 4> ReadClaimHospitalShares(const std::string& idNum);
// The claim's stored rows as the rule's checks take them.
claims::ClaimRecord ReadClaimRecord(const std::string& idNum);
// Every broken money invariant of the claim (claims::MoneyFaults over its stored rows, with the figures
// shown), and the engine's figures checked against its rows; empty when all hold. Windows and tests call it
// after each change of money.
std::vector<std::string> ClaimMoneyFaults(const std::string& idNum, const claims::ShownMoney& shown = {});
// Where a window shows a claim's amount, paid or balance it hands them here after each change: figures
// that are not the rule's go to the reporter the running program installed (the tests fail the case);
// without one nothing is said.
void CheckShownClaimMoney(const std::string& idNum, const claims::ShownMoney& shown);
using MoneyFaultReporter = std::function<void(const std::vector<std::string>&)>;
// Installs the reporter and answers the one it replaces.
MoneyFaultReporter SetMoneyFaultReporter(MoneyFaultReporter reporter);
// The receipt's allocations against its amount as the cashier recorded it (claims::ReceiptFaults); empty
// when the receipt is not in the cashier's records.
std::vector<std::string> ReceiptMoneyFaults(const std::string& orNumber);

// What a payment window proposes for the claim (claims::ProposePayment): its computed shares less what its
// payments paid (the payment of `excludeOrder`, the one being changed, not counted), within `left`; nothing
// when the claim has no computed shares.
std::optional<claims::PaymentAllocation> ProposedPayment(const std::string& idNum, bool withholdsTax,
                                                         std::optional<rt::Money> left,
                                                         std::int32_t excludeOrder = 0);

// The question a payment window asks before it posts a gross (the payment's amount and its tax) beyond what
// is left to pay of the claim's hospital shares (the payment of `excludeOrder`, the one being changed, not
// counted); nothing when the gross is within it. The insurer may pay over the claim (the over-payment is
// refunded later), so it is asked, never refused.
std::optional<std::string> ClaimBalanceQuestion(const std::string& idNum, rt::Money gross,
                                                std::int32_t excludeOrder = 0);

// What the claim's payments under the receipt (any spelling of it) come to, amounts and taxes together (the
// one of that order alone when an order is given).
rt::Money GetReceiptPaymentsOfClaim(const std::string& idNum, const std::string& orNumber,
                                    std::int32_t order = 0);
// Why a claim's payments may not be deleted or changed so that the claim is paid `lessPaid` less (amounts
// and taxes together): its vouchers refunded more of its over-payment than would stay over-paid. Nothing
// when they may.
enum class PaymentChange { Delete, Change };
std::optional<std::string> RefundedPaymentRefusal(const std::string& idNum, rt::Money lessPaid,
                                                  PaymentChange change);

// What the insurer paid on the claim: each payment's Amount and Tax; 0 when none.
rt::Money GetTotalPayments(const std::string& idNum);
// The doctors' payments recorded on the claim; 0 when none.
rt::Money GetDoctorsPaymentTotal(const std::string& idNum);
// What the claim's petty-cash vouchers refunded of its over-payments, every voucher together; 0 when none.
// The refund stamp (RefundAmount) of the claim's payment rows is this total.
rt::Money GetRefundedTotal(const std::string& idNum);
// Stamps the claim's payment of that order as its other rows are: the vouchers' total and the date of the
// latest refund. Nothing is written while the claim has no voucher.
void StampRefund(const std::string& idNum, std::int32_t paymentOrder);

// One payment's split: the claim, receipt and order name the row.
struct PaymentSplit {
    std::string IdNum;
    std::string ORNumber;
    rt::Money RoomBoard, Drugs, Others, ORAmt, Tax;
    rt::DateTime DatePaid = rt::DateTime::EmptyDate();
    std::string EmployeeCode;
    std::int32_t PaymentOrder = 0;
    std::string APVNum;
};
// Writes the split, tax, date, user and APV number of the payment (Medic_UpdatePaymentRoomDrugOthers).
// Throws db::Error when the row is not there or the database refuses: the caller shows it once its
// transaction is undone.
void UpdatePayment(const PaymentSplit& split);
// The batch window's twin, with the claim's refund stamp (GetRefundedTotal) and the payment amount.
void UpdatePaymentBatch(const PaymentSplit& split, rt::Money refundAmount, rt::Money paymentAmount);

} // namespace app
