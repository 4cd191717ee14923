// Timing of the RVS picker on a full Relative Value Scale: the program started and signed in on the
// smallest generated data set, the scale replaced by a generated one of several thousand codes (ten
// systems, ten sub-sections each, the codes shared among the sub-sections), then
//   Tree:   the picker's tree filled from the server's sections and codes, as each opening fills it (on Qt
//           until the tree is drawn);
//   Search: a search text run through the search list and its choice found in the tree, as the clerk's
//           "&Search" does it;
//   Click:  a code clicked in the tree (its units looked up).
// There is no pass or fail: the summary gives each figure beside its goal.
//
// Options (before Google Benchmark's own):
//   --codes=5000,10000   sizes of the scale (also $MEDICARE_BENCH_RVS_CODES)
//   --desktops=headless,qt
//   --smoke              one scale of 5,000 codes, headless: the build's check that the benchmark still runs
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/ProgramRun.h"
#include "platform/db/Engine.h"
#include "lookup/frmRVS.h"
#include "lookup/frmRVSSearch.h"
#include "platform/ui/Ui.h"
#include "procs/Procedures.h"

namespace {

using bench::Desktop;

struct Options {
    std::vector<long> codes{5000, 10000};
    std::vector<Desktop> desktops{Desktop::Headless, Desktop::Qt};
} options;

std::vector<long> Numbers(const std::string& text) {
    std::vector<long> v;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty()) v.push_back(std::stol(item));
    return v;
}

// The program on the smallest data set with a scale of `codes` codes; one at a time.
struct Running {
    long codes = 0;
    Desktop desktop = Desktop::Headless;
    std::unique_ptr<bench::ProgramRun> run;
} current;

void FillScale(db::Connection& conn, long codes) {
    std::string sql = "DELETE FROM tbMedRVSSection; DELETE FROM tbMedRVS; BEGIN;";
    for (int s = 1; s <= 10; ++s) {
        sql += "INSERT INTO tbMedRVSSection VALUES ('_" + std::to_string(s) + "', '_0', 'SYSTEM " +
               std::to_string(s) + "');";
        for (int t = 1; t <= 10; ++t)
            sql += "INSERT INTO tbMedRVSSection VALUES ('_" + std::to_string(s) + "_" + std::to_string(t) + "', '_" +
                   std::to_string(s) + "', 'SYSTEM " + std::to_string(s) + " SECTION " + std::to_string(t) + "');";
    }
    for (long c = 0; c < codes; ++c) {
        const long s = c % 10 + 1, t = (c / 10) % 10 + 1;
        sql += "INSERT INTO tbMedRVS (Node_Key, Description, Unit, NewUnit, Parent_Key) VALUES ('" +
               std::to_string(10000 + c) + "', 'PROCEDURE " + std::to_string(c) +
               (c % 7 == 0 ? " WITH CHOLECYSTECTOMY" : "") + "', " + std::to_string(c % 200 + 5) + ", NULL, '_" +
               std::to_string(s) + "_" + std::to_string(t) + "');";
    }
    sql += "COMMIT;";
    conn.engine().Exec(sql);
}

bench::ProgramRun& Program(long codes, Desktop desktop) {
    if (!current.run || current.codes != codes || current.desktop != desktop) {
        current.run.reset();
        current.run = std::make_unique<bench::ProgramRun>(bench::RunCopy(1000), desktop);
        FillScale(current.run->connection(), codes);
        current.codes = codes;
        current.desktop = desktop;
    }
    return *current.run;
}

std::map<std::string, double> results; // name -> ms per run

lookup::frmRVS& Picker(bench::ProgramRun& run) {
    auto& picker = ui::Forms::Get<lookup::frmRVS>();
    if (!picker.IsLoaded()) {
        picker.Load();
        picker.Show();
        run.Settle();
    }
    return picker;
}

void Tree(benchmark::State& state, long codes, Desktop desktop) {
    bench::ProgramRun& run = Program(codes, desktop);
    lookup::frmRVS& picker = Picker(run);
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        picker.LoadRVS();
        run.Settle();
        const double ms = bench::Ms(start, std::chrono::steady_clock::now());
        state.SetIterationTime(ms / 1000);
        total += ms;
        ++n;
    }
    if (picker.tvRVS.Count() < codes) state.SkipWithError("the tree lacks codes");
    state.counters["nodes"] = picker.tvRVS.Count();
    results["Tree/" + std::string(bench::NameOf(desktop)) + "/" + std::to_string(codes)] = total / n;
}

