#include "reports/frmReportByYearNew.h"

#include "platform/runtime/Convert.h"
#include "print/frmView.h"
#include "reports/PatientTypeChoice.h"

namespace reports {

frmReportByYearNew::frmReportByYearNew() : ReportParameterFrame("frmReportByYearNew") {
    Caption("Form1");
    Width(4215);
    Height(6075);
    chkViewAll.Caption("View All Member Type");
    chkViewAll.ForeColor(0x0000FF);
    chkViewAll.Move(120, 120, 2895, 255);
    Frame1.Caption("Type");
    Frame1.Move(120, 420, 3855, 735);
    cmbType.Move(120, 300, 3615, 315);
    Period.Caption("Period");
    Period.Move(120, 1200, 3855, 735);
    Label1.Caption("From");
    Label1.Move(120, 330, 615, 255);
    dpStart.Move(840, 270, 1935, 315);
    Frame2.Caption("Patient Type");
    Frame2.Move(120, 1980, 3855, 735);
    cmbPatientType.Move(120, 300, 3615, 315);
    cmdGenerate.Caption("&Generate Report");
    cmdGenerate.Move(120, 2880, 1875, 495);
    cmdClose.Caption("&Close");
    cmdClose.Move(2100, 2880, 1875, 495);
    frmDescription.Caption("Report Name");
    frmDescription.Move(120, 3720, 3855, 1815);
    txtDescription.Move(120, 240, 3615, 1455);
    txtDescription.MultiLine(true);
    txtDescription.Locked(true);

    PickOnly(cmbType);
    LockTypeWhileViewAll(chkViewAll, Frame1);
    cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmReportByYearNew::Form_Load() {
    LoadDescription(frmDescription, txtDescription, 4380, 6075);
    FillMemberTypes(cmbType);
    FillPatientTypes(cmbPatientType);
    const rt::DateTime today = rt::Today();
    dpStart.MaxDate(today);
    dpStart.Value(today);
}

void frmReportByYearNew::cmdGenerate_Click() {
    if (!PossibleBenefitScopeIsSound(cmbPatientType, chkViewAll)) return;
    // Every member type has codes of its own ("4" to "6"), as the possible-benefit window sends them.
    const std::string code = PossibleBenefitCode(cmbPatientType.ListIndex(), chkViewAll.Value() == ui::vbChecked);
    const std::string year = std::to_string(dpStart.Year());
    Generate({&cmdGenerate, &cmdClose}, [&] {
        ShowReport<print::frmView>(53, [&](print::frmView& v) {
            v.Title = code;
            v.StartDate = "01/01/" + year;
            v.EndDate = "12/31/" + year;
            v.MedicType = MemberTypeNumber(cmbType);
        });
    });
}

} // namespace reports
