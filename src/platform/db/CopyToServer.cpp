#include "platform/db/CopyToServer.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/db/DataFolder.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/db/Schema.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

// Rows are read from the folder a page at a time (a hospital's charge tables do not fit in memory at once)
// and sent to the server several to a statement; the server takes at most 65535 values per statement.
constexpr long kCopyPageRows = 2000;
constexpr std::size_t kCopyValuesPerInsert = 20000;
constexpr std::size_t kCopyRowsPerInsert = 500;

std::int64_t copyInteger(const rt::Value& v) {
    if (const auto* i = v.AsInteger()) return *i;
    return v.IsNull() ? 0 : static_cast<std::int64_t>(v.ToDouble());
}

// The first column of the first row (a count, a maximum), 0 for none.
std::int64_t copyCount(const Recordset& rs) {
    return rs.IsEOF() ? 0 : copyInteger(rs.Fields(0));
}

// A table of the server as the copy writes it: its columns by their lower-case names, and those the server
// numbers itself.
struct CopyTarget {
    std::string qualified;                     // schema."table"
    std::map<std::string, std::string> column; // lower-case name -> the server's name
    std::vector<std::string> identity;         // the server's names
    bool hasTriggers = false;
};

std::optional<CopyTarget> copyTarget(Engine& server, const std::string& schema, const std::string& table) {
    const std::string lower = rt::LCase(table);
    auto cols = server.Query("SELECT table_name, column_name, is_identity FROM information_schema.columns "
                             "WHERE table_schema = ?1 AND lower(table_name) = ?2",
                             {rt::Value(schema), rt::Value(lower)});
    if (cols.IsEOF()) return std::nullopt;
    CopyTarget t;
    const std::string name = cols.Fields(0).Text();
    t.qualified = schema + "." + QuoteName(name);
    for (; !cols.IsEOF(); cols.MoveNext()) {
        const std::string column = cols.Fields(1).Text();
        t.column[rt::LCase(column)] = column;
        if (rt::UCase(rt::Trim(cols.Fields(2).Text())) == "YES") t.identity.push_back(column);
    }
    auto triggers = server.Query("SELECT count(*) FROM information_schema.triggers WHERE event_object_schema = ?1 "
                                 "AND event_object_table = ?2",
                                 {rt::Value(schema), rt::Value(name)});
    t.hasTriggers = copyCount(triggers) > 0;
    return t;
}

// The INSERT of `rows` rows of the columns, their values ?1, ?2, ... row after row.
std::string copyInsert(const CopyTarget& target, const std::vector<std::string>& columns, std::size_t rows) {
    std::string sql = "INSERT INTO " + target.qualified + " (";
    for (std::size_t c = 0; c < columns.size(); ++c)
        sql += (c ? ", " : "") + QuoteName(columns[c]);
    sql += ") VALUES ";
    int n = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        sql += r ? ", (" : "(";
        for (std::size_t c = 0; c < columns.size(); ++c)
            sql += (c ? ", ?" : "?") + std::to_string(++n);
        sql += ")";
    }
    return sql;
}

struct CopySource {
    std::string database; // "Billing"
    std::string alias;    // what the folder's engine calls it in SQL: main, billing, ...
    std::string table;
};

// Tables whose rows the program keeps from other tables' (the lists' rows, copied from the admissions,
// patients and claims). They are copied after every other, so that a value that cannot be copied is named
// in the table it was written to, not in the kept copy of it.
bool KeptFromOthers(const CopySource& source) {
    return rt::LCase(source.table) == "tbmedlisted";
}