void Search(benchmark::State& state, long codes, Desktop desktop) {
    bench::ProgramRun& run = Program(codes, desktop);
    lookup::frmRVS& picker = Picker(run);
    if (picker.tvRVS.Count() < 2) picker.LoadRVS();
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        run.OnModal("frmRVSSearch", [](ui::Form& f) {
            auto& s = static_cast<lookup::frmRVSSearch&>(f);
            s.flexMSH.Row(s.flexMSH.Rows() - 1);
            s.cmdOk.Click();
        });
        auto start = std::chrono::steady_clock::now();
        picker.txtSearch.Text("cholecystectomy");
        picker.cmdsearch.Click();
        run.Settle();
        const double ms = bench::Ms(start, std::chrono::steady_clock::now());
        state.SetIterationTime(ms / 1000);
        total += ms;
        ++n;
    }
    if (!picker.tvRVS.SelectedItem() || picker.tvRVS.SelectedItem()->Key().front() != '|')
        state.SkipWithError("the search found no code in the tree");
    results["Search/" + std::string(bench::NameOf(desktop)) + "/" + std::to_string(codes)] = total / n;
}

void Click(benchmark::State& state, long codes, Desktop desktop) {
    bench::ProgramRun& run = Program(codes, desktop);
    lookup::frmRVS& picker = Picker(run);
    if (picker.tvRVS.Count() < 2) picker.LoadRVS();
    const std::string key = "|" + std::to_string(10000 + codes / 2) + "_" + std::to_string((codes / 2) % 10 + 1) +
                            "_" + std::to_string((codes / 2 / 10) % 10 + 1);
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        picker.tvRVS.UserClickNode(key);
        run.Settle();
        const double ms = bench::Ms(start, std::chrono::steady_clock::now());
        state.SetIterationTime(ms / 1000);
        total += ms;
        ++n;
    }
    if (!picker.cmdOk.Enabled()) state.SkipWithError("the code was not shown");
    results["Click/" + std::string(bench::NameOf(desktop)) + "/" + std::to_string(codes)] = total / n;
}

void ReadOptions(int& argc, char** argv) {
    if (const char* env = std::getenv("MEDICARE_BENCH_RVS_CODES"); env && *env) options.codes = Numbers(env);
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--codes=", 0) == 0) {
            options.codes = Numbers(a.substr(8));
        } else if (a.rfind("--desktops=", 0) == 0) {
            options.desktops.clear();
            const std::string v = a.substr(11);
            if (v.find("headless") != std::string::npos) options.desktops.push_back(Desktop::Headless);
            if (v.find("qt") != std::string::npos) options.desktops.push_back(Desktop::Qt);
        } else if (a == "--smoke") {
            options.codes = {5000};
            options.desktops = {Desktop::Headless};
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
}

} // namespace

int main(int argc, char** argv) {
    db::RegisterAllProcedures();
    ReadOptions(argc, argv);
    using Fn = void (*)(benchmark::State&, long, Desktop);
    const std::pair<const char*, Fn> cases[] = {{"Tree", Tree}, {"Search", Search}, {"Click", Click}};
    for (long codes : options.codes)
        for (Desktop d : options.desktops)
            for (const auto& [what, fn] : cases) {
                const std::string name = std::string(what) + "/" + bench::NameOf(d) + "/" + std::to_string(codes);
                benchmark::RegisterBenchmark(name.c_str(), [fn = fn, codes, d](benchmark::State& s) { fn(s, codes, d); })
                    ->Iterations(3)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    current.run.reset();
    // Goals: an opening's tree within half a second, a search or a click within a tenth (the clerk waits on
    // each).
    std::printf("\nSummary (ms per run; goal in brackets)\n");
    for (const auto& [name, ms] : results) {
        const double goal = name.rfind("Tree/", 0) == 0 ? 500 : 100;
        std::printf("  %-28s %9.2f  [%g]%s\n", name.c_str(), ms, goal, ms > goal ? "  over" : "");
    }
    benchmark::Shutdown();
    return 0;
}
