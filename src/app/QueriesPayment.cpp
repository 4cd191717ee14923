/*
 * Turns receipt numbers and claim numbers into money figures, and into the questions and refusals
 * a payment window shows before it saves. A receipt number is first normalised by the hospital's
 * numbering, then looked up in the cashier's table that the hospital's profile selects; its amount
 * travels as text in the shared ORAmount. Payments are matched under every accepted spelling of
 * that number, so balances do not depend on how one was typed. Claim figures come from stored
 * procedures and are cross-checked against the stored rows. A receipt's balance is read twice,
 * once for the question and once inside the save.
 */
#include "app/QueriesPayment.h"

#include <array>

#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace app {

namespace {

// Reads by position, so the statement must put the amount in its first column. No row and a null
// both count as zero.
rt::Money FirstMoney(const std::string& sql) {
    auto rs = Connection().Open(sql);
    if (rs.IsEOF() || rs.Fields(0).IsNull()) return {};
    return rs.Fields(0).ToMoney();
}

// Whichever book the hospital uses, the statement returns the amount under the name Amount,
// because ValidateORNumber reads that column by name.
std::string ReceiptStatement(const std::string& number) {
    using profile::ReceiptBook;
    const std::string n = db::Quote(number);
    switch (profile::CashierReceipts()) {
    case ReceiptBook::LumpSum:
        return "Select RefNum, isnull(Amount,0) Amount from billing..tbCashLumpSum where RefNum = " + n;
    case ReceiptBook::CashMUPM:
        return "Select RefNum, isnull(Amount,0) Amount from Billing..tbCashORMaster where RefNum = " + n +
               " And RevenueID in ('MU','PM') And IDNum = 'CASH'";
    case ReceiptBook::CashP12:
        return "Select RefNum, isnull(Amount,0) Amount from Billing..tbCashORMaster where RefNum = " + n +
               " And RevenueID = 'CP' And IDNum = 'P12'";
    case ReceiptBook::CheckAmount:
        // This book keeps the figure in CheckAmount; the alias gives it the name the caller reads.
        return "select Refnum, isnull(CheckAmount,0) Amount from billing..tbcashormaster where refnum = " + n;
    // Leaves the switch for the statement below, which accepts the listed PHIC account codes and
    // also the account number currently held in the shared state.
    case ReceiptBook::CashierPHIC:
        break;
    }
    return "Select RefNum, isnull(Amount,0) Amount from Billing..tbCashORMaster where RefNum = " + n +
           " And RevenueID = 'CP' And IDNum In ('PHIC', 'PHGS', 'PHOW', 'PHIC-SSS', 'PHIC-GSI', 'PHIC-OWW'," +
           db::Quote(Shared().AccountNum) + ")";
}

// A part of a receipt's payments, less the hospital's deduction of numerator / denominator of it.
rt::Money Netted(rt::Money m, std::int64_t numerator, std::int64_t denominator) {
    // The deduction is rounded first, halves away from zero, and then subtracted. With 2 / 1000,
    // 10,000.00 loses 20.00 and gives 9,980.00.
    return m - m.MulDiv(numerator, denominator, 2, rt::Money::Halves::AwayFromZero);
}

} // namespace

// The look-up and the list of spellings both take their rules from here, so a number that is found
// and the payments matched to it follow the same numbering. The profile's "as typed" setting is
// the opposite of adding the prefix, hence the negation.
claims::ReceiptNumbering HospitalReceiptNumbering() {
    claims::ReceiptNumbering n;
    n.prefixOR = !profile::TakesReceiptNumbersAsTyped();
    n.suffixN = profile::MarksReceiptNumbersWithN();
    return n;
}

std::vector<std::string> ReceiptSpellingsOf(const std::string& orNumber) {
    return claims::ReceiptSpellings(orNumber, HospitalReceiptNumbering());
}

// `column` goes into the SQL as it stands, so it must be a column name written in the code, never
// input; the spellings are quoted.
std::string ReceiptCondition(const std::string& column, const std::string& orNumber) {
    return "ltrim(rtrim(" + column + ")) in (" + db::QuoteList(ReceiptSpellingsOf(orNumber)) + ")";
}

