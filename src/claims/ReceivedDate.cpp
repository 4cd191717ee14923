/*
 * Checks a received date against today, the admission and the transmittal, and words the message
 * for the fault found. A caller gives the same facts to CheckReceivedDate and then to
 * ReceivedDateRefusal, because the message reads the optional date on which the fault was found.
 * Both work from the arguments alone.
 */
#include "claims/ReceivedDate.h"

#include "platform/runtime/Convert.h"

namespace claims {

namespace {
rt::DateTime ReceivedDay(const rt::DateTime& d) {
    return d.DatePart();
}
std::string ReceivedDayText(const rt::DateTime& d) {
    return rt::UsDate(d);
}
} // namespace

ReceivedDateFault CheckReceivedDate(const ReceivedDateFacts& f) {
    const rt::DateTime received = ReceivedDay(f.received);
    if (received > ReceivedDay(f.today)) return ReceivedDateFault::AfterToday;
    // The comparison is strict, so a claim received on the admission day itself passes; an unknown
    // admission date skips the test.
    if (f.admitted && received < ReceivedDay(*f.admitted)) return ReceivedDateFault::BeforeAdmission;
    if (f.transmitted && received < ReceivedDay(*f.transmitted)) return ReceivedDateFault::BeforeTransmittal;
    return ReceivedDateFault::None;
}

std::string ReceivedDateRefusal(ReceivedDateFault fault, const ReceivedDateFacts& f, const std::string& claims) {
    const std::string of = claims.empty() ? std::string() : " of " + claims;
    switch (fault) {
    case ReceivedDateFault::None: return {};
    case ReceivedDateFault::AfterToday: return "The date received cannot be after today.";
    // This case reads f.admitted without testing it, so the fault must come from facts in which
    // that date is set.
    case ReceivedDateFault::BeforeAdmission:
        return "The date received " + ReceivedDayText(f.received) + " is before the admission date " + ReceivedDayText(*f.admitted) + of +
               ". Nothing was saved.";
    case ReceivedDateFault::BeforeTransmittal:
        return "The date received " + ReceivedDayText(f.received) + " is before the transmittal date " + ReceivedDayText(*f.transmitted) + of +
               ". Nothing was saved.";
    }
    return {};
}

} // namespace claims
