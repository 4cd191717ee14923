#pragma once
// The embedded engine: a SQLite connection with the seven databases attached under their names, the
// SQLSRV collation and the dialect's functions registered, the statement translator with its cache,
// and the stored-procedure dispatcher. Only the db layer and the procedures use it directly.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Cursor.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/db/ServerAddress.h"
#include "platform/runtime/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class SqlDialect;

namespace tsql {
class Translator;
class Catalogue;
struct Translation;
} // namespace tsql

class ServerBackend;

class Engine {
public:
    // dataFolder empty: in-memory databases.
    explicit Engine(const std::filesystem::path& dataFolder);
    // The same with a schema of the caller's (tests, the upgrade of an older data folder).
    Engine(const std::filesystem::path& dataFolder, const std::vector<SchemaSource>& schema);
    // In-memory databases that start as a copy of a data folder's (which is only read, never changed), then
    // brought to the current schema like any folder. A folder laid down once is copied in milliseconds;
    // laying the schema and its rows down again takes about a second.
    struct CopyOf {
        std::filesystem::path folder;
    };
    explicit Engine(const CopyOf& source);
    // The seven databases as schemas of one database on a server the workstations share. A workstation
    // lays nothing down there: it checks that the server is at this program's schema steps and functions
    // (see CheckServerSchema) and refuses it otherwise. The database's owner (the copy tool, its upgrade
    // command) brings the server to the current schema like a data folder (the server keeps each schema's
    // step) and makes the server's functions and triggers. Throws db::Error.
    enum class ServerRole { Workstation, Owner };
    explicit Engine(const ServerAddress& server);
    Engine(const ServerAddress& server, const std::vector<SchemaSource>& schema,
           ServerRole role = ServerRole::Workstation);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Runs SQLite SQL (already in SQLite's dialect) with parameters bound as ?1, ?2, ...; the rows are
    // read into a Recordset. On the server the same text runs after one pass that makes it the server's
    // (?N -> $N, main. -> medicare.), so it must keep to what both engines accept. types: the result column types the caller knows (from the translator);
    // when absent, the declared type of each result column decides (DATETIME, BIT, MONEY, ...).
    Recordset Query(std::string_view sql, const std::vector<rt::Value>& params = {},
                    const std::vector<SqlType>* types = nullptr);
    // Runs SQLite SQL without reading rows; returns the number of rows changed.
    long Exec(std::string_view sql, const std::vector<rt::Value>& params = {});

    // Runs one T-SQL statement text as the program sends it (translated, cached), with `values` bound to its
    // `?` places in order (see Connection::Execute).
    Recordset RunStatement(std::string_view tsql, const std::vector<rt::Value>& values = {});
    // The same statement opened as a cursor: a query, or a call of a procedure that is one query, is
    // stepped as far as the cursor is read (on the server, a cursor of the server's fetched a page at a time:
    // see ServerBackend::OpenCursor); anything else is run and read whole. Throws db::Error.
    Cursor OpenCursor(std::string_view tsql, const std::vector<rt::Value>& values = {});
    // Runs a translated statement: a query, a command, a procedure call or a batch.
    Recordset Run(const tsql::Translation& translation);
    // Translates a statement text and prepares every SQLite statement it gives (batch steps included) without
    // running anything; a procedure call is only parsed. Throws db::Error. For checking statement texts.
    void Prepare(std::string_view tsql);

    // Prepared SQLite statements are kept for reuse, keyed by their text: the program runs the same
    // statements over and over (list fills, the procedures' reads and writes), and preparing one costs
    // as much as running a small one. The bound keeps memory flat while the program splices ever new
    // values into its texts; 256 holds every statement the procedures and a window's work repeat.
    // The kept statements are the engine's own, unguarded: an engine serves one thread at a time.
    static constexpr std::size_t kStatementCacheSize = 256;
    // SQLite statements prepared so far (a reused one is not prepared again), and those kept now.
    std::size_t PreparedCount() const;
    std::size_t CachedStatementCount() const;
    // Finalizes the kept statements (the translations stay): for measuring the path without reuse.
    void ClearStatementCache();

    // One SQLite statement prepared once, to be run again and again with new values and nothing looked up
    // in between (the measure the cached path is held to). It belongs to this engine and must not outlive
    // it. Throws db::Error when the statement does not prepare.
    class Statement;
    std::unique_ptr<Statement> PrepareOnce(std::string_view sql, std::vector<SqlType> types = {});

    void SetBusyTimeout(int milliseconds);
    bool InTransaction() const; // a transaction is open on the connection
    // Whether the databases are on a server (else the embedded engine's files or memory).
    bool OnServer() const { return server_ != nullptr; }
    // Opened on the server by the database's owner, who may lay the schema, functions and triggers down.
    bool ServerOwner() const { return serverOwner_; }
    // On the server: a read-only transaction that sees the seven schemas as they were when it began (the
    // embedded engine's is begun by Connection::BeginRead). Throws db::Error.
    void BeginRead();
    // On the server: the program has ended the save a lost connection undid; the next statement connects
    // again. Nothing on the embedded engine.
    void ForgetLostSave();
    // On the server: the connection is gone (a restart, a network fault), whether or not a statement has
    // found it yet. Never on the embedded engine.
    bool ConnectionLost() const;
    // The clerk's action is over (see Connection::ActionEnded); nothing on the embedded engine, whose
    // connection cannot be lost.
    void ActionEnded();
    // The databases ("Medicare", "Billing", ...) the open transaction holds a write lock on, in the order of
    // DatabaseNames(); none outside a transaction.
    std::vector<std::string> WriteLockedDatabases() const;
    // A statement that changes nothing but takes the Medicare file's write lock (waiting within the busy
    // time-out): a save starts with it. Empty when the Medicare database has no table it can name.
    const std::string& SaveLockStatement();
    // Begins a save: a transaction that takes the Medicare file's write lock at once, before it reads
    // anything (waiting within the busy time-out for another workstation's save), and the other files' as
    // it writes them. Every save takes that lock first, so saves run one at a time and a save's later
    // write lock on another file never waits on another save; the files it does not write stay unlocked,
    // and only those it changes are journaled and synced at its commit, still as one. A write statement run
    // outside any transaction is run as a save of its own (see step): taking its file's lock on its own, it
    // would make a save that read that file fail at once when it writes it (that save could not wait for
    // the lock without deadlock). Throws db::Error; nothing is left open then.
    void BeginSave();
    sqlite3* handle() { return db_; } // none on the server
    tsql::Translator& translator();
    // What the translator knows of the attached databases and the registered functions.
    const tsql::Catalogue& catalogue() const;
    const std::filesystem::path& dataFolder() const { return folder_; }
    // How the procedures' own SQL is spelled where the backends differ.
    const SqlDialect& dialect() const;
    // The server's address (empty host on the embedded engine).
    ServerAddress serverAddress() const;

private:
    Engine(const std::filesystem::path& dataFolder, const std::vector<SchemaSource>& schema,
           const std::filesystem::path& copyFrom);
    sqlite3* db_ = nullptr;
    std::filesystem::path folder_;
    std::unique_ptr<tsql::Translator> translator_;
    std::optional<std::string> saveLock_;
    int busyMilliseconds_ = 30000; // how long a statement waits for another workstation's lock
    std::unique_ptr<ServerBackend> server_;
    bool serverOwner_ = false;
    // The schema step of each database of a folder when this engine opened it: a save refuses a folder
    // another version upgraded since.
    std::vector<int> startedSteps_;
    std::vector<int> storedSteps();
    class Impl;
    std::unique_ptr<Impl> impl_;
};

class Engine::Statement {
public:
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();
    // Binds the values as ?1, ?2, ... and reads the rows, as Engine::Query does.
    Recordset Run(const std::vector<rt::Value>& params = {});

private:
    friend class Engine;
    Statement(Engine& engine, sqlite3_stmt* st, std::string sql, std::vector<SqlType> types);
    Engine& engine_;
    sqlite3_stmt* st_;
    std::string sql_;
    std::vector<SqlType> types_;
};

// The stored procedures and scalar functions of the embedded engine, registered by name
// (matched without regard to case). The engine holds only the registry: the program registers the routines
// at start-up, before it opens its first engine (a scalar function reaches the engines opened after it).
using ProcArgs = std::vector<rt::Value>;
// A procedure returns rows (a Recordset) or nothing (an empty Recordset with no columns).
using Procedure = std::function<Recordset(Engine&, const ProcArgs&)>;
using ScalarFunction = std::function<rt::Value(Engine&, const ProcArgs&)>;

void RegisterProcedure(std::string_view name, Procedure proc);
const Procedure* FindProcedure(std::string_view name);

// A procedure that is one query (the lists): it answers its SQLite statement, the values to bind as ?1,
// ?2, ... and the result column types it knows. Registered so, it runs as any procedure does (the rows read
// whole) and a cursor steps it. Registering an ordinary procedure under the name takes its place.
struct ProcQuery {
    std::string sql;
    std::vector<rt::Value> params;
    std::vector<SqlType> types;
};
using QueryProcedure = std::function<ProcQuery(Engine&, const ProcArgs&)>;
void RegisterQueryProcedure(std::string_view name, QueryProcedure proc);
const QueryProcedure* FindQueryProcedure(std::string_view name);
// The names of the registered procedures (in lower case), sorted.
std::vector<std::string> ProcedureNames();
// Forgets a procedure (tests that put a procedure of their own in place of a missing one).
void UnregisterProcedure(std::string_view name);
// A scalar function is made a SQLite function of that name on every engine opened after it is registered.
void RegisterFunction(std::string_view name, SqlType resultType, ScalarFunction fn);
// A scalar function whose body is one query in the SQL both engines accept (?1, ?2, ... its arguments; the first
// column of its first row its value, null without a row): the embedded engine runs the query from its SQLite
// function, and the server has it as a function of its own (CREATE FUNCTION ... LANGUAGE sql, made when an
// engine opens on it), so that one text serves both.
// Whose rights such a function runs with on the server: the caller's, or those of the database's owner who
// made it (a check that reads what the workstations' user may not read itself, such as a password).
enum class SqlFunctionRights { Caller, Owner };
void RegisterSqlFunction(std::string_view name, SqlType resultType, std::vector<SqlType> argumentTypes,
                         std::string query, SqlFunctionRights rights = SqlFunctionRights::Caller);

// The program's type of a column from its declared SQLite type: DATE -> DateTime, BIT -> Bit, MONEY -> Money,
// INT -> Integer, FLOAT/REAL/DOUB/DEC/NUM -> Float, no declared type -> Unknown, anything else -> Text.
SqlType TypeFromDeclaration(std::string_view declared);

// The i-th argument, or null when the caller passed fewer.
inline const rt::Value& Arg(const ProcArgs& args, std::size_t i) {
    static const rt::Value none;
    return i < args.size() ? args[i] : none;
}

} // namespace db
