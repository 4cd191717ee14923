#pragma once
// UTF-8 character walking shared by the text rules and the text controls: positions are counted in
// characters ("PEÑARANDA" is nine characters).
#include <cstddef>
#include <string>
#include <string_view>

namespace rt::utf8 {

constexpr char32_t kInvalid = 0xFFFFFFFF;

inline bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes the character at s[pos] and moves past it; kInvalid for a broken sequence (one byte is consumed).
char32_t Decode(std::string_view s, std::size_t& pos);
void Encode(char32_t cp, std::string& out);
inline std::string Encode(char32_t cp) {
    std::string out;
    Encode(cp, out);
    return out;
}

int Length(std::string_view s);
// Byte offset of the character with 0-based index `index` (s.size() when past the end).
std::size_t Offset(std::string_view s, int index);
// Removes the last character.
void PopBack(std::string& s);

// Upper and lower case of a Latin letter (ASCII, Latin-1 and Latin Extended-A); other characters unchanged.
char32_t Upper(char32_t c);
char32_t Lower(char32_t c);
// The text with every character mapped (Upper or Lower); bytes that are not UTF-8 stay as they were.
std::string MapCase(std::string_view s, char32_t (*map)(char32_t));

} // namespace rt::utf8
