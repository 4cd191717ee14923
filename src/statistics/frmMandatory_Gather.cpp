// Filling the mandatory report's grids for a period: afresh from the live procedures (with the typed
// sterilization and referral lines of the period's saved report), or the saved report as it was printed.
// Every line a fill does not reach is emptied first, so no figure of the period shown before stays.
#include "statistics/frmMandatory.h"

#include "app/Components.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"

namespace statistics {

namespace {

db::Recordset Run(const char* procedure, const std::string& start, const std::string& end) {
    return app::Connection().Open(std::string(procedure) + " " + db::Quote(start) + "," + db::Quote(end));
}

// A live section: the rows of `procedure` into the grid's lines in the order returned, the description from
// `column`; rows beyond the grid are counted.
void Live(ui::EditGrid& grid, const char* procedure, const char* column, const std::string& caption,
          const std::string& start, const std::string& end, LeftOut& leftOut) {
    EmptyLines(grid, 1);
    auto rs = Run(procedure, start, end);
    int line = 0, over = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (line == LineCount(grid)) {
            ++over;
            continue;
        }
        ++line;
        const rt::Value d = rs.Fields(column);
        WriteLine(grid, line, 1, rt::Value(Apostrophes(d)), rs.Fields("PHIC"), rs.Fields("NONPHIC"), Zero::Shown);
    }
    leftOut.Add(caption, over, LineCount(grid));
}

} // namespace

void frmMandatory::GatherFresh(const std::string& start, const std::string& end, LeftOut& leftOut) {
    Live(geConfinement, "Medic_GetCausesOfConfinement", "ICDDiagnosis", SectionCaption(Frame1(1)), start, end, leftOut);
    Live(geSurgical, "Medic_GetSurgicalOutput", "Description", SectionCaption(Frame1(2)), start, end, leftOut);
    Live(geMortality, "Medic_GetMortalityCensus", "ICDDiagnosis", SectionCaption(Frame1(6)), start, end, leftOut);
    Live(geObstetrical, "Medic_GetObstetricalOutput", "Description", SectionCaption(Frame1(4)), start, end, leftOut);
    Live(geCeasarian, "Medic_GetCeasarian", "Description", SectionCaption(Frame1(5)), start, end, leftOut);
    SavedLines(start, end, true, leftOut);
    EmptyLines(geNewborn, 2);
    auto rs = Run("Medic_GetMandatoryNewBorn", start, end);
    if (!rs.IsEOF()) WriteLine(geNewborn, 1, -1, rt::Value(), rs.Fields("NHIP"), rs.Fields("NONNHIP"), Zero::Shown);
}

void frmMandatory::GatherSaved(const std::string& start, const std::string& end, LeftOut& leftOut) {
    Live(geConfinement, "Medic_GetCausesOfConfinement", "ICDDiagnosis", SectionCaption(Frame1(1)), start, end,
         leftOut);
    if (!SavedLines(start, end, false, leftOut)) EmptyLines(geConfinement, 1);
    // The newborns of a saved period are those of the calendar month of its start, counted as a fresh
    // gathering counts them, so the two never disagree.
    EmptyLines(geNewborn, 2);
    const rt::DateTime day = rt::DateTime::ParseText(start).value_or(dpStart.Value()).DatePart();
    const rt::DateTime first = day.AddDays(1 - day.Day());
    const rt::DateTime next = first.Month() == 12 ? rt::DateTime::FromParts(first.Year() + 1, 1, 1)
                                                  : rt::DateTime::FromParts(first.Year(), first.Month() + 1, 1);
    auto rs = Run("Medic_GetMandatoryNewBorn", DateText(first), DateText(next.AddDays(-1)));
    if (!rs.IsEOF()) WriteLine(geNewborn, 1, -1, rt::Value(), rs.Fields("NHIP"), rs.Fields("NONNHIP"), Zero::Shown);
}

bool frmMandatory::SavedLines(const std::string& start, const std::string& end, bool fresh, LeftOut& leftOut) {
    struct Target {
        char code;
        ui::EditGrid* grid;
        int frame;
        int descCol; // -1: the line's text is the grid's own
        Zero zero;
        int line = 0, over = 0;
    };
    std::vector<Target> targets{{'H', &geSterilization, 3, -1, Zero::Empty}, {'G', &geReferrals, 7, 1, Zero::Empty}};
    if (!fresh) {
        targets.push_back({'A', &geConfinement, 1, 1, Zero::Empty});
        targets.push_back({'B', &geSurgical, 2, 1, Zero::Empty});
        targets.push_back({'I', &geObstetrical, 4, 1, Zero::Shown});
        targets.push_back({'E', &geCeasarian, 5, 1, Zero::Empty});
        targets.push_back({'F', &geMortality, 6, 1, Zero::Empty});
    }
    // The sections the saved lines fill start empty, all but the live causes a reload shows under them.
    for (Target& t : targets)
        if (t.code != 'A') EmptyLines(*t.grid, t.descCol < 0 ? 2 : 1);
    auto rs = Run("Medic_GetMandatoryReportData", start, end);
    const bool any = !rs.IsEOF();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const std::string code = rs.Fields("TransType").IsNull() ? std::string() : rs.Fields("TransType").Text();
        for (Target& t : targets) {
            if (code.size() != 1 || code[0] != t.code) continue;
            if (t.line == LineCount(*t.grid)) {
                ++t.over;
                break;
            }
            ++t.line;
            const rt::Value d = rs.Fields("Description");
            WriteLine(*t.grid, t.line, t.descCol, rt::Value(Apostrophes(d)), rs.Fields("NHIP"),
                      rs.Fields("NONNHIP"), t.zero);
            break;
        }
    }
    for (const Target& t : targets)
        leftOut.Add(SectionCaption(Frame1(t.frame)), t.over, LineCount(*t.grid));
    return any;
}

} // namespace statistics
