#pragma once
// Menu governance: shows or hides the governed menu items of the main window (and of the reports window)
// as the hospital's menu settings say (Medicare..tbMedMenu), enables or disables them as the signed-in
// employee's rights say (Medicare..tbMedUserSetting), and keeps the right flags of the shared state for the
// windows that test a right outside the menus. Items are reached by name through the menu catalogue.
//
// Start-up and the reports window's load call, in this order, Initialize_MenuVisibility, Load_MenuSetting,
// Initialize_Menu and Load_UserSetting; the lock command and the rights editor's save call Load_UserSetting
// alone.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/MenuCatalogue.h"

namespace db {
class Connection;
}
namespace ui {
class Form;
class Control;
} // namespace ui

namespace shell {

class UserSetting {
public:
    // What the class works on. The program's environment (ProgramEnvironment) reaches the signed-in user
    // through app::Shared() and the windows through the window registry; tests bind their own.
    struct Environment {
        std::function<db::Connection&()> Connection;
        std::function<std::string()> EmployeeCode;
        // The window that holds a catalogue window's items, created on first use; touching one of its
        // items loads it. nullptr when the program has no such window (yet).
        std::function<ui::Form*(MenuWindow)> Window;
        // Whether the window is loaded, without creating or loading it.
        std::function<bool(MenuWindow)> IsLoaded;
        // The main window's tab rules and last layer of its command enabling, run after the rights have
        // been applied (also after a failure).
        std::function<void()> AfterRights;
    };
    static Environment ProgramEnvironment();

    UserSetting();
    explicit UserSetting(Environment env);

    // Rights reset: disables every item of the rights list in both windows (loading them if need be)
    // and clears the right flags.
    void Initialize_Menu();
    // Visibility reset: hides every item of the visibility list in both windows (loading them if need be).
    void Initialize_MenuVisibility();
    // Applies the signed-in employee's rows of tbMedUserSetting: Enabled of items and the right flags.
    // Starts from the rights reset of the windows already loaded, so nothing of an earlier employee's
    // rights survives a lock. A number with several rows is granted only when all of them grant. A
    // failure leaves every governed item disabled and every right flag cleared, and tells the person.
    void Load_UserSetting();
    // Applies every row of tbMedMenu: Visible of items, the rows applied only while other items are
    // visible after all the others; several rows of one number show its item only when all of them do.
    // A failure goes to the caller.
    void Load_MenuSetting();

    // The rights check of the commands that a menu item does not guard by itself (toolbar buttons,
    // double-clicks, a window's own buttons), for both catalogue windows, as data: a window need not
    // exist to be asked about.
    //
    // Whether the signed-in employee holds the right of a number, as the last Load_UserSetting found it.
    bool Holds(int menuID) const;
    // Whether the rights leave an item usable by itself: the rows of its numbers all grant it, or, when
    // none of them has a row, the rights reset leaves it on ("Op&tions", "SOA Complete"). An item no
    // number governs is granted. Exactly what Load_UserSetting gives the item's Enabled.
    bool Grants(MenuWindow window, std::string_view item) const;
    // Whether the rights let the person reach an item: it and every item above it are granted (a parent
    // withheld closes the way to everything under it).
    bool Allows(MenuWindow window, std::string_view item) const;
    // Before the rights are first loaded nothing is withheld (the windows keep their design); after a
    // load that failed every governed item is.

    // What the person is told when the rights cannot be loaded.
    static std::string RightsFailureText(const std::string& cause);

    // The statement the last load operation ran.
    const std::string& Statement() const { return statement_; }

    // Catalogue items of a window that the given form does not have (an empty list when all are there).
    static std::vector<std::string> MissingItems(const ui::Form& form, MenuWindow window);

private:
    void resetRights(bool loadWindows);
    void rightsOff();
    // The rows of the last statement by menu number (numbers without a catalogue entry left out).
    std::map<int, bool> readRows();
    ui::Control* item(MenuWindow window, std::string_view name, bool loadWindow) const;

    enum class Rights { NotLoaded, Loaded, Failed };

    Environment env_;
    std::string statement_;
    Rights rightsState_ = Rights::NotLoaded;
    std::map<int, bool> rights_; // the signed-in employee's rows by number, as last loaded
};

// The program's one instance (app::RunObject<UserSetting>()), created on first use.
UserSetting& UserSettings();

} // namespace shell
