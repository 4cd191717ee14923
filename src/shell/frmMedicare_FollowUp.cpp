// The main window's commands that follow a claim after its transmittal: the insurer's received date, the
// return to the hospital, the underpayment reason and the claim's status.
#include "app/Queries.h"
#include "app/QueriesFollowUp.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "shell/frmMedicare.h"

namespace shell {

namespace {
// The text of a column of the grid's current row; "" when the grid has no data row or no such column.
std::string SelectedCell(ui::ListGrid& g, int col) {
    if (g.Row() < g.FixedRows() || g.Row() >= g.Rows() || col >= g.Cols()) return {};
    return g.TextMatrix(g.Row(), col);
}
} // namespace

// The Posted list's claim, only while that list is shown: the other lists hold claims not yet transmitted,
// and a date must never go to a claim the clerk does not see.
void frmMedicare::mnuPHICReceived_Click() {
    if (ssTabMed.Tab() != 4) return;
    const std::string idNum = SelectedCell(flexMSHList(4), 4);
    if (idNum.empty()) {
        AskForARow();
        return;
    }
    OpenWindow("frmPHICReceived", {{"IdNum", idNum}});
}

// A claim of the Computed or Posted list, once it was transmitted.
void frmMedicare::mnuRTHClaims_Click() {
    const int tab = ssTabMed.Tab();
    if (tab != 3 && tab != 4) {
        SayWhereItWorks("Returned to Hospital Claims", "Computed or Posted list, once transmitted");
        return;
    }
    const std::string idNum = SelectedCell(flexMSHList(tab), tab == 3 ? 1 : 4);
    if (idNum.empty()) {
        AskForARow();
        return;
    }
    if (!app::IsTransmitted(rt::Trim(idNum))) {
        ui::MsgBox("Patient claim was not yet transmitted!", ui::vbOKOnly);
        return;
    }
    OpenWindow("frmDeferredClaims", {{"IdNum", idNum}});
}

// "&Reason for Underpayment" and "Patient Claims Status": a Posted claim that is not a direct filer's. A row
// without an admission opens nothing: the clerk is asked for one.
void frmMedicare::mnuReason_Click(bool statusOnly) {
    if (ssTabMed.Tab() != 4) {
        SayWhereItWorks(statusOnly ? "Patient Claims Status" : "Reason for Underpayment", "Posted list");
        return;
    }
    const std::string idNum = rt::Trim(SelectedCell(flexMSHList(4), 4));
    if (idNum.empty()) {
        AskForARow();
        return;
    }
    if (idNum.back() == 'D') {
        ui::MsgBox("You can't post reason for direct filers.", ui::vbOKOnly);
        return;
    }
    OpenWindow(statusOnly ? "frmClaimsStatus" : "frmReason", {{"IdNum", idNum}});
}

} // namespace shell
