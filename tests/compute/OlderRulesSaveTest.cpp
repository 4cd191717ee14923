// The save and the bills of a generation under the older schedule's rules (frmOlderRulesComputation)
// beside a generation of the later rules with the same controls (frmNoCaseRateComputation), on the same
// claim: the older save stores no package and none of the all-case-rate columns, takes the 'MF' doctors'
// lines off the bill where the hospital has them removed (QTRV), keeps what other windows stored on the
// claim's doctors (DUQ as every hospital), and its bills are the claim object's as loaded: no senior-citizen/PWD discount, and no
// room-and-board bill read again from billing's room lines (QTRV).
//
// The claim, 24990101 SANTOS (as the one-frame tests seed it): bill room and board 3000 (RA), drugs 4000,
// laboratory 2500, O.R. 5000. Ceilings of member type 1, case O: room 500 a day, drugs 2000, others 1500;
// case I: room 700, drugs 3000, others 2000.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ComputeShared.h"
#include "OlderRulesGeneration.h"
#include "OneFrameGeneration.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/common/ComputeGrid.h"
#include "platform/runtime/Format.h"
#include "support/ProcSpy.h"
#include "support/WindowFixture.h"

namespace computetest {
namespace {

// The windows of the later schedules keep the later rules; the older generation says otherwise.
template <class W> constexpr bool KeepsTheLaterRules() {
    return W::kGeneration.LaterBillRules &&
           std::string_view(W::kGeneration.DoctorsBillRevenue) == "MD";
}
static_assert(KeepsTheLaterRules<compute::frmMedComputationACR>());
static_assert(KeepsTheLaterRules<compute::frmMedComputationOPACR>());
static_assert(KeepsTheLaterRules<compute::frmMedComputationNew>());
static_assert(KeepsTheLaterRules<frmNoCaseRateComputation>());
static_assert(!frmOlderRulesComputation::kGeneration.LaterBillRules &&
              std::string_view(frmOlderRulesComputation::kGeneration.DoctorsBillRevenue) == "MF" &&
              !frmOlderRulesComputation::kGeneration.AllCaseRateSave);

template <class W> class OlderRulesSaveTest : public testsupport::WindowFixture<W> {
protected:
    using Fixture = testsupport::WindowFixture<W>;
    static constexpr bool kOlder = !W::kGeneration.LaterBillRules;

    void SetUp() override {
        Fixture::SetUp();
        HospitalThatDoesNotTag();
        if (this->HasFatalFailure()) return;
        // The patient pays the rest of each bill; the clerk was validated at sign-in.
        app::SharedState& s = app::Shared();
        s.isAllowPatientAutomaticCompute = s.UserValidated = true;
        this->Seed(kAdmissionSeed);
        this->Seed("INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
                   "('1', 'I', '2024-01-01 00:00:00.000', 700, 3000, 2000);");
    }

    W& Open() {
        W& w = this->OpenOn("24990101");
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        ExpectSound("the opening");
        return w;
    }
    void ExpectSound(const std::string& after) {
        W& w = this->Window();
        EXPECT_EQ(w.Model.Violations(), std::vector<std::string>{}) << after;
        EXPECT_EQ(common::GridViolations(w), std::vector<std::string>{}) << after;
    }
    // The clerk saves the claim as a hospital claim; the window closes.
    void Save() {
        W& w = this->Window();
        w.optPTB(1).Value(true);
        w.cmdSave_Click();
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        EXPECT_TRUE(w.SavedEntry());
    }
    std::string Stored(const std::string& column) {
        return this->Scalar("Select " + column + " from Medicare..tbMedActual where IDNum = '24990101'");
    }
    // The bill as the grid shows it, rows 1 to 4.
    std::vector<std::string> ShownBill() {
        std::vector<std::string> v;
        for (int r = 1; r <= 4; ++r)
            v.push_back(this->Window().geCompute.TextMatrix(r, common::kActualHB));
        return v;
    }
};

using SaveRulesGenerations = ::testing::Types<frmOlderRulesComputation, frmNoCaseRateComputation>;
TYPED_TEST_SUITE(OlderRulesSaveTest, SaveRulesGenerations);

// The older save writes the computation row and its flags, and nothing of a package or of the all-case-rate
// columns; the later save writes no package as NONE ("1").
TYPED_TEST(OlderRulesSaveTest, TheOlderSaveStoresNoPackageNorCaseRateColumns) {
    this->Open();
    this->Save();
    EXPECT_EQ(this->Stored("isPTB"), "Y");
    EXPECT_EQ(this->Stored("UserID"), "CLERK");
    for (const char* column : {"PackageID", "PackageIDSecondary", "FirstMultiplier", "SecondMultiplier"})
        EXPECT_EQ(this->Stored(column),
                  this->kOlder ? ""
                  // no case rate in either place: each stores the generation's multiplier of none
                  : std::string(column).find("Multiplier") != std::string::npos
                      ? std::to_string(TypeParam::kGeneration.MultiplierWithoutCaseRate)
                      : "1")
            << column;
}

// At QTRV the save takes the doctors' fee lines off the bill: the older schedule's 'MF' lines, the later
// schedules' 'MD' lines; the other kind stays.
TYPED_TEST(OlderRulesSaveTest, AtQtrvTheSaveTakesOffTheGenerationsDoctorsLines) {
    app::Shared().ClientName = "QTRV";
    this->Open();
    // Billing's doctors' lines, posted while the window is open (the bill shown is not theirs).
    this->Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
               "('24990101', 'MF', 'D001', 800, 1), ('24990101', 'MD', 'D001', 900, 1);");
    this->Save();
    auto lines = [this](const char* revenue) {
        return this->Scalar(std::string("Select count(*) from Billing..tbBillDailyBill where IDNum = '24990101' "
                                        "and RevenueID = '") + revenue + "'");
    };
    EXPECT_EQ(lines("MF"), this->kOlder ? "0" : "1");
    EXPECT_EQ(lines("MD"), this->kOlder ? "1" : "0");
}

// No save deletes the claim's doctors before writing the grid's (DUQ's did, under the later schedules):
// the service, its date, the doctor's name, TIN and accreditation and his recorded payment, which other
// windows stored on his row, stay with it; only the fees are the grid's.
TYPED_TEST(OlderRulesSaveTest, AtEveryHospitalTheSaveKeepsWhatOtherWindowsStoredOnTheDoctors) {
    for (const char* client : {"DEMO", "DUQ", "TOLVA"}) {
        SCOPED_TRACE(client);
        app::Shared().ClientName = client;
        this->Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24990101'");
        this->Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, "
                   "ServicePerformed, DatePerformed, DoctorName, DoctorTIN, AccreditationNo, OrNumber, Payment, "
                   "DatePaid, WTax, Net) VALUES ('24990101', 'D001', 'P', 3000, 0, 3000, 'DAILY VISIT', "
                   "'2024-03-02 00:00:00.000', 'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7', "
                   "'OR-7001', 900, '2024-04-01 00:00:00.000', 10, 810)");
        this->Open();
        testsupport::ProcSpy deleted("Medic_DeleteDoctor");
        this->Save();
        EXPECT_TRUE(deleted.calls.empty());
        EXPECT_EQ(FirstColumnOf(*this->conn, "SELECT DocCode || '|' || ServicePerformed || '|' || DatePerformed || '|' || "
                               "DoctorName || '|' || DoctorTIN || '|' || AccreditationNo || '|' || OrNumber || '|' "
                               "|| (Payment + 0) || '|' || DatePaid || '|' || printf('%g', WTax) || '|' || (Net + 0) FROM "
                               "tbMedDoctors WHERE IDNum = '24990101'"),
                  std::vector<std::string>{"D001|DAILY VISIT|2024-03-02 00:00:00.000|DELA CRUZ, JUAN M.|123-456-789-000|1100-0123456-7|"
                  "OR-7001|900|2024-04-01 00:00:00.000|10|810"});
        EXPECT_EQ(this->Scalar("SELECT count(*) FROM tbMedDoctors WHERE IDNum = '24990101'"), "1");
    }
}

