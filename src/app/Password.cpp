#include "app/Password.h"

#include "app/Shared.h"
#include "platform/db/Quote.h"

namespace app {

bool HasSupervisorPassword(const std::string& departments, const std::string& userCode,
                           const std::string& password) {
    const std::string enciphered = EncryptDecrypt("E", suite::PasswordKey, password);
    // The cipher goes as a bound value, never in the statement's text (see CurrentUser::SignIn).
    auto rs = Connection().Open(
        "Select EmployeeId from Password..tbpasswordmain where departmentid in (" + departments +
            ") and Right_Code1 = 'A' and Right_Code2 = 'S' and Employeeid = " + db::Quote(userCode) +
            " and Medicare.dbo.fn_PasswordMatches(EmployeeId, ?) = 1",
        {rt::Value(enciphered)});
    return !rs.IsEOF();
}

} // namespace app
