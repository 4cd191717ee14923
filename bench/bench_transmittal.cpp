// Timing of the transmittal look-ups on large data sets: the claims ready for a transmittal over a
// period (the picker's list, every member type's claims of a year and of every year) and the
// untransmitted claims of a period (the transmitted-claims window), each statement as the program sends
// it, with the rows read to the end; the picker itself opened from the transmittal window and its period
// search over every year (the statement, the list's fill and its marks); the sign-in's check of the claims whose filing period is nearly over;
// the eClaims file of a 999-claim transmittal, built and held to the
// insurer's rules and written, on the largest data set; and the generation of a 999-claim transmittal from the
// transmittal window (the clerk's Generate on a work list of 999 claims), on the largest data set. At the end a
// summary gives each time beside its goal.
//
// The data folders are generated once under $MEDICARE_BENCH_DIR (default: <temp>/medicare-bench) and
// reused. $MEDICARE_BENCH_SIZES lists the numbers of admissions (default "1000,10000").
//
// --backends=embedded (embedded, server or both): on the server the same data is copied onto the
// benchmarks' database server (bench::GeneratedStore) and the same work runs there; the summary puts the
// two side by side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/Generator.h"
#include "bench/ProgramRun.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/SqlDialect.h"
#include "platform/runtime/DateTime.h"
#include "procs/Procedures.h"
#include "shell/frmMedicare.h"
#include "transmittal/EClaimsDocument.h"
#include "transmittal/frmForTransmittal.h"
#include "transmittal/frmTransmittalReport.h"

