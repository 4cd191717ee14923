// The README's steps for a hospital on a database server, run as written there (the hospital's server, port,
// users and paths replaced by the tests' own server's): the copy of the data folder by the owner, the
// workstations' user and its rights, two workstations' medicare.conf, a backup and its restore, an upgrade.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <regex>
#include <string>
#include <vector>

#include "DbFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/DataFolder.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "support/DemoDatabase.h"
#include "support/PgCluster.h"
#include "support/ServerWorkstation.h"

namespace {

namespace fs = std::filesystem;

std::string Replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& pairs) {
    for (const auto& [from, to] : pairs)
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

// The lines of a README block that are commands (a backslash-free shell line each).
std::vector<std::string> CommandLines(const std::string& block) {
    std::vector<std::string> lines;
    std::istringstream in(block);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

int RunCommand(const std::string& command) {
    return std::system((command + " > /dev/null 2>&1").c_str());
}

// The count of a table's rows on a database of the server, read as its owner.
double Rows(const db::ServerAddress& address, const std::string& table) {
    db::Engine e(address);
    return e.Query("SELECT count(*) FROM " + table).Fields(0).ToDouble();
}

TEST(ReadmeServerSteps, AHospitalFollowsThemToTwoWorkstations) {
    auto* pg = testsupport::PgCluster::Shared();
    if (!pg) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    dbtest::TempFolder root;
    const fs::path data = root.path() / "data";
    testsupport::DemoDataFolder(data);
    // 1. The two users and the database, as the README makes them (the cluster's superuser for sudo -u
    // postgres; the names the case's own, since the cases of a run share the server's users).
    const std::string tag = std::to_string(::getpid());
    const std::string ownerRole = "medicare_owner_" + tag, wsRole = "medicare_ws_" + tag,
                      database = "medicare_readme_" + tag;
    const std::string users = testsupport::ReadmeBlock("Make the two users and the database");
    ASSERT_EQ(CommandLines(users).size(), 3u) << users;
    const std::string asSuperuser = " -h 127.0.0.1 -p " + std::to_string(pg->port()) + " -U postgres";
    for (const auto& line : CommandLines(users)) {
        std::string command = Replaced(line + "\n", {{"sudo -u postgres ", ""},
                                                     {"--pwprompt medicare\n", "--pwprompt " + ownerRole + "\n"},
                                                     {"medicare_workstation\n", wsRole + "\n"},
                                                     {"--owner medicare medicare\n",
                                                      "--owner " + ownerRole + " " + database + "\n"}});
        command.pop_back();
        // Each user's command asks for its password twice.
        ASSERT_EQ(RunCommand("printf 'secret\\nsecret\\n' | " + command + asSuperuser), 0) << command;
    }
    auto owner = pg->Address(database);
    owner.user = ownerRole;
    const fs::path ownerPassword = root.path() / "owner.pass";
    std::ofstream(ownerPassword) << "not asked by the tests' server\n";
    // The README's names and the tests' server's.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"build/medicare-copy-to-server", MEDICARE_COPY_TO_SERVER},
        {"/path/to/data", data.string()},
        {"Server=db.hospital.local", "Server=" + owner.host + " Port=" + std::to_string(owner.port) +
                                         " Database=" + owner.database},
        {"\"Server User=medicare\"", "\"Server User=" + owner.user + "\""},
        {"/root/medicare-owner.pass", ownerPassword.string()},
    };

    // 2. The owner copies the data folder in; the folder is then marked as moved.
    const std::string copy = testsupport::ReadmeBlock("as the owner, copy the data folder in:");
    ASSERT_EQ(CommandLines(copy).size(), 1u) << copy;
    ASSERT_EQ(RunCommand(Replaced(CommandLines(copy)[0], names)), 0) << Replaced(copy, names);
    const double claims = Rows(owner, "medicare.tbMedPatient");
    EXPECT_GT(claims, 0);
    try {
        db::OpenDataFolder(data);
        ADD_FAILURE() << "the moved folder opened";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("was moved to the database server"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Database=" + owner.database), std::string::npos) << e.what();
    }

    // The workstations' user and its rights (the GRANT block as written).
    const auto ws = testsupport::AsWorkstation(*pg, owner);

    // 3. Two workstations, each with the README's medicare.conf.
    const std::string conf = testsupport::ReadmeBlock("`medicare.conf` beside the program names the server");
    ASSERT_NE(conf.find("Server User=medicare_workstation"), std::string::npos) << conf;
    std::vector<std::unique_ptr<db::Connection>> workstations;
    for (int n = 1; n <= 2; ++n) {
        const fs::path program = root.path() / ("workstation" + std::to_string(n));
        fs::create_directories(program);
        const fs::path password = program / "server.pass";
        std::ofstream(password) << "not asked by the tests' server\n";
        fs::permissions(password, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        std::ofstream(program / "medicare.conf")
            << Replaced(conf, {{"db.hospital.local", ws.host},
                               {"Port=5432", "Port=" + std::to_string(ws.port)},
                               {"Database=medicare", "Database=" + ws.database},
                               {"/etc/medicare/server.pass", password.string()},
                               // the tests' server speaks no TLS
                               {"SSL Mode=verify-full", "SSL Mode=disable"}});
        EXPECT_EQ(db::ServerSecretsWarning(program), "");
        const auto server = db::ConfiguredServer(program);
        ASSERT_TRUE(server);
        EXPECT_EQ(server->user, testsupport::WorkstationRoleName());
        workstations.push_back(db::Connection::OpenServer(*server));
        // A password file every user of the computer can read is warned of.
        fs::permissions(password, fs::perms::others_read, fs::perm_options::add);
        EXPECT_NE(db::ServerSecretsWarning(program).find(password.string()), std::string::npos);
    }
    workstations[0]->Execute("Insert into Medicare..tbRecordStamp (RecordKind, RecordKey, Stamp) values ('K', '1', 1)");
    workstations[1]->Execute("Update Medicare..tbRecordStamp set Stamp = 2 where RecordKind = 'K' and RecordKey = '1'");
    EXPECT_EQ(workstations[0]->Open("Select Stamp from Medicare..tbRecordStamp where RecordKind = 'K'").Fields(0).Text(),
              "2");

    // Backups: pg_dump while the workstations work, restored into an empty database.
    const std::string backup = testsupport::ReadmeBlock("restore it into an empty database of the same name:");
    const auto lines = CommandLines(backup);
    ASSERT_EQ(lines.size(), 3u) << backup;
    const fs::path dump = root.path() / "medicare.dump";
    const std::string restored = owner.database + "_restored";
    const std::vector<std::pair<std::string, std::string>> server = {
        {"-h db.hospital.local", "-h " + owner.host + " -p " + std::to_string(owner.port)},
        {"-U medicare", "-U " + owner.user},
        {"medicare-$(date +%Y%m%d).dump", dump.string()},
        {"medicare-20250101.dump", dump.string()},
        {"--role=medicare", "--role=" + owner.user},
        {"medicare_restored", restored},
        {" medicare\n", " " + owner.database + "\n"},
    };
    ASSERT_EQ(RunCommand(Replaced(lines[0] + "\n", server)), 0) << Replaced(lines[0] + "\n", server);
    const std::string createRestored =
        Replaced(lines[1], {{"sudo -u postgres ", ""}, {"--owner medicare ", "--owner " + ownerRole + " "},
                            {"medicare_restored", restored}}) +
        asSuperuser;
    ASSERT_EQ(RunCommand(createRestored), 0) << createRestored;
    ASSERT_EQ(RunCommand(Replaced(lines[2], server)), 0) << Replaced(lines[2], server);
    auto back = owner;
    back.database = restored;
    EXPECT_EQ(Rows(back, "medicare.tbMedPatient"), claims);
    EXPECT_EQ(Rows(back, "medicare.tbRecordStamp"), 1);

    // Upgrades: the owner's command of the new version, the workstations' user refused it.
    const std::string upgrade = Replaced("build/medicare-copy-to-server --upgrade Server=db.hospital.local "
                                         "\"Server User=medicare\"",
                                         names);
    EXPECT_EQ(RunCommand(upgrade), 0) << upgrade;
    EXPECT_NE(RunCommand(Replaced(upgrade, {{"\"Server User=" + owner.user + "\"", "\"Server User=" + ws.user + "\""}})), 0);
    db::Connection::OpenServer(ws)->Open("Select count(*) from Medicare..tbMedPatient");
}

} // namespace
