#pragma once
// "View Compensable Medicine": the medicines that count as compensable, opened from the main window's
// menu. Typing finds the first medicine whose item ID (a number typed) or description begins with the
// text; nothing is returned to the opener.
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

class frmVwCompenseMed : public ui::Form {
public:
    frmVwCompenseMed();

    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label1{Picture1, "Label1"};
    ui::TextBox txtSearch{Picture1, "txtSearch"};
    ui::CommandButton cmdsearch{Picture1, "cmdsearch"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::ListGrid grdCompenseMed{Frame1, "grdCompenseMed"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::CommandButton cmdExit{Frame2, "cmdExit"};

    // The grid's columns, headings and widths.
    void Grid_Initialization();

protected:
    void Form_Load() override;

private:
    void FindMedicine();
    void cmdExit_Click() { Unload(); }
};

} // namespace lookup
