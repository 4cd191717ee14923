/*
 * Joins the window's part and the action with " - " and returns the shared supervisor check's
 * answer unchanged.
 */
#include "compute/common/Generation.h"

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/ui/Ui.h"

namespace compute::common {

bool Verified(const Generation& generation, const std::string& action) {
    return app::ValidatedWhenAsked(std::string(generation.VerificationPart) + " - " + action);
}

} // namespace compute::common
