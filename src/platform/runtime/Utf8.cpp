/*
 * Walks, builds and case-maps UTF-8 text. Offset and MapCase step through a string with Decode,
 * and since it moves at least one byte forward even on broken input, their loops end. Length and
 * PopBack only tell continuation bytes from others. MapCase passes each readable character through
 * the given map and writes it out with Encode.
 */
#include "platform/runtime/Utf8.h"

namespace rt::utf8 {

// The caller must keep i below s.size(). "ñ" (C3 B1) gives 3 from the lead byte, then 3 << 6 |
// 0x31 = 0xF1, and i moves by 2.
char32_t Decode(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra;
    char32_t cp;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07;
    } else {
        ++i;
        return kInvalid;
    }
    // The text ends inside the sequence: only the lead byte is consumed, so the bytes after it are
    // tried on their own.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return kInvalid;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kInvalid;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest code point for each number of extra bytes; a lower one is an overlong form and is
    // refused, as are surrogates.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kInvalid;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Does not check cp, so callers must keep kInvalid out, as MapCase does.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int Length(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::size_t Offset(std::string_view s, int index) {
    std::size_t i = 0;
    while (index > 0 && i < s.size()) {
        Decode(s, i);
        --index;
    }
    return i;
}

void PopBack(std::string& s) {
    while (!s.empty()) {
        const bool continuation = IsContinuation(static_cast<unsigned char>(s.back()));
        s.pop_back();
        if (!continuation) break;
    }
}

char32_t Upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    // Subtracting 32 from 0xFF would give 0xDF, a different letter; its capital lies outside
    // Latin-1.
    if (c == 0xFF) return 0x178;
    // Here the even code is taken as the capital and the odd one after it as the small letter. The
    // next ranges pair the other way round, so 0x13A goes to 0x139.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~char32_t(1);
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    return c;
}

char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
    return c;
}

std::string MapCase(std::string_view s, char32_t (*map)(char32_t)) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        const char32_t cp = Decode(s, i);
        if (cp == kInvalid)
            out.append(s.substr(start, i - start)); // keep what cannot be read
        else
            Encode(map(cp), out);
    }
    return out;
}

} // namespace rt::utf8
