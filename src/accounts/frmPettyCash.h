#pragma once
// "Over Payment Entry": the refund of an insurer's over-payment on a claim, paid out of petty cash on a
// voucher. Saving writes the voucher, stamps the claim's refunded total on its payment rows and keeps the
// voucher's values in the public properties the "Petty Cash Voucher" prints from.
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace accounts {

class frmPettyCash : public ui::Form {
public:
    frmPettyCash();

    // The voucher as last saved (the printed voucher reads them).
    std::string IdNum;
    std::string Patient;
    std::string PayFor;
    std::string DateNow;
    double Amount = 0;
    std::string Entry;
    std::string ORandDate;
    std::string DatePrint;

    ui::Label lblSearch{*this, "lblSearch"};
    ui::TextBox txtSearch{*this, "txtSearch"};
    ui::CommandButton cmdSearch{*this, "cmdSearch"};
    ui::ControlArray<ui::Label> lblPatCaption{*this, "lblPatCaption", 3};
    ui::ControlArray<ui::Label> lblPatInfo{*this, "lblPatInfo", 3};
    ui::Label lblName{*this, "lblName"};
    ui::TextBox txtName{*this, "txtName"};
    ui::Label lblDateNow{*this, "lblDateNow"};
    ui::DatePicker dtDateNow{*this, "dtDateNow"};
    ui::Label lblOR{*this, "lblOR"};
    ui::TextBox txtOR{*this, "txtOR"};
    ui::Label lblDateofPayment{*this, "lblDateofPayment"};
    ui::MaskEdBox txtDateofPayment{*this, "txtDateofPayment"};
    ui::Label lblPayment{*this, "lblPayment"};
    ui::TextBox txtPayment{*this, "txtPayment"};
    ui::Label lblDeduction{*this, "lblDeduction"};
    ui::TextBox txtDeduction{*this, "txtDeduction"};
    ui::Label lblOriginalRefund{*this, "lblOriginalRefund"};
    ui::TextBox txtOriginalRefund{*this, "txtOriginalRefund"};
    ui::Label lblRefund{*this, "lblRefund"};
    ui::TextBox txtRefund{*this, "txtRefund"};
    ui::Label lblLastAmountEnter{*this, "lblLastAmountEnter"};
    ui::TextBox txtLastAmountEnter{*this, "txtLastAmountEnter"};
    ui::Label lblPaymentFor{*this, "lblPaymentFor"};
    ui::TextBox txtPaymentFor{*this, "txtPaymentFor"};
    ui::Label lblEntry{*this, "lblEntry"};
    ui::TextBox txtEntry{*this, "txtEntry"};

    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdSavePrint{*this, "cmdSavePrint"};
    ui::CommandButton cmdDelete{*this, "cmdDelete"};
    ui::CommandButton cmdPrintReport{*this, "cmdPrintReport"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // Loads the claim of IdNum; false when there is none or nothing was paid on it.
    bool LoadList();

protected:
    void Form_Load() override;

private:
    void Search();
    bool Save();
    void cmdDelete_Click();
    void ClearFields();
    void Hold(bool loaded);

    std::string loadedIdNum_; // the claim the fields belong to; "" when they belong to none
    db::RecordStamps stamps_; // the claim's vouchers as the fields show them
};

} // namespace accounts