bool ClaimHasReceiptPayment(const std::string& idNum, const std::string& orNumber) {
    auto rs = Connection().Open(
        "Select IdNum from Medicare..tbMedPayment Where IdNum = " + db::Quote(rt::Trim(idNum)) + " and " +
        ReceiptCondition("ORNumber", orNumber));
    return !rs.IsEOF();
}

bool ValidateORNumber(std::string& orNumber) {
    auto& s = Shared();
    // Reset before the look-up, so a receipt that is not found does not leave the previous
    // receipt's amount behind.
    s.ORAmount = "0";
    // The caller's string is rewritten before the query runs, so it holds the normalised number
    // even when the answer is false.
    orNumber = claims::RecordedReceiptNumber(orNumber, HospitalReceiptNumbering());
    auto rs = Connection().Open(ReceiptStatement(orNumber));
    if (rs.IsEOF()) return false;
    const rt::Value& amount = rs.Fields("Amount");
    // A receipt found without an amount leaves "0.00", while one not found leaves "0". Both read
    // as zero, so only the return value tells them apart.
    s.ORAmount = rt::Format(amount.IsNull() ? rt::Money() : amount.ToMoney(), "########0.00");
    return true;
}

std::string UnknownReceiptMessage(const std::string& orNumber) {
    return "OR Number " + rt::Trim(orNumber) +
           " does not exist in the cashier's official receipts. A payment is posted under a receipt the cashier "
           "has issued and recorded: check the number on the receipt, or ask the cashier to record the receipt "
           "first.";
}

// Meaningful only after ValidateORNumber, which sets the shared text for the receipt last looked
// up.
rt::Money ReceiptAmount() {
    return rt::Money::FromDouble(rt::AmountOrZero(rt::Trim(Shared().ORAmount)));
}

rt::Money GetORPaymentTotal(const std::string& orNumber, const std::string& excludeIdNum,
                            std::int32_t excludeOrder) {
    // Only the hospital payment being changed is left out: the doctors' payments under the receipt, the
    // claim's own included, are not touched by that change and still use the receipt.
    std::string paymentFilter;
    // With claim A and order 2, only that payment is left out; with claim A and order 0, all of
    // A's payments are. A blank claim number leaves nothing out, and the order is then ignored,
    // since an order alone does not name a payment.
    if (!rt::Trim(excludeIdNum).empty()) {
        const std::string idNum = db::Quote(rt::Trim(excludeIdNum));
        paymentFilter = excludeOrder > 0 ? " and not (IdNum = " + idNum + " and PaymentOrder = " +
                                               rt::PlainNumber(excludeOrder) + ")"
                                         : " and IdNum <> " + idNum;
    }
    // Every spelling the look-up takes for the receipt is the receipt: payments posted under another one
    // (before payments were posted under the cashier's number) use it as well.
    rt::Money hospital =
        FirstMoney("Select isnull(Sum(isnull(Amount,0)),0) Amount from Medicare..tbMedPayment where " +
                   ReceiptCondition("ORNumber", orNumber) + paymentFilter);
    // paymentFilter is deliberately absent here: the doctors' payments keep using the receipt
    // while a hospital payment is changed.
    rt::Money doctors =
        FirstMoney("Select isnull(Sum(isnull(Payment,0)),0) Amount from Medicare..tbMedDoctors where " +
                   ReceiptCondition("OrNumber", orNumber));
    // The deduction is taken from each sum, not from each payment, so rounding happens once per
    // sum. Hospital payments of 50,000.00 become 49,990.00 and doctors' payments of 10,000.00
    // become 9,980.00, together 59,970.00.
    if (profile::NetsReceiptPayments()) {
        hospital = Netted(hospital, 2, 10000); // 0.02 per cent
        doctors = Netted(doctors, 2, 1000);    // 0.2 per cent
    }
    return hospital + doctors;
}

// The result may be negative: a clerk can agree to post beyond the receipt.
rt::Money ReceiptBalance(rt::Money receiptAmount, const std::string& orNumber, const std::string& excludeIdNum,
                         std::int32_t excludeOrder) {
    return receiptAmount - GetORPaymentTotal(orNumber, excludeIdNum, excludeOrder);
}

