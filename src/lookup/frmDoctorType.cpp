#include "lookup/frmDoctorType.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/ClaimStamp.h"
#include "app/ListTable.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "claims/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"

namespace lookup {

namespace {

std::string PatientName(const suite::PatientRecord& r) {
    return " " + rt::Trim(r.Patient.LastName) + ", " + rt::Trim(r.Patient.FirstName) + " " +
           rt::Trim(r.Patient.MiddleName);
}

} // namespace

frmDoctorType::frmDoctorType() : ui::Form("frmDoctorType") {
    Caption("Update Doctor Type");
    Move(0, 0, 9480, 6360);
    StartUpPosition(2);

    Picture1.Move(120, 120, 9120, 1300);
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

    Picture2.Move(120, 1500, 9120, 3900);
    grdOrder.Move(60, 60, 9000, 3780);
    txtEntry.Visible(false);
    cmdUpdate.Caption("UPDATE");
    cmdUpdate.Move(6720, 5520, 1215, 435);
    cmdCancel.Caption("Cancel");
    cmdCancel.Move(8025, 5520, 1215, 435);
    cmdCancel.Cancel(true);

    grdOrder.EnterCell = [this] { grdOrder_EnterCell(); };
    txtEntry.KeyDown = [this](int& KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
    txtEntry.KeyPress = [this](int& KeyAscii) { txtEntry_KeyPress(KeyAscii); };
    // The order box is the grid's editor: Tab, a click elsewhere, an arrow and UPDATE take the order typed
    // as Enter does; Esc gives the typing up.
    txtEntry.CellEditorOf(&grdOrder);
    txtEntry.Committed = [this](bool&) { txtEntry_Committed(); };
    cmdUpdate.Click = [this] { cmdUpdate_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmDoctorType::Form_Load() {
    Updated = false;
    NewPlaces.clear();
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
        if (a.AdmissionDate > rt::DateTime::ZeroDate())
            txtAdmDate.Text(" " + rt::GeneralDate(a.AdmissionDate));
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
    ui::ListGrid& g = grdOrder;
    g.FixedCols(1);
    oldType_.clear();
    gridRow_.clear();
    if (GrdDoctors) {
        // The doctors on the opener's screen, in the order of its rows; cardiologists have no order number
        // and keep their rows.
        const ui::EditGrid& from = *GrdDoctors;
        g.Clear();
        g.Rows(1);
        g.Cols(8);
        for (int r = 1; r < from.Rows() && from.Cols() > 4; ++r) {
            const std::string type = Layout->TypeOfRow(r);
            const std::string code = rt::Trim(from.TextMatrix(r, 1));
            if (code.empty() || Layout->OrderOfType(type).empty()) continue;
            const int row = g.Rows();
            g.Rows(row + 1);
            g.TextMatrix(row, colDoctorID, code);
            g.TextMatrix(row, colName, from.TextMatrix(r, 2));
            g.TextMatrix(row, colAmount, from.TextMatrix(r, 3));
            g.TextMatrix(row, colMedicare, from.TextMatrix(r, 4));
            g.TextMatrix(row, colOrder, Layout->OrderOfType(type));
            oldType_.push_back(type);
            gridRow_.push_back(r);
        }
        if (g.Rows() > 1) g.Enabled(true);
        return;
    }
    auto rs = app::Connection().Open("Medicare..Medic_GetDoctorType " + db::Quote(IdNum));
    if (rs.IsEOF()) return;
    g.Enabled(true);
    g.DataSource(app::ListTable(rs));
    for (int r = 1; r < g.Rows(); ++r) {
        oldType_.push_back(Layout->TypeOfOrder(rt::Trim(g.TextMatrix(r, colOrder))));
        gridRow_.push_back(0);
    }
}

void frmDoctorType::Grid_Init() {
    ui::ListGrid& g = grdOrder;
    if (g.Rows() < 2) g.Rows(2);
    g.FormatString("^# |^Doctor ID |<Doctor Name |<Amount |<Medicare |<Order");
    g.Cols(8);
    g.FixedCols(1);
    g.TextMatrix(0, 6, "");
    g.TextMatrix(0, colRole, "Role");
    const int widths[8] = {300, 800, 2950, 1000, 1000, 800, 50, 2000};
    for (int c = 0; c < 8; ++c)
        g.ColWidth(c, widths[c]);
    for (int r = 1; r < g.Rows(); ++r) {
        g.TextMatrix(r, colNumber, " " + std::to_string(r));
        ShowRole(r);
    }
    // The role is shown, never typed.
    for (int c = 0; c < static_cast<int>(locked_.size()); ++c)
        locked_[static_cast<std::size_t>(c)] = c <= 4 || c == colRole;
}

// The role the row's order gives the doctor, and the one he had when it differs.
void frmDoctorType::ShowRole(int row) {
    ui::ListGrid& g = grdOrder;
    if (row < 1 || row >= g.Rows() || g.Cols() <= colRole) return;
    const std::string now = Layout->TypeOfOrder(rt::Trim(g.TextMatrix(row, colOrder)));
    const std::string was =
        row - 1 < static_cast<int>(oldType_.size()) ? oldType_[static_cast<std::size_t>(row - 1)] : "";
    std::string text = now.empty() ? std::string("(no role)") : RoleName(now);
    if (!was.empty() && now != was) text += ", was " + RoleName(was);
    if (rt::Trim(g.TextMatrix(row, colDoctorID)).empty()) text.clear();
    g.TextMatrix(row, colRole, text);
}

std::string frmDoctorType::TypeOfOrder(const std::string& order) {
    return app::kFourRolesLayout.TypeOfOrder(order);
}

std::string frmDoctorType::OrderOfType(const std::string& type) {
    return app::kFourRolesLayout.OrderOfType(type);
}

std::string frmDoctorType::RoleName(const std::string& type) {
    if (type.empty()) return {};
    std::string role;
    switch (type[0]) {
    case 'P':
        role = "Physician";
        break;
    case 'S':
        role = "Surgeon";
        break;
    case 'C':
        role = "Cardiologist";
        break;
    case 'A':
        role = "Anesthesiologist";
        break;
    default:
        return type;
    }
    return role + " " + (type.size() > 1 ? type.substr(1) : std::string("1"));
}

std::string frmDoctorType::TypeOfGridRow(int row) {
    return app::kFourRolesLayout.TypeOfRow(row);
}

int frmDoctorType::GridRowOfType(const std::string& type) {
    return app::kFourRolesLayout.RowOfType(type);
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

// The order typed into its cell, and the role it gives the doctor shown; the box over another column keeps
// nothing.
void frmDoctorType::txtEntry_Committed() {
    ui::ListGrid& g = grdOrder;
    if (g.Col() != colOrder || g.Row() < 1 || g.Row() >= g.Rows()) return;
    g.TextMatrix(g.Row(), colOrder, txtEntry.Text());
    ShowRole(g.Row());
}

void frmDoctorType::txtEntry_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    txtEntry.Commit();
    MoveNextColumn();
    grdOrder_EnterCell();
}

void frmDoctorType::txtEntry_KeyDown(int& KeyCode, int) {
    // Up and Down reach here with the order taken; Left and Right take it too before moving off the cell.
    if ((KeyCode == ui::vbKeyLeft || KeyCode == ui::vbKeyRight) && txtEntry.CommitPending()) txtEntry.Commit();
    const bool moved = grdOrder.MoveCellByArrow(KeyCode);
    if (!moved) return;
    KeyCode = 0;
    grdOrder_EnterCell();
}

// The listed doctors as the claim stores them: the order is written over the stored rows at once, so a
// grid that shows other doctors (typed over, cleared, added since the last save) would have the store
// renumber rows the grid no longer shows, and a close without saving would leave two doctors of one type.
bool frmDoctorType::GridAsStored() const {
    if (!GrdDoctors) return true;
    std::vector<std::string> stored, shown;
    auto rs = app::Connection().Open("Medicare..Medic_ListActualDoctor " + db::Quote(IdNum));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const std::string type = rt::UCase(rt::Trim(rs.Fields("DocType").Text()));
        const std::string code = rt::UCase(rt::Trim(rs.Fields("DoctorID").Text()));
        if (!code.empty() && !Layout->OrderOfType(type).empty()) stored.push_back(type + "|" + code);
    }
    const ui::ListGrid& g = grdOrder;
    for (int r = 1; r < g.Rows(); ++r) {
        const std::size_t k = static_cast<std::size_t>(r - 1);
        const std::string code = rt::UCase(rt::Trim(g.TextMatrix(r, colDoctorID)));
        if (!code.empty() && k < oldType_.size()) shown.push_back(oldType_[k] + "|" + code);
    }
    std::sort(stored.begin(), stored.end());
    std::sort(shown.begin(), shown.end());
    return stored == shown;
}

void frmDoctorType::cmdUpdate_Click() {
    // Every doctor needs an order of his own: an order that stands for no type, or one given twice, would
    // key two doctors' fee shares and claim-form parts alike.
    struct Update {
        std::string doctor, type, order, was;
    };
    std::vector<Update> updates;
    std::vector<Place> places;
    std::string roleChanges;
    const ui::ListGrid& g = grdOrder;
    for (int r = 1; r < g.Rows(); ++r) {
        const std::string doctor = rt::Trim(g.TextMatrix(r, colDoctorID));
        if (doctor.empty()) continue;
        const std::string order = rt::Trim(g.TextMatrix(r, colOrder));
        const std::string type = Layout->TypeOfOrder(order);
        if (type.empty()) {
            ui::MsgBox("Unable to update. Please enter an order from 1 to " + std::to_string(Layout->LastOrder()) +
                           " for " +
                           rt::Trim(g.TextMatrix(r, colName)) + " (row " + std::to_string(r) + ").",
                       ui::vbExclamation, "MESSAGE");
            return;
        }
        for (const auto& earlier : updates)
            if (earlier.order == order) {
                ui::MsgBox("Unable to update. Order " + order + " is given to more than one doctor.",
                           ui::vbExclamation, "MESSAGE");
                return;
            }
        const std::size_t k = static_cast<std::size_t>(r - 1);
        updates.push_back({doctor, type, order, k < oldType_.size() ? oldType_[k] : std::string()});
        if (k < gridRow_.size() && gridRow_[k] > 0) places.push_back({gridRow_[k], type});
        const std::string was = k < oldType_.size() ? oldType_[k] : std::string();
        if (!was.empty() && was[0] != type[0])
            roleChanges += "\n" + rt::Trim(g.TextMatrix(r, colName)) + ": " + RoleName(was) + " becomes " +
                           RoleName(type);
    }
    if (!GridAsStored()) {
        ui::MsgBox("Save the claim first, then update the order.", ui::vbExclamation, "MESSAGE");
        return;
    }
    // A doctor's role decides his fee share and the part of the claim form he signs: a change of role is
    // named before it is stored, and No (the default) leaves the order as it was.
    if (!roleChanges.empty() &&
        ui::MsgBox("These doctors change their role:" + roleChanges + "\n\nUpdate the order?",
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Update Doctor Type") != ui::vbYes)
        return;
    app::SharedState& s = app::Shared();
    if (s.isAllowUserVerification) {
        auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
        validation.Remarks = "Update Doctor Type";
        validation.Show(ui::vbModal);
        if (!s.UserValidated) return;
    }
    db::Connection& conn = app::Connection();
    try {
        // The doctors are renumbered together: a failure leaves the order as it was, not half changed. The
        // rows are the claim's: not renumbered over a save of the claim on another workstation since the
        // entry window opened it (that save may have put other doctors in them).
        db::Transaction t(conn);
        // Each line renumbers the doctor's row of the type it showed, never every row of the doctor (one
        // doctor may serve in two roles). Types that trade places go by way of a mark, so that no row
        // passes through a type another row still has.
        auto send = [&conn, this](const Update& u, const std::string& type, const std::string& was) {
            std::string call = "Medicare..Medic_UpdateDoctorType " + db::Quote(IdNum) + "," + db::Quote(u.doctor) +
                               "," + db::Quote(type) + "," + db::Quote(u.order);
            if (!was.empty()) call += "," + db::Quote(was);
            conn.Execute(call);
        };
        for (const Update& u : updates)
            send(u, u.was.empty() ? u.type : "~" + u.type, u.was);
        for (const Update& u : updates)
            if (!u.was.empty()) send(u, u.type, "~" + u.type);
        app::ClaimSaved(IdNum);
        t.Commit();
    } catch (const std::exception& e) {
        // Nothing was renumbered: the window stays with the orders typed.
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    Updated = true;
    NewPlaces = std::move(places);
    Unload();
}

} // namespace lookup
