/*
 * Checks a value that holds null, text, a whole number, a double, an amount, a date or a Boolean,
 * and how it converts between them. A conversion that cannot succeed throws ConversionError; null
 * is refused by the numeric, Boolean and date conversions, while Text turns it into empty text.
 * Conversions to amounts and whole numbers send halves to the even neighbour. True counts as -1
 * when a number is wanted.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Value.h"

namespace {

using rt::ConversionError;
using rt::DateTime;
using rt::Money;
using rt::Value;

// The kind follows the C++ type of the argument, so text that looks like a number is still text.
// With constructors for just bool and std::string, C++ would turn a quoted literal into a Boolean;
// these checks guard against that.
TEST(Value, KindsAndNull) {
    EXPECT_TRUE(Value().IsNull());
    EXPECT_TRUE(Value(rt::Null{}).IsNull());
    EXPECT_EQ(Value("x").kind(), Value::Kind::Text);
    EXPECT_EQ(Value(std::string("x")).kind(), Value::Kind::Text);
    EXPECT_EQ(Value(3).kind(), Value::Kind::Integer);
    EXPECT_EQ(Value(3.0).kind(), Value::Kind::Double);
    EXPECT_EQ(Value(Money::FromUnits(1)).kind(), Value::Kind::Money);
    EXPECT_EQ(Value(DateTime()).kind(), Value::Kind::Date);
    EXPECT_EQ(Value(true).kind(), Value::Kind::Boolean);
    EXPECT_TRUE(Value(1.5).IsNumber());
    EXPECT_FALSE(Value("1.5").IsNumber());
}

// The sum 0.1 + 0.2 is stored as 0.30000000000000004 and must print as 0.3, so doubles are not
// shown to their last digit. A date shows its time unless that is midnight.
TEST(Value, Text) {
    struct Case {
        Value value;
        const char* text;
    } cases[] = {
        {Value(), ""},
        {Value("PEÑARANDA"), "PEÑARANDA"},
        {Value(0), "0"},
        {Value(std::int64_t{-42}), "-42"},
        {Value(12.5), "12.5"},
        {Value(30.0), "30"},
        {Value(-0.25), "-0.25"},
        {Value(0.1 + 0.2), "0.3"},
        {Value(1500.0), "1500"},
        {Value(Money::FromUnits(125000)), "12.5"},
        {Value(Money::FromUnits(300000)), "30"},
        {Value(Money::FromUnits(-1)), "-0.0001"},
        {Value(Money()), "0"},
        {Value(DateTime::FromParts(2024, 3, 5)), "3/5/2024"},
        {Value(DateTime::FromParts(2024, 3, 5, 14, 5, 9)), "3/5/2024 2:05:09 PM"},
        {Value(DateTime::FromParts(2024, 3, 5, 0, 0, 1)), "3/5/2024 12:00:01 AM"},
        {Value(DateTime::FromParts(2024, 12, 25, 12)), "12/25/2024 12:00:00 PM"},
        {Value(DateTime::EmptyDate()), "1/1/1900"},
        {Value(DateTime::ZeroDate()), "12/30/1899"},
        {Value(true), "True"},
        {Value(false), "False"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.Text(), c.text);
}

// Text must be a number as a whole, though grouping commas and outer blanks are allowed. A date
// becomes days since the zero date plus a fraction: noon on day 2 is 2.5.
TEST(Value, ToDouble) {
    EXPECT_DOUBLE_EQ(Value(12.5).ToDouble(), 12.5);
    EXPECT_DOUBLE_EQ(Value(7).ToDouble(), 7.0);
    EXPECT_DOUBLE_EQ(Value(Money::FromUnits(15000)).ToDouble(), 1.5);
    EXPECT_DOUBLE_EQ(Value("1,500.00").ToDouble(), 1500.0);
    EXPECT_DOUBLE_EQ(Value(" -12.5 ").ToDouble(), -12.5);
    EXPECT_DOUBLE_EQ(Value(true).ToDouble(), -1.0);
    EXPECT_DOUBLE_EQ(Value(false).ToDouble(), 0.0);
    EXPECT_DOUBLE_EQ(Value(DateTime::FromParts(1900, 1, 1, 12)).ToDouble(), 2.5);
    for (const Value& bad : {Value(), Value(""), Value("abc"), Value("12abc"), Value(" ")})
        EXPECT_THROW(bad.ToDouble(), ConversionError) << bad.Text();
}

TEST(Value, NullConversionsNameTheNull) {
    try {
        Value().ToDouble();
        // Reached only if nothing was thrown. FAIL returns from the test and does not throw, so
        // the catch below cannot hide it.
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "Invalid use of Null");
    }
    EXPECT_THROW(Value().ToMoney(), ConversionError);
    EXPECT_THROW(Value().ToLong(), ConversionError);
    EXPECT_THROW(Value().ToInt(), ConversionError);
    EXPECT_THROW(Value().ToBool(), ConversionError);
    EXPECT_THROW(Value().ToDate(), ConversionError);
}

// Amounts count ten-thousandths: 0.00005 is 0.5 units and goes to 0, while 0.00015 is 1.5 units
// and goes to 2.
TEST(Value, ToMoneyRoundsToFourDecimalsHalvesToEven) {
    struct Case {
        Value value;
        std::int64_t units;
    } cases[] = {
        {Value(1.23455), 12346},   {Value(1.23465), 12346},
        {Value(-1.23455), -12346}, {Value(0.00005), 0},
        {Value(0.00015), 2},       {Value("1,234.5"), 12345000},
        {Value(3), 30000},         {Value(Money::FromUnits(7)), 7},
        {Value(true), -10000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToMoney().Units(), c.units) << c.value.Text();
    // This would need 1e20 units, more than a 64-bit count can hold.
    EXPECT_THROW(Value(1e16).ToMoney(), ConversionError);
    EXPECT_THROW(Value("x").ToMoney(), ConversionError);
}

// Only exact ties go to the even neighbour: 2.5 gives 2 but 2.5001 gives 3, so an amount of 25001
// units must keep its last digit. The rows stay within -32768 to 32767 so that ToInt and ToLong
// can share one expected number.
TEST(Value, WholeNumbersHalvesToEven) {
    struct Case {
        Value value;
        std::int32_t expected;
    } cases[] = {
        {Value(2.5), 2},
        {Value(3.5), 4},
        {Value(-2.5), -2},
        {Value(-3.5), -4},
        {Value(2.4999), 2},
        {Value(2.5001), 3},
        {Value("2.5"), 2},
        {Value("1,000"), 1000},
        {Value(true), -1},
        {Value(Money::FromUnits(25000)), 2},
        {Value(Money::FromUnits(35000)), 4},
        {Value(Money::FromUnits(-25000)), -2},
        {Value(Money::FromUnits(25001)), 3},
        {Value(std::int64_t{32767}), 32767},
        {Value(-32768.4), -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToLong(), c.expected) << c.value.Text();
        EXPECT_EQ(c.value.ToInt(), c.expected) << c.value.Text();
    }
}

// ToInt has a 16-bit range and ToLong a 32-bit one. The range is checked after rounding, so
// 32767.5 is refused although -32768.4 fits.
TEST(Value, WholeNumberOverflow) {
    EXPECT_THROW(Value(32768).ToInt(), ConversionError);
    EXPECT_THROW(Value(32767.5).ToInt(), ConversionError); // rounds to 32768
    EXPECT_THROW(Value(-32769).ToInt(), ConversionError);
    EXPECT_THROW(Value("40000").ToInt(), ConversionError);
    EXPECT_THROW(Value(Money::FromUnits(327680000)).ToInt(), ConversionError);
    EXPECT_EQ(Value(40000).ToLong(), 40000);
    EXPECT_THROW(Value(std::int64_t{2147483648}).ToLong(), ConversionError);
    EXPECT_THROW(Value(3e9).ToLong(), ConversionError);
    // The first check in this test settles that 32768 throws; this block compares the message.
    try {
        Value(32768).ToInt();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "Overflow");
    }
}

// Text may be true or false in any letter case, or a number. Numbers are not rounded first: 0.5 is
// true, although as a whole number it would be 0.
TEST(Value, ToBool) {
    EXPECT_TRUE(Value(true).ToBool());
    EXPECT_FALSE(Value(false).ToBool());
    EXPECT_TRUE(Value("True").ToBool());
    EXPECT_TRUE(Value(" TRUE ").ToBool());
    EXPECT_FALSE(Value("false").ToBool());
    EXPECT_TRUE(Value("-1").ToBool());
    EXPECT_FALSE(Value("0").ToBool());
    EXPECT_TRUE(Value(1).ToBool());
    EXPECT_FALSE(Value(0).ToBool());
    EXPECT_TRUE(Value(0.5).ToBool());
    EXPECT_FALSE(Value(Money()).ToBool());
    EXPECT_THROW(Value("yes").ToBool(), ConversionError);
    EXPECT_THROW(Value("").ToBool(), ConversionError);
}

// Numbers are days since the zero date, with the fraction as time of day, so 2.5 is noon on 1
// January 1900. Empty text and a blank date mask throw and do not become the empty date.
TEST(Value, ToDate) {
    const auto d = DateTime::FromParts(2024, 3, 5, 14, 5);
    EXPECT_EQ(Value(d).ToDate(), d);
    EXPECT_EQ(Value("03/05/2024 2:05 PM").ToDate(), d);
    EXPECT_EQ(Value("2024-03-05 14:05:00.000").ToDate(), d);
    EXPECT_EQ(Value(2).ToDate(), DateTime::EmptyDate());
    EXPECT_EQ(Value(2.5).ToDate(), DateTime::FromParts(1900, 1, 1, 12));
    EXPECT_EQ(Value(0.0).ToDate(), DateTime::ZeroDate());
    EXPECT_THROW(Value("").ToDate(), ConversionError);
    EXPECT_THROW(Value("  /  /    ").ToDate(), ConversionError);
    EXPECT_THROW(Value("02/30/2024").ToDate(), ConversionError);
    EXPECT_THROW(Value(1e12).ToDate(), ConversionError);
}

// Different kinds are unequal even when the numbers match, so convert both sides before comparing
// amounts or counts. Two nulls are equal, unlike in SQL.
TEST(Value, EqualityIsByKindAndValue) {
    EXPECT_EQ(Value("1"), Value("1"));
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_EQ(Value(), Value(rt::Null{}));
}

} // namespace
