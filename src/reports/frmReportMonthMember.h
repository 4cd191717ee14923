#pragma once
// The claims register summary ("Monthly Receivable", report 16 of the second viewer): one member type
// over a range of months.
#include <cstdint>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportMonthMember : public ReportParameterFrame {
public:
    frmReportMonthMember();

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();

public:
    int16_t ReportType = 0; // not read: the one report of the window

    MemberTypeBlock type{*this, "Frame3"}; // Frame3 › cmbType
    PeriodBlock period{*this}; // Period › Label1, dpStart, Label2, dpEnd
    ui::Frame Frame2{*this, "Frame2"};
    ui::Animation Animation1{Frame2, "Animation1"};
    GenerateBlock buttons{*this}; // cmdGenerate, cmdClose, frmDescription › txtDescription
};

} // namespace reports
