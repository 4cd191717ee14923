// The save of the first-period entry window: what it refuses or asks about before anything is written,
// the copy of the window into the claim object, and the columns the claim object does not carry.
// Everything goes in one transaction, so a refused statement leaves the claim as it was before the button.
#include <string>

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "entry/common/ChargesGrid.h"
#include "entry/common/ClaimSave.h"
#include "entry/common/DoctorsGrid.h"
#include "entry/common/EntryChecks.h"
#include "entry/first/frmOldEntry.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"

namespace entry {

void frmOldEntry::cmdSave_Click() {
    if (!EntryFieldsValid()) return;
    common::ConfirmDefaultDischarge(*this);
    if (!common::WriteOrReport(*this, [this] { WriteClaim(false); })) return;
    ui::SetMousePointer(ui::vbDefault);
    isSaved = true;
    Unload();
}

// The save's and the print's checks; the member number is an SSS or GSIS number here and is not held to
// the PhilHealth number's form.
bool frmOldEntry::EntryFieldsValid() {
    if (!common::RecordFoundToSave(*this, recordFound_)) return false;
    const std::string age = rt::Trim(txtPatInfo(7).Text());
    if (const auto problem = common::AgeProblem(age)) return common::RefuseField("Age", age, *problem);
    for (int r = 1; r < geDx.Rows(); ++r) {
        const std::string code = rt::Trim(geDx.TextMatrix(r, 2));
        if (common::RefuseGridCell(geDx, r, 2, code, common::IcdCodeProblem(code))) return false;
    }
    // Amounts that are no amounts would be stored as 0, or as the number they begin with.
    const bool amounts =
        app::GridAmountsAreValid(geCharges, common::kFirstCategoryRow, common::kOutsideRow, common::kActualCol,
                                 common::kPatientCol) &&
        app::GridAmountsAreValid(geDoctors, 1, geDoctors.Rows() - 1, 3, 5) &&
        common::TypedAmountsNotNegative(*this) && common::FeesHaveTheirDoctors(*this);
    return amounts && common::RelationshipChosen(*this) && common::DoctorDatesValid(*this, app::kThreeRolesLayout) &&
           common::DoctorRowsValid(*this, app::kThreeRolesLayout) && EmployerComplete() &&
           common::DischargeAfterAdmission(*this) && common::HospitalClaimsWithinCharges(*this);
}

void frmOldEntry::LoadSaveInfo() {
    common::LoadSaveInfo(*this, common::kThreeRolesDoctorRows);
}

// Physicians 3 to 5, in their own slots (rows 7, 10 and 13 of five ranks of three).
void frmOldEntry::SavePhysician() {
    common::SavePhysician(*this, app::kThreeRolesLayout);
}

void frmOldEntry::WriteClaim(bool print) {
    common::WriteEntryClaim(*this, [this, print] { WriteColumns(print); });
}

// The columns the claim object does not carry, and the print's clerk.
void frmOldEntry::WriteColumns(bool print) {
    if (print) app::ClaimObject().RecordClaimUser(IdNum(), app::EmployeeCode());
    if (!print) common::WriteQualityObjective(*this);
    common::WriteCashMeds(*this);
    common::WriteIllnessCodeAndRVS(*this);
    // The category chosen before a print is the claim's as much as one chosen before a save.
    common::WriteTransmittalCategory(*this);
    // "Already Filed" clicked before the claim had a row: written now that the claim object made it.
    if (filedClicked_)
        app::Connection().Execute("Medicare..Medic_UpdatePatientFiledStatus " + db::Quote(IdNum()) + ", " +
                                  (chkFiled.Value() == ui::vbChecked ? "1" : "0"));
}

// ---- Footer remark and the statement of accounts ------------------------------------------------------------

std::string frmOldEntry::GetFooterRemarks(const std::string& idNum) {
    return common::GetFooterRemarks(*this, idNum);
}

void frmOldEntry::SaveFooterRemarks(const std::string& idNum, const std::string& remark) {
    common::SaveFooterRemarks(*this, idNum, remark);
}

void frmOldEntry::ReportFooterFailure() {
    common::ReportFooterFailure(*this);
}

void frmOldEntry::cmdCharges_Click() {
    common::cmdCharges_Click(*this);
}

} // namespace entry
