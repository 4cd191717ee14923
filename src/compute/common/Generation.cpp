#include "compute/common/Generation.h"

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/ui/Ui.h"

namespace compute::common {

bool Verified(const Generation& generation, const std::string& action) {
    app::SharedState& s = app::Shared();
    if (!s.isAllowUserVerification) return true;
    auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
    validation.Remarks = std::string(generation.VerificationPart) + " - " + action;
    validation.Show(ui::vbModal);
    return s.UserValidated;
}

} // namespace compute::common
