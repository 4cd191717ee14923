// The doctors grid geDoctors of "Medicare Data Entry": the entry windows' shared doctors grid over this
// window's controls of the same names, and the wiring of both grids of the window.
#include <string>

#include "entry/acr/frmEntryACR.h"
#include "entry/common/DoctorsGrid.h"
#include "entry/common/EntryChecks.h"

namespace entry {

void frmEntryACR::DoctorsGrid_Init() {
    common::DoctorsGrid_Init(*this);
}

void frmEntryACR::LoadDoctorInfo() {
    common::LoadDoctorInfo(*this);
}

void frmEntryACR::LoadCardiologistInfo() {
    common::LoadCardiologistInfo(*this);
}

void frmEntryACR::SavePhysician() {
    common::SavePhysician(*this);
}

void frmEntryACR::SaveCardiologist() {
    common::SaveCardiologist(*this);
}

void frmEntryACR::geDoctors_KeyPress(int& KeyAscii) {
    const bool enter = KeyAscii == 13;
    // A fee below zero or an insurer's share above the fee goes back before the shares are worked out.
    if (enter && common::AmountCellRefused(geDoctors, 3, 5, 4, 3)) return;
    common::geDoctors_KeyPress(*this, KeyAscii);
    // A code still unknown after its look-up (the picker closed without a choice) is not kept.
    if (enter) common::DoctorCellRefused(*this);
}

void frmEntryACR::geDoctors_ValidateCell(int& a0) {
    if (common::AmountCellRefused(geDoctors, 3, 5, 4, 3)) return;
    common::geDoctors_ValidateCell(*this, a0);
    common::DoctorCellRefused(*this);
}

void frmEntryACR::geDoctors_LookUp() {
    common::geDoctors_LookUp(*this);
}

void frmEntryACR::cmdOrder_Click() {
    common::cmdOrder_Click(*this);
}

void frmEntryACR::LoadSavedDoctors() {
    common::LoadSavedDoctors(*this);
}

void frmEntryACR::PlaceRecordedDoctors(bool outPatient) {
    common::PlaceRecordedDoctors(*this, outPatient);
}

void frmEntryACR::PlaceAttendingDoctor() {
    common::PlaceAttendingDoctor(*this);
}

bool frmEntryACR::DoctorDatesValid() {
    return common::DoctorDatesValid(*this);
}

void frmEntryACR::WireDiagnosisAndDoctors() {
    geDx.KeyPress = [this](int& k) { geDx_KeyPress(k); };
    geDx.ValidateCell = [this](int& a) { geDx_ValidateCell(a); };
    geDx.EnterCell = [this] { geDx_EnterCell(); };
    geDx.Click = [this] { geDx_Click(); };
    geDoctors.KeyPress = [this](int& k) { geDoctors_KeyPress(k); };
    geDoctors.ValidateCell = [this](int& a) { geDoctors_ValidateCell(a); };
    geDoctors.LookUp = [this] { geDoctors_LookUp(); };
    cmdOrder.Click = [this] { cmdOrder_Click(); };
}

} // namespace entry
