// The program's sign-in opens the database server that medicare.conf names, and no data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "suite/Cipher.h"
#include "suite/CurrentUser.h"
#include "support/PgCluster.h"
#include "support/ServerActivity.h"
#include "support/ServerProgram.h"
#include "support/ServerWorkstation.h"

namespace {

namespace fs = std::filesystem;

TEST(CurrentUserOnServer, AServerLineMakesTheSignInOpenTheServerAndNoDataFolder) {
    auto* pg = testsupport::PgCluster::Shared();
    if (!pg) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const auto address = pg->FreshDatabase();
    const fs::path program = fs::temp_directory_path() / ("medicare-onserver-" + std::to_string(::getpid()));
    fs::remove_all(program);
    fs::create_directories(program);
    std::ofstream(program / "medicare.conf") << "Server=" << address.host << "\nPort=" << address.port
                                             << "\nDatabase=" << address.database << "\nServer User=" << address.user
                                             << "\n";
    const std::string before = suite::CurrentUser::ProgramFolder();
    suite::CurrentUser::SetConnectionSource(nullptr);
    suite::CurrentUser::SetProgramFolder(program.string());
    EXPECT_EQ(suite::CurrentUser::DataFolderProblem(), "") << "no folder of this workstation holds the data";
    {
        suite::CurrentUser user;
        user.PasswordDeptCode("8");
        // The new server database holds no hospital: the sign-in says so and how to copy one in, and the
        // workstation lays nothing down there (its server user may not).
        try {
            user.SignIn("CLERK", "clerk");
            ADD_FAILURE() << "the sign-in went on over an empty server database";
        } catch (const db::Error& e) {
            EXPECT_NE(std::string(e.what()).find("holds no hospital yet"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("medicare-copy-to-server"), std::string::npos) << e.what();
        }
    }
    suite::CurrentUser::SetProgramFolder(before);
    EXPECT_FALSE(fs::exists(program / "data")) << "no data folder was made";
    // Nothing was laid down: a workstation opening it again still finds no hospital's schema there.
    try {
        db::Engine again(address);
        ADD_FAILURE() << "the sign-in laid a schema down on the server";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("holds no hospital yet"), std::string::npos) << e.what();
    }
    fs::remove_all(program);
}

// A database whose schema the owner laid down but into which no hospital was copied has no users: the
// sign-in says that it holds no hospital and how to copy one in, not that the code or password is wrong.
TEST(CurrentUserOnServer, ASchemaWithoutAHospitalIsToldAsSuch) {
    auto* pg = testsupport::PgCluster::Shared();
    if (!pg) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const auto address = testsupport::AsWorkstation(*pg, testsupport::LaidDownDatabase(*pg));
    suite::CurrentUser::SetConnectionSource(
        [address] { return std::shared_ptr<db::Connection>(db::Connection::OpenServer(address)); });
    suite::CurrentUser user;
    user.PasswordDeptCode("8");
    try {
        user.SignIn("CLERK", "clerk");
        ADD_FAILURE() << "the sign-in went on";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("holds no hospital yet"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(address.database), std::string::npos) << e.what();
    }
    suite::CurrentUser::SetConnectionSource(nullptr);
}

// The workstations' user signs the clerks in without being able to read anyone's password: the password
// column is closed to it, a right password signs in and a wrong one does not, through the one function that
// compares it for them.
TEST(CurrentUserOnServer, TheWorkstationsUserSignsInWithoutReadingAPassword) {
    auto* pg = testsupport::PgCluster::Shared();
    if (!pg) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const auto address = testsupport::AsWorkstation(*pg, testsupport::DemoServerDatabase(*pg));
    suite::CurrentUser::SetConnectionSource(
        [address] { return std::shared_ptr<db::Connection>(db::Connection::OpenServer(address)); });
    {
        suite::CurrentUser wrong;
        wrong.PasswordDeptCode("8");
        EXPECT_FALSE(wrong.SignIn("SUPER", "clerk"));
    }
    suite::CurrentUser user;
    user.PasswordDeptCode("8");
    ASSERT_TRUE(user.SignIn("SUPER", "super"));
    // The status bar's server is the database server, not the workstation's own machine.
    EXPECT_EQ(user.ServerName(), address.host);
    db::Connection& ws = user.SQLConnection();
    for (const char* reading : {"Select Password from Password..tbPasswordMain where EmployeeID = 'CLERK'",
                                "Select * from Password..tbPasswordMain",
                                "Select count(*) from Password..tbPasswordMain where Password <> ''"}) {
        SCOPED_TRACE(reading);
        try {
            ws.Open(reading);
            ADD_FAILURE() << "the workstation read the password column";
        } catch (const db::Error& e) {
            EXPECT_NE(std::string(e.what()).find("permission denied"), std::string::npos) << e.what();
        }
    }
    // What the windows read of the users stays open to it.
    EXPECT_EQ(ws.Open("Select LastName from Password..tbPasswordMain where EmployeeID = 'SUPER'").Fields(0).Text(),
              "PEÑARANDA");
    suite::CurrentUser::SetConnectionSource(nullptr);
}

// Every workstation signs in to the server as the same user, who may read the statements of the others'
// sessions: a clerk's password, and its cipher, never stand in a statement's text there, whether the sign-in
// succeeds or not.
TEST(CurrentUserOnServer, NoOtherWorkstationReadsAPasswordOfASignIn) {
    auto* pg = testsupport::PgCluster::Shared();
    if (!pg) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const auto owner = testsupport::DemoServerDatabase(*pg);
    const auto address = testsupport::AsWorkstation(*pg, owner);
    suite::CurrentUser::SetConnectionSource(
        [address] { return std::shared_ptr<db::Connection>(db::Connection::OpenServer(address)); });
    struct Case {
        const char* code;
        const char* password;
        bool signsIn;
    };
    for (const Case& c : {Case{"SUPER", "super", true}, Case{"CLERK", "clerk", true},
                          Case{"SUPER", "clerk", false}, Case{"AUDIT", "audit", false}}) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.password);
        suite::CurrentUser user;
        user.PasswordDeptCode("8");
        bool signedIn = !c.signsIn;
        const auto seen = testsupport::StatementsSeenWhileWaiting(
            owner, address, "password.tbPasswordMain", [&] { signedIn = user.SignIn(c.code, c.password); });
        EXPECT_EQ(signedIn, c.signsIn);
        ASSERT_NE(seen.waiting.find("fn_PasswordMatches"), std::string::npos)
            << "the sign-in's statement was not seen waiting: " << seen.waiting;
        const std::string cipher = suite::EncryptDecrypt("E", suite::PasswordKey, c.password);
        for (const auto& text : seen.statements) {
            EXPECT_EQ(text.find(cipher), std::string::npos) << "the cipher stands in: " << text;
            EXPECT_EQ(text.find(c.password), std::string::npos) << "the password stands in: " << text;
        }
    }
    suite::CurrentUser::SetConnectionSource(nullptr);
}

} // namespace
