// The roads of "a clerk's first claim" that reach the entry window from the main window: a computed claim
// through "Medicare Data Entry" on the Computed list, and an admission without a claim through "Direct
// Filing" and its shortcut Ctrl+N on the row of the list in view.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MainWindowTabs.h"
#include "entry/acr/frmEntryACR.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/ListSearch.h"
#include "support/WindowFixture.h"

namespace {

using entrytest::kComputed;
using entrytest::Tab;

class EntryFromMainWindow : public testsupport::WindowFixture<shell::frmMedicare> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting();
        Main().Load();
    }
    shell::frmMedicare& Main() { return ui::Forms::Get<shell::frmMedicare>(); }
    // The clerk searches a list for a name; the first row found is current.
    void Find(Tab tab, const std::string& text) { testsupport::SearchList(Main(), tab, text); }
    // The admission the entry window opened on ("" when it did not open).
    std::string EntryOpenedOn(const std::function<void()>& command) {
        std::string opened;
        desk.OnModal<entry::frmEntryACR>("frmEntryACR", [&](entry::frmEntryACR& w) {
            opened = w.IdNum();
            w.CloseWithoutAsking = true;
            w.Unload();
        });
        command();
        return opened;
    }
};

TEST_F(EntryFromMainWindow, DirectFilingAndCtrlNOpenTheSelectedAdmission) {
    Find(kComputed, "");
    auto& f = Main();
    ASSERT_GE(f.flexMSHList(kComputed).Rows(), 3);
    ASSERT_TRUE(f.flexMSHList(kComputed).UserClickCell(2, 1));
    const std::string selected = f.flexMSHList(kComputed).TextMatrix(2, 1);
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(EntryOpenedOn([&] { ASSERT_TRUE(f.mnuDirect.UserClick()); }), selected);
    EXPECT_EQ(EntryOpenedOn([&] { f.PressKey('N', ui::vbCtrlMask); }), selected) << "Ctrl+N";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EntryFromMainWindow, MedicareDataEntryOpensTheComputedClaim) {
    Find(kComputed, "");
    auto& f = Main();
    ASSERT_GE(f.flexMSHList(kComputed).Rows(), 2);
    ASSERT_TRUE(f.flexMSHList(kComputed).UserClickCell(1, 1));
    const std::string selected = f.flexMSHList(kComputed).TextMatrix(1, 1);
    ASSERT_TRUE(f.mnuMedicareDataEntry.Enabled());
    EXPECT_EQ(EntryOpenedOn([&] { ASSERT_TRUE(f.mnuMedicareDataEntry.UserClick()); }), selected);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

}  // namespace
