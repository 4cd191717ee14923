// Timing of one claim's in-patient all-case-rate computation as a clerk does it: on the main window's
// Discharge tab the patient's confinements are listed and the admission's row clicked, Automatic
// Computation opens the computation window modally (its whole opening: loading and, on Qt, drawing it),
// the first case rate is chosen as the case-rate picker hands it back (ComputePackage), the claim is saved
// (the computation row and its flags, the doctors' shares, the audit row) and the window closes, back on
// the main window, which takes the row off its list. Headless on the scripted desktop and on the Qt
// desktop (offscreen), on the generated data sets of 1,000 to 300,000 admissions.
//
// Beside it the same for one out-patient visit: on the Out-Patient tab the visit's row is selected,
// Automatic Computation opens the out-patient computation window, the first case rate is chosen and the
// claim saved, and the main window takes the row off its list.
//
// And beside them the New-rules in-patient window: the generated history lies after the all-case-rate date,
// so a third of the admissions left waiting are moved back to the same days of 2013 in this run's copy (the
// New rates' year); from the Discharge tab Automatic Computation opens the New-rules window, the clerk
// chooses the pneumonia package in the package list, the charges are tagged in the tagging window (every
// line compensable) before and, where the package asks for it, after, and the claim is saved.
//
// And the older schedule's in-patient window: another third of the waiting admissions are moved back to the
// same days of 2008 (before the New rules, under the older schedule); from the Discharge tab Automatic
// Computation opens the older window, the charges are tagged (every line compensable), the clerk chooses
// the intensive case type, which computes the claim under the member type's older ceilings, and the claim
// is saved.
//
// And the older schedule's out-patient window: half of the waiting out-patient visits are moved back to the
// same days of 2008 in the same way; from the Out-Patient tab Automatic Computation opens the older
// out-patient window on the visit, the charges are tagged (every line compensable), the clerk chooses the
// ordinary case type, which computes the visit under the member type's older ceilings (the O.R. at the flat
// rate of the case), and the visit is saved.
//
// And the New rules' out-patient window: another third of the waiting out-patient visits are moved back to
// the same days of 2013 (the New rates' year); from the Out-Patient tab Automatic Computation opens the
// New-rules out-patient window on the visit, the charges are tagged (every line compensable), the clerk
// chooses the ordinary case type, which computes the visit under the New rules' ceilings, and the visit is
// saved.
//
// Each data set is the generator's folder with the demo hospital's master rows added, copied for this run
// (the saves write to it). Each iteration computes another admission that has a claim but no computation
// yet, so every save is a first computation. The counters split the time into opening, case-rate choice,
// save and closing; a summary puts the whole beside its goal.
//
// The computation window is drawn once and kept hidden between claims (ui::KeepDrawn): the first
// opening of a run makes it, every later one of another claim reads it again from the controls. On the Qt
// desktop each claim is also timed with the window drawn afresh at every opening ("fresh"), and the
// summary gives the first opening apart from the later ones.
//
// On both backends (--backends=both) the same claims are computed on the data folder and on the same data
// copied onto the benchmarks' database server (bench::RunStore), and the summary ends with the two side by
// side.
//
// Each run is one workstation, one connection, saving claim after claim as a clerk does: before the timed
// claims it computes and saves one (the session's first save, its caches cold and its statements not
// prepared yet), whose opening and save the summary gives apart.
//
// Options (before Google Benchmark's own): --sizes=1000,10000,100000,300000 (also $MEDICARE_BENCH_SIZES),
// --desktops=headless,qt, --backends=embedded (embedded, server or both), --statements (where each claim's
// time goes, statement by statement, in the summary), --smoke (the smallest data set, a few claims: the
// build's check that it runs).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/Shared.h"
#include "bench/ProgramRun.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/newrules/frmMedComputationOPNew.h"
#include "compute/older/frmMedComputation.h"
#include "compute/older/frmMedComputationOP.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/db/Engine.h"
#include "platform/runtime/Text.h"
#include "platform/ui/KeptDrawing.h"
#include "procs/Procedures.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"

namespace fs = std::filesystem;
using bench::Desktop;
using compute::frmMedComputation;
using compute::frmMedComputationACR;
using compute::frmMedComputationNew;
using compute::frmMedComputationOP;
using compute::frmMedComputationOPACR;
using compute::frmMedComputationOPNew;

