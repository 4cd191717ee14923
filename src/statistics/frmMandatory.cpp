/*
 * Shows a hospital report for a period in eight section grids, saves seven of them and prints the
 * result in two parts. cmdSearch_Click looks for a saved report, lets FillFor ask whether to renew
 * it, and ends in Gather, which reads the sections in one transaction. Once that succeeds,
 * searched_ holds the period; saving and printing take their dates from it, not from the pickers.
 * SetUpGrids must run before a gathering, because some line texts are set there and not read from
 * the database.
 */
#include "statistics/frmMandatory.h"

#include "app/Components.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace statistics {

namespace {

// The saved sections in the order they are saved: section code and the grid that holds it. Each grid
// holds exactly the lines its section saves.
struct SavedSection {
    char code;
    ui::EditGrid frmMandatory::*grid;
};
// The order is tied to the screen: entry i belongs to the grid in Frame1(i + 1), and CountsSound
// relies on that to name the section. The codes must match those SavedLines looks for on a reload,
// or the saved lines would find no grid. geNewborn is left out since it is not saved.
constexpr SavedSection kSaved[] = {{'A', &frmMandatory::geConfinement}, {'B', &frmMandatory::geSurgical},
                                   {'H', &frmMandatory::geSterilization}, {'I', &frmMandatory::geObstetrical},
                                   {'E', &frmMandatory::geCeasarian},     {'F', &frmMandatory::geMortality},
                                   {'G', &frmMandatory::geReferrals}};

const char* const kCountHeaders = "|NHIP |NONNHIP";

} // namespace

frmMandatory::frmMandatory() : MandatoryReportFrame("frmMandatory") {
    Caption("MANDATORY REPORT");
    Width(15480);
    Height(11160);
    StartUpPosition(2);
    LayOutPeriod(Frame1(0), Star(0), Star(1), dpStart, dpEndDate);
    cmdSearch.Caption("Search");
    cmdSearch.Move(5280, 210, 1320, 375);
    struct Place {
        const char* caption;
        int left, top, width, height;
    };
    // Listed in the same order as grids below; entry i is Frame1(i + 1), since Frame1(0) holds the
    // period. A section moved in one list must move in the other and, if it is saved, in kSaved.
    const Place frames[] = {{"&1. Common Causes of Confinement", 120, 840, 7500, 3540},
                            {"&2. Surgical Output - Top 10 Procedures", 120, 4440, 7500, 3540},
                            {"&3. Total Surgical Sterilization", 120, 8040, 7500, 1320},
                            {"5. Obstetrical Procedures", 7740, 60, 7500, 1320},
                            {"5.1. Indications ( For Ceasarian Section)", 7740, 1440, 7500, 2160},
                            {"&6. Monthly Mortality Census (All Cases)", 7740, 3660, 7500, 3120},
                            {"&7. Referrals", 7740, 6840, 7500, 2160},
                            {"&8. NewBorn", 7740, 9060, 7500, 960}};
    ui::EditGrid* grids[] = {&geConfinement, &geSurgical,  &geSterilization, &geObstetrical,
                             &geCeasarian,   &geMortality, &geReferrals,     &geNewborn};
    for (int i = 0; i < 8; ++i) {
        const Place& p = frames[i];
        Frame1(i + 1).Caption(p.caption);
        Frame1(i + 1).Move(p.left, p.top, p.width, p.height);
        grids[i]->Move(120, 240, p.width - 240, p.height - 330);
    }
    chkNewFormat.Caption("New Mandatory");
    chkNewFormat.Move(240, 9600, 2000, 315);
    cmdFront.Caption("Generate &Front Part");
    cmdFront.Move(7740, 10140, 2400, 435);
    cmdBack.Caption("Generate &Back Part");
    cmdBack.Move(10260, 10140, 2400, 435);
    cmdClose.Caption("&Close");
    cmdClose.Move(12780, 10140, 1500, 435);

    cmdSearch.Click = [this] { cmdSearch_Click(); };
    dpStart.Change = [this] { Dates_Change(); };
    dpEndDate.Change = [this] { Dates_Change(); };
    cmdFront.Click = [this] { Print(true); };
    cmdBack.Click = [this] { Print(false); };
    cmdClose.Click = [this] { Unload(); };
}

