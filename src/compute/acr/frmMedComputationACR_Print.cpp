// The computation window's prints: sections 3 and 4 of the claim, the statement of the patient's charges and
// the list of the insurer-covered items, each through the main report viewer. The window only prepares
// what the reports read (the totals, the patient's hospital number and room, the charges work table) and
// hands over; the viewer loads, previews and logs the report.
#include <string>

#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/acr/frmMedComputationACR.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"

namespace compute {

namespace {

void Status(const std::string& text) {
    if (ui::HasDesktop()) ui::desktop().StatusText(1, text);
}

// An amount of the insurer's totals as the report prints it: nothing for 0.
std::string TotalText(const rt::Value& field) {
    const double amount = field.IsNull() ? 0.0 : rt::CDbl(field);
    return amount == 0 ? std::string() : rt::Format(amount, "###,###,##0.00");
}

// Puts the status panel and the pointer back however the print ends: a refused statement must not leave
// the clerk with an hourglass and a stale "Gathering Data...".
struct StatusReset {
    ~StatusReset() {
        Status("");
        ui::SetMousePointer(ui::vbDefault);
    }
};

} // namespace

void frmMedComputationACR::WirePrintControls() {
    cmdPrint34.Click = [this] { cmdPrint34_Click(); };
    cmdCharges.Click = [this] { cmdCharges_Click(); };
    cmdMedItems.Click = [this] { cmdMedItems_Click(); };
}

void frmMedComputationACR::cmdPrint34_Click() {
    app::SharedState& s = app::Shared();
    if (!CaseRatesMayBeClaimed()) return; // nor printed
    // Without verification nothing is asked, so an earlier refusal elsewhere must not block this print.
    bool validated = true;
    if (s.isAllowUserVerification) {
        auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
        validation.Remarks = "IP Computation - Print Part 3 and 4";
        validation.Show(ui::vbModal);
        validated = s.UserValidated;
    }
    if (!validated) return;
    CloseAfterSave = false;

    db::Connection& c = app::Connection();
    std::string deduction, professionalFee;
    {
        db::Recordset rs = c.Open("Medic_GetDeductionAndPF " + db::Quote(IdNum()));
        if (!rs.IsEOF()) {
            deduction = TotalText(rs.Fields("TotalMedicare"));
            professionalFee = TotalText(rs.Fields("TotalPF"));
        }
    }
    std::string hospNum, roomID;
    {
        db::Recordset rs = c.Open("select HospNum, RoomID from patient_data..tbpatient where Idnum = " +
                                  db::Quote(rt::Trim(lblPatInfo(3).Caption())));
        if (!rs.IsEOF()) {
            hospNum = rs.Fields("HospNum").Text();
            roomID = rs.Fields("RoomID").Text();
        }
    }

    auto& view = ui::Forms::Get<print::frmView>();
    view.PatientName = lblPatInfo(0).Caption();
    view.TotalDeduction = deduction;
    view.TotalPF = professionalFee;
    view.WhatReport = 2;
    view.UserID = app::EmployeeCode();
    view.IdNum = IdNum();
    view.HospNum = hospNum;
    view.RoomID = roomID;
    view.Show(ui::vbModal);
}

void frmMedComputationACR::cmdCharges_Click() {
    StatusReset reset;
    ui::SetMousePointer(ui::vbHourglass);
    Status("Gathering Data...");
    db::Connection& c = app::Connection();
    const std::string args = db::Quote(IdNum()) + "," + db::Quote(app::EmployeeCode());
    c.Execute("Medic_ChargesClearTable " + args);
    // The bill lines are where the admission number says: an out-patient computed here (the
    // emergency-room case) has them in the out-patient bill.
    if (app::KindOfAdmission(rt::Trim(IdNum())) == app::AdmissionKind::InPatient)
        c.Execute("Medic_ChargesPatient " + args);
    else
        c.Execute("Medic_ChargesPatientOP " + args);

    Status("Generating Report");
    auto& view = ui::Forms::Get<print::frmView>();
    view.WhatReport = 1;
    view.IdNum = IdNum();
    view.UserID = app::EmployeeCode();
    view.Show(ui::vbModal);
}

void frmMedComputationACR::cmdMedItems_Click() {
    StatusReset reset;
    Status("Generating Report");
    auto& view = ui::Forms::Get<print::frmView>();
    view.WhatReport = 66;
    view.UserID = app::EmployeeCode();
    view.IdNum = IdNum();
    view.PatientName = lblPatInfo(0).Caption();
    view.Show(ui::vbModal);
}

} // namespace compute
