#include "accounts/frmDenied.h"

#include "accounts/Letters.h"
#include "app/AuditLog.h"
#include "app/ClaimStamp.h"
#include "app/Shared.h"
#include "app/WindowRequests.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace accounts {

namespace {

// A stored date as the box shows it: blank for none (null or the empty date).
std::string BoxDate(const rt::Value& v) {
    if (v.IsNull()) return frmDenied::kBlankDate;
    const rt::DateTime d = v.ToDate();
    if (d.IsEmptyDate() || d == rt::DateTime::ZeroDate()) return frmDenied::kBlankDate;
    return rt::Format(d, "MM/dd/yyyy");
}

std::string TextOf(const rt::Value& v) {
    return v.IsNull() ? std::string() : v.Text();
}

bool Blank(const std::string& text) {
    return rt::Trim(text) == "/  /" || rt::Trim(text).empty();
}

} // namespace

frmDenied::frmDenied() : ui::Form("frmDenied") {
    Caption("Denied Claims");
    Width(7440);
    Height(7800);
    KeyPreview(false);
    Label1.Caption("Name");
    Label1.Move(120, 120, 1200, 255);
    lblPatInfo0.Move(1440, 120, 5760, 255);
    Label2.Caption("Adm. #");
    Label2.Move(120, 420, 1200, 255);
    lblPatInfo1.Move(1440, 420, 2400, 255);

    fraRegional.Caption("Regional Office");
    fraRegional.Move(120, 780, 7080, 1335);
    Label3.Caption("Date of Denial from Regional Office");
    Label3.Move(120, 300, 3000, 255);
    dtDenied.Move(3240, 240, 1335, 315);
    Label4.Caption("Reason of Denial");
    Label4.Move(120, 720, 1800, 255);
    txtReasonForDenial.Move(2040, 660, 4875, 555);

    fraMain.Caption("Appeal to Manila");
    fraMain.Move(120, 2220, 7080, 2175);
    Label5.Caption("Date of Appeal to Manila");
    Label5.Move(120, 300, 3000, 255);
    dtAppeal.Move(3240, 240, 1335, 315);
    Label6.Caption("Date of Approval");
    Label6.Move(120, 700, 3000, 255);
    dtApproved.Move(3240, 640, 1335, 315);
    Label7.Caption("Date Denied");
    Label7.Move(120, 1100, 3000, 255);
    dtDeniedMan.Move(3240, 1040, 1335, 315);
    Label8.Caption("Reason of Denial");
    Label8.Move(120, 1500, 1800, 255);
    txtReasonDenied.Move(2040, 1460, 4875, 555);

    fraRTH.Caption("Return to Hospital");
    fraRTH.Move(120, 4500, 7080, 1335);
    Label9.Caption("Date RTH");
    Label9.Move(120, 300, 3000, 255);
    dtRTHDate.Move(3240, 240, 1335, 315);
    Label10.Caption("Reason of RTH");
    Label10.Move(120, 720, 1800, 255);
    txtRTHRemarks.Move(2040, 660, 4875, 555);

    fraLetter.Caption("Type of Letter");
    fraLetter.Move(120, 5940, 3000, 615);
    optLetter0.Caption("RTH");
    optLetter0.Move(240, 260, 1000, 255);
    optLetter1.Caption("Denied");
    optLetter1.Move(1440, 260, 1200, 255);

    cmdSave.Caption("Save");
    cmdSave.Move(120, 6720, 1320, 495);
    Command1.Caption("Print");
    Command1.Move(1560, 6720, 1320, 495);
    cmdPrintDenied.Caption("Print Denied");
    cmdPrintDenied.Move(3000, 6720, 1320, 495);
    cmdPrintRTH.Caption("Print RTH");
    cmdPrintRTH.Move(4440, 6720, 1320, 495);
    cmdCancel.Caption("Close");
    cmdCancel.Move(5880, 6720, 1320, 495);
    cmdCancel.Cancel(true);
    // Close leaves without the dates' check: nothing is stored.
    cmdCancel.CausesValidation(false);

    dtDenied.KeyPress = [this](int& k) { DateBox_KeyPress(dtDenied, txtReasonForDenial, k); };
    dtAppeal.KeyPress = [this](int& k) { DateBox_KeyPress(dtAppeal, dtApproved, k); };
    dtApproved.KeyPress = [this](int& k) { DateBox_KeyPress(dtApproved, dtDeniedMan, k); };
    dtDeniedMan.KeyPress = [this](int& k) { DateBox_KeyPress(dtDeniedMan, txtReasonDenied, k); };
    // The date typed is checked however the box is left (Enter, Tab, a click on another box or on a button):
    // a refused date keeps the clerk in the box, so no other gesture stores or skips past it. Close leaves
    // without the check.
    for (ui::MaskEdBox* box : {&dtDenied, &dtAppeal, &dtApproved, &dtDeniedMan})
        box->Committed = [box](bool& cancel) { cancel = !ValidDate(box->Text()); };
    txtReasonForDenial.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        dtAppeal.SetFocus();
    };
    txtReasonDenied.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        if (!dtRTHDate.SetFocus()) FocusNext();
    };
    optLetter0.Click = [this] { optLetter_Click(); };
    optLetter1.Click = [this] { optLetter_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    cmdPrintDenied.Click = [this] { OpenList(false); };
    cmdPrintRTH.Click = [this] { OpenList(true); };
    cmdCancel.Click = [this] { Unload(); };
}

