// The demo hospital loaded into a server database by the command that creates the database: the database made
// when the server has none, the demo whole, and a second load refused.
#include <gtest/gtest.h>

#include "DbFixture.h"

#include <atomic>
#include <cstdlib>
#include <string>

#include "platform/db/CopyToServer.h"
#include "platform/db/DataFolder.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "platform/runtime/Text.h"
#include "support/DemoDatabase.h"

namespace {

// The first column of the first row as a whole number, read by way of a double. A result with no
// rows gives -1, which no count(*) can give, so it is not mistaken for an empty table.
std::int64_t demoServerCount(db::Engine& e, const std::string& sql) {
    auto rs = e.Query(sql);
    return rs.IsEOF() ? -1 : static_cast<std::int64_t>(rs.Fields(0).ToDouble());
}

// The counter is shared by every call in the process, so two cases never ask for the same
// database: the first call might give demo_made_1 and the next demo_refused_2.
std::string demoServerName(const std::string& what) {
    static std::atomic<int> n{0};
    return "demo_" + what + "_" + std::to_string(++n);
}

// What a loaded server shows of the demo hospital: its claims, one by name, and its users.
void ExpectTheDemoHospital(const db::ServerAddress& address) {
    auto folder = testsupport::DemoConnection();
    db::Engine server(address);
    // The patient count is compared with the embedded demo's, not with a fixed figure, so patients
    // added to the demo need no change here. The embedded engine calls the Medicare database main.
    EXPECT_EQ(demoServerCount(server, "SELECT count(*) FROM medicare.tbMedPatient"),
              demoServerCount(folder->engine(), "SELECT count(*) FROM main.tbMedPatient"));
    // A surname with an Ñ shows that text outside ASCII comes through the load unchanged.
    auto penaranda = server.Query("SELECT LastName FROM medicare.tbMedPatient WHERE IDNum = '24000098'");
    // This ends only the helper: the calling test goes on after it returns, with the failure
    // recorded.
    ASSERT_FALSE(penaranda.IsEOF());
    EXPECT_EQ(penaranda.Fields(0).Text(), "PEÑARANDA");
    EXPECT_EQ(demoServerCount(server, "SELECT count(*) FROM password.tbPasswordMain WHERE EmployeeID = 'CLERK'"), 1);
}

class DemoOnServer : public ::testing::Test {
protected:
    void SetUp() override {
        pg_ = testsupport::PgCluster::Shared();
        // A skip in SetUp keeps the test body from running, so the cases can use pg_ without
        // checking it for null.
        if (!pg_) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    }
    static std::filesystem::path Demo() { return std::filesystem::path(MEDICARE_SOURCE_DIR) / "demo"; }
    testsupport::PgCluster* pg_ = nullptr;
};

TEST_F(DemoOnServer, TheMissingDatabaseIsCreatedAndHoldsTheDemoHospital) {
    const auto address = pg_->Address(demoServerName("made"));
    const auto load = db::LoadDemoOnServer(Demo(), address);
    // A floor, not the exact number of rows, so the demo can change without touching this case.
    EXPECT_GT(load.rows, 1000);
    ExpectTheDemoHospital(address);
}

TEST_F(DemoOnServer, AnEmptyDatabaseIsLoadedAndASecondLoadIsRefused) {
    const auto address = pg_->FreshDatabase();
    // For a database that is already there the answer is false, not an error.
    EXPECT_FALSE(db::CreateServerDatabase(address)) << "the database exists";
    db::LoadDemoOnServer(Demo(), address);
    try {
        db::LoadDemoOnServer(Demo(), address);
        // FAIL records the failure and returns; it throws no db::Error, so the handler below
        // cannot take it for the refusal.
        FAIL() << "a second demo was loaded over the first";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("already holds"), std::string::npos) << e.what();
    }
    // Checked again after the refusal: rows added by the second load would make the patient count
    // differ from the embedded demo's.
    ExpectTheDemoHospital(address);
}

TEST_F(DemoOnServer, AServerUserWhoMayNotCreateDatabasesIsToldAndNothingIsMade) {
    // PostgreSQL has no CREATE ROLE IF NOT EXISTS, and a role belongs to the whole cluster, not to
    // one database, so an earlier creation has to be allowed for.
    pg_->Admin("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'demo_clerk') THEN "
               "CREATE ROLE demo_clerk LOGIN NOCREATEDB; END IF; END $$");
    auto address = pg_->Address(demoServerName("refused"));
    address.user = "demo_clerk";
    try {
        db::LoadDemoOnServer(Demo(), address);
        FAIL() << "a database was made by a user who may not";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot be created"), std::string::npos) << e.what();
    }
    auto admin = pg_->Address(address.database);
    // Opened as the cluster's usual user, so the failure does not come from demo_clerk's rights.
    // The braces matter: with parentheses the statement would declare a variable named admin.
    EXPECT_THROW(db::Engine{admin}, db::Error) << "the database does not exist";
}

