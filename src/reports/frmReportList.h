#pragma once
// "Reports And Logbooks": the hub of the management reports, logbooks and statistics. The window has no
// fields of its own; its menu bar is its function. Each command sets the properties its report window
// reads and shows that window modally (or a viewer, or the blank claim-form printer). The user-rights
// service shows, hides, enables and disables the items by their control names; the window runs it each
// time it is loaded.
//
// The menus ("Reports", "&Logbooks", "Special Reports") are the table in frmReportList.cpp, one row per
// item in menu order: control name, caption, the item it hangs under, and its command.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Ui.h"

namespace reports {

class frmReportList : public ui::Form {
public:
    frmReportList();
    ~frmReportList() override;

    // The decorative panel.
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label4{Picture1, "Label4"};
    ui::Label Label2{Picture1, "Label2"};
    ui::Label Label7{Picture1, "Label7"};

    // A menu item by its control name (std::out_of_range for a name the window does not have).
    ui::Menu& Item(std::string_view name);
    // Every item's control name, in menu order.
    const std::vector<std::string>& ItemNames() const { return order_; }
    // The item directly above an item ("" for a top menu).
    std::string ParentOf(std::string_view name) const;
    // Whether choosing the item runs a command (a submenu, a separator and the three idle items do not).
    bool HasCommand(std::string_view name) const;

    // What applies the user's rights to the menu when the window loads (the shell's rights service: its
    // visibility reset, the hospital's menu settings, its rights reset and the user's rights, in that
    // order). The program sets it at start-up; unset, the menu keeps its design flags.
    static void SetMenuRights(std::function<void()> apply);

protected:
    void Form_Load() override;

private:
    ui::Menu& Add(const std::string& name, const std::string& caption, const std::string& parent);

    std::map<std::string, std::unique_ptr<ui::Menu>, std::less<>> items_;
    std::map<std::string, std::string, std::less<>> parents_;
    std::vector<std::string> order_;
    std::vector<std::string> commands_;
};

} // namespace reports
