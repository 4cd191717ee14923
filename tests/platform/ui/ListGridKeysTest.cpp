// What a list grid offers every window that lists lines to act on: Enter and Space as the keyboard's
// double-click, amounts shown in one form, a box laid over a cell that Tab commits and Esc drops, and
// the cell's place as the desktop draws it.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"

namespace {

using namespace ui;

// A list of lines with an entry box laid over its "Allowed" column, and a button after it.
class frmLines : public Form {
public:
    frmLines() : Form("frmLines") {
        grdLines.DblClick = [this] { log += "DblClick(" + std::to_string(grdLines.Row()) + ");"; };
        txtEntry.KeyDown = [this](int& KeyCode, int) {
            if (KeyCode != vbKeyReturn && KeyCode != vbKeyTab) return;
            grdLines.TextMatrix(grdLines.Row(), grdLines.Col(), txtEntry.Text());
            log += KeyCode == vbKeyTab ? "TabCommit;" : "EnterCommit;";
            KeyCode = 0;
        };
        cmdClose.Cancel(true);
        cmdClose.Click = [this] {
            log += "Close;";
            Unload();
        };
    }
    std::string log;
    ListGrid grdLines{*this, "grdLines"};
    TextBox txtEntry{*this, "txtEntry"};
    CommandButton cmdClose{*this, "cmdClose"};
};

class ListGridKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.Show();
        auto& g = f.grdLines;
        g.FormatString("|<Code|>Amount|>Allowed");
        g.Rows(4);
        const char* rows[][3] = {
            {"PH001", "3120.5", "3120.5"}, {"PH002", "2400", "2,400.00"}, {"LB001", "", "x"}};
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                g.TextMatrix(r, c, rows[r - 1][c - 1]);
        g.Row(1);
        g.Col(1);
        f.log.clear();
    }
    ScriptedDesktop desk;
    frmLines f;
};

