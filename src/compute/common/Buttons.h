#pragma once
// Which of a computation window's buttons and frames are on: Save, "Part 3 and 4", Distribute, Recompute,
// the tagging button ("Slashing"), and the frames whose inputs are stored with the computation (the case
// rates, the hospital computation, the doctors, the case type and the member type). One function of the
// computation's state and the signed-in clerk decides them, so that no order of gestures leaves a button
// on that the state forbids. No handler switches them itself: a step changes the inputs below (what it
// allows, what it found) and the window applies the function again (ApplyButtons).
//
// The steps of a window (the opening, a case-rate choice, the cataract option, tagging, the picker) each
// say what they allow, as they always switched their buttons; the function then holds back whatever the
// state forbids:
// - a computation saved by another clerk is that clerk's: nothing that writes it (Save, Distribute, which
//   saves first, "Part 3 and 4" of a window whose print saves first, Recompute, which re-tags the claim's
//   charges) is on, and no frame whose inputs are stored with it takes a change;
// - an endorsed account may not be adjusted until VORA allows it: nothing that saves is on;
// - a chosen case rate that a rule refuses (no amount, 90 days, hemodialysis allotment, hours of stay), or
//   a first case rate from the list whose charges wait for tagging (unless it is a cataract case), holds
//   back Save and "Part 3 and 4";
// - tagging that only showed another user's items computes nothing: Save, "Part 3 and 4" and Distribute
//   stay off until the clerk tags the claim;
// - a hospital that does not tag charges has no tagging button (nor its key).
#include <optional>
#include <string>

namespace compute::common {

// What the buttons depend on.
struct ButtonInputs {
    // The claim's computation is saved by another clerk (not by the signed-in clerk, and not unsaved).
    bool savedByAnother = false;
    // The account is endorsed and VORA has not allowed an adjustment.
    bool endorsed = false;
    // A chosen case rate is refused by a case-rate rule (no amount, 90 days, hemodialysis allotment, hours
    // of stay).
    bool caseRateRefused = false;
    // A first case rate chosen from the list waits for its charges to be tagged; a cataract case needs no
    // tagging.
    bool taggingPending = false;
    bool cataract = false;
    // The last tagging only showed another user's items (or was left before its lines were taken).
    bool viewedOnly = false;
    // The hospital tags the claim's charges (its tagging setting).
    bool tagsCharges = true;
    // "Part 3 and 4" saves the computation before it prints it (out-patient), instead of printing the
    // stored one.
    bool printSaves = false;
    // What the window's steps allow, each the last step's word.
    bool saveAllowed = false;
    bool printAllowed = false;
    bool distributeAllowed = false;
    bool slashingAllowed = false;
    // The clerk's right to have the server re-tag the claim (menu entry 211).
    bool recomputeRight = false;
    // The computation frames are open: the clerk owns the computation, tagged the claim, or nobody has
    // computed it at a hospital that does not tag.
    bool framesOpened = false;
    // The case type may be chosen: no case rate is chosen (a case rate replaces the case type's ceilings).
    bool caseTypeAllowed = true;

