/*
 * Turns the rows of an items grid into tagging lines and derives from them the marks, the totals,
 * the comparison with what is stored and the insert statements. ReadLine takes a line from grid
 * cells and LineOf from a fresh result of the loading procedures; both give a TaggingLine, so the
 * two sources can be matched by Key. The loops over the grid are bounded by ItemRowCount, which
 * keeps the empty row of an empty list out. No state is held here: it lives in the grid, the
 * working table and the caller's record stamps.
 */
#include "compute/tagging/TaggingGrid.h"

#include <algorithm>
#include <map>

#include "app/ListTable.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace compute::tagging {

// The bounds check lets ReadLine run on a grid with fewer columns than TaggingColumns names: a
// missing column reads as blank instead of reaching outside the grid.
std::string CellText(const ui::ListGrid& g, int r, int c) {
    if (c < 0 || c >= g.Cols() || r < 0 || r >= g.Rows()) return {};
    return g.TextMatrix(r, c);
}

rt::Money CellAmount(const ui::ListGrid& g, int r, int c) {
    return rt::Money::FromDouble(rt::AmountOrZero(CellText(g, r, c)));
}

TaggingLine ReadLine(const ui::ListGrid& g, int r, const TaggingColumns& cols) {
    TaggingLine l;
    l.code = CellText(g, r, cols.code);
    l.description = CellText(g, r, cols.description);
    l.revenueId = CellText(g, r, cols.revenueId);
    l.position = rt::Trim(CellText(g, r, cols.position));
    l.tag = rt::Trim(CellText(g, r, cols.tag));
    l.insertValue = CellText(g, r, cols.insertValue);
    l.location = rt::Trim(CellText(g, r, cols.location));
    l.refNum = CellText(g, r, cols.refNum);
    l.owner = rt::Trim(CellText(g, r, cols.owner));
    l.quantity = rt::AmountOrZero(CellText(g, r, cols.quantity));
    l.amount = CellAmount(g, r, cols.amount);
    // Blank and "0" differ here. For an amount of 800.00, a blank allowance gives 800.00, "0"
    // gives nothing and "500.00" gives 500.00.
    const std::string allowed = rt::Trim(CellText(g, r, cols.amountAllowed));
    l.amountAllowed = allowed.empty() ? l.amount : CellAmount(g, r, cols.amountAllowed);
    return l;
}

namespace {

// A line as the loading procedures return it: their 13 fields in the grid's order from column 1.
TaggingLine LineOf(const ui::TableRow& row) {
    // Columns count from 1 and the row's values from 0, hence the shift by one. A short row or a
    // null value reads as blank, as CellText does for the grid.
    auto text = [&row](int col) {
        const std::size_t i = static_cast<std::size_t>(col - 1);
        return i < row.size() && !row[i].IsNull() ? row[i].Text() : std::string();
    };
    const TaggingColumns cols;
    // Description, insert value, location and owner stay empty in a line built here, so a
    // CountedLine filter or a message must not depend on them for such a line.
    TaggingLine l;
    l.code = text(cols.code);
    l.revenueId = text(cols.revenueId);
    l.position = rt::Trim(text(cols.position));
    l.tag = rt::Trim(text(cols.tag));
    l.refNum = text(cols.refNum);
    l.quantity = rt::AmountOrZero(text(cols.quantity));
    l.amount = rt::Money::FromDouble(rt::AmountOrZero(text(cols.amount)));
    const std::string allowed = rt::Trim(text(cols.amountAllowed));
    l.amountAllowed = allowed.empty() ? l.amount : rt::Money::FromDouble(rt::AmountOrZero(allowed));
    return l;
}

} // namespace

void TaggingTotals::Add(const TaggingLine& line) {
    // The allowance is not looked at for a tagged line, so one left over in the grid cannot bring
    // part of the line back into the compensable total.
    if (line.NotCompensable()) {
        notCompensable += line.amount;
        return;
    }
    // Never more than the line nor less than nothing (a credit line runs the other way).
    const rt::Money zero;
    // The range runs from the amount to zero for a credit and from zero to the amount otherwise: a
    // line of -200.00 may be allowed -200.00 to 0.00, one of 800.00 may be allowed 0.00 to 800.00.
    const rt::Money low = line.amount < zero ? line.amount : zero;
    const rt::Money high = line.amount < zero ? zero : line.amount;
    const rt::Money allowed = line.amountAllowed < low    ? low
                              : high < line.amountAllowed ? high
                                                          : line.amountAllowed;
    compensable += allowed;
    // Taking the rest by subtraction makes the two totals grow by exactly the line's amount. For
    // 800.00 with 500.00 allowed they grow by 500.00 and 300.00; with 900.00 allowed, cut to
    // 800.00 above, by 800.00 and 0.00.
    notCompensable += line.amount - allowed;
}

