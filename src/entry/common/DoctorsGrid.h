#pragma once
// The doctors grid geDoctors of an entry window: its layout, the doctor look-ups and fee rules while the
// clerk types, the claim's and the admission's doctors, the saved cardiologists, and the savers of the
// rows the claim object does not carry (physicians 3 and 4, cardiologists 1 to 4). Templated on the
// window: it reads and writes geDoctors, txtPatInfo, dtpAdm, dtpDcr, optCase, txtDays and the grid's
// state (doctorEnterDone_).
#include <cmath>
#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "app/Components.h"
#include "app/DoctorGridLayout.h"
#include "app/DoctorRows.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "entry/common/EntryLayout.h"
#include "entry/common/ProposedDoctors.h"
#include "lookup/frmDoctorServices.h"
#include "lookup/frmDoctorType.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "suite/clsCardiologist.h"
#include "platform/ui/Ui.h"

namespace entry::common {

constexpr int kDoctorRows = 16;
extern const char* const kDoctorCaptions[kDoctorRows];

// Roles in the order of the grid's rows: row r holds role (r - 1) mod 4, rank (r - 1) div 4 + 1.
enum Role { Physician = 0, Surgeon = 1, Cardiologist = 2, Anesthesiologist = 3 };
int rowOf(Role role, int rank);

// A fee as its cell shows it.
std::string FeeText(double v);
std::string FeeText(rt::Money m);

// The shared doctor record and picker.
suite::DoctorRecord& doctorRecord();
suite::DoctorPicker& doctorPicker();
// The doctor record connected on the signed-in user's connection when start-up has not connected it
// yet (a window opened on its own, as the tests do).
void ConnectDoctorRecord();

// The role a doctor-type code stands for: its first letter (P, S, C, A; "S4" is the fourth surgeon).
bool roleOf(const std::string& docType, Role& role);
// The role whose count a recorded in-patient doctor takes: the surgeon, anesthesiologist and cardiologist
// types; "P2" to "P4" and every other value count as physicians.
Role InPatientRole(const std::string& type);
// The grid row of a recorded in-patient doctor: its DocType (compared exactly) and the count of its role
// met so far, this doctor included. 0: the type has no row at that count.
int InPatientRow(const std::string& type, int ordinal);
// An out-patient's recorded doctors: the surgeon, anesthesiologist and cardiologist types, numbered or
// not, name their role; anything else is a physician.
Role OutPatientRole(const std::string& type);
int OutPatientRow(Role role, int ordinal);

// An amount cell as the savers send it: 0 when empty, else the cell's amount to two decimals (the save
// refused any cell that is not an amount before it got here).
std::string savedAmount(const std::string& cell);
// The "Date Performed" cell as the savers send it: the empty date when the cell is empty or holds no date.
rt::DateTime savedDate(const std::string& cell);
// A stored date performed as its cell shows it: no date (the empty date, or the zero date older saves
// stored) is an empty cell, which the savers send as the empty date again.
std::string DatePerformedCell(rt::DateTime d);

// The row captions of a layout: "Physician 1", "Surgeon 1 ", ... by the doctor type of each row.
std::vector<std::string> DoctorCaptions(const app::DoctorGridLayout& layout);

// A doctor of the claim or of the admission for whom the grid has no row, as the clerk is told of him:
// "D005 DELA CRUZ, JUAN (P5)"; the name from the doctors' file when none is given.
std::string NotShownDoctor(const std::string& code, const std::string& type, std::string name = {});
// The clerk is told which doctors the grid has no row for: they are not shown, and the claim is saved
// without them (nothing is said when every doctor has a row).
void TellDoctorsNotShown(const std::vector<std::string>& doctors);

template <class Window>
void DoctorsGrid_Init(Window& w, const app::DoctorGridLayout& layout = app::kFourRolesLayout) {
    const bool showDate = app::Shared().IsAllowShowPerformedDate;
    ShapeGrid(w.geDoctors, 8, layout.LastRow() + 1,
              "<Category |<Code |<Doctor's Name |>Actual |>Medicare |>Patient |<Services Performed "
              "|<Date Performed");
    for (int c : {1, 3, 4, 5, 7})
        w.geDoctors.ColMaxLength(c, 10);
    w.geDoctors.ColMaxLength(6, 500);
    w.geDoctors.ColType(1, 0);
    w.geDoctors.ColType(6, 0);
    for (int c : {3, 4, 5})
        w.geDoctors.ColType(c, 2);
    w.geDoctors.ColLocked(2, true);
    w.geDoctors.ColLocked(7, !showDate);

    const int width = w.geDoctors.Width();
    const int tenth = static_cast<int>(std::lround(width / 10.0));
    w.geDoctors.ColWidth(0, 2 * tenth);
    w.geDoctors.ColWidth(1, tenth);
    w.geDoctors.ColWidth(2, 4 * tenth - 275);
    for (int c : {3, 4, 5})
        w.geDoctors.ColWidth(c, tenth);
    w.geDoctors.ColWidth(6, width - 4 * tenth);
    w.geDoctors.ColWidth(7, showDate ? 2 * tenth : 0);

    const std::vector<std::string> captions = DoctorCaptions(layout);
    for (int r = 1; r <= layout.LastRow(); ++r)
        w.geDoctors.TextMatrix(r, 0, captions[static_cast<std::size_t>(r - 1)]);
}

template <class Window> void FillDoctorFromRecord(Window& w, int row) {
    auto& doc = doctorRecord();
    if (w.geDoctors.Row() == row && w.geDoctors.Col() == 1) w.geDoctors.Text(doc.DoctorCode);
    w.geDoctors.TextMatrix(row, 1, doc.DoctorCode);
    w.geDoctors.TextMatrix(row, 2, doc.DoctorName);
}

// docType: the role the doctor was recorded in ("S", "P2"): a doctor in two roles has a fee for each.
template <class Window>
bool FillDoctorRow(Window& w, int row, const std::string& code, const std::string& docType = {}) {
    const std::string a = w.IdNum();
    if (code.empty() || !doctorRecord().LoadDoctor(code)) return false;
    FillDoctorFromRecord(w, row);
    w.geDoctors.TextMatrix(row, 3, FeeText(app::GetDoctorPF(a, w.geDoctors.TextMatrix(row, 1), 1, docType)));
    if (rt::AmountOrZero(w.geDoctors.TextMatrix(row, 4)) == 0)
        w.geDoctors.TextMatrix(row, 4,
                               FeeText(app::GetDoctorPF(a, w.geDoctors.TextMatrix(row, 1), 2, docType)));
    w.geDoctors.TextMatrix(row, 5,
                           FeeText(rt::AmountOrZero(w.geDoctors.TextMatrix(row, 3)) -
                                   rt::AmountOrZero(w.geDoctors.TextMatrix(row, 4))));
    return true;
}

// A stored doctor into grid row r: the code, and for a code the name, the three fees (actual, PhilHealth,
// patient), the service and the date performed. Every stored fee shows, a zero or a negative one too: the
// next save writes what the grid holds.
template <class Window, class Fee>
void ShowStoredDoctor(Window& w, int r, const std::string& code, const std::string& name,
                      const Fee (&fees)[3], const std::string& service, rt::DateTime date) {
    w.geDoctors.TextMatrix(r, 1, code);
    if (code.empty()) return;
    w.geDoctors.TextMatrix(r, 2, name);
    for (int k = 0; k < 3; ++k)
        w.geDoctors.TextMatrix(r, 3 + k, FeeText(fees[k]));
    w.geDoctors.TextMatrix(r, 6, service);
    w.geDoctors.TextMatrix(r, 7, DatePerformedCell(date));
}

// Where a generation puts the admission's listed doctors: the role a doctor type counts in (false: the
// record is passed over without counting), and the grid row of a type at a position of its role (0: the
// record has no row and is left out, so that it never lands in a row another doctor owns).
struct ListedDoctorPlaces {
    bool (*role)(const std::string& type, Role& role);
    int (*row)(const std::string& type, Role role, int position);
};
// The all-case-rate window's places: the type's first letter, the k-th of a role in its k-th row.
int RowOfRank(const std::string& type, Role role, int position);
inline constexpr ListedDoctorPlaces kRankPlaces{&roleOf, &RowOfRank};
// The middle generation's places: every type other than a surgeon's, an anesthesiologist's or a
// cardiologist's counts as a physician's; a position takes a record only of the types its row accepts
// (the second surgeon row an "S2", the fourth an "S" or "S4", ...; the physician rows any type but the
// one naming another physician row).
bool MiddleRoleOf(const std::string& type, Role& role);
int MiddleListedRow(const std::string& type, Role role, int position);
inline constexpr ListedDoctorPlaces kMiddlePlaces{&MiddleRoleOf, &MiddleListedRow};
// The three-roles grid's places (app::kThreeRolesLayout): "S" to "S5" count as surgeons, "A" to "A5" as
// anesthesiologists, every other type as a physician (no cardiologist rows). A numbered type takes only
// the row of its own rank ("S3" only as the third surgeon; a second "S" also as the fourth); any other
// physician type takes the row of its position. A sixth doctor of a role, or a type out of rank order, has
// no row: it never writes over the row another doctor of the list owns.
bool ThreeRolesRoleOf(const std::string& type, Role& role);
int ThreeRolesListedRow(const std::string& type, Role role, int position);
inline constexpr ListedDoctorPlaces kThreeRolesPlaces{&ThreeRolesRoleOf, &ThreeRolesListedRow};

// The three-roles grid's places for an out-patient's listed doctors: the role as for an in-patient, the
// k-th doctor of a role in its k-th row, whatever its number; none beyond the last rank.
int ThreeRolesOutPatientRow(const std::string& type, Role role, int position);
inline constexpr ListedDoctorPlaces kThreeRolesOutPatientPlaces{&ThreeRolesRoleOf, &ThreeRolesOutPatientRow};

// The admission's listed doctors into the rows `places` gives them; false when none is listed. An
// out-patient's list is read under the procedure's database and its physicians get no services text.
template <class Window>
bool LoadDoctorInfo(Window& w, const ListedDoctorPlaces& places = kRankPlaces, bool outPatient = false) {
    const std::string a = w.IdNum();
    auto rs = app::Connection().Open(
        std::string(outPatient ? "Medicare..Medic_ListActualDoctor " : "Medic_ListActualDoctor ") + db::Quote(a));
    if (rs.IsEOF()) return false;
    int counter[4] = {1, 1, 1, 1};
    const std::string dates =
        rt::Format(w.dtpAdm.Value(), "mm/dd/yyyy") + "-" + rt::Format(w.dtpDcr.Value(), "mm/dd/yyyy");
    std::vector<std::string> notShown;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const std::string type = rs.Fields("DocType").IsNull() ? "" : rt::Trim(rs.Fields("DocType").Text());
        Role role;
        if (!places.role(type, role)) continue;
        // Every record of a role counts, whether or not it gets a row.
        const int position = counter[role]++;
        const int row = places.row(type, role, position);
        if (rs.Fields("DoctorID").IsNull()) continue;
        if (row < 1 || row > kDoctorRows) {
            notShown.push_back(NotShownDoctor(rs.Fields("DoctorID").Text(), type));
            continue;
        }
        if (!FillDoctorRow(w, row, rs.Fields("DoctorID").Text(), type)) continue;
        if (!outPatient && role == Physician && w.geDoctors.TextMatrix(row, 6).empty())
            w.geDoctors.TextMatrix(row, 6, row == 1 ? "DAILY VISIT " + dates : dates);
    }
    TellDoctorsNotShown(notShown);
    return true;
}

