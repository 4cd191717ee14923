#pragma once
// One doctor's patients with PhilHealth in a period ("Doctors Report", report 31).
#include <cstdint>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportRangeWithDoc : public ReportParameterFrame {
public:
    frmReportRangeWithDoc();

    int16_t ReportType = 0;

    ui::Frame Period{*this, "Period"};
    ui::Label Label1{Period, "Label1"};
    ui::DatePicker dpStart{Period, "dpStart"};
    ui::Label Label2{Period, "Label2"};
    ui::DatePicker dpEnd{Period, "dpEnd"};
    ui::Label Label3{Period, "Label3"};
    ui::TextBox txtDoctorID{Period, "txtDoctorID"};
    ui::CommandButton cmdDoctor{Period, "cmdDoctor"};
    ui::TextBox txtDoctor{Period, "txtDoctor"};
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
