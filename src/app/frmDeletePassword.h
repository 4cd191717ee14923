#pragma once
// The password prompt before payments are deleted: users of this module's department ("8") or of "00".
#include "app/PasswordPrompt.h"

namespace app {

class frmDeletePassword : public PasswordPrompt {
public:
    frmDeletePassword();
};

} // namespace app
