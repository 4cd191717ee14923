// The engine keeps its prepared statements for reuse: the same text is prepared once, the cache stays
// within its bound, a schema change forgets what it keeps, and a kept statement never holds a lock.
#include <gtest/gtest.h>

#include <string>

#include "DbFixture.h"
#include "platform/db/Error.h"

namespace {

using rt::Value;

class StatementCache : public ::testing::Test {
protected:
    void SetUp() override {
        e = dbtest::SmallEngine();
        e->Exec("INSERT INTO tbPeople (Name, Visits) VALUES ('ANA', 1), ('BEN', 5), ('CY', 9)");
    }
    std::unique_ptr<db::Engine> e;
};

TEST_F(StatementCache, AStatementRunAgainIsNotPreparedAgain) {
    const char* const select = "SELECT Name FROM tbPeople WHERE Visits >= ?1 ORDER BY Name";
    auto before = e->PreparedCount();
    EXPECT_EQ(e->Query(select, {Value(std::int64_t{5})}).RecordCount(), 2);
    EXPECT_EQ(e->PreparedCount(), before + 1);
    // Reused with new values: the old bindings are gone, the new ones count.
    auto rs = e->Query(select, {Value(std::int64_t{9})});
    EXPECT_EQ(e->PreparedCount(), before + 1);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("Name"), Value("CY"));
    // Fewer values than parameters: the missing one is null, not the previous run's value.
    EXPECT_EQ(e->Query(select).RecordCount(), 0);

    // The program's own T-SQL: translated once and prepared once.
    const char* const tsql = "Select Name from Medicare..tbPeople where Name = 'BEN'";
    EXPECT_EQ(e->RunStatement(tsql).RecordCount(), 1);
    auto afterFirst = e->PreparedCount();
    EXPECT_EQ(e->RunStatement(tsql).RecordCount(), 1);
    EXPECT_EQ(e->PreparedCount(), afterFirst);

    // Each statement of a batch is kept too.
    const char* const batch = "UPDATE tbPeople SET Visits = Visits + 1 WHERE Name = 'ANA'; "
                              "UPDATE tbPeople SET Visits = Visits + 1 WHERE Name = 'BEN'";
    EXPECT_EQ(e->Exec(batch), 2);
    auto afterBatch = e->PreparedCount();
    EXPECT_EQ(e->Exec(batch), 2);
    EXPECT_EQ(e->PreparedCount(), afterBatch);
    EXPECT_EQ(e->Query("SELECT Visits FROM tbPeople WHERE Name = 'BEN'").Fields(0), Value(std::int64_t{7}));
}

TEST_F(StatementCache, KeepsOnlyTheMostRecentlyUsedStatements) {
    const auto bound = db::Engine::kStatementCacheSize;
    auto text = [](std::size_t n) { return "SELECT " + std::to_string(n) + " AS N"; };
    const std::string kept = "SELECT Name FROM tbPeople";
    const std::string dropped = "SELECT Visits FROM tbPeople";
    e->Query(dropped);
    e->Query(kept);
    for (std::size_t n = 0; n + 2 < bound; ++n)
        e->Query(text(n));
    EXPECT_EQ(e->CachedStatementCount(), bound);

    e->Query(kept);        // used again: the most recent now
    e->Query(text(bound)); // one more than the bound holds: the least recently used goes
    EXPECT_EQ(e->CachedStatementCount(), bound);

    auto before = e->PreparedCount();
    EXPECT_EQ(e->Query(kept).RecordCount(), 3);
    EXPECT_EQ(e->PreparedCount(), before);
    EXPECT_EQ(e->Query(dropped).RecordCount(), 3);
    EXPECT_EQ(e->PreparedCount(), before + 1);
    EXPECT_EQ(e->CachedStatementCount(), bound);
}

TEST_F(StatementCache, ASchemaChangeForgetsWhatIsKept) {
    struct Case {
        const char* change;
        const char* check; // a statement that shows the change took effect
    };
    const Case cases[] = {
        {"CREATE TABLE tbNew (A TEXT)", "SELECT count(*) FROM tbNew"},
        {"CREATE INDEX ixPeopleVisits ON tbPeople (Visits)", "SELECT count(*) FROM sqlite_master "
                                                             "WHERE name = 'ixPeopleVisits'"},
        {"CREATE VIEW vwPeople AS SELECT Name FROM tbPeople", "SELECT count(*) FROM vwPeople"},
        {"DROP VIEW vwPeople", "CREATE VIEW vwPeople AS SELECT Visits FROM tbPeople"},
        {"ATTACH DATABASE 'file:scratch?mode=memory' AS scratch",
         "SELECT count(*) FROM scratch.sqlite_master"},
    };
    for (const auto& c : cases) {
        e->Query("SELECT Name FROM tbPeople");
        ASSERT_GT(e->CachedStatementCount(), 0u) << c.change;
        e->Exec(c.change);
        EXPECT_EQ(e->CachedStatementCount(), 0u) << c.change;
        EXPECT_NO_THROW(e->Query(c.check)) << c.change;
    }
    e->Exec("DETACH DATABASE scratch");
    EXPECT_EQ(e->CachedStatementCount(), 0u);
}

