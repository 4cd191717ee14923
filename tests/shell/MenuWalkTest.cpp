// The whole command surface of the main window over the demo hospital with its real windows: the menu tree,
// the toolbar and the lists' pop-up menu. The supervisor, on a demo row of each list, finds every command
// that applies to that list usable; a clerk whose right to a command was withdrawn finds it refused on every
// way to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "accounts/frmPaymentList.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/direct/frmForm1Entry.h"
#include "entry/direct/frmMaternity.h"
#include "platform/runtime/Text.h"
#include "shell/MenuCatalogue.h"
#include "support/ListSearch.h"

namespace shelltest {
namespace {

using Tabs = std::set<int>;
const Tabs kEveryList = {0, 1, 2, 3, 4};

// The lists on which a command applies, where it is not every list (Part of the tab rules and of the
// commands themselves); an item not named takes its menu's.
const std::map<std::string, Tabs>& AppliesOn() {
    static const std::map<std::string, Tabs> m = {
        {"mnuMedicareDataEntry", {3, 4}},
        {"mnuAutomaticComputation", {0, 1, 2, 3}},
        {"mnuPaymentEntry", {4}},
        {"mnuReason", {4}},
        {"mnuClaimsStatus", {4}},
        {"mnuPHICReceived", {4}},
        {"mnuMaternityEntry", {3, 4}},
        {"mnuRTHClaims", {3, 4}},
        {"mnuSOAComplete", {0, 1, 2, 3}},
        {"mnuMedicareClaim", {4}},
        // Enabled by a click on a Computed row.
        {"mnuClaimForm3", {3}},
    };
    return m;
}

// Greyed or hidden by the window's design on every list: the fee adjustment (off on every tab, with its
// toolbar button) and the exam results (hidden, never shown).
const std::set<std::string> kByDesign = {"mnuFeeAdjustment", "mnuViewResults"};

// The print commands of the Reports menu and the Claim Form 4 entry: built with the report viewer they
// print through. Until a command of them can run it stays greyed; from then on it is walked as any other.
const std::set<std::string> kPrintCommands = {
    "mnuCF4Entry",      "mnu_SOACompleteVer1", "mnu_SOACompleteVer2", "mnuPHICSummaryVer1",   "mnuPHICSummaryVer2",
    "mnuSOAMaternity",  "mnu_CF1_Template",    "mnu_CF1_Complete",    "mnuOldFormat",         "mnuNewFormat",
    "mnuACRFormat",     "mnuPart4and5",        "mnuPartVStandard",    "mnuPartVBlank",        "mnuClaimForm3_NewPCR",
    "mnuClaimForm3_NewMCP", "mnuChemoLedger",  "mnuRadioLedger",      "mnuCSF_4",             "mnuCF4Page1",
    "mnuCF4Page2",      "mnu_CourseWard",      "mnu_DrugsMeds"};

// The toolbar: the lists each button applies on (index: Part of the toolbar's layout). 1 "Manual Posting"
// has no command, 5 "Medicare Fee Update" is off by design; 9 and 10 print.
const std::map<int, Tabs> kButtons = {{3, {3, 4}}, {4, {0, 1, 2, 3}}, {7, {4}}, {9, {0, 1, 2, 3}},
                                      {10, {0, 1, 2, 3}}, {11, {4}}, {12, kEveryList}};
const std::set<int> kPrintButtons = {9, 10};

// A demo row of each list: the search text and the admission (Discharge: of the confinement list).
struct DemoRow {
    const char* search;
    const char* idNum;
};
const DemoRow kRows[] = {{"O'BRIEN", "24000123"},
                         {"GARCIA", "24000501B"},
                         {"PEÑARANDA", "24000098"},
                         {"FERNANDEZ", "24000061"},
                         {"PASCUAL", "23004410"}};

class MenuWalk : public MainWindowFixture {
protected:
    MenuWalk() { connectSuite_ = true; } // the real windows open claims
    void SetUp() override {
        MainWindowFixture::SetUp();
        shell::RegisterWindows(); // the fixture emptied the catalogue
    }

    // The clerk goes to the list, searches it and clicks the demo row (on the Discharge list, the patient's
    // row and then the confinement).
    void SelectDemoRow(shell::frmMedicare& f, int tab) {
        const DemoRow& d = kRows[tab];
        testsupport::SearchList(f, tab, d.search);
        if (HasFatalFailure()) return;
        ui::ListGrid& list = f.flexMSHList(tab);
        ASSERT_GE(list.Rows(), 2);
        ui::ListGrid& g = tab == 2 ? f.flexMSHSubList : list;
        const int col = tab == 0 || tab == 4 ? 4 : tab == 2 ? 3 : 1;
        if (tab == 2) {
            ASSERT_TRUE(list.UserClickCell(1, 1));
        }
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (rt::Trim(g.TextMatrix(r, col)) == d.idNum) {
                ASSERT_TRUE(g.UserClickCell(r, col));
                ASSERT_EQ(rt::Trim(tab == 2 ? g.TextMatrix(g.Row(), 3) : f.GetIDNUM()), d.idNum);
                return;
            }
        FAIL() << d.idNum << " is not on list " << tab;
    }

