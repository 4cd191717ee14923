// Timing of the main window's five patient lists as a clerk fills them (empty search box: every row), on
// the generated data sets of 1,000 to 300,000 admissions: the program started and signed in as main()
// does it, its main window filling each list through its own list loading (the statement, the binding to
// the grid, the row marks), headless on the scripted desktop and drawn by Qt (offscreen).
//
// For each list, data set (with the history years of claims work leave, and without it) and desktop it
// reports the median of the fills: the first page on the screen (Qt: the first paint of the list's rows;
// headless nothing is drawn, so the first page is the whole fill), the whole fill (on Qt until the list is
// painted), the list's statement (the first the fill sends) run again alone on the same connection, the
// statements the fill sent and the SQLite statements they ran, and an arrow key (Down on the list: the
// focus step the list runs for the row moved to, and on Qt the repaint). At the end a child process per
// desktop fills every list once on a fresh start and reports its peak memory, and a summary puts each
// figure beside its goal, and each list's fill with history beside its fill without.
// After the fills, for the lists kept in their order (In-Patient, Computed, Posted), headless: another program of
// the suite (a plain SQLite connection on Patient_Data; on the server a session of its own) admits 1,000 patients
// and discharges 1,000 admissions, then the list's first page is read as the window reads it (what was written
// followed, the statement opened, its first page read), five times; the summary gives the median and the worst
// beside the first page's goal.
// There is no pass or fail: figures and goals only. (The peak_rss_mb counter of each benchmark is this
// process's peak so far, every earlier benchmark included.)
//
// On both backends (--backends=both) the same fills run on the data folder and on the same data copied onto
// the benchmarks' database server (see bench::RunStore), and the summary ends with a table per measure,
// the two backends side by side: the first page (the list's statement opened as the window opens it,
// db::Connection::OpenCursor, and its first page read with db::Cursor::Read) and the whole fill. On the
// server nothing counts the engine's statements, no fill is stopped at the limit, and peak memory is
// measured on the embedded engine only.
//
// Options (before Google Benchmark's own):
//   --sizes=1000,10000,100000,300000   data sets (also $MEDICARE_BENCH_SIZES)
//   --backends=embedded                embedded, server or both (on Qt the summary's last table sets the
//   first
//                                      page on the screen, the list's first paint, side by side too)
//   --desktops=headless,qt
//   --history=with,without             data sets with the claims' history, without it, or both
//   --skip=Discharge@100000,*@300000   lists not filled at a size ("List" alone: at every size; also
//                                      $MEDICARE_BENCH_SKIP)
//   --limit=SECONDS                    a fill still running after this is stopped and reported as over the
//                                      limit (default 120; 0: none; also $MEDICARE_BENCH_LIMIT)
//   --peak-sizes=100000,300000         data sets whose peak memory is measured (empty: none)
//   --smoke                            the smallest data set, one fill each, few arrow keys: the build's
//   check
//                                      that the benchmark still runs
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "bench/ProgramRun.h"
#include "platform/db/Engine.h"
#include "platform/db/tsql/Functions.h"
#include "platform/runtime/Text.h"
#include "procs/Procedures.h"
#include "shell/frmMedicare.h"

namespace fs = std::filesystem;
using bench::Desktop;

