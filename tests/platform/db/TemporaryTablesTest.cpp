// Temporary tables (#name) and identity values (@@IDENTITY, SCOPE_IDENTITY()) in the statements the windows
// send: the same answers on the embedded engine and on the database server, each connection's tables its own,
// and a clear error where the answer cannot be known.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"

namespace {

using TempRow = std::vector<std::string>;

// The rows of a result as texts ("NULL" for null).
std::vector<TempRow> TempRows(const db::Recordset& rs) {
    std::vector<TempRow> out;
    for (const auto& row : rs.Rows()) {
        TempRow r;
        // A null and the text 'NULL' come out alike here, so a case that must tell them apart has
        // to select something else. The other values are compared as Text() writes them, which is
        // why the expected rows hold forms such as "3/6/2024", "11.5" and "True".
        for (const auto& v : row)
            r.push_back(v.IsNull() ? "NULL" : v.Text());
        out.push_back(std::move(r));
    }
    return out;
}

// The small schema with a table whose rows are numbered (an identity column) and whose trigger writes a
// numbered row of another table: the numbers a trigger draws must not reach SCOPE_IDENTITY.
std::vector<db::SchemaSource> NumberedSchema() {
    // SmallSchema() gives its result by value, so the text appended below changes this copy and
    // not what other tests get.
    auto schema = dbtest::SmallSchema();
    // tbClaim and tbClaimLog number their rows with AUTOINCREMENT, while tbNumbered has a plain
    // INTEGER primary key. SQLite would fill both kinds from the row number, so tbNumbered is the
    // table that shows whether an identity is told apart from an ordinary whole-number key. The
    // trigger adds one tbClaimLog row for each claim, after the claim itself, so the last number
    // drawn in the database is the log's and not the claim's.
    schema[0].text += R"(-- step 2
CREATE TABLE IF NOT EXISTS tbClaim (
    ClaimID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT COLLATE SQLSRV,
    Amount MONEY
);
CREATE TABLE IF NOT EXISTS tbClaimLog (
    LogID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT COLLATE SQLSRV
);
CREATE TABLE IF NOT EXISTS tbNumbered (
    Code INTEGER,
    Name TEXT COLLATE SQLSRV,
    PRIMARY KEY (Code)
);
CREATE TRIGGER IF NOT EXISTS tr_tbClaim_Log AFTER INSERT ON tbClaim BEGIN
    INSERT INTO tbClaimLog (IDNum) VALUES (NEW.IDNum);
END;
)";
    return schema;
}

// Holds one open connection over the numbered schema, with four people and five old log rows in
// it. Tests that need a second workstation open another connection with the same schema and see
// the same stored rows, but not the temporary tables of c_.
class TempTables : public dbtest::BothBackends {
protected:
    // The five log rows take LogID 1 to 5. The two claims that a case inserts then get ClaimID 1
    // and 2 while the trigger logs them as 6 and 7, so the expected row is 2, 2, 7. With an empty
    // log both tables would reach 2, and a trigger's number reported by mistake would go
    // unnoticed.
    void SetUp() override {
        BothBackends::SetUp();
        // A skip raised in the base SetUp only leaves that function, so this one has to return by
        // itself before it opens a connection to a backend that is not there.
        if (IsSkipped()) return;
        c_ = Open(NumberedSchema());
        // The expected rows below rest on these values. PEÑA and Pena are two different names,
        // Pena is the one inactive person, and Ñañez has null Visits and Score. A change to a row
        // here has to be followed through the case table and the tests after it.
        c_->Execute("INSERT INTO tbPeople (Name, Born, Active, Balance, Visits, Score) VALUES "
                    "('PEÑA', '03/05/1980', 1, 100.25, 3, 1.5), ('dela Cruz', '12/31/1975', 1, 0, 1, 2), "
                    "('Pena', '01/15/1990', 0, 7, 2, 0.5), ('Ñañez', '06/01/2000', 1, 12.5, NULL, NULL)");
        // the log runs ahead of the claims, so that the two tables' numbers differ
        for (int i = 0; i < 5; ++i)
            c_->Execute("INSERT INTO tbClaimLog (IDNum) VALUES ('old')");
    }
    // Takes the connection as an argument so that a test can compare what two of them see. For a
    // batch, the cases expect the rows of its closing SELECT.
    std::vector<TempRow> Rows(db::Connection& c, const std::string& tsql) { return TempRows(c.Execute(tsql)); }
    // Owned by the test, and closed early by the one that checks what becomes of a connection's
    // tables when it ends.
    std::unique_ptr<db::Connection> c_;
};

