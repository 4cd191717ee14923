#pragma once
// The audit trail: one row of Medicare..tbMedLogs per logged action, stamped with the server's time.
#include <string>

namespace app {

// Logs an action: the user who acted (the signed-in user's EmployeeCode), what was done and the admission
// concerned ("" when none). A failed insert is raised to the caller.
void InsertLog(const std::string& userId, const std::string& remarks, const std::string& idNum);

} // namespace app
