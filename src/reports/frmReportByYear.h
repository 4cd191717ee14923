#pragma once
// The yearly aging of one member type (report 11): by year of discharge (ReportType 1) or of
// transmittal (any other value).
#include <cstdint>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportByYear : public ReportParameterFrame {
public:
    frmReportByYear();

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();

public:
    int16_t ReportType = 0;

    MemberTypeBlock type{*this, "Frame1"}; // Frame1 › cmbType
    YearBlock year{*this}; // Frame2 › dpYear
    GenerateBlock buttons{*this}; // cmdGenerate, cmdClose, frmDescription › txtDescription
};

} // namespace reports