    // The lists an item applies on: its own, else its menu's.
    static Tabs TabsOf(const ui::Menu& m) {
        auto it = AppliesOn().find(m.Name());
        if (it != AppliesOn().end()) return it->second;
        if (auto* parent = dynamic_cast<const ui::Menu*>(&m.Parent())) return TabsOf(*parent);
        return kEveryList;
    }
    // Whether the item waits for the print commands: it is one, or a menu all of whose items are.
    static bool WaitsForPrinting(const shell::frmMedicare& f, const ui::Menu& m) {
        if (kPrintCommands.count(m.Name())) return !f.CommandBuilt(m);
        bool any = false;
        for (ui::Menu* child : m.Items()) {
            if (child->IsSeparator()) continue;
            any = true;
            if (!WaitsForPrinting(f, *child)) return false;
        }
        return any;
    }
    // Every item of the menu tree, depth first.
    static void EachItem(shell::frmMedicare& f, const std::function<void(ui::Menu&)>& visit) {
        std::function<void(ui::Menu&)> walk = [&](ui::Menu& m) {
            if (m.IsSeparator()) return;
            visit(m);
            for (ui::Menu* child : m.Items())
                walk(*child);
        };
        for (ui::Menu* top : f.Menus())
            walk(*top);
    }
};

// The supervisor on a demo row of each list: every item of the tree that applies there is shown and usable
// (with every menu above it), every toolbar button that applies is usable, and a right click on the list
// pops up the Data Entry menu.
TEST_F(MenuWalk, TheSupervisorFindsNoCommandGreyedOnARowItAppliesTo) {
    auto& f = StartUp();
    std::set<std::string> waiting, walked;
    for (int tab = 0; tab <= 4; ++tab) {
        SCOPED_TRACE("list " + std::to_string(tab));
        SelectDemoRow(f, tab);
        if (HasFatalFailure()) return;
        EachItem(f, [&](ui::Menu& m) {
            if (kByDesign.count(m.Name())) return;
            if (!TabsOf(m).count(tab)) return;
            // Hidden by the hospital's settings on purpose (the pharmacy's slashing, outside its hospital).
            if (!m.Visible() && m.Name() == "mnuSlashing") return;
            if (WaitsForPrinting(f, m)) {
                waiting.insert(m.Name());
                return;
            }
            walked.insert(m.Name());
            EXPECT_TRUE(m.Visible()) << m.FullName();
            EXPECT_TRUE(m.EffectiveEnabled()) << m.FullName() << " is greyed";
            EXPECT_TRUE(shell::UserSettings().Allows(shell::MenuWindow::Main, m.Name())) << m.FullName();
        });
        for (const auto& [button, tabs] : kButtons) {
            if (!tabs.count(tab)) continue;
            if (kPrintButtons.count(button) && !f.tbMedicare.Buttons(button).Enabled()) {
                waiting.insert("button " + std::to_string(button));
                continue;
            }
            EXPECT_TRUE(f.tbMedicare.Buttons(button).Enabled()) << "button " << button;
        }
        desk.ExpectPopup("mnuDataEntry", "");
        ASSERT_TRUE(f.flexMSHList(tab).UserClickCell(f.flexMSHList(tab).Row(), 1, ui::vbRightButton));
    }
    // The entry and follow-up commands are all among those walked.
    for (const char* mine : {"mnuDirect", "mnuForm1", "mnuMaternityEntry", "mnuSlashing", "mnuPHICReceived",
                             "mnuRTHClaims", "mnuPaymentEntry", "mnuReason", "mnuClaimsStatus", "mnuDirectFiling"})
        if (f.mnuSlashing.Visible() || std::string(mine) != "mnuSlashing")
            EXPECT_TRUE(walked.count(mine)) << mine;
    for (const auto& w : waiting)
        std::cout << "[ waiting for the print commands ] " << w << "\n";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The entry and follow-up commands as the list's pop-up menu offers them, each on the list it serves,
// opening its real window on the row clicked.
TEST_F(MenuWalk, ThePopUpMenuOpensTheEntryAndFollowUpWindowsOnTheRowClicked) {
    auto& f = StartUp();
    struct Case {
        int tab;
        const char* item;
        const char* window;
        std::string expected;
    };
    const Case cases[] = {{0, "mnuDirect", "frmEntryACR", "24000123"},
                          {2, "mnuDirect", "frmEntryACR", "24000098"},
                          {3, "mnuMaternityEntry", "frmMaternity", "24000061"},
                          {4, "mnuPaymentEntry", "frmPaymentList", "23004410"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SelectDemoRow(f, c.tab);
        if (HasFatalFailure()) return;
        std::string opened;
        desk.OnModal(c.window, [&](ui::Form& w) {
            opened = shell::WindowCatalogue::Get(c.window, "IdNum").Text();
            if (auto* entry = dynamic_cast<entry::frmEntryACR*>(&w)) entry->CloseWithoutAsking = true;
            w.Unload();
        });
        desk.ExpectPopup("mnuDataEntry", c.item);
        // The Discharge list pops up over its patients' list; the confinement chosen below stays.
        ASSERT_TRUE(f.flexMSHList(c.tab).UserClickCell(f.flexMSHList(c.tab).Row(), 1, ui::vbRightButton));
        EXPECT_EQ(rt::Trim(opened), c.expected);
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A clerk whose right to each entry and follow-up command was withdrawn, signed in at a lock after the
// supervisor, finds each refused on the list it applies to: the item greyed (also in the pop-up, which is
// the same menu), its shortcut and its toolbar button doing nothing. What the clerk still holds stays usable.
TEST_F(MenuWalk, AClerkWithoutTheRightIsRefusedEveryWay) {
    struct Case {
        int menuID;
        ui::Menu shell::frmMedicare::*item;
        int tab;
    };
    const Case cases[] = {{2, &shell::frmMedicare::mnuDirect, 0},
                          {6, &shell::frmMedicare::mnuForm1, 0},
                          {196, &shell::frmMedicare::mnuMaternityEntry, 3},
                          {9, &shell::frmMedicare::mnuPHICReceived, 4},
                          {11, &shell::frmMedicare::mnuRTHClaims, 4},
                          {13, &shell::frmMedicare::mnuPaymentEntry, 4},
                          {19, &shell::frmMedicare::mnuReason, 4}};
    std::string ids;
    for (const Case& c : cases)
        ids += (ids.empty() ? "" : ", ") + std::to_string(c.menuID);
    Seed("UPDATE tbMedUserSetting SET Status = 0 WHERE EmployeeID = 'CLERK' AND MenuID IN (" + ids + ")");
    auto& f = StartUp();
    SelectDemoRow(f, 4);
    ASSERT_TRUE(f.mnuPaymentEntry.Enabled()) << "the supervisor's";
    Lock(f, "CLERK", "clerk");
    if (HasFatalFailure()) return;
    const std::vector<std::string> atLock = desk.ModalShown(); // the stand-by and sign-in windows
    for (const Case& c : cases) {
        ui::Menu& item = f.*c.item;
        SCOPED_TRACE(item.Name());
        SelectDemoRow(f, c.tab);
        if (HasFatalFailure()) return;
        EXPECT_FALSE(item.EffectiveEnabled());
        EXPECT_FALSE(item.UserClick());
        EXPECT_FALSE(shell::UserSettings().Allows(shell::MenuWindow::Main, item.Name()));
    }
    EXPECT_FALSE(app::Shared().RightPaymentEntry);
    EXPECT_FALSE(app::Shared().RightForm1Entry);
    // The shortcuts of "&Direct Filing" (Ctrl+N) and of Claim Form 1 (F1), and the payment button.
    SelectDemoRow(f, 0);
    f.PressKey('N', ui::vbCtrlMask);
    f.PressKey(ui::vbKeyF1);
    SelectDemoRow(f, 4);
    EXPECT_FALSE(f.tbMedicare.Buttons(7).Enabled());
    EXPECT_FALSE(f.tbMedicare.UserClickButton(7));
    f.tbMedicare_ButtonClick(f.tbMedicare.Buttons(7));
    EXPECT_EQ(desk.ModalShown(), atLock);
    EXPECT_FALSE(ui::Forms::IsLoaded<entry::frmForm1Entry>());

    // Still held: the claim status of the Posted row opens.
    desk.OnModal("frmClaimsStatus", [](ui::Form& w) { w.Unload(); });
    ASSERT_TRUE(f.mnuClaimsStatus.UserClick());
    EXPECT_EQ(desk.ModalShown().size(), atLock.size() + 1);
    EXPECT_EQ(desk.ModalShown().back(), "frmClaimsStatus");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace shelltest
