#pragma once
// The claims register summary ("Monthly Receivable", report 16 of the second viewer): one member type
// over a range of months.
#include <cstdint>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportMonthMember : public ReportParameterFrame {
public:
    frmReportMonthMember();

    int16_t ReportType = 0; // not read: the one report of the window

    ui::Frame Frame3{*this, "Frame3"};
    ui::ComboBox cmbType{Frame3, "cmbType"};
    ui::Frame Period{*this, "Period"};
    ui::Label Label1{Period, "Label1"};
    ui::DatePicker dpStart{Period, "dpStart"};
    ui::Label Label2{Period, "Label2"};
    ui::DatePicker dpEnd{Period, "dpEnd"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Animation Animation1{Frame2, "Animation1"};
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
