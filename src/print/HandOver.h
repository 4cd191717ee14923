#pragma once
// Every opener of a report viewer starts from a clean viewer: one left open by an earlier opener that did
// not wait for it is closed (so the next Show loads this opener's report, not brings the old one to the
// front), and every property goes back to its starting value, so nothing another claim's print gave the
// viewer reaches this page. The opener then sets every value its report reads.
#include "platform/ui/Forms.h"
#include "print/frmView.h"

namespace print {

template <class Viewer = frmView> Viewer& HandOver() {
    Viewer& viewer = ui::Forms::Get<Viewer>();
    viewer.NewHandOver();
    return viewer;
}

} // namespace print
