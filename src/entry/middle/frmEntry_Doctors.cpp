// The doctors grid geDoctors of "Medicare Data Entry": the entry windows' shared doctors grid over this
// window's controls of the same names, with this generation's places for the admission's listed doctors
// and the cardiologists proposed to a claim that has none saved.
#include <string>

#include "entry/common/DoctorsGrid.h"
#include "entry/common/EntryChecks.h"
#include "entry/common/EntryHandlers.h"
#include "entry/middle/frmEntry.h"

namespace entry {

void frmEntry::WireDoctors() {
    geDoctors.KeyPress = [this](int& k) { geDoctors_KeyPress(k); };
    geDoctors.ValidateCell = [this](int& a) { geDoctors_ValidateCell(a); };
    geDoctors.LookUp = [this] { geDoctors_LookUp(); };
    cmdOrder.Click = [this] { cmdOrder_Click(); };
    cmdServicesEntry.Click = [this] { cmdServicesEntry_Click(); };
}

void frmEntry::DoctorsGrid_Init() {
    common::DoctorsGrid_Init(*this);
}

void frmEntry::LoadCardiologistInfo() {
    common::LoadCardiologistInfo(*this, common::kMiddlePlaces, &proposedCardiologists_);
}

void frmEntry::LoadSavedDoctors() {
    // A claim opened anew has proposed nothing yet: only its own loader proposes.
    proposedCardiologists_.Clear();
    common::LoadSavedDoctors(*this);
}

void frmEntry::PlaceRecordedDoctors(bool outPatient) {
    proposedCardiologists_.Clear();
    common::PlaceRecordedDoctors(*this, outPatient);
}

void frmEntry::PlaceAttendingDoctor() {
    common::PlaceAttendingDoctor(*this);
}

void frmEntry::SavePhysician() {
    common::SavePhysician(*this);
}

void frmEntry::SaveCardiologist() {
    common::SaveCardiologist(*this, proposedCardiologists_.declined);
}

bool frmEntry::DoctorDatesValid() {
    if (!common::DoctorDatesValid(*this)) return false;
    common::ConfirmProposedDoctors(*this, proposedCardiologists_);
    return true;
}

void frmEntry::geDoctors_KeyPress(int& KeyAscii) {
    common::DoctorCodeKeyPress(*this, KeyAscii);
}

void frmEntry::geDoctors_ValidateCell(int& unused) {
    common::DoctorCodeValidateCell(*this, unused);
}

void frmEntry::geDoctors_LookUp() {
    common::geDoctors_LookUp(*this);
}

void frmEntry::cmdOrder_Click() {
    common::cmdOrder_Click(*this);
}

void frmEntry::cmdServicesEntry_Click() {
    common::cmdServicesEntry_Click(*this);
}

} // namespace entry
