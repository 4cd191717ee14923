/*
 * Lists doctors as the search text changes, loads the one that is double-clicked, and writes his
 * accreditation number and validity period back together with a log row in one transaction. Save
 * is enabled when a doctor's details have been loaded and disabled again by a new search. Stamps
 * taken at loading are checked at saving, so that a change made on another workstation in between
 * refuses the save. A successful save and Cancel both clear the details and load the list again
 * without a search text.
 */
#include "admin/frmBuildFilePHICDoc.h"

#include "app/Shared.h"
#include "lookup/GridRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"

namespace admin {

namespace {

// The validity dates are kept as text, month first, whatever the workstation's own date order: the
// readers of the doctors' file (Claim Form 1's check, the computation's reminder) read them month first.
std::string DateText(const rt::DateTime& d) {
    return rt::Format(d, "MM/dd/yyyy");
}

} // namespace

frmBuildFilePHICDoc::frmBuildFilePHICDoc() : ui::Form("frmBuildFilePHICDoc") {
    Caption("Doctor's Philhealth Accreditation Build File");
    Move(0, 0, 10800, 8400);
    StartUpPosition(2);
    fraList.Caption("List of Doctors");
    fraList.Move(120, 60, 10455, 4800);
    txtSearch.Move(120, 300, 6000, 315);
    cmdsearch(0).Caption("Search");
    cmdsearch(0).Move(6240, 270, 1100, 375);
    chkByCode.Caption("By Code");
    chkByCode.Move(7500, 330, 1200, 255);
    flxDocList.Move(120, 780, 10215, 3900);
    flxDocList.SelectionMode(1);
    fraInfo.Caption("Doctor's Information");
    fraInfo.Move(120, 4920, 5055, 1500);
    lblName.Move(120, 300, 4800, 255);
    lblSpecialization.Move(120, 660, 4800, 255);
    lblCode.Move(120, 1020, 1500, 255);
    fraAccreditation.Caption("Philhealth Accreditation Details");
    fraAccreditation.Move(5280, 4920, 5295, 1500);
    lblAccreditation.Caption("Accreditation No. :");
    lblAccreditation.Move(120, 345, 1500, 255);
    mskbPhicAccreNum.Move(1680, 300, 2200, 315);
    lblValidation.Caption("Validation Date :");
    lblValidation.Move(120, 825, 1500, 255);
    dpPHICValidStart.Move(1680, 780, 1500, 315);
    // The pickers must accept the empty date, because ClearDoctorDetails and LoadDoctorInfo use it
    // to show that no date is set.
    dpPHICValidStart.MinDate(rt::DateTime::EmptyDate());
    lblTo.Caption("to");
    lblTo.Move(3240, 825, 300, 255);
    dpPHICValidEnd.Move(3600, 780, 1500, 315);
    dpPHICValidEnd.MinDate(rt::DateTime::EmptyDate());
    lblNote.Caption("Note:");
    lblNote.Move(120, 6600, 600, 255);
    lblNote2.Caption("To update other details, please contact IT Personnel.");
    lblNote2.Move(720, 6600, 5000, 255);
    cmdSave.Caption("Save");
    cmdSave.Move(7800, 7200, 1275, 420);
    cmdCancel.Caption("&Cancel");
    cmdCancel.Move(9240, 7200, 1275, 420);

    // Each change of the text queries the list at once. The "By Code" box has no handler here, so
    // ticking it takes effect with the next keystroke or a click on Search.
    txtSearch.Change = [this] { Search(); };
    txtSearch.KeyPress = [](int& k) {
        if (k > 0) k = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(k)));
    };
    cmdsearch(0).Click = [this] { Search(); };
    flxDocList.DblClick = [this] { flxDocList_DblClick(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmBuildFilePHICDoc::Form_Load() {
    // The first list is loaded before anything is typed; ClearDoctorDetails then leaves Save
    // disabled until a doctor is picked.
    Search();
    InitDoctorGrid();
    ClearDoctorDetails();
    cmdsearch(0).Enabled(true);
}

void frmBuildFilePHICDoc::Search() {
    LoadDoctorList(rt::Trim(txtSearch.Text()), chkByCode.Value() == ui::vbChecked ? "Code" : "Name");
    // The details on screen belong to the doctor picked before: he must be picked again to be saved.
    cmdSave.Enabled(false);
}

// Column 0 gets width 0 and is hidden. The doctor's code stands in column 1, where
// flxDocList_DblClick reads it.
void frmBuildFilePHICDoc::InitDoctorGrid() {
    flxDocList.Cols(6);
    const int widths[] = {0, 800, 3300, 1800, 1800, 2500};
    for (int c = 0; c < 6; ++c)
        flxDocList.ColWidth(c, widths[c]);
}

void frmBuildFilePHICDoc::LoadDoctorList(const std::string& search, const std::string& mode) {
    auto rs =
        app::Connection().Open("Medicare..Medic_LoadDoctors " + db::Quote(search) + ", " + db::Quote(mode));
    if (rs.IsEOF()) {
        flxDocList.Clear();
        return;
    }
    InitDoctorGrid();
    lookup::BindRows(flxDocList, rs);
    // The columns are set a second time so that their number and widths hold whatever the binding
    // did to them.
    InitDoctorGrid();
}

void frmBuildFilePHICDoc::flxDocList_DblClick() {
    const int r = flxDocList.Row();
    // Row 0 holds the headings, and a grid with fewer than two columns has no code column to read.
    // A blank code, as in a cleared list, also ends the double-click without a question.
    if (r < 1 || r >= flxDocList.Rows() || flxDocList.Cols() < 2) return;
    const std::string code = rt::Trim(flxDocList.TextMatrix(r, 1));
    if (code.empty()) return;
    if (ui::MsgBox("Do you want to update this Term/Condition?", ui::vbYesNo | ui::vbQuestion, "Message") !=
        ui::vbYes)
        return;
    LoadDoctorInfo(code);
}

void frmBuildFilePHICDoc::LoadDoctorInfo(const std::string& code) {
    // Another workstation may change this doctor's accreditation while it is on screen: its save is told apart.
    stamps_.Forget();
    // The stamp is read before the record. If another workstation saves between the two reads, the
    // stamp is the older one and the save is refused; in the reverse order the new stamp would
    // cover old data, and the other change would be overwritten unnoticed.
    stamps_.Read(app::Connection(), db::StampedRecord::DoctorAccreditation(code));
    auto rs = app::Connection().Open("Medicare..Medic_LoadDoctorsInfo " + db::Quote(code));
    if (rs.IsEOF()) return;
    mskbPhicAccreNum.Text(rs.Fields("PHICNum").Text());
    // A null date in the database becomes the empty date, which cmdSave_Click refuses, so a doctor
    // without a period can be shown but not saved until both dates are filled in.
    auto date = [&](const char* column) {
        const rt::Value& v = rs.Fields(column);
        return v.IsNull() ? rt::DateTime::EmptyDate() : v.ToDate();
    };
    dpPHICValidEnd.Value(date("PHICValidTo"));
    dpPHICValidStart.Value(date("PHICValidFrom"));
    lblName.Caption(rs.Fields("DocName").Text());
    lblSpecialization.Caption(rs.Fields("Specialization").Text());
    lblCode.Caption(rs.Fields("code").Text());
    cmdSave.Enabled(true);
}

void frmBuildFilePHICDoc::ClearDoctorDetails() {
    lblName.Caption("");
    lblCode.Caption("");
    lblSpecialization.Caption("");
    mskbPhicAccreNum.Text("");
    dpPHICValidStart.Value(rt::DateTime::EmptyDate());
    dpPHICValidEnd.Value(rt::DateTime::EmptyDate());
    txtSearch.Text("");
    // Though hidden, this label carries the doctor's code from LoadDoctorInfo to cmdSave_Click.
    // Emptying its caption above therefore also drops the choice of doctor.
    lblCode.Visible(false);
    cmdSave.Enabled(false);
}

void frmBuildFilePHICDoc::cmdSave_Click() {
    const std::string number = rt::Trim(mskbPhicAccreNum.Text());
    // The length is counted in characters after trimming, and both limits are included: 12 and 14
    // characters pass, 11 and 15 are refused.
    const auto length = rt::utf8::Length(number);
    if (length > 14 || length < 12) {
        ui::MsgBox("Invalid PHIC Accreditation Number! Please verify.", ui::vbOKOnly);
        return;
    }
    // Both dates must be set. The start may equal the end, which gives a period of one day.
    const rt::DateTime start = dpPHICValidStart.Value();
    const rt::DateTime end = dpPHICValidEnd.Value();
    if (start.IsEmptyDate() || end.IsEmptyDate()) {
        ui::MsgBox("Invalid Philhealth Validation Date! Please verify.", ui::vbOKOnly);
        return;
    }
    // A period that ends before it starts covers no day: every confinement would fall outside it.
    if (start > end) {
        ui::MsgBox("Invalid Philhealth Validation Date! The start of the validity is later than its end.",
                   ui::vbOKOnly);
        return;
    }
    const std::string code = rt::Trim(lblCode.Caption());
    // Stays false when Save finds no such doctor. That case and both exceptions return before the
    // details are cleared, so the clerk keeps what he typed.
    bool saved = false;
    try {
        saved = Save(code, number, DateText(start), DateText(end));
    } catch (const db::ChangedElsewhere& e) {
        // What was typed stays on screen.
        ui::MsgBox(e.what(), ui::vbExclamation);
        return;
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    if (!saved) {
        ui::MsgBox("The doctor " + code + " is no longer in the doctors' file. Nothing was saved.",
                   ui::vbExclamation);
        return;
    }
    ui::MsgBox("Successfully Updated!", ui::vbOKOnly);
    // Clearing also disables Save, so a second click cannot store the same details again; a doctor
    // has to be picked first.
    ClearDoctorDetails();
    LoadDoctorList("", "");
    txtSearch.SetFocus();
}

bool frmBuildFilePHICDoc::Save(const std::string& code, const std::string& number, const std::string& from,
                               const std::string& to) {
    db::Connection& c = app::Connection();
    db::Transaction t(c);
    // An update that matches no row raises no error in SQL, so this lookup is what tells a missing
    // doctor from a successful save. An empty code is caught first and sends no query.
    if (code.empty() ||
        c.Open("Select DoctorID from build_file..tbcodoctor WHERE Doctorid = " + db::Quote(code)).IsEOF())
        return false;
    // The same number goes into two columns, philhealthnum and PMCC; writing only one of them
    // would let the two drift apart.
    c.Execute("Update build_file..tbcodoctor set PHICValidFrom = " + db::Quote(from) +
              ", PHICExpireDate = " + db::Quote(to) + ", philhealthnum =  " + db::Quote(number) + " " +
              " , PMCC =  " + db::Quote(number) + " WHERE Doctorid = " + db::Quote(code));
    // The server joins the remark from separately quoted pieces. For code 123 it begins "Dr. 123;
    // Validation Date 01/01/2024 - 12/31/2024; AccrNo. " and ends with the number.
    c.Execute("Insert Into Medicare..tbmedLogs_BuildfileDoctors  (UserID,Remarks,TransDate)  Values (" +
              db::Quote(app::EmployeeCode()) + ",  'Dr. ' + " + db::Quote(code) +
              " + '; Validation Date ' + " + db::Quote(from) + " + ' - ' + " + db::Quote(to) +
              " + '; AccrNo. ' + " + db::Quote(number) + ", getDate())");
    // Refused when another workstation saved the accreditation since this window read it.
    stamps_.Saved(c, db::StampedRecord::DoctorAccreditation(code));
    // Reached only when the update, the log row and the stamp check have all gone through; a
    // refusal by the stamps leaves the method before anything is committed.
    t.Commit();
    return true;
}

// Typed changes are dropped without a question, and the list is asked for again with an empty
// search text.
void frmBuildFilePHICDoc::cmdCancel_Click() {
    ClearDoctorDetails();
    LoadDoctorList("", "");
    txtSearch.SetFocus();
}

} // namespace admin
