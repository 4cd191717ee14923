#pragma once
// The few places where the routines' SQL differs between the embedded engine (SQLite) and a database server
// (PostgreSQL). The routines write their statements in the subset both accept (coalesce, CAST to INTEGER,
// FLOAT, TEXT or NUMERIC, "quoted" aliases, IS NOT DISTINCT FROM, INSERT ... ON CONFLICT, LIMIT ... OFFSET,
// CASE for a truth value used as a number) and ask the engine's dialect (Engine::dialect()) for the rest:
// each method answers an SQL expression or clause for the operands given as SQL. The embedded engine's
// answers are the texts the routines always ran there.
#include <string>
#include <string_view>
#include <vector>

namespace db {

class SqlDialect {
public:
    enum class Kind { Sqlite, PostgreSql };
    static const SqlDialect& Sqlite();
    static const SqlDialect& PostgreSql();
    Kind kind() const { return kind_; }

    // --- dates ---
    // A date as 'MM/dd/yyyy' text; null stays null.
    std::string DateText(std::string_view date) const;
    // The year of a date, an integer.
    std::string Year(std::string_view date) const;
    // 'MM-dd' of a date: compared as text, it orders the days of a year (birthdays).
    std::string MonthDay(std::string_view date) const;
    // The time of day of a date as 'hh:mm AM'; null stays null.
    std::string ClockText(std::string_view date) const;
    // A date parameter (or expression) read as a date where the server cannot tell its type from its place
    // (a parameter only tested for null, or standing both as a date and as a day).
    std::string DateValue(std::string_view date) const;
    // The calendar day of a date, comparable with another's.
    std::string Day(std::string_view date) const;
    // The day after a date (midnight that ends its day when the date has no time).
    std::string NextDay(std::string_view date) const;
    // Whole calendar days from the day of `from` to the day of `to` (their times left out), an integer.
    std::string WholeDays(std::string_view from, std::string_view to) const;
    // Days from `from` to `to`, times counted (a fraction of a day), a number.
    std::string Days(std::string_view from, std::string_view to) const;
    // The calendar day of a date as it is stored (the embedded engine's 'yyyy-MM-dd' start of its text),
    // comparable with another's.
    std::string DayText(std::string_view date) const;
    // Whether two dates fall on the same calendar day.
    std::string SameDay(std::string_view a, std::string_view b) const;
    // The program's clock (what the windows' getdate() reads).
    std::string Now() const;
    // The database's local clock, to the second, to the millisecond, and its day.
    std::string LocalNow() const;
    std::string LocalNowMillis() const;
    std::string LocalToday() const;
    // The start of the day `days` before the database's local today, comparable with a stored date as it
    // is (so that the column's index serves a range of days).
    std::string DaysBeforeToday(int days) const;

    // --- numbers ---
    // A number as text with two decimals ("1500.00", "-0.50"), no grouping.
    std::string Fixed2(std::string_view number) const;
    // A number rounded to `places` decimals, a float.
    std::string Round(std::string_view number, int places) const;
    // The greater of two values that are not null.
    std::string Greatest(std::string_view a, std::string_view b) const;
    // The whole number a text starts with, as the embedded engine reads one: leading blanks and a sign
    // allowed, 0 when it starts with no digit; null stays null.
    std::string LeadingInteger(std::string_view text) const;
    // A whole number column that the embedded engine may hold empty text in (a window wrote ''): 0 for
    // empty text or null, else its whole part. A server's column holds numbers only.
    std::string WholeOrZero(std::string_view column) const;

    // --- text ---
    // The text's case-insensitive comparison (trailing blanks ignored, Ñ after N): appended to a column or
    // an operand, " COLLATE ...".
    std::string CaseInsensitive() const;
    // `value LIKE pattern` with the dialect's matching (case-insensitive, trailing blanks of the value
    // ignored); `negated` for NOT LIKE; `escape` the escape character's SQL literal, when the pattern has
    // one.
    std::string Like(std::string_view value, std::string_view pattern, bool negated = false,
                     std::string_view escape = {}) const;
    // Every `find` in `text` replaced by `with`, matched case-sensitively (the server's case-insensitive
    // comparison finds no substrings: the text is searched byte for byte there).
    std::string Replace(std::string_view text, std::string_view find, std::string_view with) const;
    // Case-sensitive wildcard match of a value against a constant pattern written as a file-name pattern
    // (* any run, ? one character, [0-9] and [^0-9] classes); `negated` for the opposite.
    std::string Glob(std::string_view value, std::string_view pattern, bool negated = false) const;
    // The 1-based place of `needle` in `text`, 0 when it is not there.
    std::string Position(std::string_view text, std::string_view needle) const;
    // A text compared byte for byte (letters case by case), whatever collation its column has.
    std::string ExactText(std::string_view text) const;
    // The character of a code point.
    std::string Chr(int code) const;
    // A text padded with blanks on the right to exactly `width` characters (cut when longer); null as ''.
    std::string PadRight(std::string_view text, int width) const;
    // A text padded with blanks on the left to at least `width` characters; null as ''.
    std::string PadLeft(std::string_view text, int width) const;

