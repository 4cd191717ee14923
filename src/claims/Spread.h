#pragma once
// The proportional spread of an amount over parts (the categories of a bill, by their charges): the parts
// always add up to the amount spread, to the centavo.
#include <vector>

#include "platform/runtime/Money.h"

namespace claims {

// The finest ratio the passes try; past it every part is already its exact share rounded to the centavo.
constexpr int kMaxSpreadDigits = 18;

// Spreads `amount` over the parts in proportion to their `bills`; no more than the bills' sum is spread.
// Each pass gives part i the amount spread x (bill i / the bills' sum) with the ratio rounded to j decimals
// (halves to even) and the part to the centavo (halves away from zero); a part that comes out above its
// own bill is worked again with one more decimal, and while the parts miss the amount the whole pass is
// made again with one more decimal (j from 2). The centavos the last pass still misses are settled by
// SettleCentavos. Without any bill (a sum of 0) every part is 0.
std::vector<rt::Money> SpreadOverBills(rt::Money amount, const std::vector<rt::Money>& bills);

// Makes `parts` add up to `target` (to the centavo). Each centavo missing goes to the part whose exact
// share (target x its weight / the weights' sum) lies furthest above what it holds; each centavo too many
// comes off the part that lies furthest above its exact share; ties go to the earlier part. Parts that
// already add up, or parts without a positive sum of weights, are left as they are. `weights` has one
// entry per part.
void SettleCentavos(std::vector<rt::Money>& parts, const std::vector<rt::Money>& weights, rt::Money target);

} // namespace claims
