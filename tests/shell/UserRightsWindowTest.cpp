// The rights editor ("User Rights") on the demo hospital, signed in as the supervisor: the employees list
// and its search, the six rights grids, "Select All", the save, and the procedures behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "platform/db/Error.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "shell/MenuCatalogue.h"
#include "shell/UserSetting.h"
#include "shell/frmUserSetting.h"
#include "support/WindowFixture.h"

namespace {

using shell::frmUserSetting;
using States = std::map<std::string, std::string>; // code -> state text

class UserRightsWindow : public testsupport::WindowFixture<frmUserSetting> {
protected:
    UserRightsWindow() {
        user_ = "SUPER";
        password_ = "super";
        connectSuite_ = false;
    }

    frmUserSetting& Open() {
        auto& w = Window();
        w.Show();
        return w;
    }
    static int RowOf(const ui::ListGrid& g, int col, const std::string& text) {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, col) == text) return r;
        return -1;
    }
    static std::vector<std::string> Column(const ui::ListGrid& g, int col) {
        std::vector<std::string> out;
        for (int r = 1; r < g.Rows(); ++r)
            out.push_back(g.TextMatrix(r, col));
        return out;
    }
    static States StatesOf(const ui::ListGrid& g) {
        States s;
        for (int r = 1; r < g.Rows(); ++r)
            s[g.TextMatrix(r, 1)] = g.TextMatrix(r, 3);
        return s;
    }
    // Chooses an employee as the person does: a double-click on the row.
    void Choose(frmUserSetting& w, const std::string& code) {
        const int r = RowOf(w.grdUsers, 1, code);
        ASSERT_GT(r, 0) << code;
        ASSERT_TRUE(w.grdUsers.UserDblClickCell(r, 2));
    }
    // A click on the picture of the row of a menu number, on its tab.
    void ClickPicture(frmUserSetting& w, int group, const std::string& code) {
        ASSERT_TRUE(w.tabMenu.UserSelectTab(group));
        auto& g = w.RightsGrid(group);
        const int r = RowOf(g, 1, code);
        ASSERT_GT(r, 0) << code;
        ASSERT_TRUE(g.UserClickCell(r, 0));
    }
    // The stored rights of an employee by number.
    std::map<int, int> Stored(const std::string& employee) {
        std::map<int, int> out;
        auto rs = conn->Open("Select MenuID, Status from Medicare..tbMedUserSetting where EmployeeID = '" +
                             employee + "'");
        for (; !rs.IsEOF(); rs.MoveNext())
            out[static_cast<int>(rs.Fields(0).ToLong())] = rs.Fields(1).ToBool() ? 1 : 0;
        return out;
    }
};

// ---- Opening and the employees list -------------------------------------------------------------------

