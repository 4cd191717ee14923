#pragma once
// The suite's sign-in window: user code and password, up to three tries. It signs in the CurrentUser
// that shows it (CurrentUser::ShowMain) and closes when the user is in or gave up.
#include <string>

#include "platform/ui/Ui.h"

namespace suite {

class CurrentUser;

class frmLogin : public ui::Form {
public:
    frmLogin();

    // The failed tries after which the window gives up.
    static constexpr int MaxTries = 3;
    // What a refused code or password shows.
    static constexpr const char* RefusedText = "Invalid user code or password.";
    static constexpr const char* MessageTitle = "ORVANE";
    // The line under the title: what to do, then, while the database is opened and the user checked, that.
    static constexpr const char* HintText = "Sign in with your user code and password.";
    static constexpr const char* CheckingText = "Opening the database and signing in...";

    // The user being signed in; set by CurrentUser::ShowMain for one showing.
    CurrentUser* User = nullptr;
    int FailedTries() const { return failures_; }

    ui::Label lblTitle{*this, "lblTitle"};
    ui::Label lblHint{*this, "lblHint"};
    ui::Label lblUserCode{*this, "lblUserCode"};
    ui::TextBox txtUserCode{*this, "txtUserCode"};
    ui::Label lblPassword{*this, "lblPassword"};
    ui::TextBox txtPassword{*this, "txtPassword"};
    ui::CommandButton cmdOK{*this, "cmdOK"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void cmdOK_Click();
    void txtUserCode_KeyPress(int& KeyAscii);
    void txtPassword_KeyPress(int& KeyAscii);
    int failures_ = 0;
};

} // namespace suite
