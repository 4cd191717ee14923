#pragma once
// "Nearly Elapsed Patient": the claims whose filing period with the insurer is about to run out, one member
// type at a time, with data entry, Parts 3 and 4 and the transmittal window at hand. The row buttons work
// only while the list shows a claim.
#include <string>

#include "platform/ui/Ui.h"

namespace accounts {

class frmNearlyElapsedClaims : public ui::Form {
public:
    frmNearlyElapsedClaims();

    ui::Label Label1{*this, "Label1"};
    ui::ComboBox cmbType{*this, "cmbType"};
    ui::ListGrid grdElapsed{*this, "grdElapsed"};
    ui::CommandButton cmdDataEntry{*this, "cmdDataEntry"};
    ui::CommandButton cmdPart34{*this, "cmdPart34"};
    ui::CommandButton cmdTransmittal{*this, "cmdTransmittal"};
    ui::CommandButton cmdPrint{*this, "cmdPrint"};
    ui::CommandButton cmdExit{*this, "cmdExit"};
    ui::CommandButton cmdPrintElapse{*this, "cmdPrintElapse"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // The type number of the last loading: "" for no type, else the type's position in the box from 1.
    std::string strtype;

    void LoadGrid();
    void Grid_Init();
    // The admission number of the current row; "" when the list has no claim.
    std::string CurrentIdNum() const;

protected:
    void Form_Load() override;

private:
    void cmdDataEntry_Click();
    void cmdPart34_Click();
    void ShowList(int whatReport, const std::string& type);
    void EnableRowButtons();
};

} // namespace accounts
