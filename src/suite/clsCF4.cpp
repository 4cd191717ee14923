/*
 * Finds or prepares the entry window for an admission and shows it, keeping one window per
 * admission number.
 */
#include "suite/clsCF4.h"

#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "suite/frmCF4Entry.h"

namespace suite {

std::unique_ptr<suite::clsCF4> SuiteClasses::clsCF4() const {
    // The owner's connection goes first, then that of OrvaneUser; with neither, the object gets a
    // null connection.
    CurrentUser* user = owner_ ? owner_ : OrvaneUser;
    return std::make_unique<suite::clsCF4>(user ? user->SharedConnection() : nullptr);
}

void clsCF4::showEntry() {
    const std::string idNum = rt::Trim(IdNum);
    if (idNum.empty()) return;
    frmCF4Entry* window = nullptr;
    // Numbers are compared without regard to case, so "ab1" and "AB1" share one window. A window
    // found here keeps its title and its unsaved texts.
    for (frmCF4Entry* w : ui::Forms::All<frmCF4Entry>())
        if (w->IsLoaded() && rt::UCase(w->IdNum()) == rt::UCase(idNum)) window = w;
    if (!window) {
        // A closed window is used again before another is made.
        for (frmCF4Entry* w : ui::Forms::All<frmCF4Entry>())
            if (!window && !w->IsLoaded()) window = w;
        if (!window) window = &ui::Forms::New<frmCF4Entry>();
        // Must come before Show, because loading the window reads what Prepare stores.
        window->Prepare(conn_, idNum, StationID, EmployeeCode, Title);
        // The window chosen is not loaded yet, so only the others count: with two open it gets
        // place 2.
        int open = 0;
        for (frmCF4Entry* w : ui::Forms::All<frmCF4Entry>())
            if (w->IsLoaded()) ++open;
        window->Cascade(open);
    }
    window->Show(nonmodal ? ui::vbModeless : ui::vbModal);
}

} // namespace suite
