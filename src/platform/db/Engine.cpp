#include "platform/db/Engine.h"

#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/db/Busy.h"
#include "platform/db/ConnectionSetup.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/db/Schema.h"
#include "platform/db/ServerBackend.h"
#include "platform/db/ServerSchema.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/tsql/Functions.h"
#include "platform/db/tsql/Translator.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Transactions.h"

namespace db {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// ---- the registries of procedures and scalar functions ------------------------------------------------

struct FunctionEntry {
    std::string name;
    SqlType type;
    ScalarFunction fn;
    std::vector<SqlType> arguments; // a function of one query: its arguments' types
    std::string query;              // and the query ("" for a C++ function)
    bool ownersRights = false;      // on the server, run with its owner's rights
};

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}
std::unordered_map<std::string, Procedure>& procedures() {
    static std::unordered_map<std::string, Procedure> map;
    return map;
}
std::unordered_map<std::string, QueryProcedure>& queryProcedures() {
    static std::unordered_map<std::string, QueryProcedure> map;
    return map;
}
std::map<std::string, FunctionEntry>& functions() {
    static std::map<std::string, FunctionEntry> map;
    return map;
}

// ---- values between SQLite and the program ---------------------------------------------------------

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

int bindValue(sqlite3_stmt* st, int index, const rt::Value& v) {
    using K = rt::Value::Kind;
    switch (v.kind()) {
    case K::Null:
        return sqlite3_bind_null(st, index);
    case K::Text: {
        const auto& s = *v.AsText();
        return sqlite3_bind_text(st, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    case K::Integer:
        return sqlite3_bind_int64(st, index, *v.AsInteger());
    case K::Double:
        return sqlite3_bind_double(st, index, *v.AsDouble());
    case K::Money: {
        auto units = v.AsMoney()->Units();
        if (units % 10000 == 0) return sqlite3_bind_int64(st, index, units / 10000);
        return sqlite3_bind_double(st, index, v.AsMoney()->ToDouble());
    }
    case K::Date: {
        auto iso = v.AsDate()->ToIso();
        return sqlite3_bind_text(st, index, iso.data(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
    }
    case K::Boolean:
        return sqlite3_bind_int(st, index, *v.AsBoolean() ? 1 : 0);
    }
    return SQLITE_OK;
}

rt::Value storageValue(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return rt::Value(static_cast<std::int64_t>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return rt::Value(sqlite3_value_double(v));
    case SQLITE_NULL:
        return rt::Value();
    default: {
        auto p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return rt::Value(std::string(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v))));
    }
    }
}

std::string columnText(sqlite3_stmt* st, int i) {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return std::string(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(st, i)));
}

bool parseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    while (end && *end == ' ')
        ++end;
    return end && *end == '\0' && end != s.c_str();
}

