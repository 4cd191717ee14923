#pragma once
// A throwaway database server of the tests' own: initdb and pg_ctl (as the postgres user when the tests run
// as root) into a temporary folder, listening on a free loopback port only (no local socket, whose path the
// server limits to 107 bytes). Under ctest one such server serves the whole run (started by the fixture
// test medicare_test_server, stopped when the run ends); a test program run by itself starts its own at its
// first use and stops it, its folder removed, when it ends (or, should it be killed, by a watcher that
// outlives it). Each test takes a fresh database of it, dropped when its program ends.
//
//   auto* pg = testsupport::PgCluster::Shared();
//   if (!pg) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
//   auto c = db::Connection::OpenServer(pg->FreshDatabase());
//
// Under CI (CI=true in the environment) a server that cannot start fails the case that asked for it: a run
// whose server cases were all skipped is no pass.
//
// The benchmarks keep theirs in a folder of their own between runs (Kept), so that a large data set copied
// onto it once serves every later run. Only FreshDatabase() needs GoogleTest (PgClusterFresh.cpp).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/ServerAddress.h"

namespace testsupport {

class PgCluster {
public:
    // The cluster of this test program: the ctest run's, else its own started now when it is not yet; null
    // when it cannot start (a failure of the running case as well under CI).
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
    // The name of a database that programs sharing the cluster copy (FreshDatabase(name)): made once, by
    // `fill` on an empty database, by the first program that asks; the others wait for it. A copy that
    // failed half-way is never taken for it.
    std::string Template(const std::string& name, const std::function<void(const db::ServerAddress&)>& fill);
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

    // The server of a ctest run, for the fixture test that starts it: a throwaway cluster whose whereabouts
    // (or why it could not start) go into `infoFile`, stopped by StopForRun or, at the latest, within a
    // second of the end of the process `ownerPid` (ctest). False, with the reason, when it cannot start.
    static bool StartForRun(const std::string& infoFile, int ownerPid, std::string& why);
    static void StopForRun(const std::string& infoFile);
    // Whether a server that cannot start fails the tests (CI=true) rather than skips them.
    static bool MustStart();

private:
    PgCluster() = default;
    static PgCluster* startShared();    // Shared() without the test framework's part
    static std::unique_ptr<PgCluster> join(const std::string& infoFile, std::string& why);
    void writeInfo(const std::string& infoFile, int ownerPid) const;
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
    bool joined_ = false; // the ctest run's: neither stopped nor removed here
    int watched_ = 0;     // the process whose end stops the server (0: this one)
    int maxConnections_ = 50;
    int sharedBuffersMb_ = 16;
    std::vector<std::string> made_; // the databases this program made on a joined cluster, dropped at its end
};

} // namespace testsupport
