/*
 * Collects a member type, a period and a patient type, and turns them into the inputs of report
 * 53. Form_Load fills the blocks that cmdGenerate_Click later reads. The click checks the period
 * and the patient scope first, and an unsound choice returns without opening the viewer.
 */
#include "reports/frmReportNew.h"

#include "print/frmView.h"
#include "reports/PatientTypeChoice.h"

namespace reports {

frmReportNew::frmReportNew() : ReportParameterFrame("frmReportNew") {
    Caption("Report");
    Width(4335);
    Height(6855);
    type.Lay(240, 120, {120, 420, 3975, 735}, 240, 3615);
    period.Lay("Period", {120, 1200, 3975, 1095}, 240, 615, 960, 2055);
    patient.Lay({120, 2340, 3975, 735}, 240, 3615);
    buttons.Lay("&Generate Report", {120, 3240, 1935, 495}, {2160, 3240, 1935, 495}, {120, 4560, 3975, 1695});

    buttons.cmdGenerate.Click = [this] { cmdGenerate_Click(); };
}

void frmReportNew::Form_Load() {
    LoadDescription(buttons, 4665, 6855);
    type.Fill();
    period.Start();
    patient.Fill();
}

void frmReportNew::cmdGenerate_Click() {
    if (!period.IsSound() || !PossibleBenefitScopeIsSound(patient.cmbPatientType, type.chkViewAll)) return;
    // One code joins the patient-type position and the view-all tick; it travels to the viewer in
    // Title.
    const std::string code = PossibleBenefitCode(patient.Index(), type.ViewAll());
    Generate(buttons, [&] {
        ShowReport<print::frmView>(53, [&](print::frmView& v) {
            v.Title = code;
            v.StartDate = period.StartText();
            v.EndDate = period.EndText();
            v.MedicType = type.Number();
        });
    });
}

} // namespace reports
