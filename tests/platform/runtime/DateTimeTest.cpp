/*
 * Checks a date-and-time type that counts milliseconds from 30 December 1899. FromParts builds
 * expected values for the tests of text, so its round trip and its refusals are checked on their
 * own. Two readers take text: FromIso throws on what it can't read, while ParseText accepts looser
 * US forms and returns an empty optional instead. Times before the zero date have negative counts,
 * and several tests make sure that day and hour stay right there.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/DateTime.h"

namespace {

using rt::DateTime;

// A default DateTime has count 0, two days before the empty date. IsEmptyDate wants the exact
// count: one second past midnight on that day is no longer empty.
TEST(DateTime, ZeroAndEmptyDates) {
    EXPECT_EQ(DateTime().Milliseconds(), 0);
    EXPECT_EQ(DateTime::ZeroDate().Year(), 1899);
    EXPECT_EQ(DateTime::ZeroDate().Month(), 12);
    EXPECT_EQ(DateTime::ZeroDate().Day(), 30);
    // 01/01/1900 is day 2 in the runtime's count.
    EXPECT_EQ(DateTime::EmptyDate().Milliseconds(), 2 * 86400000LL);
    EXPECT_TRUE(DateTime::EmptyDate().IsEmptyDate());
    EXPECT_FALSE(DateTime::FromParts(1900, 1, 1, 0, 0, 1).IsEmptyDate());
}

struct PartsCase {
    int y, mo, d, h, mi, s, ms;
    std::int64_t days; // whole days from the zero date
};

// DatePart must round down, not towards zero. 1899-12-29 18:00 has the count -86,400,000 +
// 64,800,000 = -21,600,000 ms; cutting off towards zero would give day 0, where day -1 is
// expected.
TEST(DateTime, PartsRoundTrip) {
    const PartsCase cases[] = {
        {1899, 12, 30, 0, 0, 0, 0, 0},    {1900, 1, 1, 0, 0, 0, 0, 2},
        {1900, 3, 1, 12, 0, 0, 0, 61},    {2024, 3, 5, 23, 59, 59, 990, 45356},
        {2000, 2, 29, 1, 2, 3, 4, 36585}, {1899, 12, 29, 18, 0, 0, 0, -1},
        {1800, 1, 1, 0, 0, 0, 0, -36522}, {9999, 12, 31, 23, 59, 59, 999, 2958465},
    };
    for (const auto& c : cases) {
        // Adds the row's date to each failure message below, which would otherwise not tell which
        // row failed.
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" + std::to_string(c.d));
        const auto dt = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(dt.DatePart().Milliseconds(), c.days * 86400000LL);
        EXPECT_EQ(dt.Year(), c.y);
        EXPECT_EQ(dt.Month(), c.mo);
        EXPECT_EQ(dt.Day(), c.d);
        EXPECT_EQ(dt.Hour(), c.h);
        EXPECT_EQ(dt.Minute(), c.mi);
        EXPECT_EQ(dt.Second(), c.s);
        EXPECT_EQ(dt.Millisecond(), c.ms);
        EXPECT_EQ(dt.HasTime(), c.h || c.mi || c.s || c.ms);
    }
}

// Parts out of range are refused, not carried over: 31 April does not become 1 May. 1900 divides
// by 100 but not by 400 and has no leap day; 2000 divides by 400 and has one.
TEST(DateTime, ImpossiblePartsThrow) {
    EXPECT_THROW(DateTime::FromParts(2023, 2, 29), std::invalid_argument);
    EXPECT_THROW(DateTime::FromParts(2024, 13, 1), std::invalid_argument);
    EXPECT_THROW(DateTime::FromParts(2024, 4, 31), std::invalid_argument);
    EXPECT_THROW(DateTime::FromParts(2024, 1, 0), std::invalid_argument);
    EXPECT_THROW(DateTime::FromParts(2024, 1, 1, 24), std::invalid_argument);
    EXPECT_THROW(DateTime::FromParts(2024, 1, 1, 0, 60), std::invalid_argument);
    EXPECT_THROW(DateTime::FromParts(1900, 2, 29), std::invalid_argument); // not a leap year
    EXPECT_NO_THROW(DateTime::FromParts(2000, 2, 29));
}

// Sunday is 1 and Saturday 7. The hours in two rows must not shift the day, not even below zero.
TEST(DateTime, DayOfWeek) {
    EXPECT_EQ(DateTime::ZeroDate().DayOfWeek(), 7);                 // Saturday
    EXPECT_EQ(DateTime::FromParts(2024, 3, 5).DayOfWeek(), 3);      // Tuesday
    EXPECT_EQ(DateTime::FromParts(2024, 3, 3, 23).DayOfWeek(), 1);  // Sunday
    EXPECT_EQ(DateTime::FromParts(1899, 12, 29, 6).DayOfWeek(), 6); // Friday, before the zero date
}

TEST(DateTime, TimeOfDayBeforeTheZeroDate) {
    const auto d = DateTime::FromParts(1899, 12, 29, 6, 30);
    EXPECT_EQ(d.Hour(), 6);
    EXPECT_EQ(d.Minute(), 30);
    EXPECT_EQ(d.DatePart(), DateTime::FromParts(1899, 12, 29));
}

// Milliseconds are padded to three digits: read back as a fraction, .70 would mean 700, not 70.
TEST(DateTime, IsoRoundTrip) {
    const auto d = DateTime::FromParts(2024, 3, 5, 14, 5, 9, 70);
    EXPECT_EQ(d.ToIso(), "2024-03-05 14:05:09.070");
    EXPECT_EQ(DateTime::FromIso(d.ToIso()), d);
    EXPECT_EQ(DateTime::EmptyDate().ToIso(), "1900-01-01 00:00:00.000");
}

TEST(DateTime, FromIsoForms) {
    struct Case {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2024-03-05", DateTime::FromParts(2024, 3, 5)},
        {"2024-03-05 14:05", DateTime::FromParts(2024, 3, 5, 14, 5)},
        {"2024-03-05 14:05:09", DateTime::FromParts(2024, 3, 5, 14, 5, 9)},
        {"2024-03-05T14:05:09.5", DateTime::FromParts(2024, 3, 5, 14, 5, 9, 500)},
        {"2024-03-05 14:05:09.1234567", DateTime::FromParts(2024, 3, 5, 14, 5, 9, 123)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTime::FromIso(c.text), c.expected) << c.text;
    // The whole text has to fit, so a trailing x or PM is refused, as is a day that does not
    // exist.
    for (const char* bad :
         {"", "2024", "2024-02-30", "03/05/2024", "2024-03-05 25:00", "2024-03-05x", "2024-03-05 2:05 PM"})
        EXPECT_THROW(DateTime::FromIso(bad), std::invalid_argument) << bad;
}

// In all-digit dates the month precedes the day unless the year leads. Two-digit years split at
// 30: 29 gives 2029, 30 gives 1930. Hour 12 starts its half day, so 12:05 AM is 0:05. A time alone
// falls on the zero date.
TEST(DateTime, ParseTextAcceptsUsForms) {
    struct Case {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"03/05/2024", DateTime::FromParts(2024, 3, 5)},
        {"3/5/2024", DateTime::FromParts(2024, 3, 5)},
        {"6/30/2016", DateTime::FromParts(2016, 6, 30)},
        {" 03/05/2024 ", DateTime::FromParts(2024, 3, 5)},
        {"03/05/24", DateTime::FromParts(2024, 3, 5)},
        {"03/05/99", DateTime::FromParts(1999, 3, 5)},
        {"03/05/29", DateTime::FromParts(2029, 3, 5)},
        {"03/05/30", DateTime::FromParts(1930, 3, 5)},
        {"3-5-2024", DateTime::FromParts(2024, 3, 5)},
        {"01/01/1900", DateTime::EmptyDate()},
        {"12/30/1899", DateTime::ZeroDate()},
        {"03/05/2024 23:59:59.99", DateTime::FromParts(2024, 3, 5, 23, 59, 59, 990)},
        {"03/05/2024 2:05 PM", DateTime::FromParts(2024, 3, 5, 14, 5)},
        {"03/05/2024 2:05 pm", DateTime::FromParts(2024, 3, 5, 14, 5)},
        {"03/05/2024 12:05 AM", DateTime::FromParts(2024, 3, 5, 0, 5)},
        {"03/05/2024 12:05 PM", DateTime::FromParts(2024, 3, 5, 12, 5)},
        {"3/5/2024 2:05:07 PM", DateTime::FromParts(2024, 3, 5, 14, 5, 7)},
        {"03/05/2024 14:05", DateTime::FromParts(2024, 3, 5, 14, 5)},
        {"03/05/2024 2:05PM", DateTime::FromParts(2024, 3, 5, 14, 5)},
        {"2024-03-05 14:05:09", DateTime::FromParts(2024, 3, 5, 14, 5, 9)},
        {"2024/03/05", DateTime::FromParts(2024, 3, 5)},
        {"2:05 PM", DateTime::FromParts(1899, 12, 30, 14, 5)},
        {"March 5, 2024", DateTime::FromParts(2024, 3, 5)},
        {"5-Mar-2024", DateTime::FromParts(2024, 3, 5)},
        {"02/29/2024", DateTime::FromParts(2024, 2, 29)},
    };
    for (const auto& c : cases) {
        auto parsed = DateTime::ParseText(c.text);
        // Ends the test at the first unread text, because dereferencing an empty optional below is
        // undefined behaviour.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

// 13/01/2024 is not retried with the day first, and bare numbers, three-digit years and leftover
// text are refused too.
TEST(DateTime, ParseTextRefusesNonDates) {
    for (const char* text : {"", "   ", "  /  /    ", "abc", "2024", "13/01/2024", "02/30/2024", "02/29/2023",
                             "03/05/2024 25:00", "03/05/2024 13:00 PM", "03/05/2024 x", "1.5", "03/05",
                             "03/05/202", "0/5/2024", "03/05/2024 2:05 PM extra", "1/1/0024"})
        EXPECT_FALSE(DateTime::ParseText(text).has_value()) << '"' << text << '"';
}

// Depends on the machine's clock; the wide bounds would reveal a wrong epoch or unit, not a small
// offset.
TEST(DateTime, NowIsRecent) {
    const auto now = DateTime::Now();
    EXPECT_GE(now.Year(), 2024);
    EXPECT_LE(now.Year(), 2200);
}

} // namespace
