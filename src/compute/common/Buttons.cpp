#include "compute/common/Buttons.h"

namespace compute::common {

namespace {

// Charges waiting for their tagging: not a cataract case's, which needs none, except where packages are
// allocated by hand, where the claim's package decides for a cataract case too.
bool TaggingPending(const ButtonInputs& in) {
    return in.taggingPending && (!in.cataract || in.allocatesManually);
}

// Whether the claim's charges are offered for tagging, whatever the hospital's setting.
bool ClaimTaggingOffered(const ButtonInputs& in) {
    // Charges waiting for their tagging are always offered it, or nothing could be saved.
    if (TaggingPending(in)) return true;
    // A cataract case needs none.
    if (in.withoutTagging) return false;
    // The chosen case rate says (a listed one by its flag; the picker's choice is priced without tagging).
    if (in.caseRateTagging) return *in.caseRateTagging;
    // Where case rates are allocated by hand, tagging takes the place of a case rate.
    if (in.allocatesManually) return !in.byHandClosesTagging && !in.firstCaseRateChosen;
    return true;
}

// A hospital that tags charges but allocates case rates by hand, in a window that offers no tagging there
// (the out-patient window): no tagging can come to open the frames, so they open as at a hospital that does
// not tag, and the clerk computes the claim by its case rate and the allocation by hand.
bool FramesOpenWithoutTagging(const ButtonInputs& in) {
    return in.tagsCharges && in.allocatesManually && in.byHandClosesTagging && !ClaimTaggingOffered(in);
}

// Charges that must be tagged before the claim is saved or printed: only where the hospital tags (elsewhere
// no tagging would ever come to lift the wait: a case rate or package that wants its charges tagged, or the
// cataract option's "No", is computed on the charges as they are).
bool WaitsForTagging(const ButtonInputs& in) {
    return TaggingPending(in) && in.tagsCharges;
}

} // namespace

bool SaveWaits(const ButtonInputs& in) {
    return WaitsForTagging(in) || in.awaitingAllocation || in.viewedOnly || in.taggingDeclined;
}

EnabledButtons Buttons(const ButtonInputs& in) {
    // A case rate waiting for its allocation by hand has no shares yet: a save would store the case rate
    // without them, and a print would show none.
    const bool refused = in.caseRateRefused || WaitsForTagging(in) || in.awaitingAllocation || in.caseTypeAwaited;
    // Whatever writes the claim's computation.
    const bool mayWrite = !in.savedByAnother && !in.endorsed && !in.noClaim;
    EnabledButtons b;
    b.Save = in.computationToSave && !refused && mayWrite && !in.viewedOnly && !in.taggingDeclined;
    // A print that saves first prints an endorsed account's stored computation without saving it.
    const bool printsStored = in.endorsed && !in.savedByAnother && !in.noClaim;
    b.Print34 = in.computationToPrint && !refused && (!in.printSaves || mayWrite || printsStored) && !in.viewedOnly;
    // Distribute saves before it distributes what is stored: what refuses the save refuses it (a claim with
    // nothing computed in this window is saved again as it stands, and its stored computation distributed).
    // With neither a computation to save nor one to print there is nothing to distribute: it would store
    // a computation of nothing.
    b.Distribute = (in.computationToSave || in.computationToPrint) && !in.caseRateRefused && mayWrite &&
                   !SaveWaits(in) && !in.caseTypeAwaited;
    // The server's re-tagging drops the claim's compensable items, which the saved computation stands on.
    b.Recompute = in.recomputeRight && !in.savedByAnother;
    // Tagging another clerk's computation only shows its items, so the button stays for viewing them.
    b.Slashing = ClaimTaggingOffered(in) && in.tagsCharges && !in.taggingAwaitsCaseType;
    // The inputs stored with the computation change only for the clerk who may save it.
    const bool mayChange = !in.savedByAnother;
    const bool framesOpened = in.framesOpened || FramesOpenWithoutTagging(in);
    b.CaseRates = framesOpened && mayChange;
    b.Grid = framesOpened && mayChange;
    b.Doctors = framesOpened && mayChange;
    b.CaseType = !in.caseRateReplacesCaseType && mayChange;
    b.MemberType = mayChange;
    return b;
}

EnabledControls ControlsOf(const ButtonInputs& in) {
    EnabledControls c;
    // A second case rate is priced only beside a first, and a chosen second locks the first.
    c.SearchFirst = !in.secondCaseRateChosen;
    c.SearchSecond = in.firstCaseRateChosen;
    c.SecondList = in.firstCaseRateChosen;
    c.ManualVisible = in.allocatesManually;
    // Where case rates are allocated by hand, the allocation waits for the picker's choice. It writes the
    // claim's statement, so another clerk's computation is not allocated (as it is not saved or distributed).
    c.Manual = in.pickerManual.value_or(!in.allocatesManually) && !in.savedByAnother;
    c.QtrvAllocate = in.pickerQtrv.value_or(false);
    c.CreditMemoNumber = in.creditMemoTicked;
    c.Late = in.lateAllowed;
    c.LateTicked = in.late;
    c.PackageVisible = in.packageOffered;
    c.Package = in.packageEditable || !in.hospitalClaim;
    c.HospitalClaim = in.hospitalClaimAllowed;
    c.PTB = in.tagsCharges && in.ptbOnRecord;
    c.Refresh = in.refreshOffered;
    c.Add = in.addOffered && !in.savedByAnother && !in.creditMemoTicked;
    return c;
}

std::string Describe(const EnabledControls& c) {
    std::string s;
    auto add = [&s](bool on, const char* name) {
        if (!on) return;
        if (!s.empty()) s += ", ";
        s += name;
    };
    add(c.SearchFirst, "first Search");
    add(c.SearchSecond, "second Search");
    add(c.SecondList, "second list");
    add(c.ManualVisible, "Manual shown");
    add(c.Manual, "Manual");
    add(c.QtrvAllocate, "QTRV allocation");
    add(c.CreditMemoNumber, "credit memo number");
    add(c.Late, "Late Submission");
    add(c.LateTicked, "late");
    add(c.PackageVisible, "Package shown");
    add(c.Package, "Package");
    add(c.HospitalClaim, "Hosp Claim");
    add(c.PTB, "PTB");
    add(c.Refresh, "Refresh");
    add(c.Add, "Add");
    return s.empty() ? "none" : s;
}

ButtonInputs AllowedInputs(const ClaimState& claim, bool tagsCharges) {
    ButtonInputs in;
    in.tagsCharges = tagsCharges;
    in.savedByAnother = claim.SavedByAnother();
    in.endorsed = claim.IsEndorsed();
    in.taggingPending = claim.TaggingWanted();
    in.awaitingAllocation = claim.AwaitingAllocation();
    in.viewedOnly = claim.Viewed();
    in.taggingDeclined = claim.Declined();
    in.computationToSave = claim.ComputationToSave();
    in.computationToPrint = claim.ComputationToPrint();
    in.recomputeRight = claim.MayRecompute();
    // The frames open for the computation's owner, after the clerk opened the tagging (in an earlier session
    // too, under a chosen case type: WindowInputs), and at a hospital that does not tag to whoever computes
    // the claim first.
    in.framesOpened = claim.Own() || claim.TaggedHere() || (!claim.SavedBy() && !tagsCharges);
    in.lateAllowed = claim.LateOpen();
    in.late = claim.Late();
    in.ptbOnRecord = claim.PtbOnRecord();
    in.withoutTagging = claim.WithoutTagging();
    in.caseRateTagging = claim.CaseRateTagging();
    in.pickerManual = claim.PickerManual();
    in.pickerQtrv = claim.PickerQtrvAllocation();
    in.hospitalClaim = claim.HospitalClaim();
    return in;
}

std::string Describe(const EnabledButtons& b) {
    std::string s;
    auto add = [&s](bool on, const char* name) {
        if (!on) return;
        if (!s.empty()) s += ", ";
        s += name;
    };
    add(b.Save, "Save");
    add(b.Print34, "Part 3 and 4");
    add(b.Distribute, "Distribute");
    add(b.Recompute, "Recompute");
    add(b.Slashing, "Slashing");
    add(b.CaseRates, "case rates");
    add(b.Grid, "computation");
    add(b.Doctors, "doctors");
    add(b.CaseType, "case type");
    add(b.MemberType, "member type");
    return s.empty() ? "none" : s;
}

} // namespace compute::common
