/*
 * Checks how schema texts are cut into numbered steps and how an engine applies those steps to a
 * folder of database files. The SchemaSteps tests pass literal texts in and look at the steps or
 * the error that comes out. The DataFolder tests mostly open an engine on a temporary folder,
 * close it by ending a scope, and open the folder again with the same, a longer or a broken
 * schema. SQLite's user_version then tells which step a database reached.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "DbFixture.h"
#include "platform/db/tsql/Translator.h"

namespace {

using rt::Value;

// Keeps only the numbers, in the order SchemaSteps gives them.
std::vector<int> stepNumbers(const std::string& text) {
    std::vector<int> out;
    for (const auto& s : db::SchemaSteps({"Test", text}))
        out.push_back(s.number);
    return out;
}

TEST(SchemaSteps, StepLinesSplitTheText) {
    struct Case {
        const char* text;
        std::vector<int> steps;
    };
    // A marker is a comment line holding just the word step and a number; its case and the blanks
    // around it do not matter. "-- steps below" is therefore an ordinary comment inside step 1.
    // Numbers may skip, as 1 and 3 do here, but the malformed texts below show that they must
    // rise.
    const Case cases[] = {
        {"", {}},
        {"-- only a comment\n\n", {}},
        {"-- step 1\nCREATE TABLE a (x);\n", {1}},
        {"-- The Medicare database.\n-- step 1\nCREATE TABLE a (x);\n-- step 2\nALTER TABLE a ADD y;",
         {1, 2}},
        {"--step 1\nA;\n  -- STEP 3  \nB;\n", {1, 3}},
        {"-- step 1\n-- steps below are idempotent\nA;\n", {1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepNumbers(c.text), c.steps) << c.text;

    // A step's SQL begins after its marker line and keeps every statement and newline up to the
    // next marker or the end.
    auto steps = db::SchemaSteps({"Test", "-- step 1\nA;\n-- step 2\nB;\nC;\n"});
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].sql, "B;\nC;\n");
}

TEST(SchemaSteps, MalformedTextsAreRefused) {
    for (const char* text : {
             "CREATE TABLE a (x);\n-- step 1\n", // statement before the first step
             "-- step 2\nA;\n-- step 2\nB;\n",   // repeated number
             "-- step 3\nA;\n-- step 1\nB;\n",   // going back
             "-- step 0\nA;\n",                  // steps count from 1
             "-- step\nA;\n",                    // no number
             "-- step 1a\nA;\n",                 // not a number
         })
        EXPECT_THROW(db::SchemaSteps({"Test", text}), db::Error) << text;
}

// The INSERT has no guard like the table's IF NOT EXISTS: a second run of step 1 would hit the
// primary key and fail.
std::vector<db::SchemaSource> versionOne() {
    return {{"Medicare", "-- step 1\nCREATE TABLE IF NOT EXISTS tbA (Code TEXT COLLATE SQLSRV PRIMARY KEY);\n"
                         "INSERT INTO tbA VALUES ('SEEDED');\n"},
            {"Billing", "-- step 1\nCREATE TABLE IF NOT EXISTS tbB (Amount MONEY);\n"}};
}

std::vector<db::SchemaSource> versionTwo() {
    auto s = versionOne();
    // Step 1 stays as it was and ends in a newline, so the new marker starts a line of its own.
    s[0].text += "-- step 2\nALTER TABLE tbA ADD COLUMN Added DATETIME;\nCREATE TABLE tbC (Flag BIT);\n";
    return s;
}

// Takes the attached name, such as main or billing. SQLite keeps this number in each database
// file, and it is 0 until set.
int userVersion(db::Engine& e, const std::string& database) {
    return static_cast<int>(*e.Query("PRAGMA " + database + ".user_version").Fields(0).AsInteger());
}

// Rollback journals, so that a save over several databases commits in all of them or in none.
TEST(DataFolder, IsCreatedWithOneFilePerDatabaseKeepingRollbackJournals) {
    dbtest::TempFolder folder;
    // Two missing levels, so opening has to create the parent as well.
    auto sub = folder.path() / "nested" / "data";
    {
        auto c = db::Connection::Adopt(std::make_unique<db::Engine>(sub, versionOne()));
        c->Execute("INSERT INTO tbA (Code) VALUES ('O''NEIL')");
        for (const char* schema : {"main", "billing", "patient_data", "station"})
            EXPECT_EQ(c->engine().Query(std::string("PRAGMA ") + schema + ".journal_mode").Fields(0),
                      Value("delete"))
                << schema;
        EXPECT_EQ(userVersion(c->engine(), "main"), 1);
        EXPECT_EQ(userVersion(c->engine(), "billing"), 1);
        EXPECT_EQ(userVersion(c->engine(), "station"), 0); // no schema given
    }
    // Databases that were given no schema, such as station, have their file too.
    for (const auto& name : db::DatabaseNames())
        EXPECT_TRUE(std::filesystem::exists(sub / (name + ".db"))) << name;

    // Opened again: the data is there and step 1 (with its seed row) is not run twice.
    db::Engine again(sub, versionOne());
    // The two rows are SEEDED and O'NEIL.
    EXPECT_EQ(again.Query("SELECT Code FROM tbA ORDER BY Code").RecordCount(), 2);
}

TEST(DataFolder, AnOlderFolderUpgradesInPlace) {
    dbtest::TempFolder folder;
    { db::Engine(folder.path(), versionOne()).Exec("INSERT INTO tbA (Code) VALUES ('KEPT')"); }

    db::Engine e(folder.path(), versionTwo());
    EXPECT_EQ(userVersion(e, "main"), 2);
    // Stored as KEPT and found as kept, because the column's collation ignores case.
    EXPECT_EQ(e.Query("SELECT Code FROM tbA WHERE Code = 'kept'").RecordCount(), 1);
    // Both rows get the date, so it does not matter which of them the query below returns first.
    e.Exec("UPDATE tbA SET Added = '2024-01-01 00:00:00.000'");
    e.Exec("INSERT INTO tbC VALUES (1)");
    EXPECT_EQ(e.Query("SELECT Added FROM tbA").Fields(0), Value(rt::DateTime::FromParts(2024, 1, 1)));
    EXPECT_EQ(e.Query("SELECT Flag FROM tbC").Fields(0), Value(true));
}

TEST(DataFolder, AFailingStepLeavesTheDatabaseAtTheStepBefore) {
    dbtest::TempFolder folder;
    { db::Engine(folder.path(), versionOne()); }
    auto broken = versionOne();
    // A valid statement stands before the bad one, so the step fails with tbD already made.
    broken[0].text += "-- step 2\nCREATE TABLE tbD (x);\nTHIS IS NOT SQL;\n";
    try {
        db::Engine e(folder.path(), broken);
        FAIL() << "no error";
    } catch (const db::Error& err) {
        EXPECT_NE(std::string(err.what()).find("Medicare step 2"), std::string::npos) << err.what();
    }
    db::Engine e(folder.path(), versionOne());
    EXPECT_EQ(userVersion(e, "main"), 1);
    EXPECT_FALSE(e.catalogue().table("Medicare", "tbD")); // the half of step 2 that ran is undone
}

TEST(DataFolder, AFolderThatCannotBeCreatedIsAnError) {
    dbtest::TempFolder folder;
    std::filesystem::create_directories(folder.path());
    // A plain file stands where a parent folder is needed, so nothing can be created beneath it.
    auto file = folder.path() / "plain-file";
    { std::ofstream(file) << "x"; }
    EXPECT_THROW(db::Engine(file / "data", versionOne()), db::Error);
}

TEST(DataFolder, ProgramSchemaCreatesAFolderAndReopensIt) {
    dbtest::TempFolder folder;
    { auto c = db::Connection::OpenFolder(folder.path()); }
    auto c = db::Connection::OpenFolder(folder.path());
    EXPECT_EQ(c->State(), 1);
    EXPECT_EQ(c->ConnectionString(), "Data Folder=" + folder.path().string() + ";Default Database=Medicare");
    for (const auto& s : db::EmbeddedSchema()) {
        auto steps = db::SchemaSteps(s);
        // Steps rise, so the last one is the highest and the number the database must hold; a
        // schema without steps leaves 0.
        int expected = steps.empty() ? 0 : steps.back().number;
        // Medicare is the main database; the others are attached under their names in lower case,
        // as Billing is under billing.
        std::string attached = s.database == "Medicare" ? "main" : s.database;
        for (auto& ch : attached)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(userVersion(c->engine(), attached), expected) << s.database;
    }
}

} // namespace
