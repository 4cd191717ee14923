/*
 * Checks what callers may rely on from a database connection: how recordsets move and are shared,
 * how errors are reported, and how transactions, work after a commit and the statement observer
 * behave. The parameterised bodies run on the backends named at the instantiation, with a fixture
 * whose SetUp opens a connection and writes three rows with Visits 1, 2 and 3. The expected counts
 * start from those three rows, so a change to SetUp shifts them. One plain test looks at the
 * in-memory engine alone.
 */
#include <gtest/gtest.h>

#include "DbFixture.h"
#include "platform/db/Quote.h"

namespace {

// On the embedded engine and on the server.
class ConnectionTest : public dbtest::BothBackends {
protected:
    // The base class goes first because it may skip the test. A skip or a fatal failure in SetUp
    // keeps the body from running, which is why the bodies use the connection without checking it.
    void SetUp() override {
        BothBackends::SetUp();
        // A skip inside the base SetUp leaves that function only, so it has to be asked for again
        // here before a connection is opened.
        if (IsSkipped()) return;
        c = Open();
        // FAIL returns from SetUp, so the inserts below are not tried when a reason comes back.
        if (auto why = StatementsMissing(*c); !why.empty()) FAIL() << why;
        c->Execute("INSERT INTO tbPeople (Name, Visits) VALUES ('ALPHA', 1)");
        c->Execute("INSERT INTO tbPeople (Name, Visits) VALUES ('BRAVO', 2)");
        c->Execute("INSERT INTO tbPeople (Name, Visits) VALUES ('CHARLIE', 3)");
    }
    // Queries afresh on the same connection at each call, so it shows the table as the commit or
    // rollback just before left it.
    long count() { return c->Open("SELECT Name FROM tbPeople").RecordCount(); }
    std::unique_ptr<db::Connection> c;
};

TEST_P(ConnectionTest, RecordsetWalksTheRowsInOrder) {
    auto rs = c->Open("SELECT Name, Visits FROM tbPeople ORDER BY Visits");
    EXPECT_EQ(rs.RecordCount(), 3); // known before any row is visited
    EXPECT_FALSE(rs.BOF());
    std::vector<std::string> seen;
    // The loop asks for "name" although the column was selected as Name: lookup by name does not
    // depend on case.
    for (; !rs.IsEOF(); rs.MoveNext())
        seen.push_back(rs.Fields("name").Text());
    EXPECT_EQ(seen, (std::vector<std::string>{"ALPHA", "BRAVO", "CHARLIE"}));
    rs.MoveNext(); // past the end stays at the end
    EXPECT_TRUE(rs.IsEOF());
    // Rewinding works even from the end, so one recordset can be walked more than once.
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields(0).Text(), "ALPHA");
    EXPECT_EQ(*rs.Fields(1).AsInteger(), 1);
}

// A list grid shows a recordset's rows without copying them: a copy of a recordset shares them, and
// each copy keeps its own place in them.
TEST_P(ConnectionTest, ACopyOfARecordsetSharesItsRowsButNotItsPlace) {
    auto rs = c->Open("SELECT Name FROM tbPeople ORDER BY Visits");
    db::Recordset copy = rs;
    // Addresses are compared, not contents: equal rows in two separate containers would fail here.
    EXPECT_EQ(copy.SharedRows().get(), rs.SharedRows().get());
    EXPECT_EQ(&copy.Rows(), &rs.Rows());
    copy.MoveNext();
    EXPECT_EQ(rs.Fields("Name").Text(), "ALPHA");
    EXPECT_EQ(copy.Fields("Name").Text(), "BRAVO");
    // The rows outlive the recordset once shared.
    auto rows = rs.SharedRows();
    // Dropping both recordsets leaves the local pointer as this test's last hold on the rows,
    // which must still read correctly.
    rs = db::Recordset();
    copy = db::Recordset();
    // ASSERT rather than EXPECT, since the next check indexes row 2 directly.
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[2][0].Text(), "CHARLIE");
    ASSERT_NE(rs.SharedRows(), nullptr) << "an empty recordset has rows, none of them";
    EXPECT_TRUE(rs.SharedRows()->empty());
}

