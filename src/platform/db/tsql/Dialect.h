#pragma once
// Where the SQL the translator writes differs between the embedded engine (SQLite) and the database server
// (PostgreSQL): names, the collation, date literals and formats, casts, LIKE. The emitter decides the
// meaning (types, conversions, which comparisons need the collation); a dialect only spells it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/SqlType.h"

namespace db::tsql {

class Dialect {
public:
    virtual ~Dialect() = default;

    // A database, table, alias or table column name as the backend stores it.
    virtual std::string name(std::string_view identifier) const = 0;
    // A result column's name, kept exactly as written (the field names the caller reads).
    virtual std::string label(std::string_view identifier) const = 0;

    // A text expression compared as SQL Server compares: without regard to case, trailing blanks ignored.
    virtual std::string collate(const std::string& sql) const = 0;
    // A text expression (not a stored column) compared with a stored text column.
    virtual std::string textOperand(const std::string& sql) const = 0;
    // Every text expression of a select list carries the collation (ORDER BY may only name it).
    virtual bool collatesTextItems() const = 0;
    // SELECT * is written out column by column, each under its own label.
    virtual bool expandsStar() const = 0;

    // ltrim, rtrim, upper or lower of a text; upper and lower map every Latin letter, Ñ too.
    virtual std::string textFunction(const std::string& name, const std::string& sql) const = 0;
    // A date literal from the engine's ISO text "yyyy-MM-dd HH:mm:ss.fff".
    virtual std::string dateLiteral(const std::string& iso) const = 0;
    // text + text
    virtual std::string concat(const std::string& a, const std::string& b) const = 0;
    // The name of the two-argument null replacement (isnull).
    virtual std::string ifnull() const = 0;
    // CAST to a whole number, cut toward zero as SQL Server converts.
    virtual std::string castInteger(const std::string& sql, SqlType from) const = 0;
    virtual std::string castReal(const std::string& sql) const = 0;
    // A start or length passed to substr (left, right, substring), cut toward zero as SQL Server converts.
    virtual std::string positionArgument(const std::string& sql, SqlType from) const = 0;
    // A value as text (a number, or a date in the engine's ISO text).
    virtual std::string castText(const std::string& sql, SqlType from) const = 0;
    // round(x, n) as SQL Server rounds (halves away from zero; n may be negative, or worked out in the
    // statement), and x cut to n places where SQL Server's third argument is not 0.
    virtual std::string round(const std::string& sql, const std::string& digits) const = 0;
    virtual std::string truncate(const std::string& sql, const std::string& digits) const = 0;
    // A date as text in a CONVERT style (101, 103, 108, 112); nullopt for a style it does not know.
    virtual std::optional<std::string> dateStyle(const std::string& sql, int style) const = 0;
    // Whole days from a to b, counting midnights crossed.
    virtual std::string dayDiff(const std::string& a, const std::string& b) const = 0;
    // year(), month(), day() of a date: part is "year", "month" or "day".
    virtual std::string datePart(std::string_view part, const std::string& sql) const = 0;
    // value [NOT] LIKE pattern with SQL Server's matching; patternText is the pattern when it is a literal.
    virtual std::string like(const std::string& value, bool valueIsColumn, const std::string& pattern,
                             const std::optional<std::string>& patternText, bool negate) const = 0;
    // The direction of an ORDER BY item; NULL sorts first going up, last going down, as in SQL Server.
    virtual std::string direction(bool descending) const = 0;
    // An argument of type `from` passed to a user function's parameter declared `declared`: SQL Server converts
    // it to the parameter's type (a number to text; a blank text to no date, as the embedded engine's functions
    // take it), where the server finds no function for it or refuses the text.
    virtual std::string functionArgument(const std::string& sql, SqlType from, SqlType declared) const = 0;
    // One SELECT of a UNION cut to its first n rows (TOP n inside a UNION).
    virtual std::string limitedCore(const std::string& sql, long long n, std::size_t index) const = 0;

    // A temporary table (#name) of the connection, as a statement names it.
    virtual std::string temporaryTable(std::string_view name) const = 0;
    // The declared type of a column of a temporary table, one the catalogue reads back as `type`; an
    // identity column numbers the rows itself and is the table's key.
    virtual std::string columnType(SqlType type, bool identity) const = 0;
    // The identity value the connection's last insert into `table` (as a statement names it) gave its
    // identity `column`, unaffected by what triggers inserted elsewhere. mayBeNone: that insert may have
    // inserted no row (INSERT ... SELECT), and no value is then NULL rather than another table's number.
    virtual std::string identity(const std::string& table, const std::string& column, bool mayBeNone) const = 0;
};

const Dialect& SqliteDialect();
const Dialect& PostgresDialect();

// The functions and the collation the PostgreSQL output relies on, as one SQL text the server's schema step
// runs (in the schema the connection's search_path finds first) before any table is made.
std::string PostgresHelperFunctions();

// A LIKE pattern of SQL Server (%, _, [abc], [a-c], [^a]; no escape character) as a SIMILAR TO pattern.
std::string LikeToSimilar(std::string_view pattern);

} // namespace db::tsql
