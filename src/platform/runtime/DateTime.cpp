/*
 * Represents a date and time as one signed count of milliseconds from midnight of 12/30/1899, and
 * converts it to and from calendar parts, the system clock, ISO text and US-style text. Parts and
 * text are checked by ValidParts and then packed by Make. The getters go the other way, splitting
 * the count into whole days and time of day with FloorDiv and turning the days into a date with
 * CivilFromDays. Both text readers move a Reader along the input and share ReadTime. FromIso
 * throws on bad text, whereas ParseText returns an empty optional.
 */
#include "platform/runtime/DateTime.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "platform/runtime/RuntimeSupport.h"

namespace rt {
namespace {

using support::kMsPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February are counted with the year before, so the leap day falls at the end of
    // the counting year and needs no special case.
    y -= m <= 2;
    // Eras are blocks of 400 years, after which the calendar repeats. The adjustment for negative
    // years makes the division round down, keeping yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from March 1 as 0. January 1 is month 10 in this count, giving (1530
    // + 2) / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and the last term moves day 0 to 1970-01-01. For that date era is 4
    // and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil, working with the same eras and years that start in March. The two
// must stay in step, since dates are packed with one and read back with the other.
constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far in the era before dividing by 365. Without this the
    // last days of a year late in the era would land in the next one.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March as 0, so 0 to 9 are March to December, and 10 and 11 are January and
    // February.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February go back to the calendar year they belong to, undoing the shift made in
    // DaysFromCivil.
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// The day a zero count stands for, as days since 1970-01-01 (-25569). Make subtracts it and the
// getters add it back.
constexpr std::int64_t kZeroDateDays = DaysFromCivil(1899, 12, 30);

// Division rounding down, where C++ rounds toward zero. One millisecond before the zero date must
// belong to day -1, not day 0.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12, because it indexes the table without a check.
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

bool ValidParts(int y, int mo, int d, int h, int mi, int s, int ms) {
    // The month is tested before DaysInMonth is called, and the short-circuit keeps a bad month
    // away from its table. Years run from 100 to 9999, and second 60 is refused.
    return y >= 100 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DaysInMonth(y, mo) && h >= 0 &&
           h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 59 && ms >= 0 && ms <= 999;
}

// Checks nothing itself: callers pass parts that ValidParts accepted or that come from the system
// clock.
DateTime Make(int y, int mo, int d, int h, int mi, int s, int ms) {
    const std::int64_t days =
        DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) - kZeroDateDays;
    return DateTime::FromMilliseconds(days * kMsPerDay + ((h * 60LL + mi) * 60 + s) * 1000 + ms);
}

// A small cursor over the text being read.
struct Reader {
    // A view, not a copy, so the text must outlive the reader.
    std::string_view s;
    std::size_t i = 0;

