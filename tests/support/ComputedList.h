#pragma once
// The clerk's road into an entry window from the main window: the Computed list (every computation, not
// only today's), the admission's row selected, and "Medicare Data Entry", which opens the entry window the
// admission's date calls for modally; `onEntry` is what the clerk does there. False when the admission is
// not listed or the command opened no window of that name.
#include <functional>
#include <string>

#include "platform/ui/Ui.h"
#include "shell/frmMedicare.h"

namespace testsupport {

template <class Window, class Desk>
bool OpenFromComputedList(shell::frmMedicare& f, Desk& desk, const std::string& windowName, const std::string& idNum,
                          const std::function<void(Window&)>& onEntry) {
    constexpr int kComputed = 3;
    if (!f.ssTabMed.UserSelectTab(kComputed)) return false;
    if (f.chkRecent.Value() == ui::vbChecked && !f.chkRecent.UserClick()) return false;
    const bool outPatient = !idNum.empty() && idNum.back() == 'B';
    if (!f.optInOut(outPatient ? 1 : 0).Value() && !f.optInOut(outPatient ? 1 : 0).UserClick()) return false;
    if (!f.txtSearch(kComputed).UserSetText(idNum)) return false;
    if (f.cmdSearch(kComputed).Enabled() && !f.cmdSearch(kComputed).UserClick()) return false;
    int row = -1;
    for (int r = 1; r < f.flexMSHList(kComputed).Rows(); ++r)
        if (f.flexMSHList(kComputed).TextMatrix(r, 1) == idNum) row = r;
    if (row < 0) return false;
    if (!f.flexMSHList(kComputed).UserClickCell(row, 1)) return false;
    bool opened = false;
    desk.template OnModal<Window>(windowName, [&](Window& w) {
        opened = true;
        onEntry(w);
    });
    if (!f.mnuMedicareDataEntry.UserClick()) return false;
    return opened;
}

// Closes an entry window without its closing question: each generation has its own flag for it.
template <class Window> void CloseEntryWithoutAsking(Window& w) {
    if constexpr (requires { w.CloseWithoutAsking; })
        w.CloseWithoutAsking = true;
    else if constexpr (requires { w.CloseWithoutPrompt; })
        w.CloseWithoutPrompt = true;
    else
        w.isSaved = true;
    if (w.IsLoaded()) w.Unload();
}

} // namespace testsupport
