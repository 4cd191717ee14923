#include "platform/db/tsql/Dialect.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

#include "platform/db/ServerSchema.h"
#include "platform/db/tsql/Functions.h"
#include "platform/runtime/Utf8.h"

namespace db::tsql {

namespace {

std::string dialectQuoteText(std::string_view s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'') r += '\'';
        r += c;
    }
    return r + "'";
}

std::string dialectDoubleQuoted(std::string_view name) {
    std::string r = "\"";
    for (char c : name) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

// ---- the embedded engine ----

class SqliteSpelling final : public Dialect {
public:
    std::string name(std::string_view n) const override {
        bool plain = !n.empty() && (std::isalpha(static_cast<unsigned char>(n[0])) || n[0] == '_');
        for (char c : n)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) plain = false;
        if (plain && !sqlite3_keyword_check(n.data(), static_cast<int>(n.size()))) return std::string(n);
        return dialectDoubleQuoted(n);
    }
    // SQLite reports a column under the name it was selected by, whatever its case.
    std::string label(std::string_view n) const override { return name(n); }
    std::string collate(const std::string& sql) const override { return "(" + sql + ") COLLATE SQLSRV"; }
    // The column's own collation decides a comparison with it.
    std::string textOperand(const std::string& sql) const override { return sql; }
    bool collatesTextItems() const override { return false; }
    bool expandsStar() const override { return false; }
    // The connection's upper() and lower() are the program's own (Functions.cpp).
    std::string textFunction(const std::string& name, const std::string& sql) const override {
        return name + "(" + sql + ")";
    }
    std::string dateLiteral(const std::string& iso) const override { return dialectQuoteText(iso); }
    std::string concat(const std::string& a, const std::string& b) const override {
        return "(" + a + " || " + b + ")";
    }
    std::string ifnull() const override { return "ifnull"; }
    // A registered function converts its arguments itself.
    std::string functionArgument(const std::string& sql, SqlType, SqlType) const override { return sql; }
    std::string castInteger(const std::string& sql, SqlType) const override {
        return "CAST(" + sql + " AS INTEGER)";
    }
    std::string castReal(const std::string& sql) const override { return "CAST(" + sql + " AS REAL)"; }
    // substr takes any number and cuts it itself.
    std::string positionArgument(const std::string& sql, SqlType) const override { return sql; }
    std::string castText(const std::string& sql, SqlType) const override {
        return "CAST(" + sql + " AS TEXT)";
    }
    // SQLite's round takes no places below 0 (round(15, -1) is 15): the registered one does, and cuts.
    std::string round(const std::string& sql, const std::string& digits) const override {
        const bool placesWritten = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](unsigned char c) {
            return std::isdigit(c) != 0;
        });
        if (placesWritten) return "round(" + sql + ", " + digits + ")";
        return "tsql_round(" + sql + ", " + digits + ", 0)";
    }
    std::string truncate(const std::string& sql, const std::string& digits) const override {
        return "tsql_round(" + sql + ", " + digits + ", 1)";
    }
    std::optional<std::string> dateStyle(const std::string& sql, int style) const override {
        const char* format = style == 101   ? "%m/%d/%Y"
                             : style == 103 ? "%d/%m/%Y"
                             : style == 112 ? "%Y%m%d"
                             : style == 108 ? "%H:%M:%S"
                                            : nullptr;
        if (format) return std::string("strftime('") + format + "', " + sql + ")";
        if (style == 120 || style == 23) return castText(sql, SqlType::DateTime);
        if (style == -1 || style == 0 || style == 100) return "tsql_datetext(" + sql + ")";
        return std::nullopt;
    }
    std::string dayDiff(const std::string& a, const std::string& b) const override {
        return "CAST(julianday(date(" + b + ")) - julianday(date(" + a + ")) AS INTEGER)";
    }
    std::string datePart(std::string_view part, const std::string& sql) const override {
        const char* f = part == "year" ? "%Y" : part == "month" ? "%m" : "%d";
        return std::string("CAST(strftime('") + f + "', " + sql + ") AS INTEGER)";
    }
    // The connection's like() is SQL Server's (Functions.cpp).
    std::string like(const std::string& value, bool, const std::string& pattern,
                     const std::optional<std::string>&, bool negate) const override {
        return "(" + value + (negate ? " NOT LIKE " : " LIKE ") + pattern + ")";
    }
    std::string direction(bool descending) const override { return descending ? " DESC" : ""; }
    std::string limitedCore(const std::string& sql, long long n, std::size_t) const override {
        return "SELECT * FROM (" + sql + " LIMIT " + std::to_string(n) + ")";
    }
    std::string temporaryTable(std::string_view n) const override { return "temp." + name(n); }
    // Declared as the schema files declare them, so that TypeFromDeclaration reads them back. Only an
    // identity is "INTEGER": that spelling makes a column the row number, which AUTOINCREMENT never reuses.
    std::string columnType(SqlType type, bool identity) const override {
        if (identity) return "INTEGER PRIMARY KEY AUTOINCREMENT";
        switch (type) {
        case SqlType::DateTime:
            return "DATETIME";
        case SqlType::Bit:
            return "BIT";
        case SqlType::Money:
            return "MONEY";
        case SqlType::Integer:
            return "INT";
        case SqlType::Float:
            return "FLOAT";
        default:
            return "TEXT COLLATE SQLSRV";
        }
    }
    // The row number of the connection's last insert; SQLite puts back the outer statement's once a
    // trigger's inserts end. An insert of no row leaves the number of an earlier insert, of any table.
    std::string identity(const std::string& table, const std::string&, bool mayBeNone) const override {
        if (mayBeNone) return "(SELECT rowid FROM " + table + " WHERE rowid = last_insert_rowid())";
        return "last_insert_rowid()";
    }
};