bool BindTaggingList(ui::ListGrid& g, const db::Recordset& rs) {
    g.DataSource(app::ListTable(rs));
    return !rs.BOF();
}

bool IsItemRow(const ui::ListGrid& g, int r, const TaggingColumns& cols) {
    if (r < g.FixedRows() || r >= g.Rows()) return false;
    if (rt::Trim(CellText(g, r, cols.code)).empty() && rt::Trim(CellText(g, r, cols.revenueId)).empty())
        return false;
    // A row with a code but a blank or other tag is no item row, so CurrentItemRow does not offer
    // it for tagging.
    const std::string tag = rt::Trim(CellText(g, r, cols.tag));
    return tag == "0" || tag == "1";
}

int CurrentItemRow(const ui::ListGrid& g, const TaggingColumns& cols) {
    const int r = g.Row();
    // Row 0 is the heading in these grids, so 0 can stand for no item row.
    return IsItemRow(g, r, cols) ? r : 0;
}

int ItemRowCount(const ui::ListGrid& g, const TaggingColumns& cols) {
    // An empty list is the header and one empty row; any other row is a line.
    const int rows = g.Rows() - g.FixedRows();
    // The row's content is checked only when it is the sole one. With two or more rows each is
    // counted unseen, even one whose tag is blank.
    if (rows == 1 && !IsItemRow(g, g.FixedRows(), cols)) return 0;
    return std::max(0, rows);
}

void MarkRow(ui::ListGrid& g, int r, bool notCompensable, const TaggingMarks& marks,
             const TaggingColumns& cols) {
    // Picture and back colour are set on the grid's current cell, so the method has to move it;
    // the saved position is put back at the end.
    const int row = g.Row(), col = g.Col();
    g.Row(r);
    g.Col(cols.mark);
    g.CellPicture(notCompensable ? marks.notCompensable : marks.compensable);
    const ui::Color back = notCompensable ? kNotCompensableColor : kCompensableColor;
    for (int c = cols.mark + 1; c < g.Cols(); ++c) {
        g.Col(c);
        g.CellBackColor(back);
    }
    g.Row(row);
    g.Col(col);
}

void MarkRows(ui::ListGrid& g, bool tagsHeld, const TaggingMarks& marks, const TaggingColumns& cols) {
    // The earlier setting is restored, not simply switched on, so a caller that had already turned
    // redrawing off keeps it off.
    const bool redraw = g.Redraw();
    g.Redraw(false);
    const int items = ItemRowCount(g, cols);
    for (int r = g.FixedRows(); r < g.FixedRows() + items; ++r)
        MarkRow(g, r, tagsHeld && rt::Trim(CellText(g, r, cols.tag)) == "1", marks, cols);
    g.Redraw(redraw);
}

TaggingTotals SumTotals(const ui::ListGrid& g, const TaggingColumns& cols, const CountedLine& counted) {
    TaggingTotals t;
    const int items = ItemRowCount(g, cols);
    for (int r = g.FixedRows(); r < g.FixedRows() + items; ++r) {
        const TaggingLine line = ReadLine(g, r, cols);
        // An empty std::function throws when called, so it is tested first; empty means that every
        // line counts.
        if (!counted || counted(line)) t.Add(line);
    }
    return t;
}

TaggingTotals WholeBillTotals(const ui::ListGrid& shown, const db::Recordset& whole,
                              const CountedLine& counted) {
    // The lines on screen are indexed by key first, so each line of the whole bill finds its grid
    // version directly. The default columns are used, so the grid must hold the fields from column
    // 1.
    std::map<std::string, TaggingLine> onScreen;
    const int items = ItemRowCount(shown);
    for (int r = shown.FixedRows(); r < shown.FixedRows() + items; ++r) {
        TaggingLine line = ReadLine(shown, r);
        // Key() builds its own string before emplace moves the line, as std::move by itself moves
        // nothing. Of two rows with the same key the first is kept.
        onScreen.emplace(line.Key(), std::move(line));
    }
    TaggingTotals t;
    const ui::Table table = app::ListTable(whole);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        TaggingLine line = LineOf(table.rows[i]);
        // The grid's version replaces the stored one before the filter and the sum. With three
        // compensable lines of 100.00 and one of them just tagged on screen, the totals are 200.00
        // compensable and 100.00 not.
        if (auto it = onScreen.find(line.Key()); it != onScreen.end()) line = it->second;
        if (!counted || counted(line)) t.Add(line);
    }
    return t;
}

std::vector<TaggingLine> ReadLines(const ui::ListGrid& g, const TaggingColumns& cols) {
    std::vector<TaggingLine> lines;
    const int items = ItemRowCount(g, cols);
    for (int r = g.FixedRows(); r < g.FixedRows() + items; ++r)
        lines.push_back(ReadLine(g, r, cols));
    return lines;
}

