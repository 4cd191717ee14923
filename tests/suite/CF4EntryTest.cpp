// The suite's Claim Form 4 entry: the window clsCF4 opens beside its caller for one admission, what it saves
// for that admission, and the question about entries not saved.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/RecordStamp.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "suite/frmCF4Entry.h"
#include "platform/ui/ScriptedDesktop.h"
#include "support/DemoDatabase.h"

namespace {

class CF4Entry : public ::testing::Test {
protected:
    ~CF4Entry() override { ui::Forms::Reset(); }

    // The entry window of the admission, as a caller opens it.
    suite::frmCF4Entry& Open(const std::string& idNum, const std::string& title = "") {
        std::unique_ptr<suite::clsCF4> cf4 = user->ORVANEClasses().clsCF4();
        cf4->IdNum = idNum;
        cf4->StationID = "PHIC";
        cf4->Title = title;
        cf4->EmployeeCode = user->EmployeeCode();
        cf4->nonmodal = true;
        cf4->showEntry();
        return *Window(idNum);
    }
    static suite::frmCF4Entry* Window(const std::string& idNum) {
        for (suite::frmCF4Entry* w : ui::Forms::All<suite::frmCF4Entry>())
            if (w->IsLoaded() && w->IdNum() == idNum) return w;
        return nullptr;
    }
    std::string Stored(const std::string& idNum, const std::string& column) {
        db::Recordset rs = conn->Open("Select " + column + " from Patient_Data..tbPatientCF4 where IDNum = '" +
                                      idNum + "'");
        return rs.IsEOF() ? "(none)" : rs.Fields(0).Text();
    }
    int Rows() { return static_cast<int>(conn->Open("Select IDNum from Patient_Data..tbPatientCF4").RecordCount()); }

