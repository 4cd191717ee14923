#pragma once
// Reading and writing numbers and dates the way the original runtime does (US English locale).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

namespace rt {

// ---- reading numbers ----

// The leading number of a text: blanks, tabs and line breaks are skipped anywhere; a sign, digits, one '.',
// an exponent; stops at anything else, "," included ("1,500.00" gives 1). "" and "abc" give 0.
double Val(std::string_view text);

// The whole text as a number, grouping allowed ("1,500.00" gives 1500), blanks around allowed.
// "" and non-numbers throw ConversionError ("Type mismatch").
double CDbl(std::string_view text);
double CDbl(const Value& v);
// As CDbl, to four decimals, halves to even.
Money CCur(std::string_view text);
Money CCur(const Value& v);
Money CCur(double v);
// Whole numbers, halves to even; out of range throws ConversionError ("Overflow").
std::int16_t CInt(double v);
std::int16_t CInt(std::string_view text);
std::int16_t CInt(const Value& v);
std::int32_t CLng(double v);
std::int32_t CLng(std::string_view text);
std::int32_t CLng(const Value& v);

// ---- reading amounts ----

// An amount as the windows show it and the clerk types it: blanks around, a leading sign, the whole part
// plain or grouped by thousands ("1,500.00", "1500", "-1,234,567.5", ".50", "7."); "" and blanks alone are
// 0. Anything else is not an amount and gives nothing: "5OOO", "1,5OO.5O", "12x5", "15,00", "1E5", "$5".
// Every window reads its amount cells and boxes with this one rule.
std::optional<double> ReadAmount(std::string_view text);
bool IsAmount(std::string_view text);
// As ReadAmount, 0 for a text that is not an amount: for figures the program itself wrote.
double AmountOrZero(std::string_view text);

// Rounds to `decimals` places, halves to even (2.5 -> 2, 0.125 -> 0.12).
double Round(double v, int decimals = 0);

// The whole text is a number (grouping and an exponent allowed: "1E5" is numeric); "" is not.
bool IsNumeric(std::string_view text);
// Numbers and booleans are numeric; null and dates are not; texts as above.
bool IsNumeric(const Value& v);

// A US date text (see DateTime::ParseText).
bool IsDate(std::string_view text);
bool IsDate(const Value& v);
// Throws ConversionError ("Type mismatch") when the text is not a date.
DateTime CDate(std::string_view text);
DateTime CDate(const Value& v);

// ---- writing numbers ----

// The plain decimal text of a number as statements and labels carry it: up to 15 significant digits, no
// grouping, no trailing zeros, "." as the decimal point ("12.5", "30", "0.3", "-4").
std::string PlainNumber(double v);
std::string PlainNumber(Money m);
std::string PlainNumber(std::int64_t v);
inline std::string PlainNumber(int v) {
    return PlainNumber(static_cast<std::int64_t>(v));
}
// Str: as PlainNumber with a leading blank for non-negative numbers (" 0", " 12.5", "-3").
std::string Str(double v);
// "True" / "False".
std::string BoolText(bool b);
// Upper-case hexadecimal digits, no padding (255 -> "FF"); negative numbers as their 32-bit pattern.
std::string Hex(std::int64_t v);

// ---- dates ----

// DateDiff("d", a, b): the number of midnights from a to b (negative when b is earlier); times ignored.
std::int64_t DateDiffDays(DateTime a, DateTime b);
int Year(DateTime d);
int Month(DateTime d);
int Day(DateTime d);
// "yyyy/mm/dd": compared as plain text, these sort as the dates do.
std::string SortableDate(DateTime d);
// "MM/dd/yyyy", the form dates are spliced into statements with.
std::string UsDate(DateTime d);
// The workstation's clock (Now) and today's date at midnight (Date).
DateTime Now();
DateTime Today();

// Texts reach the text overloads, not the Value ones.
#define RT_TEXT_OVERLOADS(Ret, Name)                                                                         \
    inline Ret Name(const std::string& text) {                                                               \
        return Name(std::string_view(text));                                                                 \
    }                                                                                                        \
    inline Ret Name(const char* text) {                                                                      \
        return Name(std::string_view(text));                                                                 \
    }
RT_TEXT_OVERLOADS(double, CDbl)
RT_TEXT_OVERLOADS(Money, CCur)
RT_TEXT_OVERLOADS(std::int16_t, CInt)
RT_TEXT_OVERLOADS(std::int32_t, CLng)
RT_TEXT_OVERLOADS(bool, IsNumeric)
RT_TEXT_OVERLOADS(bool, IsDate)
RT_TEXT_OVERLOADS(DateTime, CDate)
RT_TEXT_OVERLOADS(std::optional<double>, ReadAmount)
RT_TEXT_OVERLOADS(bool, IsAmount)
RT_TEXT_OVERLOADS(double, AmountOrZero)
#undef RT_TEXT_OVERLOADS

} // namespace rt