// One stored value as the program expects a column of that type.
rt::Value convert(sqlite3_stmt* st, int i, SqlType type) {
    int storage = sqlite3_column_type(st, i);
    if (storage == SQLITE_NULL) return rt::Value();
    switch (type) {
    case SqlType::DateTime:
        if (storage == SQLITE_TEXT) {
            auto s = columnText(st, i);
            try {
                return rt::Value(rt::DateTime::FromIso(s));
            } catch (const std::exception&) {
                if (auto d = rt::DateTime::ParseText(s)) return rt::Value(*d);
                return rt::Value(std::move(s)); // not a date: shown as it is stored
            }
        }
        break;
    case SqlType::Bit:
        if (storage == SQLITE_INTEGER) return rt::Value(sqlite3_column_int64(st, i) != 0);
        if (storage == SQLITE_FLOAT) return rt::Value(sqlite3_column_double(st, i) != 0.0);
        if (storage == SQLITE_TEXT) {
            auto s = lower(columnText(st, i));
            if (s == "true") return rt::Value(true);
            if (s == "false") return rt::Value(false);
            double d;
            if (parseDouble(s, d)) return rt::Value(d != 0.0);
            return rt::Value(columnText(st, i));
        }
        break;
    case SqlType::Money:
        if (storage == SQLITE_INTEGER)
            return rt::Value(rt::Money::FromUnits(sqlite3_column_int64(st, i) * 10000));
        if (storage == SQLITE_FLOAT) return rt::Value(rt::Money::FromDouble(sqlite3_column_double(st, i)));
        if (storage == SQLITE_TEXT) {
            auto s = columnText(st, i);
            double d;
            if (parseDouble(s, d)) return rt::Value(rt::Money::FromDouble(d));
            return rt::Value(std::move(s));
        }
        break;
    case SqlType::Integer:
        if (storage == SQLITE_INTEGER)
            return rt::Value(static_cast<std::int64_t>(sqlite3_column_int64(st, i)));
        if (storage == SQLITE_FLOAT) {
            double d = sqlite3_column_double(st, i);
            if (d == static_cast<double>(static_cast<std::int64_t>(d)))
                return rt::Value(static_cast<std::int64_t>(d));
            return rt::Value(d);
        }
        if (storage == SQLITE_TEXT) {
            auto s = columnText(st, i);
            double d;
            if (parseDouble(s, d) && d == static_cast<double>(static_cast<std::int64_t>(d)))
                return rt::Value(static_cast<std::int64_t>(d));
            return rt::Value(std::move(s));
        }
        break;
    case SqlType::Float:
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
            return rt::Value(sqlite3_column_double(st, i));
        if (storage == SQLITE_TEXT) {
            auto s = columnText(st, i);
            double d;
            if (parseDouble(s, d)) return rt::Value(d);
            return rt::Value(std::move(s));
        }
        break;
    case SqlType::Text:
        return rt::Value(columnText(st, i));
    case SqlType::Unknown:
    case SqlType::Null:
        break;
    }
    switch (storage) {
    case SQLITE_INTEGER:
        return rt::Value(static_cast<std::int64_t>(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT:
        return rt::Value(sqlite3_column_double(st, i));
    default:
        return rt::Value(columnText(st, i));
    }
}

// The engine's message in the words SQL Server uses for the faults a person may meet (a column that is not
// there); the rest as SQLite gives them. The write lock still held by another workstation after the busy
// time-out is said in the clerk's words: nothing was saved, and the same save may simply be tried again.
std::string engineMessage(sqlite3* db) {
    if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_BUSY) return BusyMessage;
    std::string m = sqlite3_errmsg(db);
    const std::string column = "no such column: ";
    if (m.rfind(column, 0) == 0) return "Invalid column name '" + m.substr(column.size()) + "'.";
    const std::string table = "no such table: ";
    if (m.rfind(table, 0) == 0) {
        auto name = m.substr(table.size());
        auto dot = name.find('.');
        return "Invalid object name '" + (dot == std::string::npos ? name : name.substr(dot + 1)) + "'.";
    }
    return m;
}

void setResult(sqlite3_context* ctx, const rt::Value& v) {
    using K = rt::Value::Kind;
    switch (v.kind()) {
    case K::Null:
        sqlite3_result_null(ctx);
        break;
    case K::Text:
        sqlite3_result_text(ctx, v.AsText()->data(), static_cast<int>(v.AsText()->size()), SQLITE_TRANSIENT);
        break;
    case K::Integer:
        sqlite3_result_int64(ctx, *v.AsInteger());
        break;
    case K::Double:
        sqlite3_result_double(ctx, *v.AsDouble());
        break;
    case K::Money:
        if (v.AsMoney()->Units() % 10000 == 0)
            sqlite3_result_int64(ctx, v.AsMoney()->Units() / 10000);
        else
            sqlite3_result_double(ctx, v.AsMoney()->ToDouble());
        break;
    case K::Date: {
        auto iso = v.AsDate()->ToIso();
        sqlite3_result_text(ctx, iso.data(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
        break;
    }
    case K::Boolean:
        sqlite3_result_int(ctx, *v.AsBoolean() ? 1 : 0);
        break;
    }
}

struct FunctionCall {
    Engine* engine;
    ScalarFunction fn;
};

void callFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* call = static_cast<FunctionCall*>(sqlite3_user_data(ctx));
    ProcArgs args;
    args.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i)
        args.push_back(storageValue(argv[i]));
    try {
        setResult(ctx, call->fn(*call->engine, args));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void deleteFunctionCall(void* p) {
    delete static_cast<FunctionCall*>(p);
}

void execOrThrow(sqlite3* db, const std::string& sql) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
        std::string text = (sqlite3_extended_errcode(db) & 0xff) == SQLITE_BUSY ? std::string(BusyMessage)
                           : msg                                                ? std::string(msg)
                                                                                : sqlite3_errmsg(db);
        sqlite3_free(msg);
        throw Error(text, sql);
    }
}

std::string quoteLiteral(std::string_view s) {
    std::string out = "'";
    for (char c : s) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

// The heap keeps what it has grown to instead of giving its top back to the system whenever it is freed. A
// trigger of the kept lists runs a program of many statements for every row a statement writes, and each run
// takes a block from the top of the heap: given back and taken again each time, the pages were zeroed anew
// (200,000 patients written in one statement took 57 s instead of 6 s).
void keepHeapTop() {
#ifdef __GLIBC__
    static const bool kept = [] { return mallopt(M_TRIM_THRESHOLD, 64 << 20) == 1; }();
    (void)kept;
#endif
}

sqlite3* openOrThrow(const std::string& uri) {
    keepHeapTop();
    sqlite3* db = nullptr;
    // One engine is used by one thread at a time, so the connection needs no lock of its own around every
    // call (reading each column of each row took one): other connections and threads stay safe.
    int rc = sqlite3_open_v2(uri.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw Error("Cannot open database: " + msg, uri);
    }
    sqlite3_extended_result_codes(db, 1);
    return db;
}

std::string fileUri(const std::filesystem::path& p) {
    // URI form so that '?' or '#' in a folder name cannot be taken for URI syntax.
    std::string out = "file:";
    for (unsigned char c : std::filesystem::absolute(p).generic_string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~' || c >= 0x80)
            out += static_cast<char>(c);
        else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::atomic<unsigned> memoryCounter{0};

// Copies a database file, as it is, into an open database (SQLite's online backup, which reads the file under
// its read lock). The file must exist: a missing one is an error, not an empty database.
void copyDatabase(const std::filesystem::path& file, sqlite3* into) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw Error("The database file to copy is missing.", file.string());
    sqlite3* from = nullptr;
    std::string failure;
    if (sqlite3_open_v2(fileUri(file).c_str(), &from, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
        failure = from ? sqlite3_errmsg(from) : "out of memory";
    } else if (sqlite3_backup* b = sqlite3_backup_init(into, "main", from, "main"); !b) {
        failure = sqlite3_errmsg(into);
    } else {
        const int stepped = sqlite3_backup_step(b, -1);
        const int finished = sqlite3_backup_finish(b);
        if (stepped != SQLITE_DONE || finished != SQLITE_OK)
            failure = sqlite3_errstr(stepped != SQLITE_DONE ? stepped : finished);
    }
    sqlite3_close_v2(from);
    if (!failure.empty()) throw Error("Cannot copy the database: " + failure, file.string());
}

// A database file keeps a rollback journal, never a write-ahead log: SQLite commits a transaction over
// attached write-ahead-log files one file at a time, so a crash between them would keep half a save. With
// rollback journals the commit of all the files is one (the super-journal). A folder an older version left
// in write-ahead-log mode is switched back here; that needs the file to itself.
void useRollbackJournal(sqlite3* db, const std::filesystem::path& file) {
    sqlite3_stmt* raw = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=DELETE", -1, &raw, nullptr) == SQLITE_OK) {
        Stmt st(raw);
        if (sqlite3_step(st.get()) == SQLITE_ROW) mode = lower(columnText(st.get(), 0));
    }
    if (mode != "delete")
        throw Error("The database " + file.string() +
                        " is in use by an older version of the program on another workstation. Close the "
                        "program on every workstation and start it again.",
                    "PRAGMA journal_mode=DELETE");
    execOrThrow(db, "PRAGMA synchronous=FULL");
}

// The engines open in this program, for the question whether any of them is inside a transaction.
std::mutex& liveMutex() {
    static std::mutex m;
    return m;
}
std::vector<Engine*>& liveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}

bool anyEngineInTransaction() {
    std::lock_guard lock(liveMutex());
    return std::any_of(liveEngines().begin(), liveEngines().end(),
                       [](const Engine* e) { return e->InTransaction(); });
}

} // namespace

SqlType TypeFromDeclaration(std::string_view declared) {
    auto d = lower(declared);
    if (d.empty()) return SqlType::Unknown;
    if (d.find("date") != std::string::npos) return SqlType::DateTime;
    if (d.find("bit") != std::string::npos) return SqlType::Bit;
    if (d.find("money") != std::string::npos) return SqlType::Money;
    if (d.find("int") != std::string::npos) return SqlType::Integer;
    for (const char* f : {"float", "real", "doub", "dec", "num"})
        if (d.find(f) != std::string::npos) return SqlType::Float;
    return SqlType::Text;
}

// ---- the registries -----------------------------------------------------------------------------------

void RegisterProcedure(std::string_view name, Procedure proc) {
    std::lock_guard lock(registryMutex());
    procedures()[lower(name)] = std::move(proc);
    queryProcedures().erase(lower(name));
}

void RegisterQueryProcedure(std::string_view name, QueryProcedure proc) {
    RegisterProcedure(name, [proc](Engine& e, const ProcArgs& a) {
        ProcQuery q = proc(e, a);
        return e.Query(q.sql, q.params, q.types.empty() ? nullptr : &q.types);
    });
    std::lock_guard lock(registryMutex());
    queryProcedures()[lower(name)] = std::move(proc);
}

const QueryProcedure* FindQueryProcedure(std::string_view name) {
    std::lock_guard lock(registryMutex());
    auto it = queryProcedures().find(lower(name));
    return it == queryProcedures().end() ? nullptr : &it->second;
}

const Procedure* FindProcedure(std::string_view name) {
    std::lock_guard lock(registryMutex());
    auto it = procedures().find(lower(name));
    return it == procedures().end() ? nullptr : &it->second;
}

std::vector<std::string> ProcedureNames() {
    std::lock_guard lock(registryMutex());
    std::vector<std::string> names;
    for (const auto& [name, proc] : procedures())
        names.push_back(name);
    for (const auto& [name, proc] : queryProcedures())
        if (!procedures().count(name)) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void UnregisterProcedure(std::string_view name) {
    std::lock_guard lock(registryMutex());
    procedures().erase(lower(name));
    queryProcedures().erase(lower(name));
}

void RegisterFunction(std::string_view name, SqlType resultType, ScalarFunction fn) {
    std::lock_guard lock(registryMutex());
    functions()[lower(name)] = FunctionEntry{std::string(name), resultType, std::move(fn), {}, {}};
}

namespace {

// An argument of a function of one query read as its parameter's type, as the server reads one: a date sent as
// text as the program reads date texts (ISO, else the forms a clerk types), null when it is none; a number
// sent for a text as its text.
rt::Value sqlFunctionArgument(SqlType type, const rt::Value& v) {
    if (v.IsNull()) return v;
    if (type == SqlType::DateTime) {
        if (v.AsDate()) return v;
        if (const auto* t = v.AsText()) {
            try {
                return rt::Value(rt::DateTime::FromIso(*t));
            } catch (const std::exception&) {
                auto d = rt::DateTime::ParseText(*t);
                return d ? rt::Value(*d) : rt::Value();
            }
        }
        return rt::Value();
    }
    if (type == SqlType::Text) return v.AsText() ? v : rt::Value(v.Text());
    return v;
}

} // namespace

void RegisterSqlFunction(std::string_view name, SqlType resultType, std::vector<SqlType> argumentTypes,
                         std::string query, SqlFunctionRights rights) {
    ScalarFunction run = [query, resultType, argumentTypes](Engine& e, const ProcArgs& sent) {
        const std::vector<SqlType> types = {resultType};
        ProcArgs args;
        args.reserve(argumentTypes.size());
        for (std::size_t i = 0; i < argumentTypes.size(); ++i)
            args.push_back(sqlFunctionArgument(argumentTypes[i], Arg(sent, i)));
        auto rs = e.Query(query, args, &types);
        return rs.IsEOF() || rs.FieldCount() == 0 ? rt::Value() : rs.Fields(0);
    };
    std::lock_guard lock(registryMutex());
    functions()[lower(name)] =
        FunctionEntry{std::string(name), resultType, std::move(run), std::move(argumentTypes), std::move(query),
                      rights == SqlFunctionRights::Owner};
}

namespace {
// A text holding a NUL character is refused before it reaches either backend: the server's text cannot
// hold one (it would keep the text up to it, or refuse the statement), while the data folder would keep it
// whole, so that the two would store different values. Alike on both, the clerk is told why.
void RefuseNul(std::string_view sql, const std::vector<rt::Value>& values) {
    bool nul = sql.find('\0') != std::string_view::npos;
    for (const rt::Value& v : values)
        if (const std::string* t = v.AsText(); t && t->find('\0') != std::string::npos) nul = true;
    if (!nul) return;
    std::string shown(sql);
    for (char& c : shown)
        if (c == '\0') c = ' ';
    throw Error("A value holds a NUL character (code 0), which the database cannot store: remove it and try again. "
                "Nothing was sent to the database.",
                shown);
}

std::map<std::string, ConnectionSetup>& connectionSetups() {
    static std::map<std::string, ConnectionSetup> m;
    return m;
}
} // namespace

void RegisterConnectionSetup(std::string_view name, ConnectionSetup setup) {
    std::lock_guard lock(registryMutex());
    connectionSetups()[lower(name)] = std::move(setup);
}

// The set-ups registered so far, in the order of their names.
static std::vector<ConnectionSetup> registeredSetups() {
    std::vector<ConnectionSetup> setups;
    std::lock_guard lock(registryMutex());
    for (const auto& [key, setup] : connectionSetups())
        setups.push_back(setup);
    return setups;
}

// A procedure call's arguments, each `?` of its text replaced by the value bound to it (a value not passed
// is null).
static ProcArgs CallArguments(const tsql::Translation& t, const std::vector<rt::Value>& values) {
    ProcArgs args = t.arguments;
    for (std::size_t i = 0; i < args.size() && i < t.argumentParams.size(); ++i) {
        const auto k = static_cast<std::size_t>(t.argumentParams[i]);
        if (k > 0) args[i] = k <= values.size() ? values[k - 1] : rt::Value();
    }
    return args;
}

// ---- the engine ---------------------------------------------------------------------------------------

class Engine::Impl : public tsql::Catalogue {
public:
    explicit Impl(Engine& e) : engine(e) {}

    // Medicare is the connection's main database; the others are attached under their lower-case names.
    std::optional<std::string> database(std::string_view name) const override {
        auto n = lower(name);
        if (n == "medicare" || n == "main") return std::string(engine.server_ ? "medicare" : "main");
        for (const auto& d : DatabaseNames())
            if (lower(d) == n) return n;
        return std::nullopt;
    }

    std::optional<std::vector<tsql::ColumnInfo>> table(std::string_view db,
                                                       std::string_view table) const override {
        auto canonical = database(db);
        if (!canonical) return std::nullopt;
        if (engine.server_) {
            auto described = engine.server_->Columns(*canonical, std::string(table));
            if (!described) return std::nullopt;
            std::vector<tsql::ColumnInfo> cols;
            for (auto& [name, type] : *described)
                cols.push_back({std::move(name), type});
            return cols;
        }
        return sqliteColumns(*canonical, table);
    }

    // A table's columns as SQLite describes them. The identity is the row number's own column declared
    // AUTOINCREMENT (as the server's schema makes it one): a table whose one key is a whole number (Code of
    // tbMedType) has the row number's column too, but the program gives its values.
    std::optional<std::vector<tsql::ColumnInfo>> sqliteColumns(const std::string& schema,
                                                               std::string_view table) const {
        std::string sql = "PRAGMA " + QuoteName(schema) + ".table_info(" + QuoteName(table) + ")";
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(engine.db_, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) return std::nullopt;
        Stmt st(raw);
        std::vector<tsql::ColumnInfo> cols;
        int keys = 0;
        while (sqlite3_step(st.get()) == SQLITE_ROW) {
            tsql::ColumnInfo c;
            c.name = columnText(st.get(), 1);
            const std::string declared = columnText(st.get(), 2);
            c.type = TypeFromDeclaration(declared);
            const bool key = sqlite3_column_int(st.get(), 5) > 0;
            keys += key ? 1 : 0;
            c.identity = key && lower(declared) == "integer";
            cols.push_back(std::move(c));
        }
        if (cols.empty()) return std::nullopt;
        const std::string name(table);
        for (auto& c : cols) {
            int autoincrement = 0;
            if (c.identity && (keys > 1 || sqlite3_table_column_metadata(engine.db_, schema.c_str(), name.c_str(),
                                                                           c.name.c_str(), nullptr, nullptr, nullptr,
                                                                           nullptr, &autoincrement) != SQLITE_OK))
                autoincrement = 0;
            c.identity = c.identity && autoincrement != 0;
        }
        return cols;
    }

    // The connection's own tables: SQLite's temp database; the server session's temporary schema.
    std::optional<std::vector<tsql::ColumnInfo>> temporaryTable(std::string_view table) const override {
        if (!engine.server_) return sqliteColumns("temp", table);
        auto schema = engine.server_->Run("SELECT nspname FROM pg_catalog.pg_namespace WHERE oid = "
                                          "pg_catalog.pg_my_temp_schema()",
                                          {}, nullptr, nullptr);
        if (schema.IsEOF()) return std::nullopt;
        auto described = engine.server_->Columns(schema.Fields(0).Text(), std::string(table));
        if (!described) return std::nullopt;
        const auto identity = serverIdentity("pg_temp", table);
        std::vector<tsql::ColumnInfo> cols;
        for (auto& [name, type] : *described)
            cols.push_back({name, type, identity && lower(name) == lower(*identity)});
        return cols;
    }

    std::optional<std::string> identityColumn(std::string_view db, std::string_view table) const override {
        auto canonical = database(db);
        if (!canonical) return std::nullopt;
        if (engine.server_) return serverIdentity(*canonical, table);
        if (auto cols = sqliteColumns(*canonical, table))
            for (auto& c : *cols)
                if (c.identity) return c.name;
        return std::nullopt;
    }

    // The server's identity column of a table other than the row number every table has there.
    std::optional<std::string> serverIdentity(std::string_view schema, std::string_view table) const {
        auto rs = engine.server_->Run(
            "SELECT a.attname FROM pg_catalog.pg_attribute a WHERE a.attrelid = to_regclass($1) AND a.attnum > 0 "
            "AND NOT a.attisdropped AND a.attidentity <> '' AND a.attname <> 'rowid'",
            {rt::Value(QuoteName(lower(schema)) + "." + QuoteName(lower(table)))}, nullptr, nullptr);
        if (rs.IsEOF()) return std::nullopt;
        return engine.server_->Spelling(rs.Fields(0).Text());
    }

    std::optional<SqlType> function(std::string_view name) const override {
        auto it = functionTypes.find(lower(name));
        if (it == functionTypes.end()) return std::nullopt;
        return it->second;
    }
    std::vector<SqlType> functionArguments(std::string_view name) const override {
        auto it = functionArgumentTypes.find(lower(name));
        return it == functionArgumentTypes.end() ? std::vector<SqlType>() : it->second;
    }

    // ---- prepared statements kept for reuse ----

    struct Prepared {
        std::string key; // the text from this statement to the end of its batch
        sqlite3_stmt* st = nullptr;
        std::size_t length = 0;     // bytes of key this statement takes; the rest is the next one
        bool changesSchema = false; // DDL, ATTACH, DETACH: never kept, and clears what is kept
        bool inUse = false;         // handed out for a run that has not ended
        bool kept = false;          // in the kept list and its index
    };
    using PreparedList = std::list<Prepared>;

    // A statement handed out for one run; given back (reset, so that it holds no lock) when the run ends,
    // also by an exception.
    class Lease {
    public:
        Lease(Impl& impl, PreparedList::iterator it) : impl_(impl), it_(it) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { impl_.giveBack(it_); }
        sqlite3_stmt* get() const { return it_->st; }
        std::size_t length() const { return it_->length; }
        bool changesSchema() const { return it_->changesSchema; }

    private:
        Impl& impl_;
        PreparedList::iterator it_;
    };

    // The statement at the start of [p, end): the kept one when it is not in use, else a new one, kept
    // when no statement of that text is. A statement still stepping (a procedure or function running the
    // same text inside it) is in use: the inner run gets one of its own, finalized after it.
    PreparedList::iterator lend(const char* p, const char* end) {
        std::string_view key(p, static_cast<std::size_t>(end - p));
        auto found = index.find(key);
        if (found != index.end() && !found->second->inUse) {
            auto it = found->second;
            it->inUse = true;
            kept.splice(kept.begin(), kept, it);
            return it;
        }
        Prepared fresh;
        fresh.key = std::string(key);
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        sawSchemaChange = false;
        int rc = sqlite3_prepare_v3(engine.db_, fresh.key.data(), static_cast<int>(fresh.key.size()),
                                    SQLITE_PREPARE_PERSISTENT, &raw, &tail);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(raw);
            return lent.end();
        }
        ++preparedCount;
        fresh.st = raw;
        fresh.length = static_cast<std::size_t>(tail - fresh.key.data());
        fresh.changesSchema = sawSchemaChange;
        fresh.inUse = true;
        if (found != index.end() || !raw || fresh.changesSchema || kStatementCacheSize == 0) {
            lent.push_front(std::move(fresh));
            return lent.begin();
        }
        fresh.kept = true;
        kept.push_front(std::move(fresh));
        index.emplace(std::string_view(kept.front().key), kept.begin());
        evict();
        return kept.begin();
    }

    void giveBack(PreparedList::iterator it) {
        if (it->st) {
            sqlite3_reset(it->st);
            sqlite3_clear_bindings(it->st);
        }
        it->inUse = false;
        if (!it->kept) {
            sqlite3_finalize(it->st);
            lent.erase(it);
            return;
        }
        evict(); // statements in use may have held the list over its bound
    }

    // Finalizes the least recently used statements not in use while more are kept than the bound allows.
    void evict() {
        for (auto it = kept.end(); kept.size() > kStatementCacheSize && it != kept.begin();) {
            --it;
            if (it->inUse) continue;
            index.erase(std::string_view(it->key));
            sqlite3_finalize(it->st);
            it = kept.erase(it);
        }
    }

    // After a change of the schema (or before closing): what is kept may describe tables as they were.
    // Statements in use are finalized when they are given back.
    void forgetStatements() {
        index.clear();
        for (auto it = kept.begin(); it != kept.end();) {
            auto next = std::next(it);
            if (it->inUse) {
                it->kept = false;
                lent.splice(lent.begin(), kept, it);
            } else {
                sqlite3_finalize(it->st);
                kept.erase(it);
            }
            it = next;
        }
    }

    void schemaChanged() {
        forgetStatements();
        if (engine.translator_) engine.translator_->ClearCache();
    }

    static int authorize(void* self, int action, const char*, const char*, const char*, const char*) {
        switch (action) {
        case SQLITE_CREATE_INDEX:
        case SQLITE_CREATE_TABLE:
        case SQLITE_CREATE_TEMP_INDEX:
        case SQLITE_CREATE_TEMP_TABLE:
        case SQLITE_CREATE_TEMP_TRIGGER:
        case SQLITE_CREATE_TEMP_VIEW:
        case SQLITE_CREATE_TRIGGER:
        case SQLITE_CREATE_VIEW:
        case SQLITE_DROP_INDEX:
        case SQLITE_DROP_TABLE:
        case SQLITE_DROP_TEMP_INDEX:
        case SQLITE_DROP_TEMP_TABLE:
        case SQLITE_DROP_TEMP_TRIGGER:
        case SQLITE_DROP_TEMP_VIEW:
        case SQLITE_DROP_TRIGGER:
        case SQLITE_DROP_VIEW:
        case SQLITE_ATTACH:
        case SQLITE_DETACH:
        case SQLITE_ALTER_TABLE:
        case SQLITE_CREATE_VTABLE:
        case SQLITE_DROP_VTABLE:
            static_cast<Impl*>(self)->sawSchemaChange = true;
            break;
        default:
            break;
        }
        return SQLITE_OK;
    }

    // A statement that may write, about to run outside any transaction, once saves take their lock (not
    // while the connection is being set up); settings (PRAGMA) and transaction statements aside.
    bool writesAlone(sqlite3_stmt* st) const {
        if (!engine.saveLock_ || engine.saveLock_->empty()) return false;
        if (!sqlite3_get_autocommit(engine.db_) || sqlite3_stmt_readonly(st)) return false;
        const char* text = sqlite3_sql(st);
        while (text && (*text == ' ' || *text == '\n' || *text == '\t' || *text == '\r'))
            ++text;
        if (!text) return false;
        // The transaction statements themselves (BEGIN IMMEDIATE counts as no read-only statement).
        for (const char* word : {"PRAGMA", "BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"})
            if (sqlite3_strnicmp(text, word, static_cast<int>(std::strlen(word))) == 0) return false;
        return true;
    }

    // A save holds the Medicare file's lock, so no other save of the program holds another file's; yet a
    // workstation that dies mid-save lets go of its files one at a time, and another program of the suite
    // may write its own file. A save that has read such a file and now writes it is refused by SQLite at
    // once, without waiting (waiting with the read lock held could deadlock against a writer that waits
    // for it to go). The write, which changed nothing yet, is tried again for a short while: a lock let go
    // in the meantime lets it through, and a writer truly waiting on this save gets its turn when the save
    // gives up (then the clerk is told, and nothing was saved).
    int writeAgainInSave(sqlite3_stmt* st, int rc) {
        sqlite3* db = engine.db_;
        if (sqlite3_stmt_readonly(st) || sqlite3_get_autocommit(db) ||
            sqlite3_txn_state(db, "main") != SQLITE_TXN_WRITE)
            return rc;
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(std::min(engine.busyMilliseconds_, kWriteAgainMilliseconds));
        auto pause = std::chrono::milliseconds(1);
        while ((rc & 0xff) == SQLITE_BUSY && !sqlite3_get_autocommit(db) &&
               std::chrono::steady_clock::now() < deadline) {
            sqlite3_reset(st);
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(50));
            rc = sqlite3_step(st);
        }
        return rc;
    }
    static constexpr int kWriteAgainMilliseconds = 2000;

    // Binds the values and runs one statement to its end; its rows become `result` when it has columns,
    // else the rows it changed are added to `changed`. The caller resets the statement.
    void step(sqlite3_stmt* st, const std::vector<rt::Value>& params, const std::vector<SqlType>* types,
              std::string_view sql, Recordset& result, long& changed) {
        sqlite3* db = engine.db_;
        if (writesAlone(st)) {
            // A write outside any transaction: a save of its own (see Engine::BeginSave).
            engine.BeginSave();
            try {
                step(st, params, types, sql, result, changed);
                engine.Exec("COMMIT");
            } catch (...) {
                if (engine.InTransaction()) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
            return;
        }
        int n = sqlite3_bind_parameter_count(st);
        for (int i = 1; i <= n && i <= static_cast<int>(params.size()); ++i)
            if (bindValue(st, i, params[i - 1]) != SQLITE_OK)
                throw Error(sqlite3_errmsg(db), std::string(sql));
        int rc = sqlite3_step(st);
        if ((rc & 0xff) == SQLITE_BUSY) rc = writeAgainInSave(st, rc);
        // The columns are read after the first step: a statement SQLite prepared again (another
        // connection changed the schema) describes its columns only then.
        int ncol = sqlite3_column_count(st);
        std::vector<Column> cols;
        std::vector<std::vector<rt::Value>> rows;
        if (ncol > 0) {
            cols.resize(ncol);
            for (int i = 0; i < ncol; ++i) {
                const char* name = sqlite3_column_name(st, i);
                cols[i].Name = name ? name : "";
                SqlType t = SqlType::Unknown;
                if (types && i < static_cast<int>(types->size())) t = (*types)[i];
                if (t == SqlType::Unknown || t == SqlType::Null) {
                    const char* decl = sqlite3_column_decltype(st, i);
                    t = decl ? TypeFromDeclaration(decl) : SqlType::Unknown;
                }
                cols[i].Type = t;
            }
        }
        while (rc == SQLITE_ROW) {
            std::vector<rt::Value> row;
            row.reserve(ncol);
            for (int i = 0; i < ncol; ++i)
                row.push_back(convert(st, i, cols[i].Type));
            rows.push_back(std::move(row));
            rc = sqlite3_step(st);
        }
        if (rc != SQLITE_DONE) throw Error(engineMessage(db), std::string(sql));
        if (ncol > 0)
            result = Recordset(std::move(cols), std::move(rows));
        else
            changed += sqlite3_changes(db);
    }

    // The result columns of a statement stepped once: named as the statement names them, typed by what the
    // caller knows, else by the declared type.
    static std::vector<Column> columnsOf(sqlite3_stmt* st, const std::vector<SqlType>* types) {
        int ncol = sqlite3_column_count(st);
        std::vector<Column> cols(static_cast<std::size_t>(std::max(0, ncol)));
        for (int i = 0; i < ncol; ++i) {
            const char* name = sqlite3_column_name(st, i);
            cols[i].Name = name ? name : "";
            SqlType t = SqlType::Unknown;
            if (types && i < static_cast<int>(types->size())) t = (*types)[i];
            if (t == SqlType::Unknown || t == SqlType::Null) {
                const char* decl = sqlite3_column_decltype(st, i);
                t = decl ? TypeFromDeclaration(decl) : SqlType::Unknown;
            }
            cols[i].Type = t;
        }
        return cols;
    }

    // A query stepped for a cursor: the statement is lent for as long as the cursor reads it.
    class CursorSource : public Cursor::Source {
    public:
        CursorSource(Impl& impl, PreparedList::iterator it, std::string sql, const std::vector<rt::Value>& params,
                     const std::vector<SqlType>& types)
            : impl_(impl), it_(it), sql_(std::move(sql)) {
            sqlite3_stmt* st = it_->st;
            sqlite3* db = impl_.engine.db_;
            try {
                int n = sqlite3_bind_parameter_count(st);
                for (int i = 1; i <= n && i <= static_cast<int>(params.size()); ++i)
                    if (bindValue(st, i, params[i - 1]) != SQLITE_OK) throw Error(sqlite3_errmsg(db), sql_);
                rc_ = sqlite3_step(st);
                if (rc_ != SQLITE_ROW && rc_ != SQLITE_DONE) throw Error(engineMessage(db), sql_);
                columns_ = columnsOf(st, types.empty() ? nullptr : &types);
            } catch (...) {
                impl_.giveBack(it_);
                throw;
            }
        }
        CursorSource(const CursorSource&) = delete;
        CursorSource& operator=(const CursorSource&) = delete;
        ~CursorSource() override { impl_.giveBack(it_); }
        const std::vector<Column>& Columns() const override { return columns_; }
        bool Next(Recordset::Row& row) override {
            if (rc_ == SQLITE_DONE) return false;
            sqlite3_stmt* st = it_->st;
            row.clear();
            row.reserve(columns_.size());
            for (std::size_t i = 0; i < columns_.size(); ++i)
                row.push_back(convert(st, static_cast<int>(i), columns_[i].Type));
            rc_ = sqlite3_step(st);
            if (rc_ != SQLITE_ROW && rc_ != SQLITE_DONE) throw Error(engineMessage(impl_.engine.db_), sql_);
            return true;
        }

    private:
        Impl& impl_;
        PreparedList::iterator it_;
        std::string sql_;
        int rc_ = SQLITE_DONE;
        std::vector<Column> columns_;
    };

    // One SQLite query opened as a cursor; text of more than one statement, or one that changes the
    // schema, is run and read whole.
    Cursor openCursor(const std::string& sql, const std::vector<rt::Value>& params,
                      const std::vector<SqlType>& types) {
        const char* p = sql.data();
        const char* end = p + sql.size();
        auto it = lend(p, end);
        if (it == lent.end()) throw Error(engineMessage(engine.db_), sql);
        bool single = it->st && !it->changesSchema;
        for (std::size_t i = it->length; single && i < sql.size(); ++i)
            single = std::isspace(static_cast<unsigned char>(sql[i])) || sql[i] == ';';
        if (!single) {
            giveBack(it);
            return Cursor(run(sql, params, types.empty() ? nullptr : &types, nullptr));
        }
        return Cursor(std::make_unique<CursorSource>(*this, it, sql, params, types));
    }

    // Runs every statement of `sql`; the rows of the last one that has result columns are returned.
    Recordset run(std::string_view sql, const std::vector<rt::Value>& params,
                  const std::vector<SqlType>* types, long* changes) {
        sqlite3* db = engine.db_;
        const char* p = sql.data();
        const char* end = sql.data() + sql.size();
        Recordset result;
        long changed = 0;
        while (p < end) {
            auto it = lend(p, end);
            if (it == lent.end()) throw Error(engineMessage(db), std::string(sql));
            Lease st(*this, it);
            p += st.length();
            if (!st.get()) continue; // blanks or a comment
            struct SchemaGuard {
                Impl& impl;
                bool on;
                ~SchemaGuard() {
                    if (on) impl.schemaChanged();
                }
            } schemaGuard{*this, st.changesSchema()};
            step(st.get(), params, types, sql, result, changed);
        }
        if (changes) *changes = changed;
        return result;
    }

    void prepareOnly(std::string_view sql) {
        sqlite3* db = engine.db_;
        const char* p = sql.data();
        const char* end = sql.data() + sql.size();
        while (p < end) {
            auto it = lend(p, end);
            if (it == lent.end()) throw Error(engineMessage(db), std::string(sql));
            Lease st(*this, it);
            p += st.length();
        }
    }

    Recordset call(const tsql::Translation& t, const std::vector<rt::Value>& params) {
        const Procedure* proc = FindProcedure(t.procedure);
        if (!proc) throw Error("Could not find stored procedure '" + t.procedure + "'.", t.procedure);
        return (*proc)(engine, CallArguments(t, params));
    }

    // A translated query or command, on the backend it was translated for, with the statement's bound
    // values (the translation keeps their places as ?1, ?2, ...).
    Recordset runTranslated(const std::string& sql, const std::vector<SqlType>* types,
                            const std::vector<rt::Value>& params) {
        if (engine.server_) return engine.server_->Run(sql, params, types, nullptr);
        return run(sql, params, types, nullptr);
    }

    Recordset runTranslation(const tsql::Translation& t, const std::vector<rt::Value>& params) {
        using K = tsql::Translation::Kind;
        switch (t.kind) {
        case K::Query:
            return runTranslated(t.sql, &t.columnTypes, params);
        case K::Command:
            if (t.undo.empty()) {
                runTranslated(t.sql, nullptr, params);
                return Recordset();
            }
            try {
                runTranslated(t.sql, nullptr, params);
            } catch (const Error&) {
                try {
                    runTranslated(t.undo, nullptr, {});
                } catch (const Error&) {
                    // the failure that stopped the command is the one to tell
                }
                throw;
            }
            return Recordset();
        case K::Call:
            return call(t, params);
        case K::Batch: {
            Recordset last;
            runSteps(t.steps, last, params);
            return last;
        }
        }
        return Recordset();
    }

    void runSteps(const std::vector<tsql::BatchStep>& steps, Recordset& last, const std::vector<rt::Value>& params) {
        for (const auto& step : steps) {
            if (step.condition) {
                bool exists = runTranslation(*step.condition, params).RecordCount() > 0;
                if (step.negate) exists = !exists;
                runSteps(exists ? step.thenSteps : step.elseSteps, last, params);
            } else if (step.statement) {
                auto rs = runTranslation(*step.statement, params);
                if (rs.FieldCount() > 0) last = std::move(rs);
            }
        }
    }

    // False after a step that makes or drops a temporary table: it is not planned, and neither is what follows
    // it in its batch (it names a table that exists only once the step has run).
    bool prepareTranslation(const tsql::Translation& t) {
        using K = tsql::Translation::Kind;
        if (t.definesTable) return false;
        switch (t.kind) {
        case K::Query:
        case K::Command:
            // the server plans a statement without running it
            if (engine.server_)
                engine.server_->Run("EXPLAIN " + t.sql, {}, nullptr, nullptr);
            else
                prepareOnly(t.sql);
            break;
        case K::Call:
            break;
        case K::Batch:
            return prepareSteps(t.steps);
        }
        return true;
    }

    bool prepareSteps(const std::vector<tsql::BatchStep>& steps) {
        for (const auto& step : steps) {
            if (step.condition && !prepareTranslation(*step.condition)) return false;
            if (step.statement && !prepareTranslation(*step.statement)) return false;
            if (!prepareSteps(step.thenSteps) || !prepareSteps(step.elseSteps)) return false;
        }
        return true;
    }

    Engine& engine;
    std::map<std::string, SqlType> functionTypes;
    std::map<std::string, std::vector<SqlType>> functionArgumentTypes;

    // The kept statements, most recently used first (in use or not), found by their key; lent: those in
    // use that are not kept.
    PreparedList kept;
    PreparedList lent;
    std::unordered_map<std::string_view, PreparedList::iterator> index;
    std::size_t preparedCount = 0;
    bool sawSchemaChange = false; // set while a statement is prepared
};

Engine::Engine(const std::filesystem::path& dataFolder) : Engine(dataFolder, EmbeddedSchema(), {}) {}

Engine::Engine(const std::filesystem::path& dataFolder, const std::vector<SchemaSource>& schema)
    : Engine(dataFolder, schema, {}) {}

Engine::Engine(const CopyOf& source) : Engine({}, EmbeddedSchema(), source.folder) {
    if (source.folder.empty()) throw Error("No data folder named to copy.", "");
}

Engine::Engine(const ServerAddress& server) : Engine(server, EmbeddedSchema()) {}

Engine::Engine(const ServerAddress& server, const std::vector<SchemaSource>& schema, ServerRole role)
    : serverOwner_(role == ServerRole::Owner) {
    impl_ = std::make_unique<Impl>(*this);
    server_ = std::make_unique<ServerBackend>(server);
    std::vector<ServerFunction> installed;
    {
        std::lock_guard lock(registryMutex());
        for (const auto& [key, f] : functions()) {
            impl_->functionTypes[key] = f.type;
            impl_->functionArgumentTypes[key] = f.arguments;
            if (!f.query.empty()) installed.push_back({f.name, f.type, f.arguments, f.query, f.ownersRights});
        }
    }
    // The functions of one query are the server's own; a C++ function has no place there.
    if (serverOwner_) {
        ApplyServerSchema(*server_, schema);
        InstallServerFunctions(*server_, installed);
    } else {
        CheckServerSchema(*server_, schema, ServerFunctionsMark(installed));
    }
    // Every save checks that no other version upgraded the server since.
    server_->WatchSchema(ServerSchemaMarkQuery(), server_->Run(ServerSchemaMarkQuery(), {}, nullptr, nullptr).Fields(0).Text());
    translator_ = std::make_unique<tsql::Translator>(*impl_, tsql::PostgresDialect(), "medicare");
    // The set-ups keep the server's own triggers (made once, kept there) as they make the embedded engine's.
    for (const auto& setup : registeredSetups())
        setup(*this);
    std::lock_guard lock(liveMutex());
    liveEngines().push_back(this);
    rt::SetTransactionProbe(&anyEngineInTransaction);
}

Engine::Engine(const std::filesystem::path& dataFolder, const std::vector<SchemaSource>& schema,
               const std::filesystem::path& copyFrom)
    : folder_(dataFolder) {
    impl_ = std::make_unique<Impl>(*this);

    const bool inMemory = dataFolder.empty();
    std::string memoryPrefix;
    if (inMemory) {
        // A name of our own per engine: separate engines (tests) never share data.
        memoryPrefix =
            "file:/medicare-" + std::to_string(::getpid()) + "-" + std::to_string(++memoryCounter) + "-";
    } else {
        std::error_code ec;
        std::filesystem::create_directories(dataFolder, ec);
        if (ec) throw Error("Cannot create the data folder: " + ec.message(), dataFolder.string());
    }
    auto uriOf = [&](const std::string& name) {
        return inMemory ? memoryPrefix + name + "?vfs=memdb" : fileUri(dataFolder / (name + ".db"));
    };

    // Each database is brought to the current schema on a connection of its own (as main, so that the
    // schema's unqualified names land in it). In memory these connections keep the database alive until
    // it is attached below.
    std::vector<sqlite3*> keepAlive;
    auto closeAll = [&] {
        for (auto* h : keepAlive)
            sqlite3_close_v2(h);
        keepAlive.clear();
    };
    try {
        for (const auto& name : DatabaseNames()) {
            sqlite3* h = openOrThrow(uriOf(name));
            keepAlive.push_back(h);
            tsql::RegisterFunctions(h);
            sqlite3_busy_timeout(h, 30000);
            if (!inMemory) useRollbackJournal(h, dataFolder / (name + ".db"));
            if (!copyFrom.empty()) copyDatabase(copyFrom / (name + ".db"), h);
            for (const auto& s : schema)
                if (lower(s.database) == lower(name)) ApplySchema(h, s);
        }

        db_ = openOrThrow(uriOf("Medicare"));
        tsql::RegisterFunctions(db_);
        sqlite3_busy_timeout(db_, 30000);
        for (const auto& name : DatabaseNames()) {
            if (name == "Medicare") continue;
            execOrThrow(db_,
                        "ATTACH DATABASE " + quoteLiteral(uriOf(name)) + " AS " + QuoteName(lower(name)));
        }
        // Several databases written in one transaction commit together through SQLite's super-journal
        // only when every file keeps a rollback journal with synchronous writes.
        if (!inMemory)
            for (const auto& name : DatabaseNames())
                execOrThrow(db_, "PRAGMA " + QuoteName(name == "Medicare" ? "main" : lower(name)) +
                                     ".synchronous=FULL");
        closeAll();
        startedSteps_ = storedSteps();
    } catch (...) {
        closeAll();
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }

    // The scalar user functions, each calling its C++ body with this engine.
    {
        std::lock_guard lock(registryMutex());
        for (const auto& [key, f] : functions()) {
            auto* data = new FunctionCall{this, f.fn};
            sqlite3_create_function_v2(db_, f.name.c_str(), -1, SQLITE_UTF8, data, callFunction, nullptr,
                                       nullptr, deleteFunctionCall);
            impl_->functionTypes[key] = f.type;
            impl_->functionArgumentTypes[key] = f.arguments;
        }
    }

    sqlite3_set_authorizer(db_, &Impl::authorize, impl_.get());
    translator_ = std::make_unique<tsql::Translator>(*impl_, tsql::SqliteDialect(), "medicare");

    try {
        for (const auto& setup : registeredSetups())
            setup(*this);
        SaveLockStatement(); // chosen now, once the connection's temporary triggers are in place
    } catch (...) {
        translator_.reset();
        impl_->forgetStatements();
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }

    std::lock_guard lock(liveMutex());
    liveEngines().push_back(this);
    rt::SetTransactionProbe(&anyEngineInTransaction);
}

Engine::~Engine() {
    {
        std::lock_guard lock(liveMutex());
        auto& live = liveEngines();
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
    }
    translator_.reset();
    impl_->forgetStatements();
    if (db_) sqlite3_close_v2(db_);
}

Recordset Engine::Query(std::string_view sql, const std::vector<rt::Value>& params,
                        const std::vector<SqlType>* types) {
    RefuseNul(sql, params);
    if (server_) return server_->Run(sql, params, types, nullptr);
    return impl_->run(sql, params, types, nullptr);
}

long Engine::Exec(std::string_view sql, const std::vector<rt::Value>& params) {
    RefuseNul(sql, params);
    long changes = 0;
    if (server_)
        server_->Run(sql, params, nullptr, &changes);
    else
        impl_->run(sql, params, nullptr, &changes);
    return changes;
}

Recordset Engine::RunStatement(std::string_view tsql, const std::vector<rt::Value>& values) {
    RefuseNul(tsql, values);
    try {
        auto t = translator_->Translate(tsql);
        return impl_->runTranslation(*t, values);
    } catch (const Error& e) {
        throw Error(e.what(), std::string(tsql));
    } catch (const std::exception& e) {
        throw Error(e.what(), std::string(tsql));
    }
}

Cursor Engine::OpenCursor(std::string_view tsql, const std::vector<rt::Value>& values) {
    RefuseNul(tsql, values);
    try {
        auto t = translator_->Translate(tsql);
        using K = tsql::Translation::Kind;
        // On the server a query is a cursor of the server's, fetched as far as it is read.
        auto onServer = [&](const std::string& sql, const std::vector<rt::Value>& params,
                            const std::vector<SqlType>& types) {
            const auto* known = types.empty() ? nullptr : &types;
            if (auto source = server_->OpenCursor(sql, params, known)) return Cursor(std::move(source));
            return Cursor(server_->Run(sql, params, known, nullptr));
        };
        if (t->kind == K::Query) {
            if (server_) return onServer(t->sql, values, t->columnTypes);
            return impl_->openCursor(t->sql, values, t->columnTypes);
        }
        if (t->kind == K::Call)
            if (const QueryProcedure* q = FindQueryProcedure(t->procedure)) {
                ProcQuery query = (*q)(*this, CallArguments(*t, values));
                if (server_) return onServer(query.sql, query.params, query.types);
                return impl_->openCursor(query.sql, query.params, query.types);
            }
        return Cursor(impl_->runTranslation(*t, values));
    } catch (const Error& e) {
        throw Error(e.what(), std::string(tsql));
    } catch (const std::exception& e) {
        throw Error(e.what(), std::string(tsql));
    }
}

Recordset Engine::Run(const tsql::Translation& translation) {
    return impl_->runTranslation(translation, {});
}

void Engine::Prepare(std::string_view tsql) {
    try {
        auto t = translator_->Translate(tsql);
        impl_->prepareTranslation(*t);
    } catch (const Error& e) {
        throw Error(e.what(), std::string(tsql));
    }
}

std::unique_ptr<Engine::Statement> Engine::PrepareOnce(std::string_view sql, std::vector<SqlType> types) {
    if (server_) throw Error("A statement prepared once is the embedded engine's; the server prepares its own.", std::string(sql));
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                           nullptr) != SQLITE_OK)
        throw Error(engineMessage(db_), std::string(sql));
    if (!raw) throw Error("No statement to prepare.", std::string(sql));
    return std::unique_ptr<Statement>(new Statement(*this, raw, std::string(sql), std::move(types)));
}