namespace {

const std::array<const char*, 5> kLists{"In-Patient", "Out-Patient", "Discharge", "Computed", "Posted"};
// The rows of the main window's first page (the window reads them before the rest).
constexpr std::size_t kPageRows = 100;

// The goals the lists are held to, reported beside the figures.
constexpr double kFirstPageGoalMs = 50; // the first page of every list on the screen, at every size
constexpr double kListGoalMs = 150;     // every whole list at 100,000 admissions
constexpr double kArrowGoalMs = 5;      // an arrow key at 100,000 admissions
constexpr double kLargestGoalMs = 500;  // every whole list at 300,000 admissions
constexpr double kPeakGoalMb = 200;     // every list visited at 300,000 admissions
constexpr double kHistoryGoal = 1.10;   // a list with history against the same without it
constexpr double kServerFillGoal = 1.5; // a whole list on the server against the embedded engine

struct Options {
    std::vector<long> sizes{1000, 10000, 100000, 300000};
    std::vector<Desktop> desktops{Desktop::Headless, Desktop::Qt};
    std::vector<bench::Backend> backends{bench::Backend::Embedded};
    std::vector<bool> histories{true, false};
    std::set<std::string> skip; // "List@n", "List", "*@n"
    double limitSeconds = 120;
    std::vector<long> peakSizes{100000, 300000};
    bool smoke = false;
    // Fills per list: at least this many, and more while they take less than minSeconds in all. Seven at
    // least, so that one fill slowed by the rest of the machine does not move the median.
    int minFills = 7, maxFills = 15;
    double minSeconds = 1.5;
    int arrowKeys = 20;
};
Options options;

std::vector<long> Numbers(const std::string& text) {
    std::vector<long> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (!rt::Trim(part).empty()) out.push_back(std::stol(part));
    return out;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (!rt::Trim(part).empty()) out.push_back(rt::Trim(part));
    return out;
}

bool Skipped(int list, long n) {
    const std::string name = kLists[static_cast<std::size_t>(list)];
    const std::string at = "@" + std::to_string(n);
    return options.skip.count(name) || options.skip.count(name + at) || options.skip.count("*" + at);
}

// ---- Filling a list ----------------------------------------------------------------------------------

// The list as the clerk fills it: its tab picked, the filters as the window opens with them except the
// Computed list, shown for all days.
void ShowList(bench::ProgramRun& run, int list) {
    auto& main = run.Main();
    run.SelectTab(main.ssTabMed, list);
    if (list == 3 && main.chkRecent.Value() != ui::vbUnchecked) {
        main.chkRecent.Value(ui::vbUnchecked);
        run.Settle();
    }
}

// Fills the list as its search does (Enter in the empty search box, or Search), until it is on the screen.
void Fill(bench::ProgramRun& run, int list) {
    run.Main().txtSearch(list).Text("");
    run.Main().LoadLists(list);
    run.Settle();
}

// ---- The running program, one at a time ---------------------------------------------------------------

struct Running {
    long n = 0;
    bool history = true;
    Desktop desktop = Desktop::Headless;
    bench::Backend backend = bench::Backend::Embedded;
    bench::Store store;
    std::unique_ptr<bench::ProgramRun> run;
};

Running current;

void StopProgram() {
    current.run.reset();
}

const char* HistoryName(bool history) {
    return history ? "history" : "bare";
}

bench::ProgramRun& Program(long n, bool history, Desktop desktop, bench::Backend backend) {
    if (!current.run || current.n != n || current.history != history || current.desktop != desktop ||
        current.backend != backend) {
        current.run.reset();
        auto start = std::chrono::steady_clock::now();
        const bench::Store store = bench::RunStore(n, backend, history);
        current.run = std::make_unique<bench::ProgramRun>(store, desktop);
        current.store = store;
        current.n = n;
        current.history = history;
        current.desktop = desktop;
        current.backend = backend;
        std::fprintf(stderr, "data set %ld (%s, %s): %s, program started in %.2f s\n", n,
                     bench::NameOf(desktop), bench::NameOf(backend), store.Describe().c_str(),
                     bench::Ms(start, std::chrono::steady_clock::now()) / 1000);
    }
    return *current.run;
}

// ---- Results -----------------------------------------------------------------------------------------

struct Result {
    long rows = -1;
    int fills = 0;
    // fillMs and firstMs: medians of the fills.
    double fillMs = 0, fillMinMs = 0, firstMs = 0, statementMs = 0, sqlMs = 0, arrowMs = 0, arrowMaxMs = 0;
    // The list's statement opened as a cursor and its first page read (db::Cursor::Read), median.
    double pageMs = 0;
    long statements = -1; // SQLite statements (none counted on the server)
    long sent = 0;       // statements the window sent
    std::string note;    // why there are no figures, or what to know about them
};
// By data set, history, desktop, backend and list.
using Key = std::tuple<long, int, int, int, int>;
Key KeyOf(long n, bool history, Desktop d, bench::Backend b, int list) {
    return {n, history ? 1 : 0, static_cast<int>(d), static_cast<int>(b), list};
}
std::map<Key, Result> results;
// The statement each list's fill sends to read its rows, by the same key.
std::map<Key, std::string> listStatements;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

std::string MessagesSince(const bench::ProgramRun& run, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < run.Messages().size() && i < from + 3; ++i)
        text += (text.empty() ? "" : " | ") + run.Messages()[i];
    return text;
}

