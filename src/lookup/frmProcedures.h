#pragma once
// "Procedures from Medical Records": the written and coded procedures that the medical-records office
// recorded for an admission. The opener sets IdNum and shows it modally; it changes nothing and returns
// nothing.
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

class frmProcedures : public ui::Form {
public:
    frmProcedures();

    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox txtWrittenProc{Frame1, "txtWrittenProc"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::TextBox txtICDProc{Frame2, "txtICDProc"};
    ui::CommandButton cdmClose{*this, "cdmClose"};

    const std::string& IdNum() const { return idNum_; }
    void IdNum(const std::string& value) { idNum_ = value; }

private:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cdmClose_Click() { Unload(); }
    std::string idNum_;
};

} // namespace lookup
