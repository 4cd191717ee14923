#include "claims/EClaimsForms.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace claims {

namespace {

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view s) {
    for (char c : s)
        if (!Digit(c)) return false;
    return true;
}

int Number(std::string_view s) {
    int n = 0;
    for (char c : s)
        n = n * 10 + (c - '0');
    return n;
}

} // namespace

std::string EClaimsAmount(rt::Money m) {
    // Units are ten-thousandths: round half away from zero to hundredths.
    std::int64_t u = m.Units();
    const bool negative = u < 0;
    if (negative) u = -u;
    const std::int64_t cents = (u + 50) / 100;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s%lld.%02lld", negative && cents != 0 ? "-" : "",
                  static_cast<long long>(cents / 100), static_cast<long long>(cents % 100));
    return buf;
}

std::string EClaimsDigits(std::string_view number) {
    std::string out;
    for (char c : number)
        if (c != '-' && c != ' ') out += c;
    return out;
}

std::string EClaimsTrackingNumber(std::string_view number) {
    const std::string digits = EClaimsDigits(number);
    if (digits.size() != 16 || !AllDigits(digits)) return std::string(number);
    return digits.substr(0, 4) + "-" + digits.substr(4, 4) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4);
}

bool IsEClaimsAmount(std::string_view s) {
    const auto point = s.find('.');
    if (point == std::string_view::npos || point == 0 || point > 9 || s.size() != point + 3) return false;
    return AllDigits(s.substr(0, point)) && AllDigits(s.substr(point + 1));
}

bool IsEClaimsDate(std::string_view s) {
    if (s.size() != 10 || s[2] != '-' || s[5] != '-') return false;
    const auto mm = s.substr(0, 2), dd = s.substr(3, 2), yyyy = s.substr(6, 4);
    if (!AllDigits(mm) || !AllDigits(dd) || !AllDigits(yyyy)) return false;
    const int m = Number(mm), d = Number(dd), y = Number(yyyy);
    if (y < 1900 || m < 1 || m > 12 || d < 1) return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

bool IsEClaimsTime(std::string_view s) {
    if (s.size() != 10 || s[2] != ':' || s[5] != ':') return false;
    const auto hh = s.substr(0, 2), mi = s.substr(3, 2), ss = s.substr(6, 2), ampm = s.substr(8);
    if (!AllDigits(hh) || !AllDigits(mi) || !AllDigits(ss)) return false;
    const int h = Number(hh);
    return h >= 1 && h <= 12 && Number(mi) < 60 && Number(ss) < 60 && (ampm == "AM" || ampm == "PM");
}

bool IsEClaimsPin(std::string_view s) {
    return s.size() == 12 && AllDigits(s);
}

bool IsEClaimsTrackingNumber(std::string_view s) {
    if (s.size() != 19) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((i % 5 == 4) ? s[i] != '-' : !Digit(s[i])) return false;
    return true;
}

bool IsEClaimsZipCode(std::string_view s) {
    return s.size() == 4 && AllDigits(s);
}

std::optional<rt::Money> EClaimsAmountValue(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    std::int64_t whole = 0, frac = 0;
    int fracDigits = 0;
    bool any = false, point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!Digit(c)) return std::nullopt;
        any = true;
        if (!point) {
            if (whole > 100000000000LL) return std::nullopt;
            whole = whole * 10 + (c - '0');
        } else if (fracDigits < 4) {
            frac = frac * 10 + (c - '0');
            ++fracDigits;
        } else if (c != '0') {
            return std::nullopt; // finer than the money of the file
        }
    }
    if (!any) return std::nullopt;
    while (fracDigits++ < 4)
        frac *= 10;
    const std::int64_t units = whole * 10000 + frac;
    return rt::Money::FromUnits(negative ? -units : units);
}

} // namespace claims
