// The clerk's choice of benefit package in the New-rules window: the package as the computation's first
// case rate (its hospital part spread over the bill by the model), the kind captions, the case type's
// frame, the cataract choice by the package itself, and what going back to no package brings back.
#include <string>

#include "app/HospitalProfile.h"
#include "claims/Packages.h"
#include "compute/common/CaseRates.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/NewRulesPackages.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace compute {

void frmMedComputationNew::WirePackageChoice() {
    cmbPackage.On(&ui::ComboBox::Click, [this](int Index) { cmbPackage_Click(Index); });
}

// The package chosen in the list (common::PackageChosen): the computation's first case rate after the
// benefits date, the kind captions, cataract by the package itself, "no package" back to the case type.
void frmMedComputationNew::cmbPackage_Click(int Index) {
    if (CaseRateLists.loading || Index != 0) return;
    common::PackageChosen(*this);
}

// The claim's saved computation shown again as stored, "Actual" the tagged amounts; nothing without one.
void frmMedComputationNew::LoadSavedCategoryAmounts(const std::string& IdNum) {
    if (!SavedComputation || !HasSavedComputation(IdNum)) return;
    common::LoadTempActualAmount(*this);
    common::DrawCompensable(*this, "###,##0.00");
    common::RecalculateGrid(*this);
}

} // namespace compute
