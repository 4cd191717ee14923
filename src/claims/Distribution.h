#pragma once
// Spreading the insurer's category amounts over a claim's compensable items, first come, first served:
// each category's budget serves its items in the order given. The item at which the budget runs out gets
// the rest (never below 0), every later item of the category nothing; an item that fits takes its own
// amount (a negative one, a returned item, raises what is left).
#include <optional>
#include <vector>

#include "claims/ChargeCategory.h"
#include "platform/runtime/Money.h"

namespace claims {

// One item's share of what is `left` of its category's budget, which goes down by the share. The rest
// is rounded to the centavo. `whole`, when given, tells whether the item took its own amount.
rt::Money ServeItem(rt::Money amount, rt::Money& left, bool* whole = nullptr);

// The remaining budget of the categories the distribution window spreads (room and board takes no part),
// consumed by the distribution.
struct CategoryBudgets {
    rt::Money Drugs;
    rt::Money Others;
    rt::Money OR;
    // The budget of a category; nullptr for room and board.
    rt::Money* For(ChargeCategory category);
};

struct DistributionItem {
    std::optional<ChargeCategory> category; // none: the item takes no part
    rt::Money amount;
    std::optional<rt::Money> share; // set by the distribution for the items that take part
    bool whole = false;             // the item took its own amount (the budget did not run out at it)
};

// Whether a claim's insurer amounts were distributed over its items: only when there are items that take
// part and none of them is left undistributed (a claim distributed over some items only is not).
bool IsDistributed(int itemsTakingPart, int undistributed);

// One pass over the items in order. Budgets are not reset: a second pass goes on from what the first left.
void DistributeOverItems(std::vector<DistributionItem>& items, CategoryBudgets& budgets);

} // namespace claims