    // --- a JSON array of arrays read as rows (many lines sent as one parameter) ---
    // The FROM item over the array `json` (an SQL text) under `alias`.
    std::string JsonRows(std::string_view json, std::string_view alias) const;
    // The row's place in the array, from 0.
    std::string JsonRowNumber(std::string_view alias) const;
    // The row's item at `index` (from 0) as text or number; JSON null as null.
    std::string JsonItem(std::string_view alias, int index) const;
    // The same item as the schema's text type, to be compared with a stored text column: on the server a
    // plain text beside the column would compare as text and keep the column's index out.
    std::string JsonText(std::string_view alias, int index) const;

    // --- rows and tables ---
    // The row's insertion number (its order of arrival) of table alias `alias` (empty: the one table).
    // A server table has it as its identity column "rowid".
    std::string RowId(std::string_view alias = {}) const;
    // A query giving one row when the table named by `name` (an SQL text: a parameter or a literal) exists
    // in the Medicare database, matched without regard to case.
    std::string TableExists(std::string_view name) const;
    // The same in the database `database` ("patient_data", "password", ...: its name in the routines' SQL).
    std::string TableExists(std::string_view database, std::string_view name) const;
    // A hint that the query walk the named index of its table (after the table and its alias); the server
    // plans on its own.
    std::string IndexHint(std::string_view index) const;
    // The join keyword of an inner join (its ON follows) that the embedded engine walks in the order written,
    // the left side first; the server plans its own order.
    std::string OrderedJoin() const;
    // ORDER BY over `columns` (plain expressions, comma-separated, going up) with NULL first, as the embedded
    // engine sorts it, so that the server's indexes (which sort NULL so) give the order.
    std::string OrderUpNullsFirst(std::string_view columns) const;
    // A condition: the Medicare database's table `table` has a column `column` (both plain names).
    std::string ColumnExists(std::string_view table, std::string_view column) const;

    // --- triggers ---
    // The statements that make a trigger `name` running `body` (statements of the routines' SQL, each ending
    // in ';') after `event` ("INSERT", "DELETE", "UPDATE OF a, b") on `table`, in the writing statement's
    // transaction. The body reads the rows written only through TriggerKeys(event, ...). The embedded
    // engine's trigger is the connection's own (TEMP, made at each opening when missing: it may span the
    // attached databases) and runs for each row; the server's is the database's, a trigger function of that
    // name in the Medicare schema with the trigger that calls it, made again in its place, and runs once for
    // each writing statement over all the rows it wrote (a statement of many rows does its work once).
    std::string Trigger(std::string_view name, std::string_view event, std::string_view table,
                        std::string_view body) const;
    // A query, for the body of a trigger of `event`, giving the distinct values of the column `key` (named
    // so) of the rows written: those inserted (INSERT) or deleted (DELETE); for "UPDATE OF a, b", those of
    // the rows before and after the update. On the server an update's rows count only when one of the columns
    // named (or the key) changed, so that an update of other columns asks nothing of the body's work.
    std::string TriggerKeys(std::string_view event, std::string_view key) const;
    // The texts a trigger is made from: Trigger(name, event, table, body).
    struct TriggerSource {
        std::string name, event, table, body;
    };
    // A query giving one row when every trigger the same Trigger(...) calls make is in place as they make it
    // (on the server, made from the same texts and run once for each statement; on the embedded engine, made
    // by this connection).
    std::string TriggersInPlace(const std::vector<TriggerSource>& triggers) const;

    // The statements that make a trigger `name` kept in the file of the database `database` itself, running
    // `body` (statements on that database's tables alone, named without it; the row written as NEW and OLD)
    // for each row after `event` on its `table`: it runs whichever program writes the file, as the schema's
    // own triggers do. A trigger of the name is dropped first. Only a data folder's files need one (a
    // server's triggers are the database's already): nothing on the server.
    std::string FileTrigger(std::string_view database, std::string_view name, std::string_view event,
                            std::string_view table, std::string_view body) const;
    // A query giving one row when the trigger FileTrigger(...) makes is in its file as it makes it (always on
    // the server).
    std::string FileTriggerInPlace(std::string_view database, std::string_view name, std::string_view event,
                                   std::string_view table, std::string_view body) const;

private:
    explicit SqlDialect(Kind kind) : kind_(kind) {}
    bool server() const { return kind_ == Kind::PostgreSql; }
    Kind kind_;
};

} // namespace db