std::optional<std::string> ReceiptBalanceQuestion(const ReceiptQuestion& q) {
    // Using the receipt up exactly is no reason to ask. With a balance of 1,000.00 and 300.00
    // moved, a payment of 700.00 leaves zero and passes, while 800.00 leaves -100.00 and raises
    // the question.
    if (q.balance - q.payment - q.moved >= rt::Money()) return std::nullopt;
    const std::string what =
        q.moved > rt::Money()
            ? ". A payment of " + rt::Format(q.payment, "###,###,##0.00") + " and the claim's payments of " +
                  rt::Format(q.moved, "###,###,##0.00") + " moved under it take it below zero."
            : ". A payment of " + rt::Format(q.payment, "###,###,##0.00") + " takes it below zero.";
    return "The balance of OR # " + rt::Trim(q.orNumber) + " is " + rt::Format(q.balance, "###,###,##0.00") +
           what + " Do you want to post it?";
}

void ReceiptBalanceUnmoved(const ReceiptQuestion& q) {
    const rt::Money now = ReceiptBalance(q.receiptAmount, q.orNumber, q.excludeIdNum, q.excludeOrder);
    // Both conditions are needed. If the clerk agreed to post 600.00 against 500.00, an unchanged
    // 500.00 must not stop the save, because that shortfall was already accepted. A balance now at
    // 400.00 throws, as the clerk never saw it; one now at 900.00 covers the payment and passes.
    if (now != q.balance && now - q.payment - q.moved < rt::Money()) throw ReceiptMoved(now);
}

namespace {

// What the claim's payments allocated per category and their gross (the payment of `excludeOrder` not
// counted).
claims::PaidParts ReadPaidParts(const std::string& idNum, std::int32_t excludeOrder) {
    claims::PaidParts paid;
    // Sums without grouping return one row even for a claim with no payments, and isnull turns
    // their nulls into zeros.
    auto p = Connection().Open(
        "Select isnull(sum(isnull(RoomBoardAmt,0)),0) RA, isnull(sum(isnull(DrugAmt,0)),0) Drug, "
        "isnull(sum(isnull(OthersAmt,0)),0) Others, isnull(sum(isnull(ORAmt,0)),0) ORA, "
        "isnull(sum(isnull(Amount,0) + isnull(Tax,0)),0) Gross from Medicare..tbMedPayment where IdNum = " +
        db::Quote(rt::Trim(idNum)) +
        (excludeOrder > 0 ? " and PaymentOrder <> " + rt::PlainNumber(excludeOrder) : std::string()));
    if (!p.IsEOF()) {
        // The order (room and board, drugs, others, O.R.) must match that of
        // ReadClaimHospitalShares, because the claims rule receives both as plain positions.
        paid.parts = {p.Fields("RA").ToMoney(), p.Fields("Drug").ToMoney(), p.Fields("Others").ToMoney(),
                      p.Fields("ORA").ToMoney()};
        paid.gross = p.Fields("Gross").ToMoney();
    }
    return paid;
}

} // namespace

// Combines the claim's shares with what its other payments covered and leaves the arithmetic to
// the claims rule. When a payment is being changed, pass its order, or its own amounts count as
// already paid and shrink the proposal.
std::optional<claims::PaymentAllocation> ProposedPayment(const std::string& idNum, bool withholdsTax,
                                                         std::optional<rt::Money> left,
                                                         std::int32_t excludeOrder) {
    // The claim's hospital share per category by the claims rule (the entry's claim where no computation
    // holds it), as Claim Form 2 and the eClaims file claim it.
    const std::array<rt::Money, 4> shares = ReadClaimHospitalShares(idNum);
    return claims::ProposePayment(shares, ReadPaidParts(idNum, excludeOrder), withholdsTax, left);
}

std::optional<std::string> ClaimBalanceQuestion(const std::string& idNum, rt::Money gross,
                                                std::int32_t excludeOrder) {
    // A claim purged meanwhile owes nothing to weigh: the save itself refuses it, with its own word.
    if (Connection()
            .Open("Select IDNum from Medicare..tbMedPatient where IDNum = " + db::Quote(rt::Trim(idNum)))
            .IsEOF())
        return std::nullopt;
    const rt::Money left =
        claims::HospitalShareLeft(ReadClaimHospitalShares(idNum), ReadPaidParts(idNum, excludeOrder));
    // Paying exactly what is left raises no question. With 2,000.00 left, a gross of 2,500.00 is
    // reported as over-paying by 500.00.
    if (gross <= left) return std::nullopt;
    return "The hospital's share of claim " + rt::Trim(idNum) + " has " + rt::Format(left, "###,###,##0.00") +
           " left to pay. A payment of " + rt::Format(gross, "###,###,##0.00") +
           " (with its tax) over-pays it by " + rt::Format(gross - left, "###,###,##0.00") +
           ". Do you want to post it?";
}

