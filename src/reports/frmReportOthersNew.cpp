#include "reports/frmReportOthersNew.h"

#include <string>

#include "app/Shared.h"
#include "print/frmView.h"
#include "print/frmView2.h"
#include "print/frmView3.h"

namespace reports {

frmReportOthersNew::frmReportOthersNew() : ReportParameterFrame("frmReportOthersNew") {
    Caption("Medicare Logbook");
    Width(6270);
    Height(3165);
    Frame1.Caption("Type");
    Frame1.Move(120, 60, 3015, 735);
    cmbType.Move(120, 300, 2775, 315);
    Period.Caption("&Report Period");
    Period.Move(3240, 60, 2895, 1095);
    Label1.Caption("From");
    Label1.Move(120, 330, 495, 255);
    dpStart.Move(660, 270, 2055, 315);
    Label2.Caption("To");
    Label2.Move(120, 690, 495, 255);
    dpEnd.Move(660, 630, 2055, 315);
    cmdGenerate.Caption("Generate Report");
    cmdGenerate.Move(120, 900, 1455, 435);
    cmdClose.Caption("&Close");
    cmdClose.Move(1680, 900, 1455, 435);
    frmDescription.Caption("Report Name");
    frmDescription.Move(120, 1500, 6015, 1095);
    txtDescription.Move(120, 240, 5775, 735);
    txtDescription.MultiLine(true);
    txtDescription.Locked(true);

    // A member type is picked from the list: typed text would name none.
    PickOnly(cmbType);
    cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmReportOthersNew::Form_Load() {
    LoadDescription(frmDescription, txtDescription, 1905, 3165);
    StartPeriod(dpStart, dpEnd);
    FillMemberTypes(cmbType);
    Frame1.Enabled(ReportType == 12 || ReportType == 15);
    switch (ReportType) {
    case 1: Caption("Medicare Deductions/Claims"); break;
    case 8: Caption("Claims Payment Performance"); break;
    case 9: Caption("UNPAID REPORT BY DISCHARGED DATE"); break;
    case 10: Caption("UNDERPAID REPORT BY DISCHARGED DATE"); break;
    case 11: Caption("UNALLOCATED PAYMENT REPORT"); break;
    case 12: Caption("REPORT ON UNCLAIMED REFUNDS"); break;
    default: break;
    }
}

void frmReportOthersNew::cmdGenerate_Click() {
    const int16_t type = ReportType;
    if (type < 1 || type > 15) return;
    if (!PeriodIsSound(dpStart, dpEnd)) return;
    // The aging by year ages one calendar year: a period over two would print the last one only.
    if (type == 15 && dpStart.Year() != dpEnd.Year()) {
        ui::MsgBox(kOneYearMessage, ui::vbOKOnly | ui::vbExclamation, "Report Period");
        return;
    }
    const std::string start = DateText(dpStart), end = DateText(dpEnd);
    auto period = [&](print::frmView& v) {
        v.StartDate = start;
        v.EndDate = end;
    };
    Generate({&cmdGenerate, &cmdClose}, [&] {
        if (type <= 6) {
            static const char* const fills[] = {"Medicare..MedicRep_DailyMedicareNew", "Medicare..MedicRep_DailyMedicareNew",
                                                "Medicare..MedicRep_IPDailyMedicareNew", "Medicare..MedicRep_OPDailyMedicareNew",
                                                "Medicare..MedicRep_IPDailyMedicareNew", "Medicare..MedicRep_OPDailyMedicareNew"};
            const std::string employee = app::EmployeeCode();
            Fill(std::string(fills[type - 1]) + " " + Arguments({start, end, employee}));
            ShowReport<print::frmView>(29, [&](print::frmView& v) {
                v.UserID = employee;
                period(v);
                v.ReportType = type;
            });
            Fill("Medicare..MedicRep_DeleteDailyMedicare " + Arguments({employee}));
            return;
        }
        switch (type) {
        case 7:
            // The payment summary reads the member type too: every member type.
            ShowReport<print::frmView>(13, [&](print::frmView& v) {
                period(v);
                v.ReportType = 7;
                v.MedicType = "0";
                v.Agency = "ALL";
            });
            break;
        case 8:
            ShowReport<print::frmView2>(10, [&](print::frmView2& v) {
                period(v);
                v.Title = "Claims Payment Performance";
            });
            break;
        case 9:
        case 10:
        case 11: {
            static const char* const titles[] = {"UNPAID REPORT BY DISCHARGED DATE", "UNDERPAID REPORT BY DISCHARGED DATE",
                                                 "UNALLOCATED PAYMENT REPORT"};
            ShowReport<print::frmView2>(11, [&](print::frmView2& v) {
                v.ReportType = static_cast<int16_t>(type - 8);
                period(v);
                v.Title = titles[type - 9];
            });
            break;
        }
        case 12:
            ShowReport<print::frmView2>(18, [&](print::frmView2& v) {
                period(v);
                v.Title = "REPORT ON UNCLAIMED REFUNDS";
                v.MedicType = MemberTypeNumber(cmbType);
            });
            break;
        case 13:
            ShowReport<print::frmView2>(27, [&](print::frmView2& v) {
                period(v);
                v.Title = "UNPRINTED CLAIM FORM 2";
            });
            break;
        case 14:
            ShowReport<print::frmView3>(11, [&](print::frmView3& v) {
                period(v);
                v.Title = "UNPAID CLAIMS REPORT(New Format)";
            });
            break;
        case 15:
            ShowReport<print::frmView3>(17, [&](print::frmView3& v) {
                v.ReportType = 1;
                period(v);
                v.strYear = static_cast<int16_t>(dpEnd.Value().Year());
                v.MemberType = MemberTypeNumber(cmbType);
                v.Title = "AGING BY YEAR";
            });
            break;
        default:
            break;
        }
    });
}

} // namespace reports
