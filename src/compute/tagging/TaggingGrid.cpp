#include "compute/tagging/TaggingGrid.h"

#include <algorithm>

#include "app/ListTable.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace compute::tagging {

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
    return l;
}

bool BindTaggingList(ui::ListGrid& g, const db::Recordset& rs) {
    g.DataSource(app::ListTable(rs));
    return !rs.BOF();
}

bool IsItemRow(const ui::ListGrid& g, int r, const TaggingColumns& cols) {
    if (r < g.FixedRows() || r >= g.Rows()) return false;
    if (rt::Trim(CellText(g, r, cols.code)).empty() && rt::Trim(CellText(g, r, cols.revenueId)).empty())
        return false;
    const std::string tag = rt::Trim(CellText(g, r, cols.tag));
    return tag == "0" || tag == "1";
}

int CurrentItemRow(const ui::ListGrid& g, const TaggingColumns& cols) {
    const int r = g.Row();
    return IsItemRow(g, r, cols) ? r : 0;
}

int ItemRowCount(const ui::ListGrid& g, const TaggingColumns& cols) {
    // An empty list is the header and one empty row; any other row is a line.
    const int rows = g.Rows() - g.FixedRows();
    if (rows == 1 && !IsItemRow(g, g.FixedRows(), cols)) return 0;
    return std::max(0, rows);
}

void MarkRow(ui::ListGrid& g, int r, bool notCompensable, const TaggingMarks& marks,
             const TaggingColumns& cols) {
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
    const bool redraw = g.Redraw();
    g.Redraw(false);
    const int items = ItemRowCount(g, cols);
    for (int r = g.FixedRows(); r < g.FixedRows() + items; ++r)
        MarkRow(g, r, tagsHeld && rt::Trim(CellText(g, r, cols.tag)) == "1", marks, cols);
    g.Redraw(redraw);
}

TaggingTotals SumTotals(const ui::ListGrid& g, const TaggingColumns& cols) {
    TaggingTotals t;
    const int items = ItemRowCount(g, cols);
    for (int r = g.FixedRows(); r < g.FixedRows() + items; ++r) {
        const rt::Money a = CellAmount(g, r, cols.amount);
        if (rt::Trim(CellText(g, r, cols.tag)) == "1")
            t.notCompensable += a;
        else
            t.compensable += a;
    }
    return t;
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
        if (atPharmacy != pharmacy) g.RowHeight(r, 0);
    }
    g.Redraw(redraw);
}

bool HasDumpCompensable(const std::string& idNum) {
    return !app::Connection()
                .Open("Select top 1 IDNum from Medicare..Medic_DumpCompensable where IDNum = " +
                      db::Quote(rt::Trim(idNum)))
                .IsEOF();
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
    return procedure + " " + db::Quote(line.code) + "," + db::Quote(rt::Replace(line.description, "'", "")) +
           "," + rt::PlainNumber(line.quantity) + "," + rt::PlainNumber(line.amount) + "," +
           db::Quote(line.revenueId) + "," + db::Quote(line.position) + "," + db::Quote(rt::Trim(idNum)) +
           "," + db::Quote(owner) + "," + db::Quote(line.insertValue) + "," + db::Quote(line.location) + "," +
           db::Quote(rt::Trim(caseType)) + "," + db::Quote(rt::Trim(medType)) + "," + db::Quote(line.refNum);
}

rt::Money DumpedPositionTotal(const std::string& idNum, const std::string& position) {
    auto rs = app::Connection().Open(
        "Select sum(PHICAmount2) as Amount from Medicare..Medic_DumpCharges where Position = " +
        db::Quote(position) + " and IDNum = " + db::Quote(rt::Trim(idNum)));
    if (rs.IsEOF() || rs.Fields("Amount").IsNull()) return {};
    return rt::Money::FromDouble(rs.Fields("Amount").ToDouble());
}

void PostPosition(TaggingCaller* caller, const std::string& idNum, const std::string& position) {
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

} // namespace compute::tagging
