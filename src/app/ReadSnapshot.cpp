#include "app/ReadSnapshot.h"

#include "app/Shared.h"
#include "platform/db/Connection.h"

namespace app {

namespace {
ReadSnapshot* current = nullptr;
} // namespace

ReadSnapshot::ReadSnapshot() {
    db::Connection& c = Connection();
    if (c.InTransaction() || current) return;
    c.BeginRead();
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
