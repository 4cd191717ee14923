// The users' rights on the menus: one employee's rights of a menu group for the rights editor, and the
// write of one right. The menu numbers, their groups and descriptions are the rows of
// Medicare..tbMedMenuList; the rights are the rows of Medicare..tbMedUserSetting.
#include "platform/db/Engine.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"

namespace db {

namespace {

using procsupport::Trimmed;

// Medic_GetUserMenu(employee, group, level): every menu number of the group, in the order the editor
// shows them, with the employee's state: "1" granted, "0" withdrawn or never given. A number the employee
// has no row for is listed too, so that an editor showing it never keeps another employee's state.
// Columns: an empty text under the row's picture, MenuID, Description, Status.
Recordset GetUserMenu(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 3, "Medic_GetUserMenu");
    static const std::vector<SqlType> kTypes{SqlType::Text, SqlType::Integer, SqlType::Text, SqlType::Text};
    return e.Query("SELECT '' AS \"Check\", L.MenuID AS MenuID, L.Description AS Description, "
                   "CASE WHEN S.Status = 1 THEN '1' ELSE '0' END AS Status "
                   "FROM main.tbMedMenuList L "
                   "LEFT JOIN main.tbMedUserSetting S ON S.MenuID = L.MenuID AND S.EmployeeID = ?1 "
                   "WHERE L.MenuGroup = ?2 AND L.MenuLevel = ?3 ORDER BY L.SortOrder, L.MenuID",
                   {Trimmed(a, 0), Trimmed(a, 1), Trimmed(a, 2)}, &kTypes);
}

// Medic_SaveUserRights(employee, menu number, state): grants (non-zero) or withdraws (0) one right. A
// menu number that is not a number the rights are kept under, or no employee, is refused: a right that
// no menu reads would be stored as granted and never show.
Recordset SaveUserRights(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 3, "Medic_SaveUserRights");
    const std::string employee = Trimmed(a, 0);
    if (employee.empty())
        throw Error("Medic_SaveUserRights: no employee code was given.", "Medic_SaveUserRights");
    const std::string number = Trimmed(a, 1);
    Recordset known =
        e.Query("SELECT MenuID FROM main.tbMedMenuList WHERE CAST(MenuID AS TEXT) = ?1", {number});
    if (known.IsEOF())
        throw Error("Medic_SaveUserRights: '" + number + "' is not a menu number the rights are kept under.",
                    "Medic_SaveUserRights");
    const int status = procsupport::NumberArg(a, 2) != 0 ? 1 : 0;
    procsupport::UpdateOrInsert(
        e, "UPDATE main.tbMedUserSetting SET Status = ?3 WHERE EmployeeID = ?1 AND MenuID = ?2",
        "INSERT INTO main.tbMedUserSetting (EmployeeID, MenuID, Status) VALUES (?1, ?2, ?3)",
        {employee, known.Fields(0), status});
    return Recordset();
}

} // namespace

void RegisterUserRightsProcedures() {
    RegisterProcedure("Medic_GetUserMenu", GetUserMenu);
    RegisterProcedure("Medic_SaveUserRights", SaveUserRights);
}

} // namespace db
