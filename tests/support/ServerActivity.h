#pragma once
// What another workstation can read of a workstation's statements on the server: every workstation signs in
// as the same server user, and the server's activity view (pg_stat_activity) shows a session's statement text
// to any session of that user. The owner holds a table locked while the workstation's gesture runs, so the
// statement that reads the table waits there, in view, until a second session of the workstations' user has
// read what the view shows of it.
//
//   auto seen = testsupport::StatementsSeenWhileWaiting(owner, ws, "password.tbPasswordMain", [&] { ... });
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/db/ServerAddress.h"
#include "platform/db/ServerBackend.h"

namespace testsupport {

struct ActivitySeen {
    std::vector<std::string> statements; // every text the view showed of the other sessions meanwhile
    std::string waiting;                 // the text of the statement that waited on the lock ("" when none did)
};

// Runs `gesture` on a thread of its own while the owner (`owner`) holds `table` locked; a session of `watcher`
// (the workstations' user) polls the activity view until a session of that user waits on the lock (at most
// 20 s), then the lock goes and the gesture finishes. A failure the gesture throws fails the case.
inline ActivitySeen StatementsSeenWhileWaiting(const db::ServerAddress& owner, const db::ServerAddress& watcher,
                                              const std::string& table, const std::function<void()>& gesture) {
    ActivitySeen seen;
    // The owner's session is a backend's alone, no engine of the program's: the program refuses to show a window
    // while one of its own engines holds a transaction open.
    auto holder = std::make_unique<db::ServerBackend>(owner);
    holder->Run("BEGIN", {}, nullptr, nullptr);
    holder->Run("LOCK TABLE " + table + " IN ACCESS EXCLUSIVE MODE", {}, nullptr, nullptr);
    // The second session too: the program counts a statement running on any engine of its own as an open
    // transaction.
    db::ServerBackend poll(watcher);
    std::exception_ptr failed;
    std::thread run([&] {
        try {
            gesture();
        } catch (...) {
            failed = std::current_exception();
        }
    });
    try {
        // The view copies a session's statement text when it is first read but its wait live, so a session
        // that has only just begun to wait can still show the statement before; the waiting text is taken
        // when two reads in a row show the same session waiting on the same text.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::string lastPid, lastText;
        while (seen.waiting.empty() && std::chrono::steady_clock::now() < until) {
            auto rs = poll.Run("SELECT query, coalesce(wait_event_type, ''), pid::text FROM pg_stat_activity "
                               "WHERE pid <> pg_backend_pid() AND datname = current_database() AND usename = ?1",
                               {rt::Value(watcher.user)}, nullptr, nullptr);
            std::string pid, text;
            for (; !rs.IsEOF(); rs.MoveNext()) {
                seen.statements.push_back(rs.Fields(0).Text());
                if (rs.Fields(1).Text() == "Lock") {
                    text = rs.Fields(0).Text();
                    pid = rs.Fields(2).Text();
                }
            }
            if (!pid.empty() && pid == lastPid && text == lastText) seen.waiting = text;
            lastPid = pid;
            lastText = text;
            if (seen.waiting.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the activity view could not be read: " << e.what();
    }
    // The gesture goes on once the lock is gone, whatever the poll saw.
    try {
        holder->Run("ROLLBACK", {}, nullptr, nullptr);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the lock could not be let go: " << e.what();
        holder.reset(); // its connection, and the lock with it, go
    }
    run.join();
    if (failed) {
        try {
            std::rethrow_exception(failed);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the gesture failed: " << e.what();
        }
    }
    return seen;
}

} // namespace testsupport
