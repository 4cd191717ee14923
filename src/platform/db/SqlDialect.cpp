#include "platform/db/SqlDialect.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Quote.h"
#include "platform/db/ServerBackend.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

// A file-name pattern as an anchored regular expression, quoted as an SQL literal.
std::string sqlDialectGlobRegex(std::string_view glob) {
    std::string re = "^";
    bool inClass = false;
    for (char c : glob) {
        if (inClass) {
            re += c == '\'' ? std::string("''") : std::string(1, c);
            if (c == ']') inClass = false;
        } else if (c == '*') {
            re += ".*";
        } else if (c == '?') {
            re += '.';
        } else if (c == '[') {
            re += '[';
            inClass = true;
        } else if (c == '\'') {
            re += "''";
        } else {
            if (std::string_view(".^$|()+{}\\").find(c) != std::string_view::npos) re += '\\';
            re += c;
        }
    }
    return "'" + re + "$'";
}

} // namespace

const SqlDialect& SqlDialect::Sqlite() {
    static const SqlDialect d(Kind::Sqlite);
    return d;
}

const SqlDialect& SqlDialect::PostgreSql() {
    static const SqlDialect d(Kind::PostgreSql);
    return d;
}

std::string SqlDialect::DateText(std::string_view date) const {
    return server() ? rt::Joined({"to_char(", date, ", 'MM/DD/YYYY')"})
                    : rt::Joined({"strftime('%m/%d/%Y', ", date, ")"});
}

std::string SqlDialect::Year(std::string_view date) const {
    return server() ? rt::Joined({"CAST(EXTRACT(YEAR FROM ", date, ") AS INTEGER)"})
                    : rt::Joined({"CAST(strftime('%Y', ", date, ") AS INTEGER)"});
}

std::string SqlDialect::MonthDay(std::string_view date) const {
    return server() ? rt::Joined({"to_char(", date, ", 'MM-DD')"})
                    : rt::Joined({"strftime('%m-%d', ", date, ")"});
}

std::string SqlDialect::ClockText(std::string_view date) const {
    if (server()) return rt::Joined({"to_char(", date, ", 'HH12:MI AM')"});
    return rt::Joined(
        {"CASE WHEN ", date, " IS NULL THEN NULL ELSE printf('%02d:%s %s', ((CAST(strftime('%H', ", date,
         ") AS INTEGER) + 11) % 12) + 1, strftime('%M', ", date, "), CASE WHEN CAST(strftime('%H', ", date,
         ") AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END) END"});
}

std::string SqlDialect::DateValue(std::string_view date) const {
    return server() ? rt::Joined({"CAST(", date, " AS timestamp)"}) : std::string(date);
}

std::string SqlDialect::Day(std::string_view date) const {
    return server() ? rt::Joined({"CAST(", date, " AS date)"}) : rt::Joined({"date(", date, ")"});
}

std::string SqlDialect::NextDay(std::string_view date) const {
    return server() ? rt::Joined({"(CAST(", date, " AS timestamp) + INTERVAL '1 day')"})
                    : rt::Joined({"datetime(", date, ", '+1 day')"});
}

std::string SqlDialect::WholeDays(std::string_view from, std::string_view to) const {
    if (server()) return rt::Joined({"(CAST(", to, " AS date) - CAST(", from, " AS date))"});
    return rt::Joined(
        {"CAST(julianday(substr(", to, ", 1, 10)) - julianday(substr(", from, ", 1, 10)) AS INTEGER)"});
}

std::string SqlDialect::Days(std::string_view from, std::string_view to) const {
    if (server())
        return rt::Joined(
            {"(EXTRACT(EPOCH FROM (CAST(", to, " AS timestamp) - CAST(", from, " AS timestamp))) / 86400)"});
    return rt::Joined({"(julianday(", to, ") - julianday(", from, "))"});
}

std::string SqlDialect::DayText(std::string_view date) const {
    return server() ? rt::Joined({"CAST(", date, " AS date)"})
                    : rt::Joined({"substr(", date, ", 1, 10)"});
}

