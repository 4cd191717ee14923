#pragma once
// One day's report ("Report Date Entry"): filed claims of the day (ReportType "A" in-patients, "B"
// out-patients), the day's discharges ("C"), the daily census of covered patients ("D" in-, "E"
// out-patients) and the service patients of a payment date ("F").
#include <string>

#include "platform/ui/ControlArray.h"
#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportDate : public ReportParameterFrame {
public:
    frmReportDate();

protected:
    void Form_Load() override;

private:
    void OK();

public:
    std::string ReportType;

    ui::Label Label1{*this, "Label1"};
    ui::DatePicker dtpReportDate{*this, "dtpReportDate"};
    ui::Line Line1{*this, "Line1"};
    ui::ControlArray<ui::CommandButton> cmdOptions{*this, "cmdOptions", 2};
    DescriptionBlock description{*this}; // frmDescription › txtDescription
};

} // namespace reports
