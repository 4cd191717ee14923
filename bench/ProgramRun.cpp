#include "bench/ProgramRun.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "Program.h"
#include "app/Shared.h"
#include "bench/Generator.h"
#include "platform/db/CopyToServer.h"
#include "platform/db/DataFolder.h"
#include "platform/db/Engine.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtDesktop.h"
#include "platform/ui/ReportViewer.h"
#include "platform/ui/ScriptedDesktop.h"
#include "print/ClaimForm2.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "start/Startup.h"
#include "suite/CurrentUser.h"
#include "suite/frmLogin.h"
#include "support/PgCluster.h"

namespace fs = std::filesystem;

namespace bench {

namespace {

constexpr const char* kReadyMarker = "program-ready.txt";
// Admissions left waiting for their computation in each template.
constexpr long kPrepared = 2000;

fs::path DemoFolder() {
    return fs::path(MEDICARE_SOURCE_DIR) / "demo";
}

// prefix + n (appended rather than added: g++ 12 warns falsely about the sum in optimised builds).
// A data set without history is named apart ("n100000-bare").
std::string Named(const char* prefix, long n, bool history = true) {
    std::string s(prefix);
    s += std::to_string(n);
    if (!history) s += "-bare";
    return s;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file()) fs::copy_file(e.path(), to / e.path().filename());
}

// The demo hospital's master rows a template is seeded with, in the order they are read; and a fingerprint
// of their text (FNV-1a, the same on every run), so that a template seeded from an earlier demo (one
// without the rows a newer window reads: the older schedule's member types, say) is made again.
std::vector<fs::path> DemoFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(DemoFolder()))
        if (e.path().extension() == ".sql") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}
std::string DemoText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
std::uint64_t DemoFingerprint() {
    std::uint64_t h = 1469598103934665603ull;
    for (const auto& file : DemoFiles())
        for (unsigned char ch : file.filename().string() + '\n' + DemoText(file)) {
            h ^= ch;
            h *= 1099511628211ull;
        }
    return h;
}

// The admissions a template was made for: 0 when it is missing, of another layout, or seeded from another
// demo than the one beside the program now.
long ReadyFor(const fs::path& folder) {
    std::ifstream in(folder / kReadyMarker);
    long made = 0;
    int layout = 0;
    std::uint64_t demo = 0;
    return in >> made >> layout >> demo && layout == kDataLayout && demo == DemoFingerprint() ? made : 0;
}

// The run copies of this process, removed at its end.
std::vector<fs::path>& RunCopies() {
    static std::vector<fs::path> copies;
    return copies;
}

void RemoveRunCopies() {
    std::error_code ec;
    for (const auto& p : RunCopies())
        fs::remove_all(p, ec);
}

// Copies left by a benchmark that was stopped before its end: those of processes that are gone.
void RemoveStaleRunCopies() {
    std::error_code ec;
    if (!fs::is_directory(BenchFolder(), ec)) return;
    for (const auto& e : fs::directory_iterator(BenchFolder(), ec)) {
        const std::string name = e.path().filename().string();
        const auto dash = name.rfind('-');
        if (name.rfind("run-n", 0) != 0 || dash == std::string::npos || !e.is_directory()) continue;
        const std::string pid = name.substr(dash + 1);
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        if (::kill(static_cast<pid_t>(std::stol(pid)), 0) == 0 || errno == EPERM) continue;
        fs::remove_all(e.path(), ec);
    }
}

QApplication& App() {
    static int argc = 1;
    static char name[] = "medicare-bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The first button a message box of this style offers.
int FirstAnswer(int style) {
    switch (style & 0xF) {
    case ui::vbAbortRetryIgnore:
        return ui::vbAbort;
    case ui::vbYesNoCancel:
    case ui::vbYesNo:
        return ui::vbYes;
    case ui::vbRetryCancel:
        return ui::vbRetry;
    default:
        return ui::vbOK;
    }
}

} // namespace

fs::path BenchFolder() {
    if (const char* dir = std::getenv("MEDICARE_BENCH_DIR"); dir && *dir) return dir;
    return fs::temp_directory_path() / "medicare-bench";
}