std::vector<std::string> LinesChangedSince(const ui::ListGrid& shown, const db::Recordset& now,
                                           const TaggingColumns& cols) {
    return LinesChangedSince(ReadLines(shown, cols), now);
}

std::vector<std::string> LinesChangedSince(const std::vector<TaggingLine>& shown, const db::Recordset& now) {
    // What is stored now is indexed by key, then the shown lines are walked, so the result follows
    // the order of the window's list.
    std::map<std::string, TaggingLine> stored;
    const ui::Table table = app::ListTable(now);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        TaggingLine line = LineOf(table.rows[i]);
        stored.emplace(line.Key(), std::move(line));
    }
    std::vector<std::string> changed;
    for (const TaggingLine& line : shown) {
        const auto it = stored.find(line.Key());
        if (it == stored.end()) continue;
        const TaggingLine& n = it->second;
        std::string what;
        // The tag is compared first, and a changed tag is told alone. The allowance matters only
        // while both sides are compensable: 800.00 shown against 500.00 stored gives "now allowed
        // 500.00 of 800.00".
        if (n.NotCompensable() != line.NotCompensable())
            what = n.NotCompensable() ? "now not compensable" : "now compensable";
        else if (!n.NotCompensable() && n.amountAllowed != line.amountAllowed)
            what = "now allowed " + rt::Format(n.amountAllowed, "###,##0.00") + " of " +
                   rt::Format(n.amount, "###,##0.00");
        if (what.empty()) continue;
        const std::string description = rt::Trim(line.description);
        changed.push_back(rt::Trim(line.code) + (description.empty() ? "" : " " + description) + ": " + what);
    }
    return changed;
}

bool TellLinesChangedElsewhere(db::RecordStamps& stamps, const std::string& idNum, const ui::ListGrid& shown,
                               const std::string& listed, const std::function<void()>& relist) {
    return TellLinesChangedElsewhere(stamps, idNum, ReadLines(shown), listed, relist);
}

bool TellLinesChangedElsewhere(db::RecordStamps& stamps, const std::string& idNum,
                               const std::vector<TaggingLine>& shown, const std::string& listed,
                               const std::function<void()>& relist) {
    // Without a list statement there is nothing to compare with, and the stamp is left as it was.
    if (listed.empty()) return false;
    db::Connection& c = app::Connection();
    const db::StampedRecord tagging = db::StampedRecord::ChargeTagging(idNum, app::EmployeeCode());
    try {
        // Unchanged reports a difference by throwing ChangedElsewhere, so reaching the next line
        // means that nobody else touched the tagging. Any other exception goes on to the caller.
        stamps.Unchanged(c, tagging);
        return false;
    } catch (const db::ChangedElsewhere&) {
    }
    // Taken before the lines are read again: what the window shows from here on is what it read.
    stamps.Read(c, tagging);
    // A change that lands between the stamp and this read is already in the list and still makes
    // the stamp old, so it cannot go unnoticed. In the reverse order it would be lost.
    const std::vector<std::string> changed = LinesChangedSince(shown, c.Open(listed));
    // The stamp can change while no shown line differs; the window may then close, with the new
    // stamp kept.
    if (changed.empty()) return false;
    // The texts of the changes are finished by now, so the window may refill its grid. Doing it
    // before the message means that the clerk reads it over the current list.
    relist();
    ui::MsgBox(LinesChangedMessage(idNum, changed), ui::vbOKOnly | ui::vbInformation, "Slashing Message");
    return true;
}

std::string LinesChangedMessage(const std::string& idNum, const std::vector<std::string>& lines) {
    std::string text = "The tagging of these charges of claim " + rt::Trim(idNum) +
                       " was changed on another workstation while this window showed them:";
    for (const std::string& line : lines)
        text += "\r\n" + line;
    return text + "\r\nThe list now shows them as they stand, and the computation takes them so.";
}

void SetAllowance(ui::ListGrid& g, int r, bool notCompensable, const TaggingColumns& cols) {
    // When either column is missing neither is written, so the allowed quantity and the allowed
    // amount do not fall out of step.
    if (cols.amountAllowed >= g.Cols() || cols.qtyAllowed >= g.Cols()) return;
    // The cell's text is copied as it stands, separators included; ReadLine later reads "1,500.00"
    // as 1500.
    g.TextMatrix(r, cols.qtyAllowed, notCompensable ? "0" : CellText(g, r, cols.quantity));
    g.TextMatrix(r, cols.amountAllowed, notCompensable ? "0" : CellText(g, r, cols.amount));
}

void FormatAmounts(ui::ListGrid& g, const TaggingColumns& cols) {
    g.ColFormat(cols.amount, "###,###,##0.00");
}

