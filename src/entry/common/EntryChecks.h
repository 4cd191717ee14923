#pragma once
// What an entry window refuses before anything is written: values the claim cannot store as they stand
// (an age that is no number, a PhilHealth number with letters, a procedure date that is no day of the
// calendar, a doctor code the doctors' file does not hold, an over-long ICD-10 code) and a relationship
// left unchosen. Each is refused where it is typed (the box or the grid cell) and again by the save and
// the print, with a message that names the field. Templated on the window: it reads txtPatInfo,
// txtMemNumber, optRel, geDx and geDoctors.
#include <optional>
#include <string>

#include "app/DoctorGridLayout.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

namespace entry::common {

// The longest code the ICD-10 column takes ("N-18.0", "S72.001A" and their like fit).
constexpr std::size_t kIcdCodeMaxLength = 10;

// The reason a text is refused for its field, or nothing when it is acceptable. An empty text is
// acceptable for every field below (the claim may not know it yet).
// An age: whole years, or a count of months or days ("5M", "12D") as the admission record writes them.
std::optional<std::string> AgeProblem(const std::string& text);
// A PhilHealth number (a member's or a patient's own): twelve digits, with or without the dashes of
// 12-345678901-2, and nothing else.
std::optional<std::string> PhilHealthNumberProblem(const std::string& text);
// A procedure's date: a date of the calendar (02/30/2024 is none), or "N/A".
std::optional<std::string> ProcedureDateProblem(const std::string& text);
// A doctor's date performed: a date of the calendar.
std::optional<std::string> DatePerformedProblem(const std::string& text);
// An ICD-10 code no longer than the column takes.
std::optional<std::string> IcdCodeProblem(const std::string& text);
// A doctor code the doctors' file holds.
std::optional<std::string> DoctorCodeProblem(const std::string& code);

// Confinement days: whole days, digits only after the surrounding blanks, no more than the claim's days
// field holds (a count beyond it could be stored but never read back: the claim would no longer open).
bool WholeDays(const std::string& text);

// An amount of the claim (a charge, a fee, a share of either): never below zero.
std::optional<std::string> NegativeAmountProblem(const std::string& text);
// The insurer's share of a charge or fee: never more than the whole (`whole`, the text of the column
// named `wholeField`), or the patient's share would go below zero.
std::optional<std::string> ShareProblem(const std::string& share, const std::string& whole,
                                        const std::string& wholeField);

// Tells the clerk, naming the field, why its text is refused. Always False.
bool RefuseField(const std::string& field, const std::string& text, const std::string& problem);

// A grid cell's field name: its column header, and the row's label or number.
std::string CellField(const ui::EditGrid& grid, int row, int col);

// ---- At the box ---------------------------------------------------------------------------------------

// Leaving a box whose text is refused: the clerk is told, and the focus stays in the box.
inline void CheckBox(ui::TextBox& box, const char* field,
                     std::optional<std::string> (*problem)(const std::string&), bool& Cancel) {
    const std::string text = rt::Trim(box.Text());
    if (const auto p = problem(text)) {
        RefuseField(field, text, *p);
        Cancel = true;
    }
}

// ---- At the cell ----------------------------------------------------------------------------------------

// The current cell of a grid, just committed, is refused: the clerk is told, the cell takes back its text
// from before the edit and stays current. True when it was refused.
bool RefuseCell(ui::EditGrid& grid, const std::optional<std::string>& problem);

// The amount cell just committed, in columns first..last of a fees or charges grid: below zero, or, in
// column `share`, more than column `whole` of its row.
bool AmountCellRefused(ui::EditGrid& grid, int first, int last, int share, int whole);

// The same for every row firstRow..lastRow, at the save and the print: the first refusal is told and its
// cell made current. True when every amount may be stored.
bool AmountLimitsValid(ui::EditGrid& grid, int firstRow, int lastRow, int first, int last, int share, int whole);

// The diagnosis grid's committed cell: the ICD-10 code (column 2) and the date of the procedure
// (column 5).
template <class Window> bool DiagnosisCellRefused(Window& w) {
    const int c = w.geDx.Col();
    const std::string text = rt::Trim(w.geDx.Text());
    if (c == 2) return RefuseCell(w.geDx, IcdCodeProblem(text));
    if (c == 5) return RefuseCell(w.geDx, ProcedureDateProblem(text));
    return false;
}

// The doctors grid's code cell, once its look-up (and a picker closed without a choice) has run: a code
// the doctors' file does not hold is not kept.
template <class Window> bool DoctorCellRefused(Window& w) {
    if (w.geDoctors.Col() != 1) return false;
    const std::string text = rt::Trim(w.geDoctors.Text());
    if (text.empty()) return false;
    if (!RefuseCell(w.geDoctors, DoctorCodeProblem(text))) return false;
    // What the cell held before is no doctor either (a code put there without an edit): the cell empties.
    if (DoctorCodeProblem(rt::Trim(w.geDoctors.Text()))) w.geDoctors.Text("");
    return true;
}

// ---- At the save and the print ------------------------------------------------------------------------

// Every check above over the whole window, and the relationship; the first refusal stops (told, with
// the focus or the grid's current cell on the field). True when everything may be written.
// A claim opened as "NEW" has no admission number of its own: stored under "NEW", the next new claim
// would open it and save another patient over it. Asked first by the save and the print.
template <class Window> bool HasAdmissionNumber(Window& w) {
    if (rt::UCase(rt::Trim(w.IdNum())) != "NEW") return true;
    ui::MsgBox("Admission No.: a new claim has no admission number to be saved under. Choose the patient's "
               "admission or out-patient visit in a list, then Direct Filing.",
               ui::vbInformation, "MESSAGE");
    return false;
}

// The grid's cell (r, c) refused for `problem`, when there is one: told, and made the current cell.
inline bool RefuseGridCell(ui::EditGrid& grid, int r, int c, const std::string& text,
                           const std::optional<std::string>& problem) {
    if (!problem) return false;
    grid.Row(r);
    grid.Col(c);
    RefuseField(CellField(grid, r, c), text, *problem);
    return true;
}

template <class Window> bool RelationshipChosen(Window& w);
template <class Window>
bool DoctorRowsValid(Window& w, const app::DoctorGridLayout& layout = app::kFourRolesLayout);

template <class Window> bool EntryFieldsValid(Window& w) {
    struct Box {
        ui::TextBox& box;
        const char* field;
        std::optional<std::string> (*problem)(const std::string&);
    } boxes[] = {{w.txtPatInfo(7), "Age", &AgeProblem},
                 {w.txtPatInfo(10), "Patient PIN", &PhilHealthNumberProblem},
                 {w.txtMemNumber, "Philhealth #", &PhilHealthNumberProblem}};
    for (const Box& b : boxes) {
        const std::string text = rt::Trim(b.box.Text());
        if (const auto p = b.problem(text)) return RefuseField(b.field, text, *p);
    }
    if (!RelationshipChosen(w)) return false;
    for (int r = 1; r < w.geDx.Rows(); ++r) {
        const std::string code = rt::Trim(w.geDx.TextMatrix(r, 2));
        if (RefuseGridCell(w.geDx, r, 2, code, IcdCodeProblem(code))) return false;
        const std::string date = rt::Trim(w.geDx.TextMatrix(r, 5));
        if (RefuseGridCell(w.geDx, r, 5, date, ProcedureDateProblem(date))) return false;
    }
    return DoctorRowsValid(w);
}

// A claim without a chosen relationship would be stored as the member's own ("Self") unseen.
template <class Window> bool RelationshipChosen(Window& w) {
    bool related = false;
    for (int i = 0; i <= 3; ++i)
        related = related || w.optRel(i).Value();
    if (!related) {
        ui::MsgBox("Relationship: choose the patient's relationship to the member (Self, Spouse, Child or "
                   "Parent).",
                   ui::vbInformation, "MESSAGE");
        return false;
    }
    return true;
}

// Row r's doctor code is none the doctors' file holds (told, and made the current cell): it would be
// stored with no name, TIN or accreditation.
template <class Window> bool DoctorCodeRefused(Window& w, int r) {
    const std::string code = rt::Trim(w.geDoctors.TextMatrix(r, 1));
    return RefuseGridCell(w.geDoctors, r, 1, code, DoctorCodeProblem(code));
}

// Every doctor code of the grid is a doctor's.
template <class Window> bool DoctorCodesValid(Window& w) {
    for (int r = 1; r < w.geDoctors.Rows(); ++r)
        if (DoctorCodeRefused(w, r)) return false;
    return true;
}

// Every doctor code of the grid is a doctor's, and the rows the slot savers write carry a date or none.
// The grid's layout says which rows those are.
template <class Window> bool DoctorRowsValid(Window& w, const app::DoctorGridLayout& layout) {
    for (int r = 1; r < w.geDoctors.Rows(); ++r) {
        if (rt::Trim(w.geDoctors.TextMatrix(r, 1)).empty()) continue;
        if (DoctorCodeRefused(w, r)) return false;
        // Every row's date performed: the savers of the physicians from the third on and of the
        // cardiologists would otherwise store a text that is no date as no date at all.
        const char role = layout.RoleOfRow(r);
        const bool savedBySlot =
            role == 'C' || (role == 'P' && layout.RankOfRow(r) >= 3); // the others: DoctorDatesValid
        if (savedBySlot && w.geDoctors.Cols() > 7) {
            const std::string date = rt::Trim(w.geDoctors.TextMatrix(r, 7));
            if (RefuseGridCell(w.geDoctors, r, 7, date, DatePerformedProblem(date))) return false;
        }
    }
    return true;
}

} // namespace entry::common
