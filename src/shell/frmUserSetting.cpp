#include "shell/frmUserSetting.h"

#include <exception>

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "shell/UserSetting.h"

namespace shell {

namespace {

// The groups' arguments to Medic_GetUserMenu, in the order of the tabs.
struct Group {
    const char* group;
    const char* level;
};
constexpr Group kGroupArgs[frmUserSetting::kGroups] = {{"", "1"},  {"A", "2"}, {"B", "2"},
                                                       {"C", "2"}, {"D", "2"}, {"E", "2"}};

constexpr ui::Color kFound = ui::Rgb(247, 216, 157);
constexpr ui::Color kStrip = ui::Rgb(214, 232, 248);

} // namespace

frmUserSetting::frmUserSetting() : ui::Form("frmUserSetting") {
    Caption("User Rights");
    Move(0, 0, 9360, 7620);
    StartUpPosition(2);

    sstUserSetting.Move(120, 120, 9000, 6360);
    // "Users".
    picSearch.Move(120, 420, 8760, 555);
    picSearch.BackColor(kStrip);
    lblSearch.Caption("Search:");
    lblSearch.Move(120, 165, 780, 255);
    txtSearch.Move(960, 120, 4200, 315);
    grdUsers.Move(120, 1035, 8760, 5205);
    grdUsers.SelectionMode(1);
    // "User Setting".
    picEmployee.Move(120, 420, 8760, 555);
    picEmployee.BackColor(kStrip);
    lblEmployee.Caption("Employee Name:");
    lblEmployee.Move(120, 165, 1440, 255);
    lblName.Move(1620, 165, 7000, 255);
    tabMenu.Move(120, 1035, 8760, 4605);
    for (int g = 0; g < kGroups; ++g) {
        RightsGrid(g).Move(120, 420, 8520, 4065);
        RightsGrid(g).SelectionMode(1);
    }
    picSelect.Move(120, 5700, 8760, 555);
    picSelect.BackColor(kStrip);
    chkSelect.Caption("Select All");
    chkSelect.Move(120, 120, 2400, 315);
    // Outside the tabs, on view with either of them.
    cmdSave.Caption("&Save");
    cmdSave.Move(6300, 6600, 1335, 420);
    cmdClose.Caption("&Close");
    cmdClose.Move(7785, 6600, 1335, 420);
    imgCheck.Picture(ui::LoadPicture("mc.granted"));
    imgCheck.Visible(false);
    imgUncheck.Picture(ui::LoadPicture("mc.withheld"));
    imgUncheck.Visible(false);

    txtSearch.KeyPress = [this](int& k) { txtSearch_KeyPress(k); };
    txtSearch.Change = [this] { txtSearch_Change(); };
    txtSearch.KeyDown = [this](int& k, int s) { txtSearch_KeyDown(k, s); };
    grdUsers.DblClick = [this] { grdUsers_DblClick(); };
    grdUsers.KeyDown = [this](int& k, int s) { grdUsers_KeyDown(k, s); };
    sstUserSetting.Click = [this](int previous) { sstUserSetting_Click(previous); };
    for (int g = 0; g < kGroups; ++g) {
        RightsGrid(g).Click = [this, g] { RightsGrid_Click(g); };
        RightsGrid(g).KeyPress = [this, g](int& k) { RightsGrid_KeyPress(g, k); };
    }
    chkSelect.Click = [this] {
        if (!showingSelectState_) chkSelect_Click();
    };
    tabMenu.Click = [this](int previous) { tabMenu_Click(previous); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

ui::ListGrid& frmUserSetting::RightsGrid(int group) {
    ui::ListGrid* grids[kGroups] = {&grdMenu,    &gridFile,    &grdReports,
                                    &grdOptions, &grdLogbooks, &grdSpecialButtons};
    return *grids[group];
}

// ---- Opening and the employees list -------------------------------------------------------------------

void frmUserSetting::Form_Load() {
    sstUserSetting.Tab(0);
    sstUserSetting.TabEnabled(1, false);
    cmdSave.Enabled(false);
    SelectedEmployeeID.clear();
    Grid_Init();
    LoadEmployees();
    SelectAllByTab.fill(false);
}

void frmUserSetting::Grid_Init() {
    // The format names three columns; the department's, hidden, comes after them.
    grdUsers.FormatString("|Code |Employee Name");
    grdUsers.Cols(4);
    grdUsers.FixedCols(1);
    const int widths[] = {600, 1500, 6000, 0};
    for (int c = 0; c < 4; ++c)
        grdUsers.ColWidth(c, widths[c]);
}

void frmUserSetting::LoadEmployees() {
    const std::string sql =
        "Select P.EmployeeID, Upper(Patient_Data.dbo.fn_GetEmployeeName(P.EmployeeID)) as [Employee Name], "
        "DepartmentID from Password..tbPasswordMaster P "
        "Left Outer Join Password..tbPasswordMain M on P.EmployeeID = M.EmployeeID where upper(M.LastName) "
        "like " +
        db::Quote(rt::Trim(txtSearch.Text())) +
        " + '%' and (DepartmentID = '00' or DepartmentID = '8') order by Upper(M.LastName)";
    db::Recordset rs = app::Connection().Open(sql);
    grdUsers.Rows(1 + rs.RecordCount());
    for (int r = 1; !rs.IsEOF(); rs.MoveNext(), ++r) {
        for (int c = 0; c < 3; ++c)
            grdUsers.TextMatrix(r, c + 1, rs.Fields(c).IsNull() ? std::string() : rs.Fields(c).Text());
        grdUsers.TextMatrix(r, 0, std::to_string(r));
    }
    if (grdUsers.Rows() > 1) grdUsers.Row(1);
}

// ---- Search -------------------------------------------------------------------------------------------

void frmUserSetting::txtSearch_KeyPress(int& KeyAscii) {
    // The names are listed in capitals.
    if (KeyAscii > 0) KeyAscii = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(KeyAscii)));
}

void frmUserSetting::txtSearch_Change() {
    if (!IsLoaded()) return;
    const std::string text = txtSearch.Text();
    const int row = grdUsers.Row(), col = grdUsers.Col();
    grdUsers.Redraw(false);
    for (int r = 1; r < grdUsers.Rows(); ++r) {
        if (grdUsers.TextMatrix(r, 2).compare(0, text.size(), text) != 0) continue;
        grdUsers.Row(r);
        for (int c = 1; c <= 3; ++c) {
            grdUsers.Col(c);
            grdUsers.CellBackColor(kFound);
        }
        grdUsers.Col(1);
        grdUsers.TopRow(r);
        break;
    }
    if (text.empty()) {
        const int found = grdUsers.Row();
        for (int r = 1; r < grdUsers.Rows(); ++r) {
            grdUsers.Row(r);
            for (int c = 1; c <= 3; ++c) {
                grdUsers.Col(c);
                grdUsers.CellBackColor(ui::vbWindowBackground);
            }
        }
        if (grdUsers.Rows() > 1) grdUsers.Row(found);
        grdUsers.Col(1);
    } else if (grdUsers.Rows() > 1 &&
               grdUsers.TextMatrix(grdUsers.Row(), 2).compare(0, text.size(), text) != 0) {
        // Nothing begins with the text: the list stays as it was.
        grdUsers.Row(row);
        grdUsers.Col(col);
    }
    grdUsers.Redraw(true);
}

void frmUserSetting::txtSearch_KeyDown(int& KeyCode, int) {
    if (KeyCode != ui::vbKeyDown || grdUsers.Rows() < 2) return;
    grdUsers.SetFocus();
    const int r = grdUsers.TopRow();
    grdUsers.Row(r);
    grdUsers.Col(1);
    grdUsers.RowSel(r);
    grdUsers.ColSel(grdUsers.Cols() - 1);
    KeyCode = 0;
}

// ---- Choosing an employee -----------------------------------------------------------------------------

void frmUserSetting::grdUsers_DblClick() {
    ChooseEmployee();
}

void frmUserSetting::grdUsers_KeyDown(int& KeyCode, int) {
    if (KeyCode != ui::vbKeyReturn) return;
    KeyCode = 0;
    ChooseEmployee();
}

void frmUserSetting::ChooseEmployee() {
    const int r = grdUsers.Row();
    if (r < 1 || r >= grdUsers.Rows()) return;
    const std::string department = rt::Trim(grdUsers.TextMatrix(r, 3));
    if (department != "8" && department != "00") {
        ui::MsgBox("Invalid User! Please verify your department!", ui::vbOKOnly);
        return;
    }
    sstUserSetting.TabEnabled(1, true);
    sstUserSetting.Tab(1);
    lblName.Caption(rt::Trim(grdUsers.TextMatrix(r, 2)));
    SelectedEmployeeID = grdUsers.TextMatrix(r, 1);
    cmdSave.Enabled(true);
    LoadMenus();
}

// The way into "User Setting" is the choice of an employee: once left for "Users", the tab is closed
// until the next choice. (It stays open while on view: a tab that is switched off cannot be shown.)
void frmUserSetting::sstUserSetting_Click(int) {
    if (sstUserSetting.Tab() == 0) sstUserSetting.TabEnabled(1, false);
}

// ---- The rights grids ---------------------------------------------------------------------------------

void frmUserSetting::LoadMenus() {
    const std::string employee = rt::Trim(SelectedEmployeeID);
    // Another supervisor may save this employee's rights while they are on screen: his save is told apart.
    stamps_.Forget();
    stamps_.Read(app::Connection(), db::StampedRecord::UserRights(employee));
    for (int g = 0; g < kGroups; ++g) {
        ui::ListGrid& grid = RightsGrid(g);
        db::Recordset rs =
            app::Connection().Open("Medicare..Medic_GetUserMenu " + db::Quote(employee) + ", " +
                                   db::Quote(kGroupArgs[g].group) + ", " + db::Quote(kGroupArgs[g].level));
        // The format first: its three headers would drop the state's column if it came after the rows.
        switch (g) {
        case 0:
            grdMenu_Init();
            break;
        case 1:
            grdFile_Init();
            break;
        case 2:
            grdReports_Init();
            break;
        case 3:
            grdOptions_Init();
            break;
        case 4:
            grdLogbooks_Init();
            break;
        default:
            grdSpecialButtons_Init();
            break;
        }
        // A group that gives no rows is emptied: no row of the employee shown before may be saved under
        // this one.
        grid.Rows(1);
        grid.Rows(1 + rs.RecordCount());
        for (int r = 1; !rs.IsEOF(); rs.MoveNext(), ++r)
            for (int c = 0; c < 4; ++c)
                grid.TextMatrix(r, c, rs.Fields(c).IsNull() ? std::string() : rs.Fields(c).Text());
        if (grid.Rows() > 1) grid.Row(1);
    }
    LoadGridImage();
    // Another employee's ticks are not this one's: every tab starts with "Select All" clear.
    SelectAllByTab.fill(false);
    showingSelectState_ = true;
    chkSelect.Value(ui::vbUnchecked);
    showingSelectState_ = false;
}

namespace {
void FormatRights(ui::ListGrid& grid, const char* format, int descriptionWidth) {
    grid.FormatString(format);
    grid.Cols(4); // the state's column, hidden, after the three of the format
    grid.FixedCols(0);
    const int widths[] = {400, 1000, descriptionWidth, 0};
    for (int c = 0; c < 4; ++c)
        grid.ColWidth(c, widths[c]);
}
} // namespace

void frmUserSetting::grdMenu_Init() {
    FormatRights(grdMenu, "|Code |Menu Description", 4000);
}
void frmUserSetting::grdFile_Init() {
    FormatRights(gridFile, "|<Code |Menu Description", 5000);
}
void frmUserSetting::grdReports_Init() {
    FormatRights(grdReports, "|<Code |<Menu Description", 5000);
}
void frmUserSetting::grdOptions_Init() {
    FormatRights(grdOptions, "|Code |Menu Description", 5000);
}
void frmUserSetting::grdLogbooks_Init() {
    FormatRights(grdLogbooks, "|Code |Menu Description", 5000);
}
void frmUserSetting::grdSpecialButtons_Init() {
    FormatRights(grdSpecialButtons, "|Code |Menu Description", 5000);
}

void frmUserSetting::DrawState(ui::ListGrid& grid, int row) {
    const int r = grid.Row(), c = grid.Col();
    grid.Row(row);
    grid.Col(0);
    grid.CellPicture(grid.TextMatrix(row, kStateCol) == "1" ? imgCheck.Picture() : imgUncheck.Picture());
    grid.Row(r);
    grid.Col(c);
}

void frmUserSetting::LoadGridImage() {
    for (int g = 0; g < kGroups; ++g) {
        ui::ListGrid& grid = RightsGrid(g);
        grid.Redraw(false);
        for (int r = 1; r < grid.Rows(); ++r)
            DrawState(grid, r);
        grid.Redraw(true);
    }
}

void frmUserSetting::Toggle(int group, int row) {
    ui::ListGrid& grid = RightsGrid(group);
    grid.TextMatrix(row, kStateCol, grid.TextMatrix(row, kStateCol) == "1" ? "0" : "1");
    DrawState(grid, row);
}

// A click on the picture of a row grants or withdraws its right; clicks elsewhere change nothing.
void frmUserSetting::RightsGrid_Click(int group) {
    ui::ListGrid& grid = RightsGrid(group);
    if (grid.Col() != 0 || grid.Row() < 1 || grid.Row() >= grid.Rows()) return;
    Toggle(group, grid.Row());
}

// Space does from the keyboard what a click on the picture does, for the current row.
void frmUserSetting::RightsGrid_KeyPress(int group, int& KeyAscii) {
    if (KeyAscii != ' ') return;
    KeyAscii = 0;
    ui::ListGrid& grid = RightsGrid(group);
    if (grid.Row() >= 1 && grid.Row() < grid.Rows()) Toggle(group, grid.Row());
}

// "Select All": only the person's own click changes rows, and only those of the tab on view.
void frmUserSetting::chkSelect_Click() {
    const int tab = tabMenu.Tab();
    const bool all = chkSelect.Value() == ui::vbChecked;
    ui::ListGrid& grid = RightsGrid(tab);
    grid.Redraw(false);
    for (int r = 1; r < grid.Rows(); ++r) {
        grid.TextMatrix(r, kStateCol, all ? "1" : "0");
        DrawState(grid, r);
    }
    grid.Redraw(true);
    SelectAllByTab[tab] = all;
}

// Another tab shows its own remembered state on the box; it changes no row.
void frmUserSetting::tabMenu_Click(int) {
    showingSelectState_ = true;
    chkSelect.Value(SelectAllByTab[tabMenu.Tab()] ? ui::vbChecked : ui::vbUnchecked);
    showingSelectState_ = false;
}

// ---- Save ---------------------------------------------------------------------------------------------

// Every right of every group is written, granted or withdrawn, as one: a failure leaves the employee's
// stored rights as they were and the ticks on screen, so that the save can be repeated.
void frmUserSetting::cmdSave_Click() {
    const std::string employee = rt::Trim(SelectedEmployeeID);
    try {
        db::Transaction transaction(app::Connection());
        for (int g = 0; g < kGroups; ++g) {
            ui::ListGrid& grid = RightsGrid(g);
            for (int r = 1; r < grid.Rows(); ++r)
                app::Connection().Execute("Medic_SaveUserRights " + db::Quote(employee) + "," +
                                          db::Quote(grid.TextMatrix(r, 1)) + "," +
                                          (grid.TextMatrix(r, kStateCol) == "1" ? "1" : "0"));
        }
        stamps_.Saved(app::Connection(), db::StampedRecord::UserRights(employee));
        transaction.Commit();
    } catch (const db::ChangedElsewhere& changed) {
        // The ticks stay on screen; saving again would still undo the other save.
        ui::MsgBox(changed.what(), ui::vbOKOnly | ui::vbExclamation, "User Rights");
        return;
    } catch (const std::exception& error) {
        ui::MsgBox("The rights of " + lblName.Caption() + " could not be saved: " + error.what() +
                       "\r\nNone of them was changed. Please try again.",
                   ui::vbOKOnly | ui::vbCritical, "User Rights");
        return;
    }
    // The signed-in employee's own rights may have changed.
    UserSettings().Load_UserSetting();
    Unload();
}

} // namespace shell
