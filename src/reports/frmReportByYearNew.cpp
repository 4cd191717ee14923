/*
 * Collects one member type or all, a patient type and a year, and opens report 53 for the whole of
 * that year. The choices are checked first and then folded into one code, which travels in the
 * viewer's Title.
 */
#include "reports/frmReportByYearNew.h"

#include "platform/runtime/Convert.h"
#include "print/frmView.h"
#include "reports/PatientTypeChoice.h"

namespace reports {

frmReportByYearNew::frmReportByYearNew() : ReportParameterFrame("frmReportByYearNew") {
    Caption("Form1");
    Width(4215);
    Height(6075);
    type.Lay(120, 120, {120, 420, 3855, 735}, 120, 3615);
    Period.Caption("Period");
    Period.Move(120, 1200, 3855, 735);
    Label1.Caption("From");
    Label1.Move(120, 330, 615, 255);
    dpStart.Move(840, 270, 1935, 315);
    patient.Lay({120, 1980, 3855, 735}, 120, 3615);
    buttons.Lay("&Generate Report", {120, 2880, 1875, 495}, {2100, 2880, 1875, 495}, {120, 3720, 3855, 1815});

    buttons.cmdGenerate.Click = [this] { cmdGenerate_Click(); };
}

void frmReportByYearNew::Form_Load() {
    LoadDescription(buttons, 4380, 6075);
    type.Fill();
    patient.Fill();
    const rt::DateTime today = rt::Today();
    // With today as the latest date, a future year cannot be picked.
    dpStart.MaxDate(today);
    dpStart.Value(today);
}

void frmReportByYearNew::cmdGenerate_Click() {
    if (!PossibleBenefitScopeIsSound(patient.cmbPatientType, type.chkViewAll)) return;
    // Every member type has codes of its own ("4" to "6"), as the possible-benefit window sends them.
    const std::string code = PossibleBenefitCode(patient.Index(), type.ViewAll());
    const std::string year = std::to_string(dpStart.Year());
    Generate(buttons, [&] {
        ShowReport<print::frmView>(53, [&](print::frmView& v) {
            v.Title = code;
            // Only the year of the picked date counts: May 17, 2023 gives 01/01/2023 to
            // 12/31/2023.
            v.StartDate = "01/01/" + year;
            v.EndDate = "12/31/" + year;
            v.MedicType = type.Number();
        });
    });
}

} // namespace reports
