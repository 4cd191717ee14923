#pragma once
// The possible-benefit list of unpaid claims for a whole year (report 53): a year, one member type or all,
// and a patient type.
#include <string>

#include "reports/PatientTypeChoice.h"
#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportByYearNew : public ReportParameterFrame {
public:
    frmReportByYearNew();

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();

public:
    std::string ReportType;

    ViewAllTypeBlock type{*this}; // chkViewAll, Frame1 › cmbType
    ui::Frame Period{*this, "Period"};
    ui::Label Label1{Period, "Label1"};
    ui::DatePicker dpStart{Period, "dpStart"};
    PatientTypeBlock patient{*this}; // Frame2 › cmbPatientType
    GenerateBlock buttons{*this}; // cmdGenerate, cmdClose, frmDescription › txtDescription
};

} // namespace reports
