#pragma once
// "OR List": the cashier's receipts of the insurer's payments over a period, one row per receipt and
// account, to pick one for a payment. The opener reads OK, then ORNumber and ORAmount.
#include <string>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace accounts {

class frmSearchOR : public ui::Form {
public:
    frmSearchOR();

    std::string ORNumber;  // the picked receipt
    rt::Money ORAmount;    // its total, to the centavo
    bool OK = false;       // a receipt was picked in this opening

    ui::Label lblTitle{*this, "lblTitle"};
    ui::Label lblPeriod{*this, "lblPeriod"};
    ui::DatePicker dpStart{*this, "dpStart"};
    ui::DatePicker dpEnd{*this, "dpEnd"};
    ui::CommandButton cmdHeadNumber{*this, "cmdHeadNumber"};
    ui::CommandButton cmdHeadDate{*this, "cmdHeadDate"};
    ui::CommandButton cmdHeadAmount{*this, "cmdHeadAmount"};
    ui::ListGrid grdOR{*this, "grdOR"};
    ui::PictureBox picButton{*this, "picButton"};
    ui::Label lblSelect{picButton, "lblSelect"};
    ui::Label lblSearch{picButton, "lblSearch"};
    ui::Label lblCancel{picButton, "lblCancel"};
    ui::Label shapeSwitch{picButton, "shapeSwitch"};
    ui::Image imgArrow{picButton, "imgArrow"};
    ui::Label lblHint1{*this, "lblHint1"};
    ui::Label lblHint2{*this, "lblHint2"};
    ui::CommandButton cmdExit{*this, "cmdExit"};

    void LoadReceiptList();
    void InitORGrid();

protected:
    void Form_Load() override;

private:
    void dpStart_Change();
    void dpEnd_Change();
    // A change of either end: the list of the new period, or the refused end put back as it was.
    void PeriodChanged(ui::DatePicker& changed, const char* refusal);
    // Both ends set without their changes being taken as the clerk's.
    void SetPeriod(rt::DateTime start, rt::DateTime end);
    void Pick();
    void Highlight(ui::Label& l);

    rt::DateTime shownStart_, shownEnd_; // the period the list shows
    bool settingPeriod_ = false;
};

} // namespace accounts