void frmDenied::Form_Load() {
    loading_ = true;
    statusPicked_ = false;
    lblPatInfo0.Caption(PatientName);
    lblPatInfo1.Caption(IdNum);
    ClearAll();
    LoadInfo();
    ShowReturnBoxes();
    loading_ = false;
}

void frmDenied::ClearAll() {
    for (ui::MaskEdBox* box : {&dtDenied, &dtAppeal, &dtApproved, &dtDeniedMan, &dtRTHDate}) {
        box->PromptChar(" ");
        box->Mask("##/##/####");
        box->Text("");
    }
    txtReasonForDenial.Text("");
    txtReasonDenied.Text("");
    txtRTHRemarks.Text("");
    // No status is offered before the record says what it is.
    optLetter0.Value(false);
    optLetter1.Value(false);
}

// The stored record; both options stay clear when the claim is neither denied nor returned (or has no
// record), so a save made for a date or a reason never changes the claim's status.
void frmDenied::LoadInfo() {
    // Another workstation may save this record while it is on screen: its save is told apart.
    stamps_.Forget();
    stamps_.Read(app::Connection(), db::StampedRecord::Denial(rt::Trim(lblPatInfo1.Caption())));
    db::Recordset rs =
        app::Connection().Open("Medic_DeniedInfo " + db::Quote(rt::Trim(lblPatInfo1.Caption())) + " ");
    if (rs.IsEOF()) return;
    dtDenied.Text(BoxDate(rs.Fields("DateDenied")));
    dtAppeal.Text(BoxDate(rs.Fields("DateAppealMain")));
    dtDeniedMan.Text(BoxDate(rs.Fields("DateDeniedMain")));
    dtApproved.Text(BoxDate(rs.Fields("DateApproved")));
    txtReasonForDenial.Text(TextOf(rs.Fields("ReasonDenied")));
    txtReasonDenied.Text(TextOf(rs.Fields("ReasonDeniedMain")));
    const bool denied = !rs.Fields("PaymentDenied").IsNull() && rs.Fields("PaymentDenied").ToBool();
    const bool returned = !rs.Fields("istagrth").IsNull() && rs.Fields("istagrth").ToBool();
    if (denied) optLetter1.Value(true);
    if (returned) optLetter0.Value(true);
    dtRTHDate.Text(BoxDate(rs.Fields("RTHDate")));
    txtRTHRemarks.Text(TextOf(rs.Fields("RTHRemarks")));
}

bool frmDenied::ValidDate(const std::string& text) {
    if (text == kBlankDate || Blank(text)) return true;
    auto d = rt::DateTime::ParseText(rt::Trim(text));
    if (d && d->DatePart() >= rt::DateTime::FromParts(1995, 1, 1)) return true;
    ui::MsgBox("Invalid date!", ui::vbExclamation);
    return false;
}

void frmDenied::DateBox_KeyPress(ui::MaskEdBox& box, ui::Control& next, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter checks the date as it stands, typed or not; refused, the clerk stays in the box.
    if (box.Commit()) next.SetFocus();
}

// A click of the clerk's (not the loading's) is a status chosen for this claim.
void frmDenied::optLetter_Click() {
    if (!loading_) statusPicked_ = true;
    ShowReturnBoxes();
}

// The return's date and reason are written only for a returned claim: under "Denied" (or no status) they are
// shown as stored and cannot be typed into, so nothing typed there is dropped by the save.
void frmDenied::ShowReturnBoxes() {
    const bool rth = optLetter0.Value();
    dtRTHDate.Enabled(rth);
    txtRTHRemarks.Enabled(rth);
}

std::string frmDenied::StatusWord() const {
    return optLetter0.Value() ? "RTH" : "Denied";
}

