/*
 * Loads, edits and saves four grids of figures that belong to one exact pair of dates. Form_Load
 * lays out the grids, sets both dates to today and loads; a later change of either date loads
 * again and replaces what the grids held. A letter in TransType ties each row to its grid, and
 * saving writes the same letters back. Print checks the order of the dates and leaves the rest to
 * PrintPart of the base class, for which this class overrides CountsSound and
 * SaveStatisticsReport.
 */
#include "statistics/frmStatistics.h"

#include "app/Components.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "statistics/SectionGrid.h"

namespace statistics {

namespace {
const char* const kDeliveries = "TOTAL NUMBER OF DELIVERIES";
} // namespace

frmStatistics::frmStatistics() : MandatoryReportFrame("frmStatistics") {
    Caption("Mandatory Report ");
    Width(7860);
    Height(9180);
    StartUpPosition(2);
    LayOutPeriod(Frame1(0), Star(0), Star(1), dpStart, dpEndDate);
    const char* captions[] = {"&1. Total Number of Deliveries", "&2. Total Number of Ceasarian Cases",
                              "&3. Adverse Drug Reaction ( Top 5 Drugs )", "&4. Referrals"};
    ui::EditGrid* grids[] = {&geDelivery, &geCeasarian, &geAdverseDrug, &geReferrals};
    int top = 840;
    for (int i = 0; i < 4; ++i) {
        // Deliveries has a single line and gets the low frame. The tops run 840, 1860, 3960 and
        // 6060, each the last top plus height plus 60, which leaves 8160 for the check box and
        // buttons.
        const int height = i == 0 ? 960 : 2040;
        Frame1(i + 1).Caption(captions[i]);
        Frame1(i + 1).Move(120, top, 7500, height);
        grids[i]->Move(120, 240, 7260, height - 330);
        top += height + 60;
    }
    chkNewFormat.Caption("New Mandatory");
    chkNewFormat.Move(240, top + 120, 2000, 315);
    cmdFront.Caption("Generate &Front Part");
    cmdFront.Move(2700, top + 60, 2400, 435);
    cmdBack.Caption("Generate &Back Part");
    cmdBack.Move(5220, top + 60, 2400, 435);

    dpStart.Change = [this] { Reload(); };
    dpEndDate.Change = [this] { Reload(); };
    cmdFront.Click = [this] { Print(true); };
    cmdBack.Click = [this] { Print(false); };
}

void frmStatistics::Form_Load() {
    SetUpSectionGrid(geDelivery, " |NHIP |NONNHIP", 1, 0);
    // The label in column 0 is saved as the line's description, so the clerk may not type over it.
    geDelivery.ColLocked(0, true);
    geDelivery.TextMatrix(1, 0, kDeliveries);
    SetUpSectionGrid(geCeasarian, " |CEASARIAN CASE |NHIP |NONNHIP", 5, 5);
    SetUpSectionGrid(geAdverseDrug, " |NAME OF DRUG |NHIP |NONNHIP", 5, 5);
    SetUpSectionGrid(geReferrals, " |MOST COMMON REASONS FOR REFERRAL |NHIP |NONNHIP", 5, 5);
    chkNewFormat.Value(ui::vbChecked);
    const rt::DateTime today = rt::Today();
    // The grids are set up before the dates, because Reload does nothing until geDelivery has its
    // rows.
    dpStart.Value(today);
    dpEndDate.Value(today);
    Reload();
}

void frmStatistics::Reload() {
    // Loading writes to row 1, so the heading row and one line must exist.
    if (geDelivery.Rows() < 2) return; // not laid out yet
    Generate({&cmdFront, &cmdBack}, [this] { LoadMandatoryData(); });
}

void frmStatistics::LoadMandatoryData() {
    // Emptied first because the new period may give fewer rows than the last one showed.
    EmptyLines(geDelivery, 1);
    for (ui::EditGrid* g : {&geCeasarian, &geAdverseDrug, &geReferrals})
        EmptyLines(*g, 1);
    ReadingPeriod(DateText(dpStart), DateText(dpEndDate));
    auto rs = app::Connection().Open("Medic_GetMandatoryReportData " + db::Quote(DateText(dpStart)) + "," +
                                     db::Quote(DateText(dpEndDate)));
    int lines[3] = {0, 0, 0};
    ui::EditGrid* grids[3] = {&geCeasarian, &geAdverseDrug, &geReferrals};
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // A row without a type gets an empty code, matches no section and is passed over.
        const std::string code = rs.Fields("TransType").IsNull() ? std::string() : rs.Fields("TransType").Text();
        if (code == "A") {
            WriteLine(geDelivery, 1, 0, rt::Value(Apostrophes(rs.Fields("Description"))), rs.Fields("NHIP"), rs.Fields("NONNHIP"), Zero::Empty);
        } else if (code == "B" || code == "C" || code == "D") {
            const int k = code[0] - 'B';
            if (lines[k] == LineCount(*grids[k])) continue; // the section saves five lines
            WriteLine(*grids[k], ++lines[k], 1, rt::Value(Apostrophes(rs.Fields("Description"))), rs.Fields("NHIP"), rs.Fields("NONNHIP"),
                      Zero::Empty);
        }
    }
    // Emptying the grid cleared the label too; it is put back when no A row brought a description.
    if (geDelivery.TextMatrix(1, 0).empty()) geDelivery.TextMatrix(1, 0, kDeliveries);
}

