#pragma once
// A date and time of day to the millisecond, counted from the zero date 12/30/1899 00:00:00.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class DateTime {
public:
    constexpr DateTime() = default; // the zero date, 12/30/1899
    // Throws std::invalid_argument for an impossible date or time.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static constexpr DateTime FromMilliseconds(std::int64_t sinceZeroDate) {
        DateTime d;
        d.ms_ = sinceZeroDate;
        return d;
    }
    static DateTime EmptyDate() { return FromParts(1900, 1, 1); } // the claim tables' "no date"
    static DateTime ZeroDate() { return DateTime(); }
    static DateTime Now(); // the workstation's local clock

    constexpr std::int64_t Milliseconds() const { return ms_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;     // 1 = Sunday .. 7 = Saturday
    DateTime DatePart() const; // midnight of the same day
    bool HasTime() const { return DatePart().ms_ != ms_; }
    bool IsEmptyDate() const { return *this == EmptyDate(); }

    DateTime AddDays(std::int64_t days) const { return FromMilliseconds(ms_ + days * 86400000LL); }

    // ISO form the embedded engine stores: "yyyy-MM-dd HH:mm:ss.fff".
    std::string ToIso() const;
    // Reads "yyyy-MM-dd", "yyyy-MM-dd HH:mm[:ss[.f..]]" (also with a 'T'); throws std::invalid_argument.
    static DateTime FromIso(const std::string& iso);
    // Reads the US text forms the program writes and types: M/d/yyyy and MM/dd/yyyy (also 2-digit years),
    // optionally followed by a time H:mm[:ss[.f..]] with or without AM/PM, blanks around allowed; also the
    // ISO forms. nullopt when the text is not a date (the empty text included).
    static std::optional<DateTime> ParseText(std::string_view text);

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ms_ = 0;
};

} // namespace rt
