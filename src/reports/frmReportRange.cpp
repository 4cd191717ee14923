/*
 * Asks for a period, starting with both dates on the server's day, and opens one of two export
 * reports for it. WhatReport picks the report and is read only when OK is clicked.
 */
#include "reports/frmReportRange.h"

#include "app/Shared.h"

namespace reports {

frmReportRange::frmReportRange() : ReportParameterFrame("frmReportRange") {
    Caption("Form1");
    Width(3975);
    Height(2025);
    Label1.Caption("From");
    Label1.Move(240, 300, 615, 255);
    dtpStartDate.Move(960, 240, 2655, 315);
    Label2.Caption("To");
    Label2.Move(240, 720, 615, 255);
    dptEndDate.Move(960, 660, 2655, 315);
    cmdOk.Caption("&OK");
    cmdOk.Move(960, 1140, 1275, 435);
    cmdCancel.Caption("&Cancel");
    cmdCancel.Move(2340, 1140, 1275, 435);

    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { Unload(); };
}

void frmReportRange::Form_Load() {
    // The server's day, without its time.
    const rt::DateTime day = app::Shared().ServerDate.DatePart();
    dtpStartDate.Value(day);
    dptEndDate.Value(day);
}

void frmReportRange::cmdOk_Click() {
    // "1" gives report 38 and "2" gives 39; with any other text the number stays empty and OK ends
    // without a message, before the dates are checked.
    const std::string number = WhatReport == "1" ? "38" : WhatReport == "2" ? "39" : "";
    if (number.empty()) return;
    if (!PeriodIsSound(dtpStartDate, dptEndDate)) return;
    Generate({&cmdOk, &cmdCancel}, [&] {
        ShowExportReport(number, [&](print::frmViewExport& v) {
            v.StartDate = DateText(dtpStartDate);
            v.EndDate = DateText(dptEndDate);
        });
    });
}

} // namespace reports