void frmStatistics::SaveStatisticsReport() {
    const std::string start = DateText(dpStart), end = DateText(dpEndDate);
    ui::SetMousePointer(ui::vbHourglass);
    db::Connection& c = app::Connection();
    {
        // The delete and the new lines share one transaction, so the period's old lines are
        // replaced as a whole.
        db::Transaction t(c);
        // Both dates must match, so periods that merely overlap this one keep their lines.
        c.Execute("Delete tbMedStatisticsReport Where StartDate = " + db::Quote(start) + " and EndDate = " +
                  db::Quote(end));
        // Ends a cell edit still open, before the cells are read.
        geDelivery.EndEdit();
        SaveLine(c, start, end, 'A', geDelivery.TextMatrix(1, 0), geDelivery.TextMatrix(1, 1),
                 geDelivery.TextMatrix(1, 2), 1);
        const char codes[] = {'B', 'C', 'D'};
        ui::EditGrid* grids[] = {&geCeasarian, &geAdverseDrug, &geReferrals};
        for (int k = 0; k < 3; ++k) {
            grids[k]->EndEdit();
            // Row 0 holds the headings. Empty lines are passed on too, each with its row number as
            // the last argument.
            for (int r = 1; r <= LineCount(*grids[k]); ++r)
                SaveLine(c, start, end, codes[k], grids[k]->TextMatrix(r, 1), grids[k]->TextMatrix(r, 2),
                         grids[k]->TextMatrix(r, 3), r);
        }
        // Done on the same connection before Commit, so it belongs to the transaction that
        // replaces the lines.
        stamps_.Saved(c, db::StampedRecord::StatisticsReport(start, end));
        t.Commit();
    }
    ui::SetMousePointer(ui::vbDefault);
}

bool frmStatistics::CountsSound() {
    ui::EditGrid* grids[] = {&geDelivery, &geCeasarian, &geAdverseDrug, &geReferrals};
    // Frame 0 holds the period, hence i + 1. The namespace is spelled out because this method
    // hides the free function of the same name. Checking stops at the first unsound grid.
    for (int i = 0; i < 4; ++i)
        if (!statistics::CountsSound(*grids[i], SectionCaption(Frame1(i + 1)))) return false;
    return true;
}

void frmStatistics::Print(bool front) {
    if (!PeriodInOrder(dpStart, dpEndDate)) return;
    PrintPart({front, front ? "Statistics Report - Generate Front Part" : "Statistics Report - Generate Back Part",
               dpStart.Value().DatePart(), dpEndDate.Value().DatePart(), chkNewFormat.Value() == ui::vbChecked,
               DateText(dpStart)},
              {&cmdFront, &cmdBack});
}

} // namespace statistics
