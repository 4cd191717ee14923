// The claim object's hospital bill and computation save, and the patient component, as the computation
// windows use them: the bill per charge category from billing's lines, the computation row written and read
// back, and the admission and registration that stay readable while the window is open.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "support/DemoDatabase.h"

namespace {


class ClaimComputationTest : public ::testing::Test {
protected:
    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    std::unique_ptr<suite::CurrentUser> user = testsupport::SignedInUser(conn);
    suite::ClaimObject claim;

    void SetUp() override {
        ASSERT_TRUE(claim.Connect(conn->ConnectionString()));
        // Bills of the test's own admissions: every category, a doctor's fee line on each kind of bill,
        // centres the revenue master groups apart from their code, and one centre it does not know.
        testsupport::Seed(*conn, R"(
INSERT OR REPLACE INTO tbcoRevenueCode (RevenueID, ItemName, LocationID, LGRP) VALUES
    ('EC', 'HEART STATION', '70', 'H'),
    ('CS', 'CENTRAL SUPPLY', '21', 'S'),
    ('DR', 'DELIVERY ROOM', '51', 'O'),
    ('PF', 'READERS FEE', '61', 'F'),
    ('IC', 'INTENSIVE CARE ROOM', '11', 'R');
INSERT INTO tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, LocationID, UserID) VALUES
    ('88000001', 'RA', '301-A', 1600.00, 2, 'R1', '2024-03-06 00:00:00', '10', 'CLERK'),
    ('88000001', 'IC', 'ICU-1', 2400.25, 1, 'R2', '2024-03-07 00:00:00', '11', 'CLERK'),
    ('88000001', 'PH', 'MED1', 1350.50, 3, 'P1', '2024-03-05 09:10:00', '20', 'CLERK'),
    ('88000001', 'PH', 'MED2', 0.10, 1, 'P2', '2024-03-05 09:11:00', '20', 'CLERK'),
    ('88000001', 'CS', 'GAUZE', 0.20, 1, 'P3', '2024-03-05 09:12:00', '21', 'CLERK'),
    ('88000001', 'LB', 'LB001', 350.00, 1, 'L1', '2024-03-05 09:40:00', '30', 'CLERK'),
    ('88000001', 'XR', 'XR001', 480.00, 1, 'X1', '2024-03-05 10:05:00', '40', 'CLERK'),
    ('88000001', 'EC', 'ECG', 300.00, 1, 'E1', '2024-03-05 10:30:00', '70', 'CLERK'),
    ('88000001', 'OR', 'OR1', 12500.00, 1, 'O1', '2024-03-06 07:30:00', '50', 'CLERK'),
    ('88000001', 'DR', 'DR1', 1000.00, 1, 'O2', '2024-03-06 09:30:00', '51', 'CLERK'),
    ('88000001', 'FD', 'D001', 5000.00, 1, 'F1', '2024-03-07 09:00:00', '60', 'CLERK'),
    ('88000001', 'MD', 'D002', 3000.00, 1, 'F2', '2024-03-07 09:00:00', '60', 'CLERK'),
    ('88000001', 'PF', 'D003', 700.00, 1, 'F3', '2024-03-07 09:00:00', '61', 'CLERK'),
    ('88000001', 'LB', 'LB002', NULL, 1, 'L2', '2024-03-05 09:41:00', '30', 'CLERK'),
    ('88000002', 'FD', 'D004', 2500.00, 1, 'F4', '2024-03-09 09:00:00', '60', 'CLERK'),
    ('88000003', 'RB', 'W-1', 900.00, 1, 'R3', '2024-03-09 00:00:00', '10', 'CLERK'),
    ('88000003', 'MS', 'SYR', 45.00, 3, 'S1', '2024-03-09 01:00:00', '20', 'CLERK'),
    ('88000003', 'ZZ', 'MISC', 12.50, 1, 'Z1', '2024-03-09 02:00:00', '99', 'CLERK'),
    ('88000003', 'RA', 'RET', -300.00, 1, 'R4', '2024-03-09 03:00:00', '10', 'CLERK');
INSERT INTO tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, LocationID, UserID) VALUES
    ('88000501B', 'PH', 'MED9', 780.00, 4, 'P9', '2024-03-07 08:30:00', '20', 'CLERK'),
    ('88000501B', 'LB', 'LB001', 350.00, 1, 'L9', '2024-03-07 08:10:00', '30', 'CLERK'),
    ('88000501B', 'OR', 'OR1', 6500.00, 1, 'O9', '2024-03-07 10:00:00', '50', 'CLERK'),
    ('88000501B', 'FD', 'D001', 1000.00, 1, 'F9', '2024-03-07 10:00:00', '60', 'CLERK');
)");
    }

    // SQLite statements on the engine, beside the program's path.
    std::string One(const std::string& sql) {
        auto rs = conn->engine().Query(sql);
        return rs.IsEOF() || rs.Fields(0).IsNull() ? std::string("<none>") : rs.Fields(0).Text();
    }
    long Count(const std::string& sql) { return conn->engine().Query(sql).RecordCount(); }
};