// Runs the TempTables tests once for each backend that dbtest::Backends() lists, with the same
// expected answers for all of them.
INSTANTIATE_TEST_SUITE_P(Backends, TempTables, dbtest::Backends(), dbtest::BackendName);

// One batch and the rows it must give. The second case shows how much a row can carry: 'peña  '
// matches 'PEÑA' because case and trailing blanks do not count, 'Pena' is left out because the ñ
// does, and Ñañez matches like 'ñ%'. Ordered by name, Ñ comes before P, so ID 3 is expected ahead
// of ID 1.
struct TempCase {
    const char* what;
    const char* tsql;
    // Compared as a whole, so the order of rows and of columns counts, and a case that gives
    // several rows needs an order it can rely on.
    std::vector<TempRow> rows;
};

// clang-format off
const TempCase kTempCases[] = {
    {"an identity numbers from 1; SCOPE_IDENTITY and @@IDENTITY give the batch's last",
     "CREATE TABLE #t (ID int IDENTITY(1,1) PRIMARY KEY, Name varchar(20) NOT NULL, Amount money);"
     "INSERT INTO #t (Name, Amount) VALUES ('a', 10.5);"
     "INSERT INTO #t (Name) VALUES ('b'), ('c');"
     "SELECT SCOPE_IDENTITY(), @@IDENTITY",
     {{"3", "3"}}},
    {"a temporary table's columns keep their types; its texts compare and sort as the program's do",
     "CREATE TABLE #t (ID int IDENTITY, Name varchar(20), Amount money, Seen datetime, Paid bit DEFAULT 0, "
     "Rate float, N int);"
     "INSERT INTO #t VALUES ('peña  ', 10.5, '03/05/2024', 1, 0.25, 4), ('Pena', NULL, NULL, NULL, NULL, NULL);"
     "INSERT INTO #t (Name) VALUES ('Ñañez');"
     "SELECT ID, Amount + 1, Seen + 1, Paid, Rate * 2, N + 1 FROM #t WHERE Name = 'PEÑA' OR Name like 'ñ%' "
     "ORDER BY Name",
     {{"3", "NULL", "NULL", "False", "NULL", "NULL"}, {"1", "11.5", "3/6/2024", "True", "0.5", "5"}}},
    {"SELECT ... INTO copies rows and types; the copy compares, sorts and adds as its source",
     "SELECT Name, Born, Balance, Visits INTO #p FROM tbPeople WHERE Active = 1;"
     "SELECT Name, Born + 1, Balance + 1, isnull(Visits, 0) + 1 FROM #p WHERE Name <> 'pena' ORDER BY Name",
     {{"dela Cruz", "1/1/1976", "1", "2"}, {"Ñañez", "6/2/2000", "13.5", "1"},
      {"PEÑA", "3/6/1980", "101.25", "4"}}},
    {"SELECT ... INTO keeps the order, the names it gives and a CAST's type",
     "SELECT TOP 2 upper(Name) AS Upper, cast(Visits as int) AS Visits INTO #p FROM tbPeople ORDER BY Name DESC;"
     "SELECT * FROM #p",
     {{"PEÑA", "3"}, {"PENA", "2"}}},
    {"INSERT ... SELECT fills a temporary table; the identity counts the rows",
     "CREATE TABLE #t (ID int IDENTITY, Name varchar(30));"
     "INSERT INTO #t (Name) SELECT Name FROM tbPeople WHERE Active = 1 ORDER BY Name;"
     "SELECT ID, Name, SCOPE_IDENTITY() FROM #t ORDER BY ID",
     {{"1", "dela Cruz", "3"}, {"2", "Ñañez", "3"}, {"3", "PEÑA", "3"}}},
    {"INSERT ... SELECT stores whole numbers into money and numbers into text, and a CONVERT where asked",
     "CREATE TABLE #t (Amount money, Label varchar(10), N int);"
     "INSERT INTO #t SELECT Visits, Visits, cast(Score as int) FROM tbPeople WHERE Name = 'dela Cruz';"
     "SELECT Amount + 0.5, Label + '|', N FROM #t",
     {{"1.5", "1|", "2"}}},
    {"a temporary table joined to a stored one",
     "CREATE TABLE #names (Name varchar(30));"
     "INSERT INTO #names VALUES ('pena '), ('DELA CRUZ');"
     "SELECT p.Name, p.Visits FROM tbPeople p JOIN #names n ON n.Name = p.Name ORDER BY p.Name",
     {{"dela Cruz", "1"}, {"Pena", "2"}}},
    {"@@IDENTITY is NULL after an insert into a table without an identity",
     "CREATE TABLE #t (ID int IDENTITY, N int);"
     "INSERT INTO #t (N) VALUES (1);"
     "INSERT INTO Billing..tbBill (IDNum, Amount) VALUES ('9', 1);"
     "SELECT @@IDENTITY",
     {{"NULL"}}},
    {"a stored identity: the implicit column list leaves it out; a trigger's insert elsewhere is not counted",
     "INSERT INTO tbClaim VALUES ('1234567', 5);"
     "INSERT INTO tbClaim (IDNum, Amount) VALUES ('1234568', 6);"
     "SELECT SCOPE_IDENTITY(), @@IDENTITY, (SELECT max(LogID) FROM tbClaimLog)",
     {{"2", "2", "7"}}},
    {"a whole-number key the program gives is no identity: its value is taken and @@IDENTITY is NULL",
     "INSERT INTO tbNumbered VALUES (7, 'a'); SELECT Code, Name, @@IDENTITY FROM tbNumbered",
     {{"7", "a", "NULL"}}},
    {"DROP TABLE IF EXISTS passes over a table that is not there; the batch makes it, drops it and makes it again",
     "DROP TABLE IF EXISTS #t;"
     "CREATE TABLE #t (N int);"
     "INSERT INTO #t VALUES (5);"
     "DROP TABLE #t;"
     "CREATE TABLE #t (Name varchar(5), N int);"
     "INSERT INTO #t VALUES ('x', 6);"
     "SELECT * FROM #t",
     {{"x", "6"}}},
    {"an INSERT ... SELECT of no row: no identity value, though the connection inserted before",
     "INSERT INTO Billing..tbBill (IDNum, Amount) VALUES ('8', 1);"
     "CREATE TABLE #t (ID int IDENTITY, N int);"
     "INSERT INTO #t (N) SELECT Visits FROM tbPeople WHERE Visits > 100;"
     "SELECT SCOPE_IDENTITY(), @@IDENTITY",
     {{"NULL", "NULL"}}},
    {"an IF that inserts in both branches alike leaves the identity known",
     "CREATE TABLE #t (ID int IDENTITY, N int);"
     "IF EXISTS (SELECT * FROM tbPeople WHERE Name = 'pena') INSERT INTO #t (N) VALUES (1) "
     "ELSE INSERT INTO #t (N) VALUES (2);"
     "SELECT N, SCOPE_IDENTITY() FROM #t",
     {{"1", "1"}}},
};
// clang-format on

