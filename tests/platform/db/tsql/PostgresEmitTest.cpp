// The translator's PostgreSQL output, as text: what the server is sent for each construct of the dialect.
// The server's answers to the same statements are compared with the embedded engine's in
// BothBackendsTest.cpp where a server can be started.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TsqlFixture.h"
#include "platform/db/Error.h"
#include "platform/db/tsql/Dialect.h"
#include "platform/db/tsql/Tokenizer.h"
#include "platform/db/tsql/Translator.h"

namespace {

using db::SqlType;
using db::tsql::ColumnInfo;
using db::tsql::Translation;

// The server's catalogue as the translator sees it: schemas in lower case, tables and columns found without
// regard to case, columns reported in the schema's spelling.
class ServerCatalogue : public tsqltest::FixtureCatalogue {
public:
    // Gives the inherited function list a Money result for the one user function the cases call.
    // The key has no owner prefix, though the statement writes dbo.fn_ClaimAmount.
    ServerCatalogue() { functions["fn_ClaimAmount"] = SqlType::Money; }
    // Scans the few tables in turn and returns a copy of the columns, or nullopt when nothing
    // matches. The database must match exactly, so it has to arrive in lower case, while the table
    // name may come in any case: "medicare" with "TBMEDPATIENT" is found, "Medicare" with
    // "tbMedPatient" is not.
    std::optional<std::vector<ColumnInfo>> table(std::string_view database,
                                                 std::string_view table) const override {
        for (const auto& [key, cols] : tables())
            if (key.first == database && db::tsql::EqualsNoCase(key.second, table)) return cols;
        return std::nullopt;
    }

private:
    // The map is built once, on first use, and shared by each catalogue instance, so it must stay
    // constant. Column order matters: SELECT * and an INSERT without a column list are expected to
    // name the columns in the order given here. The spelling matters too, as SELECT * reports
    // "HospNum" while the SQL reads "hospnum".
    static const std::map<std::pair<std::string, std::string>, std::vector<ColumnInfo>>& tables() {
        // The column types decide much of the expected text. Storing '3' in the Integer
        // PatientDays gives 3, storing 5 in the Text LastName gives '5', and '' stored in the
        // DateTime BirthDate gives TIMESTAMP '1900-01-01 00:00:00.000'. Changing a type here
        // therefore changes the output of the cases that use the column.
        static const std::map<std::pair<std::string, std::string>, std::vector<ColumnInfo>> t = {
            {{"medicare", "tbMedPatient"},
             {{"IDNum", SqlType::Text},
              {"HospNum", SqlType::Text},
              {"AdmDate", SqlType::DateTime},
              {"isFiled", SqlType::Bit},
              {"PatientDays", SqlType::Integer},
              {"MedDrug", SqlType::Money},
              {"HCIPercentage", SqlType::Float},
              {"LastName", SqlType::Text}}},
            {{"patient_data", "tbMaster"},
             {{"HospNum", SqlType::Text}, {"LastName", SqlType::Text}, {"BirthDate", SqlType::DateTime}}},
            {{"billing", "tbBillDailyBill"},
             {{"IdNum", SqlType::Text}, {"Amount", SqlType::Money}, {"TransDate", SqlType::DateTime}}},
        };
        return t;
    }
};

// One statement and the exact PostgreSQL text expected for it; what says which rule the case pins
// down and is printed when it fails. The pointers refer to string literals, so copying a case is
// cheap and nothing has to be freed.
struct EmitCase {
    const char* what;
    const char* tsql;
    const char* server;
};

// What a failing case prints: its purpose rather than bytes.
void PrintTo(const EmitCase& c, std::ostream* os) {
    *os << c.what;
}

// GoogleTest makes a new fixture for each case, so each statement meets a fresh catalogue and
// translator and no case depends on those before it.
class PostgresEmit : public ::testing::TestWithParam<EmitCase> {
protected:
    // Lets db::Error escape, so a statement the translator refuses fails its case with the error's
    // text instead of a comparison of SQL.
    std::shared_ptr<const Translation> translate(const std::string& tsql) {
        return translator_.Translate(tsql);
    }

