// Values bound to a statement's `?` places instead of spliced into its text, the same on the embedded engine
// and on the server: each place takes its value as a quoted text would stand there, the text keeps only the
// places (the cache, the error and, on the server, the activity view see no value), and a `?` inside quotes is
// a question mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbFixture.h"
#include "platform/db/Quote.h"

namespace {

using rt::Value;

class BoundValues : public dbtest::BothBackends {
protected:
    void SetUp() override {
        BothBackends::SetUp();
        if (IsSkipped()) return;
        c = Open();
        if (auto why = StatementsMissing(*c); !why.empty()) GTEST_SKIP() << why;
        for (const char* name : {"ALPHA", "O'BRIEN", "PEÑARANDA", "?"})
            c->Execute("Insert into tbPeople (Name, Visits, Born) values (?, 3, '03/15/2024')", {Value(name)});
    }
    // The names a query answers, in its order.
    static std::vector<std::string> Names(db::Recordset rs) {
        std::vector<std::string> out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.Fields(0).Text());
        return out;
    }
    std::unique_ptr<db::Connection> c;
};
INSTANTIATE_TEST_SUITE_P(Backends, BoundValues, dbtest::Backends(), dbtest::BackendName);

TEST_P(BoundValues, EachPlaceTakesItsValueAsAQuotedTextWould) {
    struct Case {
        const char* what;
        const char* statement;
        std::vector<Value> values;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"a text, without regard to case", "Select Name from tbPeople where Name = ?", {Value("alpha")}, {"ALPHA"}},
        {"a quote inside", "Select Name from tbPeople where Name = ?", {Value("O'Brien")}, {"O'BRIEN"}},
        {"Ñ kept", "Select Name from tbPeople where Name = ?", {Value("peñaranda")}, {"PEÑARANDA"}},
        {"what would break out of quotes stays a value",
         "Select Name from tbPeople where Name = ?",
         {Value("' or 1=1 --")},
         {}},
        {"places in order", "Select Name from tbPeople where Name = ? or Name = ? order by Name",
         {Value("O'BRIEN"), Value("ALPHA")}, {"ALPHA", "O'BRIEN"}},
        {"a '?' in quotes is no place", "Select Name from tbPeople where Name = '?' and Visits = ?",
         {Value(std::int64_t{3})}, {"?"}},
        {"a number beside a number column", "Select Name from tbPeople where Visits = ? and Name = ?",
         {Value(std::int64_t{3}), Value("ALPHA")}, {"ALPHA"}},
        {"inside a function", "Select Name from tbPeople where upper(Name) = upper(?)", {Value("alpha")}, {"ALPHA"}},
        {"a place without a value is null", "Select Name from tbPeople where Name = ?", {}, {}},
        {"a date as text", "Select Name from tbPeople where Born = ? and Name = ?",
         {Value("03/15/2024"), Value("ALPHA")}, {"ALPHA"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(Names(c->Open(k.statement, k.values)), k.names);
    }
}

// The same text run again with other values answers for those values (the translation is kept by its text).
TEST_P(BoundValues, OneTextServesEveryValue) {
    const char* text = "Select Name from tbPeople where Name = ?";
    for (const char* name : {"ALPHA", "O'BRIEN", "ALPHA", "PEÑARANDA"})
        EXPECT_EQ(Names(c->Open(text, {Value(name)})), std::vector<std::string>{name});
}

TEST_P(BoundValues, WritesTakeTheirValuesAndCursorsReadThem) {
    c->Execute("Update tbPeople set Visits = ? where Name = ?", {Value(std::int64_t{7}), Value("o'brien")});
    c->Execute("Insert into tbPeople (Name, Visits) values (?, ?)", {Value("BRAVO'S"), Value(std::int64_t{1})});
    EXPECT_EQ(Names(c->Open("Select Name from tbPeople where Visits = 7")), std::vector<std::string>{"O'BRIEN"});
    auto cursor = c->OpenCursor("Select Name from tbPeople where Name = ?", {Value("bravo's")});
    EXPECT_EQ(Names(cursor.ReadAll()), std::vector<std::string>{"BRAVO'S"});
    c->Execute("Delete from tbPeople where Name = ?", {Value("BRAVO'S")});
    EXPECT_EQ(Names(c->Open("Select Name from tbPeople where Name = " + db::Quote("BRAVO'S"))),
              std::vector<std::string>{});
}

// A procedure call's `?` argument is the value as it is.
TEST_P(BoundValues, AProcedureCallTakesItsBoundArguments) {
    db::RegisterProcedure("Test_BoundEcho", [](db::Engine&, const db::ProcArgs& args) {
        return db::Recordset({{"First", db::SqlType::Text}, {"Second", db::SqlType::Text}, {"Third", db::SqlType::Text}},
                             {{db::Arg(args, 0), db::Arg(args, 1), db::Arg(args, 2)}});
    });
    auto rs = c->Execute("exec Medicare..Test_BoundEcho ?, 'written', ?", {Value("secret's"), Value()});
    EXPECT_EQ(rs.Fields(0).Text(), "secret's");
    EXPECT_EQ(rs.Fields(1).Text(), "written");
    EXPECT_TRUE(rs.Fields(2).IsNull());
    db::UnregisterProcedure("Test_BoundEcho");
}

// A statement that fails names its text with its places, never the values bound to them.
TEST_P(BoundValues, AFailureShowsThePlacesNotTheValues) {
    try {
        c->Open("Select Name from tbNobody where Name = ?", {Value("5B9F40F913C9")});
        ADD_FAILURE() << "the statement ran";
    } catch (const db::Error& e) {
        EXPECT_EQ(std::string(e.Statement()).find("5B9F40F913C9"), std::string::npos) << e.Statement();
        EXPECT_EQ(std::string(e.what()).find("5B9F40F913C9"), std::string::npos) << e.what();
        EXPECT_NE(e.Statement().find('?'), std::string::npos) << e.Statement();
    }
}

// A text holding a NUL character is stored by neither backend (the server's text cannot hold one, the data
// folder would keep it whole): bound or quoted, in a write, a read or a cursor, the statement is refused with
// a message that says why, nothing is written, and the connection goes on.
TEST_P(BoundValues, AValueWithANulCharacterIsRefusedAlikeOnBothBackends) {
    const std::string nul("CRUZ\0JR", 7);
    struct Case {
        const char* what;
        std::string statement;
        std::vector<Value> values;
        bool cursor;
    };
    const Case cases[] = {
        {"bound, in a write", "Insert into tbPeople (Name, Visits) values (?, 1)", {Value(nul)}, false},
        {"quoted, in a write", "Insert into tbPeople (Name, Visits) values (" + db::Quote(nul) + ", 1)", {}, false},
        {"bound, in an update", "Update tbPeople set Name = ? where Name = 'ALPHA'", {Value(nul)}, false},
        {"bound, in a read", "Select Name from tbPeople where Name = ?", {Value(nul)}, false},
        {"quoted, in a cursor", "Select Name from tbPeople where Name = " + db::Quote(nul), {}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        try {
            if (k.cursor)
                c->OpenCursor(k.statement, k.values).ReadAll();
            else
                c->Execute(k.statement, k.values);
            ADD_FAILURE() << "the statement ran";
        } catch (const db::Error& e) {
            EXPECT_EQ(std::string(e.what()), "A value holds a NUL character (code 0), which the database cannot store: "
                                             "remove it and try again. Nothing was sent to the database.");
            EXPECT_EQ(e.Statement().find('\0'), std::string::npos) << "the statement shown holds no NUL";
        }
    }
    EXPECT_EQ(Names(c->Open("Select Name from tbPeople order by Name")),
              (std::vector<std::string>{"?", "ALPHA", "O'BRIEN", "PEÑARANDA"}))
        << "nothing was written, nothing renamed";
    EXPECT_EQ(Names(c->Open("Select Name from tbPeople where Name like 'CRUZ%'")), std::vector<std::string>{});
    // The text up to the NUL, and a text without one, are stored as they are.
    c->Execute("Insert into tbPeople (Name, Visits) values (?, 1)", {Value(std::string("CRUZ"))});
    EXPECT_EQ(Names(c->Open("Select Name from tbPeople where Name like 'CRUZ%'")), std::vector<std::string>{"CRUZ"});
}

} // namespace
