#include "lookup/frmDoctorServices.h"

#include <algorithm>

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace lookup {

namespace {
// The working copy holds a row for every tab; the rows after the tenth have no role label of their own.
constexpr int kDoctorRows = frmDoctorServices::kTabs;
const char* const kRowLabels[kDoctorRows] = {
    "Physician 1", "Surgeon 1 ",         "Anesthesiologist 1", "Physician 2",
    "Surgeon 2",   "Anesthesiologist 2", "Surgeon 3",          "Anesthesiologist 3",
    "Surgeon 4",   "Anesthesiologist 4", "Doctor 11",          "Doctor 12",
    "Doctor 13",   "Doctor 14",          "Doctor 15",          "Doctor 16"};
} // namespace

frmDoctorServices::frmDoctorServices() : ui::Form("frmDoctorServices") {
    Caption(" ");
    Move(0, 0, 9840, 8040);
    StartUpPosition(2);

    Frame1.Caption("Patient Type");
    Frame1.Move(120, 60, 3960, 735);
    cmbPatientType.Move(120, 300, 3720, 315);
    cmbPatientType.Style(2);
    for (const char* type : {"HEMODIALYSIS", "CHEMOTHERAPY", "OTHERS"})
        cmbPatientType.AddItem(type);
    pic1(0).Move(4320, 150, 5280, 555);
    Label1.Caption("LIST OF DAILY DISCHARGES");
    Label1.Move(120, 120, 5040, 315);
    Label1.Alignment(2);

    SSTab.Move(120, 900, 9480, 6060);
    for (int k = 0; k < kTabs; ++k) {
        fraDrName(k).Move(120, 840, 9240, 615);
        lblDrName(k).Move(120, 240, 9000, 285);
        grdDoctor(k).Move(120, 1560, 4500, 4320);
        txtDate(k).Visible(false);
        // The date box is the grid's editor: what is typed goes into the cell as it is typed, and Esc gives
        // the typing up.
        txtDate(k).CellEditorOf(&grdDoctor(k));
        cmdDelete(k).Caption("&Delete");
        cmdDelete(k).Move(4800, 1560, 1215, 435);
    }
    cmdSave.Caption("&Save");
    cmdSave.Move(7080, 7080, 1215, 435);
    cmdCancel.Caption("&Cancel");
    cmdCancel.Move(8385, 7080, 1215, 435);
    cmdCancel.Cancel(true);
    geDoctors1.Visible(false);

    grdDoctor.On(&ui::ListGrid::EnterCell, [this](int k) { grdDoctor_EnterCell(k); });
    grdDoctor.On(&ui::Control::GotFocus, [this](int k) { grdDoctor_EnterCell(k); });
    txtDate.On(&ui::TextBox::Change, [this](int k) { txtDate_Change(k); });
    txtDate.On(&ui::Control::KeyDown,
               [this](int k, int& KeyCode, int Shift) { txtDate_KeyDown(k, KeyCode, Shift); });
    txtDate.On(&ui::Control::KeyPress, [this](int k, int& KeyAscii) { txtDate_KeyPress(k, KeyAscii); });
    cmdDelete.On(&ui::CommandButton::Click, [this](int k) { cmdDelete_Click(k); });
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmDoctorServices::Form_Load() {
    docCode_.fill("");
    geDoctor_Init();
    SetGrid();
    CheckGrdDoctor();
    LoadPatientType();
    for (int k = 0; k < SSTab.Tabs(); ++k)
        GridInit(k);
    stamps_.Forget();
    stamps_.Read(app::Connection(), db::StampedRecord::DailyDischarges(ClaimNumber()));
    LoadDataGrid();
}

// ---- The opener's doctors ---------------------------------------------------------------------------------

void frmDoctorServices::geDoctor_Init() {
    InitDoctorsCopy(geDoctors1);
}

void frmDoctorServices::InitDoctorsCopy(ui::EditGrid& g) {
    g.Rows(kDoctorRows + 1);
    g.Cols(8);
    g.FixedRows(1);
    g.FormatString(
        "<Category |<Code |<Doctor's Name |>Actual |>Medicare |>Patient |<Services Performed |<Date "
        "Performed");
    for (int r = 1; r <= kDoctorRows; ++r)
        g.TextMatrix(r, 0, kRowLabels[r - 1]);
}

// The opener's doctors in their order: every row that names a doctor, up to one per tab (the entry
// window's grid has sixteen rows, and a doctor further down keeps his dates too).
void frmDoctorServices::SetGrid() {
    CopyDoctors(GrdDoctors, geDoctors1);
}

void frmDoctorServices::CopyDoctors(const ui::EditGrid* from, ui::EditGrid& geDoctors1) {
    if (!from) return;
    const ui::EditGrid& source = *from;
    const int cols = std::min(geDoctors1.Cols(), source.Cols());
    int to = 1;
    for (int r = 1; r < source.Rows() && to <= kDoctorRows; ++r) {
        if (cols < 2 || rt::Trim(source.TextMatrix(r, 1)).empty()) continue;
        for (int c = 1; c < cols; ++c)
            geDoctors1.TextMatrix(to, c, source.TextMatrix(r, c));
        ++to;
    }
}

void frmDoctorServices::CheckGrdDoctor() {
    ui::EditGrid& g = geDoctors1;
    int n = 0;
    for (int r = 1; r < g.Rows();) {
        if (!rt::Trim(g.TextMatrix(r, 1)).empty()) {
            ++n;
            ++r;
        } else if (r == g.Rows() - 1) {
            break;
        } else {
            g.DeleteRow(r);
        }
    }
    for (int k = std::min(n, kTabs); k < kTabs; ++k)
        SSTab.TabEnabled(k, false);
    if (n == 0) SSTab.TabEnabled(0, true);
    if (n > 5) pic1(0).Visible(false);
    for (int r = 1; r < g.Rows() && r <= kTabs; ++r)
        GetDrName(rt::Trim(g.TextMatrix(r, 1)), r - 1);
}

void frmDoctorServices::GetDrName(const std::string& code, int tab) {
    if (code.empty()) return;
    auto rs = app::Connection().Open("Select Patient_Data.dbo.fn_GetDrName(" + db::Quote(code) +
                                     ") as DoctorName from Medicare..tbMedActualDoctor where DoctorID = " +
                                     db::Quote(code) + " and IDNum = " + db::Quote(ClaimNumber()));
    if (!rs.IsEOF()) lblDrName(tab).Caption(rs.Fields("DoctorName").Text());
}

void frmDoctorServices::LoadPatientType() {
    auto rs = app::Connection().Open(
        "Select top 1 isnull(GroupNum, 1) GroupNum from Medicare..tbMedicOutDischarges where IDNum = " +
        db::Quote(ClaimNumber()));
    int index = 0;
    if (!rs.IsEOF()) index = static_cast<int>(rs.Fields("GroupNum").ToDouble()) - 1;
    // A type the list does not know shows as the first.
    cmbPatientType.ListIndex(index >= 0 && index < cmbPatientType.ListCount() ? index : 0);
}

// ---- The grids of dates -------------------------------------------------------------------------------

void frmDoctorServices::GridInit(int tab) {
    ui::ListGrid& g = grdDoctor(tab);
    g.Clear();
    g.Rows(2);
    g.Cols(2);
    g.FixedRows(1);
    g.FixedCols(1);
    g.TextMatrix(0, 0, "#");
    g.TextMatrix(0, 1, "Date of Discharges");
    g.ColWidth(0, 300);
    g.ColWidth(1, 4000);
}

void frmDoctorServices::LoadDataGrid() {
    ui::EditGrid& doctors = geDoctors1;
    for (int k = 1; k < doctors.Rows() && k <= kTabs; ++k) {
        const std::string code = rt::Trim(doctors.TextMatrix(k, 1));
        if (code.empty()) continue;
        const int tab = k - 1;
        docCode_[static_cast<std::size_t>(tab)] = code;
        auto rs = app::Connection().Open("Select DateDischarges from Medicare..tbMedicOutDischarges "
                                         "where IDNum = " +
                                         db::Quote(ClaimNumber()) + " and DocID = " + db::Quote(code) +
                                         " order by OrderNum");
        if (rs.IsEOF()) {
            GridInit(tab);
            continue;
        }
        ui::ListGrid& g = grdDoctor(tab);
        g.Enabled(true);
        g.Rows(1 + rs.RecordCount());
        for (int r = 1; !rs.IsEOF(); rs.MoveNext(), ++r) {
            const rt::Value& date = rs.Fields("DateDischarges");
            g.TextMatrix(r, 1, date.IsNull() ? std::string() : rt::Format(rt::CDate(date), "MM/dd/yyyy"));
        }
    }
}

void frmDoctorServices::grdDoctor_EnterCell(int tab) {
    ui::ListGrid& g = grdDoctor(tab);
    if (g.Row() < g.FixedRows() || g.Col() < g.FixedCols()) return;
    ui::TextBox& box = txtDate(tab);
    box.Text(g.TextMatrix(g.Row(), g.Col()));
    box.Move(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), g.CellWidth() - 10, g.CellHeight() - 10);
    box.Visible(true);
    box.SelectAll();
    box.SetFocus();
}

void frmDoctorServices::txtDate_Change(int tab) {
    ui::ListGrid& g = grdDoctor(tab);
    if (!txtDate(tab).Visible() || g.Row() < g.FixedRows() || g.Col() < g.FixedCols()) return;
    g.TextMatrix(g.Row(), g.Col(), txtDate(tab).Text());
}

void frmDoctorServices::txtDate_KeyPress(int tab, int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    ui::ListGrid& g = grdDoctor(tab);
    g.Redraw(false);
    const int row = g.Row();
    if (!g.TextMatrix(row, 1).empty() && row != kLastRow && g.Rows() - 1 < kLastRow) {
        g.Rows(g.Rows() + 1);
        g.Row(row + 1);
        grdDoctor_EnterCell(tab);
    }
    g.Redraw(true);
}

void frmDoctorServices::txtDate_KeyDown(int tab, int& KeyCode, int) {
    ui::ListGrid& g = grdDoctor(tab);
    const int row = g.Row();
    if (KeyCode == ui::vbKeyUp && row >= 2) {
        KeyCode = 0;
        g.Redraw(false);
        g.Row(row - 1);
        grdDoctor_EnterCell(tab);
        RemoveRow(row, tab);
        grdDoctor_EnterCell(tab);
        g.Redraw(true);
    } else if (KeyCode == ui::vbKeyDown && row < g.Rows() - 1) {
        KeyCode = 0;
        g.Redraw(false);
        g.Row(row + 1);
        grdDoctor_EnterCell(tab);
        const int rows = g.Rows();
        RemoveRow(row, tab);
        // The row left above is gone: the current date moved up with the rows below it.
        if (g.Rows() < rows) g.Row(row);
        grdDoctor_EnterCell(tab);
        g.Redraw(true);
    }
}

// An empty row the clerk left is taken out (a grid keeps at least one row).
void frmDoctorServices::RemoveRow(int row, int tab) {
    ui::ListGrid& g = grdDoctor(tab);
    if (row < 1 || row >= g.Rows() || !g.TextMatrix(row, 1).empty() || g.Rows() <= 2) return;
    g.RemoveItem(row);
}

// ---- Delete and save ------------------------------------------------------------------------------------

std::string frmDoctorServices::ClaimNumber() const {
    return rt::Trim(IdNum);
}

// The dates are kept under the claim's number: a claim not saved yet has none of its own.
bool frmDoctorServices::HasClaimNumber() {
    const std::string id = ClaimNumber();
    if (!id.empty() && rt::UCase(id) != "NEW") return true;
    ui::MsgBox("Please save the claim first. The dates of the doctors' services are kept under its admission "
               "number.",
               ui::vbInformation, "MESSAGE");
    return false;
}

bool frmDoctorServices::Validated(const std::string& remarks) {
    app::SharedState& s = app::Shared();
    if (!s.isAllowUserVerification) return true;
    auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
    validation.Remarks = remarks;
    validation.Show(ui::vbModal);
    return s.UserValidated;
}

// The date leaves the grid only: the Save writes each doctor's dates again whole, so a deleted date is gone
// from the table once the clerk saves, and Cancel brings it back.
void frmDoctorServices::cmdDelete_Click(int tab) {
    if (!Validated("Delete List of Daily Discharge")) return;
    ui::ListGrid& g = grdDoctor(tab);
    const int row = g.Row();
    if (row < 1 || row >= g.Rows()) return;
    if (g.Rows() > 2)
        g.RemoveItem(row);
    else
        g.TextMatrix(1, 1, "");
    txtDate(tab).Visible(false);
}

void frmDoctorServices::cmdSave_Click() {
    if (!HasClaimNumber()) return;
    // Every date is read before anything is written: a text that is no date stops the save whole.
    struct DoctorDates {
        std::string code;
        std::vector<rt::DateTime> dates;
    };
    std::vector<DoctorDates> doctors;
    for (int k = 1; k < geDoctors1.Rows() && k <= kTabs; ++k) {
        const std::string code = rt::Trim(geDoctors1.TextMatrix(k, 1));
        if (code.empty()) continue;
        const ui::ListGrid& g = grdDoctor(k - 1);
        DoctorDates d{code, {}};
        for (int r = 1; r < g.Rows(); ++r) {
            const std::string text = rt::Trim(g.TextMatrix(r, 1));
            if (text.empty()) continue;
            if (!rt::IsDate(text)) {
                SSTab.Tab(k - 1);
                ui::MsgBox("\"" + text + "\" in row " + std::to_string(r) + " of Doctor " +
                               std::to_string(k) + " is not a date. Nothing was saved.",
                           ui::vbExclamation, "MESSAGE");
                return;
            }
            d.dates.push_back(rt::CDate(text));
        }
        doctors.push_back(std::move(d));
    }
    if (!Validated("Save List of Daily Discharge")) return;
    const std::string group = std::to_string(cmbPatientType.ListIndex() + 1);
    db::Connection& conn = app::Connection();
    try {
        // Each doctor's dates are written again whole, numbered from 1 in the order of the rows: a date
        // emptied or moved leaves nothing behind under an old number. Not over dates another workstation
        // saved since this window read them.
        db::Transaction t(conn);
        for (const DoctorDates& d : doctors) {
            conn.Execute("Delete Medicare..tbMedicOutDischarges where IDNum = " + db::Quote(ClaimNumber()) +
                         " and DocID = " + db::Quote(d.code));
            int order = 0;
            for (const rt::DateTime& date : d.dates)
                conn.Execute("Medicare..Medic_SaveOPServices " + db::Quote(ClaimNumber()) + "," +
                             db::QuoteDate(date) + "," + db::Quote(std::to_string(++order)) + "," +
                             db::Quote(d.code) + "," + db::Quote(group));
        }
        stamps_.Saved(conn, db::StampedRecord::DailyDischarges(ClaimNumber()));
        t.Commit();
    } catch (const std::exception& e) {
        // Nothing was saved: the dates typed stay on screen.
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    Unload();
}

} // namespace lookup
