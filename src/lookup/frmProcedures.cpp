#include "lookup/frmProcedures.h"

namespace lookup {

frmProcedures::frmProcedures() : ui::Form("frmProcedures") {
    Caption("Procedures from Medical Records");
    cdmClose.Caption("&Close");
    cdmClose.Cancel(true);
    cdmClose.Click = [this] { cdmClose_Click(); };
}

} // namespace lookup
