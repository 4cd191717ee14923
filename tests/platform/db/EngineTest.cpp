/*
 * Checks how the engine turns stored and bound data into typed values, answers questions about its
 * databases, and runs registered functions, procedures and batches. The parameterised cases open a
 * store over the small schema on each backend, while the plain cases that need an engine use one
 * in memory. Functions and procedures are registered without naming an engine, and here always
 * before the engine that uses them is opened. Some calls and batches are handed to Run as
 * translations built by hand, so that running them is tested apart from parsing; the later cases
 * pass statement text through the connection instead.
 */
#include <gtest/gtest.h>

#include "DbFixture.h"
#include "platform/db/tsql/Translator.h"

namespace {

using rt::Value;
using K = rt::Value::Kind;

// The engine's own SQL (the procedures') on the embedded engine and on the server.
class EngineTypes : public dbtest::BothBackends {};
// This may stand before the suite's cases because googletest pairs them with the backends only
// when the run starts.
INSTANTIATE_TEST_SUITE_P(Backends, EngineTypes, dbtest::Backends(), dbtest::BackendName);

TEST_P(EngineTypes, DeclaredTypesDecideTheValuesKinds) {
    auto e = OpenEngine();
    // The three rows cover a value in every column, nulls everywhere but the name, and a date
    // without a time beside whole numbers in the MONEY and FLOAT columns.
    e->Exec("INSERT INTO tbPeople VALUES ('ANA', '2024-03-05 10:15:30.750', 1, 1500.5, 7, 2.25)");
    e->Exec("INSERT INTO tbPeople VALUES ('BEN', NULL, NULL, NULL, NULL, NULL)");
    e->Exec("INSERT INTO tbPeople VALUES ('CY', '2024-03-05', 0, 12, 0, 3)");
    auto rs = e->Query("SELECT Name, Born, Active, Balance, Visits, Score FROM tbPeople ORDER BY Name");
    ASSERT_EQ(rs.RecordCount(), 3);

    EXPECT_EQ(rs.Fields("Born"), Value(rt::DateTime::FromParts(2024, 3, 5, 10, 15, 30, 750)));
    EXPECT_EQ(rs.Fields("Active"), Value(true));
    EXPECT_EQ(rs.Fields("Active").Text(), "True");
    // Money counts in ten-thousandths: 1500.5 x 10000 = 15005000 units.
    EXPECT_EQ(rs.Fields("Balance"), Value(rt::Money::FromUnits(15005000)));
    EXPECT_EQ(rs.Fields("Visits"), Value(std::int64_t{7}));
    EXPECT_EQ(rs.Fields("Score"), Value(2.25));
    EXPECT_EQ(rs.Columns()[1].Type, db::SqlType::DateTime);
    EXPECT_EQ(rs.Columns()[3].Type, db::SqlType::Money);

    rs.MoveNext(); // every type reads a null as null
    // Starts at 1 because column 0 is the name, the one value this row has.
    for (int i = 1; i < rs.FieldCount(); ++i)
        EXPECT_TRUE(rs.Fields(i).IsNull()) << rs.FieldName(i);

    rs.MoveNext();
    // A stored date with no time reads as the start of that day.
    EXPECT_EQ(rs.Fields("Born"), Value(rt::DateTime::FromParts(2024, 3, 5)));
    EXPECT_EQ(rs.Fields("Active").Text(), "False");
    // The column's declared type decides, not how the number was stored: 12 becomes 120000 units
    // of money, not an integer.
    EXPECT_EQ(rs.Fields("Balance"), Value(rt::Money::FromUnits(120000))); // stored as a whole number
    EXPECT_EQ(rs.Fields("Score"), Value(3.0));                            // stored as a whole number
}

TEST_P(EngineTypes, CallerTypesOverrideAndUnknownKeepsTheStorageClass) {
    auto e = OpenEngine();
    // One type for each column of the SELECT, matched by position. These columns are expressions
    // with no declared type, so the caller's list is what gives them one.
    std::vector<db::SqlType> types = {db::SqlType::DateTime, db::SqlType::Bit,     db::SqlType::Money,
                                      db::SqlType::Unknown,  db::SqlType::Unknown, db::SqlType::Unknown,
                                      db::SqlType::Text,     db::SqlType::Integer, db::SqlType::Bit};
    auto rs = e->Query("SELECT '2024-12-31 23:59:59.000', 'True', '100.25', 1, 2.5, 'x', 42, 3.0, 'False'",
                       {}, &types);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(0), Value(rt::DateTime::FromParts(2024, 12, 31, 23, 59, 59)));
    EXPECT_EQ(rs.Fields(1), Value(true));
    EXPECT_EQ(rs.Fields(2), Value(rt::Money::FromUnits(1002500)));
    // Under Unknown the next three values keep the kind they had in the SQL: an integer, a double
    // and a text.
    EXPECT_EQ(rs.Fields(3), Value(std::int64_t{1}));
    EXPECT_EQ(rs.Fields(4), Value(2.5));
    EXPECT_EQ(rs.Fields(5), Value("x"));
    // A given type also changes the kind: the number 42 asked for as Text is "42", and 3.0 asked
    // for as Integer is 3.
    EXPECT_EQ(rs.Fields(6), Value("42"));
    EXPECT_EQ(rs.Fields(7), Value(std::int64_t{3}));
    EXPECT_EQ(rs.Fields(8), Value(false));
}

