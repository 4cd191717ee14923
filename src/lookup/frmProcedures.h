#pragma once
// "Procedures from Medical Records": the written and coded procedures of an admission. The computation
// windows set IdNum and show it modally; it changes nothing and returns nothing. For now it only carries
// its opener's admission number and closes; the procedures come with the pickers.
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

class frmProcedures : public ui::Form {
public:
    frmProcedures();

    ui::CommandButton cdmClose{*this, "cdmClose"};

    const std::string& IdNum() const { return idNum_; }
    void IdNum(const std::string& value) { idNum_ = value; }

private:
    void cdmClose_Click() { Unload(); }
    std::string idNum_;
};

} // namespace lookup
