// The audit log and the supervisor validation window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/AuditLog.h"
#include "app/frmTransaction_UserValidation.h"
#include "suite/Cipher.h"

namespace {

using app::frmTransaction_UserValidation;
using apptest::AppTest;
using Rows = std::vector<std::vector<std::string>>;

using AuditLogTest = AppTest;

// Logs() reads back only user, remarks and admission, so the time stamp needs its own query:
// counting the rows whose loginperiod is null and expecting 0 covers both inserts. The second
// insert passes an empty admission number, which must come back as empty text.
TEST_F(AuditLogTest, InsertLogAddsOneRowStampedWithTheServerTime) {
    app::InsertLog("CLERK", "Print Claim Form 2", "24000123");
    app::InsertLog("CLERK", "Open PhilHealth Form1 Entry", "");
    EXPECT_EQ(Logs(), (Rows{{"CLERK", "Print Claim Form 2", "24000123"},
                            {"CLERK", "Open PhilHealth Form1 Entry", ""}}));
    auto rs = conn->Open("Select count(*) as n from Medicare..tbMedLogs where loginperiod is null");
    EXPECT_EQ(rs.Fields("n").ToLong(), 0);
}

// All three values hold an apostrophe, the character that ends an SQL text literal. The row has to
// read back exactly as passed, with no quote lost or doubled.
TEST_F(AuditLogTest, InsertLogKeepsQuotesInValues) {
    app::InsertLog("O'BRIEN", "Saved O'NEIL-PEÑA's fee", "24000'98");
    EXPECT_EQ(Logs(), (Rows{{"O'BRIEN", "Saved O'NEIL-PEÑA's fee", "24000'98"}}));
}

// The validation window, shown as a guarded action shows it.
class ValidationTest : public AppTest {
protected:
    void SetUp() override {
        // The base set-up goes first: it resets the window registry and the shared state and signs
        // in the clerk.
        AppTest::SetUp();
        // A department "00" supervisor, and one of "00" without the rights.
        const std::string pw = suite::EncryptDecrypt("E", suite::PasswordKey, "chief");
        // Both users get the same encrypted password and department, and differ in Right_Code2:
        // 'S' against empty. When AIDE is refused with the right password, the missing right is
        // therefore the reason.
        Seed("INSERT INTO tbPasswordMain (EmployeeID, Password, DepartmentID, Right_Code1, Right_Code2, "
             "LastName) "
             "VALUES ('CHIEF', '" +
             pw + "', '00', 'A', 'S', 'REYES'), ('AIDE', '" + pw + "', '00', 'A', '', 'CRUZ')");
    }