// The row of a table as its IT person finds it again: its key's values (the primary key, else the first
// column), or its number in the folder's table.
std::string RowNamed(Engine& folder, const CopySource& source, const Recordset& row, int skip) {
    std::vector<std::string> key;
    auto info = folder.Query("SELECT name, pk FROM pragma_table_info(?1, ?2) ORDER BY pk",
                             {rt::Value(source.table), rt::Value(source.alias)});
    for (; !info.IsEOF(); info.MoveNext())
        if (info.Fields(1).ToLong() > 0) key.push_back(info.Fields(0).Text());
    if (key.empty() && row.FieldCount() > skip) key.push_back(row.FieldName(skip));
    std::string named;
    for (const std::string& column : key) {
        std::string value = row.Fields(column).Text();
        for (char& c : value)
            if (c == '\0') c = ' ';
        named += (named.empty() ? "" : ", ") + column + " '" + value + "'";
    }
    return named.empty() ? "a row" : "the row of " + named;
}

// A text holding a NUL character cannot be stored on the server: refused naming its table, row and column.
void RefuseNulIn(Engine& folder, const CopySource& source, const Recordset& row, int skip) {
    for (int c = skip; c < row.FieldCount(); ++c) {
        const std::string* text = row.Fields(c).AsText();
        if (!text || text->find('\0') == std::string::npos) continue;
        throw Error("In the data folder, " + RowNamed(folder, source, row, skip) + " of " + source.database + "." +
                        source.table + " holds a NUL character (code 0) in " + row.FieldName(c) +
                        ", which the database server cannot store: another program wrote it there. Remove it from "
                        "that row and copy again.",
                    "SELECT * FROM " + source.alias + "." + QuoteName(source.table));
    }
}

// Copies one table; returns the rows copied.
long copyTable(Engine& folder, Engine& server, const CopySource& source, const std::string& schema) {
    const auto target = copyTarget(server, schema, source.table);
    if (!target)
        throw Error("The database server has no table " + source.table + " in its " + source.database +
                        " database; the data folder and the server are of different versions of the program.",
                    schema + "." + source.table);
    const std::string from = source.alias + "." + QuoteName(source.table);
    // The server keeps the folder's row numbers (the order rows were written in) in a column of its own.
    const bool rowid = target->column.count("rowid") > 0;
    auto firstRows = folder.Query("SELECT " + std::string(rowid ? "rowid, " : "") + "* FROM " + from + " LIMIT 0");
    std::vector<std::string> columns;
    const int skip = rowid ? 1 : 0;
    for (int c = skip; c < firstRows.FieldCount(); ++c) {
        const auto it = target->column.find(rt::LCase(firstRows.FieldName(c)));
        if (it == target->column.end())
            throw Error("The database server's table " + source.database + "." + source.table + " has no column " +
                            firstRows.FieldName(c) + "; the data folder and the server are of different versions of "
                            "the program.",
                        target->qualified);
        columns.push_back(it->second);
    }
    if (rowid) columns.push_back(target->column.at("rowid"));
    if (columns.empty()) return 0;

    // The server's own statements (a trigger that fills a column from another table) would change the rows
    // as they arrive; the folder's rows are copied as they are, triggers off until the copy ends (inside its
    // transaction: a failed copy leaves them on).
    if (target->hasTriggers) server.Exec("ALTER TABLE " + target->qualified + " DISABLE TRIGGER USER");
    // The rows the server's schema steps put there (reference rows) give way to the folder's.
    server.Exec("DELETE FROM " + target->qualified);

    const std::size_t perInsert =
        std::max<std::size_t>(1, std::min(kCopyRowsPerInsert, kCopyValuesPerInsert / columns.size()));
    const std::string fullInsert = copyInsert(*target, columns, perInsert);
    long copied = 0;
    std::vector<rt::Value> values;
    std::size_t pending = 0;
    auto flush = [&] {
        if (!pending) return;
        server.Exec(pending == perInsert ? fullInsert : copyInsert(*target, columns, pending), values);
        values.clear();
        pending = 0;
    };
    // A page at a time by row number (the order rows were written in, kept on the server); a table without
    // row numbers whole.
    const std::string select = "SELECT " + std::string(rowid ? "rowid, " : "") + "* FROM " + from +
                               (rowid ? " WHERE rowid > ?1 ORDER BY rowid LIMIT " + std::to_string(kCopyPageRows) : "");
    std::int64_t after = std::numeric_limits<std::int64_t>::min();
    for (;;) {
        auto rows = folder.Query(select, rowid ? std::vector<rt::Value>{rt::Value(after)} : std::vector<rt::Value>{});
        if (rows.IsEOF()) break;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            RefuseNulIn(folder, source, rows, skip);
            for (int c = skip; c < rows.FieldCount(); ++c)
                values.push_back(rows.Fields(c));
            if (rowid) {
                values.push_back(rows.Fields(0));
                after = copyInteger(rows.Fields(0));
            }
            ++copied;
            if (++pending == perInsert) flush();
        }
        if (!rowid) break;
    }
    flush();

    // New rows on the server are numbered after the copied ones (and after any the folder had numbered and
    // deleted, which an AUTOINCREMENT table never numbers again).
    std::int64_t folderSequence = 0;
    auto hasSequence = folder.Query("SELECT count(*) FROM " + source.alias +
                                    ".sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'");
    if (copyCount(hasSequence) > 0)
        folderSequence = copyCount(folder.Query("SELECT seq FROM " + source.alias + ".sqlite_sequence WHERE name = ?1",
                                                {rt::Value(source.table)}));
    for (const auto& column : target->identity) {
        const std::int64_t last =
            std::max(folderSequence,
                     copyCount(server.Query("SELECT max(" + QuoteName(column) + ") FROM " + target->qualified)));
        if (last > 0)
            server.Query("SELECT setval(pg_get_serial_sequence(?1, ?2), ?3)",
                         {rt::Value(target->qualified), rt::Value(column), rt::Value(last)});
    }
    if (target->hasTriggers) server.Exec("ALTER TABLE " + target->qualified + " ENABLE TRIGGER USER");

    // Every row arrived, and no other.
    const std::int64_t inFolder = copyCount(folder.Query("SELECT count(*) FROM " + from));
    const std::int64_t onServer = copyCount(server.Query("SELECT count(*) FROM " + target->qualified));
    if (inFolder != copied || onServer != copied)
        throw Error("The table " + source.database + "." + source.table + " holds " + std::to_string(inFolder) +
                        " rows in the data folder but " + std::to_string(onServer) + " on the database server.",
                    target->qualified);
    return copied;
}

