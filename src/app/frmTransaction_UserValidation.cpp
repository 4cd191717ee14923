/*
 * Asks for a user code and password before a guarded action and leaves the outcome in
 * Shared().UserValidated. ValidatedWhenAsked sets the remarks, shows the form modally and reads
 * that flag afterwards. In between, Form_Load clears passed_, cmdOK_Click checks the password and
 * sets both flags, and Form_Unload turns the shared flag off if nothing passed. A wrong password
 * also closes the window, so each showing allows one try.
 */
#include "app/frmTransaction_UserValidation.h"

#include "app/Password.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"

namespace app {

frmTransaction_UserValidation::frmTransaction_UserValidation() : ui::Form("frmTransaction_UserValidation") {
    Caption("User Validation");
    ControlBox(false);
    // Lets the form see keys before the focused box does, which Form_KeyPress relies on.
    KeyPreview(true);
    StartUpPosition(2);
    Width(4695);
    Height(3600);

    lblTitle.Caption("Access Code Entry");
    lblTitle.FontSize(12);
    lblTitle.FontBold(true);
    lblTitle.Move(240, 120, 4100, 330);
    lblSubTitle.Caption("Please sign in to validate user...");
    lblSubTitle.Move(240, 450, 4100, 255);
    lblUserID.Caption("User Code / ID");
    lblUserID.Move(240, 900, 1500, 255);
    txtUserID.Move(1800, 860, 2500, 315);
    lblAccessCode.Caption("User Password");
    lblAccessCode.Move(240, 1335, 1500, 255);
    txtAccessCode.Move(1800, 1295, 2500, 315);
    txtAccessCode.PasswordChar("*");
    // This box and the OK button sit at 2700, below the 2505 height set on load, so they are out
    // of view. The box's text still goes into the log row, and Enter in the password box does the
    // button's work.
    txtIdnum.Move(240, 2700, 2000, 315);
    txtIdnum.TabStop(false);
    cmdOK.Caption("OK");
    cmdOK.Move(3000, 2700, 1300, 375);

    txtUserID.KeyPress = [this](int& k) { txtUserID_KeyPress(k); };
    txtAccessCode.KeyPress = [this](int& k) { txtAccessCode_KeyPress(k); };
    cmdOK.Click = [this] { cmdOK_Click(); };
}

bool frmTransaction_UserValidation::CheckUserPassword(const std::string& userCode,
                                                      const std::string& password) {
    return HasSupervisorPassword("'8','00'", userCode, password);
}

void frmTransaction_UserValidation::Form_Load() {
    passed_ = false;
    // Only the sign-in part shows.
    Height(2505);
}

void frmTransaction_UserValidation::Form_KeyPress(int& KeyAscii) {
    // Zeroing the code drops the key, so an apostrophe cannot be typed into the boxes.
    if (KeyAscii == '\'') {
        KeyAscii = 0;
    } else if (KeyAscii == ui::vbKeyEscape) {
        KeyAscii = 0;
        Unload();
    }
}

// Any way of closing other than a passed check refuses the action: the outcome of an earlier validation
// must not carry over to this one.
void frmTransaction_UserValidation::Form_Unload(int&) {
    if (!passed_) Shared().UserValidated = false;
}

void frmTransaction_UserValidation::txtUserID_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        txtAccessCode.SetFocus();
    }
}

void frmTransaction_UserValidation::txtAccessCode_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        cmdOK_Click();
    }
}

void frmTransaction_UserValidation::cmdOK_Click() {
    const std::string userCode = txtUserID.Text();
    if (CheckUserPassword(userCode, txtAccessCode.Text())) {
        // The insert names no columns, so these four values must match the table's column order:
        // user code, remarks, server time, id number.
        Connection().Execute("Insert into Medicare..tbMedLogs values(" + db::Quote(userCode) + ", " +
                             db::Quote(Remarks) + ", getDate()  ," + db::Quote(txtIdnum.Text()) + ")");
        Shared().UserValidated = true;
        // Must be set before Unload, because Form_Unload would otherwise withdraw the approval.
        passed_ = true;
        txtIdnum.Text("");
        Unload();
    } else {
        Shared().UserValidated = false;
        ui::MsgBox("Unauthorized User on this department", ui::vbInformation, "Message");
        Unload();
    }
}

bool ValidatedWhenAsked(const std::string& remarks) {
    SharedState& s = Shared();
    // With verification switched off, the action is allowed without a prompt or a log row.
    if (!s.isAllowUserVerification) return true;
    auto& validation = ui::Forms::Get<frmTransaction_UserValidation>();
    validation.Remarks = remarks;
    validation.Show(ui::vbModal);
    // The modal Show returns once the window is closed, so the flag is settled by now.
    return s.UserValidated;
}

} // namespace app
