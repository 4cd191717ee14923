/*
 * Turns a claim's four hospital shares into a payment. ProposePayment first takes off what earlier
 * payments settled (UnpaidShares, capped by HospitalShareLeft) and then fits the rest to the
 * receipt's balance (AllocatePayment). Where a total has to shrink, SpreadOverBills divides the
 * smaller total over the categories in proportion. Nothing is kept between calls, so the result
 * follows from the arguments alone.
 */
#include "claims/PaymentAllocation.h"

#include <vector>

#include "claims/ClaimMoney.h"
#include "claims/Spread.h"

namespace claims {

rt::Money PaymentTax(rt::Money gross, bool withholdsTax) {
    if (!withholdsTax) return rt::Money();
    // A gross of 1,000.25 gives 20.005, which lies halfway between two centavos and goes to the
    // even one, 20.00.
    return gross.MulDiv(2, 100, 2, rt::Money::Halves::ToEven);
}

namespace payment_allocation_detail {

constexpr rt::Money kCentavo = rt::Money::FromUnits(100);

rt::Money NetOf(rt::Money gross, bool withholdsTax) {
    return gross - PaymentTax(gross, withholdsTax);
}

} // namespace payment_allocation_detail

PaymentAllocation AllocatePayment(const std::array<rt::Money, 4>& shares, bool withholdsTax,
                                  std::optional<rt::Money> left) {
    using payment_allocation_detail::kCentavo;
    using payment_allocation_detail::NetOf;
    rt::Money whole;
    for (rt::Money s : shares)
        whole += s;
    PaymentAllocation a;
    if (!left || NetOf(whole, withholdsTax) <= *left) {
        a.parts = shares;
        a.tax = PaymentTax(whole, withholdsTax);
        a.payment = (whole - a.tax).Rounded(2, rt::Money::Halves::ToEven);
        return a;
    }
    rt::Money gross;
    if (*left > rt::Money()) {
        // Near the answer first (the net is 98 % of the gross), then centavo by centavo to the largest
        // gross whose net stays within the receipt.
        gross = withholdsTax ? left->MulDiv(100, 98, 2, rt::Money::Halves::ToEven)
                             : left->Rounded(2, rt::Money::Halves::ToEven);
        // The tax is rounded on its own, so the quotient above may miss by a centavo; this loop
        // only comes down, the next only climbs.
        while (gross > rt::Money() && NetOf(gross, withholdsTax) > *left)
            gross -= kCentavo;
        // Two grosses can have one net: with 0.25 left, 0.25 (tax 0.00) and 0.26 (tax 0.01) both
        // fit, and 0.26 is taken. The whole share stays the ceiling.
        while (gross + kCentavo <= whole && NetOf(gross + kCentavo, withholdsTax) <= *left)
            gross += kCentavo;
        if (gross < rt::Money()) gross = rt::Money();
    }
    const std::vector<rt::Money> spread =
        SpreadOverBills(gross, std::vector<rt::Money>(shares.begin(), shares.end()));
    for (std::size_t i = 0; i < a.parts.size(); ++i)
        a.parts[i] = spread[i];
    a.tax = PaymentTax(gross, withholdsTax);
    a.payment = gross - a.tax;
    return a;
}

std::array<rt::Money, 4> UnpaidShares(const std::array<rt::Money, 4>& shares, const PaidParts& paid) {
    std::array<rt::Money, 4> unpaid;
    rt::Money left;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        unpaid[i] = NotBelowZero(shares[i] - paid.parts[i]);
        left += unpaid[i];
    }
    // What the payments' gross leaves of the whole share caps the categories' own remainders.
    const rt::Money cap = HospitalShareLeft(shares, paid);
    if (left <= cap) return unpaid;
    // Shares of 100.00 each, with one payment of 100.00 typed whole and no parts, leave 400.00 by
    // category but a cap of 300.00, so each category gets 75.00.
    const std::vector<rt::Money> spread =
        SpreadOverBills(cap, std::vector<rt::Money>(unpaid.begin(), unpaid.end()));
    for (std::size_t i = 0; i < unpaid.size(); ++i)
        unpaid[i] = spread[i];
    return unpaid;
}

PaymentAllocation ProposePayment(const std::array<rt::Money, 4>& shares, const PaidParts& paid,
                                 bool withholdsTax, std::optional<rt::Money> left) {
    return AllocatePayment(UnpaidShares(shares, paid), withholdsTax, left);
}

rt::Money HospitalShareLeft(const std::array<rt::Money, 4>& shares, const PaidParts& paid) {
    rt::Money whole;
    for (rt::Money s : shares)
        whole += s;
    return NotBelowZero(whole - paid.gross);
}

} // namespace claims
