/*
 * Takes one day and opens the report that the letter in ReportType stands for. OK checks the
 * letter, then picks the viewer, the report number and the fields that carry the day; for "C" it
 * first runs a stored procedure for that day.
 */
#include "reports/frmReportDate.h"

#include "platform/runtime/Convert.h"
#include "print/frmView.h"
#include "print/frmView3.h"
#include "reports/OkCancelOptions.h"

namespace reports {

frmReportDate::frmReportDate() : ReportParameterFrame("frmReportDate") {
    Caption("Report Date Entry");
    Width(3855);
    Height(3000);
    Label1.Caption("Report Date");
    Label1.Move(240, 240, 1215, 255);
    dtpReportDate.Move(1560, 180, 1935, 315);
    dtpReportDate.Format(ui::dtpCustom);
    dtpReportDate.CustomFormat("MM/dd/yyyy");
    Line1.Points(120, 660, 3600, 660);
    SetUpOptions(*this, cmdOptions, 780, [this] { OK(); });
    description.Lay({120, 1320, 3495, 1095});
}

void frmReportDate::Form_Load() {
    LoadDescription(description, 1740, 3000);
    dtpReportDate.Value(rt::Today());
    Caption(ReportType == "A" ? "Filed Medicare Claims" : "Report Date Entry");
}

void frmReportDate::OK() {
    const std::string day = DateText(dtpReportDate);
    const std::string& type = ReportType;
    // Lets through exactly one letter from A to F, so type[0] exists below and the default case
    // can only mean "F". An empty text or one such as "10" ends here without a message.
    if (type.size() != 1 || type[0] < 'A' || type[0] > 'F') return;
    Generate({&cmdOptions(0), &cmdOptions(1)}, [&] {
        switch (type[0]) {
        case 'A':
        case 'B':
            ShowReport<print::frmView>(42, [&](print::frmView& v) {
                v.StartDate = day;
                v.strtype = type == "A" ? "1" : "2";
            });
            break;
        case 'C':
            Fill("Patient_Data..sp_Adm_DailyDischarges " + Arguments({day}));
            ShowReport<print::frmView>(43, [&](print::frmView& v) { v.StartDate = day; });
            break;
        case 'D':
        case 'E':
            ShowReport<print::frmView>(67, [&](print::frmView& v) {
                // Both daily censuses are report 67 with a start and an end, so the one day is
                // given as both.
                v.ReportType = type == "D" ? 1 : 2;
                v.StartDate = day;
                v.EndDate = day;
            });
            break;
        default:
            ShowReport<print::frmView3>(12, [&](print::frmView3& v) { v.StartDate = day; });
            break;
        }
    });
}

} // namespace reports
