// Timing of one tagging of a long bill in the item tagging window ("Slashing of Items", SlashingForm "2"):
// an admission of the generated data set of 100,000 admissions (with its history) gets a bill of 2,000
// charge lines (drugs, some of them the
// pharmacy's, laboratory, room and board, operating room); the window opens on it with the refresh box
// ticked (the lines loaded afresh), Activate takes every line into the clerk's working rows and rebuilds
// the compensable items and the dumped charges, the clerk tags a few lines (each tag rebuilds both and
// posts its category to the opener), and Close hands the totals to the opener. Headless on the scripted
// desktop and on the Qt desktop (offscreen).
//
// The counters split the time into opening, Activate, one tag (mean) and closing, and count the SQLite
// statements of one tag: the window must stay responsive on such a bill, so nothing may ask the database
// once per grid row where one question serves.
//
// On both backends (--backends=both) the same tagging runs on the data folder and on the same data copied
// onto the benchmarks' database server (bench::RunStore), and the summary puts the two side by side; on the
// server nothing counts the engine's statements.
//
// Options (before Google Benchmark's own): --lines=2000, --size=100000 (admissions of the data set),
// --desktops=headless,qt, --backends=embedded (embedded, server or both), --smoke (a bill of 200 lines on
// 1,000 admissions, headless: the build's check that it runs).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "bench/ProgramRun.h"
#include "compute/tagging/TaggingCaller.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "procs/Procedures.h"

using bench::Desktop;
using compute::tagging::frmSlashingNew;