bool frmDenied::Save(const std::string& remarks) {
    if (!app::ValidatedWhenAsked(remarks)) return false;
    struct Box {
        ui::MaskEdBox* box;
        std::string date;
    };
    Box boxes[] = {{&dtDenied, {}}, {&dtAppeal, {}}, {&dtApproved, {}}, {&dtDeniedMan, {}}, {&dtRTHDate, {}}};
    for (Box& b : boxes) {
        // The return's date is read only where it is written: under "RTH".
        if (b.box == &dtRTHDate && !optLetter0.Value()) continue;
        const std::string text = b.box->Text();
        if (!ValidDate(text)) {
            b.box->SetFocus();
            return false;
        }
        b.date = Blank(text) ? "01/01/1900" : rt::Format(*rt::DateTime::ParseText(rt::Trim(text)), "MM/dd/yyyy");
    }
    const std::string id = rt::Trim(lblPatInfo1.Caption());
    const bool rth = optLetter0.Value(), denied = optLetter1.Value();
    const std::string status = !statusPicked_ ? "Record" : rth ? "RTH" : denied ? "Denied" : "Record";
    try {
        db::Connection& c = app::Connection();
        db::Transaction t(c);
        c.Execute("Medic_UpdateINFODenied " + db::Quote(id) + ", " + db::Quote(boxes[0].date) + "," +
                  db::Quote(txtReasonForDenial.Text()) + ", " + db::Quote(boxes[1].date) + ", " +
                  db::Quote(boxes[2].date) + ", " + db::Quote(boxes[3].date) + ", " +
                  db::Quote(txtReasonDenied.Text()));
        if (statusPicked_ && (rth || denied))
            // A claim newly returned waits to be refiled.
            c.Execute("Update Medicare..tbMedpatient set PaymentDenied = " + db::Quote(denied ? "1" : "0") +
                      ", RTHWaiting = case when isnull(istagrth, 0) = 0 and " + std::string(rth ? "1" : "0") +
                      " = 1 then 1 else RTHWaiting end, istagrth = " + db::Quote(rth ? "1" : "0") +
                      " where Idnum = " + db::Quote(id));
        // The return's date and reason are the clerk's whenever "RTH" is on, picked now or opened so: a
        // corrected reason of a claim already returned is kept, and its letter prints what was stored.
        if (rth)
            c.Execute("Update Medicare..tbMedpatient set  istagrth = '1', RTHDate = " + db::Quote(boxes[4].date) +
                      ",RTHRemarks = " + db::Quote(rt::Trim(txtRTHRemarks.Text())) + " where Idnum = " + db::Quote(id));
        // The charges are tagged afresh for every save of a denied claim.
        if (denied) {
            app::OthersTaggingChanged(c, id, app::EmployeeCode());
            c.Execute("Medicare..Medic_ReSlashing " + db::Quote(id) + "," + db::Quote(app::EmployeeCode()));
            // A computation that read the earlier tagging may not save over it.
            db::RecordStamps::CountUp(c, db::StampedRecord::ChargeTagging(id, app::EmployeeCode()));
        }
        // Refused when another workstation saved the record since this window read it.
        stamps_.Saved(c, db::StampedRecord::Denial(id));
        app::InsertLog(app::EmployeeCode(), "Adm#: " + id + " - Save Denial - " + status, id);
        t.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return false;
    }
    return true;
}

void frmDenied::cmdSave_Click() {
    if (Save("Save Denial - " + StatusWord())) Unload();
}

// The letter follows a saved record only: a refused validation, a refused date or a failed save prints
// nothing and marks nothing.
void frmDenied::Command1_Click() {
    // Which letter goes out is the clerk's to say: a claim with no status gets none until one is chosen.
    if (!optLetter0.Value() && !optLetter1.Value()) {
        ui::MsgBox("Please choose RTH or Denied before printing the letter.",
                   ui::vbOKOnly | ui::vbExclamation, "MESSAGE");
        optLetter0.SetFocus();
        return;
    }
    ui::SetMousePointer(ui::vbHourglass);
    const bool rth = optLetter0.Value();
    const bool saved = Save("Print Letter - " + StatusWord());
    ui::SetMousePointer(ui::vbDefault);
    if (!saved) return;
    const std::string id = rt::Trim(lblPatInfo1.Caption());
    try {
        db::Connection& c = app::Connection();
        db::Transaction t(c);
        c.Execute(std::string("Update Medicare..tbMedPatient set ") + (rth ? "isLetterPrintedRTH" : "isLetterPrinted") +
                  " = 1 where IDNum = " + db::Quote(id));
        app::InsertLog(app::EmployeeCode(), "Adm#: " + id + " - Print Letter - " + (rth ? "RTH" : "Denied"), id);
        t.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    Unload();
    ShowClaimLetter(rth ? 1 : 2, id);
}

// The lists of every denied or returned claim, by period, from the report-parameter window.
void frmDenied::OpenList(bool rth) {
    app::Shared().PrintRTHLetter = rth ? "True" : "False";
    app::ShowWindowByName("frmReport", {{"DescriptionType", 84}, {"ReportType", rth ? 8 : 6}}, [rth](ui::Form& f) {
        f.Caption(rth ? "Returned to Hospital" : "DENIED CLAIMS");
        if (ui::Control* c = f.FindControl("chkViewAll")) c->Enabled(true);
    });
}

} // namespace accounts