std::string SqlDialect::SameDay(std::string_view a, std::string_view b) const {
    return DayText(a) + " = " + DayText(b);
}

std::string SqlDialect::Now() const {
    // The server's clock at this moment, as the translator's getdate() reads it.
    return server() ? "CAST(clock_timestamp() AS timestamp(3))" : "getdate()";
}

std::string SqlDialect::LocalNow() const {
    // To the second as the embedded engine gives it: cut, not rounded.
    return server() ? "date_trunc('second', LOCALTIMESTAMP)" : "datetime('now', 'localtime')";
}

std::string SqlDialect::LocalNowMillis() const {
    return server() ? "date_trunc('milliseconds', LOCALTIMESTAMP)"
                    : "strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')";
}

std::string SqlDialect::LocalToday() const {
    return server() ? "CURRENT_DATE" : "date('now', 'localtime')";
}

std::string SqlDialect::DaysBeforeToday(int days) const {
    const std::string n = std::to_string(days);
    return server() ? "(CURRENT_DATE - " + n + ")" : "date('now', 'localtime', '-" + n + " days')";
}

std::string SqlDialect::Fixed2(std::string_view number) const {
    // The embedded engine's printf reads null as 0.
    return server() ? rt::Joined(
                          {"to_char(coalesce(CAST(", number, " AS numeric), 0), 'FM9999999999999990.00')"})
                    : rt::Joined({"printf('%.2f', ", number, ")"});
}

std::string SqlDialect::Round(std::string_view number, int places) const {
    const std::string p = std::to_string(places);
    return server()
               ? rt::Joined({"CAST(round(CAST(", number, " AS numeric), ", p, ") AS double precision)"})
               : rt::Joined({"round(", number, ", ", p, ")"});
}

std::string SqlDialect::Greatest(std::string_view a, std::string_view b) const {
    return server() ? rt::Joined({"greatest(", a, ", ", b, ")"})
                    : rt::Joined({"max(", a, ", ", b, ")"});
}

std::string SqlDialect::LeadingInteger(std::string_view text) const {
    if (!server()) return rt::Joined({"CAST(", text, " AS INTEGER)"});
    // A column's text keeps its collation through the cast, and the server's regular expressions take no
    // case-insensitive one: the digits are read byte by byte.
    return rt::Joined({"CASE WHEN CAST(", text,
                          " AS text) IS NULL THEN NULL ELSE CAST(coalesce(substring(CAST(", text,
                          " AS text) COLLATE \"C\" from '^\\s*([-+]?[0-9]+)'), '0') AS bigint) END"});
}

std::string SqlDialect::WholeOrZero(std::string_view column) const {
    if (server()) return rt::Joined({"coalesce(CAST(", column, " AS bigint), 0)"});
    return rt::Joined(
        {"CAST(CASE WHEN trim(coalesce(", column, ", '')) = '' THEN 0 ELSE ", column, " END AS INTEGER)"});
}

std::string SqlDialect::CaseInsensitive() const {
    return server() ? " COLLATE sqlsrv" : " COLLATE SQLSRV";
}

std::string SqlDialect::Like(std::string_view value, std::string_view pattern, bool negated,
                             std::string_view escape) const {
    const std::string esc = escape.empty() ? std::string() : rt::Joined({" ESCAPE ", escape});
    if (!server()) return rt::Joined({value, negated ? " NOT LIKE " : " LIKE ", pattern, esc});
    // The server cannot LIKE under the case-insensitive collation: both sides upper-cased by it and matched
    // byte for byte, as the translator's statements match (the value as a blank-padded text, whose trailing
    // blanks do not count); no escape character but the one asked for.
    return rt::Joined({"(upper(CAST((", value, ") AS bpchar) COLLATE sqlsrv) COLLATE \"C\"",
                          negated ? " NOT LIKE " : " LIKE ", "upper(CAST((", pattern,
                          ") AS text) COLLATE sqlsrv) COLLATE \"C\"",
                          escape.empty() ? std::string(" ESCAPE ''") : esc, ")"});
}

