#pragma once
// The one shared database connection. Statements are the T-SQL text the program composes; the dialect
// layer translates them for the embedded engine, and procedure calls run the registered procedures.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Cursor.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/ServerAddress.h"
#include "platform/runtime/Value.h"

namespace db {

class Engine;

class Connection {
public:
    // Opens the engine on a data folder: one SQLite file per database ("Medicare.db", ...), created and
    // brought to the current schema version when missing or older.
    static std::unique_ptr<Connection> OpenFolder(const std::filesystem::path& dataFolder);
    // The seven databases in memory, with the schema; for tests.
    static std::unique_ptr<Connection> OpenInMemory();
    // The seven databases in memory as a copy of a data folder's (the folder is only read); for tests,
    // which start from a folder made once.
    static std::unique_ptr<Connection> OpenInMemoryCopy(const std::filesystem::path& dataFolder);
    // The seven databases as schemas of one database on a server the workstations share, created and
    // brought to the current schema when missing or older. Throws db::Error naming the server.
    static std::unique_ptr<Connection> OpenServer(const ServerAddress& server);
    // A connection over an engine opened by the caller (a schema of its own, in tests).
    static std::unique_ptr<Connection> Adopt(std::unique_ptr<Engine> engine,
                                             std::string connectionString = {});
    ~Connection();

    // A write, a procedure call or a batch. When the statement returns rows they are read and returned
    // as well (the caller may ignore them). Throws db::Error.
    Recordset Execute(std::string_view statement);
    // The same with values bound rather than spliced: each `?` of the text (outside quotes) takes the next
    // value, as a quoted text would stand there (a procedure call's `?` argument takes it as it is). A value
    // that must not stand in the statement's text (a password, its cipher) goes so: on the server the
    // statement travels with its values apart, and neither the server's activity view nor a db::Error shows
    // them. A `?` without a value is null.
    Recordset Execute(std::string_view statement, const std::vector<rt::Value>& values);
    // A statement whose rows are read; same as Execute, named for the role the program gives it.
    Recordset Open(std::string_view statement) { return Execute(statement); }
    Recordset Open(std::string_view statement, const std::vector<rt::Value>& values) {
        return Execute(statement, values);
    }
    // A statement whose rows are read as far as the caller asks (a long list's first page before the
    // rest); see db::Cursor. Throws db::Error.
    Cursor OpenCursor(std::string_view statement);
    Cursor OpenCursor(std::string_view statement, const std::vector<rt::Value>& values);

    const std::string& DefaultDatabase() const;
    void SetDefaultDatabase(std::string_view name); // only "Medicare" resolves unqualified names
    int CommandTimeout() const;                     // seconds; the engine's busy time-out
    void SetCommandTimeout(int seconds);
    // "Data Folder=...;Default Database=Medicare", or "Server=...;Port=...;Database=...;Server User=...;
    // Default Database=Medicare"
    const std::string& ConnectionString() const;
    // The database server's name as the connection names it; "" on a data folder (its engine runs here).
    std::string ServerHost() const;
    int State() const;                           // 1 while open, 0 after Close
    void Close();

    void BeginTrans();
    // A read-only transaction in which every statement sees the folder as it was when it began, across all
    // of its databases: it holds each database's read lock from the start (a commit elsewhere waits for
    // it), so it covers reads only and ends (CommitTrans) before any dialog waits on the person. Waits
    // within the busy time-out while another workstation is committing.
    void BeginRead();
    // A save's transaction that the engine undid on its own (a full disk, an I/O error: SQLite then rolls the
    // whole transaction back) stays failed until it ends: every further statement, and the commit, throws the
    // failure that undid it, so nothing after it is kept one statement at a time as if no save were open.
    // RollbackTrans ends it without complaint.
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const;
    // The databases the last save that committed held write locks on (see BeginTrans), and how many saves
    // were begun on this connection: what a save costs the other workstations, for tests and benchmarks.
    const std::vector<std::string>& LastSaveLocked() const { return lastSaveLocked_; }
    long SavesBegun() const { return savesBegun_; }
    // Runs `done` once the open transaction commits (at once when none is open); a rollback drops it. For
    // what the program remembers of a save, which must not outlive a save that was undone.
    void OnCommit(std::function<void()> done);

    Engine& engine(); // for the stored procedures and the platform layers

    // The clerk's action (a gesture and all it set off) is over. Once a program tells the connection where its
    // actions end, a connection lost while reading after the action's last save committed is told as
    // LostAfterSaveMessage (the save was kept), never as a read while nothing was being saved.
    void ActionEnded();

    // Sees the text of each statement Execute runs, before it runs (the benchmarks record what a window
    // ran with it); none by default, one at a time.
    void SetStatementObserver(std::function<void(std::string_view)> observer);

private:
    friend class Transaction;
    explicit Connection(std::unique_ptr<Engine> engine);
    Engine& open(); // the engine, or db::Error when the connection is closed
    // Throws the failure that undid the open save's transaction, if the engine undid it.
    void refuseWhenUndone(std::string_view statement);
    // Notes the failure `e` when it undid the open save's transaction.
    void noteWhetherUndone(const Error& e);
    std::string UndoneSaveCause() const;
    std::unique_ptr<Engine> engine_;
    std::string defaultDatabase_ = "Medicare";
    std::string connectionString_;
    int timeout_ = 30;
    bool open_ = true;
    int savepoints_ = 0; // names the savepoints of nested guards
    bool saving_ = false;  // a transaction of BeginTrans is open, as far as the program knows
    std::string undoneBy_; // the failure with which the engine undid it
    std::vector<std::string> lastSaveLocked_;
    long savesBegun_ = 0;
    std::vector<std::function<void()>> onCommit_;
    std::function<void(std::string_view)> observer_;
};

// Runs a save's statements as one unit: commits when Commit() is called, rolls back when it leaves
// scope without it (an exception on the way out leaves nothing half-saved). Nests: an inner guard inside
// an open transaction works on a savepoint of it, so leaving it without Commit() undoes only its own
// statements, and the outer transaction decides about the rest.
class Transaction {
public:
    explicit Transaction(Connection& c);
    ~Transaction();
    void Commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& c_;
    bool owner_ = false;
    bool done_ = false;
    std::string savepoint_; // the inner guard's savepoint
};

} // namespace db
