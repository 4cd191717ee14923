// The three grids of the first-period entry window over the entry windows' shared grids: the diagnosis
// grid's typing, the charges grid's patient claims and totals, and the doctors grid in five ranks of
// physician, surgeon and anesthesiologist.
#include <string>

#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "entry/common/ChargesGrid.h"
#include "entry/common/DiagnosisGrid.h"
#include "entry/common/DoctorsGrid.h"
#include "entry/common/EntryChecks.h"
#include "entry/first/frmOldEntry.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"

namespace entry {

// ---- Diagnoses ---------------------------------------------------------------------------------------------

// Enter on a code typed into a row without a diagnosis brings the code's description; a code the ICD-10
// search does not accept changes nothing.
void frmOldEntry::geDx_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13 || geDx.Col() != 2) return;
    const int r = geDx.Row();
    if (!rt::Trim(geDx.TextMatrix(r, 1)).empty() || rt::Trim(geDx.TextMatrix(r, 2)).empty()) return;
    auto& icd = *app::Shared().ICDSearch;
    if (icd.ValidateICDCode(rt::UCase(geDx.TextMatrix(r, 2)), "Diagnosis", &app::Connection()))
        geDx.TextMatrix(r, 1, icd.clsICD.Description);
}

// A code longer than the column takes goes back to what the cell held.
void frmOldEntry::geDx_ValidateCell(int& /*unused*/) {
    common::DiagnosisCellRefused(*this);
}

// ---- Charges -----------------------------------------------------------------------------------------------

void frmOldEntry::geCharges_AfterEdit() {
    common::geCharges_AfterEdit(*this);
}

// ---- Doctors -----------------------------------------------------------------------------------------------

void frmOldEntry::DoctorsGrid_Init() {
    common::DoctorsGrid_Init(*this, app::kThreeRolesLayout);
}

// Enter on a code fills the doctor (the picker opens for a code the file does not know); the fees are the
// clerk's, except at the hospital that keeps the actual fee the sum of the two shares.
void frmOldEntry::geDoctors_KeyPress(int& KeyAscii) {
    if (common::TypedOnRowWithoutDoctor(*this, KeyAscii)) return;
    if (KeyAscii != 13) return;
    const int col = geDoctors.Col();
    if (col == 1) {
        common::DoctorCodeKeyPress(*this, KeyAscii);
        return;
    }
    if ((col == 4 || col == 5) && app::profile::SumsDoctorShares()) {
        const int r = geDoctors.Row();
        geDoctors.TextMatrix(r, 3,
                             common::FeeText(rt::AmountOrZero(geDoctors.TextMatrix(r, 4)) +
                                             rt::AmountOrZero(geDoctors.TextMatrix(r, 5))));
    }
}

void frmOldEntry::geDoctors_ValidateCell(int& unused) {
    common::DoctorCodeValidateCell(*this, unused);
}

// The order window reads this grid, and its rows move, by the grid's own five ranks of three.
void frmOldEntry::cmdOrder_Click() {
    common::cmdOrder_Click(*this, app::kThreeRolesLayout);
}

} // namespace entry
