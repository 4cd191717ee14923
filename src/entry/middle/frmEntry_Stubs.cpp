// The doctors page, the charges page with its package box, the print panel and the on-line check, as far
// as the rest of the window needs them until each region has its own file: the doctors' rows and the
// footer remark go through the entry windows' shared code, the package lists and the print panel do
// nothing yet.
#include <string>

#include "entry/common/ChargesGrid.h"
#include "entry/common/ClaimSave.h"
#include "entry/common/DoctorsGrid.h"
#include "entry/middle/frmEntry.h"

namespace entry {

// ---- Doctors ---------------------------------------------------------------------------------------------

void frmEntry::DoctorsGrid_Init() {
    // The prefix picks the shared function; the bare name would find this member, which takes no
    // argument.
    common::DoctorsGrid_Init(*this);
}
void frmEntry::LoadDoctorInfo() {
    common::LoadDoctorInfo(*this);
}
void frmEntry::LoadCardiologistInfo() {
    common::LoadCardiologistInfo(*this);
}
void frmEntry::LoadSavedDoctors() {
    common::LoadSavedDoctors(*this);
}
void frmEntry::PlaceRecordedDoctors(bool outPatient) {
    common::PlaceRecordedDoctors(*this, outPatient);
}
void frmEntry::PlaceAttendingDoctor() {
    common::PlaceAttendingDoctor(*this);
}
void frmEntry::SavePhysician() {
    common::SavePhysician(*this);
}
void frmEntry::SaveCardiologist() {
    common::SaveCardiologist(*this);
}
// The last check of EntryFieldsValid; false stops the save or print before the transaction begins.
bool frmEntry::DoctorDatesValid() {
    return common::DoctorDatesValid(*this);
}
void frmEntry::geDoctors_KeyPress(int& /*KeyAscii*/) {}
void frmEntry::geDoctors_ValidateCell(int& /*unused*/) {}
void frmEntry::geDoctors_LookUp() {}
void frmEntry::geDoctors_AfterEdit() {}
void frmEntry::cmdOrder_Click() {}
void frmEntry::cmdServicesEntry_Click() {}
void frmEntry::WireDoctors() {}

// ---- Charges and the benefit package ------------------------------------------------------------------------

void frmEntry::InitChargesGrid() {
    common::InitChargesGrid(*this);
}
// Fills columns 1 to 3 from the claim's charges when LoadCharges succeeds, otherwise from its
// computation, then totals them. Both sources must keep the same row order: room and board, drugs,
// others, OR.
void frmEntry::LoadSavedCharges() {
    auto& claim = app::ClaimObject();
    auto& charges = claim.Amounts.Charges;
    auto& computation = claim.Amounts.Computation;
    // Writes one column downwards from row 1. The position in the list decides the row, so the
    // second amount lands in row 2; r starts again at 1 on each call.
    auto column = [this](int c, std::initializer_list<rt::Money> cells) {
        int r = 1;
        for (const rt::Money& v : cells)
            geCharges.TextMatrix(r++, c, common::ChargeAmount(v));
    };
    // The amounts are read only after LoadCharges has returned true for this claim.
    if (charges.LoadCharges(IdNum())) {
        column(1, {charges.ActualRoomBoard, charges.ActualDrug, charges.ActualOthers, charges.ActualOR,
                   charges.ActualOutside});
        column(2, {charges.HospitalClaimRoomBoard, charges.HospitalClaimDrug, charges.HospitalClaimOthers,
                   charges.HospitalClaimOR, charges.HospitalClaimOutside});
        column(3, {charges.PatientClaimRoomBoard, charges.PatientClaimDrug, charges.PatientClaimOthers,
                   charges.PatientClaimOR, charges.PatientClaimOutside});
    } else {
        // This branch has four amounts per column, without the outside charges, so it stops at row
        // 4 and leaves row 5 as it was.
        for (int r = 1; r <= 4; ++r) {
            const double cells[3][4] = {{computation.ActualRoomBoard, computation.ActualDrug,
                                         computation.ActualOthers, computation.ActualOR},
                                        {computation.InsurerRoomBoard, computation.InsurerDrug,
                                         computation.InsurerOthers, computation.InsurerOR},
                                        {computation.PatientRoomBoard, computation.PatientDrug,
                                         computation.PatientOthers, computation.PatientOR}};
            // Grid rows and columns count from 1 here and the table from 0, hence the two
            // subtractions: column 2, row 3 takes cells[1][2], the insurer's share of the others.
            for (int c = 1; c <= 3; ++c)
                geCharges.TextMatrix(r, c, common::ChargeAmount(cells[c - 1][r - 1]));
        }
    }
    // The totals come after either branch, once the cells they depend on are in place.
    for (int c = 1; c <= 3; ++c)
        geCharges.TotalColumn(c, 6, c);
}
void frmEntry::LoadComputedCharges() {
    common::LoadComputedCharges(*this);
}
void frmEntry::geCharges_ValidateCell(int& /*unused*/) {}
void frmEntry::geCharges_AfterEdit() {}
// OpenClaim calls this before SelectBenefitPackage, and cmbPackage_Click after the claim is
// loaded. While cmbPackageID is blank, WriteSingleColumns stores the package read at opening, or
// "1" if there is none.
void frmEntry::LoadBenefitPackages() {}
void frmEntry::SelectBenefitPackage(const std::string& /*packageId*/) {}
void frmEntry::cmbPackage_Click() {}
void frmEntry::cmdCharges_Click() {}
std::string frmEntry::GetFooterRemarks(const std::string& idNum) {
    return common::GetFooterRemarks(*this, idNum);
}
void frmEntry::SaveFooterRemarks(const std::string& idNum, const std::string& remark) {
    common::SaveFooterRemarks(*this, idNum, remark);
}
// Accepts whatever the grid holds, so EntryFieldsValid goes straight on to DoctorDatesValid.
bool frmEntry::ChargesAreValid() {
    return true;
}
void frmEntry::WireCharges() {}

// ---- Printing and the on-line check -----------------------------------------------------------------------------

print::ClaimForm2PrintFunction& frmEntry::ClaimForm2Printer = print::ClaimForm2Printer();
void frmEntry::cmdPrintClaim_Click() {}
void frmEntry::cmdPrint_Click() {}
void frmEntry::Command3_Click() {}
// The same answer whatever the print panel shows.
int frmEntry::PrintType() const {
    return 3;
}
void frmEntry::WirePrint() {}
void frmEntry::cmdChkMDR_Click() {}
void frmEntry::WireOnline() {}

} // namespace entry
