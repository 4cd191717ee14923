#include "app/frmStandBy.h"

#include "app/Shared.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"

namespace app {

frmStandBy::frmStandBy() : ui::Form("frmStandBy") {
    Caption("ORVANE PhilHealth");
    ControlBox(false);
    StartUpPosition(2);
    Width(6000);
    Height(3600);

    lblBanner.Move(0, 0, 6000, 2300);
    lblBanner.BackColor(ui::Rgb(0, 70, 127));
    lblStandBy.Caption("STAND BY MODE");
    lblStandBy.Move(240, 700, 5400, 600);
    lblStandBy.Alignment(ui::vbCenter);
    lblStandBy.FontSize(22);
    lblStandBy.FontBold(true);
    lblStandBy.BackStyle(0);
    lblStandBy.ForeColor(ui::vbWhite);
    lblHint.Caption("The program is locked. Sign in to go on.");
    lblHint.Move(240, 1500, 5400, 300);
    lblHint.Alignment(ui::vbCenter);
    lblHint.BackStyle(0);
    lblHint.ForeColor(ui::Rgb(200, 220, 240));
    vkCmdOK.Caption("&Unlock");
    vkCmdOK.Move(2160, 2520, 1560, 480);
    vkCmdOK.Default(true);

    vkCmdOK.Click = [this] { vkCmdOK_Click(); };
}

// Only a sign-in leaves the window (the program may still be shut down around it).
void frmStandBy::Form_QueryUnload(int& Cancel, int UnloadMode) {
    if (UnloadMode == ui::vbFormControlMenu && !signedIn_) Cancel = 1;
}

void frmStandBy::vkCmdOK_Click() {
    auto user = std::make_unique<suite::CurrentUser>();
    user->PasswordDeptCode("8");
    user->ShowMain();
    // A refused sign-in keeps the window up; the program stays locked.
    if (!user->Connected()) return;

    db::Connection& conn = user->SQLConnection();
    conn.SetDefaultDatabase("Medicare");
    conn.SetCommandTimeout(120);

    auto& s = Shared();
    suite::CurrentUser* previous = s.CurrentUser.get();
    // The objects that were given the previous user or its connection now work with the new one.
    if (s.SuiteClasses && s.SuiteClasses->OrvaneUser == previous) s.SuiteClasses->OrvaneUser = user.get();
    if (s.CodeSearch) s.CodeSearch->Connection = &conn;
    user->ORVANEClasses().UseClasses = true;
    user->ORVANEClasses().InitWithDB();
    user->ORVANEClasses().Exepath = suite::CurrentUser::ProgramFolder();
    s.CurrentUser = std::move(user);

    signedIn_ = true;
    Unload();
    signedIn_ = false;
}

} // namespace app
