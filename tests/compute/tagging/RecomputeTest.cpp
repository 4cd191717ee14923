// The Recompute Patient window: it re-tags only the admission its search found, never one an earlier
// search left on screen, and refuses to run without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/tagging/frmRecompute.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/ProcSpy.h"
#include "support/WindowFixture.h"

namespace {

using compute::tagging::frmRecompute;

constexpr const char* kRefused = "Please Enter Valid Admission number...!";

class RecomputeTest : public testsupport::WindowFixture<frmRecompute> {
protected:
    frmRecompute& Open() {
        frmRecompute& w = Window();
        w.Load();
        return w;
    }
    // Types the number and presses Enter in the box.
    void SearchByEnter(frmRecompute& w, const std::string& typed) {
        w.txtIdnum.Text(typed);
        int key = ui::vbKeyReturn;
        w.txtIdnum.KeyPress(key);
    }
    int TaggingRows(const std::string& idNum) {
        return std::stoi(Scalar("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '" + idNum + "'"));
    }
    // The question Process asks about the admission the window shows as found.
    static std::string Question(frmRecompute& w) {
        return "Recompute the slashing of Adm# 24000098 (" + w.txtLastName.Text() + ", " +
               w.txtFirstName.Text() + " " + w.txtMiddleName.Text() +
               ")? The items will be tagged again in your name.";
    }
    std::string Logged() {
        auto rs = conn->engine().Query("SELECT ifnull(group_concat(userid || ': ' || remarks || ' [' || idnum || "
                                       "']'), '') FROM main.tbMedLogs WHERE remarks LIKE '%Recompute Patient%'");
        return rs.IsEOF() ? std::string() : rs.Fields(0).Text();
    }
};

TEST_F(RecomputeTest, EnterFillsThePatientAndEnablesProcessButSearchAloneDoesNot) {
    frmRecompute& w = Open();
    EXPECT_FALSE(w.cmdProcess.Enabled());
    EXPECT_FALSE(w.txtAdmissionNum.Enabled());

    w.txtIdnum.Text("24000098");
    w.cmdSearch.Click();
    EXPECT_EQ(w.txtAdmissionNum.Text(), "24000098");
    EXPECT_EQ(w.txtLastName.Text(), "PEÑARANDA");
    EXPECT_FALSE(w.cmdProcess.Enabled());

    SearchByEnter(w, "24000098");
    EXPECT_TRUE(w.cmdProcess.Enabled());
}

TEST_F(RecomputeTest, ProcessReTagsTheFoundAdmissionOnlyInTheUsersName) {
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, isCompensable) VALUES "
         "('24000098', 'OTHER', 'MED0102', 'PH', 'PH-1187', 1), ('24000123', 'OTHER', 'X', 'LB', 'R', 1)");
    testsupport::ProcSpy spy("Medic_ReSlashing");
    frmRecompute& w = Open();
    SearchByEnter(w, "24000098");
    // The box shows the number as the server gave it, blanks and all.
    w.txtAdmissionNum.Text(" 24000098  ");
    desk.ExpectMsgBox(Question(w), ui::vbYes, "Message", ui::vbYesNo | ui::vbQuestion);
    desk.ExpectMsgBox("Successfully Recompute...!", ui::vbOK, "Message", ui::vbOKOnly | ui::vbInformation);

    w.cmdProcess.Click();

    ASSERT_EQ(spy.calls.size(), 1u);
    EXPECT_EQ(spy.calls[0][0].Text(), "24000098");
    EXPECT_EQ(spy.calls[0][1].Text(), app::EmployeeCode());
    EXPECT_EQ(
        Scalar("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24000098' AND UserID = 'OTHER'"),
        "0");
    EXPECT_GT(TaggingRows("24000098"), 0);
    EXPECT_EQ(Scalar("SELECT isCompensable FROM Medic_DumpCompensable WHERE IDNum = '24000123'"), "1");
    EXPECT_EQ(Logged(), app::EmployeeCode() + ": Adm#: 24000098 - Recompute Patient [24000098]");
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Process without an admission to re-tag: nothing typed, or a number the search did not find (the
// earlier patient is no longer shown).
TEST_F(RecomputeTest, ProcessWithoutAFoundAdmissionIsRefusedAndCallsNothing) {
    struct Case {
        const char* label;
        const char* firstSearch; // nullptr: none
        const char* typed;
    };
    const Case cases[] = {
        {"nothing typed", nullptr, ""},
        {"blanks typed", nullptr, "   "},
        {"not found after a found one", "24000098", "99999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::ProcSpy spy("Medic_ReSlashing");
        frmRecompute& w = Open();
        if (c.firstSearch) SearchByEnter(w, c.firstSearch);
        SearchByEnter(w, c.typed);
        EXPECT_EQ(w.txtAdmissionNum.Text(), "");
        EXPECT_EQ(w.txtLastName.Text(), "");
        desk.ExpectMsgBox(kRefused, ui::vbOK, "Message");

        w.cmdProcess.Click();

        EXPECT_TRUE(spy.calls.empty());
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        w.Unload();
    }
}

// Another number typed after a search (without Enter) is not the patient found: the found patient is
// cleared and Process refuses rather than re-tag the earlier one.
TEST_F(RecomputeTest, TypingAnotherNumberForgetsTheFoundPatient) {
    testsupport::ProcSpy spy("Medic_ReSlashing");
    frmRecompute& w = Open();
    SearchByEnter(w, "24000098");
    ASSERT_EQ(w.txtAdmissionNum.Text(), "24000098");
    ASSERT_TRUE(w.txtIdnum.SetFocus());
    w.txtIdnum.SelStart(8);
    w.Type("\b3");
    EXPECT_EQ(w.txtIdnum.Text(), "24000093");
    EXPECT_EQ(w.txtAdmissionNum.Text(), "");
    EXPECT_EQ(w.txtLastName.Text(), "");
    desk.ExpectMsgBox(kRefused, ui::vbOK, "Message");
    w.cmdProcess.Click();
    EXPECT_TRUE(spy.calls.empty());
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Process re-tags nothing unless the clerk confirms and, where the hospital asks for it, a supervisor
// allows it; nothing is logged then and the window stays.
TEST_F(RecomputeTest, ProcessAsksAndValidatesBeforeReTagging) {
    struct Case {
        const char* label;
        bool verification;
        int answer;
    };
    for (const Case& c :
         {Case{"the clerk answers No", false, ui::vbNo}, Case{"the supervisor refuses", true, ui::vbYes}}) {
        SCOPED_TRACE(c.label);
        app::Shared().isAllowUserVerification = c.verification;
        testsupport::ProcSpy spy("Medic_ReSlashing");
        frmRecompute& w = Open();
        SearchByEnter(w, "24000098");
        desk.ExpectMsgBox(Question(w), c.answer, "Message", ui::vbYesNo | ui::vbQuestion);
        std::string remarks;
        if (c.verification)
            desk.OnModal("frmTransaction_UserValidation", [&remarks](ui::Form& f) {
                remarks = static_cast<app::frmTransaction_UserValidation&>(f).Remarks;
                f.Unload();
            });
        w.cmdProcess.Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(spy.calls.empty());
        EXPECT_EQ(Logged(), "");
        EXPECT_TRUE(w.IsLoaded());
        if (c.verification) {
            EXPECT_EQ(remarks, "Recompute Patient");
        }
        w.Unload();
    }
}

// A re-tagging the database refuses leaves no audit row and says so; the window stays for another try.
TEST_F(RecomputeTest, AFailedReTaggingLogsNothing) {
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, isCompensable) VALUES "
         "('24000098', 'OTHER', 'MED0102', 'PH', 'PH-1187', 1);"
         "CREATE TRIGGER refuse_log BEFORE INSERT ON tbMedLogs BEGIN SELECT RAISE(ABORT, 'log full'); END");
    frmRecompute& w = Open();
    SearchByEnter(w, "24000098");
    desk.ExpectMsgBox(Question(w), ui::vbYes, "Message", ui::vbYesNo | ui::vbQuestion);
    desk.ExpectMsgBox("ERROR : log full");
    w.cmdProcess.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Logged(), "");
    // The re-tagging went back with its audit row.
    EXPECT_EQ(
        Scalar("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24000098' AND UserID = 'OTHER'"),
        "1");
    EXPECT_TRUE(w.IsLoaded());
}

