// What the Claim Form 1 save writes and what it leaves alone: the patient's own PIN, the member's sex and
// birth date, names with an apostrophe and "Ñ", one transaction, two workstations on one form or claim; the
// form's deletion, the admitting member type and closing.
#include <gtest/gtest.h>

#include "app/frmTransaction_UserValidation.h"
#include "entry/direct/Form1Fixture.h"
#include "lookup/frmMedType.h"
#include "lookup/frmSearch.h"

namespace form1test {
namespace {

class Form1Save : public Form1Fixture {
protected:
    // MAÑALAC's form with his member chosen from the member picker and SELF.
    entry::frmForm1Entry& Ready() {
        auto& w = OpenOnAdmission(kUnsaved);
        EXPECT_TRUE(w.optRelative(0).UserClick());
        // The picker lists the members of the type chosen: JOSE's is the fifth.
        EXPECT_TRUE(w.cmbType.UserSelect(4));
        MemberPickerAnswers(kUnsavedMember);
        EXPECT_TRUE(w.cmdMemberList.UserClick());
        return w;
    }
    void Save(entry::frmForm1Entry& w) {
        desk.ExpectMsgBox("Form 1 entry has been successfully saved..", ui::vbOK);
        ASSERT_TRUE(w.cmdCheckMDR.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    }
    std::string OwnPin(const std::string& hospNum) {
        return Scalar("SELECT isnull(Own_PHICMemberNumber, '') FROM Patient_Data..tbMaster WHERE HospNum = '" + hospNum +
                      "'");
    }
    std::string Sex(const std::string& member) {
        return Scalar("SELECT isnull(MemberSex, '') FROM tbMedMember WHERE MemberNumber = '" + member + "'");
    }
};

// The PIN box starts as the patient's own number: an untouched box writes back the same, an emptied box
// leaves the stored number (and writes no change row), a typed one is stored without dashes.
TEST_F(Form1Save, ThePatientsOwnPinIsLoadedAndWrittenOnlyWhenTheBoxHoldsOne) {
    Seed("UPDATE patient_data.tbMaster SET Own_PHICMemberNumber = '190008620001' WHERE HospNum = '000862'");
    const struct {
        const char* typed; // nullptr: left as loaded
        const char* stored;
        const char* changeRows;
    } cases[] = {{nullptr, "190008620001", "2"}, {"", "190008620001", "1"}, {"19-000862000-5", "190008620005", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "(as loaded)");
        Seed("DELETE FROM patient_data.tbAdmPatientInfoUpdate");
        Seed("DELETE FROM tbMedForm1 WHERE Idnum = '26000862'");
        auto& w = Ready();
        EXPECT_EQ(w.txtPxPIN.Text(), "190008620001");
        if (c.typed) {
            ASSERT_TRUE(w.txtPxPIN.UserSetText(c.typed));
        }
        Save(w);
        EXPECT_EQ(OwnPin("000862"), c.stored);
        EXPECT_EQ(Scalar("SELECT count(*) FROM Patient_Data..tbAdmPatientInfoUpdate WHERE IDNum = '26000862'"),
                  c.changeRows);
    }
    EXPECT_EQ(Scalar("SELECT Remarks FROM Patient_Data..tbAdmPatientInfoUpdate WHERE Remarks LIKE 'Update Own%'"),
              "Update Own_PHICMemberNumber: 190008620005");
}

// After a search the new patient has neither the earlier patient's PIN nor his member's sex.
TEST_F(Form1Save, ASearchedPatientDoesNotInheritTheEarlierPatientsPinOrSex) {
    auto& w = OpenOnAdmission(kSaved);
    ASSERT_EQ(w.txtPxPIN.Text(), "190008610019");
    ASSERT_TRUE(w.optPat(0).Value());
    desk.OnModal<lookup::frmSearch>("frmSearch", [](lookup::frmSearch& f) {
        for (int r = 1; r < f.grdAdmInfo.Rows(); ++r)
            if (f.grdAdmInfo.TextMatrix(r, 3) == kUnsaved) {
                ASSERT_TRUE(f.grdAdmInfo.UserClickCell(r, 2));
                ASSERT_TRUE(f.grdAdmInfo.UserDblClick());
                return;
            }
        f.Close();
    });
    ASSERT_TRUE(w.TextSearch.UserSetText("MAÑALAC"));
    ASSERT_TRUE(w.cmdSearch.UserClick());
    ASSERT_EQ(w.txtPatInfo(0).Text(), kUnsaved);
    // A member typed by hand whom the member file does not hold yet.
    ASSERT_TRUE(w.optRelative(1).UserClick());
    ASSERT_TRUE(w.txtMemNumber.SetFocus());
    w.Type("19-000862777-1\r");
    ASSERT_TRUE(w.txtMember(12).UserSetText("MAÑALAC"));
    ASSERT_TRUE(w.txtMember(5).UserSetText("LUZ"));
    w.dtpBday.Value(rt::DateTime::FromParts(1960, 1, 2));
    Save(w);
    EXPECT_EQ(OwnPin("000862"), "");
    EXPECT_EQ(Sex("19-000862777-1"), "") << "no sex chosen, none invented";
    EXPECT_EQ(Scalar("SELECT isnull(doctorid, '') FROM tbMedForm1 WHERE Idnum = '26000862'"), "");
}

// The member's stored sex is loaded by the look-up and the picker; with neither option chosen the save keeps
// what the member file holds.
TEST_F(Form1Save, TheMembersStoredSexIsLoadedAndKept) {
    Seed("UPDATE tbMedMember SET MemberSex = 'F' WHERE MemberNumber = '19-000862003-4'");
    auto& w = Ready();
    EXPECT_TRUE(w.optPat(1).Value());
    w.optPat(1).Value(false);
    Save(w);
    EXPECT_EQ(Sex(kUnsavedMember), "F");
    // Chosen: stored.
    auto& again = OpenOnAdmission(kUnsaved);
    EXPECT_TRUE(again.optPat(1).Value());
    ASSERT_TRUE(again.optPat(0).UserClick());
    Save(again);
    EXPECT_EQ(Sex(kUnsavedMember), "M");
}

TEST_F(Form1Save, NamesWithAnApostropheAndEnyeAreStoredIntact) {
    auto& w = Ready();
    ASSERT_TRUE(w.txtMember(12).UserSetText("O'NEIL-PEÑA"));
    ASSERT_TRUE(w.txtMember(5).UserSetText("JOSÉ MARÍA"));
    ASSERT_TRUE(w.txtMember(11).UserSetText("5 D'ALMEIDA ST."));
    ASSERT_TRUE(w.txtMember(14).UserSetText("ÑAÑO'S"));
    ASSERT_TRUE(w.txtEmplrNumber.UserSetText("20-000862000-9"));
    Save(w);
    EXPECT_EQ(Scalar("SELECT LastName + '|' + FirstName + '|' + Street FROM tbMedMember WHERE MemberNumber = "
                     "'19-000862003-4'"),
              "O'NEIL-PEÑA|JOSÉ MARÍA|5 D'ALMEIDA ST.");
    EXPECT_EQ(Scalar("SELECT EmployerName FROM tbMedEmployer WHERE EmployerNum = '20-000862000-9'"), "ÑAÑO'S");
}

// A statement refused half way leaves nothing of the save behind, and the window keeps what was typed.
TEST_F(Form1Save, ARefusedStatementLeavesNothingWritten) {
    auto& w = Ready();
    ASSERT_TRUE(w.txtMember(10).UserSetText("BALUT"));
    Seed("CREATE TRIGGER refuse_relationship BEFORE INSERT ON tbMedRelationship BEGIN SELECT RAISE(ABORT, "
         "'relationship refused'); END");
    desk.ExpectMsgBox("ERROR : relationship refused", ui::vbOK);
    ASSERT_TRUE(w.cmdCheckMDR.UserClick());
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.txtMember(10).Text(), "BALUT");
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedForm1 WHERE Idnum = '26000862'"), "0");
    EXPECT_EQ(Scalar("SELECT Barangay FROM tbMedMember WHERE MemberNumber = '19-000862003-4'"), "QUIAPO");
    EXPECT_EQ(Scalar("SELECT isnull(Used_PHICMemberNumber, '') FROM Patient_Data..tbPatient WHERE IDNum = "
                     "'26000862'"),
              "");
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedLogs WHERE remarks LIKE '%Click Save Claim Form 1'"), "0");
}

// Two workstations: a form saved (or deleted) elsewhere after this window read it is not written over.
TEST_F(Form1Save, AFormSavedOnAnotherWorkstationIsNotWrittenOver) {
    auto& w = OpenOnAdmission(kSaved);
    ASSERT_TRUE(w.txtMember(10).UserSetText("BALUT"));
    Seed("UPDATE tbMedForm1 SET SavedStamp = SavedStamp + 1, MemberNumber = '19-000861002-7' WHERE Idnum = "
         "'26000861'");
    desk.ExpectMsgBox("This Claim Form 1 was saved or deleted on another workstation after you opened it, and "
                      "nothing of your save was kept. Close the window, open the form again to see that save, and "
                      "enter your changes again.",
                      ui::vbOK);
    ASSERT_TRUE(w.cmdCheckMDR.UserClick());
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Scalar("SELECT Barangay FROM tbMedMember WHERE MemberNumber = '19-000861002-7'"), "TONDO");
    // A new form made elsewhere while this window had none.
    desk.ExpectMsgBox("Are you sure to close this form?", ui::vbYes, "Medicare");
    w.Unload();
    auto& fresh = Ready();
    Seed("INSERT INTO tbMedForm1 (Idnum, MemberNumber, SavedStamp) VALUES ('26000862', '19-000862003-4', 1)");
    desk.ExpectMsgBox("This Claim Form 1 was saved or deleted on another workstation after you opened it, and "
                      "nothing of your save was kept. Close the window, open the form again to see that save, and "
                      "enter your changes again.",
                      ui::vbOK);
    ASSERT_TRUE(fresh.cmdCheckMDR.UserClick());
    EXPECT_TRUE(fresh.IsLoaded());
    // Its own saves follow each other.
    desk.ExpectMsgBox("Are you sure to close this form?", ui::vbYes, "Medicare");
    fresh.Unload();
    auto& own = OpenOnAdmission(kUnsaved);
    app::Shared().ActivatePhase1 = true; // stays open
    ASSERT_TRUE(own.optRelative(0).UserClick());
    ASSERT_TRUE(own.cmdCheckMDR.UserClick());
    ASSERT_TRUE(own.cmdCheckMDR.UserClick());
    EXPECT_EQ(Scalar("SELECT SavedStamp FROM tbMedForm1 WHERE Idnum = '26000862'"), "3");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The claim of the admission counts the form's save, so an entry window open on it does not put the older
// member back.
TEST_F(Form1Save, TheSaveCountsTheClaimsOwnStamp) {
    Seed("INSERT INTO tbMedPatient (IDNum, HospNum, MemberNumber, LastSavedStamp) VALUES ('26000862', '000862', '', 4)");
    auto& w = Ready();
    Save(w);
    EXPECT_EQ(Scalar("SELECT LastSavedStamp FROM tbMedPatient WHERE IDNum = '26000862'"), "5");
    EXPECT_EQ(Scalar("SELECT MemberNumber FROM tbMedPatient WHERE IDNum = '26000862'"), kUnsavedMember);
}

// A new member's birth date stands empty until it is typed: nothing is invented for him. None typed, then a
// date of today, are each refused, naming the field, and nothing is stored.
TEST_F(Form1Save, AMissingOrFutureBirthDateIsRefused) {
    auto& w = OpenOnAdmission(kUnsaved);
    ASSERT_TRUE(w.optRelative(2).UserClick());
    ASSERT_TRUE(w.txtMemNumber.SetFocus());
    w.Type("19-000862888-0\r");
    EXPECT_TRUE(w.dtpBday.IsBlank()) << "an unknown member's birth date is not invented";
    EXPECT_EQ(w.dtpBday.Text(), "");
    desk.ExpectMsgBox("Birthdate is a required field! Please fill out to proceed.", ui::vbOK);
    ASSERT_TRUE(w.cmdCheckMDR.UserClick());
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedForm1 WHERE Idnum = '26000862'"), "0");

    const std::string today = rt::Format(rt::Today(), "mm/dd/yyyy");
    ASSERT_TRUE(w.dtpBday.SetFocus());
    w.Type(rt::Format(rt::Today(), "mmddyyyy"));
    EXPECT_FALSE(w.dtpBday.IsBlank());
    EXPECT_EQ(w.dtpBday.Text(), today);
    desk.ExpectMsgBox("Birthdate: \"" + today + "\" is not a birth date (today or later).", ui::vbOK, "MESSAGE");
    ASSERT_TRUE(w.cmdCheckMDR.UserClick());
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedForm1 WHERE Idnum = '26000862'"), "0");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Form1Save, NumbersThatAreNoPhilHealthNumbersAreRefused) {
    const struct {
        const char* member;
        const char* pin;
        const char* message;
    } cases[] = {
        {"19-00086200", "", "Philhealth #: \"19-00086200\" is not a PhilHealth number (12 digits, as 12-345678901-2)."},
        {kUnsavedMember, "12345", "Patient's PIN #: \"12345\" is not a PhilHealth number (12 digits, as 12-345678901-2)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto& w = Ready();
        w.txtMemNumber.Text(c.member);
        w.txtPxPIN.Text(c.pin);
        desk.ExpectMsgBox(c.message, ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdCheckMDR.UserClick());
        EXPECT_TRUE(w.IsLoaded());
        desk.ExpectMsgBox("Are you sure to close this form?", ui::vbYes, "Medicare");
        w.Unload();
    }
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedForm1 WHERE Idnum = '26000862'"), "0");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// "&Refresh" deletes the form: the question names it, No is the default, the delete is logged.
TEST_F(Form1Save, RefreshDeletesTheFormOnlyAfterAClearQuestion) {
    auto& w = OpenOnAdmission(kSaved);
    desk.ExpectMsgBox("Delete the Claim Form 1 of admission 26000861?", ui::vbNo, "WARNING",
                      ui::vbYesNo | ui::vbDefaultButton2);
    ASSERT_TRUE(w.btnRefresh.UserClick());
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedForm1 WHERE Idnum = '26000861'"), "1");
    desk.ExpectMsgBox("Delete the Claim Form 1 of admission 26000861?", ui::vbYes, "WARNING");
    ASSERT_TRUE(w.btnRefresh.UserClick());
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedForm1 WHERE Idnum = '26000861'"), "0");
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedLogs WHERE remarks = 'Adm#: 26000861 - Delete Claim Form 1'"), "1");
    // With no admission shown the button does nothing.
    app::Shared().Form1IdNum.clear();
    auto& empty = Window();
    empty.Show();
    ASSERT_TRUE(empty.btnRefresh.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A code the insurer's table lacks is not stored as the admitting member type: the picker opens instead.
TEST_F(Form1Save, AnUnknownAdmittingTypeOpensThePicker) {
    auto& w = OpenOnAdmission(kUnsaved);
    ASSERT_TRUE(w.txtMedCode.UserSetText("ZZ"));
    desk.OnModal("frmMedType", [](ui::Form& f) { f.Unload(); });
    ASSERT_TRUE(w.cmdUpdateMedicare.UserClick());
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedAdmMedicareType WHERE IDNum = '26000862'"), "0");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Form1Save, CloseIsLoggedAndTheWindowOpensEmptyWithoutAnAdmission) {
    auto& w = OpenOnAdmission(kSaved);
    ASSERT_TRUE(w.cmdClose.UserClick());
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedLogs WHERE remarks = 'Exit Claim Form 1' AND idnum = '26000861'"), "1");
    app::Shared().Form1IdNum.clear();
    auto& empty = Window();
    empty.Show();
    EXPECT_FALSE(empty.fraMemberInfo.Enabled());
    EXPECT_EQ(empty.cmbType.ListIndex(), 0);
    EXPECT_EQ(empty.dtpReceived.Value().DatePart(), rt::Today());
    EXPECT_FALSE(empty.txtMember(15).Text().empty()) << "the receiver is the user";
    EXPECT_TRUE(empty.cmdCheckMDR.Enabled());
}

} // namespace
} // namespace form1test