Engine::Statement::Statement(Engine& engine, sqlite3_stmt* st, std::string sql, std::vector<SqlType> types)
    : engine_(engine), st_(st), sql_(std::move(sql)), types_(std::move(types)) {}

Engine::Statement::~Statement() {
    sqlite3_finalize(st_);
}

Recordset Engine::Statement::Run(const std::vector<rt::Value>& params) {
    RefuseNul(sql_, params);
    struct Reset {
        sqlite3_stmt* st;
        ~Reset() {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
    } reset{st_};
    Recordset result;
    long changed = 0;
    engine_.impl_->step(st_, params, types_.empty() ? nullptr : &types_, sql_, result, changed);
    return result;
}

std::size_t Engine::PreparedCount() const {
    return impl_->preparedCount;
}

void Engine::ClearStatementCache() {
    impl_->forgetStatements();
}

std::size_t Engine::CachedStatementCount() const {
    return impl_->kept.size();
}

void Engine::SetBusyTimeout(int milliseconds) {
    if (server_) return server_->SetLockTimeout(milliseconds);
    busyMilliseconds_ = milliseconds;
    sqlite3_busy_timeout(db_, milliseconds);
}

bool Engine::InTransaction() const {
    if (server_) return server_->InTransaction();
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

void Engine::BeginRead() {
    if (!server_) throw Error("The embedded engine's read transaction is begun by its connection.", "BEGIN");
    server_->BeginRead();
}

void Engine::ForgetLostSave() {
    if (server_) server_->ForgetLostSave();
}

bool Engine::ConnectionLost() const {
    return server_ && server_->ConnectionLost();
}

void Engine::ActionEnded() {
    if (server_) server_->ActionEnded();
}

ServerAddress Engine::serverAddress() const {
    return server_ ? server_->address() : ServerAddress{};
}

// The server holds row locks, not a lock per database: nothing to tell per database there.
std::vector<std::string> Engine::WriteLockedDatabases() const {
    std::vector<std::string> locked;
    if (!db_) return locked;
    for (const auto& name : DatabaseNames()) {
        const std::string schema = name == "Medicare" ? "main" : lower(name);
        if (sqlite3_txn_state(db_, schema.c_str()) == SQLITE_TXN_WRITE) locked.push_back(name);
    }
    return locked;
}

std::vector<int> Engine::storedSteps() {
    std::vector<int> steps;
    for (const auto& name : DatabaseNames()) {
        const std::string pragma = "PRAGMA " + QuoteName(name == "Medicare" ? "main" : lower(name)) + ".user_version";
        sqlite3_stmt* st = nullptr;
        int step = -1;
        if (sqlite3_prepare_v2(db_, pragma.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            step = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        steps.push_back(step);
    }
    return steps;
}

void Engine::BeginSave() {
    if (server_) return server_->BeginSave();
    const std::string& lock = SaveLockStatement();
    try {
        if (lock.empty()) {
            Exec("BEGIN IMMEDIATE");
        } else {
            Exec("BEGIN");
            Exec(lock);
        }
        // Read inside the save: a newer version that upgraded the folder since this one opened it has
        // tables and rules this one does not know.
        if (!startedSteps_.empty() && storedSteps() != startedSteps_)
            throw Error("The data folder " + folder_.string() +
                            " was upgraded by a newer version of the program after this one started: start that "
                            "version. Nothing was saved.",
                        "PRAGMA user_version");
    } catch (const Error&) {
        if (InTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// A DELETE that matches no row still takes its database's write lock when it starts. The table has no
// trigger (which could reach into another database and lock that one too).
const std::string& Engine::SaveLockStatement() {
    if (server_) saveLock_ = std::string(); // the server's saves take a lock of their own (BeginSave)
    if (!saveLock_) {
        auto rs = Query("SELECT name FROM main.sqlite_master AS m WHERE m.type = 'table' AND m.name NOT LIKE "
                        "'sqlite%' AND NOT EXISTS (SELECT 1 FROM main.sqlite_master AS t WHERE t.type = "
                        "'trigger' AND t.tbl_name = m.name) AND NOT EXISTS (SELECT 1 FROM temp.sqlite_master "
                        "AS t WHERE t.type = 'trigger' AND t.tbl_name = m.name) ORDER BY m.name LIMIT 1");
        saveLock_ = rs.IsEOF() ? std::string()
                               : "DELETE FROM main." + QuoteName(rs.Fields(0).Text()) + " WHERE 0";
    }
    return *saveLock_;
}

const SqlDialect& Engine::dialect() const {
    return OnServer() ? SqlDialect::PostgreSql() : SqlDialect::Sqlite();
}

tsql::Translator& Engine::translator() {
    return *translator_;
}

const tsql::Catalogue& Engine::catalogue() const {
    return *impl_;
}

} // namespace db
