#pragma once
// A small hospital of our own for the shared queries: an in-memory database with a signed-in clerk in the
// shared state, and the rows each test seeds (SQLite dialect, ISO dates).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "suite/Cipher.h"
#include "support/DemoDatabase.h"

namespace apptest {

class QueriesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app::ResetShared();
        conn = db::Connection::OpenInMemory();
        conn->engine().Exec("INSERT INTO password.tbPasswordMain (EmployeeID, Password, DepartmentID) VALUES "
                            "('CLERK', ?1, '8')",
                            {rt::Value(suite::EncryptDecrypt("E", suite::PasswordKey, "clerk"))});
        Seed("INSERT INTO password.tbPasswordMaster (EmployeeID, LastName, FirstName, Initial) VALUES "
             "('CLERK', 'O''BRIEN', 'JOSEFINA', 'M')");
        app::Shared().CurrentUser = testsupport::SignedInUser(conn);
    }
    void TearDown() override { app::ResetShared(); }
    void Seed(const std::string& sql) { conn->engine().Exec(sql); }

    std::shared_ptr<db::Connection> conn;
};

} // namespace apptest
