// The save of a generation that stores the claim's package alone (frmPackageSaveComputation, as the New
// rules save) beside the all-case-rate save (frmOneFrameComputation), each on the same claim at a hospital
// with every all-case-rate setting on: split case rates, the senior citizens' statement of account, a
// hemodialysis case rate. The package save writes what it names and leaves the case-rate columns of the
// claim's earlier save as they were (its opening reads them); the all-case-rate save is as before.
//
// The claim, 24990101 SANTOS (as the one-frame tests seed it): bill room and board 3000, drugs 4000,
// laboratory 2500, O.R. 5000. Packages: TSTD (904, active), the demo's hemodialysis package 90935 (106,
// PF 350) and OLDP (906, withdrawn: no list shows it). Saved before by this clerk under TSTD, with the
// all-case-rate columns of that save.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ComputeShared.h"
#include "OneFrameGeneration.h"
#include "PackageSaveGeneration.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/OutPatientSave.h"
#include "print/frmView.h"
#include "platform/runtime/Text.h"
#include "support/ProcSpy.h"
#include "support/WindowFixture.h"

namespace computetest {
namespace {

// The all-case-rate windows name neither save field: they keep the all-case-rate save and the statement of
// an unclaimed claim.
template <class W> constexpr bool KeepsTheAllCaseRateSave() {
    return W::kGeneration.AllCaseRateSave && !W::kGeneration.DeletesStatementWhenUnclaimed;
}
static_assert(KeepsTheAllCaseRateSave<compute::frmMedComputationACR>());
static_assert(KeepsTheAllCaseRateSave<compute::frmMedComputationOPACR>());
static_assert(KeepsTheAllCaseRateSave<frmOneFrameComputation>());
static_assert(!frmPackageSaveComputation::kGeneration.AllCaseRateSave &&
              frmPackageSaveComputation::kGeneration.DeletesStatementWhenUnclaimed);

// The procedures whose calls the cases compare.
const char* const kSpiedProcedures[] = {
    "Medic_SaveActualComputation_New",  "Medic_SaveActualComputation_New_Package",
    "Medic_SavePHICSOA",                "Medic_SavePHICSOA_Package",
    "Medic_SavePHICSOA_Senior",         "Medic_SavePHICSOA_Senior_Package",
    "Medic_SaveDoctorPF",               "Medic_SaveDoctorPF_Package",
};

class PackageSaveTest : public testsupport::WindowFixture<frmPackageSaveComputation> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        HospitalThatDoesNotTag();
        if (HasFatalFailure()) return;
        app::Shared().UserValidated = true;
        app::Shared().isAllowPatientAutomaticCompute = true;
        Seed("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES "
             "('099101', 'SANTOS', 'JUAN', 'DELA', '1950-02-01 00:00:00.000', 'M');"
             "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, isAdjust) VALUES "
             "('24990101', '099101', '2024-03-01 08:00:00.000', '2024-03-04 10:00:00.000', '099101', '301-A', 1);"
             "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
             "('24990101', 'RA', 'RM301', 3000, 3), ('24990101', 'PH', 'PH001', 4000, 1), "
             "('24990101', 'LB', 'LB001', 2500, 1), ('24990101', 'OR', 'OR1', 5000, 1);");
        Seed("DELETE FROM tbMedNewRates; DELETE FROM tbMedNewORRates;"
             "INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
             "('1', 'O', '2024-01-01 00:00:00.000', 500, 2000, 1500);");
        Seed("INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, Type, isAllowSlashing, "
             "MedRoomBoard, isallowSecondCR, isACR, canMultiple, PFPercentage, CaseRatePercentage, HCIPercentage, "
             "isAllowFistCR, isAllowBothCR, isValidate90Days, isZBenefit, IsHemodialysis) VALUES "
             "('1', '1', 'NONE', 0, 0, 1, 'M', 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0),"
             "('904', 'TSTD', 'TEST PNEUMONIA', 3000, 10000, 1, 'M', 0, 7000, 1, 1, 0, 50, 100, 50, 1, 1, 0, 0, 0),"
             "('906', 'OLDP', 'OLD PACKAGE', 1000, 5000, 0, 'M', 0, 4000, 1, 1, 0, 50, 100, 50, 1, 1, 0, 0, 0);"
             // The demo's hemodialysis package, without its sessions' allotment (not what these cases test).
             "UPDATE tbMedPackage_New SET IsHemodialysis = 0 WHERE PackageID = '106';");
        // The earlier save's row, with the columns only the all-case-rate save writes.
        Seed("INSERT INTO tbMedActual (IDNum, UserID, HospNum, isPTB, isCataract, PackageID, PackageIDSecondary, "
             "FirstMultiplier, SecondMultiplier, FirstICDRVS, SecondICDRVS, FirstICDRVSAmount, SecondICDRVSAmount, "
             "FPAmount, CaseType) VALUES ('24990101', '" + app::EmployeeCode() + "', '099101', 'Y', 0, '904', "
             "'77', 2, 3, 'TSTD', 'OLD2', 7000, 1234, 3000, 'O');");
    }