// A function of one query: one text, run from SQLite's function on the embedded engine and made a function
// of the server's own there.
TEST_P(EngineTypes, AFunctionOfOneQueryRunsOnBothEngines) {
    // Registered before the engine is opened, so that the opening can make the function known to
    // either backend. The parameters ?1 and ?2 are the function's arguments in order.
    db::RegisterSqlFunction("fn_TestVisitsOver", db::SqlType::Integer, {db::SqlType::Integer, db::SqlType::Text},
                            "SELECT count(*) FROM main.tbPeople WHERE Visits > ?1 AND Name <> ?2");
    db::RegisterSqlFunction("fn_TestBalanceOf", db::SqlType::Money, {db::SqlType::Text},
                            "SELECT Balance FROM tbPeople WHERE Name = ?1");
    auto e = OpenEngine();
    e->Exec("INSERT INTO tbPeople (Name, Visits, Balance) VALUES ('A', 1, 10.5), ('B', 5, NULL), ('C', 9, 2)");
    EXPECT_EQ(e->catalogue().function("FN_TESTVISITSOVER"), std::optional(db::SqlType::Integer));
    // Visits over 2 leaves B and C. The name's collation ignores case, so <> 'c' takes C away as
    // well and one row is counted.
    EXPECT_EQ(e->Query("SELECT fn_TestVisitsOver(2, 'c') AS N").Fields(0), Value(std::int64_t{1}));
    std::vector<db::SqlType> money = {db::SqlType::Money};
    EXPECT_EQ(e->Query("SELECT fn_TestBalanceOf('a')", {}, &money).Fields(0), Value(rt::Money::FromUnits(105000)));
    // A function whose query finds no row answers null, not an error.
    EXPECT_TRUE(e->Query("SELECT fn_TestBalanceOf('nobody')").Fields(0).IsNull());
}

TEST_P(EngineTypes, TextThatIsNoDateStaysText) {
    auto e = OpenEngine();
    // A value that cannot be read as its column's type comes back as the text it was, neither null
    // nor an error, so a caller must be ready for text in a date or money column.
    std::vector<db::SqlType> types = {db::SqlType::DateTime, db::SqlType::Money};
    auto rs = e->Query("SELECT '  /  /    ', 'n/a'", {}, &types);
    EXPECT_EQ(rs.Fields(0), Value("  /  /    "));
    EXPECT_EQ(rs.Fields(1), Value("n/a"));
}

