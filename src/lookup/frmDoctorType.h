#pragma once
// "Update Doctor Type": the order of a claim's doctors. The entry windows set IdNum, show it modally and
// reload their doctors grid when it closes. For now it only carries its opener's admission number and
// closes; the listing and the renumbering come with the pickers.
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

class frmDoctorType : public ui::Form {
public:
    frmDoctorType();

    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    // The admission or registration number whose doctors are listed; set by the opener.
    std::string IdNum;

private:
    void cmdCancel_Click() { Unload(); }
};

} // namespace lookup
