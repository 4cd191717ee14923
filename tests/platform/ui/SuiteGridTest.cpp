// The editable grid as the claim entry window drives it by the suite grid's names: the charges grid's
// totals and the doctors grid's reset before it is laid out again.
#include <gtest/gtest.h>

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

} // namespace
