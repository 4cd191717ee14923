// The whole command surface of the main window over the demo hospital with its real windows: the menu tree,
// the toolbar and the lists' pop-up menu. The supervisor, on a demo row of each list, finds every command
// that applies to that list usable; a clerk whose right to a command was withdrawn finds it refused on every
// way to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "accounts/frmPaymentList.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/direct/frmForm1Entry.h"
#include "entry/direct/frmMaternity.h"
#include "platform/runtime/Text.h"
#include "suite/frmCF4Entry.h"
#include "print/frmForm2.h"
#include "print/frmView.h"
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
        {"mnu_CF1", {0, 1, 2, 3}},
        {"mnuClaimForm3_Rev2013", {0, 1, 2, 3}},
        {"mnuCF4", {0, 1, 2, 3}},
        // Parts 3 and 4 in the New and Old layouts and the signature form's Parts IV and V: not of the Posted
        // list.
        {"mnuNewFormat", {0, 1, 2, 3}},
        {"mnuOldFormat", {0, 1, 2, 3}},
        {"mnuCSF_4", {0, 1, 2, 3}},
        // Enabled by a click on a Computed row.
        {"mnuClaimForm3", {3}},
    };
    return m;
}

// Greyed or hidden by the window's design on every list: the fee adjustment (off on every tab, with its
// toolbar button) and the exam results (hidden, never shown).
const std::set<std::string> kByDesign = {"mnuFeeAdjustment", "mnuViewResults"};

// The print commands of the Reports menu and the Claim Form 4 entry: the window or viewer each opens for the
// selected row, how (beside the main window or waiting for it), and whether it carries the row's admission
// (the blank forms carry none). Claim Form 1, the 2013 Claim Form 3 and Claim Form 4 serve every list but the
// Posted one.
struct PrintCommand {
    const char* item;
    const char* window;
    bool modal;
    bool ofTheRow;
};
const PrintCommand kPrintCommands[] = {
    {"mnu_SOACompleteVer1", "frmView", true, true},   {"mnu_SOACompleteVer2", "frmView", true, true},
    {"mnuPHICSummaryVer1", "frmView", false, true},   {"mnuPHICSummaryVer2", "frmView", false, true},
    {"mnuSOAMaternity", "frmView", true, true},       {"mnu_CF1_Template", "frmView", true, true},
    {"mnu_CF1_Complete", "frmView", true, true},      {"mnuOldFormat", "frmView", true, true},
    {"mnuNewFormat", "frmView", true, true},          {"mnuACRFormat", "frmView", true, true},
    {"mnuPart4and5", "frmView", true, true},          {"mnuPartVStandard", "frmViewForm2", true, false},
    {"mnuPartVBlank", "frmView2", true, false},       {"mnuClaimForm3_NewPCR", "frmView", true, true},
    {"mnuClaimForm3_NewMCP", "frmView", true, true},  {"mnuChemoLedger", "frmView", false, true},
    {"mnuRadioLedger", "frmView", false, true},       {"mnuCSF_4", "frmView", true, true},
    {"mnuCF4Page1", "frmView", true, true},           {"mnuCF4Page2", "frmView", true, true},
    {"mnu_CourseWard", "frmView", true, true},        {"mnu_DrugsMeds", "frmView", true, true},
    {"mnuCF4Entry", "frmCF4Entry", false, true}};

// The toolbar: the lists each button applies on (index: Part of the toolbar's layout). 1 "Manual Posting"
// has no command, 5 "Medicare Fee Update" is off by design; 9 and 10 print.
const std::map<int, Tabs> kButtons = {{3, {3, 4}}, {4, {0, 1, 2, 3}}, {7, {4}}, {9, {0, 1, 2, 3}},
                                      {10, {0, 1, 2, 3}}, {11, {4}}, {12, kEveryList}};

// A demo row of each list: the search text and the admission (Discharge: of the confinement list). Each
// claim has a bill, so that the claim-form parts have something to print.
struct DemoRow {
    const char* search;
    const char* idNum;
};
const DemoRow kRows[] = {{"O'BRIEN", "24000123"},
                         {"LOPEZ", "24000530B"},
                         {"PEÑARANDA", "24000098"},
                         {"LACSON", "24000181"},
                         {"VILLAREAL", "24000701"}};

