#include "reports/frmReportByYear.h"

#include "app/Shared.h"
#include "print/frmView.h"

namespace reports {

frmReportByYear::frmReportByYear() : ReportParameterFrame("frmReportByYear") {
    Caption("Aging Report ( by Member Type )");
    Width(4395);
    Height(4860);
    Frame1.Caption("Type");
    Frame1.Move(120, 60, 4035, 735);
    cmbType.Move(240, 300, 3555, 315);
    Frame2.Caption("Period");
    Frame2.Move(120, 840, 4035, 735);
    dpYear.Move(240, 300, 1335, 315);
    dpYear.Format(ui::dtpCustom);
    dpYear.CustomFormat("yyyy");
    cmdGenerate.Caption("&Generate Report");
    cmdGenerate.Move(120, 1740, 1995, 495);
    cmdClose.Caption("&Close");
    cmdClose.Move(2160, 1740, 1995, 495);
    frmDescription.Caption("Report Name");
    frmDescription.Move(120, 2460, 4035, 1815);
    txtDescription.Move(120, 240, 3795, 1455);
    txtDescription.MultiLine(true);
    txtDescription.Locked(true);

    PickOnly(cmbType);
    cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmReportByYear::Form_Load() {
    LoadDescription(frmDescription, txtDescription, 3105, 4860);
    FillMemberTypes(cmbType);
    // The server's year is the last one there is.
    const rt::DateTime server = app::Shared().ServerDate;
    dpYear.MaxDate(server);
    dpYear.Value(server);
    Caption("Aging Report ( by Member Type )");
}

void frmReportByYear::cmdGenerate_Click() {
    Generate({&cmdGenerate, &cmdClose}, [&] {
        ShowReport<print::frmView>(11, [&](print::frmView& v) {
            v.ReportType = ReportType;
            v.YearNumber = static_cast<int16_t>(dpYear.Year());
            v.MedicType = MemberTypeNumber(cmbType);
        });
    });
}

} // namespace reports
