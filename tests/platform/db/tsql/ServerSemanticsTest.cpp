// Where SQLite and the server part ways, the translated statement must give the server's answer: the
// collation's Latin order, names that are always names, nesting the translation cannot walk, and the text
// functions under the case-insensitive collation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TsqlFixture.h"
#include "platform/db/tsql/Parser.h"

namespace tsqltest {

namespace {

class ServerSemantics : public TsqlFixture {};

const std::string kSemanticsCondition = "if exists(select Code from medicare..tbMedType where Code = 1) ";

// "select 7" inside n IFs, each with BEGIN ... END around its statement or not.
std::string semanticsNestedIf(int n, bool blocks) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += kSemanticsCondition + (blocks ? "begin " : "");
    out += "select 7";
    for (int i = 0; i < n; ++i)
        out += blocks ? " end" : "";
    return out;
}

// An IF with n ELSE IFs after it, each nested in the one before.
std::string semanticsElseIfChain(int n) {
    std::string out = kSemanticsCondition + "select 1";
    for (int i = 0; i < n; ++i)
        out += " else " + kSemanticsCondition + "select 1";
    return out;
}

// The same statements on the embedded engine and on the database server give the same answers.
using ServerSemanticsOn = OnBothBackends<ServerSemantics>;
INSTANTIATE_TEST_SUITE_P(Backends, ServerSemanticsOn, BackendsUnderTest(), BackendName);

TEST_P(ServerSemanticsOn, NamesWithEnyeSortRightAfterTheirPlainN) {
    exec("INSERT INTO medicare.tbMedType(Code, Name) VALUES (1, 'PEREZ'), (2, 'PEÑARANDA'), (3, 'PENA'), "
         "(4, 'peña'), (5, 'PENZ'), (6, 'PEOPLES'), (7, 'ZAMORA'), (8, 'ÑANDU'), (9, 'NUÑEZ'), (10, 'OCAMPO')");
    auto rows = run("Select Name from medicare..tbMedType order by Name, Code");
    std::vector<std::string> names;
    for (auto& r : rows)
        names.push_back(r[0]);
    EXPECT_EQ(names, (std::vector<std::string>{"ÑANDU", "NUÑEZ", "OCAMPO", "PENA", "peña", "PEÑARANDA", "PENZ",
                                               "PEOPLES", "PEREZ", "ZAMORA"}));
    // Ñ is a letter of its own for equality: PEÑA is not PENA, whatever the case
    EXPECT_EQ(scalar("Select count(*) from medicare..tbMedType where Name = 'PEÑA'"), "1");
    EXPECT_EQ(scalar("Select count(*) from medicare..tbMedType where Name > 'PENA' and Name < 'PEO'"), "3");
    // grouping takes ñ and Ñ as one value
    exec("INSERT INTO medicare.tbMedType(Code, Name) VALUES (11, 'PEÑA')");
    EXPECT_EQ(scalar("Select count(*) from (Select Name from medicare..tbMedType group by Name) G"), "10");
}

TEST_P(ServerSemanticsOn, LikeRangesFollowTheCollation) {
    struct Case {
        const char* value;
        const char* pattern;
        bool match;
    } cases[] = {
        {"ÑANDU", "[M-O]%", true}, {"ñandu", "[M-O]%", true}, {"ÑANDU", "[A-N]%", false},
        {"ÉCOLE", "[D-F]%", true}, {"NUÑEZ", "NU[N-O]EZ", true}, {"PEÑA", "PEN%", false},
        {"peña", "PEÑ%", true},    {"Zamora", "[a-z]%", true},
    };
    for (auto& c : cases)
        EXPECT_EQ(scalar(std::string("Select case when '") + c.value + "' like '" + c.pattern +
                         "' then 1 else 0 end"),
                  c.match ? "1" : "0")
            << c.value << " LIKE " << c.pattern;
}

TEST_F(ServerSemantics, AQuotedNameThatDoesNotExistFailsInsteadOfBecomingText) {
    // The engine itself, as every connection is set up: no text fallback for double-quoted names.
    sqlite3_stmt* st = nullptr;
    EXPECT_NE(sqlite3_prepare_v2(db_, "SELECT \"NoSuchColumn\" FROM medicare.tbMedType", -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_finalize(st);
    // And through the translation: a bracketed or double-quoted misspelling is never its own name.
    exec("INSERT INTO medicare.tbMedType(Code, Name) VALUES (1, 'A')");
    for (const char* sql : {"Select [Nmae] from medicare..tbMedType", "Select \"Nmae\" from medicare..tbMedType",
                            "Select Code from medicare..tbMedType where [Nmae] = 'Nmae'"}) {
        bool refused = false;
        try {
            auto t = translate(sql);
            sqlite3_stmt* s = nullptr;
            refused = sqlite3_prepare_v2(db_, t->sql.c_str(), -1, &s, nullptr) != SQLITE_OK;
            sqlite3_finalize(s);
        } catch (const db::Error&) {
            refused = true;
        }
        EXPECT_TRUE(refused) << sql;
    }
}

TEST_F(ServerSemantics, DeepNestingIsRefusedWithTheStatement) {
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    const std::string deep[] = {
        "Select " + repeat("(", 10000) + "1" + repeat(")", 10000),
        "Select Code from medicare..tbMedType where " + repeat("not ", 10000) + "Code = 1",
        "Select " + repeat("case when 1 = 1 then ", 5000) + "1" + repeat(" end", 5000),
        "Select " + repeat("(select ", 5000) + "1" + repeat(")", 5000),
        "Select Code from medicare..tbMedType where Code = 0" + repeat(" or Code = 1", 20000),
        "Select 1" + repeat(" + 1", 20000),
        "Select " + repeat("- ", 10000) + "1",
        // IF blocks, which the recursive descent would otherwise follow out of stack
        semanticsNestedIf(15000, true),
        semanticsNestedIf(15000, false),
        semanticsElseIfChain(15000),
        semanticsNestedIf(db::tsql::kMaxNesting, true),
    };
    for (const auto& sql : deep) {
        try {
            translate(sql);
            ADD_FAILURE() << "translated: " << sql.substr(0, 80);
        } catch (const db::Error& e) {
            EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos) << e.what();
            EXPECT_EQ(e.Statement(), sql);
        }
    }
    // what the program sends stays well inside the limit
    EXPECT_EQ(scalar("Select 1" + repeat(" + 1", 60)), "61");
    EXPECT_EQ(scalar("Select " + repeat("(", 60) + "7" + repeat(")", 60)), "7");
}

// IF blocks nest as expressions do, each IF one level: one just inside the limit still runs.
TEST_P(ServerSemanticsOn, IfBlocksJustInsideTheNestingLimitRun) {
    // Each IF is one level; the SELECTs inside the innermost one take a few more of their own.
    exec("INSERT INTO medicare.tbMedType(Code, Name) VALUES (1, 'A')");
    EXPECT_EQ(scalar(semanticsNestedIf(db::tsql::kMaxNesting - 10, true)), "7");
    EXPECT_EQ(scalar(semanticsNestedIf(db::tsql::kMaxNesting - 10, false)), "7");
    EXPECT_EQ(scalar(semanticsElseIfChain(db::tsql::kMaxNesting - 10)), "1");
}

TEST_F(ServerSemantics, OversizedNumbersAreTheDatabaseLayersError) {
    for (const char* sql : {"Select top 99999999999999999999999 Code from medicare..tbMedType",
                            "Select convert(varchar(99999999999999999999), 'a')",
                            "Select cast(1 as decimal(10, 99999999999999999999))"}) {
        try {
            translate(sql);
            ADD_FAILURE() << "translated: " << sql;
        } catch (const db::Error& e) {
            EXPECT_EQ(e.Statement(), sql);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not a db::Error: " << e.what() << " for " << sql;
        }
    }
}

TEST_P(ServerSemanticsOn, TextFunctionsUnderTheCaseInsensitiveCollation) {
    struct Case {
        const char* expr;
        const char* value;
    } cases[] = {
        {"charindex('b', 'ABC')", "2"},
        {"charindex('ñ', 'PEÑA')", "3"},
        {"charindex('x', 'ABC')", "0"},
        {"charindex('', 'ABC')", "0"},
        {"charindex(NULL, 'ABC')", "NULL"},
        {"replace('Abc abc ABC', 'b', 'x')", "Axc axc AxC"},
        {"replace('PEÑA peña', 'ñ', 'N')", "PENA peNa"},
        {"replace('abc', '', 'x')", "abc"},
        {"replace('aaa', 'a', 'aa')", "aaaaaa"},
        {"replace(NULL, 'a', 'b')", "NULL"},
        {"convert(varchar, cast('03/05/2024 13:30' as datetime))", "Mar  5 2024  1:30PM"},
        {"cast(cast('12/25/2023' as datetime) as varchar(20))", "Dec 25 2023 12:00AM"},
        {"convert(varchar(10), cast('03/05/2024' as datetime), 101)", "03/05/2024"},
    };
    for (auto& c : cases)
        EXPECT_EQ(scalar(std::string("Select ") + c.expr), c.value) << c.expr;
}

// A start or length worked out from charindex(), len() or a whole-number column (bigint on the server) cuts
// the text on both backends.
TEST_P(ServerSemanticsOn, TextCutAtAPositionWorkedOutInTheStatement) {
    exec("INSERT INTO medicare.tbMedType(Code, Name) VALUES (1, 'DELA CRUZ, JUAN'), (2, 'SANTOS'), (3, 'PEÑA, ANA')");
    struct Case {
        const char* expr;
        std::vector<std::string> values; // ordered by Code
    } cases[] = {
        {"left(Name, charindex(',', Name + ',') - 1)", {"DELA CRUZ", "SANTOS", "PEÑA"}},
        {"substring(Name, charindex(',', Name) + 2, len(Name))", {"JUAN", "ANTOS", "ANA"}}, // none: from the 2nd
        {"substring(Name, 1, charindex(',', Name + ',') - 1)", {"DELA CRUZ", "SANTOS", "PEÑA"}},
        {"right(Name, len(Name) - charindex(',', Name) - 1)", {"JUAN", "ANTOS", "ANA"}},
        {"left(Name, Code)", {"D", "SA", "PEÑ"}},
        {"left(Name, Code * 1.9)", {"D", "SAN", "PEÑA,"}}, // 1.9, 3.8, 5.7 cut toward zero
    };
    for (const auto& c : cases) {
        std::vector<std::string> values;
        for (auto& r : run(std::string("Select ") + c.expr + " from medicare..tbMedType order by Code"))
            values.push_back(r[0]);
        EXPECT_EQ(values, c.values) << c.expr;
    }
}

// A function's argument worked out in the statement (a whole-number column, a sum, a parameter: bigint on the
// server) is taken where SQL Server takes it: round's places, a number where a text is expected, and round's
// third argument, which cuts instead of rounding.
TEST_P(ServerSemanticsOn, ArgumentsWorkedOutInTheStatementAreTakenAsSqlServerTakesThem) {
    exec("INSERT INTO medicare.tbMedType(Code, Name) VALUES (1, 'ab'), (2, 'cd'), (12, 'ef')");
    exec("INSERT INTO medicare.tbMedPayment(IDNum, Amount) VALUES ('1', 1234.5678), ('2', -1234.5678), ('12', 7)");
    struct Case {
        const char* expr;
        std::vector<std::string> values; // ordered by Code
    } cases[] = {
        {"round(Amount, Code)", {"1234.6", "-1234.57", "7"}},
        {"round(Amount, Code - 1)", {"1235", "-1234.6", "7"}},
        {"round(Code * 10 + 5, -1)", {"20", "30", "130"}},
        {"round(Code / 3, 0)", {"0", "0", "4"}},
        {"round(Amount, 2, 1)", {"1234.56", "-1234.56", "7"}},
        {"round(Amount, Code, Code - 1)", {"1234.6", "-1234.56", "7"}},
        {"round(Amount, 1, 0)", {"1234.6", "-1234.6", "7"}},
        {"len(Code)", {"1", "1", "2"}},
        {"len(Code * 100)", {"3", "3", "4"}},
        {"left(Code * 100, 2)", {"10", "20", "12"}},
        {"right(Code + 1000, 3)", {"001", "002", "012"}},
        {"substring(Code + 1000, 2, Code)", {"0", "00", "012"}},
        {"ltrim(Code)", {"1", "2", "12"}},
        {"rtrim(Code)", {"1", "2", "12"}},
        {"upper(Code)", {"1", "2", "12"}},
        {"charindex('2', Code)", {"0", "1", "2"}},
        {"charindex(Code, '0123456789')", {"2", "3", "2"}},
        {"charindex(Amount, 'x1234.57')", {"2", "0", "0"}},
        {"round(Code * 10 + 5, -1, 1)", {"10", "20", "120"}},
        {"round(Amount * -1, -2)", {"-1200", "1200", "0"}},
        {"replace(Code, '2', 'x')", {"1", "x", "1x"}},
        {"replace(Name, 'b', Code)", {"a1", "cd", "ef"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> values;
        try {
            for (auto& r : run(std::string("Select ") + c.expr +
                               " from medicare..tbMedType T join medicare..tbMedPayment P on P.IDNum = "
                               "convert(varchar, T.Code) order by Code"))
                values.push_back(r[0]);
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.expr << ": " << e.what();
            continue;
        }
        EXPECT_EQ(values, c.values) << c.expr;
    }
}

TEST_P(ServerSemanticsOn, AverageOfWholeNumbersIsWhole) {
    exec("INSERT INTO medicare.tbMedType(Code, Name) VALUES (1, 'A'), (2, 'B'), (4, 'C')");
    EXPECT_EQ(scalar("Select avg(Code) from medicare..tbMedType"), "2");
    exec("INSERT INTO medicare.tbMedType(Code, Name) VALUES (-20, 'D')");
    EXPECT_EQ(scalar("Select avg(Code) from medicare..tbMedType"), "-3"); // -13 / 4, cut toward zero
    exec("INSERT INTO medicare.tbMedPayment(IDNum, Amount) VALUES ('1', 1), ('1', 2)");
    EXPECT_EQ(scalar("Select avg(Amount) from medicare..tbMedPayment"), "1.5");
}

// The server's own: text joined with + (translated to a helper function) is written into the statement in
// place of the call, so that a list of names, four joins a row, is not a function call per join and row;
// and it keeps its meaning: trailing blanks kept, NULL with anything NULL.
using ServerOnly = OnBothBackends<ServerSemantics>;
INSTANTIATE_TEST_SUITE_P(Server, ServerOnly, ::testing::Values(Backend::Server), BackendName);

TEST_P(ServerOnly, TextJoinedWithPlusIsWrittenIntoTheStatementAndKeepsItsMeaning) {
    exec("INSERT INTO medicare.tbMedType(Code, Name) VALUES (1, 'DELA CRUZ'), (2, NULL)");
    const auto joined = translate("Select Name + ', ' + Name from medicare..tbMedType order by Code");
    ASSERT_NE(joined->sql.find("tsql_cat("), std::string::npos) << joined->sql;
    struct Case {
        std::string sql;
        std::vector<std::string> values;
    } cases[] = {
        {joined->sql, {"DELA CRUZ, DELA CRUZ", "NULL"}},
        // + whose operands' types the translation did not know
        {"SELECT tsql_add(CAST(\"name\" AS bpchar), ', ') FROM \"medicare\".\"tbmedtype\" ORDER BY \"code\"",
         {"DELA CRUZ, ", "NULL"}},
        // (of constants the server works the value out before the plan, written in or not)
        {"SELECT tsql_cat(CAST('A  ' AS bpchar), 'B') UNION ALL SELECT tsql_add(CAST('A  ' AS bpchar), ' ')",
         {"A  B", "A   "}},
        {"SELECT tsql_cat(NULL, 'B') UNION ALL SELECT tsql_add(CAST('A' AS bpchar), NULL)", {"NULL", "NULL"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> values;
        for (const auto& row : serverQuery(c.sql, nullptr))
            values.push_back(row.at(0));
        EXPECT_EQ(values, c.values) << c.sql;
        std::string plan;
        for (const auto& row : serverQuery("EXPLAIN (VERBOSE, COSTS OFF) " + c.sql, nullptr))
            plan += row.at(0) + "\n";
        EXPECT_EQ(plan.find("tsql_cat"), std::string::npos) << plan;
        EXPECT_EQ(plan.find("tsql_add"), std::string::npos) << plan;
    }
}

} // namespace

} // namespace tsqltest