// ---- the database server ----

// Tables and columns are made unquoted on the server, so stored in lower case; the translation quotes every
// name so that no word of the program's schema can be taken for one of the server's keywords.
class PostgresSpelling final : public Dialect {
public:
    std::string name(std::string_view n) const override {
        std::string lower(n);
        for (auto& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return dialectDoubleQuoted(lower);
    }
    std::string label(std::string_view n) const override { return dialectDoubleQuoted(n); }
    // Text columns are bpchar COLLATE sqlsrv on the server: bpchar ignores trailing blanks, the ICU collation
    // case. An expression is brought to the same pair.
    std::string collate(const std::string& sql) const override {
        return "(CAST((" + sql + ") AS bpchar) COLLATE sqlsrv)";
    }
    // Beside a bpchar column a text expression would turn the comparison into one of text (blanks count).
    std::string textOperand(const std::string& sql) const override { return "CAST((" + sql + ") AS bpchar)"; }
    bool collatesTextItems() const override { return true; }
    bool expandsStar() const override { return true; }
    // The database's own collation may know only ASCII letters; the ICU collation maps them all.
    std::string textFunction(const std::string& name, const std::string& sql) const override {
        if (name == "upper" || name == "lower") return name + "((" + sql + ") COLLATE sqlsrv)";
        return name + "(" + sql + ")";
    }
    std::string dateLiteral(const std::string& iso) const override {
        return "TIMESTAMP " + dialectQuoteText(iso);
    }
    // || would read a bpchar operand as text, which drops its trailing blanks.
    std::string concat(const std::string& a, const std::string& b) const override {
        return "tsql_cat(" + a + ", " + b + ")";
    }
    std::string ifnull() const override { return "coalesce"; }
    // The server rounds a cast to a whole number; SQL Server cuts toward zero.
    std::string castInteger(const std::string& sql, SqlType from) const override {
        if (from == SqlType::Integer || from == SqlType::Bit) return "CAST(" + sql + " AS bigint)";
        return "CAST(trunc(CAST(" + sql + " AS numeric)) AS bigint)";
    }
    std::string castReal(const std::string& sql) const override {
        return "CAST(" + sql + " AS double precision)";
    }
    // The server's substr takes integer only, where a whole number here is bigint (a column, a parameter,
    // charindex(), their sums): left(Name, charindex(',', Name) - 1) found no substr without it.
    std::string positionArgument(const std::string& sql, SqlType from) const override {
        if (from == SqlType::Integer || from == SqlType::Bit || from == SqlType::Unknown || from == SqlType::Null)
            return "CAST(" + sql + " AS integer)";
        return "CAST(trunc(CAST(" + sql + " AS numeric)) AS integer)";
    }
    std::string functionArgument(const std::string& sql, SqlType from, SqlType declared) const override {
        const bool number = from == SqlType::Integer || from == SqlType::Float || from == SqlType::Money ||
                            from == SqlType::Bit;
        if (declared == SqlType::Text && number) return castText(sql, from);
        if (declared == SqlType::DateTime && from == SqlType::Text)
            return "CAST(nullif(btrim(CAST(" + sql + " AS text)), '') AS timestamp(3))";
        return sql;
    }
    std::string castText(const std::string& sql, SqlType from) const override {
        if (from == SqlType::DateTime) return "to_char(" + sql + ", 'YYYY-MM-DD HH24:MI:SS.MS')";
        return "CAST(" + sql + " AS text)";
    }
    std::string round(const std::string& sql, const std::string& digits) const override {
        return "round(CAST(" + sql + " AS numeric), " + digits + ")";
    }
    std::string truncate(const std::string& sql, const std::string& digits) const override {
        return "trunc(CAST(" + sql + " AS numeric), " + digits + ")";
    }
    std::optional<std::string> dateStyle(const std::string& sql, int style) const override {
        const char* format = style == 101   ? "MM/DD/YYYY"
                             : style == 103 ? "DD/MM/YYYY"
                             : style == 112 ? "YYYYMMDD"
                             : style == 108 ? "HH24:MI:SS"
                                            : nullptr;
        if (format) return "to_char(" + sql + ", '" + format + "')";
        if (style == 120 || style == 23) return castText(sql, SqlType::DateTime);
        if (style == -1 || style == 0 || style == 100) return "tsql_datetext(" + sql + ")";
        return std::nullopt;
    }
    std::string dayDiff(const std::string& a, const std::string& b) const override {
        return "(CAST(" + b + " AS date) - CAST(" + a + " AS date))";
    }
    std::string datePart(std::string_view part, const std::string& sql) const override {
        std::string field = part == "year" ? "YEAR" : part == "month" ? "MONTH" : "DAY";
        return "CAST(EXTRACT(" + field + " FROM " + sql + ") AS bigint)";
    }
    // The server cannot LIKE under a nondeterministic collation: both sides are upper-cased by the ICU
    // collation and matched byte for byte. A literal pattern becomes SIMILAR TO, which knows [a-c] sets.
    std::string like(const std::string& value, bool valueIsColumn, const std::string& pattern,
                     const std::optional<std::string>& patternText, bool negate) const override {
        const std::string v = "upper(" + (valueIsColumn ? value : "CAST((" + value + ") AS bpchar)") +
                              " COLLATE sqlsrv) COLLATE \"C\"";
        if (patternText) {
            const std::string upper = rt::utf8::MapCase(*patternText, rt::utf8::Upper);
            return "(" + v + (negate ? " NOT SIMILAR TO " : " SIMILAR TO ") +
                   dialectQuoteText(LikeToSimilar(upper)) + ")";
        }
        return "(" + v + (negate ? " NOT LIKE " : " LIKE ") + "upper(CAST((" + pattern +
               ") AS text) COLLATE sqlsrv) COLLATE \"C\" ESCAPE '')";
    }
    // The server sorts NULL last going up.
    std::string direction(bool descending) const override {
        return descending ? " DESC NULLS LAST" : " NULLS FIRST";
    }
    // The server wants a name for every derived table.
    std::string limitedCore(const std::string& sql, long long n, std::size_t index) const override {
        return "SELECT * FROM (" + sql + " LIMIT " + std::to_string(n) + ") AS \"top_" +
               std::to_string(index) + "\"";
    }
    std::string temporaryTable(std::string_view n) const override { return "pg_temp." + name(n); }
    // The types the server's schema gives the same declarations.
    std::string columnType(SqlType type, bool identity) const override {
        if (identity) return std::string(ServerIdentityType()) + " PRIMARY KEY";
        // a text column carries the collation every stored text column has
        const std::string declared = ServerColumnType(type);
        return declared == ServerColumnType(SqlType::Text) ? declared + " COLLATE sqlsrv" : declared;
    }
    // The table's own sequence, as this session last drew from it: a trigger's insert into another table
    // draws from another sequence (lastval() would give that one, or the hidden row number's).
    std::string identity(const std::string& table, const std::string& column, bool mayBeNone) const override {
        // the column as stored (in lower case), which the function takes as written
        std::string stored(column);
        for (auto& c : stored)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string arguments = dialectQuoteText(table) + ", " + dialectQuoteText(stored);
        if (mayBeNone) return "tsql_identity(" + arguments + ")";
        return "currval(pg_get_serial_sequence(" + arguments + "))";
    }
};

} // namespace

