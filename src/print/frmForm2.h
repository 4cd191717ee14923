#pragma once
// "Form II Printing": prints Claim Form 2 of a claim whose doctors do not fit one sheet (more than one
// doctor in a role, older layouts). Copy n carries the n-th doctor of every role; the rest of the form
// is the same on every copy. The clerk prints the copies one by one, one button per copy; each copy is
// shown in the Claim Form 2 preview, then the follow-up sheets the hospital's settings ask for.
#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"

namespace print {

class frmForm2 : public ui::Form {
public:
    frmForm2();

    // ---- Controls, in screen order -------------------------------------------------------------------
    ui::ControlArray<ui::CommandButton> cmdPart{*this, "cmdPart", 4}; // "&1st Form" .. "&4th Form"
    ui::CheckBox chkPrePrinted{*this, "chkPrePrinted"};
    ui::CheckBox chkHideDoctor{*this, "chkHideDoctor"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // ---- Set by the opener before showing ------------------------------------------------------------
    // Copies to offer: the largest number of doctors in one role (the window has four buttons; a larger
    // count offers the four).
    int16_t FormCount = 0;
    void Preprinted(bool v) { preprinted_ = v; }
    void HideDoctor(bool v) { hideDoctor_ = v; }

    // Prints copy n (1 to 4) as the n-th button does; a failure stops the copy with a message box.
    void PrintCopy(int16_t n);

private:
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void cmdPart_Click(int Index);
    void cmdClose_Click();
    void PrintCopySteps(int16_t n);
    void HospitalClaimFlag();
    void PartV(bool newerLayout);
    void FurtherSheets();
    void QtrvFollowUp(int16_t n, bool newerLayout);

    bool preprinted_ = false;
    bool hideDoctor_ = false;
    // Of the copy being printed.
    std::string admissionDate_;
    std::string trackingNumber_;
    std::string claimUserId_;
};

// The per-user setting that shows the tracking number on Claim Form 2 (application "ORVANE", section
// "MEDICARE", key "printTrackingNumberForm2"): "1" or "0", "" when never stored.
std::string ReadTrackingNumberSetting();
void SaveTrackingNumberSetting(bool show);

// Connects the Claim Form 2 print driver to these windows and the per-user settings store; called once
// at start-up (tests install it in their fixture).
void InstallClaimForm2Windows();

} // namespace print
