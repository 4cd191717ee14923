// Timing of one claim's in-patient all-case-rate computation as a clerk does it, headless: the computation
// window opened on an admission (its whole loading), the first case rate chosen as the case-rate picker
// hands it back (ComputePackage), and the save (the computation row and its flags, the doctors' shares,
// the audit row; under the demo hospital's settings), on the generated data sets of 1,000 and 100,000
// admissions. The counters split the time into opening, case-rate choice and save.
//
// Each data set is the benchmark generator's folder (shared with bench_db) copied once into a template
// with the demo hospital's master rows added (settings, users, member types, case rates); every run works
// on a fresh copy of the template, so that runs compare. Each iteration computes another admission that
// has a claim but no computation yet, so every save is a first computation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "app/Shared.h"
#include "bench/Generator.h"
#include "compute/acr/frmMedComputationACR.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/suite/Components.h"
#include "platform/suite/CurrentUser.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"
#include "shell/WindowCatalogue.h"

namespace fs = std::filesystem;
using compute::frmMedComputationACR;

namespace {

// The case rate chosen for every claim: the demo's pneumonia case rate, as the picker's row has it.
constexpr const char* kPackageID = "101";
constexpr const char* kCaseRateCode = "J18.9";
constexpr const char* kCaseRateName = "PNEUMONIA, UNSPECIFIED ORGANISM (MODERATE RISK)";
constexpr double kCaseRatePF = 4500;
// Admissions prepared per data set (each iteration uses one; more iterations wrap round to recomputations).
constexpr long kPrepared = 2000;
constexpr const char* kReadyMarker = "compute-ready.txt";

fs::path BenchFolder() {
    if (const char* dir = std::getenv("MEDICARE_BENCH_DIR"); dir && *dir) return dir;
    return fs::temp_directory_path() / "medicare-bench";
}

// prefix + n (appended rather than added: g++ 12 warns falsely about the sum in optimised builds).
std::string Named(const char* prefix, long n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

fs::path DemoFolder() {
    return fs::path(MEDICARE_SOURCE_DIR) / "demo";
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file()) fs::copy_file(e.path(), to / e.path().filename());
}

// Admissions with a claim, discharged, not computed yet, from the middle of the data set on.
std::vector<std::string> FreshAdmissions(db::Connection& conn, long limit) {
    auto rs = conn.engine().Query(
        "SELECT P.IDNum FROM patient_data.tbPatient P JOIN main.tbMedPatient C ON C.IDNum = P.IDNum "
        "WHERE P.DcrDate IS NOT NULL AND NOT EXISTS (SELECT 1 FROM main.tbMedActual A WHERE A.IDNum = "
        "P.IDNum) "
        "AND P.IDNum >= (SELECT IDNum FROM patient_data.tbPatient ORDER BY IDNum LIMIT 1 OFFSET "
        "(SELECT count(*) / 2 FROM patient_data.tbPatient)) ORDER BY P.IDNum LIMIT ?1",
        {static_cast<std::int64_t>(limit)});
    std::vector<std::string> ids;
    for (; !rs.IsEOF(); rs.MoveNext())
        ids.push_back(rs.Fields(0).Text());
    return ids;
}

// The generated folder with the demo's master rows, made once per data-set size.
fs::path Template(long admissions) {
    const fs::path folder = BenchFolder() / Named("compute-n", admissions);
    {
        std::ifstream in(folder / kReadyMarker);
        long made = 0;
        if (in >> made && made == admissions) return folder;
    }
    const fs::path generated = BenchFolder() / Named("n", admissions);
    bench::OpenGenerated(generated, admissions).reset(); // made when missing, then closed for the copy
    CopyFolder(generated, folder);
    fs::remove(folder / "bench-admissions.txt");

    auto conn = db::Connection::OpenFolder(folder);
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(DemoFolder()))
        if (e.path().extension() == ".sql") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    db::Transaction seed(*conn);
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        conn->engine().Exec(text.str());
    }
    // The generated accounts are all endorsed (invoice number, no adjustment permission); the prepared
    // admissions are not yet, as a claim waiting for its computation is.
    for (const auto& id : FreshAdmissions(*conn, kPrepared))
        conn->engine().Exec("UPDATE patient_data.tbPatient SET InvoiceNumber = NULL WHERE IDNum = ?1", {id});
    seed.Commit();
    conn.reset();
    std::ofstream(folder / kReadyMarker) << admissions << '\n';
    return folder;
}

// A fresh copy of the template, open, with the clerk signed in and the program's shared state made as
// start-up makes it.
struct Session {
    std::shared_ptr<db::Connection> conn;
    std::vector<std::string> admissions;
    std::unique_ptr<ui::ScriptedDesktop> desk;
};

