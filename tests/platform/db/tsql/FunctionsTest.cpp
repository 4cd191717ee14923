// The collation and helper functions registered on the connection.
#include <gtest/gtest.h>

#include "TsqlFixture.h"

namespace tsqltest {

namespace {

class Functions : public TsqlFixture {};

// The same statements on the embedded engine and on the database server give the same answers.
using FunctionsOn = OnBothBackends<Functions>;
INSTANTIATE_TEST_SUITE_P(Backends, FunctionsOn, BackendsUnderTest(), BackendName);

struct CollationCase {
    const char* a;
    const char* b;
    int sign;
    // the embedded engine's order, not the server's: punctuation against letters (the engine orders by code,
    // the server's ICU collation puts punctuation first) and two accents on one letter (code order against
    // the accents' own order)
    bool engineOrder = false;
};

const CollationCase kCollationCases[] = {
    {"abc", "ABC", 0}, {"abc ", "abc", 0}, {"PEÑA", "peña", 0}, {"ÉCOLE", "école", 0}, {" abc", "abc", -1},
    {"abc", "abd", -1}, {"b", "A", 1}, {"", "  ", 0}, {"ab", "abc", -1}, {"Ñ", "N", 1}, {"a\tb", "A\tB", 0},
    {"ÿ", "Ÿ", 0},
    // plain letters around an accented one: the letters decide first, the accent only between equals
    {"pena", "PEÑA", -1}, {"penab", "PEÑAA", 1}, {"peñaz", "PENA", 1}, {"abc1", "ABC2", -1},
    {"[", "a", 1, true}, {"_", "A", 1, true},
    // alike bytes up to the middle of a letter (Ñ and Ó, Ñ and ñ, É and È share their first byte)
    {"PEÑA", "PEÓN", -1}, {"ÑA", "ña", 0}, {"ÉA", "ÈB", -1}, {"É", "È", 1, true}, {"PEÑ", "PEÑA", -1},
};

TEST_F(Functions, CollationIgnoresCaseOfLatinLettersAndTrailingBlanks) {
    for (auto& c : kCollationCases) {
        std::string sql = "SELECT CASE WHEN '" + std::string(c.a) + "' = '" + c.b +
                          "' COLLATE SQLSRV THEN 0 WHEN '" + c.a + "' < '" + c.b +
                          "' COLLATE SQLSRV THEN -1 ELSE 1 END";
        EXPECT_EQ(query(sql), (std::vector<Row>{{std::to_string(c.sign)}})) << c.a << " vs " << c.b;
    }
}

// The same comparisons through the translator, on either backend.
TEST_P(FunctionsOn, TranslatedComparisonsIgnoreCaseAndTrailingBlanks) {
    for (auto& c : kCollationCases) {
        if (c.engineOrder && onServer()) continue;
        std::string a = c.a, b = c.b;
        EXPECT_EQ(scalar("Select case when '" + a + "' = '" + b + "' then 0 when '" + a + "' < '" + b +
                         "' then -1 else 1 end"),
                  std::to_string(c.sign))
            << c.a << " vs " << c.b;
    }
}

TEST_P(FunctionsOn, GroupingAndOrderingFollowTheCollation) {
    exec(
        "INSERT INTO medicare.tbMedType(Code, Name) VALUES (1, 'cruz'), (2, 'CRUZ '), (3, 'Abad'), (4, 'ñ')");
    auto groups = run("Select count(*), min(Code) from medicare..tbMedType group by Name order by Name");
    EXPECT_EQ(groups, (std::vector<Row>{{"1", "3"}, {"2", "1"}, {"1", "4"}}));
    // DISTINCT over an expression: 'cruz' and 'CRUZ ' are one value
    EXPECT_EQ(run("Select distinct isnull(Name, '') N from medicare..tbMedType where Code in (1, 2)").size(),
              1u);
    EXPECT_EQ(
        run("Select upper(Name) N, count(*) from medicare..tbMedType group by upper(Name) order by N")[1][1],
        "2");
}

TEST_F(Functions, UpperAndLowerHandleLatinLetters) {
    EXPECT_EQ(query("SELECT upper('peñaranda é'), lower('PEÑARANDA É'), upper(NULL)"),
              (std::vector<Row>{{"PEÑARANDA É", "peñaranda é", "NULL"}}));
}

TEST_F(Functions, DateHelpers) {
    struct Case {
        const char* expr;
        const char* value;
    } cases[] = {
        {"tsql_date('03/05/2024')", "2024-03-05 00:00:00.000"},
        {"tsql_date('3/5/2024 11:59:59 PM')", "2024-03-05 23:59:59.000"},
        {"tsql_date('03/05/2024 23:59:59.99')", "2024-03-05 23:59:59.990"},
        {"tsql_date('2024-03-05 08:30:00')", "2024-03-05 08:30:00.000"},
        {"tsql_date('')", "1900-01-01 00:00:00.000"},
        {"tsql_date(NULL)", "NULL"},
        {"tsql_date(1)", "1900-01-02 00:00:00.000"},
        {"tsql_adddays('2024-02-28 10:00:00.000', 2)", "2024-03-01 10:00:00.000"},
        {"tsql_adddays('2024-03-01', -1)", "2024-02-29 00:00:00.000"},
        {"tsql_right('PEÑA', 3)", "EÑA"},
        {"tsql_right('ab', 5)", "ab"},
        {"tsql_right('ab', 0)", ""},
        {"tsql_right(NULL, 1)", "NULL"},
    };
    for (auto& c : cases)
        EXPECT_EQ(query(std::string("SELECT ") + c.expr), (std::vector<Row>{{c.value}})) << c.expr;
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db_, "SELECT tsql_date('not a date')", -1, &st, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_step(st), SQLITE_ERROR);
    EXPECT_NE(std::string(sqlite3_errmsg(db_)).find("Conversion failed"), std::string::npos);
    sqlite3_finalize(st);
}

TEST_P(FunctionsOn, DateArithmeticThroughTheTranslator) {
    EXPECT_EQ(scalar("Select dateadd(day, 1, '02/28/2024')"), "2024-02-29 00:00:00.000");
    EXPECT_EQ(scalar("Select convert(varchar(10), cast('02/28/2024' as datetime) + 2, 101)"), "03/01/2024");
}

} // namespace
} // namespace tsqltest
