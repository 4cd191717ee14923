#pragma once
// The second-person password prompt: a user code and password checked against the suite's user table for
// the departments the prompt accepts; OKCharge tells the caller whether to go on. frmPassword and
// frmDeletePassword are this prompt with their own departments.
#include <string>

#include "platform/ui/Ui.h"

namespace app {

class PasswordPrompt : public ui::Form {
public:
    // departments: the quoted codes of the accepted departments, "'46'" or "'8','00'".
    PasswordPrompt(std::string name, std::string departments);

    // True when the last showing accepted a user code and password.
    bool OKCharge = false;
    // The user code the last showing accepted (trimmed); "" when it accepted none. The fields themselves
    // are gone once the prompt has closed.
    std::string AcceptedUserID;

    ui::Label lblUserID{*this, "lblUserID"};
    ui::TextBox txtUserID{*this, "txtUserID"};
    ui::Label lblPassword{*this, "lblPassword"};
    ui::TextBox txtPassword{*this, "txtPassword"};
    ui::CommandButton cmdEnter{*this, "cmdEnter"};

    // Wrong answers allowed per showing; the last one closes the prompt.
    static constexpr int MaxTries = 4;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void txtUserID_KeyPress(int& KeyAscii);
    void txtPassword_KeyPress(int& KeyAscii);
    void cmdEnter_Click();

    std::string departments_;
    int failures_ = 0;
};

} // namespace app
