#pragma once
// Which of a computation window's buttons, frames and small controls are on: Save, "Part 3 and 4",
// Distribute, Recompute, the tagging button ("Slashing"), the frames whose inputs are stored with the
// computation (the case rates, the hospital computation, the doctors, the case type and the member type),
// and the Search buttons, the second package list, the hand allocations, the credit memo's number,
// "Late Submission" (open and ticked), the package box, "Hosp Claim" and the PTB box. One function of the
// computation's state, the claim's state (ClaimState: the owner, the filing, what the clerk has done and
// the refusals that stand), the signed-in clerk and the settings decides them, so that no order of gestures
// leaves a button on that the state forbids. No handler switches them itself: a step gives the model or
// the claim's state a gesture and the window applies the function again (ApplyButtons).
//
// - a computation saved by another clerk is that clerk's: nothing that writes it (Save, Distribute, which
//   saves first, "Part 3 and 4" of a window whose print saves first, Recompute, which re-tags the claim's
//   charges) is on, and no frame whose inputs are stored with it takes a change;
// - an endorsed account may not be adjusted until VORA allows it: nothing that saves is on;
// - Save wants a computation to save (the clerk computed the claim in this window: a case rate chosen
//   where the choice decides, a tagging, an allocation, a cataract case; or the opening found one), and
//   "Part 3 and 4" one to print (that, the case rate the claim was opened with, or a tagging);
// - a chosen case rate that a rule refuses (no amount, 90 days, hemodialysis allotment, hours of stay),
//   charges that must be tagged first (unless it is a cataract case), or a case rate waiting for its
//   allocation by hand (it has no shares yet) hold back Save and "Part 3 and 4";
// - tagging that only showed another user's items computes nothing: Save, "Part 3 and 4" and Distribute
//   stay off until the clerk tags the claim; declining to view them holds back Save;
// - a visit with neither a case type nor a package chosen is computed under nothing (where the generation
//   computes a visit only under a case type): Save, "Part 3 and 4" and Distribute wait for the case type,
//   and where the generation tags under the case type, so does the tagging button;
// - a hospital that does not tag charges has no tagging button (nor its key);
// - a window that offers no tagging where the hospital allocates by hand (the out-patient one) opens its
//   frames without it, or nothing could ever open them: the case rate and its allocation compute the claim.
#include <optional>
#include <string>

#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "compute/common/ClaimState.h"
#include "compute/common/Generation.h"
#include "platform/runtime/Text.h"

namespace compute::common {

// What the buttons and controls depend on.
struct ButtonInputs {
    // The computation is saved by another clerk (not by the signed-in clerk, and not unsaved).
    bool savedByAnother = false;
    // The account is endorsed and VORA has not allowed an adjustment.
    bool endorsed = false;
    // The window holds no claim number (touched before the main window gave it one): nothing to write.
    bool noClaim = false;
    // A chosen case rate is refused by a case-rate rule (no amount, 90 days, hemodialysis allotment, hours
    // of stay).
    bool caseRateRefused = false;
    // The charges must be tagged first (a listed first case rate that wants it, a claim said not to be a
    // cataract case); a cataract case needs no tagging.
    bool taggingPending = false;
    bool cataract = false;
    // A case rate waits for its allocation by hand (it has no shares until then).
    bool awaitingAllocation = false;
    // No case type is chosen (nor a package that computes the claim without one) where the generation
    // computes only under a case type: nothing to save or print yet; and where the generation hands the
    // case type to the tagging, nothing to tag yet either.
    bool caseTypeAwaited = false;
    bool taggingAwaitsCaseType = false;
    // The last tagging only showed another user's items (or was left before its lines were taken).
    bool viewedOnly = false;
    // The clerk declined to view another user's tagged items: nothing of theirs is saved over.
    bool taggingDeclined = false;
    // The hospital tags the claim's charges (its tagging setting).
    bool tagsCharges = true;
    // "Part 3 and 4" saves the computation before it prints it (out-patient), instead of printing the
    // stored one.
    bool printSaves = false;
    // There is a computation to save, and one to print (ClaimState).
    bool computationToSave = false;
    bool computationToPrint = false;
    // Tagging: the claim is computed without it (a cataract case), the chosen case rate's word on it (none:
    // no choice since the opening, or the clerk's own choice spoke later), and at a hospital that allocates
    // by hand the generation's rule: the out-patient window offers no tagging there, the in-patient one
    // only while no first case rate is chosen.
    bool withoutTagging = false;
    std::optional<bool> caseRateTagging;
    bool byHandClosesTagging = false;
    // The clerk's right to have the server re-tag the claim (menu entry 211).
    bool recomputeRight = false;
    // The computation frames are open: the clerk owns the computation, tagged the claim, or nobody has
    // computed it at a hospital that does not tag.
    bool framesOpened = false;
    // A case rate is chosen on an admission after the benefits date: it replaces the case type's ceilings,
    // so the case type is not chosen meanwhile.
    bool caseRateReplacesCaseType = false;

