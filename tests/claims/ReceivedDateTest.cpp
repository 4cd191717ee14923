// The received-date rule: a date after today, before the admission or before the transmittal it answers is
// refused (in that order), by day; the rest is stored.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "claims/ReceivedDate.h"

namespace {

using claims::ReceivedDateFault;
using rt::DateTime;

// One row gives the dates and both expected answers, the fault and its exact message; a row
// expecting None expects an empty message.
struct ReceivedCase {
    const char* name;
    DateTime received;
    // An absent date drops its comparison: the "tomorrow" row has neither and is refused by
    // today's date alone.
    std::optional<DateTime> admitted, transmitted;
    ReceivedDateFault fault;
    const char* message;
};

// The hour matters: a receipt at 23:00 on this day is later than 14:05:09, yet must pass, which
// holds only if days are compared.
const DateTime kToday = DateTime::FromParts(2024, 3, 15, 14, 5, 9);

// Rows that break several limits fix the order: 02/29 precedes both the admission of 03/01 and the
// transmittal of 03/10 and must report the admission; 01/01/2025 breaks all three limits and must
// report today.
TEST(ReceivedDate, RefusesWhatTheInsurerCannotHaveReceived) {
    const ReceivedCase cases[] = {
        {"today, later in the day", DateTime::FromParts(2024, 3, 15, 23, 0, 0), DateTime::FromParts(2024, 3, 1),
         DateTime::FromParts(2024, 3, 10), ReceivedDateFault::None, ""},
        {"tomorrow", DateTime::FromParts(2024, 3, 16), std::nullopt, std::nullopt, ReceivedDateFault::AfterToday,
         "The date received cannot be after today."},
        {"the day before the admission", DateTime::FromParts(2024, 2, 29), DateTime::FromParts(2024, 3, 1, 8, 0, 0),
         DateTime::FromParts(2024, 3, 10), ReceivedDateFault::BeforeAdmission,
         "The date received 02/29/2024 is before the admission date 03/01/2024. Nothing was saved."},
        {"the admission's day, before its hour", DateTime::FromParts(2024, 3, 1), DateTime::FromParts(2024, 3, 1, 8, 0, 0),
         std::nullopt, ReceivedDateFault::None, ""},
        {"the day before the transmittal", DateTime::FromParts(2024, 3, 9), DateTime::FromParts(2024, 3, 1),
         DateTime::FromParts(2024, 3, 10, 9, 0, 0), ReceivedDateFault::BeforeTransmittal,
         "The date received 03/09/2024 is before the transmittal date 03/10/2024. Nothing was saved."},
        {"the transmittal's day", DateTime::FromParts(2024, 3, 10), DateTime::FromParts(2024, 3, 1),
         DateTime::FromParts(2024, 3, 10, 9, 0, 0), ReceivedDateFault::None, ""},
        {"not transmitted: only the admission counts", DateTime::FromParts(2024, 3, 2), DateTime::FromParts(2024, 3, 1),
         std::nullopt, ReceivedDateFault::None, ""},
        {"after today comes first", DateTime::FromParts(2025, 1, 1), DateTime::FromParts(2025, 2, 1),
         DateTime::FromParts(2025, 3, 1), ReceivedDateFault::AfterToday, "The date received cannot be after today."},
    };
    for (const ReceivedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The order is received, today, admitted, transmitted; neighbours swapped here would still
        // compile.
        const claims::ReceivedDateFacts facts{c.received, kToday, c.admitted, c.transmitted};
        EXPECT_EQ(claims::CheckReceivedDate(facts), c.fault);
        // The message is built from the expected fault, not the computed one, so wrong wording
        // shows apart from a wrong decision.
        EXPECT_EQ(claims::ReceivedDateRefusal(c.fault, facts), c.message);
    }
}

TEST(ReceivedDate, TheBatchMessageNamesTheClaims) {
    // Without an admission, and with a receipt well before kToday, only the transmittal one day
    // later can refuse it.
    const claims::ReceivedDateFacts facts{DateTime::FromParts(2023, 10, 19), kToday, std::nullopt,
                                          DateTime::FromParts(2023, 10, 20)};
    // The third argument follows the transmittal date as " of ..."; the table's calls omit it and
    // their sentence ends at the date.
    EXPECT_EQ(claims::ReceivedDateRefusal(claims::CheckReceivedDate(facts), facts, "23004410, 23004502"),
              "The date received 10/19/2023 is before the transmittal date 10/20/2023 of 23004410, 23004502. "
              "Nothing was saved.");
}

} // namespace
