#pragma once
// The possible-benefit list of unpaid claims (report 53): one member type or all, in-patients,
// out-patients, both or direct filers, and a period.
#include <string>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportNew : public ReportParameterFrame {
public:
    frmReportNew();

    std::string ReportType;

    ui::CheckBox chkViewAll{*this, "chkViewAll"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::ComboBox cmbType{Frame1, "cmbType"};
    ui::Frame Period{*this, "Period"};
    ui::Label Label1{Period, "Label1"};
    ui::DatePicker dpStart{Period, "dpStart"};
    ui::Label Label2{Period, "Label2"};
    ui::DatePicker dpEnd{Period, "dpEnd"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ComboBox cmbPatientType{Frame2, "cmbPatientType"};
    ui::CommandButton cmdGenerate{*this, "cmdGenerate"};
    ui::CommandButton cmdClose{*this, "cmdClose"};
    ui::Frame frmDescription{*this, "frmDescription"};
    ui::TextBox txtDescription{frmDescription, "txtDescription"};

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();
};

} // namespace reports
