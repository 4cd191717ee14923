#pragma once
// "Medicare Logbook": what the three logbook windows share. The report period, the starting number, Generate
// and Close, and the report's description under them; the window's variant in ReportType. Each window adds
// its own controls (the previous month's count of the PhilHealth logbook) and its own Generate: which work
// rows it fills and what it hands to the viewer.
//
//   class frmReportLogX : public LogBookFrame {
//       frmReportLogX() : LogBookFrame("frmReportLogX", 1, kHeights) {}
//       void cmdGenerate_Click() override { ShowLogBook(34); }
//   };
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/ui/Ui.h"
#include "reports/ReportBlocks.h"
#include "reports/ReportParameterFrame.h"

namespace statistics {

class LogBookFrame : public reports::ReportParameterFrame {
public:
    // Public properties (kept from one opening to the next).
    int16_t ReportType = 0;

    reports::PeriodBlock period{*this};  // Period › Label1, dpStart, Label2, dpEnd
    ui::ControlArray<ui::Frame> Frame1;  // (0) "&Starting Number"; (1) the window's own count, where it has one
    ui::TextBox txtNumber{Frame1(0), "txtNumber"};
    reports::GenerateBlock buttons{*this}; // cmdGenerate, cmdClose, frmDescription › txtDescription

    static constexpr const char* kDesignCaption = "Medicare Logbook";

    // " March 2014": a blank, the full name of the month and the year of `end`.
    static std::string MonthText(rt::DateTime end);

    // The first running number as the viewer takes it: the box's text as typed ("007" stays "007"); an
    // empty box or one reading 0 becomes "1" first.
    std::string StartCount();

    virtual void cmdGenerate_Click() = 0;

protected:
    // The window's heights with the description frame and without it.
    struct Heights {
        int full, shortened;
    };
    LogBookFrame(std::string name, int countFrames, Heights heights);

    // The common part of the load: the description, the pickers on today (no later day), "1".
    void Form_Load() override;

    // The n-th frame of counts under the period (0 the starting number), a text box of 10 characters in it.
    void LayCountFrame(int index, const char* caption, ui::TextBox& box);
    // Where the buttons and the description go: under the last frame of counts.
    void LayButtons(const char* generateCaption, int countFrames);

    // The logbook on the main viewer as report `whatReport` with the window's variant, the starting number,
    // the month text and the period, after `fills` (given the period's two days) ran as one transaction.
    using Fills = std::function<std::vector<std::string>(const std::string& start, const std::string& end)>;
    void ShowLogBook(int16_t whatReport, const Fills& fills = {});

private:
    Heights heights_;
};

} // namespace statistics
