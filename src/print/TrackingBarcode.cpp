/*
 * Wraps a tracking number in start, check and stop characters so that a barcode font can draw it.
 * The check character is summed from symbol values, and the two mapping functions convert between
 * those and the font's codes.
 */
#include "print/TrackingBarcode.h"

#include <limits>
#include <stdexcept>

#include "platform/report/Barcode.h"
#include "platform/runtime/Text.h"

namespace print {

const char* const Code128StartB = "\xC5\xA1"; // U+0161, Windows-1252 154
const char* const Code128Stop = "\xC5\x93";   // U+0153, Windows-1252 156

int16_t Code128ValueToChar(int16_t value) {
    if (value < 0) return 0;
    if (value == 0) return 128;
    if (value <= 94) return static_cast<int16_t>(value + 32);
    // The codes jump here: 94 gives 126, but 95 gives 145.
    return static_cast<int16_t>(value + 50);
}

int16_t Code128CharToValue(int16_t code) {
    if (code == 128 || code <= 32) return 0;
    if (code <= 126) return static_cast<int16_t>(code - 32);
    return static_cast<int16_t>(code - 50);
}

std::string Code128CheckChar(const std::string& text) {
    // Positions count Windows-1252 bytes, so a character that takes several bytes in UTF-8 still
    // counts once.
    std::string bytes = rt::ToCp1252(text);
    // For "AB" the sum is 104 + 33 * 1 + 34 * 2 = 205; 205 % 103 is 102, drawn as code 152.
    long sum = 104;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        int16_t value = Code128CharToValue(static_cast<unsigned char>(bytes[i]));
        sum += static_cast<long>(value) * static_cast<long>(i + 1);
        if (sum > std::numeric_limits<int16_t>::max())
            throw std::overflow_error("The text '" + text + "' is too long for a Code 128 barcode.");
    }
    // One character, the apostrophe included: the font draws exactly one check symbol.
    return rt::Chr(Code128ValueToChar(static_cast<int16_t>(sum % 103)));
}

std::string TrackingBarcodeText(const std::string& trackingNumber) {
    return Code128StartB + trackingNumber + Code128CheckChar(trackingNumber) + Code128Stop;
}

std::optional<std::string> TrackingNumberFromBarcodeText(const std::string& barcodeText) {
    return report::DataFromCode128FontText(barcodeText);
}

} // namespace print
