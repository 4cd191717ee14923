#pragma once
// The possible-benefit list of unpaid claims (report 53): one member type or all, in-patients,
// out-patients, both or direct filers, and a period.
#include <string>

#include "reports/PatientTypeChoice.h"
#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportNew : public ReportParameterFrame {
public:
    frmReportNew();

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();

public:
    std::string ReportType;

    ViewAllTypeBlock type{*this}; // chkViewAll, Frame1 › cmbType
    PeriodBlock period{*this}; // Period › Label1, dpStart, Label2, dpEnd
    PatientTypeBlock patient{*this}; // Frame2 › cmbPatientType
    GenerateBlock buttons{*this}; // cmdGenerate, cmdClose, frmDescription › txtDescription
};

} // namespace reports
