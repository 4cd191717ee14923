/*
 * Checks the text that statements are built from: quoted strings, dates, plain numbers and escaped
 * LIKE patterns. Some cases compare that text alone; the others splice it into INSERT and SELECT
 * statements on tbPeople and read the rows back. Each database test opens its own connection and
 * relies on tbPeople holding no rows at the start, since it compares exact counts or whole sets of
 * names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DbFixture.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"

namespace {

struct QuoteCase {
    const char* text;
    const char* quoted;
};

TEST(Quote, DoublesEverySingleQuote) {
    // Inner quotes are doubled and then one pair goes around the whole, so a lone ' becomes four.
    // Double quotes and non-ASCII letters pass unchanged, and empty text still gives a complete
    // literal.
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
    // The last name would close its literal early and turn the rest into a DELETE statement if its
    // quote were not doubled.
    for (std::string name : {"O'Brien", "D'ANGELO'S", "PEÑARANDA", "'", "x'; DELETE FROM tbPeople; --"}) {
        c->Execute("INSERT INTO tbPeople (Name) VALUES (" + db::Quote(name) + ")");
        auto rs = c->Open("SELECT Name FROM tbPeople WHERE Name = " + db::Quote(name));
        ASSERT_EQ(rs.RecordCount(), 1) << name;
        EXPECT_EQ(rs.Fields("Name").Text(), name);
    }
    // Five names, five rows: the DELETE text was stored as a name and removed nothing.
    EXPECT_EQ(c->Open("SELECT Name FROM tbPeople").RecordCount(), 5);
}

// Dates and numbers as every statement carries them: a date without its time of day, the empty date as
// '01/01/1900'; numbers in plain decimals with no trailing zeros and no grouping ("1.5", never "1.500000").
TEST(Splice, WritesDatesAndNumbersAsStatementsCarryThem) {
    const rt::DateTime afternoon = rt::DateTime::FromParts(2024, 3, 5, 14, 7, 9);
    // Money counts ten-thousandths, so -2500 units is written -0.25. The sum 0.1 + 0.2 is slightly
    // more than 0.3 as a double, so that case needs rounding, not every digit.
    const struct {
        std::string written;
        const char* expected;
    } cases[] = {
        {db::QuoteDate(rt::DateTime::EmptyDate()), "'01/01/1900'"},
        {db::QuoteDate(rt::DateTime::FromParts(2024, 12, 31)), "'12/31/2024'"},
        {db::QuoteDate(afternoon), "'03/05/2024'"},
        {db::QuoteDateTime(afternoon), "'03/05/2024 14:07:09'"},
        {db::QuoteDateTime(rt::DateTime::FromParts(2024, 3, 5)), "'03/05/2024 00:00:00'"},
        {rt::PlainNumber(1.5), "1.5"},
        {rt::PlainNumber(1.0), "1"},
        {rt::PlainNumber(1500.0), "1500"},
        {rt::PlainNumber(-0.25), "-0.25"},
        {rt::PlainNumber(0.1 + 0.2), "0.3"},
        {rt::PlainNumber(123456789012.34), "123456789012.34"},
        {rt::PlainNumber(rt::Money::FromUnits(98765432105500)), "9876543210.55"},
        {rt::PlainNumber(rt::Money::FromUnits(-2500)), "-0.25"},
        {rt::PlainNumber(2), "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written, c.expected);
}

// What the writers put in a statement comes back from the database as the same date and the same number.
TEST(Splice, DatesAndNumbersRoundTripThroughTheDatabase) {
    auto c = dbtest::SmallConnection();
    const struct {
        const char* name;
        rt::DateTime born;
        double score;
        rt::Money balance;
    } rows[] = {
        {"EMPTY", rt::DateTime::EmptyDate(), 0, rt::Money()},
        {"HALF", rt::DateTime::FromParts(2024, 3, 5, 14, 7, 9), 1.5, rt::Money::FromUnits(15000000)},
        {"NEGATIVE", rt::DateTime::FromParts(1999, 12, 31), -0.25, rt::Money::FromUnits(-2500)},
        {"LARGE", rt::DateTime::FromParts(2000, 2, 29), 123456789012.34,
         rt::Money::FromUnits(98765432105500)},
    };
    for (const auto& r : rows)
        c->Execute(std::string("INSERT INTO tbPeople (Name, Born, Score, Balance) VALUES (") +
                   db::Quote(r.name) + ", " + db::QuoteDate(r.born) + ", " + rt::PlainNumber(r.score) + ", " +
                   rt::PlainNumber(r.balance) + ")");
    for (const auto& r : rows) {
        // Born and Score are searched with the same text that was inserted, and no two rows share
        // the pair, so exactly one row must match.
        auto rs = c->Open("SELECT Born, Score, Balance FROM tbPeople WHERE Born = " + db::QuoteDate(r.born) +
                          " AND Score = " + rt::PlainNumber(r.score));
        ASSERT_EQ(rs.RecordCount(), 1) << r.name;
        // QuoteDate wrote no time, so HALF, born at 14:07:09, comes back as the bare date.
        EXPECT_EQ(rs.Fields("Born").ToDate(), r.born.DatePart()) << r.name;
        EXPECT_EQ(rs.Fields("Score").ToDouble(), r.score) << r.name;
        EXPECT_EQ(rs.Fields("Balance").ToMoney(), r.balance) << r.name;
    }
}

// A search text's own LIKE characters stand for themselves: "starts with" matches exactly the names that
// start with the text, whatever it holds.
TEST(LikeEscape, SearchTextsMatchOnlyThemselves) {
    // Each %, _ and [ is wrapped in brackets of its own; the ] stays as it is.
    EXPECT_EQ(db::LikeEscape("50%_[A]"), "50[%][_][[]A]");
    EXPECT_EQ(db::LikeEscape("O'B"), "O'B"); // quoting is Quote's
    auto c = dbtest::SmallConnection();
    // Near twins expose a missed escape: a bare A_ would also find AXB, and a bare [X] would find
    // X LTD.
    for (const char* name :
         {"100% COTTON", "100 PESOS", "A_B", "AXB", "[X] LTD", "X LTD", "O'BRIEN", "OXBRIEN"})
        c->Execute(std::string("INSERT INTO tbPeople (Name) VALUES (") + db::Quote(name) + ")");
    struct Case {
        const char* search;
        // A set, because the query has no ORDER BY.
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
        // The order matters: escape the search text, add the one % meant as a wildcard, then quote
        // the whole. A_ becomes 'A[_]%', and an empty search becomes '%', which finds all eight
        // names.
        auto rs =
            c->Open("SELECT Name FROM tbPeople WHERE Name LIKE " + db::Quote(db::LikeEscape(k.search) + "%"));
        std::set<std::string> names;
        for (; !rs.IsEOF(); rs.MoveNext())
            names.insert(rs.Fields("Name").Text());
        EXPECT_EQ(names, k.names) << k.search;
    }
}

} // namespace
