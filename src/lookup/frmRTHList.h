#pragma once
// "Returned To Hospital": the claims the insurer returned to the hospital that wait for action, opened by
// the main window's flashing returned-claims button. Nothing is returned to the opener.
#include "platform/ui/Ui.h"

namespace lookup {

class frmRTHList : public ui::Form {
public:
    frmRTHList();

    ui::Frame Frame1{*this, "Frame1"};
    ui::ListGrid grdRTH{Frame1, "grdRTH"};
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::CommandButton cmdExit{Picture1, "cmdExit"};

    void LoadGrid();  // the rows
    void Grid_Init(); // the grid's columns, headings and widths; the row numbers

protected:
    void Form_Load() override;

private:
    void cmdExit_Click() { Unload(); }
};

} // namespace lookup
