// Menu governance: the hospital's menu settings and the employee's rights applied to a small window with
// menu items named as in the catalogue, on an in-memory database.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "shell/MenuCatalogue.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/DemoDatabase.h"

namespace {

using shell::MenuWindow;
using shell::UserSetting;

// A few items of the main window's menus, with the main window's design: "Maternity SOA" and
// "View E&xam Results" hidden, "Individual Tagging" disabled, the rest shown and enabled.
class frmMenuFixture : public ui::Form {
public:
    // Three items start off so a test can tell a row's effect from an untouched item: row 24 with
    // Status 1 has to turn mnuSOAMaternity on, while row 210 must leave mnuViewResults hidden. The
    // members below are already built when this body runs.
    frmMenuFixture() : ui::Form("frmMenuFixture") {
        mnuSOAMaternity.Visible(false);
        mnuViewResults.Visible(false);
        mnuPHICReceived.Enabled(false);
    }
    // Counts the loads, so FirstResetLoadsTheWindowOnce can prove that the four start-up calls
    // share one load of the window.
    void Form_Load() override { ++loads; }
    int loads = 0;

    // The numbers beside the items are their MenuIDs. A submenu takes its parent by reference, and
    // members are built in the order they are declared, so a parent has to stand above its
    // children. Sixteen of these items are in the catalogue; adding or removing a governed one
    // changes the 58 - 16 expected in ItemsMissingFromAWindowAreNamedAndPassedOver.
    ui::Menu mnuDataEntry{*this, "mnuDataEntry"};                                    // 1, RightDataEntry
    ui::Menu mnuMedicareDataEntry{mnuDataEntry, "mnuMedicareDataEntry"};             // 3
    ui::Menu mnuAutomaticComputation{mnuDataEntry, "mnuAutomaticComputation"};       // 4, RightAutoCompute
    ui::Menu mnuPHICClaimReceived{mnuDataEntry, "mnuPHICClaimReceived"};             // 8
    ui::Menu mnuPHICReceived{mnuPHICClaimReceived, "mnuPHICReceived"};               // 9, RightTagReceived
    ui::Menu mnuPreviousMemberAvailment{mnuDataEntry, "mnuPreviousMemberAvailment"}; // 18
    ui::Menu mnuViewResults{mnuDataEntry, "mnuViewResults"};                         // 210, no visibility row
    ui::Menu mnuReports{*this, "mnuReports"};                                        // 20
    ui::Menu mnuSOA{mnuReports, "mnuSOA"};                                           // 21
    ui::Menu mnuSOAComplete{mnuSOA, "mnuSOAComplete"};                               // 22, RightSOAComplete
    ui::Menu mnuSOAMaternity{mnuSOA, "mnuSOAMaternity"};                             // 24
    ui::Menu mnuPatientLedger{mnuReports, "mnuPatientLedger"};                       // 144
    ui::Menu mnuRadioLedger{mnuPatientLedger, "mnuRadioLedger"};                     // 147, while 144 visible
    ui::Menu mnuCF3{mnuReports, "mnuCF3"};                                           // not governed
    ui::Menu mnuClaimForm3{mnuCF3, "mnuClaimForm3"};                                 // 177
    ui::Menu mnuCF3MCP{mnuClaimForm3, "mnuCF3MCP"};                                  // 208
    ui::Menu mnuOptions{*this, "mnuOptions"};                                        // 123
    ui::Menu mnuUserSetting{mnuOptions, "mnuUserSetting"};                           // not governed
    ui::Menu mnuList{*this, "mnuList"};                                              // not governed
    ui::Menu mnuLock{mnuList, "mnuLock"};                                            // not governed
};

// Every item of the main window's catalogue, flat, shown and enabled.
class frmAllMenus : public ui::Form {
public:
    // Builds one menu per main-window entry directly under the form, so no parent's state can
    // influence a result. Each menu lives on the heap, which keeps its address fixed while the
    // vector grows. The tests reach them by name through FindControl.
    frmAllMenus() : ui::Form("frmAllMenus") {
        for (const auto& e : shell::MenuCatalogue())
            if (e.Window == MenuWindow::Main)
                items.push_back(std::make_unique<ui::Menu>(*this, std::string(e.Item)));
    }
    std::vector<std::unique_ptr<ui::Menu>> items;
};

// Gives a test a fresh database, window registry and shared state, and a UserSetting whose
// environment points back at the fixture. A test inserts rows with Right and Shown, runs the calls
// it is about, then reads the window's items and the flags in app::Shared().
class UserSettingTest : public ::testing::Test {
protected:
    // Some tests call this again inside a loop to start the next case. Replacing conn drops the
    // earlier in-memory database with its rows, and the reset registry gives a new window. It does
    // not touch employee, afterRights or afterRightsAction, so those carry over from case to case.
    void SetUp() override {
        ui::Forms::Reset();
        app::ResetShared();
        conn = db::Connection::OpenInMemory();
    }
    void TearDown() override {
        ui::Forms::Reset();
        app::ResetShared();
    }