TEST_P(EngineTypes, BoundValuesKeepTheirMeaning) {
    auto e = OpenEngine();
    // Exec answers with the number of rows changed. Being bound, the name needs no doubled
    // apostrophe.
    auto changed =
        e->Exec("INSERT INTO tbPeople VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                {Value("O'BRIEN"), Value(rt::DateTime::FromParts(1990, 1, 2, 3, 4, 5)), Value(true),
                 Value(rt::Money::FromUnits(12345)), Value(std::int64_t{3}), Value(0.5)});
    EXPECT_EQ(changed, 1);
    // Asked for in small letters and still found: the comparison uses the column's collation,
    // which ignores case.
    auto rs = e->Query("SELECT * FROM tbPeople WHERE Name = ?1", {Value("o'brien")});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("Born"), Value(rt::DateTime::FromParts(1990, 1, 2, 3, 4, 5)));
    EXPECT_EQ(rs.Fields("Active"), Value(true));
    // 12345 units are 1.2345, so all four decimals have to survive the trip.
    EXPECT_EQ(rs.Fields("Balance"), Value(rt::Money::FromUnits(12345)));
    EXPECT_EQ(rs.Fields("Score"), Value(0.5));
    // An empty Value binds as null. There is no WHERE, but the table holds one row, hence the
    // answer 1.
    EXPECT_EQ(e->Exec("UPDATE tbPeople SET Visits = ?1", {Value()}), 1);
    EXPECT_TRUE(e->Query("SELECT Visits FROM tbPeople").Fields(0).IsNull());
}

TEST(EngineIsolation, SeparateInMemoryEnginesShareNothing) {
    auto a = dbtest::SmallEngine();
    auto b = dbtest::SmallEngine();
    a->Exec("INSERT INTO tbPeople (Name) VALUES ('ONLY IN A')");
    a->Exec("INSERT INTO billing.tbBill VALUES ('1', 10)");
    EXPECT_EQ(b->Query("SELECT * FROM tbPeople").RecordCount(), 0);
    EXPECT_EQ(b->Query("SELECT * FROM billing.tbBill").RecordCount(), 0);
    // Shows that the insert did reach a's own Billing, so the empty results from b mean the two
    // are separate.
    EXPECT_EQ(a->Query("SELECT * FROM billing.tbBill").RecordCount(), 1);
}

TEST(EngineCatalogue, AnswersFromTheAttachedDatabases) {
    auto e = dbtest::SmallEngine();
    const auto& cat = e->catalogue();
    // Found although the small schema gives Patient_Data no tables. The lookup ignores case and
    // answers with the name the database has in SQL, which for Medicare is main.
    EXPECT_EQ(cat.database("PATIENT_DATA"), std::optional<std::string>("patient_data"));
    EXPECT_EQ(cat.database("Medicare"), std::optional<std::string>("main"));
    EXPECT_EQ(cat.database("tempdb"), std::nullopt);

    // Both the program's name for the database and the engine's own, main, are accepted, and the
    // table's name is matched without regard to case.
    auto cols = cat.table("Medicare", "TBPEOPLE");
    ASSERT_TRUE(cols);
    ASSERT_EQ(cols->size(), 6u);
    EXPECT_EQ((*cols)[0].name, "Name");
    std::vector<db::SqlType> types;
    for (const auto& c : *cols)
        types.push_back(c.type);
    EXPECT_EQ(types,
              (std::vector<db::SqlType>{db::SqlType::Text, db::SqlType::DateTime, db::SqlType::Bit,
                                        db::SqlType::Money, db::SqlType::Integer, db::SqlType::Float}));
    EXPECT_TRUE(cat.table("billing", "tbBill"));
    EXPECT_FALSE(cat.table("main", "tbBill")); // lives in Billing
    EXPECT_FALSE(cat.table("nosuch", "tbPeople"));
    // The whole text is looked up as one table name and not found; the next line shows that
    // tbPeople is still there.
    EXPECT_FALSE(cat.table("main", "x\"); DROP TABLE tbPeople; --"));
    EXPECT_TRUE(cat.table("main", "tbPeople"));
}

