// Timing of the transmittal look-ups on large data sets: the claims ready for a transmittal over a
// period (the picker's list, every member type's claims of a year and of every year) and the
// untransmitted claims of a period (the transmitted-claims window), each statement as the program sends
// it, with the rows read to the end; and the eClaims file of a 999-claim transmittal, built and held to the
// insurer's rules and written, on the largest data set. At the end a summary gives each time beside its goal.
//
// The data folders are generated once under $MEDICARE_BENCH_DIR (default: <temp>/medicare-bench) and
// reused. $MEDICARE_BENCH_SIZES lists the numbers of admissions (default "1000,10000").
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
#include <vector>

#include "bench/Generator.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "procs/Procedures.h"
#include "transmittal/EClaimsDocument.h"

namespace {

std::filesystem::path BenchFolder() {
    if (const char* dir = std::getenv("MEDICARE_BENCH_DIR"); dir && *dir) return dir;
    return std::filesystem::temp_directory_path() / "medicare-bench";
}

std::vector<long> Sizes() {
    std::vector<long> sizes;
    const char* env = std::getenv("MEDICARE_BENCH_SIZES");
    std::stringstream in(env && *env ? env : "1000,10000");
    std::string item;
    while (std::getline(in, item, ','))
        if (long n = std::atol(item.c_str()); n > 0) sizes.push_back(n);
    return sizes;
}

db::Connection& Data(long admissions) {
    static std::map<long, std::unique_ptr<db::Connection>> open;
    auto& c = open[admissions];
    if (!c) c = bench::OpenGenerated(BenchFolder() / ("n" + std::to_string(admissions)), admissions);
    return *c;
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

std::map<std::string, std::pair<double, long>> results; // ms per run, rows
bool eclaimsFileRefused = false;                         // the eClaims check found problems: no file timed

void Run(benchmark::State& state, long admissions, const Lookup& l) {
    db::Connection& c = Data(admissions);
    double total = 0;
    long rows = 0;
    int n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto rs = c.Open(l.sql);
        rows = 0;
        for (; !rs.IsEOF(); rs.MoveNext())
            ++rows;
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        total += s * 1000;
        ++n;
    }
    state.counters["rows"] = static_cast<double>(rows);
    results[std::string(l.name) + "/" + std::to_string(admissions)] = {total / n, rows};
}

// The eClaims file of a transmittal of 999 computed claims, with what the insurer's file needs of them
// that the generator does not write (the hospital's eClaims settings, doctors, case rates, dispositions,
// diagnoses, addresses). The additions are made in a transaction that is rolled back, so the data folder
// stays as generated for every other benchmark.
constexpr int kTransmittalClaims = 999;

void EClaimsFile(benchmark::State& state, long admissions) {
    db::Connection& c = Data(admissions);
    auto& e = c.engine();
    db::Transaction tx(c);
    e.Exec("INSERT INTO main.tbMedEClaims (AccreCode, UserName, UserPassword, HospitalEmail, DocumentURL) "
           "VALUES ('123456', ':BENCH-CERT', '', 'eclaims@bench.example', 'https://files.bench.example/soa.enc')");
    // The case rates of the claims' diagnoses, on both schedules (the claims were admitted over six years):
    // 1000.00 each, all of it the hospital's.
    for (const char* table : {"main.tbMedPackage_New", "main.tbmedpackage_New_2_14_2024"})
        e.Exec(std::string("WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 89) "
                           "INSERT INTO ") +
               table +
               " (PackageID, Code, Package, Amount, PF, MedRoomBoard, Type, Status, isACR, HCIPercentage, "
               "PFPercentage) SELECT printf('%d', 200 + i), printf('J%d.9', i), 'BENCH CASE RATE', 1000, 0, 1000, "
               "'M', 1, 1, 100, 0 FROM n");
    e.Exec("CREATE TEMP TABLE bench_claims AS SELECT P.IDNum FROM main.tbMedPatient P "
           "JOIN main.tbMedActual X ON X.IDNum = P.IDNum WHERE P.DcrDate IS NOT NULL ORDER BY P.IDNum LIMIT " +
           std::to_string(kTransmittalClaims));
    e.Exec("UPDATE main.tbMedPatient SET TransmittalNum = 'T-BENCH', TransDate = '2024-06-14 00:00:00', "
           "MemberType = '1', TrackingNumber = '', Relationship = '', Sex = 'M', Street = '1 RIZAL ST.', "
           "Barangay = 'POBLACION', Province = 'BENCH', ZipCode = '4000', AdmDiagnosis = 'PNEUMONIA', "
           "LastName = (SELECT LastName FROM patient_data.tbMaster T WHERE T.HospNum = tbMedPatient.HospNum), "
           "FirstName = (SELECT FirstName FROM patient_data.tbMaster T WHERE T.HospNum = tbMedPatient.HospNum), "
           "MiddleName = (SELECT MiddleName FROM patient_data.tbMaster T WHERE T.HospNum = tbMedPatient.HospNum) "
           "WHERE IDNum IN (SELECT IDNum FROM bench_claims)");
    e.Exec("INSERT OR IGNORE INTO main.tbMedType (Code, Name) VALUES (1, 'SSS')");
    // Computed under that case rate: the hospital's benefit is the case rate; the doctors' fees are the
    // patient's to pay (their benefit none), so the benefits add up to the case rate.
    e.Exec("UPDATE main.tbMedActual SET FirstICDRVS = (SELECT FirstICDRVS FROM main.tbMedPatient P "
           "WHERE P.IDNum = tbMedActual.IDNum), FirstICDRVSAmount = 1000, SecondICDRVS = '1', FirstMultiplier = 1, "
           "MedRoomBoard = 1000, MedDrug = 0, MedOthers = 0, MedOR = 0 "
           "WHERE IDNum IN (SELECT IDNum FROM bench_claims)");
    e.Exec("UPDATE main.tbMedDoctors SET MedicarePF = 0, PatientPF = ActualPF "
           "WHERE IDNum IN (SELECT IDNum FROM bench_claims)");
    // The operations the generator records by RVS code alone get their day and side.
    e.Exec("UPDATE main.tbMedDiagnosis SET RelatedOperation = 'CHOLECYSTECTOMY', Laterality = 'N', "
           "DateOfOperation = (SELECT AdmDate FROM main.tbMedPatient P WHERE P.IDNum = tbMedDiagnosis.IDNum) "
           "WHERE IDNum IN (SELECT IDNum FROM bench_claims) AND trim(ifnull(RVSCode, '')) <> ''");
    e.Exec("INSERT INTO main.tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality, "
           "Diagnosis, ICDCode) SELECT IDNum, '1', '', '', '', '', 'PNEUMONIA', "
           "(SELECT FirstICDRVS FROM main.tbMedPatient P WHERE P.IDNum = B.IDNum) FROM bench_claims B");
    e.Exec("INSERT INTO main.tbMedConfinementInfo (idnum, isPatientReferred, PatientDisposition, AccomodationType) "
           "SELECT IDNum, 0, 'R', 'N' FROM bench_claims");
    e.Exec("UPDATE patient_data.tbPatient SET DoctorID = 'D0001' WHERE IDNum IN (SELECT IDNum FROM bench_claims)");

    const auto folder = BenchFolder() / "eclaims";
    std::filesystem::create_directories(folder);
    double total = 0;
    int n = 0;
    std::size_t problems = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto doc = transmittal::BuildClaimsXML(c, {"T-BENCH", "06/14/2024", "T"}, "https://files.bench.example/soa.enc");
        problems = doc.problems.size();
        if (doc.Clean()) doc.xml->Save(folder / ("XML123456240614T-BENCH.xml"));
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        total += s * 1000;
        ++n;
        state.counters["claims"] = doc.claims;
    }
    state.counters["problems"] = static_cast<double>(problems);
    if (problems) {
        // What kept the file from being written, for whoever reads the figures: the time is not that of
        // writing the file, so the run fails.
        auto doc = transmittal::BuildClaimsXML(c, {"T-BENCH", "06/14/2024", "T"}, "https://files.bench.example/soa.enc");
        for (std::size_t i = 0; i < doc.problems.size() && i < 8; ++i)
            std::fprintf(stderr, "  problem: %s\n", transmittal::EClaimsProblemLine(doc.problems[i]).c_str());
        eclaimsFileRefused = true;
        state.SkipWithError("the check refused the benchmark's transmittal: no file was written");
    }
    results["EClaimsFile/999/" + std::to_string(admissions)] = {total / n, static_cast<long>(problems)};
    e.Exec("DROP TABLE temp.bench_claims");
}

} // namespace