TEST_P(ConnectionTest, EmptyResultIsBothBofAndEof) {
    auto rs = c->Open("SELECT Name FROM tbPeople WHERE Name = 'NOBODY'");
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_TRUE(rs.BOF());
    EXPECT_EQ(rs.FieldCount(), 1); // the columns are known even without rows
}

TEST_P(ConnectionTest, FieldsByNameIgnoreCaseAndKeepAliasesAsWritten) {
    auto rs =
        c->Open("SELECT Visits AS [PHIC AMount], Name AS [No. PrevMonth] FROM tbPeople WHERE Name = 'bravo'");
    ASSERT_EQ(rs.RecordCount(), 1);
    // Names come back in the case and spacing of the alias, while the lookups below ignore case.
    // Blanks still count: "Phic Amount" is found and "PHICAmount" is not.
    EXPECT_EQ(rs.FieldName(0), "PHIC AMount");
    EXPECT_EQ(rs.FieldName(1), "No. PrevMonth");
    EXPECT_EQ(*rs.Fields("phic amount").AsInteger(), 2);
    EXPECT_EQ(rs.Fields("NO. PREVMONTH").Text(), "BRAVO");
    EXPECT_TRUE(rs.HasField("Phic Amount"));
    EXPECT_FALSE(rs.HasField("PHICAmount"));
}

TEST_P(ConnectionTest, MissingFieldsAndReadsPastTheEndAreErrors) {
    auto rs = c->Open("SELECT Name FROM tbPeople WHERE Name = 'ALPHA'");
    // Caught by hand rather than with EXPECT_THROW because the message is checked too: it has to
    // name the field that was asked for.
    try {
        rs.Fields("Nmae");
        FAIL() << "no error for an unknown field";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Nmae"), std::string::npos) << e.what();
    }
    // One column was selected, so index 0 is the last valid one; 1 and -1 lie just outside on
    // either side.
    EXPECT_THROW(rs.Fields(1), db::Error);
    EXPECT_THROW(rs.Fields(-1), db::Error);
    // One row and one step puts the recordset at its end. The name and index 0 are still valid
    // columns there, but no row is left to read.
    rs.MoveNext();
    EXPECT_THROW(rs.Fields("Name"), db::Error);
    EXPECT_THROW(rs.Fields(0), db::Error);
}

TEST_P(ConnectionTest, ExecuteOfASelectGivesCountedRowsAndOfAWriteNoColumns) {
    // Two of the seeded rows have Visits of 2 or more, and the count is ready without walking
    // them.
    auto rows = c->Execute("SELECT Name FROM tbPeople WHERE Visits >= 2");
    EXPECT_EQ(rows.RecordCount(), 2);
    auto none = c->Execute("UPDATE tbPeople SET Visits = Visits + 1 WHERE Name = 'ALPHA'");
    EXPECT_EQ(none.FieldCount(), 0);
    EXPECT_TRUE(none.IsEOF());
    // The write really happened: ALPHA was seeded with 1, so 1 + 1 reads back as 2.
    EXPECT_EQ(*c->Open("SELECT Visits FROM tbPeople WHERE Name = 'ALPHA'").Fields(0).AsInteger(), 2);
}

TEST_P(ConnectionTest, TextComparisonsIgnoreCaseAndTrailingBlanks) {
    EXPECT_EQ(c->Open("SELECT Name FROM tbPeople WHERE Name = 'charlie   '").RecordCount(), 1);
}

TEST_P(ConnectionTest, AFailedStatementCarriesTheEngineMessageAndTheText) {
    // Kept in a variable so that the text carried by the error can be compared with exactly what
    // was sent.
    const std::string text = "SELECT Code FROM tbNoSuchTable";
    try {
        c->Execute(text);
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("tbNoSuchTable"), std::string::npos) << e.what();
        EXPECT_EQ(e.Statement(), text);
    }
    // A constraint the engine enforces is reported the same way, and nothing is written.
    EXPECT_THROW(c->Execute("INSERT INTO tbPeople (Name) VALUES ('alpha')"), db::Error);
    // 'alpha' collides with the seeded 'ALPHA' because the key ignores case too, so the count
    // stays at three.
    EXPECT_EQ(count(), 3);
}