template <class Window> std::vector<std::string> DoctorRowCells(Window& w, int row) {
    std::vector<std::string> cells;
    for (int c = 1; c <= 7 && c < w.geDoctors.Cols(); ++c)
        cells.push_back(w.geDoctors.TextMatrix(row, c));
    return cells;
}

// `proposed`, when given, records the cardiologists proposed from the admission's list.
template <class Window>
void LoadCardiologistInfo(Window& w, const ListedDoctorPlaces& places = kRankPlaces,
                          ProposedDoctors* proposed = nullptr) {
    if (proposed) proposed->Clear();
    const std::string a = w.IdNum();
    suite::clsCardiologist cardiologists;
    cardiologists.IdNum = a;
    std::vector<std::string> notShown;
    if (cardiologists.LoadCardioInfo(app::Connection())) {
        for (int d = 1; d <= cardiologists.count(); ++d) {
            const auto& c = cardiologists.Item(d);
            if (d > 4) {
                if (!rt::Trim(c.DoctorCode).empty())
                    notShown.push_back(NotShownDoctor(c.DoctorCode, "C" + std::to_string(d), c.DoctorName));
                continue;
            }
            const double fees[3] = {c.ActualPF.ToDouble(), c.MedicarePF.ToDouble(), c.PatientPF.ToDouble()};
            ShowStoredDoctor(w, rowOf(Cardiologist, d), c.DoctorCode, c.DoctorName, fees, c.ServicePerformed,
                             c.DatePerformed);
        }
        TellDoctorsNotShown(notShown);
        return;
    }
    auto rs = app::Connection().Open("Medic_ListActualDoctor " + db::Quote(a));
    int counter = 1;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const std::string type = rs.Fields("DocType").IsNull() ? "" : rt::Trim(rs.Fields("DocType").Text());
        if (type != "C" && type != "C2" && type != "C3" && type != "C4") continue;
        const int row = places.row(type, Cardiologist, counter++);
        if (rs.Fields("DoctorID").IsNull()) continue;
        if (row < 1 || row > kDoctorRows) {
            notShown.push_back(NotShownDoctor(rs.Fields("DoctorID").Text(), type));
            continue;
        }
        if (FillDoctorRow(w, row, rs.Fields("DoctorID").Text(), type) && proposed)
            proposed->rows.push_back({row, DoctorRowCells(w, row)});
    }
    TellDoctorsNotShown(notShown);
}

