#include "rates/frmManualComputation.h"

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"

namespace rates {

frmManualComputation::frmManualComputation() : ui::Form("frmManualComputation") {
    Caption("Manual Computation");
    cmdClose.Caption("&Close");
    cmdClose.Click = [this] { Unload(); };
}

void frmManualComputation::Form_Load() {
    lblPackage.Caption(Package);
    lblPackageAmount.Caption(rt::Format(PackageAmount, "###,###,##0.00"));
}

bool frmManualComputation::Allocate(const std::string& revenueID, const std::string& itemID, double amount) {
    db::Connection& c = app::Connection();
    const std::string id = db::Quote(rt::Trim(IdNum));
    db::Recordset rs = c.Open("Select isnull(sum(PHICAmount),0) as Allocated from medicare..tbmedsoa where IDNum = " + id);
    const rt::Money allocated = rs.IsEOF() ? rt::Money() : rt::CCur(rs.Fields("Allocated"));
    if ((allocated + rt::Money::FromDouble(amount)) > rt::Money::FromDouble(PackageAmount)) {
        ui::MsgBox("Insufficient allocatable amount!", ui::vbOKOnly | ui::vbExclamation);
        return false;
    }
    c.Execute("Insert into medicare..tbmedsoa (RevenueID, PHICAmount, IDNum, ItemID, TransDate, UserID) values (" +
              db::Quote(revenueID) + ", " + rt::PlainNumber(amount) + ", " + id + ", " + db::Quote(itemID) +
              ", getdate(), " + db::Quote(app::EmployeeCode()) + ")");
    return true;
}

} // namespace rates
