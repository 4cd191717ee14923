/*
 * Takes a claim off its transmittal in a fixed order of gates: an admission number, the user's
 * right, the modal validation window, then the confirmation. Each gate that fails returns false
 * before the database is touched. Only then do the two delete procedures and the claim's stamp run
 * together in one transaction. The other functions turn admission numbers into the stamped records
 * that the listing and the take-off both use.
 */
#include "transmittal/TakeOff.h"

#include <exception>

#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

namespace transmittal {

db::StampedRecord TransmittalClaim(const std::string& idNum) {
    return db::StampedRecord::ListedClaim(idNum, "transmittal");
}

std::vector<db::StampedRecord> TransmittalClaims(const std::vector<std::string>& ids) {
    std::vector<db::StampedRecord> claims;
    claims.reserve(ids.size());
    for (const std::string& id : ids)
        if (!rt::Trim(id).empty()) claims.push_back(TransmittalClaim(id));
    return claims;
}

void ReadTransmittalClaims(db::RecordStamps& stamps, const std::vector<std::string>& ids) {
    stamps.Read(app::Connection(), TransmittalClaims(ids));
}

bool MayTakeOffTransmittal() {
    return app::Shared().RightDeleteTransmittal;
}

bool TakeOffTransmittal(const TakeOffRequest& request) {
    const std::string id = rt::Trim(request.idNum);
    if (id.empty()) return false; // an entry row holds no claim
    if (!MayTakeOffTransmittal()) {
        ui::MsgBox("You have no right to take a claim off a transmittal.", ui::vbExclamation, "MESSAGE");
        return false;
    }
    // The remarks and the number must be in the validation window before Show, which returns only
    // once the window is closed; its outcome comes back through the shared UserValidated flag.
    auto& v = ui::Forms::Get<app::frmTransaction_UserValidation>();
    v.Remarks = request.remarks;
    v.txtIdnum.Text(id);
    v.Show(ui::vbModal);
    if (!app::Shared().UserValidated) return false;
    if (ui::MsgBox(request.question, ui::vbYesNo | request.icon, request.title) != ui::vbYes) return false;
    const std::string r = request.refiled ? "1" : "0";
    db::Connection& c = app::Connection();
    try {
        // The deletes and the stamp stand or fall together: an exception from one of them skips
        // Commit, and the catch below reports it and answers false.
        db::Transaction t(c);
        c.Execute("Medicare..Medic_DeleteTransmittal " + db::Quote(id) + ", " + r);
        c.Execute("Medicare..Medic_DeleteTransmittalLogs " + db::Quote(id) + "," +
                  db::Quote(rt::Trim(app::EmployeeCode())) + ", " + r);
        // Refused when the claim was put on (or taken off) a transmittal elsewhere since it was listed.
        if (request.stamps)
            request.stamps->Saved(c, TransmittalClaim(id));
        else
            db::RecordStamps::CountUp(c, TransmittalClaim(id));
        t.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical, "MESSAGE");
        return false;
    }
    return true;
}

} // namespace transmittal
