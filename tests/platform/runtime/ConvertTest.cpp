/*
 * Pins down how text, numbers, money and dates convert into one another, mostly through tables of
 * inputs and expected results. The readers differ in strictness: Val takes what it can from the
 * start of a text, CDbl wants the whole text to be a number, and ReadAmount is stricter still
 * about form but lets an empty text be zero. Rounding sends exact halves to the even neighbour
 * throughout. Conversions that cannot succeed throw ConversionError, while ReadAmount answers with
 * an empty optional.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/Convert.h"

namespace {

using rt::ConversionError;
using rt::DateTime;
using rt::Money;
using rt::Value;

// Blanks, tabs and line breaks are skipped even between digits, so "1 2 3" gives 123. Reading
// stops at the first character that does not fit: "1,500.00" gives 1 because of the comma, and
// "1.2.3" gives 1.2. An exponent without digits is dropped, so "1E" is 1. Text with no leading
// number gives 0 and does not throw.
TEST(Val, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},          {"abc", 0},     {"12", 12},     {"1,500.00", 1}, {"1500.75abc", 1500.75},
        {"  12.5", 12.5}, {"1 2 3", 123}, {"\t4\n5", 45}, {"-3.5", -3.5},  {"+2", 2},
        {".5", 0.5},      {"5.", 5},      {"1.2.3", 1.2}, {"1E3", 1000},   {"2.5e-1x", 0.25},
        {"1E", 1},        {"1Ex", 1},     {"-", 0},       {"- 4", -4},     {"12-5", 12},
        {"0012", 12},     {"$5", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(rt::Val(c.text), c.expected) << '"' << c.text << '"';
}

// Commas between groups are accepted here, so "1,500.00" is 1500 where Val gives 1. IsNumeric has
// to agree with CDbl on each text, because callers use one to guard the other.
TEST(CDbl, ReadsTheWholeTextWithGrouping) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"1,500.00", 1500}, {"1500", 1500},    {" 12.5 ", 12.5}, {"-1,234,567.5", -1234567.5},
        {"1E5", 100000},    {"1.5e-2", 0.015}, {".5", 0.5},      {"- 3", -3},
        {"+7", 7},          {"0", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(rt::CDbl(c.text), c.expected) << c.text;
        EXPECT_TRUE(rt::IsNumeric(c.text)) << c.text;
    }
}

TEST(CDbl, RefusesNonNumbers) {
    // A partly numeric text such as "12abc" is refused as a whole, and so is an empty one. "1e999"
    // is well formed but too large for a double.
    for (const char* text : {"", " ", "abc", "12abc", "1.2.3", ".", "-", ",5", "1E", "1 2", "$5", "1e999"}) {
        EXPECT_THROW(rt::CDbl(text), ConversionError) << '"' << text << '"';
        EXPECT_FALSE(rt::IsNumeric(text)) << '"' << text << '"';
    }
}

// Empty and blank texts count as an entered zero, so the optional holds 0 for them. Grouping is
// optional, but where commas appear each group after the first has three digits.
TEST(ReadAmount, ReadsPlainAndGroupedAmounts) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"1,500.00", 1500},
        {"1500", 1500},
        {"-1,234,567.5", -1234567.5},
        {" 12.5 ", 12.5},
        {".50", 0.5},
        {"7.", 7},
        {"+7", 7},
        {"-200.00", -200},
        {"", 0},
        {"   ", 0},
        {"0.00", 0},
        {"-0", 0},
        {"999,999.99", 999999.99},
        {"12,345,678", 12345678},
    };
    for (const auto& c : cases) {
        const auto v = rt::ReadAmount(c.text);
        ASSERT_TRUE(v.has_value()) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(*v, c.expected) << '"' << c.text << '"';
        EXPECT_TRUE(rt::IsAmount(c.text)) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(rt::AmountOrZero(c.text), c.expected) << '"' << c.text << '"';
    }
    // Comparing with 0 cannot tell -0.0 from 0.0, so the sign bit is checked separately; a
    // negative zero could otherwise show up as a minus sign in printed amounts.
    EXPECT_FALSE(std::signbit(*rt::ReadAmount("-0.00")));
}

TEST(ReadAmount, RefusesTextThatIsNotAnAmount) {
    // Letters typed for digits, stray characters, misplaced separators and exponents are never read
    // as some other number.
    for (const char* text :
         {"5OOO",  "1,5OO.5O", "12x5",   "12abc", "abc",    "1.2.3", ".",         "-",        "+",
          "15,00", "1,50",     "1,5000", ",500",  "1,,500", "1500,", "1,500.00,", "1.500,00", "1E5",
          "$5",    "- 5",      "1 500",  "(200)", "0x10",   "inf",   "nan"}) {
        EXPECT_FALSE(rt::ReadAmount(text).has_value()) << '"' << text << '"';
        EXPECT_FALSE(rt::IsAmount(text)) << '"' << text << '"';
        // AmountOrZero gives 0 both for a refused text and for an empty one, so a caller that must
        // tell them apart needs IsAmount or ReadAmount.
        EXPECT_EQ(rt::AmountOrZero(text), 0.0) << '"' << text << '"';
    }
}

TEST(CCur, FourDecimalsHalvesToEven) {
    // Units are ten-thousandths. 1,500.12345 is 15001234.5 units and goes down to the even
    // 15001234, while 1,500.12355 is 15001235.5 and goes up to 15001236.
    EXPECT_EQ(rt::CCur("1,500.12345").Units(), 15001234);
    EXPECT_EQ(rt::CCur("1,500.12355").Units(), 15001236);
    EXPECT_EQ(rt::CCur(2.00005).Units(), 20000);
    EXPECT_EQ(rt::CCur(-2.00015).Units(), -20002);
    // Money passes through unit for unit, with no detour that could round it.
    EXPECT_EQ(rt::CCur(Value(Money::FromUnits(3))).Units(), 3);
    // Unlike ReadAmount, CCur does not take an empty text as zero.
    EXPECT_THROW(rt::CCur(""), ConversionError);
    EXPECT_THROW(rt::CCur(1e300), ConversionError);
    EXPECT_THROW(rt::CCur(NAN), ConversionError);
}

TEST(WholeNumbers, HalvesToEvenAndOverflow) {
    struct Case {
        double value;
        int expected;
    } cases[] = {{0.5, 0},   {1.5, 2},  {2.5, 2},         {-0.5, 0},
                 {-1.5, -2}, {2.51, 3}, {32767.4, 32767}, {-32768, -32768}};
    // Within the 16-bit range both functions must round alike: 0.5 and -0.5 go to 0, 1.5 and 2.5
    // both go to 2.
    for (const auto& c : cases) {
        EXPECT_EQ(rt::CInt(c.value), c.expected) << c.value;
        EXPECT_EQ(rt::CLng(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(rt::CInt("2.5"), 2);
    EXPECT_EQ(rt::CInt(std::string("1,000")), 1000);
    // The range is tested after rounding: 32767.5 becomes 32768 and no longer fits, while 32767.4
    // in the table rounds to 32767 and does.
    EXPECT_THROW(rt::CInt(32767.5), ConversionError);
    EXPECT_THROW(rt::CInt(-32768.6), ConversionError);
    EXPECT_THROW(rt::CInt("abc"), ConversionError);
    EXPECT_EQ(rt::CLng(2147483647.0), 2147483647);
    // The same rule at the 32-bit limit: the half goes to 2147483648, one more than fits.
    EXPECT_THROW(rt::CLng(2147483647.5), ConversionError);
    EXPECT_THROW(rt::CLng(NAN), ConversionError);
    EXPECT_EQ(rt::CInt(Value(std::int64_t{12})), 12);
}

// A half is judged by the decimal value. The double 2.675 lies slightly below it, yet it counts as
// 267.5 hundredths, goes to the even 268 and gives 2.68; 2.665 is 266.5 and gives 2.66. Likewise
// 0.005 goes to 0, but 0.0051 is past the half and gives 0.01.
TEST(Round, HalvesToEven) {
    struct Case {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {2.5, 0, 2},      {3.5, 0, 4},      {-2.5, 0, -2},       {0.125, 2, 0.12},  {0.135, 2, 0.14},
        {2.675, 2, 2.68}, {2.665, 2, 2.66}, {1.23456, 3, 1.235}, {-1.005, 2, -1.0}, {1234.5678, 2, 1234.57},
        {0.0, 2, 0.0},    {5.0, 2, 5.0},    {0.004, 2, 0.0},     {0.005, 2, 0.0},   {0.0051, 2, 0.01},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(rt::Round(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    EXPECT_THROW(rt::Round(1.0, -1), ConversionError);
}

// The answer depends on the type held as well as the text: a Boolean counts as numeric, while an
// empty Value and a date do not.
TEST(IsNumeric, Values) {
    EXPECT_TRUE(rt::IsNumeric(Value(1)));
    EXPECT_TRUE(rt::IsNumeric(Value(1.5)));
    EXPECT_TRUE(rt::IsNumeric(Value(Money())));
    EXPECT_TRUE(rt::IsNumeric(Value(true)));
    EXPECT_TRUE(rt::IsNumeric(Value("0012345")));
    EXPECT_FALSE(rt::IsNumeric(Value("OPD-0012")));
    EXPECT_FALSE(rt::IsNumeric(Value()));
    EXPECT_FALSE(rt::IsNumeric(Value(DateTime())));
}

TEST(Dates, IsDateAndCDate) {
    EXPECT_TRUE(rt::IsDate("03/05/2024"));
    EXPECT_TRUE(rt::IsDate("3/5/2024 2:05 PM"));
    EXPECT_TRUE(rt::IsDate(Value(DateTime())));
    EXPECT_FALSE(rt::IsDate(""));
    // An unfilled date mask, with only its slashes, is no date.
    EXPECT_FALSE(rt::IsDate("  /  /    "));
    // A plain number is not taken for a day count, even if it would fall in a plausible range.
    EXPECT_FALSE(rt::IsDate(Value(45356)));
    EXPECT_FALSE(rt::IsDate(Value()));
    EXPECT_EQ(rt::CDate("03/05/2024 2:05 PM"), DateTime::FromParts(2024, 3, 5, 14, 5));
    EXPECT_EQ(rt::CDate(std::string("01/01/1900")), DateTime::EmptyDate());
    try {
        // Neither 13 can be a month, so swapping day and month does not help and the text must be
        // refused.
        rt::CDate("13/13/2024");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "Type mismatch");
    }
}

TEST(PlainNumber, ShortestDecimalText) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {12.5, "12.5"},
        {30, "30"},
        {0, "0"},
        {-0.0, "0"},
        {-4, "-4"},
        {0.1 + 0.2, "0.3"},
        {1500.75, "1500.75"},
        {0.05, "0.05"},
        {1234567.89, "1234567.89"},
        {100000000, "100000000"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"},
        {1e20, "1E+20"},
        {1.5e-20, "1.5E-20"},
        {2.675, "2.675"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::PlainNumber(c.value), c.text) << c.value;
    EXPECT_EQ(rt::PlainNumber(Money::FromUnits(125000)), "12.5");
    EXPECT_EQ(rt::PlainNumber(Money::FromUnits(-5)), "-0.0005");
    // The smallest 64-bit value has no positive counterpart, so writing it by negating first and
    // then adding a minus sign would overflow.
    EXPECT_EQ(rt::PlainNumber(Money::FromUnits(INT64_MIN)), "-922337203685477.5808");
    EXPECT_EQ(rt::PlainNumber(std::int64_t{-7}), "-7");
}

TEST(PlainNumber, StrAndBoolAndHex) {
    // Str reserves the first place for the sign: a blank for zero and positive numbers, a minus
    // for negative ones.
    EXPECT_EQ(rt::Str(0), " 0");
    EXPECT_EQ(rt::Str(1), " 1");
    EXPECT_EQ(rt::Str(12.5), " 12.5");
    EXPECT_EQ(rt::Str(-3), "-3");
    EXPECT_EQ(rt::BoolText(true), "True");
    EXPECT_EQ(rt::BoolText(false), "False");
    EXPECT_EQ(rt::Hex(255), "FF");
    EXPECT_EQ(rt::Hex(10), "A");
    EXPECT_EQ(rt::Hex(0), "0");
    // A negative number is shown as its 32-bit two's complement pattern, hence eight digits.
    EXPECT_EQ(rt::Hex(-1), "FFFFFFFF");
}

// The days counted are calendar days, not spans of 24 hours: 23:00 to 01:00 the next day is 1, and
// 01:00 to 23:00 on one day is 0. The last case straddles 30 December 1899. Counting from that
// date and cutting fractions towards zero would put both times on day 0 and give 0 instead of 1.
TEST(Dates, DateDiffCountsMidnights) {
    struct Case {
        DateTime a, b;
        std::int64_t days;
    } cases[] = {
        {DateTime::FromParts(2024, 3, 1, 23), DateTime::FromParts(2024, 3, 2, 1), 1},
        {DateTime::FromParts(2024, 3, 1, 1), DateTime::FromParts(2024, 3, 1, 23), 0},
        {DateTime::FromParts(2024, 3, 2, 1), DateTime::FromParts(2024, 3, 1, 23), -1},
        {DateTime::FromParts(2024, 2, 1), DateTime::FromParts(2024, 3, 1), 29},
        {DateTime::FromParts(2023, 12, 31, 23, 59), DateTime::FromParts(2024, 1, 1), 1},
        {DateTime::EmptyDate(), DateTime::FromParts(1900, 1, 1, 12), 0},
        {DateTime::FromParts(1899, 12, 29, 18), DateTime::FromParts(1899, 12, 30, 6), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::DateDiffDays(c.a, c.b), c.days) << c.a.ToIso() << " -> " << c.b.ToIso();
}

TEST(Dates, PartsAndTexts) {
    const auto d = DateTime::FromParts(2009, 4, 5, 13, 0);
    EXPECT_EQ(rt::Year(d), 2009);
    EXPECT_EQ(rt::Month(d), 4);
    EXPECT_EQ(rt::Day(d), 5);
    EXPECT_EQ(rt::SortableDate(d), "2009/04/05");
    EXPECT_EQ(rt::UsDate(d), "04/05/2009");
    // The empty date is written out like any other day, so a caller that wants a blank has to test
    // for it.
    EXPECT_EQ(rt::UsDate(DateTime::EmptyDate()), "01/01/1900");
    // As texts, the sortable form orders as the dates do, where the US form does not.
    const auto later = DateTime::FromParts(2010, 1, 1);
    // Text comparison goes from left to right. With the year first, 2009 sorts before 2010; with
    // the month first, "04/05/2009" sorts after "01/01/2010" although it is the earlier date.
    EXPECT_LT(rt::SortableDate(d), rt::SortableDate(later));
    EXPECT_GT(rt::UsDate(d), rt::UsDate(later));
    EXPECT_EQ(rt::Today(), rt::Now().DatePart());
}

} // namespace
