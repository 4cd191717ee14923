// Signing in through the current-user component and its window, on the demo hospital's users.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "suite/frmLogin.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDesktop.h"
#include "support/DemoDatabase.h"

namespace {

using suite::CurrentUser;
using suite::frmLogin;

// Signs users in on the demo database in two ways: by calling SignIn directly, and through the
// modal window that ShowMain opens, with a scripted desktop supplying the keystrokes. The fixture
// installs one demo connection as the connection source, so its users share that connection unless
// a test sets another source. A user needs its department set before signing in, which NewUser
// does. Window tests queue the expected message boxes and the window's script before ShowMain,
// because both are used up while it runs; desk.Done() then tells whether anything queued was left
// over.
class CurrentUserTest : public ::testing::Test {
protected:
    // Loaded forms are kept outside the fixture, so a login window left open by a failed test
    // would still be loaded in the next one.
    void TearDown() override { ui::Forms::Reset(); }

    // Returns a user that is not signed in yet. Department 8 is the one that accepts CLERK and
    // SUPER in the demo data; AUDIT needs 46.
    std::unique_ptr<CurrentUser> NewUser(const std::string& department = "8") {
        auto u = std::make_unique<CurrentUser>();
        u->PasswordDeptCode(department);
        return u;
    }

    // Must stay above source, which is initialised from it: members are built in declaration order
    // and destroyed in reverse.
    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    testsupport::ConnectionSourceScope source{conn};
};

TEST_F(CurrentUserTest, SignInChecksCodePasswordAndDepartment) {
    struct Case {
        const char* code;
        const char* password;
        const char* department;
        bool accepted;
    };
    const Case cases[] = {
        {"CLERK", "clerk", "8", true},
        {"  clerk ", "clerk", "8", true}, // code trimmed, letter case as the database compares
        {"CLERK", "CLERK", "8", false},   // the password's case matters
        {"CLERK", "clerk ", "8", false},  // the password is taken as typed
        {"CLERK", "", "8", false},
        {"CLERK", "super", "8", false}, // another user's password
        {"SUPER", "super", "8", true},
        {"AUDIT", "audit", "8", false}, // a user of another department
        {"AUDIT", "audit", "46", true},
        {"CLERK", "clerk", "46", false},
        {"CLERK", "clerk", "", false}, // no department set: nobody
        {"NOBODY", "clerk", "8", false},
        {"", "", "8", false},
        {"O'BRIEN", "x' or '1'='1", "8", false}, // quotes reach the statement as data
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + "/" + c.password + "/" + c.department);
        // A new user for each case, so that a sign-in accepted earlier cannot make Connected()
        // true for a later refusal.
        auto user = NewUser(c.department);
        // A refusal is a plain false, not an exception; exceptions are kept for a database that
        // cannot be had.
        EXPECT_EQ(user->SignIn(c.code, c.password), c.accepted);
        EXPECT_EQ(user->Connected(), c.accepted);
    }
}

TEST_F(CurrentUserTest, AcceptedSignInFillsTheUserAndPublishesTheConnection) {
    auto user = NewUser();
    ASSERT_TRUE(user->SignIn("clerk", "clerk"));
    EXPECT_EQ(user->EmployeeCode(), "CLERK"); // as stored, not as typed
    EXPECT_EQ(user->EmployeeName(), "JOSEFINA M. O'BRIEN");
    EXPECT_EQ(user->Initial(), "M");
    EXPECT_EQ(user->Database(), "Medicare");
    EXPECT_FALSE(user->ServerName().empty());
    EXPECT_EQ(user->UserID(), "CLERK");
    EXPECT_EQ(user->ServerPassword(), "");
    // Compares addresses: the user hands out the very connection the source returned, not a second
    // one to the same database.
    EXPECT_EQ(&user->SQLConnection(), conn.get());
    EXPECT_EQ(user->SharedConnection(), conn);
    // Once a user is signed in, the connection string alone is enough to find the live connection,
    // which is how components come to share it.
    EXPECT_EQ(suite::ConnectionFor(conn->ConnectionString()), conn);

    auto super = NewUser();
    ASSERT_TRUE(super->SignIn("SUPER", "super"));
    EXPECT_EQ(super->EmployeeName(), "MARIA ROSARIO L. PEÑARANDA");
}

