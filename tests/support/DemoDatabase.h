#pragma once
// The demo hospital for tests: an in-memory database with the schema and the rows of demo/, the same rows
// a fresh data folder starts with, and signed-in users on it. Both are copies of the demo data folder the
// build lays down once (demo-template/ in the build folder, made as the program's first start makes
// data/): a copy takes milliseconds where laying the schema and the rows down again took about a second.
//
//   auto conn = testsupport::DemoConnection();              // CLERK/clerk, SUPER/super, AUDIT/audit, ...
//   testsupport::DemoDataFolder(dir / "data");              // the same rows in a data folder on disk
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
#include "platform/db/DataFolder.h"
#include "platform/db/Engine.h"
#include "platform/db/Schema.h"
#include "suite/CurrentUser.h"

namespace testsupport {

// demo/ of the source tree (this header lives in tests/support/).
inline std::filesystem::path DemoFolder() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "demo";
}

// Runs SQLite statements on the connection's engine (all seven databases attached, unqualified names).
inline void Seed(db::Connection& conn, std::string_view sql) {
    conn.engine().Exec(sql);
}

// The demo data folder this build laid down (the schema and every demo/*.sql file, in name order). It is
// only ever read: tests work on copies of it.
inline std::filesystem::path DemoTemplateFolder() {
#ifdef MEDICARE_DEMO_TEMPLATE
    return MEDICARE_DEMO_TEMPLATE;
#else
#error "The test program needs MEDICARE_DEMO_TEMPLATE, the demo data folder the build lays down"
#endif
}

// An in-memory connection holding the demo hospital (a copy of the demo data folder).
inline std::shared_ptr<db::Connection> DemoConnection() {
    return db::Connection::OpenInMemoryCopy(DemoTemplateFolder());
}

// A data folder on disk holding the demo hospital, as a first start leaves it: the demo data folder's
// databases copied into `folder` (created; a database file already there is an error, never overwritten).
// Open it with db::OpenDataFolder(folder).
inline void DemoDataFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const auto& name : db::DatabaseNames())
        std::filesystem::copy_file(db::DatabaseFile(DemoTemplateFolder(), name),
                                   db::DatabaseFile(folder, name));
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
