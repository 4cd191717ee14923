/*
 * Works out the percentage discount, recognises it in a saved amount by computing it again, and
 * caps shares by taking the smaller amount.
 */
#include "claims/Discount.h"

namespace claims {

rt::Money LessSeniorDiscount(rt::Money amount) {
    using Halves = rt::Money::Halves;
    // 100.12 gives a discount of 20.024, kept as 20.02, and a net of 80.10.
    const rt::Money discount = amount.MulDiv(kSeniorDiscountPercent, 100, 2, Halves::ToEven);
    return (amount - discount).Rounded(2, Halves::ToEven);
}

rt::Money SeniorDiscountTaken(rt::Money bill, rt::Money saved) {
    return saved != bill && LessSeniorDiscount(bill) == saved ? bill - saved : rt::Money();
}

rt::Money WithinCeiling(rt::Money ceiling, rt::Money compensable) {
    return ceiling < compensable ? ceiling : compensable;
}

rt::Money LoweredToCeiling(rt::Money share, rt::Money ceiling, rt::Money compensable) {
    const rt::Money limit = WithinCeiling(ceiling, compensable);
    return limit < share ? limit : share;
}

} // namespace claims