void FillList(benchmark::State& state, int list, long n, bool history, Desktop desktop,
              bench::Backend backend) {
    Result& r = results[KeyOf(n, history, desktop, backend, list)];
    r = Result();
    auto fail = [&](const std::string& why) {
        r.note = why;
        state.SkipWithError(why.c_str());
    };
    if (Skipped(list, n)) {
        r.note = "skipped";
        state.SkipWithError("skipped (--skip)");
        for (auto _ : state) {
        }
        return;
    }
    // A fill that went over the limit on one desktop goes over it on the other.
    if (desktop == Desktop::Qt) {
        auto other = results.find(KeyOf(n, history, Desktop::Headless, backend, list));
        if (other != results.end() && other->second.note.rfind("over", 0) == 0) {
            r.note = other->second.note;
            state.SkipWithError(("headless fill " + r.note).c_str());
            for (auto _ : state) {
            }
            return;
        }
    }

    try {
        auto& run = Program(n, history, desktop, backend);
        auto& main = run.Main();
        auto& grid = main.flexMSHList(list);
        ShowList(run, list);
        const std::size_t said = run.Messages().size();

        // The first paint of the list's rows during a fill: its first page on the screen.
        bool filling = false;
        double firstMs = -1;
        auto fillStart = std::chrono::steady_clock::now();
        run.OnPaint(grid, [&](int rows) {
            if (filling && firstMs < 0 && rows > 1)
                firstMs = bench::Ms(fillStart, std::chrono::steady_clock::now());
        });
        struct StopWatching {
            bench::ProgramRun& run;
            ui::ListGrid& grid;
            ~StopWatching() { run.OnPaint(grid, nullptr); }
        } stopWatching{run, grid};

        std::vector<double> fills, firsts;
        double total = 0;
        long statements = 0;
        double sqlMs = 0;
        std::string listStatement;
        long sentCount = 0;
        while (static_cast<int>(fills.size()) < options.maxFills &&
               (static_cast<int>(fills.size()) < options.minFills || total < options.minSeconds * 1000)) {
            bench::StatementCount count(run.connection());
            // The statements the window sends.
            std::vector<std::string> sent;
            run.connection().SetStatementObserver([&](std::string_view sql) { sent.emplace_back(sql); });
            auto t0 = std::chrono::steady_clock::now();
            fillStart = t0;
            firstMs = -1;
            filling = true;
            bool over = false;
            try {
                over = bench::WithTimeLimit(run.connection(), options.limitSeconds, [&] { Fill(run, list); });
            } catch (...) {
                filling = false;
                run.connection().SetStatementObserver(nullptr);
                throw;
            }
            filling = false;
            const double ms = bench::Ms(t0, std::chrono::steady_clock::now());
            run.connection().SetStatementObserver(nullptr);
            // The list's own is the first that reads rows: the In-Patient list first follows what other
            // programs wrote (a call that reads nothing when nothing was written).
            for (const auto& statement : sent)
                if (statement.find("Medic_ListsFollowWrites") == std::string::npos) {
                    listStatement = statement;
                    break;
                }
            sentCount = static_cast<long>(sent.size());
            if (over) {
                char why[160];
                std::snprintf(why, sizeof why,
                              "over the limit of %g s (stopped); --skip=%s@%ld leaves it out",
                              options.limitSeconds, kLists[static_cast<std::size_t>(list)], n);
                fail(why);
                break;
            }
            fills.push_back(ms);
            // Headless nothing is drawn: the first page is there when the whole list is.
            firsts.push_back(firstMs < 0 ? ms : std::min(firstMs, ms));
            total += ms;
            statements = count.Counted() ? count.statements() : -1;
            sqlMs = count.ms();
            if (options.smoke) break;
        }
        if (fills.empty()) {
            for (auto _ : state) {
            }
            return;
        }
        if (run.Messages().size() > said || !run.Unscripted().empty()) {
            fail("the fill said: " + MessagesSince(run, said) +
                 (run.Unscripted().empty() ? "" : " (window " + run.Unscripted().front() + ")"));
            for (auto _ : state) {
            }
            return;
        }
        listStatements[KeyOf(n, history, desktop, backend, list)] = listStatement;
        r.fills = static_cast<int>(fills.size());
        r.fillMs = Median(fills);
        r.firstMs = Median(firsts);
        r.fillMinMs = *std::min_element(fills.begin(), fills.end());
        r.statements = statements;
        r.sqlMs = sqlMs;

        // The list's statement alone on the same connection, as often as the fill ran (at most three times).
        if (listStatement.empty()) throw std::runtime_error("the fill sent no statement");
        r.sent = sentCount;
        std::fprintf(stderr, "%s, %ld admissions: the list's statement: %.160s\n",
                     kLists[static_cast<std::size_t>(list)], n, listStatement.c_str());
        const int statementRuns = std::min<int>(3, static_cast<int>(fills.size()));
        double statementTotal = 0;
        for (int i = 0; i < statementRuns; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            auto rs = run.connection().Execute(listStatement);
            statementTotal += bench::Ms(t0, std::chrono::steady_clock::now());
            r.rows = rs.RecordCount();
        }
        r.statementMs = statementTotal / statementRuns;
        // Its first page as the window reads it: the cursor opened and the page read, as often as the fill
        // ran.
        std::vector<double> pages;
        for (std::size_t i = 0; i < fills.size(); ++i) {
            auto t0 = std::chrono::steady_clock::now();
            db::Cursor cursor = run.connection().OpenCursor(listStatement);
            const db::Recordset page = cursor.Read(kPageRows);
            pages.push_back(bench::Ms(t0, std::chrono::steady_clock::now()));
            if (page.RecordCount() != std::min<long>(r.rows, static_cast<long>(kPageRows)))
                r.note = "the first page holds " + std::to_string(page.RecordCount()) + " rows";
        }
        r.pageMs = Median(pages);
        const long shown = grid.Rows() - 1;
        if (r.rows != shown && !(r.rows == 0 && shown == 1))
            r.note = "the list shows " + std::to_string(shown) + " rows, its first statement gives " +
                     std::to_string(r.rows);

        // Arrow keys down the list from its first row.
        const int keys = std::min<int>(options.arrowKeys, std::max<int>(0, grid.Rows() - 2));
        if (keys > 0) {
            run.ClickCell(grid, 1, 0);
            double sum = 0, worst = 0;
            for (int k = 0; k < keys; ++k) {
                const int before = grid.Row();
                auto t0 = std::chrono::steady_clock::now();
                run.PressKey(grid, ui::vbKeyDown);
                const double ms = bench::Ms(t0, std::chrono::steady_clock::now());
                if (grid.Row() != before + 1) {
                    fail("Down did not move the list to the next row (row " + std::to_string(grid.Row()) +
                         " after " + std::to_string(before) + ")");
                    break;
                }
                sum += ms;
                worst = std::max(worst, ms);
            }
            r.arrowMs = sum / keys;
            r.arrowMaxMs = worst;
        }
        if (run.Messages().size() > said) fail("the list said: " + MessagesSince(run, said));

        for (auto _ : state)
            state.SetIterationTime(r.fillMs / 1000);
        state.counters["rows"] = static_cast<double>(r.rows);
        state.counters["fills"] = r.fills;
        state.counters["fill_ms"] = r.fillMs;
        state.counters["first_ms"] = r.firstMs;
        state.counters["fill_min_ms"] = r.fillMinMs;
        state.counters["stmt_ms"] = r.statementMs;
        state.counters["page_ms"] = r.pageMs;
        state.counters["sent"] = static_cast<double>(r.sent);
        if (r.statements >= 0) {
            state.counters["sql_stmts"] = static_cast<double>(r.statements);
            state.counters["sql_ms"] = r.sqlMs;
        }
        state.counters["arrow_ms"] = r.arrowMs;
        state.counters["arrow_max_ms"] = r.arrowMaxMs;
        state.counters["peak_rss_mb"] = bench::PeakMemoryMb();
        {
            char goal[120];
            std::snprintf(goal, sizeof goal, "%s, %s; goal: first page < %g ms, fill < %g ms, arrow < %g ms",
                          HistoryName(history), bench::NameOf(backend), kFirstPageGoalMs,
                          n >= 300000 ? kLargestGoalMs : kListGoalMs, kArrowGoalMs);
            state.SetLabel(goal);
        }
    } catch (const std::exception& e) {
        fail(e.what());
        for (auto _ : state) {
        }
    }
}

