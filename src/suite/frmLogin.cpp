#include "suite/frmLogin.h"

#include <exception>

#include "platform/runtime/Text.h"
#include "suite/CurrentUser.h"

namespace suite {

frmLogin::frmLogin() : ui::Form("frmLogin") {
    Caption("ORVANE - Sign In");
    Width(5520);
    Height(2940);
    StartUpPosition(2);

    lblTitle.Caption("Medicare - PhilHealth Claims");
    lblTitle.FontBold(true);
    lblTitle.FontSize(10);
    lblTitle.Move(240, 150, 4920, 300);
    lblHint.Caption(HintText);
    lblHint.Move(240, 480, 4920, 255);
    lblUserCode.Caption("&User Code");
    lblUserCode.Move(240, 930, 1380, 255);
    txtUserCode.Move(1680, 885, 3480, 315);
    txtUserCode.MaxLength(20);
    lblPassword.Caption("&Password");
    lblPassword.Move(240, 1380, 1380, 255);
    txtPassword.Move(1680, 1335, 3480, 315);
    txtPassword.MaxLength(30);
    txtPassword.PasswordChar("*");
    cmdOK.Caption("OK");
    cmdOK.Move(2640, 1905, 1200, 405);
    cmdCancel.Caption("Cancel");
    cmdCancel.Move(3960, 1905, 1200, 405);
    // Enter moves from the code to the password and confirms there, so OK is not the default button;
    // Esc anywhere is Cancel.
    cmdCancel.Cancel(true);

    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { Unload(); };
    txtUserCode.KeyPress = [this](int& k) { txtUserCode_KeyPress(k); };
    txtPassword.KeyPress = [this](int& k) { txtPassword_KeyPress(k); };
}

void frmLogin::Form_Load() {
    failures_ = 0;
}

void frmLogin::Form_Activate() {
    if (txtUserCode.Text().empty()) txtUserCode.SetFocus();
}

void frmLogin::txtUserCode_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    txtPassword.SetFocus();
}

void frmLogin::txtPassword_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    cmdOK_Click();
}

void frmLogin::cmdOK_Click() {
    if (!User) {
        Unload();
        return;
    }
    if (rt::Trim(txtUserCode.Text()).empty()) {
        // Nothing to check yet: not counted as a try.
        ui::MsgBox("Please type your user code.", ui::vbInformation, MessageTitle);
        txtUserCode.SetFocus();
        return;
    }
    bool accepted = false;
    // The check opens the database, which the first start lays down and seeds first: seconds in which the
    // window says what it does rather than stand still with the password typed.
    lblHint.Caption(CheckingText);
    cmdOK.Enabled(false);
    ui::SetMousePointer(ui::vbHourglass);
    Refresh();
    ui::DoEvents();
    auto done = [this] {
        ui::SetMousePointer(ui::vbDefault);
        lblHint.Caption(HintText);
        cmdOK.Enabled(true);
    };
    try {
        accepted = User->SignIn(txtUserCode.Text(), txtPassword.Text());
        done();
    } catch (const std::exception& e) {
        done();
        // Without its database nobody can sign in; trying again would only repeat the failure.
        ui::MsgBox(std::string("The database cannot be opened.\n\n") + e.what(), ui::vbCritical,
                   MessageTitle);
        Unload();
        return;
    }
    if (accepted) {
        Unload();
        return;
    }
    ++failures_;
    ui::MsgBox(RefusedText, ui::vbExclamation, MessageTitle);
    if (failures_ >= MaxTries) {
        Unload();
        return;
    }
    txtPassword.Text("");
    txtPassword.SetFocus();
}

} // namespace suite
