#include "app/Utilities.h"

#include "platform/runtime/Text.h"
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

std::string SplitNameSuffix(std::string& name) {
    name = rt::Trim(name);
    for (const char* suffix : {" JR", " SR", " III", " II"}) {
        std::size_t p = rt::InStr(name, suffix);
        if (p == 0) continue;
        name = rt::Left(name, p - 1);
        return std::string(suffix + 1);
    }
    return "";
}

void ReplaceNoCase(std::string& text, const std::string& search, const std::string& replacement) {
    if (search.empty()) return;
    const std::string key = rt::UCase(search);
    // Every replacement starts the search again from the beginning, so that a match the replacement
    // completes with its neighbours is caught too. A replacement that holds the search text would make
    // that endless: it is put in once per occurrence, left to right.
    const bool restart = rt::UCase(replacement).find(key) == std::string::npos;
    std::size_t from = 0;
    for (;;) {
        // Upper-casing keeps the byte length of the letters it changes, so positions carry over.
        std::size_t p = rt::UCase(text).find(key, from);
        if (p == std::string::npos) return;
        text = text.substr(0, p) + replacement + text.substr(p + key.size());
        from = restart ? 0 : p + replacement.size();
    }
}

} // namespace app