int main(int argc, char** argv) {
    db::RegisterAllProcedures();
    for (long n : Sizes())
        for (const Lookup& l : kLookups) {
            const std::string name = std::string(l.name) + "/" + std::to_string(n);
            benchmark::RegisterBenchmark(name.c_str(), [n, &l](benchmark::State& s) { Run(s, n, l); })
                ->Iterations(3)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    // The eClaims file: on the largest data set asked for (the 100,000-admission hospital in the goal).
    if (const auto sizes = Sizes(); !sizes.empty()) {
        const long largest = *std::max_element(sizes.begin(), sizes.end());
        const std::string name = "EClaimsFile/999/" + std::to_string(largest);
        benchmark::RegisterBenchmark(name.c_str(), [largest](benchmark::State& s) { EClaimsFile(s, largest); })
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Goals: the picker opens within half a second, whatever the hospital's size; the eClaims file of 999
    // claims is written within a second (its column: the problems found, 0 when the file was written).
    std::printf("\nSummary (ms per run, rows or problems; goals 500 ms, eClaims file 1000 ms)\n");
    for (const auto& [name, r] : results) {
        const double goal = name.rfind("EClaimsFile", 0) == 0 ? 1000 : 500;
        std::printf("  %-32s %9.2f %8ld%s\n", name.c_str(), r.first, r.second, r.first > goal ? "  over" : "");
    }
    benchmark::Shutdown();
    if (eclaimsFileRefused) {
        std::fprintf(stderr, "The eClaims file of the benchmark's transmittal was refused by the check.\n");
        return 1;
    }
    return 0;
}
