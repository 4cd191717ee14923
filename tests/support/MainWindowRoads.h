#pragma once
// The clerk's first steps in the main window, shared by the road tests: a patient found on a list and his row
// selected, then the command that opens a window on it.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "shell/frmMedicare.h"

namespace testsupport {

// The clerk finds `name` on the In-Patient list, selects the first row found and chooses Claim Form 1.
inline void Form1FromInPatientList(shell::frmMedicare& f, const std::string& name) {
    EXPECT_TRUE(f.ssTabMed.UserSelectTab(0));
    EXPECT_TRUE(f.txtSearch(0).UserSetText(name));
    if (f.cmdSearch(0).Enabled()) {
        EXPECT_TRUE(f.cmdSearch(0).UserClick());
    }
    EXPECT_GE(f.flexMSHList(0).Rows(), 2);
    EXPECT_TRUE(f.flexMSHList(0).UserClickCell(1, 1));
    EXPECT_TRUE(f.mnuForm1.UserClick());
}

// The clerk finds `name` on the Computed list (all of it, not the recent claims alone) and clicks the row of
// claim `idNum`.
inline void SelectOnComputedList(shell::frmMedicare& f, const std::string& name, const std::string& idNum) {
    ASSERT_TRUE(f.ssTabMed.UserSelectTab(3));
    if (f.chkRecent.Value() == ui::vbChecked) {
        ASSERT_TRUE(f.chkRecent.UserClick());
    }
    ASSERT_TRUE(f.txtSearch(3).UserSetText(name));
    if (f.cmdSearch(3).Enabled()) {
        ASSERT_TRUE(f.cmdSearch(3).UserClick());
    }
    auto& g = f.flexMSHList(3);
    int row = -1;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.TextMatrix(r, 1) == idNum) row = r;
    ASSERT_GE(row, 0) << name << " is not on the Computed list";
    ASSERT_TRUE(g.UserClickCell(row, 1));
}

// The clerk finds `name` on the Posted list of the claim's patient type (0 in-patients, 1 out-patients, 2 direct
// filers) and clicks the row of claim `idNum`.
inline void SelectOnPostedList(shell::frmMedicare& f, const std::string& name, const std::string& idNum,
                               int patientType = 0) {
    ASSERT_TRUE(f.ssTabMed.UserSelectTab(4));
    if (!f.optPT(patientType).Value()) {
        ASSERT_TRUE(f.optPT(patientType).UserClick());
    }
    ASSERT_TRUE(f.txtSearch(4).UserSetText(name));
    if (f.cmdSearch(4).Enabled()) {
        ASSERT_TRUE(f.cmdSearch(4).UserClick());
    }
    auto& g = f.flexMSHList(4);
    int row = -1;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.TextMatrix(r, 4) == idNum) row = r;
    ASSERT_GE(row, 0) << name << " is not on the Posted list";
    ASSERT_TRUE(g.UserClickCell(row, 4));
}

// The clerk finds `name` on the Discharge list, clicks the patient's row, then the row of confinement `idNum`
// on the list of his confinements below it.
inline void SelectOnDischargeList(shell::frmMedicare& f, const std::string& name, const std::string& idNum) {
    ASSERT_TRUE(f.ssTabMed.UserSelectTab(2));
    ASSERT_TRUE(f.txtSearch(2).UserSetText(name));
    if (f.cmdSearch(2).Enabled()) {
        ASSERT_TRUE(f.cmdSearch(2).UserClick());
    }
    ASSERT_GE(f.flexMSHList(2).Rows(), 2) << name << " is not on the Discharge list";
    ASSERT_TRUE(f.flexMSHList(2).UserClickCell(1, 1));
    auto& sub = f.flexMSHSubList;
    int row = -1;
    for (int r = sub.FixedRows(); r < sub.Rows(); ++r)
        if (rt::Trim(sub.TextMatrix(r, 3)) == idNum) row = r;
    ASSERT_GE(row, 0) << idNum << " is not among " << name << "'s confinements";
    ASSERT_TRUE(sub.UserClickCell(row, 3));
}

} // namespace testsupport
