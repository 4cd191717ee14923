#pragma once
// Supervisor validation: before a guarded action a supervisor signs in with user code and password; a
// passed check is logged and sets UserValidated, anything else leaves it False.
//
//   auto& v = ui::Forms::Get<app::frmTransaction_UserValidation>();
//   v.Remarks = "Save CF2";
//   v.txtIdnum.Text(idNum);         // optional, for the log row
//   v.Show(ui::vbModal);
//   if (app::Shared().UserValidated) ...
#include <string>

#include "platform/ui/Ui.h"

namespace app {

class frmTransaction_UserValidation : public ui::Form {
public:
    frmTransaction_UserValidation();

    // The action to authorise, written into the log row.
    std::string Remarks;

    // A user of this module's department ("8") or of "00" with the rights 'A' and 'S', with this
    // password. Both texts are compared as typed.
    bool CheckUserPassword(const std::string& userCode, const std::string& password);

    ui::Label lblTitle{*this, "lblTitle"};
    ui::Label lblSubTitle{*this, "lblSubTitle"};
    ui::Label lblUserID{*this, "lblUserID"};
    ui::TextBox txtUserID{*this, "txtUserID"};
    ui::Label lblAccessCode{*this, "lblAccessCode"};
    ui::TextBox txtAccessCode{*this, "txtAccessCode"};
    // Below the part of the window that shows.
    ui::TextBox txtIdnum{*this, "txtIdnum"};
    ui::CommandButton cmdOK{*this, "cmdOK"};

protected:
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

private:
    void txtUserID_KeyPress(int& KeyAscii);
    void txtAccessCode_KeyPress(int& KeyAscii);
    void cmdOK_Click();

    bool passed_ = false; // this showing ended with a passed check
};

// The supervisor's validation of `remarks` when the hospital asks for it (isAllowUserVerification): true
// when the action may go on, always without the setting.
bool ValidatedWhenAsked(const std::string& remarks);

} // namespace app
