#pragma once
// What the entry windows' Claim Form 2 print shares: the print kind the panel's options choose and the
// unprinted list that one hospital keeps, and the print itself. Templated on the window: it reads OptPrint,
// optHemo, chkMaternity, optDC, optPS, chkprintTrackingNumberForm2 and chkHideDoctor.
#include <cstdint>
#include <exception>
#include <string>

#include "app/Components.h"
#include "app/Shared.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "print/ClaimForm2.h"
#include "print/ClaimForm2Printer.h"
#include "print/frmForm2.h"

namespace entry::common {

// The print kind of the panel: "Printed" or "Pre-printed" (OptPrint 1 / 0), form "#1" to "#3" (optHemo),
// and for form "#1" the maternity package.
int PrintKind(bool preprinted, int form, bool maternity);
template <class Window> int PrintKind(const Window& w) {
    // A window without the hemodialysis sheets prints form "#1".
    int form = 1;
    if constexpr (requires { w.optHemo; }) form = w.optHemo(0).Value() ? 1 : w.optHemo(1).Value() ? 2 : 3;
    return PrintKind(w.OptPrint(0).Value(), form, w.chkMaternity.Value() == ui::vbChecked);
}

// The claim was taken off the unprinted list.
bool IsForm2Printed(const std::string& idNum);
// After a print that went through, at a hospital that keeps the unprinted list: a claim still on it is
// taken off when the clerk says so.
void OfferUnprintedListRemoval(const std::string& idNum);

// A Claim Form 2 print that failed after the claim was written and committed: the clerk is told the claim
// was saved (never left to think the save was lost too), and why the form was not printed.
void TellForm2NotPrintedAfterSave(const std::exception& e);

// The print panel's payee and pay-or-service choices, as Claim Form 2 printing reads them.
template <class Window> void SetPayOptions(const Window& w) {
    auto& s = app::Shared();
    s.PayToOption = w.optDC(0).Value() ? "Pay to the Doctor" : "Pay to the Chief";
    s.PayOrService = w.optPS(0).Value() ? "Pay" : "Service";
}

// Claim Form 2 of the claim just written, with the panel's choices, through the window's printer. Off the
// unprinted list only once the form has printed: a failed print leaves the claim on it.
template <class Window> void PrintClaimForm2(Window& w) {
    auto& s = app::Shared();
    w.lblStatus.Caption("Generating Form II...");
    // Claim Form 2 printing reads it from the user's settings: print the tracking number or not.
    if constexpr (requires { w.chkprintTrackingNumberForm2; })
        print::SaveTrackingNumberSetting(w.chkprintTrackingNumberForm2.Value() != ui::vbUnchecked);
    s.PrintPreprinted = w.OptPrint(0).Value();
    bool hideDoctor = false;
    if constexpr (requires { w.optHemo; }) {
        if (w.optHemo(0).Value()) s.PrintMaternityPackage = w.chkMaternity.Value() == ui::vbChecked;
        hideDoctor = w.chkHideDoctor.Value() != ui::vbUnchecked;
    } else {
        s.PrintMaternityPackage = w.chkMaternity.Value() == ui::vbChecked;
    }
    // The date of death the form prints is this claim's: a window without death details of its own takes
    // it from the claim just written, never from a claim printed or opened before.
    if constexpr (!requires { w.dptDateDeath; }) print::LoadForm2DeathValues(app::ClaimObject());
    Window::ClaimForm2Printer(rt::Trim(w.txtPatInfo(0).Text()), static_cast<int16_t>(w.PrintType()), hideDoctor);
    // The form is out: a mark that cannot be stored is told as such, never as a print that failed (which
    // would invite a second form for the same claim).
    try {
        OfferUnprintedListRemoval(w.IdNum());
    } catch (const std::exception& e) {
        ui::SetMousePointer(ui::vbDefault);
        ui::MsgBox(std::string("Claim Form 2 was printed, but the claim could not be taken off the unprinted "
                               "list.\r\nERROR : ") +
                       e.what(),
                   ui::vbExclamation);
    }
}

// The print of a claim its window has just written: Claim Form 2, then the print panel closes. A print
// that fails is told as such (the claim stays written) and the panel stays open for another try.
template <class Window> void PrintWrittenClaim(Window& w) {
    try {
        PrintClaimForm2(w);
    } catch (const std::exception& e) {
        w.lblStatus.Caption("");
        ui::SetMousePointer(ui::vbDefault);
        TellForm2NotPrintedAfterSave(e);
        return;
    }
    w.lblStatus.Caption("");
    ui::SetMousePointer(ui::vbDefault);
    w.fraPrint.Visible(false);
}

} // namespace entry::common
