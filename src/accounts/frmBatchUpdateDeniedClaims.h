#pragma once
// "Batch Update Claims for Denial": old claims the insurer left unpaid or underpaid, listed by kind, marked
// one by one or all at once and converted to denied claims ("To be converted as SELF-PAY:") in one pass.
// The conversion is asked first, validated by a supervisor where the hospital asks for it, done in one
// transaction with an audit row per claim, and skips a claim that no longer qualifies (paid or denied
// since it was listed).
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace accounts {

class frmBatchUpdateDeniedClaims : public ui::Form {
public:
    frmBatchUpdateDeniedClaims();

    // The kind last searched: "1" unpaid, "2" underpaid with a break-down, "0" without one.
    std::string strtype;

    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton optUnderPaid0{Frame1, "optUnderPaid", 0};
    ui::OptionButton optUnderPaid1{Frame1, "optUnderPaid", 1};
    ui::ComboBox cmbType{Frame1, "cmbType"};
    ui::CommandButton cmdSearch{Frame1, "cmdSearch"};
    ui::ListGrid grdClaims{Frame1, "grdClaims"};
    ui::CheckBox chkSelectAll{Frame1, "chkSelectAll"};
    ui::Frame frmTotal{*this, "frmTotal"};
    ui::Label Label1{frmTotal, "Label1"};
    ui::Label lblRemaining{frmTotal, "lblRemaining"};
    ui::Label Label2{frmTotal, "Label2"};
    ui::Label lblClaim{frmTotal, "lblClaim"};
    ui::Label Label3{frmTotal, "Label3"};
    ui::Label lblPayment{frmTotal, "lblPayment"};
    ui::Label Label4{frmTotal, "Label4"};
    ui::Label lblBalance{frmTotal, "lblBalance"};
    ui::CommandButton cmdBatchUpdate{*this, "cmdBatchUpdate"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::Image ImgAccept{*this, "ImgAccept"};
    ui::Image imgEmpty{*this, "imgEmpty"};

    void GetList();
    void LoadInfo();
    void FormatDeniedClaimsGrid();
    void ClearClaimSelection();
    // The year caption: two years back from today, "Downwards".
    static std::string YearCaption();

protected:
    void Form_Load() override;

private:
    void cmdSearch_Click();
    void grdClaims_DblClick();
    void chkSelectAll_Click();
    void cmdBatchUpdate_Click();
    void Mark(int row, bool selected);

    db::RecordStamps stamps_; // of the listed claims' denial records, taken with the list
};

} // namespace accounts
