#pragma once
// "Denied Claims": the follow-up record of a claim the insurer did not pay (the regional office's denial,
// the appeal to the main office and its decision, the return to the hospital), the claim's denied or
// returned status, its letter, and the lists of all denied and returned claims. The opener sets IdNum and
// PatientName and shows it modally.
//
// A date box left blank stays blank and is stored as the empty date; the status changes only when the
// clerk picks "RTH" or "Denied" in this opening; a letter is printed only after its record was saved.
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace accounts {

class frmDenied : public ui::Form {
public:
    frmDenied();

    // Set by the opener before the window is shown.
    std::string IdNum;
    std::string PatientName;

    ui::Label Label1{*this, "Label1"};
    ui::Label lblPatInfo0{*this, "lblPatInfo", 0};
    ui::Label Label2{*this, "Label2"};
    ui::Label lblPatInfo1{*this, "lblPatInfo", 1};
    ui::Frame fraRegional{*this, "fraRegional"};
    ui::Label Label3{fraRegional, "Label3"};
    ui::MaskEdBox dtDenied{fraRegional, "dtDenied"};
    ui::Label Label4{fraRegional, "Label4"};
    ui::TextBox txtReasonForDenial{fraRegional, "txtReasonForDenial"};
    ui::Frame fraMain{*this, "fraMain"};
    ui::Label Label5{fraMain, "Label5"};
    ui::MaskEdBox dtAppeal{fraMain, "dtAppeal"};
    ui::Label Label6{fraMain, "Label6"};
    ui::MaskEdBox dtApproved{fraMain, "dtApproved"};
    ui::Label Label7{fraMain, "Label7"};
    ui::MaskEdBox dtDeniedMan{fraMain, "dtDeniedMan"};
    ui::Label Label8{fraMain, "Label8"};
    ui::TextBox txtReasonDenied{fraMain, "txtReasonDenied"};
    ui::Frame fraRTH{*this, "fraRTH"};
    ui::Label Label9{fraRTH, "Label9"};
    ui::MaskEdBox dtRTHDate{fraRTH, "dtRTHDate"};
    ui::Label Label10{fraRTH, "Label10"};
    ui::TextBox txtRTHRemarks{fraRTH, "txtRTHRemarks"};
    ui::Frame fraLetter{*this, "fraLetter"};
    ui::OptionButton optLetter0{fraLetter, "optLetter", 0};
    ui::OptionButton optLetter1{fraLetter, "optLetter", 1};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton cmdPrintDenied{*this, "cmdPrintDenied"};
    ui::CommandButton cmdPrintRTH{*this, "cmdPrintRTH"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    void ClearAll();
    void LoadInfo();
    // Blank, or a date from 01/01/1995 on; anything else is refused with "Invalid date!".
    static bool ValidDate(const std::string& text);

    // The empty text of a date box.
    static constexpr const char* kBlankDate = "  /  /    ";

protected:
    void Form_Load() override;

private:
    // Validation (remarks), checks and the one transaction of the save; false when nothing was written.
    bool Save(const std::string& remarks);
    void cmdSave_Click();
    void Command1_Click();
    void OpenList(bool rth);
    void DateBox_KeyPress(ui::MaskEdBox& box, ui::Control& next, int& keyAscii);
    void optLetter_Click();
    void ShowReturnBoxes();
    std::string StatusWord() const;

    bool statusPicked_ = false; // the clerk chose "RTH" or "Denied" in this opening
    db::RecordStamps stamps_;   // of the claim's denial record, taken as it was read
    bool loading_ = false;
};

} // namespace accounts
