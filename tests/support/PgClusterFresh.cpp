// A fresh database for each test, named after it: the one part of the tests' server that needs GoogleTest.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <string>

#include "support/PgCluster.h"

namespace testsupport {

namespace {

std::string databaseNameOf(std::string base) {
    for (auto& c : base)
        c = std::isalnum(static_cast<unsigned char>(c))
                ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                : '_';
    if (base.size() > 40) base = base.substr(0, 40);
    static std::atomic<int> n{0};
    return "t_" + base + "_" + std::to_string(++n);
}

} // namespace

db::ServerAddress PgCluster::FreshDatabase(const std::string& copyOf) {
    std::string base = "db";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        base = std::string(info->name());
    const std::string name = databaseNameOf(base);
    Admin("CREATE DATABASE " + name + (copyOf.empty() ? "" : " TEMPLATE " + copyOf));
    return Address(name);
}

} // namespace testsupport
