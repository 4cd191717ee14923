/*
 * Edits the narrative texts of one admission's Claim Form 4 and stores them as a single row.
 * Prepare hands in the connection and the admission before the window loads; Form_Load then shows
 * the patient and reads the stored texts. The kEntries table drives the layout, the reading and
 * the saving alike. dirty_ tells whether there is something to save, and filling_ keeps texts set
 * by the code from counting as edits. A stamp taken before reading is checked again inside the
 * transaction of Save.
 */
#include "suite/frmCF4Entry.h"

#include <exception>

#include "claims/AdmissionNumber.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"

namespace suite {

namespace {

// The entries of the form: each box with its caption, its column and the longest text it takes. The chief
// complaint is one line; the others are paragraphs.
struct EntryBox {
    // Pointers to members rather than to controls, so one constant table serves every window; each
    // use applies them to its own form with this->*.
    ui::Label frmCF4Entry::*label;
    ui::TextBox frmCF4Entry::*box;
    const char* caption;
    const char* column;
    int maxLength;
};
// The order of the rows is the order on the screen. A column added here must also be added to
// kStoredRow, because ReadEntries looks up every column in that row.
constexpr EntryBox kEntries[] = {
    {&frmCF4Entry::lblChiefComplaint, &frmCF4Entry::txtChiefComplaint, "Chief complaint:", "ChiefComplaint", 250},
    {&frmCF4Entry::lblPresentIllness, &frmCF4Entry::txtPresentIllness, "History of present illness:",
     "PresentIllness", 2000},
    {&frmCF4Entry::lblPastHistory, &frmCF4Entry::txtPastHistory, "Pertinent past medical history:", "PastHistory",
     2000},
    {&frmCF4Entry::lblSignsSymptoms, &frmCF4Entry::txtSignsSymptoms, "Pertinent signs and symptoms on admission:",
     "SignsSymptoms", 2000},
    {&frmCF4Entry::lblPhysicalExam, &frmCF4Entry::txtPhysicalExam, "Physical examination on admission:",
     "PhysicalExam", 2000},
    {&frmCF4Entry::lblCourseInTheWard, &frmCF4Entry::txtCourseInTheWard, "Course in the ward:", "CourseInTheWard",
     4000},
};

// The zero date stands for "none", as for a patient not yet discharged, and shows as an empty box.
std::string DateText(const rt::DateTime& d) {
    return d == rt::DateTime::ZeroDate() ? std::string() : rt::Format(d, "MM/dd/yyyy hh:nn AM/PM");
}

} // namespace

frmCF4Entry::frmCF4Entry() : ui::Form("frmCF4Entry") {
    Caption("CF4 Entries");
    Width(11400);
    Height(9720);
    StartUpPosition(2);
    EscCloses(true); // Esc asks about unsaved entries, as the close box does

    fraAdmission.Caption("Admission");
    fraAdmission.Move(120, 60, 11040, 1080);
    struct Shown {
        ui::Label& label;
        const char* caption;
        ui::TextBox& box;
        int left, top, labelWidth, boxWidth;
    };
    // The second column starts clear of the first one's boxes.
    for (const Shown& s : {Shown{lblIdNum, "Admission No.:", txtIdNum, 240, 270, 1200, 1800},
                           Shown{lblPatient, "Patient:", txtPatient, 4200, 270, 840, 5880},
                           Shown{lblAdmitted, "Admitted:", txtAdmitted, 240, 630, 1200, 2400},
                           Shown{lblDischarged, "Discharged:", txtDischarged, 4200, 630, 1080, 2400}}) {
        s.label.Caption(s.caption);
        s.label.Move(s.left, s.top + 45, s.labelWidth, 255);
        s.box.Move(s.left + s.labelWidth, s.top, s.boxWidth, 315);
        s.box.Locked(true);
        s.box.TabStop(false);
    }

    fraEntries.Caption("Claim Form 4");
    fraEntries.Move(120, 1200, 11040, 7200);
    int top = 270;
    for (const EntryBox& e : kEntries) {
        ui::Label& label = this->*e.label;
        ui::TextBox& box = this->*e.box;
        // The length decides the kind of box: 250 gives a single line, 2000 or 4000 a paragraph.
        const bool paragraph = e.maxLength > 250;
        label.Caption(e.caption);
        label.Move(240, top, 10560, 255);
        box.Move(240, top + 255, 10560, paragraph ? 795 : 315);
        box.MultiLine(paragraph);
        box.MaxLength(e.maxLength);
        box.Change = [this] { Edited(); };
        // Label, box and gap: the first entry moves top from 270 to 930, and each paragraph adds
        // 1140. After all six, top is 6630 and the last box ends at 6540, inside the frame's 7200.
        // Another paragraph would end at 7680, so the frame and the window would have to grow.
        top += 255 + (paragraph ? 795 : 315) + 90;
    }

    lblSaved.Move(120, 8550, 7800, 255);
    cmdSave.Caption("&Save");
    cmdSave.Move(8640, 8490, 1200, 405);
    cmdClose.Caption("&Close");
    cmdClose.Move(9960, 8490, 1200, 405);
    cmdSave.Click = [this] { Save(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmCF4Entry::Prepare(std::shared_ptr<db::Connection> connection, std::string idNum, std::string stationID,
                          std::string employeeCode, std::string title) {
    conn_ = std::move(connection);
    idNum_ = rt::Trim(idNum);
    stationID_ = std::move(stationID);
    employeeCode_ = std::move(employeeCode);
    title_ = std::move(title);
}

// Centres the window first, so that a reused one does not start from its old position, then shifts
// it: place 2 moves it 960 twips right and down.
void frmCF4Entry::Cascade(int place) {
    constexpr int kStep = 480; // twips: a title bar's height
    StartUpPosition(0);
    CenterOnScreen();
    Move(Left() + place * kStep, Top() + place * kStep);
}

void frmCF4Entry::Form_Load() {
    Caption(title_.empty() ? "CF4 Entries - " + idNum_ : title_);
    filling_ = true;
    // Both reads must succeed. A window left open with empty boxes after a failed read could be
    // saved over the stored texts, since Save replaces the whole row.
    try {
        ReadAdmission();
        ReadEntries();
    } catch (const std::exception& e) {
        filling_ = false;
        ui::MsgBox(std::string("The Claim Form 4 entries cannot be opened: ") + e.what(), ui::vbCritical, Caption());
        Unload();
        return;
    }
    filling_ = false;
    dirty_ = false;
    cmdSave.Enabled(false);
}

void frmCF4Entry::ReadAdmission() {
    txtIdNum.Text(idNum_);
    PatientComponent patients;
    patients.OpenConnection(conn_ ? conn_->ConnectionString() : std::string());
    // Points at the record the two kinds share, so the lines below need not know which was found.
    // In-patient admissions are tried before out-patient registrations.
    PatientRecord* found = nullptr;
    if (patients.clsAdmission.OpenAdmission(idNum_))
        found = &patients.clsAdmission;
    else if (patients.clsOutPatient.OpenOutPatient(idNum_))
        found = &patients.clsOutPatient;
    if (!found && claims::IsDirectFilerNumber(rt::Trim(idNum_)) && conn_) {
        // A direct filer has no admission of the hospital's: the claim holds the patient and the dates.
        db::Recordset rs = conn_->Open("Select LastName, FirstName, MiddleName, AdmDate, DcrDate from "
                                       "Medicare..tbMedPatient where IDNum = " + db::Quote(rt::Trim(idNum_)));
        if (!rs.IsEOF()) {
            txtPatient.Text(FullName(rs.Fields("LastName").Text(), rs.Fields("FirstName").Text(),
                                     rs.Fields("MiddleName").Text()));
            // Looks at the day part alone, so an empty date that carries a time of day also shows
            // as blank.
            auto when = [&](const char* column) {
                if (rs.Fields(column).IsNull()) return std::string();
                const rt::DateTime d = rs.Fields(column).ToDate();
                return d.DatePart().IsEmptyDate() ? std::string() : DateText(d);
            };
            txtAdmitted.Text(when("AdmDate"));
            txtDischarged.Text(when("DcrDate"));
            return;
        }
    }
    // Only the heading is affected: the entries are still read, and can be saved, under this
    // number.
    if (!found) {
        txtPatient.Text("(no admission on file under this number)");
        return;
    }
    const PatientPerson& p = found->Patient;
    txtPatient.Text(FullName(p.LastName, p.FirstName, p.MiddleName));
    txtAdmitted.Text(DateText(found->AdmissionDate));
    txtDischarged.Text(DateText(found->DischargeDate));
}

namespace {
// Ends in an open comparison; ReadEntries adds the quoted number.
const char* const kStoredRow = "Select ChiefComplaint, PresentIllness, PastHistory, SignsSymptoms, PhysicalExam, "
                               "CourseInTheWard, UserID, DateUpdated from Patient_Data..tbPatientCF4 where IDNum = ";
} // namespace

void frmCF4Entry::ReadEntries() {
    if (!conn_) throw db::Error("There is no connection to the database.", {});
    // The stamp before the row: a save landing in between is taken for a change.
    stamps_.Read(*conn_, db::StampedRecord::Form4(idNum_));
    db::Recordset rs = conn_->Open(kStoredRow + db::Quote(idNum_));
    // Every box is set even when there is no row, so no text from before stays on the screen.
    for (const EntryBox& e : kEntries)
        (this->*e.box).Text(rs.IsEOF() ? std::string() : rs.Fields(e.column).Text());
    if (rs.IsEOF())
        lblSaved.Caption("No entries saved yet.");
    else
        lblSaved.Caption("Last saved by " + rt::Trim(rs.Fields("UserID").Text()) + " on " +
                         rt::Format(rs.Fields("DateUpdated"), "MM/dd/yyyy hh:nn AM/PM") + ".");
}

// Runs on every change of an entry box, including those the code makes while loading, rereading or
// unloading; those must not mark the form as edited.
void frmCF4Entry::Edited() {
    if (filling_ || !IsLoaded()) return;
    dirty_ = true;
    cmdSave.Enabled(true);
}

// True only when the texts are committed; Form_QueryUnload relies on this to decide whether the
// window may close.
bool frmCF4Entry::Save() {
    if (idNum_.empty() || !conn_) return false;
    // Columns and values grow together in one loop, so each text stays matched to its column.
    std::string columns = "IDNum", values = db::Quote(idNum_);
    for (const EntryBox& e : kEntries) {
        columns += std::string(", ") + e.column;
        values += ", " + db::Quote(rt::Trim((this->*e.box).Text()));
    }
    try {
        // The row is replaced by a delete and an insert. The transaction keeps them together;
        // without it a failed insert would lose the texts stored before.
        db::Transaction save(*conn_);
        conn_->Execute("Delete from Patient_Data..tbPatientCF4 where IDNum = " + db::Quote(idNum_));
        conn_->Execute("Insert into Patient_Data..tbPatientCF4 (" + columns +
                       ", StationID, UserID, DateUpdated) values (" + values + ", " + db::Quote(stationID_) + ", " +
                       db::Quote(employeeCode_) + ", getdate())");
        // Refused when another workstation saved the entries since this window read them.
        stamps_.Saved(*conn_, db::StampedRecord::Form4(idNum_));
        // The commit follows the stamp check, so a refused save throws before anything becomes
        // final.
        save.Commit();
    } catch (const db::ChangedElsewhere& e) {
        ui::MsgBox(e.what(), ui::vbExclamation, Caption());
        return false;
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("The Claim Form 4 entries were not saved: ") + e.what(), ui::vbCritical, Caption());
        return false;
    }
    // A refused or failed save has returned earlier with dirty_ still set, so the typed texts stay
    // in the boxes and closing asks again.
    dirty_ = false;
    cmdSave.Enabled(false);
    filling_ = true;
    // Also takes a new stamp, against which the next save is checked. filling_ is set around it
    // because refilling the boxes raises Change.
    ReadEntries(); // what was stored, as a reopening shows it
    filling_ = false;
    return true;
}

void frmCF4Entry::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (!dirty_) return;
    switch (ui::MsgBox("Save the Claim Form 4 entries of " + idNum_ + " before closing?",
                       ui::vbYesNoCancel | ui::vbQuestion, Caption())) {
    case ui::vbYes:
        // When the save fails the window stays open; closing would throw away the typed texts.
        if (!Save()) Cancel = 1;
        break;
    case ui::vbNo:
        break;
    // The Cancel answer, or any other, keeps the window open with its edits.
    default:
        Cancel = 1;
        break;
    }
}

// filling_ stays set after the unload until the next Form_Load clears it, so a closed window can
// be used again for another admission.
void frmCF4Entry::Form_Unload(int& /*Cancel*/) {
    // The boxes go back to their design text as the window unloads: that is no edit.
    filling_ = true;
    dirty_ = false;
}

} // namespace suite
