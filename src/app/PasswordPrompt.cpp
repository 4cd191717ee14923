/*
 * Asks for a user code and password and closes once they are accepted, given up or wrong too
 * often. Activation clears the result, Return leads from the code to the password and on to
 * cmdEnter_Click, and HasSupervisorPassword decides there. OKCharge and AcceptedUserID are set
 * before Unload, so the caller reads them from the form object afterwards.
 */
#include "app/PasswordPrompt.h"

#include "app/Password.h"
#include "platform/runtime/Text.h"

namespace app {

PasswordPrompt::PasswordPrompt(std::string name, std::string departments)
    : ui::Form(std::move(name)), departments_(std::move(departments)) {
    Caption("Password");
    StartUpPosition(2);
    Width(4200);
    Height(2200);

    lblUserID.Caption("User Code");
    lblUserID.Move(240, 255, 1100, 255);
    txtUserID.Move(1400, 210, 2400, 315);
    lblPassword.Caption("Password");
    lblPassword.Move(240, 705, 1100, 255);
    txtPassword.Move(1400, 660, 2400, 315);
    txtPassword.PasswordChar("\xE2\x80\xA2"); // a bullet per character
    cmdEnter.Caption("&Enter");
    cmdEnter.Move(2500, 1170, 1300, 420);

    txtUserID.KeyPress = [this](int& k) { txtUserID_KeyPress(k); };
    txtPassword.KeyPress = [this](int& k) { txtPassword_KeyPress(k); };
    cmdEnter.Click = [this] { cmdEnter_Click(); };
}

void PasswordPrompt::Form_Load() {
    failures_ = 0;
}

void PasswordPrompt::Form_Activate() {
    OKCharge = false;
    AcceptedUserID.clear();
    txtUserID.SetFocus();
}

void PasswordPrompt::txtUserID_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        // A zero KeyAscii cancels the keystroke, so the text box does not also handle the key
        // itself.
        KeyAscii = 0;
        txtPassword.SetFocus();
    } else if (KeyAscii == ui::vbKeyEscape) {
        KeyAscii = 0;
        Unload();
    }
}

void PasswordPrompt::txtPassword_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        cmdEnter_Click();
    } else if (KeyAscii == ui::vbKeyEscape) {
        KeyAscii = 0;
        Unload();
    }
}

void PasswordPrompt::cmdEnter_Click() {
    if (HasSupervisorPassword(departments_, rt::Trim(txtUserID.Text()), rt::Trim(txtPassword.Text()))) {
        OKCharge = true;
        AcceptedUserID = rt::Trim(txtUserID.Text());
        Unload();
        return;
    }
    ui::MsgBox("Password not valid!", ui::vbInformation);
    txtPassword.SetFocus();
    // With MaxTries at 4, failures 1 to 3 leave the prompt open for another password; the fourth
    // closes it with OKCharge still false.
    if (++failures_ >= MaxTries) Unload();
}

} // namespace app
