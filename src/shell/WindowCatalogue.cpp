/*
 * Maps window names to registered windows, so that a caller can open a window or pass it values
 * without knowing its class. Lookups go through Find, and Find goes through Cat, so the first one
 * fills the map by running RegisterWindows. Need turns a missing entry into a CatalogueError for
 * Window, Let and Get; the latter two look up the property before they ask for the instance, so an
 * unknown property fails without touching the window.
 */
#include "shell/WindowCatalogue.h"

namespace shell {

namespace {
struct Catalogue {
    std::map<std::string, TargetWindow, std::less<>> windows;
    bool filled = false;
};

Catalogue& Raw() {
    static Catalogue c;
    return c;
}

// The catalogue with the program's own windows in it (registered on first use).
Catalogue& Cat() {
    Catalogue& c = Raw();
    if (!c.filled) {
        // Set before the call: RegisterWindows registers through Register, which comes back into
        // Cat, and with the flag still unset it would start over without end.
        c.filled = true;
        RegisterWindows();
    }
    return c;
}

const TargetWindow& Need(std::string_view name) {
    const TargetWindow* w = WindowCatalogue::Find(name);
    if (!w) throw CatalogueError("The window " + std::string(name) + " is not available in this version.");
    return *w;
}
} // namespace

void WindowCatalogue::Register(TargetWindow window) {
    std::string name = window.Name;
    Cat().windows[name] = std::move(window);
}

void WindowCatalogue::Unregister(std::string_view name) {
    auto& w = Cat().windows;
    if (auto it = w.find(name); it != w.end()) w.erase(it);
}

bool WindowCatalogue::IsRegistered(std::string_view name) {
    return Find(name) != nullptr;
}

bool WindowCatalogue::AnyRegistered(const std::vector<std::string>& names) {
    for (const std::string& n : names)
        if (IsRegistered(n)) return true;
    return false;
}

const TargetWindow* WindowCatalogue::Find(std::string_view name) {
    auto& w = Cat().windows;
    auto it = w.find(name);
    // The pointer holds until this entry is unregistered or the catalogue is reset; adding other
    // windows does not move it.
    return it == w.end() ? nullptr : &it->second;
}

std::vector<std::string> WindowCatalogue::Names() {
    std::vector<std::string> names;
    for (auto& [name, _] : Cat().windows)
        names.push_back(name);
    return names;
}

void WindowCatalogue::Reset() {
    Catalogue& c = Raw();
    c.windows.clear();
    // An empty catalogue counts as filled, or the next lookup would bring the program's own
    // windows back.
    c.filled = true;
}

ui::Form& WindowCatalogue::Window(std::string_view name) {
    return Need(name).Instance();
}

void WindowCatalogue::Let(std::string_view name, std::string_view prop, const rt::Value& value) {
    const TargetWindow& w = Need(name);
    auto it = w.Lets.find(prop);
    if (it == w.Lets.end())
        throw CatalogueError("The window " + w.Name + " has no property " + std::string(prop) + ".");
    it->second(w.Instance(), value);
}

rt::Value WindowCatalogue::Get(std::string_view name, std::string_view prop) {
    const TargetWindow& w = Need(name);
    auto it = w.Gets.find(prop);
    if (it == w.Gets.end())
        throw CatalogueError("The window " + w.Name + " has no property " + std::string(prop) + ".");
    return it->second(w.Instance());
}

void WindowCatalogue::ShowModal(std::string_view name) {
    Window(name).Show(ui::vbModal);
}

void WindowCatalogue::Show(std::string_view name) {
    Window(name).Show(ui::vbModeless);
}

} // namespace shell
