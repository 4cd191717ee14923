#pragma once
// Two workstations on one data folder (or one server database): this test process is one, a second process
// (forked before either opens the folder) is the other. The other workstation waits until this one has its
// window open, then runs its whole gesture (sign-in, window, save) and ends; this one carries on and saves
// last.
//
//   testsupport::SharedFolder folder;                       // the demo hospital in a data folder on disk
//   testsupport::OtherWorkstation other(folder, [&] { Reconnect(folder.Open()); ... save ... });
//   Reconnect(folder.Open());                               // this workstation (a WindowFixture)
//   ... open the window, type ...  ASSERT_TRUE(other.RunNow());  ... save: refused ...
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/db/Connection.h"
#include "platform/db/DataFolder.h"
#include "platform/db/ServerAddress.h"
#include "support/DemoDatabase.h"
#include "support/ServerProgram.h"

namespace testsupport {

// The demo hospital's data folder in a temporary directory of its own, removed afterwards; or the demo
// hospital in a database of a server the workstations share, the directory keeping only their signals.
class SharedFolder {
public:
    SharedFolder() {
        MakeRoot();
        DemoDataFolder(root_ / "data");
    }
    explicit SharedFolder(const db::ServerAddress& server) : server_(server) { MakeRoot(); }
    ~SharedFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    SharedFolder(const SharedFolder&) = delete;
    SharedFolder& operator=(const SharedFolder&) = delete;

    // A workstation's own connection to the store.
    std::shared_ptr<db::Connection> Open() const {
        if (server_) return db::Connection::OpenServer(*server_);
        return db::OpenDataFolder(root_ / "data");
    }
    const std::filesystem::path& Root() const { return root_; }

    // A step one workstation tells the other it has reached, and the wait for it (false after two minutes).
    void Reached(const std::string& step) const { std::ofstream(root_ / step).put('1'); }
    bool WaitFor(const std::string& step) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!std::filesystem::exists(root_ / step)) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

private:
    void MakeRoot() {
        static int made = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("medicare-two-ws-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }

    std::filesystem::path root_;
    std::optional<db::ServerAddress> server_;
};

// The second workstation: a process of its own that runs `work` when told to (RunNow) and ends. It passes
// when `work` raised no test failure there (its failures are printed by that process).
class OtherWorkstation {
public:
    OtherWorkstation(const SharedFolder& folder, std::function<void()> work)
        : go_(folder.Root() / "go"), quit_(folder.Root() / "quit") {
        pid_ = ::fork();
        if (pid_ != 0) return;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!std::filesystem::exists(go_)) {
            if (std::filesystem::exists(quit_) || std::chrono::steady_clock::now() > until) ::_exit(3);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        try {
            work();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the other workstation failed: " << e.what();
        }
        std::fflush(stdout);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    ~OtherWorkstation() {
        if (pid_ <= 0 || reaped_) return;
        std::ofstream(quit_).put('1');
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    OtherWorkstation(const OtherWorkstation&) = delete;
    OtherWorkstation& operator=(const OtherWorkstation&) = delete;

    // Lets the other workstation run its gesture now and waits until it ended; true when it passed.
    bool RunNow() {
        Start();
        return Wait();
    }
    // Lets the other workstation start its gesture, while this one goes on with its own.
    void Start() { std::ofstream(go_).put('1'); }
    // Waits until the other workstation ended; true when it passed.
    bool Wait() {
        if (pid_ <= 0 || reaped_) return false;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        reaped_ = true;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    std::filesystem::path go_, quit_;
    pid_t pid_ = -1;
    bool reaped_ = false;
};

// The store two workstations share on a backend: a data folder holding the demo, or a fresh database of the
// tests' cluster holding it; none when the cluster cannot start (the case skips, saying PgCluster::WhyNot()).
inline std::unique_ptr<SharedFolder> SharedStore(dbtest::Backend backend) {
    if (backend == dbtest::Backend::Embedded) return std::make_unique<SharedFolder>();
    PgCluster* pg = PgCluster::Shared();
    if (!pg) return nullptr;
    return std::make_unique<SharedFolder>(DemoServerDatabase(*pg));
}

} // namespace testsupport
