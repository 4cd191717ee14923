#pragma once
// The program started on the tests' own database server (support/PgCluster.h) over the demo hospital, as a
// workstation of a hospital on a server starts: a program folder whose medicare.conf names a fresh database of
// the cluster that holds the demo, and the clerk's sign-in opening the connection through it.
//
//   class MyRoad : public testsupport::OnBothBackends<testsupport::WindowFixture<shell::frmMedicare>> {};
//   TEST_P(MyRoad, ...) { ... }   // the same body on the embedded demo and on the server
//   INSTANTIATE_TEST_SUITE_P(Backends, MyRoad, dbtest::Backends(), dbtest::BackendName);
//
// A table of cases, each on both backends: the case's own row is Case().
//
//   class MyTable : public testsupport::CasesOnBothBackends<MyFixture, Row> {};
//   TEST_P(MyTable, ...) { ... Case().seed ... }
//   INSTANTIATE_TEST_SUITE_P(Rows, MyTable, ::testing::Combine(dbtest::Backends(), ::testing::Values(Row{...})),
//                            testsupport::RowOnBackendName<Row>([](const Row& r) { return std::string(r.name); }));
//
// A derived fixture's SetUp returns when the base's skipped the case (`if (IsSkipped()) return;`).
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/db/CopyToServer.h"
#include "platform/db/DbFixture.h"
#include "platform/db/Engine.h"
#include "suite/CurrentUser.h"
#include "support/DemoDatabase.h"
#include "support/PgCluster.h"
#include "support/ServerWorkstation.h"

namespace testsupport {

// A fresh database of the cluster holding the demo hospital: a copy of one loaded once per cluster (all the
// programs of a ctest run share it) from the demo data folder the build lays down (the embedded cases' demo),
// by the copy a hospital's folder takes.
inline db::ServerAddress DemoServerDatabase(PgCluster& pg) {
    static const std::string loaded = pg.Template(
        "demo_hospital", [](const db::ServerAddress& address) { db::CopyFolderToServer(DemoTemplateFolder(), address); });
    return pg.FreshDatabase(loaded);
}

// A program folder of the case's own whose medicare.conf names `server`: the running program's folder while
// it lives.
class ServerProgramFolder {
public:
    explicit ServerProgramFolder(const db::ServerAddress& server) {
        static std::atomic<int> n{0};
        path_ = std::filesystem::temp_directory_path() /
                ("medicare-server-program-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        std::filesystem::create_directories(path_);
        std::ofstream conf(path_ / "medicare.conf");
        conf << "Server=" << server.host << "\nPort=" << server.port << "\nDatabase=" << server.database
             << "\nServer User=" << server.user << "\n";
        suite::CurrentUser::SetProgramFolder(path_.string());
    }
    ~ServerProgramFolder() {
        suite::CurrentUser::SetProgramFolder("");
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ServerProgramFolder(const ServerProgramFolder&) = delete;
    ServerProgramFolder& operator=(const ServerProgramFolder&) = delete;

private:
    std::filesystem::path path_;
};

// The backend a case runs on: its parameter, or the first of its (backend, row) pair.
inline dbtest::Backend BackendOf(dbtest::Backend b) { return b; }
template <class Row> dbtest::Backend BackendOf(const std::tuple<dbtest::Backend, Row>& p) { return std::get<0>(p); }

// A window fixture over the demo hospital (support/WindowFixture.h, or one built on it) run on either backend:
// the embedded demo as the fixture has it, or the program of a ServerProgramFolder with the case's user
// signed in through its medicare.conf; the case goes on over that connection. The server's cases are skipped,
// saying why, when the cluster cannot start.
template <class Fixture, class Param = dbtest::Backend>
class OnBothBackends : public Fixture, public ::testing::WithParamInterface<Param> {
protected:
    void SetUp() override {
        if (OnServer()) {
            PgCluster* pg = PgCluster::Shared();
            if (!pg) GTEST_SKIP() << PgCluster::WhyNot();
            // The clerk's workstation signs in as the workstations' server user, who only reads and writes rows.
            owner_ = DemoServerDatabase(*pg);
            program_ = std::make_unique<ServerProgramFolder>(AsWorkstation(*pg, owner_));
            suite::CurrentUser user;
            user.PasswordDeptCode("8");
            ASSERT_TRUE(user.SignIn(this->user_, this->password_))
                << this->user_ << " could not sign in on the server";
            this->conn = user.SharedConnection();
            // A sign-in that fell back to an embedded folder would pass every case without the server.
            ASSERT_TRUE(this->conn->engine().OnServer()) << "the sign-in did not open the server";
            this->desk.Watch(this->conn);
        }
        Fixture::SetUp();
    }
    void TearDown() override {
        Fixture::TearDown();
        program_.reset();
    }
    bool OnServer() const { return BackendOf(this->GetParam()) == dbtest::Backend::Server; }
    // The server database as its owner signs in to it: what a case does that the workstations' user may not
    // (a table dropped to make a statement fail).
    const db::ServerAddress& OwnerAddress() const { return owner_; }

private:
    std::unique_ptr<ServerProgramFolder> program_;
    db::ServerAddress owner_;
};

// A table's rows, each run on both backends.
template <class Fixture, class Row>
class CasesOnBothBackends : public OnBothBackends<Fixture, std::tuple<dbtest::Backend, Row>> {
protected:
    const Row& Case() const { return std::get<1>(this->GetParam()); }
};

// The name of a row's case on a backend: the row's own name, then the backend's.
template <class Row, class Name> auto RowOnBackendName(Name rowName) {
    return [rowName = std::move(rowName)](const ::testing::TestParamInfo<std::tuple<dbtest::Backend, Row>>& info) {
        return std::string(rowName(std::get<1>(info.param))) + "_" +
               dbtest::BackendName(::testing::TestParamInfo<dbtest::Backend>(std::get<0>(info.param), info.index));
    };
}

} // namespace testsupport
