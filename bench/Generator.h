#pragma once
// Fills a data folder with a hospital's worth of made-up admissions for the benchmarks: patients,
// admissions, claims, computed claims, charges and the doctors of each claim, and beside the admissions
// the same patients' out-patient visits ("B" numbers) with their bills. The data is the same on
// every run for the same number of admissions, so figures from two runs compare.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/db/Connection.h"

namespace bench {

// How many rows of each kind a data set holds.
struct DataCounts {
    long patients = 0;   // Patient_Data..tbMaster
    long admissions = 0; // Patient_Data..tbPatient
    long confined = 0;   // admissions not yet discharged (no DcrDate)
    long claims = 0;     // Medicare..tbMedPatient
    long computed = 0;   // Medicare..tbMedActual
    long charges = 0;    // Billing..tbBillDailyBill
    long doctors = 0;    // Medicare..tbMedDoctors
    long outPatients = 0;       // Patient_Data..tbOutPatient: one visit for every ten admissions
    long outPatientCharges = 0; // Billing..tbBillOPDailyOut
    long currentOutPatients = 0; // visits still open (no DcrDate)
    // The history (none without it).
    long computedLog = 0; // Medicare..tbMedComputedLog
    long audit = 0;       // Medicare..tbMedLogs
    long form1 = 0;       // Medicare..tbMedForm1
    long diagnoses = 0;   // Medicare..tbMedDiagnosis
    long payments = 0;    // Medicare..tbMedPayment
    long tagged = 0;      // claims tagged for transmittal

    bool operator==(const DataCounts&) const = default;
};

// The layout of the generated data: raised whenever Generate writes other rows, so that folders made by
// an earlier generator are made again rather than measured as they stand.
constexpr int kDataLayout = 4;

// What Generate writes for n admissions, without writing it.
DataCounts Expected(long admissions, bool history = true);

// The admission number (IDNum) of the i-th admission, i from 0.
std::string AdmissionId(long i);
// The registration number of the j-th out-patient visit, j from 0: "30000001B" on.
std::string OutPatientId(long j);

// Writes n admissions and everything that hangs from them in one transaction. Refuses (std::runtime_error,
// nothing written) a connection whose databases already hold admissions, and n < 1.
DataCounts Generate(db::Connection& conn, long admissions, bool history = true);

// The rows the connection's databases hold now.
DataCounts Count(db::Connection& conn);

// A generated data folder of n admissions, made when missing: a folder generated earlier for the same n
// is opened as it stands; one made for another n, or left half made, is removed and generated again.
// Only for folders this function owns (it removes what it finds there).
std::unique_ptr<db::Connection> OpenGenerated(const std::filesystem::path& folder, long admissions,
                                              bool history = true);

} // namespace bench