double Ms(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double PeakMemoryMb() {
    // The high-water mark of this process's own memory: unlike getrusage's, it starts afresh at exec, so
    // that a child started by a grown benchmark does not report its parent's peak.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

const char* NameOf(Desktop d) {
    return d == Desktop::Qt ? "Qt" : "headless";
}

namespace {

// Admissions of the second half of the data set with a claim, discharged, not computed yet, whose bill is
// still open (a bill closed before today asks for a late submission first); `endorsed`: whether those
// whose account is endorsed already count.
std::vector<Admission> Waiting(db::Connection& conn, long limit, bool endorsed) {
    auto rs = conn.engine().Query(
        std::string("SELECT P.IDNum, P.HospNum FROM patient_data.tbPatient P JOIN main.tbMedPatient C ON "
                    "C.IDNum = P.IDNum WHERE P.DcrDate IS NOT NULL AND P.BillingDate IS NULL ") +
            (endorsed ? "" : "AND P.InvoiceNumber IS NULL ") +
            "AND NOT EXISTS (SELECT 1 FROM main.tbMedActual A WHERE A.IDNum = P.IDNum) "
            "AND P.IDNum >= (SELECT IDNum FROM patient_data.tbPatient ORDER BY IDNum LIMIT 1 OFFSET "
            "(SELECT count(*) / 2 FROM patient_data.tbPatient)) ORDER BY P.IDNum LIMIT ?1",
        {static_cast<std::int64_t>(limit)});
    std::vector<Admission> out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out.push_back({rs.Fields(0).Text(), rs.Fields(1).Text()});
    return out;
}

// The out-patient visits of the second half of the data set, the emergency room's aside (one hospital
// computes those in the in-patient window), not computed yet.
std::vector<Admission> WaitingOutPatients(db::Connection& conn, long limit, bool endorsed) {
    auto rs = conn.engine().Query(
        std::string("SELECT O.IDNum, O.HospNum FROM patient_data.tbOutPatient O WHERE O.ERNum IS NULL "
                    "AND O.DcrDate IS NOT NULL ") +
            (endorsed ? "" : "AND O.InvoiceNumber IS NULL ") +
            "AND NOT EXISTS (SELECT 1 FROM main.tbMedActual A WHERE A.IDNum = O.IDNum) "
            "AND O.IDNum >= (SELECT IDNum FROM patient_data.tbOutPatient ORDER BY IDNum LIMIT 1 OFFSET "
            "(SELECT count(*) / 2 FROM patient_data.tbOutPatient)) ORDER BY O.IDNum LIMIT ?1",
        {static_cast<std::int64_t>(limit)});
    std::vector<Admission> out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out.push_back({rs.Fields(0).Text(), rs.Fields(1).Text()});
    return out;
}

} // namespace

std::vector<Admission> PreparedAdmissions(db::Connection& conn, long limit) {
    return Waiting(conn, limit, false);
}

std::vector<Admission> PreparedOutPatients(db::Connection& conn, long limit) {
    return WaitingOutPatients(conn, limit, false);
}

fs::path ProgramTemplate(long admissions, bool history) {
    const fs::path folder = BenchFolder() / Named("program-n", admissions, history);
    if (ReadyFor(folder) == admissions) return folder;
    const fs::path generated = BenchFolder() / Named("n", admissions, history);
    bench::OpenGenerated(generated, admissions, history).reset(); // made when missing, then closed for the copy
    // Built aside and renamed into place, so that another bench starting at the same time never opens a
    // half-made template.
    const fs::path building =
        BenchFolder() / (".building-" + folder.filename().string() + "-" + std::to_string(::getpid()));
    CopyFolder(generated, building);
    fs::remove(building / "bench-admissions.txt");
    {
        auto conn = db::Connection::OpenFolder(building);
        db::Transaction seed(*conn);
        db::LaySeed(conn->engine(), DemoFolder());
        // The generated accounts are all endorsed (invoice number, no adjustment permission); the prepared
        // admissions are not yet, as a claim waiting for its computation is.
        for (const auto& a : Waiting(*conn, kPrepared, true))
            conn->engine().Exec("UPDATE patient_data.tbPatient SET InvoiceNumber = NULL WHERE IDNum = ?1",
                                {a.idNum});
        for (const auto& a : WaitingOutPatients(*conn, kPrepared, true))
            conn->engine().Exec("UPDATE patient_data.tbOutPatient SET InvoiceNumber = NULL WHERE IDNum = ?1",
                                {a.idNum});
        seed.Commit();
    }
    std::ofstream(building / kReadyMarker) << admissions << ' ' << kDataLayout << ' ' << DemoFingerprint() << '\n';
    std::error_code ec;
    fs::rename(building, folder, ec);
    if (ec) {
        // Another process put its template there first (or an old one stands in the way).
        if (ReadyFor(folder) != admissions) {
            fs::remove_all(folder);
            fs::rename(building, folder);
        } else {
            fs::remove_all(building);
        }
    }
    return folder;
}

fs::path RunCopy(long admissions, bool history) {
    static bool registered = false;
    if (!registered) {
        // The list first: made after the handler, it would be gone before the handler runs.
        RunCopies();
        std::atexit(RemoveRunCopies);
        registered = true;
        RemoveStaleRunCopies();
    }
    const fs::path run =
        BenchFolder() / (Named("run-n", admissions, history) + "-" + std::to_string(::getpid()));
    if (std::find(RunCopies().begin(), RunCopies().end(), run) == RunCopies().end()) {
        CopyFolder(ProgramTemplate(admissions, history), run);
        RunCopies().push_back(run);
    }
    return run;
}

// ---- Either backend ---------------------------------------------------------------------------------

const char* NameOf(Backend b) {
    return b == Backend::Server ? "server" : "embedded";
}

std::vector<Backend> BackendsNamed(const std::string& text) {
    std::vector<Backend> out;
    std::stringstream in(text);
    std::string word;
    while (std::getline(in, word, ',')) {
        std::string w;
        for (char c : word)
            if (!std::isspace(static_cast<unsigned char>(c)))
                w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (w.empty()) continue;
        if (w == "embedded" || w == "both") out.push_back(Backend::Embedded);
        if (w == "server" || w == "both") out.push_back(Backend::Server);
        if (w != "embedded" && w != "server" && w != "both")
            throw std::invalid_argument("no backend \"" + word + "\" (embedded, server or both)");
    }
    if (out.empty()) throw std::invalid_argument("no backend named (embedded, server or both)");
    return out;
}

std::unique_ptr<db::Connection> Store::Open() const {
    return backend == Backend::Server ? db::Connection::OpenServer(server)
                                      : db::Connection::OpenFolder(folder);
}

std::string Store::Describe() const {
    return backend == Backend::Server ? server.Describe() : folder.string();
}

namespace {

// The benchmarks' own server: one process at a time runs it (PgCluster::Kept refuses a second), so the run
// databases found at its start are those of runs that were stopped before their end.
struct BenchServer {
    std::unique_ptr<testsupport::PgCluster> cluster;
    std::vector<std::string> runs; // this process's databases, dropped at its end
    ~BenchServer() {
        if (!cluster) return;
        for (const auto& run : runs) {
            try {
                cluster->Admin("DROP DATABASE IF EXISTS " + run + " WITH (FORCE)");
            } catch (const std::exception&) {
                // the server is going anyway; the next start drops what is left
            }
        }
    }
};

// Whether every folder on the way to `folder` lets other users through: the server runs as the postgres user
// when the benchmarks run as root.
bool OthersReach(const fs::path& folder) {
    std::error_code ec;
    for (fs::path p = folder; !p.empty(); p = p.parent_path()) {
        const auto st = fs::status(p, ec);
        if (!ec && fs::exists(st) && (st.permissions() & fs::perms::others_exec) == fs::perms::none)
            return false;
        if (p == p.root_path()) break;
    }
    return true;
}

// The server's folder: beside the data sets, or, where its user could not reach it there (a checkout only
// root may enter), in the temporary folder under a name of that place's own.
fs::path ServerFolder() {
    const fs::path beside = fs::absolute(BenchFolder()) / "server";
    if (::geteuid() != 0 || OthersReach(beside.parent_path())) return beside;
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char ch : beside.string()) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    return fs::temp_directory_path() / ("medicare-bench-server-" + std::to_string(h));
}

BenchServer& Server() {
    static BenchServer server;
    if (!server.cluster) {
        std::string why;
        server.cluster = testsupport::PgCluster::Kept(ServerFolder().string(), why);
        if (!server.cluster)
            throw std::runtime_error("the benchmarks' database server could not start: " + why);
        std::stringstream stale(server.cluster->AdminValue(
            "SELECT string_agg(datname, ' ') FROM pg_database WHERE datname LIKE 'run\\_%' "
            "OR datname LIKE 'building\\_%'"));
        std::string name;
        while (stale >> name)
            server.cluster->Admin("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    }
    return server;
}

// How a server template is made (the copy, its vacuum and statistics): raised when that changes, so that a
// template made the older way is made again.
constexpr int kServerTemplateLayout = 3;

// A data folder of the benchmarks copied onto the server as the database `name` (kept as the template of
// later runs' databases), when it is missing there or was copied from other data. `made` makes the folder
// (when missing) and answers it; `what` says what the folder holds (the database's comment keeps it).
std::string ServerTemplate(const std::string& name, const std::string& what, long admissions,
                           const std::function<fs::path()>& made) {
    auto& pg = *Server().cluster;
    const std::string mark = what + " t" + std::to_string(kServerTemplateLayout);
    if (pg.AdminValue("SELECT shobj_description(oid, 'pg_database') FROM pg_database WHERE datname = '" +
                      name + "'") == mark) {
        // Kept from an earlier run, perhaps of an older program: brought to this one's schema and functions,
        // as a hospital's owner upgrades its database (a workstation refuses another version's).
        db::UpgradeServer(pg.Address(name));
        return name;
    }
    const fs::path folder = made();
    const auto start = std::chrono::steady_clock::now();
    // Copied aside and renamed into place: a copy stopped half-way is never taken for a template.
    const std::string building = "building_" + name;
    pg.Admin("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    pg.Admin("DROP DATABASE IF EXISTS " + building + " WITH (FORCE)");
    pg.Admin("CREATE DATABASE " + building);
    // The copy vacuums the tables and gathers the planner's statistics, as a hospital's copy does.
    const auto copy = db::CopyFolderToServer(folder, pg.Address(building));
    pg.Admin("COMMENT ON DATABASE " + building + " IS '" + mark + "'");
    pg.Admin("ALTER DATABASE " + building + " RENAME TO " + name);
    std::fprintf(stderr, "data set %ld copied onto the server (%s): %ld rows in %.1f s\n", admissions,
                 name.c_str(), copy.rows, Ms(start, std::chrono::steady_clock::now()) / 1000);
    return name;
}

// A database of this process alone made from the server template `from`.
Store ServerRun(const std::string& from) {
    auto& server = Server();
    const std::string run = "run_" + from + "_" + std::to_string(::getpid());
    if (std::find(server.runs.begin(), server.runs.end(), run) == server.runs.end()) {
        server.cluster->Admin("CREATE DATABASE " + run + " TEMPLATE " + from);
        server.runs.push_back(run);
        // The copy is written through the server's log (gigabytes at 300,000 admissions): its checkpoint is
        // taken now, in the set-up, not in the middle of the timed work that follows.
        server.cluster->Admin("CHECKPOINT");
    }
    Store store;
    store.backend = Backend::Server;
    store.server = server.cluster->Address(run);
    return store;
}

// A database name of the server for a data set: "program_n1000", "generated_n1000_bare".
std::string DatabaseName(const char* prefix, long admissions, bool history) {
    std::string name = Named(prefix, admissions, history);
    for (auto& c : name)
        if (c == '-') c = '_';
    return name;
}

} // namespace

Store RunStore(long admissions, Backend backend, bool history) {
    if (backend == Backend::Embedded) {
        Store store;
        store.folder = RunCopy(admissions, history);
        return store;
    }
    // Made from the program template, seeded from the demo beside the program now.
    const std::string mark = std::to_string(admissions) + ' ' + std::to_string(kDataLayout) + ' ' +
                             std::to_string(DemoFingerprint());
    return ServerRun(ServerTemplate(DatabaseName("program_n", admissions, history), mark, admissions,
                                    [&] { return ProgramTemplate(admissions, history); }));
}

Store GeneratedStore(long admissions, Backend backend, bool history) {
    const fs::path folder = BenchFolder() / Named("n", admissions, history);
    auto made = [&] {
        OpenGenerated(folder, admissions, history).reset();
        return folder;
    };
    if (backend == Backend::Embedded) {
        Store store;
        store.folder = made();
        return store;
    }
    const std::string mark = std::to_string(admissions) + ' ' + std::to_string(kDataLayout);
    return ServerRun(
        ServerTemplate(DatabaseName("generated_n", admissions, history), mark, admissions, made));
}

// ---- The running program ---------------------------------------------------------------------------

namespace {

using Scripts = std::map<std::string, std::vector<std::function<void(ui::Form&)>>>;

// A modal window runs the next script queued for it and is closed after it; one without a script is
// recorded and closed at once.
void RunScript(Scripts& scripts, std::vector<std::string>& unscripted, ui::Form& form) {
    auto& queue = scripts[form.Name()];
    if (queue.empty()) {
        unscripted.push_back(form.Name());
        form.Unload();
        return;
    }
    auto act = std::move(queue.front());
    queue.erase(queue.begin());
    act(form);
    if (form.IsLoaded() && form.Visible()) form.Unload();
}

} // namespace

// The scripted desktop of the benchmarks: modal windows run their script or are closed, message boxes are
// answered and recorded instead of failing the run.
class BenchDesktop : public ui::ScriptedDesktop {
public:
    Scripts scripts;
    std::vector<std::string>* messages = nullptr;
    std::vector<std::string>* unscripted = nullptr;

protected:
    void RunModal(ui::Form& form) override { RunScript(scripts, *unscripted, form); }
    int ShowMessage(const std::string& text, int style, const std::string& title) override {
        messages->push_back(title + ": " + text);
        return FirstAnswer(style);
    }
};

// Sees the paint events of a list's table and reports each with the rows the grid holds then.
class PaintWatch : public QObject {
public:
    PaintWatch(ui::ListGrid& grid, std::function<void(int)> painted) : grid_(grid), painted_(std::move(painted)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && painted_) painted_(grid_.Rows());
        return false;
    }

private:
    ui::ListGrid& grid_;
    std::function<void(int)> painted_;
};

struct ProgramRun::Impl {
    std::unique_ptr<BenchDesktop> scripted;
    std::map<const ui::ListGrid*, std::unique_ptr<PaintWatch>> watches;
    std::unique_ptr<qtui::QtDesktop> qt;
    Scripts qtScripts;
    std::vector<std::string> messages, unscripted;

    QWidget* WidgetOf(const ui::Control& c) const {
        qtui::FormWindow* w = qt->WindowOf(c.OwnerForm());
        if (!w) throw std::runtime_error("window not drawn: " + c.OwnerForm().Name());
        QWidget* widget = w->WidgetFor(c);
        if (!widget) throw std::runtime_error("control not drawn: " + c.Name());
        return widget;
    }
};

ProgramRun::ProgramRun(const fs::path& dataFolder, Desktop desktop, const std::string& user,
                       const std::string& password)
    : ProgramRun(Store{Backend::Embedded, dataFolder, {}}, desktop, user, password) {}

ProgramRun::ProgramRun(const Store& store, Desktop desktop, const std::string& user,
                       const std::string& password)
    : impl_(std::make_unique<Impl>()), desktop_(desktop) {
    conn_ = store.Open();
    ui::Forms::Reset();
    ui::Timers::Reset();
    app::ResetShared();
    auto conn = conn_;
    suite::CurrentUser::SetConnectionSource([conn] { return conn; });

    auto signIn = [user, password](ui::Form& form) {
        auto& f = dynamic_cast<suite::frmLogin&>(form);
        f.txtUserCode.Text(user);
        f.txtPassword.Text(password);
        f.cmdOK.UserClick();
    };
    if (desktop == Desktop::Headless) {
        impl_->scripted = std::make_unique<BenchDesktop>();
        impl_->scripted->messages = &impl_->messages;
        impl_->scripted->unscripted = &impl_->unscripted;
        impl_->scripted->scripts["frmLogin"].push_back(signIn);
        start::Main();
    } else {
        App();
        impl_->qt = std::make_unique<qtui::QtDesktop>();
        impl_->qt->AppTitle("Medicare");
        Impl* impl = impl_.get();
        impl_->qt->MessageHook = [impl](QMessageBox& box) -> QAbstractButton* {
            impl->messages.push_back(box.windowTitle().toStdString() + ": " + box.text().toStdString());
            return box.defaultButton() ? static_cast<QAbstractButton*>(box.defaultButton())
                                       : box.buttons().value(0);
        };
        impl_->qt->ModalHook = [impl](ui::Form& form) { RunScript(impl->qtScripts, impl->unscripted, form); };
        impl_->qtScripts["frmLogin"].push_back(signIn);
        program::Start();
    }
    if (!ui::Forms::IsLoaded<shell::frmMedicare>() || !Main().Visible()) {
        std::string why;
        for (const auto& m : impl_->messages)
            why += "\n  " + m;
        throw std::runtime_error("the main window did not open" + why);
    }
    if (desktop == Desktop::Qt) {
        QWidget* w = impl_->qt->WindowOf(Main());
        w->activateWindow();
        QApplication::setActiveWindow(w);
        Settle();
    }
}

ProgramRun::~ProgramRun() {
    impl_->watches.clear();
    ui::Forms::Reset();
    app::ResetShared();
    impl_->scripted.reset();
    if (impl_->qt) {
        impl_->qt.reset();
        QCoreApplication::processEvents();
        // The services the start-up installed go with the run.
        ui::ReportViewer::SetPrinter(nullptr);
        qtui::FormWindow::SetCustomFactory(nullptr);
        print::Form2Hooks() = {};
    }
    suite::CurrentUser::SetConnectionSource(nullptr);
}

shell::frmMedicare& ProgramRun::Main() {
    return ui::Forms::Get<shell::frmMedicare>();
}

void ProgramRun::OnModal(const std::string& formName, std::function<void(ui::Form&)> act) {
    if (impl_->scripted)
        impl_->scripted->scripts[formName].push_back(std::move(act));
    else
        impl_->qtScripts[formName].push_back(std::move(act));
}

const std::vector<std::string>& ProgramRun::Messages() const {
    return impl_->messages;
}

const std::vector<std::string>& ProgramRun::Unscripted() const {
    return impl_->unscripted;
}

void ProgramRun::Settle() {
    if (desktop_ != Desktop::Qt) return;
    // Posted events first (the repaint requests among them), then whatever they posted in turn.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void ProgramRun::PressKey(ui::Control& control, int keyCode) {
    if (desktop_ == Desktop::Headless) {
        control.OwnerForm().PressKey(keyCode);
        return;
    }
    QWidget* w = impl_->WidgetOf(control);
    Qt::Key key = keyCode == ui::vbKeyDown     ? Qt::Key_Down
                  : keyCode == ui::vbKeyUp     ? Qt::Key_Up
                  : keyCode == ui::vbKeyReturn ? Qt::Key_Return
                                               : static_cast<Qt::Key>(keyCode);
    QTest::keyClick(w, key);
    Settle();
}

void ProgramRun::OnPaint(ui::ListGrid& grid, std::function<void(int rows)> painted) {
    if (desktop_ == Desktop::Headless) return;
    auto* view = qobject_cast<QAbstractItemView*>(impl_->WidgetOf(grid));
    if (!view) throw std::runtime_error("the list is not drawn as a table: " + grid.Name());
    auto& watch = impl_->watches[&grid];
    if (watch) view->viewport()->removeEventFilter(watch.get());
    watch.reset();
    if (!painted) return;
    watch = std::make_unique<PaintWatch>(grid, std::move(painted));
    view->viewport()->installEventFilter(watch.get());
}

void ProgramRun::ClickCell(ui::ListGrid& grid, int row, int col) {
    if (desktop_ == Desktop::Headless) {
        grid.UserClickCell(row, col);
        return;
    }
    auto* view = qobject_cast<QAbstractItemView*>(impl_->WidgetOf(grid));
    if (!view || !view->model()) throw std::runtime_error("the list is not drawn as a table: " + grid.Name());
    // The grid's first row is the table's header when it is fixed.
    const QModelIndex index = view->model()->index(row - (grid.FixedRows() > 0 ? 1 : 0), col);
    view->scrollTo(index);
    Settle();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    Settle();
}

void ProgramRun::SelectTab(ui::TabControl& tabs, int tab) {
    if (desktop_ == Desktop::Headless) {
        tabs.UserSelectTab(tab);
        return;
    }
    auto* w = qobject_cast<QTabWidget*>(impl_->WidgetOf(tabs));
    if (!w) throw std::runtime_error("the tabs are not drawn as a tab widget: " + tabs.Name());
    w->setCurrentIndex(tab);
    Settle();
}

// ---- Time limit and statement count ----------------------------------------------------------------

bool WithTimeLimit(db::Connection& conn, double limitSeconds, const std::function<void()>& work) {
    if (limitSeconds <= 0 || !conn.engine().handle()) {
        work();
        return false;
    }
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::atomic<bool> hit{false};
    sqlite3* handle = conn.engine().handle();
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(limitSeconds));
        while (!done) {
            if (cv.wait_until(lock, until) == std::cv_status::timeout && !done) {
                hit = true;
                sqlite3_interrupt(handle);
                // Keep interrupting: the work may go on to the next statement.
                cv.wait_for(lock, std::chrono::milliseconds(50));
                while (!done) {
                    sqlite3_interrupt(handle);
                    cv.wait_for(lock, std::chrono::milliseconds(50));
                }
            }
        }
    });
    auto finish = [&] {
        {
            std::lock_guard lock(m);
            done = true;
        }
        cv.notify_all();
        watchdog.join();
    };
    try {
        work();
    } catch (...) {
        finish();
        if (hit) return true;
        throw;
    }
    finish();
    return hit;
}

