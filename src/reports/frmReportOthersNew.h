#pragma once
// The deductions and receivables window ("Medicare Logbook"): the daily deductions and claims report
// (detailed or summary; all, in- or out-patients), the summary of payment, claims payment performance,
// unpaid, underpaid and unallocated payments by discharge date, unclaimed refunds, unprinted Claim Form 2,
// unpaid claims in the new format and the yearly aging by member type (ReportType 1 to 15).
#include <cstdint>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportOthersNew : public ReportParameterFrame {
public:
    frmReportOthersNew();

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();

public:
    int16_t ReportType = 0;

    static constexpr const char* kOneYearMessage =
        "The aging by year covers one calendar year: choose a period within one year.";

    MemberTypeBlock type{*this, "Frame1"}; // Frame1 › cmbType
    PeriodBlock period{*this}; // Period › Label1, dpStart, Label2, dpEnd
    GenerateBlock buttons{*this}; // cmdGenerate, cmdClose, frmDescription › txtDescription
};

} // namespace reports
