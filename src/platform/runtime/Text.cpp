/*
 * Implements the string routines on UTF-8 by walking characters with Decode and cutting at byte
 * offsets. Len and ByteOffset both step with the same decoding, where a broken byte counts as one
 * character, so the lengths and positions used by Left, Right, Mid and InStr agree. For the code
 * page, ToCp1252 and Asc map code points through Cp1252Code, and FromCp1252 and Chr go back
 * through kHigh.
 */
#include "platform/runtime/Text.h"

#include <cstdint>

#include "platform/runtime/Utf8.h"
#include "platform/runtime/Value.h"

namespace rt {
namespace {

// Unicode code points of Windows-1252 codes 0x80..0x9F; the unassigned ones keep their own number.
constexpr char32_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

using utf8::Decode;
using utf8::Encode;
constexpr char32_t kBad = utf8::kInvalid;

std::size_t ByteOffset(std::string_view s, std::size_t n) {
    return utf8::Offset(s, static_cast<int>(n));
}

int Cp1252Code(char32_t cp) {
    // ASCII and 0xA0 to 0xFF have the same numbers in both sets; the rest is looked up in kHigh,
    // so U+20AC at index 0 gives 0x80. -1 means the code page lacks the character.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == cp) return 0x80 + k;
    return -1;
}

} // namespace

std::string Trim(std::string_view s) {
    // RTrim's temporary string lives until the full expression ends, so the view LTrim takes of it
    // stays valid.
    return LTrim(RTrim(s));
}

std::string LTrim(std::string_view s) {
    // A space byte never occurs inside a multi-byte UTF-8 sequence, so this byte search cannot
    // split a character. Text of blanks alone gives an empty string.
    const auto b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
    const auto e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string UCase(std::string_view s) {
    return utf8::MapCase(s, utf8::Upper);
}
std::string LCase(std::string_view s) {
    return utf8::MapCase(s, utf8::Lower);
}

std::size_t Len(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n)
        Decode(s, i);
    return n;
}

std::string Left(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, ByteOffset(s, n)));
}

std::string Right(std::string_view s, std::size_t n) {
    const std::size_t len = Len(s);
    // Testing n against the length first keeps the unsigned len - n from wrapping.
    return n >= len ? std::string(s) : std::string(s.substr(ByteOffset(s, len - n)));
}

std::string Mid(std::string_view s, std::size_t start) {
    const std::size_t from = ByteOffset(s, start < 1 ? 0 : start - 1);
    return std::string(s.substr(from));
}

std::string Mid(std::string_view s, std::size_t start, std::size_t n) {
    const std::string rest = Mid(s, start);
    return Left(rest, n);
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
    if (find.empty()) return std::string(s);
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        const auto hit = s.find(find, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(with);
        // Goes on after the match in the source, so inserted text is not searched again: "aaa"
        // with "aa" replaced by "b" gives "ba".
        pos = hit + find.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::size_t InStr(std::string_view s, std::string_view find) {
    return InStr(1, s, find);
}

std::size_t InStr(std::size_t start, std::string_view s, std::string_view find) {
    if (start < 1) start = 1;
    const std::size_t len = Len(s);
    // Comes before the empty-find test, so an empty text gives 0 even for an empty find.
    if (start > len) return 0;
    if (find.empty()) return start;
    const std::size_t from = ByteOffset(s, start - 1);
    const auto hit = s.find(find, from);
    if (hit == std::string_view::npos) return 0;
    // The hit is a byte offset, so the characters before it are counted: "a" in "peña" is at byte
    // 4, after 3 characters, giving 4.
    return Len(s.substr(0, hit)) + 1;
}

std::string Space(std::size_t n) {
    return std::string(n, ' ');
}

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (auto p : parts)
        size += p.size();
    std::string out;
    out.reserve(size);
    for (auto p : parts)
        out += p;
    return out;
}

std::string ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = Decode(utf8, i);
        const int code = cp == kBad ? -1 : Cp1252Code(cp);
        out += code < 0 ? '?' : static_cast<char>(static_cast<unsigned char>(code));
    }
    return out;
}

std::string FromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative and miss the
        // kHigh range.
        const auto b = static_cast<unsigned char>(ch);
        Encode(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : static_cast<char32_t>(b), out);
    }
    return out;
}

int Asc(std::string_view s) {
    if (s.empty()) throw ConversionError("Invalid procedure call or argument");
    std::size_t i = 0;
    const char32_t cp = Decode(s, i);
    const int code = cp == kBad ? -1 : Cp1252Code(cp);
    return code < 0 ? '?' : code;
}

std::string Chr(int code) {
    if (code < 0 || code > 255) throw ConversionError("Invalid procedure call or argument");
    return FromCp1252(std::string(1, static_cast<char>(static_cast<unsigned char>(code))));
}

} // namespace rt
