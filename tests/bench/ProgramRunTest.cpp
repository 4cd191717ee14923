/*
 * Checks the two measuring aids on small in-memory databases. WithTimeLimit runs a piece of work
 * and returns whether the limit stopped it, while the work's own exceptions pass through;
 * StatementCount counts a connection's statements from its construction on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "bench/ProgramRun.h"
#include "platform/db/Engine.h"

namespace {

// A statement that runs for minutes unless it is stopped.
constexpr const char* kEndless = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                 "4000000000) SELECT count(*) FROM n";

class TimeLimit : public ::testing::Test {
protected:
    std::unique_ptr<db::Connection> conn = db::Connection::OpenInMemory();
};

// The limit is 0.2 seconds; the 10 allowed below leave room for a slow machine yet stay far under
// the statement's full run. Being stopped is reported by the result, not by an exception.
TEST_F(TimeLimit, StopsAStatementThatRunsOverIt) {
    auto start = std::chrono::steady_clock::now();
    const bool hit = bench::WithTimeLimit(*conn, 0.2, [&] { conn->engine().Query(kEndless); });
    EXPECT_TRUE(hit);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // The connection works on afterwards: the stop does not reach the next statement.
    EXPECT_EQ(conn->engine().Query("SELECT 7").Fields(0).ToDouble(), 7);
}

TEST_F(TimeLimit, WorkWithinItIsLeftAlone) {
    // Set inside the work, so the 2 proves that it ran to its end.
    long rows = 0;
    EXPECT_FALSE(bench::WithTimeLimit(
        *conn, 5, [&] { rows = conn->engine().Query("SELECT 1 UNION SELECT 2").RecordCount(); }));
    EXPECT_EQ(rows, 2);
    EXPECT_FALSE(bench::WithTimeLimit(*conn, 0, [&] { conn->engine().Query("SELECT 1"); })) << "0: no limit";
}

TEST_F(TimeLimit, AFailureOfTheWorkItselfStillFails) {
    EXPECT_THROW(bench::WithTimeLimit(*conn, 5, [] { throw std::runtime_error("no such table"); }),
                 std::runtime_error);
}

TEST(StatementCount, CountsWhatTheConnectionRunsWhileItLives) {
    auto conn = db::Connection::OpenInMemory();
    {
        bench::StatementCount count(*conn);
        conn->engine().Query("SELECT 1");
        conn->engine().Query("SELECT 2");
        EXPECT_EQ(count.statements(), 2);
        EXPECT_GE(count.ms(), 0);
    }
    // Starts from 0 on the same connection, without the two queries counted before.
    bench::StatementCount later(*conn);
    EXPECT_EQ(later.statements(), 0);
}

} // namespace