TEST(EngineCatalogue, DeclaredTypeNames) {
    struct Case {
        const char* declared;
        db::SqlType type;
    };
    // The match ignores case and allows for a length or a collation after the type's name. DECIMAL
    // and NUMERIC count as Float, not Money, and an empty declaration is Unknown.
    const Case cases[] = {
        {"DATETIME", db::SqlType::DateTime}, {"smalldatetime", db::SqlType::DateTime},
        {"BIT", db::SqlType::Bit},           {"MONEY", db::SqlType::Money},
        {"INTEGER", db::SqlType::Integer},   {"smallint", db::SqlType::Integer},
        {"FLOAT", db::SqlType::Float},       {"REAL", db::SqlType::Float},
        {"DOUBLE", db::SqlType::Float},      {"DECIMAL(18,2)", db::SqlType::Float},
        {"NUMERIC", db::SqlType::Float},     {"TEXT COLLATE SQLSRV", db::SqlType::Text},
        {"varchar(50)", db::SqlType::Text},  {"", db::SqlType::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::TypeFromDeclaration(c.declared), c.type) << c.declared;
}

// ---- scalar user functions --------------------------------------------------------------------------

TEST(EngineFunctions, ARegisteredFunctionRunsWithItsEngine) {
    db::RegisterFunction(
        "fn_TestCountPeople", db::SqlType::Integer, [](db::Engine& e, const db::ProcArgs& args) {
            // The function queries the same engine that is in the middle of running the statement
            // calling it, so the engine has to allow a query inside a query. With 5 as the
            // argument it counts B and C.
            auto rs = e.Query("SELECT count(*) FROM tbPeople WHERE Visits >= ?1", {db::Arg(args, 0)});
            return rs.Fields(0);
        });
    db::RegisterFunction(
        "fn_TestFails", db::SqlType::Text,
        [](db::Engine&, const db::ProcArgs&) -> rt::Value { throw std::runtime_error("no such patient"); });
    auto e = dbtest::SmallEngine();
    e->Exec("INSERT INTO tbPeople (Name, Visits) VALUES ('A', 1), ('B', 5), ('C', 9)");
    EXPECT_EQ(e->catalogue().function("FN_TESTCOUNTPEOPLE"), std::optional(db::SqlType::Integer));
    EXPECT_EQ(e->catalogue().function("fn_nothing"), std::nullopt);
    EXPECT_EQ(e->Query("SELECT fn_TestCountPeople(5)").Fields(0), Value(std::int64_t{2}));
    try {
        // The function throws a std::runtime_error; the caller must get a db::Error that still
        // carries its message.
        e->Query("SELECT FN_TESTFAILS()");
        FAIL() << "no error";
    } catch (const db::Error& err) {
        EXPECT_NE(std::string(err.what()).find("no such patient"), std::string::npos) << err.what();
    }
}

// ---- procedures and batches -------------------------------------------------------------------------

db::Recordset echo(db::Engine&, const db::ProcArgs& args) {
    // Answers with three columns however many arguments came in, so a case can tell an argument
    // left out, which reads as null, from one passed. The columns' type is Unknown, so no type is
    // imposed on the values.
    std::vector<db::Column> cols;
    std::vector<rt::Value> row;
    for (std::size_t i = 0; i < 3; ++i) {
        cols.push_back({"Arg" + std::to_string(i + 1), db::SqlType::Unknown});
        row.push_back(db::Arg(args, i));
    }
    return db::Recordset(std::move(cols), {std::move(row)});
}

// Procedure calls run on the server as on the embedded engine; batches of the program's statements there
// wait for the server's translation.
class EngineCalls : public dbtest::BothBackends {
protected:
    void SetUp() override {
        BothBackends::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the server
        // case would go on to open a database whose address was never set.
        if (IsSkipped()) return;
        // Runs before each case, so registering a name again has to be accepted.
        db::RegisterProcedure("Test_Echo", echo);
        db::RegisterProcedure("Test_AddPerson", [](db::Engine& e, const db::ProcArgs& args) {
            e.Exec("INSERT INTO tbPeople (Name, Visits) VALUES (?1, ?2)",
                   {db::Arg(args, 0), db::Arg(args, 1)});
            return db::Recordset();
        });
        c = Open();
    }
    // Declared in the derived class, so it is destroyed before the base's temporary folder: the
    // connection is closed before its files are removed.
    std::unique_ptr<db::Connection> c;
};
INSTANTIATE_TEST_SUITE_P(Backends, EngineCalls, dbtest::Backends(), dbtest::BackendName);

TEST_P(EngineCalls, ProceduresAreFoundWithoutRegardToCase) {
    EXPECT_NE(db::FindProcedure("TEST_ECHO"), nullptr);
    EXPECT_NE(db::FindProcedure("test_echo"), nullptr);
    EXPECT_EQ(db::FindProcedure("Test_EchoX"), nullptr);
}

TEST_P(EngineCalls, CallTranslationRunsTheProcedureWithFewerArguments) {
    db::tsql::Translation t;
    t.kind = db::tsql::Translation::Kind::Call;
    // Written in another case than the registered name, since Run has to find a procedure as
    // FindProcedure does.
    t.procedure = "test_ECHO";
    t.arguments = {Value("O'Brien"), Value(std::int64_t{12})};
    auto rs = c->engine().Run(t);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("Arg1"), Value("O'Brien"));
    EXPECT_EQ(rs.Fields("Arg2"), Value(std::int64_t{12}));
    EXPECT_TRUE(rs.Fields("Arg3").IsNull()); // not passed
}