TEST_P(ConnectionTest, PropertiesOfTheConnection) {
    EXPECT_EQ(c->DefaultDatabase(), "Medicare");
    c->SetDefaultDatabase("MEDICARE");
    EXPECT_EQ(c->DefaultDatabase(), "MEDICARE");
    // The same name in another case is taken and kept as given; a different database is refused.
    EXPECT_THROW(c->SetDefaultDatabase("Billing"), db::Error);
    c->SetCommandTimeout(120);
    EXPECT_EQ(c->CommandTimeout(), 120);
    // The search is case-sensitive, so this also shows that setting the name to "MEDICARE" did not
    // rewrite the connection string.
    EXPECT_NE(c->ConnectionString().find("Default Database=Medicare"), std::string::npos);
    EXPECT_EQ(c->State(), 1);
}

TEST_P(ConnectionTest, ClosedConnectionRefusesStatements) {
    c->Close();
    EXPECT_EQ(c->State(), 0);
    // The wording is compared in full, so a change to the message breaks this test.
    try {
        c->Execute("SELECT 1");
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_STREQ(e.what(), "Operation is not allowed when the object is closed.");
    }
    EXPECT_THROW(c->engine(), db::Error);
    EXPECT_THROW(c->BeginTrans(), db::Error);
    c->Close(); // twice is harmless
}

TEST_P(ConnectionTest, BeginCommitAndRollback) {
    c->BeginTrans();
    EXPECT_TRUE(c->InTransaction());
    c->Execute("DELETE FROM tbPeople");
    c->RollbackTrans();
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(count(), 3);

    c->BeginTrans();
    EXPECT_THROW(c->BeginTrans(), db::Error); // no silent nesting
    // The refused second BeginTrans left the first transaction open: this delete belongs to it and
    // the commit below keeps it, 3 - 1 = 2.
    c->Execute("DELETE FROM tbPeople WHERE Name = 'ALPHA'");
    c->CommitTrans();
    EXPECT_EQ(count(), 2);

    // With nothing open, neither ending is accepted; a stray commit or rollback is an error, not a
    // no-op.
    EXPECT_THROW(c->CommitTrans(), db::Error);
    EXPECT_THROW(c->RollbackTrans(), db::Error);
}

TEST_P(ConnectionTest, GuardWithAFailingStatementLeavesNothing) {
    try {
        // The third statement throws before Commit is reached, and unwinding destroys the guard,
        // which rolls back the insert and the update with it.
        db::Transaction t(*c);
        c->Execute("INSERT INTO tbPeople (Name) VALUES ('DELTA')");
        c->Execute("UPDATE tbPeople SET Visits = 9");
        c->Execute("INSERT INTO tbPeople (Name) VALUES ('ALPHA')"); // duplicate key: fails
        t.Commit();
        FAIL() << "no error";
    } catch (const db::Error&) {
    }
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(count(), 3);
    // The count alone would not reveal a surviving update, so the value 9 is looked for as well.
    EXPECT_EQ(c->Open("SELECT Name FROM tbPeople WHERE Visits = 9").RecordCount(), 0);
}

TEST_P(ConnectionTest, GuardCommitsAndALeftGuardRollsBack) {
    {
        db::Transaction t(*c);
        c->Execute("INSERT INTO tbPeople (Name) VALUES ('DELTA')");
        t.Commit();
    }
    EXPECT_EQ(count(), 4);
    {
        // No Commit before the closing brace, so the guard's destructor undoes ECHO and the count
        // stays at 3 + 1 = 4.
        db::Transaction t(*c);
        c->Execute("INSERT INTO tbPeople (Name) VALUES ('ECHO')");
    } // left without Commit
    EXPECT_EQ(count(), 4);
}