TEST_F(DemoOnServer, AServerThatCannotBeReachedIsToldAsItIs) {
    auto address = pg_->Address(demoServerName("unreached"));
    address.port = 1; // nothing listens there
    address.connectSeconds = 2;
    try {
        db::LoadDemoOnServer(Demo(), address);
        FAIL() << "an unreachable server was loaded";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot connect to the database server"), std::string::npos)
            << e.what();
    }
}

TEST_F(DemoOnServer, TheCommandLoadsTheDemoIntoTheServerItsLinesName) {
    const auto address = pg_->Address(demoServerName("command"));
    // "Server User" holds a blank, so that setting is quoted to reach the command as one argument.
    // Only standard output is dropped; an error message still shows in the test's log.
    const std::string command = std::string(MEDICARE_COPY_TO_SERVER) + " --demo Server=" + address.host +
                                " Port=" + std::to_string(address.port) + " Database=" + address.database +
                                " \"Server User=" + address.user + "\" > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    ExpectTheDemoHospital(address);
    // Run again, it refuses and says so by its exit status.
    const std::string again = std::string(MEDICARE_COPY_TO_SERVER) + " --demo Server=" + address.host +
                              " Port=" + std::to_string(address.port) + " Database=" + address.database +
                              " \"Server User=" + address.user + "\" > /dev/null 2>&1";
    EXPECT_NE(std::system(again.c_str()), 0);
}

// The seed itself runs on the server: every table holds what the embedded demo's holds, the dates counted
// from the same day.
TEST_F(DemoOnServer, TheSeedLaysTheSameDemoHospitalOnTheServer) {
    const auto address = pg_->FreshDatabase();
    db::Engine server(address, db::EmbeddedSchema(), db::Engine::ServerRole::Owner);
    // The seed's rows are written between this call and the COMMIT below, so the counts that
    // follow are taken after the transaction has ended.
    server.BeginSave();
    db::LaySeed(server, Demo());
    server.Exec("COMMIT");

    auto folder = testsupport::DemoConnection();
    db::Engine& embedded = folder->engine();
    std::size_t tables = 0;
    for (const auto& database : db::DatabaseNames()) {
        const std::string alias = database == "Medicare" ? "main" : rt::LCase(database);
        // Names beginning with sqlite_ (seven characters) are SQLite's internal tables, which the
        // server does not have.
        auto names = embedded.Query("SELECT name FROM " + alias +
                                    ".sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_'");
        for (; !names.IsEOF(); names.MoveNext(), ++tables) {
            const std::string table = names.Fields(0).Text();
            // PostgreSQL matches a quoted name exactly, so the table's name is lowered for the
            // server, while the embedded engine is asked with the name as listed.
            EXPECT_EQ(demoServerCount(server, "SELECT count(*) FROM " + rt::LCase(database) + ".\"" +
                                                  rt::LCase(table) + "\""),
                      demoServerCount(embedded, "SELECT count(*) FROM " + alias + ".\"" + table + "\""))
                << database << "." << table;
        }
    }
    // Without this floor, an empty list of tables would pass with nothing compared.
    EXPECT_GT(tables, 100u);
    // A day counted from today, an age at it, and a code numbered by the seed's own arithmetic; the same
    // query on each (the embedded engine names the Medicare database main).
    for (std::string sql : {"SELECT CAST(AdmDate AS TEXT) FROM patient_data.tbPatient WHERE IDNum = '24000163'",
                            "SELECT Age FROM medicare.tbMedPatient WHERE IDNum = '26000871'",
                            "SELECT count(*) FROM build_file.tbcoMedicareClass WHERE ItemCode = 'CT002'"}) {
        auto a = server.Query(sql);
        // The server has been asked by now, so the text can be changed in place: the nine
        // characters of "medicare." become "main.".
        if (sql.find("medicare.") != std::string::npos) sql.replace(sql.find("medicare."), 9, "main.");
        auto b = embedded.Query(sql);
        ASSERT_FALSE(a.IsEOF()) << sql;
        ASSERT_FALSE(b.IsEOF()) << sql;
        // Nineteen characters hold a date and time to the second, as in 2024-03-05 10:15:30; any
        // fraction after them is left out. Shorter texts, such as an age, are compared whole.
        EXPECT_EQ(a.Fields(0).Text().substr(0, 19), b.Fields(0).Text().substr(0, 19)) << sql;
        // Two zeros would be equal too, so a count that found nothing on either side has to fail
        // here.
        EXPECT_NE(a.Fields(0).Text(), "0") << sql;
    }
}

} // namespace
