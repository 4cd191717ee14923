// The clerk's choice of benefit package in the New-rules window: the package as the computation's first
// case rate (its hospital part spread over the bill by the model), the kind captions, the case type's
// frame, the cataract choice by the package itself, and what going back to no package brings back.
#include <string>

#include "app/HospitalProfile.h"
#include "claims/Packages.h"
#include "compute/common/CaseRates.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace compute {

namespace {

// The captions' colours: the kind that applies in dark red, the other in the highlight colour.
constexpr ui::Color kNewRulesKindApplies = 192;

} // namespace

void frmMedComputationNew::WirePackageChoice() {
    cmbPackage.On(&ui::ComboBox::Click, [this](int Index) { cmbPackage_Click(Index); });
}

// The package chosen in the list. The companions follow its position; after the hospital's benefits date
// the package becomes the computation's first case rate, priced at its hospital part (never below
// nothing) and its doctors' part, which the doctors' shares divide and which never goes into the case
// amount (kGeneration.HospitalPartLessFee): a hospital whose case amount carries the doctors' part does
// not add it to a hospital part that has it taken off already. Its split is the model's spread;
// "no package" computes under the case type again. Before that date the choice changes nothing in the
// grid. Cataract is the package's own word, wherever it stands in the list.
void frmMedComputationNew::cmbPackage_Click(int Index) {
    if (CaseRateLists.loading || Index != 0) return;
    const int position = cmbPackage(0).ListIndex();
    if (position < 0 || position >= static_cast<int>(Packages.size())) return;
    const claims::Package& chosen = Packages[static_cast<std::size_t>(position)];

    CaseRateLists.loading = true;
    cmbPackageSlashing(0).ListIndex(position);
    cmbPackageID(0).ListIndex(position);
    cmbzbenefit.ListIndex(position);
    CaseRateLists.loading = false;
    txtTotalPackageAmount(0).Text(rt::PlainNumber(claims::PackageHospitalPart(chosen)));
    // The list now shows the claim's package: nothing withdrawn stands beside it.
    lblCaseRate.Caption("");
    ClaimPackageID = chosen.id;
    ClaimPackage = claims::IsNoPackage(chosen.id) ? std::nullopt : std::optional<claims::Package>(chosen);

    lblCaseRates(0).ForeColor(chosen.zBenefit ? ui::vbHighlight : kNewRulesKindApplies);
    lblZBenefits.ForeColor(chosen.zBenefit ? kNewRulesKindApplies : ui::vbHighlight);

    const bool packageChosen = ClaimPackage.has_value();
    if (common::AfterBenefitsDate(IdNum())) {
        setFirstProcMultiplier(1);
        // Where the hospital allocates by hand, a package whose charges are not tagged is shared by its
        // allocation alone: the insurer pays nothing of it until then, and nothing is saved or printed
        // without shares. A package with tagging is spread, and its tagging spreads it again.
        const bool byHand = app::profile::AllocatesManually();
        const bool awaitsAllocation = byHand && packageChosen && !chosen.allowsTagging;
        Model.SetAllocatesManually(awaitsAllocation);
        common::ChoosePackageInModel(*this, ClaimPackage);
        common::SpreadOrRestoreCaseRate(*this, 0);
        if (byHand) {
            Claim.PickerOffersManual(awaitsAllocation);
            if (awaitsAllocation)
                Claim.AwaitAllocation();
            else if (Claim.AwaitingAllocation())
                Claim.Allocated(); // nothing waits for an allocation any more
        }
    }
    // Cataract by the package itself. The option's own handler decides last whether the charges wait for
    // tagging and whether Save and "Part 3 and 4" are on; it runs even when the option was chosen already.
    ui::OptionButton& cataract = optCataract(claims::IsCataractPackage(chosen) ? 0 : 1);
    if (cataract.Value()) {
        if (cataract.Click) cataract.Click();
    } else {
        cataract.Value(true);
    }
    ApplyButtons();
}

// The claim's saved computation shown again as stored, "Actual" the tagged amounts; nothing without one.
void frmMedComputationNew::LoadSavedCategoryAmounts(const std::string& IdNum) {
    if (!SavedComputation || !HasSavedComputation(IdNum)) return;
    common::LoadTempActualAmount(*this);
    common::DrawCompensable(*this, "###,##0.00");
    common::RecalculateGrid(*this);
}

} // namespace compute
