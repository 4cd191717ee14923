// A data folder that is missing, damaged, newer or older than the program, and the first start: the start
// stops with a message naming the folder or the file and what to do, and no file is deleted or changed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DbFixture.h"
#include "platform/db/Busy.h"
#include "platform/db/DataFolder.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"

namespace {

namespace fs = std::filesystem;

fs::path DemoFolder() {
    return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "demo";
}

// Every file under a folder with its contents, to show that nothing was deleted or changed.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[fs::relative(entry.path(), folder).string()] = text.str();
    }
    return files;
}

void SetUserVersion(const fs::path& file, int version) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(version)).c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

int UserVersion(const fs::path& file) {
    sqlite3* db = nullptr;
    int version = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            version = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return version;
}

std::string OpenError(const fs::path& folder, const fs::path& seed = {}) {
    try {
        db::OpenDataFolder(folder, seed);
    } catch (const db::Error& e) {
        return e.what();
    }
    return "";
}

// The copies before an upgrade still under their name of work.
int HalfMadeCopies(const fs::path& parent) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(parent))
        n += entry.path().filename().string().find(".being-copied-") != std::string::npos;
    return n;
}

class DataFolderCases : public ::testing::Test {
protected:
    DataFolderCases() {
        fs::create_directories(root.path());
        db::OpenDataFolder(made, DemoFolder());
        fs::copy(made, folder, fs::copy_options::recursive);
    }
    dbtest::TempFolder root;
    fs::path made = root.path() / "made"; // a demo folder as a first start leaves it
    fs::path folder = root.path() / "data";
};

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
    const char* names; // the file (relative to the folder) or "" for the folder itself
    const char* says;
    const char* todo;
};

