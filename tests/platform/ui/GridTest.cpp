// The list grid and the editable grid.
#include <gtest/gtest.h>

#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"

namespace {

using namespace ui;

// Drives a form with an editable grid, a list grid and a text box, and checks stored text, the
// current cell and the order of events. The form's handlers append short marks to one shared log,
// so a single string comparison shows which events ran and in what order. Before each test the
// editable grid gets the same table and the log is emptied; tests with several steps empty it
// again in between. Typed text and keys go through the form to the focused control, so the editing
// tests give the grid the focus first.
class frmGrids : public Form {
public:
    frmGrids() : Form("frmGrids") {
        geCompute.AfterEdit = [this] { log += "AfterEdit;"; };
        geCompute.ValidateCell = [this](int&) { log += "ValidateCell(" + geCompute.Text() + ");"; };
        geCompute.EnterCell = [this] { log += "EnterCell(" + std::to_string(geCompute.Col()) + ");"; };
        geCompute.LookUp = [this] { log += "LookUp;"; };
        // Logs the stored cell text, not the text being typed, so the mark also shows that the
        // edit was already in the cell when the Enter handler ran.
        geCompute.KeyPress = [this](int& KeyAscii) {
            if (KeyAscii == vbKeyReturn)
                log += "KeyPress13(" + geCompute.TextMatrix(geCompute.Row(), geCompute.Col()) + ");";
        };
        flexMSHList.EnterCell = [this] { log += "flexEnter;"; };
        flexMSHList.LeaveCell = [this] { log += "flexLeave;"; };
        KeyPreview(true); // as the entry and computation windows, which close on Esc
    }
    // Declared before the controls and so destroyed after them, since their handlers append to it.
    std::string log;
    EditGrid geCompute{*this, "geCompute"};
    ListGrid flexMSHList{*this, "flexMSHList"};
    TextBox txtAfter{*this, "txtAfter"};

protected:
    void Form_KeyDown(int& KeyCode, int) override {
        if (KeyCode == vbKeyEscape) log += "FormEsc;";
    }
};

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.Show();
        auto& g = f.geCompute;
        // One header and rows 1 to 5. Row 5 is locked and serves as the total row in the sum test.
        g.Rows(6);
        g.FormatString("<Category|>Actual HB|>Medicare|>Patient");
        g.ColLocked(1, true);
        // Type 2 is what makes column 2 an amount column; column 3 keeps the default type and gets
        // a maximum length instead.
        g.ColType(2, 2);
        g.ColMaxLength(3, 5);
        g.RowLocked(5, true);
        // Tests start on row 1, column 2, a cell that neither the locked column 1 nor the locked
        // row 5 covers.
        g.Row(1);
        g.Col(2);
        f.log.clear();
    }
    ScriptedDesktop desk;
    frmGrids f;
};

TEST_F(GridTest, CodeWritesRaiseNoEvents) {
    auto& g = f.geCompute;
    g.TextMatrix(1, 2, "100.00");
    g.Text("5");
    // Moving the cell from code is silent in the editable grid, whereas the list grid raises its
    // leave and enter events for it.
    g.Row(2);
    g.Col(3);
    g.Rows(7);
    EXPECT_EQ(f.log, "");
    EXPECT_EQ(g.TextMatrix(0, 1), "Actual HB");
    EXPECT_EQ(g.ColAlignment(1), vbRightJustify);
    EXPECT_THROW(g.TextMatrix(9, 0), Error);
}

TEST_F(GridTest, TypingEditsLiveThenEnterCommitsAndMovesOn) {
    auto& g = f.geCompute;
    g.TextMatrix(1, 2, "9");
    g.SetFocus();
    f.Type("1,212.50");
    EXPECT_EQ(g.Text(), "1,212.50") << "typing replaced the cell";
    EXPECT_EQ(g.TextMatrix(1, 2), "9") << "the cell keeps its stored text until the edit is committed";
    f.Type("\r");
    // Enter first stores the edit, then runs the key handler, validation and after-edit, and moves
    // to column 3 last. Handlers can therefore read the new text while the current cell is still
    // the edited one.
    EXPECT_EQ(f.log, "KeyPress13(1,212.50);ValidateCell(1,212.50);AfterEdit;EnterCell(3);");
    EXPECT_EQ(g.Col(), 3);
    f.log.clear();
    // Enter has moved to column 3, whose limit is 5, so the sixth digit is dropped.
    f.Type("123456\r");
    EXPECT_EQ(g.TextMatrix(1, 3), "12345") << "the column's maximum length";
    f.log.clear();
    // The Enter before this moved the cell on, so it is put back to test Enter with no edit open.
    g.Col(3);
    f.Type("\r"); // Enter without an edit: no validation, no after-edit
    EXPECT_EQ(f.log.find("ValidateCell"), std::string::npos);
}

