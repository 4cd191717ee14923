// The savers' value texts; the hand-over and the savers themselves are templates in ClaimSave.h.
#include "entry/common/ClaimSave.h"
#include "platform/runtime/Text.h"

namespace entry::common {

// Converts check boxes, dates and grid rows into the values a claim save stores. Most are plain
// conversions without state; StoredMemberType reads the database, and CopyDiagnosisRows changes
// the diagnoses it is given.
bool Ticked(const ui::CheckBox& box) {
    return box.Value() == ui::vbChecked;
}

const char* Flag(bool on) {
    return on ? "1" : "0";
}

// Keeps the box's own number, where Ticked and Flag would reduce it to checked or not.
std::string BoxValue(const ui::CheckBox& box) {
    return rt::PlainNumber(box.Value());
}

std::string WithoutDashes(const std::string& text) {
    return rt::Replace(text, "-", "");
}

rt::DateTime DateWithTime(rt::DateTime date, rt::DateTime time) {
    return rt::CDate(rt::Format(date, "mm/dd/yyyy") + " " + rt::Format(time, "hh:mm:ss"));
}

rt::DateTime RowDate(const std::string& cell, rt::DateTime none) {
    // Blanks are no date, as the checks before the save read them.
    const std::string text = rt::Trim(cell);
    return text.empty() ? none : rt::CDate(text);
}

bool StartsWithDigit(const std::string& text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

std::string StoredMemberType(const std::string& idNum) {
    auto rs = app::Connection().Open("Select isnull(MemberType,'') MemberType From Medicare..tbMedPatient Where "
                                     "IDNum = " +
                                     db::Quote(rt::Trim(idNum)));
    // A missing row, a null and a blank all end as "0".
    const std::string type = rs.IsEOF() ? std::string() : rt::Trim(rs.Fields("MemberType").Text());
    return type.empty() ? "0" : type;
}

void CopyDiagnosisRows(const ui::EditGrid& grid, suite::ClaimDiagnoses& diagnoses) {
    for (int r = 1; r < grid.Rows(); ++r) {
        const std::string& text = grid.TextMatrix(r, 1);
        const std::string& code = grid.TextMatrix(r, 2);
        // Grid row r is diagnosis r, and blank rows are copied too, which keeps the numbers
        // aligned. With two diagnoses held and three data rows, rows 1 and 2 overwrite and row 3
        // is added; diagnoses past the grid's last row stay.
        if (diagnoses.Count() < r) {
            diagnoses.Add(r, text, "").ICDCode = code;
        } else {
            diagnoses.Item(r).DiagnosisText = text;
            diagnoses.Item(r).ICDCode = code;
        }
    }
}

} // namespace entry::common