// ---- The first page after another program's writes ---------------------------------------------------

// Another program of the suite writing patients and admissions (the admission module): on a data folder a
// plain SQLite connection on Patient_Data alone, as that program has it; on the server a session of its own.
class OtherProgram {
public:
    explicit OtherProgram(const bench::Store& store) {
        if (store.backend == bench::Backend::Server) {
            server_ = store.Open();
            prefix_ = "patient_data.";
            return;
        }
        if (sqlite3_open((store.folder / "Patient_Data.db").c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error("the other program cannot open Patient_Data");
        db::tsql::RegisterFunctions(db_);
        sqlite3_busy_timeout(db_, 10000);
    }
    ~OtherProgram() {
        if (db_) sqlite3_close(db_);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    void Exec(const std::string& sql) {
        if (server_) {
            server_->engine().Exec(sql);
            return;
        }
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string why = error ? error : "failed";
            sqlite3_free(error);
            throw std::runtime_error("the other program: " + why);
        }
    }
    std::vector<std::string> Column(const std::string& sql) {
        std::vector<std::string> out;
        if (server_) {
            for (auto rs = server_->engine().Query(sql); !rs.IsEOF(); rs.MoveNext())
                out.push_back(rs.Fields(0).Text());
            return out;
        }
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("the other program: ") + sqlite3_errmsg(db_));
        while (sqlite3_step(st) == SQLITE_ROW)
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    }
    const std::string& prefix() const { return prefix_; }

private:
    sqlite3* db_ = nullptr;
    std::unique_ptr<db::Connection> server_;
    std::string prefix_;
};

constexpr int kOtherWrites = 1000; // admissions and discharges another program writes between two readings
int otherBatch = 0;                // the other program's batches so far, for its new numbers
std::vector<std::string> lastAdmitted;

// The other program admits kOtherWrites new patients and discharges as many admissions (those it admitted
// the time before, else the first in-patients it finds), in one transaction each, as its clerks' work
// reaches the files.
void OtherProgramWrites(const bench::Store& store) {
    OtherProgram other(store);
    const std::string& p = other.prefix();
    std::vector<std::string> discharged = lastAdmitted;
    if (discharged.empty())
        discharged = other.Column("SELECT IDNum FROM " + p + "tbPatient WHERE DcrDate IS NULL ORDER BY IDNum LIMIT " +
                                  std::to_string(kOtherWrites));
    ++otherBatch;
    std::string patients, admissions;
    lastAdmitted.clear();
    for (int i = 0; i < kOtherWrites; ++i) {
        char hosp[32], id[32];
        std::snprintf(hosp, sizeof hosp, "OTH%d-%04d", otherBatch, i);
        std::snprintf(id, sizeof id, "9%02d%05d", otherBatch % 100, i);
        patients += std::string(i ? ", " : "") + "('" + hosp + "', 'OTHERPATIENT" + std::to_string(i % 97) +
                    "', 'ANA', 'CRUZ', 'F')";
        admissions += std::string(i ? ", " : "") + "('" + id + "', '" + hosp + "', '2024-06-01 08:00:00', '" + hosp + "')";
        lastAdmitted.push_back(id);
    }
    other.Exec("BEGIN");
    other.Exec("INSERT INTO " + p + "tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) VALUES " + patients);
    other.Exec("INSERT INTO " + p + "tbPatient (IDNum, HospNum, AdmDate, AccountNum) VALUES " + admissions);
    other.Exec("COMMIT");
    std::string ids;
    for (const auto& id : discharged)
        ids += (ids.empty() ? "'" : ", '") + id + "'";
    if (!ids.empty()) {
        other.Exec("BEGIN");
        other.Exec("UPDATE " + p + "tbPatient SET DcrDate = '2024-06-03 10:00:00' WHERE IDNum IN (" + ids + ")");
        other.Exec("COMMIT");
    }
}

struct AfterResult {
    double pageMs = -1, worstMs = 0;
    int readings = 0;
    std::string note;
};
std::map<Key, AfterResult> afterResults;

// The first page of a kept list (In-Patient, Computed, Posted) read as the window reads it, right after another
// program's admissions and discharges: what was written is followed, the list's statement opened and its first
// page read.
void FirstPageAfterOtherPrograms(benchmark::State& state, int list, long n, bool history, bench::Backend backend) {
    AfterResult& r = afterResults[KeyOf(n, history, Desktop::Headless, backend, list)];
    r = AfterResult();
    try {
        auto statement = listStatements.find(KeyOf(n, history, Desktop::Headless, backend, list));
        if (statement == listStatements.end()) throw std::runtime_error("the list was not filled first");
        auto& run = Program(n, history, Desktop::Headless, backend);
        std::vector<double> pages;
        for (auto _ : state) {
            OtherProgramWrites(current.store);
            auto t0 = std::chrono::steady_clock::now();
            // The In-Patient list's claim object follows the writes with a call of its own before its
            // statement; the Computed and Posted lists' statements follow them themselves.
            if (list == 0) run.connection().Execute("Medicare..Medic_ListsFollowWrites");
            db::Cursor cursor = run.connection().OpenCursor(statement->second);
            const db::Recordset page = cursor.Read(kPageRows);
            const double ms = bench::Ms(t0, std::chrono::steady_clock::now());
            state.SetIterationTime(ms / 1000);
            // As the main window does once the first page is shown: the notes followed are removed.
            run.connection().Execute("Medicare..Medic_ListsFollowedNotesRemove");
            pages.push_back(ms);
            if (page.RecordCount() == 0) r.note = "the first page is empty";
        }
        r.pageMs = Median(pages);
        r.worstMs = pages.empty() ? 0 : *std::max_element(pages.begin(), pages.end());
        r.readings = static_cast<int>(pages.size());
        state.counters["page_ms"] = r.pageMs;
        state.counters["worst_ms"] = r.worstMs;
    } catch (const std::exception& e) {
        r.note = e.what();
        state.SkipWithError(e.what());
        for (auto _ : state) {
        }
    }
}

void PrintAfterOtherPrograms() {
    if (afterResults.empty()) return;
    std::printf("\nThe first page after another program admitted %d patients and discharged %d admissions "
                "(headless; the writes followed, the statement opened, %zu rows read; median and worst, ms; "
                "goal: under %g ms)\n",
                kOtherWrites, kOtherWrites, kPageRows, kFirstPageGoalMs);
    std::printf("%-11s %-8s %-7s %7s %8s %8s %9s  %s\n", "list", "backend", "data", "N", "median", "worst",
                "readings", "against the goal");
    for (const auto& [key, r] : afterResults) {
        const auto& [n, history, d, b, list] = key;
        (void)d;
        std::printf("%-11s %-8s %-7s %7ld %8.2f %8.2f %9d  %s%s%s\n", kLists[static_cast<std::size_t>(list)],
                    bench::NameOf(static_cast<bench::Backend>(b)), HistoryName(history != 0), n, r.pageMs,
                    r.worstMs, r.readings, r.pageMs < 0 ? "-" : r.pageMs < kFirstPageGoalMs ? "within" : "OVER",
                    r.note.empty() ? "" : "; ", r.note.c_str());
    }
}

// ---- Peak memory, in a child process ------------------------------------------------------------------

// The child: starts the program, fills every list not skipped once, and writes its memory after the start
// and after each list (megabytes) to `out`.
int PeakChild(long n, bool history, Desktop desktop, const std::string& out) {
    try {
        std::ofstream file(out);
        bench::ProgramRun run(bench::RunCopy(n, history), desktop);
        file << "started " << bench::PeakMemoryMb() << '\n';
        for (int list = 0; list < 5; ++list) {
            if (Skipped(list, n)) {
                file << "skipped " << list << '\n';
                continue;
            }
            ShowList(run, list);
            bool over =
                bench::WithTimeLimit(run.connection(), options.limitSeconds, [&] { Fill(run, list); });
            if (over) {
                file << "over " << list << '\n';
                continue;
            }
            file << "filled " << list << ' ' << run.Main().flexMSHList(list).Rows() - 1 << ' '
                 << bench::PeakMemoryMb() << '\n';
        }
        file << "peak " << bench::PeakMemoryMb() << '\n' << "done\n";
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "peak memory run: %s\n", e.what());
        return 1;
    }
}

