#pragma once
// "Relative Value Scale New Version": the RVS picker of the computation windows' "&RVS" button. The
// opener shows it modally without setting anything and reads RVSCode and RVSPoints after it closed: the
// code and relative value units of the last choice confirmed with "&OK" (an earlier choice stays when the
// window is closed without a new one; empty and 0 before any).
//
// For now the clerk types a code and finds it with "&Search"; the scale's tree and its text search come
// with the pickers.
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

class frmRVS : public ui::Form {
public:
    frmRVS();

    ui::Label Label1{*this, "Label1"};
    ui::TextBox txtSearch{*this, "txtSearch"};
    ui::CommandButton cmdsearch{*this, "cmdsearch"};
    ui::Label Label2{*this, "Label2"};
    ui::Label lblRVSCode{*this, "lblRVSCode"};
    ui::Label Label3{*this, "Label3"};
    ui::TextBox txtDescription{*this, "txtDescription"};
    ui::Label Label4{*this, "Label4"};
    ui::Label lblRUV{*this, "lblRUV"};
    ui::CommandButton cmdOk{*this, "cmdOk"};
    ui::CommandButton cmdExit{*this, "cmdExit"};

    // Results of the last confirmed choice.
    std::string RVSCode;
    std::string RVSDescription;
    double RVSPoints = 0;
    bool TheresSelection = false;

    // The code's relative value units; nothing when the scale has no such code. RVSPoints is 0 after it.
    bool GetRVSPoints(const std::string& code, double& units);

protected:
    void Form_Load() override;

private:
    void txtSearch_Change();
    void cmdsearch_Click();
    void cmdOk_Click();
    void cmdExit_Click() { Unload(); }
};

} // namespace lookup
