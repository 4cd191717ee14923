#pragma once
// The monthly operating-room report ("Operations", report 65): a date and an operating-room section. The
// viewer reads both back from this window while it shows the report.
#include <cstdint>
#include <string>

#include "reports/ReportParameterFrame.h"

namespace reports {

class frmReportOR : public ReportParameterFrame {
public:
    frmReportOR();

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();

public:
    int16_t ReportType = 0;

    static constexpr const char* kNoSectionMessage = "There is no operating-room section to report on.";
    // Set by Generate, read by the viewer.
    std::string ReportDate;
    std::string SectionID;

    ui::Frame Frame1{*this, "Frame1"};
    ui::ComboBox cmbOption{Frame1, "cmbOption"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Animation Animation1{Frame2, "Animation1"};
    ui::Frame Period{*this, "Period"};
    ui::Label Label1{Period, "Label1"};
    ui::DatePicker dtdate{Period, "dtdate"};
    GenerateBlock buttons{*this}; // cmdGenerate, cmdClose, frmDescription › txtDescription

    void LoadOptionCombo();
    // The section code of an entry "SectionID - SectionName": the text before " - ", trimmed.
    static std::string SectionCode(const std::string& entry);
};

} // namespace reports
