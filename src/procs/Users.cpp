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
    // fn_PasswordMatches(user ID, enciphered password): 1 when that is the user's stored password, else 0. The
    // one read of the password column: on a server it runs with the rights of the database's owner, so that
    // the workstations' user signs in without being able to read anyone's password.
    RegisterSqlFunction("fn_PasswordMatches", SqlType::Integer, {SqlType::Text, SqlType::Text},
                        "SELECT count(*) FROM password.tbPasswordMain WHERE EmployeeID = ?1 AND Password = ?2",
                        SqlFunctionRights::Owner);
}

} // namespace db
