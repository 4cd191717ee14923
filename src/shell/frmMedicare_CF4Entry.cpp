// The main window's "CF4 Entry": the suite's Claim Form 4 entry window of the selected row's admission.
#include <memory>

#include "app/Shared.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "shell/frmMedicare.h"

namespace shell {

// The admission is the selected row's of the list in view; with none (or an empty admission cell) nothing
// opens, rather than the admission an earlier command left behind. The window stays open beside this one.
void frmMedicare::mnuCF4Entry_Click() {
    const auto [idNum, patientName] = SelectedAdmission();
    if (idNum.empty()) return;
    WorkIdNum = idNum;
    suite::CurrentUser& user = *app::Shared().CurrentUser;
    std::unique_ptr<suite::clsCF4> cf4 = user.ORVANEClasses().clsCF4();
    cf4->IdNum = WorkIdNum;
    cf4->StationID = "PHIC";
    cf4->Title = "CF4 Entries - " + rt::Trim(WorkIdNum) + " " + rt::Trim(patientName);
    cf4->EmployeeCode = user.EmployeeCode();
    cf4->nonmodal = true;
    cf4->showEntry();
}

} // namespace shell
