// The save of the middle-period entry window: its checks, the copy of the window into the claim object,
// the savers of the rows the claim object does not carry, and the single columns written by statement.
// Everything goes in one transaction, so a refused statement leaves the claim as it was before the button.
#include <exception>
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "entry/common/ClaimSave.h"
#include "entry/common/EntryChecks.h"
#include "entry/common/EntryHandlers.h"
#include "entry/common/EntryOpen.h"
#include "entry/middle/frmEntry.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/DoctorPayments.h"

namespace entry {

// ---- The Save button ----------------------------------------------------------------------------------

void frmEntry::cmdSave_Click() {
    if (!app::ValidatedWhenAsked("Save CF2")) return;
    if (!EntryFieldsValid()) return;
    common::ConfirmDefaultDischarge(*this);

    if (!common::WriteOrReport(*this, [this] { WriteClaim(); })) return;
    ui::SetMousePointer(ui::vbDefault);
    CloseWithoutPrompt = true;
    Unload();
}

// The checks the save and the print run before anything is written; the first refusal is told.
bool frmEntry::EntryFieldsValid() {
    // Neither a saved claim nor a record of the admission: the claim object has nothing to be saved under.
    if (!common::RecordFoundToSave(*this, recordFound_)) return false;
    ValidateConfinementDays();
    // Whole days only: "." would fail the write half-way, "12.5" would be stored cut to 12 after the
    // doctors' fees were multiplied by it.
    if (IsEntryValid && !common::WholeDays(txtDays.Text())) {
        IsEntryValid = false;
        InvalidEntryField = "(Confinement Days)";
    }
    if (!IsEntryValid) {
        ui::MsgBox("Unable to save. Please check " + InvalidEntryField + "!", ui::vbInformation, "MESSAGE");
        return false;
    }
    for (auto [box, field] : {std::pair<ui::TextBox*, const char*>{&txtPatInfo(7), "Age"},
                              std::pair<ui::TextBox*, const char*>{&txtMemNumber, "Philhealth #"}}) {
        const std::string text = rt::Trim(box->Text());
        const auto problem = box == &txtMemNumber ? common::PhilHealthNumberProblem(text) : common::AgeProblem(text);
        if (problem) return common::RefuseField(field, text, *problem);
    }
    for (int r = 1; r < geDx.Rows(); ++r) {
        const std::string code = rt::Trim(geDx.TextMatrix(r, 2));
        if (common::RefuseGridCell(geDx, r, 2, code, common::IcdCodeProblem(code))) return false;
    }
    if (!common::RelationshipChosen(*this)) return false;
    if (!common::DoctorRowsValid(*this)) return false;
    if (!EmployerComplete()) return false;
    if (!common::DischargeAfterAdmission(*this)) return false;
    if (!ChargesAreValid()) return false;
    if (!DoctorDatesValid()) return false;
    return true;
}

void frmEntry::ReportFooterFailure() {
    common::ReportFooterFailure(*this);
}

// ---- The window into the claim object -------------------------------------------------------------------

void frmEntry::LoadSaveInfo() {
    common::LoadSaveInfo(*this);
}

// ---- Every write, in one transaction ------------------------------------------------------------------------

void frmEntry::WriteClaim(const std::function<void()>& also) {
    common::WriteEntryClaim(*this, [&] {
        WriteSingleColumns();
        if (also) also();
    });
}

// The columns the claim object does not carry.
void frmEntry::WriteSingleColumns() {
    app::SharedState& s = app::Shared();
    db::Connection& c = app::Connection();
    const std::string id = db::Quote(IdNum());
    const std::string where = " where IDNum = " + id;

    common::WriteQualityObjective(*this);
    common::WriteCashMeds(*this);
    common::WriteIllnessCodeAndRVS(*this);
    // Never an empty package: the list's choice, else the package the claim already had (one the lists no
    // longer offer), else "1", no package.
    std::string package = rt::Trim(cmbPackageID.Text());
    if (package.empty()) package = packageId_.empty() ? std::string("1") : packageId_;
    c.Execute("Update Medicare..tbMedActual set PackageID = " + db::Quote(package) + where);
    packageId_ = package;
    common::WriteRefiledMark(*this);
    if (s.IsAllowEditPatientDays)
        c.Execute("Update Medicare..tbMedPatient set PatientDays = " + db::Quote(rt::Trim(txtDays.Text())) +
                  where);
    common::WriteTransmittalCategory(*this);
}

} // namespace entry
