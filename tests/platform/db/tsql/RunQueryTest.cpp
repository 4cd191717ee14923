// Statements of every shape the program sends, translated and run on SQLite; results checked.
#include <gtest/gtest.h>

#include "TsqlFixture.h"

namespace tsqltest {

namespace {

// The statements run against three seeded patients and a few related tables, and the results are
// compared as text. Most tests go through scalar() for a single value or run() for whole rows,
// while types() looks at the column types the translator worked out. Tests declared with TEST_P
// run once per backend; those with TEST_F use the plain fixture, mainly where they register SQLite
// functions or examine the translator itself. Nearly all expected counts and sums follow from the
// rows in SetUp, so a changed or added row there shifts results in many tests.
class RunQuery : public TsqlFixture {
protected:
    // The base SetUp must run first to provide the tables that the inserts fill.
    void SetUp() override {
        TsqlFixture::SetUp();
        // The patients are chosen to differ. '100' has nearly all values set. '200' has NULL in
        // its dates after admission, its numbers and isFiled. '300D' has an ID that is not a
        // number, a two-hour stay across midnight, a NULL first name and an empty RefiledNum,
        // which must be told apart from the NULL in '100'. The doctor D2 holds a blank date mask
        // in a text column.
        exec(R"(
INSERT INTO medicare.tbMedPatient(IDNum, HospNum, AdmDate, DcrDate, TransDate, isFiled, PatientDays, MedRoomBoard,
  MedDrug, HCIPercentage, LastName, FirstName, RefiledNum, isACR, CountPrinting) VALUES
 ('100', 'H1', '2024-03-05 08:30:00.000', '2024-03-07 10:00:00.000', '2024-03-10 15:00:00.000', 1, 2, 1500.25,
  200, 50, 'PEÑARANDA', 'Jose', NULL, 1, NULL),
 ('200', 'H2', '2024-02-01 00:00:00.000', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Cruz', 'Ana', 'R1', 0, 3),
 ('300D', 'H1', '2023-12-31 23:00:00.000', '2024-01-01 01:00:00.000', '2024-03-10 23:59:59.000', 0, 12, 10,
  0, 100, 'Reyes', NULL, '', 1, 0);
INSERT INTO patient_data.tbMaster VALUES ('H1', 'Peñaranda', 'Jose', 'Mercado', '1980-01-02 00:00:00.000'),
  ('H2', 'Cruz', 'Ana', NULL, NULL);
INSERT INTO patient_data.tbPatient VALUES ('100', 'H1', '2024-03-05 08:30:00.000', NULL);
INSERT INTO billing.tbBillDailyBill VALUES ('100', 'MD', 300, '2024-03-05 00:00:00.000'),
  ('100', 'LB', 50.5, '2024-03-06 00:00:00.000'), ('200', 'MD', 20, '2024-03-06 00:00:00.000');
INSERT INTO medicare.tbMedType VALUES (3, 'Member'), (5, 'OWWA');
INSERT INTO build_file.tbcoDoctor VALUES ('D1', '03/05/2025'), ('D2', '  /  /    ');
)");
    }

    // Only translates the statement and does not run it; the result holds one type for each result
    // column, in select-list order.
    std::vector<SqlType> types(const std::string& tsql) { return translate(tsql)->columnTypes; }
};

// The same statements on the embedded engine and on the database server give the same answers.
using RunQueryOn = OnBothBackends<RunQuery>;
// GoogleTest runs a TEST_P suite only when it is instantiated, and this line supplies the backends
// as its parameter.
INSTANTIATE_TEST_SUITE_P(Backends, RunQueryOn, BackendsUnderTest(), BackendName);

// Database and table names match in any letter case, and the owner dbo may be given or left out.
// Every form must reach the same patient, so a name that resolved to the wrong table would fail or
// give another value.
TEST_P(RunQueryOn, ObjectNamesResolveInEveryForm) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Select LastName from Medicare..tbMedPatient where IDNum = '200'", "Cruz"},
        {"Select LastName from MEDICARE..TBMEDPATIENT where idnum = '200'", "Cruz"},
        {"Select LastName from Medicare.dbo.tbMedPatient where IDNum = '200'", "Cruz"},
        {"Select LastName from dbo.tbMedPatient where IDNum = '200'", "Cruz"},
        {"Select LastName from tbMedPatient where IDNum = '200'", "Cruz"},
        {"Select LastName from patient_Data..tbMaster where HospNum = 'H2'", "Cruz"},
        // tbMaster named without a database lives in Patient_Data
        {"Select LastName + ', ' + FirstName as PatientName From tbMaster Where HospNum = 'H2'", "Cruz, Ana"},
    };
    for (auto& c : cases)
        EXPECT_EQ(scalar(c.text), c.expected) << c.text;
}

// T-SQL puts the row limit before the select list, while LIMIT belongs after ORDER BY. Placing it
// elsewhere would be a syntax error or would cut the rows before they are sorted.
TEST_P(RunQueryOn, TopBecomesLimitAfterOrderByAndInsideSubqueries) {
    // Sorted by admission, newest first, '100' (5 March 2024) leads.
    EXPECT_EQ(scalar("Select Top 1 IDNum From Medicare..tbMedPatient Order By AdmDate Desc"), "100");
    EXPECT_EQ(run("select top 2 IDNum from medicare..tbMedPatient order by IDNum").size(), 2u);
    // Here the limit has to stay inside the parentheses of the subquery. The oldest admission, 31
    // December 2023, belongs to '300D'.
    EXPECT_EQ(scalar("Select (Select top 1 IDNum from Medicare..tbMedPatient order by AdmDate) as First"),
              "300D");
    // TOP 1 with GROUP BY ... ORDER BY ... DESC, the newest applied date at or before a day
    EXPECT_EQ(
        scalar("Select top 1 convert(varchar(10), AdmDate, 101) From Medicare..tbMedPatient Where AdmDate <= "
               "'03/01/2024'Group By AdmDate Order By AdmDate Desc"),
        "02/01/2024");
    // The generated SQL is inspected as text because three rows cannot show whether a limit of 200
    // was applied.
    auto t = translate("select top 200 IDNum from medicare..tbMedPatient");
    EXPECT_NE(t->sql.find("LIMIT 200"), std::string::npos);
    EXPECT_EQ(t->sql.find("top"), std::string::npos);
}

// The replacement value is converted to the type of the first argument, and the result keeps that
// type. So isnull(FirstName,0) gives the text 0 and isnull(PatientDays,'30') gives the integer 30.
// In the min() case the missing discharge date of '200' becomes the current time, which is later
// than the discharge of '300D', so the latter is the minimum. In the last case the sum over no
// rows is NULL, and the outer isnull turns it into 0 while the type stays Money.
TEST_P(RunQueryOn, IsnullTakesTheTypeOfItsFirstArgument) {
    struct Case {
        const char* text;
        const char* value;
        SqlType type;
    } cases[] = {
        // a null date read through isnull(d, '') is SQL Server's 01/01/1900
        {"Select isnull(DcrDate,'') from Medicare..tbMedPatient where IDNum = '200'",
         "1900-01-01 00:00:00.000", SqlType::DateTime},
        {"Select Isnull(DcrDate,'01/01/1900')DcrDate from Medicare..tbMedPatient where IDNum = '200'",
         "1900-01-01 00:00:00.000", SqlType::DateTime},
        {"Select isnull(DcrDate,'') from Medicare..tbMedPatient where IDNum = '100'",
         "2024-03-07 10:00:00.000", SqlType::DateTime},
        {"Select isnull(isFiled,0) isFiled from Medicare..tbMedPatient where IDNum = '200'", "0",
         SqlType::Bit},
        {"Select isnull(isFiled,'1') from Medicare..tbMedPatient where IDNum = '200'", "1", SqlType::Bit},
        {"Select isnull(MedRoomBoard,0) from Medicare..tbMedPatient where IDNum = '200'", "0",
         SqlType::Money},
        {"Select isnull(PatientDays,'30') from Medicare..tbMedPatient where IDNum = '200'", "30",
         SqlType::Integer},
        {"Select isnull(FirstName,0) from Medicare..tbMedPatient where IDNum = '300D'", "0", SqlType::Text},
        {"Select isnull(RefiledNum,'') RefiledNum from Medicare..tbMedPatient where IDNum = '100'", "",
         SqlType::Text},
        {"Select min(isnull(DcrDate,getdate())) from Medicare..tbMedPatient", "2024-01-01 01:00:00.000",
         SqlType::DateTime},
        {"Select isnull('7',0)", "7", SqlType::Text},
        {"Select IsNull( (Select Cast(Sum(IsNull(Amount,0)) as money) From Billing..tbBillDailyBill where "
         "IdNum = "
         "'none'),0) [Amount]",
         "0", SqlType::Money},
    };
    for (auto& c : cases) {
        EXPECT_EQ(scalar(c.text), c.value) << c.text;
        // An ASSERT stops the test here if the type list is empty, as the next line reads its
        // first element.
        ASSERT_EQ(types(c.text).size(), 1u) << c.text;
        EXPECT_EQ(types(c.text)[0], c.type) << c.text;
    }
}

// Convert with style 101 gives month/day/year text, and a NULL date stays NULL. The day difference
// counts midnights passed, not hours: '300D' stays from 23:00 to 01:00, two hours, yet the result
// is 1. In the other direction of rounding, 1 March to 01:00 on 5 March is 4, and the extra hour
// adds nothing.
TEST_P(RunQueryOn, DateFunctions) {
    struct Case {
        const char* text;
        // The value as text; a null result is written as NULL.
        const char* value;
    } cases[] = {
        {"Select isnull(Convert(Varchar(10), AdmDate, 101),'') AdmDate from patient_data..tbpatient where "
         "IDNum = "
         "'100'",
         "03/05/2024"},
        {"Select Convert(Varchar(10), DcrDate, 101) from Medicare..tbMedPatient where IDNum = '200'", "NULL"},
        // a text column keeps its text: the style means nothing to it
        {"Select convert(varchar(10),PHICExpireDate, 101) from build_file..tbcoDoctor where DoctorCode = "
         "'D1'",
         "03/05/2025"},
        // crossing one midnight counts one day, whatever the hours
        {"Select datediff(day, AdmDate, DcrDate) from Medicare..tbMedPatient where IDNum = '300D'", "1"},
        {"Select DateDiff(day, '03/01/2024', '03/05/2024 01:00')", "4"},
        {"Select Year(AdmDate) from Medicare..tbMedPatient where IDNum = '100'", "2024"},
        {"Select Month('03/05/2024')", "3"},
        {"Select count(*) from Medicare..tbMedPatient where Year(AdmDate) = Year('03/15/2024') and "
         "Month(AdmDate) = "
         "Month('03/15/2024')",
         "1"},
        {"Select Max(Convert(Varchar(10),TransDate, 101)) TransDate from Medicare..tbMedPatient",
         "03/10/2024"},
    };
    for (auto& c : cases)
        EXPECT_EQ(scalar(c.text), c.value) << c.text;

    // The current time cannot be compared with a fixed value, so only its shape is checked: 23
    // characters in the form yyyy-mm-dd hh:mm:ss.mmm, with separators at positions 4, 10 and 19.
    auto now = scalar("Select getdate() as ServerDate");
    // The length is asserted first so that the indexes below stay inside the string.
    ASSERT_EQ(now.size(), 23u) << now;
    EXPECT_EQ(now[4], '-');
    EXPECT_EQ(now[10], ' ');
    EXPECT_EQ(now[19], '.');
    EXPECT_EQ(types("Select getdate() as ServerDate"), std::vector<SqlType>{SqlType::DateTime});
    // Once converted to varchar a date is Text, and Max keeps the type of its argument.
    EXPECT_EQ(types("Select Max(Convert(Varchar(10),TransDate, 101)) from Medicare..tbMedPatient"),
              std::vector<SqlType>{SqlType::Text});
}

// Each case checks the value and the type together, since a right-looking value may still carry
// the wrong type. The round case works out as 1500.25 * .5 = 750.125, times 50 / 100 = 0.5, giving
// 375.0625 and then 375. The money sum is 1500.25 + 0 + 10 = 1510.25, with the NULL of '200'
// counted as 0. Asking right() for 20 characters of 'Cruz' returns the whole text. The upper()
// case covers ñ, which SQLite's built-in function leaves alone, as it changes ASCII letters only.
TEST_P(RunQueryOn, CastsAndTextFunctions) {
    struct Case {
        const char* text;
        const char* value;
        // A decimal cast is reported as Float, although the value is still rounded to its two
        // decimals.
        SqlType type;
    } cases[] = {
        {"Select cast('12.5' as float)", "12.5", SqlType::Float},
        {"Select cast(MedRoomBoard as int) from Medicare..tbMedPatient where IDNum = '300D'", "10",
         SqlType::Integer},
        {"Select Cast(Sum(IsNull(MedRoomBoard,0)) as money) [PF] from Medicare..tbMedPatient", "1510.25",
         SqlType::Money},
        {"Select cast(1.2345 as decimal(12,2))", "1.23", SqlType::Float},
        {"Select Cast(isnull(FirstName,'') As Varchar(2)) from Medicare..tbMedPatient where IDNum = '100'",
         "Jo", SqlType::Text},
        {"Select max(cast(IDNum as int)) from medicare..tbMedPatient", "300", SqlType::Integer},
        {"Select LEFT(MiddleName,1) from patient_data..tbMaster where HospNum = 'H1'", "M", SqlType::Text},
        {"Select right('ABCDE', 2)", "DE", SqlType::Text},
        {"Select right(LastName, 20) from medicare..tbMedPatient where IDNum = '200'", "Cruz", SqlType::Text},
        {"Select rtrim(ltrim('  x  ')) + '|'", "x|", SqlType::Text},
        {"Select upper(LastName) from patient_data..tbMaster where HospNum = 'H1'", "PEÑARANDA",
         SqlType::Text},
        {"Select replace('12-34-5','-','')", "12345", SqlType::Text},
        {"select abs(isnull(Amount,0)) Amount from billing..tbbilldailybill where RevenueID = 'LB'", "50.5",
         SqlType::Money},
        {"Select round(cast((isnull(MedRoomBoard, 0) * .5) * (isnull(HCIPercentage, 0) / 100) AS float),0) "
         "from "
         "medicare..tbMedPatient where IDNum = '100'",
         "375", SqlType::Float},
        {"SELECT COUNT(IDNum) [Total] from medicare..tbMedPatient", "3", SqlType::Integer},
    };
    for (auto& c : cases) {
        // SQLite reads the leading digits of '300D'; the server refuses the text, as SQL Server does
        if (onServer() && std::string(c.text).find("cast(IDNum as int)") != std::string::npos) continue;
        EXPECT_EQ(scalar(c.text), c.value) << c.text;
        // Comparing whole vectors also checks that the statement yields exactly one column.
        EXPECT_EQ(types(c.text), std::vector<SqlType>{c.type}) << c.text;
    }
}

// The operand types decide what plus means. Two texts are joined, but one number is enough to make
// it an addition: '5' + 5 is 10 and PatientDays + '3' is 2 + 3 = 5. Money stays Money, as in
// 1500.25 + 200 = 1700.25 and 10 / 4 = 2.5. The two subqueries add 300 and 50.5 to 350.5.
TEST_P(RunQueryOn, PlusJoinsTextsAndAddsNumbers) {
    struct Case {
        const char* text;
        const char* value;
        SqlType type;
    } cases[] = {
        {"select isnull(LastName,'') + ' , ' + isnull(FirstName,'') as EmployeeName from "
         "medicare..tbMedPatient "
         "where IDNum = '300D'",
         "Reyes , ", SqlType::Text},
        // a null part makes the whole name null, as SQL Server joins texts
        {"Select LastName + ', ' + FirstName from medicare..tbMedPatient where IDNum = '300D'", "NULL",
         SqlType::Text},
        {"Select 'Data Entry/CF2: Save ' + '100' + ' Data'", "Data Entry/CF2: Save 100 Data", SqlType::Text},
        {"Select isnull(MedRoomBoard,0) + Isnull(MedDrug,0) as Amount from medicare..tbMedPatient where "
         "IDNum = '100'",
         "1700.25", SqlType::Money},
        {"Select IsNull(CountPrinting,0) + 1 from medicare..tbMedPatient where IDNum = '200'", "4",
         SqlType::Integer},
        {"Select '5' + 5", "10", SqlType::Integer},
        {"Select PatientDays + '3' from medicare..tbMedPatient where IDNum = '100'", "5", SqlType::Integer},
        {"Select (MedRoomBoard - MedDrug) HCIAmount from medicare..tbMedPatient where IDNum = '100'",
         "1300.25", SqlType::Money},
        // division is real where SQL Server's operands are not both integers
        {"Select isnull(HCIPercentage, 0) / 100 from medicare..tbMedPatient where IDNum = '100'", "0.5",
         SqlType::Float},
        {"Select MedRoomBoard / 4 from medicare..tbMedPatient where IDNum = '300D'", "2.5", SqlType::Money},
        {"Select (Select Sum(Amount) [Amount] from Billing..tbBillDailyBill Where RevenueID = 'MD' and IdNum "
         "= '100') + "
         "(Select Sum(Amount) [Amount] from Billing..tbBillDailyBill Where RevenueID = 'LB' and IdNum = "
         "'100')as PF",
         "350.5", SqlType::Money},
    };
    for (auto& c : cases) {
        EXPECT_EQ(scalar(c.text), c.value) << c.text;
        // The type matters beyond the value here: it tells whether plus was resolved as a join or
        // as an addition.
        EXPECT_EQ(types(c.text), std::vector<SqlType>{c.type}) << c.text;
    }
    // A literal joined to a literal is one literal, so it still meets a date column as a date.
    EXPECT_EQ(scalar("Select count(*) from medicare..tbMedPatient where TransDate BetWeen '03/10/2024' And "
                     "'03/10/2024' + ' 23:59:59.99'"),
              "2");
}

// When the translator cannot tell the operand types, the choice moves to the SQL function
// tsql_add, which looks at the actual values. The test registers its own SQLite function, so it
// runs on the embedded engine only.
TEST_F(RunQuery, PlusOfUnknownTypesIsDecidedAtRunTime) {
    // Two texts join to ab, a number with the text 2 adds to 3, and a NULL operand makes the
    // result NULL.
    EXPECT_EQ(query("select tsql_add('a', 'b'), tsql_add(1, '2'), tsql_add(1.5, 1), tsql_add(NULL, 'x')"),
              (std::vector<Row>{{"ab", "3", "2.5", "NULL"}}));
    // Text that is not a number cannot be added to 1. Preparing the statement succeeds because the
    // values are not looked at yet; the error comes when the row is computed.
    sqlite3_stmt* st = nullptr;
    // Stepping and finalizing need a prepared statement, so a failure here ends the test.
    ASSERT_EQ(sqlite3_prepare_v2(db_, "select tsql_add('x', 1)", -1, &st, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_step(st), SQLITE_ERROR);
    // The statement belongs to this test and has to be finalized even after a failed step, or the
    // connection could not be closed cleanly.
    sqlite3_finalize(st);
    // a scalar function of unknown result type gives an operand known only at run time
    declareFunction("fn_Unknown", SqlType::Unknown);
    // The declaration above tells the translator about the function; this call gives SQLite its
    // body. It returns its argument unchanged, so a text stays a text and a number stays a number
    // when it reaches the plus.
    sqlite3_create_function(
        db_, "fn_Unknown", 1, SQLITE_UTF8, nullptr,
        [](sqlite3_context* c, int, sqlite3_value** v) { sqlite3_result_value(c, v[0]); }, nullptr, nullptr);
    // The same expression shape joins here and adds on the next line, depending only on the values
    // passed.
    EXPECT_EQ(scalar("Select fn_Unknown('a') + fn_Unknown('b')"), "ab");
    EXPECT_EQ(scalar("Select fn_Unknown(2) + fn_Unknown(3)"), "5");
}

// A literal takes the type of the side it is compared with. For ' 11' between PatientDays and 12,
// the blank is ignored and only '100' matches, as 2 <= 11 <= 12; '300D' has 12 and '200' has NULL.
// A date without a time means midnight, so TransDate between '03/10/2024' and itself finds neither
// of the two afternoon and evening times, while an upper bound of 23:59:59.99 finds both. In
// isnull(DcrDate,'') = '' both sides become 1900-01-01, which picks '200'.
TEST_P(RunQueryOn, ComparisonsConvertLiteralsToTheOtherSidesType) {
    struct Case {
        const char* text;
        const char* count;
    } cases[] = {
        {"Select count(*) from medicare..tbMedPatient where isACR = '1'", "2"},
        {"Select count(*) from medicare..tbMedPatient where isACR = 1", "2"},
        {"Select count(*) from medicare..tbMedPatient where isnull(PatientDays,0) = '12'", "1"},
        {"Select count(*) from medicare..tbMedPatient where isnull(isFiled,0) = '0'", "2"},
        {"Select count(*) from medicare..tbMedPatient where ' 11' between PatientDays and 12", "1"},
        {"select count(*) from medicare..tbmedtype where code = 3", "1"},
        {"select count(*) from medicare..tbmedtype where code = '3'", "1"},
        {"Select count(*) from medicare..tbMedPatient where AdmDate = '03/05/2024 08:30:00'", "1"},
        {"Select count(*) from medicare..tbMedPatient where AdmDate = '03/05/2024 8:30 AM'", "1"},
        {"Select count(*) from medicare..tbMedPatient where AdmDate <= '02/01/2024'", "2"},
        {"Select count(*) from medicare..tbMedPatient where AdmDate > '2024/03/01'", "1"},
        {"Select count(*) from medicare..tbMedPatient where AdmDate > '20240301'", "1"},
        {"Select count(*) from medicare..tbMedPatient where DateDiff(day, AdmDate, DcrDate) < = 1", "1"},
        {"Select count(*) from medicare..tbMedPatient where isnull(DcrDate,'') = ''", "1"},
        {"Select count(*) from medicare..tbMedPatient where TransDate between '03/10/2024' and '03/10/2024 "
         "23:59:59.99'",
         "2"},
        {"Select count(*) from medicare..tbMedPatient where TransDate between '03/10/2024' and '03/10/2024'",
         "0"},
        {"Select count(*) from medicare..tbMedPatient where not isnull(RefiledNum,'') = ''", "1"},
        // a date kept in a text column is compared as text
        {"Select count(*) from build_file..tbcoDoctor where PHICExpireDate <> '  /  /    '", "1"},
        {"Select count(*) from build_file..tbcoDoctor where PHICExpireDate = '03/05/2025'", "1"},
    };
    // The generated SQL is added to the failure message, so a wrong count can be traced to its
    // translation.
    for (auto& c : cases)
        EXPECT_EQ(scalar(c.text), c.count) << c.text << "\n" << translate(c.text)->sql;
    // A literal that cannot be read as the column's type is refused by translate() itself, not
    // left to match nothing when run. The next line holds the same rule for an integer column.
    EXPECT_THROW(translate("select * from medicare..tbMedPatient where AdmDate = 'soon'"), db::Error);
    EXPECT_THROW(translate("select * from medicare..tbMedPatient where PatientDays = 'many'"), db::Error);
}

// The rule has to hold for computed values as well as for columns. SQLite does not carry a
// column's collation through a function such as upper() or isnull(), so those cases would fail if
// only the column definitions provided it. The CASE example yields the IDNum for '300D', whose
// first name is NULL, and the last name for the other two, so one row equals '300d'. Matching
// 'peñaranda' needs case folding beyond ASCII.
TEST_P(RunQueryOn, TextComparisonsIgnoreCaseAndTrailingBlanks) {
    struct Case {
        const char* text;
        const char* count;
    } cases[] = {
        {"Select count(*) from medicare..tbMedPatient where IDNum = '300d'", "1"},
        {"Select count(*) from medicare..tbMedPatient where IDNum = '300D   '", "1"},
        {"Select count(*) from medicare..tbMedPatient where LastName = 'peñaranda'", "1"},
        {"Select count(*) from medicare..tbMedPatient where upper(LastName) = 'cruz'", "1"},
        {"Select count(*) from medicare..tbMedPatient where isnull(FirstName,'') = 'JOSE '", "1"},
        {"Select count(*) from medicare..tbMedPatient where left(IDNum, 4) in ('300d', 'x')", "1"},
        {"Select count(*) from medicare..tbMedPatient where 'H1' = HospNum", "2"},
        {"Select count(*) from medicare..tbMedPatient where (case when isnull(FirstName, '') = '' then IDNum "
         "else "
         "LastName end) = '300d'",
         "1"},
        {"Select count(*) from medicare..tbMedPatient where LastName like 'pe%'", "1"},
        {"Select count(*) from medicare..tbMedPatient where upper(LastName) like 'CR' + '%'", "1"},
    };
    for (auto& c : cases)
        EXPECT_EQ(scalar(c.text), c.count) << c.text << "\n" << translate(c.text)->sql;
}

// The WHEN values follow the same conversion rules as ordinary comparisons, so they must be
// converted to the type of the CASE operand.
TEST_P(RunQueryOn, CaseExpressions) {
    // The empty string is compared with a date, so it has to become 1900-01-01, the same value
    // that isnull gives for the missing TransDate of '200'. In IDNum order that gives 1, 0, 1.
    EXPECT_EQ(run("Select Case isnull(TransDate,'')  When '' then '0' Else '1' End TransDate from "
                  "Medicare..tbMedPatient order by IDNum"),
              (std::vector<Row>{{"1"}, {"0"}, {"1"}}));
    // The text '100' is matched against a number. Only '300D' has 100 percent, giving 10 * (100 /
    // 100) = 10; '100' with 50 and '200' with NULL fall to ELSE.
    EXPECT_EQ(
        run("select case HCIPercentage when '100' then cast(isnull(MedRoomBoard, 0) * (isnull(HCIPercentage, "
            "0) / 100) AS float) Else 0 end [Hospital] from medicare..tbMedPatient order by IDNum"),
        (std::vector<Row>{{"0"}, {"0"}, {"10"}}));
    // RefiledNum of '200' is R1, so the ELSE part adds it in parentheses. The empty text between
    // the pluses is joined and adds nothing.
    EXPECT_EQ(
        scalar(
            "Select Cast(isnull(LastName,'') As Varchar(250)) + '' + (Case When IsNull(RefiledNum,'') = '' "
            "then '' Else '(' + RefiledNum + ')' End) as FinalDiagnosis from medicare..tbMedPatient where "
            "IDNum = '200'"),
        "Cruz(R1)");
    // WHEN ignores letter case too, so 'CRUZ' matches the stored Cruz.
    EXPECT_EQ(
        scalar("Select case LastName when 'CRUZ' then 'y' else 'n' end from medicare..tbMedPatient where "
               "IDNum = '200'"),
        "y");
}

// Covers subqueries, unions, grouping, joins and derived tables, comparing every row returned. The
// revenue sums are 50.5 for LB and 300 + 20 = 320 for MD. The day difference of '300D' is -1
// because the discharge is given as the start and the admission as the end. Sums over no payment
// rows are NULL, which the outer isnull turns into 0. One text has no blank between 'LB' and
// UNION, so the closing quote alone must end the literal.
TEST_P(RunQueryOn, PredicatesAndQueryStructure) {
    struct Case {
        const char* text;
        // Rows are compared in order, so a case with several rows in no fixed order needs an ORDER
        // BY.
        std::vector<Row> rows;
    } cases[] = {
        {"Select IDNum from medicare..tbMedPatient where IDNum in ('100', '200') order by IDNum",
         {{"100"}, {"200"}}},
        {"Select IDNum from medicare..tbMedPatient A where A.IDNum not in (Select IdNum from "
         "Billing..tbBillDailyBill "
         "H where H.IdNum = A.IDNum and H.RevenueID = 'MD')",
         {{"300D"}}},
        {"Select IDNum from medicare..tbMedPatient A where not exists (Select * from "
         "Billing..tbBillDailyBill where "
         "IdNum = A.IDNum)",
         {{"300D"}}},
        {"Select AdmDate from Patient_Data..tbPatient where IDNum = '100' UNION ALL Select AdmDate from "
         "Medicare..tbMedPatient where IDNum = '100'",
         {{"2024-03-05 08:30:00.000"}, {"2024-03-05 08:30:00.000"}}},
        {"Select RevenueID, Sum(Amount) from billing..tbBillDailyBill group by RevenueID order by RevenueID",
         {{"LB", "50.5"}, {"MD", "320"}}},
        {"Select distinct '', isnull(HospNum,'') HospNum from medicare..tbMedPatient order by HospNum",
         {{"", "H1"}, {"", "H2"}}},
        {"Select distinct upper(left(IDNum, 3)) + lower('') from medicare..tbMedPatient where IDNum like "
         "'3%' or "
         "IDNum = '100' order by 1",
         {{"100"}, {"300"}}},
        {"Select distinct isnull(LastName, '') + '' from medicare..tbMedPatient where IDNum <> '300D' and "
         "LastName "
         "like 'c%' UNION ALL Select 'x'",
         {{"Cruz"}, {"x"}}},
        {"Select A.IDNum, B.LastName from Medicare..tbMedPatient A Left Outer Join PATIENT_DATA..tbMaster B "
         "on "
         "A.HospNum = B.HospNum where A.IDNum <> '300D' order by A.IDNum",
         {{"100", "Peñaranda"}, {"200", "Cruz"}}},
        {"Select A.IDNum, B.AdmDate2 from Medicare..tbMedPatient A Left Outer Join (Select AdmDate AdmDate2, "
         "HospNum From Patient_data..tbpatient Where IDnum = '100') B On A.HospNum = B.HospNum order by "
         "A.IDNum",
         {{"100", "2024-03-05 08:30:00.000"}, {"200", "NULL"}, {"300D", "2024-03-05 08:30:00.000"}}},
        {"Select top 1 B.HospNum, datediff(day,max(B.DcrDate), max(B.AdmDate)) DaysDiffer from ( Select "
         "DcrDate "
         ",HospNum,AdmDate from MEDICARE..tbMedPatient where HospNum = 'H1' and idnum <> '100')B group by "
         "B.HospNum,B.DcrDate order by B.DcrDate desc",
         {{"H1", "-1"}}},
        {"(Select(Select isnull(Sum(IsNull(Amount,0)) + Sum(IsNull(Tax,0)),0)[Amount] from "
         "Medicare..tbMedPayment "
         "where IDNum = '100') as [Amount])",
         {{"0"}}},
        {"Select Code, Name from tbMedType where Name like 'o%'", {{"5", "OWWA"}}},
        {"Select A.RevenueID from billing..tbBillDailyBill a where A.IdNum = '100' and A.revenueid = "
         "'LB'UNION ALL "
         "Select 'X'",
         {{"LB"}, {"X"}}},
    };
    for (auto& c : cases)
        EXPECT_EQ(run(c.text), c.rows) << c.text << "\n" << translate(c.text)->sql;
}

// The columns of a derived table keep their types under their new names, which the outer query
// needs to choose between joining and adding and to convert literals.
TEST_P(RunQueryOn, DerivedTablesKeepTheirColumnTypes) {
    auto t = translate(
        "Select B.AdmDate2, B.Filed, B.Room + 1, B.Name + 'x' from (Select AdmDate AdmDate2, isFiled "
        "Filed, MedRoomBoard Room, LastName Name from Medicare..tbMedPatient) B");
    // Room + 1 stays Money and Name + 'x' stays Text.
    EXPECT_EQ(t->columnTypes,
              (std::vector<SqlType>{SqlType::DateTime, SqlType::Bit, SqlType::Money, SqlType::Text}));
    // Since the types are known, both pluses must be settled during translation, without the
    // run-time function.
    EXPECT_EQ(t->sql.find("tsql_add"), std::string::npos) << t->sql;
    // The literal has to become a date because D is one, which leaves only '100'. Compared as
    // plain text, all three stored dates would sort after '03/01/2024' and the count would be 3.
    EXPECT_EQ(scalar("Select count(*) from (Select AdmDate D from Medicare..tbMedPatient) B where B.D >= "
                     "'03/01/2024'"),
              "1");
}

// Result names are what a caller uses to find columns, so they must come back exactly as written,
// including blanks, dots and the # sign.
TEST_P(RunQueryOn, ResultNamesAreTheAliasesAsWritten) {
    std::vector<std::string> names;
    // The aliases come with and without AS, in brackets or double quotes, and directly after a
    // closing parenthesis or quote. OR in brackets is a name and not the operator, and A.HospNum
    // without an alias is named HospNum.
    run("Select IDNum [Adm. #], LastName as [Patient Name], isnull(MedRoomBoard,0)[RA], 'DIRECT'as RoomID, "
        "isnull(MedDrug, 0)MedDrug, A.HospNum, PatientDays \"No. PrevMonth\", isnull(isACR,0) [OR] from "
        "Medicare..tbMedPatient A where IDNum = '100'",
        &names);
    EXPECT_EQ(names, (std::vector<std::string>{"Adm. #", "Patient Name", "RA", "RoomID", "MedDrug", "HospNum",
                                               "No. PrevMonth", "OR"}));
    // In a select list, name = expression gives an alias and is not a comparison. The same vector
    // is passed again and must hold only the two new names afterwards.
    run("Select Total = count(*), [Last Name] = max(LastName) from Medicare..tbMedPatient", &names);
    EXPECT_EQ(names, (std::vector<std::string>{"Total", "Last Name"}));
    // ORDER BY may name a select-list alias
    EXPECT_EQ(run("Select Name [Code] from medicare..tbMedType Order By [Code] desc"),
              (std::vector<Row>{{"OWWA"}, {"Member"}}));
}

// A star has no types of its own, so the translator takes them from the table's columns in their
// schema order.
TEST_P(RunQueryOn, SelectStarTypesFollowTheSchemaOrder) {
    auto t = translate("Select * from Medicare..tbMedPayment");
    EXPECT_EQ(t->columnTypes, (std::vector<SqlType>{SqlType::Text, SqlType::Text, SqlType::Money,
                                                    SqlType::Money, SqlType::DateTime}));
    // A.* stands for the five payment columns and is followed by one named column, hence six types
    // with the Text of LastName last.
    auto j = translate(
        "Select A.*, B.LastName from Medicare..tbMedPayment A left join patient_data..tbMaster B on "
        "A.IDNum = B.HospNum");
    EXPECT_EQ(j->columnTypes.size(), 6u);
    EXPECT_EQ(j->columnTypes.back(), SqlType::Text);
    // Reading row [0] relies on the two tbMaster rows from SetUp; each has the table's five
    // columns.
    EXPECT_EQ(run("Select Top 1 * From Patient_Data..tbMaster order by HospNum")[0].size(), 5u);
}

// SQLite calls a function by its bare name, so the database and owner in front of it have to be
// dropped. A blank before the parenthesis is allowed as well.
TEST_F(RunQuery, ScalarUserFunctionsLoseTheirDatabaseAndOwner) {
    // The declared Text type is what lets the translator treat a plus after the call as a join.
    declareFunction("fn_GetDrName", SqlType::Text);
    sqlite3_create_function(
        db_, "fn_GetDrName", 1, SQLITE_UTF8, nullptr,
        [](sqlite3_context* c, int, sqlite3_value** v) {
            std::string s = "Dr. " + std::string(reinterpret_cast<const char*>(sqlite3_value_text(v[0])));
            // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because s is
            // destroyed when the function returns.
            sqlite3_result_text(c, s.c_str(), -1, SQLITE_TRANSIENT);
        },
        nullptr, nullptr);
    // The last statement wraps the call in upper() and gives DR. D1, while the others give Dr. D1,
    // so either spelling is accepted.
    for (const char* s : {"Select Patient_Data.dbo.fn_GetDrName('D1') as Name",
                          "Select dbo.fn_GetDrName('D1')", "Select fn_GetDrName ('D1')",
                          "Select upper(Patient_Data.dbo.fn_GetDrName(DoctorCode)) "
                          "from build_file..tbcoDoctor where DoctorCode = 'D1'"})
        EXPECT_EQ(scalar(s) == "Dr. D1" || scalar(s) == "DR. D1", true) << s;
    EXPECT_EQ(types("Select Patient_Data.dbo.fn_GetDrName('D1') + ' x'"),
              std::vector<SqlType>{SqlType::Text});
}

// Each text must fail during translation with a message that names what was not understood, so
// that the statement can be found and changed. Three values for the two columns of tbMedType are
// refused, although fewer values than columns are accepted in an insert.
TEST_F(RunQuery, UntranslatableStatementsFailNamingTheConstruct) {
    struct Case {
        const char* text;
        // A part of the message that has to appear in it, with letter case respected.
        const char* words;
    } cases[] = {
        {"Select x from medicare..tbMedPatient A right join patient_data..tbMaster B on 1 = 1", "right JOIN"},
        {"Select top 10 percent IDNum from medicare..tbMedPatient", "percent"},
        {"Select IDNum into tbCopy from medicare..tbMedPatient", "INTO"},
        {"Select nosuchfn(1)", "nosuchfn"},
        {"Select * from nodb..tbMedPatient", "nodb"},
        {"Select dateadd(month, 1, AdmDate) from medicare..tbMedPatient", "dateadd"},
        {"declare @x int", "declare"},
        {"Select * from medicare..tbMedPatient where", "end of the statement"},
        {"insert into medicare..tbMedType values (1, 'a', 2)", "number of supplied values"},
        {"update medicare..tbMedPatient set a = 1 from x", "UPDATE ... FROM"},
    };
    for (auto& c : cases) {
        try {
            translate(c.text);
            // Reached only if translate() did not throw; it records a failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const db::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
            // The error carries the T-SQL text as it was passed in, not a translated or shortened
            // form.
            EXPECT_EQ(e.Statement(), c.text);
        }
    }
}

// Equal addresses show that the second call returned the stored translation and did not build a
// new one.
TEST_F(RunQuery, EachDistinctTextIsTranslatedOnce) {
    auto a = translate("Select IDNum from tbMedPatient");
    EXPECT_EQ(a.get(), translate("Select IDNum from tbMedPatient").get());
    // After clearing, the same text gives a new object. The first one is still held by a, so its
    // address cannot be reused and the comparison below is reliable.
    translator_->ClearCache();
    EXPECT_NE(a.get(), translate("Select IDNum from tbMedPatient").get());
}

// Follows the cache through a known order of use, with the least recently used text leaving first.
TEST_F(RunQuery, TheCacheKeepsOnlyTheMostRecentTexts) {
    // A separate translator with room for three texts keeps the test short; it reads the fixture's
    // catalogue.
    db::tsql::Translator small(*catalogue_, db::tsql::SqliteDialect(), "medicare", 3);
    // The texts differ only in a literal, which is enough to make them separate cache entries.
    auto text = [](int n) {
        return "Select IDNum from tbMedPatient where IDNum = '" + std::to_string(n) + "'";
    };
    // Holding the first two results keeps their addresses taken, so a later translation cannot
    // have the same address by chance.
    auto one = small.Translate(text(1));
    auto two = small.Translate(text(2));
    small.Translate(text(3));
    // Using the first text again keeps it; the least recently used, the second, goes when a fourth arrives.
    EXPECT_EQ(one.get(), small.Translate(text(1)).get());
    // Before this call the order of use is 1, 3, 2 from newest to oldest, so the second text
    // leaves and 4, 1, 3 remain.
    small.Translate(text(4));
    EXPECT_EQ(small.CachedCount(), 3u);
    EXPECT_EQ(one.get(), small.Translate(text(1)).get());
    // The second text had been dropped and is translated again, which gives a different object.
    EXPECT_NE(two.get(), small.Translate(text(2)).get());
    // A hundred new texts in a row must leave the size at its limit of three.
    for (int i = 100; i < 200; ++i)
        small.Translate(text(i));
    EXPECT_EQ(small.CachedCount(), 3u);
}

} // namespace
} // namespace tsqltest