TEST_F(UserRightsWindow, OpensOnTheClaimsOfficesEmployeesByLastName) {
    auto& w = Open();
    EXPECT_EQ(w.Caption(), "User Rights");
    EXPECT_EQ(w.sstUserSetting.Tab(), 0);
    EXPECT_FALSE(w.sstUserSetting.TabEnabled(1));
    EXPECT_FALSE(w.cmdSave.Enabled());
    // Departments 8 and 00 only (not AUDIT of 46, nor NURSE of 12), ordered by last name.
    EXPECT_EQ(Column(w.grdUsers, 1),
              (std::vector<std::string>{"TRAINEE", "BILLER", "CLERK", "SUPER", "ENCODER"}));
    EXPECT_EQ(Column(w.grdUsers, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Column(w.grdUsers, 3), (std::vector<std::string>{"8", "00", "8", "8", "8"}));
    EXPECT_EQ(w.grdUsers.TextMatrix(3, 2), "O'BRIEN, JOSEFINA M");
    EXPECT_EQ(w.grdUsers.TextMatrix(0, 1), "Code ");
    EXPECT_EQ(w.grdUsers.TextMatrix(0, 2), "Employee Name");
    EXPECT_EQ(w.grdUsers.ColWidth(3), 0);
    EXPECT_EQ(w.grdUsers.FixedCols(), 1);
}

TEST_F(UserRightsWindow, ChoosingAnEmployeeShowsHisRightsInSixGrids) {
    auto& w = Open();
    Choose(w, "CLERK");
    EXPECT_EQ(w.sstUserSetting.Tab(), 1);
    EXPECT_EQ(w.lblName.Caption(), "O'BRIEN, JOSEFINA M");
    EXPECT_EQ(w.SelectedEmployeeID, "CLERK");
    EXPECT_TRUE(w.cmdSave.Enabled());

    EXPECT_EQ(Column(w.grdMenu, 1), (std::vector<std::string>{"1", "20", "116", "123", "130", "188", "200"}));
    EXPECT_EQ(w.grdMenu.TextMatrix(1, 2), "Data Entry");
    EXPECT_EQ(StatesOf(w.grdOptions),
              (States{{"124", "0"}, {"125", "0"}, {"126", "0"}, {"127", "0"}, {"128", "0"}}));
    EXPECT_EQ(StatesOf(w.grdSpecialButtons), (States{{"211", "1"}, {"226", "0"}}));
    EXPECT_EQ(w.gridFile.Rows() - 1, 22);
    EXPECT_EQ(w.grdReports.Rows() - 1, 154);
    EXPECT_EQ(w.grdLogbooks.Rows() - 1, 33);
    // Every row carries the picture of its state, the first one included.
    for (int g = 0; g < frmUserSetting::kGroups; ++g) {
        auto& grid = w.RightsGrid(g);
        for (int r = 1; r < grid.Rows(); ++r)
            EXPECT_EQ(grid.Cell(r, 0).picture.source,
                      grid.TextMatrix(r, 3) == "1" ? "mc.granted" : "mc.withheld")
                << g << "/" << r;
        EXPECT_EQ(grid.ColWidth(3), 0);
        EXPECT_EQ(grid.ColWidth(2), g == 0 ? 4000 : 5000);
        EXPECT_EQ(grid.TextMatrix(0, 2), "Menu Description");
    }
    EXPECT_EQ(w.grdReports.FormatString(), "|<Code |<Menu Description");
    EXPECT_EQ(w.gridFile.FormatString(), "|<Code |Menu Description");
}

TEST_F(UserRightsWindow, TheEnterKeyChoosesTooAndLeavingTheTabClosesIt) {
    auto& w = Open();
    w.grdUsers.SetFocus();
    w.grdUsers.Row(RowOf(w.grdUsers, 1, "ENCODER"));
    w.PressKey(ui::vbKeyReturn);
    ASSERT_EQ(w.SelectedEmployeeID, "ENCODER");
    EXPECT_EQ(StatesOf(w.gridFile)["12"], "0");
    EXPECT_EQ(StatesOf(w.gridFile)["2"], "1");
    // Back on the list: the rights stay, Save stays on, the way back is another choice.
    ASSERT_TRUE(w.sstUserSetting.UserSelectTab(0));
    EXPECT_FALSE(w.sstUserSetting.TabEnabled(1));
    EXPECT_FALSE(w.sstUserSetting.UserSelectTab(1));
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_EQ(StatesOf(w.gridFile)["2"], "1");
}

TEST_F(UserRightsWindow, OnlyTheClaimsOfficesDepartmentsCanBeChosen) {
    const struct {
        const char* department;
        bool chosen;
    } cases[] = {{"8", true}, {" 8 ", true}, {"00", true}, {"00 ", true},
                 {"", false}, {"46", false}, {"08", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.department + "'");
        auto& w = Open();
        const int r = RowOf(w.grdUsers, 1, "CLERK");
        w.grdUsers.TextMatrix(r, 3, c.department);
        if (!c.chosen)
            desk.ExpectMsgBox("Invalid User! Please verify your department!", ui::vbOK, {}, ui::vbOKOnly);
        ASSERT_TRUE(w.grdUsers.UserDblClickCell(r, 1));
        EXPECT_EQ(w.SelectedEmployeeID, c.chosen ? "CLERK" : "");
        EXPECT_EQ(w.sstUserSetting.Tab(), c.chosen ? 1 : 0);
        EXPECT_EQ(w.cmdSave.Enabled(), c.chosen);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        w.Unload();
    }
}

// ---- Search -------------------------------------------------------------------------------------------

TEST_F(UserRightsWindow, TypingFindsTheFirstNameThatBeginsWithTheText) {
    auto& w = Open();
    const ui::Color found = ui::Rgb(247, 216, 157);
    w.txtSearch.SetFocus();
    w.Type("pe"); // upper-cased as typed
    EXPECT_EQ(w.txtSearch.Text(), "PE");
    const int super = RowOf(w.grdUsers, 1, "SUPER");
    EXPECT_EQ(w.grdUsers.Row(), super);
    EXPECT_EQ(w.grdUsers.TopRow(), super);
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(w.grdUsers.Cell(super, c).backColor, found);
    // "P" coloured the same row on the way; a text nothing begins with leaves the list as it was.
    w.Type("X");
    EXPECT_EQ(w.grdUsers.Row(), super);
    // Emptied: every colour goes, and the first row (which an empty text matches) is current.
    w.txtSearch.Text("");
    EXPECT_EQ(w.grdUsers.Row(), 1);
    for (int r = 1; r < w.grdUsers.Rows(); ++r)
        EXPECT_EQ(w.grdUsers.Cell(r, 2).backColor, ui::vbWindowBackground);
    // Down arrow: the list, on its top row; Enter chooses it.
    w.txtSearch.SetFocus();
    w.Type("RE");
    w.PressKey(ui::vbKeyDown);
    EXPECT_TRUE(w.grdUsers.HasFocus());
    EXPECT_EQ(w.grdUsers.Row(), RowOf(w.grdUsers, 1, "ENCODER"));
    w.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(w.SelectedEmployeeID, "ENCODER");
}

// ---- Ticks and "Select All" ---------------------------------------------------------------------------

TEST_F(UserRightsWindow, ThePictureTogglesTheRightAndTheOtherCellsDoNot) {
    auto& w = Open();
    Choose(w, "CLERK");
    auto& g = w.grdOptions;
    ClickPicture(w, 3, "124");
    EXPECT_EQ(StatesOf(g)["124"], "1");
    EXPECT_EQ(g.Cell(RowOf(g, 1, "124"), 0).picture.source, "mc.granted");
    ClickPicture(w, 3, "124");
    EXPECT_EQ(StatesOf(g)["124"], "0");
    EXPECT_EQ(g.Cell(RowOf(g, 1, "124"), 0).picture.source, "mc.withheld");
    // Code and description: nothing.
    ASSERT_TRUE(g.UserClickCell(RowOf(g, 1, "125"), 1));
    ASSERT_TRUE(g.UserClickCell(RowOf(g, 1, "125"), 2));
    EXPECT_EQ(StatesOf(g)["125"], "0");
    // Space from the keyboard toggles the current row.
    g.SetFocus();
    g.Row(RowOf(g, 1, "126"));
    w.Type(" ");
    EXPECT_EQ(StatesOf(g)["126"], "1");
    // A state other than exactly "1" reads as withheld, and a click grants it.
    g.TextMatrix(RowOf(g, 1, "127"), 3, "True");
    ClickPicture(w, 3, "127");
    EXPECT_EQ(StatesOf(g)["127"], "1");
}

TEST_F(UserRightsWindow, SelectAllActsOnTheTabOnViewAndOnlyOnThePersonsClick) {
    auto& w = Open();
    Choose(w, "CLERK");
    const States logbooks = StatesOf(w.grdLogbooks), options = StatesOf(w.grdOptions);
    ASSERT_TRUE(w.tabMenu.UserSelectTab(3));
    ASSERT_TRUE(w.chkSelect.UserClick()); // ticked on Options
    for (auto& [code, state] : StatesOf(w.grdOptions))
        EXPECT_EQ(state, "1") << code;
    EXPECT_EQ(StatesOf(w.grdLogbooks), logbooks);

    // Another tab shows its own state and changes no row, neither its own nor the last tab's.
    ASSERT_TRUE(w.tabMenu.UserSelectTab(4));
    EXPECT_EQ(w.chkSelect.Value(), ui::vbUnchecked);
    EXPECT_EQ(StatesOf(w.grdLogbooks), logbooks);
    for (auto& [code, state] : StatesOf(w.grdOptions))
        EXPECT_EQ(state, "1") << code;
    ASSERT_TRUE(w.tabMenu.UserSelectTab(3));
    EXPECT_EQ(w.chkSelect.Value(), ui::vbChecked);
    // Cleared by the person: every row of the tab, also those granted when the employee was loaded.
    ASSERT_TRUE(w.chkSelect.UserClick());
    for (auto& [code, state] : StatesOf(w.grdOptions))
        EXPECT_EQ(state, "0") << code;
    ASSERT_TRUE(w.chkSelect.UserClick());

    // A new employee starts with every remembered state clear: looking at a tab ticks nothing.
    ASSERT_TRUE(w.sstUserSetting.UserSelectTab(0));
    Choose(w, "ENCODER");
    EXPECT_EQ(w.chkSelect.Value(), ui::vbUnchecked);
    ASSERT_TRUE(w.tabMenu.UserSelectTab(4));
    ASSERT_TRUE(w.tabMenu.UserSelectTab(3));
    EXPECT_EQ(w.chkSelect.Value(), ui::vbUnchecked);
    EXPECT_EQ(StatesOf(w.grdOptions), options);
    (void)options;
}

// ---- What a choice loads ------------------------------------------------------------------------------

// A new employee without any row gets every right of every group listed as withheld, never the rows of
// the employee shown before; a group the server lists nothing for is emptied.
TEST_F(UserRightsWindow, ANewEmployeeNeverInheritsTheRowsShownBefore) {
    auto& w = Open();
    Choose(w, "SUPER");
    ASSERT_EQ(StatesOf(w.grdSpecialButtons), (States{{"211", "1"}, {"226", "1"}}));
    Seed("DELETE FROM tbMedMenuList WHERE MenuGroup = 'E'");
    ASSERT_TRUE(w.sstUserSetting.UserSelectTab(0));
    Choose(w, "TRAINEE");
    for (int g = 0; g < 5; ++g) {
        ASSERT_GT(w.RightsGrid(g).Rows(), 1) << g;
        for (auto& [code, state] : StatesOf(w.RightsGrid(g)))
            EXPECT_EQ(state, "0") << code;
    }
    EXPECT_EQ(w.grdSpecialButtons.Rows(), 1);
    ASSERT_TRUE(w.cmdSave.UserClick());
    const auto stored = Stored("TRAINEE");
    EXPECT_EQ(stored.size(), 22u + 154u + 5u + 33u + 7u);
    for (auto& [id, status] : stored)
        EXPECT_EQ(status, 0) << id;
    EXPECT_EQ(stored.count(211), 0u);
}

// Choosing the same employee again reloads his stored rights and drops the unsaved ticks.
TEST_F(UserRightsWindow, ChoosingTheSameEmployeeAgainDropsUnsavedTicks) {
    auto& w = Open();
    Choose(w, "CLERK");
    ClickPicture(w, 3, "124");
    ASSERT_TRUE(w.sstUserSetting.UserSelectTab(0));
    Choose(w, "CLERK");
    EXPECT_EQ(StatesOf(w.grdOptions)["124"], "0");
}

// ---- Save ---------------------------------------------------------------------------------------------

TEST_F(UserRightsWindow, SaveWritesEveryRowOfEveryGroupAndAppliesTheSignedInUsersRights) {
    auto& w = Open();
    Choose(w, "CLERK");
    ClickPicture(w, 1, "2");                        // Direct Filing withdrawn
    ClickPicture(w, 3, "124");                      // Build Files Classification granted
    ASSERT_TRUE(w.sstUserSetting.UserSelectTab(0)); // saved from the list: the employee chosen last
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_FALSE(w.IsLoaded());
    const auto stored = Stored("CLERK");
    EXPECT_EQ(stored.at(2), 0);
    EXPECT_EQ(stored.at(124), 1);
    EXPECT_EQ(stored.at(125), 0);
    EXPECT_EQ(stored.at(3), 1);
    EXPECT_EQ(stored.at(51), 1);
    // The rights applied again are the signed-in supervisor's, not the clerk's.
    EXPECT_EQ(shell::UserSettings().Statement(),
              "Select * from Medicare..tbMedUserSetting where EmployeeID = 'SUPER'");
    EXPECT_TRUE(shell::UserSettings().Holds(124));
    // Opened again: a fresh start.
    auto& again = Open();
    EXPECT_EQ(again.sstUserSetting.Tab(), 0);
    EXPECT_FALSE(again.cmdSave.Enabled());
    EXPECT_EQ(again.SelectedEmployeeID, "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(UserRightsWindow, TheStatementsAreTheSystemsWithTheCodeTrimmed) {
    std::vector<std::string> sent;
    conn->SetStatementObserver([&](std::string_view sql) { sent.emplace_back(sql); });
    auto& w = Open();
    w.grdUsers.TextMatrix(RowOf(w.grdUsers, 1, "CLERK"), 1, " CLERK  ");
    Choose(w, " CLERK  ");
    EXPECT_EQ(w.SelectedEmployeeID, " CLERK  ");
    ASSERT_TRUE(w.cmdSave.UserClick());
    auto has = [&](const std::string& s) { return std::find(sent.begin(), sent.end(), s) != sent.end(); };
    EXPECT_TRUE(has("Medicare..Medic_GetUserMenu 'CLERK', '', '1'"));
    EXPECT_TRUE(has("Medicare..Medic_GetUserMenu 'CLERK', 'E', '2'"));
    EXPECT_TRUE(has("Medic_SaveUserRights 'CLERK','4',1"));
    EXPECT_TRUE(has("Medic_SaveUserRights 'CLERK','124',0"));
    conn->SetStatementObserver({});
}

// A failing save says why and keeps the window with its ticks; nothing of it is stored, so it can be
// repeated.
TEST_F(UserRightsWindow, AFailedSaveSaysWhyKeepsTheTicksAndStoresNothing) {
    auto& w = Open();
    Choose(w, "CLERK");
    ClickPicture(w, 1, "2");
    ClickPicture(w, 3, "124");
    const auto before = Stored("CLERK");
    Seed("CREATE TRIGGER refuse_right BEFORE UPDATE ON tbMedUserSetting WHEN NEW.MenuID = 124 BEGIN "
         "SELECT RAISE(ABORT, 'disk full'); END");
    desk.ExpectMsgBox("The rights of O'BRIEN, JOSEFINA M could not be saved: disk full\r\nNone of them was "
                      "changed. Please try again.",
                      ui::vbOK, "User Rights", ui::vbOKOnly | ui::vbCritical);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(Stored("CLERK"), before); // the rows before 124 are rolled back too
    EXPECT_EQ(StatesOf(w.gridFile)["2"], "0");
    EXPECT_EQ(StatesOf(w.grdOptions)["124"], "1");
    // Mended, saved again.
    Seed("DROP TRIGGER refuse_right");
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_EQ(Stored("CLERK").at(124), 1);
    EXPECT_EQ(Stored("CLERK").at(2), 0);
    EXPECT_FALSE(w.IsLoaded());
}

TEST_F(UserRightsWindow, CloseSavesNothing) {
    auto& w = Open();
    Choose(w, "CLERK");
    ClickPicture(w, 3, "124");
    ASSERT_TRUE(w.cmdClose.UserClick());
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Stored("CLERK").at(124), 0);
}

// ---- The procedures -----------------------------------------------------------------------------------

TEST_F(UserRightsWindow, GetUserMenuListsEveryNumberOfTheGroupWithTheEmployeesState) {
    auto rs = conn->Open("Medicare..Medic_GetUserMenu 'CLERK ', 'C', '2'");
    std::vector<std::string> rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(rs.Fields(0).Text() + "|" + rs.Fields(1).Text() + "|" + rs.Fields(2).Text() + "|" +
                       rs.Fields(3).Text());
    EXPECT_EQ(rows, (std::vector<std::string>{"|124|Build Files Classification|0", "|125|Build File Logs|0",
                                              "|126|Compensable Medicine|0", "|127|Hospital Information|0",
                                              "|128|Signatories|0"}));
    // Nobody: every number, none granted. A wrong level or group: nothing.
    EXPECT_EQ(conn->Open("Medicare..Medic_GetUserMenu 'NOBODY', 'E', '2'").RecordCount(), 2);
    EXPECT_EQ(conn->Open("Medicare..Medic_GetUserMenu 'CLERK', 'C', '1'").RecordCount(), 0);
    EXPECT_THROW(conn->Open("Medicare..Medic_GetUserMenu 'CLERK', 'C'"), db::Error);
}

TEST_F(UserRightsWindow, SaveUserRightsGrantsWithdrawsAndRefusesWhatNoMenuReads) {
    conn->Execute("Medic_SaveUserRights 'TRAINEE','4',1");
    conn->Execute("Medic_SaveUserRights 'TRAINEE','5',0");
    EXPECT_EQ(Stored("TRAINEE"), (std::map<int, int>{{4, 1}, {5, 0}}));
    conn->Execute("Medic_SaveUserRights ' TRAINEE','4',0");
    conn->Execute("Medic_SaveUserRights 'TRAINEE',' 5',1");
    EXPECT_EQ(Stored("TRAINEE"), (std::map<int, int>{{4, 0}, {5, 1}}));
    for (const char* bad : {"Medic_SaveUserRights 'TRAINEE','999',1", "Medic_SaveUserRights 'TRAINEE','x',1",
                            "Medic_SaveUserRights 'TRAINEE','129',1", "Medic_SaveUserRights '','4',1",
                            "Medic_SaveUserRights 'TRAINEE','4'"})
        EXPECT_THROW(conn->Execute(bad), db::Error) << bad;
    EXPECT_EQ(Stored("TRAINEE").size(), 2u);
}

// The numbers the server lists are the catalogue's: every number a right can be given for, on its tab,
// with the path of captions down to its item.
TEST_F(UserRightsWindow, TheServersMenuListIsTheCatalogues) {
    std::map<int, std::string> server, catalogue;
    auto rs = conn->Open(
        "Select MenuID, MenuGroup, MenuLevel, SortOrder, Description from Medicare..tbMedMenuList");
    for (; !rs.IsEOF(); rs.MoveNext())
        server[static_cast<int>(rs.Fields(0).ToLong())] = rs.Fields(1).Text() + "|" + rs.Fields(2).Text() +
                                                          "|" + rs.Fields(3).Text() + "|" +
                                                          rs.Fields(4).Text();
    for (const auto& row : shell::RightsRows())
        catalogue[row.MenuID] =
            row.Group + "|" + row.Level + "|" + std::to_string(row.SortOrder) + "|" + row.Description;
    EXPECT_EQ(server, catalogue);
    EXPECT_EQ(catalogue.size(), 223u); // 1..226 but 129, 136 and 223
    EXPECT_EQ(catalogue.at(65), "B|2|1065|Receivable Status > Possible Medicare Charges > Unpaid By Year");
    EXPECT_EQ(catalogue.at(130), "|1|1130|Logbooks (Reports And Logbooks)");
    EXPECT_EQ(catalogue.at(201), "B|2|1201|Special Reports > Claims in Progress Report");
    EXPECT_EQ(catalogue.at(9), "A|2|9|PHIC Received Date of Claims > Individual Tagging");
}

} // namespace
