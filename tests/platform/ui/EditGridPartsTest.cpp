// What the entry and computation windows rely on in the two grids: the cell editor against the stored
// text, typing filters, Enter navigation, look-ups, totals, and the list grid's clicks and binding.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <vector>

#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"

namespace {

using namespace ui;

class frmGridWork : public Form {
public:
    frmGridWork() : Form("frmGridWork") {}
    std::string log;
    EditGrid geDoctors{*this, "geDoctors"};
    ListGrid flexMSHList{*this, "flexMSHList"};
    TextBox txtOther{*this, "txtOther"};
};

class EditGridParts : public ::testing::Test {
protected:
    void SetUp() override {
        f.Show();
        g.Rows(5);
        g.FormatString("<Category |<Code |<Doctor's Name |>Actual |>Medicare");
        g.ColLocked(2, true);
        g.Row(1);
        g.Col(1);
        g.SetFocus();
    }
    // Logs every grid event with the current cell and what Text and TextMatrix read at that moment.
    void LogEvents() {
        auto at = [this] { return "(" + std::to_string(g.Row()) + "," + std::to_string(g.Col()) + ")"; };
        g.KeyPress = [this, at](int& k) {
            if (k == vbKeyReturn) f.log += "KeyPress13" + at() + "[" + g.Text() + "|" + cell() + "];";
        };
        g.ValidateCell = [this, at](int&) { f.log += "ValidateCell" + at() + "[" + g.Text() + "];"; };
        g.AfterEdit = [this, at] { f.log += "AfterEdit" + at() + ";"; };
        g.EnterCell = [this, at] { f.log += "EnterCell" + at() + ";"; };
        g.LookUp = [this, at] { f.log += "LookUp" + at() + "[" + g.Text() + "|" + cell() + "];"; };
    }
    std::string cell() { return g.TextMatrix(g.Row(), g.Col()); }
    ScriptedDesktop desk;
    frmGridWork f;
    EditGrid& g = f.geDoctors;
};

TEST_F(EditGridParts, TypingFollowsTheColumnKindAndLength) {
    struct Case {
        int kind, maxLength;
        const char* typed;
        const char* stored;
    } cases[] = {
        {0, 0, "Juan's", "Juan's"},   {1, 3, "ABCDE", "ABC"}, {2, 0, "12a.5.0", "12a.5.0"},
        {2, 0, "1,500.5", "1,500.5"}, {2, 0, "5-", "5-"},     {2, 4, "1234.5", "1234"},
        {3, 0, "-7.5x", "7.5"},       {0, 0, "ab\b\bc", "c"},
    };
    for (const auto& c : cases) {
        g.ColType(3, c.kind);
        g.ColMaxLength(3, c.maxLength);
        g.TextMatrix(2, 3, "old");
        g.Row(2);
        g.Col(3);
        f.Type(c.typed);
        EXPECT_EQ(g.Text(), c.stored) << c.typed;
        g.Col(4); // code moving the cell keeps the typed text
        EXPECT_EQ(g.TextMatrix(2, 3), c.stored) << c.typed;
    }
}

TEST_F(EditGridParts, TheEditorHoldsTheTypedTextUntilEnterStoresIt) {
    LogEvents();
    g.TextMatrix(1, 1, "d001");
    f.Type("x12");
    EXPECT_EQ(g.Text(), "x12");
    EXPECT_EQ(g.TextMatrix(1, 1), "d001") << "typing replaces the cell only when the edit is committed";
    f.Type("\r");
    EXPECT_EQ(f.log, "KeyPress13(1,1)[x12|x12];ValidateCell(1,1)[x12];AfterEdit(1,1);EnterCell(1,3);")
        << "Enter stores the typed text before its handlers, then commits, then moves past the locked column";
    EXPECT_EQ(g.TextMatrix(1, 1), "x12");
}

TEST_F(EditGridParts, AnEnterHandlerThatRewritesTheCurrentCellIsKept) {
    // The diagnosis grid confirms a code on Enter by reading it from the cell and writing it back
    // upper-cased and trimmed; the commit that follows keeps that text and the validation reads it.
    LogEvents();
    g.KeyPress = [this](int& k) {
        if (k != vbKeyReturn) return;
        std::string code = g.TextMatrix(g.Row(), 1);
        if (code != " a01.0") return;
        g.Text("A01.0");
    };
    f.Type(" a01.0\r");
    EXPECT_EQ(g.TextMatrix(1, 1), "A01.0");
    EXPECT_EQ(f.log, "ValidateCell(1,1)[A01.0];AfterEdit(1,1);EnterCell(1,3);");
}

TEST_F(EditGridParts, KeyPressHandlersChangeDropOrRedirectTheCharacter) {
    struct Case {
        const char* name;
        std::function<void(int&)> handler;
        const char* typed;
        const char* inCell; // Text of (1,1) afterwards
        int col;            // current column afterwards
    } cases[] = {
        {"upper-cases", [](int& k) { k = std::toupper(k); }, "abc", "ABC", 1},
        {"drops quotes", [](int& k) { k = k == '\'' ? 0 : k; }, "o'neil", "oneil", 1},
        {"moving the cell takes the key", [this](int&) { g.Col(3); }, "7", "", 3},
        {"placing the same cell keeps the key", [this](int&) { g.Col(1); }, "7", "7", 1},
    };
    for (const auto& c : cases) {
        g.TextMatrix(1, 1, "");
        g.TextMatrix(1, 3, "");
        g.Col(1);
        g.KeyPress = c.handler;
        f.Type(c.typed);
        EXPECT_EQ(g.Col(), c.col) << c.name;
        g.EndEdit();
        EXPECT_EQ(g.TextMatrix(1, 1), c.inCell) << c.name;
        EXPECT_EQ(g.TextMatrix(1, 3), "") << c.name << ": the character did not land in the new cell";
    }
}

TEST_F(EditGridParts, LockedCellsStillRaiseKeyPressButTakeNoText) {
    int presses = 0;
    g.KeyPress = [&](int&) { ++presses; };
    struct Case {
        const char* name;
        std::function<void()> lock;
        int row, col;
    } cases[] = {
        {"locked column", [] {}, 1, 2},
        {"locked row", [this] { g.RowLocked(3, true); }, 3, 1},
        {"fixed column", [] {}, 1, 0},
        {"whole grid", [this] { g.AllowEdit(false); }, 4, 4},
    };
    for (const auto& c : cases) {
        c.lock();
        g.Row(c.row);
        g.Col(c.col);
        std::string before = g.TextMatrix(c.row, c.col);
        presses = 0;
        f.Type("5\b");
        EXPECT_EQ(presses, 2) << c.name;
        EXPECT_EQ(g.TextMatrix(c.row, c.col), before) << c.name;
        EXPECT_FALSE(g.Editing()) << c.name;
        EXPECT_FALSE(g.UserEditCell(c.row, c.col, "9")) << c.name;
    }
}

TEST_F(EditGridParts, EnterWalksTheEditableCellsAndAddsALineAtTheEnd) {
    g.ColWidth(4, 0); // a hidden column is passed over like a locked one
    g.RowLocked(3, true);
    struct Case {
        int row, col;
        const char* rowText; // written into column 1 of the starting row first
        int toRow, toCol, rows;
    } cases[] = {
        {1, 1, "", 1, 3, 5},     // past the locked column 2
        {1, 3, "", 2, 1, 5},     // last editable column: first editable column of the next row
        {2, 3, "", 4, 1, 5},     // the locked row 3 is passed over
        {4, 3, "D001", 5, 1, 6}, // the last row holds a doctor: a new line
        {4, 3, "", 4, 3, 5},     // an empty last row adds nothing
    };
    for (const auto& c : cases) {
        g.Rows(5);
        g.TextMatrix(c.row, 1, c.rowText);
        g.Row(c.row);
        g.Col(c.col);
        f.Type("\r");
        EXPECT_EQ(g.Row(), c.toRow) << c.row << "," << c.col;
        EXPECT_EQ(g.Col(), c.toCol) << c.row << "," << c.col;
        EXPECT_EQ(g.Rows(), c.rows) << c.row << "," << c.col;
        g.TextMatrix(c.row, 1, "");
    }
    g.RowLocked(4, true);
    g.TextMatrix(4, 1, "TOTAL");
    g.Row(4);
    g.Col(3);
    f.Type("\r");
    EXPECT_EQ(g.Rows(), 5) << "a locked last row (a total) gets no line after it";
}

TEST_F(EditGridParts, ARefusedCodeKeepsTheCursorOnItsCell) {
    // The doctors grid puts the current cell back on the code cell when the picker chose nothing.
    LogEvents();
    g.ValidateCell = [this](int&) {
        f.log += "ValidateCell;";
        if (g.Text() == "ZZZ") {
            int r = g.Row();
            g.Row(r);
            g.Col(1);
        }
    };
    f.Type("ZZZ");
    g.UserClickCell(2, 3);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(f.log, "KeyPress13(1,1)[ZZZ|ZZZ];ValidateCell;AfterEdit(1,1);") << "no EnterCell: the cell did not move";
    f.log.clear();
    g.TextMatrix(1, 1, "");
    f.Type("D1");
    g.UserClickCell(2, 3);
    EXPECT_EQ(f.log, "KeyPress13(1,1)[D1|D1];ValidateCell;AfterEdit(1,1);EnterCell(2,3);");
}

TEST_F(EditGridParts, LookUpSeesTheEditorAndTheStoredCodeApart) {
    LogEvents();
    g.TextMatrix(1, 1, "D001");
    f.Type("\b"); // the person erases the code in the editor
    f.PressKey(vbKeyF3);
    EXPECT_EQ(f.log, "LookUp(1,1)[|D001];") << "the row still holds its code: the window clears the row";
    EXPECT_TRUE(g.Editing()) << "the look-up leaves the edit open";
}

TEST_F(EditGridParts, LookUpComesOnlyFromTheLookUpColumnWhenThereIsOne) {
    int lookups = 0;
    g.LookUp = [&] { ++lookups; };
    struct Case {
        int lookupCol; // -1: none marked
        int row, col;
        bool raised;
    } cases[] = {
        {-1, 1, 3, true}, {-1, 1, 2, true}, {1, 1, 1, true}, {1, 1, 3, false}, {1, 0, 1, false},
    };
    for (const auto& c : cases) {
        for (int col = 0; col < g.Cols(); ++col)
            g.ColLookup(col, col == c.lookupCol);
        g.Row(c.row);
        g.Col(c.col);
        lookups = 0;
        f.PressKey(vbKeyF3);
        bool gesture = g.UserLookUp();
        EXPECT_EQ(lookups, c.raised ? 2 : 0) << c.lookupCol << ": " << c.row << "," << c.col;
        EXPECT_EQ(gesture, c.raised);
    }
}

TEST_F(EditGridParts, CodeWritesReplaceAnOpenEdit) {
    LogEvents();
    f.Type("12");
    g.TextMatrix(1, 1, "D001"); // a look-up fills the code cell while the editor is open
    EXPECT_EQ(g.Text(), "D001");
    f.txtOther.SetFocus();
    EXPECT_EQ(g.TextMatrix(1, 1), "D001");
    EXPECT_EQ(f.log, "KeyPress13(1,1)[D001|D001];ValidateCell(1,1)[D001];AfterEdit(1,1);");
}

TEST_F(EditGridParts, InPlaceEditsPassTheSameFilter) {
    g.ColType(3, 2);
    g.ColMaxLength(4, 4);
    struct Case {
        int col;
        const char* given;
        const char* stored;
    } cases[] = {{3, "1,500.50", "1,500.50"}, {4, "ABCDEF", "ABCD"}, {1, "Dr. Ñino", "Dr. Ñino"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(g.UserEditCell(2, c.col, c.given));
        EXPECT_EQ(g.TextMatrix(2, c.col), c.stored);
    }
}

// Letters typed for digits are never read as the digits around them: the whole text is refused, named
// by its column and row, and the cell keeps what it held.
TEST_F(EditGridParts, AnAmountColumnRefusesATextThatIsNotAnAmount) {
    LogEvents();
    g.ColType(3, 2);
    g.TextMatrix(2, 0, "Surgeon 1 ");
    struct Case {
        const char* typed;
        bool byEditor; // handed over whole by an in-place editor, else typed and confirmed with Enter
        const char* stored;
        const char* log;
    } cases[] = {
        {"5OOO", false, "1000.00", "KeyPress13(2,3)[1000.00|1000.00];"},
        {"1,5OO.5O", true, "1000.00", ""},
        {"12x5", false, "1000.00", "KeyPress13(2,3)[1000.00|1000.00];"},
        {"1,500.00", false, "1,500.00",
         "KeyPress13(2,3)[1,500.00|1,500.00];ValidateCell(2,3)[1,500.00];"
         "AfterEdit(2,3);EnterCell(2,4);"},
        {"-200.5", true, "-200.5", "KeyPress13(2,3)[-200.5|-200.5];ValidateCell(2,3)[-200.5];AfterEdit(2,3);"},
        {"", true, "", "KeyPress13(2,3)[|];ValidateCell(2,3)[];AfterEdit(2,3);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        g.TextMatrix(2, 3, "1000.00");
        g.Row(2);
        g.Col(3);
        f.log.clear();
        const bool refused = !rt::IsAmount(c.typed);
        if (refused)
            desk.ExpectMsgBox(std::string("Actual of Surgeon 1: \"") + c.typed + "\" is not an amount.", vbOK,
                              std::nullopt, vbInformation);
        if (c.byEditor) {
            g.UserEditCell(2, 3, c.typed);
        } else {
            f.Type(c.typed);
            f.Type("\r");
        }
        EXPECT_EQ(g.TextMatrix(2, 3), c.stored);
        EXPECT_EQ(f.log, c.log);
        if (refused) {
            EXPECT_EQ(g.Row(), 2);
            EXPECT_EQ(g.Col(), 3) << "the refused cell stays current";
            EXPECT_FALSE(g.Editing());
        }
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// A renderer repaints what it is told changed: the letters it painted while they were typed give way to
// the cell's own text once they are refused, before the clerk reads the message, whether they were typed
// or handed over by an in-place editor.
TEST_F(EditGridParts, ARefusedAmountIsPaintedBackAtOnce) {
    g.ColType(3, 2);
    g.TextMatrix(2, 0, "Surgeon 1 ");
    for (const bool byEditor : {false, true}) {
        SCOPED_TRACE(byEditor ? "by the editor" : "typed");
        g.TextMatrix(2, 3, "1000.00");
        g.Row(2);
        g.Col(3);
        // What a renderer shows in the cell: the text being typed as it is typed, the cell's text when the
        // cell is reported changed.
        std::string painted = g.ShownText(2, 3);
        const int id = f.Observe([&](const Change& c) {
            if (c.control != &g) return;
            if (c.prop == Prop::Text && g.Editing() && g.Row() == 2 && g.Col() == 3) painted = g.Text();
            if (c.prop == Prop::Cells && (c.cells.AllRows() || (c.cells.row0 <= 2 && 2 <= c.cells.row1)) &&
                (c.cells.AllCols() || (c.cells.col0 <= 3 && 3 <= c.cells.col1)))
                painted = g.ShownText(2, 3);
        });
        desk.ExpectMsgBox("Actual of Surgeon 1: \"5OO\" is not an amount.", vbOK, std::nullopt, vbInformation);
        if (byEditor) {
            painted = "5OO"; // the editor showed what it hands over
            g.UserEditCell(2, 3, "5OO");
        } else {
            f.Type("5OO\r");
        }
        f.Unobserve(id);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(g.TextMatrix(2, 3), "1000.00");
        EXPECT_EQ(painted, g.ShownText(2, 3)) << "the refused letters stay painted";
    }
}

TEST_F(EditGridParts, SumColumnWritesTheRowsAboveAsTwoDecimals) {
    struct Case {
        std::vector<std::string> rows; // rows 1 to 3 of column 3
        int totalRow, destCol;
        const char* total;
    } cases[] = {
        {{"1,234.5", " 10", "x"}, 4, 3, "1244.50"}, {{"0.125", "", ""}, 4, 3, "0.13"},
        {{"-0.004", "", ""}, 4, 3, "0.00"},         {{"100", "-250.75", ""}, 4, 4, "-150.75"},
        {{"5", "7", "1000"}, 3, 3, "12.00"}, // rows below the total row are not counted
    };
    for (const auto& c : cases) {
        for (int r = 1; r <= 3; ++r)
            g.TextMatrix(r, 3, c.rows[r - 1]);
        g.SumColumn(3, c.totalRow, c.destCol);
        EXPECT_EQ(g.TextMatrix(c.totalRow, c.destCol), c.total);
    }
    EXPECT_THROW(g.SumColumn(3, 9, 3), Error);
}

TEST_F(EditGridParts, RowsAddedAfterTheHeaderAloneStartOnTheFirstDataRow) {
    g.Rows(1); // the loaders cut the grid to its header, then add one row per record
    EXPECT_EQ(g.Row(), 0);
    g.Rows(2);
    EXPECT_EQ(g.Row(), 1);
    g.Col(1);
    f.Type("D1");
    EXPECT_EQ(g.Text(), "D1");
}

// One commit road: whichever gesture ends an edit, the window's Enter rules (its KeyPress handlers for
// Enter) see the typed text in the cell before the commit, once; only Enter itself moves on.
TEST_F(EditGridParts, EveryGestureThatEndsAnEditRunsTheEnterRulesFirst) {
    struct Case {
        const char* name;
        std::function<void(frmGridWork&, EditGrid&)> end;
        const char* log;
    } cases[] = {
        {"Enter", [](frmGridWork& f, EditGrid&) { f.PressKey(vbKeyReturn); },
         "KeyPress13(1,3)[750|750];ValidateCell(1,3)[750];AfterEdit(1,3);EnterCell(1,4);"},
        {"a click on another cell", [](frmGridWork&, EditGrid& g) { g.UserClickCell(2, 1); },
         "KeyPress13(1,3)[750|750];ValidateCell(1,3)[750];AfterEdit(1,3);EnterCell(2,1);"},
        {"an arrow key", [](frmGridWork& f, EditGrid&) { f.PressKey(vbKeyDown); },
         "KeyPress13(1,3)[750|750];ValidateCell(1,3)[750];AfterEdit(1,3);EnterCell(2,3);"},
        {"Tab", [](frmGridWork& f, EditGrid&) { f.PressKey(vbKeyTab); },
         "KeyPress13(1,3)[750|750];ValidateCell(1,3)[750];AfterEdit(1,3);EnterCell(1,4);"},
        {"Ctrl+Tab", [](frmGridWork& f, EditGrid&) { f.PressKey(vbKeyTab, vbCtrlMask); },
         "KeyPress13(1,3)[750|750];ValidateCell(1,3)[750];AfterEdit(1,3);"},
        {"a click on another control", [](frmGridWork& f, EditGrid&) { f.txtOther.UserClick(); },
         "KeyPress13(1,3)[750|750];ValidateCell(1,3)[750];AfterEdit(1,3);"},
        {"the editor closed from code", [](frmGridWork&, EditGrid& g) { g.EndEdit(); },
         "KeyPress13(1,3)[750|750];ValidateCell(1,3)[750];AfterEdit(1,3);"},
        {"a double click on another cell", [](frmGridWork&, EditGrid& g) { g.UserDblClickCell(2, 4); },
         "KeyPress13(1,3)[750|750];ValidateCell(1,3)[750];AfterEdit(1,3);EnterCell(2,4);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.SetFocus();
        g.TextMatrix(1, 3, "100.00");
        g.Row(1);
        g.Col(3);
        LogEvents();
        f.log.clear();
        f.Type("750");
        c.end(f, g);
        EXPECT_EQ(f.log, c.log);
        EXPECT_EQ(g.TextMatrix(1, 3), "750");
    }
}

// The rule worked out on Enter (here the patient's part) is stored whichever way the edit ends, and the
// rules see a text once: an Enter they refused (the key taken, the old text back) is not asked again by
// the click that follows, while a text typed anew is.
TEST_F(EditGridParts, TheEnterRulesSeeEachTypedTextOnce) {
    int asked = 0;
    g.KeyPress = [&](int& k) {
        if (k != vbKeyReturn || g.Col() != 3) return;
        ++asked;
        if (g.Text() == "0") {
            g.Text(g.TextBeforeEdit());
            k = 0;
            return;
        }
        g.TextMatrix(g.Row(), 4, rt::Format(1000 - rt::AmountOrZero(g.TextMatrix(g.Row(), 3)), "0.00"));
    };
    g.TextMatrix(1, 3, "100.00");
    g.Row(1);
    g.Col(3);
    f.Type("0\r");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(g.Editing()) << "the rule kept the edit open";
    g.UserClickCell(2, 1);
    EXPECT_EQ(asked, 1) << "the click commits what the rule put back without asking it again";
    EXPECT_EQ(g.TextMatrix(1, 3), "100.00");
    EXPECT_EQ(g.TextMatrix(1, 4), "");

    g.UserClickCell(1, 3);
    f.Type("0");
    f.Type("\r"); // refused again: the edit stays open
    f.Type("\b\b\b\b\b\b250"); // the text put back, erased and typed anew
    g.UserClickCell(2, 1);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(g.TextMatrix(1, 3), "250");
    EXPECT_EQ(g.TextMatrix(1, 4), "750.00");
}

// An Enter handler that walks on to the next cell itself (the other hospitals' grid of Claim Form 1) or keeps
// the cell (the statistics' last line) says where Enter goes; a click elsewhere still lands on its cell, and
// Tab still leaves the grid, with the rules run.
TEST_F(EditGridParts, WhereTheEnterRulesPutTheCellHoldsForEnterOnly) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "the rule keeps the cell" : "the rule walks on");
        int asked = 0;
        g.KeyPress = [&](int& k) {
            if (k != vbKeyReturn) return;
            ++asked;
            if (keep)
                g.Row(g.Row());
            else
                g.Col(4);
        };
        g.SetFocus();
        g.Row(1);
        g.Col(3);
        f.Type("10\r");
        EXPECT_EQ(g.Col(), keep ? 3 : 4) << "Enter";
        g.Row(1);
        g.Col(3);
        f.Type("20");
        EXPECT_TRUE(g.UserClickCell(3, 1));
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(g.Row(), 3) << "the click";
        EXPECT_EQ(g.Col(), 1);
        EXPECT_EQ(g.TextMatrix(1, 3), "20");
    }
}

// The Enter rules can tell the key from another gesture's commit, for what only the key does (walking on,
// opening a new line); during anything else the grid answers as for the key.
TEST_F(EditGridParts, TheEnterRulesKnowWhetherTheKeyRaisedThem) {
    std::vector<bool> seen;
    g.KeyPress = [&](int& k) {
        if (k == vbKeyReturn) seen.push_back(g.ByEnterKey());
    };
    g.Row(1);
    g.Col(3);
    f.Type("5\r");
    f.Type("6");
    g.UserClickCell(2, 3);
    f.Type("7");
    f.PressKey(vbKeyTab);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(g.ByEnterKey());
}

// A double click opens the cell's own edit holding its text, taken whole: what is typed first replaces it
// (never "0.004500" for 4500 typed over 0.00); after an arrow, F2 or Backspace typing adds to it (as after
// F2); Esc drops it, and a locked cell opens nothing.
TEST_F(EditGridParts, ADoubleClickOpensTheCellsEditHoldingItsText) {
    int dblClicks = 0;
    g.DblClick = [&] { ++dblClicks; };
    g.TextMatrix(2, 3, "1200");
    g.TextMatrix(2, 2, "DELA CRUZ");
    EXPECT_TRUE(g.UserDblClickCell(2, 3));
    EXPECT_EQ(dblClicks, 1);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_TRUE(g.Editing());
    EXPECT_EQ(g.Text(), "1200");
    f.Type("45");
    EXPECT_EQ(g.Text(), "45");
    f.PressKey(vbKeyEscape);
    EXPECT_FALSE(g.Editing());
    EXPECT_EQ(g.TextMatrix(2, 3), "1200");
    for (int key : {vbKeyRight, vbKeyF2}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(g.UserDblClickCell(2, 3));
        f.PressKey(key);
        f.Type(".5");
        EXPECT_EQ(g.Text(), "1200.5");
        f.PressKey(vbKeyEscape);
    }
    EXPECT_TRUE(g.UserDblClickCell(2, 3));
    f.PressKey(vbKeyBack);
    f.Type("5");
    EXPECT_EQ(g.Text(), "1205");
    f.PressKey(vbKeyEscape);
    EXPECT_EQ(g.TextMatrix(2, 3), "1200");

    EXPECT_TRUE(g.UserDblClickCell(2, 2));
    EXPECT_FALSE(g.Editing()) << "a locked column";
    EXPECT_EQ(dblClicks, 5);
}

// ---- list grid ----

class ListGridParts : public ::testing::Test {
protected:
    void SetUp() override {
        f.Show();
        g.DataSource(Table{{"Name", "IDNum"}, {{"ANA", "A1"}, {"BEN", "A2"}, {"CARLO", "A3"}}});
        f.txtOther.SetFocus();
    }
    ScriptedDesktop desk;
    frmGridWork f;
    ListGrid& g = f.flexMSHList;
};

TEST_F(ListGridParts, AClickMovesTheRowBeforeTheMouseEvents) {
    std::string log;
    auto row = [&] { return std::to_string(g.Row()); };
    g.GotFocus = [&] { log += "GotFocus" + row() + ";"; };
    g.LeaveCell = [&] { log += "LeaveCell" + row() + ";"; };
    g.EnterCell = [&] { log += "EnterCell" + row() + ";"; };
    g.MouseDown = [&](int b, int, float, float) {
        log += "MouseDown" + std::to_string(b) + "@" + row() + ";";
    };
    g.MouseUp = [&](int b, int, float, float) { log += "MouseUp" + std::to_string(b) + ";"; };
    g.Click = [&] { log += "Click" + row() + ";"; };
    g.DblClick = [&] { log += "DblClick" + row() + ";"; };
    struct Case {
        int row, button;
        bool dbl;
        const char* expected;
    } cases[] = {
        {3, vbRightButton, false, "GotFocus1;LeaveCell1;EnterCell3;MouseDown2@3;MouseUp2;Click3;"},
        {2, vbLeftButton, false, "LeaveCell3;EnterCell2;MouseDown1@2;MouseUp1;Click2;"},
        {2, vbLeftButton, true, "MouseDown1@2;MouseUp1;Click2;DblClick2;"},
        {0, vbLeftButton, false, "MouseDown1@2;MouseUp1;Click2;"}, // the header does not move the row
    };
    for (const auto& c : cases) {
        log.clear();
        if (c.dbl)
            g.UserDblClickCell(c.row, 1);
        else
            g.UserClickCell(c.row, 1, c.button);
        EXPECT_EQ(log, c.expected) << c.row;
    }
}

TEST_F(ListGridParts, APopUpMenuFromMouseDownActsOnTheClickedRow) {
    std::string chosen;
    g.MouseDown = [&](int button, int, float, float) {
        if (button == vbRightButton) chosen = g.TextMatrix(g.Row(), 2);
    };
    g.UserClickCell(2, 1, vbRightButton);
    EXPECT_EQ(chosen, "A2");
}

TEST_F(ListGridParts, BindingKeepsTheWindowsLabelsAndWidths) {
    g.FixedCols(0);
    g.FormatString("<Patient Name                  |<Adm. No.|");
    int nameWidth = g.ColWidth(0);
    g.DataSource(Table{{"PatientName", "IDNum", "Filed", "Extra"}, {{"ANA", "A1", true, "x"}}});
    EXPECT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.TextMatrix(0, 0), "Patient Name                  ");
    EXPECT_EQ(g.TextMatrix(0, 1), "Adm. No.");
    EXPECT_EQ(g.TextMatrix(0, 2), "Filed") << "an empty label takes the field name";
    EXPECT_EQ(g.TextMatrix(0, 3), "Extra");
    EXPECT_EQ(g.ColWidth(0), nameWidth);
    EXPECT_EQ(g.TextMatrix(1, 0), "ANA") << "no fixed column: the first field lands in column 0";
    EXPECT_EQ(g.TextMatrix(1, 2), "True");
    g.Cols(2);
    EXPECT_EQ(g.Cols(), 2) << "fields beyond the set columns are not shown";
}

TEST_F(ListGridParts, RowsCutToTheHeaderThenAddedKeepTheHeaderFixed) {
    g.Rows(g.FixedRows());
    EXPECT_EQ(g.FixedRows(), 1);
    g.AddItem("\tDANI\tA9");
    g.AddItem("\tEVA\tA10");
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.Row(), 1) << "the current row is the first data row";
    EXPECT_EQ(g.TextMatrix(2, 2), "A10");
    g.TopRow(2);
    EXPECT_EQ(g.TopRow(), 2);
    g.RemoveItem(2);
    EXPECT_EQ(g.TopRow(), 1) << "the top row stays inside the grid";
    EXPECT_THROW(g.RemoveItem(1), Error) << "the last data row cannot be removed";
}

} // namespace

