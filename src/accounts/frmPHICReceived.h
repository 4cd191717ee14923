#pragma once
// "PHIC RECEIVED": the date the insurer received one claim, or, for a refiled claim, the date it received
// the refiling. The opener sets IdNum. The window offers the stored date (today only when none is stored)
// and confirms each save.
#include <string>

#include "claims/ReceivedDate.h"
#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace accounts {

class frmPHICReceived : public ui::Form {
public:
    frmPHICReceived();

    std::string IdNum;

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::Label lblPatInfo0{Frame1, "lblPatInfo", 0};
    ui::Label Label2{Frame1, "Label2"};
    ui::Label lblPatInfo1{Frame1, "lblPatInfo", 1};
    ui::Label Label3{Frame1, "Label3"};
    ui::Label lblPatInfo2{Frame1, "lblPatInfo", 2};
    ui::Label Label4{Frame1, "Label4"};
    ui::Label lblPatInfo3{Frame1, "lblPatInfo", 3};
    ui::Label Label5{Frame1, "Label5"};
    ui::Label lblPatInfo4{Frame1, "lblPatInfo", 4};
    ui::Label Label6{Frame1, "Label6"};
    ui::Label lblPatInfo5{Frame1, "lblPatInfo", 5};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label7{Frame2, "Label7"};
    ui::DatePicker dtpDateReceived{Frame2, "dtpDateReceived"};
    ui::Line Line1{Frame2, "Line1"};
    ui::Label Label8{Frame2, "Label8"};
    ui::Label Label9{Frame2, "Label9"};
    ui::DatePicker dtpRefiledDateReceived{Frame2, "dtpRefiledDateReceived"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdExit{*this, "cmdExit"};

    // Reads the claim's refiled tag and its stored dates into the pickers; true when it is refiled.
    bool LoadReceivedDates(bool fillPickers);

protected:
    void Form_Load() override;

private:
    void cmdSave_Click();
    // What the received-date rule needs of the claim, for a date saved as its first or its refiled receipt.
    claims::ReceivedDateFacts ReceivedDateFacts(const rt::DateTime& date, bool refiled);
    db::RecordStamps stamps_; // the claim's dates received as the pickers were filled
};

} // namespace accounts
