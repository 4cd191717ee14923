// The statements the windows send, over rows that test the dialect's meaning (case, Ñ, trailing blanks,
// NULLs, typed +, dates, TOP), give one answer on the embedded engine and on the database server.
#include <gtest/gtest.h>

#include "TsqlFixture.h"

namespace tsqltest {

namespace {

// Seeds one table with eight patients, most of them holding an edge the statements ask about. 100
// and 101 have the same surname but for case and two trailing blanks, 102 spells it with a plain
// N, 103 has no surname, and 102 and 103 have NULLs among their dates and numbers.
class SameAnswers : public TsqlFixture {
protected:
    // The base SetUp has to run first: it opens the backend and creates the tables filled here.
    // When it skips for want of a server, control still comes back here, and exec() then does
    // nothing because no connection is open.
    void SetUp() override {
        TsqlFixture::SetUp();
        // exec() bypasses the translator, so this is the backend's own SQL: the table needs its
        // medicare. prefix, and the dates are in ISO form. Changing a row changes several answers
        // below. PatientDays, for example, adds up to 2+3+1+0+4+5+6 = 21 over seven non-NULL
        // values, which gives the average 3.
        exec(R"(
INSERT INTO medicare.tbMedPatient(IDNum, HospNum, AdmDate, DcrDate, PatientDays, MedDrug, HCIPercentage, LastName,
  FirstName, isFiled) VALUES
 ('100', 'H1', '2024-03-05 08:30:00.000', '2024-03-07 10:00:00.000', 2, 1500.25, 50, 'PEÑA', 'Jose', 1),
 ('101', 'H2', '2024-02-28 23:00:00.000', '2024-03-01 01:00:00.000', 3, 20, 12.5, 'peña  ', 'Ana  ', 0),
 ('102', 'H3', '2023-12-31 00:00:00.000', NULL, NULL, NULL, NULL, 'Pena', NULL, NULL),
 ('103', 'H4', NULL, NULL, 1, 0.5, 0, NULL, 'Lone', 1),
 ('104', 'H5', '2024-01-15 00:00:00.000', '2024-01-15 12:00:00.000', 0, 100, 100, 'O''BRIEN', 'Sean', 0),
 ('105', 'H6', '2024-01-16 00:00:00.000', '2024-01-20 00:00:00.000', 4, 7, 33.3, 'dela Cruz', 'Maria', 1),
 ('106', 'H7', '2024-01-17 00:00:00.000', NULL, 5, 1, 1, 'PENARANDA', 'Luz', 0),
 ('107', 'H8', '2024-01-18 00:00:00.000', NULL, 6, 2, 2, 'Ñañez', 'Ed', 0);
)");
    }
};

using SameAnswersOn = OnBothBackends<SameAnswers>;
// Each backend gets its own instance of the test, with its own SetUp and freshly filled tables,
// and BackendName ends the test's name with Sqlite or Server.
INSTANTIATE_TEST_SUITE_P(Backends, SameAnswersOn, BackendsUnderTest(), BackendName);

// The expected rows are written out, so both backends are held to a fixed answer and not merely to
// each other.
struct AnswerCase {
    const char* what;
    const char* tsql;
    // Compared in order, so a statement giving several rows needs an ORDER BY that settles ties:
    // 100 and 101 have equal surnames, and IDNum decides between them. Values are in the text form
    // of Row, so 20 + 12.5 is "32.5" and a missing value is "NULL".
    std::vector<Row> rows;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AnswerCase.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.what;
}

// clang-format off
const AnswerCase kAnswerCases[] = {
    {"= ignores case and trailing blanks; Ñ is not N",
     "Select IDNum from tbMedPatient where LastName = 'PEÑA' order by IDNum", {{"100"}, {"101"}}},
    {"<> leaves NULL out",
     "Select IDNum from tbMedPatient where LastName <> 'peña' order by IDNum",
     {{"102"}, {"104"}, {"105"}, {"106"}, {"107"}}},
    {"IN with blanks after the value", "Select IDNum from tbMedPatient where LastName in ('pena ', 'x') order by IDNum",
     {{"102"}}},
    {"a column beside an expression with trailing blanks",
     "Select IDNum from tbMedPatient where LastName = rtrim('PEÑA') + '   ' order by IDNum", {{"100"}, {"101"}}},
    {"ORDER BY: case ignored, Ñ right after N, NULL first",
     "Select IDNum from tbMedPatient order by LastName, IDNum",
     {{"103"}, {"105"}, {"107"}, {"104"}, {"102"}, {"100"}, {"101"}, {"106"}}},
    {"ORDER BY an expression",
     "Select IDNum from tbMedPatient where LastName is not null order by isnull(FirstName, '') + LastName desc, IDNum",
     {{"104"}, {"102"}, {"105"}, {"106"}, {"100"}, {"107"}, {"101"}}},
    {"GROUP BY takes PEÑA and 'peña  ' as one",
     "Select count(*), min(IDNum) from tbMedPatient group by LastName order by min(IDNum)",
     {{"2", "100"}, {"1", "102"}, {"1", "103"}, {"1", "104"}, {"1", "105"}, {"1", "106"}, {"1", "107"}}},
    {"DISTINCT over an expression",
     "Select count(*) from (Select distinct rtrim(LastName) + '' as n from tbMedPatient where LastName like 'pe%') d",
     {{"3"}}},
    {"LIKE: case ignored, _ is one letter, Ñ is its own letter",
     "Select IDNum from tbMedPatient where LastName like 'pe_a' order by IDNum", {{"100"}, {"101"}, {"102"}}},
    {"replace in a column: case ignored",
     "Select replace(LastName, 'e', '3'), replace(FirstName, 'O', '[o]') from tbMedPatient where IDNum = '100'",
     {{"P3ÑA", "J[o]se"}}},
    {"LIKE ranges and NOT LIKE",
     "Select IDNum from tbMedPatient where LastName like '[m-o]%' and LastName not like 'o%' order by IDNum",
     {{"107"}}},
    {"text + text keeps the blanks; NULL + text is NULL",
     "Select IDNum + '|' + LastName + '|', FirstName + LastName from tbMedPatient where IDNum in ('101', '103') "
     "order by IDNum",
     {{"101|peña  |", "Ana  peña  "}, {"NULL", "NULL"}}},
    {"number + number, money + float, date + days, '' + number",
     "Select PatientDays + 1, MedDrug + HCIPercentage, AdmDate + 1, '' + PatientDays from tbMedPatient where IDNum = '101'",
     {{"4", "32.5", "2024-02-29 23:00:00.000", "3"}}},
    {"isnull keeps the type of its first argument",
     "Select isnull(LastName, 'none'), isnull(PatientDays, 0), isnull(DcrDate, '') from tbMedPatient where IDNum = '102'",
     {{"Pena", "0", "1900-01-01 00:00:00.000"}}},
    {"upper and lower map Ñ and É too, of a column and of a text",
     "Select upper(LastName), lower(LastName), upper('peñaranda é') from tbMedPatient where IDNum = '107'",
     {{"ÑAÑEZ", "ñañez", "PEÑARANDA É"}}},
    {"len ignores trailing blanks", "Select len(LastName), len(FirstName) from tbMedPatient where IDNum = '101'",
     {{"4", "3"}}},
    {"dates in their formats",
     "Select convert(varchar(10), AdmDate, 101), convert(varchar, AdmDate, 103), convert(varchar(8), AdmDate, 112), "
     "convert(varchar, AdmDate, 108) from tbMedPatient where IDNum = '100'",
     {{"03/05/2024", "05/03/2024", "20240305", "08:30:00"}}},
    {"datediff counts midnights; dateadd, year and month",
     "Select datediff(day, AdmDate, DcrDate), dateadd(day, 2, AdmDate), year(AdmDate), month(AdmDate) "
     "from tbMedPatient where IDNum = '101'",
     {{"2", "2024-03-01 23:00:00.000", "2024", "2"}}},
    {"a date compared with a date text",
     "Select IDNum from tbMedPatient where AdmDate between '01/15/2024' and '1/17/2024' order by IDNum",
     {{"104"}, {"105"}, {"106"}}},
    {"TOP after ORDER BY", "Select top 2 IDNum from tbMedPatient order by LastName desc, IDNum", {{"106"}, {"100"}}},
    {"TOP inside a UNION",
     "Select top 1 IDNum from tbMedPatient where IDNum < '101' union all Select top 1 HospNum from tbMedPatient "
     "where HospNum = 'h8'",
     {{"100"}, {"H8"}}},
    {"casts cut toward zero; a bit column read as a number",
     "Select cast(HCIPercentage as int), cast(MedDrug as int), isFiled + 0 from tbMedPatient where IDNum = '105'",
     {{"33", "7", "1"}}},
    {"sum, avg of whole numbers and count skip NULLs",
     "Select sum(PatientDays), avg(PatientDays), count(LastName), count(*) from tbMedPatient", {{"21", "3", "7", "8"}}},
    {"a derived table and its columns",
     "Select X.n, X.c from (Select LastName as n, count(*) as c from tbMedPatient group by LastName) X "
     "where X.c > 1",
     {{"PEÑA", "2"}}},
};
// clang-format on

TEST_P(SameAnswersOn, EveryStatementOfTheTable) {
    // The statements only read, so they share one filling of the table and their order does not
    // matter. EXPECT_EQ lets the loop go on after a wrong answer, while an exception from the
    // translation ends the test for this backend.
    for (const auto& c : kAnswerCases) {
        auto rows = run(c.tsql);
        // The streamed part is evaluated only on a mismatch, so the second translation, there to
        // show the SQL that was run, costs nothing when the answer is right.
        EXPECT_EQ(rows, c.rows) << c.what << "\n" << c.tsql << "\n" << translate(c.tsql)->sql;
    }
}

} // namespace
} // namespace tsqltest
