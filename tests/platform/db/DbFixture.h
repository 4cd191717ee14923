#pragma once
// A small schema of our own for the database layer's tests, independent of the program's schema files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Schema.h"
#include "support/PgCluster.h"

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

// The message of the db::Error `run` throws, "" when it throws none.
inline std::string Failure(const std::function<void()>& run) {
    try {
        run();
    } catch (const db::Error& e) {
        return e.what();
    }
    return "";
}

// ---- the same cases on both backends ------------------------------------------------------------------

enum class Backend { Embedded, Server };

inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Embedded ? "Embedded" : "Server";
}

// A case run on the embedded engine and on the tests' own database server (support/PgCluster.h); the server's
// is skipped, saying why, when that server cannot start. Each case has a store of its own (a data folder, a
// database of the server) over the small schema; every Open gives another connection to it (another
// workstation).
//
//   class MyTest : public dbtest::BothBackends {};
//   TEST_P(MyTest, ...) { auto c = Open(); ... }
//   INSTANTIATE_TEST_SUITE_P(Backends, MyTest, dbtest::Backends(), dbtest::BackendName);
class BothBackends : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::Server) {
            pg_ = testsupport::PgCluster::Shared();
            if (!pg_) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
            address_ = pg_->FreshDatabase();
        }
    }
    bool OnServer() const { return GetParam() == Backend::Server; }
    std::unique_ptr<db::Engine> OpenEngine(const std::vector<db::SchemaSource>& schema = SmallSchema()) {
        if (OnServer()) {
            // The database's owner lays a schema down (or upgrades to it) once; the other openings are the
            // workstations'.
            std::vector<std::string> texts;
            for (const auto& s : schema)
                texts.push_back(s.text);
            const auto role = texts == laid_ ? db::Engine::ServerRole::Workstation : db::Engine::ServerRole::Owner;
            auto e = std::make_unique<db::Engine>(address_, schema, role);
            laid_ = std::move(texts);
            return e;
        }
        return std::make_unique<db::Engine>(folder_.path(), schema);
    }
    std::unique_ptr<db::Connection> Open(const std::vector<db::SchemaSource>& schema = SmallSchema()) {
        return db::Connection::Adopt(OpenEngine(schema));
    }
    // Whether the program's statements (T-SQL) run through the server's translation: a case that needs them
    // fails, saying why, when they do not (never skipped: a server case that cannot run is no pass).
    //   if (auto why = StatementsMissing(*c); !why.empty()) FAIL() << why;
    std::string StatementsMissing(db::Connection& c) {
        if (!OnServer()) return "";
        try {
            c.Execute("SELECT 1");
        } catch (const db::Error& e) {
            return std::string("the program's statements do not run on the server yet: ") + e.what();
        }
        return "";
    }
    testsupport::PgCluster* pg_ = nullptr;
    db::ServerAddress address_;
    std::vector<std::string> laid_; // the schema texts the server's database was laid down with
    TempFolder folder_;
};

inline auto Backends() {
    return ::testing::Values(Backend::Embedded, Backend::Server);
}

} // namespace dbtest
