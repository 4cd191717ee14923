// A list grid bound to a result shows the result's rows without copying them: the texts it answers, the
// cells code writes over them, rows added and removed around them, the marks, and what it reports to
// the renderer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"

namespace {

using namespace ui;

constexpr Color kMark = 0xC0FFFF; // a row mark's colour

// Two grids on one form, so a test can bind the same rows to both and show that a write to one
// leaves the other alone.
class frmBound : public Form {
public:
    frmBound() : Form("frmBound") {}
    ListGrid flexMSHList{*this, "flexMSHList"};
    ListGrid flexMSHOther{*this, "flexMSHOther"};
};

class ListGridBinding : public ::testing::Test {
protected:
    void SetUp() override { f.Show(); }

    // Three admissions, bound after the fixed column: grid rows 1..3, values in columns 1..3.
    SharedRows Admissions() {
        // The pointer is to a const vector, so a holder cannot change a value through it. The last
        // row ends in a null value, which a grid shows as an empty text.
        return std::make_shared<const std::vector<TableRow>>(std::vector<TableRow>{
            {rt::Value("24000101"), rt::Value("DELA CRUZ, JUAN"), rt::Value(true)},
            {rt::Value("24000102"), rt::Value("PEÑARANDA, MA. LOURDES"), rt::Value(false)},
            {rt::Value("24000103"), rt::Value("O'BRIEN, JOHN"), rt::Value()},
        });
    }
    // Hands back the same pointer the grid was given, not a second set of rows, so a test can
    // count the holders and look at the values behind the grid.
    SharedRows Bind(ListGrid& g) {
        SharedRows rows = Admissions();
        g.DataSource(Table{{"IDNum", "Name", "Filed"}, rows});
        return rows;
    }
    std::vector<std::string> RowTexts(const ListGrid& g, int r) {
        std::vector<std::string> out;
        for (int c = 0; c < g.Cols(); ++c)
            out.push_back(g.TextMatrix(r, c));
        return out;
    }
    // What the grid reports to the renderer while act runs.
    std::vector<Change> Reports(ListGrid& g, const std::function<void()>& act) {
        std::vector<Change> seen;
        // The form reports for all its controls, so reports from other controls are filtered out
        // by address.
        int id = f.Observe([&](const Change& c) {
            if (c.control == &g) seen.push_back(c);
        });
        act();
        // The observer holds a reference to the local vector, so it has to be gone before this
        // method returns.
        f.Unobserve(id);
        return seen;
    }

    // Declared before the form, so the desktop exists before the form is built and outlives it.
    ScriptedDesktop desk;
    frmBound f;
    ListGrid& g = f.flexMSHList;
};

TEST_F(ListGridBinding, ShowsEachKindOfValueWithTheTextItHasAlways) {
    // The double, money and date rows take their expected text from Value::Text() itself: the test
    // pins that the grid agrees with it, not what the format is.
    struct Case {
        const char* what;
        rt::Value value;
        std::string text;
    } cases[] = {
        {"null", rt::Value(), ""},
        {"true", rt::Value(true), "True"},
        {"false", rt::Value(false), "False"},
        {"text with Ñ", rt::Value("PEÑARANDA"), "PEÑARANDA"},
        {"integer", rt::Value(24000101), "24000101"},
        {"double", rt::Value(2.5), rt::Value(2.5).Text()},
        {"money", rt::Value(rt::Money::FromDouble(1234.5)), rt::Value(rt::Money::FromDouble(1234.5)).Text()},
        {"date", rt::Value(rt::DateTime::FromParts(2024, 3, 9)),
         rt::Value(rt::DateTime::FromParts(2024, 3, 9)).Text()},
        {"empty date", rt::Value(rt::DateTime::EmptyDate()), rt::Value(rt::DateTime::EmptyDate()).Text()},
    };
    std::vector<TableRow> rows;
    for (const Case& c : cases)
        rows.push_back({rt::Value(c.what), c.value});
    // Column 0 is the fixed one, so the labels land in column 1 and the values in column 2; case i
    // sits in grid row 1 + i, below the heading.
    g.DataSource(Table{{"What", "Value"}, rows});
    ASSERT_EQ(g.Rows(), 1 + static_cast<int>(std::size(cases)));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        EXPECT_EQ(g.TextMatrix(1 + i, 2), cases[i].text) << cases[i].what;
        EXPECT_EQ(g.Cell(1 + i, 2).text, cases[i].text) << cases[i].what;
        EXPECT_EQ(g.TextMatrix(1 + i, 0), "") << "the fixed column holds no value";
    }
    // Row 2 is the second case, the one holding true.
    g.Row(2);
    g.Col(2);
    EXPECT_EQ(g.Text(), "True") << "the current cell reads the same text";
}