TEST_P(TempTables, SameAnswersOnBothBackends) {
    // The cases share the stored tables and run in the order listed, so what one inserts into
    // tbClaim, tbNumbered or tbBill is still there for the next. The claim case expects ClaimID 2
    // because no case before it inserts a claim, and a second case storing Code 7 in tbNumbered
    // would fail on the key.
    for (const auto& c : kTempCases) {
        auto conn = Open(NumberedSchema()); // a connection of its own: no table of another case
        std::vector<TempRow> rows;
        // A db::Error is reported with the case's text and the loop goes on, so one broken
        // statement does not hide the results of the others. An exception of another type still
        // ends the test.
        try {
            rows = Rows(*conn, c.tsql);
        } catch (const db::Error& e) {
            ADD_FAILURE() << c.what << "\n" << c.tsql << "\n=> " << e.what();
            // Skips the comparison below, which would report the same case a second time with an
            // empty result.
            continue;
        }
        EXPECT_EQ(rows, c.rows) << c.what << "\n" << c.tsql;
    }
}

// One batch that must fail, and the words that its error must contain. The message part must not
// be empty: an empty text is found in any string, even in the empty one that stands for no error,
// and the case would then pass whatever happened.
struct TempErrorCase {
    const char* what;
    const char* tsql;
    const char* message; // a part of the db::Error's message
};

