/*
 * Rebuilds a quality-objective table month by month for a chosen span and prints a report from it.
 * Months turns the two picker dates into a list of first days; cmdGenerate_Click makes one stored
 * procedure call per entry and moves the progress bar with each. Printing takes no dates from the
 * pickers, so what it shows depends on the last committed rebuild.
 */
#include "statistics/frmGenerateQO.h"

#include "app/Components.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "print/frmView.h"

namespace statistics {

namespace {
constexpr int kShortHeight = 3345; // the progress bar out of view
constexpr int kTallHeight = 3735;  // the progress bar in view while generating
} // namespace

frmGenerateQO::frmGenerateQO() : ReportParameterFrame("frmGenerateQO") {
    Caption("Form1");
    Width(5400);
    Height(kShortHeight);
    StartUpPosition(2);
    Label1.Caption("Start Month");
    Label1.Move(240, 300, 1335, 255);
    dtpStartDate.Move(1680, 240, 2295, 315);
    Label2.Caption("End Month");
    Label2.Move(240, 780, 1335, 255);
    dtpEndDate.Move(1680, 720, 2295, 315);
    for (ui::DatePicker* p : {&dtpStartDate, &dtpEndDate}) {
        p->Format(ui::dtpCustom);
        p->CustomFormat("MM/dd/yyyy"); // any day of the month: typed as digits
    }
    fra1.Move(120, 1320, 5040, 1335);
    cmdGenerate.Caption("GENERATE");
    cmdGenerate.Move(240, 360, 1455, 615);
    cmdPrint.Caption("PRINT");
    cmdPrint.Move(1800, 360, 1455, 615);
    cmdClose.Caption("EXIT");
    cmdClose.Move(3360, 360, 1455, 615);
    pb1.Move(120, 2940, 5040, 255); // below the window's short height
    cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmGenerateQO::Form_Load() {
    const rt::DateTime now = rt::DateTime::Now();
    dtpStartDate.Value(now);
    dtpEndDate.Value(now);
    pb1.Min(0);
    pb1.Max(10000);
    pb1.Value(0);
    Height(kShortHeight);
}

std::vector<rt::DateTime> frmGenerateQO::Months(rt::DateTime start, rt::DateTime end) {
    // Each date becomes a running month number, year * 12 + month - 1, so a span over New Year
    // needs no special case. November 2023 to February 2024 gives 24286 to 24289; 24288 turns back
    // into 2024 and 0 + 1, January. The day is dropped, so 20 March to 5 March still yields one
    // month.
    const int first = start.Year() * 12 + start.Month() - 1, last = end.Year() * 12 + end.Month() - 1;
    std::vector<rt::DateTime> months;
    for (int m = first; m <= last; ++m)
        months.push_back(rt::DateTime::FromParts(m / 12, m % 12 + 1, 1));
    return months;
}

void frmGenerateQO::cmdGenerate_Click() {
    const auto months = Months(dtpStartDate.Value(), dtpEndDate.Value());
    if (months.empty()) {
        ui::MsgBox("The end month is before the start month.", ui::vbOKOnly | ui::vbExclamation, "PLEASE CHECK");
        return;
    }
    Height(kTallHeight);
    pb1.Max(static_cast<double>(months.size()));
    pb1.Value(0);
    Generate({&cmdGenerate, &cmdPrint, &cmdClose}, [&] {
        db::Connection& c = app::Connection();
        db::Transaction t(c);
        // The delete has no condition, so months outside the new span go too; it shares the
        // transaction with the calls that refill the table.
        c.Execute("Delete Medicare..tbmedQO");
        for (const rt::DateTime& m : months) {
            c.Execute("Medicare..MedicRep_GenerateQualityObjective " + db::Quote(rt::Format(m, "MM/dd/yyyy")));
            pb1.Value(pb1.Value() + 1);
        }
        t.Commit();
    });
    // Reached whether or not the work ran to its end, since the result of Generate is not looked
    // at.
    Height(kShortHeight);
}

void frmGenerateQO::cmdPrint_Click() {
    Generate({&cmdGenerate, &cmdPrint, &cmdClose}, [this] { ShowReport<print::frmView>(51); });
}

} // namespace statistics