namespace {

std::vector<long> Sizes() {
    std::vector<long> sizes;
    const char* env = std::getenv("MEDICARE_BENCH_SIZES");
    std::stringstream in(env && *env ? env : "1000,10000");
    std::string item;
    while (std::getline(in, item, ','))
        if (long n = std::atol(item.c_str()); n > 0) sizes.push_back(n);
    return sizes;
}

std::vector<bench::Backend> backends{bench::Backend::Embedded};

// The open data sets, closed before the end of main (the server's databases go then).
std::map<std::pair<long, int>, std::unique_ptr<db::Connection>> open;

db::Connection& Data(long admissions, bench::Backend backend) {
    auto& c = open[{admissions, static_cast<int>(backend)}];
    if (!c) c = bench::GeneratedStore(admissions, backend).Open();
    return *c;
}

std::string NameOf(const std::string& what, bench::Backend backend, long admissions) {
    return what + "/" + bench::NameOf(backend) + "/" + std::to_string(admissions);
}

struct Lookup {
    const char* name;
    const char* sql;
};

// The generated claims carry their member type as a letter: "S" stands for a member type's code.
const Lookup kLookups[] = {
    {"ReadyByPeriod/Year", "Medicare..Medic_GetForTransmittalByPeriod 'S','01/01/2023','12/31/2023'"},
    {"ReadyByPeriod/All", "Medicare..Medic_GetForTransmittalByPeriod 'S','01/01/1900','12/31/2099'"},
    {"Untransmitted/Year", "Medicare..Medic_GetClaimsTransmitted '01/01/2023','12/31/2023','4','S'"},
};

// What a benchmark measured: each run's milliseconds, in order, and its rows (or problems, or claims). The
// first run reads what the earlier ones left in no cache (the engine's pages, the server's buffers); a
// workstation opens a look-up with them warm after its first time, so the goal is checked on the median of
// the later runs, with the first run beside it.
struct Figure {
    std::vector<double> runs;
    long count = 0;
    double Mean() const {
        double total = 0;
        for (double ms : runs)
            total += ms;
        return runs.empty() ? 0.0 : total / static_cast<double>(runs.size());
    }
    double First() const { return runs.empty() ? 0.0 : runs.front(); }
    // The median of the runs after the first (of the first alone when there is no other).
    double Warm() const {
        if (runs.size() < 2) return First();
        std::vector<double> later(runs.begin() + 1, runs.end());
        std::sort(later.begin(), later.end());
        const std::size_t n = later.size();
        return n % 2 ? later[n / 2] : (later[n / 2 - 1] + later[n / 2]) / 2;
    }
};
std::map<std::string, Figure> results;
std::map<std::string, std::string> failures;            // why a benchmark has no figure
bool eclaimsFileRefused = false;                         // the eClaims check found problems: no file timed

// Runs a benchmark's body; a failure (the server refusing a statement, say) is the benchmark's error and
// the summary's reason, not the end of the program.
// `body` sets `looped` when its loop over the state begins (the loop runs once only).
template <class Body> void Guarded(benchmark::State& state, const std::string& name, Body body) {
    bool looped = false;
    try {
        body(looped);
    } catch (const std::exception& e) {
        failures[name] = e.what();
        state.SkipWithError(e.what());
        if (!looped)
            for (auto _ : state) {
            }
    }
}

// Runs `sql` once per iteration of the state, reading every row, on manual time: each run's milliseconds and
// the rows read (also shown as the "rows" counter).
Figure TimeRows(benchmark::State& state, bool& looped, db::Connection& c, const std::string& sql) {
    Figure f;
    long rows = 0;
    for (auto _ : state) {
        looped = true;
        const auto start = std::chrono::steady_clock::now();
        auto rs = c.Open(sql);
        rows = 0;
        for (; !rs.IsEOF(); rs.MoveNext())
            ++rows;
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        f.runs.push_back(s * 1000);
    }
    state.counters["rows"] = static_cast<double>(rows);
    f.count = rows;
    return f;
}

void Run(benchmark::State& state, long admissions, const Lookup& l, bench::Backend backend) {
    Guarded(state, NameOf(l.name, backend, admissions), [&](bool& looped) {
        db::Connection& c = Data(admissions, backend);
        results[NameOf(l.name, backend, admissions)] = TimeRows(state, looped, c, l.sql);
    });
}

// The eClaims file of a transmittal of 999 computed claims, with what the insurer's file needs of them
// that the generator does not write (the hospital's eClaims settings, doctors, case rates, dispositions,
// diagnoses, addresses). The additions are made in a transaction that is rolled back, so the data folder
// stays as generated for every other benchmark. Their statements are those both backends take.
constexpr int kTransmittalClaims = 999;

void EClaimsFile(benchmark::State& state, long admissions, bench::Backend backend) {
    Guarded(state, NameOf("EClaimsFile/999", backend, admissions), [&](bool& looped) {
        db::Connection& c = Data(admissions, backend);
        auto& e = c.engine();
        db::Transaction tx(c);
        e.Exec(
            "INSERT INTO main.tbMedEClaims (AccreCode, UserName, UserPassword, HospitalEmail, DocumentURL) "
            "VALUES ('123456', ':BENCH-CERT', '', 'eclaims@bench.example', "
            "'https://files.bench.example/soa.enc')");
        // The accreditation number the file sends is the one Hospital Information holds.
        e.Exec("UPDATE main.tbMedHospital SET AccreditationNum = 'H13012345'");
        e.Exec("INSERT INTO main.tbMedHospital (AccreditationNum) SELECT 'H13012345' WHERE NOT EXISTS "
               "(SELECT 1 FROM main.tbMedHospital)");
        // The case rates of the claims' diagnoses, on both schedules (the claims were admitted over six
        // years): 1000.00 each, all of it the hospital's.
        for (const char* table : {"main.tbMedPackage_New", "main.tbmedpackage_New_2_14_2024"})
            e.Exec(
                std::string("WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 89) "
                            "INSERT INTO ") +
                table +
                " (PackageID, Code, Package, Amount, PF, MedRoomBoard, Type, Status, isACR, HCIPercentage, "
                "PFPercentage) SELECT CAST(200 + i AS TEXT), 'J' || CAST(i AS TEXT) || '.9', 'BENCH CASE "
                "RATE', "
                "1000, 0, 1000, 'M', 1, 1, 100, 0 FROM n");
        e.Exec("CREATE TEMP TABLE bench_claims AS SELECT P.IDNum FROM main.tbMedPatient P "
               "JOIN main.tbMedActual X ON X.IDNum = P.IDNum WHERE P.DcrDate IS NOT NULL ORDER BY P.IDNum "
               "LIMIT " +
               std::to_string(kTransmittalClaims));
        e.Exec("UPDATE main.tbMedPatient SET TransmittalNum = 'T-BENCH', TransDate = '2024-06-14 00:00:00', "
               "MemberType = '1', TrackingNumber = '', Relationship = '', Sex = 'M', Street = '1 RIZAL ST.', "
               "Barangay = 'POBLACION', Province = 'BENCH', ZipCode = '4000', AdmDiagnosis = 'PNEUMONIA', "
               "LastName = (SELECT LastName FROM patient_data.tbMaster T WHERE T.HospNum = "
               "tbMedPatient.HospNum), "
               "FirstName = (SELECT FirstName FROM patient_data.tbMaster T WHERE T.HospNum = "
               "tbMedPatient.HospNum), "
               "MiddleName = (SELECT MiddleName FROM patient_data.tbMaster T WHERE T.HospNum = "
               "tbMedPatient.HospNum) "
               "WHERE IDNum IN (SELECT IDNum FROM bench_claims)");
        e.Exec("INSERT INTO main.tbMedType (Code, Name) VALUES (1, 'SSS') ON CONFLICT (Code) DO NOTHING");
        // Computed under that case rate: the hospital's benefit is the case rate; the doctors' fees are the
        // patient's to pay (their benefit none), so the benefits add up to the case rate.
        e.Exec("UPDATE main.tbMedActual SET FirstICDRVS = (SELECT FirstICDRVS FROM main.tbMedPatient P "
               "WHERE P.IDNum = tbMedActual.IDNum), FirstICDRVSAmount = 1000, SecondICDRVS = '1', "
               "FirstMultiplier = 1, "
               "MedRoomBoard = 1000, MedDrug = 0, MedOthers = 0, MedOR = 0 "
               "WHERE IDNum IN (SELECT IDNum FROM bench_claims)");
        e.Exec("UPDATE main.tbMedDoctors SET MedicarePF = 0, PatientPF = ActualPF "
               "WHERE IDNum IN (SELECT IDNum FROM bench_claims)");
        // The operations the generator records by RVS code alone get their day and side.
        e.Exec("UPDATE main.tbMedDiagnosis SET RelatedOperation = 'CHOLECYSTECTOMY', Laterality = 'N', "
               "DateOfOperation = (SELECT " +
               e.dialect().DateText("P.AdmDate") +
               " FROM main.tbMedPatient P WHERE P.IDNum = tbMedDiagnosis.IDNum) "
               "WHERE IDNum IN (SELECT IDNum FROM bench_claims) AND trim(coalesce(RVSCode, '')) <> ''");
        e.Exec("INSERT INTO main.tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, DateOfOperation, "
               "Laterality, "
               "Diagnosis, ICDCode) SELECT IDNum, '1', '', '', '', '', 'PNEUMONIA', "
               "(SELECT FirstICDRVS FROM main.tbMedPatient P WHERE P.IDNum = B.IDNum) FROM bench_claims B");
        e.Exec("INSERT INTO main.tbMedConfinementInfo (idnum, isPatientReferred, PatientDisposition, "
               "AccomodationType) "
               "SELECT IDNum, 0, 'R', 'N' FROM bench_claims");
        e.Exec("UPDATE patient_data.tbPatient SET DoctorID = 'D0001' WHERE IDNum IN (SELECT IDNum FROM "
               "bench_claims)");

        const auto folder = bench::BenchFolder() / "eclaims";
        std::filesystem::create_directories(folder);
        Figure f;
        std::size_t problems = 0;
        for (auto _ : state) {
            looped = true;
            const auto start = std::chrono::steady_clock::now();
            auto doc = transmittal::BuildClaimsXML(c, {"T-BENCH", "06/14/2024", "T"},
                                                   "https://files.bench.example/soa.enc");
            problems = doc.problems.size();
            if (doc.Clean()) doc.xml->Save(folder / ("XML123456240614T-BENCH.xml"));
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.SetIterationTime(s);
            f.runs.push_back(s * 1000);
            state.counters["claims"] = doc.claims;
        }
        state.counters["problems"] = static_cast<double>(problems);
        if (problems) {
            // What kept the file from being written, for whoever reads the figures: the time is not that of
            // writing the file, so the run fails.
            auto doc = transmittal::BuildClaimsXML(c, {"T-BENCH", "06/14/2024", "T"},
                                                   "https://files.bench.example/soa.enc");
            for (std::size_t i = 0; i < doc.problems.size() && i < 8; ++i)
                std::fprintf(stderr, "  problem: %s\n",
                             transmittal::EClaimsProblemLine(doc.problems[i]).c_str());
            eclaimsFileRefused = true;
            state.SkipWithError("the check refused the benchmark's transmittal: no file was written");
        }
        f.count = static_cast<long>(problems);
        results[NameOf("EClaimsFile/999", backend, admissions)] = f;
        e.Exec("DROP TABLE bench_claims");
    });
}

// The generation of a 999-claim transmittal as the clerk does it: the transmittal window opened from the main
// window on the fee-for-service work list of the first member type, holding 999 computed claims, and its
// Generate pressed (the numbering question answered Yes, the letter closed at once). Timed: the press, to the
// window's list shown again. Each run puts the same claims back on the work list first, in the program's own
// copy of the data set.
const rt::DateTime kGenerateDay = rt::DateTime::FromParts(2024, 6, 14);

void Generate(benchmark::State& state, long admissions, bench::Backend backend) {
    const std::string name = NameOf("Generate/999", backend, admissions);
    Guarded(state, name, [&](bool& looped) {
        bench::ProgramRun run(bench::RunStore(admissions, backend), bench::Desktop::Headless);
        db::Connection& c = run.connection();
        auto& e = c.engine();
        e.Exec("CREATE TEMP TABLE bench_generate AS SELECT P.IDNum FROM main.tbMedPatient P "
               "JOIN main.tbMedActual X ON X.IDNum = P.IDNum WHERE P.DcrDate IS NOT NULL ORDER BY P.IDNum LIMIT " +
               std::to_string(kTransmittalClaims));
        // A small data set has fewer computed claims: its transmittal takes them all.
        auto count = e.Query("SELECT count(*) FROM bench_generate", {});
        const long claims = count.IsEOF() ? 0 : static_cast<long>(count.Fields(0).ToDouble());
        Figure f;
        long numbered = 0;
        for (auto _ : state) {
            looped = true;
            // Back on the work list, on no transmittal (claims that waited before work lists had a clerk).
            e.Exec("UPDATE main.tbMedPatient SET TransmittalNum = NULL, TransDate = NULL, TagTransmittal = 0, "
                   "IndexNumber = NULL WHERE IDNum IN (SELECT IDNum FROM bench_generate)");
            // The work list holds these claims alone (the demo's waiting claims leave it).
            e.Exec("DELETE FROM main.Medic_DumpTransmittal");
            e.Exec("INSERT INTO main.Medic_DumpTransmittal (IDNum, PatientName, MemberName, PackageID, "
                   "TrackingNumber, isRefiled, MemberType, UserID) SELECT IDNum, 'BENCH', '', '1', '', '0', '1', '' "
                   "FROM bench_generate");
            const std::size_t told = run.Messages().size();
            double ms = -1;
            long listed = 0;
            run.OnModal("frmTransmittalReport", [&](ui::Form& form) {
                auto& w = dynamic_cast<transmittal::frmTransmittalReport&>(form);
                w.dpTransDate.Value(kGenerateDay);
                w.cmbType.ListIndex(0);
                w.optTransType(1).Value(true);
                for (int r = 1; r < w.flexMSHEntry.Rows(); ++r)
                    if (!w.flexMSHEntry.TextMatrix(r, 1).empty()) ++listed;
                const auto start = std::chrono::steady_clock::now();
                w.cmdGenerate.UserClick();
                ms = bench::Ms(start, std::chrono::steady_clock::now());
                w.Unload();
            });
            if (!run.Main().mnuTransmittalReport.UserClick() || ms < 0)
                throw std::runtime_error("the transmittal window was not opened");
            if (listed != claims)
                throw std::runtime_error("the work list showed " + std::to_string(listed) + " claims, not " +
                                         std::to_string(claims));
            for (std::size_t i = told; i < run.Messages().size(); ++i)
                if (run.Messages()[i].find("ERROR") != std::string::npos)
                    throw std::runtime_error("the generation was refused: " + run.Messages()[i]);
            auto rs = e.Query("SELECT count(*) FROM main.tbMedPatient WHERE IDNum IN (SELECT IDNum FROM "
                              "bench_generate) AND coalesce(TransmittalNum, '') <> '' AND TagTransmittal = 1",
                              {});
            numbered = rs.IsEOF() ? 0 : static_cast<long>(rs.Fields(0).ToDouble());
            if (numbered != claims)
                throw std::runtime_error("only " + std::to_string(numbered) + " claims were numbered");
            state.SetIterationTime(ms / 1000);
            f.runs.push_back(ms);
        }
        state.counters["claims"] = static_cast<double>(numbered);
        f.count = numbered;
        results[name] = f;
    });
}

// The picker of claims ready for a transmittal as the clerk opens it: the transmittal window opened from the main
// window on its first member type, with 999 claims on its work list already (the claims of one generated
// member type moved to that type, in the program's own copy of the data set), the picker opened from its
// button (its list of every untransmitted claim of the type, the 999 marked), and then its period search over
// every year ("Dcr. Date" from 01/01/1900). Timed apart: the opening (the button's press to the picker shown,
// its list filled, formatted and marked) and the search (the press of its button to the list shown again).
void Picker(benchmark::State& state, long admissions, bench::Backend backend) {
    const std::string opening = NameOf("Picker/Open", backend, admissions),
                      period = NameOf("Picker/EveryYear", backend, admissions);
    Guarded(state, period, [&](bool& looped) {
        bench::ProgramRun run(bench::RunStore(admissions, backend), bench::Desktop::Headless);
        auto& e = run.connection().engine();
        // The window's first member type is code 1; the generated claims carry their type as a letter.
        e.Exec("UPDATE main.tbMedPatient SET MemberType = '1' WHERE MemberType = 'S'");
        e.Exec("CREATE TEMP TABLE bench_picked AS SELECT P.IDNum FROM main.tbMedPatient P JOIN main.tbMedActual X ON "
               "X.IDNum = P.IDNum WHERE P.MemberType = '1' AND P.DcrDate IS NOT NULL AND P.TransDate IS NULL AND "
               "coalesce(P.TagTransmittal, 0) = 0 ORDER BY P.IDNum LIMIT " + std::to_string(kTransmittalClaims));
        e.Exec("DELETE FROM main.Medic_DumpTransmittal");
        e.Exec("INSERT INTO main.Medic_DumpTransmittal (IDNum, PatientName, MemberName, PackageID, TrackingNumber, "
               "isRefiled, MemberType, UserID) SELECT IDNum, 'BENCH', '', '1', '', '0', '1', '' FROM bench_picked");
        // A small data set has fewer: its work list holds them all.
        auto picked = e.Query("SELECT count(*) FROM bench_picked", {});
        const long claims = picked.IsEOF() ? 0 : static_cast<long>(picked.Fields(0).ToDouble());
        Figure opened, searched;
        long openRows = 0, searchRows = 0, marked = 0, onList = 0;
        for (auto _ : state) {
            looped = true;
            double openMs = -1, searchMs = -1;
            run.OnModal("frmTransmittalReport", [&](ui::Form& form) {
                auto& w = dynamic_cast<transmittal::frmTransmittalReport&>(form);
                w.cmbType.ListIndex(0);
                w.optTransType(1).Value(true);
                onList = 0;
                for (int r = 1; r < w.flexMSHEntry.Rows(); ++r)
                    if (!w.flexMSHEntry.TextMatrix(r, 1).empty()) ++onList;
                w.cmdForTransmittal.Enabled(true);
                std::chrono::steady_clock::time_point start;
                run.OnModal("frmForTransmittal", [&](ui::Form& shown) {
                    openMs = bench::Ms(start, std::chrono::steady_clock::now());
                    auto& p = dynamic_cast<transmittal::frmForTransmittal&>(shown);
                    const ui::ListGrid& g = p.grdForTransmittal;
                    auto count = [&](long& rows) {
                        rows = 0;
                        marked = 0;
                        for (int r = 1; r < g.Rows(); ++r)
                            if (!g.TextMatrix(r, 1).empty()) {
                                ++rows;
                                if (g.TextMatrix(r, 5) == "2") ++marked;
                            }
                    };
                    count(openRows);
                    p.cmbSearch.ListIndex(2);
                    p.dtpStartDate.Value(rt::DateTime::FromParts(1900, 1, 1));
                    const auto pressed = std::chrono::steady_clock::now();
                    p.cmdSearchNew_Click();
                    searchMs = bench::Ms(pressed, std::chrono::steady_clock::now());
                    count(searchRows);
                    p.Unload();
                });
                start = std::chrono::steady_clock::now();
                w.cmdForTransmittal_Click();
                w.Unload();
            });
            if (!run.Main().mnuTransmittalReport.UserClick() || openMs < 0 || searchMs < 0)
                throw std::runtime_error("the transmittal window or its picker was not opened");
            if (onList != claims || marked != onList)
                throw std::runtime_error("the work list showed " + std::to_string(onList) + " claims, the picker marked " +
                                         std::to_string(marked));
            state.SetIterationTime(searchMs / 1000);
            opened.runs.push_back(openMs);
            searched.runs.push_back(searchMs);
        }
        state.counters["rows"] = static_cast<double>(searchRows);
        opened.count = openRows;
        searched.count = searchRows;
        results[opening] = opened;
        results[period] = searched;
    });
}

// The sign-in's check of the claims whose filing period is nearly over (the 45th to the 60th day after the
// discharge, not yet transmitted). The generated history ends before today, so as many claims as a hospital
// of this size discharges in those fifteen days are moved into them, in a transaction that is rolled back.
constexpr double kNearlyElapsedGoalMs = 20;

void NearlyElapsed(benchmark::State& state, long admissions, bench::Backend backend) {
    const std::string name = NameOf("NearlyElapsed", backend, admissions);
    Guarded(state, name, [&](bool& looped) {
        db::Connection& c = Data(admissions, backend);
        auto& e = c.engine();
        db::Transaction tx(c);
        // Six years of admissions: a fifteen-day span holds about one in 146 of them.
        const long perDay = std::max(1L, admissions / 146 / 15);
        const rt::DateTime today = rt::DateTime::Now().DatePart();
        e.Exec("CREATE TEMP TABLE bench_elapsed AS SELECT IDNum FROM main.tbMedPatient WHERE DcrDate IS NOT NULL "
               "ORDER BY IDNum DESC LIMIT " + std::to_string(perDay * 15));
        for (int day = 0; day < 15; ++day)
            e.Exec("UPDATE main.tbMedPatient SET DcrDate = ?1, TransDate = NULL, PaymentDenied = 0 WHERE IDNum IN "
                   "(SELECT IDNum FROM bench_elapsed ORDER BY IDNum LIMIT " + std::to_string(perDay) + " OFFSET " +
                       std::to_string(day * perDay) + ")",
                   {rt::Value(rt::DateTime::FromMilliseconds(today.AddDays(-(45 + day)).Milliseconds() + 10 * 3600000LL))});
        results[name] = TimeRows(state, looped, c, "Medicare..Medic_CheckNearlyElapsedClaims");
        e.Exec("DROP TABLE bench_elapsed");
    });
}

} // namespace

