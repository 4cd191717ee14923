#include "reports/frmReportNew.h"

#include "print/frmView.h"
#include "reports/PatientTypeChoice.h"

namespace reports {

frmReportNew::frmReportNew() : ReportParameterFrame("frmReportNew") {
    Caption("Report");
    Width(4335);
    Height(6855);
    chkViewAll.Caption("View All Member Type");
    chkViewAll.ForeColor(0x0000FF);
    chkViewAll.Move(240, 120, 2895, 255);
    Frame1.Caption("Type");
    Frame1.Move(120, 420, 3975, 735);
    cmbType.Move(240, 300, 3615, 315);
    Period.Caption("Period");
    Period.Move(120, 1200, 3975, 1095);
    Label1.Caption("From");
    Label1.Move(240, 330, 615, 255);
    dpStart.Move(960, 270, 2055, 315);
    Label2.Caption("To");
    Label2.Move(240, 690, 615, 255);
    dpEnd.Move(960, 630, 2055, 315);
    Frame2.Caption("Patient Type");
    Frame2.Move(120, 2340, 3975, 735);
    cmbPatientType.Move(240, 300, 3615, 315);
    cmdGenerate.Caption("&Generate Report");
    cmdGenerate.Move(120, 3240, 1935, 495);
    cmdClose.Caption("&Close");
    cmdClose.Move(2160, 3240, 1935, 495);
    frmDescription.Caption("Report Name");
    frmDescription.Move(120, 4560, 3975, 1695);
    txtDescription.Move(120, 240, 3735, 1335);
    txtDescription.MultiLine(true);
    txtDescription.Locked(true);

    PickOnly(cmbType);
    LockTypeWhileViewAll(chkViewAll, Frame1);
    cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmReportNew::Form_Load() {
    LoadDescription(frmDescription, txtDescription, 4665, 6855);
    FillMemberTypes(cmbType);
    StartPeriod(dpStart, dpEnd);
    FillPatientTypes(cmbPatientType);
}

void frmReportNew::cmdGenerate_Click() {
    if (!PeriodIsSound(dpStart, dpEnd) || !PossibleBenefitScopeIsSound(cmbPatientType, chkViewAll)) return;
    const std::string code = PossibleBenefitCode(cmbPatientType.ListIndex(), chkViewAll.Value() == ui::vbChecked);
    Generate({&cmdGenerate, &cmdClose}, [&] {
        ShowReport<print::frmView>(53, [&](print::frmView& v) {
            v.Title = code;
            v.StartDate = DateText(dpStart);
            v.EndDate = DateText(dpEnd);
            v.MedicType = MemberTypeNumber(cmbType);
        });
    });
}

} // namespace reports
