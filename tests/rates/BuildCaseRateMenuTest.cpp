// The main window's Options menu opens the case-rate schedule's upkeep, modally, over the demo schedule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Queries.h"
#include "app/Shared.h"
#include "rates/frmBuildCaseRate.h"
#include "rates/frmCaserateTerms.h"
#include "shell/MainWindowFixture.h"
#include "shell/WindowCatalogue.h"

namespace {

// Drives the case-rate upkeep from the main window's menu with simulated clicks and typing, the
// desk standing in for the clerk. The handlers given to desk.OnModal run while the menu click is
// still in progress, so what they find is kept in captured locals and checked after it returns.
// The windows are registered after the base SetUp, which would otherwise clear them again. At the
// end desk.Done() shows that the expected windows and messages came up.
class BuildCaseRateMenu : public shelltest::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        shell::RegisterWindows(); // the fixture emptied the catalogue
    }
};

TEST_F(BuildCaseRateMenu, BuildFileCaseRatesShowsTheWindowModally) {
    auto& f = Main();
    ASSERT_EQ(f.mnuBuildCaseRates.Caption(), "Build File Case &Rates");
    ASSERT_TRUE(f.mnuBuildCaseRates.Enabled());
    bool modal = false;
    int listed = 0;
    desk.OnModal<rates::frmBuildCaseRate>("frmBuildCaseRate", [&](rates::frmBuildCaseRate& w) {
        modal = w.IsModal();
        EXPECT_EQ(w.Caption(), "Build File Case Rates");
        // Row 0 is the heading. A grid with nothing to show keeps one empty row, so blank codes
        // are not counted.
        for (int r = 1; r < w.flxPackage.Rows(); ++r)
            if (!w.flxPackage.TextMatrix(r, 1).empty()) ++listed;
        w.cmdClose.UserClick();
    });
    ASSERT_TRUE(f.mnuBuildCaseRates.UserClick());
    EXPECT_TRUE(modal);
    EXPECT_GT(listed, 0) << "the demo schedule is listed";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A term for newborns ("Only" age 0), added and changed as the clerk reaches it: Options, the case-rate
// schedule, the case rate's terms. Its age shows as the 0 typed, and a change to it saves.
TEST_F(BuildCaseRateMenu, ATermForNewbornsKeepsItsAgeOfZero) {
    // The table starts empty so that the row stored() reads is the one added here.
    app::Shared().isAllowCaseRateTerms = true;
    Seed("DELETE FROM tbMed_CaseRateTerms");
    // Selects what the box holds first, so that 12 typed over 6 replaces it instead of joining it.
    auto typeInto = [](rates::frmCaserateTerms& t, ui::TextBox& box, const std::string& text) {
        ASSERT_TRUE(box.SetFocus());
        box.SelectAll();
        t.Type(text);
    };
    // Reads the columns one at a time and joins them with bars: age 0, Terms 3 and 6 hours read
    // 0|3|6.
    auto stored = [&] {
        std::string row;
        for (const char* column : {"Age", "Terms", "Hours"})
            row += (row.empty() ? "" : "|") + Scalar(std::string("SELECT ") + column +
                                                     " FROM tbMed_CaseRateTerms WHERE CRCode = 'J18.9'");
        return row;
    };
    desk.OnModal<rates::frmBuildCaseRate>("frmBuildCaseRate", [&](rates::frmBuildCaseRate& w) {
        // Stays -1 when J18.9 is not listed, which the check below turns into a failure before a
        // cell is clicked.
        int row = -1;
        for (int r = 1; r < w.flxPackage.Rows(); ++r)
            if (w.flxPackage.TextMatrix(r, 1) == "J18.9") row = r;
        ASSERT_GT(row, 0);
        ASSERT_TRUE(w.flxPackage.UserClickCell(row, 1));
        ASSERT_TRUE(w.optAllowTermsYes.UserClick());
        desk.OnModal<rates::frmCaserateTerms>("frmCaserateTerms", [&](rates::frmCaserateTerms& t) {
            ASSERT_TRUE(t.cmdGo.UserClick());
            ASSERT_TRUE(t.cmbOption.UserSelect(2)); // "Only"
            typeInto(t, t.txtAge, "0");
            typeInto(t, t.txtHours, "6");
            ASSERT_TRUE(t.chkAllowTerms.UserClick()); // "Active"
            desk.ExpectMsgBox("Successfully Added!");
            ASSERT_TRUE(t.cmdAdd.UserClick());
            // The option at index 2 is stored as Terms 3.
            EXPECT_EQ(stored(), "0|3|6");
            EXPECT_EQ(t.flxCaseRateTerms.TextMatrix(1, 2), "0");

            desk.ExpectMsgBox("Do you want to update this Term/Condition?", ui::vbYes, "Message");
            ASSERT_TRUE(t.flxCaseRateTerms.UserDblClickCell(1, 1));
            EXPECT_EQ(t.txtAge.Text(), "0");
            typeInto(t, t.txtHours, "12");
            desk.ExpectMsgBox("Successfully Updated!");
            ASSERT_TRUE(t.cmdAdd.UserClick());
            EXPECT_EQ(stored(), "0|3|12");
            EXPECT_EQ(t.flxCaseRateTerms.TextMatrix(1, 2), "0");
            ASSERT_TRUE(t.cmdCancel.UserClick());
        });
        ASSERT_TRUE(w.cmdView.UserClick());
        ASSERT_TRUE(w.cmdClose.UserClick());
    });
    ASSERT_TRUE(Main().mnuBuildCaseRates.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // Age 0 meets the changed term and gets its 12 hours; age 1 does not meet "Only" 0 and gets
    // 24.
    EXPECT_EQ(app::GetCaseRateConditionHours("J18.9", 0), 12) << "a newborn's stay";
    EXPECT_EQ(app::GetCaseRateConditionHours("J18.9", 1), 24);
}

} // namespace
