// Timing of the database path: a list query, a single-row lookup and a 10,000-row result, each run as the
// program runs it (translated once, then cached), translated afresh every time, and written by hand for
// SQLite. At the end a summary gives each path's time against the hand-written one.
//
// The data folders are generated once under $MEDICARE_BENCH_DIR (default: <temp>/medicare-bench) and
// reused by later runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/Generator.h"
#include "bench/Queries.h"
#include "platform/db/Engine.h"
#include "platform/db/tsql/Translator.h"

namespace {

constexpr long kResultRows = 10000;
constexpr const char* kSearch = "S";

std::filesystem::path BenchFolder() {
    if (const char* dir = std::getenv("MEDICARE_BENCH_DIR"); dir && *dir) return dir;
    return std::filesystem::temp_directory_path() / "medicare-bench";
}

// One open connection per data-set size for the whole run.
db::Connection& Data(long admissions) {
    static std::map<long, std::unique_ptr<db::Connection>> open;
    auto& conn = open[admissions];
    if (!conn) {
        auto folder = BenchFolder() / ("n" + std::to_string(admissions));
        auto start = std::chrono::steady_clock::now();
        conn = bench::OpenGenerated(folder, admissions);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        auto c = bench::Count(*conn);
        std::fprintf(stderr,
                     "data set %ld: %s in %.2f s (%ld patients, %ld admissions, %ld claims, %ld computed, "
                     "%ld charge lines, %ld claim doctors)\n",
                     admissions, folder.string().c_str(), seconds, c.patients, c.admissions, c.claims,
                     c.computed, c.charges, c.doctors);
    }
    return *conn;
}

// The admission looked up: one in the middle of the data set.
std::string LookupId(long admissions) {
    return bench::AdmissionId(admissions / 2);
}

// TranslatedSql runs the translator's own SQLite text straight on the engine: the gap to Cached is the
// cost of finding the cached translation, the gap to HandWritten that of the SQL the translator writes.
enum class Path { Cached, Uncached, HandWritten, TranslatedSql };

// One query in its two forms.
struct Query {
    std::string tsql;
    const char* sqlite;
    std::vector<rt::Value> params;
};

Query ListQuery(long) {
    return {bench::queries::InPatientList(kSearch),
            bench::queries::kInPatientListSqlite,
            {std::string(kSearch) + "%"}};
}
Query LookupQuery(long n) {
    return {bench::queries::AdmissionDateLookup(LookupId(n)),
            bench::queries::kAdmissionDateLookupSqlite,
            {LookupId(n)}};
}
Query ResultQuery(long) {
    return {bench::queries::ChargeLines(kResultRows),
            bench::queries::kChargeLinesSqlite,
            {static_cast<std::int64_t>(kResultRows)}};
}

void Run(benchmark::State& state, Query (*make)(long), Path path) {
    const long n = state.range(0);
    auto& conn = Data(n);
    auto& engine = conn.engine();
    const auto q = make(n);
    long rows = 0;
    std::shared_ptr<const db::tsql::Translation> translation;
    try {
        rows = conn.Execute(q.tsql).RecordCount(); // warms the cache and checks the statement runs
        translation = engine.translator().Translate(q.tsql);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        switch (path) {
        case Path::Cached: {
            auto rs = conn.Execute(q.tsql);
            benchmark::DoNotOptimize(rs);
            break;
        }
        case Path::Uncached: {
            engine.translator().ClearCache();
            auto rs = conn.Execute(q.tsql);
            benchmark::DoNotOptimize(rs);
            break;
        }
        case Path::HandWritten: {
            auto rs = engine.Query(q.sqlite, q.params);
            benchmark::DoNotOptimize(rs);
            break;
        }
        case Path::TranslatedSql: {
            auto rs = engine.Query(translation->sql, {}, &translation->columnTypes);
            benchmark::DoNotOptimize(rs);
            break;
        }
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * rows);
}

// The translator alone, without running anything.
void TranslateOnly(benchmark::State& state, Query (*make)(long)) {
    auto& translator = Data(state.range(0)).engine().translator();
    const auto q = make(state.range(0));
    for (auto _ : state) {
        translator.ClearCache();
        benchmark::DoNotOptimize(translator.Translate(q.tsql));
    }
}

// Collects each benchmark's time per iteration for the summary.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.error_occurred) continue;
            // With --benchmark_repetitions the median stands for the benchmark; else its one run.
            const auto name = r.run_name.str();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                times[name] = r.GetAdjustedRealTime();
                medians.insert(name);
            } else if (r.run_type == Run::RT_Iteration && !medians.count(name)) {
                times[name] = r.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> times;
    std::set<std::string> medians;
};

const char* const kQueries[] = {"List", "Lookup", "Result10k"};

void PrintSummary(const Reporter& reporter) {
    auto find = [&](const std::string& name) -> double {
        auto it = reporter.times.find(name);
        return it == reporter.times.end() ? -1 : it->second;
    };
    std::printf("\nSummary (time per run against the hand-written SQLite query):\n");
    std::printf("%-10s %8s %11s %11s %11s %11s %11s %9s %9s %9s\n", "query", "N", "hand", "transl.sql",
                "cached", "uncached", "translate", "tsql/h", "cached/h", "uncach/h");
    for (const char* query : kQueries) {
        for (long n : {1000L, 100000L}) {
            auto suffix = "/" + std::to_string(n);
            double hand = find(std::string(query) + "/HandWritten" + suffix);
            double cached = find(std::string(query) + "/Cached" + suffix);
            double uncached = find(std::string(query) + "/Uncached" + suffix);
            double translate = find(std::string(query) + "/TranslateOnly" + suffix);
            double sql = find(std::string(query) + "/TranslatedSql" + suffix);
            if (hand <= 0) continue;
            auto ratio = [hand](double t) { return t < 0 ? 0.0 : t / hand; };
            std::printf("%-10s %8ld %11.4g %11.4g %11.4g %11.4g %11.4g %9.3f %9.3f %9.3f\n", query, n, hand,
                        sql, cached, uncached, translate, ratio(sql), ratio(cached), ratio(uncached));
        }
    }
    std::printf(
        "(microseconds per run; a ratio of 1.000 means no cost over the hand-written SQL; 0 = not run)\n");
}

} // namespace

int main(int argc, char** argv) {
    struct Entry {
        const char* query;
        Query (*make)(long);
    };
    const Entry entries[] = {
        {kQueries[0], ListQuery}, {kQueries[1], LookupQuery}, {kQueries[2], ResultQuery}};
    for (const auto& e : entries) {
        auto reg = [&](const char* path, auto fn) {
            benchmark::RegisterBenchmark((std::string(e.query) + "/" + path).c_str(), fn)
                ->Arg(1000)
                ->Arg(100000)
                ->Unit(benchmark::kMicrosecond);
        };
        auto make = e.make;
        reg("HandWritten", [make](benchmark::State& s) { Run(s, make, Path::HandWritten); });
        reg("Cached", [make](benchmark::State& s) { Run(s, make, Path::Cached); });
        reg("Uncached", [make](benchmark::State& s) { Run(s, make, Path::Uncached); });
        reg("TranslatedSql", [make](benchmark::State& s) { Run(s, make, Path::TranslatedSql); });
        reg("TranslateOnly", [make](benchmark::State& s) { TranslateOnly(s, make); });
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter);
    benchmark::Shutdown();
    return 0;
}
