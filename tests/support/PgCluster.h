#pragma once
// A throwaway database server of the tests' own: initdb and pg_ctl (as the postgres user when the tests run
// as root) into a temporary folder, listening on a free loopback port, started at its first use in a test
// program and stopped, its folder removed, when the program ends (or, should the program be killed, by a
// watcher that outlives it). Each test takes a fresh database of it.
//
//   auto* pg = testsupport::PgCluster::Shared();
//   if (!pg) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
//   auto c = db::Connection::OpenServer(pg->FreshDatabase());
#include <string>

#include "platform/db/ServerAddress.h"

namespace testsupport {

class PgCluster {
public:
    // The cluster of this test program, started now when it is not yet; null when it cannot start.
    static PgCluster* Shared();
    // Why the cluster could not start ("" when it runs).
    static const std::string& WhyNot();

    // A new database of the cluster, named after the running test where there is one: empty, or a copy of
    // the database `copyOf` (which no connection may hold open meanwhile).
    db::ServerAddress FreshDatabase(const std::string& copyOf = "");
    // The address of a database of the cluster, signed in as the cluster's superuser.
    db::ServerAddress Address(const std::string& database) const;
    // Runs a statement on the cluster's own database (postgres) as its superuser, e.g. to end another
    // connection; throws std::runtime_error with the server's message.
    void Admin(const std::string& sql) const;

    // Stops the server at once as an administrator does (pg_ctl restart -m fast): every connection is ended,
    // its open transaction undone, and the server starts again on the same port. "" when it is back, else
    // why not.
    std::string Restart() const;

    int port() const { return port_; }
    ~PgCluster();

private:
    PgCluster() = default;
    bool start(std::string& why);
    std::string folder_;
    std::string bin_;
    std::string asPostgres_; // "runuser -u postgres -- " when running as root
    int port_ = 0;
    bool running_ = false;
};

} // namespace testsupport
