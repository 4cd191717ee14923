// The charges page and the benefit package of "Medicare Data Entry": the entry windows' shared charges
// grid over this window's controls of the same names, with this generation's one package list, and the
// footer remark.
#include <initializer_list>
#include <string>

#include "app/Utilities.h"
#include "entry/common/ChargesGrid.h"
#include "entry/common/ClaimSave.h"
#include "entry/middle/frmEntry.h"

namespace entry {

void frmEntry::WireCharges() {
    geCharges.AfterEdit = [this] { geCharges_AfterEdit(); };
    common::WireChargesGrid(*this);
    cmbPackage.Change = [this] { cmbPackage_Change(); };
    cmbPackage.Click = [this] { cmbPackage_Click(); };
    cmdCharges.Click = [this] { cmdCharges_Click(); };
}

void frmEntry::InitChargesGrid() {
    common::InitChargesGrid(*this);
}

void frmEntry::LoadSavedCharges() {
    common::LoadSavedCharges(*this);
}

void frmEntry::LoadComputedCharges() {
    common::LoadComputedCharges(*this);
}

void frmEntry::geCharges_AfterEdit() {
    common::geCharges_AfterEdit(*this);
}

void frmEntry::LoadBenefitPackages() {
    common::LoadBenefitPackages(*this);
}

void frmEntry::SelectBenefitPackage(const std::string& packageId) {
    common::SelectBenefitPackage(*this, packageId);
}

void frmEntry::cmbPackage_Change() {
    common::cmbPackage_Change(*this);
}

void frmEntry::cmbPackage_Click() {
    common::cmbPackage_Click(*this);
}

void frmEntry::cmdCharges_Click() {
    common::cmdCharges_Click(*this);
}

std::string frmEntry::GetFooterRemarks(const std::string& idNum) {
    return common::GetFooterRemarks(*this, idNum);
}

void frmEntry::SaveFooterRemarks(const std::string& idNum, const std::string& remark) {
    common::SaveFooterRemarks(*this, idNum, remark);
}

bool frmEntry::ChargesAreValid() {
    // A text that is no amount would be stored as 0 (or as the number it begins with): it is named.
    if (!app::GridAmountsAreValid(geCharges, common::kFirstCategoryRow, common::kOutsideRow, common::kActualCol,
                                  common::kPatientCol))
        return false;
    if (!app::GridAmountsAreValid(geDoctors, 1, geDoctors.Rows() - 1, 3, 5)) return false;
    // A charge or fee below zero, or a fee on a row without its doctor, would be stored (or dropped) as is.
    if (!common::TypedAmountsNotNegative(*this) || !common::FeesHaveTheirDoctors(*this)) return false;
    return common::HospitalClaimsWithinCharges(*this);
}

} // namespace entry