    // The clerk opens the claim in generation W.
    template <class W> W& Open() {
        W& w = ui::Forms::Get<W>();
        w.IdNum(kAdmission);
        w.Load();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        return w;
    }

    // The clerk chooses `name` in the package list.
    template <class W> void Choose(W& w, const std::string& name) {
        const auto& names = w.cmbPackage(0).Items();
        int at = -1;
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            if (names[static_cast<std::size_t>(i)] == name) at = i;
        ASSERT_GE(at, 0) << name << " is not listed";
        ASSERT_TRUE(w.cmbPackage(0).UserSelect(at));
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }

    // One doctor whose first-case share is the whole fee of the hemodialysis package (350), so nothing is
    // asked.
    template <class W> void OneDoctor(W& w) {
        const char* cells[] = {"D001", "DR. ONE", "350.00", "350.00", "350.00", "0.00", "P"};
        w.geDoctor.Rows(2);
        for (int c = 0; c < 7; ++c)
            w.geDoctor.TextMatrix(1, c, cells[c]);
        compute::common::DoctorsFromGrid(w);
    }

    template <class W> void Save(W& w) {
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.SavedEntry());
    }

    std::string Stored(const std::string& column) {
        return Scalar("Select " + column + " from Medicare..tbMedActual where IDNum = '24990101'");
    }
    int Count(const std::string& table) {
        return std::stoi(Scalar("Select count(*) from " + table + " where IDNum = '24990101'"));
    }

    // What a save at the hospital with every all-case-rate setting on stored and called, the clerk having
    // chosen the hemodialysis package for a senior citizen with one doctor, as a hospital claim.
    struct Saved {
        std::map<std::string, std::string> columns;
        std::set<std::string> called;
        bool hemodialysis = false;
        int packageRows = 0;
    };
    template <class W> Saved SaveEverywhereSplit() {
        app::SharedState& s = app::Shared();
        s.isallowSplitCaserate = true;
        s.isAlloSeniorDiscountPhic = true;
        s.isAllowSlashing = true;
        s.SlashingForm = "2";
        std::vector<std::unique_ptr<testsupport::ProcSpy>> spies;
        for (const char* name : kSpiedProcedures)
            spies.push_back(std::make_unique<testsupport::ProcSpy>(name));
        Saved saved;
        W& w = Open<W>();
        Choose(w, "HEMODIALYSIS");
        if (::testing::Test::HasFatalFailure()) return saved;
        EXPECT_EQ(w.Model.CaseRateAt(0).packageId, "106");
        EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
        if (!w.optPTB(1).Value()) EXPECT_TRUE(w.optPTB(1).UserClick());
        w.lblPatInfo(5).Caption("74"); // the age the header shows: a senior citizen
        OneDoctor(w);
        Save(w);
        for (const char* column : {"PackageID", "PackageIDSecondary", "FirstMultiplier", "SecondMultiplier",
                                   "FirstICDRVS", "SecondICDRVS", "FirstICDRVSAmount", "SecondICDRVSAmount",
                                   "FPAmount", "isPTB", "CaseType"})
            saved.columns[column] = Stored(column);
        for (std::size_t i = 0; i < spies.size(); ++i)
            if (!spies[i]->calls.empty()) saved.called.insert(kSpiedProcedures[i]);
        saved.hemodialysis = conn->Open("Select isnull(isHemodialysis, 0) from Patient_Data..tbPatient where "
                                        "IDNum = '24990101'").Fields(0).ToBool();
        saved.packageRows = Count("Medicare..tbMedActual_Package");
        return saved;
    }
};

// The package save stores the package and the claim's rows as its own save names them; the case-rate
// columns of the earlier save stand, nothing of the split case rates is written, the statement is the
// plain one and the patient gets no hemodialysis mark.
TEST_F(PackageSaveTest, ThePackageSaveWritesOnlyWhatItNames) {
    const Saved saved = SaveEverywhereSplit<frmPackageSaveComputation>();
    const std::map<std::string, std::string> expected{
        {"PackageID", "106"},         {"PackageIDSecondary", "77"},  {"FirstMultiplier", "2"},
        {"SecondMultiplier", "3"},    {"FirstICDRVS", "TSTD"},       {"SecondICDRVS", "OLD2"},
        {"FirstICDRVSAmount", "7000"}, {"SecondICDRVSAmount", "1234"}, {"FPAmount", "3000"},
        {"isPTB", "Y"},               {"CaseType", "O"}};
    EXPECT_EQ(saved.columns, expected);
    EXPECT_EQ(saved.called, (std::set<std::string>{"Medic_SaveActualComputation_New", "Medic_SavePHICSOA",
                                                   "Medic_SaveDoctorPF"}));
    EXPECT_EQ(saved.packageRows, 0) << "no split case rates' row";
    EXPECT_FALSE(saved.hemodialysis);
}

