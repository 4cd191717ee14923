#include "shell/UserSetting.h"

#include <exception>
#include <map>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Forms.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"

namespace shell {

namespace {

// A row grants when its Status reads "True": a set bit. Null and anything else do not.
bool Granted(const db::Recordset& rs) {
    return rs.Fields("Status").Text() == "True";
}

const MenuEntry* EntryOf(const db::Recordset& rs) {
    return FindMenu(MenuNumberOf(rs.Fields("MenuID").Text()));
}

} // namespace

UserSetting::Environment UserSetting::ProgramEnvironment() {
    Environment env;
    env.Connection = []() -> db::Connection& { return app::Connection(); };
    env.EmployeeCode = [] { return app::EmployeeCode(); };
    // The reports window is reached by its name: it joins as soon as it is registered.
    env.Window = [](MenuWindow w) -> ui::Form* {
        if (w == MenuWindow::Main) return &ui::Forms::Get<frmMedicare>();
        if (w == MenuWindow::Reports && WindowCatalogue::IsRegistered("frmReportList"))
            return &WindowCatalogue::Window("frmReportList");
        return nullptr;
    };
    env.IsLoaded = [](MenuWindow w) {
        if (w == MenuWindow::Main) return ui::Forms::IsLoaded<frmMedicare>();
        if (w == MenuWindow::Reports && WindowCatalogue::IsRegistered("frmReportList"))
            return WindowCatalogue::Window("frmReportList").IsLoaded();
        return false;
    };
    env.AfterRights = [] {
        if (ui::Forms::IsLoaded<frmMedicare>()) ui::Forms::Get<frmMedicare>().ApplyTabRules();
    };
    return env;
}

UserSetting::UserSetting() : UserSetting(ProgramEnvironment()) {}

UserSetting::UserSetting(Environment env) : env_(std::move(env)) {}

ui::Control* UserSetting::item(MenuWindow window, std::string_view name, bool loadWindow) const {
    if (window == MenuWindow::None || name.empty()) return nullptr;
    if (!loadWindow && !(env_.IsLoaded && env_.IsLoaded(window))) return nullptr;
    ui::Form* form = env_.Window ? env_.Window(window) : nullptr;
    // An item the window lacks is passed over: the settings of other items still apply.
    return form ? form->FindControl(name) : nullptr;
}

void UserSetting::resetRights(bool loadWindows) {
    auto& shared = app::Shared();
    for (const MenuEntry& e : MenuCatalogue()) {
        if (e.Flag) shared.*e.Flag = false;
        if (e.Rights != RowEffect::Switch) continue;
        if (ui::Control* c = item(e.Window, e.Item, loadWindows))
            // Items outside the rights list go back to what a user without a row has at start-up.
            c->Enabled(!e.RightsReset);
    }
}

void UserSetting::Initialize_Menu() {
    resetRights(true);
}

void UserSetting::Initialize_MenuVisibility() {
    for (const MenuEntry& e : MenuCatalogue())
        if (e.VisibilityReset)
            if (ui::Control* c = item(e.Window, e.Item, true)) c->Visible(false);
}

// The rows of a settings table by menu number. A number with several rows is granted only when every
// one of them grants: the outcome never depends on the order the rows come back in.
std::map<int, bool> UserSetting::readRows() {
    std::map<int, bool> rows;
    db::Recordset rs = env_.Connection().Open(statement_);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const MenuEntry* e = EntryOf(rs);
        if (!e) continue;
        const bool granted = Granted(rs);
        auto [it, fresh] = rows.emplace(e->MenuID, granted);
        if (!fresh) it->second = it->second && granted;
    }
    return rows;
}

void UserSetting::Load_UserSetting() {
    statement_ = "Select * from Medicare..tbMedUserSetting where EmployeeID = " +
                 db::Quote(rt::Trim(env_.EmployeeCode()));
    try {
        // Whoever signed in before (a lock) keeps nothing: the rows below start from no rights.
        rights_.clear();
        rightsState_ = Rights::Loaded;
        resetRights(false);
        // A window loaded on the way runs the operations again inside this one: walk a copy of the rows.
        const std::map<int, bool> rows = readRows();
        rights_ = rows;
        for (const auto& [menuId, granted] : rows) {
            const MenuEntry* e = FindMenu(menuId);
            if (e->Rights == RowEffect::Switch)
                // One rule for an item of two numbers too: every row of its numbers must grant it.
                if (ui::Control* c = item(e->Window, e->Item, true)) c->Enabled(Grants(e->Window, e->Item));
            if ((e->Rights == RowEffect::Switch || e->Rights == RowEffect::FlagOnly) && e->Flag)
                app::Shared().*e->Flag = granted;
        }
    } catch (const std::exception& error) {
        // Never half a set of rights: everything a right governs is off until the rights load again.
        rightsState_ = Rights::Failed;
        rights_.clear();
        rightsOff();
        ui::MsgBox(RightsFailureText(error.what()), ui::vbCritical, "Message");
    }
    if (env_.AfterRights) env_.AfterRights();
}