// Amounts and taxes are summed apart, each with its nulls as zero, so a payment without a tax
// still counts its amount.
rt::Money GetTotalPayments(const std::string& idNum) {
    return FirstMoney("Select isnull(Sum(isnull(Amount,0)),0) + isnull(Sum(isnull(Tax,0)),0) Amount from "
                      "Medicare..tbMedPayment where IdNum = " +
                      db::Quote(rt::Trim(idNum)));
}

rt::Money GetDoctorsPaymentTotal(const std::string& idNum) {
    return FirstMoney("Select isnull(Cast(Sum(IsNull(Payment,0)) as money), 0) [Amount] from Medicare..tbMedDoctors "
                      "where IDnum = " +
                      db::Quote(rt::Trim(idNum)));
}

rt::Money GetRefundedTotal(const std::string& idNum) {
    return FirstMoney("Select isnull(Cast(Sum(IsNull(RefundAmount,0)) as money), 0) [Amount] from "
                      "Medicare..tbMedPettyCash where idnum = " +
                      db::Quote(rt::Trim(idNum)));
}

// An order above 0 narrows the sum to that payment; otherwise all of the claim's payments under
// the receipt are added.
rt::Money GetReceiptPaymentsOfClaim(const std::string& idNum, const std::string& orNumber,
                                    std::int32_t order) {
    return FirstMoney(
        "Select isnull(Sum(isnull(Amount,0) + isnull(Tax,0)), 0) [Amount] from Medicare..tbMedPayment "
        "where IdNum = " +
        db::Quote(rt::Trim(idNum)) + " and " + ReceiptCondition("ORNumber", orNumber) +
        (order > 0 ? " and PaymentOrder = " + rt::PlainNumber(order) : std::string()));
}

std::optional<std::string> RefundedPaymentRefusal(const std::string& idNum, rt::Money lessPaid,
                                                  PaymentChange change) {
    claims::ClaimMoney m = ReadClaimMoney(idNum);
    // Without a refund there is nothing to protect, and a change that does not lower what was paid
    // cannot reduce the over-payment.
    if (m.Refunded <= rt::Money() || lessPaid <= rt::Money()) return std::nullopt;
    // lessPaid already includes the tax, so all of it comes off PaymentsAmount and PaymentsTax
    // stays as read. This alters a local copy; nothing is stored.
    m.PaymentsAmount -= lessPaid;
    // The over-payment that remains may equal the refund but not fall below it: with 300.00
    // refunded, 300.00 still over-paid is allowed and 299.00 is refused.
    if (claims::OverPayment(m) >= m.Refunded) return std::nullopt;
    return "The vouchers of claim " + rt::Trim(idNum) + " refunded " +
           rt::Format(m.Refunded, "###,###,##0.00") + " of its over-payment; " +
           (change == PaymentChange::Delete ? "without this payment" : "with this change") +
           " less than that is over-paid. Delete the vouchers first.";
}

// Call it once the payment's row exists, since it updates that row and inserts nothing. The
// vouchers must be recorded by then too, because their total becomes the stamp.
void StampRefund(const std::string& idNum, std::int32_t paymentOrder) {
    const rt::Money refunded = GetRefundedTotal(idNum);
    if (refunded == rt::Money()) return;
    const std::string id = db::Quote(rt::Trim(idNum));
    // The date is the latest RefundDate among the claim's payment rows. Max passes over nulls, so
    // a new row without a date takes it from its stamped siblings.
    Connection().Execute("Update Medicare..tbMedPayment set RefundAmount = " +
                         db::Quote(rt::PlainNumber(refunded)) +
                         ", RefundDate = (Select Max(RefundDate) from Medicare..tbMedPayment where IdNum = " +
                         id + ") where IdNum = " + id +
                         " and PaymentOrder = " + rt::PlainNumber(paymentOrder));
}

