// Loading a claim into the first-period entry window: the saved claim through the claim object, or, when
// none is saved yet, the admission or the out-patient registration through the patient component, with
// what the claims side already holds for the number (computation, relationship, RVS code, doctors).
#include <string>

#include "app/Components.h"
#include "app/FirstPeriodProfile.h"
#include "app/HospitalProfile.h"
#include "entry/common/ChargesGrid.h"
#include "entry/common/DoctorsGrid.h"
#include "entry/common/EntryLoad.h"
#include "entry/first/frmOldEntry.h"
#include "suite/Components.h"

namespace entry {

void frmOldEntry::LoadInfo(const std::string& idNum) {
    recordFound_ = common::ClaimRecord::Unread;
    common::LoadClaimOrRecord(
        *this, idNum, common::kNoPackage, [this](bool outPatient) { PreparePickers(outPatient); },
        [this](bool outPatient) {
            recordFound_ = common::ClaimRecord::Found;
            dischargeByDefault_ = common::ShowSavedClaim(*this, app::ClaimObject(), outPatient);
        },
        [this](bool outPatient) {
            const suite::PatientRecord* record = common::OpenPatientRecord(IdNum(), outPatient);
            if (!record) {
                recordFound_ = common::ClaimRecord::NotFound;
                return;
            }
            recordFound_ = common::ClaimRecord::Found;
            dischargeByDefault_ = common::ShowRecordClaim(*this, *record, outPatient);
        });
    dischargeDefaultDay_ = dtpDcr.Value().DatePart();
    MemberLoaded(txtMemNumber.Text());
}

// An out-patient's visit stays open to the clerk; an in-patient's dates are the admission record's, with
// the discharge time open (and stored) at the hospitals that correct it here.
void frmOldEntry::PreparePickers(bool outPatient) {
    dtpAdm.Enabled(outPatient);
    dtpDcr.Enabled(outPatient);
    dpAdmTime.Enabled(outPatient);
    dpDcrTime.Enabled(app::profile::EditsFirstPeriodDischargeTime());
}

// ---- The grids of a saved claim ------------------------------------------------------------------------

void frmOldEntry::LoadSavedCharges() {
    common::LoadSavedCharges(*this);
}

void frmOldEntry::LoadComputedCharges() {
    common::LoadComputedCharges(*this);
}

void frmOldEntry::LoadSavedDoctors() {
    common::LoadSavedDoctors(*this, app::kThreeRolesLayout);
}

// A new claim's doctors: the admission's listed doctors in the rows of their role and rank; an in-patient
// without any gets the admission's attending doctor as its first physician.
void frmOldEntry::PlaceRecordedDoctors(bool outPatient) {
    common::ConnectDoctorRecord();
    const bool listed = common::LoadDoctorInfo(
        *this, outPatient ? common::kThreeRolesOutPatientPlaces : common::kThreeRolesPlaces, outPatient);
    if (!listed && !outPatient) common::PlaceAttendingDoctor(*this);
}

} // namespace entry