    ui::ScriptedDesktop desk;
    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    std::unique_ptr<suite::CurrentUser> user = testsupport::SignedInUser(conn);
};

// Opened beside the caller, titled as the caller asked, with the admission and its patient; typed, saved
// and reopened it shows what was stored, with who saved it.
TEST_F(CF4Entry, SavesTheEntriesOfItsAdmissionAndShowsThemWhenReopened) {
    auto& w = Open("24000123", "CF4 Entries - 24000123 O'BRIEN, JOHN PAUL REYES");
    ASSERT_TRUE(w.Visible());
    EXPECT_FALSE(w.IsModal());
    EXPECT_EQ(desk.ModelessShown().back(), "frmCF4Entry");
    EXPECT_EQ(w.Caption(), "CF4 Entries - 24000123 O'BRIEN, JOHN PAUL REYES");
    EXPECT_EQ(w.txtIdNum.Text(), "24000123");
    EXPECT_EQ(w.txtPatient.Text(), "O'BRIEN, JOHN PAUL REYES");
    EXPECT_EQ(w.txtAdmitted.Text(), "03/05/2024 08:30 AM");
    EXPECT_EQ(w.txtDischarged.Text(), "");
    EXPECT_EQ(w.lblSaved.Caption(), "No entries saved yet.");
    EXPECT_FALSE(w.cmdSave.Enabled());

    // What the clerk types into each box, and the column it is kept in.
    const struct {
        ui::TextBox suite::frmCF4Entry::*box;
        const char* column;
        const char* text;
    } entries[] = {{&suite::frmCF4Entry::txtChiefComplaint, "ChiefComplaint", "Cough and fever for 3 days"},
                   {&suite::frmCF4Entry::txtPresentIllness, "PresentIllness", "Productive cough,\nfever up to 39.2 C"},
                   {&suite::frmCF4Entry::txtPastHistory, "PastHistory", "Hypertensive; O'Neil's syndrome ruled out"},
                   {&suite::frmCF4Entry::txtSignsSymptoms, "SignsSymptoms", "Cough, fever, dyspnea"},
                   {&suite::frmCF4Entry::txtPhysicalExam, "PhysicalExam", "Crackles, right lower lung field"},
                   {&suite::frmCF4Entry::txtCourseInTheWard, "CourseInTheWard", "Started on IV antibiotics"}};
    for (const auto& e : entries) {
        (w.*e.box).SetFocus();
        w.Type(e.text);
        EXPECT_TRUE(w.cmdSave.Enabled());
    }
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_FALSE(w.cmdSave.Enabled());
    // A multi-line box holds each typed line break as CR LF, and keeps it so.
    auto shown = [](std::string text) {
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.replace(at, 1, "\r\n");
        return text;
    };
    for (const auto& e : entries)
        EXPECT_EQ(Stored("24000123", e.column), shown(e.text)) << e.column;
    EXPECT_EQ(Stored("24000123", "StationID"), "PHIC");
    EXPECT_EQ(Stored("24000123", "UserID"), "CLERK");
    EXPECT_EQ(w.lblSaved.Caption().rfind("Last saved by CLERK on ", 0), 0u) << w.lblSaved.Caption();

    ASSERT_TRUE(w.cmdClose.UserClick()); // nothing unsaved: no question
    EXPECT_FALSE(w.IsLoaded());
    auto& again = Open("24000123");
    EXPECT_EQ(&again, &w) << "the closed window is used again";
    EXPECT_EQ(again.Caption(), "CF4 Entries - 24000123");
    for (const auto& e : entries)
        EXPECT_EQ((again.*e.box).Text(), shown(e.text)) << e.column;
    EXPECT_FALSE(again.cmdSave.Enabled());
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Two admissions in two windows at once: each keeps and saves its own entries; asking again for an admission
// already open brings its window forward instead of a second one.
TEST_F(CF4Entry, TwoAdmissionsStayApart) {
    auto& a = Open("24000123", "A");
    a.txtChiefComplaint.Text("Cough");
    auto& b = Open("24000501B", "B");
    ASSERT_NE(&a, &b);
    EXPECT_TRUE(a.IsLoaded() && a.Visible());
    EXPECT_EQ(b.txtPatient.Text(), "GARCIA, LORNA MATEO");
    EXPECT_EQ(b.txtChiefComplaint.Text(), "");
    b.txtChiefComplaint.Text("Abdominal pain");
    EXPECT_EQ(&Open("24000123", "A again"), &a);
    EXPECT_EQ(a.txtChiefComplaint.Text(), "Cough") << "what was typed stays";
    EXPECT_EQ(a.Caption(), "A");
    EXPECT_EQ(ui::Forms::All<suite::frmCF4Entry>().size(), 2u);
    EXPECT_GT(b.Left(), a.Left()) << "the second shows beside the first, not over it";
    EXPECT_GT(b.Top(), a.Top());
    ASSERT_TRUE(b.cmdSave.UserClick());
    ASSERT_TRUE(a.cmdSave.UserClick());
    EXPECT_EQ(Stored("24000123", "ChiefComplaint"), "Cough");
    EXPECT_EQ(Stored("24000501B", "ChiefComplaint"), "Abdominal pain");
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Closing with entries not saved asks: Cancel keeps the window and what was typed, No drops it, Yes saves
// it; Esc asks as the close box does.
TEST_F(CF4Entry, ClosingWithUnsavedEntriesAsks) {
    const std::string question = "Save the Claim Form 4 entries of 24000123 before closing?";
    struct Case {
        const char* label;
        int answer;
        bool byEsc;
        bool staysOpen;
        std::string stored;
    } cases[] = {{"cancel", ui::vbCancel, false, true, "(none)"},
                 {"no", ui::vbNo, true, false, "(none)"},
                 {"yes", ui::vbYes, false, false, "Chest pain"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        conn->Execute("Delete from Patient_Data..tbPatientCF4");
        auto& w = Open("24000123", "T");
        w.txtChiefComplaint.SetFocus();
        w.Type("Chest pain");
        desk.ExpectMsgBox(question, c.answer, "T", ui::vbYesNoCancel | ui::vbQuestion);
        if (c.byEsc)
            w.PressKey(ui::vbKeyEscape);
        else
            w.UserClose();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(w.IsLoaded(), c.staysOpen);
        if (c.staysOpen) {
            EXPECT_EQ(w.txtChiefComplaint.Text(), "Chest pain");
        }
        EXPECT_EQ(Stored("24000123", "ChiefComplaint"), c.stored);
        if (w.IsLoaded()) {
            desk.ExpectMsgBox(question, ui::vbNo);
            w.UserClose();
        }
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A save that fails says why, keeps the entries as typed and stores nothing; the window then asks again on
// closing.
TEST_F(CF4Entry, AFailedSaveKeepsWhatWasTyped) {
    auto& w = Open("24000123", "T");
    w.txtChiefComplaint.Text("Headache");
    testsupport::Seed(*conn, "CREATE TRIGGER patient_data.refuse_cf4 BEFORE INSERT ON tbPatientCF4 "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    desk.ExpectMsgBox("The Claim Form 4 entries were not saved: disk full", ui::vbOK);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_TRUE(w.Changed());
    EXPECT_EQ(Stored("24000123", "ChiefComplaint"), "(none)");
    desk.ExpectMsgBox("Save the Claim Form 4 entries of 24000123 before closing?", ui::vbNo);
    w.UserClose();
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Two workstations on one admission: the second save of entries read before the first was stored does not
// overwrite the first unseen; the window keeps what its clerk typed and says why.
TEST_F(CF4Entry, ASaveFromAnotherWorkstationIsNotOverwrittenUnseen) {
    auto& w = Open("24000123", "T");
    w.txtChiefComplaint.Text("Headache");
    // The other workstation's save: its row, and the entries' stamp counted up in the same transaction.
    testsupport::Seed(*conn, "INSERT INTO patient_data.tbPatientCF4 (IDNum, ChiefComplaint, StationID, UserID, "
                             "DateUpdated) VALUES ('24000123', 'Chest pain', 'PHIC', 'SUPER', '2024-03-06 09:00:00')");
    db::RecordStamps::CountUp(*conn, db::StampedRecord::Form4("24000123"));
    desk.ExpectMsgBox("The Claim Form 4 entries of 24000123 were saved on another workstation after you opened it, "
                      "and nothing of your save was kept. Close the window, open the Claim Form 4 entries again to "
                      "see that save, and enter your changes again.",
                      ui::vbOK);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_EQ(Stored("24000123", "ChiefComplaint"), "Chest pain") << "the other workstation's entries kept";
    EXPECT_EQ(w.txtChiefComplaint.Text(), "Headache") << "what this clerk typed kept on screen";
    EXPECT_TRUE(w.Changed());
    desk.ExpectMsgBox("Save the Claim Form 4 entries of 24000123 before closing?", ui::vbNo);
    w.UserClose();
    auto& again = Open("24000123", "T");
    EXPECT_EQ(again.txtChiefComplaint.Text(), "Chest pain");
    again.txtChiefComplaint.Text("Chest pain, radiating");
    ASSERT_TRUE(again.cmdSave.UserClick()) << "entries read after the other save are saved";
    EXPECT_EQ(Stored("24000123", "ChiefComplaint"), "Chest pain, radiating");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A window's own saves are no other workstation's: saved twice in a row, or again after a save that failed
// and was rolled back, it is not refused.
TEST_F(CF4Entry, ItsOwnSavesAndAFailedOneAreNotTakenForAnotherWorkstations) {
    auto& w = Open("24000123", "T");
    w.txtChiefComplaint.Text("Headache");
    ASSERT_TRUE(w.Save());
    w.txtChiefComplaint.Text("Headache, 3 days");
    ASSERT_TRUE(w.Save()) << "its own first save refused the second";
    testsupport::Seed(*conn, "CREATE TRIGGER patient_data.refuse_cf4 BEFORE INSERT ON tbPatientCF4 "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    w.txtChiefComplaint.Text("Headache, 4 days");
    desk.ExpectMsgBox("The Claim Form 4 entries were not saved: disk full", ui::vbOK);
    EXPECT_FALSE(w.Save());
    testsupport::Seed(*conn, "DROP TRIGGER patient_data.refuse_cf4");
    EXPECT_TRUE(w.Save()) << "the rolled-back save counted the stamp up";
    EXPECT_EQ(Stored("24000123", "ChiefComplaint"), "Headache, 4 days");
    EXPECT_EQ(db::RecordStamps::Current(*conn, db::StampedRecord::Form4("24000123")), 3);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// No admission: no window. A number with no admission on file still opens, saying so.
TEST_F(CF4Entry, NoAdmissionOpensNothing) {
    std::unique_ptr<suite::clsCF4> cf4 = user->ORVANEClasses().clsCF4();
    cf4->IdNum = "  ";
    cf4->nonmodal = true;
    cf4->showEntry();
    EXPECT_TRUE(ui::Forms::All<suite::frmCF4Entry>().empty());
    EXPECT_TRUE(desk.ModelessShown().empty());
    auto& w = Open("99999999");
    EXPECT_EQ(w.txtPatient.Text(), "(no admission on file under this number)");
    // A direct filer's number no claim holds, likewise.
    auto& unknownFiler = Open("99999999D");
    EXPECT_EQ(unknownFiler.txtPatient.Text(), "(no admission on file under this number)");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A direct filer has no admission of the hospital's: the window shows the patient and the dates his claim
// holds.
TEST_F(CF4Entry, ADirectFilerShowsThePatientAndDatesOfHisClaim) {
    conn->Execute("UPDATE Medicare..tbMedPatient SET AdmDate = '10/28/2024 08:00', DcrDate = '10/31/2024 15:00' "
                  "WHERE IDNum = '26000779D'");
    auto& w = Open("26000779D");
    EXPECT_EQ(w.txtIdNum.Text(), "26000779D");
    EXPECT_EQ(w.txtPatient.Text(), "VILLANUEVA, MARIA CONCEPCION DE GUZMAN");
    EXPECT_EQ(w.txtAdmitted.Text(), "10/28/2024 08:00 AM");
    EXPECT_EQ(w.txtDischarged.Text(), "10/31/2024 03:00 PM");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
