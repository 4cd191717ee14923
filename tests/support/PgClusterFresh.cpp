// A fresh database for each test, named after it, and the server's failure to start told to the running case:
// the parts of the tests' server that need GoogleTest.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "support/PgCluster.h"

namespace testsupport {

namespace {

std::string databaseNameOf(std::string base) {
    for (auto& c : base)
        c = std::isalnum(static_cast<unsigned char>(c))
                ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                : '_';
    if (base.size() > 40) base = base.substr(0, 40);
    // Every test program of a run shares the server, each case in a process of its own: the process makes
    // the name its own (cases whose names share their first 40 characters run side by side).
    static std::atomic<int> n{0};
    return "t_" + base + "_" + std::to_string(::getpid()) + "_" + std::to_string(++n);
}

} // namespace

PgCluster* PgCluster::Shared() {
    PgCluster* pg = startShared();
    // The case still skips (its own words), but a failure recorded first makes it a failed one.
    if (!pg && MustStart())
        ADD_FAILURE() << WhyNot() << " (CI is set: the server cases must run)";
    return pg;
}

db::ServerAddress PgCluster::FreshDatabase(const std::string& copyOf) {
    std::string base = "db";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        base = std::string(info->name());
    const std::string name = databaseNameOf(base);
    // A copy is made file by file where the server can (version 15 on): its default since then writes the
    // whole template through the log, several times slower (the demo's template, and even the empty one:
    // 70 ms against 15), and each case waits on it.
    std::string sql = "CREATE DATABASE " + name;
    if (!copyOf.empty()) sql += " TEMPLATE " + copyOf;
    static const bool fileCopy = std::atoi(AdminValue("SHOW server_version_num").c_str()) >= 150000;
    if (fileCopy) sql += " STRATEGY FILE_COPY";
    Admin(sql);
    if (joined_) made_.push_back(name);
    return Address(name);
}

} // namespace testsupport
