#pragma once
// The statistics windows: the mandatory monthly report (the main window's command), its older typed-in
// form, the quality objective and the monthly summary of activities (the reports window's items).

namespace shell {

void RegisterStatisticsWindows();

} // namespace shell
