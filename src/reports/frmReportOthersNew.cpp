/*
 * Runs one period dialog for fifteen deduction and receivable reports, told apart by ReportType.
 * Form_Load already reads that number for the caption and the member type box, so it has to be set
 * before the window loads. On Generate the handler checks the number and the period, then
 * branches: 1 to 6 fill work rows, show them and delete them, while 7 to 15 only hand their
 * choices to a viewer.
 */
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
    type.Lay({120, 60, 3015, 735}, 120, 2775);
    period.Lay("&Report Period", {3240, 60, 2895, 1095}, 120, 495, 660, 2055);
    buttons.Lay("Generate Report", {120, 900, 1455, 435}, {1680, 900, 1455, 435}, {120, 1500, 6015, 1095});

    buttons.cmdGenerate.Click = [this] { cmdGenerate_Click(); };
}

void frmReportOthersNew::Form_Load() {
    // The last figure repeats the Height set in the constructor, so a change of layout has to
    // touch both.
    LoadDescription(buttons, 1905, 3165);
    period.Start();
    type.Fill();
    // The box is filled for every variant but opened only for 12 and 15, the two that pass
    // type.Number() to their viewer.
    type.Frame.Enabled(ReportType == 12 || ReportType == 15);
    // A number without a case keeps the caption set by the constructor.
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
    const int16_t variant = ReportType;
    // Keeps the number within the tables below: fills is indexed from it with no further check on
    // the lower end.
    if (variant < 1 || variant > 15) return;
    if (!period.IsSound()) return;
    // The aging by year ages one calendar year: a period over two would print the last one only.
    if (variant == 15 && period.dpStart.Year() != period.dpEnd.Year()) {
        // The test compares years, not lengths: 31 December to 1 January is refused though it
        // covers two days, while 1 January to 31 December of one year passes.
        ui::MsgBox(kOneYearMessage, ui::vbOKOnly | ui::vbExclamation, "Report Period");
        return;
    }
    // Taken once, so that the fill statement and the viewer work on the same period text.
    const std::string start = period.StartText(), end = period.EndText();
    auto setPeriod = [&](print::frmView& v) {
        v.StartDate = start;
        v.EndDate = end;
    };
    Generate(buttons, [&] {
        if (variant <= 6) {
            // Indexed by variant - 1, so variant 4 takes the fourth entry, the OP procedure.
            // Variants 1 and 2, 3 and 5, and 4 and 6 share a fill; the viewer tells them apart by
            // the ReportType it gets.
            static const char* const fills[] = {"Medicare..MedicRep_DailyMedicareNew", "Medicare..MedicRep_DailyMedicareNew",
                                                "Medicare..MedicRep_IPDailyMedicareNew", "Medicare..MedicRep_OPDailyMedicareNew",
                                                "Medicare..MedicRep_IPDailyMedicareNew", "Medicare..MedicRep_OPDailyMedicareNew"};
            const std::string employee = app::EmployeeCode();
            Fill(std::string(fills[variant - 1]) + " " + Arguments({start, end, employee}));
            ShowReport<print::frmView>(29, [&](print::frmView& v) {
                v.UserID = employee;
                setPeriod(v);
                v.ReportType = variant;
            });
            // Has to follow ShowReport: it names the same employee as the fill, and run earlier it
            // would take away the rows the report is to print. The return then leaves only this
            // lambda, past the switch for the other variants.
            Fill("Medicare..MedicRep_DeleteDailyMedicare " + Arguments({employee}));
            return;
        }
        switch (variant) {
        case 7:
            // The payment summary reads the member type too: every member type.
            ShowReport<print::frmView>(13, [&](print::frmView& v) {
                setPeriod(v);
                v.ReportType = 7;
                v.MedicType = "0";
                v.Agency = "ALL";
            });
            break;
        case 8:
            ShowReport<print::frmView2>(10, [&](print::frmView2& v) {
                setPeriod(v);
                v.Title = "Claims Payment Performance";
            });
            break;
        case 9:
        case 10:
        case 11: {
            static const char* const titles[] = {"UNPAID REPORT BY DISCHARGED DATE", "UNDERPAID REPORT BY DISCHARGED DATE",
                                                 "UNALLOCATED PAYMENT REPORT"};
            ShowReport<print::frmView2>(11, [&](print::frmView2& v) {
                // The viewer counts these three from 1 and the titles from 0: variant 10 goes out
                // as ReportType 2 with titles[1], the underpaid one.
                v.ReportType = static_cast<int16_t>(variant - 8);
                setPeriod(v);
                v.Title = titles[variant - 9];
            });
            break;
        }
        case 12:
            ShowReport<print::frmView2>(18, [&](print::frmView2& v) {
                setPeriod(v);
                v.Title = "REPORT ON UNCLAIMED REFUNDS";
                v.MedicType = type.Number();
            });
            break;
        case 13:
            ShowReport<print::frmView2>(27, [&](print::frmView2& v) {
                setPeriod(v);
                v.Title = "UNPRINTED CLAIM FORM 2";
            });
            break;
        case 14:
            ShowReport<print::frmView3>(11, [&](print::frmView3& v) {
                setPeriod(v);
                v.Title = "UNPAID CLAIMS REPORT(New Format)";
            });
            break;
        case 15:
            ShowReport<print::frmView3>(17, [&](print::frmView3& v) {
                v.ReportType = 1;
                setPeriod(v);
                // Either date would give the same year, since the check before Generate has
                // refused a period over two.
                v.strYear = static_cast<int16_t>(period.dpEnd.Value().Year());
                v.MemberType = type.Number();
                v.Title = "AGING BY YEAR";
            });
            break;
        default:
            break;
        }
    });
}

} // namespace reports
