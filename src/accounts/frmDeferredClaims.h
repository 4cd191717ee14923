#pragma once
// "Returned to Hopital Claims": tags a transmitted claim as returned to the hospital by the insurer, with
// the date it came back and why, or corrects the date and remarks of a claim already tagged. The opener
// sets IdNum. A refused supervisor validation keeps the window open with what was typed.
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace accounts {

class frmDeferredClaims : public ui::Form {
public:
    frmDeferredClaims();

    std::string IdNum;

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::Label lblName{Frame1, "lblName"};
    ui::Label Label2{Frame1, "Label2"};
    ui::Label lblIDNum{Frame1, "lblIDNum"};
    ui::Label Label3{Frame1, "Label3"};
    ui::Label lblAdmDate{Frame1, "lblAdmDate"};
    ui::Label Label4{Frame1, "Label4"};
    ui::Label lblDcrDate{Frame1, "lblDcrDate"};
    ui::Label Label5{*this, "Label5"};
    ui::DatePicker dtpRTH{*this, "dtpRTH"};
    ui::Label Label6{*this, "Label6"};
    ui::TextBox txtRTHRemarks{*this, "txtRTHRemarks"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    void LoadInfo();
    bool CheckRTH();
    // Validation and the update; false when nothing was written.
    bool UpdateRTH();

protected:
    void Form_Load() override;

private:
    void cmdSave_Click();

    db::RecordStamps stamps_; // the claim's return as the window read it
};

} // namespace accounts