    // F is the form that plays the main window. The callbacks capture this and read conn and
    // employee when they are called, so a test may change employee under an existing UserSetting,
    // as the lock test does. The returned object must not outlive the fixture.
    template <class F> UserSetting Make() {
        UserSetting::Environment env;
        env.Connection = [this]() -> db::Connection& { return *conn; };
        env.EmployeeCode = [this] { return employee; };
        // Any window but the main one is answered with null, so the code under test has to cope
        // with a reports window that is not there.
        env.Window = [](MenuWindow w) -> ui::Form* {
            return w == MenuWindow::Main ? &ui::Forms::Get<F>() : nullptr;
        };
        // Asks the registry without Get, so that the question itself does not bring the window
        // into being.
        env.IsLoaded = [](MenuWindow w) { return w == MenuWindow::Main && ui::Forms::IsLoaded<F>(); };
        // The count goes up before the action runs, so it also covers a run whose action is empty.
        env.AfterRights = [this] {
            ++afterRights;
            if (afterRightsAction) afterRightsAction();
        };
        return UserSetting(std::move(env));
    }
    UserSetting Make() { return Make<frmMenuFixture>(); }
    frmMenuFixture& W() { return ui::Forms::Get<frmMenuFixture>(); }

    // The status goes into the SQL unquoted, so "NULL" stores a real null. The employee code is
    // placed between quotes as it stands, so the caller doubles an apostrophe: O''NEIL is stored
    // as O'NEIL.
    void Right(const std::string& emp, int menuId, const char* status) {
        conn->Execute("INSERT INTO Medicare..tbMedUserSetting (EmployeeID, MenuID, Status) VALUES ('" + emp +
                      "', " + std::to_string(menuId) + ", " + status + ")");
    }
    // A hospital-wide row, with no employee. As in Right, the status is raw SQL text, so "NULL"
    // stores a null.
    void Shown(int menuId, const char* status) {
        conn->Execute("INSERT INTO Medicare..tbMedMenu (MenuID, Status) VALUES (" + std::to_string(menuId) +
                      ", " + status + ")");
    }
    // The order matters: each reset comes before the load that follows it, because a reset run
    // afterwards would undo what the rows have just granted. Load_MenuSetting does not hide
    // unlisted items by itself; RowsOfNumbersWithoutAnItemChangeNothing calls it without the reset
    // and the items stay shown.
    void StartUp(UserSetting& us) {
        us.Initialize_MenuVisibility();
        us.Load_MenuSetting();
        us.Initialize_Menu();
        us.Load_UserSetting();
    }

