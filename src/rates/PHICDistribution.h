#pragma once
// What the distribution windows share: the claim's category amounts, the pass that
// spreads the amounts over the item grid, the per-category totals, the PHIC editor's moves and entry, the
// save of the items with the statement of account, and the Parts 3 and 4 print.
#include <optional>
#include <string>

#include "claims/Distribution.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace rates::distribution {

// The insurer amounts of drugs, X-ray/laboratory/others and OR as the computation saved them, and their
// texts as the PHIC AMOUNT label shows them.
struct CategoryAmounts {
    claims::CategoryBudgets budgets;
    std::string drugs, others, orAmount;
    // The text of a category code "2", "3" or "4"; nullptr for any other.
    const std::string* TextOf(const std::string& code) const;
};
// A claim without a computation row has nothing to distribute: zeros, never the amounts of the claim
// shown before.
CategoryAmounts LoadCategoryAmounts(const std::string& idNum);

// Where the item grid keeps what the distribution reads and writes.
struct ItemColumns {
    int revenue, itemID, amount, category, phic, location;
};

// A cell read as an amount: the whole text, grouping allowed; empty or not a number is 0.
rt::Money CellMoney(std::string_view text);

// Row numbers and category labels of the item grid after it was filled.
void NumberRows(ui::ListGrid& g, int colNumber, int colCategory, int colType);

// One first-come-first-served pass over the rows. An item that takes its own amount keeps its text as it
// stands; a part of it is written out. With `chargedItemsOnly`, an item of no or a negative amount gets 0
// and leaves the budget as it was.
void DistributeGrid(ui::ListGrid& g, const ItemColumns& cols, claims::CategoryBudgets& budgets,
                    bool chargedItemsOnly);

// What the items of a category hold (the PHIC cells of its rows).
rt::Money CategoryTotal(const ui::ListGrid& g, const ItemColumns& cols, const std::string& code);

// The cell after the current one that may be edited: `editable` on the same row, else the editable column
// of the next row; from the last column, column 0.
void NextEntryCell(ui::ListGrid& g, int editable);

// Enter in the PHIC editor: the cell takes the entry as a plain number. Text that is not an amount is
// refused (message, the editor stays); an empty entry clears the item. True when the cell was written.
bool TakePHICEntry(ui::ListGrid& g, int col, ui::TextBox& editor);

// Why the grid may not be saved, or nothing: an item holding more than its amount or less than nothing,
// or a category whose items hold more than its insurer amount.
std::optional<std::string> OverDistribution(const ui::ListGrid& g, const ItemColumns& cols,
                                            const CategoryAmounts& amounts);

// Why a distribution that must be complete may not be saved, or nothing: a listed category whose items
// hold more than its insurer amount, or less while an item of it can still take more (each item holding its
// whole amount, a bill below the insurer's amount leaves a remainder nothing can take).
std::optional<std::string> IncompleteDistribution(const ui::ListGrid& g, const ItemColumns& cols,
                                                  const CategoryAmounts& amounts);

// Writes every row's PHIC amount into the claim's compensable items, marked distributed, and has the server
// rebuild the statement of account; all of it or nothing. `byLocation` addresses each item's own line.
// Throws db::Error when the database refuses.
void SaveItems(const std::string& idNum, const ui::ListGrid& g, const ItemColumns& cols, bool byLocation);

// The supervisor's validation before a save, when the hospital asks for it; true when the save may go on.
bool ValidateSave(const std::string& remarks);

// Parts 3 and 4 of the claim through the report viewer. `distributedVariantForAll`: false when the
// hospital profile may withhold the distributed layout.
void PrintPart34(const std::string& idNum, const std::string& patientName, bool distributedVariantForAll);

} // namespace rates::distribution