TEST_F(StatementCache, TheNextRunAfterAnAlterSeesTheNewColumns) {
    const char* const sqlite = "SELECT * FROM tbPeople ORDER BY Name";
    const char* const tsql = "Select * from Medicare..tbPeople order by Name";
    EXPECT_EQ(e->Query(sqlite).FieldCount(), 6);
    EXPECT_EQ(e->RunStatement(tsql).FieldCount(), 6);

    e->Exec("ALTER TABLE tbPeople ADD COLUMN Ward TEXT DEFAULT 'B'");
    auto rs = e->Query(sqlite);
    ASSERT_EQ(rs.FieldCount(), 7);
    EXPECT_EQ(rs.Fields("Ward"), Value("B"));
    auto viaTsql = e->RunStatement(tsql);
    ASSERT_EQ(viaTsql.FieldCount(), 7);
    EXPECT_EQ(viaTsql.Fields("Ward"), Value("B"));
}

// A function that runs the statement it is called from: the inner run gets a statement of its own,
// and both give their own rows.
TEST(StatementCacheReentry, AStatementInUseIsNotHandedOutAgain) {
    static const char* const kOuter =
        "SELECT Name, CASE WHEN ?1 > 0 THEN fn_TestNestedCount(?1 - 1) END AS Inner FROM tbPeople "
        "WHERE Visits >= ?1 ORDER BY Name";
    db::RegisterFunction(
        "fn_TestNestedCount", db::SqlType::Integer, [](db::Engine& e, const db::ProcArgs& args) {
            return Value(static_cast<std::int64_t>(e.Query(kOuter, {db::Arg(args, 0)}).RecordCount()));
        });
    auto e = dbtest::SmallEngine();
    e->Exec("INSERT INTO tbPeople (Name, Visits) VALUES ('ANA', 0), ('BEN', 5), ('CY', 9)");
    for (int round = 0; round < 2; ++round) {
        auto rs = e->Query(kOuter, {Value(std::int64_t{5})});
        ASSERT_EQ(rs.RecordCount(), 2) << round;
        EXPECT_EQ(rs.Fields("Name"), Value("BEN"));
        EXPECT_EQ(rs.Fields("Inner"), Value(std::int64_t{2})) << round; // Visits >= 4
        rs.MoveNext();
        EXPECT_EQ(rs.Fields("Name"), Value("CY"));
        EXPECT_EQ(rs.Fields("Inner"), Value(std::int64_t{2})) << round;
    }
    // Both statements of that text went back: the outer one is not held in use.
    EXPECT_EQ(e->Query(kOuter, {Value(std::int64_t{0})}).RecordCount(), 3);
}

// A schema change made while a kept statement steps: that statement is not kept after its run, and the
// next run prepares the text afresh.
TEST(StatementCacheReentry, ASchemaChangeInsideARunForgetsTheStatementAfterIt) {
    db::RegisterFunction("fn_TestTouchSchema", db::SqlType::Text,
                         [](db::Engine& e, const db::ProcArgs& args) {
                             e.Exec("CREATE TEMP TABLE IF NOT EXISTS tmpSeen (N TEXT)");
                             return db::Arg(args, 0);
                         });
    auto e = dbtest::SmallEngine();
    e->Exec("INSERT INTO tbPeople (Name) VALUES ('ANA'), ('BEN')");
    const char* const outer = "SELECT fn_TestTouchSchema(Name) AS Name FROM tbPeople ORDER BY Name";
    for (int round = 0; round < 2; ++round) {
        auto before = e->PreparedCount();
        auto rs = e->Query(outer);
        EXPECT_GT(e->PreparedCount(), before) << round; // prepared afresh every time
        ASSERT_EQ(rs.RecordCount(), 2) << round;
        EXPECT_EQ(rs.Fields("Name"), Value("ANA"));
        EXPECT_EQ(e->CachedStatementCount(), 0u) << round;
    }
}

