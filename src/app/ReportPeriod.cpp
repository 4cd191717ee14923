/*
 * Compares the two dates by calendar day, so a one-day period passes, and warns otherwise.
 */
#include "app/ReportPeriod.h"

#include "platform/ui/Desktop.h"

namespace app {

bool ReportPeriodIsSound(rt::DateTime start, rt::DateTime end) {
    if (end.DatePart() >= start.DatePart()) return true;
    ui::MsgBox(kReportPeriodMessage, ui::vbOKOnly | ui::vbExclamation, "Report Period");
    return false;
}

} // namespace app
