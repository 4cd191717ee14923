#pragma once
// Where a window's controls stand, as the desktop draws them: which controls are drawn among the others,
// and which have no place (the desktop lays a window out as designed only when all of them have one).
#include <string>
#include <vector>

#include "platform/ui/Ui.h"

namespace testsupport {

// A control drawn among the window's controls; menus, timers, image lists and dialogs are not, and a
// toolbar is docked above them.
inline bool DrawnAmongControls(const ui::Control& c) {
    switch (c.Kind()) {
    case ui::ControlKind::Menu:
    case ui::ControlKind::Timer:
    case ui::ControlKind::ImageList:
    case ui::ControlKind::CommonDialog:
    case ui::ControlKind::Toolbar:
        return false;
    default:
        return true;
    }
}

// The paths of the drawn controls below `c` that have no size (a line needs only one of its sizes).
inline void Unplaced(ui::Container& c, const std::string& path, std::vector<std::string>& out) {
    for (ui::Control* k : c.Children()) {
        if (!DrawnAmongControls(*k)) continue;
        const bool line = k->Kind() == ui::ControlKind::Line;
        if (line ? k->Width() <= 0 && k->Height() <= 0 : k->Width() <= 0 || k->Height() <= 0)
            out.push_back(path + "/" + k->Name());
        if (auto* inner = dynamic_cast<ui::Container*>(k)) Unplaced(*inner, path + "/" + k->Name(), out);
    }
}

// Whether two controls of one container overlap.
inline bool Overlap(const ui::Control& a, const ui::Control& b) {
    return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
           b.Top() < a.Top() + a.Height();
}

} // namespace testsupport