// The clerk's road: "Recompute Patient" of the main window's Options menu, the number typed and searched
// with Enter, Process confirmed: the admission is re-tagged in the clerk's name and the re-tagging logged.
TEST_F(RecomputeTest, FromTheMainWindowTheFoundAdmissionIsReTaggedAndLogged) {
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, isCompensable) VALUES "
         "('24000098', 'OTHER', 'MED0102', 'PH', 'PH-1187', 1)");
    shell::RegisterWindows(); // the fixture emptied the catalogue
    auto& main = ui::Forms::Get<shell::frmMedicare>();
    main.Load();
    testsupport::ProcSpy spy("Medic_ReSlashing");
    desk.OnModal<frmRecompute>("frmRecompute", [&](frmRecompute& w) {
        ASSERT_TRUE(w.txtIdnum.SetFocus());
        w.Type("24000098\r");
        EXPECT_EQ(w.txtAdmissionNum.Text(), "24000098");
        EXPECT_TRUE(w.cmdProcess.Enabled());
        desk.ExpectMsgBox(Question(w), ui::vbYes, "Message", ui::vbYesNo | ui::vbQuestion);
        desk.ExpectMsgBox("Successfully Recompute...!", ui::vbOK, "Message", ui::vbOKOnly | ui::vbInformation);
        w.cmdProcess.UserClick();
    });
    main.mnuRecompute.Click();
    EXPECT_EQ(desk.ModalShown(), std::vector<std::string>{"frmRecompute"});
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(spy.calls.size(), 1u);
    EXPECT_EQ(spy.calls[0][0].Text(), "24000098");
    EXPECT_EQ(Logged(), app::EmployeeCode() + ": Adm#: 24000098 - Recompute Patient [24000098]");
    EXPECT_EQ(
        Scalar("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24000098' AND UserID = 'OTHER'"),
        "0");
}

TEST_F(RecomputeTest, TheNextOpeningStartsEmpty) {
    frmRecompute& w = Open();
    SearchByEnter(w, "24000098");
    w.cmdClose.Click();
    frmRecompute& again = Open();
    EXPECT_EQ(again.txtIdnum.Text(), "");
    EXPECT_EQ(again.txtAdmissionNum.Text(), "");
    EXPECT_FALSE(again.cmdProcess.Enabled());
}

} // namespace
