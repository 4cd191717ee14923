#pragma once
// The windows the main window opens, known by their system names ("frmEntryACR", "frmView", ...). Each
// window registers itself once, in RegisterWindows(), with the public properties its commands set and
// read; a command reaches its window only through here. A command whose window is not registered stays
// disabled in the main window (see frmMedicare::ApplyUnbuiltCommands).
//
//   WindowCatalogue::Register(WindowOf<frmEntryACR>("frmEntryACR").Property("IdNum", &frmEntryACR::IdNum));
//   WindowCatalogue::Let("frmEntryACR", "IdNum", "12345");
//   WindowCatalogue::ShowModal("frmEntryACR");
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/Value.h"
#include "platform/ui/Ui.h"

namespace shell {

// One registered window: how to reach its single instance and its public properties by name.
struct TargetWindow {
    std::string Name;
    std::function<ui::Form&()> Instance;
    std::map<std::string, std::function<void(ui::Form&, const rt::Value&)>, std::less<>> Lets;
    std::map<std::string, std::function<rt::Value(ui::Form&)>, std::less<>> Gets;
};

// Builds the registration of window class F.
template <class F> class WindowOf {
public:
    explicit WindowOf(std::string name) {
        t_.Name = std::move(name);
        t_.Instance = []() -> ui::Form& { return ui::Forms::Get<F>(); };
    }
    // A public data member, written and read (text, flag, whole number or number).
    template <class T> WindowOf& Property(const std::string& prop, T F::*member) {
        t_.Lets[prop] = [member](ui::Form& f, const rt::Value& v) { static_cast<F&>(f).*member = As<T>(v); };
        t_.Gets[prop] = [member](ui::Form& f) { return rt::Value(static_cast<F&>(f).*member); };
        return *this;
    }
    // A property with code of its own (a Property Let / Property Get of the window).
    WindowOf& Let(const std::string& prop, std::function<void(F&, const rt::Value&)> let) {
        t_.Lets[prop] = [let](ui::Form& f, const rt::Value& v) { let(static_cast<F&>(f), v); };
        return *this;
    }
    WindowOf& Get(const std::string& prop, std::function<rt::Value(F&)> get) {
        t_.Gets[prop] = [get](ui::Form& f) { return get(static_cast<F&>(f)); };
        return *this;
    }
    operator TargetWindow() const { return t_; }

private:
    template <class T> static T As(const rt::Value& v) {
        if constexpr (std::is_same_v<T, std::string>)
            return v.Text();
        else if constexpr (std::is_same_v<T, bool>)
            return v.IsNull() ? false : v.ToBool();
        else if constexpr (std::is_integral_v<T>)
            return v.IsNull() ? T{} : static_cast<T>(v.ToLong());
        else if constexpr (std::is_floating_point_v<T>)
            return v.IsNull() ? T{} : static_cast<T>(v.ToDouble());
        else
            return T(v);
    }
    TargetWindow t_;
};

// Raised when a command reaches a window that is not registered, or a property the window does not have.
class CatalogueError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class WindowCatalogue {
public:
    // Adds a window (replacing one of the same name).
    static void Register(TargetWindow window);
    static void Unregister(std::string_view name);
    static bool IsRegistered(std::string_view name);
    // Any of the names registered.
    static bool AnyRegistered(const std::vector<std::string>& names);
    static const TargetWindow* Find(std::string_view name);
    static std::vector<std::string> Names();
    // Empties the catalogue, without the program's own registrations (tests register fakes after it).
    static void Reset();

    // The window's single instance; CatalogueError when not registered.
    static ui::Form& Window(std::string_view name);
    // Sets / reads a public property; CatalogueError for an unknown window or property.
    static void Let(std::string_view name, std::string_view prop, const rt::Value& value);
    static rt::Value Get(std::string_view name, std::string_view prop);
    // Shows the window modally and returns when it has closed.
    static void ShowModal(std::string_view name);
    // Shows the window without waiting (the few windows the program opens that way).
    static void Show(std::string_view name);
};

// Registers every window of the program that is built (RegisterWindows.cpp). The catalogue runs it on
// first use.
void RegisterWindows();

} // namespace shell
