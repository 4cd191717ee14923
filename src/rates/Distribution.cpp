/*
 * Spreads category budgets over claim rows in one ordered pass, reading amounts from cell text and
 * writing the insurer's share back as text.
 */
#include "rates/Distribution.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace rates {

double* CategoryBudgets::For(std::string_view code) {
    if (code == "2") return &Drugs;
    if (code == "3") return &Others;
    if (code == "4") return &OR;
    return nullptr;
}

double CellNumber(std::string_view text) {
    return rt::IsNumeric(text) ? rt::CDbl(text) : 0.0;
}

// With a Drugs budget of 500 and code "2" amounts of 300, 400 and 100, the rows get 300 as typed,
// then "200.00", then "0.00".
void DistributeOverItems(std::vector<DistributionRow>& rows, CategoryBudgets& budgets) {
    for (auto& row : rows) {
        double* remaining = budgets.For(row.code);
        if (!remaining) continue;
        const double amount = CellNumber(row.amountText);
        if (amount > *remaining) {
            // The budget runs out here: the rest (never below 0), as the cell shows it.
            row.phicText = rt::Format(*remaining > 0 ? *remaining : 0.0, "######0.00");
            *remaining -= CellNumber(row.phicText);
        } else {
            row.phicText = row.amountText;
            *remaining -= amount;
        }
    }
}

} // namespace rates
