#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Generator.h"
#include "bench/ProgramRun.h"
#include "platform/db/Engine.h"
#include "support/PgCluster.h"

namespace {

using bench::Backend;

struct NamedBackends {
    const char* text;
    std::vector<Backend> backends; // empty: refused
};

TEST(BenchBackends, NamesAreReadAsTheOptionGivesThem) {
    const NamedBackends cases[] = {
        {"embedded", {Backend::Embedded}},
        {"server", {Backend::Server}},
        {"both", {Backend::Embedded, Backend::Server}},
        {" Server , EMBEDDED ", {Backend::Server, Backend::Embedded}},
        {"embedded,", {Backend::Embedded}},
        {"", {}},
        {",", {}},
        {"sqlite", {}},
        {"embedded,postgres", {}},
    };
    for (const auto& c : cases) {
        if (c.backends.empty()) {
            EXPECT_THROW(bench::BackendsNamed(c.text), std::invalid_argument) << '"' << c.text << '"';
        } else {
            EXPECT_EQ(bench::BackendsNamed(c.text), c.backends) << '"' << c.text << '"';
        }
    }
}

// The same generated data on both backends: the server's copy holds every row of the folder's, the work
// measured on it sees them, and what the benchmarks measure on the embedded engine alone (the statements it
// runs, a time limit) leaves the server's work alone rather than failing it. One case: the benchmarks' server
// serves one program at a time.
TEST(BenchBackends, TheServerHoldsTheDataSetOfTheFolder) {
    // Kept beside the test program, as the benchmarks keep theirs, so that a later run starts at once.
    const auto folder = std::filesystem::current_path() / "bench-backends-test";
    ::setenv("MEDICARE_BENCH_DIR", folder.c_str(), 1);
    constexpr long kAdmissions = 40;
    bench::Store server;
    try {
        server = bench::GeneratedStore(kAdmissions, Backend::Server);
    } catch (const std::runtime_error& e) {
        if (std::string(e.what()).rfind("the benchmarks' database server could not start", 0) == 0) {
            if (testsupport::PgCluster::MustStart()) FAIL() << e.what() << " (CI is set: the server cases must run)";
            GTEST_SKIP() << e.what();
        }
        throw;
    }
    const bench::Store embedded = bench::GeneratedStore(kAdmissions, Backend::Embedded);
    EXPECT_EQ(embedded.backend, Backend::Embedded);
    EXPECT_EQ(server.backend, Backend::Server);
    auto onServer = server.Open();
    ASSERT_TRUE(onServer->engine().OnServer());
    const bench::DataCounts counts = bench::Count(*onServer);
    EXPECT_EQ(counts, bench::Expected(kAdmissions));
    EXPECT_EQ(counts, bench::Count(*embedded.Open()));

    // A second store of the same process is the same database: the run's own, not another copy.
    EXPECT_EQ(bench::GeneratedStore(kAdmissions, Backend::Server).server.database, server.server.database);

    bench::StatementCount count(*onServer);
    long rows = 0;
    EXPECT_FALSE(bench::WithTimeLimit(*onServer, 5, [&] {
        rows = onServer->Execute("Select IDNum from Patient_Data..tbPatient").RecordCount();
    }));
    EXPECT_EQ(rows, kAdmissions);
    EXPECT_FALSE(count.Counted());
    EXPECT_EQ(count.statements(), 0);
}

} // namespace
