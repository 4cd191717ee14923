#pragma once
// A throwaway database server of the tests' own: initdb and pg_ctl (as the postgres user when the tests run
// as root) into a temporary folder, listening on a free loopback port, started at its first use in a test
// program and stopped, its folder removed, when the program ends (or, should the program be killed, by a
// watcher that outlives it). Each test takes a fresh database of it.
//
//   auto* pg = testsupport::PgCluster::Shared();
//   if (!pg) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
//   auto c = db::Connection::OpenServer(pg->FreshDatabase());
//
// The benchmarks keep theirs in a folder of their own between runs (Kept), so that a large data set copied
// onto it once serves every later run. Only FreshDatabase() needs GoogleTest (PgClusterFresh.cpp).
#include <memory>
#include <string>

#include "platform/db/ServerAddress.h"

namespace testsupport {

class PgCluster {
public:
    // The cluster of this test program, started now when it is not yet; null when it cannot start.
    static PgCluster* Shared();
    // Why the cluster could not start ("" when it runs).
    static const std::string& WhyNot();

    // A cluster whose data is kept in `folder` (made there at its first use): started now on a free loopback
    // port, stopped when the returned object goes or this program ends, its data left for the next run.
    // Null, with the reason in `why`, when it cannot start (another program running it among them).
    static std::unique_ptr<PgCluster> Kept(const std::string& folder, std::string& why);

    // A new database of the cluster, named after the running test where there is one: empty, or a copy of
    // the database `copyOf` (which no connection may hold open meanwhile).
    db::ServerAddress FreshDatabase(const std::string& copyOf = "");
    // The address of a database of the cluster, signed in as the cluster's superuser.
    db::ServerAddress Address(const std::string& database) const;
    // Runs a statement on the cluster's own database (postgres) as its superuser, e.g. to end another
    // connection; throws std::runtime_error with the server's message.
    void Admin(const std::string& sql) const;
    // The first column of the first row a query answers on the cluster's own database ("" when there is no
    // row or it is null); throws as Admin does.
    std::string AdminValue(const std::string& sql) const;

    // Stops the server at once as an administrator does (pg_ctl restart -m fast): every connection is ended,
    // its open transaction undone, and the server starts again on the same port. "" when it is back, else
    // why not.
    std::string Restart() const;

    int port() const { return port_; }
    ~PgCluster();

private:
    PgCluster() = default;
    bool start(std::string& why);   // a throwaway cluster in a new temporary folder
    bool prepare(std::string& why); // the server's programs found, folder_ given to the user that runs them
    bool initdb(std::string& why);  // a new cluster in folder_/data
    bool launch(std::string& why);  // pg_ctl start on folder_/data, and the watcher that stops it
    std::string folder_;
    std::string bin_;
    std::string asPostgres_; // "runuser -u postgres -- " when running as root
    int port_ = 0;
    bool running_ = false;
    bool kept_ = false; // the folder stays when the cluster stops
};

} // namespace testsupport