// Before a write: proposed rows the clerk left as they were proposed are not the claim's yet, and the
// write would store them (fees included) unnoticed on a page the clerk may never have opened. They are
// named and the clerk says whether they go with the claim; No has the write store their slots empty, as
// the claim held them. A proposed row the clerk changed is the clerk's and is saved without asking.
template <class Window> void ConfirmProposedDoctors(Window& w, ProposedDoctors& proposed) {
    proposed.declined.clear();
    std::vector<int> untouched;
    std::string names;
    for (const auto& p : proposed.rows) {
        if (rt::Trim(w.geDoctors.TextMatrix(p.row, 1)).empty() || DoctorRowCells(w, p.row) != p.cells) continue;
        untouched.push_back(p.row);
        if (!names.empty()) names += ", ";
        names += rt::Trim(w.geDoctors.TextMatrix(p.row, 0)) + " " + rt::Trim(w.geDoctors.TextMatrix(p.row, 2));
    }
    if (untouched.empty()) return;
    if (ui::MsgBox(names + (untouched.size() == 1 ? " was" : " were") +
                       " proposed from the admission's doctors: save them with the claim?",
                   ui::vbYesNo | ui::vbQuestion, "MESSAGE") == ui::vbYes) {
        // Taken: from now on they are the claim's.
        proposed.rows.clear();
        return;
    }
    proposed.declined.insert(untouched.begin(), untouched.end());
}

