// A statement opened as a cursor: read a page at a time, the rows and columns the same as the statement's
// whole result, and whatever the engine cannot step read whole at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbFixture.h"
#include "platform/db/Busy.h"
#include "platform/db/Cursor.h"
#include "platform/db/Error.h"

namespace {

// On the embedded engine and on the server.
class CursorTest : public dbtest::BothBackends {
protected:
    void SetUp() override {
        BothBackends::SetUp();
        if (IsSkipped()) return;
        c = Open();
        std::string sql = "INSERT INTO tbPeople (Name, Born, Visits, Balance) VALUES ";
        for (int i = 0; i < kPeople; ++i)
            sql += std::string(i ? ", " : "") + "('P" + std::to_string(1000 + i) + "', '2020-01-0" +
                   std::to_string(1 + i % 9) + " 00:00:00', " + std::to_string(i) + ", " + std::to_string(i) +
                   ".25)";
        c->engine().Exec(sql);
        db::RegisterQueryProcedure("Test_PeopleFrom", [](db::Engine&, const db::ProcArgs& a) {
            return db::ProcQuery{"SELECT Name, Visits FROM main.tbPeople WHERE Visits >= ?1 ORDER BY Visits",
                                 {db::Arg(a, 0)},
                                 {}};
        });
        // Every row after the one of the given visits divides by zero: the server refuses such a row when it
        // reaches it, the embedded engine reads it as null.
        db::RegisterQueryProcedure("Test_FailsAfter", [](db::Engine&, const db::ProcArgs& a) {
            return db::ProcQuery{"SELECT Name, 1 / (?1 - Visits) AS Q FROM main.tbPeople", {db::Arg(a, 0)}, {}};
        });
        db::RegisterProcedure("Test_Two", [](db::Engine& e, const db::ProcArgs&) {
            return e.Query("SELECT Name FROM main.tbPeople ORDER BY Visits LIMIT 2");
        });
    }
    // The cases that open the program's statements need the server's translation of them (they fail without).
    bool SkipWithoutStatements() {
        missing = StatementsMissing(*c);
        return !missing.empty();
    }
    std::string missing;
    void TearDown() override {
        db::UnregisterProcedure("Test_PeopleFrom");
        db::UnregisterProcedure("Test_Two");
        db::UnregisterProcedure("Test_FailsAfter");
    }
    // The cursors the server holds open for this connection (none on the embedded engine).
    long ServerCursors() {
        if (!OnServer()) return 0;
        return static_cast<long>(c->engine()
                                     .Query("SELECT count(*) FROM pg_cursors WHERE name LIKE 'medicare_list%'").Fields(0).ToDouble());
    }
    static std::vector<std::string> Names(const db::Recordset& rs) {
        std::vector<std::string> out;
        for (const auto& row : rs.Rows())
            out.push_back(row[0].Text());
        return out;
    }
    static constexpr int kPeople = 250;
    std::unique_ptr<db::Connection> c;
};

TEST_P(CursorTest, PagesAddUpToTheWholeResultInItsOrder) {
    if (SkipWithoutStatements()) FAIL() << missing;
    const std::string sql = "SELECT Name, Born, Balance FROM tbPeople ORDER BY Visits";
    const auto whole = c->Open(sql);
    auto cursor = c->OpenCursor(sql);
    ASSERT_EQ(cursor.Columns().size(), 3u);
    EXPECT_EQ(cursor.Columns()[1].Name, "Born");
    EXPECT_EQ(cursor.Columns()[1].Type, whole.Columns()[1].Type);

    auto first = cursor.Read(100);
    EXPECT_EQ(first.RecordCount(), 100);
    EXPECT_FALSE(cursor.AtEnd());
    EXPECT_EQ(first.Fields("Name").Text(), "P1000");
    // Asking for no more than was read reads nothing.
    EXPECT_EQ(cursor.Read(50).RecordCount(), 100);
    EXPECT_EQ(cursor.RowsRead(), 100u);

    auto all = cursor.ReadAll();
    EXPECT_TRUE(cursor.AtEnd());
    ASSERT_EQ(all.RecordCount(), whole.RecordCount());
    EXPECT_EQ(Names(all), Names(whole));
    for (std::size_t r = 0; r < whole.Rows().size(); r += 37)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(all.Rows()[r][col].Text(), whole.Rows()[r][col].Text()) << r << ", " << col;
    // The first page handed out before stays as it was.
    EXPECT_EQ(first.RecordCount(), 100);
}

TEST_P(CursorTest, AShortResultIsAtItsEndWithItsFirstPage) {
    if (SkipWithoutStatements()) FAIL() << missing;
    auto cursor = c->OpenCursor("SELECT Name FROM tbPeople WHERE Visits < 3 ORDER BY Visits");
    auto first = cursor.Read(100);
    EXPECT_TRUE(cursor.AtEnd());
    EXPECT_EQ(Names(first), (std::vector<std::string>{"P1000", "P1001", "P1002"}));
    EXPECT_EQ(Names(cursor.ReadAll()), Names(first));

    auto none = c->OpenCursor("SELECT Name FROM tbPeople WHERE Visits < 0");
    EXPECT_EQ(none.Read(100).RecordCount(), 0);
    EXPECT_TRUE(none.AtEnd());
    EXPECT_EQ(none.Columns().size(), 1u);
}

// A procedure that is one query is stepped as a query; called as any procedure, it gives the same rows.
// One that is not is read whole when it is opened.
TEST_P(CursorTest, ProceduresThatAreOneQueryAreSteppedOthersReadWhole) {
    auto cursor = c->OpenCursor("Test_PeopleFrom 200");
    auto first = cursor.Read(10);
    EXPECT_EQ(first.RecordCount(), 10);
    EXPECT_FALSE(cursor.AtEnd());
    EXPECT_EQ(Names(cursor.ReadAll()), Names(c->Open("exec Test_PeopleFrom 200")));
    EXPECT_EQ(c->Open("Test_PeopleFrom 200").RecordCount(), 50);

    auto two = c->OpenCursor("Test_Two");
    EXPECT_TRUE(two.AtEnd());
    EXPECT_EQ(Names(two.ReadAll()), (std::vector<std::string>{"P1000", "P1001"}));

    // A procedure registered in the place of a query procedure (a test's spy) is the one that runs.
    db::RegisterProcedure("Test_PeopleFrom", [](db::Engine&, const db::ProcArgs&) -> db::Recordset {
        throw db::Error("replaced", "Test_PeopleFrom");
    });
    EXPECT_EQ(db::FindQueryProcedure("Test_PeopleFrom"), nullptr);
    EXPECT_THROW(c->OpenCursor("Test_PeopleFrom 200"), db::Error);
}

// While a cursor holds its statement, the same statement runs again beside it (with one of its own), and
// writes go on; the cursor reads on where it was.
TEST_P(CursorTest, TheSameStatementRunsBesideAnOpenCursor) {
    if (SkipWithoutStatements()) FAIL() << missing;
    const std::string sql = "SELECT Name FROM tbPeople ORDER BY Visits";
    auto cursor = c->OpenCursor(sql);
    auto first = cursor.Read(5);
    EXPECT_EQ(c->Open(sql).RecordCount(), kPeople);
    c->Execute("UPDATE tbPeople SET Score = 1 WHERE Name = 'P1000'");
    auto all = cursor.ReadAll();
    EXPECT_EQ(all.RecordCount(), kPeople);
    EXPECT_EQ(Names(all).back(), "P" + std::to_string(1000 + kPeople - 1));
    // The statement went back to the engine: it runs again as before.
    EXPECT_EQ(c->Open(sql).RecordCount(), kPeople);
}

TEST_P(CursorTest, AStatementThatFailsIsTheErrorOfItsOpening) {
    if (SkipWithoutStatements()) FAIL() << missing;
    try {
        c->OpenCursor("SELECT NoSuchColumn FROM tbPeople");
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchColumn"), std::string::npos) << e.what();
    }
    // A closed connection opens no cursor.
    c->Close();
    EXPECT_THROW(c->OpenCursor("SELECT Name FROM tbPeople"), db::Error);
}

// A list longer than a page reads its first page without the rest: on the server a row the server refuses
// to compute, far down the list, fails only the read that reaches it (read whole, the first page would fail).
TEST_P(CursorTest, TheFirstPageIsReadWithoutTheRest) {
    auto cursor = c->OpenCursor("Test_FailsAfter 200");
    auto first = cursor.Read(100);
    EXPECT_EQ(first.RecordCount(), 100);
    EXPECT_FALSE(cursor.AtEnd());
    EXPECT_EQ(ServerCursors(), OnServer() ? 1 : 0);
    if (OnServer()) {
        EXPECT_NE(dbtest::Failure([&] { cursor.ReadAll(); }).find("division by zero"), std::string::npos);
        EXPECT_TRUE(cursor.AtEnd());
        EXPECT_FALSE(c->InTransaction());
    } else {
        const auto all = cursor.ReadAll();
        EXPECT_EQ(all.RecordCount(), kPeople);
        EXPECT_TRUE(all.Rows()[200][1].IsNull());
    }
    EXPECT_EQ(ServerCursors(), 0);
    EXPECT_EQ(c->engine().Query("SELECT count(*) FROM main.tbPeople").Fields(0).ToDouble(), kPeople);
}

// A cursor dropped half-way gives its statement (on the server its cursor and read transaction) back: the
// connection reads, begins a read and saves as before, and the save is kept.
TEST_P(CursorTest, ACursorDroppedHalfWayLeavesTheConnectionAsItWas) {
    {
        auto cursor = c->OpenCursor("Test_PeopleFrom 0");
        EXPECT_EQ(cursor.Read(10).RecordCount(), 10);
        EXPECT_FALSE(c->InTransaction());
    }
    EXPECT_EQ(ServerCursors(), 0);
    EXPECT_FALSE(c->InTransaction());
    c->BeginRead();
    EXPECT_EQ(c->engine().Query("SELECT count(*) FROM main.tbPeople").Fields(0).ToDouble(), kPeople);
    c->CommitTrans();
    {
        db::Transaction save(*c);
        c->engine().Exec("UPDATE main.tbPeople SET Visits = 9999 WHERE Name = 'P1000'");
        save.Commit();
    }
    auto other = Open();
    EXPECT_EQ(other->engine().Query("SELECT Visits FROM main.tbPeople WHERE Name = 'P1000'").Fields(0).ToDouble(),
              9999);
}

// A save begun while a list is read half-way: the list's read gives way to it and the list reads on to its
// end with the rows as they were when it was opened; the save is kept.
TEST_P(CursorTest, ASaveBesideAHalfReadListIsKeptAndTheListReadsOn) {
    auto cursor = c->OpenCursor("Test_PeopleFrom 0");
    auto first = cursor.Read(10);
    {
        db::Transaction save(*c);
        c->engine().Exec("DELETE FROM main.tbPeople WHERE Visits >= 200");
        save.Commit();
    }
    auto all = cursor.ReadAll();
    EXPECT_EQ(all.RecordCount(), kPeople);
    EXPECT_EQ(Names(all).back(), "P" + std::to_string(1000 + kPeople - 1));
    EXPECT_EQ(ServerCursors(), 0);
    auto other = Open();
    EXPECT_EQ(other->engine().Query("SELECT count(*) FROM main.tbPeople").Fields(0).ToDouble(), 200);
}

// A list opened inside a save sees the save's own rows; the save's commit leaves it readable to its end, and
// a save undone under a half-read list leaves the connection as it was.
TEST_P(CursorTest, AListOpenedInsideASaveEndsWithIt) {
    c->BeginTrans();
    c->engine().Exec("INSERT INTO main.tbPeople (Name, Visits) VALUES ('A0', -1)");
    auto cursor = c->OpenCursor("Test_PeopleFrom -1");
    auto first = cursor.Read(5);
    EXPECT_EQ(first.Fields("Name").Text(), "A0");
    c->CommitTrans();
    EXPECT_EQ(cursor.ReadAll().RecordCount(), kPeople + 1);

    c->BeginTrans();
    c->engine().Exec("INSERT INTO main.tbPeople (Name, Visits) VALUES ('A1', -2)");
    auto undone = c->OpenCursor("Test_PeopleFrom -2");
    EXPECT_EQ(undone.Read(5).Fields("Name").Text(), "A1");
    c->RollbackTrans();
    // The server's cursor went with the undone save, and its next read says so (the embedded engine's
    // statement reads on).
    const auto failure = dbtest::Failure([&] { undone.ReadAll(); });
    if (OnServer()) {
        EXPECT_EQ(failure, "The list was not read to its end before its transaction was undone.");
    }
    EXPECT_TRUE(undone.AtEnd());
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(c->engine().Query("SELECT count(*) FROM main.tbPeople").Fields(0).ToDouble(), kPeople + 1);
    EXPECT_EQ(ServerCursors(), 0);
}

// Two lists read side by side on one connection, each on its own.
TEST_P(CursorTest, TwoListsReadSideBySide) {
    auto a = c->OpenCursor("Test_PeopleFrom 0");
    auto b = c->OpenCursor("Test_PeopleFrom 100");
    EXPECT_EQ(a.Read(10).Fields("Name").Text(), "P1000");
    EXPECT_EQ(b.Read(10).Fields("Name").Text(), "P1100");
    EXPECT_EQ(ServerCursors(), OnServer() ? 2 : 0);
    EXPECT_EQ(b.ReadAll().RecordCount(), kPeople - 100);
    EXPECT_EQ(a.ReadAll().RecordCount(), kPeople);
    EXPECT_EQ(ServerCursors(), 0);
}

// A connection lost half-way through a list (the server's alone: the embedded engine has none to lose): the
// list's next read tells the clerk that it was lost while reading (no save was under way), and the next action
// connects again.
class CursorOnServer : public CursorTest {};

TEST_P(CursorOnServer, AConnectionLostHalfWayIsToldAndTheNextActionConnects) {
    const auto pid = static_cast<long long>(c->engine().Query("SELECT pg_backend_pid()").Fields(0).ToDouble());
    auto cursor = c->OpenCursor("Test_PeopleFrom 0");
    EXPECT_EQ(cursor.Read(10).RecordCount(), 10);
    pg_->Admin("SELECT pg_terminate_backend(" + std::to_string(pid) + ", 10000)");
    EXPECT_EQ(dbtest::Failure([&] { cursor.ReadAll(); }), db::LostReadingMessage);
    EXPECT_EQ(c->engine().Query("SELECT count(*) FROM main.tbPeople").Fields(0).ToDouble(), kPeople);
    auto again = c->OpenCursor("Test_PeopleFrom 0");
    EXPECT_EQ(again.ReadAll().RecordCount(), kPeople);
}

// The connection closed under a half-read list: the rows fetched are read, then the list's next read says the
// connection is closed instead of ending the list short.
TEST_P(CursorOnServer, AListWhoseConnectionIsClosedEndsWithAnError) {
    auto cursor = c->OpenCursor("Test_PeopleFrom 0");
    EXPECT_EQ(cursor.Read(10).RecordCount(), 10);
    c->Close();
    EXPECT_EQ(dbtest::Failure([&] { cursor.ReadAll(); }), "Operation is not allowed when the object is closed.");
    EXPECT_TRUE(cursor.AtEnd());
    EXPECT_EQ(cursor.RowsRead(), 10u);
}

// A list's plan joins without hashing and is not compiled, and only the list's: the statements after it, in
// its transaction or in the save around it, are planned as the server plans them.
TEST_P(CursorOnServer, AListsPlanLeavesTheOtherStatementsPlansAlone) {
    auto setting = [&](const std::string& name) {
        return c->engine().Query("SELECT current_setting('" + name + "')").Fields(0).Text();
    };
    const std::vector<std::string> names{"enable_hashjoin", "work_mem", "jit"};
    std::vector<std::string> server;
    for (const auto& name : names)
        server.push_back(setting(name));
    auto same = [&](const char* when) {
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(setting(names[i]), server[i]) << names[i] << " " << when;
    };
    auto cursor = c->OpenCursor("Test_PeopleFrom 0");
    EXPECT_EQ(cursor.Read(10).RecordCount(), 10);
    same("beside a list");
    cursor.ReadAll();
    c->BeginTrans();
    auto inSave = c->OpenCursor("Test_PeopleFrom 0");
    EXPECT_EQ(inSave.Read(10).RecordCount(), 10);
    same("in a save");
    inSave.ReadAll();
    c->CommitTrans();
}

// A list with a column that looks for its row in another table (a mark of whether a form exists) reads that
// table only as far as the list is read: its first page does not first read the whole table it looks in.
TEST_P(CursorOnServer, AListsLookUpOfEachRowReadsOnlyTheRowsShown) {
    constexpr int kMore = 5000;
    std::string sql = "INSERT INTO tbPeople (Name, Visits) VALUES ";
    for (int i = 0; i < kMore; ++i)
        sql += std::string(i ? ", " : "") + "('Q" + std::to_string(10000 + i) + "', " + std::to_string(i) + ")";
    c->engine().Exec(sql);
    c->engine().Exec("ANALYZE");
    auto cursor = c->OpenCursor("SELECT P.Name, CASE WHEN EXISTS (SELECT 1 FROM tbPeople Q WHERE Q.Name = P.Name) "
                                "THEN 1 ELSE 0 END AS Known FROM tbPeople P");
    auto page = cursor.Read(10);
    ASSERT_EQ(page.RecordCount(), 10);
    EXPECT_EQ(page.Fields(1).ToDouble(), 1);
    // What this transaction has read of the table so far, by its rows and through its key.
    const double read = c->engine()
                            .Query("SELECT pg_stat_get_xact_tuples_returned(to_regclass('medicare.tbpeople')) + "
                                   "pg_stat_get_xact_tuples_returned(to_regclass('medicare.tbpeople_pkey'))")
                            .Fields(0)
                            .ToDouble();
    EXPECT_LT(read, 1000) << "the first page read " << read << " rows of a table of " << kPeople + kMore;
    EXPECT_EQ(cursor.ReadAll().RecordCount(), kPeople + kMore);
}

INSTANTIATE_TEST_SUITE_P(Backends, CursorTest, dbtest::Backends(), dbtest::BackendName);
INSTANTIATE_TEST_SUITE_P(Backends, CursorOnServer, ::testing::Values(dbtest::Backend::Server), dbtest::BackendName);

} // namespace
