#pragma once
// "Medicare Payment Entry" by receipt: one official receipt of the insurer that pays many claims. The clerk
// confirms the receipt, sees the claims it pays and what is left of it, and posts, changes or deletes the
// payment of one claim at a time with its split over the charge categories.
#include <cstdint>
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace accounts {

class frmPaymentBatchEntry : public ui::Form {
public:
    frmPaymentBatchEntry();

    std::string IdNum;          // the claim in the entry
    std::string ORNumber;       // the receipt of the payment being changed
    rt::Money Payment;          // a positive amount fills "&HB Payment" when a claim is loaded
    rt::DateTime DatePaid = rt::DateTime::EmptyDate();
    int EntryMode = 1;
    bool EntryChanged = false;
    std::int32_t EntryPaymentOrder = 0; // the order of the payment being changed

    ui::Menu mnuReports{*this, "mnuReports"};
    ui::Menu mnuDateRange{mnuReports, "mnuDateRange"};
    ui::Menu mnuPYDoctor{mnuReports, "mnuPYDoctor"};

    ui::Label lblPayment_{*this, "lblORNumber"};
    ui::TextBox txtPayment{*this, "txtPayment"};
    ui::Label lblDate{*this, "lblDate"};
    ui::DatePicker dtPayment{*this, "dtPayment"};
    ui::CommandButton cmdOK{*this, "cmdOK"};
    ui::Label lblPeriod{*this, "lblPeriod"};
    ui::TextBox txtPaymentPeriod{*this, "txtPaymentPeriod"};

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label lblSearch{Frame1, "lblSearch"};
    ui::TextBox txtSearch{Frame1, "txtSearch"};
    ui::CommandButton cmdSearch{Frame1, "cmdSearch"};
    ui::CheckBox chkRefunded{Frame1, "chkRefunded"};
    ui::ControlArray<ui::Label> lblPatCaption{Frame1, "lblPatCaption", 6};
    ui::ControlArray<ui::Label> lblPatInfo{Frame1, "lblPatInfo", 6};
    ui::ControlArray<ui::Label> lblPaymentCaption{Frame1, "lblPaymentCaption", 4};
    ui::ControlArray<ui::Label> lblPayment{Frame1, "lblPayment", 4};
    ui::Label lblORAmount{Frame1, "lblORAmount"};
    ui::TextBox txtORAmount{Frame1, "txtORAmount"};
    ui::Label lblRoomBoard{Frame1, "lblRoomBoard"};
    ui::TextBox txtRoomBoard{Frame1, "txtRoomBoard"};
    ui::Label lblDrugs{Frame1, "lblDrugs"};
    ui::TextBox txtDrugs{Frame1, "txtDrugs"};
    ui::Label lblOthers{Frame1, "lblOthers"};
    ui::TextBox txtOthers{Frame1, "txtOthers"};
    ui::Label lblORAmt{Frame1, "lblORAmt"};
    ui::TextBox txtORAmt{Frame1, "txtORAmt"};
    ui::Label lblTax{Frame1, "lblTax"};
    ui::TextBox txtTax{Frame1, "txtTax"};
    ui::CommandButton cmdTaxCompute{Frame1, "cmdTaxCompute"};
    ui::Label lblEntry{Frame1, "lblEntry"};
    ui::TextBox txtEntry{Frame1, "txtEntry"};
    ui::Label lblAPVNum{Frame1, "lblAPVNum"};
    ui::TextBox txtAPVNum{Frame1, "txtAPVNum"};
    ui::Label lblOverPayment{Frame1, "lblOverPayment"};
    ui::TextBox txtOverPayment{Frame1, "txtOverPayment"};
    ui::Label lblTotalAmount{Frame1, "lblTotalAmount"};
    ui::TextBox txtTotalAmount{Frame1, "txtTotalAmount"};
    ui::Label lblSearchList{Frame1, "lblSearchList"};
    ui::TextBox txtSearchList{Frame1, "txtSearchList"};
    ui::CommandButton cmdSearchlist{Frame1, "cmdSearchlist"};
    ui::CommandButton cmdSave{Frame1, "cmdSave"};
    ui::CommandButton cmdClear{Frame1, "cmdClear"};
    // The claims of the receipt: Adm #, Patient Name, Confinement, Date Paid, Amount, Claim, Status, and the
    // payment's order (hidden).
    ui::ListGrid flexMSHList{Frame1, "flexMSHList"};

    ui::CommandButton cmdPrint{*this, "cmdPrint"};
    ui::CommandButton cmdPrintDoctor{*this, "cmdPrintDoctor"};
    ui::CommandButton cmdDelete{*this, "cmdDelete"};
    ui::CommandButton cmdDoc{*this, "cmdDoc"};
    ui::CommandButton cmdOverPayment{*this, "cmdOverPayment"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    bool TakenFromList() const { return takenFromList_; }
    // The receipt confirmed with "&Ok": every payment, deletion and print is of this one.
    const std::string& ConfirmedReceipt() const { return confirmedReceipt_; }
    rt::Money ReceiptHospitalPaid() const { return receiptHospitalPaid_; }
    rt::Money ReceiptDoctorsPaid() const { return receiptDoctorsPaid_; }
    // "Update" while a listed claim's payment is being changed.
    bool Updating() const;

    bool ValidateOR(const std::string& orNumber);
    bool LoadORListPayments(const std::string& orNumber);
    void ComputeTotal();
    void LoadORAmount();
    void Load_PatientPersonal(const std::string& idNum);
    void Load_Allocated_PHIC(const std::string& idNum);
    void Load_Allocated_PHIC_Payment(const std::string& idNum);
    bool Check_Patient_Encoded(const std::string& idNum, const std::string& orNumber);
    bool ORExists(const std::string& idNum, const std::string& orNumber);
    void ComputeTotalEntry();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    void txtPayment_KeyPress(int& KeyAscii);
    void txtPayment_Change();
    void cmdOK_Click();
    void txtSearch_KeyPress(int& KeyAscii);
    void SearchClaim();
    bool LoadPatientPayment(const std::string& idNum);
    void ShowAmountLabels();
    void ClearEntry();
    void ClearLabels();
    void cmdClear_Click();
    void cmdTaxCompute_Click();
    void LoadFilteredList();
    void FormatList(bool filtered);
    void flexMSHList_Click();
    void flexMSHList_DblClick();
    void cmdSave_Click();
    void ResetAfterSave();
    void cmdDelete_Click();
    void cmdPrint_Click();
    void cmdPrintDoctor_Click();
    void cmdDoc_Click();
    void cmdOverPayment_Click();
    std::string ListedClaim() const;
    // The stamps of the payments the list shows (inside the snapshot the list was read in).
    void TakeListStamps(const std::string& receipt);
    // What is left on the confirmed receipt, the payment being changed not counted.
    rt::Money ReceiptLeft() const;

    rt::Money receiptHospitalPaid_, receiptDoctorsPaid_;
    bool takenFromList_ = false;
    bool firstActivation_ = true;
    bool saving_ = false;
    std::string confirmedReceipt_; // the receipt the clerk confirmed; "" while none is
    db::RecordStamps stamps_;      // of the payment taken for update and of the claim chosen, as they were read
    db::RecordStamps listStamps_;  // of the payments listed, taken with the list
    rt::Money receiptAmount_;      // its cashier's amount
    std::string deleteClaim_;      // the claim of the row clicked for deletion
    std::string deleteText_;       // how the deletion question names it
};

} // namespace accounts
