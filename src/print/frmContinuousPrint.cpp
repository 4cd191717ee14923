/*
 * Configures the shared batch window for computed claims and replaces how an unselected row is
 * labelled, looking the claim's print count up in the database each time.
 */
#include "print/frmContinuousPrint.h"

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace print {

frmContinuousPrint::frmContinuousPrint()
    : BatchPrintWindow({"frmContinuousPrint", "Continuous Printing", "Medicare..Medic_GetComputedClaims", ",",
                        kSelectedColor, true, false}) {}

bool frmContinuousPrint::CheckAlreadyPrinted() {
    const std::string idNum = rt::Trim(grdPrint.TextMatrix(grdPrint.Row(), kAdmission));
    db::Recordset rs = app::Connection().Open(
        "Select isnull(CountPrinting,0) CountPrinting from Medicare..tbMedActual where IDNum = " +
        db::Quote(idNum));
    // A claim with no row, or with a null count (read as 0), is reported as not printed.
    return !rs.IsEOF() && rt::Val(rs.Fields("CountPrinting").Text()) == 1;
}

std::string frmContinuousPrint::StateOfUnselected() {
    return CheckAlreadyPrinted() ? kPrinted : kUnselected;
}

} // namespace print
