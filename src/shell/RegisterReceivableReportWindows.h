#pragma once
// The report parameter windows of payments, receivables, aging, dates and doctors, registered with the
// catalogue under their system names with the properties their openers set.
namespace shell {

void RegisterReceivableReportWindows();

} // namespace shell
