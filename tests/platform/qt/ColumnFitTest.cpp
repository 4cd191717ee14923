// A list's column widths fitted to the table: what the clerk sees of each column, never a division by zero.
#include <gtest/gtest.h>

#include <numeric>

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

} // namespace
