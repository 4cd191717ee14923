#pragma once
// The password cipher as the program's checks use it: the suite's routine, so that what the checks
// encipher matches what the suite stored.
#include <string>

#include "suite/Cipher.h"

namespace app {

// Mode "E" enciphers, "D" deciphers, any other mode gives "". Every check passes suite::PasswordKey.
inline std::string EncryptDecrypt(const std::string& mode, const std::string& key, const std::string& text) {
    return suite::EncryptDecrypt(mode, key, text);
}

// Password..tbpasswordmain holds a user with this code and (enciphered) password in one of the
// departments (a list of quoted codes, "'8','00'") with the rights 'A' and 'S'. Values are compared as
// given; the caller decides about trimming.
bool HasSupervisorPassword(const std::string& departments, const std::string& userCode,
                           const std::string& password);

} // namespace app