bool UserSetting::Holds(int menuID) const {
    if (rightsState_ != Rights::Loaded) return false;
    auto it = rights_.find(menuID);
    return it != rights_.end() && it->second;
}

bool UserSetting::Grants(MenuWindow window, std::string_view name) const {
    if (rightsState_ == Rights::NotLoaded) return true;
    bool governed = false, anyRow = false, all = true, reset = false;
    for (const MenuEntry* e : EntriesOf(window, name)) {
        if (e->Rights != RowEffect::Switch) continue;
        governed = true;
        reset = reset || e->RightsReset;
        auto it = rights_.find(e->MenuID);
        if (it == rights_.end()) continue;
        anyRow = true;
        all = all && it->second;
    }
    if (!governed) return true; // "&Lock" stays usable when the rights could not be read
    if (rightsState_ == Rights::Failed) return false;
    return anyRow ? all : !reset;
}

bool UserSetting::Allows(MenuWindow window, std::string_view name) const {
    for (std::string_view i = name; !i.empty(); i = ParentOf(window, i))
        if (!Grants(window, i)) return false;
    return true;
}

std::string UserSetting::RightsFailureText(const std::string& cause) {
    return "The user rights could not be loaded: " + cause +
           "\r\nEvery command that needs a right is disabled. Lock and sign in again, or ask the "
           "administrator.";
}

void UserSetting::rightsOff() {
    auto& shared = app::Shared();
    for (const MenuEntry& e : MenuCatalogue()) {
        if (e.Flag) shared.*e.Flag = false;
        if (e.Rights != RowEffect::Switch) continue;
        try {
            if (ui::Control* c = item(e.Window, e.Item, false)) c->Enabled(false);
        } catch (const std::exception&) {
            // An item that cannot be reached cannot be used either.
        }
    }
}

void UserSetting::Load_MenuSetting() {
    statement_ = "Select * from Medicare..tbMedMenu";
    const std::map<int, bool> rows = readRows();
    // Plain rows first, then the rows that apply only while their condition items are visible, so that
    // a condition item's own row has been applied whatever order the rows came back in.
    // An item of two numbers is shown only when the rows of both (where they have rows) show it.
    auto showsItem = [&rows](const MenuEntry& e) {
        bool shown = true;
        for (const MenuEntry* other : EntriesOf(e.Window, e.Item)) {
            auto it = rows.find(other->MenuID);
            if (it != rows.end() && other->Visibility == RowEffect::Switch) shown = shown && it->second;
        }
        return shown;
    };
    for (const auto& [menuId, shown] : rows) {
        const MenuEntry* e = FindMenu(menuId);
        if (e->Visibility != RowEffect::Switch) continue;
        if (ui::Control* c = item(e->Window, e->Item, true)) c->Visible(showsItem(*e));
    }
    for (const auto& [menuId, shown] : rows) {
        const MenuEntry* e = FindMenu(menuId);
        if (e->Visibility != RowEffect::While) continue;
        bool conditions = true;
        for (std::string_view cond : {e->Condition1, e->Condition2}) {
            if (cond.empty()) continue;
            ui::Control* c = item(e->Window, cond, true);
            if (!c || !c->Visible()) conditions = false;
        }
        if (!conditions) continue;
        if (ui::Control* c = item(e->Window, e->Item, true)) c->Visible(shown);
    }
}

std::vector<std::string> UserSetting::MissingItems(const ui::Form& form, MenuWindow window) {
    std::vector<std::string> missing;
    for (const MenuEntry& e : MenuCatalogue())
        if (e.Window == window && !e.Item.empty() && !form.FindControl(e.Item)) missing.emplace_back(e.Item);
    return missing;
}

UserSetting& UserSettings() {
    return app::RunObject<UserSetting>();
}

} // namespace shell
