#pragma once
// "Distribution of PHIC Amount": spreads the insurer's share of the drugs, X-ray/laboratory/others and
// operating-room categories, as the computation saved them, over the claim's compensable items; the
// clerk may correct the amount of any item; the save marks the items distributed and has the server
// rebuild the statement of account; section 3 & 4 prints the claim through the report viewer.
//
// The computation windows run their own save first, then set IdNum and show this window modally. It
// writes nothing back into its opener.
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"
#include "rates/PHICDistribution.h"

namespace rates {

class frmPHICAmountNew : public ui::Form, public distribution::GridColumns {
public:
    frmPHICAmountNew();

    // The admission number of the claim; set by the opener.
    const std::string& IdNum() const { return idNum_; }
    void IdNum(const std::string& value) { idNum_ = value; }

    // The patient: a caption in front of each value.
    ui::Label lblNameCaption{*this, "lblNameCaption"};
    ui::Label lblName{*this, "lblName"};
    ui::Label lblIDNumCaption{*this, "lblIDNumCaption"};
    ui::Label lblIDNum{*this, "lblIDNum"};
    ui::Label lblAdmDateCaption{*this, "lblAdmDateCaption"};
    ui::Label lblAdmDate{*this, "lblAdmDate"};
    ui::Label lblDcrDateCaption{*this, "lblDcrDateCaption"};
    ui::Label lblDcrDate{*this, "lblDcrDate"};

    // The filter: "All", "Drugs", "X-ray, Lab. & Others", "OR"; the hidden list that reloads the grid.
    ui::Label lblSearch{*this, "lblSearch"};
    ui::ControlArray<ui::OptionButton> OptSearch{*this, "OptSearch", 4};
    ui::ComboBox cmbSearch{*this, "cmbSearch"};

    // The items, and the edit box laid over the current PHIC cell.
    ui::ListGrid grdPHICAmount{*this, "grdPHICAmount"};
    ui::TextBox txtEntry{*this, "txtEntry"};

    // The category of the item being edited: its insurer amount, what its items hold, what is left.
    ui::Label lblPhic{*this, "lblPhic"};
    ui::Label lblPHICAmount{*this, "lblPHICAmount"};
    ui::Label lblCompensable{*this, "lblCompensable"};
    ui::Label lblTotalCompensable{*this, "lblTotalCompensable"};
    ui::Label lblAmount{*this, "lblAmount"};
    ui::Label lblAmountLeft{*this, "lblAmountLeft"};

    ui::CommandButton cmdDistribute{*this, "cmdDistribute"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdPart34{*this, "cmdPart34"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    // Every listed category must be distributed before a save; the Parts 3 and 4 variant only where the
    // hospital profile prints it.
    static constexpr distribution::WindowRules kRules{false, true, false};

    // The budgets left by the last distribution (tests read them).
    const claims::CategoryBudgets& Budgets() const { return amounts_.budgets; }

    // The stamp of the claim's distribution, taken as its items are read (distribution::Distribution).
    db::RecordStamps& DistributionStamps() { return stamps_; }

    // The items of the chosen category, and the grid's columns, headings and row labels.
    void LoadGrid();
    void LayoutGrid();

private:
    void Form_Load() override;
    void OptSearch_Click(int Index);
    void cmbSearch_Click();

    std::string idNum_;
    // What the computation gave each category (its text is what the save checks against) and what the
    // distribution left of it.
    distribution::CategoryAmounts amounts_;
    db::RecordStamps stamps_;
};

} // namespace rates
