#include "app/WindowRequests.h"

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
    if (Opener() && Opener()(name, props, prepare)) return true;
    ui::MsgBox("The window for this command (" + name + ") is not available in this version of the program.",
               ui::vbOKOnly | ui::vbInformation, "Message");
    return false;
}

} // namespace app
