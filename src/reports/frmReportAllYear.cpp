/*
 * Lets the person pick a year and opens one of two yearly reports for it. ReportType must be set
 * before the window loads, since it picks the caption there and the report when Generate is
 * clicked.
 */
#include "reports/frmReportAllYear.h"

#include <string>

#include "platform/runtime/Convert.h"
#include "print/frmView.h"

namespace reports {

frmReportAllYear::frmReportAllYear() : ReportParameterFrame("frmReportAllYear") {
    Caption("Aging Report ( All )");
    Width(3975);
    Height(4605);
    year.Lay({120, 60, 3615, 735});
    buttons.Lay("&Generate Report", {120, 960, 1755, 495}, {1980, 960, 1755, 495}, {120, 2040, 3615, 1935});

    buttons.cmdGenerate.Click = [this] { cmdGenerate_Click(); };
}

void frmReportAllYear::Form_Load() {
    LoadDescription(buttons, 2540, 4605);
    year.Start(rt::Now());
    Caption(ReportType == 2 ? "DOH Yearly Report" : "Aging Report ( All )");
}

void frmReportAllYear::cmdGenerate_Click() {
    const int chosen = year.Year();
    Generate(buttons, [&] {
        if (ReportType == 2) {
            // The DOH report covers the whole chosen year, never the period an earlier report left.
            ShowReport<print::frmView>(20, [&](print::frmView& v) {
                v.ReportDate = DateText(year.dpYear);
                // The year alone sets both ends: 2024 gives 01/01/2024 to 12/31/2024, whatever day
                // the picker holds.
                v.StartDate = "01/01/" + std::to_string(chosen);
                v.EndDate = "12/31/" + std::to_string(chosen);
            });
            // This leaves only the body, so Generate still restores the buttons and pointer;
            // without it the aging report would open as well.
            return;
        }
        ShowReport<print::frmView>(10, [&](print::frmView& v) {
            v.ReportType = ReportType;
            v.YearNumber = static_cast<int16_t>(chosen);
        });
    });
}

} // namespace reports
