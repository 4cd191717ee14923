#pragma once
// The clerk's road into the New-rules window from the main window (MainWindowRoad) at a hospital that tags
// the charges in its first tagging window, with the demo hospital's benefits date and a server day after
// the demo's stays of 2013; and the steps its tests share: the charges tagged in the real tagging window,
// a column of the grid, the grid checked against the computation, the window closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/MainWindowRoad.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/runtime/DateTime.h"

namespace computetest {

class NewRulesRoad : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        auto& s = app::Shared();
        s.isAllowSlashing = true;
        s.SlashingForm = "1";
        s.ServerDate = rt::DateTime::FromParts(2014, 2, 3, 9, 0, 0);
        s.BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1); // the demo hospital's
    }

    // "Slashing": the tagging window activated (every charge line compensable) and left.
    void TagEveryLine(compute::frmMedComputationNew& w, const char* when) {
        desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [](compute::tagging::frmSlashing& t) {
            TagEveryLineBut(t, {});
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick()) << when;
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectSound(w, when);
    }
    // Column `col` of geCompute, rows 1 to 5 (room and board, drugs, others, O.R., TOTAL), as amounts.
    static std::vector<double> Column(compute::frmMedComputationNew& w, int col) {
        std::vector<double> v;
        for (int r = 1; r <= 5; ++r)
            v.push_back(compute::common::GridAmount(w.geCompute, r, col));
        return v;
    }
    static void ExpectSound(compute::frmMedComputationNew& w, const char* after) {
        const std::vector<std::string> broken = compute::common::GridViolations(w);
        EXPECT_TRUE(broken.empty()) << after << ": " << (broken.empty() ? "" : broken.front());
    }
    void CloseWindow(compute::frmMedComputationNew& w) {
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    }
};

} // namespace computetest
