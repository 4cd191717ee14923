// The entry checks' rules for one text; the window-wide checks are templates in EntryChecks.h.
#include "entry/common/EntryChecks.h"

#include "app/Components.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Utf8.h"
#include "suite/Components.h"

namespace entry::common {

namespace {

// An empty text is not all digits here, so callers need no separate test when trimming or cutting
// leaves nothing. Signs, blanks and decimal points fail too.
bool AllDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

std::optional<std::string> AgeProblem(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::string number = text;
    // The empty text has already returned, so back() has a character to read. The cast matters
    // because toupper is undefined for a negative char, which a byte of an accented letter can be.
    const char unit = static_cast<char>(std::toupper(static_cast<unsigned char>(number.back())));
    // Trimming again lets "12 d" pass as "12". A lone "M" leaves an empty number, which AllDigits
    // refuses.
    if (unit == 'M' || unit == 'D') number = rt::Trim(number.substr(0, number.size() - 1));
    if (AllDigits(number) && number.size() <= 3) return std::nullopt;
    return "is not an age (years, or months and days as 5M or 12D)";
}

std::optional<std::string> PhilHealthNumberProblem(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::string digits;
    for (char c : text) {
        // Dashes are dropped wherever they stand, so "1234-5678-9012" passes as well; a blank is
        // kept and gets the number refused.
        if (c == '-') continue;
        digits += c;
    }
    if (AllDigits(digits) && digits.size() == 12) return std::nullopt;
    return "is not a PhilHealth number (12 digits, as 12-345678901-2)";
}

std::optional<std::string> ProcedureDateProblem(const std::string& text) {
    // "n/a" passes in either case because the text is upper-cased before the comparison.
    if (text.empty() || rt::UCase(text) == "N/A") return std::nullopt;
    if (rt::DateTime::ParseText(text)) return std::nullopt;
    return "is not a date (MM/DD/YYYY)";
}

std::optional<std::string> DatePerformedProblem(const std::string& text) {
    if (text.empty() || rt::DateTime::ParseText(text)) return std::nullopt;
    return "is not a date (MM/DD/YYYY)";
}

std::optional<std::string> IcdCodeProblem(const std::string& text) {
    if (static_cast<std::size_t>(rt::utf8::Length(text)) <= kIcdCodeMaxLength) return std::nullopt;
    return "is longer than an ICD-10 code (at most " + std::to_string(kIcdCodeMaxLength) + " characters)";
}

std::optional<std::string> DoctorCodeProblem(const std::string& code) {
    // The empty code returns before any look-up. The doctor is loaded into a temporary object, so
    // just the success of the load is used.
    if (code.empty() || app::DoctorObject().LoadDoctor(code)) return std::nullopt;
    return "is not in the doctors' file";
}

bool RefuseField(const std::string& field, const std::string& text, const std::string& problem) {
    // A text too long to read in a message box is shown by its beginning.
    std::string shown = text;
    // substr counts bytes, so Offset turns the 40 characters into a byte position and no
    // multi-byte character is cut in two.
    if (rt::utf8::Length(shown) > 40) shown = shown.substr(0, rt::utf8::Offset(shown, 40)) + "...";
    ui::MsgBox(field + ": \"" + shown + "\" " + problem + ".", ui::vbInformation, "MESSAGE");
    return false;
}

std::string CellField(const ui::EditGrid& grid, int row, int col) {
    std::string field = rt::Trim(grid.TextMatrix(0, col));
    // Without fixed columns, column 0 holds data rather than a label, so the row number is used
    // instead.
    std::string label = grid.FixedCols() > 0 ? rt::Trim(grid.TextMatrix(row, 0)) : std::string();
    // A numbered row (the diagnosis grid's) is named by its number.
    if (label.empty()) label = std::to_string(row);
    if (AllDigits(label)) label = "row " + label;
    return field + " of " + label;
}

bool WholeDays(const std::string& text) {
    std::string digits = rt::Trim(text);
    if (!AllDigits(digits)) return false;
    // Leading zeros go but the last digit stays: "007" becomes "7", and "000", where no other
    // digit is found, becomes "0".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // The stored days are read back as app::GetPatientDays gives them.
    return digits.size() <= 5 && std::stol(digits) <= std::numeric_limits<std::int16_t>::max();
}

std::optional<std::string> NegativeAmountProblem(const std::string& text) {
    const std::optional<double> v = rt::ReadAmount(text);
    if (v && *v < 0) return "is less than zero";
    return std::nullopt;
}

std::optional<std::string> ShareProblem(const std::string& share, const std::string& whole,
                                        const std::string& wholeField) {
    const std::optional<double> part = rt::ReadAmount(share);
    // A whole that reads as no number counts as zero, so a share of one centavo against it is
    // refused.
    const double all = rt::ReadAmount(whole).value_or(0);
    // Compared in centavos: the grid shows two decimals.
    if (!part || std::llround(*part * 100) <= std::llround(all * 100)) return std::nullopt;
    return "is more than its " + wholeField + " (" + rt::Format(all, "#,##0.00") + ")";
}

namespace {

std::optional<std::string> AmountProblem(const ui::EditGrid& grid, int r, int c, const std::string& text,
                                         int share, int whole) {
    // The sign is tested first, in whichever column. Editing the whole compares nothing with the
    // share beside it; AmountLimitsValid makes that comparison when it reaches the share's cell.
    if (auto p = NegativeAmountProblem(text)) return p;
    if (c == share) return ShareProblem(text, grid.TextMatrix(r, whole), rt::Trim(grid.TextMatrix(0, whole)));
    return std::nullopt;
}

} // namespace

bool AmountCellRefused(ui::EditGrid& grid, int first, int last, int share, int whole) {
    const int c = grid.Col();
    if (c < first || c > last) return false;
    return RefuseCell(grid, AmountProblem(grid, grid.Row(), c, rt::Trim(grid.Text()), share, whole));
}

bool AmountLimitsValid(ui::EditGrid& grid, int firstRow, int lastRow, int first, int last, int share, int whole) {
    // Both loops also stop at the grid's own size, so a caller may pass a range larger than the
    // grid.
    for (int r = firstRow; r <= lastRow && r < grid.Rows(); ++r)
        for (int c = first; c <= last && c < grid.Cols(); ++c) {
            const std::string text = rt::Trim(grid.TextMatrix(r, c));
            if (const auto p = AmountProblem(grid, r, c, text, share, whole)) {
                grid.Row(r);
                grid.Col(c);
                return RefuseField(CellField(grid, r, c), text, *p);
            }
        }
    return true;
}

bool RefuseCell(ui::EditGrid& grid, const std::optional<std::string>& problem) {
    if (!problem) return false;
    const int r = grid.Row(), c = grid.Col();
    const std::string typed = rt::Trim(grid.Text());
    // Both texts are read before the cell is written back, so the message quotes what was typed
    // and not the restored text.
    const std::string before = grid.TextBeforeEdit();
    RefuseField(CellField(grid, r, c), typed, *problem);
    grid.Text(before);
    grid.Row(r);
    grid.Col(c);
    return true;
}

} // namespace entry::common
