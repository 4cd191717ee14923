#pragma once
// What the distribution windows share: the claim's category amounts, the pass that
// spreads the amounts over the item grid, the per-category totals, the PHIC editor's moves and entry, the
// save of the items with the statement of account, and the Parts 3 and 4 print; and, as templates on the
// window (its controls by the system's names), the window's moves built on them.
#include <exception>
#include <optional>
#include <string>

#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "claims/Distribution.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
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

// The item grid of both windows (a window derives from it, so that its columns go by the window's name);
// the location is kept hidden in the older window, so that each item's own line is saved.
struct GridColumns {
    static constexpr int colNumber = 0, colRevenue = 1, colItemID = 2, colDescription = 3, colQuantity = 4,
                         colAmount = 5, colCategory = 7, colPHIC = 8, colType = 9, colLocation = 10;
};
inline constexpr ItemColumns kItemColumns{GridColumns::colRevenue,  GridColumns::colItemID,
                                          GridColumns::colAmount,   GridColumns::colCategory,
                                          GridColumns::colPHIC,     GridColumns::colLocation};

// A cell read as an amount: the whole text, grouping allowed; empty or not a number is 0.
rt::Money CellMoney(std::string_view text);

// Reads the items of a category into the grid (`filter` and `mode` as Medic_GetCompensablePHIC takes them);
// an empty answer leaves the grid as it was.
void LoadItems(ui::ListGrid& g, const std::string& idNum, const std::string& filter, const std::string& mode);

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

// The claim's distribution of the insurer amounts over its items: the window takes its stamp as it reads
// the items, and its save checks it.
db::StampedRecord Distribution(const std::string& idNum);

// Writes every row's PHIC amount into the claim's compensable items, marked distributed, and has the server
// rebuild the statement of account; all of it or nothing. `byLocation` addresses each item's own line.
// Throws db::Error when the database refuses, db::ChangedElsewhere when the distribution was saved on
// another workstation since `stamps` took it.
void SaveItems(const std::string& idNum, const ui::ListGrid& g, const ItemColumns& cols, bool byLocation,
               db::RecordStamps& stamps);

// Parts 3 and 4 of the claim through the report viewer. `distributedVariantForAll`: false when the
// hospital profile may withhold the distributed layout.
void PrintPart34(const std::string& idNum, const std::string& patientName, bool distributedVariantForAll);

// ---- The window ---------------------------------------------------------------------------------------

// Where the two distribution windows' rules differ.
struct WindowRules {
    // An item of no or a negative amount takes nothing (DistributeGrid's `chargedItemsOnly`).
    bool chargedItemsOnly;
    // The save asks every listed category distributed (IncompleteDistribution) rather than only refusing
    // more than a category's amount (OverDistribution); the window then shows the amount left, and asks
    // after a save whether to close.
    bool everyCategoryDistributed;
    // PrintPart34's `distributedVariantForAll`.
    bool distributedVariantForAll;
};

// The commands after a distribution (`distributed`) or before one.
template <class Window> void EnableCommands(Window& w, bool distributed) {
    w.cmdDistribute.Enabled(!distributed);
    w.cmdSave.Enabled(distributed);
    w.cmdPart34.Enabled(distributed);
}

template <class Window>
void EntryKeyPress(Window& w, const ItemColumns& cols, const CategoryAmounts& amounts, int& KeyAscii);
template <class Window> bool TakePendingEntry(Window& w, const ItemColumns& cols, const CategoryAmounts& amounts);

