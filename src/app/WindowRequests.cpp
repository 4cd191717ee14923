#include "app/WindowRequests.h"

#include <stdexcept>

namespace app {

namespace {
WindowOpener& Opener() {
    static WindowOpener opener;
    return opener;
}
} // namespace

void SetWindowOpener(WindowOpener opener) {
    Opener() = std::move(opener);
}

bool ShowWindowByName(const std::string& name, const WindowProperties& props,
                      const std::function<void(ui::Form&)>& prepare) {
    try {
        if (Opener() && Opener()(name, props, prepare)) return true;
    } catch (const ui::Error& e) {
        // A window of that name that does not take these properties is not the one asked for.
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical, "Message");
        return false;
    } catch (const std::logic_error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical, "Message");
        return false;
    }
    ui::MsgBox("The window for this command (" + name + ") is not available in this version of the program.",
               ui::vbOKOnly | ui::vbInformation, "Message");
    return false;
}

} // namespace app
