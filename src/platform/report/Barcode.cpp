#include "platform/report/Barcode.h"

#include <memory>
#include <zint.h>

#include "platform/report/Error.h"
#include "platform/runtime/Text.h"

namespace report {

namespace {

struct SymbolFree {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

// The symbol value of a font character (Windows-1252 code); -1 for a code the font does not use.
int FontValue(unsigned char code) {
    if (code == 128 || code <= 32) return 0;
    if (code >= 33 && code <= 126) return code - 32;
    if (code >= 145 && code <= 156) return code - 50;
    return -1;
}

} // namespace

std::vector<Rect> Code128Bars(const std::string& data, const Rect& box) {
    std::vector<Rect> bars;
    if (data.empty()) return bars;
    std::unique_ptr<zint_symbol, SymbolFree> sym(ZBarcode_Create());
    if (!sym) throw Error("The barcode cannot be drawn: out of memory.");
    sym->symbology = BARCODE_CODE128;
    sym->show_hrt = 0;
    sym->input_mode = DATA_MODE; // the bytes as given: tracking numbers are plain ASCII
    // The quiet zones belong to the box, so that a rule drawn close to it cannot spoil the scan.
    sym->output_options |= BARCODE_QUIET_ZONES;
    int rc = ZBarcode_Encode_and_Buffer_Vector(sym.get(), reinterpret_cast<const unsigned char*>(data.data()),
                                               static_cast<int>(data.size()), 0);
    if (rc >= ZINT_ERROR)
        throw Error("The barcode of '" + data + "' cannot be drawn: " + std::string(sym->errtxt));
    const zint_vector* v = sym->vector;
    if (!v || v->width <= 0 || v->height <= 0) return bars;
    double sx = box.w / v->width, sy = box.h / v->height;
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next) {
        if (r->colour != -1 && r->colour != 7) continue; // only the dark bars; white spaces are the page
        bars.push_back({box.x + r->x * sx, box.y + r->y * sy, r->width * sx, r->height * sy});
    }
    return bars;
}

std::optional<std::string> DataFromCode128FontText(std::string_view text) {
    std::string bytes = rt::ToCp1252(text);
    // start, check and stop at least
    if (bytes.size() < 3) return std::nullopt;
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (at(0) != 154 || at(bytes.size() - 1) != 156) return std::nullopt;
    long sum = 104;
    std::string data;
    for (std::size_t i = 1; i + 2 < bytes.size(); ++i) {
        int value = FontValue(at(i));
        // Only the values of printable characters; function symbols have no place in the data.
        if (value < 0 || value > 94) return std::nullopt;
        data += static_cast<char>(value + 32);
        sum += static_cast<long>(value) * static_cast<long>(i);
    }
    int check = FontValue(at(bytes.size() - 2));
    if (check < 0 || check > 102 || sum % 103 != check) return std::nullopt;
    return data;
}

} // namespace report
