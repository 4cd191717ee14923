#pragma once
// The opening steps the Claim Form 2 entry windows take alike, each as the window's opening names it.
// Templated on the window; a step reads and writes the window's controls by their system names.
#include <algorithm>

#include "app/Shared.h"
#include "platform/suite/Components.h"
#include "platform/ui/Ui.h"

namespace entry::common {

// The on-line claims switch: Claim Form 2 carries the tracking number, and printing waits for the on-line
// member check, whose button takes the print button's place.
template <class Window> void ShowOnlineCheck(Window& w) {
    w.chkprintTrackingNumberForm2.Value(ui::vbChecked);
    w.chkprintTrackingNumberForm2.Enabled(false);
    w.cmdPrintClaim.Visible(false);
    w.cmdChkMDR.Visible(true);
    w.lblTrackingNumber.Visible(true);
}

// The window centred across the top of the screen.
template <class Window> void CentreAtTop(Window& w) {
    const int screenWidth = ui::HasDesktop() ? ui::desktop().ScreenWidth() : 1366 * 15;
    w.Top(0);
    w.Left(std::max(0, screenWidth / 2 - w.ScaleWidth() / 2));
}

// The window centred across the top of the screen, its wait panel at its place.
template <class Window> void PlaceAtTop(Window& w) {
    CentreAtTop(w);
    w.fraWait.Move(2730, 2940);
}

// The member types into cmbType, the first selected (which runs the member-type handler).
template <class Window> void FillMemberTypes(Window& w) {
    auto& s = app::Shared();
    if (!s.MedicareTypeList) return;
    const suite::MemberTypeList& types = s.MedicareTypeList->MemberTypes();
    for (int k = 1; k <= types.Count(); ++k)
        w.cmbType.AddItem(types.Item(k).TypeName);
    if (types.Count() > 0) {
        w.cmbType.Text(types.Item(1).TypeName);
        w.cmbType.ListIndex(0);
    }
}

} // namespace entry::common
