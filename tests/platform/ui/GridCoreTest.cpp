// What the editable grid and the list grid share (cells, sizes, format string, geometry, checks), and
// where the two differ on purpose.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"

namespace {

using namespace ui;

// Runs the same calls against an editable grid and a list grid on one form, and checks both where
// they agree and where they differ. Many tests reach the two through GridCore, loop over both and
// put the grid's name in the failure text, since the line alone would not tell which one failed.
// Settings made in one pass of a loop are still there in the next, so the passes set their own
// starting sizes and cells. The form is shown before each test, and googletest builds a new
// fixture, and with it a new form, for each one.
class frmBothGrids : public Form {
public:
    frmBothGrids() : Form("frmBothGrids") {}
    EditGrid geLines{*this, "geLines"};
    ListGrid flexMSHList{*this, "flexMSHList"};
    TextBox txtOther{*this, "txtOther"};
};

class GridCoreTest : public ::testing::Test {
protected:
    void SetUp() override { f.Show(); }
    // How many changes of g an action reports to the form's observers.
    int Reports(GridCore& g, const std::function<void()>& act) {
        // Only changes whose control is g itself are counted, compared by address, so whatever
        // other controls report while act runs does not disturb the number.
        int n = 0;
        int id = f.Observe([&](const Change& c) {
            if (c.control == &g) ++n;
        });
        act();
        // The observer holds n by reference, so it has to be gone before this function returns; a
        // later change would otherwise write to a dead local.
        f.Unobserve(id);
        return n;
    }
    // Declared ahead of the form, so the desktop exists before the form is built and is destroyed
    // after it. The references below come after f because they bind to its members.
    ScriptedDesktop desk;
    frmBothGrids f;
    EditGrid& ge = f.geLines;
    ListGrid& lg = f.flexMSHList;
};

TEST_F(GridCoreTest, FormatStringSetsCaptionsAlignmentsAndWidthsInEachGridsTerms) {
    // Each grid has its own alignment constants, so the expected values travel with the grid
    // instead of being shared by both passes.
    struct Case {
        GridCore* g;
        int left, center, right;
    } cases[] = {
        {&ge, vbLeftJustify, vbCenter, vbRightJustify},
        {&lg, flexAlignLeft, flexAlignCenter, flexAlignRight},
    };
    for (const auto& c : cases) {
        GridCore& g = *c.g;
        g.Rows(3);
        // Four bars make five columns. The empty text before the first bar leaves column 0 without
        // a caption, and a leading <, ^ or > sets the alignment and is not part of the caption.
        g.FormatString("|<Ñame|^Date|>Amount|Code");
        EXPECT_EQ(g.Cols(), 5) << g.Name();
        EXPECT_EQ(g.TextMatrix(0, 0), "") << g.Name();
        EXPECT_EQ(g.TextMatrix(0, 1), "Ñame") << g.Name();
        EXPECT_EQ(g.TextMatrix(0, 3), "Amount") << g.Name();
        EXPECT_EQ(g.ColAlignment(1), c.left) << g.Name();
        EXPECT_EQ(g.ColAlignment(2), c.center) << g.Name();
        EXPECT_EQ(g.ColAlignment(3), c.right) << g.Name();
        EXPECT_EQ(g.ColAlignment(4), c.left) << g.Name() << ": no sign reads as left";
        // Ñame and Date have four characters each, though Ñame takes five bytes in UTF-8, so equal
        // widths show what is counted. Amount with six characters comes out wider, and the empty
        // column 0 narrower.
        EXPECT_EQ(g.ColWidth(1), g.ColWidth(2)) << g.Name() << ": widths count characters, not bytes";
        EXPECT_GT(g.ColWidth(3), g.ColWidth(2)) << g.Name();
        EXPECT_LT(g.ColWidth(0), g.ColWidth(1)) << g.Name();
        EXPECT_EQ(g.FormatString(), "|<Ñame|^Date|>Amount|Code") << g.Name();
        EXPECT_EQ(g.Rows(), 3) << g.Name() << ": the rows stay";
    }
}

TEST_F(GridCoreTest, FormatStringWithoutAFixedRowWritesCaptionsOnlyInTheEditableGrid) {
    for (GridCore* g : {static_cast<GridCore*>(&ge), static_cast<GridCore*>(&lg)}) {
        g->Rows(3);
        // With no fixed row, row 0 is an ordinary data row. The text is written there before the
        // format string, so that it shows afterwards whether the captions replaced it.
        g->FixedRows(0);
        g->TextMatrix(0, 0, "data");
        g->FormatString("Name|Code");
    }
    EXPECT_EQ(ge.TextMatrix(0, 0), "Name");
    EXPECT_EQ(lg.TextMatrix(0, 0), "data") << "row 0 holds data in a list without a header";
    EXPECT_EQ(lg.ColWidth(1), ge.ColWidth(1)) << "the widths follow the format string all the same";
}

TEST_F(GridCoreTest, FixedRowsAndColsStayWithinTheGrid) {
    // The grids part at a count of 3 in a 3 by 3 grid: the editable one may be fixed entirely,
    // while the list must keep at least one row and one column free. Below 0 and above the size
    // both refuse.
    struct Case {
        GridCore* g;
        int n;
        bool throws;
    } cases[] = {
        {&ge, -1, true}, {&ge, 0, false}, {&ge, 2, false}, {&ge, 3, false}, {&ge, 4, true},
        {&lg, -1, true}, {&lg, 0, false}, {&lg, 2, false}, {&lg, 3, true},  {&lg, 4, true},
    };
    for (const auto& c : cases) {
        c.g->Rows(3);
        c.g->Cols(3);
        // Going back to 1 in each pass keeps the previous case from leaking in, and gives the
        // throwing cases a known value that must still be there after the refusal.
        c.g->FixedRows(1);
        c.g->FixedCols(1);
        if (c.throws) {
            EXPECT_THROW(c.g->FixedRows(c.n), Error) << c.g->Name() << " " << c.n;
            EXPECT_THROW(c.g->FixedCols(c.n), Error) << c.g->Name() << " " << c.n;
            EXPECT_EQ(c.g->FixedRows(), 1);
            EXPECT_EQ(c.g->FixedCols(), 1);
        } else {
            c.g->FixedRows(c.n);
            c.g->FixedCols(c.n);
            EXPECT_EQ(c.g->FixedRows(), c.n) << c.g->Name();
            EXPECT_EQ(c.g->FixedCols(), c.n) << c.g->Name();
        }
    }
}

TEST_F(GridCoreTest, OutOfRangeCellsRowsAndColumnsThrowAndChangeNothing) {
    for (GridCore* g : {static_cast<GridCore*>(&ge), static_cast<GridCore*>(&lg)}) {
        g->Rows(3);
        g->Cols(4);
        // The current cell is put on the last valid position, row 2 of 0 to 2 and column 3 of 0 to
        // 3, so a refused call that still moved it would show in the checks at the end.
        g->Row(2);
        g->Col(3);
        EXPECT_THROW(g->TextMatrix(-1, 0), Error);
        EXPECT_THROW(g->TextMatrix(3, 0), Error);
        EXPECT_THROW(g->TextMatrix(0, 4), Error);
        EXPECT_THROW(g->TextMatrix(0, 4, "x"), Error);
        EXPECT_THROW(g->ColWidth(4), Error);
        EXPECT_THROW(g->ColWidth(-1, 100), Error);
        EXPECT_THROW(g->RowHeight(3), Error);
        EXPECT_THROW(g->ColAlignment(4), Error);
        EXPECT_THROW(g->Row(3), Error);
        EXPECT_THROW(g->Col(-1), Error);
        EXPECT_THROW(g->Rows(-1), Error);
        EXPECT_THROW(g->Cols(-1), Error);
        EXPECT_EQ(g->Row(), 2) << g->Name();
        EXPECT_EQ(g->Col(), 3) << g->Name();
        EXPECT_EQ(g->Rows(), 3) << g->Name();
    }
}

// A grid cut to no rows still has its columns (and one with no columns its rows): their properties
// answer, as a renderer reads them while it draws the empty grid.
TEST_F(GridCoreTest, ColumnPropertiesAnswerWhenTheGridHasNoRows) {
    // The properties are set while the grid still has rows and are read after the cut to none, so
    // they cannot depend on a cell being there to hold them.
    ge.FormatString("<Code|>Amount");
    ge.ColLocked(1, true);
    ge.ColLookup(0, true);
    ge.Rows(0);
    EXPECT_EQ(ge.ColAlignment(1), vbRightJustify);
    EXPECT_TRUE(ge.ColLocked(1));
    EXPECT_TRUE(ge.ColLookup(0));
    // Type and maximum length were not set for this column, so 0 is the answer for an untouched
    // one.
    EXPECT_EQ(ge.ColType(1), 0);
    EXPECT_EQ(ge.ColMaxLength(1), 0);
    EXPECT_GT(ge.ColWidth(1), 0);
    // The same check turned round: row 1 is locked while columns exist, then the columns go, and
    // the row still has to know its lock and height.
    ge.Rows(2);
    ge.RowLocked(1, true);
    ge.Cols(0);
    EXPECT_TRUE(ge.RowLocked(1));
    EXPECT_GT(ge.RowHeight(1), 0);

    lg.FormatString("<Name|>Amount");
    lg.Rows(0);
    EXPECT_EQ(lg.ColAlignment(1), flexAlignRight);
    EXPECT_GT(lg.ColWidth(1), 0);
}

TEST_F(GridCoreTest, CurrentCellGeometryCountsTheShownRowsAndColumns) {
    for (GridCore* g : {static_cast<GridCore*>(&ge), static_cast<GridCore*>(&lg)}) {
        g->Rows(6);
        g->Cols(4);
        // Widths become 1000, 1100, 1200, 1300 and heights 200, 210, 220, 230, 240, 250. As they
        // all differ, a sum that takes in a wrong row or column gives a wrong number.
        for (int c = 0; c < 4; ++c)
            g->ColWidth(c, 1000 + 100 * c);
        for (int r = 0; r < 6; ++r)
            g->RowHeight(r, 200 + 10 * r);
        g->ColWidth(1, 0); // hidden
        g->Row(4);
        g->Col(3);
        // For column 3 the left edge is the sum of the columns before it, 1000 + 0 + 1200 = 2200,
        // with the hidden column 1 adding nothing.
        EXPECT_EQ(g->CellLeft(), 1000 + 0 + 1200) << g->Name();
        EXPECT_EQ(g->CellWidth(), 1300) << g->Name();
        EXPECT_EQ(g->CellHeight(), 240) << g->Name();
    }
    // Row 4 lies below rows 0 to 3, which gives 860. In the scrolled list only the header and row
    // 3 lie above it, which gives 430.
    EXPECT_EQ(ge.CellTop(), 200 + 210 + 220 + 230);
    lg.TopRow(3); // rows 1 and 2 scrolled out of sight; the header stays
    EXPECT_EQ(lg.CellTop(), 200 + 230);
}

// The desktop draws the columns fitted to the grid's width: a box laid over the current cell goes where
// the person sees the cell, not where the design put it; a hidden column stays hidden; a set of widths
// that no longer fits the columns is ignored.
TEST_F(GridCoreTest, CurrentCellGeometryFollowsTheShownColumnWidths) {
    lg.Rows(3);
    lg.Cols(4);
    for (int c = 0; c < 4; ++c)
        lg.ColWidth(c, 1000);
    lg.ColWidth(1, 0);
    lg.Row(2);
    lg.Col(3);
    // Column 1 has a design width of 0, so the 900 offered for it is ignored and the left edge is
    // 3300, not 4200.
    lg.ShownColumnWidths({1500, 900, 1800, 2100});
    EXPECT_EQ(lg.CellLeft(), 1500 + 0 + 1800);
    EXPECT_EQ(lg.CellWidth(), 2100);
    // A fifth column no longer matches the four widths given, so the geometry returns to the
    // design widths and the left edge drops to 2000.
    lg.Cols(5);
    lg.ColWidth(4, 1000);
    EXPECT_EQ(lg.CellLeft(), 1000 + 0 + 1000);
    EXPECT_EQ(lg.CellWidth(), 1000);
}

TEST_F(GridCoreTest, ArrowKeysMoveTheCurrentCellOutsideTheFixedOnes) {
    // With 4 rows, 3 columns and one fixed row and column, the cell can be in rows 1 to 3 and
    // columns 1 to 2. Each key has one case at the edge, where it stays without wrapping, and one
    // where it moves a single step.
    struct Case {
        int row, col, key, wantRow, wantCol;
    } cases[] = {
        {1, 1, vbKeyUp, 1, 1},   {2, 1, vbKeyUp, 1, 1},   {3, 1, vbKeyDown, 3, 1},  {2, 1, vbKeyDown, 3, 1},
        {2, 1, vbKeyLeft, 2, 1}, {2, 2, vbKeyLeft, 2, 1}, {2, 2, vbKeyRight, 2, 2}, {2, 1, vbKeyRight, 2, 2},
    };
    for (GridCore* g : {static_cast<GridCore*>(&ge), static_cast<GridCore*>(&lg)}) {
        g->Rows(4);
        g->Cols(3);
        // Keys are sent to the form, which passes them to the control with the focus, so each grid
        // needs it before its cases run.
        g->SetFocus();
        for (const auto& c : cases) {
            g->Row(c.row);
            g->Col(c.col);
            f.PressKey(c.key);
            EXPECT_EQ(g->Row(), c.wantRow)
                << g->Name() << " key " << c.key << " from " << c.row << "," << c.col;
            EXPECT_EQ(g->Col(), c.wantCol)
                << g->Name() << " key " << c.key << " from " << c.row << "," << c.col;
        }
    }
    // While a cell is being edited, left and right stay within the text being typed.
    ge.SetFocus();
    ge.Row(2);
    ge.Col(1);
    // Typing opens the edit. Without it, the right arrow would go from column 1 to column 2, as in
    // the cases above.
    f.Type("7");
    f.PressKey(vbKeyRight);
    EXPECT_EQ(ge.Col(), 1);
    EXPECT_EQ(ge.Text(), "7");
}

TEST_F(GridCoreTest, ARightClickMovesTheCellButClicksOnlyTheList) {
    struct Case {
        GridCore* g;
        int button;
        const char* expected;
    } cases[] = {
        {&ge, vbRightButton, "Down2;Up2;"},
        {&ge, vbLeftButton, "Down1;Up1;Click;"},
        {&lg, vbRightButton, "Down2;Up2;Click;"},
        {&lg, vbLeftButton, "Down1;Up1;Click;"},
    };
    for (const auto& c : cases) {
        GridCore& g = *c.g;
        std::string log;
        // The handlers write to the log of this pass, so they are set anew before the first click
        // of each pass.
        g.MouseDown = [&](int b, int, float, float) { log += "Down" + std::to_string(b) + ";"; };
        g.MouseUp = [&](int b, int, float, float) { log += "Up" + std::to_string(b) + ";"; };
        g.Click = [&] { log += "Click;"; };
        g.Rows(4);
        g.Row(1);
        EXPECT_TRUE(g.UserClickCell(3, 1, c.button));
        // Compared before the next click, because a click on the header may add to the log as
        // well.
        EXPECT_EQ(log, c.expected) << g.Name();
        EXPECT_EQ(g.Row(), 3) << g.Name();
        // The header click returns true although the cell stays; false is kept for a cell that
        // does not exist, such as row 4 of 0 to 3.
        EXPECT_TRUE(g.UserClickCell(0, 1, c.button));
        EXPECT_EQ(g.Row(), 3) << g.Name() << ": a click on the header leaves the current cell";
        EXPECT_FALSE(g.UserClickCell(4, 1, c.button)) << g.Name();
    }
}

TEST_F(GridCoreTest, OnlyRealChangesAreReported) {
    for (GridCore* g : {static_cast<GridCore*>(&ge), static_cast<GridCore*>(&lg)}) {
        // The first writes happen outside Reports, so that the same writes inside it find their
        // value already stored.
        g->ColWidth(1, 500);
        g->RowHeight(1, 300);
        g->TextMatrix(1, 1, "x");
        EXPECT_EQ(Reports(*g, [&] { g->ColWidth(1, 500); }), 0) << g->Name();
        EXPECT_EQ(Reports(*g, [&] { g->RowHeight(1, 300); }), 0) << g->Name();
        EXPECT_EQ(Reports(*g, [&] { g->TextMatrix(1, 1, "x"); }), 0) << g->Name();
        EXPECT_EQ(Reports(*g, [&] { g->Row(g->Row()); }), 0) << g->Name();
        // -40 is stored as 0, so the later -5 also comes to 0 and counts as no change.
        g->ColWidth(1, -40);
        EXPECT_EQ(g->ColWidth(1), 0) << g->Name() << ": a negative width hides the column";
        EXPECT_EQ(Reports(*g, [&] { g->ColWidth(1, -5); }), 0) << g->Name();
    }
    // The editable grid reports writing the same row count again (its renderer lays the rows out anew);
    // the list grid does not.
    EXPECT_EQ(Reports(ge, [&] { ge.Rows(ge.Rows()); }), 1);
    EXPECT_EQ(Reports(lg, [&] { lg.Rows(lg.Rows()); }), 0);
}

TEST_F(GridCoreTest, RedrawOffHoldsBackEveryStructureChangeOfTheList) {
    lg.Rows(4);
    lg.Cols(3);
    lg.Redraw(false);
    // None of the five structure changes may report while redraw is off; turning it on again then
    // gives one report for all of them together.
    int n = Reports(lg, [&] {
        lg.FixedRows(2);
        lg.FixedCols(0);
        lg.FormatString("A|B");
        lg.ColWidth(0, 10);
        lg.Rows(6);
    });
    EXPECT_EQ(n, 0);
    EXPECT_EQ(Reports(lg, [&] { lg.Redraw(true); }), 1);
}

TEST_F(GridCoreTest, UnloadingRestoresEachGridsDesign) {
    ge.Rows(5);
    ge.FormatString("<Code|>Amount|Name");
    ge.ColLocked(1, true);
    ge.RowLocked(2, true);
    ge.TextMatrix(3, 2, "x");
    ge.Row(3);
    lg.DataSource(Table{{"Name"}, {{"ANA"}, {"BEN"}}});
    lg.Row(2);
    lg.CellBackColor(255);
    lg.TopRow(2);
    // An ASSERT, as the checks below mean nothing if the form refused to unload.
    ASSERT_TRUE(f.Unload());
    f.Load();
    // The form sets no sizes of its own, so 2 rows and 2 columns with the current cell in row 1
    // are what a grid starts with.
    EXPECT_EQ(ge.Rows(), 2);
    EXPECT_EQ(ge.Cols(), 2);
    EXPECT_EQ(ge.FormatString(), "");
    EXPECT_EQ(ge.Row(), 1);
    EXPECT_FALSE(ge.ColLocked(1));
    EXPECT_FALSE(ge.RowLocked(1));
    EXPECT_EQ(ge.TextMatrix(1, 1), "");
    EXPECT_EQ(lg.Rows(), 2);
    EXPECT_EQ(lg.TextMatrix(0, 1), "");
    EXPECT_EQ(lg.TopRow(), 1);
    EXPECT_FALSE(lg.Cell(1, 1).backColor.has_value());
}

} // namespace
