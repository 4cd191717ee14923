// Timing of the heaviest monthly reports of the catalogue over a month of a large hospital: the program
// started and signed in as main() does it on a generated data set (100,000 admissions over six years, with
// the history claims work leaves), each report opened in its viewer as its window opens it, headless.
//
// For each report it reports the mean over its runs of the time until the viewer shows the report (its
// loading runs the filler, the report's query and lays out every page, as the preview needs them all),
// the pages and the statements SQLite ran. There is no pass or fail: figures only.
//
// Options (before Google Benchmark's own):
//   --size=100000      admissions of the data set (also $MEDICARE_BENCH_SIZE)
//   --month=06/2024    the report month
//   --smoke            the smallest data set, one opening each: the build's check that it still runs
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/ProgramRun.h"
#include "platform/report/Report.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "print/frmView.h"
#include "print/frmView2.h"

using bench::Desktop;

namespace {

struct Options {
    long size = 100000;
    int month = 6, year = 2024;
    bool smoke = false;
};
Options options;

struct Period {
    std::string start, end, month; // MM/dd/yyyy, MM/dd/yyyy, "MM/yyyy"
};
Period ReportPeriod() {
    const rt::DateTime first = rt::DateTime::FromParts(options.year, options.month, 1);
    const rt::DateTime last = options.month == 12 ? rt::DateTime::FromParts(options.year, 12, 31)
                                                  : rt::DateTime::FromParts(options.year, options.month + 1, 1).AddDays(-1);
    return {rt::Format(first, "MM/dd/yyyy"), rt::Format(last, "MM/dd/yyyy"), rt::Format(first, "MM/yyyy")};
}

// One report as its window opens it: which viewer, the number and type, and the values its opener sets.
struct Case {
    const char* name;
    bool second; // frmView2
    int whatReport;
    int reportType;
    std::function<void(print::frmView&, const Period&, db::Connection&)> set;
};

// An admission of the report month with a computed claim (the statement of account's patient).
std::string AdmissionOfTheMonth(db::Connection& c, const Period& p) {
    auto rs = c.Open("Select top 1 P.IDNum from Medicare..tbMedPatient P join Medicare..tbMedActual A on A.IDNum = "
                     "P.IDNum where P.AdmDate >= '" + p.start + "' and P.AdmDate < '" + p.end +
                     "' and P.DcrDate is not null order by P.IDNum");
    return rs.IsEOF() ? std::string() : rs.Fields(0).Text();
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"LogBook", false, 25, 1,
         [](print::frmView& v, const Period& p, db::Connection&) {
             v.StartDate = p.start;
             v.EndDate = p.end;
             v.StartCount = "1";
         }},
        {"AdmissionLogbook", false, 34, 1,
         [](print::frmView& v, const Period& p, db::Connection&) {
             v.StartDate = p.start;
             v.EndDate = p.end;
         }},
        {"DailyCensus", false, 67, 1,
         [](print::frmView& v, const Period& p, db::Connection&) {
             v.StartDate = p.start;
             v.EndDate = p.end;
         }},
        {"PaymentSummary", false, 68, 1,
         [](print::frmView& v, const Period& p, db::Connection&) {
             v.StartDate = p.start;
             v.EndDate = p.end;
         }},
        {"DeductionAndPaymentSummary", true, 14, 0,
         [](print::frmView& v, const Period& p, db::Connection&) {
             v.StartDate = p.start;
             v.EndDate = p.end;
         }},
        {"StatementOfAccount", false, 57, 0,
         [](print::frmView& v, const Period& p, db::Connection& c) { v.IdNum = AdmissionOfTheMonth(c, p); }},
    };
    return cases;
}

struct Result {
    double shownMs = 0, statements = 0;
    long pages = 0, runs = 0;
    std::string note;
};
std::map<std::string, Result> results;

void Report(benchmark::State& state, const Case& c) {
    Result& r = results[c.name];
    r = Result();
    try {
        const std::filesystem::path folder = bench::RunCopy(options.size);
        bench::ProgramRun run(folder, Desktop::Headless);
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        const Period period = ReportPeriod();
        using clock = std::chrono::steady_clock;
        for (auto _ : state) {
            print::frmView& v = c.second ? static_cast<print::frmView&>(ui::Forms::Get<print::frmView2>())
                                         : ui::Forms::Get<print::frmView>();
            v.WhatReport = static_cast<int16_t>(c.whatReport);
            v.ReportType = static_cast<int16_t>(c.reportType);
            c.set(v, period, run.connection());
            clock::time_point t0 = clock::now(), t1 = t0;
            std::string error;
            bench::StatementCount count(run.connection());
            const std::size_t messages = run.Messages().size();
            run.OnModal(c.second ? "frmView2" : "frmView", [&](ui::Form& f) {
                t1 = clock::now();
                // The pages are there: reading them again costs nothing.
                auto& viewer = static_cast<print::frmView&>(f);
                try {
                    if (!viewer.Report) throw std::runtime_error("the viewer opened no report: " + viewer.LastFailure);
                    const report::Document& doc = viewer.Report->Render();
                    r.pages = static_cast<long>(doc.pages.size());
                } catch (const std::exception& e) {
                    error = e.what();
                }
                f.Unload();
            });
            v.Show(ui::vbModal);
            if (run.Messages().size() > messages && error.empty()) error = run.Messages().back();
            state.SetIterationTime(bench::Ms(t0, t1) / 1000);
            if (!error.empty()) {
                r.note = error;
                state.SkipWithError(error.c_str());
                break;
            }
            r.shownMs += bench::Ms(t0, t1);
            r.statements += static_cast<double>(count.statements());
            ++r.runs;
            ui::Forms::Reset();
        }
        if (r.runs > 0) {
            state.counters["shown_ms"] = r.shownMs / static_cast<double>(r.runs);
            state.counters["pages"] = static_cast<double>(r.pages);
            state.counters["sqlite_statements"] = r.statements / static_cast<double>(r.runs);
        }
    } catch (const std::exception& e) {
        r.note = e.what();
        state.SkipWithError(e.what());
    }
}

void Summary() {
    const Period p = ReportPeriod();
    std::printf("\nSummary: reports of %s to %s over %ld admissions (mean of the runs)\n", p.start.c_str(), p.end.c_str(),
                options.size);
    std::printf("%-28s %10s %6s %10s  %s\n", "report", "shown ms", "pages", "statements", "note");
    for (const Case& c : Cases()) {
        const Result& r = results[c.name];
        const double n = r.runs > 0 ? static_cast<double>(r.runs) : 1;
        std::printf("%-28s %10.1f %6ld %10.0f  %s\n", c.name, r.shownMs / n, r.pages, r.statements / n,
                    r.note.c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (const char* s = std::getenv("MEDICARE_BENCH_SIZE")) options.size = std::atol(s);
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--size=", 0) == 0) {
            options.size = std::atol(a.c_str() + 7);
        } else if (a.rfind("--month=", 0) == 0 && a.size() == 15) {
            options.month = std::atoi(a.substr(8, 2).c_str());
            options.year = std::atoi(a.substr(11, 4).c_str());
        } else if (a == "--smoke") {
            options.smoke = true;
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (options.smoke) options.size = 1000;
    for (const Case& c : Cases()) {
        auto* b = benchmark::RegisterBenchmark(("Report/" + std::string(c.name) + "/" + std::to_string(options.size)).c_str(),
                                               [&c](benchmark::State& s) { Report(s, c); });
        b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(options.smoke ? 1 : 3);
    }
    int n = static_cast<int>(rest.size());
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Summary();
    return 0;
}
