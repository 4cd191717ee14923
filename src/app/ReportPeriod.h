#pragma once
// A report period the person chose: one rule for every window that asks for one.
#include "platform/runtime/DateTime.h"

namespace app {

// The message of a period that ends before it starts.
inline constexpr const char* kReportPeriodMessage = "The end of the report period is before its start.";

// True when the period's last day is not before its first (the times of day do not count); otherwise the
// person is told so ("Report Period") and the answer is false.
bool ReportPeriodIsSound(rt::DateTime start, rt::DateTime end);

} // namespace app