    // The other controls (ControlsOf):
    // the two case-rate "Search" buttons: the second only beside a chosen first case rate, the first only
    // while no second is chosen (a second case rate is priced by the first beside it); the second package
    // list beside a chosen first case rate too.
    bool firstCaseRateChosen = false;
    bool secondCaseRateChosen = false;
    // The hand allocation of a hospital that allocates case rates by hand (its button is shown there only;
    // it waits there for the picker's word), and the QTRV allocation: the picker's word (none: it has not
    // spoken since the opening).
    bool allocatesManually = false;
    std::optional<bool> pickerManual;
    std::optional<bool> pickerQtrv;
    // The credit-memo box is ticked: its number is the clerk's to type.
    bool creditMemoTicked = false;
    // "Late Submission" is the clerk's unless billing computed the claim (a saved credit memo opens it),
    // and ticked as the claim's state has it.
    bool lateAllowed = true;
    bool late = false;
    // The package box: shown where the hospital offers it, open where the hospital edits it or while the
    // claim is not the hospital's own ("Hosp Claim" No).
    bool packageOffered = false;
    bool packageEditable = false;
    bool hospitalClaim = true;
    // "Hosp Claim" is asked at this hospital.
    bool hospitalClaimAllowed = true;
    // The saved computation carries a PTB flag (the out-patient's PTB box opens where the hospital tags).
    bool ptbOnRecord = false;
    // "&Refresh" of the tagging: the tagging of form "3" starts from fresh lines by itself.
    bool refreshOffered = true;
    // The doctors' "Add" is the generation's to offer (the New rules' opening leaves it open; the
    // all-case-rate openings close it for good).
    bool addOffered = false;
};

// The buttons and frames that are on.
struct EnabledButtons {
    bool Save = false;
    bool Print34 = false;
    bool Distribute = false;
    bool Recompute = false;
    bool Slashing = false;
    // The frames: the case rates, the hospital computation, the doctors, the case type, the member type.
    bool CaseRates = false;
    bool Grid = false;
    bool Doctors = false;
    bool CaseType = false;
    bool MemberType = false;
    bool operator==(const EnabledButtons&) const = default;
};

EnabledButtons Buttons(const ButtonInputs& in);
// Save waits for something the clerk has still to do, which the save itself does not tell of: charges to
// tag first (not a cataract case), a case rate's allocation by hand, a tagging that only showed another
// user's items or was declined. Distribute, which saves first, waits with it however it is reached.
bool SaveWaits(const ButtonInputs& in);

// The controls besides the buttons and frames above.
struct EnabledControls {
    bool SearchFirst = false;
    bool SearchSecond = false;
    bool SecondList = false;
    bool ManualVisible = false;
    bool Manual = false;
    bool QtrvAllocate = false;
    bool CreditMemoNumber = false;
    bool Late = false;
    bool LateTicked = false;
    bool PackageVisible = false;
    bool Package = false;
    bool HospitalClaim = false;
    bool PTB = false;
    bool Refresh = false;
    // "Add" of the doctors' grid: where the generation offers it, for the clerk who may change the
    // computation and not under a credit memo (the grid is locked then, and a doctor looked up would bring
    // back the insurer's share the memo took away); elsewhere the opening closes it for good.
    bool Add = false;
    bool operator==(const EnabledControls&) const = default;
};

EnabledControls ControlsOf(const ButtonInputs& in);
std::string Describe(const EnabledControls& c);
// "Save, Part 3 and 4, ..." of the buttons and frames that are on, for messages of tests.
std::string Describe(const EnabledButtons& b);

// The claim's state as the function's inputs; the window adds its computation's facts and the settings.
ButtonInputs AllowedInputs(const ClaimState& claim, bool tagsCharges);

// Whether the admission's case rates replace the case type's ceilings (CaseRates.h).
bool AfterBenefitsDate(const std::string& idNum);
// The chosen case type's code, "" for none (ComputeGrid.h).
template <class W> std::string GetCase(W& w);

// What a window's buttons and controls depend on, besides the case-rate refusals (which read the picker's
// schedule): its claim's state, its model's chosen case rates, what its controls hold (the cataract option,
// the credit memo's box), its generation and the hospital's settings.
template <class W> ButtonInputs WindowInputs(W& w) {
    const auto& s = app::Shared();
    ButtonInputs in = AllowedInputs(w.Claim, s.isAllowSlashing);
    in.refreshOffered = s.SlashingForm != "3";
    in.noClaim = rt::Trim(w.IdNum()).empty();
    if constexpr (requires { w.optCataract; }) in.cataract = w.optCataract(0).Value();
    in.printSaves = !W::kGeneration.RoomAndBoard; // the out-patient's print saves first
    in.firstCaseRateChosen = w.Model.CaseRateChosen(0);
    in.secondCaseRateChosen = w.Model.CaseRateChosen(1);
    // Only a window with the hand allocation allocates by hand; one without it (the older schedule's) tags
    // the claim as every hospital does, or it could never be saved there.
    if constexpr (requires { w.cmdManual; }) in.allocatesManually = app::profile::AllocatesManually();
    in.byHandClosesTagging = W::kGeneration.TaggingAtOpening == Generation::OpeningTagging::OutPatient;
    in.caseRateReplacesCaseType = w.Model.AnyCaseRateChosen() && AfterBenefitsDate(w.IdNum());
    if constexpr (requires { w.chkCM; }) in.creditMemoTicked = w.chkCM.Value() == 1;
    if constexpr (requires { w.chkPackage; }) {
        in.packageOffered = app::profile::OffersPackageBox();
        in.packageEditable = app::profile::EditsPackageBox();
    }
    if constexpr (requires { w.Frame4; }) in.hospitalClaimAllowed = app::profile::AsksHospitalClaim();
    const bool caseTypeChosen = !GetCase(w).empty();
    // The clerk's charges found tagged at the opening, under a chosen case type: the frames open as after a
    // tagging, and the claim is there to save and print where the opening found it so.
    if (w.Claim.TaggedAtOpening() && caseTypeChosen) {
        in.framesOpened = true;
        if (w.Claim.TaggedToSave()) in.computationToSave = in.computationToPrint = true;
    }
    in.caseTypeAwaited = W::kGeneration.SavesUnderCaseTypeOnly && !caseTypeChosen && !w.Model.AnyCaseRateChosen();
    in.taggingAwaitsCaseType = W::kGeneration.TagsUnderCaseTypeOnly && !caseTypeChosen;
    return in;
}

// The controls besides the buttons and frames, as ControlsOf has them for the window's state (ControlState
// gives the inputs; the case-rate refusals play no part, so the picker may apply them while it is open).
// A generation without a control leaves it out: the Search buttons and the second package list by its
// kGeneration (case rates and Search), the others by having no member of that name.
template <class W> EnabledControls ApplyControls(W& w) {
    const EnabledControls c = ControlsOf(w.ControlState());
    if constexpr (W::kGeneration.CaseRateSearch) {
        if constexpr (W::kGeneration.CaseRateFrames >= 1) w.cmdLookPackage(0).Enabled(c.SearchFirst);
        if constexpr (W::kGeneration.CaseRateFrames >= 2) w.cmdLookPackage(1).Enabled(c.SearchSecond);
    }
    if constexpr (W::kGeneration.CaseRateFrames >= 2) w.cmbPackage(1).Enabled(c.SecondList);
    if constexpr (requires { w.cmdManual; }) {
        w.cmdManual.Visible(c.ManualVisible);
        w.cmdManual.Enabled(c.Manual);
    }
    if constexpr (requires { w.fraCM; }) w.fraCM.Enabled(c.CreditMemoNumber);
    w.chkLate.Enabled(c.Late);
    // The box shows the claim's mark; the clerk's tick goes to the claim's state (its Click), so setting
    // the mark it already holds changes nothing.
    w.chkLate.Value(c.LateTicked ? 1 : 0);
    if constexpr (requires { w.Frame4; }) w.Frame4.Enabled(c.HospitalClaim);
    // Only the in-patient window has the QTRV allocation and the package box, only the out-patient one
    // the PTB box.
    if constexpr (requires { w.cmdQtrvManualAllocate; }) w.cmdQtrvManualAllocate.Enabled(c.QtrvAllocate);
    if constexpr (requires { w.chkPackage; }) {
        w.chkPackage.Visible(c.PackageVisible);
        w.chkPackage.Enabled(c.Package);
    }
    if constexpr (requires { w.chkPTB; }) w.chkPTB.Enabled(c.PTB);
    if constexpr (requires { w.chkRecompute; }) w.chkRecompute.Enabled(c.Refresh);
    if constexpr (requires { w.cmdAdd; }) w.cmdAdd.Enabled(c.Add);
    return c;
}

// The buttons and frames as the function has them for the window's state (ButtonState gives the inputs).
// The window's controls keep their names (cmdSave, cmdPrint34, cmdDistribute, cmdSlashing, cmdRecompute,
// fraCompute(kGeneration.CaseRateFrame) the case rates, Frame2 the grid, Frame3 the doctors, fraCompute(0)
// the case type, fraCompute(2) the member type); a generation without case rates has no case-rate frame,
// and one whose grid or doctors lie in no frame of their own has no Frame2 or Frame3.
template <class W> EnabledButtons ApplyButtons(W& w) {
    const EnabledButtons b = Buttons(w.ButtonState());
    w.cmdSave.Enabled(b.Save);
    w.cmdPrint34.Enabled(b.Print34);
    w.cmdDistribute.Enabled(b.Distribute);
    w.cmdSlashing.Enabled(b.Slashing);
    if constexpr (requires { w.cmdRecompute; }) w.cmdRecompute.Enabled(b.Recompute);
    if constexpr (W::kGeneration.CaseRateFrames > 0) w.fraCompute(W::kGeneration.CaseRateFrame).Enabled(b.CaseRates);
    if constexpr (requires { w.Frame2; }) w.Frame2.Enabled(b.Grid);
    if constexpr (requires { w.Frame3; }) w.Frame3.Enabled(b.Doctors);
    w.fraCompute(0).Enabled(b.CaseType);
    w.fraCompute(2).Enabled(b.MemberType);
    ApplyControls(w);
    return b;
}

// The other controls as the window shows them (for tests: they must be what ApplyButtons gave).
template <class W> EnabledControls ShownControls(W& w) {
    // A control the generation lacks reads as ControlsOf has it, so that only shown controls can differ.
    EnabledControls c = ControlsOf(w.ControlState());
    if constexpr (W::kGeneration.CaseRateSearch) {
        if constexpr (W::kGeneration.CaseRateFrames >= 1) c.SearchFirst = w.cmdLookPackage(0).Enabled();
        if constexpr (W::kGeneration.CaseRateFrames >= 2) c.SearchSecond = w.cmdLookPackage(1).Enabled();
    }
    if constexpr (W::kGeneration.CaseRateFrames >= 2) c.SecondList = w.cmbPackage(1).Enabled();
    if constexpr (requires { w.cmdManual; }) {
        c.ManualVisible = w.cmdManual.Visible();
        c.Manual = w.cmdManual.Enabled();
    }
    if constexpr (requires { w.fraCM; }) c.CreditMemoNumber = w.fraCM.Enabled();
    c.Late = w.chkLate.Enabled();
    c.LateTicked = w.chkLate.Value() == 1;
    if constexpr (requires { w.Frame4; }) c.HospitalClaim = w.Frame4.Enabled();
    if constexpr (requires { w.cmdQtrvManualAllocate; }) c.QtrvAllocate = w.cmdQtrvManualAllocate.Enabled();
    if constexpr (requires { w.chkPackage; }) {
        c.PackageVisible = w.chkPackage.Visible();
        c.Package = w.chkPackage.Enabled();
    }
    if constexpr (requires { w.chkPTB; }) c.PTB = w.chkPTB.Enabled();
    if constexpr (requires { w.chkRecompute; }) c.Refresh = w.chkRecompute.Enabled();
    if constexpr (requires { w.cmdAdd; }) c.Add = w.cmdAdd.Enabled();
    return c;
}

// What the window shows now, read back from its controls (for tests: it must be what ApplyButtons gave).
template <class W> EnabledButtons ShownButtons(W& w) {
    // What the generation lacks reads as the function has it, so that only shown controls can differ.
    constexpr bool whole = W::kGeneration.CaseRateFrames > 0 && requires { w.Frame2; } && requires { w.Frame3; } &&
                           requires { w.cmdRecompute; };
    EnabledButtons b;
    if constexpr (!whole) b = Buttons(w.ButtonState());
    b.Save = w.cmdSave.Enabled();
    b.Print34 = w.cmdPrint34.Enabled();
    b.Distribute = w.cmdDistribute.Enabled();
    if constexpr (requires { w.cmdRecompute; }) b.Recompute = w.cmdRecompute.Enabled();
    b.Slashing = w.cmdSlashing.Enabled();
    if constexpr (W::kGeneration.CaseRateFrames > 0) b.CaseRates = w.fraCompute(W::kGeneration.CaseRateFrame).Enabled();
    if constexpr (requires { w.Frame2; }) b.Grid = w.Frame2.Enabled();
    if constexpr (requires { w.Frame3; }) b.Doctors = w.Frame3.Enabled();
    b.CaseType = w.fraCompute(0).Enabled();
    b.MemberType = w.fraCompute(2).Enabled();
    return b;
}

} // namespace compute::common