// The grid's edit box and the commands, from the window's constructor.
template <class Window> void WireEntryAndCommands(Window& w, CategoryAmounts& amounts) {
    w.grdPHICAmount.EnterCell = [&w, &amounts] { EnterEntryCell(w, kItemColumns, amounts); };
    // The box lies over the current PHIC cell: Tab reaches its KeyDown, where it takes the amount as Enter
    // does; Esc drops what was typed.
    w.txtEntry.CellEditorOf(&w.grdPHICAmount);
    w.txtEntry.KeyDown = [&w, &amounts](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyTab) {
            int enter = ui::vbKeyReturn;
            EntryKeyPress(w, kItemColumns, amounts, enter);
            KeyCode = 0;
            return;
        }
        if (KeyCode != ui::vbKeyUp && KeyCode != ui::vbKeyDown && KeyCode != ui::vbKeyLeft &&
            KeyCode != ui::vbKeyRight)
            return;
        // An amount typed is taken before the box moves on; one that is not an amount keeps it here.
        if (!TakePendingEntry(w, kItemColumns, amounts)) {
            KeyCode = 0;
            return;
        }
        if (w.grdPHICAmount.MoveCellByArrow(KeyCode)) EnterEntryCell(w, kItemColumns, amounts);
    };
    w.txtEntry.KeyPress = [&w, &amounts](int& KeyAscii) { EntryKeyPress(w, kItemColumns, amounts, KeyAscii); };
    // A click on another control (a command among them) takes the amount typed as Enter takes it, and one
    // that is not an amount keeps the focus in the box.
    w.txtEntry.Validate = [&w, &amounts](bool& Cancel) {
        if (!TakePendingEntry(w, kItemColumns, amounts)) Cancel = true;
    };
    w.cmdDistribute.Click = [&w, &amounts] { Distribute(w, kItemColumns, amounts); };
    w.cmdSave.Click = [&w, &amounts] { SaveWindow(w, kItemColumns, amounts); };
    w.cmdPart34.Click = [&w, &amounts] { SaveAndPrintPart34(w, kItemColumns, amounts); };
    w.cmdCancel.Click = [&w] { w.Unload(); };
}

// The opening: the category amounts, the patient and the items.
template <class Window> void ShowClaim(Window& w, CategoryAmounts& amounts) {
    w.DistributionStamps().Read(app::Connection(), Distribution(w.IdNum()));
    amounts = LoadCategoryAmounts(w.IdNum());
    app::FillPatientHeader(w.IdNum(), {w.lblName, w.lblIDNum, w.lblAdmDate, w.lblDcrDate});
    w.LoadGrid();
    w.LayoutGrid();
}

// Another category chosen: the items and the category amounts read again, nothing distributed yet.
template <class Window> void Reload(Window& w, CategoryAmounts& amounts) {
    w.txtEntry.Visible(false);
    EnableCommands(w, false);
    w.DistributionStamps().Read(app::Connection(), Distribution(w.IdNum()));
    w.LoadGrid();
    w.LayoutGrid();
    amounts = LoadCategoryAmounts(w.IdNum());
}

// Distribute: one pass over the items with what the category amounts hold.
template <class Window> void Distribute(Window& w, const ItemColumns& cols, CategoryAmounts& amounts) {
    DistributeGrid(w.grdPHICAmount, cols, amounts.budgets, Window::kRules.chargedItemsOnly);
    EnableCommands(w, true);
}

// The category of the row: its insurer amount, what its items now hold (and what is left of it).
template <class Window> void ComputeAmount(Window& w, const ItemColumns& cols, const CategoryAmounts& amounts, int row) {
    const std::string code = w.grdPHICAmount.TextMatrix(row, Window::colCategory);
    rt::Money total;
    if (const std::string* amount = amounts.TextOf(code)) {
        w.lblPHICAmount.Caption(*amount);
        total = CategoryTotal(w.grdPHICAmount, cols, code);
    }
    w.lblTotalCompensable.Caption(rt::Format(total, "#######0.00"));
    if constexpr (Window::kRules.everyCategoryDistributed)
        w.lblAmountLeft.Caption(rt::Format(CellMoney(w.lblPHICAmount.Caption()) - total, "#######0.00"));
}