TEST_F(ListGridBinding, SharesTheRowsItIsHandedAndNeverChangesThem) {
    SharedRows rows = Bind(g);
    f.flexMSHOther.DataSource(Table{{"IDNum", "Name", "Filed"}, rows});
    // The local pointer is one holder and each grid at least one more, which makes three. Had the
    // grids copied the rows, the count would have stayed at 1.
    EXPECT_GT(rows.use_count(), 2) << "both grids hold the rows themselves, not copies";

    g.TextMatrix(2, 2, "CHANGED");
    EXPECT_EQ(g.TextMatrix(2, 2), "CHANGED");
    EXPECT_EQ(RowTexts(g, 2), (std::vector<std::string>{"", "24000102", "CHANGED", "False"}))
        << "the rest of the row keeps its values";
    EXPECT_EQ(RowTexts(g, 1), (std::vector<std::string>{"", "24000101", "DELA CRUZ, JUAN", "True"}));
    EXPECT_EQ((*rows)[1][1].Text(), "PEÑARANDA, MA. LOURDES") << "the result is not written through";
    EXPECT_EQ(f.flexMSHOther.TextMatrix(2, 2), "PEÑARANDA, MA. LOURDES");

    // The rows outlive the recordset they came from.
    rows.reset();
    // Row 3 was never written over, so its text can only come from the bound rows, which the grids
    // now keep alive by themselves.
    EXPECT_EQ(g.TextMatrix(3, 2), "O'BRIEN, JOHN");
}

TEST_F(ListGridBinding, RowsAddedRemovedAndCutAroundTheBoundOnes) {
    Bind(g);
    // Tabs part the columns: the leading one leaves the fixed column empty, and the third value,
    // not given, reads as empty. The index 2 puts the row before the second admission.
    g.AddItem("\tADDED\tNAME", 2);
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(RowTexts(g, 2), (std::vector<std::string>{"", "ADDED", "NAME", ""}));
    EXPECT_EQ(g.TextMatrix(3, 1), "24000102") << "the bound rows after it move down";
    // The rows were 24000101, ADDED, 24000102, 24000103; without the first, the other three stand
    // in rows 1 to 3 and an item added without an index becomes row 4.
    g.RemoveItem(1);
    EXPECT_EQ(g.TextMatrix(1, 1), "ADDED");
    EXPECT_EQ(g.TextMatrix(3, 1), "24000103");
    g.AddItem("\tLAST");
    EXPECT_EQ(g.TextMatrix(4, 1), "LAST");

    // The count includes the heading, so 3 keeps ADDED and 24000102. Growing to 5 makes rows 3 and
    // 4 anew, though row 3 held 24000103 before the cut.
    g.Rows(3);
    EXPECT_EQ(g.TextMatrix(2, 1), "24000102");
    g.Rows(5);
    EXPECT_EQ(RowTexts(g, 4), (std::vector<std::string>(4, ""))) << "rows a count adds are empty";
    EXPECT_EQ(RowTexts(g, 3), (std::vector<std::string>(4, ""))) << "a row cut away does not come back";

    g.Clear();
    EXPECT_EQ(g.Rows(), 5) << "the rows stay";
    // Starts at row 0, because Clear empties the headings as well.
    for (int r = 0; r < g.Rows(); ++r)
        EXPECT_EQ(RowTexts(g, r), (std::vector<std::string>(4, ""))) << r;
}

TEST_F(ListGridBinding, ColumnsCutAwayDoNotShowTheirValuesAgain) {
    Bind(g);
    // The count includes the fixed column, so 2 leaves only the admission number. The result
    // itself still has the name and the flag, and widening to 4 must not bring them back.
    g.Cols(2);
    EXPECT_EQ(g.TextMatrix(1, 1), "24000101");
    g.Cols(4);
    EXPECT_EQ(g.TextMatrix(1, 2), "");
    EXPECT_EQ(g.TextMatrix(1, 3), "");
    EXPECT_EQ(g.TextMatrix(1, 1), "24000101");
}

