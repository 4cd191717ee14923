#pragma once
// The yearly aging of all patients (report 10; ReportType 1 and 3 to 7 choose its layout) and the DOH
// yearly report (ReportType 2, report 20).
#include <cstdint>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportAllYear : public ReportParameterFrame {
public:
    frmReportAllYear();

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();

public:
    int16_t ReportType = 0;

    YearBlock year{*this}; // Frame2 › dpYear
    GenerateBlock buttons{*this}; // cmdGenerate, cmdClose, frmDescription › txtDescription
};

} // namespace reports
