// The reports window's half of the menu catalogue, as data: its numbers, the resets' lists, the rows applied
// only while other items are visible, the items no number governs, and the menu tree both windows' rights
// checks walk.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/Shared.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/MenuCatalogue.h"
#include "shell/frmMedicare.h"

namespace {

using shell::MenuWindow;
using shell::RowEffect;

TEST(ReportsCatalogueTest, NumbersItemsAndTheListsOfTheResets) {
    std::set<std::string_view> items;
    int numbers = 0, rightsReset = 0, visibilityReset = 0;
    for (const auto& e : shell::MenuCatalogue()) {
        if (e.Window != MenuWindow::Reports) continue;
        ++numbers;
        items.insert(e.Item);
        rightsReset += e.RightsReset;
        visibilityReset += e.VisibilityReset;
        EXPECT_EQ(e.Rights, RowEffect::Switch) << e.MenuID;
        EXPECT_EQ(e.Flag, nullptr) << e.MenuID;
        EXPECT_EQ(e.Visibility == RowEffect::NoEffect, e.MenuID == 205) << e.MenuID;
    }
    EXPECT_EQ(numbers, 163);
    EXPECT_EQ(items.size(), 162u); // 212 and 214 switch one item
    EXPECT_EQ(rightsReset, 163);
    // Every item is hidden by the reset: shown only where tbMedMenu shows it ("Unallocated Payment Report"
    // never, as its row has no effect).
    EXPECT_EQ(visibilityReset, 163);
    // Every number from 1 to 226 is known to the catalogue, of one window or the other.
    for (int id = 1; id <= 226; ++id)
        EXPECT_NE(shell::FindMenu(id), nullptr) << id;
    EXPECT_EQ(shell::EntriesOf(MenuWindow::Reports, "mnuPaymentAPVPosted").size(), 2u);
    EXPECT_EQ(shell::FindMenu(188)->Caption, "Reports");
    EXPECT_EQ(shell::FindMenu(188)->Parent, "");
    EXPECT_EQ(shell::FindMenu(186)->Caption, " Monthly Summary Report - Philhealth");
}

TEST(ReportsCatalogueTest, RowsAppliedOnlyWhileTheirConditionItemsAreVisible) {
    struct Case {
        int id;
        std::string_view condition1, condition2;
    };
    const Case cases[] = {
        {65, "mnuPossibleMed", ""},
        {69, "mnuMedicPaymentAccount", ""},
        {74, "mnuMedicPaymentByPxIndividual", ""},
        {78, "mnuRS", "mnuMedicPaymentByPxCompany"},
        {79, "mnuMedicPaymentByPx", ""},
        {82, "mnuMedicPaymentByPx", "mnuMedicPaymentByPxAll"},
        {86, "mnuMedicPaymentIndividualAccount", ""},
        {90, "mnuMedicPaymentByCompany", ""},
        {102, "mnuAgingReport", "mnuARTrasmittalDate"},
        {151, "mnulistledger", ""},
        {154, "mnuFiledMedClaims", ""},
        {160, "mnuUnprintedClaims", ""},
        {161, "mnuMonitoring", ""},
        {163, "mnuMonitoring", ""},
        {171, "mnuDMC", ""},
        {176, "mnuDoctorsReceivable", ""},
        {183, "mnuNotYetTransmitted", ""},
        {190, "mnuDailyPHICCensus", ""},
        {191, "mnuDailyPHICCensus", ""},
        {193, "mnuMedicareLogBook", ""},
        {198, "mnuMonitoring", ""},
    };
    std::set<int> conditional;
    for (const auto& e : shell::MenuCatalogue())
        if (e.Window == MenuWindow::Reports && e.Visibility == RowEffect::While) conditional.insert(e.MenuID);
    EXPECT_EQ(conditional.size(), std::size(cases));
    for (const auto& c : cases) {
        const auto* e = shell::FindMenu(c.id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Visibility, RowEffect::While) << c.id;
        EXPECT_EQ(e->Condition1, c.condition1) << c.id;
        EXPECT_EQ(e->Condition2, c.condition2) << c.id;
        // A condition item has a lower number than the row it conditions, so its own row is applied first.
        for (std::string_view cond : {c.condition1, c.condition2}) {
            if (cond.empty()) continue;
            auto entries = shell::EntriesOf(MenuWindow::Reports, cond);
            ASSERT_FALSE(entries.empty()) << cond;
            EXPECT_LT(entries.front()->MenuID, c.id) << cond;
        }
    }
    // Siblings of conditional rows are plain.
    for (int plain : {159, 162, 170, 173, 174, 175, 213, 182, 57, 62, 93, 97, 109, 115})
        EXPECT_EQ(shell::FindMenu(plain)->Visibility, RowEffect::Switch) << plain;
}

// Every item above a catalogue item is itself known, so a rights check can walk from any item up to the
// menu bar; no item is known twice.
TEST(ReportsCatalogueTest, TheMenuTreeIsClosed) {
    for (MenuWindow w : {MenuWindow::Main, MenuWindow::Reports}) {
        std::set<std::string_view> ungoverned;
        for (const auto& m : shell::UngovernedItems()) {
            if (m.Window != w) continue;
            EXPECT_TRUE(ungoverned.insert(m.Item).second) << m.Item;
            EXPECT_TRUE(shell::EntriesOf(w, m.Item).empty()) << m.Item << " is governed";
        }
        auto check = [&](std::string_view item) {
            int depth = 0;
            for (std::string_view p = shell::ParentOf(w, item); !p.empty(); p = shell::ParentOf(w, p)) {
                EXPECT_TRUE(shell::IsKnownItem(w, p)) << item << " under unknown " << p;
                ASSERT_LT(++depth, 8) << item;
            }
        };
        for (const auto& e : shell::MenuCatalogue())
            if (e.Window == w) check(e.Item);
        for (const auto& m : shell::UngovernedItems())
            if (m.Window == w) check(m.Item);
    }
    EXPECT_EQ(shell::ParentOf(MenuWindow::Reports, "mnuMedicPaymentByPxCompanyFullypaid"),
              "mnuMedicPaymentByPxCompany");
    EXPECT_EQ(shell::ParentOf(MenuWindow::Reports, "mnuReports"), "");
    EXPECT_EQ(shell::ParentOf(MenuWindow::Main, "mnuClaimForm3"), "mnuCF3");
    EXPECT_EQ(shell::ParentOf(MenuWindow::Main, "mnuCF3"), "mnuReports");
    EXPECT_FALSE(shell::IsKnownItem(MenuWindow::Reports, "mnuNoSuchReport"));
}

// The main window's menu tree as the catalogue knows it is the window's own: every item of the window,
// governed or not, with its caption and the item above it.
TEST(ReportsCatalogueTest, TheMainWindowsTreeIsTheWindows) {
    ui::Forms::Reset();
    app::ResetShared();
    auto& f = ui::Forms::Get<shell::frmMedicare>();
    std::function<void(ui::Menu&, std::string_view)> walk = [&](ui::Menu& m, std::string_view parent) {
        if (m.IsSeparator()) return;
        SCOPED_TRACE(m.Name());
        EXPECT_TRUE(shell::IsKnownItem(MenuWindow::Main, m.Name()));
        EXPECT_EQ(shell::ParentOf(MenuWindow::Main, m.Name()), parent);
        for (ui::Menu* child : m.Items())
            walk(*child, m.Name());
    };
    for (ui::Menu* top : f.Menus())
        walk(*top, "");
    for (const auto& m : shell::UngovernedItems())
        if (m.Window == MenuWindow::Main) {
            auto* c = dynamic_cast<ui::Menu*>(f.FindControl(m.Item));
            ASSERT_NE(c, nullptr) << m.Item;
            EXPECT_EQ(c->Caption(), m.Caption) << m.Item;
        }
    ui::Forms::Reset();
    app::ResetShared();
}

// The rights editor's rows: each number on the tab of the menu it hangs under, described by its path.
TEST(ReportsCatalogueTest, RightsRowsByTab) {
    std::map<std::string, int> perGroup;
    std::map<int, shell::RightsRow> byId;
    for (const auto& r : shell::RightsRows()) {
        ++perGroup[r.Group];
        EXPECT_EQ(r.Level, r.Group.empty() ? "1" : "2") << r.MenuID;
        byId.emplace(r.MenuID, r);
    }
    EXPECT_EQ(perGroup,
              (std::map<std::string, int>{{"", 7}, {"A", 22}, {"B", 154}, {"C", 5}, {"D", 33}, {"E", 2}}));
    for (int none : {129, 136, 223})
        EXPECT_EQ(byId.count(none), 0u) << none;
    const struct {
        int id;
        const char* group;
        const char* description;
    } cases[] = {
        {1, "", "Data Entry"},
        {188, "", "Reports (Reports And Logbooks)"},
        {10, "A", "PHIC Received Date of Claims > By Batch"},
        {167, "A", "Purging"},
        {147, "B", "Patient Ledger > Radiotherapy Ledger"},
        {208, "B", "Claim Form 3 > Claim Form 3 (Patient's Clinical Record) > Maternity Care Package"},
        {47, "B", "PHIC Summary of Payment > Summary of Payment"},
        {179, "B", "General Ledger > General Ledger"},
        {207, "B", "Special Reports > PHIC Unclaimed Refunds"},
        {128, "C", "Signatories"},
        {193, "D", "Medicare LogBook > Summary"},
        {226, "E", "Transmittal Report > Delete"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(byId.count(c.id), 1u) << c.id;
        EXPECT_EQ(byId.at(c.id).Group, c.group) << c.id;
        EXPECT_EQ(byId.at(c.id).Description, c.description) << c.id;
    }
    // The main window's rows come before the reports window's on a shared tab.
    EXPECT_LT(byId.at(222).SortOrder, byId.at(38).SortOrder);
}

} // namespace
