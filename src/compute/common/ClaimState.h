#pragma once
// What a computation window knows of the claim beside its computation (ComputationModel): who saved the
// computation and who is signed in, the late-submission mark and the filing state the save stores, the
// clerk's rights, what the clerk has done to the claim in this window and the refusals that stand. The
// buttons and controls are one function of this, the model and the settings (Buttons.h); no handler
// switches a button, it gives this state a gesture and the window applies the function again.
//
// Every gesture checks the rules below (Violations) and tells a broken one to the computation model's
// violation reporter, as the model's own gestures do. No database and no window here.
#include <optional>
#include <string>
#include <vector>

namespace compute::common {

class ClaimState {
public:
    // ---- The opening ---------------------------------------------------------------------------------

    // A fresh claim: nobody signed in, nothing saved, nothing done.
    void Reset();
    // Who is signed in, and who saved the claim's computation (none: nobody has computed it yet).
    void Open(const std::string& clerk, const std::optional<std::string>& savedBy);
    // The filing state on record: billing computed the claim (the late-submission mark is then billing's,
    // not the clerk's), and the late-submission mark stored with the claim.
    void LoadFiling(bool computedInBilling, bool lateOnRecord);
    // The saved computation carries a PTB flag.
    void PtbOnRecord(bool onRecord);
    // "Hosp Claim": the hospital files the claim itself (Yes), or it does not (No); loaded with the saved
    // flags and chosen by the clerk. The patient's shares, the package box and the save follow it.
    void HospitalClaim(bool hospitalClaim);
    // The late-submission rule at opening, for a claim not computed yet and not computed in billing: a bill
    // closed before today marks it late, a bill still open unmarks it (none: no bill, the mark stands).
    void PresetLate(std::optional<bool> late);
    // A saved credit memo marks the claim late and opens the mark, even where billing computed it.
    void CreditMemoOnRecord();
    // The account is endorsed and may not be adjusted.
    void Endorsed(bool endorsed);
    // The clerk's right to have the server re-tag the claim.
    void RecomputeRight(bool right);
    // What the opening found to print and to save, before it computes the amounts the claim opens with:
    // the claim's case rate as opened, and a computation the clerk may save as it stands (a generation whose
    // saved computation is saved again as shown). What the opening's own steps did before stands for
    // nothing.
    void Opened(bool caseRateOnRecord, bool computationToSave);
    // A generation that opens with nothing to save: what the opening computed is there to print only.
    void OpensWithNothingToSave();
    // The opening ends with the computation there to save and to print all the same (a generation's rule:
    // a hospital that does not tag, a saved cataract case).
    void OpensToSave();
    // The opening ends with the computation there to print (not to save), whatever its earlier steps found: a
    // generation's rule where packages are allocated by hand (the New rules' in-patient window).
    void OpensToPrint();
    // The opening ends with nothing to save or print, whatever its earlier steps found (a saved cataract case
    // too): where packages are allocated by hand, the claim's package decides, and Save and Part 3 and 4 wait
    // for its tagging or allocation (the New rules' out-patient window).
    void OpensAwaitingPackage();
    // The opening found the clerk's charges of the claim tagged (in an earlier session, or by billing's
    // tagging window, which is not saved from the computation window; found again when the window's own
    // tagging of that kind returns): under a chosen case type the
    // computation frames open as after a tagging here, and, where `saves`, the claim is there to save and
    // to print (nothing the opening does afterwards takes that back).
    void TaggedOnRecord(bool saves);

    // ---- The clerk's gestures ------------------------------------------------------------------------

