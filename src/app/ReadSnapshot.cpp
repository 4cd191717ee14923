#include "app/ReadSnapshot.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <thread>

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Schema.h"

namespace app {

namespace {

ReadSnapshot* current = nullptr;

// Resets the connection's busy time-out when leaving the scope.
struct BusyTimeout {
    db::Connection& c;
    int seconds;
    explicit BusyTimeout(db::Connection& conn) : c(conn), seconds(conn.CommandTimeout()) {}
    ~BusyTimeout() { c.SetCommandTimeout(seconds); }
};

// Takes the read lock of every database of the folder at once, or none: a deferred transaction takes each
// file's lock with its first read of that file, and a later first read could wait on another
// workstation's commit that itself waits for the locks this snapshot already holds (each would wait out
// its busy time-out). So every file is read at the start without waiting; when one is being committed the
// locks taken so far are let go, so that commit goes through, and the snapshot starts again a moment later.
void BeginHoldingEveryFile(db::Connection& c) {
    db::Engine& e = c.engine();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(c.CommandTimeout());
    BusyTimeout restore(c);
    c.SetCommandTimeout(0);
    for (;;) {
        e.Exec("BEGIN");
        try {
            for (const auto& name : db::DatabaseNames()) {
                std::string schema = name;
                std::transform(schema.begin(), schema.end(), schema.begin(),
                               [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
                if (schema == "medicare") schema = "main";
                e.Query("SELECT count(*) FROM " + schema + ".sqlite_master");
            }
            return;
        } catch (const db::Error&) {
            if (c.InTransaction()) e.Exec("ROLLBACK");
            if (std::chrono::steady_clock::now() >= deadline) throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

ReadSnapshot::ReadSnapshot() {
    db::Connection& c = Connection();
    if (c.InTransaction() || current) return;
    BeginHoldingEveryFile(c);
    conn_ = &c;
    open_ = true;
    current = this;
}

ReadSnapshot::~ReadSnapshot() {
    try {
        End();
    } catch (const db::Error&) {
        // Nothing was written; the engine drops the read lock with the connection at the latest.
    }
}

void ReadSnapshot::End() {
    if (!open_) return;
    open_ = false;
    if (current == this) current = nullptr;
    if (conn_->InTransaction()) conn_->CommitTrans();
}

void ReadSnapshot::EndBeforeDialog() {
    if (current) current->End();
}

} // namespace app
