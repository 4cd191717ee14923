/*
 * Records what the opening and the clerk do to a claim as a set of flags, from which the header's
 * getters answer what may be saved, printed or marked late. Apart from Reset, a gesture first
 * writes its fields and then has Checked pass any broken rule to ComputationModel's reporter; the
 * new values stay even when a rule is broken. Order matters at the opening: LoadFiling comes
 * before PresetLate and CreditMemoOnRecord, and Opened before the Opens... adjustments, because
 * later calls read or overwrite what earlier ones set.
 */
#include "compute/common/ClaimState.h"

#include "compute/common/ComputationModel.h"

namespace compute::common {

// Nothing else clears the credit memo, tagging-opened, tagged-on-record and saved-here flags, so a
// window reused for another claim must start here.
void ClaimState::Reset() {
    *this = ClaimState();
}

void ClaimState::Open(const std::string& clerk, const std::optional<std::string>& savedBy) {
    clerk_ = clerk;
    savedBy_ = savedBy;
    Checked();
}

void ClaimState::LoadFiling(bool computedInBilling, bool lateOnRecord) {
    computedInBilling_ = computedInBilling;
    // Billing's computation keeps billing's filing: no mark of the clerk's.
    late_ = !computedInBilling && lateOnRecord;
    Checked();
}

void ClaimState::PtbOnRecord(bool onRecord) {
    ptbOnRecord_ = onRecord;
    Checked();
}

void ClaimState::HospitalClaim(bool hospitalClaim) {
    hospitalClaim_ = hospitalClaim;
    Checked();
}

void ClaimState::WithoutTagging(bool without) {
    withoutTagging_ = without;
    // The clerk's word on tagging is the last: a case rate's earlier one no longer decides.
    caseRateTagging_.reset();
    Checked();
}

void ClaimState::CaseRateTagging(std::optional<bool> tags) {
    caseRateTagging_ = tags;
    Checked();
}

void ClaimState::PickerOffersManual(bool offered) {
    pickerManual_ = offered;
    Checked();
}

void ClaimState::PickerOffersQtrvAllocation(bool offered) {
    pickerQtrv_ = offered;
    Checked();
}

void ClaimState::PresetLate(std::optional<bool> late) {
    // Reads the filing LoadFiling stored: on a claim billing computed, even a value of true leaves
    // the mark as it was.
    if (late && !computedInBilling_) late_ = *late;
    Checked();
}

void ClaimState::CreditMemoOnRecord() {
    creditMemo_ = true;
    late_ = true;
    Checked();
}

void ClaimState::Endorsed(bool endorsed) {
    endorsed_ = endorsed;
    Checked();
}

void ClaimState::RecomputeRight(bool right) {
    recomputeRight_ = right;
    Checked();
}

void ClaimState::Opened(bool caseRateOnRecord, bool computationToSave) {
    // Assigned, not merged, so a call after OpensToSave or OpensToPrint would undo them.
    toPrint_ = caseRateOnRecord;
    openedToSave_ = computationToSave;
    // What the opening's own steps did stands for nothing: the clerk has done nothing yet.
    computed_ = false;
    taggingWanted_ = false;
    awaitingAllocation_ = false;
    Checked();
}

void ClaimState::OpensWithNothingToSave() {
    // Must run before computed_ is cleared: with computed_ true and toPrint_ false, the claim ends
    // printable but not savable.
    toPrint_ = toPrint_ || computed_;
    computed_ = false;
    openedToSave_ = false;
    Checked();
}

void ClaimState::OpensToSave() {
    openedToSave_ = true;
    toPrint_ = true;
    Checked();
}

void ClaimState::OpensToPrint() {
    toPrint_ = true;
    Checked();
}

void ClaimState::OpensAwaitingPackage() {
    toPrint_ = false;
    openedToSave_ = false;
    computed_ = false;
    Checked();
}

void ClaimState::TaggedOnRecord(bool saves) {
    taggedOnRecord_ = true;
    // Once true it stays: a later call with saves false does not withdraw it.
    taggedSaves_ = taggedSaves_ || saves;
    Checked();
}

void ClaimState::TickLate(bool late) {
    late_ = late;
    Checked();
}

void ClaimState::Computed() {
    computed_ = true;
    Checked();
}

void ClaimState::AwaitAllocation() {
    awaitingAllocation_ = true;
    Checked();
}

void ClaimState::Allocated() {
    awaitingAllocation_ = false;
    computed_ = true;
    Checked();
}

void ClaimState::WantTagging(bool wanted) {
    taggingWanted_ = wanted;
    Checked();
}

void ClaimState::TaggingOpened(bool saves) {
    taggingOpened_ = true;
    taggingWanted_ = false;
    viewedOnly_ = false;
    declined_ = false;
    toPrint_ = true;
    // Without saves, computed_ keeps its earlier value, so a claim already computed stays savable.
    if (saves) computed_ = true;
    Checked();
}

void ClaimState::ViewedOnly() {
    viewedOnly_ = true;
    Checked();
}

void ClaimState::TaggingDeclined() {
    declined_ = true;
    Checked();
}

void ClaimState::SavedMeanwhile(const std::string& by) {
    savedBy_ = by;
    Checked();
}

void ClaimState::Saved() {
    savedBy_ = clerk_;
    savedHere_ = true;
    Checked();
}

std::vector<std::string> ClaimState::Violations() const {
    std::vector<std::string> v;
    if (computedInBilling_ && late_ && !creditMemo_)
        v.push_back("late submission is marked on a claim billing computed");
    if (savedHere_ && !Own())
        v.push_back("the computation saved here is not the signed-in clerk's (saved by " + savedBy_.value_or("nobody") +
                    ")");
    // With an empty clerk, Saved stores an empty name that equals clerk_, so Own() holds and the
    // rule above passes; this one catches the case.
    if (savedHere_ && clerk_.empty()) v.push_back("a computation saved with nobody signed in");
    return v;
}

// With no reporter installed, a broken rule ends in an assert.
void ClaimState::Checked() const {
    ComputationModel::Report(Violations());
}

} // namespace compute::common
