// The first-period entry window from the keyboard and from one claim to the next: Tab follows the patient
// frame as it reads on the screen, and a claim opened after another shows nothing of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/first/OldEntryFixture.h"

namespace oldentrytest {
namespace {

using OldEntryWalkKeys = OldEntryFixture;

TEST_F(OldEntryWalkKeys, TabGoesFromTheZipCodeToItsPickerAndThenToTheAge) {
    frmOldEntry& w = OpenOn(kSavedIn);
    ASSERT_TRUE(w.txtPatInfo(4).SetFocus());
    std::vector<std::string> visited;
    for (int i = 0; i < 3; ++i) {
        w.PressKey(ui::vbKeyTab);
        ASSERT_NE(w.ActiveControl(), nullptr);
        visited.push_back(w.ActiveControl()->FullName());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"txtPatInfo(5)", "cmdFindZip", "txtPatInfo(7)"}));
    CloseQuietly(w);
}

// One claim after another in the same run: nothing the first claim showed, or the clerk typed into it,
// shows on the second, which has no claim yet and starts from its admission record.
TEST_F(OldEntryWalkKeys, NothingOfTheClaimOpenedBeforeShowsOnTheNextOne) {
    frmOldEntry& first = OpenOn(kSavedIn);
    ASSERT_TRUE(first.optPTBYes.UserClick());
    first.txtFooter.Text("FOOTER OF 11000361");
    first.txtRVS.Text("33211");
    first.txtIllnessCode.Text("I50");
    const std::string member = first.txtMemNumber.Text(), employer = first.txtEmplrNumber.Text();
    std::vector<std::string> firstDiagnoses, firstDoctors;
    for (int r = 1; r < first.geDx.Rows(); ++r)
        if (!first.geDx.TextMatrix(r, 1).empty()) firstDiagnoses.push_back(first.geDx.TextMatrix(r, 1));
    for (int r = 1; r < first.geDoctors.Rows(); ++r)
        if (!first.geDoctors.TextMatrix(r, 1).empty()) firstDoctors.push_back(first.geDoctors.TextMatrix(r, 2));
    desk.ExpectMsgBox("Are you sure to exit?", ui::vbYes, "Medicare");
    first.PressKey(ui::vbKeyEscape);
    ASSERT_FALSE(first.IsLoaded());

    frmOldEntry& w = OpenOn(kNewIn);
    EXPECT_EQ(w.txtPatInfo(0).Text(), kNewIn);
    EXPECT_EQ(w.txtPatInfo(2).Text(), "D'AQUINO");
    EXPECT_NE(w.txtMemNumber.Text(), member);
    if (!employer.empty()) {
        EXPECT_NE(w.txtEmplrNumber.Text(), employer);
    }
    EXPECT_TRUE(w.optPTBNo.Value()) << "no computation: PTB No";
    EXPECT_EQ(w.txtFooter.Text(), "");
    EXPECT_EQ(w.txtRVS.Text(), "");
    EXPECT_EQ(w.txtIllnessCode.Text(), "");
    EXPECT_EQ(w.chkFiled.Value(), ui::vbUnchecked);
    for (int r = 1; r < w.geDx.Rows(); ++r)
        for (const std::string& d : firstDiagnoses) EXPECT_NE(w.geDx.TextMatrix(r, 1), d) << "row " << r;
    for (int r = 1; r < w.geDoctors.Rows(); ++r)
        for (const std::string& d : firstDoctors)
            if (!d.empty()) {
                EXPECT_NE(w.geDoctors.TextMatrix(r, 2), d) << "row " << r;
            }
    ExpectChargesAddUp(w);
    CloseQuietly(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace oldentrytest