    // Shows the window for an action; the person types the code and password, each ended with Enter.
    void Validate(const std::string& userCode, const std::string& password, const std::string& idNum = "") {
        auto& v = ui::Forms::Get<frmTransaction_UserValidation>();
        v.Remarks = "Save CF2";
        v.txtIdnum.Text(idNum);
        // The script is registered before Show because a modal Show returns only once the window
        // has closed; the typing happens inside that call. A test that expects a message box must
        // likewise announce it before calling Validate.
        desk.OnModal<frmTransaction_UserValidation>(
            "frmTransaction_UserValidation", [&](frmTransaction_UserValidation& f) {
                EXPECT_EQ(f.Height(), 2505) << "only the sign-in part shows";
                f.txtUserID.SetFocus();
                // "\r" is the Enter key. The first one moves the focus to the password box, the
                // second submits, and the window is gone afterwards whether the user was accepted
                // or refused.
                f.Type(userCode + "\r");
                EXPECT_TRUE(f.txtAccessCode.HasFocus());
                f.Type(password + "\r");
            });
        v.Show(ui::vbModal);
        EXPECT_FALSE(v.IsLoaded());
    }
};

TEST_F(ValidationTest, SupervisorIsAcceptedAndTheValidationLogged) {
    // Cleared first, so that the true checked below can only come from this validation.
    app::Shared().UserValidated = false;
    Validate("SUPER", "super", "24000123");
    EXPECT_TRUE(app::Shared().UserValidated);
    EXPECT_EQ(Logs(), (Rows{{"SUPER", "Save CF2", "24000123"}}));
    // The admission number must not survive into the next validation, where it would be logged
    // against the wrong action.
    EXPECT_EQ(ui::Forms::Get<frmTransaction_UserValidation>().txtIdnum.Text(), "");
    EXPECT_TRUE(desk.Done());
}

TEST_F(ValidationTest, DepartmentZeroZeroSupervisorIsAcceptedWithAnEmptyAdmission) {
    Validate("CHIEF", "chief");
    EXPECT_TRUE(app::Shared().UserValidated);
    EXPECT_EQ(Logs(), (Rows{{"CHIEF", "Save CF2", ""}}));
}

TEST_F(ValidationTest, AnyoneElseIsRefusedWithoutALogRow) {
    struct Case {
        const char* why;
        const char* code;
        const char* password;
    };
    // The blank and upper-case rows demand an exact password match, with neither trimming nor case
    // folding.
    const Case cases[] = {
        {"wrong password", "SUPER", "superx"},
        {"password with a trailing blank", "SUPER", "super "},
        {"password in another case", "SUPER", "SUPER"},
        {"unknown user", "NOBODY", "super"},
        {"clerk without the rights", "CLERK", "clerk"},
        {"another department", "AUDIT", "audit"},
        {"department 00 without right S", "AIDE", "chief"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Set to true before each case, so a refusal has to write false and not merely leave the
        // flag alone.
        app::Shared().UserValidated = true;
        desk.ExpectMsgBox("Unauthorized User on this department", ui::vbOK, "Message", ui::vbInformation);
        Validate(c.code, c.password, "24000123");
        EXPECT_FALSE(app::Shared().UserValidated);
    }
    EXPECT_EQ(Logs(), Rows{});
    EXPECT_TRUE(desk.Done());
}

TEST_F(ValidationTest, EscAfterAnEarlierValidationRefusesTheNewAction) {
    Validate("SUPER", "super");
    ASSERT_TRUE(app::Shared().UserValidated);
    auto& v = ui::Forms::Get<frmTransaction_UserValidation>();
    desk.OnModal<frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                [](frmTransaction_UserValidation& f) {
                                                    f.txtUserID.SetFocus();
                                                    // The Esc key is written "\x1b" at the end of the
                                                    // text; a hex digit placed right after it would be
                                                    // read as part of the escape.
                                                    f.Type("SUP\x1b");
                                                });
    v.Show(ui::vbModal);
    EXPECT_FALSE(v.IsLoaded());
    EXPECT_FALSE(app::Shared().UserValidated);
    // The one row is from the first, accepted validation; Esc adds none.
    EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(ValidationTest, ClosingTheWindowAnyOtherWayRefusesTheAction) {
    app::Shared().UserValidated = true;
    auto& v = ui::Forms::Get<frmTransaction_UserValidation>();
    // Unloads the window without any key or button, so the flag must be cleared on this path too.
    desk.OnModal("frmTransaction_UserValidation", [](ui::Form& f) { f.Unload(); });
    v.Show(ui::vbModal);
    EXPECT_FALSE(app::Shared().UserValidated);
}

TEST_F(ValidationTest, TypedQuotesNeverReachTheStatement) {
    auto& v = ui::Forms::Get<frmTransaction_UserValidation>();
    v.Remarks = "Delete Payment";
    desk.OnModal<frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                [](frmTransaction_UserValidation& f) {
                                                    f.txtUserID.SetFocus();
                                                    f.Type("S'UPER'");
                                                    EXPECT_EQ(f.txtUserID.Text(), "SUPER");
                                                    // The leading Enter leaves the user code box. The
                                                    // quote typed in the password is dropped as well, so
                                                    // "su'per" is accepted as "super".
                                                    f.Type("\rsu'per\r");
                                                });
    v.Show(ui::vbModal);
    EXPECT_TRUE(app::Shared().UserValidated);
    EXPECT_EQ(Logs(), (Rows{{"SUPER", "Delete Payment", ""}}));
}

TEST_F(ValidationTest, QuotesPassedByCodeAreSafe) {
    auto& v = ui::Forms::Get<frmTransaction_UserValidation>();
    // Values passed by code skip the key handling that drops quotes, so the check itself must
    // compare them as plain text. Read as SQL, '1'='1' would be true and the result would not be
    // false.
    EXPECT_FALSE(v.CheckUserPassword("SUPER' or '1'='1", "x' or '1'='1"));
    EXPECT_TRUE(v.CheckUserPassword("SUPER", "super"));

    v.Remarks = "Save O'NEIL's fee";
    v.txtIdnum.Text("24000123");
    desk.OnModal<frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                [](frmTransaction_UserValidation& f) {
                                                    f.txtUserID.Text("SUPER");
                                                    f.txtAccessCode.Text("super");
                                                    f.cmdOK.Click();
                                                });
    v.Show(ui::vbModal);
    // One row only: the two direct calls of CheckUserPassword log nothing, the accepted OK click
    // does.
    EXPECT_EQ(Logs(), (Rows{{"SUPER", "Save O'NEIL's fee", "24000123"}}));
}

} // namespace
