#pragma once
// The claim's tracking number as the newer Claim Form 2 prints it: a Code 128 (code set B) barcode. The
// form receives the text a Code 128 barcode font expects (start character, tracking number, check
// character, stop character), mapped to the font's Windows-1252 characters; the report engine reads the
// tracking number back from that text and draws the bars.
#include <cstdint>
#include <optional>
#include <string>

namespace print {

// Symbol value -> Windows-1252 code of the font: 128 for 0, value + 32 for 1..94, value + 50 for 95 and
// above, 0 for a negative value.
int16_t Code128ValueToChar(int16_t value);
// Windows-1252 code -> symbol value: 0 for 128 and for 32 and below, code - 32 for 33..126, code - 50
// for 127 and above.
int16_t Code128CharToValue(int16_t code);
// The check character (UTF-8) of a text: the set B start value plus each character's value times its
// position, modulo 103. Throws std::overflow_error when the sum leaves the 16-bit range the barcode
// font's callers were made for (a text of more than about 25 characters).
std::string Code128CheckChar(const std::string& text);

// The set B start character (Windows-1252 154, U+0161) and the stop character (156, U+0153), UTF-8.
extern const char* const Code128StartB;
extern const char* const Code128Stop;

// The barcode text of a tracking number: start B, the number, its check character, stop.
std::string TrackingBarcodeText(const std::string& trackingNumber);
// The tracking number a barcode text carries; nothing when the text is not a well-formed barcode text
// (no start or stop character, a character the code set cannot carry, or a wrong check character).
std::optional<std::string> TrackingNumberFromBarcodeText(const std::string& barcodeText);

} // namespace print