TEST_P(EngineCalls, AnUnknownProcedureIsAnErrorNamingIt) {
    db::tsql::Translation t;
    t.kind = db::tsql::Translation::Kind::Call;
    t.procedure = "Medic_NoSuchThing";
    try {
        c->engine().Run(t);
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_STREQ(e.what(), "Could not find stored procedure 'Medic_NoSuchThing'.");
    }
}

std::shared_ptr<const db::tsql::Translation> sqlStep(db::tsql::Translation::Kind kind, std::string sql) {
    auto t = std::make_shared<db::tsql::Translation>();
    t->kind = kind;
    t->sql = std::move(sql);
    return t;
}

// A step with no condition: its statement is simply run.
db::tsql::BatchStep plain(db::tsql::Translation::Kind kind, std::string sql) {
    db::tsql::BatchStep step;
    step.statement = sqlStep(kind, std::move(sql));
    return step;
}

// IF EXISTS (SELECT ... WHERE Name = 'ANA') BEGIN UPDATE ... SELECT 'updated' END ELSE BEGIN INSERT ...
// SELECT 'inserted' END
db::tsql::Translation upsertBatch(bool negate) {
    using Kind = db::tsql::Translation::Kind;
    // An IF step: whether the condition's query returns rows picks thenSteps or elseSteps, and
    // negate turns the choice round for IF NOT EXISTS.
    db::tsql::BatchStep step;
    step.condition = sqlStep(Kind::Query, "SELECT * FROM tbPeople WHERE Name = 'ANA'");
    step.negate = negate;
    step.thenSteps.push_back(
        plain(Kind::Command, "UPDATE tbPeople SET Visits = Visits + 1 WHERE Name = 'ANA'"));
    // A SELECT ahead of the last one, so a batch that answered with its first result would give
    // 'first' and fail the test.
    step.thenSteps.push_back(plain(Kind::Query, "SELECT 'first' AS Result"));
    step.thenSteps.push_back(plain(Kind::Query, "SELECT 'updated' AS Result"));
    step.elseSteps.push_back(plain(Kind::Command, "INSERT INTO tbPeople (Name, Visits) VALUES ('ANA', 1)"));
    step.elseSteps.push_back(plain(Kind::Query, "SELECT 'inserted' AS Result"));
    db::tsql::Translation t;
    t.kind = Kind::Batch;
    t.steps.push_back(std::move(step));
    return t;
}

TEST_P(EngineCalls, BatchRunsOneBranchAndAnswersWithItsLastSelect) {
    if (auto why = StatementsMissing(*c); !why.empty()) GTEST_SKIP() << why;
    auto batch = upsertBatch(false);
    // The table starts empty, so the first run takes the ELSE branch and inserts ANA with 1 visit.
    // The second finds her and adds one, which makes the 2 read below; the same batch can be run
    // again.
    EXPECT_EQ(c->engine().Run(batch).Fields("Result"), Value("inserted"));
    EXPECT_EQ(c->engine().Run(batch).Fields("Result"), Value("updated"));
    EXPECT_EQ(*c->Open("SELECT Visits FROM tbPeople WHERE Name = 'ANA'").Fields(0).AsInteger(), 2);

    auto negated = upsertBatch(true); // IF NOT EXISTS: the row exists, so the ELSE branch inserts again
    // Name is the primary key, so the second ANA is refused and the failure leaves Run as a
    // db::Error.
    EXPECT_THROW(c->engine().Run(negated), db::Error);
}