claims::ClaimMoney ReadClaimMoney(const std::string& idNum) {
    auto rs = Connection().Open("Medicare..Medic_GetClaimMoney " + db::Quote(rt::Trim(idNum)));
    claims::ClaimMoney m;
    // A claim the procedure returns no row for gives the default figures, not an error.
    if (rs.IsEOF()) return m;
    m.HospitalShare = rs.Fields("HospitalShare").ToMoney();
    m.DoctorsShares = rs.Fields("DoctorsShares").ToMoney();
    m.PaymentsAmount = rs.Fields("PaymentsAmount").ToMoney();
    m.PaymentsTax = rs.Fields("PaymentsTax").ToMoney();
    m.DoctorsPaid = rs.Fields("DoctorsPaid").ToMoney();
    m.Refunded = rs.Fields("Refunded").ToMoney();
    return m;
}

std::array<rt::Money, 4> ReadClaimHospitalShares(const std::string& idNum) {
    auto rs = Connection().Open("Medicare..Medic_GetClaimHospitalShares " + db::Quote(rt::Trim(idNum)));
    std::array<rt::Money, 4> shares{};
    if (rs.IsEOF()) return shares;
    int i = 0;
    // The array has no names, so this order is the contract with ReadPaidParts and the allocation.
    // When there is no row, all four stay zero.
    for (const char* c : {"RoomBoard", "Drug", "Others", "OR"}) shares[i++] = rs.Fields(c).ToMoney();
    return shares;
}

namespace {

rt::Money StoredPaymentMoney(const rt::Value& v) {
    return v.IsNull() ? rt::Money() : v.ToMoney();
}

} // namespace

claims::ClaimRecord ReadClaimRecord(const std::string& idNum) {
    const std::string id = db::Quote(rt::Trim(idNum));
    claims::ClaimRecord r;
    r.IdNum = rt::Trim(idNum);
    // The hospital share is the figure the rows cannot tell apart (computation or charges as claimed): the
    // engine's, which the checks below compare with the rest.
    r.HospitalShare = ReadClaimMoney(idNum).HospitalShare;
    for (auto rs = Connection().Open("Select MedicarePF, Payment from Medicare..tbMedDoctors where IDNum = " + id);
         !rs.IsEOF(); rs.MoveNext())
        r.Doctors.push_back({StoredPaymentMoney(rs.Fields("MedicarePF")), StoredPaymentMoney(rs.Fields("Payment"))});
    // Payments are read in PaymentOrder so that their sequence is the same on each reading.
    for (auto rs = Connection().Open("Select Amount, Tax, RefundAmount from Medicare..tbMedPayment where IdNum = " +
                                     id + " order by PaymentOrder");
         !rs.IsEOF(); rs.MoveNext()) {
        claims::PaymentMoney p{StoredPaymentMoney(rs.Fields("Amount")), StoredPaymentMoney(rs.Fields("Tax")), std::nullopt};
        // A null stamp stays empty and does not become zero, so the checks can tell a payment that
        // was never stamped from one stamped with 0.00.
        if (!rs.Fields("RefundAmount").IsNull()) p.RefundStamp = rs.Fields("RefundAmount").ToMoney();
        r.Payments.push_back(p);
    }
    for (auto rs = Connection().Open("Select RefundAmount from Medicare..tbMedPettyCash where idnum = " + id);
         !rs.IsEOF(); rs.MoveNext())
        r.Vouchers.push_back(StoredPaymentMoney(rs.Fields("RefundAmount")));
    return r;
}

