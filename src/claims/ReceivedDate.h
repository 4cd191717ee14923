#pragma once
// The date the insurer received a claim: it cannot lie in the future, before the confinement began, or
// before the claim was transmitted (for a refiled claim, before its refiling). Every window that records a
// received date asks this one rule, so a date one window refuses no other window stores.
#include <optional>
#include <string>

#include "platform/runtime/DateTime.h"

namespace claims {

// Why a received date is refused; None when it may be stored.
enum class ReceivedDateFault { None, AfterToday, BeforeAdmission, BeforeTransmittal };

// What the rule compares, by day (times of day are left out).
struct ReceivedDateFacts {
    rt::DateTime received;
    rt::DateTime today;                       // the server's day
    std::optional<rt::DateTime> admitted;     // the confinement's (or visit's) first day, when known
    std::optional<rt::DateTime> transmitted;  // the day of the transmittal the date answers, when on one
};

// The first fault of a received date, in the order: after today, before the admission, before the
// transmittal.
ReceivedDateFault CheckReceivedDate(const ReceivedDateFacts& facts);

// The clerk's message for a refused date, "Nothing was saved." included; `claims` names the claims it
// concerns (empty for the one claim a window shows). Empty for None.
std::string ReceivedDateRefusal(ReceivedDateFault fault, const ReceivedDateFacts& facts,
                                const std::string& claims = "");

} // namespace claims