TEST_F(GridTest, EnterHandlerThatPlacesTheCellIsNotOverruled) {
    auto& g = f.geCompute;
    g.KeyPress = [&](int& KeyAscii) {
        // The column is 2 already, so comparing it before and after the handler would show
        // nothing. The write itself has to count as the handler's choice, or Enter would go on to
        // column 3.
        if (KeyAscii == vbKeyReturn) g.Col(2); // already there: "the current column becomes 2"
    };
    g.SetFocus();
    f.Type("7\r");
    EXPECT_EQ(g.Col(), 2);
}

TEST_F(GridTest, LockedCellsAndAllowEditRefuseTyping) {
    auto& g = f.geCompute;
    g.SetFocus();
    // Three separate reasons to refuse are tried: a locked column, a locked row in an open column,
    // and editing switched off on a cell that is otherwise free.
    g.Col(1);
    f.Type("5");
    EXPECT_EQ(g.TextMatrix(1, 1), "");
    g.Row(5);
    g.Col(2);
    f.Type("5");
    EXPECT_EQ(g.TextMatrix(5, 2), "");
    g.Row(2);
    g.AllowEdit(false);
    f.Type("5");
    EXPECT_EQ(g.TextMatrix(2, 2), "");
    EXPECT_FALSE(g.UserEditCell(2, 2, "5"));
}

TEST_F(GridTest, SumColumnTotalsTheRowsAboveTheTotalRow) {
    auto& g = f.geCompute;
    // Each case needs four entries, one for each of rows 1 to 4. An empty cell adds nothing and
    // commas are accepted: 100.00 + 250.50 + 1,000.25 gives 1350.75, written with two decimals and
    // no comma.
    struct Case {
        std::vector<std::string> cells;
        const char* total;
    } cases[] = {
        {{"100.00", "250.50", "", "1,000.25"}, "1350.75"},
        {{"", "", "", ""}, "0.00"},
        {{"-5", "5", "0.1", "0.2"}, "0.30"},
    };
    for (auto& c : cases) {
        for (int r = 1; r <= 4; ++r)
            g.TextMatrix(r, 2, c.cells[r - 1]);
        // The old text in the total row must neither enter the sum nor survive it. That row is
        // locked, which stops typing but not this write from code.
        g.TextMatrix(5, 2, "stale");
        g.SumColumn(2, 5, 2);
        EXPECT_EQ(g.TextMatrix(5, 2), c.total);
    }
    EXPECT_EQ(f.log, "") << "the total is written from code";
}

TEST_F(GridTest, ClearKeepsTheHeaderAndDeleteRowMovesRowsUp) {
    auto& g = f.geCompute;
    g.TextMatrix(1, 0, "Room");
    g.TextMatrix(2, 0, "Drugs");
    g.DeleteRow(1);
    EXPECT_EQ(g.TextMatrix(1, 0), "Drugs");
    EXPECT_EQ(g.Rows(), 5);
    g.Clear();
    EXPECT_EQ(g.TextMatrix(1, 0), "");
    EXPECT_EQ(g.TextMatrix(0, 0), "Category");
}

TEST_F(GridTest, FocusLeavingCommitsTheEditAndLookUpComesFromF3) {
    auto& g = f.geCompute;
    g.SetFocus();
    f.Type("42");
    f.txtAfter.SetFocus();
    // Unlike Enter in the grid, leaving it logs no EnterCell, as the current cell does not move
    // on.
    EXPECT_EQ(f.log, "KeyPress13(42);ValidateCell(42);AfterEdit;") << "the Enter rules first, as on Enter";
    f.log.clear();
    g.SetFocus();
    f.PressKey(vbKeyF3);
    EXPECT_EQ(f.log, "LookUp;");
}

TEST_F(GridTest, EscDropsAnOpenEditAndOnlyThenReachesTheWindow) {
    auto& g = f.geCompute;
    g.TextMatrix(1, 2, "9.00");
    g.SetFocus();
    f.Type("12");
    f.PressKey(vbKeyEscape);
    EXPECT_FALSE(g.Editing());
    // During an edit Text gives what is being typed, so 9.00 here, not 12, shows that the edit is
    // gone.
    EXPECT_EQ(g.Text(), "9.00") << "the cell keeps its text from before the edit";
    EXPECT_EQ(f.log, "") << "no validation, no after-edit, and the window did not see the key";
    f.Type("\r");
    EXPECT_EQ(g.TextMatrix(1, 2), "9.00") << "Enter after Esc commits nothing";
    EXPECT_EQ(f.log.find("AfterEdit"), std::string::npos);
    f.log.clear();
    f.PressKey(vbKeyEscape);
    EXPECT_EQ(f.log, "FormEsc;") << "with no edit open Esc is the window's";
}

