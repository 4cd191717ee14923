#include <gtest/gtest.h>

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
    for (const auto& c : cases) {
        EXPECT_EQ(db::Quote(c.text), c.quoted) << c.text;
        std::string inner(c.quoted);
        EXPECT_EQ(db::QuoteInner(c.text), inner.substr(1, inner.size() - 2)) << c.text;
    }
}

// The quoted text survives a real insert and a lookup by the same text.
TEST(Quote, NamesRoundTripThroughTheDatabase) {
    auto c = dbtest::SmallConnection();
    for (std::string name : {"O'Brien", "D'ANGELO'S", "PEÑARANDA", "'", "x'; DELETE FROM tbPeople; --"}) {
        c->Execute("INSERT INTO tbPeople (Name) VALUES (" + db::Quote(name) + ")");
        auto rs = c->Open("SELECT Name FROM tbPeople WHERE Name = '" + db::QuoteInner(name) + "'");
        ASSERT_EQ(rs.RecordCount(), 1) << name;
        EXPECT_EQ(rs.Fields("Name").Text(), name);
    }
    EXPECT_EQ(c->Open("SELECT Name FROM tbPeople").RecordCount(), 5);
}

} // namespace