    // Must stay declared before translator_, which is initialised from it: members are constructed
    // in order of declaration and destroyed in reverse, so the catalogue exists for the
    // translator's whole life.
    ServerCatalogue catalogue_;
    db::tsql::Translator translator_{catalogue_, db::tsql::PostgresDialect()};
};

// Compares the whole text, so a changed space, cast or alias fails the case. For example, TOP 3
// with ORDER BY AdmDate DESC, IDNum must give DESC NULLS LAST, then NULLS FIRST, then LIMIT 3. The
// NULLS clauses are needed because PostgreSQL by default places NULL as if it were larger than
// every value, the reverse of SQL Server.
TEST_P(PostgresEmit, WritesTheServersSql) {
    const auto& c = GetParam();
    auto t = translate(c.tsql);
    // A batch keeps its SQL in its steps, so comparing sql would say nothing about it; batches
    // have their own test below.
    ASSERT_NE(t->kind, Translation::Kind::Batch);
    EXPECT_EQ(t->sql, c.server) << c.what << "\n" << c.tsql;
}

// clang-format off
const EmitCase kPostgresCases[] = {
    {"names are the server's lower case, result columns keep the statement's spelling",
     "SELECT IDNum, a.LastName FROM tbMedPatient a WHERE a.HospNum = '000123'",
     "SELECT \"idnum\" AS \"IDNum\", \"a\".\"lastname\" AS \"LastName\" FROM \"medicare\".\"tbmedpatient\" AS \"a\" WHERE (\"a\".\"hospnum\" = "
     "'000123')"},
    {"Medicare..x and Billing.dbo.x are schemas of the one database",
     "SELECT b.Amount FROM Medicare..tbMedPatient p, Billing.dbo.tbBillDailyBill b WHERE b.IdNum = p.IDNum",
     "SELECT \"b\".\"amount\" AS \"Amount\" FROM \"medicare\".\"tbmedpatient\" AS \"p\", "
     "\"billing\".\"tbbilldailybill\" AS \"b\" WHERE (\"b\".\"idnum\" = \"p\".\"idnum\")"},
    {"a text expression beside a text column is brought to the column's blank-insensitive type",
     "SELECT HospNum FROM tbMaster WHERE LastName = rtrim(HospNum) + 'X'",
     "SELECT \"hospnum\" AS \"HospNum\" FROM \"patient_data\".\"tbmaster\" "
     "WHERE (\"lastname\" = CAST((tsql_cat(rtrim(\"hospnum\"), 'X')) AS bpchar))"},
    {"two literals compare under the collation",
     "SELECT 1 AS x WHERE 'abc' = 'ABC  '",
     "SELECT 1 AS \"x\" WHERE ((CAST(('abc') AS bpchar) COLLATE sqlsrv) = 'ABC  ')"},
    {"an expression sorts under the collation; a select-list name is already collated",
     "SELECT LastName + ', ' + HospNum AS Name FROM tbMaster ORDER BY Name, upper(LastName)",
     "SELECT (CAST((tsql_cat(tsql_cat(\"lastname\", ', '), \"hospnum\")) AS bpchar) COLLATE sqlsrv) AS \"Name\" "
     "FROM \"patient_data\".\"tbmaster\" ORDER BY \"Name\" NULLS FIRST, (CAST((upper((\"lastname\") COLLATE sqlsrv)) AS bpchar) "
     "COLLATE sqlsrv) NULLS FIRST"},
    {"NULL sorts first going up and last going down, as in SQL Server",
     "SELECT TOP 3 IDNum FROM tbMedPatient ORDER BY AdmDate DESC, IDNum",
     "SELECT \"idnum\" AS \"IDNum\" FROM \"medicare\".\"tbmedpatient\" ORDER BY \"admdate\" DESC NULLS LAST, "
     "\"IDNum\" NULLS FIRST LIMIT 3"},
    {"LIKE with a literal pattern becomes SIMILAR TO on upper-cased sides",
     "SELECT HospNum FROM tbMaster WHERE LastName LIKE 'peñ[a-c]%' AND HospNum NOT LIKE '0_1%'",
     "SELECT \"hospnum\" AS \"HospNum\" FROM \"patient_data\".\"tbmaster\" "
     "WHERE ((upper(\"lastname\" COLLATE sqlsrv) COLLATE \"C\" SIMILAR TO 'PEÑ[A-CÀÁÂÃÄÅĀĂĄ]%') AND (upper(\"hospnum\" COLLATE sqlsrv) COLLATE \"C\" "
     "NOT SIMILAR TO '0_1%'))"},
    {"LIKE with a pattern from a column",
     "SELECT HospNum FROM tbMaster WHERE HospNum LIKE LastName",
     "SELECT \"hospnum\" AS \"HospNum\" FROM \"patient_data\".\"tbmaster\" "
     "WHERE (upper(\"hospnum\" COLLATE sqlsrv) COLLATE \"C\" LIKE upper(CAST((\"lastname\") AS text) COLLATE sqlsrv) COLLATE "
     "\"C\" ESCAPE '')"},
    {"typed +: numbers add, a date and a number add days, texts join",
     "SELECT PatientDays + 1 AS a, MedDrug + HCIPercentage AS b, AdmDate + 1 AS c, IDNum + HospNum AS d "
     "FROM tbMedPatient",
     "SELECT (\"patientdays\" + 1) AS \"a\", (\"meddrug\" + \"hcipercentage\") AS \"b\", "
     "tsql_adddays(\"admdate\", 1) AS \"c\", (CAST((tsql_cat(\"idnum\", \"hospnum\")) AS bpchar) COLLATE "
     "sqlsrv) AS \"d\" FROM \"medicare\".\"tbmedpatient\""},
    {"isnull keeps the first argument's type",
     "SELECT isnull(AdmDate, '') AS a, isnull(MedDrug, 0) AS b, isnull(IDNum, 0) AS c FROM tbMedPatient",
     "SELECT coalesce(\"admdate\", TIMESTAMP '1900-01-01 00:00:00.000') AS \"a\", coalesce(\"meddrug\", 0) AS "
     "\"b\", (CAST((coalesce(\"idnum\", '0')) AS bpchar) COLLATE sqlsrv) AS \"c\" FROM "
     "\"medicare\".\"tbmedpatient\""},
    {"date literals, convert styles and date parts",
     "SELECT convert(varchar(10), AdmDate, 101) AS a, convert(varchar, AdmDate, 112) AS b, "
     "year(AdmDate) AS c, month('03/05/2024') AS d FROM tbMedPatient WHERE AdmDate >= '03/05/2024'",
     "SELECT (CAST((substr(to_char(\"admdate\", 'MM/DD/YYYY'), 1, 10)) AS bpchar) COLLATE sqlsrv) AS \"a\", "
     "(CAST((substr(to_char(\"admdate\", 'YYYYMMDD'), 1, 30)) AS bpchar) COLLATE sqlsrv) AS \"b\", "
     "CAST(EXTRACT(YEAR FROM \"admdate\") AS bigint) AS \"c\", CAST(EXTRACT(MONTH FROM TIMESTAMP '2024-03-05 "
     "00:00:00.000') AS bigint) AS \"d\" FROM \"medicare\".\"tbmedpatient\" WHERE (\"admdate\" >= TIMESTAMP "
     "'2024-03-05 00:00:00.000')"},
    {"datediff and dateadd by days",
     "SELECT datediff(day, AdmDate, getdate()) AS a, dateadd(dd, 3, AdmDate) AS b FROM tbMedPatient",
     "SELECT (CAST(getdate() AS date) - CAST(\"admdate\" AS date)) AS \"a\", tsql_adddays(\"admdate\", 3) AS "
     "\"b\" FROM \"medicare\".\"tbmedpatient\""},
    {"casts cut toward zero as SQL Server does; money and decimals round on numeric",
     "SELECT cast(HCIPercentage AS int) AS a, cast(HCIPercentage AS money) AS b, "
     "cast(MedDrug AS decimal(10, 2)) AS c, round(HCIPercentage, 1) AS d, MedDrug / 2 AS e FROM tbMedPatient",
     "SELECT CAST(trunc(CAST(\"hcipercentage\" AS numeric)) AS bigint) AS \"a\", round(CAST(\"hcipercentage\" "
     "AS numeric), 4) AS \"b\", round(CAST(\"meddrug\" AS numeric), 2) AS \"c\", round(CAST(\"hcipercentage\" "
     "AS numeric), 1) AS \"d\", (CAST(\"meddrug\" AS double precision) / 2) AS \"e\" FROM "
     "\"medicare\".\"tbmedpatient\""},
    {"TOP is LIMIT; a TOP inside a UNION is a named derived table",
     "SELECT TOP 5 IDNum FROM tbMedPatient UNION ALL SELECT TOP 2 HospNum FROM tbMaster",
     "SELECT * FROM (SELECT \"idnum\" AS \"IDNum\" FROM "
     "\"medicare\".\"tbmedpatient\" LIMIT 5) AS \"top_0\" UNION ALL SELECT * FROM (SELECT \"hospnum\" "
     "AS \"HospNum\" FROM \"patient_data\".\"tbmaster\" LIMIT 2) AS \"top_1\""},
    {"SELECT * names each column in the catalogue's spelling",
     "SELECT * FROM tbMaster m WHERE m.BirthDate IS NULL",
     "SELECT \"m\".\"hospnum\" AS \"HospNum\", \"m\".\"lastname\" AS \"LastName\", \"m\".\"birthdate\" AS "
     "\"BirthDate\" FROM \"patient_data\".\"tbmaster\" AS \"m\" WHERE (\"m\".\"birthdate\" IS NULL)"},
    {"a derived table's columns are named as its select list named them",
     "SELECT X.Total FROM (SELECT IdNum, sum(Amount) AS Total FROM Billing..tbBillDailyBill GROUP BY IdNum) X "
     "WHERE X.IdNum IN ('1', '2 ')",
     "SELECT \"x\".\"Total\" AS \"Total\" FROM (SELECT \"idnum\" AS "
     "\"IdNum\", sum(\"amount\") AS \"Total\" FROM \"billing\".\"tbbilldailybill\" GROUP BY \"idnum\") AS \"x\" "
     "WHERE ((CAST((\"x\".\"IdNum\") AS bpchar) COLLATE sqlsrv) IN ('1', '2 '))"},
    {"a user function is called by its name",
     "SELECT dbo.fn_ClaimAmount(IDNum) AS amt FROM tbMedPatient WHERE isFiled = 1",
     "SELECT fn_ClaimAmount(\"idnum\") AS \"amt\" FROM \"medicare\".\"tbmedpatient\" WHERE (\"isfiled\" = 1)"},
    {"UPDATE converts what it stores to the column's type",
     "UPDATE tbMedPatient SET AdmDate = '03/05/2024', PatientDays = '3', LastName = 5 WHERE IDNum = '1234567'",
     "UPDATE \"medicare\".\"tbmedpatient\" SET \"admdate\" = TIMESTAMP '2024-03-05 00:00:00.000', "
     "\"patientdays\" = 3, \"lastname\" = '5' WHERE (\"idnum\" = '1234567')"},
    {"INSERT without a column list names the table's columns",
     "INSERT INTO Patient_Data..tbMaster VALUES ('000123', 'Peña', '')",
     "INSERT INTO \"patient_data\".\"tbmaster\" (\"hospnum\", \"lastname\", \"birthdate\") VALUES ('000123', "
     "'Peña', TIMESTAMP '1900-01-01 00:00:00.000')"},
    {"DELETE",
     "DELETE FROM tbMedPatient WHERE AdmDate < getdate() - 30",
     "DELETE FROM \"medicare\".\"tbmedpatient\" WHERE (\"admdate\" < tsql_adddays(getdate(), -(30)))"},
    {"DISTINCT, GROUP BY on an expression and max of a text expression compare under the collation",
     "SELECT DISTINCT upper(LastName) AS n, max(rtrim(HospNum)) AS m FROM tbMaster GROUP BY upper(LastName)",
     "SELECT DISTINCT (CAST((upper((\"lastname\") COLLATE sqlsrv)) AS bpchar) COLLATE sqlsrv) AS \"n\", (CAST((max((CAST((rtrim("
     "\"hospnum\")) AS bpchar) COLLATE sqlsrv))) AS bpchar) COLLATE sqlsrv) AS \"m\" FROM \"patient_data\".\"tbmaster\" GROUP BY "
     "(CAST((upper((\"lastname\") COLLATE sqlsrv)) AS bpchar) COLLATE sqlsrv)"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Constructs, PostgresEmit, ::testing::ValuesIn(kPostgresCases));

// Follows one IF NOT EXISTS statement into its tree of steps: a condition, the steps for THEN and
// the steps for ELSE, each translated on its own. The branch is left for the caller to take, as no
// IF is written into the SQL. The same translator then reads a procedure call, which must not be
// turned into SQL text.
TEST(PostgresEmitBatch, IfExistsKeepsItsStepsAndCallsStayCalls) {
    ServerCatalogue catalogue;
    db::tsql::Translator translator(catalogue, db::tsql::PostgresDialect());
    auto t = translator.Translate("IF NOT EXISTS (SELECT * FROM tbMaster WHERE HospNum = '1') "
                                  "BEGIN INSERT INTO tbMaster (HospNum) VALUES ('1') END "
                                  "ELSE BEGIN UPDATE tbMaster SET LastName = 'A' WHERE HospNum = '1' END");
    ASSERT_EQ(t->kind, Translation::Kind::Batch);
    // The sizes are asserted before each index, since reading past the end of an empty vector
    // would be undefined behaviour rather than a failed test.
    ASSERT_EQ(t->steps.size(), 1u);
    // NOT lives only in this flag. The condition's SQL below is the plain SELECT, so whoever runs
    // the step has to reverse the answer itself.
    EXPECT_TRUE(t->steps[0].negate);
    // The star is written out in catalogue order, qualified by the table's own name because the
    // statement gives no alias, while the column in WHERE stays unqualified as it was written.
    EXPECT_EQ(t->steps[0].condition->sql,
              "SELECT \"tbmaster\".\"hospnum\" AS \"HospNum\", \"tbmaster\".\"lastname\" AS \"LastName\", "
              "\"tbmaster\".\"birthdate\" AS \"BirthDate\" FROM \"patient_data\".\"tbmaster\" WHERE "
              "(\"hospnum\" = '1')");
    // BEGIN and END leave no trace: the block's single INSERT is directly the one step of the
    // branch.
    ASSERT_EQ(t->steps[0].thenSteps.size(), 1u);
    EXPECT_EQ(t->steps[0].thenSteps[0].statement->sql,
              "INSERT INTO \"patient_data\".\"tbmaster\" (\"hospnum\") VALUES ('1')");
    ASSERT_EQ(t->steps[0].elseSteps.size(), 1u);
    EXPECT_EQ(t->steps[0].elseSteps[0].statement->sql,
              "UPDATE \"patient_data\".\"tbmaster\" SET \"lastname\" = 'A' WHERE (\"hospnum\" = '1')");

    // The database prefix is dropped and the arguments are kept as values apart from the name.
    // Only the first value is checked here; CallTest.cpp covers the argument types.
    auto call = translator.Translate("Medicare..Medic_GetDeductionAndPF '1234567', 2");
    ASSERT_EQ(call->kind, Translation::Kind::Call);
    EXPECT_EQ(call->procedure, "Medic_GetDeductionAndPF");
    ASSERT_EQ(call->arguments.size(), 2u);
    EXPECT_EQ(call->arguments[0].Text(), "1234567");
}

// Both statements must fail while being translated, before there is any SQL to send. Their close
// relatives do translate in the cases above: convert with styles 101 and 112, and datediff by day.
// The refusal thus concerns the style 999 and the month unit, not the functions themselves.
TEST(PostgresEmitBatch, ConvertStylesTheServerCannotWriteFailAsOnTheEngine) {
    ServerCatalogue catalogue;
    db::tsql::Translator translator(catalogue, db::tsql::PostgresDialect());
    EXPECT_THROW(translator.Translate("SELECT convert(varchar, AdmDate, 999) FROM tbMedPatient"), db::Error);
    EXPECT_THROW(translator.Translate("SELECT datediff(month, AdmDate, getdate()) FROM tbMedPatient"),
                 db::Error);
}

// A LIKE pattern and the SIMILAR TO pattern it must become, both without the SQL quotes around
// them. Backslashes are doubled once more by C++, so "A\\[B" is the five characters A, \, [, B
// with the backslash escaping the bracket.
struct LikeCase {
    const char* like;
    const char* similar;
};

class LikePatterns : public ::testing::TestWithParam<LikeCase> {};

// Calls the conversion directly, with no catalogue or translator. It does not change case, as the
// lower-case a in the last pattern shows, so upper-casing is separate from it; the LIKE case above
// shows the combined result, with 'peñ[a-c]%' beginning 'PEÑ['.
TEST_P(LikePatterns, BecomeSimilarToPatterns) {
    EXPECT_EQ(db::tsql::LikeToSimilar(GetParam().like), GetParam().similar) << GetParam().like;
}

// The wildcards % and _ pass through because they mean the same in both forms. A range gains the
// accented forms of the letters below its upper end: [A-C] takes those of A but no Ç, and [M-O]
// those of N but no Ó, as these sort after the end letter. A digit range gains nothing. Other
// special characters get a backslash, and a backslash is itself doubled even inside brackets,
// since SIMILAR TO uses it as its escape character by default.
INSTANTIATE_TEST_SUITE_P(Patterns, LikePatterns,
                         ::testing::Values(LikeCase{"ABC%", "ABC%"}, LikeCase{"A_C", "A_C"},
                                           LikeCase{"[A-C]%", "[A-CÀÁÂÃÄÅĀĂĄ]%"},
                                           // a range holds the accented capitals of its letters
                                           LikeCase{"[M-O]", "[M-OÑŃŅŇŉŊ]"}, LikeCase{"[^0-9]", "[^0-9]"},
                                           // a bracket never closed, or empty, is itself
                                           LikeCase{"A[B", "A\\[B"}, LikeCase{"[]", "\\[\\]"},
                                           // what SIMILAR TO would read as a regular expression
                                           LikeCase{"A*(B)|C+?", "A\\*\\(B\\)\\|C\\+\\?"},
                                           LikeCase{"C:\\X{1}", "C:\\\\X\\{1\\}"},
                                           LikeCase{"$5^.", "\\$5\\^."}, LikeCase{"[a\\]", "[a\\\\]"}));

} // namespace