int main(int argc, char** argv) {
    db::RegisterAllProcedures();
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--backends=", 0) == 0)
            backends = bench::BackendsNamed(a.substr(11));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    for (long n : Sizes())
        for (bench::Backend b : backends)
            for (const Lookup& l : kLookups) {
                const std::string name = NameOf(l.name, b, n);
                benchmark::RegisterBenchmark(name.c_str(),
                                             [n, &l, b](benchmark::State& s) { Run(s, n, l, b); })
                    ->Iterations(5) // the first, then four with what it left in the caches
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
    // The picker as the clerk opens it: on the largest data set asked for, as the transmittal's other work.
    if (const auto sizes = Sizes(); !sizes.empty()) {
        const long largest = *std::max_element(sizes.begin(), sizes.end());
        for (bench::Backend b : backends) {
            const std::string name = NameOf("Picker/EveryYear", b, largest);
            benchmark::RegisterBenchmark(name.c_str(), [largest, b](benchmark::State& s) { Picker(s, largest, b); })
                ->Iterations(5)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    // The nearly-elapsed check: on every size, as the look-ups (the 100,000-admission hospital in the goal).
    for (long n : Sizes())
        for (bench::Backend b : backends) {
            const std::string name = NameOf("NearlyElapsed", b, n);
            benchmark::RegisterBenchmark(name.c_str(), [n, b](benchmark::State& s) { NearlyElapsed(s, n, b); })
                ->Iterations(5)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    // The eClaims file: on the largest data set asked for (the 100,000-admission hospital in the goal).
    if (const auto sizes = Sizes(); !sizes.empty()) {
        const long largest = *std::max_element(sizes.begin(), sizes.end());
        for (bench::Backend b : backends) {
            const std::string name = NameOf("EClaimsFile/999", b, largest);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [largest, b](benchmark::State& s) { EClaimsFile(s, largest, b); })
                ->Iterations(4)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
        // The generation of a 999-claim transmittal, likewise.
        for (bench::Backend b : backends) {
            const std::string name = NameOf("Generate/999", b, largest);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [largest, b](benchmark::State& s) { Generate(s, largest, b); })
                ->Iterations(4)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Goals: the picker opens within half a second, whatever the hospital's size; the eClaims file of 999
    // claims is written within a second (its column: the problems found, 0 when the file was written), and a
    // 999-claim transmittal generated within a second (its column: the claims numbered); the sign-in's
    // nearly-elapsed check takes under 20 ms.
    auto goalOf = [](const std::string& name) {
        if (name.rfind("EClaimsFile", 0) == 0 || name.rfind("Generate", 0) == 0) return 1000.0;
        if (name.rfind("NearlyElapsed", 0) == 0) return kNearlyElapsedGoalMs;
        return 500.0;
    };
    // The goal is checked on the warm figure (the median of the runs after the first); the first run is
    // marked too when it alone is over.
    std::printf("\nSummary (ms: the median of the runs after the first, the first run, the mean; rows, problems "
                "or claims; goal)\n  %-40s %9s %9s %9s %8s %8s\n", "", "warm", "first", "mean", "count", "goal");
    for (const auto& [name, f] : results) {
        const double goal = goalOf(name);
        std::printf("  %-40s %9.2f %9.2f %9.2f %8ld %8.0f%s\n", name.c_str(), f.Warm(), f.First(), f.Mean(), f.count,
                    goal, f.Warm() > goal ? "  over" : f.First() > goal ? "  first run over" : "");
    }
    // Each measure on both backends.
    bool any = false;
    for (long n : Sizes())
        for (const std::string what :
             {"ReadyByPeriod/Year", "ReadyByPeriod/All", "Untransmitted/Year", "Picker/Open", "Picker/EveryYear",
              "NearlyElapsed", "EClaimsFile/999", "Generate/999"}) {
            const std::string embedded = NameOf(what, bench::Backend::Embedded, n),
                              server = NameOf(what, bench::Backend::Server, n);
            const bool ran = results.count(embedded) || failures.count(embedded);
            if (!ran || !(results.count(server) || failures.count(server))) continue;
            if (!any) {
                std::printf("\nOn both backends (ms: warm, the first run in brackets)\n  %-28s %7s %19s %19s %8s %8s\n",
                            "measure", "N", "embedded", "server", "server/e", "goal");
                any = true;
            }
            auto figure = [&](const std::string& name) -> std::string {
                if (failures.count(name) || !results.count(name)) return "-";
                char text[48];
                std::snprintf(text, sizeof text, "%.2f (%.2f)", results[name].Warm(), results[name].First());
                return text;
            };
            std::string ratio = "-";
            if (figure(embedded) != "-" && figure(server) != "-" && results[embedded].Warm() > 0) {
                char text[32];
                std::snprintf(text, sizeof text, "%.2f", results[server].Warm() / results[embedded].Warm());
                ratio = text;
            }
            std::string why;
            for (const auto& name : {embedded, server})
                if (failures.count(name))
                    why += std::string(why.empty() ? "  " : "; ") +
                           (name == server ? "server: " : "embedded: ") + failures[name].substr(0, 160);
            std::printf("  %-28s %7ld %19s %19s %8s %8.0f%s\n", what.c_str(), n, figure(embedded).c_str(),
                        figure(server).c_str(), ratio.c_str(), goalOf(what), why.c_str());
        }
    benchmark::Shutdown();
    open.clear();
    if (eclaimsFileRefused) {
        std::fprintf(stderr, "The eClaims file of the benchmark's transmittal was refused by the check.\n");
        return 1;
    }
    return 0;
}