struct Peak {
    long n = 0;
    bool history = true;
    Desktop desktop = Desktop::Headless;
    double peakMb = -1, startedMb = -1;
    std::vector<std::string> left; // lists not filled, and why
    std::string error;
};

Peak MeasurePeak(const char* self, long n, bool history, Desktop desktop) {
    Peak p;
    p.n = n;
    p.history = history;
    p.desktop = desktop;
    const fs::path out = bench::BenchFolder() / ("peak-" + std::to_string(::getpid()) + ".txt");
    std::vector<std::string> args{self, "--peak-child=" + std::to_string(n),
                                  std::string("--desktops=") + (desktop == Desktop::Qt ? "qt" : "headless"),
                                  std::string("--history=") + (history ? "with" : "without"),
                                  "--limit=" + std::to_string(options.limitSeconds), "--out=" + out.string()};
    std::string skip;
    for (const auto& s : options.skip)
        skip += (skip.empty() ? "" : ",") + s;
    args.push_back("--skip=" + skip);
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv("/proc/self/exe", argv.data());
        std::_Exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        p.error = "could not run the child";
        return p;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) p.error = "the child failed";
    std::ifstream in(out);
    std::string word;
    bool done = false;
    while (in >> word) {
        if (word == "started") {
            in >> p.startedMb;
        } else if (word == "skipped" || word == "over") {
            int list = 0;
            in >> list;
            p.left.push_back(std::string(kLists[static_cast<std::size_t>(list)]) +
                             (word == "over" ? " (over the limit)" : " (skipped)"));
        } else if (word == "filled") {
            int list = 0;
            long rows = 0;
            double mb = 0;
            in >> list >> rows >> mb;
        } else if (word == "peak") {
            in >> p.peakMb;
        } else if (word == "done") {
            done = true;
        }
    }
    if (!done && p.error.empty()) p.error = "the child did not finish";
    std::error_code ec;
    fs::remove(out, ec);
    return p;
}

