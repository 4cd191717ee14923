// The dialect the procedures ask for the spellings where the embedded engine and a server differ: each
// spelling run on the embedded engine gives the answer the procedures always had there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SqlDialectCases.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/SqlDialect.h"

namespace {

using db::SqlDialect;
using rt::Value;

class SqlDialectOnEmbeddedEngine : public ::testing::Test {
protected:
    void SetUp() override { c = db::Connection::OpenInMemory(); }
    std::unique_ptr<db::Connection> c;
};

TEST_F(SqlDialectOnEmbeddedEngine, TheEngineSpeaksTheEmbeddedDialect) {
    EXPECT_EQ(c->engine().dialect().kind(), SqlDialect::Kind::Sqlite);
}

TEST_F(SqlDialectOnEmbeddedEngine, EverySpellingGivesItsAnswer) {
    auto& e = c->engine();
    for (const auto& k : dialectcases::Cases()) {
        const std::string sql = k.query(e.dialect());
        Value got;
        try {
            auto rs = e.Query(sql);
            ASSERT_FALSE(rs.IsEOF()) << k.name << ": " << sql;
            got = rs.Fields(0);
        } catch (const std::exception& x) {
            ADD_FAILURE() << k.name << ": " << x.what() << "\n" << sql;
            continue;
        }
        EXPECT_TRUE(dialectcases::Same(got, k.expected))
            << k.name << ": got " << (got.IsNull() ? std::string("null") : got.Text()) << "\n"
            << sql;
    }
}

// The embedded engine's texts are the ones its procedures always ran (a change here changes their answers).
TEST(SqlDialectSpelling, TheEmbeddedEngineKeepsItsTexts) {
    const SqlDialect& d = SqlDialect::Sqlite();
    EXPECT_EQ(d.DateText("P.AdmDate"), "strftime('%m/%d/%Y', P.AdmDate)");
    EXPECT_EQ(d.Like("M.LastName", "?1 || '%'"), "M.LastName LIKE ?1 || '%'");
    EXPECT_EQ(d.Like("M.LastName", "?1 || '%'", false, "'\\'"), "M.LastName LIKE ?1 || '%' ESCAPE '\\'");
    EXPECT_EQ(d.Glob("C.IDNum", "*[^0-9]*", true), "C.IDNum NOT GLOB '*[^0-9]*'");
    EXPECT_EQ(d.WholeDays("C.AdmDate", "C.DcrDate"),
              "CAST(julianday(substr(C.DcrDate, 1, 10)) - julianday(substr(C.AdmDate, 1, 10)) AS INTEGER)");
    EXPECT_EQ(d.IndexHint("ix"), " INDEXED BY ix");
    EXPECT_EQ(d.RowId("D"), "D.rowid");
    EXPECT_EQ(d.OrderUpNullsFirst("K.LastName, K.IDNum"), " ORDER BY K.LastName, K.IDNum");
}

// The server's spellings of what it cannot say as the embedded engine says it.
TEST(SqlDialectSpelling, TheServerSpellsItsOwn) {
    const SqlDialect& d = SqlDialect::PostgreSql();
    EXPECT_EQ(d.Glob("C.IDNum", "*[^0-9]*", true), "(C.IDNum) COLLATE \"C\" !~ '^.*[^0-9].*$'");
    EXPECT_EQ(d.Glob("X", "P*"), "(X) COLLATE \"C\" ~ '^P.*$'");
    // Characters a regular expression reads as operators stand for themselves; a quote is doubled.
    EXPECT_EQ(d.Glob("X", "a.b?(c)'"), "(X) COLLATE \"C\" ~ '^a\\.b.\\(c\\)''$'");
    EXPECT_EQ(d.IndexHint("ix"), "");
    EXPECT_EQ(d.CaseInsensitive(), " COLLATE sqlsrv");
    // NULL first going up, as the embedded engine sorts and as the server's indexes are made.
    EXPECT_EQ(d.OrderUpNullsFirst("K.LastName, K.IDNum"), " ORDER BY K.LastName NULLS FIRST, K.IDNum NULLS FIRST");
}

} // namespace
