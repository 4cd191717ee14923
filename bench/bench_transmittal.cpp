// Timing of the transmittal look-ups on large data sets: the claims ready for a transmittal over a
// period (the picker's list, every member type's claims of a year and of every year) and the
// untransmitted claims of a period (the transmitted-claims window), each statement as the program sends
// it, with the rows read to the end. At the end a summary gives each look-up's time beside its goal.
//
// The data folders are generated once under $MEDICARE_BENCH_DIR (default: <temp>/medicare-bench) and
// reused. $MEDICARE_BENCH_SIZES lists the numbers of admissions (default "1000,10000").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Generator.h"
#include "platform/db/Connection.h"

namespace {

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

db::Connection& Data(long admissions) {
    static std::map<long, std::unique_ptr<db::Connection>> open;
    auto& c = open[admissions];
    if (!c) c = bench::OpenGenerated(BenchFolder() / ("n" + std::to_string(admissions)), admissions);
    return *c;
}

struct Lookup {
    const char* name;
    const char* sql;
};

// The generated claims carry their member type as a letter: "S" stands for a member type's code.
const Lookup kLookups[] = {
    {"ReadyByPeriod/Year", "Medicare..Medic_GetForTransmittalByPeriod 'S','01/01/2023','12/31/2023'"},
    {"ReadyByPeriod/All", "Medicare..Medic_GetForTransmittalByPeriod 'S','01/01/1900','12/31/2099'"},
    {"Untransmitted/Year", "Medicare..Medic_GetClaimsTransmitted '01/01/2023','12/31/2023','4','S'"},
};

std::map<std::string, std::pair<double, long>> results; // ms per run, rows

void Run(benchmark::State& state, long admissions, const Lookup& l) {
    db::Connection& c = Data(admissions);
    double total = 0;
    long rows = 0;
    int n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto rs = c.Open(l.sql);
        rows = 0;
        for (; !rs.IsEOF(); rs.MoveNext())
            ++rows;
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        total += s * 1000;
        ++n;
    }
    state.counters["rows"] = static_cast<double>(rows);
    results[std::string(l.name) + "/" + std::to_string(admissions)] = {total / n, rows};
}

} // namespace

int main(int argc, char** argv) {
    for (long n : Sizes())
        for (const Lookup& l : kLookups) {
            const std::string name = std::string(l.name) + "/" + std::to_string(n);
            benchmark::RegisterBenchmark(name.c_str(), [n, &l](benchmark::State& s) { Run(s, n, l); })
                ->Iterations(3)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Goal: the picker opens within half a second, whatever the hospital's size.
    std::printf("\nSummary (ms per run, rows; goal 500 ms)\n");
    for (const auto& [name, r] : results)
        std::printf("  %-32s %9.2f %8ld%s\n", name.c_str(), r.first, r.second, r.first > 500 ? "  over" : "");
    benchmark::Shutdown();
    return 0;
}
