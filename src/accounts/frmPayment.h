#pragma once
// "Medicare Payment Entry": one payment of the insurer on one claim, new or changed, with its receipt, date,
// split over the charge categories, withholding tax and APV number. Opened by the payment list ("&New",
// "&Edit"), which it asks to reload after a save.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace accounts {

class frmPayment : public ui::Form {
public:
    frmPayment();

    // Set by the opener.
    std::string IdNum;
    int EntryMode = 1;          // 1 a new payment; any other value changes the payment below
    std::string ORNumber;       // of the payment being changed
    rt::Money Payment;          // its amount
    rt::DateTime DatePaid = rt::DateTime::EmptyDate();
    std::int32_t PaymentOrder = 0; // of the payment being changed; the posted row's after a new payment
    bool EntryChanged = false;  // a save went through

    ui::Frame fraPatient{*this, "fraPatient"};
    ui::ControlArray<ui::Label> lblPatCaption{fraPatient, "lblPatCaption", 6};
    ui::ControlArray<ui::Label> lblPatInfo{fraPatient, "lblPatInfo", 6};

    ui::Frame fraEntry{*this, "fraEntry"};
    ui::Label lblORNumber{fraEntry, "lblORNumber"};
    ui::TextBox txtPayment{fraEntry, "txtPayment"};
    ui::CommandButton cmdsearch{fraEntry, "cmdsearch"};
    ui::Label lblRoomBoard{fraEntry, "lblRoomBoard"};
    ui::TextBox txtRoomBoard{fraEntry, "txtRoomBoard"};
    ui::Label lblDrugs{fraEntry, "lblDrugs"};
    ui::TextBox txtDrugs{fraEntry, "txtDrugs"};
    ui::Label lblOthers{fraEntry, "lblOthers"};
    ui::TextBox txtOthers{fraEntry, "txtOthers"};
    ui::Label lblORAmt{fraEntry, "lblORAmt"};
    ui::TextBox txtORAmt{fraEntry, "txtORAmt"};
    ui::Label lblTax{fraEntry, "lblTax"};
    ui::TextBox txtTax{fraEntry, "txtTax"};
    ui::Label lblEntry{fraEntry, "lblEntry"};
    ui::TextBox txtEntry{fraEntry, "txtEntry"};
    ui::Label lblAPVNum{fraEntry, "lblAPVNum"};
    ui::TextBox txtAPVNum{fraEntry, "txtAPVNum"};
    ui::Label lblORAmount{fraEntry, "lblORAmount"};
    ui::TextBox txtORAmount{fraEntry, "txtORAmount"};
    ui::Label lblPaymentCaption0{fraEntry, "lblPaymentCaption0"};
    ui::Label lblPaymentCaption1{fraEntry, "lblPaymentCaption1"};
    ui::ControlArray<ui::Label> lblPayment{fraEntry, "lblPayment", 2};
    ui::Label lblDate{fraEntry, "lblDate"};
    ui::DatePicker dtPayment{fraEntry, "dtPayment"};
    ui::CommandButton cmdAutoAllocate{fraEntry, "cmdAutoAllocate"};

    ui::CommandButton cmdDoctorsPayment{*this, "cmdDoctorsPayment"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    // The receipt's balance before this payment.
    rt::Money ORBalance() const { return orBalance_; }

    // Whether the claim has a payment under the receipt.
    bool ORExists(const std::string& idNum, const std::string& orNumber);
    // True when the payment being changed is a later one of the claim and the receipt is on the claim.
    bool HasPayment(const std::string& idNum, const std::string& orNumber);
    // The claim's payments dated `day` under another receipt than `orNumber` (those the question of the save
    // would re-label): what they paid, or nothing when there is none.
    std::optional<rt::Money> OtherPaymentsOfTheDay(const rt::DateTime& day, const std::string& orNumber);
    void LoadPaymentDetails();
    void GetPaymentAllocation();
    // "Total Payments": what the insurer paid on the claim's hospital part, as it now stands.
    void ShowTotalPayments();
    // The receipt's balance by the rule; `listed` stands for its amount when the cashier's records lack it.
    void LoadORAmount(rt::Money listed = {});

protected:
    void Form_Load() override;

private:
    void txtPayment_KeyPress(int& KeyAscii);
    // The receipt typed, however the box is left: a receipt the claim already has a payment under is asked
    // about, one the cashier's records lack is refused with the reason (the focus stays).
    void txtPayment_Committed(bool& Cancel);
    void cmdsearch_Click();
    void cmdsearch_GotFocus();
    // For a new payment under a receipt the claim already has a payment under: asks once whether to post
    // under it again; false when the clerk says No.
    bool ConfirmSameOR(const std::string& number);
    void cmdAutoAllocate_Click();
    void txtORAmt_KeyPress(int& KeyAscii);
    // The O.R. share typed, however the box is left: the withholding tax on the payment's parts.
    void txtORAmt_Committed(bool& Cancel);
    void SumORAmount();
    void ShowORAmountLeft();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDoctorsPayment_Click();
    // Closes (or opens again) the payment's amounts to typing.
    void LockAmounts(bool locked);
    void ApplyLayout();

    rt::Money orBalance_;
    std::string listedReceipt_; // a receipt picked from the list that the cashier's records lack
    rt::Money listedAmount_;    // its amount as the list sums it
    db::RecordStamps stamps_; // of the payment being changed and of its claim, taken as they were read
    // The claim paid, as a refusal of a save over its purge names it.
    db::StampedRecord PaidClaim() const;
    std::string sameORConfirmed_; // the receipt already on the claim the clerk agreed to pay under again
    bool loading_ = false;
    bool claimOpen_ = false;
    bool receiptUnknown_ = false; // the receipt typed was refused: no balance to show, nothing to save under it
};

} // namespace accounts
