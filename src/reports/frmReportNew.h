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

    ViewAllTypeBlock type{*this}; // chkViewAll, Frame1 › cmbType
    PeriodBlock period{*this}; // Period › Label1, dpStart, Label2, dpEnd
    ui::Frame Frame2{*this, "Frame2"};
    ui::ComboBox cmbPatientType{Frame2, "cmbPatientType"};
    GenerateBlock buttons{*this}; // cmdGenerate, cmdClose, frmDescription › txtDescription

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();
};

} // namespace reports
