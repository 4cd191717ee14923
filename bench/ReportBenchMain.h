#pragma once
// What the report benchmarks share: the options every one of them reads, one Google Benchmark per piece of
// work (timed by hand, a few runs, one with --smoke), and the summary table printed after the runs.
//
//   --size=100000      admissions of the data set (also $MEDICARE_BENCH_SIZE)
//   --smoke            the smallest data set, one run each: the build's check that it still runs
// A program's own options go to `option`, which answers whether it took the argument.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// The figures of one piece of work over its runs.
struct Figures {
    double ms = 0, statements = 0; // sums over the runs
    double count = 0;              // rows or pages of the last run
    long runs = 0;
    std::string note;

    double Mean(double sum) const { return runs > 0 ? sum / static_cast<double>(runs) : sum; }

    // One run: its time and statements, or its failure, which ends the benchmark (false).
    bool Took(benchmark::State& state, double runMs, double runStatements, const std::string& error) {
        state.SetIterationTime(runMs / 1000);
        if (!error.empty()) {
            Failed(state, error);
            return false;
        }
        ms += runMs;
        statements += runStatements;
        ++runs;
        return true;
    }
    void Failed(benchmark::State& state, const std::string& error) {
        note = error;
        state.SkipWithError(error.c_str());
    }
};

struct ReportBench {
    long size = 100000;
    bool smoke = false;

    // Reads the shared options, registers "<prefix>/<name>/<size>" for each name (run(state, index)), runs
    // them and prints the summary. What is left for Google Benchmark is handed to it.
    int Main(int argc, char** argv, const std::function<bool(const std::string&)>& option, const std::string& prefix,
             const std::vector<std::string>& names, const std::function<void(benchmark::State&, std::size_t)>& run,
             const std::function<void()>& summary) {
        if (const char* s = std::getenv("MEDICARE_BENCH_SIZE")) size = std::atol(s);
        std::vector<char*> rest{argv[0]};
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            if (a.rfind("--size=", 0) == 0)
                size = std::atol(a.c_str() + 7);
            else if (a == "--smoke")
                smoke = true;
            else if (!option || !option(a))
                rest.push_back(argv[i]);
        }
        if (smoke) size = 1000;
        for (std::size_t k = 0; k < names.size(); ++k) {
            auto* b = benchmark::RegisterBenchmark((prefix + "/" + names[k] + "/" + std::to_string(size)).c_str(),
                                                   [&run, k](benchmark::State& s) { run(s, k); });
            b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(smoke ? 1 : 3);
        }
        int n = static_cast<int>(rest.size());
        benchmark::Initialize(&n, rest.data());
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        summary();
        return 0;
    }

    // The summary: a heading, the column titles and one line per piece of work (mean time, count, mean
    // statements, note).
    static void PrintSummary(const std::string& heading, const char* what, const char* countTitle,
                             const std::vector<std::pair<std::string, const Figures*>>& rows) {
        std::printf("\n%s (mean of the runs)\n", heading.c_str());
        std::printf("%-28s %10s %14s %10s  %s\n", what, "ms", countTitle, "statements", "note");
        for (const auto& [name, f] : rows)
            std::printf("%-28s %10.1f %14.0f %10.0f  %s\n", name.c_str(), f->Mean(f->ms), f->count,
                        f->Mean(f->statements), f->note.c_str());
    }
};

} // namespace bench
