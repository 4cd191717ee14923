/*
 * Asks for a month and opens one of four reports on it, chosen by ReportType. Loading sets the
 * picker to the current date, and OK turns the picked date into the values its viewer needs. Types
 * 1 and 2 pass a single date, while 3 and 4 pass the month's first and last day.
 */
#include "reports/frmReportByMonth.h"

#include "platform/runtime/Convert.h"
#include "print/frmView.h"
#include "print/frmView2.h"
#include "reports/OkCancelOptions.h"

namespace reports {

frmReportByMonth::frmReportByMonth() : ReportParameterFrame("frmReportByMonth") {
    Caption("Monthly Report");
    Width(3855);
    Height(2970);
    Label1.Caption("Report Month");
    Label1.Move(240, 240, 1215, 255);
    dtpReportMonth.Move(1560, 180, 1935, 315);
    dtpReportMonth.Format(ui::dtpCustom);
    // Only the month and year are displayed, but the value still carries a day, which OK passes on
    // for types 1 and 2.
    dtpReportMonth.CustomFormat("MM/yyyy");
    Line1.Points(120, 660, 3600, 660);
    SetUpOptions(*this, cmdOptions, 780, [this] { OK(); });
    description.Lay({120, 1320, 3495, 1095});
}

void frmReportByMonth::Form_Load() {
    dtpReportMonth.Value(rt::Now());
    LoadDescription(description, 1755, 2970);
    switch (ReportType) {
    case 1: Caption("Details of Monthly Transmittal"); break;
    case 2: Caption("Summary of Monthly Transmittal by Month of Discharged"); break;
    default: Caption("Monthly Report"); break;
    }
}

std::string frmReportByMonth::FirstDay(rt::DateTime d) {
    return DateText(rt::DateTime::FromParts(d.Year(), d.Month(), 1));
}

std::string frmReportByMonth::LastDay(rt::DateTime d) {
    // The last day is found as the day before the next month's first, so month lengths and leap
    // years need no table: February 2024 goes to 03/01/2024 and back to 02/29/2024. December has
    // to roll into January of the next year, as there is no month 13.
    const rt::DateTime next = d.Month() == 12 ? rt::DateTime::FromParts(d.Year() + 1, 1, 1)
                                              : rt::DateTime::FromParts(d.Year(), d.Month() + 1, 1);
    return DateText(next.AddDays(-1));
}

void frmReportByMonth::OK() {
    const rt::DateTime d = dtpReportMonth.Value();
    const std::string first = FirstDay(d), last = LastDay(d);
    const int16_t type = ReportType;
    // Any other type ends here, with no viewer opened.
    if (type < 1 || type > 4) return;
    Generate({&cmdOptions(0), &cmdOptions(1)}, [&] {
        if (type <= 2) {
            // The transmittal reports take the day picked, not the first of the month.
            ShowReport<print::frmView>(50, [&](print::frmView& v) {
                v.StartDate = DateText(d);
                v.ReportType = type;
            });
        } else if (type == 3) {
            ShowReport<print::frmView>(52, [&](print::frmView& v) {
                v.StartDate = first;
                v.EndDate = last;
            });
        } else {
            ShowReport<print::frmView2>(14, [&](print::frmView2& v) {
                v.StartDate = first;
                v.EndDate = last;
            });
        }
    });
}

} // namespace reports
