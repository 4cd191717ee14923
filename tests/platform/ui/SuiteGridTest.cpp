// The editable grid as the claim entry window drives it by the suite grid's names: the charges grid's
// totals and the doctors grid's reset before it is laid out again.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"

namespace {

using namespace ui;

class frmSuiteGrid : public Form {
public:
    frmSuiteGrid() : Form("frmSuiteGrid") {}
    EditGrid geCharges{*this, "geCharges"};
};

class SuiteGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.Show();
        auto& g = f.geCharges;
        g.Rows(7);
        g.FormatString("<Category|>Actual Charges|>Hospital Claim|>Patient Claim");
        const char* labels[] = {"a. Room and Board", "b. Drugs & Medicines", "c. Xray/Lab/Others",
                                "d. O.R. Fee",       "e. Outside",           "Total"};
        for (int r = 1; r <= 6; ++r)
            g.TextMatrix(r, 0, labels[r - 1]);
    }
    ScriptedDesktop desk;
    frmSuiteGrid f;
};

TEST_F(SuiteGridTest, TotalColumnTotalsEachColumnIntoTheTotalRow) {
    auto& g = f.geCharges;
    const char* amounts[5][3] = {{"1500.00", "1200.00", "300.00"},
                                 {"2,500.50", "", "2500.50"},
                                 {"", "", ""},
                                 {"0.25", "0.25", "0"},
                                 {"100", "", "100"}};
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 3; ++c)
            g.TextMatrix(r, c, amounts[r - 1][c - 1]);
    g.TextMatrix(6, 1, "999"); // an old total is replaced, not added
    for (int c = 1; c <= 3; ++c)
        g.TotalColumn(c, 6, c);
    EXPECT_EQ(g.TextMatrix(6, 1), "4100.75");
    EXPECT_EQ(g.TextMatrix(6, 2), "1200.25");
    EXPECT_EQ(g.TextMatrix(6, 3), "2900.50");
    EXPECT_EQ(g.TextMatrix(6, 0), "Total");
    EXPECT_THROW(g.TotalColumn(4, 6, 4), Error);
}

TEST_F(SuiteGridTest, ClearCellsEmptiesAllButTheHeaderAndEndsAnEdit) {
    auto& g = f.geCharges;
    g.TextMatrix(1, 1, "1500.00");
    g.Row(2);
    g.Col(1);
    g.SetFocus();
    f.Type("77");
    ASSERT_TRUE(g.Editing());
    g.ClearCells();
    EXPECT_FALSE(g.Editing());
    EXPECT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.TextMatrix(0, 1), "Actual Charges");
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            EXPECT_EQ(g.TextMatrix(r, c), "") << r << "," << c;
    EXPECT_EQ(g.Text(), "");
}

// The column and row settings under the suite grid's names are the grid's own: amounts in columns 1 to 3
// of at most 12 characters, the Actual Charges column and the TOTAL row locked.
TEST_F(SuiteGridTest, ColumnAndRowSettingsByTheSuiteGridsNames) {
    auto& g = f.geCharges;
    for (int c = 1; c <= 3; ++c) {
        g.ColumnType(c, 2);
        g.ColumnMaxLength(c, 12);
    }
    g.ColumnType(0, 1);
    g.LockColumn(1, true);
    g.LockRow(6, true);
    EXPECT_EQ(g.ColType(2), 2);
    EXPECT_EQ(g.ColType(0), 1);
    EXPECT_EQ(g.ColMaxLength(3), 12);
    EXPECT_FALSE(g.CellEditable(1, 1)) << "locked column";
    EXPECT_FALSE(g.CellEditable(6, 2)) << "locked TOTAL row";
    EXPECT_TRUE(g.CellEditable(5, 3));
    g.Row(1);
    g.Col(2);
    g.SetFocus();
    f.Type("1234567890123\r");
    EXPECT_EQ(g.TextMatrix(1, 2), "123456789012");
    g.Row(6);
    g.Col(2);
    f.Type("9");
    EXPECT_EQ(g.TextMatrix(6, 2), "") << "the TOTAL row takes no text";
    g.LockRow(6, false);
    g.LockColumn(1, false);
    EXPECT_TRUE(g.CellEditable(6, 1));
}

// A key in a cell reaches CellKeyPress (which may change it); F3 asks for a look-up in the current cell.
TEST_F(SuiteGridTest, CellKeyPressAndCellLookUpAreTheGridsEvents) {
    auto& g = f.geCharges;
    std::string log;
    g.CellKeyPress = [&log](int& k) {
        log += static_cast<char>(k);
        if (k == 'x') k = '5';
    };
    g.CellLookUp = [&log, &g] { log += "|LookUp(" + std::to_string(g.Row()) + "," + std::to_string(g.Col()) + ")"; };
    g.Row(1);
    g.Col(2);
    g.SetFocus();
    f.Type("1x");
    EXPECT_EQ(g.Text(), "15");
    f.PressKey(vbKeyF3);
    EXPECT_EQ(log, "1x|LookUp(1,2)");
}

} // namespace
