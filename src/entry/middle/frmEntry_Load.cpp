// Loading a claim into the middle-period entry window: the saved claim through the claim object, or, when
// none is saved yet, the admission or the out-patient registration through the patient component, with
// what the claims side already holds for the number (computation, relationship, RVS code, doctors).
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "entry/common/ChargesGrid.h"
#include "entry/common/DiagnosisGrid.h"
#include "entry/common/EntryLoad.h"
#include "entry/middle/frmEntry.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"

namespace entry {

namespace {

using app::ClaimObject;

using common::SetPicker;

} // namespace

int frmEntry::LoadPatientDays(const std::string& idNum) {
    return app::GetPatientDays(idNum);
}

// ---- The frame: choice of path ------------------------------------------------------------------------

void frmEntry::LoadInfo(const std::string& idNum) {
    recordFound_ = common::ClaimRecord::Unread;
    common::LoadClaimOrRecord(
        *this, idNum, cmbPackageID.Text(), [this](bool outPatient) { PreparePickers(outPatient); },
        [this](bool outPatient) {
            recordFound_ = common::ClaimRecord::Found;
            LoadSavedClaim(outPatient);
        },
        [this](bool outPatient) { StartFromRecord(outPatient); });
    MemberLoaded(txtMemNumber.Text());
}

void frmEntry::PreparePickers(bool outPatient) {
    if (outPatient) {
        dtpAdm.Enabled(true);
        dpAdmTime.Enabled(true);
        dtpDcr.Enabled(true);
        dpDcrTime.Enabled(app::profile::EditsOutPatientDischargeTime());
    } else {
        dtpAdm.Enabled(false);
        dpAdmTime.Enabled(app::profile::EditsAdmissionTime());
        const bool discharge = app::profile::EditsInPatientDischarge();
        dtpDcr.Enabled(discharge);
        dpDcrTime.Enabled(discharge);
    }
}

// ---- A saved claim ------------------------------------------------------------------------------------

void frmEntry::LoadSavedClaim(bool outPatient) {
    dischargeByDefault_ = common::ShowSavedClaim(*this, ClaimObject(), outPatient);
    dischargeDefaultDay_ = dtpDcr.Value().DatePart();
}

// Every saved diagnosis, whatever the kind of case: the save writes the grid back over the claim's lines,
// so a diagnosis left out here would be erased by the next save. The grid grows to hold them all.
void frmEntry::LoadSavedDiagnoses() {
    common::LoadSavedDiagnoses(*this, ClaimObject().History.Diagnoses.Count());
}

// ---- No saved claim: the admission or the out-patient registration ----------------------------------------

void frmEntry::StartFromRecord(bool outPatient) {
    const suite::PatientRecord* record = common::OpenPatientRecord(IdNum(), outPatient);
    if (!record) {
        recordFound_ = common::ClaimRecord::NotFound;
        return;
    }
    recordFound_ = common::ClaimRecord::Found;
    dischargeByDefault_ = common::ShowRecordClaim(*this, *record, outPatient);
    dischargeDefaultDay_ = dtpDcr.Value().DatePart();
    // An ER visit's discharge time is its record's.
    if (outPatient && !app::GetERTag(IdNum()).empty())
        SetPicker(dpDcrTime, rt::Format(record->DischargeDate, "HH:MM:SS"));
}

} // namespace entry