// Every slot is written, a filled or an empty one; a declined row (ConfirmProposedDoctors) as an empty one.
// The procedures read the slot from the row number by the four-roles layout; a grid of another layout says
// how many rows its ranks have, after the row.
template <class Window>
void SaveDoctorSlots(Window& w, const char* procedure, const std::vector<int>& rows,
                     const std::set<int>& declined = {},
                     const app::DoctorGridLayout& layout = app::kFourRolesLayout) {
    const std::string a = w.txtPatInfo(0).Text();
    const std::string rowsPerRank =
        layout.RowsPerRank() == app::kFourRolesLayout.RowsPerRank() ? "" : "," + rt::PlainNumber(layout.RowsPerRank());
    for (int r : rows) {
        const bool empty = declined.count(r) > 0;
        auto cell = [&](int c) { return empty ? std::string() : w.geDoctors.TextMatrix(r, c); };
        const std::string call = std::string(procedure) + db::Quote(a) + "," + db::Quote(cell(1)) + "," +
                                 db::Quote(cell(6)) + "," + db::QuoteDate(savedDate(cell(7))) + "," +
                                 savedAmount(cell(3)) + "," + savedAmount(cell(4)) + "," +
                                 savedAmount(cell(5)) + "," + rt::PlainNumber(r) + rowsPerRank;
        app::Connection().Execute(call);
    }
}