// The edit box comes over the current cell when it is a PHIC cell, with the category's amounts below.
template <class Window> void EnterEntryCell(Window& w, const ItemColumns& cols, const CategoryAmounts& amounts) {
    ui::ListGrid& g = w.grdPHICAmount;
    if (g.Rows() <= 1 || g.Col() != Window::colPHIC) {
        // A cell that takes no typing: the box goes rather than stay over the cell it left, where what the
        // clerk typed into it would belong to no cell.
        w.txtEntry.Visible(false);
        return;
    }
    w.txtEntry.Text(g.TextMatrix(g.Row(), g.Col()));
    w.txtEntry.Move(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), g.CellWidth() - 10, g.CellHeight() - 10);
    w.txtEntry.Visible(true);
    w.txtEntry.SelectAll();
    w.txtEntry.SetFocus();
    for (ui::Label* l : {&w.lblPhic, &w.lblPHICAmount, &w.lblCompensable, &w.lblTotalCompensable})
        l->Visible(true);
    w.lblPHICAmount.Caption("");
    w.lblTotalCompensable.Caption("");
    if constexpr (Window::kRules.everyCategoryDistributed) {
        w.lblAmount.Visible(true);
        w.lblAmountLeft.Visible(true);
        w.lblAmountLeft.Caption("");
    }
    ComputeAmount(w, cols, amounts, g.Row());
}

// Enter in the edit box: a PHIC cell takes the entry, then the edit box moves on.
template <class Window>
void EntryKeyPress(Window& w, const ItemColumns& cols, const CategoryAmounts& amounts, int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    ui::ListGrid& g = w.grdPHICAmount;
    if (g.Col() == Window::colPHIC) {
        if (!TakePHICEntry(g, Window::colPHIC, w.txtEntry)) return;
        ComputeAmount(w, cols, amounts, g.Row());
    }
    NextEntryCell(g, Window::colPHIC);
    EnterEntryCell(w, cols, amounts);
}

// The amount typed in the edit box and not yet taken (the box left by Tab, a click or a command rather than
// Enter) goes into its cell as Enter puts it, and the category's amounts below follow. False when the text
// is not an amount: the clerk was told, and the box keeps it for correction.
template <class Window> bool TakePendingEntry(Window& w, const ItemColumns& cols, const CategoryAmounts& amounts) {
    ui::ListGrid& g = w.grdPHICAmount;
    if (!w.txtEntry.Visible() || g.Rows() <= 1 || g.Col() != Window::colPHIC || g.Row() < 1 || g.Row() >= g.Rows())
        return true;
    if (w.txtEntry.Text() == g.TextMatrix(g.Row(), g.Col())) return true;
    if (!TakePHICEntry(g, Window::colPHIC, w.txtEntry)) return false;
    w.txtEntry.Text(g.TextMatrix(g.Row(), g.Col()));
    ComputeAmount(w, cols, amounts, g.Row());
    return true;
}

// The save; false when it was refused or failed (its message shown).
template <class Window> bool SaveWindow(Window& w, const ItemColumns& cols, const CategoryAmounts& amounts) {
    // An amount still in the edit box is part of what the clerk saves.
    if (!TakePendingEntry(w, cols, amounts)) return false;
    if (!app::ValidatedWhenAsked("Save PHIC Amount")) return false;
    // No item takes more than its amount or less than nothing, whatever else the window asks.
    auto refusal = OverDistribution(w.grdPHICAmount, cols, amounts);
    if (!refusal && Window::kRules.everyCategoryDistributed)
        refusal = IncompleteDistribution(w.grdPHICAmount, cols, amounts);
    if (refusal) {
        ui::MsgBox(*refusal, ui::vbInformation, "MESSAGE");
        return false;
    }
    try {
        SaveItems(w.IdNum(), w.grdPHICAmount, cols, true, w.DistributionStamps());
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return false;
    }
    if (!Window::kRules.everyCategoryDistributed ||
        ui::MsgBox("Successfully saved! Do you want to exit?", ui::vbYesNo | ui::vbQuestion, "MESSAGE") == ui::vbYes)
        w.Unload();
    return true;
}

// Section 3 & 4: the save, then the print of what was saved (a refused save prints nothing).
template <class Window> void SaveAndPrintPart34(Window& w, const ItemColumns& cols, const CategoryAmounts& amounts) {
    // Taken before the save, which may close the window (its controls go back to their design state).
    const std::string patientName = rt::Trim(w.lblName.Caption());
    if (!SaveWindow(w, cols, amounts)) return;
    PrintPart34(w.IdNum(), patientName, Window::kRules.distributedVariantForAll);
}

} // namespace rates::distribution