const Dialect& SqliteDialect() {
    static const SqliteSpelling d;
    return d;
}

const Dialect& PostgresDialect() {
    static const PostgresSpelling d;
    return d;
}

namespace {

void dialectSetMember(char32_t c, std::string& out) {
    if (c == U'\\' || c == U'[' || c == U'^') out += '\\';
    rt::utf8::Encode(c, out);
}

// The inside of a LIKE set for a bracket expression matched byte for byte on upper-case text: a range takes
// in the accented capitals whose letter falls in it ([M-O] holds Ñ), as the embedded engine's LIKE does.
std::string LikeSet(std::string_view inside) {
    std::u32string cs;
    for (std::size_t pos = 0; pos < inside.size();) {
        const std::size_t at = pos;
        char32_t c = rt::utf8::Decode(inside, pos);
        if (c == rt::utf8::kInvalid) c = static_cast<unsigned char>(inside[at]);
        cs.push_back(c);
    }
    std::string out;
    for (std::size_t k = 0; k < cs.size(); ++k) {
        if (k + 2 < cs.size() && cs[k + 1] == U'-') {
            dialectSetMember(cs[k], out);
            out += '-';
            dialectSetMember(cs[k + 2], out);
            for (char32_t c = 0xC0; c <= 0x17E; ++c)
                if (rt::utf8::Upper(c) == c && BaseLetter(c) != c && CompareLetters(c, cs[k]) >= 0 &&
                    CompareLetters(c, cs[k + 2]) <= 0 && !(c >= cs[k] && c <= cs[k + 2]))
                    dialectSetMember(c, out);
            k += 2;
        } else {
            dialectSetMember(cs[k], out);
        }
    }
    return out;
}

} // namespace

