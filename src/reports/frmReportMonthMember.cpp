#include "reports/frmReportMonthMember.h"

#include "print/frmView2.h"

namespace reports {

namespace {

// The months as the report takes them: "mm/yyyy".
std::string MonthText(const ui::DatePicker& p) {
    return ui::DatePicker::FormatDate(p.Value(), "MM/yyyy");
}

} // namespace

frmReportMonthMember::frmReportMonthMember() : ReportParameterFrame("frmReportMonthMember") {
    Caption("Monthly Receivable");
    Width(5415);
    Height(4755);
    Frame3.Caption("Type");
    Frame3.Move(120, 60, 5055, 735);
    cmbType.Move(240, 300, 4575, 315);
    Period.Caption("&Report Period");
    Period.Move(120, 840, 3375, 1095);
    Label1.Caption("From");
    Label1.Move(120, 330, 495, 255);
    dpStart.Move(720, 270, 1695, 315);
    dpStart.Format(ui::dtpCustom);
    dpStart.CustomFormat("MM/yyyy");
    Label2.Caption("To");
    Label2.Move(120, 690, 495, 255);
    dpEnd.Move(720, 630, 1695, 315);
    dpEnd.Format(ui::dtpCustom);
    dpEnd.CustomFormat("MM/yyyy");
    Frame2.Move(3600, 840, 1575, 1095);
    Animation1.Move(120, 240, 1335, 735);
    cmdGenerate.Caption("&Generate");
    cmdGenerate.Move(120, 2100, 2535, 495);
    cmdClose.Caption("&Close");
    cmdClose.Move(2760, 2100, 2415, 495);
    frmDescription.Caption("Report Name");
    frmDescription.Move(120, 2760, 5055, 1455);
    txtDescription.Move(120, 240, 4815, 1095);
    txtDescription.MultiLine(true);
    txtDescription.Locked(true);

    // A member type is picked from the list: typed text would name none.
    PickOnly(cmbType);
    cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmReportMonthMember::Form_Load() {
    LoadDescription(frmDescription, txtDescription, 3315, 4755);
    FillMemberTypes(cmbType);
    StartPeriod(dpStart, dpEnd);
    Animation1.Open(print::frmView::ProgramFolder() + "/i_icon.avi");
}

void frmReportMonthMember::cmdGenerate_Click() {
    // The months count, not their days: March 20 to March 1 is the month of March.
    const auto month = [](const ui::DatePicker& p) { return p.Year() * 12 + p.Month(); };
    if (month(dpEnd) < month(dpStart)) {
        ui::MsgBox(kPeriodMessage, ui::vbOKOnly | ui::vbExclamation, "Report Period");
        return;
    }
    Generate({&cmdGenerate, &cmdClose}, [&] {
        ShowReport<print::frmView2>(16, [&](print::frmView2& v) {
            v.StartDate = MonthText(dpStart);
            v.EndDate = MonthText(dpEnd);
            v.MedicType = MemberTypeNumber(cmbType);
            v.Agency = MemberTypeName(cmbType);
        });
    });
}

} // namespace reports
