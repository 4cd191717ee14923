/*
 * Works out what a claim is worth, what was paid and refunded, and where the records disagree.
 * Totals gathers a claim's doctors, payments and vouchers into one ClaimMoney, which the amount
 * and status functions then read. The fault functions compare stored or shown figures with those
 * results and return messages, empty when nothing is wrong; they change nothing. HoldsTheClaim and
 * HoldsTheClaimSql state one rule in two forms and must be changed together.
 */
#include "claims/ClaimMoney.h"

#include "platform/runtime/Format.h"

namespace claims {

namespace {

std::string ClaimMoneyText(rt::Money m) {
    return rt::Format(m, "#########0.00");
}

// Handed to StatusBy by both StatusOf forms, so that the status comes back as it is and not turned
// into something else.
PaymentStatus ClaimMoneyItself(PaymentStatus s) {
    return s;
}

} // namespace

// Shares other than zero are enough, whoever saved the row. With zero shares a clerk must have
// saved it, and it needs an actual amount or a chosen case rate: a row with only a case rate holds
// the claim when saved by a clerk, and does not otherwise.
bool HoldsTheClaim(const ComputationRow& row) {
    return row.Shares != rt::Money() || (row.SavedByClerk && (row.Actual != rt::Money() || row.CaseRateChosen));
}

// NULL and blank user IDs both mean that no clerk computed the row.
std::string ComputedByClerkSql(const std::string& alias) {
    return "trim(coalesce(" + alias + ".UserID, '')) <> ''";
}

std::string HoldsTheClaimSql(const std::string& alias) {
    // Adds the four category columns of one group, such as MedRoomBoard + MedDrug + MedOthers +
    // MedOR. Each has its own coalesce because a single NULL would make the whole sum NULL and the
    // comparison with 0 would not hold.
    const auto sum = [&alias](const char* group) {
        std::string s;
        for (const char* category : {"RoomBoard", "Drug", "Others", "OR"})
            s += std::string(s.empty() ? "" : " + ") + "coalesce(" + alias + "." + group + category + ", 0)";
        return "(" + s + ")";
    };
    // The case rate counts as chosen when the code is neither blank nor '1' and MedRoomBoard has
    // been filled in, even with 0.
    const std::string caseRate = "(trim(coalesce(" + alias + ".FirstICDRVS, '')) NOT IN ('', '1') AND " + alias +
                                 ".MedRoomBoard IS NOT NULL)";
    return "(" + sum("Med") + " <> 0 OR (" + ComputedByClerkSql(alias) + " AND (" + sum("Actual") + " <> 0 OR " +
           caseRate + ")))";
}

rt::Money Claimed(const ClaimMoney& m) {
    return ClaimedOf(m);
}

rt::Money Paid(const ClaimMoney& m) {
    return PaidOf(m);
}

rt::Money Balance(const ClaimMoney& m) {
    return BalanceOf(m);
}

rt::Money OverPayment(const ClaimMoney& m) {
    return OverPaymentOf(m);
}

rt::Money Refundable(const ClaimMoney& m) {
    return RefundableOf(m);
}

PaymentStatus StatusOf(rt::Money claim, rt::Money paid) {
    return StatusBy(claim, paid, ClaimMoneyItself);
}

PaymentStatus StatusOf(const ClaimMoney& m) {
    return StatusBy(m, ClaimMoneyItself);
}

const char* StatusCaption(PaymentStatus s) {
    switch (s) {
    case PaymentStatus::UnderPaid: return "Under Paid";
    case PaymentStatus::FullyPaid: return "Fully Paid";
    case PaymentStatus::OverPaid: return "Over Paid";
    }
    // Reached only by a value outside the enum, for example one cast from a stored number.
    return "";
}

const char* ListStatusCaption(PaymentStatus s) {
    switch (s) {
    case PaymentStatus::UnderPaid: return "Under paid";
    case PaymentStatus::FullyPaid: return "Fully paid";
    case PaymentStatus::OverPaid: return "Over paid";
    }
    return "";
}

// A missing or zero net means that no separate net was recorded, so the payment itself stands:
// 1,000 with no net gives 1,000, and 1,000 with 900 gives 900. Without a payment the result is
// zero, even if a net is there.
rt::Money DoctorFeeNet(std::optional<rt::Money> payment, std::optional<rt::Money> net) {
    if (!payment || *payment == rt::Money()) return {};
    if (!net || *net == rt::Money()) return *payment;
    return *net;
}

rt::Money DoctorFeeTax(std::optional<rt::Money> payment, std::optional<rt::Money> net) {
    // The net is settled by DoctorFeeNet first, so a payment without a recorded net is not taxed
    // as if its net were zero.
    return DoctorFeeTaxOf(payment.value_or(rt::Money()), DoctorFeeNet(payment, net));
}

ClaimMoney Totals(const ClaimRecord& r) {
    ClaimMoney m;
    m.HospitalShare = r.HospitalShare;
    for (const auto& d : r.Doctors) {
        m.DoctorsShares += d.Share;
        m.DoctorsPaid += d.Paid;
    }
    for (const auto& p : r.Payments) {
        m.PaymentsAmount += p.Amount;
        m.PaymentsTax += p.Tax;
    }
    // The refund is taken from the vouchers alone; the stamps on the payments are only checked
    // against it, in MoneyFaults.
    for (const auto& v : r.Vouchers) m.Refunded += v;
    return m;
}

std::vector<std::string> ShownMoneyFaults(const std::string& idNum, const ClaimMoney& m, const ShownMoney& shown) {
    std::vector<std::string> faults;
    // As shown: to the centavo.
    auto compare = [&](const std::optional<rt::Money>& seen, rt::Money rule, const char* what) {
        // A figure that was not shown is not checked, and differences smaller than a centavo are
        // no fault.
        if (seen && Centavos(*seen) != Centavos(rule))
            faults.push_back("claim " + idNum + ": " + what + " shown " + ClaimMoneyText(*seen) +
                             ", the rule gives " + ClaimMoneyText(rule));
    };
    compare(shown.Claim, Claimed(m), "amount claimed");
    compare(shown.Paid, Paid(m), "amount paid");
    compare(shown.Balance, Balance(m), "balance");
    return faults;
}

// Starts with the faults of the shown figures, then checks each payment row and last the refund
// stamps as a whole. Payments are numbered from 1 in the order of the record.
std::vector<std::string> MoneyFaults(const ClaimRecord& r, const ShownMoney& shown) {
    const ClaimMoney m = Totals(r);
    std::vector<std::string> faults = ShownMoneyFaults(r.IdNum, m, shown);
    const std::string claim = "claim " + r.IdNum + ": ";
    int order = 0;
    for (const auto& p : r.Payments) {
        ++order;
        if (p.Amount <= rt::Money())
            faults.push_back(claim + "payment " + std::to_string(order) + " is " + ClaimMoneyText(p.Amount));
        if (p.Tax < rt::Money())
            faults.push_back(claim + "payment " + std::to_string(order) + " has tax " + ClaimMoneyText(p.Tax));
        // A stamp carries the whole refund of the claim, not the part of one voucher: with
        // vouchers of 300 and 200 a row stamped 500 agrees and one stamped 300 is a fault. Rows
        // without a stamp pass here.
        if (p.RefundStamp && *p.RefundStamp != m.Refunded && !(*p.RefundStamp == rt::Money() && r.Vouchers.empty()))
            faults.push_back(claim + "payment " + std::to_string(order) + " is stamped refunded " +
                             ClaimMoneyText(*p.RefundStamp) + ", the vouchers refunded " +
                             ClaimMoneyText(m.Refunded));
    }
    // A claim left without payment rows (what was over-paid now carried by the doctors' payments) keeps its
    // refund in the vouchers alone: there is no row to stamp.
    if (m.Refunded != rt::Money() && !r.Payments.empty()) {
        bool stamped = false;
        // One matching row is enough, since the loop above has already reported stamps that
        // differ.
        for (const auto& p : r.Payments) stamped = stamped || (p.RefundStamp && *p.RefundStamp == m.Refunded);
        if (!stamped)
            faults.push_back(claim + "the vouchers refunded " + ClaimMoneyText(m.Refunded) +
                             " but no payment carries that refund");
    }
    return faults;
}

std::vector<std::string> ReceiptFaults(const std::string& orNumber, rt::Money receiptAmount,
                                       const std::vector<rt::Money>& allocations) {
    rt::Money posted;
    for (const auto& a : allocations) posted += a;
    // Posting less than the receipt is allowed. Under a receipt of 1,000, 600 and 400 pass, while
    // 600 and 500 give one message for 1,100.
    if (posted <= receiptAmount) return {};
    return {"receipt " + orNumber + ": " + ClaimMoneyText(posted) + " is posted under a receipt of " +
            ClaimMoneyText(receiptAmount)};
}

std::optional<std::string> PaymentAmountFault(rt::Money amount, const std::string& box) {
    // The amount is brought to centavos before the test, so a fraction that comes to 0.00 is
    // refused like zero. No value returned means the amount is accepted.
    if (Centavos(amount) > rt::Money()) return std::nullopt;
    return "The payment in \"" + box + "\" must be more than 0.00.";
}

} // namespace claims