namespace {

// The case rate chosen for every claim: the demo's pneumonia case rate, as the picker's row has it.
constexpr const char* kPackageID = "101";
constexpr const char* kCaseRateCode = "J18.9";
constexpr const char* kCaseRateName = "PNEUMONIA, UNSPECIFIED ORGANISM (MODERATE RISK)";
constexpr double kCaseRatePF = 4500;
// The out-patient's: the demo's gastroenteritis case rate.
constexpr const char* kOutPatientPackageID = "102";
constexpr const char* kOutPatientCaseRateCode = "A09";
constexpr const char* kOutPatientCaseRateName = "DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN";
// The New-rules window's: the demo's pneumonia package (15,000, of which 10,500 the hospital's).
constexpr const char* kNewRulesPackageID = "505";
// The year the New-rules admissions are moved to (the demo's New rates are of 1 January 2013).
constexpr int kNewRulesYear = 2013;
// The year the older-schedule admissions are moved to (before 5 April 2009).
constexpr int kOlderYear = 2008;
// The goal the computation is held to, reported beside the figures.
constexpr double kGoalMs = 20;
// Admissions taken per data set (each iteration uses one; more iterations wrap round to recomputations).
constexpr long kPrepared = 2000;
constexpr int kDischargeTab = 2;
constexpr int kOutPatientTab = 1;

enum class Claim { InPatient, OutPatient, NewRules, Older, OlderOutPatient, NewOutPatient };
constexpr Claim kClaims[] = {Claim::InPatient, Claim::OutPatient,      Claim::NewRules,
                             Claim::Older,     Claim::OlderOutPatient, Claim::NewOutPatient};
// Whether the computation window keeps its drawing between claims.
enum class Drawing { Kept, Fresh };
const char* NameOf(Drawing d) {
    return d == Drawing::Kept ? "kept" : "fresh";
}
const char* NameOf(Claim c) {
    return c == Claim::OutPatient        ? "out-patient"
           : c == Claim::NewRules        ? "new rules"
           : c == Claim::Older           ? "older"
           : c == Claim::OlderOutPatient ? "older o.p."
           : c == Claim::NewOutPatient   ? "new o.p."
                                         : "in-patient";
}

struct Options {
    std::vector<long> sizes{1000, 10000, 100000, 300000};
    std::vector<Desktop> desktops{Desktop::Headless, Desktop::Qt};
    std::vector<bench::Backend> backends{bench::Backend::Embedded};
    bool smoke = false;
    bool statements = false; // print where each save's time goes, statement by statement
};
Options options;

// A statement's shape: its literals and numbers left out, cut to a line.
std::string StatementShape(const std::string& sql) {
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (quoted) {
            if (c == '\'' && i + 1 < sql.size() && sql[i + 1] == '\'') ++i;
            else if (c == '\'') quoted = false;
            continue;
        }
        if (c == '\'') {
            quoted = true;
            out += "'?'";
        } else if (std::isdigit(static_cast<unsigned char>(c)) &&
                   (out.empty() || !std::isalnum(static_cast<unsigned char>(out.back())))) {
            while (i + 1 < sql.size() && (std::isdigit(static_cast<unsigned char>(sql[i + 1])) || sql[i + 1] == '.'))
                ++i;
            out += '#';
        } else if (!(std::isspace(static_cast<unsigned char>(c)) && !out.empty() && out.back() == ' ')) {
            out += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        }
    }
    return out.size() > 120 ? out.substr(0, 117) + "..." : out;
}

struct Result {
    double totalMs = -1, openMs = 0, rateMs = 0, saveMs = 0, closeMs = 0;
    double firstOpenMs = -1, laterOpenMs = -1; // the run's first opening; the mean of the others
    double firstSaveMs = -1;                   // the session's first save, made before the timed claims
    long claims = 0, saved = 0;
    // With --statements: the timed saves' statements by their shape, the time until the next one summed.
    struct Sent {
        double ms = 0;
        long count = 0;
    };
    std::map<std::string, Sent> statements;
    std::string note;
};
// By data set, desktop, claim, drawing and backend.
using Key = std::tuple<long, int, int, int, int>;
Key KeyOf(long n, Desktop d, Claim c, Drawing w, bench::Backend b) {
    return {n, static_cast<int>(d), static_cast<int>(c), static_cast<int>(w), static_cast<int>(b)};
}
std::map<Key, Result> results;

// One data set's copy and the admissions still to compute in it, shared by both desktops.
struct DataSet {
    bench::Store store;
    std::vector<bench::Admission> admissions, outPatients, newRules, older, olderOutPatients, newOutPatients;
    std::size_t next = 0, nextOutPatient = 0, nextNewRules = 0, nextOlder = 0, nextOlderOutPatient = 0,
                nextNewOutPatient = 0;
};

