// A list's column widths fitted to the table: what the clerk sees of each column, never a division by zero.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "QtFixture.h"
#include "platform/qt/FormWindow.h"

namespace {

struct Case {
    const char* name;
    std::vector<int> width, least;
    int avail;
    std::vector<int> fitted;
};

TEST(ColumnFit, WidthsShareTheTableOrKeepWhatTheirTextNeeds) {
    const Case cases[] = {
        // Room to spare: 100 and 300 of 800 become 200 and 600.
        {"room shared in proportion", {100, 300}, {20, 20}, 800, {200, 600}},
        // Too wide: 600 + 600 over 400, each needs 100: 200 of room over the 1,000 of excess.
        {"excess given up in proportion", {600, 600}, {100, 100}, 400, {200, 200}},
        // Every column already at its least and together wider than the table (a search list whose one
        // column holds a long description): each keeps its least, the table scrolls.
        {"all at their least", {900, 0}, {900, 0}, 500, {900, 0}},
        {"several at their least", {300, 400}, {300, 400}, 500, {300, 400}},
        // A hidden column stays hidden and takes no share.
        {"hidden column", {100, 0, 100}, {10, 0, 10}, 400, {200, 0, 200}},
        // A table not shown yet (no width) keeps the design.
        {"table not shown", {100, 200}, {10, 10}, 0, {100, 200}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(qtui::FitColumnWidths(k.width, k.least, k.avail), k.fitted);
    }
}

// A list as the program's lists are: a narrow marker column first, blank (narrower than a heading lets a
// column be), on a tab page chosen when the window opens or on one chosen later, with a few rows or more
// than it shows (its vertical scroll bar then takes room).
class frmFitted : public ui::Form {
public:
    static inline int rows = 2;
    frmFitted() : ui::Form("frmFitted") {
        Caption("Fitted");
        Width(15 * 800);
        Height(15 * 500);
        tabPages.Move(0, 0, 15 * 780, 15 * 440);
        for (ui::ListGrid* g : {&grdFirst, &grdLater}) {
            g->Move(100, 400, 15 * 600, 15 * 200);
            g->Cols(5);
            g->Rows(rows + 1);
            g->FormatString("< |<Adm. # |<Patient Name |^Confinement |>Claims");
            // 860 pixels in a list of 600: each column gives up room down to what its texts need.
            const int widths[] = {15 * 12, 15 * 100, 15 * 400, 15 * 200, 15 * 150};
            for (int c = 0; c < 5; ++c)
                g->ColWidth(c, widths[c]);
            for (int r = 1; r <= rows; ++r) {
                g->TextMatrix(r, 1, std::to_string(24000100 + r));
                g->TextMatrix(r, 2, "DELA CRUZ, JUAN");
            }
        }
    }
    ui::TabControl tabPages{*this, "tabPages", {"First", "Later"}};
    ui::ListGrid grdFirst{tabPages.Pages(0), "grdFirst"};
    ui::ListGrid grdLater{tabPages.Pages(1), "grdLater"};
};

class ColumnsShown : public qttest::QtFixture, public ::testing::WithParamInterface<int> {};

// Every column within what the list shows, each at least as wide as its heading lets it be: nothing to
// scroll to sideways, the last column not under the vertical scroll bar.
TEST_P(ColumnsShown, EndWithinTheListBesideItsScrollBar) {
    const int rows = frmFitted::rows = GetParam();
    auto& f = ui::Forms::Get<frmFitted>();
    f.Show();
    QCoreApplication::processEvents();
    for (ui::ListGrid* g : {&f.grdFirst, &f.grdLater}) {
        SCOPED_TRACE(g->Name());
        if (g == &f.grdLater) {
            f.tabPages.Tab(1);
            QCoreApplication::processEvents();
        }
        auto* table = Widget<QTableView>(*g);
        int total = 0;
        for (int c = 0; c < 5; ++c) {
            EXPECT_GE(table->columnWidth(c), table->horizontalHeader()->minimumSectionSize()) << "column " << c;
            total += table->columnWidth(c);
        }
        EXPECT_EQ(table->verticalScrollBar()->isVisible(), rows > 10);
        EXPECT_EQ(total, table->viewport()->width());
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    }
    f.Unload();
}

INSTANTIATE_TEST_SUITE_P(Rows, ColumnsShown, ::testing::Values(2, 40),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "Rows"; });

} // namespace
