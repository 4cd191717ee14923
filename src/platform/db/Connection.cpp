#include "platform/db/Connection.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

#include "platform/db/Busy.h"
#include "platform/db/Engine.h"
#include "platform/db/Schema.h"

namespace db {

namespace {
const char* const kClosed = "Operation is not allowed when the object is closed.";
} // namespace

Connection::Connection(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {
    engine_->SetBusyTimeout(timeout_ * 1000);
}

Connection::~Connection() = default;

std::unique_ptr<Connection> Connection::OpenFolder(const std::filesystem::path& dataFolder) {
    auto c = std::unique_ptr<Connection>(new Connection(std::make_unique<Engine>(dataFolder)));
    c->connectionString_ = "Data Folder=" + dataFolder.string() + ";Default Database=Medicare";
    return c;
}

std::unique_ptr<Connection> Connection::OpenInMemory() {
    auto c = std::unique_ptr<Connection>(new Connection(std::make_unique<Engine>(std::filesystem::path())));
    c->connectionString_ = "Data Folder=:memory:;Default Database=Medicare";
    return c;
}

std::unique_ptr<Connection> Connection::OpenInMemoryCopy(const std::filesystem::path& dataFolder) {
    auto c =
        std::unique_ptr<Connection>(new Connection(std::make_unique<Engine>(Engine::CopyOf{dataFolder})));
    c->connectionString_ = "Data Folder=:memory:;Default Database=Medicare";
    return c;
}

std::unique_ptr<Connection> Connection::OpenServer(const ServerAddress& server) {
    auto c = std::unique_ptr<Connection>(new Connection(std::make_unique<Engine>(server)));
    c->connectionString_ = server.Describe() + ";Default Database=Medicare";
    return c;
}

std::unique_ptr<Connection> Connection::Adopt(std::unique_ptr<Engine> engine, std::string connectionString) {
    if (connectionString.empty() && engine->OnServer())
        connectionString = engine->serverAddress().Describe() + ";Default Database=Medicare";
    if (connectionString.empty()) {
        auto folder = engine->dataFolder();
        connectionString = "Data Folder=" + (folder.empty() ? std::string(":memory:") : folder.string()) +
                           ";Default Database=Medicare";
    }
    auto c = std::unique_ptr<Connection>(new Connection(std::move(engine)));
    c->connectionString_ = std::move(connectionString);
    return c;
}

Engine& Connection::open() {
    if (!open_ || !engine_) throw Error(kClosed, "");
    return *engine_;
}

Engine& Connection::engine() {
    return open();
}

void Connection::refuseWhenUndone(std::string_view statement) {
    if (!saving_ || engine_->InTransaction()) return;
    throw Error(UndoneSaveCause(), std::string(statement));
}

// Why the engine undid the save: the failure that undid it, or, when no statement of the save failed, the
// connection found gone between two statements (a server restart read among the server's notices) or the
// database itself.
std::string Connection::UndoneSaveCause() const {
    if (!undoneBy_.empty()) return undoneBy_;
    if (engine_ && engine_->ConnectionLost()) return LostConnectionMessage;
    return "The save's transaction was undone by the database.";
}

void Connection::noteWhetherUndone(const Error& e) {
    if (saving_ && undoneBy_.empty() && engine_ && !engine_->InTransaction()) undoneBy_ = e.what();
}

void Connection::ActionEnded() {
    if (engine_) engine_->ActionEnded();
}

Recordset Connection::Execute(std::string_view statement) {
    return Execute(statement, {});
}

Recordset Connection::Execute(std::string_view statement, const std::vector<rt::Value>& values) {
    if (!open_ || !engine_) throw Error(kClosed, std::string(statement));
    refuseWhenUndone(statement);
    if (observer_) observer_(statement);
    try {
        return engine_->RunStatement(statement, values);
    } catch (const Error& e) {
        noteWhetherUndone(e);
        throw;
    }
}

Cursor Connection::OpenCursor(std::string_view statement) {
    return OpenCursor(statement, {});
}

Cursor Connection::OpenCursor(std::string_view statement, const std::vector<rt::Value>& values) {
    if (!open_ || !engine_) throw Error(kClosed, std::string(statement));
    refuseWhenUndone(statement);
    if (observer_) observer_(statement);
    try {
        return engine_->OpenCursor(statement, values);
    } catch (const Error& e) {
        noteWhetherUndone(e);
        throw;
    }
}

void Connection::SetStatementObserver(std::function<void(std::string_view)> observer) {
    observer_ = std::move(observer);
}

const std::string& Connection::DefaultDatabase() const {
    return defaultDatabase_;
}

void Connection::SetDefaultDatabase(std::string_view name) {
    // Unqualified names always resolve in Medicare; accepting another name would silently mean Medicare.
    std::string lowered(name);
    for (auto& ch : lowered)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (lowered != "medicare")
        throw Error("Only the Medicare database can be the default database.", std::string(name));
    defaultDatabase_ = std::string(name);
}

int Connection::CommandTimeout() const {
    return timeout_;
}

void Connection::SetCommandTimeout(int seconds) {
    timeout_ = seconds < 0 ? 0 : seconds;
    if (engine_) engine_->SetBusyTimeout(timeout_ * 1000);
}

const std::string& Connection::ConnectionString() const {
    return connectionString_;
}

std::string Connection::ServerHost() const {
    static const std::string prefix = "Server=";
    if (connectionString_.rfind(prefix, 0) != 0) return "";
    return connectionString_.substr(prefix.size(), connectionString_.find(';') - prefix.size());
}

int Connection::State() const {
    return open_ && engine_ ? 1 : 0;
}

void Connection::Close() {
    if (engine_ && InTransaction()) {
        try {
            engine_->Exec("ROLLBACK");
        } catch (const Error&) {
        }
    }
    engine_.reset();
    open_ = false;
    saving_ = false;
    undoneBy_.clear();
}

void Connection::BeginTrans() {
    auto& e = open();
    // A guard inside a save the engine undid must not start a save of its own, kept without the rest.
    refuseWhenUndone("BEGIN");
    if (InTransaction()) throw Error("A transaction is already open on this connection.", "BEGIN");
    e.BeginSave(); // the Medicare file's write lock first, the others' as the save writes them
    saving_ = true;
    undoneBy_.clear();
    ++savesBegun_;
}

// A deferred transaction takes each file's read lock with its first read of that file, and a later first
// read could wait on another workstation's commit that itself waits for the locks already held (each would
// wait out its busy time-out). So every file is read at the start without waiting; when one is being
// committed the locks taken so far are let go, so that commit goes through, and the start is tried again a
// moment later.
void Connection::BeginRead() {
    auto& e = open();
    if (InTransaction()) throw Error("A transaction is already open on this connection.", "BEGIN");
    if (e.OnServer()) return e.BeginRead(); // the server's snapshot covers the seven schemas at once
    const int seconds = CommandTimeout();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    struct Restore {
        Connection& c;
        int seconds;
        ~Restore() { c.SetCommandTimeout(seconds); }
    } restore{*this, seconds};
    SetCommandTimeout(0);
    for (;;) {
        e.Exec("BEGIN");
        try {
            for (const auto& name : DatabaseNames()) {
                std::string schema = name;
                std::transform(schema.begin(), schema.end(), schema.begin(),
                               [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
                if (schema == "medicare") schema = "main";
                e.Query("SELECT count(*) FROM " + schema + ".sqlite_master");
            }
            return;
        } catch (const Error&) {
            if (InTransaction()) e.Exec("ROLLBACK");
            if (std::chrono::steady_clock::now() >= deadline) throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void Connection::CommitTrans() {
    auto& e = open();
    if (saving_ && !InTransaction()) {
        // Undone by the engine: the save failed, and what was to follow its commit goes with it.
        onCommit_.clear();
        e.ForgetLostSave();
        const std::string cause = UndoneSaveCause();
        saving_ = false;
        undoneBy_.clear();
        throw Error(cause, "COMMIT");
    }
    if (!InTransaction()) throw Error("No transaction is active.", "COMMIT");
    std::vector<std::string> locked;
    if (saving_) locked = e.WriteLockedDatabases();
    try {
        e.Exec("COMMIT");
    } catch (const Error& failed) {
        noteWhetherUndone(failed);
        if (!InTransaction()) {
            // The save ended with its failed commit (a connection lost in it too): nothing is left to end,
            // and the next action may connect again.
            onCommit_.clear();
            e.ForgetLostSave();
            saving_ = false;
            undoneBy_.clear();
        }
        throw;
    }
    if (saving_) lastSaveLocked_ = std::move(locked);
    saving_ = false;
    undoneBy_.clear();
    auto done = std::move(onCommit_);
    onCommit_.clear();
    for (auto& f : done)
        f();
}

void Connection::OnCommit(std::function<void()> done) {
    if (!InTransaction()) return done();
    onCommit_.push_back(std::move(done));
}

void Connection::RollbackTrans() {
    auto& e = open();
    const bool undone = saving_ && !InTransaction(); // the engine rolled it back already
    saving_ = false;
    undoneBy_.clear();
    onCommit_.clear();
    if (undone) {
        e.ForgetLostSave(); // the next statement may connect again
        return;
    }
    if (!InTransaction()) throw Error("No transaction is active.", "ROLLBACK");
    e.Exec("ROLLBACK");
}

bool Connection::InTransaction() const {
    return engine_ && engine_->InTransaction();
}

Transaction::Transaction(Connection& c) : c_(c) {
    if (!c_.InTransaction()) {
        c_.BeginTrans();
        owner_ = true;
    } else {
        savepoint_ = "medicare_guard_" + std::to_string(++c_.savepoints_);
        c_.open().Exec("SAVEPOINT " + savepoint_);
    }
}

Transaction::~Transaction() {
    if (done_) return;
    if (owner_) c_.onCommit_.clear(); // what was to follow a commit goes with the undone save
    try {
        if (owner_) {
            c_.RollbackTrans(); // also when the engine already undid it
            return;
        }
        if (!c_.InTransaction()) return; // the engine already undid it (or the connection was closed)
        c_.open().Exec("ROLLBACK TO " + savepoint_ + "; RELEASE " + savepoint_);
    } catch (const Error&) {
        // Nothing sensible is left to do while leaving the scope.
    }
}

void Transaction::Commit() {
    if (done_) return;
    if (owner_) {
        c_.CommitTrans();
    } else {
        c_.open();
        c_.refuseWhenUndone("RELEASE " + savepoint_);
        c_.open().Exec("RELEASE " + savepoint_);
    }
    done_ = true;
}

} // namespace db
