// Writes and IF EXISTS batches, translated and run on SQLite; the stored rows are checked.
#include <gtest/gtest.h>

#include "TsqlFixture.h"

namespace tsqltest {

namespace {

// Each test starts from one seeded patient row and changes it, or the log tables, with T-SQL
// passed to run(). The outcome is read back through query(), whose SQL already names tables in the
// engine's form, so a wrong translation of the write cannot hide behind an equally wrong
// translation of the read. Expected rows are text, with a null written as NULL.
class RunCommand : public TsqlFixture {
protected:
    // The base SetUp must come first, since the insert needs its open database and tables.
    // CountPrinting starts as NULL, which is what makes IsNull(CountPrinting,0) + 1 store 1 in the
    // update test.
    void SetUp() override {
        TsqlFixture::SetUp();
        exec("INSERT INTO medicare.tbMedPatient(IDNum, HospNum, AdmDate, isFiled, PatientDays, MedRoomBoard, "
             "CountPrinting) VALUES ('100', 'H1', '2024-03-05 08:30:00.000', 0, 2, 10, NULL)");
    }
    // The text is pasted into the SELECT list unchanged, so an expression such as length(DcrDate)
    // works as well as a column name.
    std::vector<Row> patient(const char* columns) {
        return query(std::string("SELECT ") + columns + " FROM medicare.tbMedPatient WHERE IDNum = '100'");
    }
};

// The same statements on the embedded engine and on the database server give the same answers.
using RunCommandOn = OnBothBackends<RunCommand>;
INSTANTIATE_TEST_SUITE_P(Backends, RunCommandOn, BackendsUnderTest(), BackendName);

// The cases run in order on the same row and nothing is reset between them, so each one must set
// the column it checks. Dates are read month first: '03/07/2024' is stored as 7 March. An empty
// string becomes 1900-01-01 in a date column and 0 in a number column.
TEST_P(RunCommandOn, UpdateConvertsValuesToTheColumnTypes) {
    struct Case {
        const char* statement;
        const char* column;
        const char* stored;
    } cases[] = {
        {"Update Medicare..tbMedPatient set DcrDate = '03/07/2024' where IDNum = '100'", "DcrDate",
         "2024-03-07 00:00:00.000"},
        {"update Medicare.dbo.tbMedPatient set DcrDate = '03/07/2024 14:05:09' where idnum = '100'",
         "DcrDate", "2024-03-07 14:05:09.000"},
        {"update tbMedPatient set DcrDate = '3/7/2024 2:05 PM' where idnum = '100'", "DcrDate",
         "2024-03-07 14:05:00.000"},
        {"update tbMedPatient set DcrDate = ' 03/07/2024' where idnum = '100'", "DcrDate",
         "2024-03-07 00:00:00.000"},
        {"update tbMedPatient set DcrDate = '' where idnum = '100'", "DcrDate", "1900-01-01 00:00:00.000"},
        {"update tbMedPatient set DcrDate = getdate() where idnum = '100'", "length(DcrDate)", "23"},
        {"update tbMedPatient set PatientDays = '12' where idnum = '100'", "PatientDays", "12"},
        {"update tbMedPatient set PatientDays = '' where idnum = '100'", "PatientDays", "0"},
        {"update tbMedPatient set MedRoomBoard = '' where idnum = '100'", "MedRoomBoard", "0"},
        {"update tbMedPatient set MedRoomBoard = 1500.5 where idnum = '100'", "MedRoomBoard", "1500.5"},
        {"update tbMedPatient set isFiled = 1 where idnum = '100'", "isFiled", "1"},
        {"update tbMedPatient set isFiled = 'True' where idnum = '100'", "isFiled", "1"},
        {"update tbMedPatient set isFiled = False where idnum = '100'", "isFiled", "0"},
        {"update tbMedPatient set RefiledNum = Null where idnum = '100'", "RefiledNum", "NULL"},
        {"update tbMedPatient set RefiledNum = 'O''Brien' where idnum = '100'", "RefiledNum", "O'Brien"},
        {"Update Medicare..tbMedPatient set CountPrinting = IsNull(CountPrinting,0) + 1 where IDNum = '100'",
         "CountPrinting", "1"},
        {"Update Medicare..tbMedPatient set LastName = 'Save ' + '100' + ' Data' where IDNum = '100 '",
         "LastName", "Save 100 Data"},
    };
    for (auto& c : cases) {
        // The statement runs on both backends, even for the getdate() case, where only the length
        // check is left out on the server.
        run(c.statement);
        // the embedded engine keeps a date as its 23-character ISO text; the server as a timestamp
        if (onServer() && std::string(c.column).rfind("length(", 0) == 0) continue;
        EXPECT_EQ(patient(c.column), (std::vector<Row>{{c.stored}})) << c.statement << "\n"
                                                                     << translate(c.statement)->sql;
    }
    // A write is classed as Command, which sets it apart from the Batch kind that IF EXISTS texts
    // get.
    EXPECT_EQ(translate(cases[0].statement)->kind, Translation::Kind::Command);
}

TEST_P(RunCommandOn, InsertsByNameAndByPosition) {
    run("Insert into Medicare..tbMedLogs(userid, remarks,loginperiod, idnum) values('u1', 'it''s saved', "
        "'03/05/2024 10:00:00', '100')");
    // positional: SQL Server fills the columns in table order
    run("Insert into Medicare..tbMedLogs values('u2', 'Data Entry/CF2: Save ' + '100' + ' Data', getDate()  "
        ",'100')");
    // The empty third value lands in Amount and is stored as 0, while the shorter insert below
    // leaves Amount NULL.
    run("insert into medicare..Medic_DumpTransmittal values('100', 'Cruz, Ana', '')");
    // fewer values than columns fill the leading ones (the variant of a client with a shorter table)
    run("insert into medicare..Medic_DumpTransmittal values('200', 'Reyes')");
    EXPECT_EQ(query("SELECT userid, remarks, loginperiod FROM medicare.tbMedLogs WHERE userid = 'u1'"),
              (std::vector<Row>{{"u1", "it's saved", "2024-03-05 10:00:00.000"}}));
    // The value of getDate() changes from run to run, so the row is found by requiring a non-null
    // loginperiod instead of an exact time.
    EXPECT_EQ(
        query(
            "SELECT remarks, idnum FROM medicare.tbMedLogs WHERE userid = 'u2' AND loginperiod IS NOT NULL"),
        (std::vector<Row>{{"Data Entry/CF2: Save 100 Data", "100"}}));
    if (!onServer()) // the embedded engine keeps a date as its 23-character ISO text
        EXPECT_EQ(query("SELECT length(loginperiod) FROM medicare.tbMedLogs WHERE userid = 'u2'"),
                  (std::vector<Row>{{"23"}}));
    EXPECT_EQ(query("SELECT IdNum, PatientName, Amount FROM medicare.Medic_DumpTransmittal"),
              (std::vector<Row>{{"100", "Cruz, Ana", "0"}, {"200", "Reyes", "NULL"}}));
    // A positional insert is given an explicit column list taken from the table order. This text
    // is only translated, not run; the two dialects differ in that the server's names are quoted.
    auto t = translate("Insert into Medicare..tbMedLogs values('a', 'b', getDate(), 'c')");
    EXPECT_NE(t->sql.find(onServer() ? R"(("userid", "remarks", "loginperiod", "idnum"))"
                                     : "(userid, remarks, loginperiod, idnum)"),
              std::string::npos)
        << t->sql;
}

TEST_P(RunCommandOn, DeleteWithAndWithoutFrom) {
    exec("INSERT INTO medicare.tbMedLogs(userid) VALUES ('a'), ('b'), ('c')");
    // Upper-case 'A' must remove the row stored as 'a', because text comparison ignores case; that
    // leaves two of the three rows.
    run("Delete Medicare..tbMedLogs where userid = 'A'");
    EXPECT_EQ(query("SELECT count(*) FROM medicare.tbMedLogs"), (std::vector<Row>{{"2"}}));
    run("Delete From Medicare..tbMedLogs Where userid = 'b'");
    EXPECT_EQ(query("SELECT userid FROM medicare.tbMedLogs"), (std::vector<Row>{{"c"}}));
    // With neither a database nor a WHERE, the name still finds the medicare table and the last
    // row goes.
    run("delete tbMedLogs");
    EXPECT_EQ(query("SELECT count(*) FROM medicare.tbMedLogs"), (std::vector<Row>{{"0"}}));
}

TEST_P(RunCommandOn, IfExistsBatchesRunOneBranch) {
    exec("CREATE TABLE medicare.tbMedRelationship(IDNum TEXT COLLATE SQLSRV, Relationship TEXT COLLATE "
         "SQLSRV)");
    // Translations are kept by statement text, so they are dropped once the schema has changed.
    translator_->ClearCache();
    // Both branches name their column Relationship, so a caller reads the same column whichever
    // branch ran.
    const std::string lookup = "if exists(Select isnull(Relationship,'') Relationship from "
                               "Medicare..tbMedRelationship where IDNum = '100') "
                               "begin Select isnull(Relationship,'') Relationship from "
                               "Medicare..tbMedRelationship where IDNum = '100' end "
                               "else begin Select isnull(LastName,'') Relationship from "
                               "medicare..tbMedPatient where IDNum = '100' end";
    auto t = translate(lookup);
    // These checks are ASSERTs because the lines after them index steps[0]. The whole IF ... ELSE
    // is one step that holds its condition and both branches.
    ASSERT_EQ(t->kind, Translation::Kind::Batch);
    ASSERT_EQ(t->steps.size(), 1u);
    ASSERT_TRUE(t->steps[0].condition);
    EXPECT_EQ(t->steps[0].thenSteps.size(), 1u);
    EXPECT_EQ(t->steps[0].elseSteps.size(), 1u);
    // The relationship table is still empty, so the condition is false and the ELSE branch returns
    // the patient's LastName.
    exec("UPDATE medicare.tbMedPatient SET LastName = 'Cruz'");
    EXPECT_EQ(run(lookup), (std::vector<Row>{{"Cruz"}}));
    // The same text now takes the other branch, which shows that the condition is evaluated on
    // each run and not fixed at translation.
    exec("INSERT INTO medicare.tbMedRelationship VALUES ('100', 'Spouse')");
    EXPECT_EQ(run(lookup), (std::vector<Row>{{"Spouse"}}));

    // IF, then an unconditional statement after END
    const std::string replace =
        "if exists (select userid from medicare..tbMedLogs where idnum = '100') begin "
        "delete from medicare..tbMedLogs where idnum = '100' end insert into "
        "medicare..tbMedLogs values('u', 'r', '03/05/2024', '100')";
    // The first run finds no log row, skips the delete and inserts one. The second deletes that
    // row and inserts it again, so the count stays 1. Were the insert taken as part of the IF, the
    // first run would add nothing.
    run(replace);
    run(replace);
    EXPECT_EQ(query("SELECT count(*), max(loginperiod) FROM medicare.tbMedLogs"),
              (std::vector<Row>{{"1", "2024-03-05 00:00:00.000"}}));

    // IF NOT EXISTS with several statements inside BEGIN ... END, update else insert
    const std::string upsert =
        "if not exists(select userid from medicare..tbMedLogs where idnum = '200') begin "
        "insert into medicare..tbMedLogs(userid, idnum) values('new', '200') "
        "update medicare..tbMedLogs set remarks = 'added' where idnum = '200' end else begin "
        "update medicare..tbMedLogs set remarks = 'again' where idnum = '200' end";
    // No row '200' exists, so the first branch runs both of its statements in order: 'added' can
    // only be stored if the insert came before the update.
    run(upsert);
    EXPECT_EQ(query("SELECT remarks FROM medicare.tbMedLogs WHERE idnum = '200'"),
              (std::vector<Row>{{"added"}}));
    // The row is there now, so only the ELSE update runs.
    run(upsert);
    EXPECT_EQ(query("SELECT remarks FROM medicare.tbMedLogs WHERE idnum = '200'"),
              (std::vector<Row>{{"again"}}));
}

// The three texts lack an END, test something other than EXISTS, and stop after ELSE. Each is
// refused by translate(), before any statement reaches the database.
TEST_P(RunCommandOn, BatchErrorsNameTheProblem) {
    for (const char* s : {"if exists(select 1) begin select 1", "if 1 = 1 select 1",
                          "if exists(select 1) begin select 1 end else"})
        EXPECT_THROW(translate(s), db::Error) << s;
}

} // namespace
} // namespace tsqltest