// The all-case-rate save of the same claim is as it always was: both places, the amounts and fee, the
// split rows and procedures, the senior citizens' statement, the hemodialysis mark.
TEST_F(PackageSaveTest, TheAllCaseRateSaveStillWritesEveryColumn) {
    const Saved saved = SaveEverywhereSplit<frmOneFrameComputation>();
    EXPECT_EQ(saved.columns.at("PackageID"), "106");
    EXPECT_EQ(saved.columns.at("PackageIDSecondary"), "1");
    EXPECT_EQ(saved.columns.at("FirstMultiplier"), "1");
    EXPECT_EQ(saved.columns.at("SecondMultiplier"), "0") << "no second case rate";
    EXPECT_EQ(saved.columns.at("FirstICDRVS"), "90935");
    EXPECT_EQ(saved.columns.at("SecondICDRVS"), "");
    EXPECT_NE(saved.columns.at("FirstICDRVSAmount"), "7000");
    EXPECT_EQ(saved.columns.at("SecondICDRVSAmount"), "0");
    EXPECT_EQ(saved.columns.at("FPAmount"), "350");
    EXPECT_EQ(saved.called,
              (std::set<std::string>{"Medic_SaveActualComputation_New", "Medic_SaveActualComputation_New_Package",
                                     "Medic_SavePHICSOA_Senior", "Medic_SavePHICSOA_Senior_Package",
                                     "Medic_SaveDoctorPF", "Medic_SaveDoctorPF_Package"}));
    EXPECT_EQ(saved.packageRows, 1);
    EXPECT_TRUE(saved.hemodialysis);
}

// The package stored is the model's first case rate (NONE as "1"); a package the window's list cannot
// show (withdrawn since the claim was saved) leaves the list without an entry and the model without a
// package, and the claim keeps the stored package rather than the list's empty text.
TEST_F(PackageSaveTest, ThePackageStoredIsTheChoiceOrTheOneStoredBefore) {
    struct Case {
        const char* storedBefore;
        const char* chosen; // "" nothing chosen in the list
        const char* listShows;
        const char* stored;
    };
    const Case cases[] = {
        {"906", "", "", "906"},                     // the list cannot show OLDP: kept
        {"906", "TEST PNEUMONIA", "904", "904"},    // the clerk's choice replaces it
        {"906", "NONE", "1", "1"},                  // so does NONE
        {"904", "NONE", "1", "1"},
        {"904", "", "904", "904"},                  // the saved package, shown and saved again
        {"", "", "1", "1"},                         // no package on record: NONE
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stored '") + c.storedBefore + "', chosen '" + c.chosen + "'");
        Seed(std::string("UPDATE tbMedActual SET PackageID = '") + c.storedBefore + "' WHERE IDNum = '24990101'");
        frmPackageSaveComputation& w = Open<frmPackageSaveComputation>();
        if (*c.chosen) Choose(w, c.chosen);
        EXPECT_EQ(rt::Trim(w.cmbPackageID(0).Text()), c.listShows);
        EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
        ASSERT_TRUE(w.optPTB(1).UserClick());
        Save(w);
        EXPECT_EQ(Stored("PackageID"), c.stored);
        EXPECT_EQ(Stored("FirstICDRVS"), "TSTD") << "the case-rate code is never written";
    }
}

