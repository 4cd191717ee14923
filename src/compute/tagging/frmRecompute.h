#pragma once
// "Recompute Patient": any admission's charge tagging done afresh by its number, in the signed-in user's
// name. The clerk types the number, searches (Enter or Search) to see whose admission it is, and Process
// re-tags the admission the search found (typing another number forgets it), once the clerk confirms it;
// the re-tagging is logged.
#include "platform/ui/Ui.h"

namespace compute::tagging {

class frmRecompute : public ui::Form {
public:
    frmRecompute();

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox txtIdnum{Frame1, "txtIdnum"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label2{Frame2, "Label2"};
    ui::TextBox txtAdmissionNum{Frame2, "txtAdmissionNum"};
    ui::Label Label3{Frame2, "Label3"};
    ui::TextBox txtLastName{Frame2, "txtLastName"};
    ui::Label Label4{Frame2, "Label4"};
    ui::TextBox txtMiddleName{Frame2, "txtMiddleName"};
    ui::Label Label5{Frame2, "Label5"};
    ui::TextBox txtFirstName{Frame2, "txtFirstName"};
    ui::CommandButton cmdSearch{*this, "cmdSearch"};
    ui::CommandButton cmdProcess{*this, "cmdProcess"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

protected:
    void Form_Load() override;

private:
    void Search();
    void ClearFound();
    void txtIdnum_Change();
    void txtIdnum_KeyPress(int& keyAscii);
    void cmdProcess_Click();
    void cmdClose_Click() { Unload(); }
};

} // namespace compute::tagging
