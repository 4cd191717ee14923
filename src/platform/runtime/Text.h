#pragma once
// Text routines with the original runtime's rules, over UTF-8 text: positions and lengths count characters,
// not bytes. Trimming removes blanks only (not tabs or line breaks).
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rt {

std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Upper / lower case of ASCII and Latin letters ("peñaranda" -> "PEÑARANDA"); other characters unchanged.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// Length in characters.
std::size_t Len(std::string_view s);
// The first / last n characters (all of them when n is larger).
std::string Left(std::string_view s, std::size_t n);
std::string Right(std::string_view s, std::size_t n);
// From the 1-based character `start` (start < 1 is taken as 1), n characters or to the end.
std::string Mid(std::string_view s, std::size_t start);
std::string Mid(std::string_view s, std::size_t start, std::size_t n);

// Every occurrence of `find` replaced, exact case; an empty `find` leaves the text as it is.
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
// 1-based character position of `find` at or after character `start`, exact case; 0 when absent.
// An empty `find` gives `start` (0 when start is past the end).
std::size_t InStr(std::string_view s, std::string_view find);
std::size_t InStr(std::size_t start, std::string_view s, std::string_view find);

// n blanks.
std::string Space(std::size_t n);

// The parts one after the other, in one allocation: statements built from many pieces.
std::string Joined(std::initializer_list<std::string_view> parts);

// UTF-8 to the single-byte Windows-1252 code page; characters it lacks (and broken UTF-8) become '?'.
std::string ToCp1252(std::string_view utf8);
// Windows-1252 bytes to UTF-8; the five unassigned codes map to the control characters of the same number.
std::string FromCp1252(std::string_view bytes);

// The Windows-1252 code of the first character ("ñ" -> 241, "€" -> 128); throws ConversionError for "".
int Asc(std::string_view s);
// The character of a Windows-1252 code, as UTF-8; throws ConversionError outside 0..255.
std::string Chr(int code);

} // namespace rt
