// Timing of the monthly mandatory report's gathering (the six sections counted afresh, the period's typed
// lines and the newborns, as Search runs it) for one month of the program's generated data set (100,000
// admissions over six years), signed in as main() does it, headless.
//
// Options (before Google Benchmark's own):
//   --size=100000      admissions of the data set (also $MEDICARE_BENCH_SIZE)
//   --month=03/2024    the month gathered
//   --smoke            the smallest data set, one run: the build's check that it still runs
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/ProgramRun.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "procs/Procedures.h"
#include "statistics/frmMandatory.h"

using bench::Desktop;

namespace {

long size = 100000;
int month = 3, year = 2024;
bool smoke = false;

void Gather(benchmark::State& state) {
    try {
        const auto folder = bench::RunCopy(size);
        bench::ProgramRun run(folder, Desktop::Headless);
        auto& w = ui::Forms::Get<statistics::frmMandatory>();
        w.Load();
        const rt::DateTime first = rt::DateTime::FromParts(year, month, 1);
        const rt::DateTime last = (month == 12 ? rt::DateTime::FromParts(year + 1, 1, 1)
                                               : rt::DateTime::FromParts(year, month + 1, 1))
                                      .AddDays(-1);
        w.dpStart.Value(first);
        w.dpEndDate.Value(last);
        double total = 0;
        long runs = 0;
        for (auto _ : state) {
            bench::StatementCount count(run.connection());
            const auto t0 = std::chrono::steady_clock::now();
            w.LoadMandatoryData();
            const auto t1 = std::chrono::steady_clock::now();
            state.SetIterationTime(bench::Ms(t0, t1) / 1000);
            total += bench::Ms(t0, t1);
            ++runs;
            state.counters["statements"] = static_cast<double>(count.statements());
        }
        state.counters["ms"] = runs ? total / static_cast<double>(runs) : 0;
        std::printf("\nSummary: %02d/%d over %ld admissions: %.1f ms a gathering; first cause \"%s\" %s/%s\n", month, year,
                    size, runs ? total / static_cast<double>(runs) : 0, w.geConfinement.TextMatrix(1, 1).c_str(),
                    w.geConfinement.TextMatrix(1, 2).c_str(), w.geConfinement.TextMatrix(1, 3).c_str());
        ui::Forms::Reset();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

} // namespace

int main(int argc, char** argv) {
    db::RegisterAllProcedures();
    if (const char* s = std::getenv("MEDICARE_BENCH_SIZE")) size = std::atol(s);
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--size=", 0) == 0)
            size = std::atol(a.c_str() + 7);
        else if (a.rfind("--month=", 0) == 0)
            std::sscanf(a.c_str() + 8, "%d/%d", &month, &year);
        else if (a == "--smoke")
            smoke = true;
        else
            rest.push_back(argv[i]);
    }
    if (smoke) size = 1000;
    benchmark::RegisterBenchmark(("MandatoryGathering/" + std::to_string(size)).c_str(), Gather)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(smoke ? 1 : 3);
    int n = static_cast<int>(rest.size());
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
