#pragma once
// Small helpers the transmittal windows share.
#include <string>

#include "platform/runtime/DateTime.h"
#include "platform/ui/Desktop.h"

namespace transmittal {

// Today's date, without the time of day.
inline rt::DateTime Today() {
    const rt::DateTime now = rt::DateTime::Now();
    return rt::DateTime::FromParts(now.Year(), now.Month(), now.Day());
}

// The status bar's message panel; nothing without a desktop.
inline void Status(const std::string& text) {
    if (ui::HasDesktop()) ui::desktop().StatusText(1, text);
}

} // namespace transmittal
