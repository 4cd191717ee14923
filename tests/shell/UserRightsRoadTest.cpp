// Rights given or withheld in "User Rights" are what the main window and the reports window apply: the
// supervisor opens the editor from the main window, withdraws some of a clerk's rights and saves; after a
// lock and the clerk's sign-in, every way to those commands is closed (menu, keyboard shortcut, toolbar,
// double-click, pop-up), and the reports window's items follow the same rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "shell/MenuCatalogue.h"
#include "shell/frmUserSetting.h"

namespace shelltest {
namespace {

using shell::MenuWindow;

// A stand-in for the reports window ("Reports And Logbooks"), built from the catalogue's data: every item
// of the window, governed or not, under the item it hangs under. Its load runs the four operations, as the
// reports window's load does.
class frmReportListStandIn : public ui::Form {
public:
    frmReportListStandIn() : ui::Form("frmReportList") {
        for (const auto& e : shell::MenuCatalogue())
            if (e.Window == MenuWindow::Reports) Add(e.Item);
        for (const auto& m : shell::UngovernedItems())
            if (m.Window == MenuWindow::Reports) Add(m.Item);
    }
    ui::Menu& Item(std::string_view name) { return *items_.at(std::string(name)); }
    int loads = 0;

protected:
    void Form_Load() override {
        ++loads;
        auto& us = shell::UserSettings();
        us.Initialize_MenuVisibility();
        us.Load_MenuSetting();
        us.Initialize_Menu();
        us.Load_UserSetting();
    }

private:
    ui::Menu& Add(std::string_view name) {
        auto it = items_.find(std::string(name));
        if (it != items_.end()) return *it->second;
        const std::string_view parent = shell::ParentOf(MenuWindow::Reports, name);
        ui::Container& above = parent.empty() ? static_cast<ui::Container&>(*this) : Add(parent);
        auto menu = std::make_unique<ui::Menu>(above, std::string(name));
        auto& ref = *menu;
        items_.emplace(std::string(name), std::move(menu));
        return ref;
    }
    std::map<std::string, std::unique_ptr<ui::Menu>> items_;
};

// The patient's availments, opened by the In-Patient list's double-click with the patient's number.
class frmPatientAccountStandIn : public ui::Form {
public:
    frmPatientAccountStandIn() : ui::Form("frmPatientAccount") {}
    std::string HospNum;
};

// Claim Form 3 of the Computed list's claim, as the row click hands it over.
class frmClaimForm3StandIn : public ui::Form {
public:
    frmClaimForm3StandIn() : ui::Form("frmClaimForm3") {}
    std::string IdNum, PatientName, DCRDate;
};

class UserRightsRoad : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        RegisterAllFakes();
        // The real editor and the reports window's stand-in in place of their fakes.
        shell::WindowCatalogue::Register(shell::WindowOf<shell::frmUserSetting>("frmUserSetting"));
        shell::WindowCatalogue::Register(shell::WindowOf<frmReportListStandIn>("frmReportList"));
        shell::WindowCatalogue::Register(shell::WindowOf<frmPatientAccountStandIn>("frmPatientAccount")
                                             .Property("HospNum", &frmPatientAccountStandIn::HospNum));
        using CF3 = frmClaimForm3StandIn;
        shell::WindowCatalogue::Register(shell::WindowOf<CF3>("frmClaimForm3")
                                             .Property("IdNum", &CF3::IdNum)
                                             .Property("PatientName", &CF3::PatientName)
                                             .Property("DCRDate", &CF3::DCRDate));
    }
    frmReportListStandIn& Reports() { return ui::Forms::Get<frmReportListStandIn>(); }

    static int RowOf(const ui::ListGrid& g, const std::string& code) {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 1) == code) return r;
        return -1;
    }
    // In the editor: a click on the picture of each number's row, on its tab.
    static void Withdraw(shell::frmUserSetting& w, int group, const std::vector<std::string>& codes) {
        ASSERT_TRUE(w.tabMenu.UserSelectTab(group));
        auto& g = w.RightsGrid(group);
        for (const auto& code : codes) {
            const int r = RowOf(g, code);
            ASSERT_GT(r, 0) << code;
            ASSERT_EQ(g.TextMatrix(r, 3), "1") << code;
            ASSERT_TRUE(g.UserClickCell(r, 0));
        }
    }
    // The In-Patient list with one confined patient, its row current.
    void InPatientRow(shell::frmMedicare& f) {
        f.ssTabMed.Tab(0);
        FillGrid(f.flexMSHList(0), 5, {{"O'BRIEN, JOHN PAUL", "03/05/2024", "", "", "24000123"}});
    }
};

