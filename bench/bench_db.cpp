// Timing of the database path.
//
// The lists: the main window's five list statements, composed by the program's own functions as the main
// window composes them for an empty search (every row) and the lists' first filters (In-Patient,
// Out-Patient current registrations of everybody, Discharge of everybody, Computed in-patients of all
// days, Posted in-patients of every member type), each run as the program runs it (translated once,
// prepared once, then reused) and with nothing reused (translated and prepared afresh). This is the
// statement alone, without the grid's fill.
//
// A single-row look-up and a 10,000-row result, each run as the program runs it, with nothing reused,
// as the translator's SQLite text run straight on the engine, with a new admission number spliced in every
// time (each text new to both caches), and written by hand for SQLite as a statement prepared once and
// re-bound every time; and the look-up's program path and prepared-once statement by turns in one
// benchmark, the fair measure of their ratio on a busy machine. At the end a summary gives each path's
// time against the prepared-once one, the look-up's ratio beside its goal, the lists' times beside theirs,
// and the run's peak memory. The summary takes the processor time of this program (the work is
// single-threaded and the data stays in the page cache): on a shared machine the time on the clock also
// counts the other programs' work.
//
// The data folders are generated once under $MEDICARE_BENCH_DIR (default: <temp>/medicare-bench) and
// reused by later runs. $MEDICARE_BENCH_SIZES lists the numbers of admissions to run (default
// "1000,10000"; e.g. "1000,10000,100000,300000").
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Generator.h"
#include "bench/Queries.h"
#include "platform/db/Engine.h"
#include "platform/db/tsql/Translator.h"
#include "procs/Procedures.h"
#include "suite/ClaimObject.h"
#include "suite/Component.h"
#include "shell/ListStatements.h"

