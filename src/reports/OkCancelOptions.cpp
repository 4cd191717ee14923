/*
 * Sets up both buttons and routes their clicks through one handler.
 */
#include "reports/OkCancelOptions.h"

namespace reports {

void SetUpOptions(ui::Form& window, ui::ControlArray<ui::CommandButton>& cmdOptions, int top,
                  std::function<void()> ok) {
    cmdOptions(0).Caption("&OK");
    cmdOptions(0).Default(true);
    cmdOptions(0).Move(1080, top, 1215, 435);
    cmdOptions(1).Caption("&Cancel");
    cmdOptions(1).Cancel(true);
    cmdOptions(1).Move(2400, top, 1215, 435);
    // The handler keeps a reference to window and owns ok, so whatever ok refers to must live as
    // long as the buttons.
    cmdOptions.On(&ui::CommandButton::Click, [&window, ok = std::move(ok)](int Index) {
        if (Index == 0)
            ok();
        else
            window.Unload();
    });
}

} // namespace reports
