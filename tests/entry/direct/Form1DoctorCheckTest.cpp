// The attending doctor's accreditation check and the save button's rule of Claim Form 1: what each period
// tells the clerk and whether Save is on afterwards; the sequences that must take Save back; the save's own
// check; the supervisor's refusal.
#include <gtest/gtest.h>

#include <optional>

#include "app/frmTransaction_UserValidation.h"
#include "entry/direct/Form1Fixture.h"
#include "lookup/frmSearch.h"

namespace form1test {
namespace {

class Form1DoctorCheck : public Form1Fixture {
protected:
    void SetUp() override {
        Form1Fixture::SetUp();
        app::Shared().EnablePFPHICValidCF1 = true;
        AdmittedOn(kUnsaved, -10);
    }
    // The form of MAÑALAC ready to be saved but for the doctor.
    entry::frmForm1Entry& Ready() {
        auto& w = OpenOnAdmission(kUnsaved);
        w.optRelative(0).Value(true);
        w.txtMemNumber.Text(kUnsavedMember);
        w.dtpBday.Value(rt::DateTime::FromParts(1958, 9, 9));
        return w;
    }
    void Pick(entry::frmForm1Entry& w, const std::string& code) {
        DoctorPickerAnswers(code);
        ASSERT_TRUE(w.cmdAttdngDr.UserClick());
    }
    std::string FormRows() { return Scalar("SELECT count(*) FROM tbMedForm1 WHERE Idnum = '26000862'"); }
};

struct Period {
    const char* name;
    std::optional<int> from, to; // days from today; none: no date on file
    bool accredited;
    std::string message; // "" none; {from} {to} stand for the dates
    std::string title;
    bool saveOn;
};

std::string Fill(std::string text, const std::string& from, const std::string& to) {
    for (auto [key, value] : {std::pair<std::string, std::string>{"{from}", from}, {"{to}", to}})
        if (auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

TEST_F(Form1DoctorCheck, EachPeriodTellsTheClerkAndSetsSave) {
    const std::string doctor = "TESTDOC, T01 X";
    const Period cases[] = {
        {"valid for long", -400, 400, true, "", "", true},
        {"admitted on the first day", -10, 400, true, "", "", true},
        {"expires today", -400, 0, true,
         "PhilHealth Accreditation License for Dr. " + doctor + " will be expired on : {to}", "REMINDERS!!", true},
        {"expired yesterday, the stay inside", -400, -1, true,
         "PhilHealth Accreditation License for Dr. " + doctor + " was already expired : {to}", "REMINDERS!!", false},
        {"starts after the admission", -5, 400, true,
         "Patient's confinement is out of the  Philhealth Accreditation Validity Period of Dr. " + doctor +
             ": {from} to {to}",
         "REMINDERS!!", false},
        {"no accreditation number", -400, 400, false,
         "Dr. " + doctor + " is a Non-Philhealth Accredited. No Philhealth Validity Period found.", "REMINDERS!!",
         false},
        {"no period on file", std::nullopt, std::nullopt, true,
         "Dr. " + doctor + " is a Non-Philhealth Accredited. No Philhealth Validity Period found.", "REMINDERS!!",
         false},
    };
    for (const Period& p : cases) {
        SCOPED_TRACE(p.name);
        const std::string from = p.from ? Day(*p.from) : "", to = p.to ? Day(*p.to) : "";
        Doctor("T01", from, to, p.accredited);
        auto& w = Ready();
        EXPECT_FALSE(w.cmdCheckMDR.Enabled()) << "the rule keeps Save off until a check";
        if (!p.message.empty()) desk.ExpectMsgBox(Fill(p.message, from, to), ui::vbOK, p.title);
        Pick(w, "T01");
        EXPECT_EQ(w.txtAttdngDr.Text(), doctor);
        EXPECT_EQ(w.cmdCheckMDR.Enabled(), p.saveOn);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        desk.ExpectMsgBox("Are you sure to close this form?", ui::vbYes, "Medicare");
        w.Unload();
    }
}

TEST_F(Form1DoctorCheck, APeriodNeverSetIsInvalidAndKeepsSaveOff) {
    Doctor("T01", "01/01/1900", Day(400));
    auto& w = Ready();
    desk.ExpectMsgBox("Invalid Validity Period!  01/01/1900 to " + Day(400) +
                          ". Please Verify the Doctor's validation period on the Build File.",
                      ui::vbOK);
    Pick(w, "T01");
    EXPECT_FALSE(w.cmdCheckMDR.Enabled());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Form1DoctorCheck, OnlyTheLastPassingCheckOfTheCodeInTheBoxKeepsSaveOn) {
    Doctor("T01", Day(-400), Day(400));
    Doctor("T02", Day(-5), Day(400)); // begins after the admission
    auto& w = Ready();
    Pick(w, "T01");
    ASSERT_TRUE(w.cmdCheckMDR.Enabled());
    // A valid doctor, then one out of period: Save goes off.
    desk.ExpectMsgBox("Patient's confinement is out of the  Philhealth Accreditation Validity Period of Dr. TESTDOC, "
                      "T02 X: " + Day(-5) + " to " + Day(400),
                      ui::vbOK);
    Pick(w, "T02");
    EXPECT_FALSE(w.cmdCheckMDR.Enabled());
    // Back to the valid one, then a code typed by hand: off until it is checked.
    Pick(w, "T01");
    ASSERT_TRUE(w.cmdCheckMDR.Enabled());
    ASSERT_TRUE(w.txtAttdngDrCode.SetFocus());
    w.Type("2");
    EXPECT_FALSE(w.cmdCheckMDR.Enabled());
    // The picker closed without a choice checks the doctor in the box.
    ASSERT_TRUE(w.txtAttdngDrCode.UserSetText("T01"));
    Pick(w, "");
    EXPECT_TRUE(w.cmdCheckMDR.Enabled());
    // A patient search takes it back as well.
    desk.OnModal<lookup::frmSearch>("frmSearch", [](lookup::frmSearch& f) {
        for (int r = 1; r < f.grdAdmInfo.Rows(); ++r)
            if (f.grdAdmInfo.TextMatrix(r, 3) == kSaved) {
                ASSERT_TRUE(f.grdAdmInfo.UserClickCell(r, 2));
                ASSERT_TRUE(f.grdAdmInfo.UserDblClick());
                return;
            }
        ADD_FAILURE() << "26000861 not found";
        f.Close();
    });
    ASSERT_TRUE(w.TextSearch.UserSetText("D'SOUZA"));
    ASSERT_TRUE(w.cmdSearch.UserClick());
    EXPECT_EQ(w.txtPatInfo(0).Text(), kSaved);
    EXPECT_EQ(w.txtAttdngDrCode.Text(), "D008") << "the searched form's doctor";
    EXPECT_FALSE(w.cmdCheckMDR.Enabled());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Enter on the doctor's code does what it does in the doctors' grids: a code the doctors' file knows is
// taken as typed, with no picker; an unknown one opens the picker, and the doctor chosen there is taken.
TEST_F(Form1DoctorCheck, EnterTakesAKnownCodeAndOpensThePickerOnAnUnknownOne) {
    Doctor("T01", Day(-400), Day(400));
    auto& w = Ready();
    ASSERT_TRUE(w.txtAttdngDrCode.SetFocus());
    w.Type("t01");
    w.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(w.txtAttdngDrCode.Text(), "T01");
    EXPECT_NE(w.txtAttdngDr.Text(), "");
    EXPECT_TRUE(w.cmdCheckMDR.Enabled()) << "the doctor was checked";
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    ASSERT_TRUE(w.txtAttdngDrCode.UserSetText("ZZ9"));
    EXPECT_FALSE(w.cmdCheckMDR.Enabled());
    DoctorPickerAnswers("T01");
    w.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(w.txtAttdngDrCode.Text(), "T01");
    EXPECT_TRUE(w.cmdCheckMDR.Enabled());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The code typed is looked up and checked however the box is left (Enter, Tab, a click on another box), not
// left beside the name of the doctor before it; Save is off until then, so no click on it can skip the check.
TEST_F(Form1DoctorCheck, ACodeTypedIsTakenAndCheckedHoweverTheBoxIsLeft) {
    Doctor("T01", Day(-400), Day(400));
    for (const char* leave : {"Enter", "Tab", "click"}) {
        SCOPED_TRACE(leave);
        auto& w = Ready();
        ASSERT_TRUE(w.txtAttdngDrCode.SetFocus());
        w.Type("t01");
        EXPECT_FALSE(w.cmdCheckMDR.Enabled()) << "no Save to click while the code is typed";
        if (std::string(leave) == "Enter")
            w.PressKey(ui::vbKeyReturn);
        else if (std::string(leave) == "Tab")
            w.PressKey(ui::vbKeyTab);
        else
            ASSERT_TRUE(w.txtPxPIN.UserClick());
        EXPECT_EQ(w.txtAttdngDrCode.Text(), "T01");
        EXPECT_NE(w.txtAttdngDr.Text(), "");
        EXPECT_TRUE(w.cmdCheckMDR.Enabled()) << "the doctor was checked";
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        desk.ExpectMsgBox("Are you sure to close this form?", ui::vbYes, "Medicare");
        EXPECT_TRUE(w.UserClose());
    }
}

// Both date pickers show the house date format, as every other entry window does.
TEST_F(Form1DoctorCheck, TheDatePickersShowTheHouseDateFormat) {
    auto& w = Ready();
    w.dtpBday.Value(rt::DateTime::FromParts(1958, 9, 9));
    w.dtpReceived.Value(rt::DateTime::FromParts(2024, 3, 5));
    EXPECT_EQ(w.dtpBday.Text(), "09/09/1958");
    EXPECT_EQ(w.dtpReceived.Text(), "03/05/2024");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Form1DoctorCheck, ASavedFormOpensWithItsDoctorAndSaveOff) {
    auto& w = OpenOnAdmission(kSaved);
    EXPECT_TRUE(w.Frame6.Visible());
    EXPECT_EQ(w.txtAttdngDrCode.Text(), "D008");
    EXPECT_EQ(w.txtAttdngDr.Text(), "AGUINALDO, EMILIO FAMY");
    EXPECT_FALSE(w.cmdCheckMDR.Enabled());
}

TEST_F(Form1DoctorCheck, TheSaveChecksTheDoctorAgainBeforeItWrites) {
    Doctor("T01", Day(-400), Day(400));
    auto& w = Ready();
    Pick(w, "T01");
    ASSERT_TRUE(w.cmdCheckMDR.Enabled());
    // The build file's period changed since the check.
    Seed("UPDATE build_file.tbcoDoctor SET PHICExpireDate = '" + Day(-1) + "' WHERE DoctorID = 'T01'");
    desk.ExpectMsgBox("PhilHealth Accreditation License for Dr. TESTDOC, T01 X was already expired : " + Day(-1),
                      ui::vbOK, "REMINDERS!!");
    ASSERT_TRUE(w.cmdCheckMDR.UserClick());
    EXPECT_EQ(FormRows(), "0");
    EXPECT_FALSE(w.cmdCheckMDR.Enabled());
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// What the save button asks for before it saves.
TEST_F(Form1DoctorCheck, TheSaveButtonRefusesWhatIsMissing) {
    Doctor("T01", Day(-400), Day(400));
    auto& w = OpenOnAdmission(kUnsaved);
    Pick(w, "T01");
    ASSERT_TRUE(w.cmdCheckMDR.Enabled());
    // No relationship: the label turns red, nothing else.
    ASSERT_TRUE(w.cmdCheckMDR.UserClick());
    EXPECT_EQ(w.lblMember(1).ForeColor(), ui::vbRed);
    EXPECT_TRUE(desk.MessageBoxes().empty());
    // No member number.
    ASSERT_TRUE(w.optRelative(2).UserClick());
    desk.ExpectMsgBox("PhilHealth No. is a required field! Please fill out to proceed.", ui::vbOK);
    ASSERT_TRUE(w.cmdCheckMDR.UserClick());
    EXPECT_EQ(w.lblMember(1).ForeColor(), ui::vbBlack);
    EXPECT_EQ(w.lblMember(14).ForeColor(), ui::vbRed);
    EXPECT_EQ(w.ActiveControl(), &w.txtMemNumber);
    EXPECT_EQ(FormRows(), "0");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Form1DoctorCheck, WithoutTheRuleTheDoctorIsNeitherAskedNorChecked) {
    app::Shared().EnablePFPHICValidCF1 = false;
    auto& w = Ready();
    EXPECT_FALSE(w.Frame6.Visible());
    EXPECT_TRUE(w.cmdCheckMDR.Enabled());
    desk.ExpectMsgBox("Form 1 entry has been successfully saved..", ui::vbOK);
    ASSERT_TRUE(w.cmdCheckMDR.UserClick());
    EXPECT_EQ(FormRows(), "1");
    EXPECT_EQ(Scalar("SELECT isnull(doctorid, '') FROM tbMedForm1 WHERE Idnum = '26000862'"), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The supervisor refuses: nothing is written, no "saved" message, no on-line check, the window keeps what
// was typed.
TEST_F(Form1DoctorCheck, ARefusedValidationStopsTheButton) {
    auto& s = app::Shared();
    s.EnablePFPHICValidCF1 = false;
    s.ActivatePhase1 = true;
    s.isAllowUserVerification = true;
    auto& w = Ready();
    ASSERT_TRUE(w.txtMember(10).UserSetText("BALUT"));
    desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                     [](app::frmTransaction_UserValidation& f) { f.Unload(); });
    ASSERT_TRUE(w.cmdCheckMDR.UserClick());
    EXPECT_EQ(ui::Forms::Get<app::frmTransaction_UserValidation>().Remarks, "Save Form 1");
    EXPECT_EQ(FormRows(), "0");
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.txtMember(10).Text(), "BALUT");
    EXPECT_FALSE(w.fraWait.Visible());
    EXPECT_EQ(s.MemberDataClient, nullptr) << "no on-line check for a form never saved";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace form1test
