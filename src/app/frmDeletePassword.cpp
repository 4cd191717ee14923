/*
 * Adds only a window name and a quoted department list to PasswordPrompt.
 */
#include "app/frmDeletePassword.h"

namespace app {

frmDeletePassword::frmDeletePassword() : PasswordPrompt("frmDeletePassword", "'8','00'") {}

} // namespace app