// The date `years` years earlier, at the same time of day (29 February becomes 1 March in a common year).
rt::DateTime YearsEarlier(const rt::DateTime& d, int years) {
    const int year = d.Year() - years;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    const bool lastOfFebruary = d.Month() == 2 && d.Day() == 29 && !leap;
    return rt::DateTime::FromParts(year, lastOfFebruary ? 3 : d.Month(), lastOfFebruary ? 1 : d.Day(),
                                   d.Hour(), d.Minute(), d.Second(), d.Millisecond());
}

// The admissions (or out-patient visits, from `stays`) moved back to the same days (and hours) of `year`,
// stay and claim alike. The dates are worked out here, so that the same statements serve both backends.
void MoveToYear(db::Connection& conn, const std::vector<bench::Admission>& admissions, int year,
                const std::string& stays = "patient_data.tbPatient") {
    db::Transaction t(conn);
    auto& e = conn.engine();
    for (const auto& a : admissions) {
        auto stay = e.Query("SELECT AdmDate FROM " + stays + " WHERE IDNum = ?1", {a.idNum});
        if (stay.IsEOF() || !stay.Fields(0).AsDate()) continue;
        const int years = stay.Fields(0).AsDate()->Year() - year;
        for (const std::string& table : {std::string("main.tbMedPatient"), stays}) {
            auto rs = e.Query("SELECT AdmDate, DcrDate FROM " + table + " WHERE IDNum = ?1", {a.idNum});
            if (rs.IsEOF()) continue;
            auto moved = [&](int field) -> rt::Value {
                const rt::DateTime* d = rs.Fields(field).AsDate();
                return d ? rt::Value(YearsEarlier(*d, years)) : rt::Value();
            };
            e.Exec("UPDATE " + table + " SET AdmDate = ?2, DcrDate = ?3 WHERE IDNum = ?1",
                   {a.idNum, moved(0), moved(1)});
        }
    }
    t.Commit();
}

DataSet& Data(long n, bench::Backend backend) {
    static std::map<std::pair<long, int>, DataSet> sets;
    auto& s = sets[{n, static_cast<int>(backend)}];
    if (s.store.folder.empty() && s.store.server.database.empty()) {
        auto start = std::chrono::steady_clock::now();
        s.store = bench::RunStore(n, backend);
        auto conn = s.store.Open();
        s.admissions = bench::PreparedAdmissions(*conn, kPrepared);
        s.outPatients = bench::PreparedOutPatients(*conn, kPrepared);
        // The second third of the waiting admissions go to the New-rules window, the last to the older one.
        const auto third = static_cast<std::ptrdiff_t>(s.admissions.size() / 3);
        s.newRules.assign(s.admissions.begin() + third, s.admissions.begin() + 2 * third);
        s.older.assign(s.admissions.begin() + 2 * third, s.admissions.end());
        s.admissions.resize(static_cast<std::size_t>(third));
        MoveToYear(*conn, s.newRules, kNewRulesYear);
        MoveToYear(*conn, s.older, kOlderYear);
        // The second third of the waiting visits go to the New-rules out-patient window, the last to the
        // older one.
        const auto visits = static_cast<std::ptrdiff_t>(s.outPatients.size() / 3);
        s.newOutPatients.assign(s.outPatients.begin() + visits, s.outPatients.begin() + 2 * visits);
        s.olderOutPatients.assign(s.outPatients.begin() + 2 * visits, s.outPatients.end());
        s.outPatients.resize(static_cast<std::size_t>(visits));
        MoveToYear(*conn, s.newOutPatients, kNewRulesYear, "patient_data.tbOutPatient");
        MoveToYear(*conn, s.olderOutPatients, kOlderYear, "patient_data.tbOutPatient");
        std::fprintf(
            stderr,
            "data set %ld: %s ready in %.2f s, %zu admissions, %zu out-patients, %zu New-rules and %zu "
            "older-schedule admissions, %zu older-schedule and %zu New-rules out-patients to compute\n",
            n, s.store.Describe().c_str(), bench::Ms(start, std::chrono::steady_clock::now()) / 1000,
            s.admissions.size(), s.outPatients.size(), s.newRules.size(), s.older.size(),
            s.olderOutPatients.size(), s.newOutPatients.size());
    }
    return s;
}

// The picker's write-back of the first case rate, then its call into the window, and the save.
template <class W>
void ChooseAndSave(W& w, const char* code, const char* name, const char* packageID, double pf,
                   const std::string& pfCaption) {
    app::Shared().CaseRateLookupActive = true;
    w.setFirstProcMultiplier(1);
    w.lblCaseRates(0).Caption(name);
    w.txtIcdCode1.Text(code);
    w.cmbPackageID(0).Text(packageID);
    w.ComputePackage(0, std::to_string(std::stoi(packageID) - 1));
    w.txtPF(0).Text(std::to_string(static_cast<long>(pf)));
    w.lblPF.Caption(pfCaption);
}