TEST_F(UserRightsRoad, RightsWithdrawnInTheEditorCloseEveryWayAfterALock) {
    auto& f = StartUp(); // SUPER
    InPatientRow(f);
    // Before: the supervisor reaches them all (and so would the clerk).
    desk.OnModal("frmEntryACR", [](ui::Form& w) { w.Unload(); });
    f.PressKey('N', ui::vbCtrlMask); // "&Direct Filing"
    desk.OnModal("frmPaymentBatchEntry", [](ui::Form& w) { w.Unload(); });
    f.PressKey(ui::vbKeyF4); // "&Batch Payment Entry"
    desk.OnModal("frmPatientAccount", [](ui::Form& w) { w.Unload(); });
    ASSERT_TRUE(f.flexMSHList(0).UserDblClickCell(1, 0));
    ASSERT_EQ(desk.ModalShown(),
              (std::vector<std::string>{"frmEntryACR", "frmPaymentBatchEntry", "frmPatientAccount"}));

    // The supervisor opens "User Rights" from the Options menu, finds the clerk by typing and takes away
    // direct filing (2), batch payments (12), the patient's availments (221) and a report of the reports
    // window (51).
    desk.OnModal<shell::frmUserSetting>("frmUserSetting", [](shell::frmUserSetting& w) {
        w.txtSearch.SetFocus();
        w.Type("o'b");
        w.PressKey(ui::vbKeyDown);
        w.PressKey(ui::vbKeyReturn);
        ASSERT_EQ(w.SelectedEmployeeID, "CLERK");
        Withdraw(w, 1, {"2", "12", "221"});
        Withdraw(w, 2, {"51"});
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    ASSERT_TRUE(f.mnuUserSetting.UserClick());
    EXPECT_FALSE(ui::Forms::Get<shell::frmUserSetting>().IsLoaded()) << "closed by the save";

    Lock(f, "CLERK", "clerk");
    desk.OnModal("frmCancellation", [](ui::Form& w) { w.Unload(); });
    const std::size_t shownBefore = desk.ModalShown().size();

    // Menu items, and their keyboard shortcuts.
    EXPECT_FALSE(f.mnuDirect.Enabled());
    EXPECT_FALSE(f.mnuDirect.UserClick());
    f.PressKey('N', ui::vbCtrlMask);
    EXPECT_FALSE(f.mnuBatchPayment.UserClick());
    f.PressKey(ui::vbKeyF4);
    EXPECT_FALSE(f.mnuPreviousPatientAvailment.UserClick());
    // The double-click on the In-Patient list opens the patient's availments: not for the clerk now.
    InPatientRow(f);
    ASSERT_TRUE(f.flexMSHList(0).UserDblClickCell(1, 0));
    EXPECT_EQ(desk.ModalShown().size(), shownBefore) << desk.ModalShown().back();

    // What the clerk still holds still works: "Form 1 Cancellation" (F2).
    f.PressKey(ui::vbKeyF2);
    EXPECT_EQ(desk.ModalShown().back(), "frmCancellation");

    // The reports window, loaded at start-up, took the same rows at the lock; the rights check its commands
    // call agrees.
    auto& us = shell::UserSettings();
    EXPECT_FALSE(us.Allows(MenuWindow::Reports, "mnuDMD"));
    EXPECT_TRUE(us.Allows(MenuWindow::Reports, "mnuDMC"));
    auto& reports = Reports();
    ASSERT_TRUE(reports.IsLoaded());
    EXPECT_FALSE(reports.Item("mnuDMD").Enabled());
    EXPECT_TRUE(reports.Item("mnuDMC").Enabled());
    EXPECT_TRUE(reports.Item("mnuDMD").Visible());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A right withheld from a menu closes what hangs under it, on every way, also where the items below are
// granted: the pop-up of the lists is the Data Entry menu.
TEST_F(UserRightsRoad, AMenuWithheldClosesItsItemsThePopUpAndTheButtons) {
    Seed("UPDATE tbMedUserSetting SET Status = 0 WHERE EmployeeID = 'CLERK' AND MenuID IN (1, 20)");
    auto& f = StartUp();
    f.ssTabMed.Tab(3);
    f.ApplyTabRules();
    ASSERT_TRUE(f.tbMedicare.Buttons(4).Enabled()) << "the supervisor's Automatic Computation";
    ASSERT_TRUE(f.tbMedicare.Buttons(12).Enabled()) << "the supervisor's Transmittal Report";
    Lock(f, "CLERK", "clerk");
    const std::size_t shownBefore = desk.ModalShown().size();
    auto& us = shell::UserSettings();
    EXPECT_TRUE(us.Grants(MenuWindow::Main, "mnuDirect"));
    EXPECT_FALSE(us.Allows(MenuWindow::Main, "mnuDirect"));
    EXPECT_FALSE(us.Allows(MenuWindow::Main, "mnuCF4Entry")) << "an ungoverned item under it";
    EXPECT_TRUE(us.Allows(MenuWindow::Main, "mnuLock"));
    f.PressKey('N', ui::vbCtrlMask);
    f.PressKey(ui::vbKeyF2);
    f.ssTabMed.Tab(0);
    f.ssTabMed.Tab(3);
    // The flags of the buttons are still the clerk's (4 and 37 granted), but their menus are closed.
    EXPECT_TRUE(app::Shared().RightAutoCompute);
    EXPECT_TRUE(app::Shared().RightTransmittalReport);
    EXPECT_FALSE(f.tbMedicare.Buttons(4).Enabled()) << "Automatic Computation";
    EXPECT_FALSE(f.tbMedicare.Buttons(12).Enabled()) << "Transmittal Report";
    f.tbMedicare_ButtonClick(f.tbMedicare.Buttons(4));
    f.tbMedicare_ButtonClick(f.tbMedicare.Buttons(12));
    // No pop-up at all (the scripted desktop fails on a pop-up it was not told of).
    f.flexMSHList(3).MouseDown(ui::vbRightButton, 0, 0, 0);
    EXPECT_EQ(desk.ModalShown().size(), shownBefore);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The Computed list's row click offers the Claim Form 3 packages again only to an employee who holds
// them.
TEST_F(UserRightsRoad, TheComputedRowClickKeepsAWithheldClaimForm3Package) {
    Seed("UPDATE tbMedUserSetting SET Status = 0 WHERE EmployeeID = 'SUPER' AND MenuID = 208");
    auto& f = StartUp();
    f.ssTabMed.Tab(3);
    FillGrid(f.flexMSHList(3), 7,
             {{"FERNANDEZ, MIGUEL", "24000061", "ACC-1", "03/02/2024", "CLERK", "000119", "False"}});
    ASSERT_TRUE(f.flexMSHList(3).UserClickCell(1, 1));
    EXPECT_FALSE(f.mnuCF3MCP.Enabled());
    EXPECT_TRUE(f.mnuCF3NonMCP.Enabled());
}

// ---- The reports window's catalogue, applied ------------------------------------------------------------

TEST_F(UserRightsRoad, TheReportsWindowFollowsTheMenuSettingsAndTheRights) {
    Seed("UPDATE tbMedMenu SET Status = 0 WHERE MenuID IN (63, 52)");
    Seed("UPDATE tbMedUserSetting SET Status = 0 WHERE EmployeeID = 'SUPER' AND MenuID IN (91, 205)");
    StartUp();
    auto& r = Reports();
    ASSERT_TRUE(r.IsLoaded()) << "loaded by the first reset that touched it";
    // Hidden by its own row; a row applied only while its parent is visible stays hidden with it.
    EXPECT_FALSE(r.Item("mnuPossibleMed").Visible());
    EXPECT_FALSE(r.Item("mnuPMCUnpaidbyYear").Visible());
    EXPECT_TRUE(r.Item("mnuPMCUnpaid").Visible());
    // 78 asks for "Receivable Status" (hidden here), not for its parent (shown).
    EXPECT_TRUE(r.Item("mnuMedicPaymentByPxCompany").Visible());
    EXPECT_FALSE(r.Item("mnuMedicPaymentByPxCompanyFullypaid").Visible());
    // "Unallocated Payment Report" is never shown, whatever tbMedMenu holds; its right still applies.
    EXPECT_FALSE(r.Item("mnuUnallocatedPayment").Visible());
    EXPECT_FALSE(r.Item("mnuUnallocatedPayment").Enabled());
    // A rights row never depends on another item: 102 is enabled while "&Aging Report" (91) is not.
    EXPECT_FALSE(r.Item("mnuAgingReport").Enabled());
    EXPECT_TRUE(r.Item("mnuARTDAPYearlySummary").Enabled());
    // ... but the way to it is closed.
    EXPECT_FALSE(shell::UserSettings().Allows(MenuWindow::Reports, "mnuARTDAPYearlySummary"));
    EXPECT_TRUE(shell::UserSettings().Allows(MenuWindow::Reports, "mnuDMD"));
    EXPECT_TRUE(shell::UserSettings().Allows(MenuWindow::Reports, "mnuWithHoldingTax"));
}

// "Payments Per APV" carries two numbers: it is shown and enabled only when no row of either withholds
// it, whatever order the rows come in.
TEST_F(UserRightsRoad, AnItemOfTwoNumbersIsWithheldByEitherOfThem) {
    const struct {
        const char* status212;
        const char* status214;
        bool on;
    } cases[] = {{"1", "1", true}, {"1", "0", false}, {"0", "1", false}, {"0", "0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status212) + "/" + c.status214);
        Seed(std::string("UPDATE tbMedUserSetting SET Status = ") + c.status212 +
             " WHERE EmployeeID = 'SUPER' AND MenuID = 212");
        Seed(std::string("UPDATE tbMedUserSetting SET Status = ") + c.status214 +
             " WHERE EmployeeID = 'SUPER' AND MenuID = 214");
        Seed(std::string("UPDATE tbMedMenu SET Status = ") + c.status214 + " WHERE MenuID = 212");
        Seed(std::string("UPDATE tbMedMenu SET Status = ") + c.status212 + " WHERE MenuID = 214");
        StartUp();
        auto& item = Reports().Item("mnuPaymentAPVPosted");
        EXPECT_EQ(item.Enabled(), c.on);
        EXPECT_EQ(item.Visible(), c.on);
        EXPECT_EQ(shell::UserSettings().Allows(MenuWindow::Reports, "mnuPaymentAPVPosted"), c.on);
    }
}

} // namespace
} // namespace shelltest
