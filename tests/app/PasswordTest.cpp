// The second-person password prompts frmPassword and frmDeletePassword.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AppFixture.h"
#include "app/frmDeletePassword.h"
#include "app/frmPassword.h"
#include "suite/Cipher.h"

namespace {

using app::PasswordPrompt;
using apptest::AppTest;

// Drives the two password prompts as a person would, by typing, clicking and pressing Esc, and
// checks whether they accept. Ask registers a handler for the prompt and shows it modally; the
// handler runs while the prompt is open, and the outcome is read from OKCharge once it has closed.
// Message boxes must be announced to the scripted desktop before the key or click that raises
// them.
class PasswordTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The table holds passwords enciphered, so the seeded one goes through the same cipher and
        // key; a plain "chief" would not match what is typed.
        const std::string pw = suite::EncryptDecrypt("E", suite::PasswordKey, "chief");
        Seed("INSERT INTO tbPasswordMain (EmployeeID, Password, DepartmentID, Right_Code1, Right_Code2, "
             "LastName) "
             "VALUES ('CHIEF', '" +
             pw + "', '00', 'A', 'S', 'REYES')");
    }

    // Shows the prompt modally; `act` is what the person does in it.
    bool Ask(PasswordPrompt& prompt, std::function<void(PasswordPrompt&)> act) {
        // Registered before Show, because a modal Show returns only when the prompt has closed.
        // The reference cast throws if the form is not a password prompt.
        desk.OnModal(prompt.Name(), [act](ui::Form& f) { act(dynamic_cast<PasswordPrompt&>(f)); });
        prompt.Show(ui::vbModal);
        EXPECT_FALSE(prompt.IsLoaded()) << "the prompt closed";
        return prompt.OKCharge;
    }
    // Enter in the first field moves on to the password and Enter there submits. The texts are
    // captured by value, as the handler runs after this function has returned.
    static std::function<void(PasswordPrompt&)> Typing(const std::string& code, const std::string& password) {
        return [code, password](PasswordPrompt& p) {
            EXPECT_TRUE(p.txtUserID.HasFocus());
            p.Type(code + "\r");
            EXPECT_TRUE(p.txtPassword.HasFocus());
            p.Type(password + "\r");
        };
    }
};

TEST_F(PasswordTest, EachPromptAcceptsItsOwnDepartmentsOnly) {
    struct Case {
        bool deletePrompt;
        const char* code;
        const char* password;
        bool accepted;
    };
    const Case cases[] = {
        {false, "AUDIT", "audit", true},  // department 46
        {false, "SUPER", "super", false}, // department 8
        {false, "CHIEF", "chief", false}, // department 00
        {true, "SUPER", "super", true},   {true, "CHIEF", "chief", true},
        {true, "AUDIT", "audit", false},  {true, "CLERK", "clerk", false}, // department 8 without the rights
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.deletePrompt ? "frmDeletePassword " : "frmPassword ") + c.code);
        // The cast gives both branches the common base type, which the conditional needs to yield
        // a reference.
        PasswordPrompt& prompt = c.deletePrompt
                                     ? static_cast<PasswordPrompt&>(ui::Forms::Get<app::frmDeletePassword>())
                                     : ui::Forms::Get<app::frmPassword>();
        bool ok = Ask(prompt, [&](PasswordPrompt& p) {
            p.txtUserID.Text(c.code);
            p.txtPassword.Text(c.password);
            if (!c.accepted)
                desk.ExpectMsgBox("Password not valid!", ui::vbOK, desk.AppTitle(), ui::vbInformation);
            p.cmdEnter.UserClick();
            if (!c.accepted) {
                EXPECT_TRUE(p.IsLoaded()) << "another try";
                // A refusal leaves the prompt open, so the handler must close it itself with Esc,
                // or Ask would find it still loaded.
                p.txtUserID.SetFocus();
                p.Type("\x1b");
            }
        });
        EXPECT_EQ(ok, c.accepted);
    }
    EXPECT_TRUE(desk.Done());
}

TEST_F(PasswordTest, CodeAndPasswordAreTrimmed) {
    EXPECT_TRUE(Ask(ui::Forms::Get<app::frmPassword>(), Typing("  AUDIT ", " audit  ")));
}

TEST_F(PasswordTest, WrongPasswordAsksAgainKeepingTheFields) {
    bool ok = Ask(ui::Forms::Get<app::frmDeletePassword>(), [&](PasswordPrompt& p) {
        desk.ExpectMsgBox("Password not valid!");
        p.Type("SUPER\rsupr\r");
        EXPECT_TRUE(p.IsLoaded());
        EXPECT_TRUE(p.txtPassword.HasFocus());
        EXPECT_EQ(p.txtUserID.Text(), "SUPER");
        EXPECT_EQ(p.txtPassword.Text(), "supr");
        // Emptied first, so that the next typing does not mix with the "supr" that was kept.
        p.txtPassword.Text("");
        p.Type("super\r");
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(desk.Done());
}

TEST_F(PasswordTest, TheFourthFailureClosesThePrompt) {
    auto& prompt = ui::Forms::Get<app::frmDeletePassword>();
    bool ok = Ask(prompt, [&](PasswordPrompt& p) {
        p.txtUserID.Text("SUPER");
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE(i);
            // Checked at the start of each round: the prompt is still open after the third
            // failure, and Ask sees it closed after the fourth.
            EXPECT_TRUE(p.IsLoaded());
            desk.ExpectMsgBox("Password not valid!");
            p.txtPassword.Text("wrong");
            p.cmdEnter.UserClick();
        }
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(desk.MessageBoxes().size(), 4u) << "the fourth message is shown before the prompt closes";

    // The next showing starts counting again and forgets the last outcome.
    prompt.OKCharge = true;
    ok = Ask(prompt, [&](PasswordPrompt& p) {
        EXPECT_FALSE(p.OKCharge);
        // Three failures followed by a right password are accepted only if the count began at zero
        // again; carried on from four, the first would close the prompt.
        for (int i = 1; i <= 3; ++i) {
            desk.ExpectMsgBox("Password not valid!");
            p.txtUserID.Text("SUPER");
            p.txtPassword.Text("wrong");
            p.cmdEnter.UserClick();
        }
        EXPECT_TRUE(p.IsLoaded());
        p.txtPassword.Text("super");
        p.cmdEnter.UserClick();
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(desk.Done());
}

TEST_F(PasswordTest, EscClosesWithoutAcceptance) {
    auto& prompt = ui::Forms::Get<app::frmPassword>();
    // The first showing is accepted, so the false after Esc cannot be a value that was never set.
    ASSERT_TRUE(Ask(prompt, Typing("AUDIT", "audit")));
    EXPECT_FALSE(Ask(prompt, [](PasswordPrompt& p) { p.Type("AUDIT\raud\x1b"); }));
}

TEST_F(PasswordTest, QuotesInTheFieldsAreSafe) {
    bool ok = Ask(ui::Forms::Get<app::frmPassword>(), [&](PasswordPrompt& p) {
        desk.ExpectMsgBox("Password not valid!");
        // Both texts contain quotes that would change a statement built by joining strings. Taken
        // as plain text they match no user, so one refusal is expected and Esc ends the prompt.
        p.Type("AUDIT' --\rx' or '1'='1\r");
        p.Type("\x1b");
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(desk.Done());
}

} // namespace
