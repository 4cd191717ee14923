// The supervisor's password typed into a prompt on a workstation of a server: another workstation, signed in
// as the same server user, reads the statements of the others' sessions, and finds neither the password nor its
// cipher there, whether the prompt accepts it or not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "app/frmDeletePassword.h"
#include "app/frmPassword.h"
#include "app/frmTransaction_UserValidation.h"
#include "suite/Cipher.h"
#include "support/ServerActivity.h"
#include "support/ServerProgram.h"

namespace shelltest {
namespace {

class PasswordPromptsOnServer : public testsupport::OnBothBackends<MainWindowFixture> {
protected:
    db::ServerAddress WorkstationAddress() const {
        db::ServerAddress ws = OwnerAddress();
        ws.user = testsupport::WorkstationRoleName();
        return ws;
    }
    // Runs the gesture while the passwords' table is held; checks what the other workstation saw.
    void ExpectNoPasswordSeen(const std::string& password, const std::function<void()>& gesture) {
        const auto seen = testsupport::StatementsSeenWhileWaiting(OwnerAddress(), WorkstationAddress(),
                                                                  "password.tbPasswordMain", gesture);
        ASSERT_NE(seen.waiting.find("fn_PasswordMatches"), std::string::npos)
            << "the prompt's check was not seen waiting: " << seen.waiting;
        const std::string cipher = suite::EncryptDecrypt("E", suite::PasswordKey, password);
        for (const auto& text : seen.statements) {
            EXPECT_EQ(text.find(cipher), std::string::npos) << "the cipher stands in: " << text;
            EXPECT_EQ(text.find(password), std::string::npos) << "the password stands in: " << text;
        }
    }
    // The person types the code and the password, each with Enter; a refused password is told, and the
    // person then leaves the prompt with Esc.
    std::function<void(ui::Form&)> Typing(const std::string& code, const std::string& password, bool accepted) {
        return [this, code, password, accepted](ui::Form& f) {
            auto& p = dynamic_cast<app::PasswordPrompt&>(f);
            if (!accepted) desk.ExpectMsgBox("Password not valid!", ui::vbOK, desk.AppTitle(), ui::vbInformation);
            p.Type(code + "\r");
            p.Type(password + "\r");
            if (!accepted) {
                EXPECT_TRUE(p.IsLoaded()) << "another try";
                p.Type("\x1b");
            }
        };
    }
};

INSTANTIATE_TEST_SUITE_P(Server, PasswordPromptsOnServer, ::testing::Values(dbtest::Backend::Server),
                         dbtest::BackendName);

// A hospital that guards the user-rights editor with the prompt: the main window's "&User Setting".
TEST_P(PasswordPromptsOnServer, TheUserRightsPromptSendsNoPasswordInItsText) {
    RegisterAllFakes();
    app::Shared().ClientName = "QTRV";
    auto& f = StartUp();
    struct Case {
        const char* code;
        const char* password;
        bool accepted;
    };
    for (const Case& c : {Case{"AUDIT", "audit", true}, Case{"AUDIT", "super", false}}) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.password);
        const auto typing = Typing(c.code, c.password, c.accepted);
        desk.OnModal("frmPassword", [this, typing, accepted = c.accepted](ui::Form& w) {
            typing(w);
            // The prompt closed without a password: the command says no once it is gone.
            if (!accepted) desk.ExpectMsgBox("Access Denied", ui::vbOK, "Message", ui::vbInformation);
        });
        if (c.accepted) desk.OnModal("frmUserSetting", [](ui::Form& w) { w.Unload(); });
        ExpectNoPasswordSeen(c.password, [&] { f.mnuUserSetting_Click(); });
    }
    EXPECT_EQ(desk.ModalShown(), (std::vector<std::string>{"frmPassword", "frmUserSetting", "frmPassword"}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The payment deletion's and the guarded actions' prompts share the supervisor check.
TEST_P(PasswordPromptsOnServer, TheSupervisorPromptsSendNoPasswordInTheirText) {
    for (const char* password : {"super", "clerk"}) {
        SCOPED_TRACE(password);
        const bool accepted = std::string(password) == "super";
        auto& prompt = ui::Forms::Get<app::frmDeletePassword>();
        desk.OnModal(prompt.Name(), Typing("SUPER", password, accepted));
        ExpectNoPasswordSeen(password, [&] { prompt.Show(ui::vbModal); });
        EXPECT_EQ(prompt.OKCharge, accepted);
    }
    auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
    ExpectNoPasswordSeen("super", [&] { EXPECT_TRUE(validation.CheckUserPassword("SUPER", "super")); });
}

} // namespace
} // namespace shelltest