// Faults from the claims rule come first; then the engine's totals are compared with totals
// computed from the rows. The hospital share in those rows was itself taken from the engine, so
// the comparison can reveal differences in the doctors' shares, payments and refunds, but not in
// that share.
std::vector<std::string> ClaimMoneyFaults(const std::string& idNum, const claims::ShownMoney& shown) {
    const claims::ClaimRecord r = ReadClaimRecord(idNum);
    auto faults = claims::MoneyFaults(r, shown);
    // The engine's figures, which every routine and report reads, are the rule over the same rows.
    const claims::ClaimMoney engine = ReadClaimMoney(idNum);
    const claims::ClaimMoney rows = claims::Totals(r);
    if (claims::Claimed(engine) != claims::Claimed(rows) || claims::Paid(engine) != claims::Paid(rows) ||
        engine.Refunded != rows.Refunded)
        faults.push_back("claim " + r.IdNum + ": the engine's figures (claim " +
                         rt::Format(claims::Claimed(engine), "#########0.00") + ", paid " +
                         rt::Format(claims::Paid(engine), "#########0.00") + ") differ from its rows (claim " +
                         rt::Format(claims::Claimed(rows), "#########0.00") + ", paid " +
                         rt::Format(claims::Paid(rows), "#########0.00") + ")");
    return faults;
}

namespace {

// Holds the one reporter of the program, created empty on first use. Returning a reference lets
// the setter replace it in place.
MoneyFaultReporter& ShownMoneyReporter() {
    static MoneyFaultReporter reporter;
    return reporter;
}

} // namespace

MoneyFaultReporter SetMoneyFaultReporter(MoneyFaultReporter reporter) {
    // The old reporter is moved out before the new one is stored, so a caller can put it back
    // afterwards.
    MoneyFaultReporter before = std::move(ShownMoneyReporter());
    ShownMoneyReporter() = std::move(reporter);
    return before;
}

void CheckShownClaimMoney(const std::string& idNum, const claims::ShownMoney& shown) {
    auto& reporter = ShownMoneyReporter();
    // Leaves before any query, so showing figures costs no database call while no reporter is
    // installed.
    if (!reporter) return;
    // Only the figures shown are held to here: the stored rows' own invariants are ClaimMoneyFaults'.
    const auto faults = claims::ShownMoneyFaults(rt::Trim(idNum), ReadClaimMoney(idNum), shown);
    if (!faults.empty()) reporter(faults);
}

std::vector<std::string> ReceiptMoneyFaults(const std::string& orNumber) {
    std::string number = rt::Trim(orNumber);
    // ValidateORNumber rewrites its argument, so the look-up gets a copy and the faults name the
    // number as it was given, trimmed.
    std::string looked = number;
    const std::string kept = Shared().ORAmount;
    const bool found = ValidateORNumber(looked);
    const rt::Money amount = ReceiptAmount();
    // The look-up overwrote the shared ORAmount. It is put back only after ReceiptAmount has read
    // it, so a window working on another receipt keeps its own amount.
    Shared().ORAmount = kept;
    if (!found) return {};
    return claims::ReceiptFaults(number, amount, {GetORPaymentTotal(number)});
}

namespace {

// The procedures take these values by position, so the order here must follow their parameters.
// Both writers share the list, and a change to it affects both.
std::string SplitArguments(const PaymentSplit& p) {
    return db::Quote(rt::Trim(p.IdNum)) + ", " + db::Quote(rt::Trim(p.ORNumber)) + ", " + rt::PlainNumber(p.RoomBoard) +
           ", " + rt::PlainNumber(p.Drugs) + ",  " + rt::PlainNumber(p.Others) + ", " + rt::PlainNumber(p.ORAmt) + ", " +
           rt::PlainNumber(p.Tax) + ", " + db::Quote(rt::UsDate(p.DatePaid)) + ", " + db::Quote(p.EmployeeCode) + ", " +
           db::Quote(rt::PlainNumber(p.PaymentOrder)) + ", " + db::Quote(rt::Trim(p.APVNum));
}

} // namespace

void UpdatePayment(const PaymentSplit& split) {
    Connection().Execute("Medicare..Medic_UpdatePaymentRoomDrugOthers " + SplitArguments(split));
}

void UpdatePaymentBatch(const PaymentSplit& split, rt::Money refundAmount, rt::Money paymentAmount) {
    // The two extra amounts follow the shared list, refund first and payment second. Both have the
    // same type, so the compiler will not notice if they are swapped.
    Connection().Execute("Medicare..Medic_UpdatePaymentRoomDrugOthers_Batch " + SplitArguments(split) + "," +
                         db::Quote(rt::PlainNumber(refundAmount)) + "," + db::Quote(rt::PlainNumber(paymentAmount)));
}

} // namespace app