// A senior citizen with a discount on file, at a hospital that grants it: the later rules take it off the
// bills at the opening; the older schedule's bills are the claim object's.
TYPED_TEST(OlderRulesSaveTest, TheOlderBillsCarryNoSeniorDiscount) {
    app::Shared().isAlloSeniorDiscountPhic = true;
    this->Seed("INSERT INTO tbMedSOADiscount (IDNum, LineType, Description, Amount) VALUES "
               "('24990101', '1', 'SENIOR CITIZEN', 500)");
    this->Open();
    const std::vector<std::string> asLoaded{"3000.00", "4000.00", "2500.00", "5000.00"};
    if (this->kOlder)
        EXPECT_EQ(this->ShownBill(), asLoaded);
    else
        EXPECT_NE(this->ShownBill(), asLoaded);
    this->Window().SaveCompleted = true;
}

// At QTRV, a room line other than 'RA' on the bill (600 under 'RB'): the later rules read the
// room-and-board bill again from billing's 'RA' lines at each computation under a case type (3,000); the
// older schedule keeps the claim object's room and board (3,600), also after another case type.
TYPED_TEST(OlderRulesSaveTest, AtQtrvTheOlderRoomAndBoardBillIsTheClaimObjects) {
    app::Shared().ClientName = "QTRV";
    this->Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
               "('24990101', 'RB', 'RM301B', 600, 1)");
    TypeParam& w = this->Open();
    const char* room = this->kOlder ? "3600.00" : "3000.00";
    EXPECT_EQ(this->ShownBill()[0], room);
    w.optIntensive.Value(true);
    EXPECT_EQ(this->ShownBill()[0], room);
    this->ExpectSound("another case type");
    w.SaveCompleted = true;
}

} // namespace
} // namespace computetest
