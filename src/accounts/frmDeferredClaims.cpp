/*
 * Records the date and remarks of a claim's return to the hospital. The caller must set IdNum
 * before the window loads, because every read and write uses it. Loading takes the return's stamp,
 * shows the patient and then fills in a return already on record. Saving asks for validation,
 * writes the return and its audit row, checks the stamp and commits; the window closes only when
 * all of that succeeds.
 */
#include "accounts/frmDeferredClaims.h"

#include "app/AuditLog.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"

namespace accounts {

frmDeferredClaims::frmDeferredClaims() : ui::Form("frmDeferredClaims") {
    Caption("Returned to Hopital Claims");
    Width(6360);
    Height(4440);
    Frame1.Move(120, 60, 6015, 1695);
    Label1.Caption("Patient Name:");
    Label1.Move(120, 300, 1335, 255);
    lblName.Move(1560, 300, 4335, 255);
    Label2.Caption("Admission #   :");
    Label2.Move(120, 630, 1335, 255);
    lblIDNum.Move(1560, 630, 2000, 255);
    Label3.Caption("Adm. Date     :");
    Label3.Move(120, 960, 1335, 255);
    lblAdmDate.Move(1560, 960, 2000, 255);
    Label4.Caption("Dcr. Date       :");
    Label4.Move(120, 1290, 1335, 255);
    lblDcrDate.Move(1560, 1290, 2000, 255);
    Label5.Caption("Date Returned  :");
    Label5.Move(240, 1980, 1455, 255);
    dtpRTH.Move(1800, 1920, 1695, 315);
    dtpRTH.Format(ui::dtpShortDate);
    Label6.Caption("Remarks:");
    Label6.Move(240, 2400, 1455, 255);
    txtRTHRemarks.Move(1800, 2400, 4335, 735);
    cmdSave.Caption("&Save");
    cmdSave.Move(3360, 3360, 1335, 495);
    cmdClose.Caption("&Close");
    cmdClose.Move(4800, 3360, 1335, 495);
    cmdClose.Cancel(true);

    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmDeferredClaims::Form_Load() {
    // Today is the starting date for a new return; CheckRTH below replaces it when one is already
    // tagged.
    dtpRTH.Value(rt::DateTime::Now().DatePart());
    txtRTHRemarks.Text("");
    cmdSave.Caption("&Save");
    // The return's stamp before the return: a save landing in between is taken for a change.
    stamps_.Forget();
    stamps_.Read(app::Connection(), db::StampedRecord::ReturnedToHospital(rt::Trim(IdNum)));
    LoadInfo();
    // Only the button's caption differs: a first return and a changed one are written by the same
    // UpdateRTH.
    if (CheckRTH()) cmdSave.Caption("&Update");
}

void frmDeferredClaims::LoadInfo() {
    // Blanked before the lookup, so an early return leaves empty labels and not the details of a
    // patient shown before.
    for (ui::Label* l : {&lblName, &lblIDNum, &lblAdmDate, &lblDcrDate})
        l->Caption("");
    suite::PatientComponent* patients = app::Shared().PatientObject.get();
    if (!patients) return;
    const std::string id = rt::Trim(IdNum);
    auto name = [](const suite::PatientRecord& r) {
        return rt::Trim(r.Patient.LastName) + ", " + rt::Trim(r.Patient.FirstName) + " " +
               rt::Trim(r.Patient.MiddleName);
    };
    // Every date of the window in the one form the program shows dates in, the discharge's time left off.
    auto dateText = [](const rt::DateTime& d) { return rt::Format(d, rt::kDateShown); };
    // The form of the claim number decides where to look: a numeric one is opened as an admission,
    // any other as an out-patient record.
    if (rt::IsNumeric(id)) {
        suite::PatientAdmission& a = patients->clsAdmission;
        if (!a.OpenAdmission(id)) return;
        lblName.Caption(name(a));
        if (a.AdmissionDate > rt::DateTime::ZeroDate()) lblAdmDate.Caption(dateText(a.AdmissionDate));
        const std::string discharged = app::GetConfinementPeriod(id);
        // Without a confinement period the discharge label stays blank; the admission is still
        // shown.
        if (!discharged.empty()) lblDcrDate.Caption(rt::Format(discharged, rt::kDateShown));
        lblIDNum.Caption(a.IDNumber);
    } else {
        suite::PatientOutPatient& o = patients->clsOutPatient;
        if (!o.OpenOutPatient(id)) return;
        lblName.Caption(name(o));
        lblIDNum.Caption(o.IDNumber);
        lblAdmDate.Caption(dateText(o.AdmissionDate));
        // An out-patient record shows its one date as both admission and discharge.
        lblDcrDate.Caption(dateText(o.AdmissionDate));
    }
}

bool frmDeferredClaims::CheckRTH() {
    db::Recordset rs = app::Connection().Open(
        "Select isnull(RTHDate,'')[RTHDate],isnull(RTHRemarks,'')[RTHRemarks] from Medicare..tbMedPatient where "
        "IDNum = " +
        db::Quote(rt::Trim(IdNum)) + " and isTagRTH = 1");
    // No row means the claim is not tagged as returned, so the default date and empty remarks
    // stay.
    if (rs.IsEOF()) return false;
    const rt::Value& d = rs.Fields("RTHDate");
    // The date may arrive as a date value or as text. Text that can't be parsed keeps the empty
    // date set here, and a zero date is turned into the empty date too, so the picker does not
    // show it as a real day.
    rt::DateTime date = rt::DateTime::EmptyDate();
    if (d.AsDate())
        date = *d.AsDate();
    else if (!d.IsNull())
        if (auto parsed = rt::DateTime::ParseText(d.Text())) date = *parsed;
    if (date == rt::DateTime::ZeroDate()) date = rt::DateTime::EmptyDate();
    dtpRTH.Value(date.DatePart());
    txtRTHRemarks.Text(rs.Fields("RTHRemarks").Text());
    return true;
}

bool frmDeferredClaims::UpdateRTH() {
    // Asked before the transaction opens; a refusal returns false with nothing written, and the
    // window stays open.
    if (!app::ValidatedWhenAsked("Save - Deferred Claims")) return false;
    const std::string id = rt::Trim(IdNum);
    try {
        db::Connection& c = app::Connection();
        db::Transaction t(c);
        // The return recorded (again): the claim waits to be refiled, also after an earlier refiling.
        c.Execute("Update Medicare..tbMedpatient set isTagRTH = 1, RTHWaiting = 1, RTHDate = " +
                  db::QuoteDate(dtpRTH.Value()) +
                  "," + "RTHRemarks = " + db::Quote(rt::Trim(txtRTHRemarks.Text())) + " where IDNum = " +
                  db::Quote(id));
        app::InsertLog(app::EmployeeCode(), "Adm#: " + id + " - Save - Deferred Claims", id);
        // Refused when another workstation saved the claim's return since this window read it.
        stamps_.Saved(c, db::StampedRecord::ReturnedToHospital(id));
        // The update, the audit row and the stamp check stand or fall together: an error before
        // this line skips the commit, and the clerk sees the message.
        t.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return false;
    }
    return true;
}

// Only a written tag closes the window: after a refusal the clerk still has the date and remarks typed.
void frmDeferredClaims::cmdSave_Click() {
    if (UpdateRTH()) Unload();
}

} // namespace accounts