// The New-rules and older windows: the charges tagged in the tagging window (activated, every line
// compensable, left), which in the New-rules window opens the package list; the package chosen there as the
// clerk chooses it, and the charges tagged again where the package asks for it; then the save.
template <class W> void TagEveryLine(bench::ProgramRun& run, W& w) {
    run.OnModal("frmSlashing", [](ui::Form& form) {
        auto& t = dynamic_cast<compute::tagging::frmSlashing&>(form);
        if (t.cmdActivate.Usable()) t.cmdActivate.UserClick();
        if (t.IsLoaded() && t.cmdExit.Usable()) t.cmdExit.UserClick();
    });
    if (!w.cmdSlashing.UserClick()) throw std::runtime_error("Slashing is off");
    run.Settle();
}
void ChoosePackage(bench::ProgramRun& run, frmMedComputationNew& w) {
    TagEveryLine(run, w);
    int entry = -1;
    for (std::size_t i = 0; i < w.Packages.size(); ++i)
        if (rt::Trim(w.Packages[i].id) == kNewRulesPackageID) entry = static_cast<int>(i);
    if (entry < 0 || !w.cmbPackage(0).UserSelect(entry))
        throw std::runtime_error(std::string("package ") + kNewRulesPackageID + " could not be chosen");
    run.Settle();
    if (!w.cmdSave.Enabled()) TagEveryLine(run, w);
}
// The older window: the charges tagged, then the intensive case type chosen, which computes the claim under
// the member type's older ceilings.
void ComputeUnderIntensive(bench::ProgramRun& run, frmMedComputation& w) {
    TagEveryLine(run, w);
    if (!w.optIntensive.UserClick()) throw std::runtime_error("the case type could not be chosen");
    run.Settle();
}
// The out-patient windows of the older schedule and the New rules: the charges tagged and the ordinary case
// type chosen; the older window opens its tagging only under a case type, so there the case type comes first.
template <class W> void ComputeVisitUnderOrdinary(bench::ProgramRun& run, W& w) {
    const bool caseTypeFirst = !w.cmdSlashing.Enabled();
    if (!caseTypeFirst) TagEveryLine(run, w);
    if (!w.optOrdinary.UserClick()) throw std::runtime_error("the case type could not be chosen");
    run.Settle();
    if (caseTypeFirst) TagEveryLine(run, w);
}

// A window whose computation is a gesture of its own (`compute`: the package, or the case type, with the
// tagging), then the save; t2 when the computation is done, t3 when the save is. Whether the claim was saved.
template <class W, class Compute>
bool ComputeThenSave(bench::ProgramRun& run, W& w, const std::string& idNum, Compute compute,
                     std::chrono::steady_clock::time_point& t2, std::chrono::steady_clock::time_point& t3) {
    if (w.IdNum() != idNum) throw std::runtime_error("the window opened on " + w.IdNum());
    compute(run, w);
    t2 = std::chrono::steady_clock::now();
    w.cmdSave_Click();
    run.Settle();
    t3 = std::chrono::steady_clock::now();
    return w.SavedEntry();
}

