#pragma once
// The period of the two payment lists of the batch payment entry window: the insurer's payments
// (WhatReport "1", export report 38) and the doctors' fee payments ("2", export report 39).
#include <string>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportRange : public ReportParameterFrame {
public:
    frmReportRange();

    std::string WhatReport;

    ui::Label Label1{*this, "Label1"};
    ui::DatePicker dtpStartDate{*this, "dtpStartDate"};
    ui::Label Label2{*this, "Label2"};
    ui::DatePicker dptEndDate{*this, "dptEndDate"};
    ui::CommandButton cmdOk{*this, "cmdOk"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

protected:
    void Form_Load() override;

private:
    void cmdOk_Click();
};

} // namespace reports
