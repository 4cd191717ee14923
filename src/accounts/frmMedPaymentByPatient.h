#pragma once
// "Payment status by patient": the claims of a period the insurer underpaid, overpaid or fully paid, by
// scope (individuals, company accounts or both), member type and patient type; the clerk ticks claims and
// prints "Medicare Payment By Individual" for each. The list shows the signed-in user's own rows of the
// working table, and a list that found nothing is empty.
#include <string>

#include "platform/runtime/DateTime.h"
#include "platform/ui/Ui.h"

namespace accounts {

class frmMedPaymentByPatient : public ui::Form {
public:
    frmMedPaymentByPatient();

    std::string ReportType;
    bool FromReport = false;
    rt::DateTime StartDate;
    rt::DateTime EndDate;
    std::string MedType;
    std::string PatientType;
    bool ViewAll = false;

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::DatePicker dpStart{Frame1, "dpStart"};
    ui::Label Label2{Frame1, "Label2"};
    ui::DatePicker dpEnd{Frame1, "dpEnd"};
    ui::CheckBox chkViewAll{*this, "chkViewAll"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ComboBox cmbType{Frame2, "cmbType"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::ComboBox cmbPatientType{Frame3, "cmbPatientType"};
    ui::CommandButton cmdsearch{*this, "cmdsearch"};
    ui::ListGrid grdMedPayment{*this, "grdMedPayment"};
    ui::CommandButton cmdPrint{*this, "cmdPrint"};
    ui::CommandButton cmdClose{*this, "cmdClose"};
    ui::Image imgEmpty{*this, "imgEmpty"};
    ui::Image ImgChecked{*this, "ImgChecked"};

    void LoadPatientList();
    void Grid_Init();
    // The report procedure of ReportType and the "View All Member Type" box ("" for none).
    std::string ProcedureName() const;

protected:
    void Form_Load() override;

private:
    void cmdsearch_Click();
    void grdMedPayment_Click();
    void cmdPrint_Click();
};

} // namespace accounts
