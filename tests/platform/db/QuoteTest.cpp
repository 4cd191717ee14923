#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DbFixture.h"
#include "platform/db/Quote.h"

namespace {

struct QuoteCase {
    const char* text;
    const char* quoted;
};

TEST(Quote, DoublesEverySingleQuote) {
    const QuoteCase cases[] = {
        {"", "''"},       {"ABC", "'ABC'"},       {"O'Brien", "'O''Brien'"},    {"'", "''''"},
        {"''", "''''''"}, {"a'b'c", "'a''b''c'"}, {"PEÑARANDA", "'PEÑARANDA'"}, {"x\"y", "'x\"y'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::Quote(c.text), c.quoted) << c.text;
}

// The quoted text survives a real insert and a lookup by the same text.
TEST(Quote, NamesRoundTripThroughTheDatabase) {
    auto c = dbtest::SmallConnection();
    for (std::string name : {"O'Brien", "D'ANGELO'S", "PEÑARANDA", "'", "x'; DELETE FROM tbPeople; --"}) {
        c->Execute("INSERT INTO tbPeople (Name) VALUES (" + db::Quote(name) + ")");
        auto rs = c->Open("SELECT Name FROM tbPeople WHERE Name = " + db::Quote(name));
        ASSERT_EQ(rs.RecordCount(), 1) << name;
        EXPECT_EQ(rs.Fields("Name").Text(), name);
    }
    EXPECT_EQ(c->Open("SELECT Name FROM tbPeople").RecordCount(), 5);
}

// A search text's own LIKE characters stand for themselves: "starts with" matches exactly the names that
// start with the text, whatever it holds.
TEST(LikeEscape, SearchTextsMatchOnlyThemselves) {
    EXPECT_EQ(db::LikeEscape("50%_[A]"), "50[%][_][[]A]");
    EXPECT_EQ(db::LikeEscape("O'B"), "O'B"); // quoting is Quote's
    auto c = dbtest::SmallConnection();
    for (const char* name :
         {"100% COTTON", "100 PESOS", "A_B", "AXB", "[X] LTD", "X LTD", "O'BRIEN", "OXBRIEN"})
        c->Execute(std::string("INSERT INTO tbPeople (Name) VALUES (") + db::Quote(name) + ")");
    struct Case {
        const char* search;
        std::set<std::string> names;
    } cases[] = {
        {"%", {}},
        {"100%", {"100% COTTON"}},
        {"_", {}},
        {"A_", {"A_B"}},
        {"[", {"[X] LTD"}},
        {"[X]", {"[X] LTD"}},
        {"O'", {"O'BRIEN"}},
        {"", {"100% COTTON", "100 PESOS", "A_B", "AXB", "[X] LTD", "X LTD", "O'BRIEN", "OXBRIEN"}},
    };
    for (const auto& k : cases) {
        auto rs =
            c->Open("SELECT Name FROM tbPeople WHERE Name LIKE " + db::Quote(db::LikeEscape(k.search) + "%"));
        std::set<std::string> names;
        for (; !rs.IsEOF(); rs.MoveNext())
            names.insert(rs.Fields("Name").Text());
        EXPECT_EQ(names, k.names) << k.search;
    }
}

} // namespace
