// Closing the entry window with changes asks the system's question with No as the default button, so that
// Enter or a hurried click keeps the window and what was typed; every way out asks it so.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EntryFixture.h"

namespace {

using entrytest::EntryFixture;
using entrytest::frmEntryACR;

constexpr int kCloseQuestion = ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2;

class EntryCloseQuestion : public EntryFixture {};

TEST_F(EntryCloseQuestion, EveryWayOutAsksWithNoAsTheDefault) {
    struct Case {
        const char* name;
        std::function<void(frmEntryACR&)> close;
    } cases[] = {
        {"Cancel", [](frmEntryACR& w) { w.cmdCancel_Click(); }},
        {"Esc", [](frmEntryACR& w) { w.PressKey(ui::vbKeyEscape); }},
        {"close box", [](frmEntryACR& w) { w.UserClose(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmEntryACR& w = OpenOn("24000098");
        w.txtPatInfo(2).Text("CHANGED");
        desk.ExpectMsgBox("Are you sure to close this form?", ui::vbNo, "Medicare", kCloseQuestion);
        c.close(w);
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(w.txtPatInfo(2).Text(), "CHANGED");
        desk.ExpectMsgBox("Are you sure to close this form?", ui::vbYes, "Medicare", kCloseQuestion);
        c.close(w);
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

}  // namespace
