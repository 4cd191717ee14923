#pragma once
// Small helpers the transmittal windows share.
#include <string>

#include "app/Queries.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"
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

// Why the claim object found no claim to put on a transmittal: a claim computed but never saved in the entry
// window has no claim record yet, and the clerk is told where to make one.
inline std::string ClaimNotFound(const std::string& idNum) {
    const std::string id = rt::Trim(idNum);
    if (!id.empty() && app::HasActualRecord(id))
        return id + " is computed but was never saved in \"Medicare Data Entry\": open it there (from the Computed "
                    "list), check its entries and Save, then put it on a transmittal.";
    return "Record not found!";
}

} // namespace transmittal