    // The other controls a step switches (ControlsOf):
    // the two case-rate "Search" buttons: the second only beside a chosen first case rate, the first only
    // while no second is chosen (a second case rate is priced by the first beside it).
    bool firstCaseRateChosen = false;
    bool secondCaseRateChosen = false;
    // The hand allocation of a hospital that allocates case rates by hand (its button is shown there only),
    // and the QTRV allocation.
    bool allocatesManually = false;
    bool manualAllowed = false;
    bool qtrvAllocateAllowed = false;
    // The credit-memo box is ticked: its number is the clerk's to type.
    bool creditMemoTicked = false;
    // "Late Submission" is the clerk's unless billing computed the claim (a saved credit memo opens it).
    bool lateAllowed = true;
    // The package box: shown where the hospital offers it, open as the last step left it.
    bool packageOffered = false;
    bool packageAllowed = false;
    // "Hosp Claim" is asked at this hospital.
    bool hospitalClaimAllowed = true;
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

// The controls besides the buttons and frames above: the Search buttons, the hand allocations, the
// credit-memo number frame, "Late Submission", the package box and "Hosp Claim".
struct EnabledControls {
    bool SearchFirst = false;
    bool SearchSecond = false;
    bool ManualVisible = false;
    bool Manual = false;
    bool QtrvAllocate = false;
    bool CreditMemoNumber = false;
    bool Late = false;
    bool PackageVisible = false;
    bool Package = false;
    bool HospitalClaim = false;
    bool operator==(const EnabledControls&) const = default;
};

EnabledControls ControlsOf(const ButtonInputs& in);
std::string Describe(const EnabledControls& c);
// "Save, Part 3 and 4, ..." of the buttons and frames that are on, for messages of tests.
std::string Describe(const EnabledButtons& b);

// What a window keeps of its steps between two applications of the function: each step's allowance, and
// what the opening and the steps found about the claim and the clerk.
struct ButtonAllowance {
    bool save = false, print = false;
    bool distribute = true, slashing = true, recompute = true; // as the window is designed
    bool framesOpened = false;
    bool caseType = true;
    bool savedByAnother = false;
    bool endorsed = false;
    bool viewedOnly = false;
    // The other controls' allowances (ButtonInputs says what each is).
    bool manual = true, qtrvAllocate = false;
    bool late = true;
    bool package = false;
};

// The opening's start: every allowance as the window is designed.
inline void StartButtons(ButtonAllowance& a) {
    a = ButtonAllowance();
}

// The allowances and what the opening read, as the function's inputs; the window adds its refusals.
ButtonInputs AllowedInputs(const ButtonAllowance& a);

// The controls besides the buttons and frames, as ControlsOf has them for the window's state (ControlState
// gives the inputs; the case-rate refusals play no part, so the picker may apply them while it is open).
// A generation without a control leaves it out: the Search buttons by its kGeneration (case rates and
// Search), the others by having no member of that name.
template <class W> EnabledControls ApplyControls(W& w) {
    const EnabledControls c = ControlsOf(w.ControlState());
    if constexpr (W::kGeneration.CaseRateSearch) {
        if constexpr (W::kGeneration.CaseRateFrames >= 1) w.cmdLookPackage(0).Enabled(c.SearchFirst);
        if constexpr (W::kGeneration.CaseRateFrames >= 2) w.cmdLookPackage(1).Enabled(c.SearchSecond);
    }
    w.cmdManual.Visible(c.ManualVisible);
    w.cmdManual.Enabled(c.Manual);
    if constexpr (requires { w.fraCM; }) w.fraCM.Enabled(c.CreditMemoNumber);
    w.chkLate.Enabled(c.Late);
    if constexpr (requires { w.Frame4; }) w.Frame4.Enabled(c.HospitalClaim);
    // Only the in-patient window has the QTRV allocation and the package box.
    if constexpr (requires { w.cmdQtrvManualAllocate; }) w.cmdQtrvManualAllocate.Enabled(c.QtrvAllocate);
    if constexpr (requires { w.chkPackage; }) {
        w.chkPackage.Visible(c.PackageVisible);
        w.chkPackage.Enabled(c.Package);
    }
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
    w.cmdRecompute.Enabled(b.Recompute);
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
    constexpr bool whole = W::kGeneration.CaseRateSearch && W::kGeneration.CaseRateFrames == 2 &&
                           requires { w.fraCM; } && requires { w.Frame4; };
    EnabledControls c;
    if constexpr (!whole) c = ControlsOf(w.ControlState());
    if constexpr (W::kGeneration.CaseRateSearch) {
        if constexpr (W::kGeneration.CaseRateFrames >= 1) c.SearchFirst = w.cmdLookPackage(0).Enabled();
        if constexpr (W::kGeneration.CaseRateFrames >= 2) c.SearchSecond = w.cmdLookPackage(1).Enabled();
    }
    c.ManualVisible = w.cmdManual.Visible();
    c.Manual = w.cmdManual.Enabled();
    if constexpr (requires { w.fraCM; }) c.CreditMemoNumber = w.fraCM.Enabled();
    c.Late = w.chkLate.Enabled();
    if constexpr (requires { w.Frame4; }) c.HospitalClaim = w.Frame4.Enabled();
    if constexpr (requires { w.cmdQtrvManualAllocate; }) c.QtrvAllocate = w.cmdQtrvManualAllocate.Enabled();
    if constexpr (requires { w.chkPackage; }) {
        c.PackageVisible = w.chkPackage.Visible();
        c.Package = w.chkPackage.Enabled();
    }
    return c;
}

// What the window shows now, read back from its controls (for tests: it must be what ApplyButtons gave).
template <class W> EnabledButtons ShownButtons(W& w) {
    // What the generation lacks reads as the function has it, so that only shown controls can differ.
    constexpr bool whole = W::kGeneration.CaseRateFrames > 0 && requires { w.Frame2; } && requires { w.Frame3; };
    EnabledButtons b;
    if constexpr (!whole) b = Buttons(w.ButtonState());
    b.Save = w.cmdSave.Enabled();
    b.Print34 = w.cmdPrint34.Enabled();
    b.Distribute = w.cmdDistribute.Enabled();
    b.Recompute = w.cmdRecompute.Enabled();
    b.Slashing = w.cmdSlashing.Enabled();
    if constexpr (W::kGeneration.CaseRateFrames > 0) b.CaseRates = w.fraCompute(W::kGeneration.CaseRateFrame).Enabled();
    if constexpr (requires { w.Frame2; }) b.Grid = w.Frame2.Enabled();
    if constexpr (requires { w.Frame3; }) b.Doctors = w.Frame3.Enabled();
    b.CaseType = w.fraCompute(0).Enabled();
    b.MemberType = w.fraCompute(2).Enabled();
    return b;
}

// A step's allowance of Save and "Part 3 and 4" (an argument left out keeps that button's last one), then
// the function applied.
template <class W>
void AllowSaveAndPrint(W& w, ButtonAllowance& a, std::optional<bool> save, std::optional<bool> print) {
    if (save) a.save = *save;
    if (print) a.print = *print;
    ApplyButtons(w);
}

} // namespace compute::common