// clang-format off
const TempErrorCase kTempErrors[] = {
    {"SCOPE_IDENTITY before any insert", "SELECT SCOPE_IDENTITY()", "SCOPE_IDENTITY() follows no INSERT"},
    {"SCOPE_IDENTITY after inserts into tables without an identity only",
     "INSERT INTO Billing..tbBill VALUES ('1', 2); SELECT SCOPE_IDENTITY()", "SCOPE_IDENTITY() follows no INSERT"},
    {"SCOPE_IDENTITY after another table's insert moved the row number",
     "CREATE TABLE #t (ID int IDENTITY, N int); INSERT INTO #t (N) VALUES (1);"
     "INSERT INTO Billing..tbBill VALUES ('1', 2); SELECT SCOPE_IDENTITY()",
     "SCOPE_IDENTITY() after another insert"},
    {"SCOPE_IDENTITY after an insert in one branch of an IF only",
     "CREATE TABLE #t (ID int IDENTITY, N int);"
     "IF EXISTS (SELECT * FROM tbPeople) INSERT INTO #t (N) VALUES (1); SELECT SCOPE_IDENTITY()",
     "inside IF is not supported"},
    {"SCOPE_IDENTITY after the table was dropped",
     "CREATE TABLE #t (ID int IDENTITY, N int); INSERT INTO #t (N) VALUES (1); DROP TABLE #t;"
     "SELECT SCOPE_IDENTITY()",
     "a table dropped"},
    {"@@IDENTITY with no insert before it in the text", "SELECT @@IDENTITY", "@@IDENTITY is known only after an INSERT"},
    {"a value for an identity column",
     "CREATE TABLE #t (ID int IDENTITY, N int); INSERT INTO #t (ID, N) VALUES (7, 1)",
     "Cannot insert explicit value for identity column in table '#t' when IDENTITY_INSERT is set to OFF."},
    {"a value for a stored identity column", "INSERT INTO tbClaim (ClaimID, IDNum) VALUES (7, '1')",
     "Cannot insert explicit value for identity column in table 'tbClaim'"},
    {"a global temporary table", "CREATE TABLE ##g (N int)", "Global temporary tables (##g) are not supported"},
    {"a stored table made by a statement", "CREATE TABLE tbNew (N int)",
     "CREATE TABLE is supported only for a temporary table (#name), not 'tbNew'."},
    {"a stored table dropped by a statement", "DROP TABLE tbPeople",
     "DROP TABLE is supported only for a temporary table (#name)"},
    {"SELECT ... INTO a stored table", "SELECT Name INTO tbCopy FROM tbPeople",
     "SELECT ... INTO is supported only for a temporary table (#name)"},
    {"a whole-number key given by the program is no identity: SCOPE_IDENTITY knows no insert",
     "INSERT INTO tbNumbered (Code, Name) VALUES (7, 'a'); SELECT SCOPE_IDENTITY()",
     "SCOPE_IDENTITY() follows no INSERT"},
    {"a read of a table not made", "SELECT * FROM #nothere", "Invalid object name '#nothere'."},
    {"a drop of a table not made", "DROP TABLE #nothere",
     "Cannot drop the table '#nothere', because it does not exist"},
    {"a read after the batch dropped it", "CREATE TABLE #t (N int); DROP TABLE #t; SELECT * FROM #t",
     "Invalid object name '#t'."},
    {"a table made twice", "CREATE TABLE #t (N int); CREATE TABLE #t (M int)",
     "There is already an object named '#t' in the database."},
    {"two identity columns", "CREATE TABLE #t (ID int IDENTITY, J int IDENTITY)", "Multiple identity columns"},
    {"an identity that is not a whole number", "CREATE TABLE #t (ID varchar(5) IDENTITY)",
     "Identity column 'ID' must be of data type int"},
    {"an identity that does not count from 1 by 1", "CREATE TABLE #t (ID int IDENTITY(100, 1))",
     "IDENTITY other than (1, 1) is not supported"},
    {"two columns of one name", "CREATE TABLE #t (N int, n money)", "Column name 'n' in table '#t' is specified"},
    {"a type the backends have no column for", "CREATE TABLE #t (X xml)", "Column type 'xml' is not supported"},
    {"a column option not known", "CREATE TABLE #t (N int COLLATE Latin1_General_CI_AS)",
     "Column option 'COLLATE' is not supported"},
    {"SELECT ... INTO an expression without a name", "SELECT Name + 'x' INTO #t FROM tbPeople",
     "verify each column has a name"},
    {"SELECT ... INTO a column of no known type", "SELECT NULL AS Nothing INTO #t FROM tbPeople",
     "The type of column 'Nothing' of SELECT ... INTO is not known"},
    {"SELECT ... INTO two columns of one name", "SELECT Name, Name INTO #t FROM tbPeople",
     "Column name 'Name' in table '#t' is specified more than once"},
    {"INTO in a later SELECT of a UNION", "SELECT Name FROM tbPeople UNION ALL SELECT Name INTO #t FROM tbPeople",
     "SELECT ... INTO is allowed only in the first SELECT"},
    {"INSERT ... SELECT of a text into a number column", "CREATE TABLE #t (N int); INSERT INTO #t SELECT Name FROM tbPeople",
     "INSERT ... SELECT gives column 'N' a value of another type; CONVERT it in the SELECT."},
    {"INSERT ... SELECT of a date into a text column",
     "CREATE TABLE #t (T varchar(30)); INSERT INTO #t SELECT Born FROM tbPeople", "gives column 'T' a value of another type"},
    {"INSERT ... SELECT of a fraction into a whole-number column",
     "CREATE TABLE #t (N int); INSERT INTO #t SELECT Score FROM tbPeople", "gives column 'N' a value of another type"},
    {"INSERT ... SELECT of more columns than named",
     "CREATE TABLE #t (N int); INSERT INTO #t (N) SELECT Visits, Score FROM tbPeople",
     "contains more items than the insert list"},
};
// clang-format on

