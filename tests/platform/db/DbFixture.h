#pragma once
// A small schema of our own for the database layer's tests, independent of the program's schema files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Schema.h"

namespace dbtest {

inline std::vector<db::SchemaSource> SmallSchema() {
    return {
        {"Medicare", R"(-- The test hospital.
-- step 1
CREATE TABLE IF NOT EXISTS tbPeople (
    Name TEXT COLLATE SQLSRV PRIMARY KEY,
    Born DATETIME,
    Active BIT,
    Balance MONEY,
    Visits INTEGER,
    Score FLOAT
);
CREATE TABLE IF NOT EXISTS tbMedHospital (
    HospitalCode TEXT COLLATE SQLSRV, PCF MONEY,
    isAllowCashMeds BIT, isAllowOperationDate BIT, isAllowUpdateSlashingCharges BIT, isAllowDistributeSlashing BIT,
    isAllowPrintOutDiagnosis BIT, AllowedPrintOutDiagnosis INTEGER, isAllowTentativeTransmittal BIT,
    isAllowShowElapsedClaims BIT, isAllowShowRTHClaims BIT, isAllowMaximize BIT, isAllowPrintPartV BIT,
    isAllowUpdateDoctorPF BIT, isAllowLateSubmission BIT, isAllowTransmittalRefiled BIT,
    SlashingForm TEXT COLLATE SQLSRV, isAllowSlashing BIT, isAllowSignatoryUserAccount BIT,
    isAllowPatientAutomaticCompute BIT, isAllowEntryAutomaticCompute BIT, isAllowBuildFileNew BIT,
    IsAllowIndexNumber BIT, isAllowDirectAutomaticCompute BIT, IsAllowDeleteTransmittal BIT,
    IsAllowShowPerformedDate BIT, IsAllowLockedFormsPrinting BIT, FormsImplementationDate DATETIME,
    IsAllowSeparatePart45 BIT, IsAllowEditPatientDays BIT, IsAllowPart23Signatory BIT,
    BenefitsImplementationDate DATETIME, isAllowNewSearchingCaseRate BIT, isAllowCaseRateTerms BIT,
    AllowCaseRateTermsImplementationDate DATETIME, EnablePFPHICValidCF1 BIT, isValidate90daysCaserate BIT,
    isallowSplitCaserate BIT, isAllowFieldsCF2 BIT, isTransmittalCaseType BIT, isDistributeWholeCaserate BIT,
    Administrator TEXT COLLATE SQLSRV, AdminTitle TEXT COLLATE SQLSRV, AccountNum TEXT COLLATE SQLSRV
);
)"},
        {"Billing", R"(-- step 1
CREATE TABLE IF NOT EXISTS tbBill (IDNum TEXT COLLATE SQLSRV, Amount MONEY);
)"},
    };
}

// An in-memory engine over the small schema, with no connection around it.
inline std::unique_ptr<db::Engine> SmallEngine() {
    return std::make_unique<db::Engine>(std::filesystem::path(), SmallSchema());
}

inline std::unique_ptr<db::Connection> SmallConnection() {
    return db::Connection::Adopt(std::make_unique<db::Engine>(std::filesystem::path(), SmallSchema()));
}

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> n{0};
        path_ = std::filesystem::temp_directory_path() /
                ("medicare-dbtest-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        std::filesystem::remove_all(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace dbtest