TEST_F(CurrentUserTest, UserWithoutMasterRowIsNamedFromTheUserTable) {
    // Only the master row goes. The password check does not depend on it, so the sign-in still
    // succeeds, but the name shrinks from the full "JOSEFINA M. O'BRIEN" to the surname and the
    // initial is empty.
    testsupport::Seed(*conn, "DELETE FROM tbPasswordMaster WHERE EmployeeID = 'CLERK'");
    auto user = NewUser();
    ASSERT_TRUE(user->SignIn("CLERK", "clerk"));
    EXPECT_EQ(user->EmployeeName(), "O'BRIEN");
    EXPECT_EQ(user->Initial(), "");
}

TEST_F(CurrentUserTest, NotSignedInHasNoConnectionNorRights) {
    auto user = NewUser();
    EXPECT_FALSE(user->Connected());
    // The method returns a reference and so has no empty value to give: without a sign-in it
    // throws, while the questions about rights below simply answer false.
    EXPECT_THROW(user->SQLConnection(), db::Error);
    EXPECT_FALSE(user->Have_Rights("A"));
    EXPECT_FALSE(user->CheckUserSettings());
    EXPECT_EQ(user->EmployeeCode(), "");
}

TEST_F(CurrentUserTest, RightsComeFromTheUsersRightCodes) {
    struct Case {
        const char* code;
        const char* password;
        const char* right;
        bool held;
    };
    // Right codes match in either letter case ("a" finds "A"). An empty code is held by nobody,
    // not even SUPER; a bare substring search would grant it, since an empty string is found in
    // any text.
    const Case cases[] = {
        {"CLERK", "clerk", "A", false}, {"CLERK", "clerk", "S", false}, {"CLERK", "clerk", "", false},
        {"SUPER", "super", "A", true},  {"SUPER", "super", "S", true},  {"SUPER", "super", "a", true},
        {"SUPER", "super", "B", false}, {"SUPER", "super", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " right " + c.right);
        auto user = NewUser();
        ASSERT_TRUE(user->SignIn(c.code, c.password));
        EXPECT_EQ(user->Have_Rights(c.right), c.held);
    }
    auto clerk = NewUser();
    ASSERT_TRUE(clerk->SignIn("CLERK", "clerk"));
    EXPECT_FALSE(clerk->CheckUserSettings());
    auto super = NewUser();
    ASSERT_TRUE(super->SignIn("SUPER", "super"));
    EXPECT_TRUE(super->CheckUserSettings());
}

TEST_F(CurrentUserTest, ConnectionSourceFailureIsThrownBySignIn) {
    suite::CurrentUser::SetConnectionSource(
        []() -> std::shared_ptr<db::Connection> { throw db::Error("disk full", {}); });
    auto user = NewUser();
    // The source runs inside SignIn, and its error passes through to the caller instead of turning
    // into a false that would read as a wrong password.
    EXPECT_THROW(user->SignIn("CLERK", "clerk"), db::Error);
    EXPECT_FALSE(user->Connected());
}

TEST_F(CurrentUserTest, ClassLibraryIsOnePerUser) {
    auto user = NewUser();
    auto& classes = user->ORVANEClasses();
    // The same object must come back on each call, so that a setting made through one reference is
    // seen through the next.
    EXPECT_EQ(&classes, &user->ORVANEClasses());
    EXPECT_FALSE(classes.UseClasses);
}

// --- The sign-in window -----------------------------------------------------------------------------

class LoginWindowTest : public CurrentUserTest {
protected:
    ui::ScriptedDesktop desk;
    using Script = std::function<void(frmLogin&)>;
    // Queues the script for one showing of the window; a test that shows it twice calls this
    // twice.
    void OnLogin(Script s) { desk.OnModal<frmLogin>("frmLogin", std::move(s)); }
};

