// The Recompute Patient window: it re-tags only the admission its search found, never one an earlier
// search left on screen, and refuses to run without one.
#include <gtest/gtest.h>

#include <string>

#include "app/Shared.h"
#include "compute/tagging/frmRecompute.h"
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
