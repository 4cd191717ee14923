// The first-period entry window from the keyboard: Tab follows the patient frame as it reads on the
// screen, so the zip code's picker button comes right after the zip code and before the age below it.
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

} // namespace
} // namespace oldentrytest
