/*
 * Estimates how wide a text prints in a font and breaks texts into lines that fit a given width.
 * WrapText measures each trial line with TextWidth, so line breaks follow directly from the width
 * table and factors used there.
 */
#include "platform/report/TextMetrics.h"

#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"

namespace report {

namespace {
// Advance widths of ' ' .. '~' in thousandths of the font size.
const short kHelvetica[95] = {278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
                              556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
                              1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
                              667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
                              333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
                              556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
} // namespace

// The result is in the unit of the font size. "Hi" at size 10 is (722 + 222) * 10 / 1000 = 9.44,
// and 6 percent more in bold; Courier stays the same in bold.
double TextWidth(std::string_view s, const Font& font) {
    bool mono = rt::UCase(font.family).find("COURIER") != std::string::npos;
    double units = 0;
    std::size_t pos = 0;
    while (pos < s.size()) {
        // Decode moves pos past the character, which is what ends the loop.
        char32_t c = rt::utf8::Decode(s, pos);
        if (mono)
            units += 600;
        else if (c >= 32 && c < 127)
            units += kHelvetica[c - 32];
        else
            units += 556; // letters with accents are as wide as their base letters, near enough
    }
    double w = units * font.size / 1000.0;
    return font.bold && !mono ? w * 1.06 : w;
}

// Fills lines greedily, paragraph by paragraph. An empty text gives one empty line, and a text
// ending in a line feed gives an empty last line.
std::vector<std::string> WrapText(std::string_view s, const Font& font, double width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        auto nl = s.find('\n', start);
        std::string para(s.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (!para.empty() && para.back() == '\r') para.pop_back();
        std::string line;
        std::size_t i = 0;
        // The bound includes the end so that an empty paragraph, or the empty word after a
        // trailing blank, still gets its pass.
        while (i <= para.size()) {
            auto sp = para.find(' ', i);
            std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
            std::string trial = line.empty() ? word : line + " " + word;
            if (TextWidth(trial, font) <= width || line.empty()) {
                line = trial;
            } else {
                lines.push_back(line);
                line = word;
            }
            // a single word wider than the line is cut where it fills the line
            while (TextWidth(line, font) > width && rt::utf8::Length(line) > 1) {
                int n = rt::utf8::Length(line);
                // At least one character is kept, so every cut makes progress; a single character
                // wider than the line is left as it is.
                int keep = n - 1;
                while (keep > 1 && TextWidth(line.substr(0, rt::utf8::Offset(line, keep)), font) > width)
                    --keep;
                // Offset turns the character count into a byte position, so a multi-byte character
                // is not split.
                auto cut = rt::utf8::Offset(line, keep);
                lines.push_back(line.substr(0, cut));
                // The rest stays the current line, and the next word may still join it.
                line = line.substr(cut);
            }
            if (sp == std::string::npos) break;
            i = sp + 1;
        }
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

} // namespace report
