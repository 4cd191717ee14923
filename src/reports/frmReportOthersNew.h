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

    int16_t ReportType = 0;

    static constexpr const char* kOneYearMessage =
        "The aging by year covers one calendar year: choose a period within one year.";

    ui::Frame Frame1{*this, "Frame1"};
    ui::ComboBox cmbType{Frame1, "cmbType"};
    ui::Frame Period{*this, "Period"};
    ui::Label Label1{Period, "Label1"};
    ui::DatePicker dpStart{Period, "dpStart"};
    ui::Label Label2{Period, "Label2"};
    ui::DatePicker dpEnd{Period, "dpEnd"};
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
