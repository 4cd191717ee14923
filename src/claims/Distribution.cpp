/*
 * Serves each item from a running budget the caller owns, so the order of the items decides which
 * are covered in full.
 */
#include "claims/Distribution.h"

namespace claims {

rt::Money ServeItem(rt::Money amount, rt::Money& left, bool* whole) {
    const bool fits = !(amount > left);
    if (whole) *whole = fits;
    // With 100.00 left, items of 60.00, 50.00 and 10.00 get 60.00, 40.00 and 0.00.
    const rt::Money share =
        fits ? amount : left > rt::Money() ? left.Rounded(2, rt::Money::Halves::AwayFromZero) : rt::Money();
    left -= share;
    return share;
}

rt::Money* CategoryBudgets::For(ChargeCategory category) {
    switch (category) {
    case ChargeCategory::Drugs:
        return &Drugs;
    case ChargeCategory::Others:
        return &Others;
    case ChargeCategory::OperatingRoom:
        return &OR;
    case ChargeCategory::RoomAndBoard:
        break;
    }
    return nullptr;
}

void DistributeOverItems(std::vector<DistributionItem>& items, CategoryBudgets& budgets) {
    for (DistributionItem& item : items) {
        rt::Money* left = item.category ? budgets.For(*item.category) : nullptr;
        // An item without a budget keeps its share unset, which differs from a share of 0.00.
        if (left) item.share = ServeItem(item.amount, *left, &item.whole);
    }
}

bool IsDistributed(int itemsTakingPart, int undistributed) {
    return itemsTakingPart > 0 && undistributed == 0;
}

} // namespace claims