TEST_F(ListGridBinding, MarksStayWithTheirRowAndOverWrittenTexts) {
    Bind(g);
    g.Row(2);
    // The colours go to the current cell, so the loop moves the column while the row stays at 2.
    for (int c = 0; c < g.Cols(); ++c) {
        g.Col(c);
        g.CellBackColor(kMark);
        g.CellForeColor(vbBlack);
    }
    g.Col(0);
    g.CellPicture(LoadPicture("check"));
    // Written after the marks are set, to show that a text laid over a bound value does not wipe
    // the cell's colours.
    g.TextMatrix(2, 2, "WRITTEN");
    for (int c = 0; c < g.Cols(); ++c) {
        EXPECT_EQ(g.Cell(2, c).backColor, std::optional<Color>(kMark)) << c;
        EXPECT_EQ(g.Cell(2, c).foreColor, std::optional<Color>(vbBlack)) << c;
        EXPECT_FALSE(g.Cell(1, c).backColor.has_value()) << c;
        EXPECT_FALSE(g.Cell(3, c).backColor.has_value()) << c;
    }
    EXPECT_EQ(g.Cell(2, 0).picture, LoadPicture("check"));
    EXPECT_TRUE(g.Cell(2, 1).picture.IsEmpty());

    g.RemoveItem(1);
    EXPECT_EQ(g.Cell(1, 3).backColor, std::optional<Color>(kMark)) << "the mark moved up with its row";
    EXPECT_EQ(g.TextMatrix(1, 2), "WRITTEN");
    EXPECT_FALSE(g.Cell(2, 3).backColor.has_value());

    // Columns 4 and 5 are new in a row whose older cells are all marked, and they must not take
    // over the mark. An alignment set on cell (1, 5) stays there too: cell (1, 4) still answers
    // its column's.
    g.Cols(6);
    EXPECT_FALSE(g.Cell(1, 5).backColor.has_value()) << "a new column has the grid's look";
    g.Row(1);
    g.Col(5);
    g.CellAlignment(flexAlignRight);
    EXPECT_EQ(g.CellAlignment(), flexAlignRight);
    g.Col(4);
    EXPECT_EQ(g.CellAlignment(), g.ColAlignment(4));
}

TEST_F(ListGridBinding, ABindingDropsTheMarksAndTextsOfTheLastOne) {
    Bind(g);
    g.Row(1);
    g.CellBackColor(kMark);
    g.TextMatrix(1, 1, "OLD");
    // The second binding brings equal values in a new set of rows, so reading 24000101 again
    // proves that the written text is gone.
    Bind(g);
    EXPECT_EQ(g.TextMatrix(1, 1), "24000101");
    EXPECT_FALSE(g.Cell(1, 1).backColor.has_value());
}

// The renderer is told which cells changed, so it repaints those alone.
TEST_F(ListGridBinding, ReportsTheCellsThatChanged) {
    // The cases run in order on one grid. The colour and picture cases expect cell (2, 3), so the
    // case that moves the current row has to come after them.
    Bind(g);
    g.Row(2);
    g.Col(3);
    struct Case {
        const char* what;
        std::function<void()> act;
        Prop prop;
        CellRange cells;
    } cases[] = {
        {"a cell's text", [&] { g.TextMatrix(3, 1, "X"); }, Prop::Cells, CellRange::Cell(3, 1)},
        {"a cell's colour", [&] { g.CellBackColor(kMark); }, Prop::Cells, CellRange::Cell(2, 3)},
        {"a cell's picture", [&] { g.CellPicture(LoadPicture("check")); }, Prop::Cells,
         CellRange::Cell(2, 3)},
        {"a column hidden", [&] { g.ColWidth(2, 0); }, Prop::Cells, CellRange::Col(2)},
        {"a row hidden", [&] { g.RowHeight(1, 0); }, Prop::Cells, CellRange::Row(1)},
        {"the current cell", [&] { g.Row(1); }, Prop::Selection, {}},
        {"a row added", [&] { g.AddItem("\tNEW"); }, Prop::Structure, {}},
    };
    for (const Case& c : cases) {
        auto seen = Reports(g, c.act);
        ASSERT_EQ(seen.size(), 1u) << c.what;
        EXPECT_EQ(seen[0].prop, c.prop) << c.what;
        EXPECT_EQ(seen[0].cells, c.cells) << c.what;
    }
}

TEST_F(ListGridBinding, RedrawOnReportsOnceWhatWasHeldBack) {
    Bind(g);
    // The writes happen outside Reports, which watches only the switch back on. Cells (1, 1) and
    // (3, 2) are joined into the smallest block holding both: rows 1 to 3, columns 1 to 2.
    g.Redraw(false);
    g.TextMatrix(1, 1, "A");
    g.TextMatrix(3, 2, "B");
    auto seen = Reports(g, [&] { g.Redraw(true); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].prop, Prop::Cells);
    EXPECT_EQ(seen[0].cells, (CellRange{1, 3, 1, 2})) << "the cells written, no more";

    g.Redraw(false);
    g.TextMatrix(1, 1, "C");
    g.Row(2); // the current cell moved too: the renderer reads the grid again
    seen = Reports(g, [&] { g.Redraw(true); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].prop, Prop::Other);

    g.Redraw(false);
    // Cell (1, 1) lies inside column 1, so joining the two gives the column range unchanged.
    g.TextMatrix(1, 1, "D");
    g.ColWidth(1, 0);
    seen = Reports(g, [&] { g.Redraw(true); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].cells, CellRange::Col(1)) << "a whole column and a cell of it";

    EXPECT_TRUE(Reports(g, [&] { g.Redraw(true); }).empty()) << "nothing held back, nothing reported";
}

} // namespace
