// Every window the main window opens, one line each, with the properties its commands use. A window
// that is not listed here is not built yet: the commands that open it stay disabled. A line reads:
//
//   WindowCatalogue::Register(WindowOf<frmEntryACR>("frmEntryACR").Property("IdNum", &frmEntryACR::IdNum));
//
// (Let/Get instead of Property for a property with code of its own; SavedEntry for the computation windows.)
#include "entry/acr/frmEntryACR.h"
#include "shell/WindowCatalogue.h"

namespace shell {

void RegisterWindows() {
    using entry::frmEntryACR;
    // IdNum lives in the shared CurrentIDNum: a property with code of its own.
    WindowCatalogue::Register(WindowOf<frmEntryACR>("frmEntryACR")
                                  .Let("IdNum", [](frmEntryACR& f, const rt::Value& v) { f.IdNum(v.Text()); })
                                  .Get("IdNum", [](frmEntryACR& f) { return rt::Value(f.IdNum()); }));
}

} // namespace shell
