/*
 * Writes values in the text forms of an eClaims file and tests texts against those forms, byte by
 * byte and without shared state. The tests settle length and separators before they read fixed
 * positions. The comparison of moments runs the date and time tests first and only then turns
 * digits into numbers. A writer that cannot bring a number or a name into its form leaves the odd
 * characters in, so that the matching test refuses the value.
 */
#include "claims/EClaimsForms.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/runtime/Utf8.h"

namespace claims {

namespace {

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// True for an empty text too, so callers make sure by length or position that there is something
// to test.
bool AllDigits(std::string_view s) {
    for (char c : s)
        if (!Digit(c)) return false;
    return true;
}

// Checks neither the characters nor overflow: callers pass at most four characters already known
// to be digits.
int Number(std::string_view s) {
    int n = 0;
    for (char c : s)
        n = n * 10 + (c - '0');
    return n;
}

// The letters a Latin-1 accented letter is written as in a name (capital; "" for a character that is no
// accented letter).
const char* AccentedLetterInName(char32_t c) {
    // Small letters stand 0x20 above their capitals: é (0xE9) becomes É (0xC9). ÿ (0xFF) stays out
    // of the range, because 0x20 below it stands ß, and has its own case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 0x20; // the small letters as capitals
    switch (c) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: case 0xC5: return "A";
    case 0xC6: return "AE";
    case 0xC7: return "C";
    case 0xC8: case 0xC9: case 0xCA: case 0xCB: return "E";
    case 0xCC: case 0xCD: case 0xCE: case 0xCF: return "I";
    case 0xD0: return "D";
    case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD6: case 0xD8: return "O";
    case 0xD9: case 0xDA: case 0xDB: case 0xDC: return "U";
    case 0xDD: case 0xFF: case 0x178: return "Y";
    case 0xDE: return "TH";
    case 0xDF: return "SS";
    default: return "";
    }
}

// MM-DD-YYYY as YYYYMMDD; none when it is no date.
std::optional<long> DayKeyOfEClaimsDate(std::string_view s) {
    // 03-15-2024 becomes 20240315, so comparing two keys as numbers compares the days.
    if (!IsEClaimsDate(s)) return std::nullopt;
    return Number(s.substr(6, 4)) * 10000L + Number(s.substr(0, 2)) * 100L + Number(s.substr(3, 2));
}

// hh:mm:ssAM as seconds of the day; none when it is no time.
std::optional<long> SecondOfEClaimsTime(std::string_view s) {
    if (!IsEClaimsTime(s)) return std::nullopt;
    // Hour 12 counts as 0 before the PM half is added: 12:30:00AM is 1800 and 12:30:00PM is 45000.
    const long h = Number(s.substr(0, 2)) % 12 + (s.substr(8) == "PM" ? 12 : 0);
    return h * 3600 + Number(s.substr(3, 2)) * 60L + Number(s.substr(6, 2));
}

} // namespace

std::string EClaimsAmount(rt::Money m) {
    // Units are ten-thousandths: round half away from zero to hundredths.
    std::int64_t u = m.Units();
    // The sign is taken off first because integer division cuts toward zero; adding 50 then rounds
    // both signs alike. 15.4950 is 154950 units and gives 15.50, while -0.0049 gives 0.00 without
    // a minus.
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
    // Dashes and blanks are gone before the digits are counted, so a number with misplaced dashes
    // is regrouped as well.
    if (digits.size() != 16 || !AllDigits(digits)) return std::string(number);
    return digits.substr(0, 4) + "-" + digits.substr(4, 4) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4);
}

