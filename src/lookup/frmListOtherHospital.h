#pragma once
// "List of Confinement in Other Hospital": the confinements the claim's member had in other hospitals.
// The computation windows set IdNum and show it modally; nothing is read back. The rows are read afresh
// at every opening.
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

class frmListOtherHospital : public ui::Form {
public:
    frmListOtherHospital();

    ui::Frame Frame1{*this, "Frame1"};
    ui::ListGrid grdOtherHospital{Frame1, "grdOtherHospital"};
    ui::CommandButton cmdExit{*this, "cmdExit"};

    // The admission number of the claim; kept until an opener sets it again.
    const std::string& IdNum() const { return idNum_; }
    void IdNum(const std::string& value) { idNum_ = value; }
    // The grid's columns, headings and widths.
    void Grid_Init();

private:
    void Form_Load() override;
    void cmdExit_Click() { Unload(); }
    std::string idNum_;
};

} // namespace lookup
