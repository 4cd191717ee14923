#pragma once
// A payment's split proposed from the claim's computed shares: room and board, drugs, others and the O.R.,
// the withholding tax on their sum and the net payment. A receipt pays no more than is left on it: when a
// limit is given, the gross is the largest whose net (gross less its tax) stays within it, spread over the
// shares in proportion (the parts add up to the gross, to the centavo).
#include <array>
#include <optional>

#include "platform/runtime/Money.h"

namespace claims {

struct PaymentAllocation {
    std::array<rt::Money, 4> parts; // room and board, drugs, others, O.R.
    rt::Money tax;
    rt::Money payment; // the parts less the tax
};

// The withholding tax on a payment's gross: 2 %, to the centavo, halves to even; none where the hospital
// withholds no tax.
rt::Money PaymentTax(rt::Money gross, bool withholdsTax);

// The shares as the payment, within `left` (the receipt's balance) when one is given; a limit of 0.00 or
// less allocates nothing.
PaymentAllocation AllocatePayment(const std::array<rt::Money, 4>& shares, bool withholdsTax,
                                  std::optional<rt::Money> left);

// What the claim's earlier payments came to: the parts they allocated per category, and their gross (amount
// and tax), which holds what they paid beyond their parts or without any (a payment typed whole).
struct PaidParts {
    std::array<rt::Money, 4> parts;
    rt::Money gross;
};

// What is left to pay of each share: the share less what the payments allocated to it, 0.00 for a share
// paid in full or beyond. A payment's gross beyond its parts was paid too: the unpaid shares together are
// never more than the shares less every gross paid, and where they would be, that is spread over them in
// proportion.
std::array<rt::Money, 4> UnpaidShares(const std::array<rt::Money, 4>& shares, const PaidParts& paid);

// What a payment window proposes to post on a claim (the single-claim window's AutoAllocate and the batch
// window's proposal alike): the claim's unpaid shares, within what is left on the receipt net of the tax.
PaymentAllocation ProposePayment(const std::array<rt::Money, 4>& shares, const PaidParts& paid,
                                 bool withholdsTax, std::optional<rt::Money> left);

// What is left to pay of the hospital's shares: the shares less every gross the claim's payments paid, never
// below 0.00. A payment whose gross (its amount and its tax) goes beyond it over-pays the hospital's share.
rt::Money HospitalShareLeft(const std::array<rt::Money, 4>& shares, const PaidParts& paid);

} // namespace claims
