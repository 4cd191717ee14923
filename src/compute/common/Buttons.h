#pragma once
// Which of a computation window's buttons are on: Save, "Part 3 and 4", Distribute, Recompute and the
// tagging button ("Slashing"). One function of the computation's state and the signed-in clerk decides
// them, so that no order of gestures leaves a button on that the state forbids; the windows apply it after
// every step that changes what it depends on (AllowSaveAndPrint, UpdateSaveAndPrint).
//
// The steps of a window (the opening, a case-rate choice, the cataract option, tagging and its viewing
// mode, the doctors' reminder, the picker) each say what they allow, as they always switched their
// buttons; the function then holds back whatever the state forbids:
// - a computation saved by another clerk is that clerk's: nothing that writes it (Save, Distribute, which
//   saves first, "Part 3 and 4" of a window whose print saves first, Recompute, which re-tags the claim's
//   charges) is on;
// - an endorsed account may not be adjusted until VORA allows it: nothing that saves is on;
// - a chosen case rate that a rule refuses, or a first case rate from the list whose charges wait for
//   tagging (unless it is a cataract case), holds back Save and "Part 3 and 4".
#include <optional>
#include <string>

namespace compute::common {

// What the buttons depend on.
struct ButtonInputs {
    // The claim's computation is saved by another clerk (not by the signed-in clerk, and not unsaved).
    bool savedByAnother = false;
    // The account is endorsed and VORA has not allowed an adjustment.
    bool endorsed = false;
    // A chosen case rate is refused by a case-rate rule (no amount, 90 days, hemodialysis allotment).
    bool caseRateRefused = false;
    // A first case rate chosen from the list waits for its charges to be tagged; a cataract case needs no
    // tagging.
    bool taggingPending = false;
    bool cataract = false;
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
};

// The buttons that are on.
struct EnabledButtons {
    bool Save = false;
    bool Print34 = false;
    bool Distribute = false;
    bool Recompute = false;
    bool Slashing = false;
    bool operator==(const EnabledButtons&) const = default;
};

EnabledButtons Buttons(const ButtonInputs& in);
// "Save, Print34, ..." of the buttons that are on, for messages of tests.
std::string Describe(const EnabledButtons& b);

// What a window keeps of its steps' allowances between two updates. Save and "Part 3 and 4" are allowed
// by AllowSaveAndPrint (or taken over after the picker or tagging switched them); Distribute, Recompute
// and the tagging button are still switched by the steps directly, and a switch since the last update is
// taken as that step's allowance. Ownership and endorsement are read when the claim is opened.
struct ButtonAllowance {
    bool save = false, print = false;
    bool saveShown = false, printShown = false;
    bool distribute = false, slashing = false, recompute = false;
    bool distributeShown = false, slashingShown = false, recomputeShown = false;
    bool savedByAnother = false;
    bool endorsed = false;
};

// The opening's start: Distribute, Recompute and the tagging button as the window was designed.
template <class W> void StartButtons(W& w, ButtonAllowance& a) {
    a = ButtonAllowance();
    a.distribute = a.distributeShown = w.cmdDistribute.Enabled();
    a.slashing = a.slashingShown = w.cmdSlashing.Enabled();
    a.recompute = a.recomputeShown = w.cmdRecompute.Enabled();
}

// A step switched Distribute, Recompute or the tagging button since the last update: its allowance.
template <class W> void TakeDirectSwitches(W& w, ButtonAllowance& a) {
    if (w.cmdDistribute.Enabled() != a.distributeShown) a.distribute = w.cmdDistribute.Enabled();
    if (w.cmdSlashing.Enabled() != a.slashingShown) a.slashing = w.cmdSlashing.Enabled();
    if (w.cmdRecompute.Enabled() != a.recomputeShown) a.recompute = w.cmdRecompute.Enabled();
}

// The allowances and what the opening read, as the function's inputs; the window adds its refusals.
inline ButtonInputs AllowedInputs(const ButtonAllowance& a) {
    ButtonInputs in;
    in.savedByAnother = a.savedByAnother;
    in.endorsed = a.endorsed;
    in.saveAllowed = a.save;
    in.printAllowed = a.print;
    in.distributeAllowed = a.distribute;
    in.slashingAllowed = a.slashing;
    in.recomputeRight = a.recompute;
    return in;
}

// The buttons as the function has them (the window's ButtonState gives the inputs).
template <class W> void UpdateButtons(W& w, ButtonAllowance& a) {
    TakeDirectSwitches(w, a);
    const EnabledButtons b = Buttons(w.ButtonState());
    a.saveShown = b.Save;
    a.printShown = b.Print34;
    a.distributeShown = b.Distribute;
    a.slashingShown = b.Slashing;
    a.recomputeShown = b.Recompute;
    w.cmdSave.Enabled(b.Save);
    w.cmdPrint34.Enabled(b.Print34);
    w.cmdDistribute.Enabled(b.Distribute);
    w.cmdSlashing.Enabled(b.Slashing);
    w.cmdRecompute.Enabled(b.Recompute);
}

// A step's allowance of Save and "Part 3 and 4" (an argument left out keeps that button's last one).
template <class W>
void AllowSaveAndPrint(W& w, ButtonAllowance& a, std::optional<bool> save, std::optional<bool> print) {
    TakeDirectSwitches(w, a);
    if (save) a.save = *save;
    if (print) a.print = *print;
    UpdateButtons(w, a);
}

// After another window that switches Save and "Part 3 and 4" itself (the picker, tagging) has closed: a
// button it switched takes that as its allowance.
template <class W> void TakeOverSaveAndPrint(W& w, ButtonAllowance& a) {
    TakeDirectSwitches(w, a);
    AllowSaveAndPrint(w, a, w.cmdSave.Enabled() != a.saveShown ? std::optional<bool>(w.cmdSave.Enabled()) : std::nullopt,
                      w.cmdPrint34.Enabled() != a.printShown ? std::optional<bool>(w.cmdPrint34.Enabled())
                                                             : std::nullopt);
}

} // namespace compute::common