// Each fails as a whole before anything of it runs: no table is left made.
TEST_P(TempTables, StatementsWhoseAnswerCannotBeKnownFailClearlyAndRunNothing) {
    // All cases run on c_, unlike the answers above, so they depend on one another. A #t left by
    // one batch would make the next CREATE TABLE #t fail with the wrong message.
    for (const auto& c : kTempErrors) {
        // Failure gives the error's message, or an empty text when nothing was thrown. An empty
        // message cannot contain the expected words, so a batch that wrongly succeeds fails the
        // check below and is printed as "no error".
        const std::string message = dbtest::Failure([&] { c_->Execute(c.tsql); });
        EXPECT_NE(message.find(c.message), std::string::npos)
            << c.what << "\n" << c.tsql << "\n=> " << (message.empty() ? "no error" : message);
        // Several batches make #t properly and go wrong only in a later statement, such as the one
        // that creates it twice. Reading #t must fail after those as well, which shows that the
        // good first statement left nothing.
        EXPECT_NE(dbtest::Failure([&] { c_->Execute("SELECT * FROM #t"); }), "") << c.what << ": #t was left made";
    }
    // Two of the batches insert a bill before the SELECT that fails, and one inserts Code 7 into
    // tbNumbered. Both counts stay 0 only if those inserts left no row behind, so the rule covers
    // stored tables as well as temporary ones.
    EXPECT_EQ(Rows(*c_, "SELECT count(*) FROM Billing..tbBill"), (std::vector<TempRow>{{"0"}}));
    EXPECT_EQ(Rows(*c_, "SELECT count(*) FROM tbNumbered"), (std::vector<TempRow>{{"0"}}));
}

// Two workstations each have a #t of their own; a connection's tables end with it.
TEST_P(TempTables, EachConnectionHasItsOwnTablesAndTheyEndWithIt) {
    // Opened while c_ is still open, so that both connections are alive when they use the same
    // table name.
    auto other = Open(NumberedSchema());
    c_->Execute("CREATE TABLE #t (ID int IDENTITY, Name varchar(10))");
    c_->Execute("INSERT INTO #t (Name) VALUES ('mine')");
    EXPECT_NE(dbtest::Failure([&] { other->Execute("SELECT * FROM #t"); }).find("Invalid object name '#t'."),
              std::string::npos);

    // The same name with other columns: this would fail as a duplicate if the two connections
    // shared their temporary tables, and the reads below would show the wrong columns if one took
    // the other's description of #t.
    other->Execute("CREATE TABLE #t (Code varchar(10), N int)");
    other->Execute("INSERT INTO #t VALUES ('theirs', 1), ('too', 2)");
    EXPECT_EQ(Rows(*c_, "SELECT * FROM #t"), (std::vector<TempRow>{{"1", "mine"}}));
    EXPECT_EQ(Rows(*other, "SELECT * FROM #t ORDER BY N"), (std::vector<TempRow>{{"theirs", "1"}, {"too", "2"}}));

    c_.reset(); // the workstation closes
    auto again = Open(NumberedSchema());
    // The new connection has the same schema and runs the same text as the closed one, yet must
    // not find the table that one made.
    const std::string message = dbtest::Failure([&] { again->Execute("SELECT * FROM #t"); });
    EXPECT_NE(message.find("Invalid object name '#t'."), std::string::npos) << message;
    // The table of the connection that stayed open keeps its two rows, so closing c_ removed its
    // own #t and no other.
    EXPECT_EQ(Rows(*other, "SELECT count(*) FROM #t"), (std::vector<TempRow>{{"2"}}));
}

