/*
 * Passes the claim number to the list form, then runs it modally.
 */
#include "compute/common/WindowCommands.h"

#include "lookup/frmListOtherHospital.h"

namespace compute::common {

void ShowConfinementsInOtherHospitals(const std::string& idNum) {
    auto& list = ui::Forms::Get<lookup::frmListOtherHospital>();
    // Set before Show, which does not return until the form is dismissed.
    list.IdNum(idNum);
    list.Show(ui::vbModal);
}

} // namespace compute::common
