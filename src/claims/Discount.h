#pragma once
// The senior-citizen and PWD discount the hospital bill grants, and the insurer's ceilings of a category.
#include "platform/runtime/Money.h"

namespace claims {

// The discount a senior citizen or a person with disability gets on every charge, in percent.
constexpr int kSeniorDiscountPercent = 20;

// The amount less the discount: the discount rounded to centavos (halves to even), taken off the amount,
// the net rounded to centavos again.
rt::Money LessSeniorDiscount(rt::Money amount);

// The discount taken off a bill, read back from the amount saved for it: the bill less the saved amount
// where the saved amount is the bill less the discount; none where it is not (no discount was taken, or
// the bill has changed since).
rt::Money SeniorDiscountTaken(rt::Money bill, rt::Money saved);

// The insurer's share of a category under its ceiling: no more than the ceiling and no more than what is
// compensable.
rt::Money WithinCeiling(rt::Money ceiling, rt::Money compensable);

// A share already in the cell (typed by the clerk) kept within the ceiling and the compensable amount:
// the smallest of the three.
rt::Money LoweredToCeiling(rt::Money share, rt::Money ceiling, rt::Money compensable);

} // namespace claims