void ComputeAndSave(benchmark::State& state, long n, Desktop desktop, Claim claim, Drawing drawing,
                    bench::Backend backend) {
    Result& r = results[KeyOf(n, desktop, claim, drawing, backend)];
    r = Result();
    auto fail = [&](const std::string& why) {
        r.note = why;
        state.SkipWithError(why.c_str());
    };
    const bool olderOutPatient = claim == Claim::OlderOutPatient;
    const bool newOutPatient = claim == Claim::NewOutPatient;
    const bool outPatient = claim == Claim::OutPatient || olderOutPatient || newOutPatient;
    const bool newRules = claim == Claim::NewRules;
    const bool older = claim == Claim::Older;
    const std::string windowName = olderOutPatient ? "frmMedComputationOP"
                                   : newOutPatient ? "frmMedComputationOPNew"
                                   : outPatient    ? "frmMedComputationOPACR"
                                   : newRules      ? "frmMedComputationNew"
                                   : older         ? "frmMedComputation"
                                                   : "frmMedComputationACR";
    bool looped = false;
    try {
        DataSet& data = Data(n, backend);
        auto& waiting = olderOutPatient ? data.olderOutPatients
                        : newOutPatient ? data.newOutPatients
                        : outPatient    ? data.outPatients
                        : newRules      ? data.newRules
                        : older         ? data.older
                                        : data.admissions;
        auto& next = olderOutPatient ? data.nextOlderOutPatient
                     : newOutPatient ? data.nextNewOutPatient
                     : outPatient    ? data.nextOutPatient
                     : newRules      ? data.nextNewRules
                     : older         ? data.nextOlder
                                     : data.next;
        if (waiting.empty())
            throw std::runtime_error(std::string("no ") + NameOf(claim) + " claim to compute");
        bench::ProgramRun run(data.store, desktop);
        ui::KeepDrawn(shell::WindowCatalogue::Window(windowName), drawing == Drawing::Kept);
        auto& main = run.Main();
        run.SelectTab(main.ssTabMed, outPatient ? kOutPatientTab : kDischargeTab);
        if (!main.mnuAutomaticComputation.Enabled())
            throw std::runtime_error("Automatic Computation is not enabled for the signed-in clerk");

        double openMs = 0, rateMs = 0, saveMs = 0, closeMs = 0, totalMs = 0, firstOpenMs = -1;
        long claims = 0, saved = 0;
        using clock = std::chrono::steady_clock;
        // The statements the program sends, each with when it was sent (the save's are told apart below).
        std::vector<std::pair<clock::time_point, std::string>> sent;
        if (options.statements)
            run.connection().SetStatementObserver(
                [&sent](std::string_view sql) { sent.emplace_back(clock::now(), std::string(sql)); });
        struct Clear {
            bench::ProgramRun& run;
            ~Clear() { run.connection().SetStatementObserver(nullptr); }
        } clearObserver{run};
        clock::time_point t0, t1, t2, t3, t4;
        bool savedNow = false;
        // One claim computed and saved, from the main window's row to the main window again: "" when it
        // went as a clerk's does, else what went wrong.
        auto computeOne = [&]() -> std::string {
            sent.clear();
            const bench::Admission& a = waiting[next++ % waiting.size()];
            if (outPatient) {
                // The Out-Patient list's row of the visit, as a search for the patient leaves it.
                auto& list = main.flexMSHList(kOutPatientTab);
                list.Clear();
                list.Rows(2);
                list.TextMatrix(1, 1, a.idNum);
                run.ClickCell(list, 1, 1);
            } else {
                // The Discharge list's row of the patient: the confinement list below it, and the
                // admission's row clicked there.
                main.LoadSubReceivableList(a.hospNum);
                run.Settle();
                auto& sub = main.flexMSHSubList;
                int row = -1;
                for (int i = 1; i < sub.Rows(); ++i)
                    if (rt::Trim(sub.TextMatrix(i, 3)) == a.idNum) row = i;
                if (row < 0) return a.idNum + " is not among the confinements of " + a.hospNum;
                run.ClickCell(sub, row, 0);
            }
            const std::size_t said = run.Messages().size();

            bool shown = false;
            savedNow = false;
            std::string error;
            run.OnModal(windowName, [&](ui::Form& form) {
                shown = true;
                run.Settle();
                t1 = clock::now();
                try {
                    if (olderOutPatient) {
                        auto& w = dynamic_cast<frmMedComputationOP&>(form);
                        savedNow = ComputeThenSave(run, w, a.idNum,
                                                   ComputeVisitUnderOrdinary<frmMedComputationOP>, t2, t3);
                    } else if (newOutPatient) {
                        auto& w = dynamic_cast<frmMedComputationOPNew&>(form);
                        savedNow = ComputeThenSave(run, w, a.idNum,
                                                   ComputeVisitUnderOrdinary<frmMedComputationOPNew>, t2, t3);
                    } else if (outPatient) {
                        auto& w = dynamic_cast<frmMedComputationOPACR&>(form);
                        if (w.IdNum() != a.idNum)
                            throw std::runtime_error("the window opened on " + w.IdNum());
                        ChooseAndSave(w, kOutPatientCaseRateCode, kOutPatientCaseRateName,
                                      kOutPatientPackageID, 1800, "1,800.00");
                        run.Settle();
                        t2 = clock::now();
                        w.cmdSave_Click();
                        run.Settle();
                        t3 = clock::now();
                        savedNow = w.SavedEntry();
                    } else if (newRules) {
                        auto& w = dynamic_cast<frmMedComputationNew&>(form);
                        savedNow = ComputeThenSave(run, w, a.idNum, ChoosePackage, t2, t3);
                    } else if (older) {
                        auto& w = dynamic_cast<frmMedComputation&>(form);
                        savedNow = ComputeThenSave(run, w, a.idNum, ComputeUnderIntensive, t2, t3);
                    } else {
                        auto& w = dynamic_cast<frmMedComputationACR&>(form);
                        if (w.IdNum() != a.idNum)
                            throw std::runtime_error("the window opened on " + w.IdNum());
                        ChooseAndSave(w, kCaseRateCode, kCaseRateName, kPackageID, kCaseRatePF, "4,500.00");
                        run.Settle();
                        t2 = clock::now();
                        w.cmdSave_Click();
                        run.Settle();
                        t3 = clock::now();
                        savedNow = w.SavedEntry();
                    }
                } catch (const std::exception& e) {
                    error = e.what();
                    t2 = t3 = clock::now();
                }
                if (form.IsLoaded() && form.Visible()) form.Unload();
            });
            t0 = clock::now();
            main.mnuAutomaticComputation.UserClick();
            run.Settle();
            t4 = clock::now();

            if (!shown)
                return "the computation window did not open for " + a.idNum +
                       (run.Messages().size() > said ? ": " + run.Messages()[said] : std::string());
            if (!error.empty()) return a.idNum + ": " + error;
            // The generated doctors seldom take the case rate's whole fee: the window asks, and the first
            // button saves the computation as it is, as a clerk who has checked the fees answers.
            std::size_t told = said;
            while (told < run.Messages().size() &&
                   run.Messages()[told].rfind("MESSAGE: The doctors' shares of the ", 0) == 0)
                ++told;
            if (run.Messages().size() > told) return a.idNum + ": the window said: " + run.Messages()[told];
            return "";
        };
        // A clerk's workstation has saved claims before this one: the first save of a session (the
        // server's caches of the session and of its trigger code cold, the statements not prepared yet)
        // is made before the timed claims and reported apart.
        if (std::string why = computeOne(); !why.empty()) throw std::runtime_error(why);
        r.firstSaveMs = bench::Ms(t2, t3);
        firstOpenMs = bench::Ms(t0, t1);
        for (auto _ : state) {
            looped = true;
            if (std::string why = computeOne(); !why.empty()) {
                fail(why);
                break;
            }
            state.SetIterationTime(bench::Ms(t0, t4) / 1000);
            // The claim's statements by step: each from its sending to the next one's (or to its step's end).
            for (std::size_t i = 0; i < sent.size(); ++i) {
                const auto at = sent[i].first;
                if (at < t0 || at > t4) continue;
                const auto end = at < t1 ? t1 : at < t2 ? t2 : at <= t3 ? t3 : t4;
                const char* step = at < t1 ? "open  " : at < t2 ? "choose" : at <= t3 ? "save  " : "close ";
                const auto until = i + 1 < sent.size() && sent[i + 1].first <= end ? sent[i + 1].first : end;
                auto& st = r.statements[std::string(step) + "  " + StatementShape(sent[i].second)];
                st.ms += bench::Ms(sent[i].first, until);
                ++st.count;
            }
            ++claims;
            saved += savedNow;
            openMs += bench::Ms(t0, t1);
            rateMs += bench::Ms(t1, t2);
            saveMs += bench::Ms(t2, t3);
            closeMs += bench::Ms(t3, t4);
            totalMs += bench::Ms(t0, t4);
        }
        if (claims > 0) {
            const double c = static_cast<double>(claims);
            r.totalMs = totalMs / c;
            r.openMs = openMs / c;
            r.rateMs = rateMs / c;
            r.saveMs = saveMs / c;
            r.closeMs = closeMs / c;
            r.firstOpenMs = firstOpenMs;
            r.laterOpenMs = openMs / c;
            r.claims = claims;
            r.saved = saved;
            if (saved < claims && r.note.empty())
                r.note = std::to_string(claims - saved) + " of the claims were not saved";
            state.counters["open_ms"] = r.openMs;
            state.counters["first_open_ms"] = r.firstOpenMs;
            state.counters["later_open_ms"] = r.laterOpenMs;
            state.counters["caserate_ms"] = r.rateMs;
            state.counters["save_ms"] = r.saveMs;
            state.counters["first_save_ms"] = r.firstSaveMs;
            state.counters["close_ms"] = r.closeMs;
            state.counters["saved"] = static_cast<double>(saved);
            char goal[64];
            std::snprintf(goal, sizeof goal, "goal: < %g ms, flat over the data sets", kGoalMs);
            state.SetLabel(goal);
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
    std::printf("\nSummary: one claim computed and saved with the computation window shown (milliseconds)\n");
    std::printf("goal: under %g ms and flat from 1,000 to 300,000 admissions\n", kGoalMs);
    std::printf("%-11s %-8s %-8s %-7s %7s %8s %8s %8s %8s %8s %8s %8s %7s  %s\n", "claim", "desktop",
                "backend", "window", "N", "total", "open", "1st open", "later", "caserate", "save", "close",
                "claims", "against the goal");
    for (Claim k : kClaims)
        for (Desktop d : options.desktops)
            for (bench::Backend b : options.backends)
                for (Drawing w : {Drawing::Kept, Drawing::Fresh}) {
                    double first = -1;
                    for (long n : options.sizes) {
                        auto it = results.find(KeyOf(n, d, k, w, b));
                        if (it == results.end()) continue;
                        const Result& r = it->second;
                        if (r.totalMs < 0) {
                            std::printf("%-11s %-8s %-8s %-7s %7ld %8s %8s %8s %8s %8s %8s %8s %7s  %s\n",
                                        NameOf(k), bench::NameOf(d), bench::NameOf(b), NameOf(w), n, "-", "-",
                                        "-", "-", "-", "-", "-", "-", r.note.c_str());
                            continue;
                        }
                        if (first < 0) first = r.totalMs;
                        char against[96];
                        std::snprintf(against, sizeof against, "%s %g ms, %.2fx the smallest data set",
                                      r.totalMs < kGoalMs ? "within" : "OVER", kGoalMs, r.totalMs / first);
                        std::string text = against;
                        if (!r.note.empty()) text += "; " + r.note;
                        std::printf(
                            "%-11s %-8s %-8s %-7s %7ld %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %7ld  %s\n",
                            NameOf(k), bench::NameOf(d), bench::NameOf(b), NameOf(w), n, r.totalMs, r.openMs,
                            r.firstOpenMs, r.laterOpenMs, r.rateMs, r.saveMs, r.closeMs, r.claims,
                            text.c_str());
                    }
                }
    std::printf(
        "(total: from Automatic Computation to the main window again, mean per claim; open: until the "
        "window is loaded and shown, 1st open: the session's first opening (a claim computed and saved "
        "before the timed ones, as a workstation that has worked already), later: the timed ones; "
        "window: kept hidden between claims or drawn afresh at each opening; caserate: the case rate chosen, "
        "for New rules the package with the tagging before and after it, for the older schedule and the "
        "New rules' visits the tagging and the case type's computation (ordinary for a visit); close: "
        "closing it and the main "
        "window's list)\n");
    // The session's first save, apart from the timed ones.
    std::printf("\nThe session's first save (before the timed claims) beside the timed saves' mean (milliseconds)\n");
    std::printf("%-11s %-8s %-8s %-7s %7s %10s %10s\n", "claim", "desktop", "backend", "window", "N", "first",
                "timed");
    for (Claim k : kClaims)
        for (Desktop d : options.desktops)
            for (bench::Backend b : options.backends)
                for (Drawing w : {Drawing::Kept, Drawing::Fresh})
                    for (long n : options.sizes) {
                        auto it = results.find(KeyOf(n, d, k, w, b));
                        if (it == results.end() || it->second.totalMs < 0) continue;
                        std::printf("%-11s %-8s %-8s %-7s %7ld %10.2f %10.2f\n", NameOf(k), bench::NameOf(d),
                                    bench::NameOf(b), NameOf(w), n, it->second.firstSaveMs, it->second.saveMs);
                    }
    // Where a save's time goes, statement by statement.
    if (options.statements)
        for (const auto& [key, r] : results) {
            if (r.totalMs < 0 || r.statements.empty()) continue;
            const auto& [n, d, k, w, b] = key;
            std::printf("\nThe claim's statements by step: %s, %s, %s, %s, %ld admissions (ms per claim, from "
                        "each statement's sending to the next one's or its step's end; %ld claims)\n",
                        NameOf(static_cast<Claim>(k)), bench::NameOf(static_cast<Desktop>(d)),
                        bench::NameOf(static_cast<bench::Backend>(b)), NameOf(static_cast<Drawing>(w)), n,
                        r.claims);
            std::vector<std::pair<double, std::string>> rows;
            double sum = 0;
            for (const auto& [shape, st] : r.statements) {
                rows.emplace_back(st.ms / static_cast<double>(r.claims), shape);
                sum += st.ms;
            }
            std::sort(rows.rbegin(), rows.rend());
            for (const auto& [ms, shape] : rows)
                std::printf("%8.2f  %s\n", ms, shape.c_str());
            std::printf("%8.2f  (the statements together; the whole claim %.2f, its save %.2f)\n",
                        sum / static_cast<double>(r.claims), r.totalMs, r.saveMs);
        }
    // The whole computation and save of each claim on both backends.
    bool any = false;
    for (Claim k : kClaims)
        for (Desktop d : options.desktops)
            for (Drawing w : {Drawing::Kept, Drawing::Fresh})
                for (long n : options.sizes) {
                    auto e = results.find(KeyOf(n, d, k, w, bench::Backend::Embedded));
                    auto s = results.find(KeyOf(n, d, k, w, bench::Backend::Server));
                    if (e == results.end() || s == results.end()) continue;
                    if (!any) {
                        std::printf("\nCompute and save on both backends (total, milliseconds per claim)\n");
                        std::printf("%-11s %-8s %-7s %7s %10s %10s %8s\n", "claim", "desktop", "window", "N",
                                    "embedded", "server", "server/e");
                        any = true;
                    }
                    char em[16] = "-", sv[16] = "-", ratio[16] = "-";
                    if (e->second.totalMs >= 0) std::snprintf(em, sizeof em, "%.2f", e->second.totalMs);
                    if (s->second.totalMs >= 0) std::snprintf(sv, sizeof sv, "%.2f", s->second.totalMs);
                    if (e->second.totalMs > 0 && s->second.totalMs >= 0)
                        std::snprintf(ratio, sizeof ratio, "%.2f", s->second.totalMs / e->second.totalMs);
                    std::string why;
                    for (const Result* r : {&e->second, &s->second})
                        if (r->totalMs < 0)
                            why += std::string(why.empty() ? "  " : "; ") +
                                   (r == &s->second ? "server: " : "embedded: ") + r->note;
                    std::printf("%-11s %-8s %-7s %7ld %10s %10s %8s%s\n", NameOf(k), bench::NameOf(d),
                                NameOf(w), n, em, sv, ratio, why.c_str());
                }
}

std::vector<long> Numbers(const std::string& text) {
    std::vector<long> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (!rt::Trim(part).empty()) out.push_back(std::stol(part));
    return out;
}

void ReadOptions(int& argc, char** argv) {
    if (const char* v = std::getenv("MEDICARE_BENCH_SIZES"); v && *v) options.sizes = Numbers(v);
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--sizes=", 0) == 0) {
            options.sizes = Numbers(a.substr(8));
        } else if (a.rfind("--desktops=", 0) == 0) {
            options.desktops.clear();
            std::stringstream in(a.substr(11));
            std::string w;
            while (std::getline(in, w, ','))
                options.desktops.push_back(rt::LCase(rt::Trim(w)) == "qt" ? Desktop::Qt : Desktop::Headless);
        } else if (a.rfind("--backends=", 0) == 0) {
            options.backends = bench::BackendsNamed(a.substr(11));
        } else if (a == "--statements") {
            options.statements = true;
        } else if (a == "--smoke") {
            options.smoke = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    if (options.smoke) options.sizes = {1000};
}

} // namespace

int main(int argc, char** argv) {
    db::RegisterAllProcedures();
    ReadOptions(argc, argv);
    for (long n : options.sizes)
        for (Claim k : kClaims)
            for (Desktop d : options.desktops)
                for (bench::Backend backend : options.backends)
                    for (Drawing w : {Drawing::Kept, Drawing::Fresh}) {
                        // Headless nothing is drawn: the window's drawing makes no difference there.
                        if (d == Desktop::Headless && w == Drawing::Fresh) continue;
                        std::string name =
                            std::string(k == Claim::OutPatient        ? "ComputeAndSaveOutPatient/"
                                        : k == Claim::NewRules        ? "ComputeAndSaveNewRules/"
                                        : k == Claim::Older           ? "ComputeAndSaveOlder/"
                                        : k == Claim::OlderOutPatient ? "ComputeAndSaveOlderOutPatient/"
                                        : k == Claim::NewOutPatient   ? "ComputeAndSaveNewOutPatient/"
                                                                      : "ComputeAndSave/") +
                            bench::NameOf(d) + "/" + (d == Desktop::Qt ? std::string(NameOf(w)) + "/" : "") +
                            bench::NameOf(backend) + "/" + std::to_string(n);
                        auto* b = benchmark::RegisterBenchmark(name.c_str(),
                                                               [n, d, k, w, backend](benchmark::State& s) {
                                                                   ComputeAndSave(s, n, d, k, w, backend);
                                                               })
                                      ->UseManualTime()
                                      ->Unit(benchmark::kMillisecond);
                        if (options.smoke) b->Iterations(3);
                    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    PrintSummary();
    benchmark::Shutdown();
    return 0;
}
