// User names, the signed-in user's initials and right, and report captions.
#include <string>

#include "app/Queries.h"
#include "app/QueryIdiom.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace app {

namespace {

using query::open;
using query::q;

} // namespace

std::string GetUserName(const std::string& userId) {
    auto rs = open("Medic_GetUserName '" + q(userId) + "'");
    return rs.IsEOF() ? "" : rs.Fields("UserName").Text();
}

std::string GetEmployeeName(const std::string& employeeId) {
    auto& s = Shared();
    auto rs = open("select isnull(LastName,'') + ' , ' +  isnull(FirstName,'') as EmployeeName from "
                   "Password..tbpasswordmaster where employeeid = '" +
                   q(employeeId) + "'");
    s.CurrentEmployeeName = rs.IsEOF() ? "" : rs.Fields("EmployeeName").Text();
    return s.CurrentEmployeeName;
}

std::string GetUserInitial() {
    auto rs = open("Select isnull(Initial,'') Initial from Password..tbPasswordMaster where EmployeeID = '" +
                   q(rt::Trim(EmployeeCode())) + "'");
    return rs.IsEOF() ? "" : rs.Fields("Initial").Text();
}

std::string GetReportDescription(const std::string& reportNumber) {
    auto rs = open("Select IsNull(Name,0) Name, IsNull(Description,0) Description From "
                   "Medicare..tbReportsDescription Where ReportID = isnull('" +
                   q(reportNumber) + "',0)");
    if (rs.IsEOF()) return "0";
    return rs.Fields("Description").Text() + "-" + rs.Fields("Name").Text();
}

bool HasUserMenuSetting(const std::string& menuId) {
    return !open("Select * from Medicare..tbMedUserSetting where EmployeeID = '" +
                 q(rt::Trim(EmployeeCode())) + "' and menuid = '" + q(menuId) + "' and status = 1 ")
                .IsEOF();
}

} // namespace app
