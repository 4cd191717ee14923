#pragma once
// The doctors' service-dates window. The entry windows set IdNum and GrdDoctors (their own doctors grid,
// not a copy) and show it modally; nothing comes back. For now it shows its opener's doctors, copied cell
// by cell when it loads, and closes; the service dates themselves come with the pickers.
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

class frmDoctorServices : public ui::Form {
public:
    frmDoctorServices();

    ui::EditGrid grdDoctors{*this, "grdDoctors"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // The admission or registration number whose doctors are shown; set by the opener.
    std::string IdNum;
    // The opener's doctors grid; set by the opener before the window is shown.
    ui::EditGrid* GrdDoctors = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdClose_Click() { Unload(); }
};

} // namespace lookup
