// A workstation on the database server signs in with a user that only reads and writes rows: its start lays
// nothing down, refuses a server that is not at its program's schema, and a save refuses a server or folder
// another version upgraded after it started. The schema's released steps are never edited.
#include <gtest/gtest.h>

#include <fstream>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DbFixture.h"
#include "platform/db/CopyToServer.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "support/PgCluster.h"
#include "support/ServerWorkstation.h"

namespace {

using Role = db::Engine::ServerRole;

// The small schema with a second step in its Billing database: a newer version's.
std::vector<db::SchemaSource> SmallSchemaStep2() {
    auto schema = dbtest::SmallSchema();
    schema[1].text += "-- step 2\nALTER TABLE tbBill ADD COLUMN Paid BIT;\n";
    return schema;
}

std::string FailureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const db::Error& e) {
        return e.what();
    }
    return "";
}

class WorkstationOnServer : public ::testing::Test {
protected:
    void SetUp() override {
        pg = testsupport::PgCluster::Shared();
        if (!pg) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    }
    testsupport::PgCluster* pg = nullptr;
};

struct StartCase {
    const char* name;
    std::function<void(const db::ServerAddress&)> laid; // what the owner did to the database first
    std::vector<const char*> says;
};

// A workstation's start lays nothing down: a server not at its program's steps and functions is refused,
// saying what the owner runs or which program to start, and it is left as it was.
TEST_F(WorkstationOnServer, TheStartRefusesAServerNotAtItsProgramsSchema) {
    const StartCase cases[] = {
        {"an empty database", [](const db::ServerAddress&) {}, {"holds no hospital yet", "medicare-copy-to-server"}},
        {"an older schema",
         [](const db::ServerAddress& a) { db::Engine laid(a, dbtest::SmallSchema(), Role::Owner); },
         {"Billing schema", "is at step 1", "needs step 2", "medicare-copy-to-server --upgrade"}},
        {"a newer schema",
         [](const db::ServerAddress& a) {
             auto newer = SmallSchemaStep2();
             newer[1].text += "-- step 3\nALTER TABLE tbBill ADD COLUMN Due BIT;\n";
             db::Engine laid(a, newer, Role::Owner);
         },
         {"upgraded by a newer version", "start that version"}},
        {"other functions",
         [](const db::ServerAddress& a) {
             db::Engine owner(a, SmallSchemaStep2(), Role::Owner);
             owner.Exec("UPDATE public.medicare_server_code SET mark = 'older' WHERE name = 'functions'");
         },
         {"functions", "another version", "medicare-copy-to-server --upgrade"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto address = pg->FreshDatabase();
        c.laid(address);
        const std::string before =
            pg->AdminValue("SELECT count(*) FROM pg_database WHERE datname = '" + address.database + "'");
        const std::string message = FailureOf([&] { db::Engine opened(address, SmallSchemaStep2()); });
        ASSERT_NE(message, "") << "the workstation started";
        for (const char* words : c.says)
            EXPECT_NE(message.find(words), std::string::npos) << message;
        EXPECT_NE(message.find(address.database), std::string::npos) << message;
        EXPECT_EQ(before, "1");
    }
    // At its steps it starts, and the owner's own command is what brought it there.
    const auto address = pg->FreshDatabase();
    { db::Engine laid(address, SmallSchemaStep2(), Role::Owner); }
    EXPECT_EQ(FailureOf([&] { db::Engine opened(address, SmallSchemaStep2()); }), "");
}

// The workstations' user of the README reads and writes rows, numbers new ones and makes temporary tables,
// and nothing more: it cannot drop, alter or make a table, make a function, nor run the owner's upgrade.
TEST_F(WorkstationOnServer, TheWorkstationsUserCannotDropOrAlterATable) {
    const auto owner = testsupport::LaidDownDatabase(*pg);
    const auto address = testsupport::AsWorkstation(*pg, owner);
    db::Engine ws(address);
    ws.Exec("INSERT INTO main.tbRecordStamp (RecordKind, RecordKey, Stamp) VALUES ('T', '1', 1)");
    ws.Exec("UPDATE main.tbRecordStamp SET Stamp = 2 WHERE RecordKind = 'T'");
    EXPECT_EQ(ws.Query("SELECT Stamp FROM main.tbRecordStamp WHERE RecordKind = 'T'").Fields(0).ToDouble(), 2);
    ws.Exec("DELETE FROM main.tbRecordStamp WHERE RecordKind = 'T'");
    ws.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName) VALUES ('H1', 'CRUZ')"); // numbered by the server
    ws.Exec("CREATE TEMP TABLE tbScratch (A INTEGER)");
    ws.Exec("INSERT INTO pg_temp.tbScratch VALUES (1)");

    const char* refused[] = {
        "DROP TABLE medicare.tbMedPatient",
        "ALTER TABLE medicare.tbMedPatient ADD COLUMN Extra integer",
        "ALTER TABLE medicare.tbMedPatient DISABLE TRIGGER USER",
        "CREATE TABLE medicare.tbExtra (A integer)",
        "CREATE TABLE public.tbExtra (A integer)",
        "TRUNCATE medicare.tbMedPatient",
        "CREATE OR REPLACE FUNCTION medicare.fn_extra() RETURNS integer LANGUAGE sql AS 'SELECT 1'",
        "UPDATE public.medicare_schema_step SET step = step + 1",
        "DROP SCHEMA billing CASCADE",
    };
    for (const char* sql : refused) {
        SCOPED_TRACE(sql);
        const std::string message = FailureOf([&] { ws.Exec(sql); });
        EXPECT_TRUE(message.find("permission denied") != std::string::npos ||
                    message.find("must be owner") != std::string::npos)
            << message;
    }
    EXPECT_NE(FailureOf([&] { db::UpgradeServer(address); }), "") << "the workstation's user upgraded the server";
    db::Engine check(owner);
    EXPECT_EQ(check.Query("SELECT count(*) FROM medicare.tbMedPatient").Fields(0).ToDouble(), 0);
    EXPECT_EQ(check.Query("SELECT count(*) FROM information_schema.tables WHERE table_schema = 'medicare' AND lower(table_name) = 'tbmedpatient'").Fields(0).ToDouble(), 1);
}

class SaveAfterUpgrade : public dbtest::BothBackends {};

// A program still open while a newer version upgraded the folder or the server refuses to save into it
// (its statements know the tables as they were): the clerk is told to start that version, nothing is
// written, and a save of the newer version goes through.
TEST_P(SaveAfterUpgrade, ASaveOfTheOlderProgramIsRefused) {
    auto older = OpenEngine(dbtest::SmallSchema());
    older->Exec("INSERT INTO tbPeople (Name) VALUES ('ANA')"); // before the upgrade: saved
    auto newer = OpenEngine(SmallSchemaStep2());
    const std::string message = FailureOf([&] { older->Exec("INSERT INTO tbPeople (Name) VALUES ('BEN')"); });
    EXPECT_NE(message.find("upgraded by a newer version of the program"), std::string::npos) << message;
    EXPECT_NE(message.find("start that version"), std::string::npos) << message;
    EXPECT_NE(message.find("Nothing was saved"), std::string::npos) << message;
    EXPECT_FALSE(older->InTransaction());
    EXPECT_NE(FailureOf([&] { older->BeginSave(); }), "");
    EXPECT_FALSE(older->InTransaction());
    newer->Exec("INSERT INTO billing.tbBill (IDNum, Amount, Paid) VALUES ('1', 10, 1)");
    EXPECT_EQ(newer->Query("SELECT count(*) FROM tbPeople").Fields(0).ToDouble(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, SaveAfterUpgrade, dbtest::Backends(), dbtest::BackendName);

// ---- the released steps of the schema ----------------------------------------------------------------------

// A step's text as the list below keeps it: FNV-1a of its SQL.
std::string StepMark(const std::string& sql) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : sql) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char out[24];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// A step a data folder or a server has run is never run again: a step edited after its release would leave
// the stores laid down before it different from those laid down after. The list (released-schema-steps.txt
// beside this file) holds every step up to the last released; a change goes into a new step. A step after
// the last listed is new: it is added to the list when released.
TEST(ReleasedSchemaSteps, AreNeverEdited) {
    std::ifstream in(std::string(MEDICARE_SOURCE_DIR) + "/tests/platform/db/released-schema-steps.txt");
    std::map<std::string, std::map<int, std::string>> released;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string database, mark;
        int step = 0;
        words >> database >> step >> mark;
        released[database][step] = mark;
    }
    std::ostringstream now;
    for (const auto& source : db::EmbeddedSchema()) {
        SCOPED_TRACE(source.database);
        std::map<int, std::string> steps;
        for (const auto& step : db::SchemaSteps(source)) {
            steps[step.number] = StepMark(step.sql);
            now << source.database << " " << step.number << " " << StepMark(step.sql) << "\n";
        }
        const auto& listed = released[source.database];
        EXPECT_FALSE(listed.empty()) << "no released step of " << source.database;
        for (const auto& [number, mark] : listed) {
            EXPECT_TRUE(steps.count(number)) << "released step " << number << " is gone";
            EXPECT_EQ(steps[number], mark) << "released step " << number
                                           << " was edited: put the change in a new step instead";
        }
    }
    if (HasFailure()) std::cout << "The steps as they are now:\n" << now.str();
}

} // namespace
