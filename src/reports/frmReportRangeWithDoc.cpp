/*
 * Prints report 31 for one doctor over a period. The doctor is chosen by the button or by Enter in
 * the ID box, both through ChooseDoctor, and Generate goes on only when an ID is present, the
 * period is sound and DoctorIsShown agrees.
 */
#include "reports/frmReportRangeWithDoc.h"

#include "print/frmView.h"
#include "reports/DoctorChoice.h"

namespace reports {

frmReportRangeWithDoc::frmReportRangeWithDoc() : ReportParameterFrame("frmReportRangeWithDoc") {
    Caption("Medicare ");
    Width(5655);
    Height(4080);
    period.Lay("&Report Period", {120, 60, 5295, 1575}, 120, 495, 720, 1935);
    // These two moves come after Lay so that their positions are the ones that stand.
    period.Label2.Move(2760, 330, 375, 255);
    period.dpEnd.Move(3180, 270, 1935, 315);
    Label3.Caption("Dr.");
    Label3.Move(120, 810, 495, 255);
    txtDoctorID.Move(720, 750, 975, 315);
    cmdDoctor.Caption("...");
    cmdDoctor.Move(1740, 750, 375, 315);
    txtDoctor.Move(720, 1140, 4395, 315);
    txtDoctor.Locked(true);
    buttons.Lay("Generate Report", {120, 1800, 2595, 495}, {2820, 1800, 2595, 495}, {120, 2460, 5295, 1095});

    cmdDoctor.Click = [this] { ChooseDoctor(txtDoctorID, txtDoctor, period.dpEnd); };
    txtDoctorID.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        // The key is set to 0 so that Enter is used up here and serves only to start the choice.
        KeyAscii = 0;
        ChooseDoctor(txtDoctorID, txtDoctor, period.dpEnd);
    };
    period.dpStart.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        buttons.cmdGenerate.SetFocus();
    };
    buttons.cmdGenerate.Click = [this] { cmdGenerate_Click(); };
}

void frmReportRangeWithDoc::Form_Load() {
    LoadDescription(buttons, 2790, 4080);
    period.Start();
    if (ReportType == 1) Caption("Doctors Report");
}

void frmReportRangeWithDoc::cmdGenerate_Click() {
    // Only ReportType 1 has a report; another number or an empty ID ends the click without a
    // message.
    if (ReportType != 1 || txtDoctorID.Text().empty()) return;
    if (!period.IsSound() || !DoctorIsShown(txtDoctorID, txtDoctor)) return;
    Generate(buttons, [&] {
        ShowReport<print::frmView>(31, [&](print::frmView& v) {
            // The viewer's CompanyID field carries the doctor's ID for this report.
            v.CompanyID = txtDoctorID.Text();
            v.StartDate = period.StartText();
            v.EndDate = period.EndText();
        });
    });
}

} // namespace reports