// Enter and Space on a line raise DblClick where the window asks for it, never on the heading row and
// never in a list that does not ask (Enter and Space stay ordinary keys there).
TEST_F(ListGridKeysTest, EnterAndSpaceActAsADoubleClickWhereAsked) {
    struct Case {
        const char* label;
        bool asked;
        int row;
        int key;
        const char* log;
    };
    EXPECT_FALSE(f.grdLines.KeyDblClick());
    const Case cases[] = {
        {"Space on a line", true, 2, vbKeySpace, "DblClick(2);"},
        {"Enter on a line", true, 3, vbKeyReturn, "DblClick(3);"},
        {"another key", true, 2, 'A', ""},
        {"not asked", false, 2, vbKeySpace, ""},
        {"not asked, Enter", false, 2, vbKeyReturn, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        f.grdLines.KeyDblClick(c.asked);
        ASSERT_TRUE(f.grdLines.SetFocus());
        f.grdLines.Row(c.row);
        f.log.clear();
        f.PressKey(c.key);
        EXPECT_EQ(f.log, c.log);
        EXPECT_EQ(f.grdLines.Row(), c.row);
    }
}

// A column with a display format shows every number in it in that form, whatever form the cell holds;
// the cell's text stays as written, and the heading, blank cells and words are shown as they are.
TEST_F(ListGridKeysTest, AFormattedColumnShowsEveryAmountInOneForm) {
    auto& g = f.grdLines;
    g.ColFormat(2, "###,###,##0.00");
    g.ColFormat(3, "###,###,##0.00");
    struct Case {
        int row, col;
        const char* shown;
        const char* held;
    };
    const Case cases[] = {
        {1, 2, "3,120.50", "3120.5"},
        {2, 2, "2,400.00", "2400"},
        {2, 3, "2,400.00", "2,400.00"},
        {3, 2, "", ""},
        {3, 3, "x", "x"},
        {0, 2, "Amount", "Amount"},
        {1, 1, "PH001", "PH001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        EXPECT_EQ(g.Cell(c.row, c.col).text, c.shown);
        EXPECT_EQ(g.TextMatrix(c.row, c.col), c.held);
    }
    // The format belongs to the column: a new binding keeps it.
    g.DataSource(Table{{"Code", "Amount"}, TableRows{{rt::Value(std::string("OR1")), rt::Value(5000.0)}}});
    EXPECT_EQ(g.Cell(1, 2).text, "5,000.00");
    EXPECT_EQ(g.ColFormat(2), "###,###,##0.00");
    EXPECT_EQ(g.ColFormat(7), "");
}

// A box laid over a cell: Tab reaches its KeyDown, which commits the cell (the focus stays); Esc drops
// what was typed, hides the box and gives the focus to the grid without closing the window; only the
// next Esc reaches the window's Cancel button. Tab the box leaves alone moves the focus as usual.
TEST_F(ListGridKeysTest, ABoxOverACellCommitsOnTabAndDropsOnEsc) {
    auto& g = f.grdLines;
    f.txtEntry.CellEditorOf(&g);
    EXPECT_EQ(f.txtEntry.CellEditorOf(), &g);
    g.Row(2);
    g.Col(3);
    auto open = [&] {
        f.txtEntry.Text(g.TextMatrix(g.Row(), g.Col()));
        f.txtEntry.Visible(true);
        ASSERT_TRUE(f.txtEntry.SetFocus());
        f.txtEntry.SelectAll();
    };

    open();
    f.Type("1800\t");
    EXPECT_EQ(f.log, "TabCommit;");
    EXPECT_EQ(g.TextMatrix(2, 3), "1800");
    EXPECT_TRUE(f.txtEntry.HasFocus());

    f.log.clear();
    open();
    f.Type("999");
    f.PressKey(vbKeyEscape);
    EXPECT_EQ(f.log, "");
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_FALSE(f.txtEntry.Visible());
    EXPECT_EQ(f.txtEntry.Text(), "1800");
    EXPECT_EQ(g.TextMatrix(2, 3), "1800");
    EXPECT_TRUE(g.HasFocus());
    f.PressKey(vbKeyEscape);
    EXPECT_EQ(f.log, "Close;");
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(ListGridKeysTest, TabLeftAloneAndAnOrdinaryBoxMoveTheFocus) {
    auto& g = f.grdLines;
    // An ordinary box: its handlers never see Tab.
    f.txtEntry.Visible(true);
    ASSERT_TRUE(f.txtEntry.SetFocus());
    f.Type("\t");
    EXPECT_EQ(f.log, "");
    EXPECT_TRUE(f.cmdClose.HasFocus());
    // A box over a cell whose handler leaves Tab alone.
    f.txtEntry.CellEditorOf(&g);
    f.txtEntry.KeyDown = [](int&, int) {};
    ASSERT_TRUE(f.txtEntry.SetFocus());
    f.Type("\t");
    EXPECT_TRUE(f.cmdClose.HasFocus());
    // Hidden, the box is no editor: Esc goes to the window.
    f.txtEntry.Visible(false);
    ASSERT_TRUE(g.SetFocus());
    f.PressKey(vbKeyEscape);
    EXPECT_EQ(f.log, "Close;");
}

// The geometry of the current cell follows what the desktop reports it draws, and the design without one.
TEST_F(ListGridKeysTest, CellGeometryFollowsTheDesktop) {
    auto& g = f.grdLines;
    g.Row(3);
    g.Col(2);
    const int designTop = g.CellTop(), designLeft = g.CellLeft();
    g.ShownCellGeometry([](int r, int c, int& left, int& top, int& width, int& height) {
        if (r == 1) return false; // not drawn
        left = 100 * c;
        top = 300 * r;
        width = 900;
        height = 285;
        return true;
    });
    EXPECT_EQ(g.CellTop(), 900);
    EXPECT_EQ(g.CellLeft(), 200);
    EXPECT_EQ(g.CellWidth(), 900);
    EXPECT_EQ(g.CellHeight(), 285);
    g.Row(1);
    EXPECT_EQ(g.CellTop(), g.RowHeight(0));
    g.ShownCellGeometry({});
    g.Row(3);
    EXPECT_EQ(g.CellTop(), designTop);
    EXPECT_EQ(g.CellLeft(), designLeft);
}

} // namespace
