#pragma once
// "Payment List": the insurer's payments on one claim with the claim's totals and payment status; adds,
// changes and deletes payments, tags the claim as denied and records the refund of an over-payment.
#include <string>

#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace accounts {

class frmPaymentList : public ui::Form {
public:
    frmPaymentList();

    std::string IdNum;

    ui::Frame fraPatient{*this, "fraPatient"};
    ui::ControlArray<ui::Label> lblPatCaption{fraPatient, "lblPatCaption", 7};
    ui::ControlArray<ui::Label> lblPatInfo{fraPatient, "lblPatInfo", 7};

    ui::Frame fraList{*this, "fraList"};
    // One row per payment: OR Number, Date of Payment, Amount; each row's Tag holds its payment order.
    ui::ListView lvPayment{fraList, "lvPayment"};

    ui::Frame fraDetails{*this, "fraDetails"};
    ui::ControlArray<ui::Label> lblDetailsCaption{fraDetails, "lblDetailsCaption", 3};
    ui::ControlArray<ui::Label> lblDetails{fraDetails, "lblDetails", 3};

    ui::Frame fraStatus{*this, "fraStatus"};
    ui::OptionButton optUnder{fraStatus, "optUnder"};
    ui::OptionButton optFull{fraStatus, "optFull"};
    ui::OptionButton optOver{fraStatus, "optOver"};

    ui::CheckBox chkDenied{*this, "chkDenied"};
    ui::Frame fraReason{*this, "fraReason"};
    ui::CommandButton Command1{fraReason, "Command1"};

    ui::CheckBox chkRefund{*this, "chkRefund"};
    ui::Frame fraRefund{*this, "fraRefund"};
    ui::DatePicker dpRefund{fraRefund, "dpRefund"};
    ui::CommandButton cmdActivate{fraRefund, "cmdActivate"};
    ui::CommandButton cmdSaveRefunded{fraRefund, "cmdSaveRefunded"};

    ui::PictureBox picRefunded{*this, "picRefunded"};
    ui::Label lblVoucherNum{picRefunded, "lblVoucherNum"};
    ui::TextBox txtVoucherNum{picRefunded, "txtVoucherNum"};
    ui::Label lblDebitMemo{picRefunded, "lblDebitMemo"};
    ui::TextBox txtDebitMemo{picRefunded, "txtDebitMemo"};
    ui::Label lblRefund{picRefunded, "lblRefund"};
    ui::TextBox txtRefund{picRefunded, "txtRefund"};
    ui::Label lblDoctorRefunded{picRefunded, "lblDoctorRefunded"};
    ui::TextBox txtDoctorRefunded{picRefunded, "txtDoctorRefunded"};
    ui::CommandButton cmdOk{picRefunded, "cmdOk"};

    ui::CommandButton cmdNew{*this, "cmdNew"};
    ui::CommandButton cmdEdit{*this, "cmdEdit"};
    ui::CommandButton cmdDelete{*this, "cmdDelete"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    ui::Label lblRefunded{*this, "lblRefunded"};
    ui::Label lblLate{*this, "lblLate"};
    ui::Timer tmrLate{*this, "tmrLate"};
    ui::Timer tmrRefunded{*this, "tmrRefunded"};

    // Reloads the payments, totals and status.
    void LoadList();
    // Loads the refund record into the refund boxes.
    void TotalRefunded();

    rt::Money BillingMedicareAmount() const { return billing_; }
    rt::Money MedicarePaymentAmount() const { return paid_; }

protected:
    void Form_Load() override;

private:
    void ReadAmounts();
    void SetStatus();
    void UpdateNew();
    void chkDenied_Click();
    void chkRefund_Click();
    void cmdActivate_Click();
    void cmdOk_Click();
    void cmdSaveRefunded_Click();
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void AfterEntry();
    void SetBox(ui::CheckBox& box, int value);

    rt::Money billing_, paid_, refunded_;
    rt::Money vouchersRefunded_; // what the claim's petty-cash vouchers refunded (the claims rule's)
    bool lateFlag_ = false;
    bool refundedFlag_ = false;
    bool suppressPanel_ = false;
    bool fromCode_ = false;     // a box set from code runs none of the clerk's actions
    bool deniedStored_ = false; // the claim's denial as stored
    bool clearDenial_ = false;  // the clerk's refund takes the denial off, written with the refund
};

} // namespace accounts