// The physicians the claim object does not carry: the third and every later rank of the layout.
template <class Window> void SavePhysician(Window& w, const app::DoctorGridLayout& layout = app::kFourRolesLayout) {
    std::vector<int> rows = layout.RowsOfRole('P');
    rows.erase(rows.begin(), rows.begin() + std::min<std::size_t>(2, rows.size()));
    SaveDoctorSlots(w, "Medicare..Medic_SavePhysicianInfo ", rows, {}, layout);
}

template <class Window> void SaveCardiologist(Window& w, const std::set<int>& declined = {}) {
    SaveDoctorSlots(w, "Medicare..Medic_SaveCardiologistInfo ", {3, 7, 11, 15}, declined);
}

// Empties the current row from its Code column (column 1), once the clerk lets it go (app/DoctorRows.h):
// the row is named by its caption (column 0) and the doctor's name (column 2).
template <class Window> bool ClearDoctorRow(Window& w) {
    const int r = w.geDoctors.Row();
    if (!app::MayClearDoctorRow(w.geDoctors, r, 1, w.geDoctors.TextMatrix(r, 0),
                                w.geDoctors.TextMatrix(r, 2)))
        return false;
    for (int c = 1; c < w.geDoctors.Cols(); ++c)
        w.geDoctors.TextMatrix(r, c, "");
    w.geDoctors.Col(1);
    return true;
}

// The rows are saved by their doctor: a fee, a service or a date typed on a row with no doctor would be
// dropped by the save without a word. The key goes nowhere and the clerk is told to choose the doctor first.
template <class Window> bool TypedOnRowWithoutDoctor(Window& w, int& KeyAscii) {
    if (KeyAscii < ' ') return false; // Enter, Backspace and Esc keep their roles
    const int r = w.geDoctors.Row(), c = w.geDoctors.Col();
    if (c <= 2 || r < w.geDoctors.FixedRows() || r >= w.geDoctors.Rows() || !w.geDoctors.CellEditable(r, c))
        return false;
    if (!rt::Trim(w.geDoctors.TextMatrix(r, 1)).empty()) return false;
    KeyAscii = 0;
    ui::MsgBox("No doctor is chosen on this row. Type the doctor's code in the Code column first.",
               ui::vbInformation, "MESSAGE");
    return true;
}

