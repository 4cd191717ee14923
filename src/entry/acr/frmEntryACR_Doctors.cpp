// The doctors grid geDoctors of "Medicare Data Entry": its layout, the doctor look-ups and fee rules
// while the clerk types, the admission's doctors and saved cardiologists, and the savers of the rows that
// the claim object does not carry (physicians 3 and 4, cardiologists 1 to 4).
#include <cmath>
#include <memory>
#include <string>

#include "app/Components.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "entry/acr/frmEntryACR.h"
#include "lookup/frmDoctorType.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/Components.h"
#include "platform/suite/clsCardiologist.h"

namespace entry {

namespace {

constexpr int kDoctorRows = 16;
const char* const kDoctorCaptions[kDoctorRows] = {
    "Physician 1", "Surgeon 1 ", "Cardiologist 1", "Anesthesiologist 1",
    "Physician 2", "Surgeon 2",  "Cardiologist 2", "Anesthesiologist 2",
    "Physician 3", "Surgeon 3",  "Cardiologist 3", "Anesthesiologist 3",
    "Physician 4", "Surgeon 4",  "Cardiologist 4", "Anesthesiologist 4"};

// Roles in the order of the grid's rows: row r holds role (r - 1) mod 4, rank (r - 1) div 4 + 1.
enum Role { Physician = 0, Surgeon = 1, Cardiologist = 2, Anesthesiologist = 3 };

int rowOf(Role role, int rank) {
    return (rank - 1) * 4 + role + 1;
}

std::string amount(double v) {
    return rt::Format(v, "########0.00");
}

// The shared doctor record and picker.
suite::DoctorRecord& doctorRecord() {
    return app::DoctorObject();
}
suite::DoctorPicker& doctorPicker() {
    return app::DoctorSearch();
}

// The role a doctor-type code stands for: its first letter (P, S, C, A; "S4" is the fourth surgeon).
bool roleOf(const std::string& docType, Role& role) {
    if (docType.empty()) return false;
    switch (std::toupper(static_cast<unsigned char>(docType[0]))) {
    case 'P':
        role = Physician;
        return true;
    case 'S':
        role = Surgeon;
        return true;
    case 'C':
        role = Cardiologist;
        return true;
    case 'A':
        role = Anesthesiologist;
        return true;
    default:
        return false;
    }
}

// An amount cell as the savers send it: 0 when empty, else the cell's amount to two decimals (the save
// refused any cell that is not an amount before it got here).
std::string savedAmount(const std::string& cell) {
    return rt::PlainNumber(rt::AmountOrZero(amount(rt::AmountOrZero(cell))));
}

// The "Date Performed" cell as the savers send it: "mm/dd/yyyy", the empty date when the cell is empty
// or holds no date.
std::string savedDate(const std::string& cell) {
    if (cell.empty() || !rt::IsDate(cell)) return "01/01/1900";
    return rt::Format(rt::CDate(cell), "mm/dd/yyyy");
}

} // namespace

// A stored date performed as its cell shows it: no date (the empty date, or the zero date older saves
// stored) is an empty cell, which the savers send as the empty date again.
std::string frmEntryACR::DatePerformedCell(rt::DateTime d) {
    if (d.IsEmptyDate() || d == rt::DateTime::ZeroDate()) return std::string();
    return rt::Format(d, "mm/dd/yyyy");
}

// ---- Layout ----------------------------------------------------------------------------------------------

void frmEntryACR::DoctorsGrid_Init() {
    const bool showDate = app::Shared().IsAllowShowPerformedDate;
    geDoctors.Cols(8);
    geDoctors.Rows(17);
    geDoctors.FixedRows(1);
    geDoctors.FixedCols(1);
    geDoctors.FormatString(
        "<Category |<Code |<Doctor's Name |>Actual |>Medicare |>Patient |<Services Performed "
        "|<Date Performed");
    for (int c : {1, 3, 4, 5, 7})
        geDoctors.ColMaxLength(c, 10);
    geDoctors.ColMaxLength(6, 500);
    geDoctors.ColType(1, 0);
    geDoctors.ColType(6, 0);
    for (int c : {3, 4, 5})
        geDoctors.ColType(c, 2);
    geDoctors.ColLocked(2, true);
    geDoctors.ColLocked(7, !showDate);

    const int W = geDoctors.Width();
    const int w = static_cast<int>(std::lround(W / 10.0));
    geDoctors.ColWidth(0, 2 * w);
    geDoctors.ColWidth(1, w);
    geDoctors.ColWidth(2, 4 * w - 275);
    for (int c : {3, 4, 5})
        geDoctors.ColWidth(c, w);
    geDoctors.ColWidth(6, W - 4 * w);
    geDoctors.ColWidth(7, showDate ? 2 * w : 0);

    for (int r = 1; r <= kDoctorRows; ++r)
        geDoctors.TextMatrix(r, 0, kDoctorCaptions[r - 1]);
}

// ---- Loading ---------------------------------------------------------------------------------------------

void frmEntryACR::FillDoctorFromRecord(int row) {
    auto& doc = doctorRecord();
    if (geDoctors.Row() == row && geDoctors.Col() == 1) geDoctors.Text(doc.DoctorCode);
    geDoctors.TextMatrix(row, 1, doc.DoctorCode);
    geDoctors.TextMatrix(row, 2, doc.DoctorName);
}

bool frmEntryACR::FillDoctorRow(int row, const std::string& code) {
    const std::string a = IdNum();
    if (code.empty() || !doctorRecord().LoadDoctor(code)) return false;
    FillDoctorFromRecord(row);
    geDoctors.TextMatrix(row, 3, amount(app::GetDoctorPF(a, geDoctors.TextMatrix(row, 1), 1)));
    if (rt::AmountOrZero(geDoctors.TextMatrix(row, 4)) == 0)
        geDoctors.TextMatrix(row, 4, amount(app::GetDoctorPF(a, geDoctors.TextMatrix(row, 1), 2)));
    geDoctors.TextMatrix(row, 5,
                         amount(rt::AmountOrZero(geDoctors.TextMatrix(row, 3)) -
                                rt::AmountOrZero(geDoctors.TextMatrix(row, 4))));
    return true;
}

void frmEntryACR::LoadDoctorInfo() {
    const std::string a = IdNum();
    auto rs = app::Connection().Open("Medic_ListActualDoctor " + db::Quote(a));
    if (rs.IsEOF()) return;
    int counter[4] = {1, 1, 1, 1};
    const std::string dates =
        rt::Format(dtpAdm.Value(), "mm/dd/yyyy") + "-" + rt::Format(dtpDcr.Value(), "mm/dd/yyyy");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        Role role;
        if (!roleOf(rs.Fields("DocType").IsNull() ? "" : rt::Trim(rs.Fields("DocType").Text()), role))
            continue;
        const int rank = counter[role]++;
        // Every record of a role counts; a doctor beyond the fourth of a role has no row to go to.
        if (rank > 4) continue;
        if (rs.Fields("DoctorID").IsNull()) continue;
        const int row = rowOf(role, rank);
        if (!FillDoctorRow(row, rs.Fields("DoctorID").Text())) continue;
        if (role == Physician && geDoctors.TextMatrix(row, 6).empty())
            geDoctors.TextMatrix(row, 6, row == 1 ? "DAILY VISIT " + dates : dates);
    }
}

