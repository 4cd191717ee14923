#pragma once
// Format: numbers and dates as text with the original runtime's patterns, locale pinned to US English.
//
// Number patterns: '#' optional digit, '0' required digit, ',' between digit places groups by thousands,
// '.' the decimal point, '%' multiplies by 100; other characters are copied. Halves round away from zero.
// Whole-number places left empty stay empty: Format(0, "###,###.00") is ".00", Format(0, "#####") is "".
// Up to three sections "positive;negative;zero".
//
// Date patterns (letters case-insensitive): d dd ddd dddd, m mm mmm mmmm (m right after an hour, or right
// before seconds, means minutes), n nn, y yy yyyy, h hh (12-hour only when the pattern has AM/PM, am/pm,
// A/P, a/p or AMPM), s ss, q, w, c; "/" and ":" are the US separators; "\x" and "..." are literal.
//
// Named formats: "General Number", "Fixed", "Standard", "Percent", "General Date", "Short Date",
// "Long Date", "Short Time", "Medium Time", "Long Time", "True/False", "Yes/No", "On/Off".
#include <string>
#include <string_view>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

namespace rt {

// The house formats of the windows, wherever a window names none of its own: amounts as "###,###,##0.00"
// ("10,500.00") and dates as the entry windows show them ("06/01/2024"; a picker's short date too).
inline constexpr std::string_view kAmountShown = "###,###,##0.00";
inline constexpr std::string_view kDateShown = "mm/dd/yyyy";
inline constexpr std::string_view kPickerDateShown = "MM/dd/yyyy"; // the same in a picker's format codes

std::string Format(double v, std::string_view pattern = {});
std::string Format(Money m, std::string_view pattern = {});
std::string Format(std::int64_t v, std::string_view pattern = {});
inline std::string Format(int v, std::string_view pattern = {}) {
    return Format(static_cast<std::int64_t>(v), pattern);
}
// A flag formats as "True"/"False", and as -1/0 under a number pattern.
std::string Format(bool b, std::string_view pattern = {});
std::string Format(DateTime d, std::string_view pattern = {});
// Null gives ""; the other kinds go to the overloads above; texts as below.
std::string Format(const Value& v, std::string_view pattern = {});
// A numeric text (grouping allowed) is read and formatted as a number; a date text with a date pattern is
// formatted as that date; any other text, "" included, comes back unchanged.
std::string Format(std::string_view text, std::string_view pattern);
inline std::string Format(const char* text, std::string_view pattern) {
    return Format(std::string_view(text), pattern);
}
inline std::string Format(const std::string& text, std::string_view pattern) {
    return Format(std::string_view(text), pattern);
}

// The general date text: M/d/yyyy, then a blank and h:mm:ss AM/PM when the time is not midnight
// ("3/5/2024", "3/5/2024 2:05:00 PM", "12/30/1899").
std::string GeneralDate(DateTime d);

// A date picker's custom format (Windows syntax, case-sensitive): d dd ddd dddd, M MM MMM MMMM, y yy yyyy,
// h hh (12-hour), H HH (24-hour), m mm (minutes), s ss, t tt (A / AM), 'quoted' literals.
// PickerFormat(d, "hh:mm ") gives "02:07 " at 14:07.
std::string PickerFormat(DateTime d, std::string_view pattern);

// True when the pattern formats dates (it has a date or time letter outside quotes).
bool IsDatePattern(std::string_view pattern);

} // namespace rt
