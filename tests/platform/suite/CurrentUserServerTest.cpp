// The program's sign-in opens the database server that medicare.conf names, and no data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/db/Engine.h"
#include "platform/suite/CurrentUser.h"
#include "support/PgCluster.h"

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
        // The new server database holds no users yet (and the program's statements wait for the server's
        // translation): the sign-in is refused or fails, but it went to the server.
        try {
            EXPECT_FALSE(user.SignIn("CLERK", "clerk"));
        } catch (const std::exception&) {
        }
    }
    suite::CurrentUser::SetProgramFolder(before);
    EXPECT_FALSE(fs::exists(program / "data")) << "no data folder was made";
    db::Engine check(address);
    EXPECT_EQ(check.Query("SELECT count(*) FROM public.medicare_schema_step").Fields(0).ToDouble(), 7)
        << "the sign-in's connection laid the schema down on the server";
    fs::remove_all(program);
}

} // namespace
