#include "compute/tagging/frmRecompute.h"

#include "app/AuditLog.h"
#include "app/ClaimStamp.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Text.h"

namespace compute::tagging {

frmRecompute::frmRecompute() : ui::Form("frmRecompute") {
    Caption("Recompute Patient");
    Width(6000);
    Height(4560);
    Frame1.Move(120, 60, 5640, 855);
    Label1.Caption("Enter Admission Number");
    Label1.Move(120, 360, 2055, 255);
    txtIdnum.Move(2280, 300, 3195, 315);
    Frame2.Caption("Patient Info");
    Frame2.Move(120, 960, 5640, 2295);
    const int top = 360, step = 480;
    Label2.Caption("Idnum");
    Label2.Move(120, top + 60, 1335, 255);
    txtAdmissionNum.Move(1560, top, 3915, 315);
    Label3.Caption("Last Name");
    Label3.Move(120, top + step + 60, 1335, 255);
    txtLastName.Move(1560, top + step, 3915, 315);
    Label4.Caption("Middle Name");
    Label4.Move(120, top + 2 * step + 60, 1335, 255);
    txtMiddleName.Move(1560, top + 2 * step, 3915, 315);
    Label5.Caption("First Name");
    Label5.Move(120, top + 3 * step + 60, 1335, 255);
    txtFirstName.Move(1560, top + 3 * step, 3915, 315);
    cmdSearch.Caption("&Search");
    cmdSearch.Move(1560, 3420, 1335, 495);
    cmdProcess.Caption("&Process");
    cmdProcess.Move(3000, 3420, 1335, 495);
    cmdClose.Caption("&Close");
    cmdClose.Move(4440, 3420, 1335, 495);
    cmdClose.Cancel(true);

    txtIdnum.KeyPress = [this](int& keyAscii) { txtIdnum_KeyPress(keyAscii); };
    txtIdnum.Change = [this] { txtIdnum_Change(); };
    cmdSearch.Click = [this] { Search(); };
    cmdProcess.Click = [this] { cmdProcess_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmRecompute::Form_Load() {
    for (ui::TextBox* box : {&txtIdnum, &txtAdmissionNum, &txtLastName, &txtMiddleName, &txtFirstName})
        box->Text("");
    for (ui::TextBox* box : {&txtAdmissionNum, &txtLastName, &txtMiddleName, &txtFirstName})
        box->Enabled(false);
    cmdProcess.Enabled(!txtIdnum.Text().empty());
}

// A search shows only what it found: a number that finds nothing leaves no earlier patient to re-tag.
void frmRecompute::Search() {
    ClearFound();
    db::Recordset rs =
        app::Connection().Open("Medicare..Medic_SearchRecomputePatient " + db::Quote(txtIdnum.Text()));
    auto text = [&rs](const char* field) {
        const rt::Value& v = rs.Fields(field);
        return v.IsNull() ? std::string() : v.Text();
    };
    for (; !rs.IsEOF(); rs.MoveNext()) {
        txtAdmissionNum.Text(text("IdNum"));
        txtLastName.Text(text("LastName"));
        txtMiddleName.Text(text("MiddleName"));
        txtFirstName.Text(text("FirstName"));
    }
}

void frmRecompute::ClearFound() {
    for (ui::TextBox* box : {&txtAdmissionNum, &txtLastName, &txtMiddleName, &txtFirstName})
        box->Text("");
}

// Another number typed is not the patient found before: Process waits for its search.
void frmRecompute::txtIdnum_Change() {
    ClearFound();
}

void frmRecompute::txtIdnum_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    Search();
    cmdProcess.Enabled(true);
}

// Only the admission the search shows is re-tagged, after the clerk confirms it and the supervisor (where
// the hospital asks for one) allows it; the audit row goes with the re-tagging it records.
void frmRecompute::cmdProcess_Click() {
    const std::string found = rt::Trim(txtAdmissionNum.Text());
    if (rt::Trim(txtIdnum.Text()).empty() || found.empty()) {
        ui::MsgBox("Please Enter Valid Admission number...!", ui::vbOKOnly | ui::vbCritical, "Message");
        txtIdnum.SetFocus();
        return;
    }
    const std::string name = rt::Trim(txtLastName.Text()) + ", " + rt::Trim(txtFirstName.Text()) + " " +
                             rt::Trim(txtMiddleName.Text());
    if (ui::MsgBox("Recompute the slashing of Adm# " + found + " (" + rt::Trim(name) +
                       ")? The items will be tagged again in your name.",
                   ui::vbYesNo | ui::vbQuestion, "Message") != ui::vbYes)
        return;
    if (!app::ValidatedWhenAsked("Recompute Patient")) return;
    try {
        db::Connection& c = app::Connection();
        db::Transaction transaction(c);
        app::OthersTaggingChanged(c, found, app::EmployeeCode());
        c.Execute("Medicare..Medic_ReSlashing " + db::Quote(found) + "," + db::Quote(app::EmployeeCode()));
        // The claim's tagging is made afresh: a window that read the earlier one may not save over it.
        db::RecordStamps::CountUp(c, db::StampedRecord::ChargeTagging(found, app::EmployeeCode()));
        app::InsertLog(app::EmployeeCode(), "Adm#: " + found + " - Recompute Patient", found);
        transaction.Commit();
    } catch (const db::Error& e) {
        // Nothing was re-tagged: the clerk may try again.
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    // Information, not the stop sign: the clerk must not take a done re-tagging for a failure.
    ui::MsgBox("Successfully Recompute...!", ui::vbOKOnly | ui::vbInformation, "Message");
    Unload();
}

} // namespace compute::tagging
