#pragma once
// Readies a sub-report before its report is shown: every table of it is read from the Medicare database
// of the signed-in user's server, logged on with the user's credentials, and its parameters take the
// values given, in their order.
#include <vector>

#include "platform/runtime/Value.h"

namespace report {
class Report;
}

namespace app {

// The sub-report (already opened from its report): each table's database part becomes "Medicare" (owner and
// table kept; a location without a database part gains it), each table logs on as CurrentUser; parameter i
// takes values[i] while there are values, the rest keep theirs. Without a signed-in user it throws.
void SetSubreportLogOnAndFormulas(report::Report& subreport, const std::vector<rt::Value>& values);

} // namespace app