// ---- Summary -----------------------------------------------------------------------------------------

// The two backends side by side for one measure of every list filled on both (on the one desktop given, or
// on every desktop): milliseconds, medians; with a goal for the server against the embedded engine, each
// ratio beside it.
void PrintSideBySide(const char* title, double Result::*measure, std::optional<Desktop> only = std::nullopt,
                     double ratioGoal = 0) {
    bool any = false;
    for (long n : options.sizes)
        for (bool history : options.histories)
            for (Desktop d : options.desktops)
                for (int list = 0; list < 5; ++list) {
                    if (only && d != *only) continue;
                    auto e = results.find(KeyOf(n, history, d, bench::Backend::Embedded, list));
                    auto s = results.find(KeyOf(n, history, d, bench::Backend::Server, list));
                    if (e == results.end() || s == results.end()) continue;
                    if (!any) {
                        std::printf("\n%s (milliseconds, medians)\n", title);
                        std::printf("%-11s %-8s %-7s %7s %7s %10s %10s %8s%s\n", "list", "desktop", "data", "N",
                                    "rows", "embedded", "server", "server/e", ratioGoal > 0 ? "     goal" : "");
                        any = true;
                    }
                    auto figure = [&](const Result& r) -> std::string {
                        if (r.fills == 0) return "-";
                        char text[32];
                        std::snprintf(text, sizeof text, "%.1f", r.*measure);
                        return text;
                    };
                    std::string ratio = "-", goal;
                    if (e->second.fills > 0 && s->second.fills > 0 && e->second.*measure > 0) {
                        char text[32];
                        const double r = s->second.*measure / e->second.*measure;
                        std::snprintf(text, sizeof text, "%.2f", r);
                        ratio = text;
                        if (ratioGoal > 0) {
                            std::snprintf(text, sizeof text, " %7.2fx%s", ratioGoal, r > ratioGoal ? "  over" : "");
                            goal = text;
                        }
                    }
                    std::string why;
                    for (const Result* r : {&e->second, &s->second})
                        if (r->fills == 0 && !r->note.empty())
                            why += std::string(why.empty() ? "  " : "; ") +
                                   (r == &s->second ? "server: " : "embedded: ") + r->note;
                    std::printf(
                        "%-11s %-8s %-7s %7ld %7ld %10s %10s %8s%s%s\n", kLists[static_cast<std::size_t>(list)],
                        bench::NameOf(d), HistoryName(history), n,
                        e->second.fills > 0 ? e->second.rows : s->second.rows, figure(e->second).c_str(),
                        figure(s->second).c_str(), ratio.c_str(), goal.c_str(), why.c_str());
                }
}