std::string SqlDialect::Replace(std::string_view text, std::string_view find, std::string_view with) const {
    if (server()) return rt::Joined({"replace(CAST((", text, ") AS text) COLLATE \"C\", ", find, ", ", with, ")"});
    return rt::Joined({"replace(", text, ", ", find, ", ", with, ")"});
}

std::string SqlDialect::Glob(std::string_view value, std::string_view pattern, bool negated) const {
    if (server())
        return rt::Joined(
            {"(", value, ") COLLATE \"C\" ", negated ? "!~ " : "~ ", sqlDialectGlobRegex(pattern)});
    std::string quoted = "'";
    for (char c : pattern)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    quoted += "'";
    return rt::Joined({value, negated ? " NOT GLOB " : " GLOB ", quoted});
}

std::string SqlDialect::ExactText(std::string_view text) const {
    return server() ? rt::Joined({"(CAST(", text, " AS text) COLLATE \"C\")"})
                    : rt::Joined({"(", text, " COLLATE BINARY)"});
}

std::string SqlDialect::Position(std::string_view text, std::string_view needle) const {
    // Byte for byte, as the embedded engine's instr (a column's case-insensitive collation takes no search).
    return server() ? rt::Joined({"strpos(CAST(", text, " AS text) COLLATE \"C\", CAST(", needle,
                                     " AS text) COLLATE \"C\")"})
                    : rt::Joined({"instr(", text, ", ", needle, ")"});
}

std::string SqlDialect::Chr(int code) const {
    return (server() ? "chr(" : "char(") + std::to_string(code) + ")";
}

std::string SqlDialect::PadRight(std::string_view text, int width) const {
    const std::string w = std::to_string(width);
    return server() ? rt::Joined({"rpad(coalesce(CAST(", text, " AS text), ''), ", w, ")"})
                    : rt::Joined({"printf('%-", w, ".", w, "s', ", text, ")"});
}

std::string SqlDialect::PadLeft(std::string_view text, int width) const {
    const std::string w = std::to_string(width);
    if (!server()) return rt::Joined({"printf('%", w, "s', ", text, ")"});
    const std::string t = rt::Joined({"coalesce(CAST(", text, " AS text), '')"});
    return rt::Joined({"lpad(", t, ", greatest(", w, ", length(", t, ")))"});
}

std::string SqlDialect::JsonRows(std::string_view json, std::string_view alias) const {
    if (server())
        return rt::Joined(
            {"jsonb_array_elements(CAST(", json, " AS jsonb)) WITH ORDINALITY AS ", alias, "(value, key)"});
    return rt::Joined({"json_each(", json, ") ", alias});
}

std::string SqlDialect::JsonRowNumber(std::string_view alias) const {
    return server() ? rt::Joined({"CAST(", alias, ".key - 1 AS INTEGER)"})
                    : rt::Joined({"CAST(", alias, ".key AS INTEGER)"});
}

std::string SqlDialect::JsonItem(std::string_view alias, int index) const {
    const std::string i = std::to_string(index);
    return server() ? rt::Joined({"(", alias, ".value ->> ", i, ")"})
                    : rt::Joined({"json_extract(", alias, ".value, '$[", i, "]')"});
}

std::string SqlDialect::JsonText(std::string_view alias, int index) const {
    return server() ? rt::Joined({"CAST(", JsonItem(alias, index), " AS bpchar)"}) : JsonItem(alias, index);
}

std::string SqlDialect::RowId(std::string_view alias) const {
    return alias.empty() ? std::string("rowid") : rt::Joined({alias, ".rowid"});
}

std::string SqlDialect::TableExists(std::string_view name) const {
    // The server's catalogue itself: its information_schema views take tens of milliseconds to answer.
    if (server())
        return rt::Joined({"SELECT 1 FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace s ON s.oid = "
                              "c.relnamespace WHERE s.nspname = 'medicare' AND c.relkind IN ('r', 'p', 'v', 'f') "
                              "AND lower(c.relname) = lower(",
                              name, ")"});
    return rt::Joined(
        {"SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = ", name, " COLLATE NOCASE"});
}

