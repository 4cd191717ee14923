// The names behind the suite's user codes.
#include "platform/db/Engine.h"
#include "procs/Procedures.h"

namespace db {

namespace {

// Medic_GetUserName(user ID): the employee's display name, as fn_GetEmployeeName writes it. No row for an
// unknown user.
Recordset GetUserName(Engine& e, const ProcArgs& a) {
    return e.Query(
        "SELECT coalesce(fn_GetEmployeeName(EmployeeID), '') AS UserName FROM password.tbPasswordMaster "
        "WHERE EmployeeID = ?1",
        {Arg(a, 0)});
}

} // namespace

void RegisterUserProcedures() {
    RegisterProcedure("Medic_GetUserName", GetUserName);
}

} // namespace db