TEST_F(LoginWindowTest, WindowIsTheSuitesSignInWithMaskedPassword) {
    auto user = NewUser();
    OnLogin([](frmLogin& f) {
        EXPECT_EQ(f.Caption(), "ORVANE - Sign In");
        EXPECT_EQ(f.txtPassword.PasswordChar(), "*");
        EXPECT_EQ(f.cmdOK.Caption(), "OK");
        EXPECT_EQ(f.cmdCancel.Caption(), "Cancel");
        EXPECT_EQ(f.ActiveControl(), &f.txtUserCode);
        f.cmdCancel.UserClick();
    });
    user->ShowMain();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LoginWindowTest, EnterMovesOnAndConfirms) {
    auto user = NewUser();
    OnLogin([](frmLogin& f) {
        // The carriage return is the Enter key: the first one moves from the code to the password,
        // the second confirms.
        f.Type("clerk\r");
        EXPECT_EQ(f.ActiveControl(), &f.txtPassword);
        f.Type("clerk\r");
    });
    user->ShowMain();
    EXPECT_TRUE(user->Connected());
    EXPECT_EQ(user->EmployeeCode(), "CLERK");
    EXPECT_TRUE(desk.MessageBoxes().empty());
    EXPECT_FALSE(ui::Forms::IsLoaded<frmLogin>());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LoginWindowTest, WrongPasswordIsRefusedAndMayBeTriedAgain) {
    auto user = NewUser();
    // Queued ahead of the script because the box comes up in the middle of Type, as soon as the
    // wrong password is confirmed.
    desk.ExpectMsgBox(frmLogin::RefusedText, ui::vbOK, "ORVANE");
    OnLogin([](frmLogin& f) {
        f.Type("SUPER\rwrong\r");
        EXPECT_TRUE(f.IsLoaded());
        EXPECT_EQ(f.FailedTries(), 1);
        EXPECT_EQ(f.txtPassword.Text(), ""); // the code stays, the password is typed again
        EXPECT_EQ(f.txtUserCode.Text(), "SUPER");
        EXPECT_EQ(f.ActiveControl(), &f.txtPassword);
        // Typed without choosing a field: it reaches the password only because the refusal put the
        // focus there.
        f.Type("super\r");
    });
    user->ShowMain();
    EXPECT_TRUE(user->Connected());
    EXPECT_EQ(user->EmployeeCode(), "SUPER");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Opening the database may take seconds (the first start lays the data folder down): meanwhile the window
// says so, with the hourglass and OK off, and after a refusal it asks for the code and password again.
TEST_F(LoginWindowTest, SaysItIsSigningInWhileTheDatabaseOpens) {
    struct Seen {
        std::string hint;
        int pointer;
        bool okEnabled;
    };
    std::vector<Seen> seen;
    // The source is called while the window's OK is still at work, so it is the place from which
    // the window's state during the opening can be recorded.
    suite::CurrentUser::SetConnectionSource([this, &seen] {
        if (ui::Forms::IsLoaded<frmLogin>()) {
            auto& f = ui::Forms::Get<frmLogin>();
            seen.push_back({f.lblHint.Caption(), ui::desktop().MousePointer(), f.cmdOK.Enabled()});
        }
        return conn;
    });
    auto user = NewUser();
    desk.ExpectMsgBox(frmLogin::RefusedText, ui::vbOK, "ORVANE");
    OnLogin([](frmLogin& f) {
        EXPECT_EQ(f.lblHint.Caption(), frmLogin::HintText);
        f.Type("SUPER\rwrong\r");
        EXPECT_EQ(f.lblHint.Caption(), frmLogin::HintText) << "refused: asked again";
        EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
        EXPECT_TRUE(f.cmdOK.Enabled());
        f.Type("super\r");
    });
    user->ShowMain();
    EXPECT_TRUE(user->Connected());
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(seen.empty()) << "the database was opened from the window";
    for (const Seen& s : seen) {
        EXPECT_EQ(s.hint, frmLogin::CheckingText);
        EXPECT_EQ(s.pointer, ui::vbHourglass);
        EXPECT_FALSE(s.okEnabled);
    }
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LoginWindowTest, ThirdFailureEndsNotConnected) {
    auto user = NewUser();
    for (int i = 0; i < frmLogin::MaxTries; ++i)
        desk.ExpectMsgBox(frmLogin::RefusedText, ui::vbOK, "ORVANE", ui::vbExclamation);
    OnLogin([](frmLogin& f) {
        f.Type("CLERK\r");
        for (const char* pw : {"one\r", "two\r"}) {
            f.Type(pw);
            // Inside a lambda, ASSERT leaves only the script, not the whole test; the checks after
            // ShowMain still run.
            ASSERT_TRUE(f.IsLoaded());
        }
        f.Type("clerk \r"); // a trailing blank is a different password
        EXPECT_FALSE(f.IsLoaded());
    });
    user->ShowMain();
    EXPECT_FALSE(user->Connected());
    // ShowMain does not bring the window up again after the last refusal.
    EXPECT_EQ(desk.ModalShown().size(), 1u);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LoginWindowTest, EachShowingStartsWithFreshTries) {
    auto user = NewUser();
    desk.ExpectMsgBox(frmLogin::RefusedText).ExpectMsgBox(frmLogin::RefusedText);
    // Two refusals, then Cancel. If the count carried over to the next showing, its first bad
    // password would be the third failure and close the window before "clerk" is typed.
    OnLogin([](frmLogin& f) {
        f.Type("CLERK\rbad\rbad\r");
        f.cmdCancel.UserClick();
    });
    user->ShowMain();
    EXPECT_FALSE(user->Connected());
    for (int i = 0; i < frmLogin::MaxTries - 1; ++i)
        desk.ExpectMsgBox(frmLogin::RefusedText);
    OnLogin([](frmLogin& f) {
        EXPECT_EQ(f.txtUserCode.Text(), ""); // fields start empty again
        f.Type("CLERK\rbad\rbad\rclerk\r");
    });
    user->ShowMain();
    EXPECT_TRUE(user->Connected());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LoginWindowTest, CancelEscAndCloseBoxGiveUp) {
    const std::function<void(frmLogin&)> ways[] = {
        [](frmLogin& f) { f.cmdCancel.UserClick(); },
        [](frmLogin& f) { f.Type("CLERK\x1b"); },
        [](frmLogin& f) {
            // The right password is in place but Enter was not pressed: closing the box must not
            // sign in with what the fields hold.
            f.Type("CLERK\rclerk");
            f.UserClose();
        },
    };
    for (const auto& way : ways) {
        auto user = NewUser();
        OnLogin(way);
        user->ShowMain();
        EXPECT_FALSE(user->Connected());
    }
    EXPECT_TRUE(desk.MessageBoxes().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LoginWindowTest, OtherDepartmentIsRefusedWithTheSameMessage) {
    auto user = NewUser("8");
    desk.ExpectMsgBox(frmLogin::RefusedText, ui::vbOK, "ORVANE");
    OnLogin([](frmLogin& f) {
        // Code and password are right for department 46, so the department alone causes the
        // refusal, and the message does not give that away.
        f.Type("AUDIT\raudit\r");
        f.cmdCancel.UserClick();
    });
    user->ShowMain();
    EXPECT_FALSE(user->Connected());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LoginWindowTest, BlankUserCodeIsNotCountedAsATry) {
    auto user = NewUser();
    desk.ExpectMsgBox("Please type your user code.", ui::vbOK, "ORVANE");
    for (int i = 0; i < frmLogin::MaxTries - 1; ++i)
        desk.ExpectMsgBox(frmLogin::RefusedText);
    OnLogin([](frmLogin& f) {
        f.cmdOK.UserClick();
        EXPECT_EQ(f.FailedTries(), 0);
        EXPECT_EQ(f.ActiveControl(), &f.txtUserCode);
        // The passwords x and y use up all tries but the last. Had the blank code counted, y would
        // have been the third failure and the window would be gone before the right password.
        f.Type("CLERK\rx\ry\rclerk\r");
    });
    user->ShowMain();
    EXPECT_TRUE(user->Connected());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LoginWindowTest, DatabaseThatCannotBeOpenedEndsTheSignIn) {
    suite::CurrentUser::SetConnectionSource(
        []() -> std::shared_ptr<db::Connection> { throw db::Error("unable to open database file", {}); });
    auto user = NewUser();
    desk.ExpectMsgBox("The database cannot be opened.\n\nunable to open database file", ui::vbOK, "ORVANE",
                      ui::vbCritical);
    OnLogin([](frmLogin& f) {
        // One attempt is enough to end it: a database error closes the window at once, with a
        // critical box instead of the refusal text, and leaves no further tries.
        f.Type("CLERK\rclerk\r");
        EXPECT_FALSE(f.IsLoaded());
    });
    user->ShowMain();
    EXPECT_FALSE(user->Connected());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LoginWindowTest, NewSignInAsAnotherUserReplacesTheOldOne) {
    // What unlocking does: the old user object goes, a new one signs in.
    auto first = NewUser();
    OnLogin([](frmLogin& f) { f.Type("CLERK\rclerk\r"); });
    first->ShowMain();
    ASSERT_TRUE(first->Connected());
    // The old user is destroyed before the new one signs in. The fixture still holds the shared
    // connection, so it outlives that user, and the State() check below confirms that it was not
    // closed either.
    first.reset();

    auto second = NewUser();
    OnLogin([](frmLogin& f) { f.Type("SUPER\rsuper\r"); });
    second->ShowMain();
    EXPECT_TRUE(second->Connected());
    EXPECT_EQ(second->EmployeeCode(), "SUPER");
    EXPECT_TRUE(second->Have_Rights("A"));
    EXPECT_EQ(second->SQLConnection().State(), 1);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
