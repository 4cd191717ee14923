#pragma once
// "User Rights": the rights editor. It lists the employees of the claims office's departments ("8" and
// "00"), shows the chosen employee's rights in six grids, one per menu group, and writes every right of
// that employee back; then the signed-in employee's own rights are applied to the menus again. Opened
// modally by the main window's "&User Setting", after that command's own access test.
#include <array>
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace shell {

class frmUserSetting : public ui::Form {
public:
    frmUserSetting();

    // The rights groups, in the order they are loaded, drawn and saved.
    static constexpr int kGroups = 6;

    ui::TabControl sstUserSetting{*this, "sstUserSetting", {"Users", "User Setting"}};
    // ---- "Users" -------------------------------------------------------------------------------------
    ui::PictureBox picSearch{sstUserSetting.Pages(0), "picSearch"};
    ui::Label lblSearch{picSearch, "lblSearch"};
    ui::TextBox txtSearch{picSearch, "txtSearch"};
    ui::ListGrid grdUsers{sstUserSetting.Pages(0), "grdUsers"};
    // ---- "User Setting" ------------------------------------------------------------------------------
    ui::PictureBox picEmployee{sstUserSetting.Pages(1), "picEmployee"};
    ui::Label lblEmployee{picEmployee, "lblEmployee"};
    ui::Label lblName{picEmployee, "lblName"};
    ui::TabControl tabMenu{sstUserSetting.Pages(1),
                           "tabMenu",
                           {"Menu", "File", "Reports", "Options", "Logbooks", "Special Buttons"}};
    ui::ListGrid grdMenu{tabMenu.Pages(0), "grdMenu"};
    ui::ListGrid gridFile{tabMenu.Pages(1), "gridFile"};
    ui::ListGrid grdReports{tabMenu.Pages(2), "grdReports"};
    ui::ListGrid grdOptions{tabMenu.Pages(3), "grdOptions"};
    ui::ListGrid grdLogbooks{tabMenu.Pages(4), "grdLogbooks"};
    ui::ListGrid grdSpecialButtons{tabMenu.Pages(5), "grdSpecialButtons"};
    ui::PictureBox picSelect{sstUserSetting.Pages(1), "picSelect"};
    ui::CheckBox chkSelect{picSelect, "chkSelect"};
    // ---- Outside the tabs ----------------------------------------------------------------------------
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdClose{*this, "cmdClose"};
    // The pictures of a granted and of a withheld right.
    ui::Image imgCheck{*this, "imgCheck"};
    ui::Image imgUncheck{*this, "imgUncheck"};

    // The chosen employee's code, as the list holds it (trimmed where it is sent).
    std::string SelectedEmployeeID;
    // The "Select All" state each rights tab shows when it comes into view.
    std::array<bool, kGroups> SelectAllByTab{};
    // The stamp of the chosen employee's rights as they were read.
    db::RecordStamps stamps_;

    // The rights grid of a group, 0 (Menu) to 5 (Special Buttons).
    ui::ListGrid& RightsGrid(int group);
    // The state column of a rights row: "1" granted.
    static constexpr int kStateCol = 3;

    void Grid_Init();
    void LoadEmployees();
    // Fills the six grids with the rights of SelectedEmployeeID.
    void LoadMenus();
    void LoadGridImage();
    void grdMenu_Init();
    void grdFile_Init();
    void grdReports_Init();
    void grdOptions_Init();
    void grdLogbooks_Init();
    void grdSpecialButtons_Init();

protected:
    void Form_Load() override;

private:
    void txtSearch_KeyPress(int& KeyAscii);
    void txtSearch_Change();
    void txtSearch_KeyDown(int& KeyCode, int Shift);
    void grdUsers_DblClick();
    void grdUsers_KeyDown(int& KeyCode, int Shift);
    void ChooseEmployee();
    void sstUserSetting_Click(int PreviousTab);
    void RightsGrid_Click(int group);
    void RightsGrid_KeyPress(int group, int& KeyAscii);
    void Toggle(int group, int row);
    void chkSelect_Click();
    void tabMenu_Click(int PreviousTab);
    void cmdSave_Click();
    void cmdClose_Click() { Unload(); }
    // Draws a row's picture from its state.
    void DrawState(ui::ListGrid& grid, int row);

    bool showingSelectState_ = false; // the window itself is setting "Select All"
};

} // namespace shell