    // The clerk ticks or unticks "Late Submission".
    void TickLate(bool late);
    // The clerk computed the claim: a case rate chosen and priced where the choice decides, an allocation,
    // a cataract case (which needs no tagging).
    void Computed();
    // A case rate waits for its allocation by hand before it is saved or printed (the hospital that
    // allocates by hand): it has no shares until then. An allocation ends the wait and computes the claim.
    void AwaitAllocation();
    void Allocated();
    // The charges must be tagged before the computation is saved or printed (a first case rate from the
    // list that wants tagging, or a claim said not to be a cataract case); false: they need not be.
    void WantTagging(bool wanted);
    // The claim is computed without tagging (a cataract case: its option, or the saved flag), or again on
    // tagged charges (the option's No, a case type chosen).
    void WithoutTagging(bool without);
    // The case rate just chosen says whether its charges are tagged (a listed case rate by its flag; the
    // picker's choice where it decides the buttons, or at a hospital that allocates by hand: not). None:
    // no choice since the opening, or the clerk's cataract or case-type choice spoke last.
    void CaseRateTagging(std::optional<bool> tags);
    // The case-rate picker's word on the hand allocations: a choice it took offers Manual Allocation; closed
    // without one, it offers or withholds Manual Allocation (out-patient) or the QTRV allocation (in-patient)
    // by the case-rate terms.
    void PickerOffersManual(bool offered);
    void PickerOffersQtrvAllocation(bool offered);
    // The clerk opened the tagging of the claim: the frames open, and what a viewing held back is the new
    // tagging's to decide. `saves`: a tagging whose result is saved from this window (Save comes on).
    void TaggingOpened(bool saves);
    // The tagging only showed another user's items, or the clerk declined to view them: nothing computed.
    void ViewedOnly();
    void TaggingDeclined();
    // Another clerk saved the computation while this one worked (found when tagging ends).
    void SavedMeanwhile(const std::string& by);
    // The clerk's save wrote the computation: it is the clerk's now.
    void Saved();

    // ---- What it holds -------------------------------------------------------------------------------

    const std::string& Clerk() const { return clerk_; }
    const std::optional<std::string>& SavedBy() const { return savedBy_; }
    bool Own() const { return savedBy_ && *savedBy_ == clerk_; }
    bool SavedByAnother() const { return savedBy_ && *savedBy_ != clerk_; }
    bool ComputedInBilling() const { return computedInBilling_; }
    bool Late() const { return late_; }
    // "Late Submission" is the clerk's unless billing computed the claim (a saved credit memo opens it).
    bool LateOpen() const { return !computedInBilling_ || creditMemo_; }
    bool PtbOnRecord() const { return ptbOnRecord_; }
    bool HospitalClaim() const { return hospitalClaim_; }
    bool WithoutTagging() const { return withoutTagging_; }
    const std::optional<bool>& CaseRateTagging() const { return caseRateTagging_; }
    const std::optional<bool>& PickerManual() const { return pickerManual_; }
    const std::optional<bool>& PickerQtrvAllocation() const { return pickerQtrv_; }
    bool IsEndorsed() const { return endorsed_; }
    bool MayRecompute() const { return recomputeRight_; }
    bool TaggingWanted() const { return taggingWanted_; }
    bool Viewed() const { return viewedOnly_; }
    bool Declined() const { return declined_; }
    bool AwaitingAllocation() const { return awaitingAllocation_; }
    bool TaggedHere() const { return taggingOpened_; }
    bool TaggedAtOpening() const { return taggedOnRecord_; }
    // The charges found tagged at the opening are there to save and print (under a chosen case type).
    bool TaggedToSave() const { return taggedSaves_; }
    // There is a computation to save: the clerk computed the claim in this window (or the opening found
    // one), and to print: that, the claim's case rate as opened, or a tagging.
    bool ComputationToSave() const { return computed_ || openedToSave_; }
    bool ComputationToPrint() const { return computed_ || toPrint_; }

    // The rules the state must keep, as readable texts; empty when sound.
    std::vector<std::string> Violations() const;

private:
    void Checked() const;

    std::string clerk_;
    std::optional<std::string> savedBy_;
    bool computedInBilling_ = false;
    bool late_ = false;
    bool creditMemo_ = false;
    bool ptbOnRecord_ = false;
    bool hospitalClaim_ = true; // "Yes" until the saved flags say otherwise
    bool withoutTagging_ = false;
    std::optional<bool> caseRateTagging_;
    std::optional<bool> pickerManual_, pickerQtrv_;
    bool endorsed_ = false;
    bool recomputeRight_ = false;
    bool computed_ = false;
    bool openedToSave_ = false;
    bool toPrint_ = false;
    bool taggingWanted_ = false;
    bool taggingOpened_ = false;
    bool taggedOnRecord_ = false;
    bool taggedSaves_ = false;
    bool viewedOnly_ = false;
    bool declined_ = false;
    bool awaitingAllocation_ = false;
    bool savedHere_ = false;
};

} // namespace compute::common