// Statements are translated once and kept; one that reads a temporary table reads the table as it is now.
TEST_P(TempTables, AReadSeesTheTableAsMadeLastNotAsFirstRead) {
    c_->Execute("CREATE TABLE #t (N int)");
    c_->Execute("INSERT INTO #t VALUES (1)");
    // This exact text is run again after the drop and after the table is made anew. The repetition
    // is the point of the test, because a different text would not meet a translation kept from
    // the first run.
    EXPECT_EQ(Rows(*c_, "SELECT * FROM #t"), (std::vector<TempRow>{{"1"}}));
    c_->Execute("DROP TABLE #t");
    // A kept translation must not hide that the table is gone.
    EXPECT_NE(dbtest::Failure([&] { c_->Execute("SELECT * FROM #t"); }), "");
    // Other names, another count and another type of columns than the first #t. The date shows
    // whether the types were looked up again: it has to come back as 3/5/2024, the way a datetime
    // is written, and not as the text that was inserted.
    c_->Execute("CREATE TABLE #t (Name varchar(5), Seen datetime)");
    c_->Execute("INSERT INTO #t VALUES ('a', '03/05/2024')");
    EXPECT_EQ(Rows(*c_, "SELECT * FROM #t"), (std::vector<TempRow>{{"a", "3/5/2024"}}));
}

// @@IDENTITY and SCOPE_IDENTITY() in the text that inserts, inside a save: the numbers the save drew, and none
// kept when it is undone.
TEST_P(TempTables, IdentityInsideASaveAndAfterItsRollback) {
    {
        // No Commit follows, so the save is undone when the block ends.
        db::Transaction save(*c_);
        // The insert and the question stand in one text because SCOPE_IDENTITY() looks only at the
        // inserts of its own batch; asked alone, it fails with "follows no INSERT". This is the
        // first claim in the table, hence 1.
        EXPECT_EQ(Rows(*c_, "INSERT INTO tbClaim (IDNum, Amount) VALUES ('1', 1); SELECT SCOPE_IDENTITY()"),
                  (std::vector<TempRow>{{"1"}}));
    } // rolled back
    EXPECT_EQ(Rows(*c_, "SELECT count(*) FROM tbClaim"), (std::vector<TempRow>{{"0"}}));
    db::Transaction save(*c_);
    // The number is kept for comparison and not written down as a constant. SQLite takes back its
    // AUTOINCREMENT counter with the rollback, while a PostgreSQL sequence does not go back, so
    // the claim may be numbered 1 on one backend and 2 on the other.
    auto rows = Rows(*c_, "INSERT INTO tbClaim (IDNum, Amount) VALUES ('2', 2); SELECT SCOPE_IDENTITY()");
    save.Commit();
    // Without this check two empty results would compare equal below, and the test would pass with
    // no claim saved.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Rows(*c_, "SELECT ClaimID FROM tbClaim WHERE IDNum = '2'"), rows);
}

// A read that sees the databases as they were when it began may gather rows into a table of its own.
TEST_P(TempTables, AReadMayGatherRowsIntoATemporaryTable) {
    // The table is made between BeginRead and CommitTrans, so a read that refused every write
    // would fail at the next statement.
    c_->BeginRead();
    // Visits above 1 picks PEÑA with 3 and Pena with 2. The 1 of dela Cruz is too small and the
    // null of Ñañez does not compare, so the sum is 5 over two rows.
    c_->Execute("SELECT Name, Visits INTO #p FROM tbPeople WHERE Visits > 1");
    EXPECT_EQ(Rows(*c_, "SELECT sum(Visits) FROM #p"), (std::vector<TempRow>{{"5"}}));
    c_->CommitTrans();
    // Ending the read does not end the table, which belongs to the connection and still has both
    // rows.
    EXPECT_EQ(Rows(*c_, "SELECT count(*) FROM #p"), (std::vector<TempRow>{{"2"}}));
}

