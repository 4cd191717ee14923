/*
 * Shows one claim and records the day the insurer received it, in one of two columns depending on
 * whether the claim is tagged as refiled. Form_Load needs IdNum set beforehand; it fills the
 * labels, stamps the record, reads the stored dates and sizes the window. Saving reads the tag
 * again, gathers the claim's other dates for the shared received-date rule, and only then writes.
 * The stamp taken at loading is checked inside the same transaction, which ties the two steps
 * together.
 */
#include "accounts/frmPHICReceived.h"

#include "app/AuditLog.h"
#include "app/Components.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "claims/ReceivedDate.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"

namespace accounts {

namespace {
// A stored date, or nothing for null and the empty date.
std::optional<rt::DateTime> StoredDate(const rt::Value& v) {
    // Null is tested before the conversion, and two further blank dates count as nothing stored.
    // The time of day is dropped, so later comparisons are between whole days.
    if (v.IsNull()) return std::nullopt;
    const rt::DateTime d = v.ToDate();
    if (d.IsEmptyDate() || d == rt::DateTime::ZeroDate()) return std::nullopt;
    return d.DatePart();
}
} // namespace

frmPHICReceived::frmPHICReceived() : ui::Form("frmPHICReceived") {
    Caption("PHIC RECEIVED");
    Width(6480);
    Height(4005);
    Frame1.Caption(" Patient Information");
    Frame1.Move(120, 60, 6135, 2055);
    const char* captions[] = {"Name", "Hospital #", "Confinement", "Member", "Number", "Date of Claim"};
    ui::Label* caps[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    ui::Label* infos[] = {&lblPatInfo0, &lblPatInfo1, &lblPatInfo2, &lblPatInfo3, &lblPatInfo4, &lblPatInfo5};
    // Rows are 285 apart: the sixth starts at 300 + 5 * 285 = 1725 and ends at 1980, just inside
    // the frame's height of 2055. A seventh would need a taller frame.
    for (int i = 0; i < 6; ++i) {
        caps[i]->Caption(captions[i]);
        caps[i]->Move(120, 300 + i * 285, 1335, 255);
        infos[i]->Move(1560, 300 + i * 285, 4455, 255);
    }
    Frame2.Caption("PHIC Received");
    Frame2.Move(120, 2220, 6135, 705);
    Label7.Caption("Date Received");
    Label7.Move(240, 300, 1455, 255);
    dtpDateReceived.Move(1800, 240, 1695, 315);
    dtpDateReceived.Format(ui::dtpShortDate);
    Line1.Move(120, 700, 5895, 0);
    Label8.Caption("REFILED CLAIMS");
    Label8.Move(240, 780, 2000, 255);
    Label9.Caption("Re-filed Date Received");
    Label9.Move(240, 1080, 1800, 255);
    dtpRefiledDateReceived.Move(2160, 1020, 1695, 315);
    dtpRefiledDateReceived.Format(ui::dtpShortDate);
    cmdSave.Caption("Save");
    cmdSave.Move(3480, 3120, 1335, 495);
    cmdExit.Caption("&Exit");
    cmdExit.Move(4920, 3120, 1335, 495);
    cmdExit.Cancel(true);

    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdExit.Click = [this] { Unload(); };
}

void frmPHICReceived::Form_Load() {
    // Blanks the labels first, so a claim that cannot be opened shows no details of an earlier
    // one.
    ui::Label* infos[] = {&lblPatInfo0, &lblPatInfo1, &lblPatInfo2, &lblPatInfo3, &lblPatInfo4, &lblPatInfo5};
    for (ui::Label* l : infos)
        l->Caption("");
    suite::ClaimObject& claim = app::ClaimObject();
    if (claim.OpenClaim(IdNum)) {
        // The discharge date is held as text. It is reformatted when it parses, and otherwise
        // shown as written.
        std::string discharged = claim.DischargeDate;
        if (auto d = rt::DateTime::ParseText(claim.DischargeDate)) discharged = rt::Format(*d, "MM/dd/yyyy");
        lblPatInfo0.Caption(" " + claim.PatientName());
        lblPatInfo1.Caption(" " + claim.HospitalNumber);
        lblPatInfo2.Caption(" " + rt::Format(claim.AdmissionDate, "MM/dd/yyyy") + "-" + discharged);
        lblPatInfo3.Caption(" " + claim.Member.MemberName());
        lblPatInfo4.Caption(" " + claim.Member.MemberNumber);
        lblPatInfo5.Caption(" " + rt::Format(claim.ClaimDate, "MM/dd/yyyy"));
    }
    // Today is only the fallback: LoadReceivedDates, called below, replaces it where a date is
    // stored, so this has to come first.
    const rt::DateTime today = rt::DateTime::Now().DatePart();
    dtpDateReceived.Value(today);
    dtpRefiledDateReceived.Value(today);
    // The stamp before the dates: a save landing in between is taken for a change.
    stamps_.Forget();
    // The key is built from the trimmed IdNum, and cmdSave_Click builds it the same way. The two
    // must stay alike for the save to be compared with this reading.
    stamps_.Read(app::Connection(), db::StampedRecord::Received(rt::Trim(IdNum)));
    const bool refiled = LoadReceivedDates(true);
    Label8.Visible(refiled);
    Label9.Visible(refiled);
    Line1.Visible(refiled);
    dtpRefiledDateReceived.Visible(refiled);
    // The refiled controls end at 1335 within Frame2, beyond its normal height of 705. Frame and
    // window therefore both grow by 780, and the buttons move down by 720. The other branch sets
    // every size back explicitly.
    if (refiled) {
        Height(4785);
        Frame2.Height(1485);
        cmdSave.Top(3840);
        cmdExit.Top(3840);
    } else {
        Height(4005);
        Frame2.Height(705);
        cmdSave.Top(3120);
        cmdExit.Top(3120);
    }
}

// The stored dates are offered, so a save made only to look writes back what was there.
bool frmPHICReceived::LoadReceivedDates(bool fillPickers) {
    db::Recordset rs = app::Connection().Open(
        "Select TagRefiled,PHICReceived,PHICRefiledReceived from Medicare..tbMedPatient where IDNum = " +
        db::Quote(IdNum));
    // A claim without a row counts as not refiled, as does a null tag on the next line.
    if (rs.IsEOF()) return false;
    const bool refiled = !rs.Fields("TagRefiled").IsNull() && rs.Fields("TagRefiled").ToBool();
    if (fillPickers) {
        if (auto d = StoredDate(rs.Fields("PHICReceived"))) dtpDateReceived.Value(*d);
        if (auto d = StoredDate(rs.Fields("PHICRefiledReceived"))) dtpRefiledDateReceived.Value(*d);
    }
    return refiled;
}

claims::ReceivedDateFacts frmPHICReceived::ReceivedDateFacts(const rt::DateTime& date, bool refiled) {
    claims::ReceivedDateFacts facts{date, app::Shared().ServerDate, std::nullopt, std::nullopt};
    db::Recordset rs = app::Connection().Open(
        "Select AdmDate, isnull(TagTransmittal,0) TagTransmittal, TransDate, RefiledDate from "
        "Medicare..tbMedPatient where IDNum = " + db::Quote(IdNum));
    if (rs.IsEOF()) return facts;
    facts.admitted = StoredDate(rs.Fields("AdmDate"));
    // A refiled claim answers its refiling (its first transmittal when the refiling has no day); any other
    // claim its transmittal, when it is on one.
    if (refiled) facts.transmitted = StoredDate(rs.Fields("RefiledDate"));
    // A refiled claim with no refiling date falls back to TransDate whatever its transmittal tag
    // says. A claim that is not refiled uses TransDate only when the tag is set, so a date left
    // beside a tag of 0 is ignored.
    if (!facts.transmitted && (refiled || rs.Fields("TagTransmittal").ToBool()))
        facts.transmitted = StoredDate(rs.Fields("TransDate"));
    return facts;
}

void frmPHICReceived::cmdSave_Click() {
    if (!app::ValidatedWhenAsked("Save PHIC Received")) return;
    // Reads the tag afresh but leaves the pickers alone; filling them here would overwrite the
    // date the clerk is about to save.
    const bool refiled = LoadReceivedDates(false);
    // The same flag picks both the date control and, on the next line, the column, so a date
    // cannot land in the other kind's column.
    const rt::DateTime date = (refiled ? dtpRefiledDateReceived : dtpDateReceived).Value().DatePart();
    const std::string column = refiled ? "PHICRefiledReceived" : "PHICReceived";
    const std::string id = rt::Trim(IdNum);
    // The insurer cannot have received the claim in the future, before the confinement or before the
    // transmittal the date answers: the rule the batch window keeps too.
    const claims::ReceivedDateFacts facts = ReceivedDateFacts(date, refiled);
    if (const auto fault = claims::CheckReceivedDate(facts); fault != claims::ReceivedDateFault::None) {
        ui::MsgBox(claims::ReceivedDateRefusal(fault, facts), ui::vbExclamation, "Message");
        return;
    }
    try {
        db::Connection& c = app::Connection();
        // The update, the log entry and the stamp check stand or fall together. When one of them
        // throws, control leaves this block before Commit, and the handler returns without
        // reaching the confirmation below.
        db::Transaction t(c);
        c.Execute("Update Medicare..tbMedPatient set " + column + " = " + db::QuoteDate(date) +
                  " where IDNum = " + db::Quote(IdNum));
        app::InsertLog(app::EmployeeCode(),
                       "Adm#: " + id + " - Save PHIC Received " + rt::Format(date, "MM/dd/yyyy"), id);
        // Refused when another workstation saved the claim's date received since this window read it.
        stamps_.Saved(c, db::StampedRecord::Received(id));
        t.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    ui::MsgBox(std::string(refiled ? "Re-filed date received" : "Date received") + " saved: " +
                   rt::Format(date, "MM/dd/yyyy") + ".",
               ui::vbOKOnly | ui::vbInformation, "Message");
}

} // namespace accounts