void PrintSummary(const std::vector<Peak>& peaks) {
    std::printf("\nSummary: the main window's lists filled with an empty search (milliseconds, medians)\n");
    std::printf("goals: the first page of every list on the screen under %g ms; the whole list under %g ms at "
                "100,000 admissions and under %g ms at 300,000; an arrow key under %g ms at 100,000; with "
                "history within %.0f %% of without; peak memory with every list visited under %g MB at "
                "300,000\n",
                kFirstPageGoalMs, kListGoalMs, kLargestGoalMs, kArrowGoalMs, (kHistoryGoal - 1) * 100,
                kPeakGoalMb);
    std::printf("%-11s %-8s %-8s %-7s %7s %7s %8s %8s %8s %8s %5s %8s %7s %7s  %s\n", "list", "desktop",
                "backend", "data", "N", "rows", "first", "page", "fill", "stmt", "sent", "sql_stmt", "arrow",
                "hist/b", "against the goals");
    for (long n : options.sizes)
        for (bool history : options.histories)
            for (Desktop d : options.desktops)
                for (bench::Backend b : options.backends)
                    for (int list = 0; list < 5; ++list) {
                        auto it = results.find(KeyOf(n, history, d, b, list));
                        if (it == results.end()) continue;
                        const Result& r = it->second;
                        const char* name = kLists[static_cast<std::size_t>(list)];
                        if (r.fills == 0) {
                            std::printf("%-11s %-8s %-8s %-7s %7ld %7s %8s %8s %8s %8s %5s %8s %7s %7s  %s\n",
                                        name, bench::NameOf(d), bench::NameOf(b), HistoryName(history), n,
                                        "-", "-", "-", "-", "-", "-", "-", "-", "-", r.note.c_str());
                            continue;
                        }
                        // The same list without history, for the history goal.
                        double ratio = 0;
                        if (history) {
                            auto bare = results.find(KeyOf(n, false, d, b, list));
                            if (bare != results.end() && bare->second.fills > 0 && bare->second.fillMs > 0)
                                ratio = r.fillMs / bare->second.fillMs;
                        }
                        std::string against =
                            std::string(r.firstMs < kFirstPageGoalMs ? "first within" : "first OVER");
                        const double goal = n >= 300000 ? kLargestGoalMs : n >= 100000 ? kListGoalMs : 0;
                        if (goal > 0)
                            against += std::string(r.fillMs < goal ? ", fill within " : ", fill OVER ") +
                                       std::to_string(static_cast<int>(goal)) + " ms";
                        if (n == 100000)
                            against +=
                                std::string(r.arrowMs < kArrowGoalMs ? ", arrow within" : ", arrow OVER");
                        if (ratio > 0)
                            against +=
                                std::string(ratio <= kHistoryGoal ? ", history within" : ", history OVER") +
                                " 10 %";
                        if (!r.note.empty()) against += "; " + r.note;
                        char ratioText[16] = "-";
                        if (ratio > 0) std::snprintf(ratioText, sizeof ratioText, "%.2f", ratio);
                        char statementsText[24] = "-";
                        if (r.statements >= 0)
                            std::snprintf(statementsText, sizeof statementsText, "%ld", r.statements);
                        std::printf(
                            "%-11s %-8s %-8s %-7s %7ld %7ld %8.1f %8.1f %8.1f %8.1f %5ld %8s %7.2f %7s  %s\n",
                            name, bench::NameOf(d), bench::NameOf(b), HistoryName(history), n, r.rows,
                            r.firstMs, r.pageMs, r.fillMs, r.statementMs, r.sent, statementsText, r.arrowMs,
                            ratioText, against.c_str());
                    }
    std::printf(
        "(first: until the list's first rows are painted, median; headless nothing is painted and it is the "
        "whole fill; page: the list's statement opened as a cursor and its first page of %zu rows read, "
        "median; fill: the whole fill, on Qt until painted, median; stmt: the list's statement (the "
        "first one the fill sends) run again alone and read whole; sent: statements one fill sent; sql_stmt: "
        "SQLite statements they ran (none counted on the server); arrow: Down on the list, mean; hist/b: the "
        "fill with history against the same fill without)\n",
        kPageRows);
    PrintSideBySide(
        "The first page of each list on both backends (page: the cursor opened, its first page read)",
        &Result::pageMs);
    PrintSideBySide("Each whole list filled on both backends (fill; goal: the server within 1.5 times the "
                    "embedded engine)",
                    &Result::fillMs, std::nullopt, kServerFillGoal);
    PrintSideBySide(
        "The first page of each list on the screen on both backends (first: Qt's first paint of its "
        "rows)",
        &Result::firstMs, Desktop::Qt);
    if (!peaks.empty()) {
        std::printf(
            "\nPeak memory of the program on the embedded engine, every list visited once after a fresh "
            "start (MB):\n");
        std::printf("%-8s %-7s %7s %9s %9s  %s\n", "desktop", "data", "N", "started", "peak", "against the goal");
        for (const auto& p : peaks) {
            std::string against;
            if (p.n == 300000)
                against = std::string(p.peakMb < kPeakGoalMb ? "within " : "OVER ") +
                          std::to_string(static_cast<int>(kPeakGoalMb)) + " MB";
            for (const auto& l : p.left)
                against += (against.empty() ? "not filled: " : "; not filled: ") + l;
            if (!p.error.empty()) against += (against.empty() ? "" : "; ") + p.error;
            std::printf("%-8s %-7s %7ld %9.1f %9.1f  %s\n", bench::NameOf(p.desktop), HistoryName(p.history), p.n,
                        p.startedMb, p.peakMb, against.c_str());
        }
    }
}