// Sections 3 and 4 of an out-patient claim under the package save, at QTRV where the hospital distributes:
// a distributed claim prints on 61, or on report 2 in its variant 1 for the delivery package "4", by the
// package the save stored. A claim saved under "4" that has been withdrawn since (its list shows nothing,
// the model holds no package) still has "4" stored, and prints so; the clerk's choice replaces it.
TEST_F(PackageSaveTest, SectionsThreeAndFourFollowThePackageTheSaveStored) {
    ReportsOfTheSourceTree reports;
    app::SharedState& s = app::Shared();
    s.ClientName = "QTRV";
    s.isAllowDistributeSlashing = true;
    Seed("INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, Type, isAllowSlashing, "
         "MedRoomBoard, isallowSecondCR, isACR, canMultiple, PFPercentage, CaseRatePercentage, HCIPercentage, "
         "isAllowFistCR, isAllowBothCR, isValidate90Days, isZBenefit, IsHemodialysis) VALUES "
         "('4', 'NSD', 'DELIVERY PACKAGE', 3000, 8000, 0, 'M', 0, 2000, 1, 1, 0, 50, 100, 50, 1, 1, 0, 0, 0);"
         "INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, "
         "isDistribute, PHICAmount) VALUES ('24990101', 'LB001', 'LB', '10', '3', 0, 1, 1500);");
    struct Case {
        const char* storedBefore;
        const char* chosen; // "" nothing chosen in the list
        const char* stored;
        int report, reportType;
    };
    const Case cases[] = {
        {"4", "", "4", 2, 1},                  // withdrawn since: kept, and printed as the delivery package
        {"4", "TEST PNEUMONIA", "904", 61, 0}, // the clerk's choice replaces it
        {"904", "", "904", 61, 0},             // the saved package, shown and saved again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stored '") + c.storedBefore + "', chosen '" + c.chosen + "'");
        Seed(std::string("UPDATE tbMedActual SET PackageID = '") + c.storedBefore + "' WHERE IDNum = '24990101'");
        frmPackageSaveComputation& w = Open<frmPackageSaveComputation>();
        if (*c.chosen) Choose(w, c.chosen);
        ASSERT_TRUE(w.optPTB(1).UserClick());
        int report = 0, reportType = -1;
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            report = v.WhatReport;
            reportType = v.ReportType;
            v.Unload();
        });
        EXPECT_TRUE(compute::common::SaveThenPrintOutPatientPart34(
            w, compute::common::OutPatientReports::NewRules));
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Stored("PackageID"), c.stored);
        EXPECT_EQ(report, c.report);
        EXPECT_EQ(reportType, c.reportType);
        EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
        w.SaveCompleted = true;
        w.Unload();
    }
}

// A claim the hospital no longer claims, or that the insurer pays nothing on, loses the statement of
// account of its earlier save in the package save; the all-case-rate save leaves it (its manual
// allocation is kept there).
TEST_F(PackageSaveTest, AnUnclaimedClaimLosesItsStatementInThePackageSave) {
    app::Shared().isAllowSlashing = true;
    app::Shared().SlashingForm = "2";
    struct Case {
        const char* what;
        bool hospitalClaims;
        const char* package;
        int rowsLeft;
    };
    const Case cases[] = {
        {"Hosp Claim No", false, "TEST PNEUMONIA", 0},
        {"nothing for the insurer", true, "NONE", 0},
        {"a hospital claim the insurer pays", true, "TEST PNEUMONIA", -1}, // the statement written anew
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seed("DELETE FROM tbMedSOA WHERE IDNum = '24990101';"
             "INSERT INTO tbMedSOA (RevenueID, PHICAmount, IDNum, ItemID, LocationID, UserID) VALUES "
             "('PH', 2000, '24990101', 'PH001', '10', 'OLD'), ('LB', 1500, '24990101', 'LB001', '10', 'OLD');");
        frmPackageSaveComputation& w = Open<frmPackageSaveComputation>();
        Choose(w, c.package);
        ASSERT_TRUE(w.optPTB(c.hospitalClaims ? 1 : 0).UserClick());
        w.chkPackage.Value(ui::vbChecked); // the bill is a package's: no unpaid-bill guard
        if (c.hospitalClaims && c.rowsLeft == 0) EXPECT_EQ(w.Model.TotalInsurer(), rt::Money());
        Save(w);
        const int rows = Count("Medicare..tbMedSOA");
        const int oldRows = std::stoi(Scalar("Select count(*) from Medicare..tbMedSOA where IDNum = '24990101' "
                                             "and UserID = 'OLD'"));
        if (c.rowsLeft >= 0) {
            EXPECT_EQ(rows, c.rowsLeft);
        } else {
            EXPECT_EQ(oldRows, 0) << "the statement is written again from this save";
        }
    }
}

TEST_F(PackageSaveTest, TheAllCaseRateSaveKeepsTheStatementOfAnUnclaimedClaim) {
    app::Shared().isAllowSlashing = true;
    app::Shared().SlashingForm = "2";
    Seed("INSERT INTO tbMedSOA (RevenueID, PHICAmount, IDNum, ItemID, LocationID, UserID) VALUES "
         "('PH', 2000, '24990101', 'PH001', '10', 'OLD');");
    frmOneFrameComputation& w = Open<frmOneFrameComputation>();
    Choose(w, "TEST PNEUMONIA");
    ASSERT_TRUE(w.optPTB(0).UserClick());
    w.chkPackage.Value(ui::vbChecked);
    Save(w);
    EXPECT_EQ(Count("Medicare..tbMedSOA"), 1);
}

} // namespace
} // namespace computetest