std::string SqlDialect::TableExists(std::string_view database, std::string_view name) const {
    if (server())
        return rt::Joined({"SELECT 1 FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace s ON s.oid = "
                           "c.relnamespace WHERE s.nspname = ",
                           Quote(rt::LCase(std::string(database))),
                           " AND c.relkind IN ('r', 'p', 'v', 'f') AND lower(c.relname) = lower(", name, ")"});
    return rt::Joined({"SELECT 1 FROM ", database, ".sqlite_master WHERE type = 'table' AND name = ", name,
                       " COLLATE NOCASE"});
}

std::string SqlDialect::IndexHint(std::string_view index) const {
    return server() ? std::string() : rt::Joined({" INDEXED BY ", index});
}

std::string SqlDialect::OrderedJoin() const {
    return server() ? "JOIN" : "CROSS JOIN";
}

std::string SqlDialect::OrderUpNullsFirst(std::string_view columns) const {
    if (!server()) return rt::Joined({" ORDER BY ", columns});
    std::string out = " ORDER BY ";
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = columns.find(',', from);
        out += std::string(rt::Trim(columns.substr(from, comma == std::string_view::npos ? std::string_view::npos
                                                                                         : comma - from))) +
               " NULLS FIRST";
        if (comma == std::string_view::npos) return out;
        out += ", ";
        from = comma + 1;
    }
}

std::string SqlDialect::ColumnExists(std::string_view table, std::string_view column) const {
    if (server())
        return rt::Joined(
            {"EXISTS (SELECT 1 FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
             "JOIN pg_catalog.pg_namespace s ON s.oid = c.relnamespace WHERE s.nspname = 'medicare' AND c.relkind "
             "IN ('r', 'p', 'v', 'f') AND a.attnum > 0 AND NOT a.attisdropped AND lower(c.relname) = lower('",
             table, "') AND lower(a.attname) = lower('", column, "'))"});
    return rt::Joined(
        {"EXISTS (SELECT 1 FROM pragma_table_info('", table, "', 'main') WHERE name = '", column, "')"});
}

// A trigger's event as written ("INSERT", "DELETE", "UPDATE OF a, b"): its verb, and the columns an UPDATE
// names.
struct SqlDialectTriggerEvent {
    std::string verb;
    std::vector<std::string> columns;
};