TEST_P(EngineCalls, BatchWithoutASelectAnswersWithNoColumns) {
    if (auto why = StatementsMissing(*c); !why.empty()) GTEST_SKIP() << why;
    using Kind = db::tsql::Translation::Kind;
    db::tsql::Translation t;
    t.kind = Kind::Batch;
    db::tsql::BatchStep step;
    step.condition = sqlStep(Kind::Query, "SELECT * FROM tbPeople");
    step.negate = true;
    step.thenSteps.push_back(plain(Kind::Command, "INSERT INTO tbPeople (Name) VALUES ('FIRST')"));
    t.steps.push_back(std::move(step));
    auto rs = c->engine().Run(t);
    // The condition is a query too, but its columns are not the batch's answer.
    EXPECT_EQ(rs.FieldCount(), 0);
    EXPECT_EQ(c->Open("SELECT * FROM tbPeople").RecordCount(), 1);
}

// The call forms the program writes; these go through the statement translator.
TEST_P(EngineCalls, CallStatementForms) {
    struct Case {
        const char* text;
        Value arg1, arg2, arg3;
    };
    // Arguments left off the end are null, while '' stays an empty text. Unquoted 12 and True
    // arrive as an integer and a boolean, and a doubled apostrophe as a single one. The database
    // prefix, the dbo part, exec and the blank after the name are all optional.
    const Case cases[] = {
        {"Medicare..Test_Echo 'a', 'b'", Value("a"), Value("b"), Value()},
        {"Medicare.dbo.TEST_ECHO 'a','b','c'", Value("a"), Value("b"), Value("c")},
        {"exec test_echo 'O''Brien'", Value("O'Brien"), Value(), Value()},
        {"Test_Echo'x',''", Value("x"), Value(""), Value()},
        {"Test_Echo   12 ,  True", Value(std::int64_t{12}), Value(true), Value()},
        {"Test_Echo", Value(), Value(), Value()},
    };
    for (const auto& cs : cases) {
        // Caught inside the loop, so a form that is refused is reported with its text and the
        // remaining forms are still tried.
        try {
            auto rs = c->Execute(cs.text);
            ASSERT_EQ(rs.RecordCount(), 1) << cs.text;
            EXPECT_EQ(rs.Fields("Arg1"), cs.arg1) << cs.text;
            EXPECT_EQ(rs.Fields("Arg2"), cs.arg2) << cs.text;
            EXPECT_EQ(rs.Fields("Arg3"), cs.arg3) << cs.text;
        } catch (const db::Error& e) {
            ADD_FAILURE() << cs.text << ": " << e.what();
        }
    }
}

TEST_P(EngineCalls, CallStatementErrors) {
    try {
        c->Execute("Medicare..Medic_NoSuchThing '1'");
        FAIL() << "no error";
    } catch (const db::Error& e) {
        // The message names the procedure alone, without its database, while Statement() keeps the
        // call exactly as it was written.
        EXPECT_STREQ(e.what(), "Could not find stored procedure 'Medic_NoSuchThing'.");
        EXPECT_EQ(e.Statement(), "Medicare..Medic_NoSuchThing '1'");
    }
    // A procedure's own failure reaches the caller with the call's text.
    c->Execute("Test_AddPerson 'ANA', 1");
    try {
        // The key's collation ignores case, so 'ana' collides with 'ANA' and the procedure's
        // INSERT fails.
        c->Execute("Test_AddPerson 'ana', 2");
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.Statement(), "Test_AddPerson 'ana', 2");
    }
    c->engine().Prepare("Medicare..Test_AddPerson 'BEN', 1"); // parsed, not run
    // Only ANA is there: the refused call added nothing, and BEN would make it two if Prepare had
    // run the procedure.
    EXPECT_EQ(c->engine().Query("SELECT * FROM tbPeople").RecordCount(), 1);
}

} // namespace