    bool AtEnd() const { return i >= s.size(); }
    // Gives a NUL at the end, so callers can compare the next character without a bounds check
    // first.
    char Peek() const { return AtEnd() ? '\0' : s[i]; }
    void SkipBlanks() {
        while (!AtEnd() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
    }
    // Reads 1..maxDigits digits; -1 when none.
    int Number(int maxDigits, int* count = nullptr) {
        // Stops after maxDigits and leaves further digits unread for the caller to deal with. The
        // digit count tells "24" from "0024", which have the same value. No sign is read, so -1
        // cannot be mistaken for a number.
        int n = 0, c = 0;
        while (!AtEnd() && c < maxDigits && std::isdigit(static_cast<unsigned char>(s[i]))) {
            n = n * 10 + (s[i] - '0');
            ++i;
            ++c;
        }
        if (count) *count = c;
        return c == 0 ? -1 : n;
    }
    // Moves on only when the character matches, so alternatives can be tried one after another.
    bool Eat(char ch) {
        if (Peek() == ch) {
            ++i;
            return true;
        }
        return false;
    }
};

int Upper(char c) {
    return c >= 'a' && c <= 'z' ? c - 32 : c; // ASCII only, whatever the process locale
}

// Reads a time of day "H:mm[:ss[.f..]][ AM|PM]" at the reader; false when it is not one.
bool ReadTime(Reader& r, int& h, int& mi, int& s, int& ms) {
    // Ranges are mostly left to ValidParts: "13:75" is read successfully here and refused later by
    // the caller.
    h = r.Number(2);
    if (h < 0 || !r.Eat(':')) return false;
    int count = 0;
    mi = r.Number(2, &count);
    if (mi < 0) return false;
    s = 0;
    ms = 0;
    if (r.Eat(':')) {
        s = r.Number(2);
        if (s < 0) return false;
        if (r.Eat('.')) {
            // Fractions of a second: keep milliseconds, drop what is finer.
            int digits = 0;
            // The first digit is worth 100 ms, the next 10 and the third 1, so ".5" gives 500 and
            // ".1234" gives 123.
            int scale = 100;
            while (!r.AtEnd() && std::isdigit(static_cast<unsigned char>(r.Peek()))) {
                if (digits < 3) ms += (r.Peek() - '0') * scale;
                scale /= 10;
                ++digits;
                ++r.i;
            }
            if (digits == 0) return false;
        }
    }
    r.SkipBlanks();
    if (!r.AtEnd() && (Upper(r.Peek()) == 'A' || Upper(r.Peek()) == 'P')) {
        const bool pm = Upper(r.Peek()) == 'P';
        ++r.i;
        // The M is optional, so "5:00 p" reads as 17:00.
        if (!r.AtEnd() && Upper(r.Peek()) == 'M') ++r.i;
        // With a marker the hour must be on the 12-hour clock, so "13:00 PM" is refused. 12 AM
        // then becomes 0 and 12 PM stays 12.
        if (h < 1 || h > 12) return false;
        if (pm && h != 12)
            h += 12;
        else if (!pm && h == 12)
            h = 0;
    }
    return true;
}

int TwoDigitYear(int y) {
    // The century turns at 30: 29 means 2029 and 30 means 1930.
    return y < 30 ? 2000 + y : 1900 + y;
}

// Upper case, because ReadMonthName raises the word it read before comparing. The order gives the
// month number.
const char* const kMonthNames[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                   "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// A month name or its three-letter abbreviation; 0 when there is none at the reader.
int ReadMonthName(Reader& r) {
    std::size_t start = r.i;
    std::string word;
    while (!r.AtEnd() && ((r.Peek() | 0x20) >= 'a' && (r.Peek() | 0x20) <= 'z'))
        word += static_cast<char>(Upper(r.s[r.i++]));
    if (word.size() >= 3) {
        for (int m = 0; m < 12; ++m) {
            std::string_view name = kMonthNames[m];
            // Other shortenings do not match, so "Sept" gives 0.
            if (word == name || word == name.substr(0, 3)) return m + 1;
        }
    }
    // Puts the reader back where it was, so the caller can try another form on the same text.
    r.i = start;
    return 0;
}

} // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    if (!ValidParts(year, month, day, hour, minute, second, millisecond))
        throw std::invalid_argument("impossible date or time");
    return Make(year, month, day, hour, minute, second, millisecond);
}

DateTime DateTime::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    const int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    // A leap second reported as 60 is held at 59, because Make would otherwise carry it into the
    // next minute.
    return Make(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59),
                ms < 0 ? 0 : ms);
}

int DateTime::Year() const {
    // Whole days from the zero date, rounded down, then moved to the 1970 count that CivilFromDays
    // expects.
    return CivilFromDays(FloorDiv(ms_, kMsPerDay) + kZeroDateDays).year;
}
int DateTime::Month() const {
    return CivilFromDays(FloorDiv(ms_, kMsPerDay) + kZeroDateDays).month;
}
int DateTime::Day() const {
    return CivilFromDays(FloorDiv(ms_, kMsPerDay) + kZeroDateDays).day;
}

// Stays within one day for negative counts too: -1 gives the last millisecond of 12/29/1899, not a
// negative time.
static std::int64_t TimeOfDay(std::int64_t ms) {
    return ms - FloorDiv(ms, kMsPerDay) * kMsPerDay;
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(ms_) / 3600000);
}
int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay(ms_) / 60000 % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(ms_) / 1000 % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(TimeOfDay(ms_) % 1000);
}

int DateTime::DayOfWeek() const {
    // 12/30/1899 was a Saturday.
    const std::int64_t days = FloorDiv(ms_, kMsPerDay);
    // 1 is Sunday and 7 is Saturday: day 0 gives 6 + 1 = 7. Adding 7 before the second remainder
    // keeps days before the zero date in range, as with -7, which also gives 7.
    return static_cast<int>(((days + 6) % 7 + 7) % 7) + 1;
}

DateTime DateTime::DatePart() const {
    return FromMilliseconds(FloorDiv(ms_, kMsPerDay) * kMsPerDay);
}

std::string DateTime::ToIso() const {
    char buf[40];
    // The fixed-width fields, with a four-digit year first, are a form that FromIso reads back.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", Year(), Month(), Day(), Hour(),
                  Minute(), Second(), Millisecond());
    return buf;
}

DateTime DateTime::FromIso(const std::string& iso) {
    Reader r{iso};
    r.SkipBlanks();
    int yc = 0;
    const int y = r.Number(4, &yc);
    int mo = -1, d = -1;
    // The year needs all four digits. Any piece missing on the way leaves d at -1, so one test
    // below covers every incomplete date.
    if (yc == 4 && r.Eat('-')) {
        mo = r.Number(2);
        if (mo >= 0 && r.Eat('-')) d = r.Number(2);
    }
    if (d < 0) throw std::invalid_argument("not an ISO date: " + iso);
    int h = 0, mi = 0, s = 0, ms = 0;
    if (r.Eat('T') || r.Eat(' ')) {
        r.SkipBlanks();
        if (!r.AtEnd()) {
            // 24-hour only: an AM/PM marker has no place in the stored form.
            const std::size_t before = r.i;
            if (!ReadTime(r, h, mi, s, ms) ||
                r.s.substr(before, r.i - before).find_first_of("AaPp") != std::string_view::npos)
                throw std::invalid_argument("not an ISO date: " + iso);
        }
    }
    r.SkipBlanks();
    // Text left over and impossible dates such as 2024-02-30 are refused together.
    if (!r.AtEnd() || !ValidParts(y, mo, d, h, mi, s, ms))
        throw std::invalid_argument("not an ISO date: " + iso);
    return Make(y, mo, d, h, mi, s, ms);
}