std::string TotalText(rt::Money m) {
    return rt::Format(m, "###,##0.00");
}

void HideOtherDepartmentRows(ui::ListGrid& g, const std::string& department, const TaggingColumns& cols) {
    const bool pharmacy = department == "PHARMA";
    const bool redraw = g.Redraw();
    g.Redraw(false);
    const int items = ItemRowCount(g, cols);
    for (int r = g.FixedRows(); r < g.FixedRows() + items; ++r) {
        const bool atPharmacy = rt::Trim(CellText(g, r, cols.location)) == kPharmacyLocation;
        // Rows are only ever hidden here, none gets its height back, so showing another
        // department's rows takes more than a second call.
        if (atPharmacy != pharmacy) g.RowHeight(r, 0);
    }
    g.Redraw(redraw);
}

bool HasTaggingRows(const std::string& idNum, const std::string& user) {
    return !app::Connection()
                .Open("Select top 1 IDNum from Medicare..Medic_DumpCompensable where IDNum = " +
                      db::Quote(rt::Trim(idNum)) + " and UserID = " + db::Quote(user))
                .IsEOF();
}

std::string InsertLineStatement(const std::string& procedure, const TaggingLine& line,
                                const std::string& idNum, const std::string& owner,
                                const std::string& caseType, const std::string& medType) {
    // The arguments go by position, so their order must match the procedure's. The owner comes
    // from the parameter, not from line.owner, and neither the tag nor the allowance is sent.
    return procedure + " " + db::Quote(line.code) + "," + db::Quote(rt::Replace(line.description, "'", "")) +
           "," + rt::PlainNumber(line.quantity) + "," + rt::PlainNumber(line.amount) + "," +
           db::Quote(line.revenueId) + "," + db::Quote(line.position) + "," + db::Quote(rt::Trim(idNum)) +
           "," + db::Quote(owner) + "," + db::Quote(line.insertValue) + "," + db::Quote(line.location) + "," +
           db::Quote(rt::Trim(caseType)) + "," + db::Quote(rt::Trim(medType)) + "," + db::Quote(line.refNum);
}

std::string InsertLinesStatement(const std::vector<OwnedLine>& lines, const std::string& idNum,
                                 const std::string& caseType, const std::string& medType) {
    std::string sql = "Medicare..Medic_InsertCompensableLines " + db::Quote(rt::Trim(idNum)) + "," +
                      db::Quote(rt::Trim(caseType)) + "," + db::Quote(rt::Trim(medType));
    // The claim's three values stand once in front and each line adds ten, so two lines make 23
    // arguments. Adding or moving a value here shifts every later line's arguments.
    for (const auto& [line, owner] : lines)
        sql += "," + db::Quote(line.code) + "," + db::Quote(rt::Replace(line.description, "'", "")) + "," +
               rt::PlainNumber(line.quantity) + "," + rt::PlainNumber(line.amount) + "," +
               db::Quote(line.revenueId) + "," + db::Quote(line.position) + "," + db::Quote(owner) + "," +
               db::Quote(line.insertValue) + "," + db::Quote(line.location) + "," + db::Quote(line.refNum);
    return sql;
}

rt::Money DumpedPositionTotal(const std::string& idNum, const std::string& position) {
    auto rs = app::Connection().Open(
        "Select sum(PHICAmount2) as Amount from Medicare..Medic_DumpCharges where Position = " +
        db::Quote(position) + " and IDNum = " + db::Quote(rt::Trim(idNum)));
    // A sum over no rows still returns one row, holding null, so the null test is what catches a
    // position without charges.
    if (rs.IsEOF() || rs.Fields("Amount").IsNull()) return {};
    return rt::Money::FromDouble(rs.Fields("Amount").ToDouble());
}

void PostPosition(TaggingCaller* caller, const std::string& idNum, const std::string& position) {
    // The opener and position are checked before the sum is queried, so other positions cost no
    // trip to the database.
    if (!caller || (position != "2" && position != "3")) return;
    caller->PostPositionTotal(position, DumpedPositionTotal(idNum, position));
}

void EndTagging(TaggingCaller* caller, bool viewingOnly) {
    if (!caller) return;
    if (viewingOnly)
        caller->ViewedOnly();
    else
        caller->TaggingEnded();
}

bool OnlyViewing(bool answeredView, const std::string& postedBy) {
    // A Yes needs no message, since the clerk chose to view; the notice below is for a clerk who
    // said No and is put into viewing mode all the same.
    if (answeredView) return true;
    if (rt::Trim(postedBy).empty()) return false;
    ui::MsgBox("The computation of this claim was saved by " + app::GetUserName(postedBy) +
                   ". Only the clerk who saved it can tag its items: they are shown for viewing only.",
               ui::vbOKOnly | ui::vbInformation, "Notice");
    return true;
}

} // namespace compute::tagging
