#pragma once
// The database server going away from a case's own database and coming back, as while it restarts: the
// workstations' connections to it are ended and new ones refused until Back(). Only that database is touched,
// so that the other programs sharing the tests' cluster go on. Back() runs on destruction when the case
// forgot it (or stopped half-way).
//
//   testsupport::ServerOutage outage(OwnerAddress().database);
//   conn->SetStatementObserver([&](std::string_view s) { if (...) outage.Down(); });
//   ... the gesture ...
//   outage.Back();
#include <string>
#include <utility>

#include "support/PgCluster.h"

namespace testsupport {

class ServerOutage {
public:
    explicit ServerOutage(std::string database) : database_(std::move(database)) {}
    ~ServerOutage() {
        try {
            if (down_) Back();
        } catch (...) {
            // A cluster that cannot answer now fails the next case that asks for it.
        }
    }
    ServerOutage(const ServerOutage&) = delete;
    ServerOutage& operator=(const ServerOutage&) = delete;

    void Down() {
        Pg().Admin("ALTER DATABASE \"" + database_ + "\" ALLOW_CONNECTIONS false");
        Pg().Admin("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE datname = '" + database_ +
                   "'");
        down_ = true;
    }
    void Back() {
        Pg().Admin("ALTER DATABASE \"" + database_ + "\" ALLOW_CONNECTIONS true");
        down_ = false;
    }
    bool IsDown() const { return down_; }

private:
    static PgCluster& Pg() { return *PgCluster::Shared(); }

    std::string database_;
    bool down_ = false;
};

} // namespace testsupport
