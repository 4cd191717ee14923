#include "app/Utilities.h"

#include <cctype>

#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/EditGrid.h"
#include "platform/ui/ListGrid.h"

namespace app {

void SetGridSelectionColor(ui::ListGrid& grid, bool, ui::Color) {
    if (grid.Rows() <= grid.FixedRows()) return;
    grid.CellForeColor(ui::vbWindowText);
}

void NumericKeyFilter(int& keyAscii) {
    if (keyAscii == 8 || keyAscii == 46 || (keyAscii >= 48 && keyAscii <= 57)) return;
    keyAscii = 0;
}

namespace {

// The first place where `word` (which starts with its blank) stands as a whole word: followed by the
// end of the name or by a character that is no letter or digit ("JR." and "JR," count, "JRUZ" does not).
std::size_t FindWord(const std::string& name, const std::string& word) {
    for (std::size_t p = name.find(word); p != std::string::npos; p = name.find(word, p + 1)) {
        const std::size_t after = p + word.size();
        if (after == name.size()) return p;
        const unsigned char next = static_cast<unsigned char>(name[after]);
        // Bytes of 0x80 and above belong to letters such as Ñ.
        if (!std::isalnum(next) && next < 0x80) return p;
    }
    return std::string::npos;
}

} // namespace

std::string SplitNameSuffix(std::string& name) {
    name = rt::Trim(name);
    for (const char* suffix : {" JR", " SR", " III", " II"}) {
        const std::size_t p = FindWord(name, suffix);
        if (p == std::string::npos) continue;
        name = name.substr(0, p);
        return std::string(suffix + 1);
    }
    return "";
}

void ReplaceNoCase(std::string& text, const std::string& search, const std::string& replacement) {
    if (search.empty()) return;
    const std::string key = rt::UCase(search);
    // One pass from left to right: what a replacement puts in is never searched again, so the pass ends
    // whatever the texts are. Upper-casing keeps the byte length of the letters it changes, so positions
    // carry over.
    const std::string upper = rt::UCase(text);
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t p = upper.find(key); p != std::string::npos; p = upper.find(key, from)) {
        out.append(text, from, p - from);
        out += replacement;
        from = p + key.size();
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

bool RefuseNotAnAmount(const std::string& field, const std::string& text) {
    ui::MsgBox(field + ": \"" + text + "\" is not an amount.", ui::vbInformation);
    return false;
}

bool GridAmountsAreValid(ui::EditGrid& grid, int firstRow, int lastRow, int firstCol, int lastCol) {
    for (int r = firstRow; r <= lastRow && r < grid.Rows(); ++r)
        for (int c = firstCol; c <= lastCol && c < grid.Cols(); ++c) {
            const std::string text = grid.TextMatrix(r, c);
            if (rt::IsAmount(text)) continue;
            const std::string field = rt::Trim(grid.TextMatrix(0, c)) + " of " + rt::Trim(grid.TextMatrix(r, 0));
            grid.Row(r);
            grid.Col(c);
            return RefuseNotAnAmount(field, text);
        }
    return true;
}

} // namespace app
