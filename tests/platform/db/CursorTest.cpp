// A statement opened as a cursor: read a page at a time, the rows and columns the same as the statement's
// whole result, and whatever the engine cannot step read whole at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbFixture.h"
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
        db::RegisterProcedure("Test_Two", [](db::Engine& e, const db::ProcArgs&) {
            return e.Query("SELECT Name FROM main.tbPeople ORDER BY Visits LIMIT 2");
        });
    }
    // The cases that open the program's statements need the server's translation of them.
    bool SkipWithoutStatements() {
        missing = StatementsMissing(*c);
        return !missing.empty();
    }
    std::string missing;
    void TearDown() override {
        db::UnregisterProcedure("Test_PeopleFrom");
        db::UnregisterProcedure("Test_Two");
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
    if (SkipWithoutStatements()) GTEST_SKIP() << missing;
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
    if (SkipWithoutStatements()) GTEST_SKIP() << missing;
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
    if (SkipWithoutStatements()) GTEST_SKIP() << missing;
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
    if (SkipWithoutStatements()) GTEST_SKIP() << missing;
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

INSTANTIATE_TEST_SUITE_P(Backends, CursorTest, dbtest::Backends(), dbtest::BackendName);

} // namespace
