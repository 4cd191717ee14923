// The main window's Options menu opens the case-rate schedule's upkeep, modally, over the demo schedule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rates/frmBuildCaseRate.h"
#include "shell/MainWindowFixture.h"
#include "shell/WindowCatalogue.h"

namespace {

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
        for (int r = 1; r < w.flxPackage.Rows(); ++r)
            if (!w.flxPackage.TextMatrix(r, 1).empty()) ++listed;
        w.cmdClose.UserClick();
    });
    ASSERT_TRUE(f.mnuBuildCaseRates.UserClick());
    EXPECT_TRUE(modal);
    EXPECT_GT(listed, 0) << "the demo schedule is listed";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