void frmEntryACR::LoadCardiologistInfo() {
    const std::string a = IdNum();
    suite::clsCardiologist cardiologists;
    cardiologists.IdNum = a;
    if (cardiologists.LoadCardioInfo(app::Connection())) {
        for (int d = 1; d <= cardiologists.count() && d <= 4; ++d) {
            const auto& c = cardiologists.Item(d);
            const int row = rowOf(Cardiologist, d);
            geDoctors.TextMatrix(row, 1, c.DocCode);
            if (c.DocCode.empty()) continue;
            geDoctors.TextMatrix(row, 2, c.DocName);
            // Every stored fee shows, a zero or a negative one too, as the other doctors' fees do.
            geDoctors.TextMatrix(row, 3, amount(c.ActualPF));
            geDoctors.TextMatrix(row, 4, amount(c.MedicarePF));
            geDoctors.TextMatrix(row, 5, amount(c.PatientPF));
            geDoctors.TextMatrix(row, 6, c.ServicePerformed);
            geDoctors.TextMatrix(row, 7, DatePerformedCell(c.DatePeformed));
        }
        return;
    }
    auto rs = app::Connection().Open("Medic_ListActualDoctor " + db::Quote(a));
    int counter = 1;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const std::string type = rs.Fields("DocType").IsNull() ? "" : rt::Trim(rs.Fields("DocType").Text());
        if (type != "C" && type != "C2" && type != "C3" && type != "C4") continue;
        const int rank = counter++;
        if (rank > 4 || rs.Fields("DoctorID").IsNull()) continue;
        FillDoctorRow(rowOf(Cardiologist, rank), rs.Fields("DoctorID").Text());
    }
}