template <class Window> void geDoctors_KeyPress(Window& w, int& KeyAscii) {
    if (TypedOnRowWithoutDoctor(w, KeyAscii)) return;
    if (KeyAscii != 13) return;
    const int r = w.geDoctors.Row();
    auto val = [&](int c) { return rt::AmountOrZero(w.geDoctors.TextMatrix(r, c)); };
    switch (w.geDoctors.Col()) {
    case 1: {
        // The commit of the edit that follows this key raises the validation: the code is settled here.
        w.doctorEnterDone_ = w.geDoctors.Editing();
        std::string t = w.geDoctors.Text();
        if (t.empty()) {
            // Kept: the code the clerk erased goes back into its cell.
            if (!ClearDoctorRow(w)) w.geDoctors.Text(w.geDoctors.TextBeforeEdit());
            return;
        }
        try {
            if (!doctorRecord().LoadDoctor(t)) t = doctorPicker().PickDoctor(t);
            if (doctorRecord().LoadDoctor(t)) {
                w.geDoctors.Text(doctorRecord().DoctorCode);
                FillDoctorFromRecord(w, r);
            }
        } catch (...) {
            // Nothing was settled (the database out of reach): the validation that follows looks it up again.
            w.doctorEnterDone_ = false;
            throw;
        }
        return;
    }
    case 3: {
        double rate = 800, ceiling = 8000;
        if (w.optCase(0).Value()) {
            rate = 500;
            ceiling = 2000;
        } else if (w.optCase(1).Value()) {
            rate = 600;
            ceiling = 3600;
        } else if (w.optCase(2).Value()) {
            rate = 700;
            ceiling = 5600;
        }
        const double a = val(3), byDays = rt::Val(w.txtDays.Text()) * rate;
        double m = byDays > a ? a : byDays;
        if (m > ceiling) m = ceiling;
        w.geDoctors.TextMatrix(r, 4, FeeText(m));
        return;
    }
    case 4:
        w.geDoctors.TextMatrix(r, 5, FeeText(val(3) - val(4)));
        break;
    case 5:
        w.geDoctors.TextMatrix(r, 3, FeeText(val(4) + val(5)));
        break;
    default:
        return;
    }
    // This hospital keeps the actual fee the sum of the two shares.
    if (app::profile::SumsDoctorShares()) w.geDoctors.TextMatrix(r, 3, FeeText(val(4) + val(5)));
}

template <class Window> void geDoctors_ValidateCell(Window& w, int&) {
    if (w.doctorEnterDone_) {
        w.doctorEnterDone_ = false;
        return;
    }
    if (w.geDoctors.Col() != 1 || w.geDoctors.Text().empty()) return;
    const int row = w.geDoctors.Row();
    std::string t = w.geDoctors.Text();
    if (!doctorRecord().LoadDoctor(t)) t = doctorPicker().PickDoctor(t);
    if (t.empty()) {
        w.geDoctors.Row(row);
        w.geDoctors.Col(1);
        return;
    }
    if (doctorRecord().LoadDoctor(t)) {
        w.geDoctors.Text(doctorRecord().DoctorCode);
        FillDoctorFromRecord(w, row);
    }
}

template <class Window> void geDoctors_LookUp(Window& w) {
    const int r = w.geDoctors.Row();
    const std::string t = w.geDoctors.Text();
    // Only the Code column empties a row (the clerk erased the code and asks for a look-up); from every
    // other cell the look-up opens the picker, and a row changes only by the doctor chosen there.
    if (w.geDoctors.Col() == 1 && t.empty() && !w.geDoctors.TextMatrix(r, 1).empty()) {
        if (!ClearDoctorRow(w)) w.geDoctors.Text(w.geDoctors.TextMatrix(r, 1));
        return;
    }
    const std::string code = doctorPicker().PickDoctor("");
    if (doctorRecord().LoadDoctor(code)) {
        if (w.geDoctors.Col() == 1) w.geDoctors.Text(doctorRecord().DoctorCode);
        FillDoctorFromRecord(w, r);
    }
}

// The doctors the order window renumbered go to the rows of their new types, each with everything his row
// held (code, name, fees, services, date performed); the other rows stay as they are.
template <class Window>
void MoveDoctorRows(Window& w, const std::vector<lookup::frmDoctorType::Place>& places,
                    const app::DoctorGridLayout& layout = app::kFourRolesLayout) {
    struct Moved {
        int to;
        std::vector<std::string> cells;
    };
    std::vector<Moved> moved;
    for (const auto& p : places) {
        const int to = layout.RowOfType(p.type);
        if (p.gridRow < 1 || p.gridRow >= w.geDoctors.Rows() || to < 1 || to >= w.geDoctors.Rows()) continue;
        Moved m{to, {}};
        for (int c = 1; c < w.geDoctors.Cols(); ++c)
            m.cells.push_back(w.geDoctors.TextMatrix(p.gridRow, c));
        moved.push_back(std::move(m));
        for (int c = 1; c < w.geDoctors.Cols(); ++c)
            w.geDoctors.TextMatrix(p.gridRow, c, "");
    }
    for (const Moved& m : moved)
        for (int c = 1; c < w.geDoctors.Cols(); ++c)
            w.geDoctors.TextMatrix(m.to, c, m.cells[static_cast<std::size_t>(c - 1)]);
}