TEST_F(StatementCache, AFailedRunLeavesTheKeptStatementUsable) {
    const char* const insert = "INSERT INTO tbPeople (Name, Visits) VALUES (?1, ?2)";
    e->Exec(insert, {Value("DEE"), Value(std::int64_t{2})});
    auto before = e->PreparedCount();
    EXPECT_THROW(e->Exec(insert, {Value("ANA"), Value(std::int64_t{3})}), db::Error); // the key is taken
    EXPECT_EQ(e->Exec(insert, {Value("EVE"), Value(std::int64_t{4})}), 1);
    EXPECT_EQ(e->PreparedCount(), before);
    EXPECT_EQ(e->Query("SELECT count(*) FROM tbPeople").Fields(0), Value(std::int64_t{5}));
    EXPECT_FALSE(e->InTransaction());

    // A query that fails while it steps (a function refusing a row) leaves no transaction behind either.
    db::RegisterFunction("fn_TestRefuseCY", db::SqlType::Text, [](db::Engine&, const db::ProcArgs& args) {
        if (db::Arg(args, 0) == Value("CY")) throw std::runtime_error("refused");
        return db::Arg(args, 0);
    });
    auto fresh = dbtest::SmallEngine();
    fresh->Exec("INSERT INTO tbPeople (Name) VALUES ('ANA'), ('CY')");
    const char* const refusing = "SELECT fn_TestRefuseCY(Name) FROM tbPeople ORDER BY Name";
    EXPECT_THROW(fresh->Query(refusing), db::Error);
    EXPECT_FALSE(fresh->InTransaction());
    fresh->Exec("DELETE FROM tbPeople WHERE Name = 'CY'");
    EXPECT_EQ(fresh->Query(refusing).RecordCount(), 1);
}

TEST_F(StatementCache, AStatementPreparedOnceRunsWithNewValuesEachTime) {
    auto once = e->PrepareOnce("SELECT Name, Visits FROM tbPeople WHERE Visits >= ?1 ORDER BY Name");
    EXPECT_EQ(once->Run({Value(std::int64_t{5})}).RecordCount(), 2);
    auto rs = once->Run({Value(std::int64_t{9})});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("Name"), Value("CY"));
    EXPECT_EQ(rs.Fields("Visits"), Value(std::int64_t{9}));
    EXPECT_EQ(once->Run().RecordCount(), 0); // the last values are not kept
    EXPECT_FALSE(e->InTransaction());

    EXPECT_THROW(e->PrepareOnce("SELECT Nothing FROM tbPeople"), db::Error);
    EXPECT_THROW(e->PrepareOnce("  "), db::Error);
}

// Two workstations on one data folder: what the first read leaves behind must not stop the second's save.
TEST(StatementCacheLocks, AQueryHoldsNoLockAfterItRan) {
    dbtest::TempFolder folder;
    db::Engine first(folder.path(), dbtest::SmallSchema());
    db::Engine second(folder.path(), dbtest::SmallSchema());
    second.SetBusyTimeout(0); // a lock still held fails at once
    first.SetBusyTimeout(0);
    first.Exec("INSERT INTO tbPeople (Name) VALUES ('ANA'), ('BEN')");

    const char* const read = "SELECT Name FROM tbPeople ORDER BY Name";
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(first.Query(read).RecordCount(), 2 + round);
        ASSERT_GT(first.CachedStatementCount(), 0u);
        second.Exec("BEGIN IMMEDIATE");
        second.Exec("INSERT INTO tbPeople (Name) VALUES (?1)", {Value(round == 0 ? "CY" : "DEE")});
        EXPECT_NO_THROW(second.Exec("COMMIT")) << round;
        if (second.InTransaction()) second.Exec("ROLLBACK");
    }
    EXPECT_EQ(first.Query(read).RecordCount(), 4);
    // And the other way round: the first saves right after the second read.
    EXPECT_EQ(second.Query(read).RecordCount(), 4);
    first.Exec("BEGIN IMMEDIATE");
    first.Exec("DELETE FROM tbPeople WHERE Name = 'DEE'");
    EXPECT_NO_THROW(first.Exec("COMMIT"));
    EXPECT_EQ(second.Query(read).RecordCount(), 3);
}

// Another workstation (a newer program) adds a column: the kept statement is prepared again by SQLite
// when it next runs, and its rows come with the columns as they are now.
TEST(StatementCacheLocks, AColumnAddedElsewhereIsSeenByAKeptStatement) {
    dbtest::TempFolder folder;
    db::Engine first(folder.path(), dbtest::SmallSchema());
    db::Engine second(folder.path(), dbtest::SmallSchema());
    first.Exec("INSERT INTO tbPeople (Name) VALUES ('ANA')");
    const char* const all = "SELECT * FROM tbPeople";
    EXPECT_EQ(first.Query(all).FieldCount(), 6);
    second.Exec("ALTER TABLE tbPeople ADD COLUMN Ward TEXT DEFAULT 'B'");
    auto before = first.PreparedCount();
    auto rs = first.Query(all);
    EXPECT_EQ(first.PreparedCount(), before); // still the kept statement
    ASSERT_EQ(rs.FieldCount(), 7);
    EXPECT_EQ(rs.Fields("Ward"), Value("B"));
}

} // namespace
