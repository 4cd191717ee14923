#pragma once
// The yearly aging of one member type (report 11): by year of discharge (ReportType 1) or of
// transmittal (any other value).
#include <cstdint>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportByYear : public ReportParameterFrame {
public:
    frmReportByYear();

    int16_t ReportType = 0;

    ui::Frame Frame1{*this, "Frame1"};
    ui::ComboBox cmbType{Frame1, "cmbType"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::DatePicker dpYear{Frame2, "dpYear"};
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