std::optional<DateTime> DateTime::ParseText(std::string_view text) {
    Reader r{text};
    r.SkipBlanks();
    if (r.AtEnd()) return std::nullopt;

    // The date used when the text holds only a time: "5:30 PM" becomes 12/30/1899 17:30, a count
    // of less than one day.
    int y = 1899, mo = 12, d = 30;
    bool haveDate = false;
    const std::size_t start = r.i;

    // Numeric dates: M/d/yyyy, M-d-yyyy, yyyy-M-d, yyyy/M/d (2-digit years allowed for M/d/yy).
    int c1 = 0;
    int a = r.Number(4, &c1);
    // A digit must follow the separator, which sends "5-Mar-2024" on to the month-name forms
    // instead of failing it here.
    const bool numericDate = a >= 0 && (r.Peek() == '/' || r.Peek() == '-') && r.i + 1 < r.s.size() &&
                             std::isdigit(static_cast<unsigned char>(r.s[r.i + 1]));
    if (numericDate) {
        const char sep = r.s[r.i++];
        int c2 = 0, c3 = 0;
        int b = r.Number(2, &c2);
        // The second separator must equal the first, so "3/5-2024" is refused, and so is "3/5"
        // without a year.
        if (b < 0 || !r.Eat(sep)) return std::nullopt;
        int c = r.Number(4, &c3);
        // A fifth digit after the four read would otherwise be left behind, so it is refused at
        // once.
        if (c < 0 || (!r.AtEnd() && std::isdigit(static_cast<unsigned char>(r.Peek())))) return std::nullopt;
        if (c1 == 4) { // year first
            if (c3 > 2) return std::nullopt;
            y = a, mo = b, d = c;
        } else {
            // Three-digit parts are refused as ambiguous in width: the month has one or two
            // digits, and the year one, two or four.
            if (c1 > 2 || c3 == 3) return std::nullopt;
            mo = a, d = b;
            y = c3 <= 2 ? TwoDigitYear(c) : c;
        }
        haveDate = true;
    } else {
        r.i = start;
        // Month-name forms: "March 5, 2024", "Mar 5 2024", "5-Mar-2024", "05 March 2024".
        int mname = ReadMonthName(r);
        if (mname) {
            r.SkipBlanks();
            int dd = r.Number(2);
            r.SkipBlanks();
            r.Eat(',');
            r.SkipBlanks();
            int yc = 0;
            int yy = r.Number(4, &yc);
            // Both day and year are required, so "March 5" alone is not a date.
            if (dd < 0 || yy < 0) return std::nullopt;
            y = yc <= 2 ? TwoDigitYear(yy) : yy, mo = mname, d = dd;
            haveDate = true;
        } else {
            r.i = start;
            int dd = r.Number(2);
            if (dd >= 0 && (r.Eat('-') || r.Eat(' '))) {
                r.SkipBlanks();
                mname = ReadMonthName(r);
                // The month needs a separator after it. From there on the text is taken as a date,
                // and a missing year ends the reading.
                if (mname && (r.Eat('-') || r.Eat(' '))) {
                    r.SkipBlanks();
                    int yc = 0;
                    int yy = r.Number(4, &yc);
                    if (yy < 0) return std::nullopt;
                    y = yc <= 2 ? TwoDigitYear(yy) : yy, mo = mname, d = dd;
                    haveDate = true;
                }
            }
            // No date form matched, so the text is read again from its start as a time of day.
            if (!haveDate) r.i = start;
        }
    }

    int h = 0, mi = 0, s = 0, ms = 0;
    if (haveDate) {
        const std::size_t beforeGap = r.i;
        if (r.Eat('T') || r.Peek() == ' ' || r.Peek() == '\t') {
            r.SkipBlanks();
            if (!r.AtEnd()) {
                // Text after the gap must be a time. Blanks alone are allowed and leave the time
                // at midnight.
                if (!ReadTime(r, h, mi, s, ms)) return std::nullopt;
            }
        } else {
            r.i = beforeGap;
        }
    } else {
        if (!ReadTime(r, h, mi, s, ms)) return std::nullopt;
    }
    r.SkipBlanks();
    // The last gate for every form: trailing text, or parts such as 2/30/2024 or hour 25, give
    // nothing instead of being carried over into another date.
    if (!r.AtEnd() || !ValidParts(y, mo, d, h, mi, s, ms)) return std::nullopt;
    return Make(y, mo, d, h, mi, s, ms);
}

} // namespace rt