    std::unique_ptr<db::Connection> conn;
    std::string employee = "CLERK";
    int afterRights = 0;
    std::function<void()> afterRightsAction;
};

// ---- The catalogue -------------------------------------------------------------------------------------

TEST(MenuCatalogueTest, NumbersAreUniqueAscendingAndFoundByNumber) {
    // Starting from 0 with a strict comparison proves three things in one pass: the numbers are
    // positive, ascending and without duplicates.
    int last = 0;
    for (const auto& e : shell::MenuCatalogue()) {
        EXPECT_GT(e.MenuID, last) << "catalogue out of order at " << e.MenuID;
        last = e.MenuID;
        // Compares addresses, not contents: FindMenu has to return the catalogue's own entry and
        // not a copy.
        EXPECT_EQ(shell::FindMenu(e.MenuID), &e);
        EXPECT_TRUE(e.MenuID >= 1 && e.MenuID <= 226);
        // An entry has an item name exactly when it belongs to a window. Number 226, for example,
        // has a flag but no item, so its window must be None.
        EXPECT_EQ(e.Item.empty(), e.Window == MenuWindow::None) << e.MenuID;
    }
    // 0 and 227 lie just outside the range 1 to 226; the lookup answers null for them instead of a
    // neighbouring entry.
    for (int missing : {0, 227, -1})
        EXPECT_EQ(shell::FindMenu(missing), nullptr) << missing;
}

TEST(MenuCatalogueTest, MainWindowItemsAndTheListsOfTheResets) {
    // A set, so two entries naming the same item would bring the size below 58 and be noticed.
    std::set<std::string_view> items;
    int rightsReset = 0, visibilityReset = 0;
    for (const auto& e : shell::MenuCatalogue()) {
        if (e.Window != MenuWindow::Main) continue;
        items.insert(e.Item);
        // The marks are bools, so adding them counts the entries that carry them.
        rightsReset += e.RightsReset;
        visibilityReset += e.VisibilityReset;
        // Number 147 is the single conditional row. Any other main-window entry marked While fails
        // here, because the visibility tests cover just this one condition.
        if (e.Visibility == shell::RowEffect::While) {
            EXPECT_EQ(e.MenuID, 147);
            EXPECT_EQ(e.Condition1, "mnuPatientLedger");
        }
    }
    EXPECT_EQ(items.size(), 58u);
    EXPECT_EQ(rightsReset, 56); // all but "Op&tions" and "SOA Complete"
    // All with a menu-settings row but "Op&tions", "SOA Complete" and the two Claim Form 3 packages.
    EXPECT_EQ(visibilityReset, 53);
}

TEST(MenuCatalogueTest, RightFlagsByNumber) {
    struct Case {
        int id;
        std::string_view item;
        bool app::SharedState::*flag;
    };
    using S = app::SharedState;
    // The flags are compared as pointers to members, so an entry tied to the wrong flag is caught
    // even while both flags hold the same value. The last case has a flag and no item: that right
    // governs a command without a menu entry.
    const Case cases[] = {
        {1, "mnuDataEntry", &S::RightDataEntry},
        {4, "mnuAutomaticComputation", &S::RightAutoCompute},
        {6, "mnuForm1", &S::RightForm1Entry},
        {9, "mnuPHICReceived", &S::RightTagReceived},
        {13, "mnuPaymentEntry", &S::RightPaymentEntry},
        {19, "mnuReason", &S::RightReason},
        {22, "mnuSOAComplete", &S::RightSOAComplete},
        {25, "mnuForm3", &S::RightForm34},
        {28, "mnuMedicareClaim", &S::RightForm2},
        {37, "mnuTransmittalReport", &S::RightTransmittalReport},
        {226, "", &S::RightDeleteTransmittal},
    };
    // The catalogue has to carry as many flags as the table above has rows. With the loop below
    // this also proves that no other number sets a flag.
    int flagged = 0;
    for (const auto& e : shell::MenuCatalogue())
        flagged += e.Flag != nullptr;
    EXPECT_EQ(flagged, 11);
    for (const auto& c : cases) {
        const auto* e = shell::FindMenu(c.id);
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_EQ(e->Item, c.item) << c.id;
        EXPECT_EQ(e->Flag, c.flag) << c.id;
    }
}

TEST(MenuCatalogueTest, MenuNumberIsReadOnlyFromItsDecimalText) {
    // 0 stands for "not a menu number", which is free for that use because FindMenu(0) finds
    // nothing. Only the plain form counts: a leading zero, a blank, a sign or a fraction gives 0,
    // and so does a number too large for an int.
    const std::pair<const char*, int> cases[] = {
        {"7", 7},   {"226", 226}, {"07", 0}, {" 7", 0},  {"7 ", 0},
        {"7.0", 0}, {"-7", 0},    {"", 0},   {"abc", 0}, {"99999999999", 0},
    };
    for (auto [text, n] : cases)
        EXPECT_EQ(shell::MenuNumberOf(text), n) << "'" << text << "'";
}

// ---- Menu settings ---------------------------------------------------------------------------------------

TEST_F(UserSettingTest, MenuSettingsShowGrantedItemsAndHideTheRest) {
    Shown(1, "1");    // shown
    Shown(3, "0");    // cleared: hidden
    Shown(4, "NULL"); // null: hidden
    Shown(24, "1");   // hidden by design, shown by its row
    Shown(210, "1");  // no menu-settings branch: stays hidden
    Shown(18, "1");
    // no rows for 8, 9, 123, 22, 208
    auto us = Make();
    // The reset first hides the items of its list, then the rows show the granted ones. Without a
    // row, mnuPHICClaimReceived therefore stays hidden, while mnuOptions, mnuSOAComplete and
    // mnuCF3MCP stay shown because they are not on the reset's list.
    us.Initialize_MenuVisibility();
    us.Load_MenuSetting();
    auto& w = W();
    struct Case {
        ui::Menu& item;
        bool visible;
    } cases[] = {
        {w.mnuDataEntry, true},
        {w.mnuMedicareDataEntry, false},
        {w.mnuAutomaticComputation, false},
        {w.mnuSOAMaternity, true},
        {w.mnuViewResults, false},
        {w.mnuPreviousMemberAvailment, true},
        {w.mnuPHICClaimReceived, false},
        {w.mnuPHICReceived, false},
        {w.mnuOptions, true},
        {w.mnuSOAComplete, true},
        {w.mnuCF3MCP, true},
        {w.mnuUserSetting, true},
        {w.mnuLock, true},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.item.Visible(), c.visible) << c.item.Name();
    EXPECT_EQ(us.Statement(), "Select * from Medicare..tbMedMenu");
}

TEST_F(UserSettingTest, ClearedRowHidesAnItemThatWasShown) {
    auto us = Make();
    // mnuOptions is not on the visibility reset's list, so its own row is the one thing that can
    // hide it. The reset is left out here to show that the row alone is enough.
    W().mnuOptions.Visible(true);
    Shown(123, "0");
    us.Load_MenuSetting();
    EXPECT_FALSE(W().mnuOptions.Visible());
}

TEST_F(UserSettingTest, RadiotherapyLedgerRowAppliesOnlyWhilePatientLedgerIsShown) {
    // Row 147 grants the radiotherapy ledger in each case, so the result depends on the patient
    // ledger alone. With ledgerFirst false, row 147 is inserted before row 144 and still has to
    // see the final state of 144.
    struct Case {
        const char* name;
        const char* ledger; // row of 144, nullptr for none
        bool ledgerFirst;
        bool radioShown;
    } cases[] = {
        {"ledger shown by its earlier row", "1", true, true},
        {"ledger shown by its later row", "1", false, true},
        {"ledger hidden by its row", "0", true, false},
        {"ledger hidden by its later row", "0", false, false},
        {"no ledger row: the reset keeps it hidden", nullptr, true, false},
    };
    for (const auto& c : cases) {
        // A new database per case; otherwise the rows of the previous case would still be there
        // and 147 would be inserted twice.
        SetUp();
        if (c.ledger && c.ledgerFirst) Shown(144, c.ledger);
        Shown(147, "1");
        if (c.ledger && !c.ledgerFirst) Shown(144, c.ledger);
        auto us = Make();
        us.Initialize_MenuVisibility();
        us.Load_MenuSetting();
        EXPECT_EQ(W().mnuRadioLedger.Visible(), c.radioShown) << c.name;
    }
}

TEST_F(UserSettingTest, RowsOfNumbersWithoutAnItemChangeNothing) {
    // These numbers have no item on the fixture window, and 227 and 500 are beyond the catalogue.
    // Status 0 is used because a row applied by mistake would hide or disable something that
    // starts shown.
    for (int id : {129, 136, 211, 223, 226, 130, 227, 500}) {
        Shown(id, "0");
        Right("CLERK", id, "0");
    }
    auto us = Make();
    us.Load_MenuSetting();
    us.Load_UserSetting(); // every item is disabled by the rights reset, no row enables or touches one
    auto& w = W();
    // The visibility reset was not run, so an item found hidden here could only have been hidden
    // by one of the stray rows.
    for (ui::Menu* m : {&w.mnuDataEntry, &w.mnuReports, &w.mnuOptions, &w.mnuLock}) {
        EXPECT_TRUE(m->Visible()) << m->Name();
    }
    // These two are outside the rights reset, so without a row of their own they keep their
    // enabled state.
    EXPECT_TRUE(w.mnuOptions.Enabled());
    EXPECT_TRUE(w.mnuSOAComplete.Enabled());
    EXPECT_FALSE(app::Shared().RightDeleteTransmittal);
}

TEST_F(UserSettingTest, EmptyMenuTableHidesEveryItemOfTheVisibilityList) {
    auto us = Make<frmAllMenus>();
    us.Initialize_MenuVisibility();
    us.Load_MenuSetting();
    auto& w = ui::Forms::Get<frmAllMenus>();
    for (const auto& e : shell::MenuCatalogue()) {
        if (e.Window != MenuWindow::Main) continue;
        // The form starts with everything shown and the table is empty, so an item is hidden
        // exactly when the reset's list names it.
        EXPECT_EQ(w.FindControl(e.Item)->Visible(), !e.VisibilityReset) << e.Item;
    }
}

TEST_F(UserSettingTest, MenuSettingFailureGoesToTheCaller) {
    auto us = Make();
    // A closed connection makes the query fail. The menu settings let the error through to the
    // caller, unlike Load_UserSetting, which catches it and shows a message.
    conn->Close();
    EXPECT_THROW(us.Load_MenuSetting(), db::Error);
}

// ---- Rights ----------------------------------------------------------------------------------------------

TEST_F(UserSettingTest, RightsEnableItemsAndSetFlags) {
    Right("CLERK", 1, "1");
    Right("CLERK", 4, "0");
    Right("CLERK", 9, "1");
    Right("CLERK", 22, "0");
    Right("CLERK", 123, "0");
    Right("CLERK", 226, "1");
    Right("CLERK", 8, "NULL");
    Right("SUPER", 3, "1"); // another employee's row
    auto us = Make();
    StartUp(us);
    auto& w = W();
    auto& s = app::Shared();
    // Three ways to end up disabled: a row with 0 or null (4, 22, 123, 8), a row that belongs to
    // another employee (3), and no row at all (144). The last two entries have no number, so
    // rights do not touch them.
    struct Case {
        ui::Menu& item;
        bool enabled;
    } cases[] = {
        {w.mnuDataEntry, true},
        {w.mnuAutomaticComputation, false},
        {w.mnuPHICReceived, true},
        {w.mnuSOAComplete, false},
        {w.mnuOptions, false},
        {w.mnuPHICClaimReceived, false},
        {w.mnuMedicareDataEntry, false},
        {w.mnuPatientLedger, false},
        {w.mnuLock, true},
        {w.mnuUserSetting, true},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.item.Enabled(), c.enabled) << c.item.Name();
    EXPECT_TRUE(s.RightDataEntry);
    EXPECT_FALSE(s.RightAutoCompute);
    EXPECT_TRUE(s.RightTagReceived);
    EXPECT_FALSE(s.RightSOAComplete);
    EXPECT_TRUE(s.RightDeleteTransmittal);
    EXPECT_FALSE(s.RightPaymentEntry); // no row
    EXPECT_EQ(us.Statement(), "Select * from Medicare..tbMedUserSetting where EmployeeID = 'CLERK'");
}

TEST_F(UserSettingTest, EmployeeWithoutRowsHasEveryRightsItemDisabledAndNoFlag) {
    auto& s = app::Shared();
    // Set beforehand so that the test sees them being cleared; in fresh shared state they would be
    // false without any work done.
    s.RightSOAComplete = s.RightDeleteTransmittal = s.RightDataEntry = true;
    auto us = Make<frmAllMenus>();
    StartUp(us);
    auto& w = ui::Forms::Get<frmAllMenus>();
    for (const auto& e : shell::MenuCatalogue()) {
        if (e.Window != MenuWindow::Main) continue;
        EXPECT_EQ(w.FindControl(e.Item)->Enabled(), !e.RightsReset) << e.Item;
    }
    for (const auto& e : shell::MenuCatalogue()) {
        if (e.Flag) {
            EXPECT_FALSE(s.*e.Flag) << e.MenuID;
        }
    }
    // One start-up runs the last layer once: the two resets and the menu settings do not call it.
    EXPECT_EQ(afterRights, 1);
}

TEST_F(UserSettingTest, EmployeeCodeIsTrimmedAndQuoted) {
    Right("O''NEIL", 1, "1");
    Right("CLERK", 4, "1");
    struct Case {
        std::string code;
        std::string statement;
        bool dataEntry;
    } cases[] = {
        {"  O'NEIL ", "Select * from Medicare..tbMedUserSetting where EmployeeID = 'O''NEIL'", true},
        {"O' OR '1'='1", "Select * from Medicare..tbMedUserSetting where EmployeeID = 'O'' OR ''1''=''1'",
         false},
    };
    // Without rows, Load_UserSetting does not load a window that is not yet loaded, and then there
    // is nothing to disable. The second case has no rows, so its checks need the window loaded
    // beforehand. It also starts with mnuDataEntry still enabled by the first case.
    W().Load(); // as after start-up
    for (const auto& c : cases) {
        employee = c.code;
        auto us = Make();
        us.Load_UserSetting();
        EXPECT_EQ(us.Statement(), c.statement);
        EXPECT_EQ(W().mnuDataEntry.Enabled(), c.dataEntry) << c.code;
        EXPECT_FALSE(W().mnuAutomaticComputation.Enabled()) << "no other employee's rows: " << c.code;
    }
}

TEST_F(UserSettingTest, LockToAnotherEmployeeKeepsNothingOfTheFirst) {
    for (int id : {1, 3, 4, 9, 22, 123, 226})
        Right("SUPER", id, "1");
    Right("CLERK", 4, "1");
    employee = "SUPER";
    auto us = Make();
    StartUp(us);
    ASSERT_TRUE(W().mnuMedicareDataEntry.Enabled());
    ASSERT_TRUE(app::Shared().RightSOAComplete);
    // mnuOptions is not on the rights reset's list, yet CLERK must find it enabled below. So a
    // second run also has to restore the items that the list leaves out.
    W().mnuOptions.Enabled(false); // as if SUPER's row had withdrawn it

    // The same UserSetting is kept; it sees the new code because its environment reads employee at
    // each call.
    employee = "CLERK"; // the lock: another employee signs in, only the rights run again
    us.Load_UserSetting();
    auto& w = W();
    auto& s = app::Shared();
    EXPECT_FALSE(w.mnuDataEntry.Enabled());
    EXPECT_FALSE(w.mnuMedicareDataEntry.Enabled());
    EXPECT_FALSE(w.mnuPHICReceived.Enabled());
    EXPECT_TRUE(w.mnuAutomaticComputation.Enabled());
    EXPECT_TRUE(w.mnuOptions.Enabled()) << "as at start-up for an employee without a row";
    EXPECT_FALSE(s.RightDataEntry);
    EXPECT_FALSE(s.RightTagReceived);
    EXPECT_FALSE(s.RightSOAComplete);
    EXPECT_FALSE(s.RightDeleteTransmittal);
    EXPECT_TRUE(s.RightAutoCompute);
}

TEST_F(UserSettingTest, RightsFailureLeavesEverythingOffAndSaysSo) {
    for (int id : {1, 4, 22, 123, 226})
        Right("CLERK", id, "1");
    auto us = Make();
    // A successful run first, so that the failure has granted items and flags to take away.
    StartUp(us);
    ASSERT_TRUE(W().mnuDataEntry.Enabled());
    ASSERT_TRUE(app::Shared().RightSOAComplete);
    conn->Close();
    // The expected box quotes the engine's own error text, so it is fetched by running another
    // statement on the same closed connection.
    std::string cause;
    try {
        conn->Open("Select 1");
    } catch (const db::Error& e) {
        cause = e.what();
    }
    ui::ScriptedDesktop desk;
    // The answer has to be scripted before the call, since the box comes up inside
    // Load_UserSetting.
    desk.ExpectMsgBox(UserSetting::RightsFailureText(cause), ui::vbOK, "Message", ui::vbCritical);
    EXPECT_NO_THROW(us.Load_UserSetting());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    auto& w = W();
    auto& s = app::Shared();
    // Also the items and flags an employee without a row keeps at start-up.
    for (ui::Menu* m : {&w.mnuDataEntry, &w.mnuAutomaticComputation, &w.mnuSOAComplete, &w.mnuOptions})
        EXPECT_FALSE(m->Enabled()) << m->Name();
    EXPECT_FALSE(s.RightDataEntry || s.RightAutoCompute || s.RightSOAComplete || s.RightDeleteTransmittal);
    // Two runs: one from StartUp and one from the failed load.
    EXPECT_EQ(afterRights, 2) << "the last enabling layer runs after a failure too";
    // The rights check of the other ways to the commands agrees: nothing governed, in either window; what
    // no number governs (the lock, to sign in again) stays.
    EXPECT_FALSE(us.Allows(MenuWindow::Main, "mnuDataEntry"));
    // mnuUserSetting has no number of its own and is refused because its parent mnuOptions is. An
    // item's answer therefore depends on the menus above it too.
    EXPECT_FALSE(us.Allows(MenuWindow::Main, "mnuOptions"));
    EXPECT_FALSE(us.Allows(MenuWindow::Main, "mnuUserSetting")) << "under Options";
    EXPECT_FALSE(us.Allows(MenuWindow::Reports, "mnuDMD"));
    EXPECT_FALSE(us.Holds(226));
    EXPECT_TRUE(us.Allows(MenuWindow::Main, "mnuLock"));
}

// Several rows of one number: the item is enabled (shown) only when all of them grant, whatever order
// they come back in.
TEST_F(UserSettingTest, DuplicateRowsResolveTheSameWayInEitherOrder) {
    // A single row that does not grant decides the result: 1 with 0 is off in both orders, and a
    // null counts as not granted. Two granting rows leave the item on.
    struct Case {
        const char *first, *second;
        bool on;
    } cases[] = {{"1", "0", false}, {"0", "1", false}, {"1", "1", true}, {"NULL", "1", false}};
    for (const auto& c : cases) {
        SetUp();
        // Our tables key rows by number; a table kept elsewhere may not.
        for (const char* sql :
             {"DROP TABLE main.tbMedUserSetting", "DROP TABLE main.tbMedMenu",
              "CREATE TABLE main.tbMedUserSetting (EmployeeID TEXT, MenuID INTEGER, Status BIT)",
              "CREATE TABLE main.tbMedMenu (MenuID INTEGER, Status BIT)"})
            conn->engine().Exec(sql);
        Right("CLERK", 4, c.first);
        Right("CLERK", 4, c.second);
        Shown(18, c.first);
        Shown(18, c.second);
        auto us = Make();
        StartUp(us);
        EXPECT_EQ(W().mnuAutomaticComputation.Enabled(), c.on) << c.first << " " << c.second;
        EXPECT_EQ(app::Shared().RightAutoCompute, c.on) << c.first << " " << c.second;
        EXPECT_EQ(W().mnuPreviousMemberAvailment.Visible(), c.on) << c.first << " " << c.second;
    }
}

TEST_F(UserSettingTest, LastEnablingLayerRunsAfterTheRights) {
    Right("CLERK", 3, "1");
    // Row 3 enables the item and this action disables it. Finding it disabled proves that the
    // action ran after the rows were applied; in the other order it would be enabled.
    afterRightsAction = [this] { W().mnuMedicareDataEntry.Enabled(false); };
    auto us = Make();
    StartUp(us);
    EXPECT_FALSE(W().mnuMedicareDataEntry.Enabled());
    EXPECT_EQ(afterRights, 1);
}

// ---- Windows loaded on first use -----------------------------------------------------------------------

TEST_F(UserSettingTest, FirstResetLoadsTheWindowOnce) {
    auto us = Make();
    // Building the UserSetting must not load the window; the first reset does that.
    ASSERT_FALSE(ui::Forms::IsLoaded<frmMenuFixture>());
    StartUp(us);
    EXPECT_TRUE(ui::Forms::IsLoaded<frmMenuFixture>());
    EXPECT_EQ(W().loads, 1);
}

TEST_F(UserSettingTest, RightsAloneLoadTheWindowOnlyWhenARowReachesIt) {
    {
        // With no rows there is nothing to enable, so the load leaves an unloaded window alone.
        // The block ends this object's life before the second half starts with a new one.
        auto us = Make();
        us.Load_UserSetting(); // no rows
        EXPECT_FALSE(ui::Forms::IsLoaded<frmMenuFixture>());
    }
    Right("CLERK", 1, "1");
    auto us = Make();
    us.Load_UserSetting();
    EXPECT_TRUE(ui::Forms::IsLoaded<frmMenuFixture>());
    EXPECT_TRUE(W().mnuDataEntry.Enabled());
}

TEST_F(UserSettingTest, ItemsMissingFromAWindowAreNamedAndPassedOver) {
    auto missing = UserSetting::MissingItems(W(), MenuWindow::Main);
    // The catalogue has 58 main-window items and the fixture declares 16 of them, which leaves 42
    // missing.
    EXPECT_EQ(missing.size(), 58u - 16u);
    EXPECT_NE(std::find(missing.begin(), missing.end(), "mnuForm1"), missing.end());
    Right("CLERK", 6, "1"); // mnuForm1: not on this window
    auto us = Make();
    us.Load_UserSetting();
    // The flag is set although the window lacks the item, so the right still holds for the code
    // that asks for the flag.
    EXPECT_TRUE(app::Shared().RightForm1Entry);
    EXPECT_TRUE(UserSetting::MissingItems(ui::Forms::Get<frmAllMenus>(), MenuWindow::Main).empty());
}

// ---- The program's instance and the real main window ----------------------------------------------------

TEST_F(UserSettingTest, OneSharedInstanceCreatedOnFirstUse) {
    // The lookup does not create anything: it gives null until UserSettings() has been called
    // once.
    EXPECT_EQ(app::FindRunObject<shell::UserSetting>(), nullptr);
    auto& first = shell::UserSettings();
    EXPECT_EQ(app::FindRunObject<shell::UserSetting>(), &first);
    EXPECT_EQ(&shell::UserSettings(), &first);
}

TEST_F(UserSettingTest, MainWindowHasEveryCatalogueItemWithItsCaptionAndPlace) {
    auto& main = ui::Forms::Get<shell::frmMedicare>();
    // An assertion and not an expectation, because the loop below uses what FindControl returns
    // without testing it for null.
    ASSERT_EQ(UserSetting::MissingItems(main, MenuWindow::Main), std::vector<std::string>{});
    for (const auto& e : shell::MenuCatalogue()) {
        if (e.Window != MenuWindow::Main) continue;
        auto* item = static_cast<ui::Menu*>(main.FindControl(e.Item));
        ASSERT_EQ(item->Kind(), ui::ControlKind::Menu) << e.Item;
        EXPECT_EQ(item->Caption(), e.Caption) << e.Item;
        // A top-level menu has the form as its parent, which is not a control, so the pointer is
        // null and the catalogue must have an empty Parent.
        ui::Control* parent = item->Parent().AsControl();
        EXPECT_EQ(parent ? parent->Name() : std::string(), e.Parent) << e.Item;
    }
}

TEST_F(UserSettingTest, StartUpOnTheMainWindowForAnEmployeeWithoutRows) {
    // The main window alone: the reports window's own load runs the program's instance, for the user
    // signed in, which this case has none of.
    shell::WindowCatalogue::Unregister("frmReportList");
    // Keeps the program's own way of finding windows and replaces just the database and the
    // employee, so the real main window is reached.
    auto env = UserSetting::ProgramEnvironment();
    env.Connection = [this]() -> db::Connection& { return *conn; };
    env.EmployeeCode = [] { return std::string("NOBODY"); };
    UserSetting us(std::move(env));
    StartUp(us);
    auto& main = ui::Forms::Get<shell::frmMedicare>();
    ASSERT_TRUE(main.IsLoaded());
    for (const auto& e : shell::MenuCatalogue()) {
        if (e.Window != MenuWindow::Main) continue;
        ui::Control* item = main.FindControl(e.Item);
        // Checked in one direction only: an item outside a reset's list keeps the window's design,
        // which may itself be disabled or hidden, as "Individual Tagging" and "View E&xam Results"
        // are.
        if (e.RightsReset) {
            EXPECT_FALSE(item->Enabled()) << e.Item;
        }
        if (e.VisibilityReset) {
            EXPECT_FALSE(item->Visible()) << e.Item;
        }
    }
    EXPECT_TRUE(main.mnuList.Enabled() && main.mnuList.Visible()) << "the list menu is never governed";
    EXPECT_TRUE(main.mnuLock.Enabled());
}

TEST(UserSettingDemoTest, DemoClerkAndSupervisorThroughTheProgramsInstance) {
    // A plain test without the fixture, so it clears the process-wide state itself, here and again
    // at its end.
    ui::Forms::Reset();
    app::ResetShared();
    auto conn = testsupport::DemoConnection();
    auto& s = app::Shared();
    s.CurrentUser = testsupport::SignedInUser(conn, "CLERK", "clerk");
    auto& us = shell::UserSettings();
    us.Initialize_MenuVisibility();
    us.Load_MenuSetting();
    us.Initialize_Menu();
    us.Load_UserSetting();
    auto& main = ui::Forms::Get<shell::frmMedicare>();
    EXPECT_EQ(us.Statement(), "Select * from Medicare..tbMedUserSetting where EmployeeID = 'CLERK'");
    // Visibility is the hospital's choice and the right is the employee's: the clerk sees the item
    // but cannot use it.
    EXPECT_TRUE(main.mnuHospitalInfo.Visible());
    EXPECT_FALSE(main.mnuHospitalInfo.Enabled());
    EXPECT_FALSE(main.mnuPurging.Enabled());
    EXPECT_TRUE(s.RightDataEntry && s.RightAutoCompute && s.RightForm2 && s.RightSOAComplete);
    EXPECT_FALSE(s.RightDeleteTransmittal);

    // The lock: the supervisor signs in, then the clerk again.
    s.CurrentUser = testsupport::SignedInUser(conn, "SUPER", "super");
    // Unlocking repeats just the rights. The menu settings hold for the whole hospital and do not
    // depend on who signs in.
    us.Load_UserSetting();
    EXPECT_TRUE(s.RightDeleteTransmittal);
    s.CurrentUser = testsupport::SignedInUser(conn, "CLERK", "clerk");
    us.Load_UserSetting();
    EXPECT_FALSE(s.RightDeleteTransmittal) << "the supervisor's right does not stay with the clerk";
    EXPECT_FALSE(main.mnuHospitalInfo.Enabled());
    ui::Forms::Reset();
    app::ResetShared();
}

} // namespace