std::string LikeToSimilar(std::string_view p) {
    std::string out;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '[') {
            // a set: copied as a bracket expression when it is closed and not empty
            std::size_t q = i + 1;
            if (q < p.size() && p[q] == '^') ++q;
            const std::size_t close = p.find(']', q);
            if (close != std::string_view::npos && close > q) {
                out += '[';
                if (q > i + 1) out += '^';
                out += LikeSet(p.substr(q, close - q));
                out += ']';
                i = close;
                continue;
            }
            out += "\\[";
            continue;
        }
        if (c == '%' || c == '_') {
            out += c;
            continue;
        }
        // the characters SIMILAR TO gives a meaning that LIKE does not
        if (std::string_view("\\|*+?{}()^$]").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

std::string PostgresHelperFunctions() {
    return R"SQL(
CREATE COLLATION IF NOT EXISTS sqlsrv (provider = icu, locale = 'und-u-ks-level2', deterministic = false);

-- A value as a date the way SQL Server converts text: '' and blanks are 01/01/1900, month before day.
CREATE OR REPLACE FUNCTION tsql_date(t text) RETURNS timestamp(3) LANGUAGE plpgsql IMMUTABLE STRICT
SET datestyle = 'ISO, MDY' AS $$
BEGIN
    IF btrim(t) = '' THEN RETURN TIMESTAMP '1900-01-01'; END IF;
    RETURN CAST(btrim(t) AS timestamp(3));
EXCEPTION WHEN invalid_datetime_format OR datetime_field_overflow OR invalid_text_representation THEN
    RAISE EXCEPTION 'Conversion failed when converting date and/or time from character string.'
        USING ERRCODE = '22007';
END $$;
CREATE OR REPLACE FUNCTION tsql_date(d timestamp) RETURNS timestamp(3) LANGUAGE sql IMMUTABLE STRICT
AS 'SELECT CAST(d AS timestamp(3))';
-- A number as a date: days since 01/01/1900.
CREATE OR REPLACE FUNCTION tsql_date(n double precision) RETURNS timestamp(3) LANGUAGE sql IMMUTABLE STRICT
AS $$SELECT CAST(TIMESTAMP '1900-01-01' + n * INTERVAL '1 day' AS timestamp(3))$$;

CREATE OR REPLACE FUNCTION tsql_adddays(d timestamp, n double precision) RETURNS timestamp(3)
LANGUAGE sql IMMUTABLE STRICT AS $$SELECT CAST(d + n * INTERVAL '1 day' AS timestamp(3))$$;

-- text + text keeping trailing blanks (a bpchar read as text loses them); null when either is null. Written
-- with immutable, strict functions only (concat is neither), so that the server puts the body in place of
-- the call: called as a function, four times a row, it doubled the reading of a list of names (the
-- Discharge list of 66,749 patients).
CREATE OR REPLACE FUNCTION tsql_cat(a bpchar, b bpchar) RETURNS text LANGUAGE sql IMMUTABLE STRICT
AS 'SELECT textcat(textin(bpcharout(a)), textin(bpcharout(b)))';

-- + whose operand types were not known when the statement was translated.
CREATE OR REPLACE FUNCTION tsql_add(a bpchar, b bpchar) RETURNS text LANGUAGE sql IMMUTABLE STRICT
AS 'SELECT textcat(textin(bpcharout(a)), textin(bpcharout(b)))';
CREATE OR REPLACE FUNCTION tsql_add(a bigint, b bigint) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT
AS 'SELECT a + b';
CREATE OR REPLACE FUNCTION tsql_add(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT
AS 'SELECT a + b';
CREATE OR REPLACE FUNCTION tsql_add(a double precision, b double precision) RETURNS double precision
LANGUAGE sql IMMUTABLE STRICT AS 'SELECT a + b';
CREATE OR REPLACE FUNCTION tsql_add(a timestamp, b double precision) RETURNS timestamp(3)
LANGUAGE sql IMMUTABLE STRICT AS 'SELECT tsql_adddays(a, b)';

CREATE OR REPLACE FUNCTION tsql_right(s bpchar, n bigint) RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT AS $$
BEGIN
    IF n < 0 THEN RAISE EXCEPTION 'Invalid length parameter passed to the right function.'; END IF;
    RETURN right(concat(s), CAST(n AS integer));
END $$;

-- A money value as SQL Server writes it: to four decimals, then two, halves away from zero.
CREATE OR REPLACE FUNCTION tsql_moneytext(m numeric) RETURNS text LANGUAGE sql IMMUTABLE STRICT
AS 'SELECT CAST(round(round(m, 4), 2) AS text)';

-- A date in the server's default style: "Mar  5 2024  1:30PM".
CREATE OR REPLACE FUNCTION tsql_datetext(d timestamp) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT to_char(d, 'Mon') || ' ' || lpad(to_char(d, 'FMDD'), 2) || ' ' || to_char(d, 'YYYY') || ' ' ||
       lpad(to_char(d, 'FMHH12'), 2) || ':' || to_char(d, 'MI') || to_char(d, 'AM')
$$;

-- charindex(find, text): 1-based, letters matched without regard to case; 0 when absent.
CREATE OR REPLACE FUNCTION tsql_charindex(f bpchar, s bpchar) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT
AS $$SELECT CASE WHEN concat(f) = '' THEN 0 ELSE
    strpos(upper(concat(s) COLLATE sqlsrv) COLLATE "C", upper(concat(f) COLLATE sqlsrv) COLLATE "C") END$$;

-- replace(text, find, with): every match, found without regard to case.
CREATE OR REPLACE FUNCTION tsql_replace(s bpchar, f bpchar, w bpchar) RETURNS text LANGUAGE sql
IMMUTABLE STRICT AS $$
SELECT CASE WHEN concat(f) = '' THEN concat(s) ELSE
    regexp_replace(concat(s) COLLATE "und-x-icu",
                   regexp_replace(concat(f) COLLATE "und-x-icu", '([.\\+*?\[^\]$(){}=!<>|:#/-])', '\\\1', 'g'),
                   replace(concat(w) COLLATE "und-x-icu", '\', '\\'), 'gi') END
$$;

-- The identity value this session last drew for a table's column; null when it has drawn none.
CREATE OR REPLACE FUNCTION tsql_identity(t text, c text) RETURNS bigint LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    RETURN currval(pg_get_serial_sequence(t, c));
EXCEPTION WHEN object_not_in_prerequisite_state THEN
    RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION getdate() RETURNS timestamp(3) LANGUAGE sql VOLATILE
AS 'SELECT CAST(clock_timestamp() AS timestamp(3))';
)SQL";
}

} // namespace db::tsql
