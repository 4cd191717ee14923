#include "reports/frmReportRangeWithDoc.h"

#include "print/frmView.h"
#include "reports/DoctorChoice.h"

namespace reports {

frmReportRangeWithDoc::frmReportRangeWithDoc() : ReportParameterFrame("frmReportRangeWithDoc") {
    Caption("Medicare ");
    Width(5655);
    Height(4080);
    Period.Caption("&Report Period");
    Period.Move(120, 60, 5295, 1575);
    Label1.Caption("From");
    Label1.Move(120, 330, 495, 255);
    dpStart.Move(720, 270, 1935, 315);
    Label2.Caption("To");
    Label2.Move(2760, 330, 375, 255);
    dpEnd.Move(3180, 270, 1935, 315);
    Label3.Caption("Dr.");
    Label3.Move(120, 810, 495, 255);
    txtDoctorID.Move(720, 750, 975, 315);
    cmdDoctor.Caption("...");
    cmdDoctor.Move(1740, 750, 375, 315);
    txtDoctor.Move(720, 1140, 4395, 315);
    txtDoctor.Locked(true);
    cmdGenerate.Caption("Generate Report");
    cmdGenerate.Move(120, 1800, 2595, 495);
    cmdClose.Caption("&Close");
    cmdClose.Move(2820, 1800, 2595, 495);
    frmDescription.Caption("Report Name");
    frmDescription.Move(120, 2460, 5295, 1095);
    txtDescription.Move(120, 240, 5055, 735);
    txtDescription.MultiLine(true);
    txtDescription.Locked(true);

    cmdDoctor.Click = [this] { ChooseDoctor(txtDoctorID, txtDoctor, dpEnd); };
    txtDoctorID.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        ChooseDoctor(txtDoctorID, txtDoctor, dpEnd);
    };
    dpStart.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        cmdGenerate.SetFocus();
    };
    cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmReportRangeWithDoc::Form_Load() {
    LoadDescription(frmDescription, txtDescription, 2790, 4080);
    StartPeriod(dpStart, dpEnd);
    if (ReportType == 1) Caption("Doctors Report");
}

void frmReportRangeWithDoc::cmdGenerate_Click() {
    if (ReportType != 1 || txtDoctorID.Text().empty()) return;
    if (!PeriodIsSound(dpStart, dpEnd) || !DoctorIsShown(txtDoctorID, txtDoctor)) return;
    Generate({&cmdGenerate, &cmdClose}, [&] {
        ShowReport<print::frmView>(31, [&](print::frmView& v) {
            v.CompanyID = txtDoctorID.Text();
            v.StartDate = DateText(dpStart);
            v.EndDate = DateText(dpEnd);
        });
    });
}

} // namespace reports
