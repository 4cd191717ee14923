/*
 * Asks for a member type and a year and opens the main viewer on report 11 with both, passing the
 * window's ReportType on unchanged as the variant.
 */
#include "reports/frmReportByYear.h"

#include "app/Shared.h"
#include "print/frmView.h"

namespace reports {

frmReportByYear::frmReportByYear() : ReportParameterFrame("frmReportByYear") {
    Caption("Aging Report ( by Member Type )");
    Width(4395);
    Height(4860);
    type.Lay({120, 60, 4035, 735}, 240, 3555);
    year.Lay({120, 840, 4035, 735});
    buttons.Lay("&Generate Report", {120, 1740, 1995, 495}, {2160, 1740, 1995, 495}, {120, 2460, 4035, 1815});

    buttons.cmdGenerate.Click = [this] { cmdGenerate_Click(); };
}

void frmReportByYear::Form_Load() {
    LoadDescription(buttons, 3105, 4860);
    type.Fill();
    // The server's year is the last one there is.
    year.Start(app::Shared().ServerDate);
    // Replaces a caption that was set before the load.
    Caption("Aging Report ( by Member Type )");
}

void frmReportByYear::cmdGenerate_Click() {
    Generate(buttons, [&] {
        ShowReport<print::frmView>(11, [&](print::frmView& v) {
            v.ReportType = ReportType;
            // Narrowed to 16 bits, which holds years up to 32767.
            v.YearNumber = static_cast<int16_t>(year.Year());
            v.MedicType = type.Number();
        });
    });
}

} // namespace reports