namespace {

// Tab walks within an editable grid as Enter walks (locked columns and rows skipped), Shift+Tab walks back,
// neither opens a line nor leaves from the grid's last or first cell; Ctrl+Tab and Ctrl+Shift+Tab leave. The
// key typed next lands in the cell walked to. A grid nobody may edit lets Tab leave it.
TEST_F(EditGridParts, TabWalksWithinTheGridAndCtrlTabLeavesIt) {
    struct Case {
        const char* name;
        int row, col, shift;
        int toRow, toCol; // -1: the focus left the grid
    } cases[] = {
        {"to the next column", 1, 1, 0, 1, 3},           // column 2 is locked
        {"to the next line", 1, 4, 0, 2, 1},
        {"over a locked line", 2, 4, 0, 4, 1},           // line 3 locked
        {"the last cell stays", 4, 4, 0, 4, 4},
        {"back a column", 1, 3, vbShiftMask, 1, 1},
        {"back a line", 4, 1, vbShiftMask, 2, 4},
        {"the first cell stays", 1, 1, vbShiftMask, 1, 1},
        {"Ctrl+Tab leaves", 1, 1, vbCtrlMask, -1, -1},
        {"Ctrl+Shift+Tab leaves", 2, 3, vbCtrlMask | vbShiftMask, -1, -1},
    };
    g.RowLocked(3, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.SetFocus();
        g.Row(c.row);
        g.Col(c.col);
        f.Type("7");
        f.PressKey(vbKeyTab, c.shift);
        EXPECT_EQ(g.TextMatrix(c.row, c.col), "7") << "the edit is committed";
        EXPECT_FALSE(g.Editing());
        EXPECT_EQ(g.Rows(), 5) << "no line opened";
        if (c.toRow < 0) {
            EXPECT_NE(f.ActiveControl(), &g);
            continue;
        }
        ASSERT_EQ(f.ActiveControl(), &g);
        EXPECT_EQ(g.Row(), c.toRow);
        EXPECT_EQ(g.Col(), c.toCol);
        f.Type("2");
        EXPECT_TRUE(g.Editing());
        EXPECT_EQ(g.Row(), c.toRow);
        EXPECT_EQ(g.Col(), c.toCol);
        EXPECT_EQ(g.Text(), "2") << "typed into the cell walked to";
        f.PressKey(vbKeyEscape);
    }

    g.AllowEdit(false);
    g.SetFocus();
    f.PressKey(vbKeyTab);
    EXPECT_NE(f.ActiveControl(), &g) << "a grid nobody may edit lets Tab leave";
}

} // namespace
