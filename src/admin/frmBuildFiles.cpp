/*
 * Gives the classification window its column widths and click rules for categories A to C. A click
 * first moves the X on the screen, then derives a value from the clicked column, stores it under
 * the row's coverage and logs it. On the Others tab, if the hospital profile asks for it, column
 * 11 holds a Y/N flag that is written by a separate statement.
 */
#include "admin/frmBuildFiles.h"

#include <cmath>

#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"

namespace admin {

frmBuildFiles::frmBuildFiles()
    : BuildFileClassification("frmBuildFiles",
                              "<Code |<Description |<M |<NM |<RB |<PH |<OT |<OR |<A |<B |<C |<NC") {}

// For a width of 10500, w0 is 750 and a mark column 475. The description gets 6000 - 3 * 475 =
// 4575, or 4219 when the NC column is shown and needs room. Otherwise column 11 gets width 0 and
// is hidden.
void frmBuildFiles::SetColumnWidths(int tab, int W) {
    ui::ListGrid& g = flexMSHList(tab);
    const bool nc = tab == kOthersTab && app::profile::FlagsCompensableEquipment();
    const double w0 = std::nearbyint(W / 14.0);
    const double mark = std::nearbyint(w0 / 2 + 100);
    g.ColWidth(1, static_cast<int>(std::nearbyint(8 * w0 - (nc ? 3.75 : 3.0) * (w0 / 2 + 100))));
    for (int c = 2; c <= 10; ++c)
        g.ColWidth(c, static_cast<int>(mark));
    g.ColWidth(11, nc ? static_cast<int>(mark) : 0);
    g.ColWidth(0, static_cast<int>(w0) + 200);
}

// Looks at the grid's current row, so the caller must not have moved it. A code that is not in the
// table gives false.
bool frmBuildFiles::CheckRevenueID() {
    ui::ListGrid& g = flexMSHList(kOthersTab);
    const std::string code = g.TextMatrix(g.Row(), 0);
    auto rs = app::Connection().Open(
        "Select OtherSectionID from Build_File..tbCoOtherRevenue where OtherRevenueID = " + db::Quote(code));
    return !rs.IsEOF() && rs.Fields("OtherSectionID").Text() == "EQ";
}

void frmBuildFiles::Classify(int tab, int c) {
    ui::ListGrid& g = flexMSHList(tab);
    const int r = g.Row();
    const int col = g.Col();
    if (c == 2 || c == 3) {
        // The categories stay as they are.
        g.TextMatrix(r, c, "X");
        g.TextMatrix(r, c == 2 ? 3 : 2, "");
    } else if (c >= 4 && c <= 7) {
        for (int k = 4; k <= 7; ++k)
            g.TextMatrix(r, k, k == c ? "X" : "");
    } else if (c >= 8 && c <= 10) {
        for (int k = 8; k <= 10; ++k)
            g.TextMatrix(r, k, k == c ? "X" : "");
    }
    const bool equipmentBranch = tab == kOthersTab && app::profile::FlagsCompensableEquipment();
    // The compensability flag is written only for a row whose own item has just been found to be "EQ";
    // nothing of an earlier row's check carries over to this one.
    bool equipment = false;
    // Only a row without the M mark can be toggled. "Y" becomes "N", and anything else, a blank
    // included, becomes "Y".
    if (c == 11 && equipmentBranch && g.TextMatrix(r, 2).empty()) {
        equipment = CheckRevenueID();
        if (equipment) g.TextMatrix(r, 11, g.TextMatrix(r, 11) == "Y" ? "N" : "Y");
    }
    // Columns 4 to 7 give "1" to "4" and columns 8 to 10 give "A" to "C": column 5 gives "2",
    // column 9 gives "B". A click on M or NM sends the type already marked. Column 11 leaves the
    // value empty, so it adds no log row.
    std::string value;
    if (c == 2 || c == 3)
        value = TypeOfRow(tab, r);
    else if (c <= 7)
        value = std::to_string(c - 3);
    else if (c <= 10)
        value = std::string(1, static_cast<char>('A' + (c - 8)));
    // Read after the marks have moved, so a click on NM is already stored and logged as
    // non-Medicare.
    const bool medicare = g.TextMatrix(r, 2) == "X";
    const std::string code = g.TextMatrix(r, 0);
    StoreMark(tab, code, medicare, value);
    if (equipment)
        app::Connection().Execute(std::string("Update Build_File..tbCoOtherRevenue set NM_Compensable = '") +
                                  (g.TextMatrix(r, 11) == "Y" ? "Y" : "N") +
                                  "' where OtherRevenueID = " + db::Quote(code));
    g.Col(col);
    if (!value.empty()) InsertLogs(value, medicare ? "M" : "N");
}

} // namespace admin