namespace {

constexpr long kResultRows = 10000;

std::filesystem::path BenchFolder() {
    if (const char* dir = std::getenv("MEDICARE_BENCH_DIR"); dir && *dir) return dir;
    return std::filesystem::temp_directory_path() / "medicare-bench";
}

std::vector<long> Sizes() {
    std::vector<long> sizes;
    const char* env = std::getenv("MEDICARE_BENCH_SIZES");
    std::stringstream in(env && *env ? env : "1000,10000");
    std::string item;
    while (std::getline(in, item, ','))
        if (long n = std::atol(item.c_str()); n > 0) sizes.push_back(n);
    return sizes;
}

// One open connection per data-set size for the whole run, with the claim object the lists come from.
struct DataSet {
    std::shared_ptr<db::Connection> conn;
    std::unique_ptr<suite::ClaimObject> claim;
};

DataSet& Data(long admissions) {
    static std::map<long, DataSet> open;
    auto& set = open[admissions];
    if (!set.conn) {
        auto folder = BenchFolder() / ("n" + std::to_string(admissions));
        auto start = std::chrono::steady_clock::now();
        set.conn = bench::OpenGenerated(folder, admissions);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        auto c = bench::Count(*set.conn);
        std::fprintf(stderr,
                     "data set %ld: %s in %.2f s (%ld patients, %ld admissions, %ld claims, %ld computed, "
                     "%ld charge lines, %ld claim doctors)\n",
                     admissions, folder.string().c_str(), seconds, c.patients, c.admissions, c.claims,
                     c.computed, c.charges, c.doctors);
        // The claim object works on this very connection, as it does on the signed-in user's.
        suite::PublishConnection(set.conn);
        set.claim = std::make_unique<suite::ClaimObject>();
        set.claim->Connect(set.conn->ConnectionString());
    }
    return set;
}

// Forgets every translation and prepared statement: the path with nothing reused.
void ForgetAll(db::Engine& engine) {
    engine.translator().ClearCache();
    engine.ClearStatementCache();
}

// ---- the lists --------------------------------------------------------------------------------------

struct List {
    const char* name;
    std::function<db::Recordset(DataSet&)> fill;
};

const List kLists[] = {
    {"InPatient", [](DataSet& d) { return d.claim->ListConfined(""); }},
    {"OutPatient", [](DataSet& d) { return d.claim->ListOutPatients("", "1", "1"); }},
    {"Discharge", [](DataSet& d) { return d.claim->ListDischarged("", "1"); }},
    {"Computed", [](DataSet& d) { return d.conn->Open(shell::ComputedListStatement("", 1, 1, 0)); }},
    {"Posted", [](DataSet& d) { return d.conn->Open(shell::PostedListStatement("", "ALL", 0, 1, 0)); }},
};

void RunList(benchmark::State& state, const List& list, bool reuse) {
    auto& data = Data(state.range(0));
    auto& engine = data.conn->engine();
    long rows = 0;
    try {
        rows = list.fill(data).RecordCount(); // warms the caches and checks the statement runs
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        if (!reuse) ForgetAll(engine);
        auto rs = list.fill(data);
        benchmark::DoNotOptimize(rs);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// ---- the look-up and the wide result ------------------------------------------------------------------

// The reference every path is held to: the hand-written statement prepared once with sqlite3_prepare_v2 on
// the engine's own connection, then bound, stepped and each column read as SQLite holds it (a number as a
// number, a text as its bytes). No result object is built: what the program's own result costs over raw
// SQLite shows in the ratio, instead of being on both sides of it.
class RawOnce {
public:
    RawOnce(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK || !st_)
            throw std::runtime_error(std::string("prepare: ") + sqlite3_errmsg(db));
    }
    RawOnce(const RawOnce&) = delete;
    RawOnce& operator=(const RawOnce&) = delete;
    ~RawOnce() { sqlite3_finalize(st_); }

    // Runs the statement with the values bound as ?1, ?2, ...; answers the rows read.
    long Run(const std::vector<rt::Value>& params) {
        for (std::size_t i = 0; i < params.size(); ++i) {
            const int at = static_cast<int>(i) + 1;
            const rt::Value& v = params[i];
            if (const auto* t = v.AsText())
                sqlite3_bind_text(st_, at, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
            else if (const auto n = v.AsInteger())
                sqlite3_bind_int64(st_, at, *n);
            else if (v.IsNull())
                sqlite3_bind_null(st_, at);
            else
                sqlite3_bind_double(st_, at, v.ToDouble());
        }
        long rows = 0;
        const int cols = sqlite3_column_count(st_);
        while (sqlite3_step(st_) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < cols; ++c) {
                switch (sqlite3_column_type(st_, c)) {
                case SQLITE_INTEGER: sink_ += sqlite3_column_int64(st_, c); break;
                case SQLITE_FLOAT: sink_ += static_cast<std::int64_t>(sqlite3_column_double(st_, c)); break;
                case SQLITE_TEXT:
                    benchmark::DoNotOptimize(sqlite3_column_text(st_, c));
                    sink_ += sqlite3_column_bytes(st_, c);
                    break;
                default: break;
                }
            }
        }
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
        benchmark::DoNotOptimize(sink_);
        return rows;
    }

private:
    sqlite3_stmt* st_ = nullptr;
    std::int64_t sink_ = 0;
};

// The admission looked up: one in the middle of the data set.
std::string LookupId(long admissions) {
    return bench::AdmissionId(admissions / 2);
}

// Program: the program's path, every cache warm. Uncached: translated and prepared afresh every time.
// TranslatedSql: the translator's own SQLite text straight on the engine (the gap to Program is the cost of
// finding the cached translation). Spliced: another admission number every time, as the program splices
// it (a text new to both caches). PreparedOnce: the query written by hand for SQLite, prepared once with
// sqlite3_prepare_v2 and re-bound every time, its columns read straight from SQLite (RawOnce).
enum class Path { Program, Uncached, TranslatedSql, Spliced, PreparedOnce };

struct Query {
    std::function<std::string(long n, long i)> tsql; // the text for data set n, its i-th variant
    const char* sqlite;
    std::function<std::vector<rt::Value>(long n)> params;
};

const Query kLookup{
    // Past the data set's last admission the spliced number finds no row, at the cost of the same seek.
    [](long n, long i) { return bench::queries::AdmissionDateLookup(bench::AdmissionId(n / 2 + i)); },
    bench::queries::kAdmissionDateLookupSqlite, [](long n) { return std::vector<rt::Value>{LookupId(n)}; }};
const Query kResult{[](long, long i) { return bench::queries::ChargeLines(kResultRows + i); },
                    bench::queries::kChargeLinesSqlite,
                    [](long) { return std::vector<rt::Value>{static_cast<std::int64_t>(kResultRows)}; }};

void Run(benchmark::State& state, const Query& q, Path path) {
    const long n = state.range(0);
    auto& conn = *Data(n).conn;
    auto& engine = conn.engine();
    const std::string tsql = q.tsql(n, 0);
    long rows = 0;
    std::shared_ptr<const db::tsql::Translation> translation;
    std::unique_ptr<RawOnce> once;
    try {
        rows = conn.Execute(tsql).RecordCount(); // warms the caches and checks the statement runs
        translation = engine.translator().Translate(tsql);
        once = std::make_unique<RawOnce>(engine.handle(), q.sqlite);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const auto params = q.params(n);
    long i = 0;
    for (auto _ : state) {
        switch (path) {
        case Path::Program: {
            auto rs = conn.Execute(tsql);
            benchmark::DoNotOptimize(rs);
            break;
        }
        case Path::Uncached: {
            ForgetAll(engine);
            auto rs = conn.Execute(tsql);
            benchmark::DoNotOptimize(rs);
            break;
        }
        case Path::TranslatedSql: {
            auto rs = engine.Query(translation->sql, {}, &translation->columnTypes);
            benchmark::DoNotOptimize(rs);
            break;
        }
        case Path::Spliced: {
            auto rs = conn.Execute(q.tsql(n, ++i)); // composed as the program composes it
            benchmark::DoNotOptimize(rs);
            break;
        }
        case Path::PreparedOnce: {
            benchmark::DoNotOptimize(once->Run(params));
            break;
        }
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * rows);
}

// The look-up's two paths run by turns within one benchmark, so that a change of load on the machine
// weighs on both alike; each side's time is taken on the clock around its own run, the order swapped
// every time.
void Interleaved(benchmark::State& state, const Query& q) {
    const long n = state.range(0);
    auto& conn = *Data(n).conn;
    auto& engine = conn.engine();
    const std::string tsql = q.tsql(n, 0);
    std::unique_ptr<RawOnce> once;
    try {
        conn.Execute(tsql);
        once = std::make_unique<RawOnce>(engine.handle(), q.sqlite);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const auto params = q.params(n);
    using Clock = std::chrono::steady_clock;
    Clock::duration program{}, prepared{};
    bool programFirst = false;
    for (auto _ : state) {
        programFirst = !programFirst;
        for (int turn = 0; turn < 2; ++turn) {
            auto start = Clock::now();
            if ((turn == 0) == programFirst) {
                auto rs = conn.Execute(tsql);
                benchmark::DoNotOptimize(rs);
                program += Clock::now() - start;
            } else {
                benchmark::DoNotOptimize(once->Run(params));
                prepared += Clock::now() - start;
            }
        }
    }
    auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["program_us"] = us(program);
    state.counters["once_us"] = us(prepared);
    state.counters["ratio"] = us(program) / us(prepared);
}

// The translator alone, without running anything.
void TranslateOnly(benchmark::State& state, const Query& q) {
    const long n = state.range(0);
    auto& translator = Data(n).conn->engine().translator();
    const auto tsql = q.tsql(n, 0);
    for (auto _ : state) {
        translator.ClearCache();
        benchmark::DoNotOptimize(translator.Translate(tsql));
    }
}

// ---- the summary --------------------------------------------------------------------------------------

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
                times[name] = r.GetAdjustedCPUTime();
                medians.insert(name);
            } else if (r.run_type == Run::RT_Iteration && !medians.count(name)) {
                times[name] = r.GetAdjustedCPUTime();
            } else {
                continue;
            }
            if (auto it = r.counters.find("rows"); it != r.counters.end()) rows[name] = it->second;
            for (const char* c : {"program_us", "once_us", "ratio"})
                if (auto it = r.counters.find(c); it != r.counters.end()) counters[name][c] = it->second;
        }
    }
    std::map<std::string, double> times;
    std::map<std::string, double> rows;
    std::map<std::string, std::map<std::string, double>> counters;
    std::set<std::string> medians;
};

const char* const kQueries[] = {"Lookup", "Result10k"};

void PrintSummary(const Reporter& reporter, const std::vector<long>& sizes) {
    auto find = [&](const std::string& name) -> double {
        auto it = reporter.times.find(name);
        return it == reporter.times.end() ? -1 : it->second;
    };
    std::printf("\nSummary (processor microseconds per run against the hand-written query prepared once in raw "
                "SQLite):\n");
    std::printf("%-10s %8s %11s %11s %11s %11s %11s %11s %9s %9s %9s %9s\n", "query", "N", "once", "program",
                "transl.sql", "spliced", "uncached", "translate", "prog/once", "tsql/once", "splc/once",
                "unc/once");
    double lookupRatio = -1;
    for (const char* query : kQueries) {
        for (long n : sizes) {
            auto name = [&](const char* path) {
                return std::string(query) + "/" + path + "/" + std::to_string(n);
            };
            double once = find(name("PreparedOnce"));
            if (once <= 0) continue;
            double program = find(name("Program"));
            double sql = find(name("TranslatedSql"));
            double spliced = find(name("Spliced"));
            double uncached = find(name("Uncached"));
            double translate = find(name("TranslateOnly"));
            auto ratio = [once](double t) { return t < 0 ? 0.0 : t / once; };
            std::printf("%-10s %8ld %11.4g %11.4g %11.4g %11.4g %11.4g %11.4g %9.3f %9.3f %9.3f %9.3f\n",
                        query, n, once, program, sql, spliced, uncached, translate, ratio(program),
                        ratio(sql), ratio(spliced), ratio(uncached));
            if (std::string(query) == "Lookup" && program > 0)
                lookupRatio = std::max(lookupRatio, ratio(program));
        }
    }
    std::printf("(a ratio of 1.000 means no cost over the statement prepared once; 0 = not run)\n");
    if (lookupRatio > 0) std::printf("look-up, program path / prepared once, run apart: %.3f\n", lookupRatio);
    for (long n : sizes) {
        auto it = reporter.counters.find("Lookup/Interleaved/" + std::to_string(n));
        if (it == reporter.counters.end()) continue;
        auto c = it->second;
        std::printf("look-up at %ld, by turns: program %.2f us, raw SQLite prepared once %.2f us, ratio %.3f "
                    "(goal: at most 1.05: %s)\n",
                    n, c["program_us"], c["once_us"], c["ratio"], c["ratio"] <= 1.05 ? "within" : "OVER");
    }

    std::printf(
        "\nLists (the statement alone, processor milliseconds per fill; goal: each under 150 ms at 100,000 "
        "admissions, the largest under 500 ms at 300,000):\n");
    std::printf("%-11s %8s %9s %11s %11s\n", "list", "N", "rows", "program", "uncached");
    for (const auto& list : kLists) {
        for (long n : sizes) {
            auto name = [&](const char* path) {
                return std::string("List/") + list.name + "/" + path + "/" + std::to_string(n);
            };
            double program = find(name("Program"));
            double uncached = find(name("Uncached"));
            if (program < 0 && uncached < 0) continue;
            auto rows = reporter.rows.find(name("Program"));
            auto ms = [](double us) { return us < 0 ? 0.0 : us / 1000; };
            std::printf("%-11s %8ld %9.0f %11.3f %11.3f\n", list.name, n,
                        rows == reporter.rows.end() ? 0.0 : rows->second, ms(program), ms(uncached));
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\npeak memory of this run: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024);
}

} // namespace

int main(int argc, char** argv) {
    db::RegisterAllProcedures();
    const auto sizes = Sizes();
    auto reg = [&](const std::string& name, auto fn) {
        auto* b = benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMicrosecond);
        for (long n : sizes)
            b->Arg(n);
    };
    for (const auto& list : kLists) {
        const List* l = &list;
        reg(std::string("List/") + list.name + "/Program",
            [l](benchmark::State& s) { RunList(s, *l, true); });
        reg(std::string("List/") + list.name + "/Uncached",
            [l](benchmark::State& s) { RunList(s, *l, false); });
    }
    struct Entry {
        const char* name;
        const Query* query;
    };
    for (const auto& e : {Entry{kQueries[0], &kLookup}, Entry{kQueries[1], &kResult}}) {
        const Query* q = e.query;
        auto path = [&](const char* p, Path which) {
            reg(std::string(e.name) + "/" + p, [q, which](benchmark::State& s) { Run(s, *q, which); });
        };
        path("PreparedOnce", Path::PreparedOnce);
        path("Program", Path::Program);
        path("TranslatedSql", Path::TranslatedSql);
        path("Spliced", Path::Spliced);
        path("Uncached", Path::Uncached);
        reg(std::string(e.name) + "/TranslateOnly", [q](benchmark::State& s) { TranslateOnly(s, *q); });
        if (q == &kLookup) reg("Lookup/Interleaved", [q](benchmark::State& s) { Interleaved(s, *q); });
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter, sizes);
    benchmark::Shutdown();
    return 0;
}
