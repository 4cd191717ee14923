#pragma once
// The small commands every computation window has alike, whatever its generation: closing with the
// question, the record viewers beside the computation (the diagnoses, the procedures, the confinements in
// other hospitals), and the buttons as the claim's state has them with a command nothing handles kept off.
#include <initializer_list>
#include <string>

#include "compute/common/Buttons.h"
#include "compute/common/Print.h"
#include "compute/common/Save.h"
#include "platform/ui/Ui.h"

namespace compute::common {

// The list of the claim's confinements in other hospitals ("List"), shown modally.
void ShowConfinementsInOtherHospitals(const std::string& idNum);

// "IC&D", "IC&P" and "List" open their viewers on the window's claim.
template <class W> void WireRecordViewers(W& w) {
    w.cmdDx.Click = [&w] { ShowDiagnoses(w.IdNum()); };
    w.cmdOP.Click = [&w] { ShowProcedures(w.IdNum()); };
    w.cmdlist.Click = [&w] { ShowConfinementsInOtherHospitals(w.IdNum()); };
}

// Every way of closing asks first (Esc, the close box, "&Close"), unless a save has just stored what the
// window shows, or the window closes without asking (a failed opening, a refused warning). True when the
// close goes on.
template <class W> bool MayClose(W& w, bool closeWithoutAsking) {
    if (closeWithoutAsking || ClosingMayAskNothing(w)) return true;
    return ui::MsgBox("Are you sure to exit this window?", ui::vbYesNo | ui::vbQuestion) != ui::vbNo;
}

// The buttons and frames as the claim's state has them (ApplyButtons of Buttons.h); of `commands`, one that
// nothing handles stays off whatever the state allows, so the clerk never meets a button that does
// nothing while a window's commands are wired step by step.
template <class W> void ApplyButtonsOfWiredCommands(W& w, std::initializer_list<ui::CommandButton*> commands) {
    ApplyButtons(w);
    for (ui::CommandButton* c : commands)
        if (!c->Click) c->Enabled(false);
}

// What the buttons of a window without case rates follow: its state, with "Part 3 and 4" saving before it
// prints and "&Add" the clerk's to add a doctor row.
template <class W> ButtonInputs InputsWithoutCaseRates(W& w) {
    ButtonInputs in = WindowInputs(w);
    in.printSaves = true;
    in.addOffered = true;
    return in;
}

} // namespace compute::common
