/*
 * Sets up PasswordPrompt with its own window name and one quoted department.
 */
#include "app/frmPassword.h"

namespace app {

frmPassword::frmPassword() : PasswordPrompt("frmPassword", "'46'") {}

} // namespace app
