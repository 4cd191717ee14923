#pragma once
// The program started on a generated data set for the benchmarks that drive its windows: the data folder
// (the generator's admissions with the demo hospital's master rows), the sign-in and start-up as main()
// runs them, on the scripted desktop (headless) or on the Qt desktop (offscreen), and the person's
// gestures the benchmarks time.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"

namespace shell {
class frmMedicare;
}

namespace bench {

// Where the generated data sets live: $MEDICARE_BENCH_DIR, else <temp>/medicare-bench.
std::filesystem::path BenchFolder();

// The generated folder of n admissions (with the claims' history unless `history` is false) with the demo hospital's master rows (settings, users, member
// types, case rates) added, made once per size and reused. Some discharged admissions with a claim are
// left waiting for their computation (not endorsed yet): PreparedAdmissions lists them.
std::filesystem::path ProgramTemplate(long admissions, bool history = true);

// A copy of the template of n admissions for this process alone (the program writes to its data folder:
// sign-in, saves), removed when the process ends.
std::filesystem::path RunCopy(long admissions, bool history = true);

// The two backends of the database layer a benchmark runs on: the embedded data folder, or a database server
// the workstations share.
enum class Backend { Embedded, Server };
const char* NameOf(Backend b); // "embedded", "server"
// "embedded", "server", or both separated by a comma ("both" for the two); throws std::invalid_argument.
std::vector<Backend> BackendsNamed(const std::string& text);

// Where a run's data is: a data folder, or a database of the benchmarks' server. Open connects to it as a
// workstation does, the backend chosen by how the engine is opened and nothing else.
struct Store {
    Backend backend = Backend::Embedded;
    std::filesystem::path folder;
    db::ServerAddress server;
    std::unique_ptr<db::Connection> Open() const;
    std::string Describe() const;
};

// The same data as RunCopy on either backend. On the server: the program template of n admissions copied
// once onto the benchmarks' own server (db::CopyFolderToServer into a database kept as the template of
// later runs: the first copy of a large data set takes minutes), then a database made from it for this
// process alone, dropped when the process ends. The server is a cluster kept in BenchFolder()/server (in the
// temporary folder instead when its user, postgres, could not reach that folder), started at its first use
// and stopped when the process ends (its data stays for the next run); one process at a time uses it.
// Throws std::runtime_error saying why when the server cannot start.
Store RunStore(long admissions, Backend backend, bool history = true);
// The generator's data set of n admissions alone (without the demo's rows): embedded, its folder as
// OpenGenerated makes it (shared by every run: only for work that is rolled back); on the server, a
// database of this process alone made from its copy there, as RunStore makes one.
Store GeneratedStore(long admissions, Backend backend, bool history = true);

// The admissions the template left waiting for their computation (claim, discharged, bill open, account
// not endorsed, not computed yet), with their hospital numbers.
struct Admission {
    std::string idNum, hospNum;
};
std::vector<Admission> PreparedAdmissions(db::Connection& conn, long limit);
// The out-patient visits the template left waiting for their computation in the same way (not through
// the emergency room, account not endorsed, not computed yet).
std::vector<Admission> PreparedOutPatients(db::Connection& conn, long limit);

// Peak resident memory of this process so far, in megabytes.
double PeakMemoryMb();

double Ms(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to);

enum class Desktop { Headless, Qt };
const char* NameOf(Desktop d);

// The program running over one data folder, signed in, with its main window loaded and shown. One at a
// time per process. Windows shown modally run the script given for them (or are closed at once when none
// is given); message boxes are answered with their first button and recorded.
class ProgramRun {
public:
    ProgramRun(const std::filesystem::path& dataFolder, Desktop desktop, const std::string& user = "CLERK",
               const std::string& password = "clerk");
    ProgramRun(const Store& store, Desktop desktop, const std::string& user = "CLERK",
               const std::string& password = "clerk");
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    Desktop desktop() const { return desktop_; }
    db::Connection& connection() { return *conn_; }
    shell::frmMedicare& Main();

    // The next modal showing of the window runs `act` (which closes it).
    void OnModal(const std::string& formName, std::function<void(ui::Form&)> act);
    // Message boxes shown since the start, and the windows shown modally without a script.
    const std::vector<std::string>& Messages() const;
    const std::vector<std::string>& Unscripted() const;

    // Headless: nothing. Qt: lets the screen catch up (every pending event, the repaints among them).
    void Settle();
    // The person presses a key on a control that has the focus: on the scripted desktop through the
    // window's key handling, on Qt as a key event to the control's widget; then Settle.
    void PressKey(ui::Control& control, int keyCode);
    // The person clicks a cell of a list grid (moves the current row and gives the grid the focus).
    void ClickCell(ui::ListGrid& grid, int row, int col);
    // The person picks a tab.
    void SelectTab(ui::TabControl& tabs, int tab);
    // Calls `painted` with the rows the grid holds each time its table is painted on the screen (Qt: a
    // paint of the view's rows; headless: never, nothing is drawn). An empty function stops it.
    void OnPaint(ui::ListGrid& grid, std::function<void(int rows)> painted);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Desktop desktop_;
    std::shared_ptr<db::Connection> conn_;
};

// Runs `work` and returns; while it runs longer than `limitSeconds` (0: no limit), the statement the
// connection is running then is interrupted, so that work fails with the engine's interruption. Answers
// whether the limit was hit. On the server nothing interrupts a statement: the work runs to its end.
bool WithTimeLimit(db::Connection& conn, double limitSeconds, const std::function<void()>& work);

// Counts the SQLite statements the connection runs, and the time they take, while it lives. On the server
// there is nothing to count (Counted() is false).
class StatementCount {
public:
    explicit StatementCount(db::Connection& conn);
    ~StatementCount();
    StatementCount(const StatementCount&) = delete;
    StatementCount& operator=(const StatementCount&) = delete;
    long statements() const { return statements_; }
    double ms() const { return static_cast<double>(ns_) / 1e6; }
    bool Counted() const { return counted_; }

private:
    static int Trace(unsigned kind, void* self, void* stmt, void* ns);
    db::Connection& conn_;
    long statements_ = 0;
    std::int64_t ns_ = 0;
    bool counted_ = false;
};

} // namespace bench
