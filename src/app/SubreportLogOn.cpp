/*
 * Changes the given sub-report in place, its tables first and then its parameter fields, and the
 * sign-in check comes before the first change.
 */
#include "app/SubreportLogOn.h"

#include <stdexcept>
#include <string>

#include "app/Shared.h"
#include "platform/report/Report.h"
#include "suite/CurrentUser.h"

namespace app {

void SetSubreportLogOnAndFormulas(report::Report& subreport, const std::vector<rt::Value>& values) {
    auto& user = Shared().CurrentUser;
    if (!user) throw std::runtime_error("No user is signed in.");
    // Every table is pointed at Medicare, whatever database it named: the sub-reports read nothing else.
    for (auto& table : subreport.Database().Tables()) {
        const std::string& location = table.Location();
        const auto dot = location.find('.');
        // The substring keeps its dot: "Old.dbo.tbX" becomes "Medicare.dbo.tbX", while a bare
        // "tbX" becomes "Medicare.tbX".
        table.SetLocation("Medicare" + (dot == std::string::npos ? "." + location : location.substr(dot)));
        table.SetLogOnInfo(user->ServerName(), "Medicare", user->UserID(), user->ServerPassword());
    }
    std::size_t i = 0;
    for (auto& p : subreport.ParameterFields()) {
        // Surplus parameters are left alone; surplus values are ignored.
        if (i >= values.size()) break;
        p.AddCurrentValue(values[i++]);
    }
}

} // namespace app
