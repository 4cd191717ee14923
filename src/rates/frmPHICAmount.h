#pragma once
// "Distribution of PHIC Amount/Discount": the earlier distribution window. It spreads the insurer's share
// of drugs, X-ray/laboratory/others and the operating room over the claim's compensable items, lets the
// clerk correct an item's amount, saves the items marked distributed with the statement of account, and
// prints Parts 3 and 4. The opener sets IdNum and shows it modally; nothing is written back into it.
//
// A save never bills the insurer more than the computation gave it: an item above its own amount (or below
// nothing), or a category above its insurer amount, is refused.
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"
#include "rates/PHICDistribution.h"

namespace rates {

class frmPHICAmount : public ui::Form, public distribution::GridColumns {
public:
    frmPHICAmount();

    // The admission number of the claim; set by the opener.
    const std::string& IdNum() const { return idNum_; }
    void IdNum(const std::string& value) { idNum_ = value; }

    ui::TabControl SSTab1{*this, "SSTab1", {"PHIC AMOUNT", "DISCOUNT"}};

    // ---- "PHIC AMOUNT" ----
    // The patient: a caption in front of each value.
    ui::Label lblNameCaption{SSTab1.Pages(0), "lblNameCaption"};
    ui::Label lblName{SSTab1.Pages(0), "lblName"};
    ui::Label lblIDNumCaption{SSTab1.Pages(0), "lblIDNumCaption"};
    ui::Label lblIDNum{SSTab1.Pages(0), "lblIDNum"};
    ui::Label lblAdmDateCaption{SSTab1.Pages(0), "lblAdmDateCaption"};
    ui::Label lblAdmDate{SSTab1.Pages(0), "lblAdmDate"};
    ui::Label lblDcrDateCaption{SSTab1.Pages(0), "lblDcrDateCaption"};
    ui::Label lblDcrDate{SSTab1.Pages(0), "lblDcrDate"};

    // The filter: "All", "Drugs", "Others", "OR".
    ui::Label lblSearch{SSTab1.Pages(0), "lblSearch"};
    ui::ComboBox cmbSearch{SSTab1.Pages(0), "cmbSearch"};

    // The items, and the edit box laid over the current PHIC cell.
    ui::ListGrid grdPHICAmount{SSTab1.Pages(0), "grdPHICAmount"};
    ui::TextBox txtEntry{SSTab1.Pages(0), "txtEntry"};

    // The category of the item being edited: its insurer amount and what its items hold.
    ui::Label lblPhic{SSTab1.Pages(0), "lblPhic"};
    ui::Label lblPHICAmount{SSTab1.Pages(0), "lblPHICAmount"};
    ui::Label lblCompensable{SSTab1.Pages(0), "lblCompensable"};
    ui::Label lblTotalCompensable{SSTab1.Pages(0), "lblTotalCompensable"};

    ui::CommandButton cmdDistribute{SSTab1.Pages(0), "cmdDistribute"};
    ui::CommandButton cmdSave{SSTab1.Pages(0), "cmdSave"};
    ui::CommandButton cmdPart34{SSTab1.Pages(0), "cmdPart34"};
    ui::CommandButton cmdCancel{SSTab1.Pages(0), "cmdCancel"};

    // ---- "DISCOUNT" (never filled or read) ----
    ui::Frame Frame1{SSTab1.Pages(1), "Frame1"};
    ui::ListGrid grdDiscount{Frame1, "grdDiscount"};
    ui::TextBox Text1{Frame1, "Text1"};

    // An item of no amount (or a returned one) takes nothing and gives nothing back to its category; less
    // than a category's amount may be saved, more may not.
    static constexpr distribution::WindowRules kRules{true, false, true};

    // The budgets left by the last distribution (tests read them).
    const claims::CategoryBudgets& Budgets() const { return amounts_.budgets; }

    // The stamp of the claim's distribution, taken as its items are read (distribution::Distribution).
    db::RecordStamps& DistributionStamps() { return stamps_; }

    // The items of the chosen category, and the grid's columns, headings and row labels.
    void LoadGrid();
    void LayoutGrid();

private:
    void Form_Load() override;
    void cmbSearch_Click();

    std::string idNum_;
    // What the computation gave each category (its text is the save's ceiling) and what the distribution
    // left of it.
    distribution::CategoryAmounts amounts_;
    db::RecordStamps stamps_;
};

} // namespace rates
