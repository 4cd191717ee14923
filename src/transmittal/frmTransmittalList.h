#pragma once
// A transmittal letter printed from its member type and date alone: the list grid is never filled, and
// "Print" shows the ordinary transmittal letter of the claims handed to the letter for the user.
//
// No menu or window opens it; it keeps its properties after it closes.
#include <string>

#include "platform/ui/Ui.h"

namespace transmittal {

class frmTransmittalList : public ui::Form {
public:
    frmTransmittalList();

    ui::ListGrid grdTransmittal{*this, "grdTransmittal"};
    ui::CommandButton cmdPrint{*this, "cmdPrint"};

    std::string MedType;    // the member type whose letter texts head the letter
    std::string TransBatch;
    std::string BatchType;
    std::string TransDate;  // the letter's date, as text

    void cmdPrint_Click();
};

// "Enter Transmittal #": the trimmed number typed, or empty when the box was closed with Esc.
class frmTransmittalNumEntry : public ui::Form {
public:
    frmTransmittalNumEntry();

    ui::Label Label1{*this, "Label1"};
    ui::TextBox txtTransmittalNum{*this, "txtTransmittalNum"};
    ui::CommandButton btnOK{*this, "btnOK"};

    const std::string& TransmittalNum() const { return transmittalNum_; }

    void btnOK_Click();
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    std::string transmittalNum_;
};

} // namespace transmittal
