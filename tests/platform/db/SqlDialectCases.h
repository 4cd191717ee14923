/*
 * Builds small SQL queries through the methods of a SqlDialect and pairs each with the value it
 * must return. A test takes the list from Cases, calls each query with its engine's dialect, runs
 * the text, and gives the first field and the expected value to Same. At writes the date literals,
 * and Truth turns a condition into a number so that it compares alike on either engine. Some cases
 * name tables such as main.tbMedListed, so the schema must be laid down first, and those that
 * count rows expect empty tables.
 */
#pragma once
// The dialect's spellings as queries of one row and one value, with the answer the embedded engine gives:
// run on each backend, a spelling that answers otherwise on one of them is a procedure that answers
// otherwise there.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/SqlDialect.h"
#include "platform/runtime/Value.h"

namespace dialectcases {

// The query only builds text and runs nothing. An expected Value() stands for SQL NULL.
struct Case {
    const char* name;
    // The dialect comes in at the call, so one list serves every backend.
    std::function<std::string(const db::SqlDialect&)> query;
    rt::Value expected;
};

// A date-time as each engine keeps one: the embedded engine as its ISO text, the server as a timestamp.
inline std::string At(const db::SqlDialect& d, const char* iso) {
    // Either branch opens the quote that the last line closes, giving TIMESTAMP '2024-03-05
    // 08:00:00' on PostgreSQL and the bare quoted text elsewhere. The keyword gives PostgreSQL a
    // typed value to work on. The text goes in unescaped, so it must hold no quote.
    return (d.kind() == db::SqlDialect::Kind::PostgreSql ? std::string("TIMESTAMP '") : std::string("'")) +
           iso + "'";
}

// A truth as the number 1 or 0.
inline std::string Truth(const std::string& condition) {
    // A condition that is NULL falls to ELSE and counts as 0. The CASE also hides that PostgreSQL
    // answers a comparison with a boolean and SQLite with an integer.
    return "SELECT CASE WHEN " + condition + " THEN 1 ELSE 0 END";
}

// The expected value decides how the two are compared: as null, as text or as a number.
inline bool Same(const rt::Value& got, const rt::Value& expected) {
    // Null matches only null, and is settled first so that the conversions below never meet one.
    if (expected.IsNull() || got.IsNull()) return expected.IsNull() && got.IsNull();
    // Text must be answered with text and match exactly, case and blanks included: "  7" is not
    // "7".
    if (expected.AsText()) return got.AsText() && *got.AsText() == *expected.AsText();
    // Numbers compare as doubles, so an integer 2 equals 2.0, and the tolerance absorbs the
    // rounding of values such as 1234.57.
    return std::fabs(got.ToDouble() - expected.ToDouble()) < 1e-9;
}

// Each call builds the list anew, and the lambdas that need the JSON text hold their own copy, so
// the list can outlive the call.
inline std::vector<Case> Cases() {
    using D = const db::SqlDialect&;
    using rt::Value;
    // Already quoted as an SQL literal: two rows, each of a text and a number.
    const std::string json = "'[[\"a\", 1.5], [\"b\", 2]]'";
    // Null is not treated alike throughout: DateText, ClockText and LeadingInteger pass it on,
    // while Fixed2 gives 0.00 and PadLeft gives blanks. LeadingInteger skips leading blanks and
    // stops at the first character that is no digit, so ' 12ab' gives 12, and a text without a
    // number gives 0. PadRight cuts a text that is too long, but PadLeft keeps it whole. The digit
    // check works by negation: '*[^0-9]*' matches a text with some other character in it, so its
    // opposite means digits only. TableExists finds a name in any case, but only in the database
    // asked for.
    return {
        {"DateText", [](D d) { return "SELECT " + d.DateText(At(d, "2024-03-05 08:00:00")); },
         Value("03/05/2024")},
        {"DateText of null", [](D d) { return "SELECT " + d.DateText("CAST(NULL AS TIMESTAMP)"); }, Value()},
        {"Year", [](D d) { return "SELECT " + d.Year(At(d, "2024-03-05 08:00:00")); },
         Value(std::int64_t{2024})},
        {"MonthDay", [](D d) { return "SELECT " + d.MonthDay(At(d, "2024-03-05 08:00:00")); },
         Value("03-05")},
        {"ClockText after midnight",
         [](D d) { return "SELECT " + d.ClockText(At(d, "2024-03-05 00:05:00")); }, Value("12:05 AM")},
        {"ClockText afternoon", [](D d) { return "SELECT " + d.ClockText(At(d, "2024-03-05 13:30:00")); },
         Value("01:30 PM")},
        {"ClockText noon", [](D d) { return "SELECT " + d.ClockText(At(d, "2024-03-05 12:00:00")); },
         Value("12:00 PM")},
        {"ClockText of null", [](D d) { return "SELECT " + d.ClockText("CAST(NULL AS TIMESTAMP)"); },
         Value()},
        {"Day",
         [](D d) {
             // Two times of one day are compared with each other, so the case does not depend on
             // the type Day returns.
             return Truth(d.Day(At(d, "2024-03-05 08:00:00")) + " = " + d.Day(At(d, "2024-03-05 23:59:00")));
         },
         Value(std::int64_t{1})},
        {"DayText",
         [](D d) {
             // A date-time and a date held as plain text must come to the same DayText, or the two
             // could not be compared.
             return Truth(d.DayText(At(d, "2024-03-05 08:00:00")) + " = " + d.DayText("'2024-03-05'"));
         },
         Value(std::int64_t{1})},
        {"SameDay",
         [](D d) { return Truth(d.SameDay(At(d, "2024-03-05 00:00:00"), At(d, "2024-03-05 23:00:00"))); },
         Value(std::int64_t{1})},
        {"NextDay",
         [](D d) {
             // 2024 is a leap year, so the day after 29 February is 1 March, and 23:00 on the 29th
             // still lies before it.
             return Truth(At(d, "2024-02-29 23:00:00") + " < " + d.NextDay(At(d, "2024-02-29 00:00:00")));
         },
         Value(std::int64_t{1})},
        {"NextDay ends the day",
         [](D d) {
             // The bound is exclusive: midnight of 1 March is not below the NextDay of 29
             // February, so a range closed with < leaves it out.
             return Truth(At(d, "2024-03-01 00:00:00") + " < " + d.NextDay(At(d, "2024-02-29 00:00:00")));
         },
         Value(std::int64_t{0})},
        {"WholeDays",
         [](D d) {
             // Counts calendar days and ignores the clock: these times are 26 hours apart but two
             // dates apart, so the answer is 2. Days, in the next case, keeps the fraction: 36
             // hours give 1.5.
             return "SELECT " + d.WholeDays(At(d, "2024-02-28 23:00:00"), At(d, "2024-03-01 01:00:00"));
         },
         Value(std::int64_t{2})},
        {"Days",
         [](D d) { return "SELECT " + d.Days(At(d, "2024-03-01 00:00:00"), At(d, "2024-03-02 12:00:00")); },
         Value(1.5)},
        {"Now is today", [](D d) { return Truth(d.WholeDays(d.LocalToday(), d.Now()) + " = 0"); },
         Value(std::int64_t{1})},
        {"LocalNow to the second", [](D d) { return Truth(d.LocalNowMillis() + " >= " + d.LocalNow()); },
         Value(std::int64_t{1})},
        {"Fixed2", [](D d) { return "SELECT " + d.Fixed2("1500"); }, Value("1500.00")},
        {"Fixed2 negative", [](D d) { return "SELECT " + d.Fixed2("-0.5"); }, Value("-0.50")},
        {"Fixed2 of null", [](D d) { return "SELECT " + d.Fixed2("NULL"); }, Value("0.00")},
        {"Round", [](D d) { return "SELECT " + d.Round("1234.5678", 2); }, Value(1234.57)},
        {"Greatest", [](D d) { return "SELECT " + d.Greatest("0", "-3"); }, Value(std::int64_t{0})},
        {"LeadingInteger", [](D d) { return "SELECT " + d.LeadingInteger("' 12ab'"); },
         Value(std::int64_t{12})},
        {"LeadingInteger signed", [](D d) { return "SELECT " + d.LeadingInteger("'-7'"); },
         Value(std::int64_t{-7})},
        {"LeadingInteger of no number", [](D d) { return "SELECT " + d.LeadingInteger("'x'"); },
         Value(std::int64_t{0})},
        // A column's text under the database's collation, as the procedures read MemberType.
        {"LeadingInteger of collated text",
         [](D d) { return "SELECT " + d.LeadingInteger("('7 ' " + d.CaseInsensitive() + ")"); },
         Value(std::int64_t{7})},
        {"LeadingInteger of null", [](D d) { return "SELECT " + d.LeadingInteger("CAST(NULL AS TEXT)"); },
         Value()},
        {"CaseInsensitive", [](D d) { return Truth("'peña'" + d.CaseInsensitive() + " = 'PEÑA'"); },
         Value(std::int64_t{1})},
        {"Like without case", [](D d) { return Truth(d.Like("'Peña'", "'PEÑ%'")); }, Value(std::int64_t{1})},
        {"Like ignores trailing blanks", [](D d) { return Truth(d.Like("'ABC  '", "'%C'")); },
         Value(std::int64_t{1})},
        {"Not like", [](D d) { return Truth(d.Like("'ABC'", "'X%'", true)); }, Value(std::int64_t{1})},
        {"Like with an escape", [](D d) { return Truth(d.Like("'A_B'", "'A\\_B'", false, "'\\'")); },
         Value(std::int64_t{1})},
        {"Like escaped wildcard", [](D d) { return Truth(d.Like("'AXB'", "'A\\_B'", false, "'\\'")); },
         Value(std::int64_t{0})},
        {"Replace keeps case", [](D d) { return "SELECT " + d.Replace("'aAa'", "'a'", "'b'"); }, Value("bAb")},
        {"Replace in a case-insensitive text",
         [](D d) { return "SELECT " + d.Replace("'O''BRIEN'" + d.CaseInsensitive(), "''''", "' '"); },
         Value("O BRIEN")},
        {"Ordered join",
         [](D d) {
             // One row meets two and only the pair with a = 1 fits, so a count of 1 shows that the
             // ON condition holds; without it the count would be 2.
             return "SELECT count(*) FROM (SELECT 1 AS a) X " + d.OrderedJoin() +
                    " (SELECT 1 AS a UNION ALL SELECT 2) Y ON Y.a = X.a";
         },
         Value(std::int64_t{1})},
        {"Glob all digits", [](D d) { return Truth(d.Glob("'12345'", "*[^0-9]*", true)); },
         Value(std::int64_t{1})},
        {"Glob not all digits", [](D d) { return Truth(d.Glob("'123B'", "*[^0-9]*")); },
         Value(std::int64_t{1})},
        {"Glob ends with", [](D d) { return Truth(d.Glob("'123B'", "*B")); }, Value(std::int64_t{1})},
        {"Glob keeps case", [](D d) { return Truth(d.Glob("'123b'", "*B")); }, Value(std::int64_t{0})},
        {"Position", [](D d) { return "SELECT " + d.Position("'AB_C'", "'_'"); }, Value(std::int64_t{3})},
        {"Position absent", [](D d) { return "SELECT " + d.Position("'ABC'", "'_'"); },
         Value(std::int64_t{0})},
        // A column's text under the database's collation, as the procedures read it.
        {"Position in a case-insensitive text",
         [](D d) { return "SELECT " + d.Position("('AB_C'" + d.CaseInsensitive() + ")", "'_'"); },
         Value(std::int64_t{3})},
        {"Chr", [](D d) { return "SELECT " + d.Chr(65); }, Value("A")},
        {"PadRight", [](D d) { return "SELECT " + d.PadRight("'AB'", 5); }, Value("AB   ")},
        {"PadRight cuts", [](D d) { return "SELECT " + d.PadRight("'ABCDEFG'", 3); }, Value("ABC")},
        {"PadLeft", [](D d) { return "SELECT " + d.PadLeft("'7'", 3); }, Value("  7")},
        {"PadLeft keeps a longer text", [](D d) { return "SELECT " + d.PadLeft("'12345'", 3); },
         Value("12345")},
        {"PadLeft of null", [](D d) { return "SELECT " + d.PadLeft("NULL", 2); }, Value("  ")},
        {"JsonItem number",
         [json](D d) {
             // Items count from 0, so item 1 is the number in each row: 1.5 + 2 = 3.5. The cast
             // makes the item a number before it is summed.
             return "SELECT sum(CAST(" + d.JsonItem("J", 1) + " AS FLOAT)) FROM " + d.JsonRows(json, "J");
         },
         Value(3.5)},
        {"JsonItem text",
         [json](D d) {
             // Rows count from 0 as well, so row 1 is the second and its item 0 is "b".
             return "SELECT " + d.JsonItem("J", 0) + " FROM " + d.JsonRows(json, "J") + " WHERE " +
                    d.JsonRowNumber("J") + " = 1";
         },
         Value("b")},
        {"TableExists",
         [](D d) { return "SELECT count(*) FROM (" + d.TableExists("'TBMEDPATIENT'") + ") T"; },
         Value(std::int64_t{1})},
        {"TableExists of no table",
         [](D d) { return "SELECT count(*) FROM (" + d.TableExists("'tbNone'") + ") T"; },
         Value(std::int64_t{0})},
        {"TableExists in another database",
         [](D d) { return "SELECT count(*) FROM (" + d.TableExists("patient_data", "'TBMASTER'") + ") T"; },
         Value(std::int64_t{1})},
        {"TableExists in another database, of Medicare's table",
         [](D d) { return "SELECT count(*) FROM (" + d.TableExists("patient_data", "'tbMedPatient'") + ") T"; },
         Value(std::int64_t{0})},
        {"ColumnExists", [](D d) { return Truth(d.ColumnExists("tbMedListed", "TagDate")); },
         Value(std::int64_t{1})},
        {"IndexHint",
         [](D d) {
             // SQLite refuses a query whose INDEXED BY names an index that does not exist, so
             // there this case also checks that the schema makes the index. The count is 0 because
             // the table is empty.
             return "SELECT count(*) FROM main.tbMedListed K" + d.IndexHint("ix_tbMedListed_Order") +
                    " WHERE K.List = 3";
         },
         Value(std::int64_t{0})},
        {"RowId", [](D d) { return "SELECT count(" + d.RowId("P") + ") FROM main.tbMedPatient P"; },
         Value(std::int64_t{0})},
    };
}

} // namespace dialectcases
