#pragma once
// The transmittal number series. The one-row counter Medicare..tbMedIndexNumber is shared by every
// workstation, so a number is read and the counter advanced in one write transaction: two workstations
// numbering at the same moment take one after the other and never get the same number.
#include <string>

#include "platform/runtime/DateTime.h"

namespace db {
class Connection;
}

namespace transmittal {

// The form of the hospital's numbers.
enum class NumberSeries {
    Plain,         // the counter's value itself (TransNum / RefiledNum), the counter then one more
    ByPackage,     // the same, with separate counters for fee-for-service and case-rate transmittals
    ShortYear,     // "24-16": the year without its first digit, "-", the next running number
    CounterYear,   // "2024-16": the counter's year (moved on to the server's), "-", the next running number
};

// The series of the signed-in hospital.
NumberSeries HospitalNumberSeries();

struct NumberRequest {
    NumberSeries series = NumberSeries::Plain;
    bool refiled = false;
    int transType = 1;      // 1 fee for service, 2 case rate, 5 view transmitted (ByPackage only)
    rt::DateTime serverDate; // the year of the year-prefixed forms
};

// Takes the next number and advances the counter, in one transaction of its own (or a savepoint of the
// caller's). The number carries a leading blank in the year-prefixed forms, as it always has; callers
// trim it. Empty, with no counter changed, for the ByPackage series with "View Transmitted". Throws
// db::Error when the counter row is missing or holds no number, with nothing changed.
std::string TakeTransmittalNumber(db::Connection& c, const NumberRequest& request);

// The year roll-over of the CounterYear form: true when `year` is the server date's year; otherwise the
// counter's year becomes the server's and the answer is false.
bool CheckYear(db::Connection& c, int year, const rt::DateTime& serverDate);

} // namespace transmittal