class MenuWalk : public MainWindowFixture {
protected:
    MenuWalk() { connectSuite_ = true; } // the real windows open claims
    void SetUp() override {
        MainWindowFixture::SetUp();
        shell::RegisterWindows(); // the fixture emptied the catalogue
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR); // where the viewers find the reports
        print::InstallClaimForm2Windows();
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        MainWindowFixture::TearDown();
    }

    // The clerk goes to the list, searches it and clicks the demo row (on the Discharge list, the patient's
    // row and then the confinement).
    void SelectDemoRow(shell::frmMedicare& f, int tab) {
        const DemoRow& d = kRows[tab];
        if (tab == 1) {
            // The out-patient's registration is a past one (its claim is billed and saved).
            ASSERT_TRUE(f.ssTabMed.UserSelectTab(1));
            ASSERT_TRUE(f.optPast.UserClick());
        }
        if (tab == 3) {
            // The computed claim was computed before today: the list shows every computed claim.
            ASSERT_TRUE(f.ssTabMed.UserSelectTab(3));
            if (f.chkRecent.Value()) {
                ASSERT_TRUE(f.chkRecent.UserClick());
            }
        }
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
        std::string shown;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            shown += " [" + g.TextMatrix(r, 0) + " " + g.TextMatrix(r, col) + "]";
        FAIL() << d.idNum << " is not on list " << tab << ":" << shown;
    }

    // The lists an item applies on: its own, else its menu's.
    static Tabs TabsOf(const ui::Menu& m) {
        auto it = AppliesOn().find(m.Name());
        if (it != AppliesOn().end()) return it->second;
        if (auto* parent = dynamic_cast<const ui::Menu*>(&m.Parent())) return TabsOf(*parent);
        return kEveryList;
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
    std::set<std::string> walked;
    for (int tab = 0; tab <= 4; ++tab) {
        SCOPED_TRACE("list " + std::to_string(tab));
        SelectDemoRow(f, tab);
        if (HasFatalFailure()) return;
        EachItem(f, [&](ui::Menu& m) {
            if (kByDesign.count(m.Name())) return;
            if (!TabsOf(m).count(tab)) return;
            // Hidden by the hospital's settings on purpose (the pharmacy's slashing, outside its hospital).
            if (!m.Visible() && m.Name() == "mnuSlashing") return;
            walked.insert(m.Name());
            EXPECT_TRUE(m.Visible()) << m.FullName();
            EXPECT_TRUE(m.EffectiveEnabled()) << m.FullName() << " is greyed";
            EXPECT_TRUE(shell::UserSettings().Allows(shell::MenuWindow::Main, m.Name())) << m.FullName();
        });
        for (const auto& [button, tabs] : kButtons) {
            if (!tabs.count(tab)) continue;
            EXPECT_TRUE(f.tbMedicare.Buttons(button).Enabled()) << "button " << button;
        }
        desk.ExpectPopup("mnuDataEntry", "");
        ASSERT_TRUE(f.flexMSHList(tab).UserClickCell(f.flexMSHList(tab).Row(), 1, ui::vbRightButton));
    }
    // The entry and follow-up commands are all among those walked.
    for (const char* mine : {"mnuDirect", "mnuForm1", "mnuMaternityEntry", "mnuSlashing", "mnuPHICReceived",
                             "mnuRTHClaims", "mnuPaymentEntry", "mnuReason", "mnuClaimsStatus", "mnuDirectFiling"})
        if (f.mnuSlashing.Visible() || std::string(mine) != "mnuSlashing") {
            EXPECT_TRUE(walked.count(mine)) << mine;
        }
    for (const PrintCommand& p : kPrintCommands)
        EXPECT_TRUE(walked.count(p.item)) << p.item;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The print commands and the Claim Form 4 entry, on a demo row of each list each applies to: each opens its
// viewer or window, for the row's admission where it prints one, and no message stands in its way.
TEST_F(MenuWalk, EveryPrintCommandOpensItsViewerForTheSelectedRow) {
    auto& f = StartUp();
    for (int tab = 0; tab <= 4; ++tab) {
        SelectDemoRow(f, tab);
        if (HasFatalFailure()) return;
        for (const PrintCommand& p : kPrintCommands) {
            auto* item = dynamic_cast<ui::Menu*>(f.FindControl(p.item));
            ASSERT_NE(item, nullptr) << p.item;
            if (!TabsOf(*item).count(tab)) continue;
            SCOPED_TRACE(std::string(p.item) + " on list " + std::to_string(tab));
            std::vector<std::string> opened;
            if (p.modal)
                desk.OnModal(p.window, [&](ui::Form& w) {
                    opened.push_back(p.ofTheRow ? shell::WindowCatalogue::Get(p.window, "IdNum").Text() : "");
                    w.Unload();
                });
            const auto modeless = desk.ModelessShown().size();
            try {
                ASSERT_TRUE(item->UserClick()) << "greyed";
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            if (!p.modal) {
                ASSERT_EQ(desk.ModelessShown().size(), modeless + 1);
                EXPECT_EQ(desk.ModelessShown().back(), p.window);
                for (ui::Form* w : ui::Forms::Loaded()) {
                    if (w->Name() != p.window || !w->Visible()) continue;
                    if (auto* cf4 = dynamic_cast<suite::frmCF4Entry*>(w))
                        opened.push_back(cf4->IdNum());
                    else
                        opened.push_back(shell::WindowCatalogue::Get(p.window, "IdNum").Text());
                    w->Unload();
                }
            }
            ASSERT_EQ(opened.size(), 1u);
            if (p.ofTheRow) {
                EXPECT_EQ(rt::Trim(opened[0]), kRows[tab].idNum);
            }
        }
    }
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
                          {3, "mnuMaternityEntry", "frmMaternity", "24000181"},
                          {4, "mnuPaymentEntry", "frmPaymentList", "24000701"}};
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

// A follow-up command usable on a list where it has no claim to work on says where the claim is found, rather
// than do nothing and leave the clerk guessing ("Returned to Hospital Claims" on the Discharge list).
TEST_F(MenuWalk, AFollowUpCommandOnAListItDoesNotServeSaysWhichListItServes) {
    auto& f = StartUp();
    struct Case {
        ui::Menu shell::frmMedicare::*item;
        const char* said;
        Tabs serves;
    };
    const Case cases[] = {
        {&shell::frmMedicare::mnuRTHClaims,
         "\"Returned to Hospital Claims\" works on a claim of the Computed or Posted list, once transmitted: "
         "choose the claim's row there first.",
         {3, 4}},
        {&shell::frmMedicare::mnuClaimsStatus,
         "\"Patient Claims Status\" works on a claim of the Posted list: choose the claim's row there first.",
         {4}},
    };
    const auto modals = desk.ModalShown().size();
    int said = 0;
    for (int tab = 0; tab <= 2; ++tab) {
        SCOPED_TRACE("list " + std::to_string(tab));
        SelectDemoRow(f, tab);
        if (HasFatalFailure()) return;
        for (const Case& c : cases) {
            ui::Menu& item = f.*c.item;
            if (c.serves.count(tab) || !item.EffectiveEnabled()) continue;
            desk.ExpectMsgBox(c.said, ui::vbOK, "Medicare");
            ASSERT_TRUE(item.UserClick());
            EXPECT_TRUE(desk.Done()) << item.Name() << ": " << desk.Pending();
            ++said;
        }
    }
    EXPECT_EQ(said, 6) << "each command usable on each of the three lists";
    EXPECT_EQ(desk.ModalShown().size(), modals) << "no window opened";
}

// A print command chosen on the Posted list, which hands over no claim to the commands that print before
// posting (with a row selected there): the clerk is told which lists it works from, and nothing opens. The
// blank Claim Form 1 template prints anywhere.
TEST_F(MenuWalk, APrintCommandOnAListItDoesNotServeSaysWhichListsItServes) {
    auto& f = StartUp();
    SelectDemoRow(f, 4);
    if (HasFatalFailure()) return;
    std::vector<std::string> said;
    desk.answer = [&](const std::string& text) -> std::optional<int> {
        said.push_back(text);
        return ui::vbOK;
    };
    const auto modals = desk.ModalShown().size();
    const auto modeless = desk.ModelessShown().size();
    int refused = 0;
    for (const PrintCommand& p : kPrintCommands) {
        auto* item = dynamic_cast<ui::Menu*>(f.FindControl(p.item));
        ASSERT_NE(item, nullptr) << p.item;
        // Greyed there by the list's rule (the statements of account), or printing blank anywhere.
        if (TabsOf(*item).count(4) || !item->EffectiveEnabled() || std::string(p.item) == "mnu_CF1_Template")
            continue;
        SCOPED_TRACE(p.item);
        said.clear();
        ASSERT_TRUE(item->UserClick()) << "greyed";
        ASSERT_EQ(said.size(), 1u) << "the command said nothing";
        EXPECT_EQ(said[0].front(), '"') << said[0];
        EXPECT_NE(said[0].find(" > " + shell::PlainCaption(item->Caption()) +
                               "\" works on a claim of the In-Patient, Out-Patient, Discharge or Computed list: "
                               "choose the claim's row there first."),
                  std::string::npos)
            << said[0];
        ++refused;
    }
    desk.answer = nullptr;
    EXPECT_EQ(refused, 10) << "Claim Form 1 complete, the two 2013 Claim Forms 3, the four of Claim Form 4, the "
                              "New and Old layouts and the signature form's Parts IV and V";
    EXPECT_EQ(desk.ModalShown().size(), modals) << "no window opened";
    EXPECT_EQ(desk.ModelessShown().size(), modeless) << "no window opened";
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
