#pragma once
// The database server behind db::Engine: one connection (libpq) to the database that holds the seven
// databases as schemas (medicare, billing, ...). It runs the procedures' SQL after one pass that makes it the
// server's (?N placeholders become $N, the SQLite name of the Medicare database `main.` becomes `medicare.`),
// binds the values typed, reads the rows into the program's types, and says the server's faults in the
// program's words. A statement goes to the server in one round trip with the savepoint that lets it fail
// alone and its release (libpq's pipeline mode), and with its commit when it is a save of its own; a statement
// run again is kept prepared. Only the Engine uses it.
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/Cursor.h"
#include "platform/db/Recordset.h"
#include "platform/db/ServerAddress.h"
#include "platform/db/SqlType.h"
#include "platform/runtime/Value.h"

struct pg_conn;
struct pg_result;

namespace db {

// One statement of a text of the procedures' SQL, made the server's.
struct ServerStatement {
    std::string sql;
    int parameters = 0;          // the highest $N it names
    std::vector<bool> named;     // named[i]: $(i+1) appears in it
    bool control = false;        // BEGIN, COMMIT, ROLLBACK, SAVEPOINT, RELEASE, SET, ...
    bool reads = false;          // SELECT, VALUES, SHOW, a WITH that selects: changes nothing
};

// The one pass over a text of SQLite SQL: split into statements at the semicolons outside literals and
// comments, ?N and ? placeholders made $N, `main.` made `medicare.`; literals, quoted names and comments are
// never touched. `spellings` (when given) gets each name of the text in lower case with its spelling as
// written, the first one kept.
std::vector<ServerStatement> ServerStatements(std::string_view sqliteSql,
                                              std::map<std::string, std::string>* spellings = nullptr);

// Why a connection failed, from the client library's message: the first attempt's reason with its indented
// hint lines, without the trailing line break. The library tries again on its own (without encryption when the
// first attempt asked for it, at the name's next address) and adds each later attempt's reason on a line of its
// own, about a connection nobody asked for ("no pg_hba.conf entry ... no encryption" after a wrong password).
std::string FirstConnectReason(std::string_view libraryMessage);

class ServerBackend {
public:
    // Connects; throws db::Error naming the server when it cannot.
    explicit ServerBackend(const ServerAddress& address);
    ServerBackend(const ServerBackend&) = delete;
    ServerBackend& operator=(const ServerBackend&) = delete;
    ~ServerBackend();

    // Runs every statement of the text with the values bound as $1, $2, ...; the rows of the last one that
    // has result columns are returned; `changes` gets the rows the others changed. Throws db::Error.
    Recordset Run(std::string_view sql, const std::vector<rt::Value>& params, const std::vector<SqlType>* types,
                  long* changes);

    // A query read as far as its reader asks: a cursor of the server's (DECLARE ... NO SCROLL CURSOR) fetched a
    // page at a time. Inside the program's transaction it is that transaction's; outside one it opens a read
    // transaction of its own, which ends when its last cursor is read to its end or dropped, and which a
    // write or a transaction the program begins ends first (what its cursors have not read yet is read then,
    // so they read on as before). Null when the text is not one query (the caller reads it whole). Throws
    // db::Error. The source must not outlive the backend.
    std::unique_ptr<Cursor::Source> OpenCursor(std::string_view sql, const std::vector<rt::Value>& params,
                                               const std::vector<SqlType>* types);

    // A transaction of the program's is open (a cursor's own read transaction is none).
    bool InTransaction() const;
    // The longest a statement waits for a lock (another workstation's save) before it is refused as busy.
    void SetLockTimeout(int milliseconds);
    // A save: one transaction that first takes the one lock every save takes, so saves run one at a time.
    // Once WatchSchema was called, a save also refuses a server whose schema or functions changed since
    // (another version's upgrade): nothing is begun then.
    void BeginSave();
    // The query telling the schema's state (its first column), and the state this program started on.
    void WatchSchema(std::string query, std::string startedOn) {
        schemaQuery_ = std::move(query);
        schemaStartedOn_ = std::move(startedOn);
    }
    // A read that sees the database as it was when it began, across the seven schemas.
    void BeginRead();
    // The program has ended the save the lost connection undid: the next statement may reconnect.
    void ForgetLostSave() { lostSave_ = false; }
    // The connection is gone: a statement found it lost inside a save, or the client library found it closed
    // (also while reading the server's notices between statements).
    bool ConnectionLost() const;
    // The clerk's action is over. Once the program tells where its actions end, a reading lost after the
    // action's last save (a transaction of the program's, or a write of its own) was acknowledged as committed
    // is told as a reading after a save kept (LostAfterSaveMessage).
    void ActionEnded() {
        actionsTold_ = true;
        savedInAction_ = false;
    }

    // The spellings of the schema's names (a result column the server gives back in lower case gets its
    // spelling from the statement, else from these).
    void AddSpellings(std::string_view schemaText);
    // The columns of a table of a schema as the server describes them (name as the schema spells it, type);
    // none when there is no such table.
    std::optional<std::vector<std::pair<std::string, SqlType>>> Columns(const std::string& schema,
                                                                        const std::string& table);
    // The spelling a lower-case name has in the schema files, or the name itself.
    std::string Spelling(const std::string& lowerName) const;