void frmMandatory::SetUpGrids() {
    // The description column takes what the others leave: the grid is 7260 wide after the
    // constructor's Move, so 7260 - 500 - 1900 = 4860, less the scroll bar's room.
    SetUpSectionGrid(geConfinement, std::string(" |DIAGNOSIS ") + kCountHeaders, 10, 10,
                     {500, geConfinement.Width() - kScrollBarRoom - 500 - 2 * 950, 950, 950});
    SetUpSectionGrid(geSurgical, std::string(" |SURGICAL PROCEDURES ") + kCountHeaders, 10, 10);
    SetUpSectionGrid(geSterilization, std::string(" |SURGICAL STERILIZATION PROCEDURE ") + kCountHeaders, 2, 2);
    // The section's two lines are these two procedures: what is counted on a line is what it says, and the
    // reload of a saved period shows these texts, so they are not typed over.
    geSterilization.ColLocked(1, true);
    // SavedLines treats this section's text as the grid's own and passes no description column, so
    // the texts are set once here and stay through later gatherings.
    geSterilization.TextMatrix(1, 1, "BILATERAL TUBAL LIGATION");
    geSterilization.TextMatrix(2, 1, "VASECTOMY");
    SetUpSectionGrid(geObstetrical, std::string(" |OBSTETRICAL PROCEDURES ") + kCountHeaders, 2, 2);
    SetUpSectionGrid(geCeasarian, std::string(" |INDICATIONS (FOR CEASARIAN SECTION) ") + kCountHeaders, 5, 5);
    SetUpSectionGrid(geMortality, std::string(" |DIAGNOSIS ") + kCountHeaders, 20, 20);
    SetUpSectionGrid(geReferrals, std::string(" |MOST COMMON REASONS FOR REFERRAL ") + kCountHeaders, 5, 5);
    SetUpSectionGrid(geNewborn, std::string(" |New Born ") + kCountHeaders, 1, 1);
    // The newborn line is shown, neither saved nor printed: nothing typed there could be kept.
    for (int c = 1; c <= 3; ++c)
        geNewborn.ColLocked(c, true);
    geNewborn.TextMatrix(1, 1, "Total # of Newborn");
}

void frmMandatory::Form_Load() {
    const rt::DateTime today = rt::Today();
    dpStart.Value(today);
    dpEndDate.Value(today);
    SetUpGrids();
    chkNewFormat.Value(ui::vbChecked);
    // Nothing has been searched yet. Even when a saved report for today is filled in below,
    // searched_ stays empty and the print buttons stay off until a Search has run.
    searched_.reset();
    cmdFront.Enabled(false);
    cmdBack.Enabled(false);
    const std::string day = DateText(today);
    Generate({&cmdSearch, &cmdClose}, [&] {
        if (Saved(day, day)) FillFor(day, day);
    });
}

// Looks at section 'B' lines alone, with both dates matching exactly: a report saved for 1 to 31
// March is not found when the period is 1 to 30 March.
bool frmMandatory::Saved(const std::string& start, const std::string& end) {
    auto rs = app::Connection().Open("Select * from tbmedstatisticsreport where StartDate = " + db::Quote(start) +
                                     " and EndDate = " + db::Quote(end) + " and TransType = 'B' ");
    return !rs.IsEOF();
}

void frmMandatory::FillFor(const std::string& start, const std::string& end) {
    // Yes gathers afresh, No reloads the saved lines; there is no third answer that leaves the
    // grids as they were.
    const int answer = ui::MsgBox("A previous record for Top 10 Procedures has already been generated for " + start +
                                      " - " + end + ". Do you want to generate a new record?",
                                  ui::vbYesNo, "MESSAGE");
    Gather(answer == ui::vbYes, start, end);
}

