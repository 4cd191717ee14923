#pragma once
// "Purging": lists the claims of one kind in a period, tags or untags a claim for purging, and purges the
// tagged claims permanently, one or all of the list.
#include <cstdint>
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace admin {

class frmPurging : public ui::Form {
public:
    frmPurging();

    ui::ComboBox cmbPurging{*this, "cmbPurging"};
    ui::Label lblStart{*this, "lblStart"};
    ui::DatePicker DTstart{*this, "DTstart"};
    ui::Label lblEnd{*this, "lblEnd"};
    ui::DatePicker DTend{*this, "DTend"};
    ui::Label lblName{*this, "lblName"};
    ui::TextBox txtName{*this, "txtName"};
    ui::CommandButton cmdSearch{*this, "cmdSearch"};
    ui::Frame fraList{*this, "fraList"};
    ui::ListGrid gridPurging{fraList, "gridPurging"};
    ui::CommandButton cmdTag{*this, "cmdTag"};
    ui::CommandButton cmdDelete{*this, "cmdDelete"};
    ui::CommandButton cmdDeleteAll{*this, "cmdDeleteAll"};
    ui::CommandButton cmdReport{*this, "cmdReport"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // The purge-kind code of the last search.
    std::int16_t PurgeType = 5;
    void Init_Table();
    void Load_Marked();

protected:
    void Form_Load() override { Init_Table(); }

private:
    void cmdSearch_Click();
    void cmdTag_Click();
    void cmdDelete_Click();
    void cmdDeleteAll_Click();
    void cmdReport_Click();
    // The current row when the list holds claims (0 for the empty row of an empty list).
    int ClaimRow() const;
    void EnableActions();
    db::RecordStamps stamps_; // of the listed claims and their marks, taken with the list
};

} // namespace admin
