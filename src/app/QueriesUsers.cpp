// User names, the signed-in user's initials and right, and report captions.
#include <string>

#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace app {

// An id for which the procedure returns no row gives "", not an error.
std::string GetUserName(const std::string& userId) {
    auto rs = Connection().Open("Medic_GetUserName " + db::Quote(userId));
    return rs.IsEOF() ? "" : rs.Fields("UserName").Text();
}

// The name is also left in CurrentEmployeeName, and an unknown id clears it there. A null name
// part becomes empty text but the separator stays: "Cruz" without a first name gives "Cruz , ".
std::string GetEmployeeName(const std::string& employeeId) {
    auto& s = Shared();
    auto rs =
        Connection().Open("select isnull(LastName,'') + ' , ' +  isnull(FirstName,'') as EmployeeName from "
                          "Password..tbpasswordmaster where employeeid = " +
                          db::Quote(employeeId));
    s.CurrentEmployeeName = rs.IsEOF() ? "" : rs.Fields("EmployeeName").Text();
    return s.CurrentEmployeeName;
}

// Connection() throws db::Error when nobody is signed in, so the empty employee code is never
// looked up.
std::string GetUserInitial() {
    auto rs = Connection().Open(
        "Select isnull(Initial,'') Initial from Password..tbPasswordMaster where EmployeeID = " +
        db::Quote(rt::Trim(EmployeeCode())));
    return rs.IsEOF() ? "" : rs.Fields("Initial").Text();
}

// Puts the description before the name: "Claims" and "List" give "Claims-List". A number without a
// row gives "0", so testing the result for empty text does not detect it.
std::string GetReportDescription(const std::string& reportNumber) {
    auto rs = Connection().Open("Select IsNull(Name,0) Name, IsNull(Description,0) Description From "
                                "Medicare..tbReportsDescription Where ReportID = isnull(" +
                                db::Quote(reportNumber) + ",0)");
    if (rs.IsEOF()) return "0";
    return rs.Fields("Description").Text() + "-" + rs.Fields("Name").Text();
}

// Keeps the two texts apart and reads a null as "", where GetReportDescription substitutes 0;
// without a row both are empty.
ReportText GetReportNameAndDescription(const std::string& reportNumber) {
    auto rs = Connection().Open("Select IsNull(Name,'') Name, IsNull(Description,'') Description From "
                                "Medicare..tbReportsDescription Where ReportID = " +
                                db::Quote(reportNumber));
    if (rs.IsEOF()) return {};
    return {rs.Fields("Name").Text(), rs.Fields("Description").Text()};
}

// The row's existence is the answer: a missing row and one whose status is not 1 both read as no
// right.
bool HasUserMenuSetting(const std::string& menuId) {
    return !Connection()
                .Open("Select * from Medicare..tbMedUserSetting where EmployeeID = " +
                      db::Quote(rt::Trim(EmployeeCode())) + " and menuid = " + db::Quote(menuId) +
                      " and status = 1 ")
                .IsEOF();
}

} // namespace app