// Takes our own options out of argv; answers the child's data set size (0: not the child) and its file.
long ReadOptions(int& argc, char** argv, std::string& out) {
    auto fromEnv = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v ? v : "";
    };
    if (auto v = fromEnv("MEDICARE_BENCH_SIZES"); !v.empty()) options.sizes = Numbers(v);
    if (auto v = fromEnv("MEDICARE_BENCH_SKIP"); !v.empty())
        for (const auto& w : Words(v))
            options.skip.insert(w);
    if (auto v = fromEnv("MEDICARE_BENCH_LIMIT"); !v.empty()) options.limitSeconds = std::stod(v);
    long child = 0;
    bool peakSizesGiven = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* name) -> std::optional<std::string> {
            std::string prefix = std::string(name) + "=";
            if (a.rfind(prefix, 0) == 0) return a.substr(prefix.size());
            return std::nullopt;
        };
        if (auto v = value("--sizes")) {
            options.sizes = Numbers(*v);
        } else if (auto v = value("--backends")) {
            options.backends = bench::BackendsNamed(*v);
        } else if (auto v = value("--desktops")) {
            options.desktops.clear();
            for (const auto& w : Words(*v))
                options.desktops.push_back(rt::LCase(w) == "qt" ? Desktop::Qt : Desktop::Headless);
        } else if (auto v = value("--history")) {
            options.histories.clear();
            for (const auto& w : Words(*v))
                options.histories.push_back(rt::LCase(w) != "without");
        } else if (auto v = value("--skip")) {
            for (const auto& w : Words(*v))
                options.skip.insert(w);
        } else if (auto v = value("--limit")) {
            options.limitSeconds = std::stod(*v);
        } else if (auto v = value("--peak-sizes")) {
            options.peakSizes = Numbers(*v);
            peakSizesGiven = true;
        } else if (auto v = value("--peak-child")) {
            child = std::stol(*v);
        } else if (auto v = value("--out")) {
            out = *v;
        } else if (a == "--smoke") {
            options.smoke = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    if (options.smoke) {
        options.sizes = {1000};
        options.minFills = options.maxFills = 1;
        options.arrowKeys = 3;
        options.histories = {true};
        if (!peakSizesGiven) options.peakSizes = {1000};
    }
    // Only the data sets benchmarked have their peak measured, on the embedded engine only.
    std::vector<long> peaks;
    const bool embedded = std::find(options.backends.begin(), options.backends.end(),
                                    bench::Backend::Embedded) != options.backends.end();
    for (long n : options.peakSizes)
        if (embedded && std::find(options.sizes.begin(), options.sizes.end(), n) != options.sizes.end())
            peaks.push_back(n);
    options.peakSizes = peaks;
    return child;
}

} // namespace

int main(int argc, char** argv) {
    db::RegisterAllProcedures();
    std::string out;
    const long child = ReadOptions(argc, argv, out);
    if (child > 0)
        return PeakChild(child, options.histories.empty() || options.histories[0],
                         options.desktops.empty() ? Desktop::Headless : options.desktops[0], out);

    for (long n : options.sizes)
        for (bool history : options.histories)
            for (Desktop d : options.desktops)
                for (bench::Backend b : options.backends)
                    for (int list = 0; list < 5; ++list) {
                        std::string name = std::string("Fill/") + kLists[static_cast<std::size_t>(list)] +
                                           "/" + bench::NameOf(d) + "/" + bench::NameOf(b) + "/" +
                                           HistoryName(history) + "/" + std::to_string(n);
                        benchmark::RegisterBenchmark(name.c_str(),
                                                     [list, n, history, d, b](benchmark::State& s) {
                                                         FillList(s, list, n, history, d, b);
                                                     })
                            ->Iterations(1)
                            ->UseManualTime()
                            ->Unit(benchmark::kMillisecond);
                    }
    // After the fills (whose statements they read): the kept lists' first page after another program's writes.
    for (long n : options.sizes)
        for (bool history : options.histories)
            for (bench::Backend b : options.backends)
                for (int list : {0, 3, 4}) {
                    if (std::find(options.desktops.begin(), options.desktops.end(), Desktop::Headless) ==
                            options.desktops.end() ||
                        Skipped(list, n))
                        continue;
                    std::string name = std::string("FirstPageAfterOtherPrograms/") +
                                       kLists[static_cast<std::size_t>(list)] + "/" + bench::NameOf(b) + "/" +
                                       HistoryName(history) + "/" + std::to_string(n);
                    benchmark::RegisterBenchmark(name.c_str(),
                                                 [list, n, history, b](benchmark::State& s) {
                                                     FirstPageAfterOtherPrograms(s, list, n, history, b);
                                                 })
                        ->Iterations(options.smoke ? 1 : 5)
                        ->UseManualTime()
                        ->Unit(benchmark::kMillisecond);
                }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // The program of the last benchmark goes before the children start theirs.
    StopProgram();
    std::vector<Peak> peaks;
    // Peak memory with history (the larger data), on every desktop.
    const bool peakHistory = std::find(options.histories.begin(), options.histories.end(), true) !=
                             options.histories.end();
    for (long n : options.peakSizes)
        for (Desktop d : options.desktops) {
            std::fprintf(stderr, "peak memory: data set %ld, %s, in a child process\n", n, bench::NameOf(d));
            peaks.push_back(MeasurePeak(argv[0], n, peakHistory, d));
        }
    PrintSummary(peaks);
    PrintAfterOtherPrograms();
    benchmark::Shutdown();
    return 0;
}
