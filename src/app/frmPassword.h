#pragma once
// The password prompt of the user-rights command and the Claim Form 2 reprint guard: users of
// department "46" only.
#include "app/PasswordPrompt.h"

namespace app {

class frmPassword : public PasswordPrompt {
public:
    frmPassword();
};

} // namespace app
