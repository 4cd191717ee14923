#pragma once
// Spreading the insurer's category amounts over a claim's compensable items: each category's budget
// serves its items first come, first served, in the order given. The item at which the budget runs out
// gets the rest, every later item of the category 0.00; an item that fits takes its own amount as it
// stands. Only the categories 2 (drugs), 3 (X-ray, laboratory and others) and 4 (operating room) take
// part; other rows keep their amount.
#include <string>
#include <string_view>
#include <vector>

namespace rates {

// The remaining budget of each category, consumed by the distribution.
struct CategoryBudgets {
    double Drugs = 0;  // category "2"
    double Others = 0; // category "3"
    double OR = 0;     // category "4"
    // The budget of a category code; nullptr for any other code.
    double* For(std::string_view code);
};

struct DistributionRow {
    std::string code;       // the category code of the item
    std::string amountText; // the item's charge amount as the grid shows it
    std::string phicText;   // the insurer amount of the item; rewritten by the distribution
};

// One pass over the rows in order (see above). Budgets are not reset: a second pass goes on from what
// the first left.
void DistributeOverItems(std::vector<DistributionRow>& rows, CategoryBudgets& budgets);

// The numeric value of a cell's text: the whole text read as a number (grouping allowed); 0 when it is
// empty or not a number.
double CellNumber(std::string_view text);

} // namespace rates
