#pragma once
// The logbooks of the hospital that keeps its own (client "YQB"): the daily admission logbook (ReportType 1)
// and the laboratory logbook of in- or out-patients (2), each from a starting case and page number; and at
// every hospital the HMO-PhilHealth report per company (3). Nothing is filled: the viewers get the numbers.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/Ui.h"
#include "reports/ReportBlocks.h"
#include "reports/ReportParameterFrame.h"

namespace statistics {

class frmReportLogYQB : public reports::ReportParameterFrame {
public:
    frmReportLogYQB();

    // Public property (kept from one opening to the next).
    int16_t ReportType = 0;

    ui::Frame Frame2{*this, "Frame2"};
    ui::Animation Animation1{Frame2, "Animation1"};
    reports::PeriodBlock period{*this}; // Period › Label1, dpStart, Label2, dpEnd
    reports::GenerateButtons buttons{*this}; // cmdGenerate, cmdClose
    ui::Frame Frame3{*this, "Frame3"};
    ui::Label Label3{Frame3, "Label3"};
    ui::TextBox txtStartCase{Frame3, "txtStartCase"};
    ui::Label Label4{Frame3, "Label4"};
    ui::TextBox txtStartPage{Frame3, "txtStartPage"};
    ui::Frame fraPatientType{*this, "fraPatientType"};
    ui::ControlArray<ui::OptionButton> optPatientType{fraPatientType, "optPatientType", 2};

    static constexpr const char* kDesignCaption = "Medicare Logbook";
    static constexpr int kDesignHeight = 3150;
    static constexpr const char* kCaseCaption = "Case #";
    static constexpr const char* kPageCaption = "Page #";

    void cmdGenerate_Click();

protected:
    void Form_Load() override;

private:
    // "Lab LogBook In Patient" or "Lab LogBook Out Patient", by the chosen patient type.
    void ShowPatientType();
};

} // namespace statistics
