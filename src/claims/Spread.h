#pragma once
// The proportional spread of an amount over parts (the categories of a bill, by their charges). The
// windows find the parts by their passes of rounded ratios; where the passes leave the parts a few
// centavos off the amount, SettleCentavos makes them add up.
#include <vector>

#include "platform/runtime/Money.h"

namespace claims {

// Makes `parts` add up to `target` (to the centavo). Each centavo missing goes to the part whose exact
// share (target x its weight / the weights' sum) lies furthest above what it holds; each centavo too many
// comes off the part that lies furthest above its exact share; ties go to the earlier part. Parts that
// already add up, or parts without a positive sum of weights, are left as they are. `weights` has one
// entry per part.
void SettleCentavos(std::vector<rt::Money>& parts, const std::vector<rt::Money>& weights, rt::Money target);

} // namespace claims