// The tables written by the copy or an upgrade vacuumed and their statistics gathered before any workstation
// opens them, as the server's autovacuum does in its own time: from the first list on, the planner knows the
// tables' sizes, and a list read from an index holding its columns reads none of the table's pages (the
// Discharge list of 200,000 patients took a third of the time). What was written is kept whatever becomes of
// this: autovacuum does it later.
// Only the program's own tables are named: a VACUUM of the whole database would also try the server's
// catalogues and warn, once for each, that only a superuser may vacuum them.
void Vacuumed(Engine& server) {
    try {
        std::string schemas = "'public'";
        for (const auto& database : DatabaseNames())
            schemas += ", '" + rt::LCase(database) + "'";
        std::string tables;
        for (auto rs = server.Query("SELECT quote_ident(n.nspname) || '.' || quote_ident(c.relname) FROM pg_class c "
                                    "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind = 'r' AND "
                                    "pg_has_role(c.relowner, 'USAGE') AND n.nspname IN (" + schemas + ") ORDER BY 1");
             !rs.IsEOF(); rs.MoveNext())
            tables += (tables.empty() ? "" : ", ") + rs.Fields(0).Text();
        if (!tables.empty()) server.Exec("VACUUM (ANALYZE) " + tables);
    } catch (const Error&) {
    }
}

} // namespace