StatementCount::StatementCount(db::Connection& conn)
    : conn_(conn), counted_(conn.engine().handle() != nullptr) {
    if (counted_)
        sqlite3_trace_v2(conn_.engine().handle(), SQLITE_TRACE_PROFILE, &StatementCount::Trace, this);
}

StatementCount::~StatementCount() {
    if (counted_) sqlite3_trace_v2(conn_.engine().handle(), 0, nullptr, nullptr);
}

int StatementCount::Trace(unsigned kind, void* self, void* stmt, void* ns) {
    if (kind != SQLITE_TRACE_PROFILE) return 0;
    auto* me = static_cast<StatementCount*>(self);
    ++me->statements_;
    me->ns_ += *static_cast<sqlite3_int64*>(ns);
    // $MEDICARE_BENCH_TRACE=MS: each statement counted that took at least MS milliseconds, on stderr.
    static const char* const trace = std::getenv("MEDICARE_BENCH_TRACE");
    if (trace && *static_cast<sqlite3_int64*>(ns) >= static_cast<sqlite3_int64>(std::atof(trace) * 1e6)) {
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
        std::fprintf(stderr, "%9.2f ms  %.300s\n", static_cast<double>(*static_cast<sqlite3_int64*>(ns)) / 1e6,
                     sql ? sql : "");
    }
    return 0;
}

} // namespace bench
