#pragma once
// The benefit packages of the New-rules windows (in- and out-patient): the package list with its hidden
// companions, the claim's saved package shown in it at the opening, and the clerk's choice from it. The
// package is the computation's first case rate (one frame, no Search): its hospital part is spread over
// the bill by the model, "no package" computes under the case type again, and cataract is the package's
// own word, wherever it stands in the list.
//
// The templates use the window's cmbPackage, cmbPackageID, cmbPackageSlashing, txtTotalPackageAmount
// (element 0 of each), cmbzbenefit, lblCaseRates(0), lblZBenefits, optCataract and, where it has one,
// lblCaseRate (the claim's package the list cannot show); its members Packages, ClaimPackageID,
// ClaimPackage, CaseRateLists, Model, Claim, IdNum(), setFirstProcMultiplier and ApplyButtons; and
// kGeneration.PackageDecidesTagging.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/Packages.h"
#include "compute/common/CaseRates.h"
#include "compute/common/Opening.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

namespace compute::common {

// The package a claim was saved with (app::SavedPackageOfClaim).
std::string SavedPackageOfClaim(const std::string& admission);

// What the box beside the list says of a saved package the list cannot show: it is withdrawn (no longer
// active, or no longer in the package file), named where the file still has it.
std::string WithdrawnPackageCaption(const std::string& id, const std::optional<claims::Package>& row);

// The kind captions' colour: the kind that applies in dark red, the other in the highlight colour.
inline constexpr ui::Color kPackageKindApplies = 192;

// The active packages in the list and its companions, in the order of their codes, so that a position
// always names the same package; every list is cleared first, so nothing of the claim opened before stays.
template <class W> void LoadPackageCombos(W& w) {
    w.Packages = app::ActivePackages();
    w.CaseRateLists.loading = true;
    ui::ComboBox* const lists[] = {&w.cmbPackage(0), &w.cmbPackageID(0), &w.cmbPackageSlashing(0), &w.cmbzbenefit};
    for (ui::ComboBox* list : lists)
        list->Clear();
    for (const claims::Package& p : w.Packages) {
        w.cmbPackage(0).AddItem(p.name);
        w.cmbPackageID(0).AddItem(p.id);
        w.cmbPackageSlashing(0).AddItem(p.allowsTagging ? "True" : "False");
        w.cmbzbenefit.AddItem(p.zBenefit ? "True" : "False");
    }
    w.CaseRateLists.loading = false;
}

// The package of `code` shown in the list and its companions, without the choice's handler; a code the
// list does not hold (not found, or not active) changes nothing.
template <class W> void LoadPackageByCode(W& w, const std::string& code) {
    const std::string wanted = rt::Trim(code);
    const auto found = std::find_if(w.Packages.begin(), w.Packages.end(),
                                    [&wanted](const claims::Package& p) { return p.id == wanted; });
    if (found == w.Packages.end()) return;
    const int position = static_cast<int>(std::distance(w.Packages.begin(), found));
    w.CaseRateLists.loading = true;
    w.cmbPackage(0).ListIndex(position);
    w.cmbPackageID(0).ListIndex(position);
    w.cmbPackageSlashing(0).ListIndex(position);
    w.cmbzbenefit.ListIndex(position);
    w.txtTotalPackageAmount(0).Text(rt::PlainNumber(claims::PackageHospitalPart(*found)));
    w.CaseRateLists.loading = false;
}

// Where the hospital allocates by hand, a package whose charges are not tagged is shared by its allocation.
// A claim opened again knows the allocation stored with it (the statement the allocation window wrote), so
// that its next save keeps that statement, item by item, rather than building one from the category
// totals, and a computation made again gives each category what was allocated to it rather than the
// package spread over the bills.
template <class W> void KnowAllocationOfSavedPackage(W& w) {
    const bool byHand = app::profile::AllocatesManually() && w.ClaimPackage && !w.ClaimPackage->allowsTagging;
    if (!byHand) return;
    const ComputationModel::Allocation stored =
        StoredAllocation(w.IdNum(), W::kGeneration.AllocationLeavesOutRoom);
    if (std::any_of(stored.begin(), stored.end(), [](rt::Money part) { return part != rt::Money(); }))
        w.Model.KnowStoredAllocation(stored);
}

// The opening's package: the list, then the claim's saved package shown in it without the choice's
// handler. After the benefits date an active package is the computation's first case rate, priced at its
// hospital part and its doctors' part, so that a change of case type, member type or days keeps its split;
// before that date a package changes nothing in the grid. A saved package no longer active is still the
// claim's (the save writes its code back unchanged) and the box beside the list says it is withdrawn, but
// the claim is computed as having no package: nothing is priced under a package the hospital withdrew (a
// saved computation still opens with its saved amounts).
template <class W> void LoadSavedPackage(W& w, const std::string& admission) {
    LoadPackageCombos(w);
    w.ClaimPackage.reset(); // nothing of the claim opened before
    w.ClaimPackageID = SavedPackageOfClaim(admission);
    LoadPackageByCode(w, w.ClaimPackageID);
    // Shown in the list or not, it is the claim's package; "1" for none.
    w.cmbPackageID(0).Text(w.ClaimPackageID);
    if (claims::IsNoPackage(w.ClaimPackageID)) return;
    w.ClaimPackage = app::PackageById(w.ClaimPackageID);
    const bool active = w.ClaimPackage && w.ClaimPackage->active;
    if constexpr (requires { w.lblCaseRate; })
        if (!active) w.lblCaseRate.Caption(WithdrawnPackageCaption(w.ClaimPackageID, w.ClaimPackage));
    if (active && AfterBenefitsDate(w.IdNum())) {
        ChoosePackageInModel(w, w.ClaimPackage);
        KnowAllocationOfSavedPackage(w);
    }
}

// The package chosen in the list. The companions follow its position; after the hospital's benefits date
// the package becomes the computation's first case rate, priced at its hospital part (never below
// nothing) and its doctors' part, which the doctors' shares divide and which never goes into the case
// amount; its split is the model's spread, and "no package" computes under the case type again. Before that
// date the choice changes nothing in the grid. Cataract is the package's own word, wherever it stands in
// the list. Where the hospital allocates by hand, a package whose charges are not tagged waits for its
// allocation.
template <class W> void PackageChosen(W& w) {
    const int position = w.cmbPackage(0).ListIndex();
    if (position < 0 || position >= static_cast<int>(w.Packages.size())) return;
    const claims::Package chosen = w.Packages[static_cast<std::size_t>(position)];
    // Room and board's insurer share as the clerk sees it before the choice: a package allocated by hand
    // leaves it as it is.
    const rt::Money roomShare = w.Model.Insurer(kRoomBoard);

    w.CaseRateLists.loading = true;
    w.cmbPackageSlashing(0).ListIndex(position);
    w.cmbPackageID(0).ListIndex(position);
    w.cmbzbenefit.ListIndex(position);
    w.CaseRateLists.loading = false;
    w.txtTotalPackageAmount(0).Text(rt::PlainNumber(claims::PackageHospitalPart(chosen)));
    // The list now shows the claim's package: nothing withdrawn stands beside it.
    if constexpr (requires { w.lblCaseRate; }) w.lblCaseRate.Caption("");
    w.ClaimPackageID = chosen.id;
    w.ClaimPackage = claims::IsNoPackage(chosen.id) ? std::nullopt : std::optional<claims::Package>(chosen);

    w.lblCaseRates(0).ForeColor(chosen.zBenefit ? ui::vbHighlight : kPackageKindApplies);
    w.lblZBenefits.ForeColor(chosen.zBenefit ? kPackageKindApplies : ui::vbHighlight);

    const bool packageChosen = w.ClaimPackage.has_value();
    const bool byHand = app::profile::AllocatesManually();
    if (AfterBenefitsDate(w.IdNum())) {
        w.setFirstProcMultiplier(1);
        // Where the hospital allocates by hand, a package whose charges are not tagged is shared by its
        // allocation alone: the insurer pays nothing of drugs, others and the O.R. until then, and nothing is
        // saved or printed without shares; room and board keeps its insurer share through the choice, the
        // allocation and the save (the allocation shares what the package leaves after it). A package with
        // tagging is spread, and its tagging spreads it again.
        const bool awaitsAllocation = byHand && packageChosen && !chosen.allowsTagging;
        w.Model.SetAllocatesManually(awaitsAllocation, roomShare);
        ChoosePackageInModel(w, w.ClaimPackage);
        SpreadOrRestoreCaseRate(w, 0);
        // No package and no case type chosen (a hospital that presets none): nothing computes the claim
        // until the clerk chooses a case type, as when it was opened; neither the package's split nor a
        // case type's ceilings stand beside an empty case type.
        if (!packageChosen && GetCase(w).empty()) {
            for (int r = Rows<W>().first; r <= Rows<W>().last; ++r)
                w.Model.TypeInsurer(CategoryOfRow(W::kGeneration, r), rt::Money());
            DrawComputeGrid(w);
        }
        if (byHand) {
            w.Claim.PickerOffersManual(awaitsAllocation);
            if (awaitsAllocation)
                w.Claim.AwaitAllocation();
            else if (w.Claim.AwaitingAllocation())
                w.Claim.Allocated(); // nothing waits for an allocation any more
        }
    }
    // Cataract by the package itself. The option's own handler decides whether the charges wait for
    // tagging and whether Save and "Part 3 and 4" are on; where the cataract option decides (the in-patient
    // rule) it runs even when the option was chosen already, where the package decides only on a change.
    const bool cataract = claims::IsCataractPackage(chosen);
    ui::OptionButton& option = w.optCataract(cataract ? 0 : 1);
    if (!option.Value())
        option.Value(true);
    else if (!W::kGeneration.PackageDecidesTagging && option.Click)
        option.Click();
    // Where the hospital allocates by hand, the in-patient window's package has the last word on tagging
    // after the cataract option: a package whose charges are not tagged closes "Slashing" (it waits for its
    // allocation, not for a tagging), one whose charges are tagged offers it.
    if constexpr (!W::kGeneration.PackageDecidesTagging) {
        if (byHand && packageChosen && !cataract && AfterBenefitsDate(w.IdNum())) {
            w.Claim.WantTagging(chosen.allowsTagging);
            w.Claim.CaseRateTagging(chosen.allowsTagging);
        }
    }
    // Where the package decides (the out-patient window), its tagging flag has the last word on the
    // buttons, at every hospital but one that leaves them as they are: a package with tagging waits for it
    // (only where the hospital tags: elsewhere nothing would ever lift the wait); one without is computed at
    // once, or, where the hospital allocates by hand, waits for its allocation (above).
    if constexpr (W::kGeneration.PackageDecidesTagging) {
        if (!cataract && app::profile::CaseRateDecidesButtons()) {
            w.Claim.WantTagging(chosen.allowsTagging);
            w.Claim.CaseRateTagging(chosen.allowsTagging);
            // Held back while the charges wait for their tagging or allocation; a package with tagging at a
            // hospital that does not tag waits for neither (as in the in-patient window, it stands spread).
            if (!byHand || (chosen.allowsTagging && !app::Shared().isAllowSlashing)) w.Claim.Computed();
        }
    }
    w.ApplyButtons();
}

// A credit memo holds the shares of the claim as it stood at the tick: the package list stays as it was
// while the memo is ticked, so the memo stored is the claim's; a list nothing handles stays off.
template <class W> void PackageListFollowsCreditMemo(W& w) {
    ui::ComboBox& list = w.cmbPackage(0);
    list.Enabled(static_cast<bool>(list.Click) && w.chkCM.Value() != 1);
}

} // namespace compute::common
