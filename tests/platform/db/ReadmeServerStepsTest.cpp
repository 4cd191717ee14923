// The README's steps for a hospital on a database server, run as written there (the hospital's server, port,
// users and paths replaced by the tests' own server's): the copy of the data folder by the owner, the
// workstations' user and its rights, two workstations' medicare.conf, a backup and its restore, an upgrade.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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

// A command's exit status and what it printed (both streams).
std::pair<int, std::string> RunPrinting(const std::string& command) {
    const fs::path out = fs::temp_directory_path() / ("readme-steps-" + std::to_string(::getpid()) + ".out");
    const int status = std::system((command + " > " + out.string() + " 2>&1").c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(out);
    return {status, text.str()};
}

// A README block run as one shell script (its lines share the shell: a umask holds for the lines after it).
int RunScript(const fs::path& folder, const std::string& script) {
    const fs::path file = folder / "steps.sh";
    std::ofstream(file) << script;
    return RunCommand("bash " + file.string());
}

// A line of the README's pg_hba.conf block.
struct HbaLine {
    std::string kind, user, network, method;
    std::vector<std::string> databases;
};

std::vector<HbaLine> ReadmeHbaLines() {
    std::vector<HbaLine> lines;
    const std::string block = testsupport::ReadmeBlock("/main/pg_hba.conf`, for the workstations' network");
    for (const auto& text : CommandLines(block)) {
        std::istringstream words(text);
        HbaLine line;
        std::string names;
        words >> line.kind >> names >> line.user >> line.network >> line.method;
        std::istringstream list(names);
        for (std::string name; std::getline(list, name, ',');)
            line.databases.push_back(name);
        lines.push_back(line);
    }
    return lines;
}

// The README's pg_hba.conf lines for the database's owner, put first in the tests' server's own pg_hba.conf
// (the hospital's network the loopback address, TLS plain TCP, the README's names the case's), then a line
// that refuses that owner anywhere else: a step of the README that its own lines do not let through fails as
// it would at the hospital. The server's file is put back as it was when the case ends.
class OwnersHbaLines {
public:
    OwnersHbaLines(testsupport::PgCluster& pg, const std::string& owner,
                   const std::vector<std::pair<std::string, std::string>>& databases)
        : pg_(pg), file_(pg.AdminValue("SHOW hba_file")) {
        std::ifstream in(file_);
        std::stringstream text;
        text << in.rdbuf();
        before_ = text.str();
        std::string lines;
        for (const auto& line : ReadmeHbaLines()) {
            if (line.user != "medicare") continue;
            std::string names;
            for (const auto& name : line.databases) {
                const auto mine = std::find_if(databases.begin(), databases.end(),
                                               [&name](const auto& pair) { return pair.first == name; });
                names += (names.empty() ? "" : ",") + (mine == databases.end() ? name : mine->second);
            }
            lines += "host " + names + " " + owner + " 127.0.0.1/32 " + line.method + "\n";
        }
        found_ = !lines.empty();
        lines += "host all " + owner + " all reject\n";
        std::ofstream(file_, std::ios::trunc) << lines << before_;
        pg_.Admin("SELECT pg_reload_conf()");
    }
    ~OwnersHbaLines() {
        std::ofstream(file_, std::ios::trunc) << before_;
        try {
            pg_.Admin("SELECT pg_reload_conf()");
        } catch (const std::exception&) {
        }
    }
    bool found() const { return found_; }

private:
    testsupport::PgCluster& pg_;
    std::string file_, before_;
    bool found_ = false;
};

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
    owner.password = "secret";
    const std::string restored = database + "_restored", damaged = database + "_damaged";
    // From here on the owner signs in as the README's pg_hba.conf lines let it, with its password.
    const OwnersHbaLines hba(*pg, ownerRole, {{"medicare", database}, {"medicare_restored", restored}});
    ASSERT_TRUE(hba.found()) << "README.md has no pg_hba.conf line for the database's owner";
    const fs::path ownerPassword = root.path() / "owner.pass";
    std::ofstream(ownerPassword) << "secret\n";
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
    const auto [copied, copyPrinted] = RunPrinting(Replaced(CommandLines(copy)[0], names));
    ASSERT_EQ(copied, 0) << Replaced(copy, names) << "\n" << copyPrinted;
    // The owner is no superuser: the copy works on the program's own tables only, without a warning.
    EXPECT_EQ(copyPrinted.find("WARNING"), std::string::npos) << copyPrinted;
    const double claims = Rows(owner, "medicare.tbMedPatient");
    EXPECT_GT(claims, 0);
    try {
        db::OpenDataFolder(data);
        ADD_FAILURE() << "the moved folder opened";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("was moved to the database server"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Database=" + owner.database), std::string::npos) << e.what();
        // The lines a workstation is told to copy never name the owner, whose password stays with the IT person.
        EXPECT_EQ(std::string(e.what()).find(owner.user), std::string::npos) << e.what();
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
        std::ofstream(program / "root.crt") << "the hospital's certificate authority\n";
        fs::permissions(password, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        std::ofstream(program / "medicare.conf")
            << Replaced(conf, {{"db.hospital.local", ws.host},
                               {"Port=5432", "Port=" + std::to_string(ws.port)},
                               {"Database=medicare", "Database=" + ws.database},
                               {"/etc/medicare/server.pass", password.string()},
                               {"/etc/medicare/root.crt", (program / "root.crt").string()},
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

    // Backups: pg_dump while the workstations work, restored into an empty database; the dump readable by its
    // owner only (it holds every user's password).
    // The dump's file names as written: run in a folder of the case's own, the restore finds the file the dump
    // wrote only when both lines name the same.
    const std::string backup = testsupport::ReadmeBlock("make an empty database and restore the dump into it:");
    ASSERT_EQ(CommandLines(backup).size(), 5u) << backup;
    const fs::path dumps = root.path() / "dumps";
    fs::create_directories(dumps);
    const std::vector<std::pair<std::string, std::string>> server = {
        {"-h db.hospital.local", "-h " + owner.host + " -p " + std::to_string(owner.port)},
        {"-U medicare", "-U " + owner.user},
        {"--role=medicare", "--role=" + owner.user},
        {"sudo -u postgres createdb --owner medicare medicare_restored",
         "createdb --owner " + ownerRole + " " + restored + asSuperuser},
        {"medicare_restored", restored},
        {" medicare\n", " " + database + "\n"},
    };
    const std::string backupScript =
        "set -e\ncd " + dumps.string() + "\nexport PGPASSWORD=secret\n" + Replaced(backup + "\n", server);
    ASSERT_EQ(RunScript(root.path(), backupScript), 0) << backupScript;
    std::vector<fs::path> dumped;
    for (const auto& entry : fs::directory_iterator(dumps))
        dumped.push_back(entry.path());
    ASSERT_EQ(dumped.size(), 1u) << "the backup wrote one dump";
    const fs::path dump = dumped.front();
    EXPECT_EQ(dump.extension(), ".dump");
    const auto dumpRights = fs::status(dump).permissions();
    EXPECT_EQ(dumpRights & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
        << "the dump can be read by other users of the computer";
    // A claim saved after the backup: the damaged database has it, the restored one not.
    workstations[0]->Execute("Insert into Medicare..tbRecordStamp (RecordKind, RecordKey, Stamp) values ('K', '2', 1)");
    auto back = owner;
    back.database = restored;
    EXPECT_EQ(Rows(back, "medicare.tbMedPatient"), claims);
    EXPECT_EQ(Rows(back, "medicare.tbRecordStamp"), 1);

    // The workstations' rights given in the restored database, as the README says.
    {
        db::Engine asOwner(back);
        asOwner.Exec(std::regex_replace(testsupport::ReadmeBlock("The workstations' user gets its rights from the database's owner"),
                                        std::regex(R"(\bDATABASE medicare\b)"), "DATABASE " + restored));
    }
    // Either the workstations are pointed at the restored database: their pg_hba.conf line must let them in
    // (the tests' server lets every local user in, so the README's line is read) and their rights serve.
    const auto hbaLines = ReadmeHbaLines();
    EXPECT_TRUE(std::any_of(hbaLines.begin(), hbaLines.end(), [](const HbaLine& line) {
        return line.user == "medicare_workstation" && std::find(line.databases.begin(), line.databases.end(),
                                                                "medicare_restored") != line.databases.end();
    })) << "the README's pg_hba.conf lines keep the workstations out of medicare_restored";
    {
        auto wsBack = ws;
        wsBack.database = restored;
        EXPECT_EQ(db::Connection::OpenServer(wsBack)->Open("Select count(*) from Medicare..tbMedPatient").Fields(0).ToDouble(),
                  claims);
    }
    // Or the restored one is put in place of the damaged one (the workstations closed).
    workstations.clear();
    const std::string rename = testsupport::ReadmeBlock("which is kept aside under another name");
    ASSERT_EQ(CommandLines(rename).size(), 2u) << rename;
    for (std::string line : CommandLines(rename)) {
        line = std::regex_replace(line, std::regex(R"(\bmedicare_restored\b)"), restored);
        line = std::regex_replace(line, std::regex(R"(\bmedicare_damaged\b)"), damaged);
        line = std::regex_replace(line, std::regex(R"(\bDATABASE medicare\b)"), "DATABASE " + database);
        line = std::regex_replace(line, std::regex(R"(TO medicare")"), "TO " + database + "\"");
        line = Replaced(line, {{"sudo -u postgres psql", "psql -d postgres" + asSuperuser}});
        ASSERT_EQ(RunCommand(line), 0) << line;
    }
    EXPECT_EQ(pg->AdminValue("SELECT count(*) FROM pg_database WHERE datname = '" + damaged + "'"), "1");
    EXPECT_EQ(Rows(owner, "medicare.tbRecordStamp"), 1) << "the restored database is not in place";
    // (read as the server's superuser: the README's lines let the owner into the two databases only)
    EXPECT_EQ(Rows(pg->Address(damaged), "medicare.tbRecordStamp"), 2) << "the damaged database was not kept aside";
    EXPECT_EQ(db::Connection::OpenServer(ws)->Open("Select count(*) from Medicare..tbMedPatient").Fields(0).ToDouble(),
              claims);

    // Upgrades: the owner's command of the new version, the workstations' user refused it.
    const std::string upgrade = Replaced("build/medicare-copy-to-server --upgrade Server=db.hospital.local "
                                         "\"Server User=medicare\" \"Server Password File=/root/medicare-owner.pass\"",
                                         names);
    const auto [upgraded, upgradePrinted] = RunPrinting(upgrade);
    EXPECT_EQ(upgraded, 0) << upgrade << "\n" << upgradePrinted;
    EXPECT_EQ(upgradePrinted.find("WARNING"), std::string::npos) << upgradePrinted;
    // The workstations' user is refused, and told who may upgrade.
    const auto [refused, refusal] =
        RunPrinting(Replaced(upgrade, {{"\"Server User=" + owner.user + "\"", "\"Server User=" + ws.user + "\""}}));
    EXPECT_NE(refused, 0);
    EXPECT_NE(refusal.find("only the database's owner may"), std::string::npos) << refusal;
    db::Connection::OpenServer(ws)->Open("Select count(*) from Medicare..tbMedPatient");
}

// The README's certificate lines, run as written in a folder of the test's (the server's folder the test's, and
// installed without sudo and the postgres user): the server's certificate is signed by the hospital's
// authority for the name the workstations write in Server= (verify-full checks both), the server's
// postgresql.conf names the files the lines install, and the key is readable by its owner alone.
TEST(ReadmeServerSteps, TheCertificateLinesMakeOneTheWorkstationsCheck) {
    const std::string block = testsupport::ReadmeBlock("A hospital without a certificate authority makes one");
    ASSERT_NE(block, "") << "README.md has no certificate lines";
    const std::vector<std::string> lines = CommandLines(block);
    const std::string install = lines.back();
    ASSERT_TRUE(install.starts_with("sudo install ")) << install;
    const std::string serverFolder = install.substr(install.rfind(' ') + 1);
    const std::string conf = testsupport::ReadmeBlock("/main/postgresql.conf`:");
    EXPECT_NE(conf.find("ssl = on"), std::string::npos) << conf;
    EXPECT_NE(conf.find("ssl_cert_file = '" + serverFolder + "server.crt'"), std::string::npos) << conf;
    EXPECT_NE(conf.find("ssl_key_file = '" + serverFolder + "server.key'"), std::string::npos) << conf;

    dbtest::TempFolder root;
    const fs::path server = root.path() / "server";
    fs::create_directories(server);
    const std::string script =
        "set -e\ncd " + root.path().string() + "\n" +
        Replaced(block + "\n", {{"sudo install -o postgres -g postgres ", "install "}, {serverFolder, server.string() + "/"}});
    std::ofstream(root.path() / "certificates.sh") << script;
    const auto [status, printed] = RunPrinting("bash " + (root.path() / "certificates.sh").string());
    ASSERT_EQ(status, 0) << script << "\n" << printed;
    const std::string verify = "openssl verify -CAfile " + (root.path() / "root.crt").string() +
                               " -verify_hostname db.hospital.local " + (server / "server.crt").string();
    const auto [verified, said] = RunPrinting(verify);
    EXPECT_EQ(verified, 0) << verify << "\n" << said;
    // Another name than the Server= line's is refused: the check is of the name, not only of the signature.
    const auto [other, otherSaid] = RunPrinting(Replaced(verify, {{"db.hospital.local", "db.elsewhere.local"}}));
    EXPECT_NE(other, 0) << otherSaid;
    EXPECT_EQ(fs::status(server / "server.key").permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
}

} // namespace
