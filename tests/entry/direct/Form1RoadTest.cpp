// The clerk's roads through Claim Form 1, from the main window's "Medicare Form 1 Entry": a form filled
// through the look-ups and pickers, saved, and opened again as it was saved; the patient search choosing
// another admission, and closed without a choice; the opening of a saved form.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lookup/frmSearch.h"
#include "entry/direct/Form1Fixture.h"
#include "shell/ListColors.h"

namespace form1test {
namespace {

using Form1Road = Form1FromMain;

// The row's mark on the In-Patient list, searched again by the clerk: whether a Claim Form 1 is entered.
bool MarkedOnInPatientList(shell::frmMedicare& f, const std::string& name) {
    EXPECT_TRUE(f.txtSearch(0).UserSetText(""));
    EXPECT_TRUE(f.txtSearch(0).UserSetText(name));
    if (f.cmdSearch(0).Enabled()) {
        EXPECT_TRUE(f.cmdSearch(0).UserClick());
    }
    const auto& g = f.flexMSHList(0);
    EXPECT_EQ(g.Rows(), 2) << name;
    return g.Rows() == 2 && g.Cell(1, 0).backColor == std::optional<ui::Color>(shelltest::kPaleBlue);
}

TEST_F(Form1Road, FilledThroughThePickersSavedAndOpenedAgainAsSaved) {
    EXPECT_FALSE(MarkedOnInPatientList(Main(), "MAÑALAC"));
    auto& w = OpenFromMain("MAÑALAC");
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(desk.ModelessShown(), std::vector<std::string>{"frmForm1Entry"}); // the main window does not wait
    EXPECT_EQ(w.txtPatInfo(0).Text(), kUnsaved);
    EXPECT_EQ(w.txtMember(7).Text(), "MAÑALAC, JOSE O'REILLY");
    EXPECT_TRUE(w.fraMemberInfo.Enabled());
    EXPECT_TRUE(w.txtMemNumber.Text().empty());
    EXPECT_TRUE(w.cmdCheckMDR.Enabled()) << "without the hospital's doctor rule Save is on";

    // SELF with no member number: the patient's own data.
    ASSERT_TRUE(w.optRelative(0).UserClick());
    EXPECT_EQ(w.txtMember(12).Text(), "MAÑALAC");
    EXPECT_EQ(w.txtMember(8).Text(), "O'REILLY");
    EXPECT_EQ(w.txtMember(6).Text(), "METRO MANILA");
    // The member number, typed and settled with Enter: the member record, the grid of his confinements.
    ASSERT_TRUE(w.txtMemNumber.SetFocus());
    w.Type(std::string(kUnsavedMember) + "\r");
    EXPECT_EQ(w.txtMember(5).Text(), "JOSE");
    EXPECT_TRUE(w.optPat(0).Value()) << "the member's stored sex";
    EXPECT_EQ(w.geList.Rows(), 4);
    EXPECT_EQ(w.geList.TextMatrix(2, 2), "CHINESE GENERAL HOSPITAL");
    EXPECT_EQ(w.grdMemberAccountList.Cols(), 9);
    // The employer from its picker, a contact number and the patient's own PIN typed.
    EmployerPickerAnswers("20-000861000-1");
    ASSERT_TRUE(w.cmdEmployerList.UserClick());
    EXPECT_EQ(w.txtMember(14).Text(), "NIÑO'S HARDWARE AND CONSTRUCTION SUPPLY");
    ASSERT_TRUE(w.txtEmpContactNum.UserSetText("02-8251-0862"));
    ASSERT_TRUE(w.txtPxPIN.UserSetText("19-000862555-1"));
    ASSERT_TRUE(w.cmbType.UserSelect(4));

    desk.ExpectMsgBox("Form 1 entry has been successfully saved..", ui::vbOK);
    ASSERT_TRUE(w.cmdCheckMDR.UserClick());
    EXPECT_FALSE(w.IsLoaded()) << "a good save closes the window";

    EXPECT_EQ(Scalar("SELECT MemberNumber + '/' + MemberType + '/' + Form1User + '/' + employernum FROM "
                     "tbMedForm1 WHERE Idnum = '26000862'"),
              "19-000862003-4/5/CLERK/20-000861000-1");
    EXPECT_EQ(Scalar("SELECT LastName + ',' + MiddleName + ',' + MemberSex FROM tbMedMember WHERE MemberNumber = "
                     "'19-000862003-4'"),
              "MAÑALAC,O'REILLY,M");
    EXPECT_EQ(Scalar("SELECT ContactNum FROM tbMedEmployer WHERE EmployerNum = '20-000861000-1'"), "0282510862");
    EXPECT_EQ(Scalar("SELECT Own_PHICMemberNumber FROM Patient_Data..tbMaster WHERE HospNum = '000862'"),
              "190008625551");
    EXPECT_EQ(Scalar("SELECT Used_PHICMemberNumber FROM Patient_Data..tbPatient WHERE IDNum = '26000862'"),
              "190008620034");
    EXPECT_EQ(Scalar("SELECT Relationship FROM tbMedRelationship WHERE IDNum = '26000862'"), "");
    EXPECT_EQ(Scalar("SELECT count(*) FROM Patient_Data..tbAdmPatientInfoUpdate WHERE IDNum = '26000862'"), "2");
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedLogs WHERE remarks = 'Adm#: 26000862 - Click Save Claim Form 1'"), "1");
    // The clerk sees the form's mark on the admission's row.
    EXPECT_TRUE(MarkedOnInPatientList(Main(), "MAÑALAC"));

    // Opened again from the main window: the same form.
    auto& again = OpenFromMain("MAÑALAC");
    EXPECT_EQ(again.txtMemNumber.Text(), kUnsavedMember);
    EXPECT_EQ(again.txtMember(12).Text(), "MAÑALAC");
    EXPECT_EQ(again.txtMember(8).Text(), "O'REILLY");
    EXPECT_EQ(again.txtEmplrNumber.Text(), "20-000861000-1");
    EXPECT_EQ(again.txtMember(14).Text(), "NIÑO'S HARDWARE AND CONSTRUCTION SUPPLY");
    EXPECT_EQ(again.txtEmpContactNum.Text(), "0282510862");
    EXPECT_EQ(again.txtPxPIN.Text(), "190008625551");
    EXPECT_EQ(again.cmbType.ListIndex(), 4);
    EXPECT_TRUE(again.optRelative(0).Value());
    EXPECT_TRUE(again.optPat(0).Value());
    EXPECT_EQ(again.geList.Rows(), 4);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Form1Road, TheSearchLoadsTheChosenAdmissionAndAClosedSearchChangesNothing) {
    auto& w = OpenFromMain("D'SOUZA");
    EXPECT_EQ(w.txtPatInfo(0).Text(), kSaved);
    EXPECT_EQ(w.txtMemNumber.Text(), kSavedMember);
    EXPECT_TRUE(w.optRelative(1).Value()) << "the saved relationship: spouse";
    EXPECT_EQ(w.txtMember(5).Text(), "RAFAEL");
    EXPECT_TRUE(w.optPat(0).Value());

    // Typed, then a search closed without a choice: nothing changes (also not the hand-over).
    ASSERT_TRUE(w.txtMember(10).UserSetText("BALUT"));
    ASSERT_TRUE(w.TextSearch.UserSetText("MAÑALAC"));
    desk.OnModal<lookup::frmSearch>("frmSearch", [](lookup::frmSearch& f) { f.Close(); });
    ASSERT_TRUE(w.cmdSearch.UserClick());
    EXPECT_EQ(w.txtPatInfo(0).Text(), kSaved);
    EXPECT_EQ(w.txtMember(10).Text(), "BALUT");
    EXPECT_EQ(app::Shared().Form1Key, kSaved);

    // A choice: the other admission, with the earlier patient's PIN, doctor and contact number gone.
    desk.OnModal<lookup::frmSearch>("frmSearch", [](lookup::frmSearch& f) {
        ASSERT_GE(f.grdAdmInfo.Rows(), 2);
        ASSERT_EQ(f.grdAdmInfo.TextMatrix(1, 3), kUnsaved);
        ASSERT_TRUE(f.grdAdmInfo.UserClickCell(1, 2));
        ASSERT_TRUE(f.grdAdmInfo.UserDblClick());
    });
    ASSERT_TRUE(w.cmdSearch.UserClick());
    EXPECT_EQ(w.txtPatInfo(0).Text(), kUnsaved);
    EXPECT_EQ(w.txtPxPIN.Text(), "") << "MAÑALAC has no PIN of his own";
    EXPECT_EQ(w.txtMemNumber.Text(), "");
    EXPECT_EQ(w.txtEmpContactNum.Text(), "");
    EXPECT_FALSE(w.optPat(0).Value() + w.optPat(1).Value());
    EXPECT_EQ(w.geList.Rows(), 2) << "the grid of no member";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// While Claim Form 1 is open the command only brings it to the front: the hand-over and the audit trail
// keep naming the admission the window shows. Once closed, the command opens it on the row selected then.
TEST_F(Form1Road, ASecondCommandWhileOpenKeepsTheWindowOnItsAdmission) {
    auto& w = OpenFromMain("D'SOUZA");
    ASSERT_TRUE(w.txtMember(10).UserSetText("BALUT"));
    OpenFromMain("MAÑALAC");
    EXPECT_EQ(w.txtPatInfo(0).Text(), kSaved);
    EXPECT_EQ(w.txtMember(10).Text(), "BALUT");
    EXPECT_EQ(app::Shared().Form1Key, kSaved) << "the hand-over stays the window's";
    EXPECT_EQ(app::Shared().Form1IdNum, kSaved);
    EXPECT_EQ(ui::desktop().ActiveForm(), &w) << "brought to the front";
    auto opened = [this] {
        std::vector<std::string> ids;
        for (const auto& row : Logs())
            if (row[1] == "Open PhilHealth Form1 Entry") ids.push_back(row[2]);
        return ids;
    };
    EXPECT_EQ(opened(), (std::vector<std::string>{kSaved}));

    desk.ExpectMsgBox("Are you sure to close this form?", ui::vbYes, "Medicare");
    ASSERT_TRUE(w.cmdClose.UserClick());
    auto& again = OpenFromMain("MAÑALAC");
    EXPECT_EQ(again.txtPatInfo(0).Text(), kUnsaved);
    EXPECT_EQ(opened(), (std::vector<std::string>{kSaved, kUnsaved}));
}

// "Close" asks before what was typed is lost, as the entry windows do (No keeps the window and the typing);
// a window with nothing changed since its opening or its last save closes without a question.
TEST_F(Form1Road, CloseAsksOnlyWhenSomethingChangedSinceTheLastSave) {
    auto exits = [this] {
        int n = 0;
        for (const auto& row : Logs())
            n += row[1] == "Exit Claim Form 1";
        return n;
    };
    // As opened: closes at once.
    auto& w = OpenFromMain("D'SOUZA");
    ASSERT_TRUE(w.cmdClose.UserClick());
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(exits(), 1);

    // Typed: No keeps everything; Yes closes.
    auto& typed = OpenFromMain("D'SOUZA");
    ASSERT_TRUE(typed.txtMember(10).UserSetText("BALUT"));
    desk.ExpectMsgBox("Are you sure to close this form?", ui::vbNo, "Medicare");
    ASSERT_TRUE(typed.cmdClose.UserClick());
    EXPECT_TRUE(typed.IsLoaded());
    EXPECT_EQ(typed.txtMember(10).Text(), "BALUT");
    EXPECT_EQ(exits(), 1) << "an exit recorded for a window that stayed open";
    desk.ExpectMsgBox("Are you sure to close this form?", ui::vbYes, "Medicare");
    ASSERT_TRUE(typed.cmdClose.UserClick());
    EXPECT_FALSE(typed.IsLoaded());
    EXPECT_EQ(exits(), 2);
    EXPECT_EQ(Scalar("SELECT Barangay FROM tbMedMember WHERE MemberNumber = '19-000861002-7'"), "TONDO");

    // Saved (the window stays open with the on-line check): nothing to lose until the next change.
    app::Shared().ActivatePhase1 = true;
    auto& saved = OpenFromMain("D'SOUZA");
    ASSERT_TRUE(saved.txtMember(10).UserSetText("BALUT"));
    ASSERT_TRUE(saved.cmdCheckMDR.UserClick());
    ASSERT_TRUE(saved.IsLoaded());
    ASSERT_TRUE(saved.cmdClose.UserClick());
    EXPECT_FALSE(saved.IsLoaded());
    EXPECT_EQ(Scalar("SELECT Barangay FROM tbMedMember WHERE MemberNumber = '19-000861002-7'"), "BALUT");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace form1test

namespace form1test {
namespace {

// Every control has its place and size: the desktop lays a container out by its design only when each of
// its controls has one (a button without a size, even hidden, would have the patient frame squeezed).
TEST_F(Form1Fixture, EveryControlHasAPlaceOfItsOwn) {
    auto& w = OpenOnAdmission(kSaved);
    for (ui::Control* c : w.Controls()) {
        EXPECT_GT(c->Width(), 0) << c->FullName();
        EXPECT_GT(c->Height(), 0) << c->FullName();
    }
}

} // namespace
} // namespace form1test
