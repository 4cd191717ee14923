// The charges page and the button bar's package lists of "Medicare Data Entry": the entry windows' shared
// charges grid over this window's controls of the same names.
#include <string>

#include "entry/acr/frmEntryACR.h"
#include "entry/common/ChargesGrid.h"

namespace entry {

// A charge below zero, or a hospital claim above its actual charges, goes back to what the cell held.
void frmEntryACR::geCharges_ValidateCell(int&) {
    common::AmountCellRefused(geCharges, common::kActualCol, common::kPatientCol, common::kHospitalCol,
                              common::kActualCol);
}

void frmEntryACR::geCharges_AfterEdit() {
    common::geCharges_AfterEdit(*this);
}

void frmEntryACR::cmbPackage_Change(int Index) {
    common::cmbPackage_Change(*this, Index);
}

void frmEntryACR::cmbPackage_Click(int Index) {
    common::cmbPackage_Click(*this, Index);
}

void frmEntryACR::LoadFirstCaseRatePackages() {
    common::LoadFirstCaseRatePackages(*this);
}

void frmEntryACR::LoadSecondCaseRatePackages() {
    common::LoadSecondCaseRatePackages(*this);
}

void frmEntryACR::SelectFirstCaseRatePackage(const std::string& code) {
    common::SelectFirstCaseRatePackage(*this, code);
}

void frmEntryACR::SelectSecondCaseRatePackage(const std::string& code) {
    common::SelectSecondCaseRatePackage(*this, code);
}

void frmEntryACR::SelectChosenCaseRatePackages(bool first, bool second) {
    if (!first && !second) return;
    auto rs = app::Connection().Open(
        "Select isnull(PackageID,'') PackageID, isnull(PackageIDSecondary,'') PackageIDSecondary From "
        "Medicare..tbMedActual Where IDNum = " +
        db::Quote(rt::Trim(IdNum())));
    if (rs.IsEOF()) return;
    const std::string ids[] = {rt::Trim(rs.Fields("PackageID").Text()),
                               rt::Trim(rs.Fields("PackageIDSecondary").Text())};
    const bool wanted[] = {first, second};
    for (int i = 0; i <= 1; ++i)
        if (wanted[i] && !ids[i].empty() && ids[i] != common::kNoPackage)
            common::SelectCaseRatePackageByID(*this, i, ids[i]);
}

void frmEntryACR::cmdCharges_Click() {
    common::cmdCharges_Click(*this);
}

bool frmEntryACR::AmountsAreValid() {
    return common::AmountsAreValid(*this);
}

void frmEntryACR::txtTotalDrugs_Validate(bool& Cancel) {
    common::txtTotalDrugs_Validate(*this, Cancel);
}

void frmEntryACR::txtTotalLab_Validate(bool& Cancel) {
    common::txtTotalLab_Validate(*this, Cancel);
}

void frmEntryACR::InitChargesGrid() {
    common::InitChargesGrid(*this);
}

void frmEntryACR::LoadComputedCharges() {
    common::LoadComputedCharges(*this);
}

void frmEntryACR::LoadSavedCharges() {
    common::LoadSavedCharges(*this);
}

} // namespace entry
