/*
 * Sets up a month-range report window on the shared frame blocks. Loading it fills the member
 * types, starts the period and opens the animation. Generate then compares the two months, stops
 * with a message if they run backwards, and otherwise hands the viewer the months as text with the
 * member type's number and name.
 */
#include "reports/frmReportMonthMember.h"

#include "print/frmView2.h"

namespace reports {

namespace {

// The months as the report takes them: "mm/yyyy".
std::string MonthText(const ui::DatePicker& p) {
    return ui::DatePicker::FormatDate(p.Value(), "MM/yyyy");
}

} // namespace

frmReportMonthMember::frmReportMonthMember() : ReportParameterFrame("frmReportMonthMember") {
    Caption("Monthly Receivable");
    Width(5415);
    Height(4755);
    type.Lay({120, 60, 5055, 735}, 240, 4575);
    period.Lay("&Report Period", {120, 840, 3375, 1095}, 120, 495, 720, 1695);
    period.dpStart.Format(ui::dtpCustom);
    period.dpStart.CustomFormat("MM/yyyy");
    period.dpEnd.Format(ui::dtpCustom);
    period.dpEnd.CustomFormat("MM/yyyy");
    Frame2.Move(3600, 840, 1575, 1095);
    Animation1.Move(120, 240, 1335, 735);
    buttons.Lay("&Generate", {120, 2100, 2535, 495}, {2760, 2100, 2415, 495}, {120, 2760, 5055, 1455});

    buttons.cmdGenerate.Click = [this] { cmdGenerate_Click(); };
}

void frmReportMonthMember::Form_Load() {
    LoadDescription(buttons, 3315, 4755);
    type.Fill();
    period.Start();
    Animation1.Open(print::frmView::ProgramFolder() + "/i_icon.avi");
}

void frmReportMonthMember::cmdGenerate_Click() {
    // The months count, not their days: March 20 to March 1 is the month of March.
    const auto month = [](const ui::DatePicker& p) { return p.Year() * 12 + p.Month(); };
    // Year * 12 + month puts months on one scale across years: December 2023 gives 24288 and
    // January 2024 gives 24289, so that range passes. Equal months pass too; an end before the
    // start is refused.
    if (month(period.dpEnd) < month(period.dpStart)) {
        ui::MsgBox(kPeriodMessage, ui::vbOKOnly | ui::vbExclamation, "Report Period");
        return;
    }
    Generate(buttons, [&] {
        ShowReport<print::frmView2>(16, [&](print::frmView2& v) {
            v.StartDate = MonthText(period.dpStart);
            v.EndDate = MonthText(period.dpEnd);
            v.MedicType = type.Number();
            v.Agency = type.Name();
        });
    });
}

} // namespace reports
