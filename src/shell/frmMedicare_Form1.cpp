// "Medicare Form 1 Entry": Claim Form 1 of the selected row's admission, shown without waiting. The window
// reads the admission from the shared hand-over when it loads; while it is open, the command only brings it
// to the front (it goes on showing the admission it loaded).
#include "app/AuditLog.h"
#include "app/Shared.h"
#include "platform/runtime/Text.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"

namespace shell {

void frmMedicare::mnuForm1_Click() {
    const std::string name = "frmForm1Entry";
    if (!WindowCatalogue::IsRegistered(name)) {
        NotAvailable(name);
        return;
    }
    // Already open: brought to the front only. It goes on with its own admission, so neither the
    // hand-over nor the audit trail may name another one.
    if (ui::Form& open = WindowCatalogue::Window(name); open.IsLoaded()) {
        WindowCatalogue::Show(name);
        return;
    }
    auto& s = app::Shared();
    const std::string idNum = GetIDNUM();
    s.Form1IdNum = idNum;
    s.Form1Key = idNum;
    app::InsertLog(app::EmployeeCode(), "Open PhilHealth Form1 Entry", rt::Trim(idNum));
    WindowCatalogue::Show(name);
}

} // namespace shell