Session& Open(long admissions) {
    static std::map<long, std::unique_ptr<Session>> open;
    auto& s = open[admissions];
    if (s) return *s;
    s = std::make_unique<Session>();
    auto start = std::chrono::steady_clock::now();
    const fs::path run = BenchFolder() / Named("compute-run-n", admissions);
    CopyFolder(Template(admissions), run);
    s->conn = db::Connection::OpenFolder(run);
    s->admissions = FreshAdmissions(*s->conn, kPrepared);
    s->desk = std::make_unique<ui::ScriptedDesktop>();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "data set %ld: %s ready in %.2f s, %zu admissions to compute\n", admissions,
                 run.string().c_str(), seconds, s->admissions.size());
    return *s;
}

// The shared state, the signed-in clerk and the suite components, as start-up leaves them.
void StartProgram(const std::shared_ptr<db::Connection>& conn) {
    ui::Forms::Reset();
    ui::Timers::Reset();
    app::ResetShared();
    shell::WindowCatalogue::Reset();
    auto& s = app::Shared();
    suite::CurrentUser::SetConnectionSource([conn] { return conn; });
    s.CurrentUser = std::make_unique<suite::CurrentUser>();
    s.CurrentUser->PasswordDeptCode("8");
    if (!s.CurrentUser->SignIn("CLERK", "clerk")) throw std::runtime_error("CLERK could not sign in");
    s.CreateSuiteObjects();
    const std::string cs = s.CurrentUser->SQLConnection().ConnectionString();
    bool ok = s.ClassMedicareObject->Connect(cs) && s.DoctorObject->Connect(cs) &&
              s.DoctorSearch->Connect(cs) && s.ZipCodes->Connect(cs) && s.ZipCodeList->Connect(cs) &&
              s.MedicareTypeList->Connect(cs);
    s.PatientObject->OpenConnection(cs);
    ok = ok && s.PatientObject->ActiveConnection() && s.MemberSearch->Connect(cs) &&
         s.EmployerSearch->Connect(cs) && s.BuildFilesObject->Connect(cs) && s.RVSObject->Connect(cs);
    if (!ok) throw std::runtime_error("a suite component did not connect");
    app::LoadPCF();
    app::LoadHospitalFlags();
    app::LoadHospitalSettings();
    app::GetServerDate();
    app::LoadHospitalInfo();
    app::LoadBuildFileSetting();
    app::LoadPhaseSettings();
}

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void ComputeAndSave(benchmark::State& state) {
    const long n = state.range(0);
    Session* session = nullptr;
    try {
        session = &Open(n);
        StartProgram(session->conn);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (session->admissions.empty()) {
        state.SkipWithError("no admission to compute");
        return;
    }
    static std::map<long, std::size_t> next; // across the runs of the same size: fresh claims each time
    double openMs = 0, rateMs = 0, saveMs = 0;
    long saved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string id = session->admissions[next[n]++ % session->admissions.size()];
        ui::Forms::Reset(); // each opening starts from a fresh window
        state.ResumeTiming();
        try {
            using clock = std::chrono::steady_clock;
            auto t0 = clock::now();
            auto& w = ui::Forms::Get<frmMedComputationACR>();
            w.IdNum(id);
            w.Load();
            auto t1 = clock::now();

            // The picker's write-back of a first case rate, then its call into the window.
            app::Shared().CaseRateLookupActive = true;
            w.setFirstProcMultiplier(1);
            w.lblCaseRates(0).Caption(kCaseRateName);
            w.txtIcdCode1.Text(kCaseRateCode);
            w.cmbPackageID(0).Text(kPackageID);
            w.ComputePackage(0, std::to_string(std::stoi(kPackageID) - 1));
            w.txtPF(0).Text(std::to_string(static_cast<long>(kCaseRatePF)));
            w.lblPF.Caption("4,500.00");
            auto t2 = clock::now();

            w.cmdSave_Click();
            auto t3 = clock::now();
            if (w.SavedEntry()) ++saved;
            openMs += Ms(t0, t1);
            rateMs += Ms(t1, t2);
            saveMs += Ms(t2, t3);
        } catch (const std::exception& e) {
            state.SkipWithError((id + ": " + e.what()).c_str());
            break;
        }
    }
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["open_ms"] = openMs / runs;
    state.counters["caserate_ms"] = rateMs / runs;
    state.counters["save_ms"] = saveMs / runs;
    state.counters["saved"] = static_cast<double>(saved);
    ui::Forms::Reset();
    app::ResetShared();
    suite::CurrentUser::SetConnectionSource(nullptr);
}

} // namespace

BENCHMARK(ComputeAndSave)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
