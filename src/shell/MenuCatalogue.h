#pragma once
// The menu catalogue: the fixed table of menu numbers (MenuID, 1..226) that the menu settings
// (Medicare..tbMedMenu) and the users' rights (Medicare..tbMedUserSetting) are stored under. For each
// number it names the menu item whose Visible or Enabled a row switches, the right flag of the shared
// state a rights row also sets, and the rows applied only while other items are visible. The numbers are
// stored data: each keeps its meaning for good.
#include <string>
#include <string_view>
#include <vector>

#include "app/Shared.h"

namespace shell {

// A caption as the clerk reads it: without its access-key marks and the blanks around it ("&New Format" is
// "New Format").
std::string PlainCaption(std::string_view caption);

// The window that holds a number's item.
enum class MenuWindow {
    None,    // the number has no item
    Main,    // frmMedicare
    Reports, // frmReportList
};

// What one load operation does with a row of a number.
enum class RowEffect {
    None,     // no branch for the number: the row changes nothing
    NoEffect, // the number is known and its row changes nothing
    Switch,   // the row sets the item's Enabled (rights) or Visible (menu settings), and the flag if any
    FlagOnly, // rights only: the row sets the flag and no item
    While,    // menu settings only: applied while the condition item(s) are visible, skipped otherwise
};

struct MenuEntry {
    int MenuID;
    MenuWindow Window;
    std::string_view Item;        // control name of the menu item; empty when none
    std::string_view Caption;     // as the window shows it
    std::string_view Parent;      // the item directly above it; empty for a top-level menu
    bool app::SharedState::*Flag; // the right flag a rights row also sets; nullptr when none
    RowEffect Rights;             // Load_UserSetting
    RowEffect Visibility;         // Load_MenuSetting
    std::string_view Condition1;  // for RowEffect::While: the item(s) that must be visible
    std::string_view Condition2;
    bool RightsReset;     // Initialize_Menu disables the item (and clears the flag)
    bool VisibilityReset; // Initialize_MenuVisibility hides the item
};

// Every number, in ascending order of MenuID (one entry per number): the main window's and the reports
// window's.
const std::vector<MenuEntry>& MenuCatalogue();

// The entry of a number; nullptr when the catalogue has none.
const MenuEntry* FindMenu(int menuID);

// The numbers that switch an item of a window, ascending (two numbers switch "Payments Per APV"); empty
// for an item no number governs.
std::vector<const MenuEntry*> EntriesOf(MenuWindow window, std::string_view item);

// An item of a catalogue window that no number governs: it follows only the items above it.
struct MenuItem {
    MenuWindow Window;
    std::string_view Item;
    std::string_view Caption;
    std::string_view Parent; // empty for a top-level menu
};
const std::vector<MenuItem>& UngovernedItems();

// Whether a window has the item, governed or not, as far as the catalogue knows it.
bool IsKnownItem(MenuWindow window, std::string_view item);
// The item directly above an item of a window: empty for a top-level menu and for an item the catalogue
// does not know.
std::string_view ParentOf(MenuWindow window, std::string_view item);

// A number's row in the rights editor: the tab it is shown on (the group and level arguments of
// Medic_GetUserMenu), its place on the tab and the description shown. The rows are stored data of the
// server (Medicare..tbMedMenuList); these are the rows the catalogue gives them.
struct RightsRow {
    int MenuID;
    std::string Group; // "" Menu, "A" File, "B" Reports, "C" Options, "D" Logbooks, "E" Special Buttons
    std::string Level; // "1" for the Menu group, "2" for the others
    int SortOrder;
    std::string Description;
};
// Every number a right can be given for, ascending; the numbers tied to nothing (129, 136, 223) have none.
std::vector<RightsRow> RightsRows();

// Reads a MenuID as the tables hold it: the value taken as text must be the number written in decimal
// ("7", not "07" or " 7"). Answers 0 when it is not such a number (no entry has 0).
int MenuNumberOf(std::string_view text);

} // namespace shell
