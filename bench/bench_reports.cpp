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
#include "bench/ReportBenchMain.h"
#include "platform/report/Report.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "print/frmView.h"
#include "print/frmView2.h"
#include "procs/Procedures.h"

using bench::Desktop;

namespace {

struct Options : bench::ReportBench {
    int month = 6, year = 2024;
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

std::map<std::string, bench::Figures> results;

void Report(benchmark::State& state, const Case& c) {
    bench::Figures& r = results[c.name];
    r = bench::Figures();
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
                    r.count = static_cast<double>(doc.pages.size());
                } catch (const std::exception& e) {
                    error = e.what();
                }
                f.Unload();
            });
            v.Show(ui::vbModal);
            if (run.Messages().size() > messages && error.empty()) error = run.Messages().back();
            if (!r.Took(state, bench::Ms(t0, t1), static_cast<double>(count.statements()), error)) break;
            ui::Forms::Reset();
        }
        if (r.runs > 0) {
            state.counters["shown_ms"] = r.Mean(r.ms);
            state.counters["pages"] = r.count;
            state.counters["sqlite_statements"] = r.statements / static_cast<double>(r.runs);
        }
    } catch (const std::exception& e) {
        r.Failed(state, e.what());
    }
}

void Summary() {
    const Period p = ReportPeriod();
    std::vector<std::pair<std::string, const bench::Figures*>> rows;
    for (const auto& c : Cases()) rows.emplace_back(c.name, &results[c.name]);
    bench::ReportBench::PrintSummary("Summary: reports of " + p.start + " to " + p.end + " over " +
                                         std::to_string(options.size) + " admissions",
                                     "report", "pages", rows);
}

} // namespace

int main(int argc, char** argv) {
    db::RegisterAllProcedures();
    std::vector<std::string> names;
    for (const Case& c : Cases()) names.emplace_back(c.name);
    return options.Main(
        argc, argv,
        [](const std::string& a) {
            if (a.rfind("--month=", 0) != 0 || a.size() != 15) return false;
            options.month = std::atoi(a.substr(8, 2).c_str());
            options.year = std::atoi(a.substr(11, 4).c_str());
            return true;
        },
        "Report", names, [](benchmark::State& s, std::size_t k) { Report(s, Cases()[k]); }, Summary);
}