// "Update Order": the order window lists the doctors on the grid; after its UPDATE the grid's rows move
// to their new places. Nothing is read back from the database over what the clerk entered. The order
// window reads the grid, and the rows move, by the grid's own layout.
template <class Window>
void cmdOrder_Click(Window& w, const app::DoctorGridLayout& layout = app::kFourRolesLayout) {
    auto& order = ui::Forms::Get<lookup::frmDoctorType>();
    order.IdNum = w.IdNum();
    order.GrdDoctors = &w.geDoctors;
    order.Layout = &layout;
    order.Show(ui::vbModal);
    order.GrdDoctors = nullptr;
    order.Layout = &app::kFourRolesLayout;
    if (!order.Updated) return;
    MoveDoctorRows(w, order.NewPlaces, layout);
}

// "Services": the doctors' service dates of the admission, for the doctors on this grid (the services
// window reads the grid and never writes into it).
template <class Window> void cmdServicesEntry_Click(Window& w) {
    auto& services = ui::Forms::Get<lookup::frmDoctorServices>();
    services.IdNum = w.txtPatInfo(0).Text();
    services.GrdDoctors = &w.geDoctors;
    services.Show(ui::vbModal);
}

// The claim's physicians, surgeons and anesthesiologists into the rows the layout gives them; a doctor of
// a rank the layout has no row for is not shown.
template <class Window>
void LoadSavedDoctors(Window& w, const app::DoctorGridLayout& layout = app::kFourRolesLayout) {
    auto& doctors = app::Shared().ClassMedicareObject->Doctors;
    std::vector<std::string> notShown;
    auto place = [&w, &layout, &notShown](const suite::ClaimDoctorList& list, char role, bool operationDate) {
        for (int k = 1; k <= list.Count(); ++k) {
            const int row = layout.RowOf(role, k);
            const suite::ClaimDoctor& d = list.Item(k);
            if (row == 0 || row >= w.geDoctors.Rows()) {
                if (!rt::Trim(d.DoctorCode).empty())
                    notShown.push_back(NotShownDoctor(d.DoctorCode, std::string(1, role) + std::to_string(k),
                                                      d.DoctorName));
                continue;
            }
            const rt::Money fees[3] = {d.ActualPF, d.MedicarePF, d.PatientPF};
            ShowStoredDoctor(w, row, d.DoctorCode, d.DoctorName, fees, d.ServicePerformed,
                             operationDate ? d.OperationDate : d.DatePerformed);
        }
    };
    place(doctors.Physicians, 'P', false);
    place(doctors.Surgeons, 'S', true);
    place(doctors.Anesthesiologists, 'A', false);
    TellDoctorsNotShown(notShown);
}

template <class Window> void PlaceAttendingDoctor(Window& w) {
    auto& s = app::Shared();
    const suite::PatientRecord& rec = s.PatientObject->clsAdmission;
    if (rec.AttendingDoctor1.code.empty()) return;
    w.geDoctors.TextMatrix(1, 1, rec.AttendingDoctor1.code);
    w.geDoctors.TextMatrix(1, 2, rec.AttendingDoctor1.CompleteName);
    const int r = w.geDoctors.Row();
    w.geDoctors.TextMatrix(r, 5, FeeText(app::GetDoctorPF(w.IdNum(), w.geDoctors.TextMatrix(r, 1), 1)));
    w.geDoctors.TextMatrix(r, 3,
                           FeeText(rt::AmountOrZero(w.geDoctors.TextMatrix(r, 5)) +
                                   rt::AmountOrZero(w.geDoctors.TextMatrix(r, 4))));
    std::string services = "Daily Visit";
    if (app::profile::DatesDailyVisits()) {
        const std::string admitted = rt::Format(rec.AdmissionDate, "mm/dd/yyyy");
        if (rt::Format(rec.DischargeDate, "mm/dd/yyyy") == "12/30/1899")
            services = admitted + "-" + rt::Format(rt::Now(), "mm/dd/yyyy");
        else
            services = admitted + "-" + rt::Format(s.PatientDischargeDate, "mm/dd/yyyy");
    }
    w.geDoctors.TextMatrix(r, 6, services);
}

