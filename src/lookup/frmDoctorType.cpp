#include "lookup/frmDoctorType.h"

#include <utility>
#include <vector>

#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "claims/AdmissionNumber.h"
#include "app/ListTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/Components.h"

namespace lookup {

namespace {

std::string PatientName(const suite::PatientRecord& r) {
    return " " + rt::Trim(r.Patient.LastName) + ", " + rt::Trim(r.Patient.FirstName) + " " +
           rt::Trim(r.Patient.MiddleName);
}

} // namespace

frmDoctorType::frmDoctorType() : ui::Form("frmDoctorType") {
    Caption("Update Doctor Type");
    Move(0, 0, 7560, 6360);
    StartUpPosition(2);

    Picture1.Move(120, 120, 7200, 1300);
    Label4.Caption("Patient Name");
    Label4.Move(120, 150, 1200, 255);
    txtPatientName.Move(1380, 120, 5640, 315);
    txtPatientName.Locked(true);
    Label1.Caption("Adm #");
    Label1.Move(120, 540, 1200, 255);
    txtIDNum.Move(1380, 510, 1800, 315);
    txtIDNum.Locked(true);
    Label2.Caption("Adm. Date");
    Label2.Move(120, 930, 1200, 255);
    txtAdmDate.Move(1380, 900, 2100, 315);
    txtAdmDate.Locked(true);
    Label3.Caption("Dcr. Date");
    Label3.Move(3720, 930, 1200, 255);
    txtDcrDate.Move(4920, 900, 2100, 315);
    txtDcrDate.Locked(true);

    Picture2.Move(120, 1500, 7200, 3900);
    grdOrder.Move(60, 60, 7080, 3780);
    txtEntry.Visible(false);
    cmdUpdate.Caption("UPDATE");
    cmdUpdate.Move(4800, 5520, 1215, 435);
    cmdCancel.Caption("Cancel");
    cmdCancel.Move(6105, 5520, 1215, 435);
    cmdCancel.Cancel(true);

    grdOrder.EnterCell = [this] { grdOrder_EnterCell(); };
    txtEntry.KeyDown = [this](int& KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
    txtEntry.KeyPress = [this](int& KeyAscii) { txtEntry_KeyPress(KeyAscii); };
    cmdUpdate.Click = [this] { cmdUpdate_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmDoctorType::Form_Load() {
    Updated = false;
    txtEntry.Visible(false);
    LoadInfo();
    Load_Grid();
    Grid_Init();
}

void frmDoctorType::LoadInfo() {
    suite::PatientComponent& patient = *app::Shared().PatientObject;
    if (claims::IsAllDigitsNumber(IdNum)) {
        suite::PatientAdmission& a = patient.clsAdmission;
        if (!a.OpenAdmission(IdNum)) return;
        txtPatientName.Text(PatientName(a));
        if (a.AdmissionDate > rt::DateTime::ZeroDate()) txtAdmDate.Text(" " + rt::GeneralDate(a.AdmissionDate));
        const std::string discharged = app::GetConfinementPeriod(IdNum);
        if (!discharged.empty()) txtDcrDate.Text(" " + discharged);
        txtIDNum.Text(" " + a.IDNumber);
    } else {
        suite::PatientOutPatient& o = patient.clsOutPatient;
        if (!o.OpenOutPatient(IdNum)) return;
        txtPatientName.Text(PatientName(o));
        txtIDNum.Text(o.IDNumber);
        txtAdmDate.Text(rt::GeneralDate(o.AdmissionDate));
        txtDcrDate.Text(rt::GeneralDate(o.AdmissionDate));
    }
}

void frmDoctorType::Load_Grid() {
    grdOrder.FixedCols(1);
    auto rs = app::Connection().Open("Medicare..Medic_GetDoctorType " + db::Quote(IdNum));
    if (rs.IsEOF()) return;
    grdOrder.Enabled(true);
    grdOrder.DataSource(app::ListTable(rs));
}

void frmDoctorType::Grid_Init() {
    ui::ListGrid& g = grdOrder;
    if (g.Rows() < 2) g.Rows(2);
    g.FormatString("^# |^Doctor ID |<Doctor Name |<Amount |<Medicare |<Order");
    g.Cols(7);
    g.FixedCols(1);
    g.TextMatrix(0, 6, "");
    const int widths[7] = {300, 800, 2950, 1000, 1000, 800, 50};
    for (int c = 0; c < 7; ++c)
        g.ColWidth(c, widths[c]);
    for (int r = 1; r < g.Rows(); ++r)
        g.TextMatrix(r, colNumber, " " + std::to_string(r));
    for (int c = 0; c < static_cast<int>(locked_.size()); ++c)
        locked_[static_cast<std::size_t>(c)] = c <= 4;
}

std::string frmDoctorType::TypeOfOrder(const std::string& order) {
    static const char* const kTypes[] = {"P", "S", "A", "P2", "S2", "A2", "P3", "S3", "A3", "P4", "S4", "A4"};
    for (int k = 1; k <= 12; ++k)
        if (order == std::to_string(k)) return kTypes[k - 1];
    return {};
}

// The edit box comes over the current cell when its column may be edited.
void frmDoctorType::grdOrder_EnterCell() {
    ui::ListGrid& g = grdOrder;
    const int c = g.Col();
    if (g.RowHeight(g.Row()) <= 0 || c < 0 || c >= static_cast<int>(locked_.size()) ||
        locked_[static_cast<std::size_t>(c)])
        return;
    txtEntry.Text(g.TextMatrix(g.Row(), c));
    txtEntry.Move(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), g.CellWidth() - 10, g.CellHeight() - 10);
    txtEntry.Visible(true);
    txtEntry.SelectAll();
    txtEntry.SetFocus();
}

void frmDoctorType::MoveNextColumn() {
    ui::ListGrid& g = grdOrder;
    for (int c = g.Col() + 1; c < g.Cols(); ++c)
        if (c >= static_cast<int>(locked_.size()) || !locked_[static_cast<std::size_t>(c)]) {
            g.Col(c);
            return;
        }
    g.Col(0);
}

void frmDoctorType::txtEntry_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    ui::ListGrid& g = grdOrder;
    if (g.Col() == colOrder) g.TextMatrix(g.Row(), colOrder, txtEntry.Text());
    MoveNextColumn();
    grdOrder_EnterCell();
}

void frmDoctorType::txtEntry_KeyDown(int& KeyCode, int) {
    const bool moved = grdOrder.MoveCellByArrow(KeyCode);
    if (!moved) return;
    KeyCode = 0;
    grdOrder_EnterCell();
}

void frmDoctorType::cmdUpdate_Click() {
    // Every doctor needs an order of his own: an order that stands for no type, or one given twice, would
    // key two doctors' fee shares and claim-form parts alike.
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> updates;
    const ui::ListGrid& g = grdOrder;
    for (int r = 1; r < g.Rows(); ++r) {
        const std::string doctor = rt::Trim(g.TextMatrix(r, colDoctorID));
        if (doctor.empty()) continue;
        const std::string order = rt::Trim(g.TextMatrix(r, colOrder));
        const std::string type = TypeOfOrder(order);
        if (type.empty()) {
            ui::MsgBox("Unable to update. Please enter an order from 1 to 12 for " +
                           rt::Trim(g.TextMatrix(r, colName)) + " (row " + std::to_string(r) + ").",
                       ui::vbExclamation, "MESSAGE");
            return;
        }
        for (const auto& earlier : updates)
            if (earlier.second.second == order) {
                ui::MsgBox("Unable to update. Order " + order + " is given to more than one doctor.",
                           ui::vbExclamation, "MESSAGE");
                return;
            }
        updates.push_back({doctor, {type, order}});
    }
    app::SharedState& s = app::Shared();
    if (s.isAllowUserVerification) {
        auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
        validation.Remarks = "Update Doctor Type";
        validation.Show(ui::vbModal);
        if (!s.UserValidated) return;
    }
    db::Connection& conn = app::Connection();
    {
        // The doctors are renumbered together: a failure leaves the order as it was, not half changed.
        db::Transaction t(conn);
        for (const auto& [doctor, typeOrder] : updates)
            conn.Execute("Medicare..Medic_UpdateDoctorType " + db::Quote(IdNum) + "," + db::Quote(doctor) + "," +
                         db::Quote(typeOrder.first) + "," + db::Quote(typeOrder.second));
        t.Commit();
    }
    Updated = true;
    Unload();
}

} // namespace lookup
