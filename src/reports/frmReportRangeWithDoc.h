#pragma once
// One doctor's patients with PhilHealth in a period ("Doctors Report", report 31).
#include <cstdint>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportRangeWithDoc : public ReportParameterFrame {
public:
    frmReportRangeWithDoc();

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();

public:
    int16_t ReportType = 0;

    PeriodBlock period{*this}; // Period › Label1, dpStart, Label2, dpEnd
    ui::Label Label3{period.Period, "Label3"};
    ui::TextBox txtDoctorID{period.Period, "txtDoctorID"};
    ui::CommandButton cmdDoctor{period.Period, "cmdDoctor"};
    ui::TextBox txtDoctor{period.Period, "txtDoctor"};
    GenerateBlock buttons{*this}; // cmdGenerate, cmdClose, frmDescription › txtDescription
};

} // namespace reports
