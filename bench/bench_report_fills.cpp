// Timing of the receivable reports' largest work: the yearly aging of all patients (report 10, opened in
// its viewer as the yearly aging window opens it) and the work-table fills of the payment-status and daily
// deductions windows over a year, on the program's generated data set (100,000 admissions over six years),
// signed in as main() does it, headless. Each fill is the statement the window sends, as one transaction.
//
// Figures only: the mean time of the runs, the rows the fill left for the user and the SQLite statements.
//
// Options (before Google Benchmark's own):
//   --size=100000      admissions of the data set (also $MEDICARE_BENCH_SIZE)
//   --year=2024        the year of the reports
//   --smoke            the smallest data set, one run each: the build's check that it still runs
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "bench/ProgramRun.h"
#include "bench/ReportBenchMain.h"
#include "platform/db/Connection.h"
#include "platform/report/Report.h"
#include "print/frmView.h"
#include "procs/Procedures.h"

using bench::Desktop;

namespace {

struct Options : bench::ReportBench {
    int year = 2024;
};
Options options;

// One piece of work: a fill statement (with the work table it fills) or, with none, the aging report.
struct Case {
    const char* name;
    std::string statement; // "{S}", "{E}" and "{U}" stand for the year's bounds and the user
    const char* table;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"YearlyAgingAll", "", ""},
        {"UnPaidAll", "MedicRep_GetUnPaidAll '{S}','{E}','1','{U}'", "tbMedRepPaymentStatus"},
        {"UnderPaidAll", "MedicRep_GetUnderPaidAll '{S}','{E}','1','{U}'", "tbMedRepPaymentStatus"},
        {"OverPaidUpdated", "MedicRep_GetOverPaidUpdated '{S}','{E}','0','{U}'", "tbMedRepPaymentStatus"},
        {"DailyDeductions", "Medicare..MedicRep_DailyMedicareNew '{S}','{E}','{U}'", "tbMedRepDaily"}};
    return cases;
}

std::string Spliced(std::string s, const std::string& user) {
    auto put = [&](const std::string& key, const std::string& value) {
        for (auto at = s.find(key); at != std::string::npos; at = s.find(key)) s.replace(at, key.size(), value);
    };
    put("{S}", "01/01/" + std::to_string(options.year));
    put("{E}", "12/31/" + std::to_string(options.year));
    put("{U}", user);
    return s;
}

std::map<std::string, bench::Figures> results;

void Run(benchmark::State& state, const Case& c) {
    bench::Figures& r = results[c.name];
    r = bench::Figures();
    try {
        const auto folder = bench::RunCopy(options.size);
        bench::ProgramRun run(folder, Desktop::Headless);
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        db::Connection& conn = run.connection();
        const std::string user = app::EmployeeCode();
        using clock = std::chrono::steady_clock;
        for (auto _ : state) {
            bench::StatementCount count(conn);
            auto t0 = clock::now(), t1 = t0;
            std::string error;
            if (*c.table) {
                db::Transaction t(conn);
                conn.Execute(Spliced(c.statement, user));
                t.Commit();
                t1 = clock::now();
                auto rs = conn.Open("Select count(*) from Medicare.." + std::string(c.table) + " where UserID = '" +
                                    user + "'");
                r.count = rs.Fields(0).ToDouble();
            } else {
                auto& v = ui::Forms::Get<print::frmView>();
                v.WhatReport = 10;
                v.ReportType = 1;
                v.YearNumber = static_cast<int16_t>(options.year);
                run.OnModal("frmView", [&](ui::Form& f) {
                    t1 = clock::now();
                    auto& viewer = static_cast<print::frmView&>(f);
                    if (!viewer.Report)
                        error = "the viewer opened no report: " + viewer.LastFailure;
                    else
                        r.count = static_cast<double>(viewer.Report->Render().pages.size());
                    f.Unload();
                });
                v.Show(ui::vbModal);
                ui::Forms::Reset();
            }
            if (!r.Took(state, bench::Ms(t0, t1), static_cast<double>(count.statements()), error)) break;
        }
        if (r.runs > 0) {
            state.counters["ms"] = r.Mean(r.ms);
            state.counters["rows_or_pages"] = r.count;
        }
    } catch (const std::exception& e) {
        r.Failed(state, e.what());
    }
}

void Summary() {
    std::vector<std::pair<std::string, const bench::Figures*>> rows;
    for (const auto& c : Cases()) rows.emplace_back(c.name, &results[c.name]);
    bench::ReportBench::PrintSummary("Summary: the year " + std::to_string(options.year) + " over " +
                                         std::to_string(options.size) + " admissions",
                                     "work", "rows (pages)", rows);
}

} // namespace

int main(int argc, char** argv) {
    db::RegisterAllProcedures();
    std::vector<std::string> names;
    for (const Case& c : Cases()) names.emplace_back(c.name);
    return options.Main(
        argc, argv,
        [](const std::string& a) {
            if (a.rfind("--year=", 0) != 0) return false;
            options.year = std::atoi(a.c_str() + 7);
            return true;
        },
        "Fill", names, [](benchmark::State& s, std::size_t k) { Run(s, Cases()[k]); }, Summary);
}