TEST_F(GridTest, AnAmountColumnShowsEveryNumberInOneForm) {
    auto& g = f.geCompute;
    // Numbers are shown with commas and two decimals, and a half is rounded away from zero, so
    // -75.125 becomes -75.13. Text that is no number, a lone minus included, is shown unchanged.
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"6000", "6,000.00"}, {"2000.00", "2,000.00"}, {"1,200.5", "1,200.50"}, {"-75.125", "-75.13"},
        {"0", "0.00"},        {"", ""},                {"-", "-"},             {"n/a", "n/a"},
    };
    for (const Case& c : cases) {
        g.TextMatrix(2, 2, c.text);
        EXPECT_EQ(g.ShownText(2, 2), c.shown) << c.text;
        EXPECT_EQ(g.TextMatrix(2, 2), c.text) << "the cell keeps what was written";
    }
    g.TextMatrix(2, 3, "6000");
    EXPECT_EQ(g.ShownText(2, 3), "6000") << "a column that is no amount column shows its text as written";
    EXPECT_EQ(g.ShownText(0, 2), "Medicare") << "nor does the heading change";
}

TEST_F(GridTest, RightClickRaisesMouseUpWithTheButton) {
    int button = 0;
    f.geCompute.MouseUp = [&](int Button, int, float, float) { button = Button; };
    f.geCompute.UserClickCell(2, 3, vbRightButton);
    EXPECT_EQ(button, vbRightButton);
    EXPECT_EQ(f.geCompute.Row(), 2);
    // The click made column 3 current, so its left edge is the width of columns 0 to 2 together.
    EXPECT_EQ(f.geCompute.CellLeft(),
              f.geCompute.ColWidth(0) + f.geCompute.ColWidth(1) + f.geCompute.ColWidth(2));
}

TEST_F(GridTest, ListGridBindsRowsAfterTheFixedColumn) {
    auto& g = f.flexMSHList;
    Table t{{"IDNum", "Name", "Filed"}, {{"A1", "PEÑARANDA, JUAN", true}, {"A2", rt::Value(), false}}};
    g.DataSource(t);
    // Two records and the header make 3 rows; three fields after the fixed column make 4 columns,
    // so the first field lands in column 1.
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.TextMatrix(0, 1), "IDNum");
    EXPECT_EQ(g.TextMatrix(1, 2), "PEÑARANDA, JUAN");
    EXPECT_EQ(g.TextMatrix(1, 3), "True");
    EXPECT_EQ(g.TextMatrix(2, 2), "");
    // Three parts leave three columns: the fixed one, IDNum under a new caption, and Name. Filed
    // falls away.
    g.FormatString("|<Adm. Number |^Name");
    EXPECT_EQ(g.Cols(), 3) << "fields beyond the format string are not shown";
    EXPECT_EQ(g.ColAlignment(2), flexAlignCenter);
    EXPECT_GT(g.ColWidth(1), g.ColWidth(0)) << "widths follow the header text";
    g.DataSource(Table{{"IDNum"}, {}});
    EXPECT_EQ(g.Rows(), 2) << "an empty result leaves the header and one empty row";
}

TEST_F(GridTest, ListGridCurrentCellEventsAndRowColours) {
    auto& g = f.flexMSHList;
    g.Rows(4);
    g.Cols(3);
    g.Row(1);
    f.log.clear();
    g.Row(1);
    EXPECT_EQ(f.log, "");
    // The old cell is left before the new one is entered, and writing the same row just above
    // raised neither event.
    g.Row(2);
    EXPECT_EQ(f.log, "flexLeave;flexEnter;");
    // The colour applies to the current cell alone, so a whole row is coloured by walking its
    // columns.
    for (int c = 0; c < g.Cols(); ++c) {
        g.Col(c);
        g.CellBackColor(12632319);
    }
    EXPECT_EQ(g.Cell(2, 1).backColor, std::optional<Color>(12632319));
    EXPECT_FALSE(g.Cell(1, 1).backColor.has_value());
    g.ColWidth(2, 0);
    g.RowHeight(3, 0);
    EXPECT_EQ(g.ColWidth(2), 0);
    // Removing row 1 moves the coloured row 2 into its place, so the check after Clear looks at a
    // cell that had a colour.
    g.RemoveItem(1);
    EXPECT_EQ(g.Rows(), 3);
    g.Clear();
    EXPECT_FALSE(g.Cell(1, 1).backColor.has_value());
}

TEST_F(GridTest, ListGridRedrawOffHoldsNotifications) {
    auto& g = f.flexMSHList;
    int changes = 0;
    f.Observe([&](const Change& c) {
        if (c.control == &g) ++changes;
    });
    g.Redraw(false);
    // Two writes are held back, and turning redraw on reports them as one change.
    g.TextMatrix(1, 1, "x");
    g.TextMatrix(1, 0, "y");
    EXPECT_EQ(changes, 0);
    g.Redraw(true);
    EXPECT_EQ(changes, 1);
}

} // namespace
