/*
 * Gives the classification window its column widths and click rules for categories A to D. A click
 * moves the X within its group of columns, stores the value derived from the column under the
 * row's coverage, and logs it.
 */
#include "admin/frmBuildFilesNew.h"

#include <cmath>

namespace admin {

frmBuildFilesNew::frmBuildFilesNew()
    : BuildFileClassification("frmBuildFilesNew",
                              "<Code |<Description |<M |<NM |<RB |<PH |<OT |<OR |<A |<B |<C |<D") {}

void frmBuildFilesNew::SetColumnWidths(int tab, int W) {
    ui::ListGrid& g = flexMSHList(tab);
    const double w0 = std::nearbyint(W / 14.0);
    const double mark = std::nearbyint(w0 / 2 + 100);
    // For a width of 10500, w0 is 750 and a mark column 475, so the description gets 6000 - 3.75 *
    // 475, rounded to 4219.
    g.ColWidth(1, static_cast<int>(std::nearbyint(8 * w0 - 3.75 * (w0 / 2 + 100))));
    for (int c = 2; c <= 11; ++c)
        g.ColWidth(c, static_cast<int>(mark));
    g.ColWidth(0, static_cast<int>(w0) + 200);
}

void frmBuildFilesNew::Classify(int tab, int c) {
    ui::ListGrid& g = flexMSHList(tab);
    const int r = g.Row();
    const int col = g.Col();
    if (c == 2 || c == 3) {
        g.TextMatrix(r, c, "X");
        g.TextMatrix(r, c == 2 ? 3 : 2, "");
    }
    if (c >= 4 && c <= 7) {
        for (int k = 4; k <= 7; ++k)
            g.TextMatrix(r, k, k == c ? "X" : "");
    } else if (c >= 8) {
        for (int k = 8; k <= 11; ++k)
            g.TextMatrix(r, k, k == c ? "X" : "");
    }
    // Column 4 gives "1", column 7 "4", column 8 "A" and column 11 "D". A click on M or NM sends
    // the type marked on the row, and without one nothing is logged.
    std::string value;
    if (c == 2 || c == 3)
        value = TypeOfRow(tab, r);
    else if (c <= 7)
        value = std::to_string(c - 3);
    else
        value = std::string(1, static_cast<char>('A' + (c - 8)));
    const bool medicare = g.TextMatrix(r, 2) == "X";
    const std::string code = g.TextMatrix(r, 0);
    StoreMark(tab, code, medicare, value);
    // A change of coverage shows the type and category the item keeps under its new coverage.
    if (c == 2 || c == 3) RefreshRow(tab, r, 11);
    g.Col(col);
    if (!value.empty()) InsertLogs(value, medicare ? "M" : "N");
}

} // namespace admin
