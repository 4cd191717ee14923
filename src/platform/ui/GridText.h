#pragma once
// What the two grids share: reading a format string, and the width a header text asks for.
#include <string>
#include <vector>

namespace ui::gridtext {

struct Section {
    std::string caption;
    char align; // '<', '^', '>' or 0 when none was given
};

// "<Name|^Date|>Amount" -> three sections. A leading empty section (a format starting with "|") is kept.
inline std::vector<Section> Parse(const std::string& format) {
    std::vector<Section> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = format.find('|', start);
        std::string part = format.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        char align = 0;
        if (!part.empty() && (part[0] == '<' || part[0] == '^' || part[0] == '>')) {
            align = part[0];
            part.erase(0, 1);
        }
        out.push_back({part, align});
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

// About 7 pixels a character at the default font, plus a margin, in twips.
inline int WidthFor(const std::string& caption) {
    int chars = 0;
    for (unsigned char c : caption)
        if ((c & 0xC0) != 0x80) ++chars;
    return chars * 105 + 120;
}

} // namespace ui::gridtext
