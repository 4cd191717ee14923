/*
 * Lays out the controls the logbook windows have in common and runs the path from Generate to the
 * viewer. The constructor places the period and the starting number and ties the Generate button
 * to the derived window's handler. That handler can call ShowLogBook, which checks the period,
 * settles the starting number, runs the optional fill and then opens the viewer. Further count
 * frames and the buttons are placed by separate calls, since their positions depend on how many
 * frames a window has.
 */
#include "statistics/LogBookFrame.h"

#include "platform/runtime/Convert.h"
#include "print/frmView.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "statistics/CountBox.h"

namespace statistics {

namespace {
constexpr int kWidth = 3285;
constexpr int kFrameLeft = 90, kFrameWidth = 2985;
constexpr int kFirstCountTop = 1200, kCountStep = 795, kCountHeight = 735;
// The title bar: the shorter window ends just above the description frame.
constexpr int kTitleBar = 390;
} // namespace

// countFrames must be at least 1: txtNumber is built inside Frame1(0), and the body lays that
// frame out.
LogBookFrame::LogBookFrame(std::string name, int countFrames, Heights heights)
    : ReportParameterFrame(std::move(name)), Frame1(*this, "Frame1", countFrames), heights_(heights) {
    Caption(kDesignCaption);
    StartUpPosition(2);
    Move(0, 0, kWidth, heights.full);
    period.Lay("&Report Period", {kFrameLeft, 60, kFrameWidth, 1095}, 120, 540, 720, 2040);
    LayCountFrame(0, "&Starting Number", txtNumber);
    // The first running number: digits only, whatever is typed.
    TakeDigitsOnly(txtNumber);
    buttons.cmdGenerate.Click = [this] { cmdGenerate_Click(); };
}

void LogBookFrame::LayCountFrame(int index, const char* caption, ui::TextBox& box) {
    Frame1(index).Caption(caption);
    // Frames stack downwards by index: frame 0 starts at 1200, frame 1 at 1200 + 795 = 1995.
    Frame1(index).Move(kFrameLeft, kFirstCountTop + index * kCountStep, kFrameWidth, kCountHeight);
    box.Move(120, 300, kFrameWidth - 240, 315);
    box.MaxLength(10);
}

void LogBookFrame::LayButtons(const char* generateCaption, int countFrames) {
    // One step below the last frame: with one count frame the buttons start at 1995, with two at
    // 2790.
    const int top = kFirstCountTop + countFrames * kCountStep;
    const int description = heights_.shortened - kTitleBar;
    buttons.Lay(generateCaption, {kFrameLeft, top, 1440, 495}, {kFrameLeft + kFrameWidth - 1440, top, 1440, 495},
                {kFrameLeft, description, kFrameWidth, heights_.full - heights_.shortened - 300});
    buttons.cmdGenerate.Default(true);
}

void LogBookFrame::Form_Load() {
    LoadDescription(buttons, heights_.shortened, heights_.full);
    period.Start();
    txtNumber.Text("1");
}

std::string LogBookFrame::MonthText(rt::DateTime end) {
    return " " + rt::Format(end, "mmmm yyyy");
}

std::string LogBookFrame::StartCount() {
    // Val reads an empty or non-numeric text as 0, so those become "1" as well.
    if (rt::Val(rt::Trim(txtNumber.Text())) == 0) txtNumber.Text("1");
    return txtNumber.Text();
}

void LogBookFrame::ShowLogBook(int16_t whatReport, const Fills& fills) {
    // Comes before StartCount, so a refused period leaves the starting number as typed.
    if (!period.IsSound()) return;
    // These values are read once, before the work begins, so the fill and the viewer use the same
    // period.
    const std::string month = MonthText(period.dpEnd.Value());
    const std::string count = StartCount();
    const std::string start = period.StartText(), end = period.EndText();
    Generate(buttons, [&] {
        if (fills) Fill(fills(start, end));
        ShowReport<print::frmView>(whatReport, [&](print::frmView& v) {
            v.ReportType = ReportType;
            v.StartCount = count;
            v.Month = month;
            v.StartDate = start;
            v.EndDate = end;
        });
    });
}

} // namespace statistics