SqlDialectTriggerEvent sqlDialectTriggerEvent(std::string_view event) {
    SqlDialectTriggerEvent e;
    const std::string trimmed = rt::Trim(event);
    const auto space = trimmed.find(' ');
    e.verb = rt::UCase(trimmed.substr(0, space));
    if (space == std::string_view::npos) return e;
    std::string rest = rt::Trim(std::string_view(trimmed).substr(space + 1));
    if (rest.size() > 3 && rt::UCase(rest.substr(0, 3)) == "OF ") rest = rest.substr(3);
    for (std::size_t from = 0; from <= rest.size();) {
        const auto comma = rest.find(',', from);
        std::string column = rt::Trim(std::string_view(rest).substr(
            from, comma == std::string::npos ? std::string::npos : comma - from));
        if (!column.empty()) e.columns.push_back(std::move(column));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return e;
}

// The names under which the server's statement triggers see the rows their statement wrote.
const char* const kSqlDialectOldRows = "medicare_old_rows";
const char* const kSqlDialectNewRows = "medicare_new_rows";

// The server's clause of when a trigger runs: once for each writing statement, after it, with the rows it
// wrote as tables (a trigger given them takes no column list and one event: an update's body picks out the
// rows that changed itself, through TriggerKeys).
std::string sqlDialectServerFiring(std::string_view event, std::string_view table) {
    const auto e = sqlDialectTriggerEvent(event);
    std::string rows;
    if (e.verb == "INSERT")
        rows = std::string("NEW TABLE AS ") + kSqlDialectNewRows;
    else if (e.verb == "DELETE")
        rows = std::string("OLD TABLE AS ") + kSqlDialectOldRows;
    else
        rows = std::string("OLD TABLE AS ") + kSqlDialectOldRows + " NEW TABLE AS " + kSqlDialectNewRows;
    return rt::Joined({"AFTER ", e.verb, " ON ", table, " REFERENCING ", rows, " FOR EACH STATEMENT"});
}

// The server's text of a trigger's body, and a mark of what the trigger is made from (its name, when it
// runs, its table and body): a trigger function holding the mark was made from these texts.
struct SqlDialectServerTrigger {
    std::string body;
    std::string firing;
    std::string mark;
};

// How the server plans a trigger's statements. They join the few keys a statement wrote with whole tables by
// codes of the case-insensitive collation, whose hashing costs the server far more than its planner counts: a
// transmittal's 999 claims hashed against every claim of the history took three times as long as looking each
// up by its index. No hash join, as for the lists (ServerBackend::OpenCursor).
constexpr const char* kSqlDialectTriggerSettings = "SET enable_hashjoin = off";

SqlDialectServerTrigger sqlDialectServerTrigger(std::string_view name, std::string_view event, std::string_view table,
                                                std::string_view body) {
    SqlDialectServerTrigger t;
    // The body is a literal of the function's: it is made the server's here, as the server's one pass makes
    // a statement's (which leaves literals alone). A statement that wrote no row (an update that found none)
    // asks nothing of it.
    const std::string written =
        sqlDialectTriggerEvent(event).verb == "INSERT" ? kSqlDialectNewRows : kSqlDialectOldRows;
    t.body = "IF EXISTS (SELECT 1 FROM " + written + ") THEN ";
    for (const auto& st : ServerStatements(body))
        t.body += st.sql + "; ";
    t.body += "END IF; ";
    t.firing = sqlDialectServerFiring(event, table);
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    for (std::string_view part : {name, event, std::string_view(t.firing), std::string_view(t.body),
                                  std::string_view(kSqlDialectTriggerSettings)}) {
        for (unsigned char c : part)
            h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xffu) * 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    t.mark = std::string("/* medicare ") + hex + " */";
    return t;
}

std::string SqlDialect::Trigger(std::string_view name, std::string_view event, std::string_view table,
                                std::string_view body) const {
    if (!server())
        return rt::Joined({"CREATE TEMP TRIGGER IF NOT EXISTS ", name, " AFTER ", event, " ON ", table, " BEGIN ",
                              body, " END; "});
    // The names the body leaves unqualified are found as the program's sessions find them, whoever writes.
    // The trigger of the name is dropped and made again, whatever an older program made it as (one that ran
    // for each row).
    const auto t = sqlDialectServerTrigger(name, event, table, body);
    return rt::Joined(
        {"CREATE OR REPLACE FUNCTION medicare.", name,
         "() RETURNS trigger LANGUAGE plpgsql SET search_path FROM CURRENT ", kSqlDialectTriggerSettings,
         " AS $medicare_trigger$ ", t.mark,
         " BEGIN ", t.body, "RETURN NULL; END $medicare_trigger$; DROP TRIGGER IF EXISTS ", name, " ON ",
         table, "; CREATE TRIGGER ", name, " ", t.firing, " EXECUTE FUNCTION medicare.", name, "(); "});
}

// The text SQLite keeps of a trigger made in a file (sqlite_master.sql): no IF NOT EXISTS, no schema.
static std::string sqlDialectFileTriggerText(std::string_view name, std::string_view event, std::string_view table,
                                             std::string_view body) {
    return rt::Joined({"CREATE TRIGGER ", name, " AFTER ", event, " ON ", table, " BEGIN ", body, " END"});
}

std::string SqlDialect::FileTrigger(std::string_view database, std::string_view name, std::string_view event,
                                    std::string_view table, std::string_view body) const {
    if (server()) return "";
    return rt::Joined({"DROP TRIGGER IF EXISTS ", database, ".", name, "; CREATE TRIGGER ", database, ".",
                       sqlDialectFileTriggerText(name, event, table, body).substr(15), "; "});
}

std::string SqlDialect::FileTriggerInPlace(std::string_view database, std::string_view name, std::string_view event,
                                           std::string_view table, std::string_view body) const {
    if (server()) return "SELECT 1";
    return rt::Joined({"SELECT 1 FROM ", database, ".sqlite_master WHERE type = 'trigger' AND name = ",
                       Quote(std::string(name)), " AND sql = ",
                       Quote(sqlDialectFileTriggerText(name, event, table, body))});
}

std::string SqlDialect::TriggerKeys(std::string_view event, std::string_view key) const {
    const auto e = sqlDialectTriggerEvent(event);
    const std::string k(key);
    if (!server()) {
        if (e.verb == "INSERT") return "SELECT NEW." + k + " AS " + k;
        if (e.verb == "DELETE") return "SELECT OLD." + k + " AS " + k;
        return "SELECT OLD." + k + " AS " + k + " UNION SELECT NEW." + k;
    }
    const std::string oldRows = kSqlDialectOldRows, newRows = kSqlDialectNewRows;
    if (e.verb == "INSERT") return "SELECT DISTINCT " + k + " FROM " + newRows;
    if (e.verb == "DELETE") return "SELECT DISTINCT " + k + " FROM " + oldRows;
    if (e.columns.empty())
        return "SELECT " + k + " FROM " + oldRows + " UNION SELECT " + k + " FROM " + newRows;
    // A row of one side counts unless the other side has a row of its key with the same watched values: the
    // rows whose watched columns changed, and those whose key did, on both sides. The values are compared as
    // written (their text), as the columns' own comparison takes a name changed in case alone for the same.
    std::string a = "CAST(ROW(", b = "CAST(ROW(";
    for (std::size_t i = 0; i < e.columns.size(); ++i) {
        a += (i ? ", A." : "A.") + e.columns[i];
        b += (i ? ", B." : "B.") + e.columns[i];
    }
    a += ") AS text)";
    b += ") AS text)";
    auto side = [&](const std::string& from, const std::string& other) {
        return "SELECT A." + k + " FROM " + from + " A WHERE NOT EXISTS (SELECT 1 FROM " + other +
               " B WHERE B." + k + " = A." + k + " AND " + b + " IS NOT DISTINCT FROM " + a + ")";
    };
    return side(oldRows, newRows) + " UNION " + side(newRows, oldRows);
}

std::string SqlDialect::TriggersInPlace(const std::vector<TriggerSource>& triggers) const {
    if (!server()) {
        std::string sql = "SELECT 1 WHERE TRUE";
        for (const auto& t : triggers)
            sql += rt::Joined({" AND EXISTS (SELECT 1 FROM temp.sqlite_master WHERE type = 'trigger' AND name = '",
                               rt::LCase(t.name), "' COLLATE NOCASE)"});
        return sql;
    }
    // One read of the catalogue for them all (every workstation's opening asks it): a test of its own for each
    // trigger made the server plan and run dozens of joins of the catalogue, a tenth of a second and more.
    // Each trigger must be the one made with its function, from the same texts (its mark in the function's
    // text), and run once for each statement (an older program's ran for each row).
    std::string values;
    for (const auto& t : triggers) {
        const auto made = sqlDialectServerTrigger(t.name, t.event, t.table, t.body);
        values += rt::Joined({values.empty() ? "('" : ", ('", rt::LCase(t.name), "', '", made.mark, "')"});
    }
    if (values.empty()) return "SELECT 1";
    return rt::Joined(
        {"SELECT 1 WHERE (SELECT count(DISTINCT w.name) FROM (VALUES ", values,
         ") AS w(name, mark) JOIN pg_catalog.pg_trigger t ON t.tgname = w.name "
         "JOIN pg_catalog.pg_proc p ON p.oid = t.tgfoid AND p.proname = w.name "
         "JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace "
         "WHERE n.nspname = 'medicare' AND (t.tgtype & 1) = 0 AND strpos(p.prosrc, w.mark) > 0) = ",
         std::to_string(triggers.size())});
}

} // namespace db