TEST_P(ConnectionTest, InnerGuardJoinsTheOuterTransaction) {
    {
        db::Transaction outer(*c);
        c->Execute("INSERT INTO tbPeople (Name) VALUES ('DELTA')");
        {
            db::Transaction inner(*c);
            c->Execute("INSERT INTO tbPeople (Name) VALUES ('ECHO')");
            inner.Commit();
        }
        {
            db::Transaction inner(*c);
            c->Execute("INSERT INTO tbPeople (Name) VALUES ('FOXTROT')");
        } // only FOXTROT is undone
        // Ending the inner guards, by commit or by rollback, must not end the transaction the
        // outer guard began.
        EXPECT_TRUE(c->InTransaction());
        outer.Commit();
    }
    // Three seeded rows plus DELTA and ECHO.
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(c->Open("SELECT Name FROM tbPeople WHERE Name = 'FOXTROT'").RecordCount(), 0);

    // An inner guard's commit is not final: the outer one still decides.
    {
        // Locals are destroyed in reverse order: the committed inner guard goes first, then the
        // outer one, which was never committed and so brings the deleted rows back.
        db::Transaction outer(*c);
        db::Transaction inner(*c);
        c->Execute("DELETE FROM tbPeople");
        inner.Commit();
    }
    EXPECT_EQ(count(), 5);
}

INSTANTIATE_TEST_SUITE_P(Backends, ConnectionTest, dbtest::Backends(), dbtest::BackendName);

TEST(ConnectionInMemory, AllSevenDatabasesAreAttached) {
    auto c = db::Connection::OpenInMemory();
    auto rs = c->engine().Query("PRAGMA database_list");
    std::vector<std::string> names;
    // "temp" is the connection's own (its triggers that span databases), no database of the folder.
    for (; !rs.IsEOF(); rs.MoveNext())
        if (rs.Fields("name").Text() != "temp") names.push_back(rs.Fields("name").Text());
    EXPECT_EQ(names, (std::vector<std::string>{"main", "billing", "patient_data", "build_file", "password",
                                               "station", "inventory"}));
    EXPECT_EQ(c->ConnectionString(), "Data Folder=:memory:;Default Database=Medicare");
}

} // namespace

namespace {

// What follows a commit happens only to a save that was kept: a rolled-back save, by the guard or by an
// explicit rollback, drops it.
TEST_P(ConnectionTest, WorkAfterACommitRunsOnlyForAKeptSave) {
    std::vector<std::string> ran;
    {
        db::Transaction t(*c);
        c->OnCommit([&] { ran.push_back("kept"); });
        // Registering does not run the work; inside a transaction it waits for the commit.
        EXPECT_TRUE(ran.empty());
        t.Commit();
    }
    {
        db::Transaction t(*c);
        c->OnCommit([&] { ran.push_back("guard undone"); });
    }
    c->BeginTrans();
    c->OnCommit([&] { ran.push_back("rolled back"); });
    c->RollbackTrans();
    {
        db::Transaction t(*c);
        t.Commit(); // an earlier dropped one does not come back with a later commit
    }
    // With no transaction open there is nothing to wait for, so the work runs at once.
    c->OnCommit([&] { ran.push_back("outside"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"kept", "outside"}));
}

TEST_P(ConnectionTest, AStatementObserverSeesEachStatementBeforeItRuns) {
    std::vector<std::string> seen;
    // The view is copied into a string, as it need not stay valid after the callback returns.
    c->SetStatementObserver([&](std::string_view sql) { seen.emplace_back(sql); });
    c->Open("SELECT Name FROM tbPeople WHERE Visits = 2");
    // A statement that fails is seen too: it was sent.
    EXPECT_THROW(c->Execute("SELECT Nothing FROM tbNowhere"), db::Error);
    // A null observer ends the watching, which is why the query below is absent from the expected
    // list.
    c->SetStatementObserver(nullptr);
    c->Open("SELECT Name FROM tbPeople");
    EXPECT_EQ(seen, (std::vector<std::string>{"SELECT Name FROM tbPeople WHERE Visits = 2",
                                              "SELECT Nothing FROM tbNowhere"}));
}

} // namespace
