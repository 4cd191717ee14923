#pragma once
// The windows of other areas that the payment windows open by name (the denial record, the report
// parameter windows): the main window's registration gives this area the way to them, so the payment
// windows need none of those areas' headers.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Value.h"

namespace accounts {

struct WindowRequest {
    std::string name;                                          // the window's system name
    std::vector<std::pair<std::string, rt::Value>> properties; // set before it is shown
    std::vector<std::string> hidden;                           // its controls to hide
    std::string caption;                                       // its caption, when not empty
};

// Shows the window modally; false when it is not built (the caller then tells the clerk).
using WindowOpener = std::function<bool(const WindowRequest&)>;
void SetWindowOpener(WindowOpener opener);

// Opens the window, or tells the clerk that it is not available in this version.
void OpenWindow(const WindowRequest& request);

} // namespace accounts