bool IsEClaimsAmount(std::string_view s) {
    const auto point = s.find('.');
    // The length test allows exactly two characters after the point. A minus sign fails the digit
    // test below, so a negative amount is refused even though EClaimsAmount can write one.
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
    // Century years are leap years only when 400 divides them: 02-29-2000 is a day, 02-29-1900 is
    // not.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

bool IsEClaimsTime(std::string_view s) {
    if (s.size() != 10 || s[2] != ':' || s[5] != ':') return false;
    const auto hh = s.substr(0, 2), mi = s.substr(3, 2), ss = s.substr(6, 2), ampm = s.substr(8);
    if (!AllDigits(hh) || !AllDigits(mi) || !AllDigits(ss)) return false;
    const int h = Number(hh);
    // The 12-hour clock has no hour 0, so 00:15:00AM is refused; midnight is 12:00:00AM.
    return h >= 1 && h <= 12 && Number(mi) < 60 && Number(ss) < 60 && (ampm == "AM" || ampm == "PM");
}

bool IsEClaimsPin(std::string_view s) {
    return s.size() == 12 && AllDigits(s);
}

bool IsEClaimsTrackingNumber(std::string_view s) {
    if (s.size() != 19) return false;
    // Each group of four digits and its dash spans five positions, which puts the dashes at 4, 9
    // and 14.
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((i % 5 == 4) ? s[i] != '-' : !Digit(s[i])) return false;
    return true;
}

bool IsEClaimsTrackingDigits(std::string_view s) {
    return s.size() == 16 && AllDigits(s);
}

bool IsEClaimsZipCode(std::string_view s) {
    return s.size() == 4 && AllDigits(s);
}

bool IsEClaimsIcd10(std::string_view s) {
    if (s.size() < 3 || s[0] < 'A' || s[0] > 'Z' || !Digit(s[1]) || !Digit(s[2])) return false;
    if (s.size() == 3) return true;
    // Five to eight characters leave one to four digits after the point; a bare point, as in A09.,
    // is refused.
    return s[3] == '.' && s.size() >= 5 && s.size() <= 8 && AllDigits(s.substr(4));
}

bool IsEClaimsRvs(std::string_view s) {
    return s.size() == 5 && AllDigits(s);
}

bool IsEClaimsAccreditation(std::string_view s) {
    if (s.size() != 14 || s[4] != '-') return false;
    // A second dash at 11 means groups of 4, 6 and 2 digits, at 12 groups of 4, 7 and 1. 0 can
    // mark "no dash" because neither place is 0.
    const std::size_t second = s[11] == '-' ? 11 : s[12] == '-' ? 12 : 0;
    if (second == 0) return false;
    return AllDigits(s.substr(0, 4)) && AllDigits(s.substr(5, second - 5)) && AllDigits(s.substr(second + 1));
}

std::string EClaimsAccreditation(std::string_view number) {
    std::string kept(number);
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
    while (!kept.empty() && kept.front() == ' ')
        kept.erase(kept.begin());
    // Only the outer blanks are dropped before this test, so a number that already has dashes
    // comes back with its grouping unchanged.
    if (kept.size() != 12 || !AllDigits(kept)) return kept;
    return kept.substr(0, 4) + "-" + kept.substr(4, 7) + "-" + kept.substr(11);
}

std::string EClaimsName(std::string_view name) {
    std::string out;
    // Writing the blank only when a letter follows drops leading and trailing blanks and merges
    // runs: " SANTOS - CRUZ." becomes SANTOS CRUZ.
    bool blank = false; // a blank is owed before the next letter
    auto letter = [&](std::string_view l) {
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += l;
    };
    for (std::size_t pos = 0; pos < name.size();) {
        const std::size_t at = pos;
        // Decode moves pos past the character; at keeps its start, so that a character with no
        // rule can be copied with its own bytes.
        const char32_t c = rt::utf8::Decode(name, pos);
        if (c == ' ' || c == '-' || c == '.' || c == '\t') {
            blank = true;
        } else if (c == '\'' || c == 0x2019 || c == 0x2018 || c == '`') {
            // left out: O'BRIEN is OBRIEN
        } else if (c >= 'a' && c <= 'z') {
            const char upper = static_cast<char>(c - 'a' + 'A');
            letter(std::string_view(&upper, 1));
        } else if (c == 0xD1 || c == 0xF1) {
            // Ñ is handled before the accented letters because it stays a letter of its own; the
            // small ñ is written as the capital here too.
            letter("\xC3\x91"); // Ñ
        } else if (const char* plain = AccentedLetterInName(c); *plain) {
            letter(plain);
        } else {
            // Capitals A to Z come through here unchanged, together with digits and other
            // characters that IsEClaimsName refuses.
            letter(name.substr(at, pos - at));
        }
    }
    return out;
}

bool IsEClaimsName(std::string_view s) {
    if (s.empty() || s.front() == ' ' || s.back() == ' ') return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= 'A' && c <= 'Z') continue;
        // The first character is known to be no blank, so i - 1 exists whenever this comparison is
        // reached.
        if (c == ' ' && s[i - 1] != ' ') continue;
        // Ñ takes two bytes in UTF-8, so the second is skipped along with the first.
        if (c == '\xC3' && i + 1 < s.size() && s[i + 1] == '\x91') {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

bool IsEClaimsMomentAfter(std::string_view dateA, std::string_view timeA, std::string_view dateB,
                          std::string_view timeB) {
    const auto dayA = DayKeyOfEClaimsDate(dateA), dayB = DayKeyOfEClaimsDate(dateB);
    if (!dayA || !dayB) return false;
    // Different days decide alone, so a malformed time matters only when the days are equal. Two
    // equal moments are not after each other.
    if (*dayA != *dayB) return *dayA > *dayB;
    const auto secondA = SecondOfEClaimsTime(timeA), secondB = SecondOfEClaimsTime(timeB);
    return secondA && secondB && *secondA > *secondB;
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
            // Tested before the multiplication, this keeps whole near 10^12 at most, so that whole
            // * 10000 below still fits in 64 bits.
            if (whole > 100000000000LL) return std::nullopt;
            whole = whole * 10 + (c - '0');
        } else if (fracDigits < 4) {
            frac = frac * 10 + (c - '0');
            ++fracDigits;
        } else if (c != '0') {
            return std::nullopt; // finer than the money of the file
        }
    }
    // A lone minus or point holds no digit and is no amount, while ".5" and "5." are read.
    if (!any) return std::nullopt;
    // Pads the decimals to ten-thousandths: "6200.5" has frac 5, which becomes 5000, and the
    // result is 62005000 units.
    while (fracDigits++ < 4)
        frac *= 10;
    const std::int64_t units = whole * 10000 + frac;
    return rt::Money::FromUnits(negative ? -units : units);
}

bool BenefitsAboveCaseRates(rt::Money hospital, rt::Money doctors, rt::Money caseRatesClaimed) {
    // Rounding comes before adding: 100.004 and 50.004 make 150.00, which is not above 150.00,
    // while their sum rounded afterwards would be 150.01.
    auto cents = [](rt::Money m) { return m.Rounded(2, rt::Money::Halves::AwayFromZero); };
    return cents(hospital) + cents(doctors) > cents(caseRatesClaimed);
}

} // namespace claims
