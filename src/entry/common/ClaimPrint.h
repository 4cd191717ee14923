#pragma once
// What the entry windows' Claim Form 2 print shares: the print kind the panel's options choose and the
// unprinted list that one hospital keeps. Templated on the window: it reads OptPrint, optHemo and
// chkMaternity.
#include <string>

#include "platform/ui/Ui.h"

namespace entry::common {

// The print kind of the panel: "Printed" or "Pre-printed" (OptPrint 1 / 0), form "#1" to "#3" (optHemo),
// and for form "#1" the maternity package.
int PrintKind(bool preprinted, int form, bool maternity);
template <class Window> int PrintKind(const Window& w) {
    const int form = w.optHemo(0).Value() ? 1 : w.optHemo(1).Value() ? 2 : 3;
    return PrintKind(w.OptPrint(0).Value(), form, w.chkMaternity.Value() == ui::vbChecked);
}

// The claim was taken off the unprinted list.
bool IsForm2Printed(const std::string& idNum);
// After a print that went through, at a hospital that keeps the unprinted list: a claim still on it is
// taken off when the clerk says so.
void OfferUnprintedListRemoval(const std::string& idNum);

} // namespace entry::common