namespace {

constexpr int kTagsPerTagging = 5;
// The goals the tagging is held to, reported beside the figures: a tag answers within the first, Activate
// within the second.
constexpr double kTagGoalMs = 100;
constexpr double kActivateGoalMs = 150;

struct Options {
    long lines = 2000;
    long size = 100000;
    std::vector<Desktop> desktops{Desktop::Headless, Desktop::Qt};
    std::vector<bench::Backend> backends{bench::Backend::Embedded};
    bool smoke = false;
};
Options options;

struct Result {
    double openMs = -1, activateMs = 0, tagMs = 0, closeMs = 0, tagStatements = 0;
    // Activate's SQLite statements and the time SQLite spent on them (the rest is the window's own).
    double activateStatements = 0, activateSqlMs = 0;
    bool counted = true; // the engine's statements were counted (not on the server)
    long taggings = 0;
    std::string note;
};
// By desktop and backend.
std::map<std::pair<int, int>, Result> results;

// The opener as the computation window is to the tagging window: it takes what is handed back.
class Opener : public compute::tagging::TaggingCaller {
public:
    void RefuseSave() override {}
    void ViewedOnly() override {}
    void PostPositionTotal(const std::string&, rt::Money) override { ++posted; }
    void TaggingEnded() override { ++ended; }
    long posted = 0, ended = 0;
};

// The bill: every eighth line the pharmacy's drug, then ward drugs, laboratory, a room line per 50, an
// operating-room line per 100.
void WriteBill(db::Connection& c, const std::string& idNum, long lines) {
    db::Transaction t(c);
    c.Execute("Delete Billing..tbBillDailyBill where IDNum = " + db::Quote(idNum));
    for (long i = 0; i < lines; ++i) {
        std::string revenue = "LB", location = "10";
        if (i % 100 == 99)
            revenue = "OR";
        else if (i % 50 == 49)
            revenue = "RA";
        else if (i % 8 == 0)
            revenue = "PH", location = "20";
        else if (i % 3 == 0)
            revenue = "PH";
        c.Execute("Insert into Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, "
                  "LocationID) values (" +
                  db::Quote(idNum) + ", " + db::Quote(revenue) + ", " +
                  db::Quote("IT" + std::to_string(i % 400)) + ", " + std::to_string(100 + i % 37 * 25) +
                  ", " + std::to_string(1 + i % 5) + ", " + db::Quote("R" + std::to_string(i)) + ", " +
                  db::Quote(location) + ")");
    }
    t.Commit();
}

void Tagging(benchmark::State& state, Desktop desktop, bench::Backend backend) {
    Result& r = results[{static_cast<int>(desktop), static_cast<int>(backend)}];
    r = Result();
    auto fail = [&](const std::string& why) {
        r.note = why;
        state.SkipWithError(why.c_str());
    };
    bool looped = false;
    try {
        bench::ProgramRun run(bench::RunStore(options.size, backend), desktop);
        auto admissions = bench::PreparedAdmissions(run.connection(), 1);
        if (admissions.empty()) throw std::runtime_error("no admission to tag");
        const std::string idNum = admissions.front().idNum;
        WriteBill(run.connection(), idNum, options.lines);
        app::Shared().SlashingForm = "2";

        using clock = std::chrono::steady_clock;
        double openMs = 0, activateMs = 0, tagMs = 0, closeMs = 0, statements = 0;
        double activateStatements = 0, activateSqlMs = 0;
        bool counted = true;
        long taggings = 0, tags = 0;
        for (auto _ : state) {
            looped = true;
            run.connection().Execute("Delete Medicare..Medic_DumpCompensable where IDNum = " +
                                     db::Quote(idNum));
            Opener opener;
            auto& w = ui::Forms::Get<frmSlashingNew>();
            w.IdNum = idNum;
            w.PatientType = "INPATIENT";
            w.CaseType = "O";
            w.MedType = "1";
            w.Department = "BILLING";
            w.Refreshed = true;
            w.NewCircularPatient = true;
            w.Caller = &opener;
            clock::time_point t0 = clock::now(), t1, t2, t3, t4;
            std::string error;
            run.OnModal("frmSlashingNew", [&](ui::Form&) {
                run.Settle();
                t1 = clock::now();
                try {
                    {
                        bench::StatementCount count(run.connection());
                        w.cmdActivate.Click();
                        run.Settle();
                        activateStatements += static_cast<double>(count.statements());
                        activateSqlMs += count.ms();
                        counted = count.Counted();
                    }
                    t2 = clock::now();
                    // Lines billing sees and may tag: drugs and laboratory away from the pharmacy.
                    int tagged = 0;
                    for (int row = 2; row < w.grdCompensable.Rows() && tagged < kTagsPerTagging; row += 37) {
                        const std::string position = rt::Trim(w.grdCompensable.TextMatrix(row, 6));
                        if (w.grdCompensable.RowHeight(row) == 0 || (position != "2" && position != "3"))
                            continue;
                        bench::StatementCount count(run.connection());
                        w.grdCompensable.UserDblClickCell(row, 2);
                        run.Settle();
                        statements += static_cast<double>(count.statements());
                        ++tagged;
                        ++tags;
                    }
                    t3 = clock::now();
                    w.cmdExit.Click();
                    run.Settle();
                } catch (const std::exception& e) {
                    error = e.what();
                    t2 = t3 = clock::now();
                }
                if (w.IsLoaded() && w.Visible()) w.Unload();
            });
            w.Show(ui::vbModal);
            w.Caller = nullptr;
            t4 = clock::now();
            state.SetIterationTime(bench::Ms(t0, t4) / 1000);
            if (!error.empty()) {
                fail(error);
                break;
            }
            if (opener.posted == 0 || opener.ended != 1) {
                fail("the tagging handed nothing back to its opener");
                break;
            }
            ++taggings;
            openMs += bench::Ms(t0, t1);
            activateMs += bench::Ms(t1, t2);
            tagMs += bench::Ms(t2, t3);
            closeMs += bench::Ms(t3, t4);
        }
        if (taggings > 0 && tags > 0) {
            const double n = static_cast<double>(taggings);
            r.openMs = openMs / n;
            r.activateMs = activateMs / n;
            r.tagMs = tagMs / static_cast<double>(tags);
            r.closeMs = closeMs / n;
            r.tagStatements = statements / static_cast<double>(tags);
            r.activateStatements = activateStatements / n;
            r.activateSqlMs = activateSqlMs / n;
            r.taggings = taggings;
            r.counted = counted;
            state.counters["open_ms"] = r.openMs;
            state.counters["activate_ms"] = r.activateMs;
            state.counters["tag_ms"] = r.tagMs;
            state.counters["close_ms"] = r.closeMs;
            if (counted) {
                state.counters["statements_per_tag"] = r.tagStatements;
                state.counters["activate_stmts"] = r.activateStatements;
                state.counters["activate_sql_ms"] = r.activateSqlMs;
            }
        }
    } catch (const std::exception& e) {
        fail(e.what());
        // The loop runs once only: a failure inside it has run it already.
        if (!looped)
            for (auto _ : state) {
            }
    }
}

void PrintSummary() {
    std::printf("\nSummary: one tagging of a bill of %ld lines on the data set of %ld admissions (milliseconds)\n",
                options.lines, options.size);
    std::printf("goals: a tag answers within %g ms, Activate within %g ms\n", kTagGoalMs, kActivateGoalMs);
    std::printf("%-8s %-8s %8s %9s %8s %8s %11s %9s %9s  %s\n", "desktop", "backend", "open", "activate",
                "tag", "close", "stmts/tag", "act_stmts", "act_sql", "against the goal");
    for (Desktop d : options.desktops)
        for (bench::Backend b : options.backends) {
            auto it = results.find({static_cast<int>(d), static_cast<int>(b)});
            if (it == results.end()) continue;
            const Result& r = it->second;
            if (r.openMs < 0) {
                std::printf("%-8s %-8s %8s %9s %8s %8s %11s %9s %9s  %s\n", bench::NameOf(d),
                            bench::NameOf(b), "-", "-", "-", "-", "-", "-", "-", r.note.c_str());
                continue;
            }
            char tagStatements[16] = "-", activateStatements[16] = "-", activateSql[16] = "-";
            if (r.counted) {
                std::snprintf(tagStatements, sizeof tagStatements, "%.0f", r.tagStatements);
                std::snprintf(activateStatements, sizeof activateStatements, "%.0f", r.activateStatements);
                std::snprintf(activateSql, sizeof activateSql, "%.1f", r.activateSqlMs);
            }
            std::printf("%-8s %-8s %8.1f %9.1f %8.1f %8.1f %11s %9s %9s  tag %s %g ms, Activate %s %g ms\n",
                        bench::NameOf(d), bench::NameOf(b), r.openMs, r.activateMs, r.tagMs, r.closeMs,
                        tagStatements, activateStatements, activateSql,
                        r.tagMs < kTagGoalMs ? "within" : "OVER", kTagGoalMs,
                        r.activateMs < kActivateGoalMs ? "within" : "OVER", kActivateGoalMs);
        }
    std::printf(
        "(open: until the window is loaded and shown; activate: the lines taken and the derived tables "
        "rebuilt; tag: one double-click, mean; close: the hand-back and unloading; act_stmts, act_sql: the "
        "SQLite statements Activate ran and the time SQLite took for them, the rest of Activate is the "
        "window's "
        "own; none counted on the server)\n");
    // The whole tagging (opening, Activate, the tags and the closing) on both backends.
    for (Desktop d : options.desktops) {
        auto e = results.find({static_cast<int>(d), static_cast<int>(bench::Backend::Embedded)});
        auto s = results.find({static_cast<int>(d), static_cast<int>(bench::Backend::Server)});
        if (e == results.end() || s == results.end()) continue;
        auto whole = [](const Result& r) {
            return r.openMs < 0 ? -1.0 : r.openMs + r.activateMs + r.tagMs * kTagsPerTagging + r.closeMs;
        };
        std::printf("\nTagging on both backends, %s (milliseconds, means)\n", bench::NameOf(d));
        std::printf("%-10s %10s %10s %8s\n", "measure", "embedded", "server", "server/e");
        for (const char* name : {"open", "activate", "tag", "close", "whole"}) {
            auto pick = [&, measure = std::string(name)](const Result& r) {
                return r.openMs < 0            ? -1.0
                       : measure == "open"     ? r.openMs
                       : measure == "activate" ? r.activateMs
                       : measure == "tag"      ? r.tagMs
                       : measure == "close"    ? r.closeMs
                                               : whole(r);
            };
            const double em = pick(e->second), sv = pick(s->second);
            char a[16] = "-", b[16] = "-", ratio[16] = "-";
            if (em >= 0) std::snprintf(a, sizeof a, "%.1f", em);
            if (sv >= 0) std::snprintf(b, sizeof b, "%.1f", sv);
            if (em > 0 && sv >= 0) std::snprintf(ratio, sizeof ratio, "%.2f", sv / em);
            std::printf("%-10s %10s %10s %8s\n", name, a, b, ratio);
        }
        for (const Result* r : {&e->second, &s->second})
            if (r->openMs < 0)
                std::printf("  %s: %s\n", r == &s->second ? "server" : "embedded", r->note.c_str());
    }
}

void ReadOptions(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--lines=", 0) == 0) {
            options.lines = std::stol(a.substr(8));
        } else if (a.rfind("--size=", 0) == 0) {
            options.size = std::stol(a.substr(7));
        } else if (a.rfind("--desktops=", 0) == 0) {
            options.desktops.clear();
            std::stringstream in(a.substr(11));
            std::string w;
            while (std::getline(in, w, ','))
                options.desktops.push_back(rt::LCase(rt::Trim(w)) == "qt" ? Desktop::Qt : Desktop::Headless);
        } else if (a.rfind("--backends=", 0) == 0) {
            options.backends = bench::BackendsNamed(a.substr(11));
        } else if (a == "--smoke") {
            options.smoke = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    if (options.smoke) {
        options.lines = 200;
        options.size = 1000;
        options.desktops = {Desktop::Headless};
    }
}

} // namespace

int main(int argc, char** argv) {
    db::RegisterAllProcedures();
    ReadOptions(argc, argv);
    for (Desktop d : options.desktops)
        for (bench::Backend backend : options.backends) {
            auto* b = benchmark::RegisterBenchmark(
                (std::string("Tagging/") + bench::NameOf(d) + "/" + bench::NameOf(backend)).c_str(),
                [d, backend](benchmark::State& s) { Tagging(s, d, backend); });
            b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(options.smoke ? 1 : 3);
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}