// SELECT ... INTO whose rows fail to convert leaves no table made, as SQL Server leaves none: the same
// statement runs once the rows are right.
TEST_P(TempTables, ASelectIntoThatFailsLeavesNoTable) {
    // None of the names is a date, so the conversion fails while the rows are being copied, after
    // the statement itself has been accepted. That is the moment at which a half-made #p could be
    // left over.
    const std::string message =
        dbtest::Failure([&] { c_->Execute("SELECT Name, cast(Name as datetime) AS Seen INTO #p FROM tbPeople"); });
    EXPECT_NE(message.find("Conversion failed"), std::string::npos) << message;
    EXPECT_NE(dbtest::Failure([&] { c_->Execute("SELECT * FROM #p"); }).find("Invalid object name '#p'."),
              std::string::npos);
    // Uses the name #p again, which would fail as already taken if the first attempt had left its
    // table. Only Pena is inactive, and a Born of 01/15/1990 does convert, so one row is expected.
    c_->Execute("SELECT Name, cast(Born as datetime) AS Seen INTO #p FROM tbPeople WHERE Active = 0");
    EXPECT_EQ(Rows(*c_, "SELECT * FROM #p"), (std::vector<TempRow>{{"Pena", "1/15/1990"}}));
}

// A temporary table made and filled inside a save that is undone: a save holds it as it holds any table.
TEST_P(TempTables, ATemporaryTableMadeInsideAnUndoneSaveIsGone) {
    {
        // Left without a Commit, so the end of the block undoes both the table and the four names
        // copied into it.
        db::Transaction save(*c_);
        c_->Execute("SELECT Name INTO #p FROM tbPeople");
    }
    EXPECT_NE(dbtest::Failure([&] { c_->Execute("SELECT * FROM #p"); }), "");
    // Copies one name where the undone save copied four. The single row below therefore shows a
    // table made afresh, not the old one found again.
    c_->Execute("SELECT Name INTO #p FROM tbPeople WHERE Active = 0");
    EXPECT_EQ(Rows(*c_, "SELECT * FROM #p"), (std::vector<TempRow>{{"Pena"}}));
}

} // namespace

namespace {

// A suite of its own, so that its test can run on the server alone. GoogleTest registers TEST_P by
// suite name, so the tests of TempTables are not run a second time through this class.
class ServerTempTables : public TempTables {};
INSTANTIATE_TEST_SUITE_P(Backends, ServerTempTables, ::testing::Values(dbtest::Backend::Server), dbtest::BackendName);

// The server ends the connection (a restart, a network failure): its tables go with it. The next read of one
// says the table is not there, and the connection made again makes its tables afresh.
TEST_P(ServerTempTables, ATableOfALostConnectionIsNotThereAfterItIsMadeAgain) {
    c_->Execute("CREATE TABLE #t (N int)");
    c_->Execute("INSERT INTO #t VALUES (1)");
    // Asked through the engine in PostgreSQL's own SQL, and on c_ itself, because the process to
    // end is the one that serves this connection.
    const auto pid = c_->engine().Query("SELECT pg_backend_pid()").Fields(0).ToDouble();
    // The cast to a whole number matters: std::to_string of a double would write six decimals
    // after the process number. The second argument makes PostgreSQL wait up to 10000 milliseconds
    // for the process to end, so the next statement does not race with a connection that is still
    // closing.
    pg_->Admin("SELECT pg_terminate_backend(" + std::to_string(static_cast<long long>(pid)) + ", 10000)");
    // The caller is told about the missing table and not about the broken connection, so code that
    // handles a missing temporary table also covers this situation.
    const std::string message = dbtest::Failure([&] { c_->Execute("SELECT * FROM #t"); });
    EXPECT_NE(message.find("Invalid object name '#t'."), std::string::npos) << message;
    // Succeeds only if the connection is usable again and does not still count #t among its
    // tables; otherwise this would fail as a table made twice. The single 2 read below shows that
    // the row 1 went with the old connection.
    c_->Execute("CREATE TABLE #t (N int)");
    c_->Execute("INSERT INTO #t VALUES (2)");
    EXPECT_EQ(Rows(*c_, "SELECT * FROM #t"), (std::vector<TempRow>{{"2"}}));
}

} // namespace
