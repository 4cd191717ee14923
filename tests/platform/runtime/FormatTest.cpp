/*
 * Checks the text that Format makes from numbers, amounts, dates, texts and Value objects. Input
 * and pattern together decide the result: a number under a date pattern is a day count, a date
 * under a number pattern is a number, and text is read as what the pattern calls for or else
 * returned unchanged. Tables of input, pattern and expected text carry the larger tests, so a new
 * case is usually one more row. PickerFormat follows a separate, case-sensitive syntax.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Format.h"

namespace {

using rt::DateTime;
using rt::Format;
using rt::Money;
using rt::Value;

struct NumberCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(FormatNumber, Patterns) {
    const NumberCase cases[] = {
        // plain, at least one whole digit
        {1234.5, "########0.00", "1234.50"},
        {0, "########0.00", "0.00"},
        {0.5, "########0.00", "0.50"},
        {-1234.567, "########0.00", "-1234.57"},
        {1234567.891, "#########0.00", "1234567.89"},
        {0, "#########0.00", "0.00"},
        {12, "#######0.00", "12.00"},
        {12, "######0.00", "12.00"},
        {-0.2, "######0.00", "-0.20"},
        {123456789, "##########0.00", "123456789.00"},
        {3.14159, "##0.00", "3.14"},
        {123456, "##0.00", "123456.00"}, // more digits than places: all shown
        // grouping
        {1234567.891, "###,###,##0.00", "1,234,567.89"},
        {0, "###,###,##0.00", "0.00"},
        {999.995, "###,###,##0.00", "1,000.00"},
        {-1500, "###,###,##0.00", "-1,500.00"},
        {123456789012.0, "###,###,##0.00", "123,456,789,012.00"},
        {1500, "###,##0.00", "1,500.00"},
        {0.3, "###,##0.00", "0.30"},
        {1234567.5, "#,###,###,##0.00", "1,234,567.50"},
        {1234567, "##,###,##0.00", "1,234,567.00"},
        {1234567, "####,##0.00", "1,234,567.00"},
        // zero whole part left empty
        {0, "###,###.00", ".00"},
        {0.5, "###,###.00", ".50"},
        {1500, "###,###.00", "1,500.00"},
        {-0.5, "###,###.00", "-.50"},
        {0, "#######.00", ".00"},
        {12.3, "#######.00", "12.30"},
        {0, "##,###.00", ".00"},
        {12345, "##,###.00", "12,345.00"},
        {0, "###.00", ".00"},
        {7, "###.00", "7.00"},
        // whole numbers: zero gives ""
        {0, "#########", ""},
        {1234, "#########", "1234"},
        {1234.5, "#########", "1235"},
        {0.4, "#########", ""},
        {-3, "#########", "-3"},
        {0, "######", ""},
        {42, "######", "42"},
        {0, "#####", ""},
        {5, "#####", "5"},
        {0, "#####0", "0"},
        {2.5, "#####0", "3"},
        // at least two whole digits
        {5, "###,###,#00.00", "05.00"},
        {0, "###,###,#00.00", "00.00"},
        {12345.678, "###,###,#00.00", "12,345.68"},
        {5, "########00.00", "05.00"},
        // one decimal
        {12.25, "#######0.0", "12.3"},
        {12.35, "#######0.0", "12.4"},
        {-12.25, "#######0.0", "-12.3"},
        {0, "#######0.0", "0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
}

// Ties are judged on the decimal digits, not the binary value: the double nearest to 2.675 lies
// slightly below it, yet 2.68 is expected. Halves go away from zero, unlike in the whole-number
// conversions of Value. Rounding happens once: passing 0.045 through 0.05 would wrongly give 0.1.
TEST(FormatNumber, HalvesRoundAwayFromZero) {
    const NumberCase cases[] = {
        {2.675, "######0.00", "2.68"},
        {2.665, "######0.00", "2.67"},
        {-2.675, "######0.00", "-2.68"},
        {0.125, "######0.00", "0.13"},
        {0.135, "######0.00", "0.14"},
        {1.005, "######0.00", "1.01"},
        {0.5, "#####0", "1"},
        {1.5, "#####0", "2"},
        {-0.5, "#####0", "-1"},
        {1234.565, "###,###,##0.00", "1,234.57"},
        {0.045, "######0.0", "0.0"}, // 0.045 to one place is 0.0: only the next digit counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
}

// The sign is decided after rounding: -0.004 becomes zero at two places and loses its minus, while
// -0.5 under the same pattern stays -.50.
TEST(FormatNumber, NegativeThatRoundsToZeroHasNoSign) {
    EXPECT_EQ(Format(-0.001, "########0.00"), "0.00");
    EXPECT_EQ(Format(-0.004, "###,###.00"), ".00");
    EXPECT_EQ(Format(-0.4, "#########"), "");
}

// Sections split by semicolons serve positive, negative and zero values in that order. The
// negative one brings its own marks, so -5 shows as (5.00) without a minus. A percent sign
// multiplies by 100. The decimal point stays even when #.## leaves no digits after it.
TEST(FormatNumber, SectionsPercentAndLiterals) {
    EXPECT_EQ(Format(-5.0, "0.00;(0.00)"), "(5.00)");
    EXPECT_EQ(Format(5.0, "0.00;(0.00)"), "5.00");
    EXPECT_EQ(Format(0.0, "0.00;(0.00);\"nil\""), "nil");
    EXPECT_EQ(Format(0.125, "0.0%"), "12.5%");
    EXPECT_EQ(Format(1500.0, "\"P \"#,##0.00"), "P 1,500.00");
    EXPECT_EQ(Format(1.5, "#.##"), "1.5");
    EXPECT_EQ(Format(2.0, "#.##"), "2.");
}

// Standard groups digits and Fixed does not. Yes/No and True/False test for non-zero, so 2.0 is
// True. Without a pattern the result is that of General Number.
TEST(FormatNumber, NamedFormsAndNoPattern) {
    EXPECT_EQ(Format(1234.5, "Fixed"), "1234.50");
    EXPECT_EQ(Format(1234.5, "Standard"), "1,234.50");
    EXPECT_EQ(Format(0.5, "Percent"), "50.00%");
    EXPECT_EQ(Format(1234.5, "General Number"), "1234.5");
    EXPECT_EQ(Format(1234.5), "1234.5");
    EXPECT_EQ(Format(0.0, "Yes/No"), "No");
    EXPECT_EQ(Format(2.0, "True/False"), "True");
}

// Money counts ten-thousandths, so 26750 units are 2.675 and round to 2.68.
TEST(FormatNumber, MoneyAndWholeNumbers) {
    EXPECT_EQ(Format(Money::FromUnits(12345000), "###,###,##0.00"), "1,234.50");
    EXPECT_EQ(Format(Money::FromUnits(26750), "######0.00"), "2.68");
    EXPECT_EQ(Format(Money::FromUnits(-26750), "######0.00"), "-2.68");
    EXPECT_EQ(Format(Money(), "###,###.00"), ".00");
    // The largest 64-bit count has 19 digits, more than a double can hold, so this fails if the
    // amount is formatted by way of a double.
    EXPECT_EQ(Format(Money::FromUnits(9223372036854775807LL), "#,##0.0000"), "922,337,203,685,477.5807");
    EXPECT_EQ(Format(Money::FromUnits(125000)), "12.5");
    EXPECT_EQ(Format(std::int64_t{1500}, "###,###,##0.00"), "1,500.00");
    EXPECT_EQ(Format(0, "#########"), "");
    EXPECT_EQ(Format(42), "42");
}

// Text is formatted only if the whole of it reads as a number or, under a date pattern, as a date.
// Grouping commas, outer blanks and an exponent are accepted. Empty text stays empty and does not
// turn into 0.00.
TEST(FormatText, NumericTextIsFormattedOtherTextUnchanged) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"1500", "###,###,##0.00", "1,500.00"},
        {"1,500.5", "######0.00", "1500.50"},
        {" 12.345 ", "######0.00", "12.35"},
        {"-3", "#######0.00", "-3.00"},
        {"0", "###,###.00", ".00"},
        {"0", "#########", ""},
        {"1E3", "######0.00", "1000.00"},
        {"", "###,###,##0.00", ""},
        {"", "#########", ""},
        {"abc", "###,###,##0.00", "abc"},
        {"12abc", "######0.00", "12abc"},
        {"N/A", "######0.00", "N/A"},
        {"1,500.00", "", "1,500.00"},
        {"03/05/2024", "######0.00", "03/05/2024"},
        // date texts with date patterns
        {"3/5/2024", "mm/dd/yyyy", "03/05/2024"},
        {"03/05/2024 2:05 PM", "yyyy/mm/dd", "2024/03/05"},
        {"03/05/2024 2:05 PM", "hh:mm AM/PM", "02:05 PM"},
        {"6/30/2016", "MM/dd/yyyy", "06/30/2016"},
        {"  /  /    ", "mm/dd/yyyy", "  /  /    "},
        {"abc", "mm/dd/yyyy", "abc"},
        {"", "mm/dd/yyyy", ""},
        {"45356", "mm/dd/yyyy", "45356"}, // a number is not read as a day count
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.text, c.pattern), c.expected) << '"' << c.text << "\" with " << c.pattern;
        // The same text inside a Value must give the same result as the plain text above.
        EXPECT_EQ(Format(Value(c.text), c.pattern), c.expected) << '"' << c.text << "\" with " << c.pattern;
    }
}

// Letter case does not matter, so m is told apart by its neighbours: minutes after an hour or
// before seconds, otherwise the month. An AM/PM mark switches the hour to twelve-hour form
// although it comes later in the pattern, and its own case is copied, so am/pm gives pm. A lone y
// is the day of the year: 31 + 29 + 5 = 65. A backslash copies the next letter.
TEST(FormatDate, Patterns) {
    const DateTime pm = DateTime::FromParts(2024, 3, 5, 14, 7, 9);
    const DateTime am = DateTime::FromParts(2024, 11, 25, 9, 4, 3);
    struct Case {
        DateTime d;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {pm, "mm/dd/yyyy", "03/05/2024"},
        {pm, "MM/dd/yyyy", "03/05/2024"},
        {pm, "MM/DD/YYYY", "03/05/2024"},
        {pm, "HH:MM:SS", "14:07:09"},
        {pm, "hh:mm:ss", "14:07:09"},
        {am, "hh:mm:ss", "09:04:03"},
        {pm, "yyyy/mm/dd", "2024/03/05"},
        {pm, "MMddyyyy", "03052024"},
        {pm, "MM/dd/yyyy hh:mm am/pm", "03/05/2024 02:07 pm"},
        {am, "MM/dd/yyyy hh:mm am/pm", "11/25/2024 09:04 am"},
        {pm, "hh:mm AM/PM", "02:07 PM"},
        {am, "hh:mm AM/PM", "09:04 AM"},
        {pm, "mm/dd/yyyy hh:mm AM/PM", "03/05/2024 02:07 PM"},
        {pm, "hh:mm AMPM", "02:07 PM"},
        {pm, "Hh:Nn AM/PM", "02:07 PM"},
        {pm, "mm/dd/yyyy hh:mm:ss AM/PM", "03/05/2024 02:07:09 PM"},
        {pm, "mm/dd/yyyy hh:mm:ss", "03/05/2024 14:07:09"},
        {pm, "mm/yyyy", "03/2024"},
        {pm, "MM/yyyy", "03/2024"},
        {pm, "mm/dd", "03/05"},
        {pm, "yyyy", "2024"},
        {pm, "YYYY", "2024"},
        {pm, "MMMM", "March"},
        {am, "mmmm", "November"},
        {pm, "MM/dd/yy", "03/05/24"},
        {pm, "mmm d, yyyy", "Mar 5, 2024"},
        {pm, "dddd", "Tuesday"},
        {pm, "ddd", "Tue"},
        {pm, "m/d/yyyy h:n", "3/5/2024 14:7"},
        {pm, "h:mm a/p", "2:07 p"},
        {pm, "q", "1"},
        {pm, "y", "65"},
        {pm, "\"Date: \"mm/dd/yyyy", "Date: 03/05/2024"},
        {pm, "\\Y yyyy", "Y 2024"},
        {pm, "mm:ss", "07:09"}, // minutes when seconds follow
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.d, c.pattern), c.expected) << c.pattern;
}

// Hours 0 and 12 both show as 12 beside an AM/PM mark, where a plain remainder by 12 would print
// 00.
TEST(FormatDate, TwelveHourEdges) {
    const DateTime midnight = DateTime::FromParts(2024, 3, 5, 0, 30);
    const DateTime noon = DateTime::FromParts(2024, 3, 5, 12, 30);
    EXPECT_EQ(Format(midnight, "hh:mm AM/PM"), "12:30 AM");
    EXPECT_EQ(Format(noon, "hh:mm AM/PM"), "12:30 PM");
    EXPECT_EQ(Format(midnight, "hh:mm"), "00:30");
    EXPECT_EQ(Format(noon, "HH:MM:SS"), "12:30:00");
}

// The zero and empty dates are not blanked out; they print like other days.
TEST(FormatDate, SentinelDates) {
    EXPECT_EQ(Format(DateTime::EmptyDate(), "mm/dd/yyyy"), "01/01/1900");
    EXPECT_EQ(Format(DateTime::ZeroDate(), "mm/dd/yyyy"), "12/30/1899");
    EXPECT_EQ(Format(DateTime::ZeroDate(), "MM/DD/YYYY"), "12/30/1899");
    EXPECT_EQ(Format(DateTime::ZeroDate(), "yyyy/mm/dd"), "1899/12/30");
}

// The general form leaves out the time at midnight, so DatePart prints as a bare date. Long Time
// is in twelve-hour form, Short Time in twenty-four-hour form.
TEST(FormatDate, GeneralAndNamedForms) {
    const DateTime pm = DateTime::FromParts(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(Format(pm), "3/5/2024 2:07:09 PM");
    EXPECT_EQ(Format(pm.DatePart()), "3/5/2024");
    EXPECT_EQ(Format(pm, "General Date"), "3/5/2024 2:07:09 PM");
    EXPECT_EQ(Format(pm, "Short Date"), "3/5/2024");
    EXPECT_EQ(Format(pm, "Long Date"), "Tuesday, March 5, 2024");
    EXPECT_EQ(Format(pm, "Long Time"), "2:07:09 PM");
    EXPECT_EQ(Format(pm, "Short Time"), "14:07");
    EXPECT_EQ(Format(Value(pm), "mm/dd/yyyy"), "03/05/2024");
    EXPECT_EQ(rt::GeneralDate(DateTime::ZeroDate()), "12/30/1899");
}

// Day 2 is 01/01/1900 because counting starts at 12/30/1899, and the conversion works both ways. A
// count far outside the calendar throws.
TEST(FormatDate, NumbersWithDatePatternsAreDayCounts) {
    EXPECT_EQ(Format(2.0, "mm/dd/yyyy"), "01/01/1900");
    EXPECT_EQ(Format(DateTime::EmptyDate(), "0.00"), "2.00");
    EXPECT_THROW(Format(1e12, "mm/dd/yyyy"), rt::ConversionError);
}

// Null gives empty text under either kind of pattern, not a zero. True counts as -1 under a digit
// pattern but prints as True without one. Five units are 0.0005 and round to 0.00.
TEST(FormatValue, Kinds) {
    EXPECT_EQ(Format(Value(), "###,###,##0.00"), "");
    EXPECT_EQ(Format(Value(), "mm/dd/yyyy"), "");
    EXPECT_EQ(Format(Value(1500), "###,###,##0.00"), "1,500.00");
    EXPECT_EQ(Format(Value(2.675), "######0.00"), "2.68");
    EXPECT_EQ(Format(Value(Money::FromUnits(5)), "########0.00"), "0.00");
    EXPECT_EQ(Format(Value(true)), "True");
    EXPECT_EQ(Format(Value(true), "0"), "-1");
    EXPECT_EQ(Format(false), "False");
    EXPECT_EQ(Format(true, "Yes/No"), "Yes");
    EXPECT_EQ(Format(Value("x")), "x");
}

// Looking for date letters is not enough: Fixed contains a d but is a number form, and quoted
// letters are literal text.
TEST(FormatPattern, DateOrNumber) {
    for (const char* p : {"mm/dd/yyyy", "HH:MM:SS", "MMMM", "hh:mm AMPM", "Short Date", "yyyy"})
        EXPECT_TRUE(rt::IsDatePattern(p)) << p;
    for (const char* p : {"###,###,##0.00", "#########", "Fixed", "0.0%", "\"days\" 0"})
        EXPECT_FALSE(rt::IsDatePattern(p)) << p;
}

} // namespace

namespace {

// Unlike in Format, MM is the month and mm the minutes whatever stands beside them. HH is the
// twenty-four-hour form, and hh is twelve-hour even without tt, so 0:07 shows as 12:07. Single
// quotes mark literal text, and a trailing blank is kept.
TEST(PickerFormat, WindowsSyntaxIsCaseSensitive) {
    const DateTime pm = DateTime::FromParts(2024, 3, 5, 14, 7, 9);
    const DateTime midnight = DateTime::FromParts(2024, 3, 5, 0, 7);
    struct Case {
        DateTime d;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {pm, "MM/dd/yyyy", "03/05/2024"}, {pm, "MM/yyyy", "03/2024"},
        {pm, "hh:mm ", "02:07 "},         {midnight, "hh:mm ", "12:07 "},
        {pm, "HH:mm:ss", "14:07:09"},     {pm, "h:mm tt", "2:07 PM"},
        {pm, "M/d/yy", "3/5/24"},         {pm, "dddd, MMMM d", "Tuesday, March 5"},
        {pm, "'Day' d", "Day 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::PickerFormat(c.d, c.pattern), c.expected) << c.pattern;
}

} // namespace
