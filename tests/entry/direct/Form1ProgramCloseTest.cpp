// Closing the program while Claim Form 1 (shown without waiting) holds typing: the main window asks its
// question, then each window its own. A window whose clerk answers No stops the closing: the program stays
// signed in, the clerk is back in that window and what was typed can still be saved. Yes to both ends the
// program. Each way of closing the main window: its close box, Esc, and "Exit".
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "entry/direct/Form1Fixture.h"

namespace form1test::programclose {
namespace {

constexpr const char* kProgramQuestion = "Are you sure to close the Medicare program?";
constexpr const char* kFormQuestion = "Are you sure to close this form?";
constexpr const char* kTypedContact = "02-8999-0861";

struct CloseRoad {
    const char* name;
    std::function<void(shell::frmMedicare&)> close;
};

class Form1ProgramClose : public Form1FromMain, public ::testing::WithParamInterface<CloseRoad> {
protected:
    // D'SOUZA-PEÑA's saved form, opened from the main window, with a contact number typed and not saved.
    entry::frmForm1Entry& FormWithTyping() {
        auto& w = OpenFromMain("D'SOUZA");
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_TRUE(w.txtEmpContactNum.UserSetText(kTypedContact));
        return w;
    }
};

TEST_P(Form1ProgramClose, NoToTheFormKeepsTheProgramSignedInAndTheClerkInTheForm) {
    auto& main = Main();
    main.Show();
    auto& w = FormWithTyping();
    const std::string employer = w.txtEmplrNumber.Text();
    ASSERT_FALSE(employer.empty());

    desk.ExpectMsgBox(kProgramQuestion, ui::vbYes, "MESSAGE");
    desk.ExpectMsgBox(kFormQuestion, ui::vbNo);
    GetParam().close(main);

    EXPECT_TRUE(main.IsLoaded()) << "the program closed over a window that refused";
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(ui::desktop().ActiveForm(), &w) << "the clerk is not back in the form that refused";
    EXPECT_EQ(w.txtEmpContactNum.Text(), kTypedContact);
    ASSERT_TRUE(app::Shared().CurrentUser) << "the sign-in went";
    EXPECT_TRUE(app::Shared().CurrentUser->Connected());
    EXPECT_EQ(conn->State(), 1) << "the connection was closed";
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    // What the clerk kept is saved, in his name.
    desk.ExpectMsgBox("Form 1 entry has been successfully saved..", ui::vbOK);
    ASSERT_TRUE(w.cmdCheckMDR.UserClick());
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Scalar("SELECT ContactNum FROM tbMedEmployer WHERE EmployerNum = '" + employer + "'"), "0289990861");
    EXPECT_EQ(Scalar("SELECT Form1User FROM tbMedForm1 WHERE Idnum = '" + std::string(kSaved) + "'"), "CLERK");

    // The next closing, with nothing left open, ends the program.
    desk.ExpectMsgBox(kProgramQuestion, ui::vbYes, "MESSAGE");
    GetParam().close(main);
    EXPECT_FALSE(main.IsLoaded());
    EXPECT_TRUE(ui::Forms::Loaded().empty());
    EXPECT_FALSE(app::Shared().CurrentUser);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_P(Form1ProgramClose, YesToBothEndsTheProgramWithTheForm) {
    auto& main = Main();
    main.Show();
    auto& w = FormWithTyping();
    desk.ExpectMsgBox(kProgramQuestion, ui::vbYes, "MESSAGE");
    desk.ExpectMsgBox(kFormQuestion, ui::vbYes);
    GetParam().close(main);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_FALSE(main.IsLoaded());
    EXPECT_TRUE(ui::Forms::Loaded().empty());
    EXPECT_FALSE(app::Shared().CurrentUser);
    EXPECT_EQ(conn->State(), 0);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_P(Form1ProgramClose, NoToTheProgramAsksTheFormNothing) {
    auto& main = Main();
    main.Show();
    auto& w = FormWithTyping();
    desk.ExpectMsgBox(kProgramQuestion, ui::vbNo, "MESSAGE");
    GetParam().close(main);
    EXPECT_TRUE(main.IsLoaded());
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.txtEmpContactNum.Text(), kTypedContact);
    EXPECT_TRUE(app::Shared().CurrentUser);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(
    EachWayOfClosing, Form1ProgramClose,
    ::testing::Values(CloseRoad{"CloseBox", [](shell::frmMedicare& m) { m.UserClose(); }},
                      CloseRoad{"Esc", [](shell::frmMedicare& m) { m.PressKey(ui::vbKeyEscape); }},
                      CloseRoad{"Exit", [](shell::frmMedicare& m) { EXPECT_TRUE(m.mnuExit.UserClick()); }}),
    [](const ::testing::TestParamInfo<CloseRoad>& info) { return std::string(info.param.name); });

} // namespace
} // namespace form1test::programclose
