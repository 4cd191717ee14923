#pragma once
// "Doctors List": what each doctor of a claim is paid under one receipt, with the doctor's withholding rate
// and the net, written into the claim's doctor rows. Opened by the payment windows for the claim and
// receipt they are posting.
#include <string>
#include <vector>

#include "platform/db/RecordStamp.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace accounts {

class frmDoctorListPatient : public ui::Form {
public:
    frmDoctorListPatient();

    std::string IDNumber;
    std::string ORNumber;
    rt::DateTime DatePaid = rt::DateTime::EmptyDate();

    ui::Label lblORNumber{*this, "lblORNumber"};
    ui::TextBox txtORNumber{*this, "txtORNumber"};
    ui::Label lblHospPayment{*this, "lblHospPayment"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label lblDatePaid{Frame2, "lblDatePaid"};
    ui::DatePicker dtdate{Frame2, "dtdate"};
    ui::ListGrid gridDoctors{Frame2, "gridDoctors"};
    ui::TextBox txtDocAmount{*this, "txtDocAmount"};
    ui::CommandButton cmdAddPayment{*this, "cmdAddPayment"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    void LoadDoctors(const std::string& idNum, const std::string& search);
    void FormatGrid();
    // The doctor's withholding-tax rate (a percentage figure); 0 without one.
    double GetDoctorTaxRate(const std::string& doctorCode);
    // The claim's payments, each with its tax: what the insurer paid the hospital on it.
    rt::Money GetHospitalPaymentTotal();

protected:
    void Form_Load() override;

private:
    void gridDoctors_EnterCell();
    void PlaceAmountEditor();
    void txtDocAmount_Change();
    void txtDocAmount_KeyDown(int& KeyCode, int Shift);
    void txtDocAmount_KeyPress(int& KeyAscii);
    void txtDocAmount_Committed(bool& Cancel);
    void MoveRow(int step);
    void cmdAddPayment_Click();
    void cmdSave_Click();

    std::vector<std::string> loaded_; // each data row's Payment, W/Tax and NET as loaded, one text
    db::RecordStamps stamps_;         // of the claim's doctors' payments, taken as they were read
    bool placing_ = false;
};

} // namespace accounts
