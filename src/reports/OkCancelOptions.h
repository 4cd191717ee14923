#pragma once
// The "&OK" / "&Cancel" pair (control array cmdOptions) of the one-date report windows: OK is the default
// button (Enter), Cancel the cancel button (Esc) and unloads the window.
#include <functional>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Ui.h"

namespace reports {

void SetUpOptions(ui::Form& window, ui::ControlArray<ui::CommandButton>& cmdOptions, int top,
                  std::function<void()> ok);

} // namespace reports