// ---- Saving ----------------------------------------------------------------------------------------------

void frmEntryACR::SaveDoctorSlots(const char* procedure, std::initializer_list<int> rows) {
    const std::string a = txtPatInfo(0).Text();
    for (int r : rows) {
        const std::string call =
            std::string(procedure) + db::Quote(a) + "," + db::Quote(geDoctors.TextMatrix(r, 1)) + "," +
            db::Quote(geDoctors.TextMatrix(r, 6)) + ",'" + savedDate(geDoctors.TextMatrix(r, 7)) + "'," +
            savedAmount(geDoctors.TextMatrix(r, 3)) + "," + savedAmount(geDoctors.TextMatrix(r, 4)) + "," +
            savedAmount(geDoctors.TextMatrix(r, 5)) + "," + std::to_string(r);
        app::Connection().Execute(call);
    }
}

void frmEntryACR::SavePhysician() {
    SaveDoctorSlots("Medicare..Medic_SavePhysicianInfo ", {9, 13});
}

void frmEntryACR::SaveCardiologist() {
    SaveDoctorSlots("Medicare..Medic_SaveCardiologistInfo ", {3, 7, 11, 15});
}

// ---- The clerk in the grid -------------------------------------------------------------------------------

// Empties the current row from its Code column. A row that holds more than its code is emptied only
// when the clerk says so: a doctor with fees is not dropped by a stray key.
bool frmEntryACR::ClearDoctorRow() {
    const int r = geDoctors.Row();
    bool more = false;
    for (int c = 2; c < geDoctors.Cols(); ++c)
        more = more || !rt::Trim(geDoctors.TextMatrix(r, c)).empty();
    if (more) {
        const std::string name = rt::Trim(geDoctors.TextMatrix(r, 2));
        const std::string row = rt::Trim(geDoctors.TextMatrix(r, 0));
        if (ui::MsgBox("Clear the row of " + row + (name.empty() ? std::string() : " (" + name + ")") + "?",
                       ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
            return false;
    }
    for (int c = 1; c < geDoctors.Cols(); ++c)
        geDoctors.TextMatrix(r, c, "");
    geDoctors.Col(1);
    return true;
}

bool frmEntryACR::DoctorsGridHasEntries() {
    for (int r = 1; r < geDoctors.Rows(); ++r)
        for (int c = 1; c < geDoctors.Cols(); ++c)
            if (!rt::Trim(geDoctors.TextMatrix(r, c)).empty()) return true;
    return false;
}

void frmEntryACR::geDoctors_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    const int r = geDoctors.Row();
    auto val = [&](int c) { return rt::AmountOrZero(geDoctors.TextMatrix(r, c)); };
    switch (geDoctors.Col()) {
    case 1: {
        // The commit of the edit that follows this key raises the validation: the code is settled here.
        doctorEnterDone_ = geDoctors.Editing();
        std::string t = geDoctors.Text();
        if (t.empty()) {
            // Kept: the code the clerk erased goes back into its cell.
            if (!ClearDoctorRow()) geDoctors.Text(geDoctors.TextBeforeEdit());
            return;
        }
        if (!doctorRecord().LoadDoctor(t)) t = doctorPicker().PickDoctor(t);
        if (doctorRecord().LoadDoctor(t)) {
            geDoctors.Text(doctorRecord().DoctorCode);
            FillDoctorFromRecord(r);
        }
        return;
    }
    case 3: {
        double rate = 800, ceiling = 8000;
        if (optCase(0).Value()) {
            rate = 500;
            ceiling = 2000;
        } else if (optCase(1).Value()) {
            rate = 600;
            ceiling = 3600;
        } else if (optCase(2).Value()) {
            rate = 700;
            ceiling = 5600;
        }
        const double a = val(3), byDays = rt::Val(txtDays.Text()) * rate;
        double m = byDays > a ? a : byDays;
        if (m > ceiling) m = ceiling;
        geDoctors.TextMatrix(r, 4, amount(m));
        return;
    }
    case 4:
        geDoctors.TextMatrix(r, 5, amount(val(3) - val(4)));
        break;
    case 5:
        geDoctors.TextMatrix(r, 3, amount(val(4) + val(5)));
        break;
    default:
        return;
    }
    // This hospital keeps the actual fee the sum of the two shares.
    if (app::Shared().ClientName == "KUV") geDoctors.TextMatrix(r, 3, amount(val(4) + val(5)));
}

void frmEntryACR::geDoctors_ValidateCell(int&) {
    if (doctorEnterDone_) {
        doctorEnterDone_ = false;
        return;
    }
    if (geDoctors.Col() != 1 || geDoctors.Text().empty()) return;
    const int row = geDoctors.Row();
    std::string t = geDoctors.Text();
    if (!doctorRecord().LoadDoctor(t)) t = doctorPicker().PickDoctor(t);
    if (t.empty()) {
        geDoctors.Row(row);
        geDoctors.Col(1);
        return;
    }
    if (doctorRecord().LoadDoctor(t)) {
        geDoctors.Text(doctorRecord().DoctorCode);
        FillDoctorFromRecord(row);
    }
}

void frmEntryACR::geDoctors_LookUp() {
    const int r = geDoctors.Row();
    const std::string t = geDoctors.Text();
    // Only the Code column empties a row (the clerk erased the code and asks for a look-up); from every
    // other cell the look-up opens the picker, and a row changes only by the doctor chosen there.
    if (geDoctors.Col() == 1 && t.empty() && !geDoctors.TextMatrix(r, 1).empty()) {
        if (!ClearDoctorRow()) geDoctors.Text(geDoctors.TextMatrix(r, 1));
        return;
    }
    const std::string code = doctorPicker().PickDoctor("");
    if (doctorRecord().LoadDoctor(code)) {
        if (geDoctors.Col() == 1) geDoctors.Text(doctorRecord().DoctorCode);
        FillDoctorFromRecord(r);
    }
}

void frmEntryACR::cmdOrder_Click() {
    auto& order = ui::Forms::Get<lookup::frmDoctorType>();
    order.IdNum = IdNum();
    order.Show(ui::vbModal);
    // The reload shows the saved doctors in their new order; what the grid holds is lost only when the
    // clerk agrees.
    if (DoctorsGridHasEntries() &&
        ui::MsgBox("Show the doctors in their new order? Entries in the doctors grid that are not saved yet "
                   "will be lost.",
                   ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
        return;
    geDoctors.Clear();
    DoctorsGrid_Init();
    LoadDoctorInfo();
}

void frmEntryACR::WireDiagnosisAndDoctors() {
    geDx.KeyPress = [this](int& k) { geDx_KeyPress(k); };
    geDx.ValidateCell = [this](int& a) { geDx_ValidateCell(a); };
    geDx.EnterCell = [this] { geDx_EnterCell(); };
    geDx.Click = [this] { geDx_Click(); };
    geDoctors.KeyPress = [this](int& k) { geDoctors_KeyPress(k); };
    geDoctors.ValidateCell = [this](int& a) { geDoctors_ValidateCell(a); };
    geDoctors.LookUp = [this] { geDoctors_LookUp(); };
    cmdOrder.Click = [this] { cmdOrder_Click(); };
}

} // namespace entry