// --- Hospital bill ------------------------------------------------------------------------------------

struct BillCase {
    const char* name;
    std::string idNum;
    int kind;
    bool found;
    double roomBoard, drugs, others, orFee;
};

class LoadBillTest : public ClaimComputationTest, public ::testing::WithParamInterface<BillCase> {};

TEST_P(LoadBillTest, TotalsTheLinesPerCategory) {
    const BillCase& c = GetParam();
    auto& bill = claim.Bill;
    // Amounts of an earlier admission must not survive into this one.
    bool earlier = false;
    bill.LoadBill("88000001", "CLERK", 1, earlier);
    ASSERT_TRUE(earlier);

    bill.PrepareBill(c.idNum, "CLERK");
    bool found = !c.found;
    bill.LoadBill(c.idNum, "CLERK", c.kind, found);
    EXPECT_EQ(found, c.found);
    EXPECT_DOUBLE_EQ(bill.BillRoomBoard, c.roomBoard);
    EXPECT_DOUBLE_EQ(bill.BillDrugs, c.drugs);
    EXPECT_DOUBLE_EQ(bill.BillOthers, c.others);
    EXPECT_DOUBLE_EQ(bill.BillOR, c.orFee);
}

INSTANTIATE_TEST_SUITE_P(
    Bills, LoadBillTest,
    ::testing::Values(
        // Room 1600 + ICU 2400.25; drugs 1350.50 + 0.10 + supplies 0.20 (exactly 1350.80, no binary
        // residue); others lab 350 + X-ray 480 + ECG 300 (+ a line without amount); O.R. 12500 + delivery
        // room 1000. The three doctors' fee lines (FD, MD, PF: 8700) are not the hospital's.
        BillCase{"InPatientEveryCategory", "88000001", 1, true, 4000.25, 1350.80, 1130.00, 13500.00},
        // Blanks around the number are not part of it.
        BillCase{"NumberWithBlanks", "  88000001 ", 1, true, 4000.25, 1350.80, 1130.00, 13500.00},
        // Only a doctor's fee billed: the admission has a bill, its hospital charges are nothing.
        BillCase{"OnlyDoctorsFee", "88000002", 1, true, 0, 0, 0, 0},
        // Centres missing from the master by their code; a refund line lowers room and board.
        BillCase{"CentresNotInTheMaster", "88000003", 1, true, 600.00, 45.00, 12.50, 0},
        // The out-patient bill; its doctor's fee left out.
        BillCase{"OutPatientBill", "88000501B", 2, true, 0, 780.00, 350.00, 6500.00},
        // The kind chooses the bill: an in-patient number has no out-patient bill and the reverse.
        BillCase{"InPatientAskedAsOutPatient", "88000001", 2, false, 0, 0, 0, 0},
        BillCase{"OutPatientAskedAsInPatient", "88000501B", 1, false, 0, 0, 0, 0},
        BillCase{"UnknownAdmission", "99999999", 1, false, 0, 0, 0, 0},
        BillCase{"EmptyNumber", "", 1, false, 0, 0, 0, 0},
        BillCase{"KindNeitherInNorOut", "88000001", 3, false, 0, 0, 0, 0},
        BillCase{"NumberWithQuote", "88000001' or '1'='1", 1, false, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClaimComputationTest, PrepareBillStartsTheAdmissionsBillAtNothing) {
    bool found = false;
    claim.Bill.LoadBill("88000001", "CLERK", 1, found);
    ASSERT_TRUE(found);
    claim.Bill.PrepareBill(" 88000003 ", "SUPER ");
    EXPECT_EQ(claim.Bill.BillRoomBoard, 0);
    EXPECT_EQ(claim.Bill.BillDrugs, 0);
    EXPECT_EQ(claim.Bill.BillOthers, 0);
    EXPECT_EQ(claim.Bill.BillOR, 0);
    EXPECT_EQ(claim.Bill.PreparedIDNum(), "88000003");
    EXPECT_EQ(claim.Bill.PreparedFor(), "SUPER");
}

TEST_F(ClaimComputationTest, TheBillSurvivesOpeningAClaim) {
    bool found = false;
    claim.Bill.LoadBill("88000001", "CLERK", 1, found);
    claim.OpenClaim("24000150");
    EXPECT_DOUBLE_EQ(claim.Bill.BillOR, 13500.00);
}

TEST(ClaimBillUnconnected, FindsNoBill) {
    suite::ClaimObject claim;
    bool found = true;
    claim.Bill.LoadBill("24000150", "CLERK", 1, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(claim.Bill.BillDrugs, 0);
}

// --- Computation save ---------------------------------------------------------------------------------

TEST_F(ClaimComputationTest, ANewComputationIsStoredAndLoadsBack) {
    auto& comp = claim.Amounts.Computation;
    std::int32_t result = 0;
    // An out-patient computation as the out-patient windows pass it: no room and board, late filing (2),
    // out-patient kind (2); the user and the RVS code with an apostrophe survive.
    comp.SaveComputation(" 88000501B ", "H'0001", 0, 780, 350, 6500, 0, 624.5, 280.125, 5200, 0, 155.5,
                         69.875, 1300, "O'NEIL", 2, 2, 12.5, " 90'935 ", true, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(
        One("SELECT UserID || '|' || HospNum || '|' || LateSubmission || '|' || PatientKind || '|' || RVS "
            "FROM tbMedActual WHERE IDNum = '88000501B'"),
        "O'NEIL|H'0001|2|2|90'935");

    suite::ClaimObject other;
    ASSERT_TRUE(other.Connect(conn->ConnectionString()));
    auto& back = other.Amounts.Computation;
    ASSERT_TRUE(back.LoadComputation("88000501B"));
    const std::vector<double> expected{0, 780, 350, 6500, 0, 624.5, 280.125, 5200, 0, 155.5, 69.875, 1300};
    const std::vector<double> read{back.ActualRoomBoard, back.ActualDrug,       back.ActualOthers,
                                   back.ActualOR,        back.InsurerRoomBoard, back.InsurerDrug,
                                   back.InsurerOthers,   back.InsurerOR,        back.PatientRoomBoard,
                                   back.PatientDrug,     back.PatientOthers,    back.PatientOR};
    EXPECT_EQ(read, expected);
    EXPECT_DOUBLE_EQ(back.RUV, 12.5);
    EXPECT_EQ(back.RVSCode, "90'935");
    EXPECT_DOUBLE_EQ(back.TotalHospitalClaim(), 6104.625);
}

TEST_F(ClaimComputationTest, ARecomputationRewritesTheAmountsAndKeepsTheWindowsColumns) {
    // The demo's computation of 24000061 by CLERK, with the windows' own columns set.
    testsupport::Seed(*conn, "UPDATE tbMedActual SET CaseType = 'I', PackageID = 'PK9', FirstMultiplier = 2, "
                             "isCataract = 1, RUV = 3 WHERE IDNum = '24000061'");
    std::int32_t result = 0;
    claim.Amounts.Computation.SaveComputation("24000061", "000119", 4800, 3350.75, 1280, 0, 3000, 2000, 1000,
                                              0, 1800, 1350.75, 280, 0, "SUPER", 1, 1, 0, "", true, &result);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(Count("SELECT * FROM tbMedActual WHERE IDNum = '24000061'"), 1);
    EXPECT_EQ(
        One("SELECT UserID || '|' || MedRoomBoard || '|' || PatDrug || '|' || RUV || '|' || RVS || '|' || "
            "CaseType || '|' || PackageID || '|' || FirstMultiplier || '|' || isPTB || '|' || isCataract "
            "FROM tbMedActual WHERE IDNum = '24000061'"),
        "SUPER|3000|1350.75|0.0||I|PK9|2|N|1");
}

TEST_F(ClaimComputationTest, HoldSavedChoosesWhetherTheMembersFollowTheSave) {
    auto& comp = claim.Amounts.Computation;
    ASSERT_TRUE(comp.LoadComputation("24000061"));
    comp.SaveComputation("24000066", "000120", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "SUPER", 1, 1, 2, "X",
                         false);
    EXPECT_DOUBLE_EQ(comp.InsurerRoomBoard, 3200); // still 24000061's
    EXPECT_EQ(comp.RVSCode, "");

    // Held as the money column keeps it: four decimals.
    comp.SaveComputation("24000066", "000120", 1, 2, 3, 4, 5.123456, 6, 7, 8, 9, 10, 11, 12, "SUPER", 1, 1, 2,
                         "X", true);
    EXPECT_DOUBLE_EQ(comp.InsurerRoomBoard, 5.1235);
    EXPECT_DOUBLE_EQ(comp.PatientOR, 12);
    EXPECT_EQ(comp.RVSCode, "X");
    EXPECT_EQ(One("SELECT MedRoomBoard FROM tbMedActual WHERE IDNum = '24000066'"), "5.1235");
}

TEST_F(ClaimComputationTest, AComputationThatCannotBeStoredIsRefusedWithNothingWritten) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::string id;
        double insurerDrug;
        double ruv;
    };
    const Case cases[] = {
        {"empty number", "  ", 100, 0},           {"NaN amount", "24000061", nan, 0},
        {"infinite amount", "24000061", -inf, 0}, {"amount beyond money", "24000061", 1e18, 0},
        {"infinite RUV", "24000061", 100, inf},
    };
    const std::string before = One("SELECT UserID || '|' || MedDrug || '|' || ifnull(RUV, '') FROM "
                                   "tbMedActual WHERE IDNum = '24000061'");
    for (const auto& c : cases) {
        EXPECT_THROW(claim.Amounts.Computation.SaveComputation(c.id, "000119", 0, 0, 0, 0, 0, c.insurerDrug,
                                                               0, 0, 0, 0, 0, 0, "SUPER", 1, 1, c.ruv, "",
                                                               true),
                     db::Error)
            << c.name;
        EXPECT_EQ(
            One("SELECT UserID || '|' || MedDrug || '|' || ifnull(RUV, '') FROM tbMedActual WHERE IDNum = "
                "'24000061'"),
            before)
            << c.name;
    }
    EXPECT_EQ(Count("SELECT * FROM tbMedActual WHERE trim(IDNum) = ''"), 0);
}

TEST_F(ClaimComputationTest, InsideTheCallersTransactionItsRollbackUndoesTheSave) {
    {
        db::Transaction outer(*conn);
        claim.Amounts.Computation.SaveComputation("88000001", "000150", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                                  "CLERK", 1, 1, 0, "", true);
        EXPECT_EQ(Count("SELECT * FROM tbMedActual WHERE IDNum = '88000001'"), 1);
        // Left without Commit: the caller's save failed further on.
    }
    EXPECT_EQ(Count("SELECT * FROM tbMedActual WHERE IDNum = '88000001'"), 0);
}

TEST(ClaimComputationUnconnected, SaveThrows) {
    suite::ClaimObject claim;
    EXPECT_THROW(claim.Amounts.Computation.SaveComputation("24000061", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                           "CLERK", 1, 1, 0, "", true),
                 db::Error);
}

// --- Patient component --------------------------------------------------------------------------------

TEST_F(ClaimComputationTest, TheRegistrationStaysReadableWhenTheAdmissionIsNotFound) {
    // The emergency-room case: the out-patient record is opened first, then the admission look-up, which
    // finds nothing under an out-patient number; the save still reads the registration's numbers.
    suite::PatientComponent patient;
    patient.OpenConnection(conn->ConnectionString());
    ASSERT_TRUE(patient.clsOutPatient.OpenOutPatient("24000502B"));
    const std::string hospNum = patient.clsOutPatient.HospitalNumber;
    ASSERT_FALSE(hospNum.empty());
    EXPECT_FALSE(patient.clsAdmission.OpenAdmission("24000502B"));
    EXPECT_EQ(patient.clsOutPatient.IDNumber, "24000502B");
    EXPECT_EQ(patient.clsOutPatient.HospitalNumber, hospNum);
    EXPECT_TRUE(patient.clsAdmission.IDNumber.empty());

    // And an admission opened afterwards leaves the registration as it was.
    ASSERT_TRUE(patient.clsAdmission.OpenAdmission("24000150"));
    EXPECT_EQ(patient.clsAdmission.IDNumber, "24000150");
    EXPECT_EQ(patient.clsOutPatient.IDNumber, "24000502B");
}

} // namespace
