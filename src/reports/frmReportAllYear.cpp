#include "reports/frmReportAllYear.h"

#include <string>

#include "platform/runtime/Convert.h"
#include "print/frmView.h"

namespace reports {

frmReportAllYear::frmReportAllYear() : ReportParameterFrame("frmReportAllYear") {
    Caption("Aging Report ( All )");
    Width(3975);
    Height(4605);
    Frame2.Caption("Period");
    Frame2.Move(120, 60, 3615, 735);
    dpYear.Move(240, 300, 1335, 315);
    dpYear.Format(ui::dtpCustom);
    dpYear.CustomFormat("yyyy");
    cmdGenerate.Caption("&Generate Report");
    cmdGenerate.Move(120, 960, 1755, 495);
    cmdClose.Caption("&Close");
    cmdClose.Move(1980, 960, 1755, 495);
    frmDescription.Caption("Report Name");
    frmDescription.Move(120, 2040, 3615, 1935);
    txtDescription.Move(120, 240, 3375, 1575);
    txtDescription.MultiLine(true);
    txtDescription.Locked(true);

    cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmReportAllYear::Form_Load() {
    LoadDescription(frmDescription, txtDescription, 2540, 4605);
    const rt::DateTime now = rt::Now();
    dpYear.MaxDate(now);
    dpYear.Value(now);
    Caption(ReportType == 2 ? "DOH Yearly Report" : "Aging Report ( All )");
}

void frmReportAllYear::cmdGenerate_Click() {
    const int year = dpYear.Year();
    Generate({&cmdGenerate, &cmdClose}, [&] {
        if (ReportType == 2) {
            // The DOH report covers the whole chosen year, never the period an earlier report left.
            ShowReport<print::frmView>(20, [&](print::frmView& v) {
                v.ReportDate = DateText(dpYear);
                v.StartDate = "01/01/" + std::to_string(year);
                v.EndDate = "12/31/" + std::to_string(year);
            });
            return;
        }
        ShowReport<print::frmView>(10, [&](print::frmView& v) {
            v.ReportType = ReportType;
            v.YearNumber = static_cast<int16_t>(year);
        });
    });
}

} // namespace reports