    const ServerAddress& address() const { return address_; }

private:
    class Portal;
    friend class Portal;
    // The values kept for the keys used most recently, at most `capacity` of them.
    template <class Value> class Recent {
    public:
        explicit Recent(std::size_t capacity) : capacity_(capacity) {}
        // The key's value, now the most recently used; null when it is not kept.
        Value* find(std::string_view key) {
            auto it = index_.find(key);
            if (it == index_.end()) return nullptr;
            entries_.splice(entries_.begin(), entries_, it->second);
            return &it->second->second;
        }
        // Keeps the value (the key not kept yet); answers the least recently used one it pushed out.
        std::optional<Value> add(std::string key, Value value) {
            std::optional<Value> out;
            if (entries_.size() >= capacity_) {
                out = std::move(entries_.back().second);
                index_.erase(entries_.back().first);
                entries_.pop_back();
            }
            entries_.emplace_front(std::move(key), std::move(value));
            index_.emplace(entries_.front().first, entries_.begin());
            return out;
        }
        void erase(std::string_view key) {
            auto it = index_.find(key);
            if (it == index_.end()) return;
            auto entry = it->second;
            index_.erase(it);
            entries_.erase(entry);
        }
        // Every value kept, then none.
        std::vector<Value> take() {
            std::vector<Value> all;
            for (auto& e : entries_)
                all.push_back(std::move(e.second));
            index_.clear();
            entries_.clear();
            return all;
        }

    private:
        std::size_t capacity_;
        std::list<std::pair<std::string, Value>> entries_; // most recently used first
        std::unordered_map<std::string_view, typename std::list<std::pair<std::string, Value>>::iterator> index_;
    };
    // The one pass over a text with the spellings of its names.
    struct Pass {
        std::vector<ServerStatement> statements;
        std::map<std::string, std::string> names;
    };
    // The pass over a text, made once while the text is among those run most recently (the routines run
    // the same texts over and over).
    std::shared_ptr<const Pass> passOf(std::string_view sql);
    // What the rows of a result are in the program's terms: the columns shown (a table's rowid is hidden
    // unless named), their names as spelled and their types.
    struct Shape {
        std::vector<int> shown;
        std::vector<Column> columns;
        std::vector<unsigned> types; // the server's type of each shown column
    };
    Shape shapeOf(const pg_result* rows, const std::map<std::string, std::string>& names,
                  const std::vector<SqlType>* types) const;
    static Recordset::Row rowOf(const pg_result* rows, int r, const Shape& shape);
    bool rawInTransaction() const; // any transaction, a cursor's own included
    // Reads up to `count` more rows of the portal into it (all when count is kAll); answers whether it is
    // at its end. Throws db::Error; the open transaction stays as it was.
    bool fetch(Portal& p, std::size_t count);
    // The cursors' own read transaction ends, what they have not read read first.
    void releaseCursorTransaction();
    // The program's transaction ends: its cursors read what is left (keepRows) or fail on their next read.
    void settlePortals(bool keepRows, const std::string& why);
    void closePortal(Portal& p) noexcept; // a cursor read to its end or dropped
    void connect();
    void ensureConnected();
    void applySession();
    static std::string sessionTimeZone();
    void begin(const std::string& statement); // a transaction, connecting again when the connection is gone
    // Runs one statement; throws db::Error in the program's words (std::logic_error when it is to be sent
    // again: "untyped" with its values typed, "stale" as it is).
    struct Result;
    Result exec(const ServerStatement& st, const std::vector<rt::Value>& params, std::string_view text,
                const std::map<std::string, std::string>& names, bool typedText);
    // The same with statements of the backend's own (no values) sent before and after it, all in one round
    // trip: when one fails those after it are not run, and the transaction is left as the failure leaves it.
    // `afterDone` gets how many of those after it were run.
    Result exchange(const std::vector<const char*>& before, const ServerStatement& st,
                    const std::vector<rt::Value>& params, std::string_view text,
                    const std::map<std::string, std::string>& names, bool typedText,
                    const std::vector<const char*>& after, std::size_t* afterDone);
    // What is kept of the tables (their columns, the statements prepared on the connection) is forgotten: a
    // table made, changed or dropped may change what a name stands for. The server's copies of the prepared
    // statements go when no transaction is open.
    void forgetTables();
    void simple(const std::string& sql);
    [[noreturn]] void fail(void* result, std::string_view text, const std::map<std::string, std::string>& names);

    ServerAddress address_;
    pg_conn* conn_ = nullptr;
    int lockTimeout_ = 30000;
    std::string schemaQuery_, schemaStartedOn_; // see WatchSchema
    bool actionsTold_ = false;   // the program tells where the clerk's actions end
    bool savedInAction_ = false; // the action's last save committed
    // What a reading that lost the connection is told as: after the action's save kept, or while nothing
    // was being saved.
    const char* readingLost() const;
    bool lostSave_ = false; // the connection was lost inside a transaction the program has not yet ended
    // The open transaction is a read (BeginRead): a connection lost inside it undid nothing, and the program
    // ends a read only while the transaction is open, so the next action simply connects again.
    bool reading_ = false;
    std::map<std::string, std::string> schemaSpellings_;
    std::set<Portal*> portals_;       // the cursors open on the connection
    bool cursorTransaction_ = false;  // the open transaction is the cursors' own
    long portalNumber_ = 0;           // names the next cursor
    Recent<std::shared_ptr<const Pass>> passes_{512};
    // The statements run more than once are prepared on the connection (parsed once, not at each run), by
    // their text and the types of their values; those seen once wait to be seen again. Both go with the
    // connection.
    Recent<std::string> prepared_{200};
    Recent<bool> seenOnce_{1000};
    std::vector<std::string> unprepared_; // names of prepared statements to be dropped on the server
    // The columns of the tables described (Columns), by "schema.table" in lower case: the translator asks for
    // them at each new text it translates.
    std::map<std::string, std::vector<std::pair<std::string, SqlType>>> described_;
    long preparedNumber_ = 0;             // names the next prepared statement
};

} // namespace db
