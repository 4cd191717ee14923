#pragma once
// A window of another area opened by its system name ("frmReport", "frmDirect", ...), modally, with its
// public properties set first. The main window's registry serves the requests (it installs itself at
// start-up); an area that must open a window it cannot include asks here.
//
//   app::ShowWindowByName("frmDirect", {{"IdNum", idNum}});
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Value.h"
#include "platform/ui/Ui.h"

namespace app {

using WindowProperties = std::vector<std::pair<std::string, rt::Value>>;

// What serves the requests: sets the properties, runs `prepare` on the window (a caption, a control to
// enable) and shows it modally; false when no window of that name is available.
using WindowOpener = std::function<bool(const std::string& name, const WindowProperties& props,
                                        const std::function<void(ui::Form&)>& prepare)>;
void SetWindowOpener(WindowOpener opener);

// Opens the window; when it is not available the person is told so and false is returned.
bool ShowWindowByName(const std::string& name, const WindowProperties& props = {},
                      const std::function<void(ui::Form&)>& prepare = {});

} // namespace app