template <class Window> void PlaceRecordedDoctors(Window& w, bool outPatient) {
    ConnectDoctorRecord();
    auto rs = app::Connection().Open(
        std::string(outPatient ? "Medicare..Medic_ListActualDoctor " : "Medic_ListActualDoctor ") +
        db::Quote(w.IdNum()));
    if (rs.IsEOF()) {
        if (!outPatient) PlaceAttendingDoctor(w);
        return;
    }
    const std::string dates =
        rt::Format(w.dtpAdm.Value(), "mm/dd/yyyy") + "-" + rt::Format(w.dtpDcr.Value(), "mm/dd/yyyy");
    int ordinal[4] = {1, 1, 1, 1};
    std::set<int> filled;
    std::vector<std::string> notShown;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const rt::Value& typeValue = rs.Fields("DocType");
        const std::string type = typeValue.IsNull() ? std::string() : typeValue.Text();
        const Role role = outPatient ? OutPatientRole(type) : InPatientRole(type);
        const int n = ordinal[role]++;
        int r = outPatient ? OutPatientRow(role, n) : InPatientRow(type, n);
        // A row the table gives no place, or a place an earlier doctor of this list took: the doctor goes
        // to the row of its role and count when that one is still free, else it is left out.
        if (r == 0 || filled.count(r)) {
            const int natural = n >= 1 && n <= 4 ? rowOf(role, n) : 0;
            r = natural != 0 && !filled.count(natural) ? natural : 0;
        }
        const rt::Value& id = rs.Fields("DoctorID");
        if (r == 0) {
            if (!id.IsNull()) notShown.push_back(NotShownDoctor(id.Text(), rt::Trim(type)));
            continue;
        }
        if (id.IsNull() || !FillDoctorRow(w, r, id.Text(), rt::Trim(type))) continue;
        filled.insert(r);
        if (!outPatient && role == Physician && (r == 1 || r == 5 || r == 9 || r == 13) &&
            w.geDoctors.TextMatrix(r, 6).empty())
            w.geDoctors.TextMatrix(r, 6, r == 1 ? "DAILY VISIT " + dates : dates);
    }
    TellDoctorsNotShown(notShown);
}

// Before anything is written: every row's date is saved (the claim object's rows, and physicians 3 and 4
// and the cardiologists through their own procedures), so every row is checked alike and the first text
// that is no date is named with its row (its doctor's place); a text that is no date would otherwise stop
// the save halfway with a bare "Type mismatch", or be stored as no date at all.
template <class Window>
bool DoctorDatesValid(Window& w, const app::DoctorGridLayout& layout = app::kFourRolesLayout) {
    for (int row : layout.RowsByRole()) {
        if (row >= w.geDoctors.Rows()) continue;
        const std::string text = rt::Trim(w.geDoctors.TextMatrix(row, 7));
        if (text.empty()) continue;
        try {
            rt::CDate(text);
            continue;
        } catch (const std::exception&) {
        }
        // The clerk is taken to the cell named.
        w.geDoctors.Row(row);
        w.geDoctors.Col(7);
        ui::MsgBox("Date Performed of " + rt::Trim(w.geDoctors.TextMatrix(row, 0)) +
                       " is not a date: " + text,
                   ui::vbInformation, "MESSAGE");
        return false;
    }
    return true;
}

} // namespace entry::common