void frmMandatory::Gather(bool fresh, const std::string& start, const std::string& end) {
    LeftOut leftOut;
    // A fresh gathering replaces the period's saved report too, at the save: the report as it now stands.
    ReadingPeriod(start, end);
    {
        // One snapshot of the period: every section read in one transaction.
        db::Connection& c = app::Connection();
        db::Transaction t(c);
        // The two paths overlap. The fresh one still calls SavedLines for the sterilization and
        // referral sections, which it has no procedure for; the saved one still reads the causes
        // of confinement and the newborns live.
        if (fresh)
            GatherFresh(start, end, leftOut);
        else
            GatherSaved(start, end, leftOut);
        t.Commit();
    }
    ui::SetMousePointer(ui::vbDefault);
    leftOut.Tell();
}

void frmMandatory::LoadMandatoryData() {
    Gather(true, DateText(dpStart), DateText(dpEndDate));
}

void frmMandatory::LoadMandatoryData_Exists() {
    Gather(false, DateText(dpStart), DateText(dpEndDate));
}

void frmMandatory::cmdSearch_Click() {
    if (!PeriodInOrder(dpStart, dpEndDate)) return;
    // The time of day is cut off so that Dates_Change compares whole days.
    const rt::DateTime start = dpStart.Value().DatePart(), end = dpEndDate.Value().DatePart();
    const std::string from = DateText(start), to = DateText(end);
    // While the sections are gathered the grids belong to no period.
    searched_.reset();
    cmdFront.Enabled(false);
    cmdBack.Enabled(false);
    const bool done = Generate({&cmdSearch, &cmdClose}, [&] {
        if (Saved(from, to))
            FillFor(from, to);
        else
            Gather(true, from, to);
    });
    // After a failed gathering searched_ stays empty and the buttons stay off, so half-filled
    // grids cannot be saved or printed.
    if (!done) return;
    searched_ = Period{start, end};
    cmdFront.Enabled(true);
    cmdBack.Enabled(true);
}

// Compares the pickers with the searched period and only turns buttons off: putting the old dates
// back does not turn them on again, a new Search does.
void frmMandatory::Dates_Change() {
    if (!searched_) return;
    if (dpStart.Value().DatePart() == searched_->start && dpEndDate.Value().DatePart() == searched_->end) return;
    // The grids hold the searched period's figures: nothing is saved or printed under other dates.
    cmdFront.Enabled(false);
    cmdBack.Enabled(false);
}

// Writes the seven saved sections anew, each line with its section code and its row number, which
// starts from 1 in each grid.
void frmMandatory::SaveStatisticsReport() {
    if (!searched_) return;
    const std::string start = DateText(searched_->start), end = DateText(searched_->end);
    ui::SetMousePointer(ui::vbHourglass);
    db::Connection& c = app::Connection();
    {
        // The period's report is replaced whole or not at all.
        db::Transaction t(c);
        c.Execute("Delete Medicare..tbMedStatisticsReport Where StartDate = " + db::Quote(start) +
                  " and EndDate = " + db::Quote(end));
        for (const SavedSection& s : kSaved) {
            ui::EditGrid& grid = this->*s.grid;
            grid.EndEdit();
            for (int r = 1; r <= LineCount(grid); ++r)
                SaveLine(c, start, end, s.code, grid.TextMatrix(r, 1), grid.TextMatrix(r, 2), grid.TextMatrix(r, 3), r);
        }
        // Recorded inside the transaction, so the stamp is committed together with the lines it
        // belongs to.
        stamps_.Saved(c, db::StampedRecord::StatisticsReport(start, end));
        t.Commit();
    }
    ui::SetMousePointer(ui::vbDefault);
}

// Checks the seven saved grids in screen order and stops at the first that fails. The qualified
// name is needed: the member CountsSound hides the free function of the same name.
bool frmMandatory::CountsSound() {
    for (int i = 0; i < 7; ++i)
        if (!statistics::CountsSound(this->*kSaved[i].grid, SectionCaption(Frame1(i + 1)))) return false;
    return true;
}

void frmMandatory::Print(bool front) {
    if (!searched_) return;
    PrintPart({front, front ? "Mandatory Report - Generate Front Part" : "Mandatory Report - Generate Back Part",
               searched_->start, searched_->end, chkNewFormat.Value() == ui::vbChecked,
               rt::Format(searched_->start, "yyyy/MM/dd")},
              {&cmdFront, &cmdBack, &cmdSearch, &cmdClose});
}

} // namespace statistics
