// The diagnosis grid's row and text helpers; the grid's own steps are templates in DiagnosisGrid.h.
#include "entry/common/DiagnosisGrid.h"

namespace entry::common {

std::string fieldText(const db::Recordset& rs, const char* name) {
    const auto& v = rs.Fields(name);
    return v.IsNull() ? std::string() : v.Text();
}

std::size_t findFrom(const std::string& s, char ch, std::size_t from) {
    return from >= s.size() ? std::string::npos : s.find(ch, from);
}

void setDxRows(ui::EditGrid& g, int n) {
    int old = g.Rows();
    g.Rows(n);
    // Starting at 1 or later keeps the title row unnumbered, and a shrinking grid skips the loop
    // altogether.
    for (int r = std::max(old, 1); r < n; ++r) {
        // Each new row reads the number just given to the row above, so 25 is followed by 26, 27
        // and so on; a blank or non-numeric cell there leaves the added rows blank.
        const std::string& prev = g.TextMatrix(r - 1, 0);
        if (r == 1)
            g.TextMatrix(r, 0, "1");
        else if (!prev.empty() && rt::IsNumeric(prev))
            g.TextMatrix(r, 0, std::to_string(static_cast<long>(rt::Val(prev)) + 1));
    }
}

void growDxRows(ui::EditGrid& g, int n) {
    if (n > g.Rows()) setDxRows(g, n);
}

void ensureDxRow(ui::EditGrid& g, int r) {
    if (r >= g.Rows()) setDxRows(g, r + 1);
}

void endDxPieces(ui::EditGrid& g, int r, int n) {
    g.Row(r);
    // The grid only ever grows: rows below the pieces keep what the clerk or the claim put there.
    growDxRows(g, std::max(n + 1, 6));
    // Two pieces leave row 5 current, eight leave row 8, even in a grid with more rows.
    g.Row(std::max(n + 1, 6) - 1);
}

int countPieces(std::string copy, bool* carriesCodes) {
    int n = 0;
    while (!copy.empty()) {
        ++n;
        if (carriesCodes && copy.find('(') != std::string::npos && copy.find(')') != std::string::npos)
            *carriesCodes = true;
        auto s = copy.find(';');
        // Trimming the rest lets "A; " count as one piece, while "A;;B" counts three.
        copy = s == std::string::npos ? std::string() : rt::Trim(copy.substr(s + 1));
    }
    return n;
}

void splitCodedDiagnosis(const std::string& segment, std::string& diagnosis, std::string& code) {
    const auto a = segment.find('(');
    if (a == std::string::npos) {
        diagnosis = segment;
        code.clear();
        return;
    }
    const auto b = segment.find(')', a + 1);
    // The diagnosis is written before the code is cut out, so it must not be the same string as
    // the segment.
    diagnosis = rt::Trim(segment.substr(0, a));
    code = rt::Trim(b == std::string::npos ? segment.substr(a + 1) : segment.substr(a + 1, b - a - 1));
}

std::string GetICDDescription(const std::string& code) {
    auto rs = app::Connection().Open("Medicare..Medic_GetICDDescription " + db::Quote(rt::Trim(code)));
    // An unknown code yields no row, so the end is tested before the field is read.
    return rs.IsEOF() ? std::string() : fieldText(rs, "Description");
}

} // namespace entry::common