TEST_F(DataFolderCases, ADamagedFolderStopsTheStartNamingTheFileAndKeepsEveryFile) {
    const Damage cases[] = {
        {"missing Medicare", [](const fs::path& f) { fs::remove(f / "Medicare.db"); }, "Medicare.db",
         "is missing", "restore the data folder from its backup"},
        {"missing Patient_Data", [](const fs::path& f) { fs::remove(f / "Patient_Data.db"); },
         "Patient_Data.db", "is missing", "connect it"},
        {"missing Password", [](const fs::path& f) { fs::remove(f / "Password.db"); }, "Password.db",
         "is missing", "restore the data folder from its backup"},
        {"empty Medicare", [](const fs::path& f) { std::ofstream(f / "Medicare.db", std::ios::trunc); },
         "Medicare.db", "is empty", "Restore the data folder from its backup"},
        {"newer Billing", [](const fs::path& f) { SetUserVersion(f / "Billing.db", 99); }, "Billing.db",
         "newer version of the program", "Start the newer version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::copy(made, folder, fs::copy_options::recursive);
        c.apply(folder);
        const auto before = Snapshot(root.path());
        const std::string message = OpenError(folder, DemoFolder()); // even where a first start could seed
        EXPECT_NE(message.find((folder / c.names).string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_NE(message.find(c.todo), std::string::npos) << message;
        EXPECT_EQ(Snapshot(root.path()), before) << "a file was deleted, created or changed";
    }
}

TEST_F(DataFolderCases, AMissingFolderWithoutTheFirstStartStopsAndMakesNothing) {
    const fs::path missing = root.path() / "share" / "medicare";
    const std::string message = OpenError(missing);
    EXPECT_NE(message.find(missing.string()), std::string::npos) << message;
    EXPECT_NE(message.find("does not exist"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(root.path() / "share"));
}

TEST_F(DataFolderCases, AnOlderFolderIsCopiedBesideAndUpgradedInPlace) {
    // A folder from the version before the claim's last-saved stamp.
    fs::remove_all(folder);
    auto older = db::EmbeddedSchema();
    for (auto& s : older)
        if (s.database == "Medicare") s.text = s.text.substr(0, s.text.find("-- step 5"));
    {
        auto c = db::Connection::Adopt(std::make_unique<db::Engine>(folder, older));
        c->Execute("Insert into Medicare..tbMedPatient (IDNum) values ('24000001')");
    }
    const auto before = Snapshot(folder);
    auto c = db::OpenDataFolder(folder);
    EXPECT_EQ(c->Open("Select LastSavedStamp from Medicare..tbMedPatient where IDNum = '24000001'")
                  .Fields(0)
                  .Text(),
              "0");
    // The copy beside the folder: every database, as it was.
    fs::path copy;
    for (const auto& entry : fs::directory_iterator(root.path()))
        if (entry.path().filename().string().rfind("data before upgrade ", 0) == 0) copy = entry.path();
    ASSERT_FALSE(copy.empty());
    for (const auto& name : db::DatabaseNames())
        EXPECT_TRUE(fs::exists(copy / (name + ".db"))) << name;
    auto old = db::Connection::Adopt(std::make_unique<db::Engine>(copy, older));
    EXPECT_EQ(old->Open("Select IDNum from Medicare..tbMedPatient").RecordCount(), 1);
    EXPECT_THROW(old->Open("Select LastSavedStamp from Medicare..tbMedPatient"), db::Error);
    EXPECT_EQ(before.size(), 7u);

    // Opened again at the program's version: no further copy.
    c.reset();
    db::OpenDataFolder(folder);
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(root.path()))
        copies += entry.path().filename().string().rfind("data before upgrade ", 0) == 0;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(HalfMadeCopies(root.path()), 0) << "the copy was left under its name of work";
}

// The copy of an older folder is made under a name of work and given its own only when whole: a copy that
// fails (here the disk full as the first file is written) leaves no copy that looks like a backup, nor its
// half, and the folder as it was; the half copy a start cut off before left (its process gone) is removed
// by the next one.
TEST_F(DataFolderCases, TheCopyBeforeAnUpgradeIsWholeOrNone) {
    fs::remove_all(folder);
    auto older = db::EmbeddedSchema();
    for (auto& s : older)
        if (s.database == "Medicare") s.text = s.text.substr(0, s.text.find("-- step 5"));
    { db::Engine e(folder, older); }
    const auto before = Snapshot(folder);

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{16 * 1024, 16 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const std::string message = OpenError(folder);
        ::_exit(message.find("could not be made") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the copy did not fail as the disk filled";
    for (const auto& entry : fs::directory_iterator(root.path()))
        EXPECT_EQ(entry.path().filename().string().rfind("data before upgrade ", 0), std::string::npos)
            << entry.path();
    EXPECT_EQ(HalfMadeCopies(root.path()), 0);
    EXPECT_EQ(Snapshot(folder), before) << "the folder was changed though its copy failed";

    // A start killed while copying left its half copy; the next start removes it and makes its own.
    const fs::path cutOff = root.path() / ".data before upgrade 20240101-000000.being-copied-999999999";
    fs::create_directories(cutOff);
    std::ofstream(cutOff / "Billing.db") << "half";
    db::OpenDataFolder(folder);
    EXPECT_FALSE(fs::exists(cutOff));
    EXPECT_EQ(HalfMadeCopies(root.path()), 0);
}

// An upgrade cut off after its copy was made (the program killed, the machine stopped) goes on at the next
// start from the copy it made: no second copy, which would hold the folder half upgraded. A copy that is not
// that upgrade's (an earlier upgrade's, or one of a folder the older program wrote since) is no backup of
// this one: the start makes its own.
TEST_F(DataFolderCases, AnUpgradeCutOffAfterItsCopyKeepsThatCopyAlone) {
    auto older = db::EmbeddedSchema();
    for (auto& s : older)
        if (s.database == "Medicare" || s.database == "Patient_Data")
            s.text = s.text.substr(0, s.text.find("-- step 6"));
    // Patient_Data brought to this program's step, Medicare not yet: where the cut-off upgrade stopped.
    auto halfway = db::EmbeddedSchema();
    for (auto& s : halfway)
        if (s.database == "Medicare") s.text = s.text.substr(0, s.text.find("-- step 6"));
    const auto copyNamed = [&](const std::string& stamp) { return root.path() / ("data before upgrade " + stamp); };
    const auto age = [](const fs::path& f) {
        for (const auto& entry : fs::directory_iterator(f))
            fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    struct Case {
        const char* name;
        std::function<void()> cutOff; // what the earlier start left beside and in the folder
        int copies;                   // the copies beside the folder once the start has upgraded it
    };
    const Case cases[] = {
        {"its copy made, then one database upgraded",
         [&] {
             age(folder);
             fs::copy(folder, copyNamed("20261216-070000"), fs::copy_options::recursive);
             db::Engine part(folder, halfway);
         },
         1},
        {"its copy made, nothing upgraded yet",
         [&] {
             age(folder);
             fs::copy(folder, copyNamed("20261216-070000"), fs::copy_options::recursive);
         },
         1},
        {"an earlier upgrade's copy, of other steps",
         [&] {
             fs::copy(folder, copyNamed("20251216-070000"), fs::copy_options::recursive);
             SetUserVersion(copyNamed("20251216-070000") / "Medicare.db", 2);
         },
         2},
        {"its copy made, then the older program saved into the folder",
         [&] {
             age(folder);
             fs::copy(folder, copyNamed("20261216-070000"), fs::copy_options::recursive);
             db::Engine olderProgram(folder, older);
             olderProgram.Exec("INSERT INTO patient_data.tbPatient (IDNum, HospNum) VALUES ('24000002', 'H2')");
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(root.path()))
            if (entry.path().filename().string().rfind("data before upgrade ", 0) == 0) fs::remove_all(entry.path());
        fs::remove_all(folder);
        { db::Engine e(folder, older); }
        c.cutOff();
        db::OpenDataFolder(folder).reset();
        for (const char* name : {"Medicare.db", "Patient_Data.db"})
            EXPECT_EQ(UserVersion(folder / name), UserVersion(made / name)) << name << " was not upgraded";
        int copies = 0;
        for (const auto& entry : fs::directory_iterator(root.path()))
            copies += entry.path().filename().string().rfind("data before upgrade ", 0) == 0;
        EXPECT_EQ(copies, c.copies);
        EXPECT_EQ(HalfMadeCopies(root.path()), 0);
    }
}

TEST_F(DataFolderCases, AFolderWithoutTheHistoryIndexesGetsThemKeepingItsRows) {
    // A folder from the version before admissions and claims were indexed by hospital number and flags.
    fs::remove_all(folder);
    auto older = db::EmbeddedSchema();
    for (auto& s : older)
        if (s.database == "Medicare" || s.database == "Patient_Data")
            s.text = s.text.substr(0, s.text.find("-- step 6"));
    {
        auto c = db::Connection::Adopt(std::make_unique<db::Engine>(folder, older));
        c->Execute("Insert into Patient_Data..tbPatient (IDNum, HospNum) values ('24000001', 'H1')");
        c->Execute(
            "Insert into Medicare..tbMedPatient (IDNum, HospNum, isFiled) values ('24000001', 'H1', 1)");
        c->Execute(
            "Insert into Medicare..tbMedComputedLog (IDNum, TransDate) values ('24000001', '03/05/2024')");
    }
    auto c = db::OpenDataFolder(folder);
    auto indexes = [&](const std::string& database) {
        std::vector<std::string> names;
        for (auto rs =
                 c->engine().Query("SELECT name FROM " + database +
                                   ".sqlite_master WHERE type = 'index' AND name LIKE 'ix_%' ORDER BY name");
             !rs.IsEOF(); rs.MoveNext())
            names.push_back(rs.Fields(0).Text());
        return names;
    };
    const auto patient = indexes("patient_data"), medicare = indexes("main");
    for (const char* name : {"ix_tbPatient_HospNum", "ix_tbPatient_DcrDate", "ix_tbOutPatient_HospNum"})
        EXPECT_NE(std::find(patient.begin(), patient.end(), name), patient.end()) << name;
    for (const char* name :
         {"ix_tbMedPatient_HospNum", "ix_tbMedPatient_isFiled", "ix_tbMedComputedLog_Date"})
        EXPECT_NE(std::find(medicare.begin(), medicare.end(), name), medicare.end()) << name;
    EXPECT_EQ(std::find(medicare.begin(), medicare.end(), "ix_tbMedComputedLog"), medicare.end());
    EXPECT_EQ(c->Open("Select HospNum from Patient_Data..tbPatient where HospNum = 'h1'").RecordCount(), 1);
    EXPECT_EQ(c->Open("Select IDNum from Medicare..tbMedPatient where HospNum = 'H1' and isFiled = 1")
                  .RecordCount(),
              1);
    EXPECT_EQ(c->Open("Select IDNum from Medicare..tbMedComputedLog where IDNum = '24000001'").RecordCount(),
              1);
}

TEST_F(DataFolderCases, AFirstStartIsBuiltBesideAndMovedIntoPlaceWhole) {
    const fs::path fresh = root.path() / "first";
    // What a first start killed while seeding leaves: its half-built folder beside, never the folder.
    fs::create_directories(root.path() / ".first.being-built-1-20240101-000000");
    { std::ofstream(root.path() / ".first.being-built-1-20240101-000000" / "Medicare.db") << "half"; }
    const auto leftovers = Snapshot(root.path());

    auto c = db::OpenDataFolder(fresh, DemoFolder());
    EXPECT_EQ(
        c->Open("Select EmployeeID from Password..tbPasswordMain where EmployeeID = 'CLERK'").RecordCount(),
        1);
    for (const auto& [name, text] : leftovers)
        EXPECT_EQ(Snapshot(root.path())[name], text) << name << " of the killed start was changed";
    int beside = 0;
    for (const auto& entry : fs::directory_iterator(root.path()))
        beside += entry.path().filename().string().rfind(".first.being-built-", 0) == 0;
    EXPECT_EQ(beside, 1) << "this start left its building folder behind";
}

TEST_F(DataFolderCases, AFirstStartWhoseSeedFailsLeavesNoFolder) {
    const fs::path seed = root.path() / "seed";
    fs::create_directories(seed);
    fs::copy(DemoFolder(), seed, fs::copy_options::recursive);
    { std::ofstream(seed / "ZZZ.sql") << "INSERT INTO tbNoSuchTable VALUES (1);"; }
    const fs::path fresh = root.path() / "first";
    const std::string message = OpenError(fresh, seed);
    EXPECT_NE(message.find("ZZZ.sql"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(fresh));
    for (const auto& entry : fs::directory_iterator(root.path()))
        EXPECT_EQ(entry.path().filename().string().find("being-built"), std::string::npos) << entry.path();
    // The next start builds it whole.
    fs::remove(seed / "ZZZ.sql");
    EXPECT_NO_THROW(db::OpenDataFolder(fresh, seed));
    EXPECT_TRUE(fs::exists(fresh / "Medicare.db"));
}

// A first start killed at random moments: afterwards there is no folder, or the whole seeded one.
TEST_F(DataFolderCases, AKilledFirstStartLeavesNoFolderOrAWholeOne) {
    int whole = 0;
    for (int k = 0; k < 12; ++k) {
        const fs::path fresh = root.path() / ("first-" + std::to_string(k));
        const pid_t pid = ::fork();
        if (pid == 0) {
            try {
                db::OpenDataFolder(fresh, DemoFolder());
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        ASSERT_GT(pid, 0);
        ::usleep(static_cast<useconds_t>(k * 25000)); // 0 to 275 ms: before, during and after the build
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        if (!fs::exists(fresh)) continue;
        ++whole;
        auto c = db::OpenDataFolder(fresh);
        EXPECT_EQ(c->Open("Select EmployeeID from Password..tbPasswordMain where EmployeeID = 'CLERK'")
                      .RecordCount(),
                  1)
            << "kill " << k << " left a folder nobody can sign in to";
    }
    RecordProperty("whole", whole);
}

// A save that cannot get the write lock within the busy time-out says so in the clerk's words.
TEST_F(DataFolderCases, ASaveThatCannotGetTheLockSaysAnotherWorkstationIsSaving) {
    auto first = db::OpenDataFolder(folder);
    auto second = db::OpenDataFolder(folder);
    second->SetCommandTimeout(1);
    first->BeginTrans();
    first->Execute("Update Medicare..tbMedPatient set IllnessCode = 'A' where IDNum = '24000098'");
    const auto started = std::chrono::steady_clock::now();
    try {
        db::Transaction save(*second);
        FAIL() << "the second save got the lock";
    } catch (const db::Error& e) {
        EXPECT_STREQ(e.what(), db::BusyMessage);
    }
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900))
        << "it did not wait";
    EXPECT_FALSE(second->InTransaction());
    first->CommitTrans();
    // Once the other save is over, the same save goes through.
    db::Transaction save(*second);
    second->Execute("Update Medicare..tbMedPatient set IllnessCode = 'B' where IDNum = '24000098'");
    save.Commit();
    EXPECT_EQ(first->Open("Select IllnessCode from Medicare..tbMedPatient where IDNum = '24000098'")
                  .Fields(0)
                  .Text(),
              "B");
}

std::string JournalMode(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return mode;
}

// A folder an older version kept in write-ahead-log mode is switched to rollback journals when it opens;
// while that older version still has it open elsewhere, the start stops and says so.
TEST_F(DataFolderCases, AWriteAheadLogFolderIsSwitchedToRollbackJournals) {
    for (const auto& name : db::DatabaseNames()) {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open((folder / (name + ".db")).c_str(), &h), SQLITE_OK);
        sqlite3_exec(h, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        EXPECT_EQ(JournalMode(h), "wal") << name;
        sqlite3_close(h);
    }
    {
        // The older version on another workstation, with the folder open.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::vector<sqlite3*> open;
            for (const auto& name : db::DatabaseNames()) {
                sqlite3* h = nullptr;
                sqlite3_open((folder / (name + ".db")).c_str(), &h);
                JournalMode(h);
                open.push_back(h);
            }
            (void)!::write(ready[1], "x", 1);
            ::pause();
            ::_exit(0);
        }
        char x;
        ASSERT_EQ(::read(ready[0], &x, 1), 1);
        const std::string message = OpenError(folder);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        EXPECT_NE(message.find("in use by an older version of the program"), std::string::npos) << message;
    }

    auto c = db::OpenDataFolder(folder);
    for (const char* schema :
         {"main", "billing", "patient_data", "build_file", "password", "station", "inventory"})
        EXPECT_EQ(c->engine().Query(std::string("PRAGMA ") + schema + ".journal_mode").Fields(0).Text(),
                  "delete")
            << schema;
    EXPECT_EQ(
        c->Open("Select EmployeeID from Password..tbPasswordMain where EmployeeID = 'CLERK'").RecordCount(),
        1);
}

TEST_F(DataFolderCases, AnExistingFolderIsNeverSeededAgain) {
    auto c = db::OpenDataFolder(folder, DemoFolder());
    EXPECT_EQ(
        c->Open("Select EmployeeID from Password..tbPasswordMain where EmployeeID = 'CLERK'").RecordCount(),
        1);
}

// The seed's dates that count from the day the data is laid down, made literal from one moment.
struct SeedDateCase {
    const char* marker;
    const char* expected; // the SQL literal, or "" when the marker is refused
};

class SeedDates : public ::testing::TestWithParam<SeedDateCase> {};

TEST_P(SeedDates, AMarkerBecomesTheLiteralOfItsDay) {
    const rt::DateTime now = rt::DateTime::FromParts(2024, 2, 29, 16, 5, 9, 250); // a leap day, after 4 PM
    const std::string sql = std::string("SELECT ") + GetParam().marker + ";";
    if (std::string(GetParam().expected).empty()) {
        EXPECT_THROW(db::ExpandSeedDates(sql, now), db::Error) << GetParam().marker;
        return;
    }
    EXPECT_EQ(db::ExpandSeedDates(sql, now), std::string("SELECT ") + GetParam().expected + ";");
}

const SeedDateCase kSeedDateCases[] = {
    {"{{now}}", "'2024-02-29 16:05:09.250'"},
    {"{{day -45 09:00:00.000}}", "'2024-01-15 09:00:00.000'"},
    {"{{day +2 00:00:00.000}}", "'2024-03-02 00:00:00.000'"},
    {"{{usdate +14 days}}", "'03/14/2024'"},
    {"{{usdate start of year}}", "'01/01/2024'"},
    {"{{usdate +3 years}}", "'03/01/2027'"}, // no 29 February then: the day after the 28th
    {"{{usdate -4 years}}", "'02/29/2020'"},
    {"{{age 1968-03-03 -45}}", "'55'"}, // 15 January 2024: before the birthday
    {"{{age 1968-01-15 -45}}", "'56'"}, // on the birthday
    {"{{ day  -1  10:00:00.000 }}", "'2024-02-28 10:00:00.000'"},
    {"{{yesterday}}", ""},
    {"{{day 45 09:00:00.000}}", ""}, // the sign says which way
    {"{{day -45 09:00}}", ""},
    {"{{now", ""},
};

INSTANTIATE_TEST_SUITE_P(Markers, SeedDates, ::testing::ValuesIn(kSeedDateCases));

TEST(SeedDates, TextWithoutMarkersIsLeftAsItIs) {
    const std::string sql = "INSERT INTO t VALUES ('{ not a marker }', '2024-01-01');";
    EXPECT_EQ(db::ExpandSeedDates(sql, rt::DateTime::Now()), sql);
}

} // namespace
