#pragma once
// The demo hospital for tests: an in-memory database with the schema and the rows of demo/, the same rows
// a fresh data folder starts with, and signed-in users on it.
//
//   auto conn = testsupport::DemoConnection();              // CLERK/clerk, SUPER/super, AUDIT/audit, ...
//   testsupport::Seed(*conn, "DELETE FROM tbMedType");      // SQLite dialect, unqualified table names
//   testsupport::ConnectionSourceScope source(conn);        // sign-ins in this scope use `conn`
//   auto user = testsupport::SignedInUser(conn, "SUPER", "super");
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/suite/CurrentUser.h"

namespace testsupport {

// demo/ of the source tree (this header lives in tests/support/).
inline std::filesystem::path DemoFolder() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "demo";
}

// Runs SQLite statements on the connection's engine (all seven databases attached, unqualified names).
inline void Seed(db::Connection& conn, std::string_view sql) {
    conn.engine().Exec(sql);
}

// An in-memory connection seeded with every demo/*.sql file, in name order (as a new data folder is).
inline std::shared_ptr<db::Connection> DemoConnection() {
    std::shared_ptr<db::Connection> conn = db::Connection::OpenInMemory();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(DemoFolder()))
        if (entry.path().extension() == ".sql") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        conn->engine().Exec(text.str());
    }
    return conn;
}

// Makes every sign-in of suite::CurrentUser in its lifetime use `conn` (no data folder is opened), and puts
// the default source back afterwards.
class ConnectionSourceScope {
public:
    explicit ConnectionSourceScope(std::shared_ptr<db::Connection> conn) {
        suite::CurrentUser::SetConnectionSource([conn] { return conn; });
    }
    ~ConnectionSourceScope() { suite::CurrentUser::SetConnectionSource(nullptr); }
    ConnectionSourceScope(const ConnectionSourceScope&) = delete;
    ConnectionSourceScope& operator=(const ConnectionSourceScope&) = delete;
};

// A current user of the claims office (department "8") signed in on `conn` without the window. The
// sign-in must succeed; the test fails otherwise.
inline std::unique_ptr<suite::CurrentUser> SignedInUser(std::shared_ptr<db::Connection> conn,
                                                        const std::string& code = "CLERK",
                                                        const std::string& password = "clerk",
                                                        const std::string& department = "8") {
    ConnectionSourceScope source(std::move(conn));
    auto user = std::make_unique<suite::CurrentUser>();
    user->PasswordDeptCode(department);
    EXPECT_TRUE(user->SignIn(code, password)) << code << " could not sign in";
    return user;
}

} // namespace testsupport