FolderCopy CopyFolderToServer(const std::filesystem::path& folderPath, const ServerAddress& address) {
    auto connection = OpenDataFolder(folderPath);
    Engine& folder = connection->engine();
    // The copy is the database owner's work: it lays the schema down (or upgrades it) first.
    Engine server(address, EmbeddedSchema(), Engine::ServerRole::Owner);

    std::vector<CopySource> sources;
    for (const auto& database : DatabaseNames()) {
        const std::string alias = database == "Medicare" ? "main" : rt::LCase(database);
        auto tables = folder.Query("SELECT name FROM " + alias +
                                   ".sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_' "
                                   "ORDER BY name");
        for (; !tables.IsEOF(); tables.MoveNext())
            sources.push_back({database, alias, tables.Fields(0).Text()});
    }
    std::stable_partition(sources.begin(), sources.end(),
                          [](const CopySource& source) { return !KeptFromOthers(source); });

    FolderCopy done;
    // The folder as it stands when the copy begins, across its databases (a save elsewhere waits for it).
    connection->BeginRead();
    // One save of the server's: the other workstations' saves wait for it, and nothing of it stays when it fails.
    server.BeginSave();
    try {
        const auto claims = copyCount(server.Query("SELECT count(*) FROM medicare.tbMedPatient"));
        if (claims > 0)
            throw Error("The database " + address.database + " on the server " + address.host + " already holds " +
                            std::to_string(claims) + " claims (tbMedPatient). A data folder is copied only into a "
                            "server database without claims; nothing was copied.",
                        "SELECT count(*) FROM medicare.tbMedPatient");
        for (const auto& source : sources) {
            long rows = 0;
            try {
                rows = copyTable(folder, server, source, rt::LCase(source.database));
            } catch (const Error& e) {
                std::string why = e.what();
                if (!why.empty() && why.back() != '.') why += '.';
                throw Error("Copying " + source.database + "." + source.table + " to the database server failed: " +
                                why + " Nothing was copied.",
                            e.Statement());
            }
            done.tables.push_back({source.database, source.table, rows});
            done.rows += rows;
        }
        server.Exec("COMMIT");
        connection->CommitTrans();
    } catch (...) {
        if (server.InTransaction()) {
            try {
                server.Exec("ROLLBACK");
            } catch (const Error&) {
                // The connection is gone: the server has undone the copy itself.
            }
        }
        throw;
    }
    Vacuumed(server);
    return done;
}

void UpgradeServer(const ServerAddress& server) {
    std::unique_ptr<Engine> opened;
    try {
        opened = std::make_unique<Engine>(server, EmbeddedSchema(), Engine::ServerRole::Owner);
    } catch (const Error& e) {
        const std::string why = e.what();
        if (why.find("permission denied") == std::string::npos && why.find("must be owner") == std::string::npos)
            throw;
        // The workstations' user (or another) may not change the schema: the one who may is named.
        throw Error("The user " + server.user + " may not upgrade the database " + server.database + " on the server " +
                        server.host + ": only the database's owner may (the user who copied the hospital in). Run "
                        "the upgrade again with the owner's \"Server User=\" line. Nothing was changed. (" + why + ")",
                    e.Statement());
    }
    Engine& laid = *opened;
    // An upgrade may have written tables again whole (the lists' kept rows are filled again).
    Vacuumed(laid);
}

FolderCopy LoadDemoOnServer(const std::filesystem::path& demoFolder, const ServerAddress& server) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(demoFolder, ec))
        throw Error("The demo hospital's folder " + demoFolder.string() +
                        " is missing (it lies beside the program as demo/). Nothing was copied.",
                    demoFolder.string());
    // Made first: a server that cannot take the demo is told before the demo is laid down.
    CreateServerDatabase(server);
    const fs::path work = fs::temp_directory_path(ec) / ("medicare-demo-" + std::to_string(::getpid()) + "-" +
                                                         std::to_string(std::time(nullptr)));
    struct RemovedAfter {
        fs::path folder;
        ~RemovedAfter() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } removed{work};
    OpenDataFolder(work / "data", demoFolder).reset();
    return CopyFolderToServer(work / "data", server);
}

} // namespace db
