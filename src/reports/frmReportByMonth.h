#pragma once
// One month's report: the monthly transmittal report in detail or in summary (ReportType 1, 2), the
// monthly statistical report (3) and the monthly summary of the insurer's deductions and payments (4).
#include <cstdint>
#include <string>

#include "platform/ui/ControlArray.h"
#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportByMonth : public ReportParameterFrame {
public:
    frmReportByMonth();

protected:
    void Form_Load() override;

private:
    void OK();

public:
    int16_t ReportType = 0;

    ui::Label Label1{*this, "Label1"};
    ui::DatePicker dtpReportMonth{*this, "dtpReportMonth"};
    ui::Line Line1{*this, "Line1"};
    ui::ControlArray<ui::CommandButton> cmdOptions{*this, "cmdOptions", 2};
    DescriptionBlock description{*this}; // frmDescription › txtDescription

    // The first and the last day of the month of `d`, as "mm/dd/yyyy".
    static std::string FirstDay(rt::DateTime d);
    static std::string LastDay(rt::DateTime d);
};

} // namespace reports
