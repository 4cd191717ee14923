/*
 * Holds one program-wide opener callback; OpenWindow tells the clerk when none is set or it
 * returns false.
 */
#include "accounts/Openers.h"

#include "platform/ui/Ui.h"

namespace accounts {

namespace {

WindowOpener& opener() {
    // Built on first use, so registration does not depend on static initialisation order.
    static WindowOpener o;
    return o;
}

} // namespace

void SetWindowOpener(WindowOpener o) {
    opener() = std::move(o);
}

void OpenWindow(const WindowRequest& request) {
    if (opener() && opener()(request)) return;
    ui::MsgBox("The window for this command (" + request.name + ") is not available in this version of the program.",
               ui::vbOKOnly | ui::vbInformation, "Message");
}

} // namespace accounts
