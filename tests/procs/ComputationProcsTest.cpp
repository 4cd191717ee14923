// The procedures the computation windows read and the compensable items and statements they rebuild, run
// as the windows send them, on the program's schema.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/runtime/Convert.h"

namespace {

class ComputationProcs : public ::testing::Test {
protected:
    void SetUp() override { c = db::Connection::OpenInMemory(); }
    void Seed(const std::string& sql) { c->engine().Exec(sql); }
    // Every row of a statement, its columns as text joined by "|" ("NULL" for null).
    std::vector<std::string> Rows(const std::string& statement) {
        auto rs = c->Open(statement);
        std::vector<std::string> out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::string line;
            for (int i = 0; i < rs.FieldCount(); ++i)
                line += (i ? "|" : "") + (rs.Fields(i).IsNull() ? std::string("NULL") : rs.Fields(i).Text());
            out.push_back(line);
        }
        return out;
    }
    std::string First(const std::string& statement) {
        auto v = Rows(statement);
        return v.empty() ? "<no row>" : v.front();
    }
    std::vector<std::string> Sqlite(const std::string& sql) {
        auto rs = c->engine().Query(sql);
        std::vector<std::string> out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::string line;
            for (int i = 0; i < rs.FieldCount(); ++i)
                line += (i ? "|" : "") + (rs.Fields(i).IsNull() ? std::string("NULL") : rs.Fields(i).Text());
            out.push_back(line);
        }
        return out;
    }
    std::unique_ptr<db::Connection> c;
};

// --- Case-rate amounts ----------------------------------------------------------------------------------

// X01: 10000 of which PF 3000, second case at 50/50 per cent of the whole amount. X02: second case at 100
// per cent of its HCI amount and PF. X04: odd percentages. X03 inactive. The archived schedule prices X01
// lower. 24000500 falls under the current schedule, 24000400 (January 2024) under the archived one.
class CaseRateAmounts : public ComputationProcs {
protected:
    void SetUp() override {
        ComputationProcs::SetUp();
        const char* columns =
            " (PackageID, Code, Package, PF, Amount, Status, isACR, MedRoomBoard, HCIPercentage, "
            "PFPercentage, isallowSecondCR) VALUES ";
        Seed(std::string("INSERT INTO tbMedPackage_New") + columns +
             "('201', 'X01', 'CASE X', 3000, 10000, 1, 1, 7000, 50, 50, 1), "
             "('202', 'X02', 'CASE Y', 1500, 5000, 1, 1, 3500, 100, 100, 1), "
             "('203', 'X03', 'INACTIVE', 100, 1000, 0, 1, 900, 100, 100, 1), "
             "('204', 'X04', 'ODD', 333, 3333, 1, 1, 3000, 35, 15, 1)");
        Seed(std::string("INSERT INTO tbmedpackage_New_2_14_2024") + columns +
             "('201', 'X01', 'CASE X OLD', 2000, 8000, 1, 1, 6000, 50, 50, 1)");
        Seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES "
             "('24000500', 'H1', '2024-03-01 08:00:00'), ('24000400', 'H1', '2024-01-10 08:00:00')");
    }
};

TEST_F(CaseRateAmounts, FirstCaseIsTheAmountLessThePFUnderRoomAndBoardTimesTheMultiplier) {
    struct Case {
        const char* call;
        const char* row; // Amount|PF|MedRoomBoard|MedDrugs|MedOthers|MedOR
    };
    for (const Case& k : std::vector<Case>{
             {"Medicare..Medic_CaseRateComputation_New 'X01',1,'201', '24000500'", "10000|3000|7000|0|0|0"},
             {"Medicare..Medic_CaseRateComputation_New 'X01',2,'201', '24000500'", "20000|6000|14000|0|0|0"},
             // A multiplier of 0 counts once, as the window loads it; a quoted one is read as its number.
             {"Medicare..Medic_CaseRateComputation_New 'X01',0,'201', '24000500'", "10000|3000|7000|0|0|0"},
             {"Medicare..Medic_CaseRateComputation_New ' X01 ','3','201', '24000500'",
              "30000|9000|21000|0|0|0"},
             // An admission before 14 February 2024 is priced on the archived schedule.
             {"Medicare..Medic_CaseRateComputation_New 'X01',1,'201', '24000400'", "8000|2000|6000|0|0|0"},
             // No row: an inactive case rate, an unknown code, no case rate at all.
             {"Medicare..Medic_CaseRateComputation_New 'X03',1,'203', '24000500'", "<no row>"},
             {"Medicare..Medic_CaseRateComputation_New 'NOPE',1,'201', '24000500'", "<no row>"},
             {"Medicare..Medic_CaseRateComputation_New '1',1,'1', '24000500'", "<no row>"},
         })
        EXPECT_EQ(First(k.call), k.row) << k.call;
}

TEST_F(CaseRateAmounts, SecondCaseTakesItsSecondCaseShareAloneOrBesideTheFirst) {
    struct Case {
        const char* call;
        const char* row;
    };
    for (const Case& k : std::vector<Case>{
             // First X01 in full (7000 + 3000), second X02 at 100 per cent of its HCI 3500 and PF 1500.
             {"Medicare..Medic_CaseRateComputation_New_SecondCase 'X01','X02',1,1,'201','202', '24000500'",
              "15000|4500|10500|0|0|0"},
             // X01 alone as second, twice: 50% of 10000 = 5000 hospital, half of 10000 x 50% = 2500 PF.
             {"Medicare..Medic_CaseRateComputation_New_SecondCase 1,'X01',1,2,1,'201', '24000500'",
              "15000|5000|10000|0|0|0"},
             // 3333 x 35% = 1166.55; PF = 3333 x 0.5 x 15% = 249.975, rounded to whole pesos 250.
             {"Medicare..Medic_CaseRateComputation_New_SecondCase 1,'X04',1,1,1,'204', '24000500'",
              "1416.55|250|1166.55|0|0|0"},
             // A second code that is not a case rate leaves the first alone.
             {"Medicare..Medic_CaseRateComputation_New_SecondCase 'X01','NOPE',1,1,'201','1', '24000500'",
              "10000|3000|7000|0|0|0"},
             {"Medicare..Medic_CaseRateComputation_New_SecondCase 'NOPE','NOPE',1,1,'1','1', '24000500'",
              "<no row>"},
         })
        EXPECT_EQ(First(k.call), k.row) << k.call;
}

TEST_F(CaseRateAmounts, AWrongNumberOfArgumentsIsRefused) {
    EXPECT_THROW(c->Open("Medicare..Medic_CaseRateComputation_New 'X01',1,'201'"), db::Error);
    EXPECT_THROW(c->Open("Medicare..Medic_CaseRateComputation_New_SecondCase 1,'X01',1,1,1,'201'"),
                 db::Error);
}

// --- Earlier confinements -------------------------------------------------------------------------------

// Patient H1: this admission 24000500 (1 March 2024); computed earlier ones 24000400 (January) and
// 24000350 (15 December 2023, within 90 days); 24000300 (June 2023, too early), 24000450 (February, never
// computed) and 24000460 (computed with nothing for the insurer, discharged 11 February: 19 days before).
class EarlierConfinements : public ComputationProcs {
protected:
    void SetUp() override {
        ComputationProcs::SetUp();
        Seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
             "('24000500', 'H1', '2024-03-01 08:00:00', NULL), "
             "('24000400', 'H1', '2024-01-10 08:00:00', '2024-01-15 10:00:00'), "
             "('24000350', 'H1', '2023-12-15 08:00:00', '2023-12-18 10:00:00'), "
             "('24000300', 'H1', '2023-06-01 08:00:00', '2023-06-03 10:00:00'), "
             "('24000450', 'H1', '2024-02-01 08:00:00', '2024-02-02 10:00:00'), "
             "('24000460', 'H1', '2024-02-10 08:00:00', '2024-02-11 10:00:00'), "
             "('24000999', 'H9', '2024-02-10 08:00:00', '2024-02-11 10:00:00')");
        Seed("INSERT INTO tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR, FirstICDRVS) VALUES "
             "('24000400', 1000, 0, 0, 0, 'X01'), ('24000350', 0, 500, 0, 0, '1'), "
             "('24000300', 900, 0, 0, 0, 'X02'), ('24000460', 0, 0, 0, 0, 'X02'), ('24000999', 10, 0, 0, 0, "
             "'X')");
        Seed("INSERT INTO tbMedPatient (IDNum, HospNum, FirstICDRVS, PatientDays) VALUES "
             "('24000350', 'H1', 'A09', 3), ('24000400', 'H1', 'J18.9', 5)");
    }
};

TEST_F(EarlierConfinements, DaysDifferRunFromTheLastDischargeToThisAdmissionWhicheverWayTheArgumentsCome) {
    EXPECT_EQ(First("Medicare..Medic_GetConfinedDaysDiffer 'H1','24000500'"), "19");
    EXPECT_EQ(First("Medicare..Medic_GetConfinedDaysDiffer '24000500','H1'"), "19");
    // 24000400 was discharged on 15 January, 17 days before 24000450 was admitted.
    EXPECT_EQ(First("Medicare..Medic_GetConfinedDaysDiffer 'H1','24000450'"), "17");
    // A confinement that overlaps this admission (discharged after it began) is no earlier one.
    Seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
         "('24000490', 'H1', '2024-02-25 08:00:00', '2024-03-03 10:00:00')");
    EXPECT_EQ(First("Medicare..Medic_GetConfinedDaysDiffer 'H1','24000500'"), "19");
    // The first confinement of a patient has none before it.
    EXPECT_EQ(First("Medicare..Medic_GetConfinedDaysDiffer 'H1','24000300'"), "<no row>");
    EXPECT_EQ(First("Medicare..Medic_GetConfinedDaysDiffer 'H1','NOSUCH'"), "<no row>");
}

TEST_F(EarlierConfinements, BenefitsListHoldsTheComputedConfinementsOfTheYearAndOfThe90DaysBefore) {
    EXPECT_EQ(Rows("Medicare..Medic_GetBenefitsList 'H1','24000500'"),
              (std::vector<std::string>{"24000400|01/10/2024 - 01/15/2024|X01",
                                        "24000350|12/15/2023 - 12/18/2023|A09"}));
    // No other computed confinement: no rows, the three columns all the same.
    auto rs = c->Open("Medicare..Medic_GetBenefitsList 'H9','24000999'");
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.FieldCount(), 3);
}

// The list counts as the confinement notice does: from an earlier claim's discharge to this admission.
TEST_F(EarlierConfinements, BenefitsListLeavesOutClaimsTheAvailmentRuleDoesNotCount) {
    // Admitted before this admission but discharged after it began (same year, benefits used): no
    // earlier availment. Still confined, likewise.
    Seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
         "('24000490', 'H1', '2024-02-25 08:00:00', '2024-03-03 10:00:00'), "
         "('24000495', 'H1', '2024-02-28 08:00:00', NULL)");
    Seed("INSERT INTO tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR, FirstICDRVS) VALUES "
         "('24000490', 700, 0, 0, 0, 'X03'), ('24000495', 700, 0, 0, 0, 'X04')");
    EXPECT_EQ(Rows("Medicare..Medic_GetBenefitsList 'H1','24000500'"),
              (std::vector<std::string>{"24000400|01/10/2024 - 01/15/2024|X01",
                                        "24000350|12/15/2023 - 12/18/2023|A09"}));
    // Admitted in the 90 days before this one but discharged earlier than them all: its discharge, not
    // its admission, decides, so 24000350 counts for 24000450 (45 days) and 24000300 does not.
    EXPECT_EQ(Rows("Medicare..Medic_GetBenefitsList 'H1','24000450'"),
              (std::vector<std::string>{"24000400|01/10/2024 - 01/15/2024|X01",
                                        "24000350|12/15/2023 - 12/18/2023|A09"}));
}

TEST_F(EarlierConfinements, BenefitsAllowedLeaveTheDaysNotClaimedAndTheCeilingsOfTheSchedule) {
    Seed("INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
         "('1', 'O', '2013-01-01 00:00:00', 500, 2000, 1000), ('1', 'O', '2024-01-01 00:00:00', 800, 4500, "
         "3200), "
         "('1', 'O', '2025-01-01 00:00:00', 900, 9000, 9000)");
    // 45 days of 2024 less the 5 of 24000400; 24000350's 3 days were 2023's.
    EXPECT_EQ(First("Medicare..Medic_GetBenefitsAllowed 'H1','24000500'"), "40|4500|3200");
}

TEST_F(EarlierConfinements, HemodialysisSessionsAreCountedInTheYearOfTheLatestVisit) {
    Seed("INSERT INTO tbMedPackage_New (PackageID, Code, Package, Status, isACR, IsHemodialysis) VALUES "
         "('301', 'HD1', 'HEMODIALYSIS', 1, 1, 1)");
    Seed("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate, IsHemodialysis) VALUES "
         "('23000601B', 'H2', '2023-11-05 08:00:00', 1), ('24000601B', 'H2', '2024-01-05 08:00:00', 1), "
         "('24000602B', 'H2', '2024-02-05 08:00:00', 1), ('24000603B', 'H2', '2024-03-05 08:00:00', 0), "
         "('24000604B', 'H2', '2024-03-06 08:00:00', 0)");
    // One visit records three sessions; the last is a hemodialysis only by its case rate.
    Seed("INSERT INTO tbMedConfinementInfo (idnum, isHemoProcedure, HemoProcedureDates) VALUES "
         "('24000602B', 1, '02/05/2024, 02/07/2024, 02/09/2024')");
    Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, FirstICDRVS) VALUES "
         "('24000603B', 'H2', '2024-03-05 08:00:00', 'HD1')");
    EXPECT_EQ(First("Medicare..Medic_PatientCountHemodialysis_ConfinementNotice 'H2'"), "5");
    EXPECT_EQ(First("Medicare..Medic_PatientCountHemodialysis_ConfinementNotice 'H1'"), "0");
    EXPECT_EQ(First("Medicare..Medic_PatientCountHemodialysis_ConfinementNotice ''"), "<no row>");

    // Counted for one visit: the sessions before it in its own year, never its own (flagged or not), and
    // its own sessions beside them.
    struct Case {
        const char* visit;
        const char* counted; // CountPeriod|ThisVisit
    } cases[] = {
        {"24000604B", "5|1"}, // not flagged itself: the three 2024 visits before it
        {"24000603B", "4|1"}, // a hemodialysis by its case rate: not counted before itself
        {"24000602B", "1|3"}, // its own three sessions beside the one of January
        {"24000601B", "0|1"}, // the year's first: 2023's visit is another year's
        {"23000601B", "0|1"}, // a 2023 visit computed late: not the later year's sessions
        {"99000001B", "<no row>"}, // not the patient's
    };
    for (const Case& c : cases)
        EXPECT_EQ(First(std::string("Medicare..Medic_PatientCountHemodialysis_ConfinementNotice 'H2','") + c.visit +
                        "'"),
                  c.counted)
            << c.visit;
}

// --- What the window reads back of a claim ----------------------------------------------------------------

TEST_F(ComputationProcs, CaseTypeComesAsItsLetterFromThePharmacyThenFromTheClaim) {
    Seed("INSERT INTO tbMedPatientCase (IDNum, CaseType) VALUES ('A1', 'O'), ('A3', 'C')");
    Seed("INSERT INTO tbMedPatient (IDNum, CaseType) VALUES ('A2', 'I'), ('A3', 'D'), ('A4', ''), ('A5', "
         "'D')");
    struct Case {
        const char* id;
        const char* letter;
    };
    for (const Case& k : std::vector<Case>{
             {"A1", "A"}, {"A2", "B"}, {"A3", "C"}, {"A4", "<no row>"}, {"A5", "D"}, {"A9", "<no row>"}})
        EXPECT_EQ(First(std::string("Medic_GetCaseType '") + k.id + "'"), k.letter) << k.id;
}

TEST_F(ComputationProcs, MemberCaseTypeIsTheSavedClassificationWithTheCreditMemo) {
    Seed("INSERT INTO tbMedActual (IDNum, CaseType, OperationType) VALUES ('B1', 'I', '2'), ('B2', NULL, "
         "NULL), "
         "('B3', 'O', NULL)");
    Seed("INSERT INTO tbMedCM (IDNum, CMNumber) VALUES ('B1', 'CM-0001'), ('B4', 'CM-0004')");
    EXPECT_EQ(First("Medicare..Medic_GetMemberCaseType 'B1'"), "I|CM-0001|2");
    EXPECT_EQ(First("Medicare..Medic_GetMemberCaseType 'B3'"), "O||");
    EXPECT_EQ(First("Medicare..Medic_GetMemberCaseType 'B2'"), "<no row>"); // classified nothing
    EXPECT_EQ(First("Medicare..Medic_GetMemberCaseType 'B4'"), "<no row>"); // not computed
}

TEST_F(ComputationProcs, DoctorPFListsTheClaimsDoctorsInTheirOrderWithTheCaseRateShares) {
    Seed("INSERT INTO build_file.tbcoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
         "('D001', 'DELA CRUZ', 'JUAN', 'P')");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, FirstCase, SecondCase, "
         "DoctorName) VALUES ('C1', 'D003', 'S', 12000, 9000, 6000, 3000, 'SANTOS, ANA'), "
         "('C1', 'D001', 'P', 5000, 2500, NULL, NULL, NULL), ('C1', '', 'A', 1, 1, NULL, NULL, NULL), "
         "('C2', 'D001', 'P', 1, 1, NULL, NULL, NULL)");
    auto rows = Rows("Medicare..Medic_GetDoctorPF 'C1'");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "D003|SANTOS, ANA|12000|9000|6000|3000|S");
    // Saved by the claim entry, without the split: no split is read (the computation splits the share by
    // its case rates' fees).
    EXPECT_EQ(rows[1].substr(0, 5), "D001|");
    EXPECT_NE(rows[1].find("DELA CRUZ"), std::string::npos) << rows[1];
    EXPECT_EQ(rows[1].substr(rows[1].find("|5000|")), "|5000|2500|NULL|NULL|P");
    EXPECT_TRUE(Rows("Medicare..Medic_GetDoctorPF 'C9'").empty());
}

TEST_F(ComputationProcs, AutomaticRUVPointIsTheClaimsOperationWithItsUnits) {
    Seed("INSERT INTO tbMedRVS (Node_Key, Description, Unit) VALUES ('44950', 'APPENDECTOMY', 90), "
         "('47562', 'CHOLECYSTECTOMY', 12.5)");
    Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode) VALUES ('E1', '1', ''), ('E1', '2', '44950'), "
         "('E2', '1', '99999')");
    Seed("INSERT INTO tbMedPatient (IDNum, RVS) VALUES ('E1', '47562'), ('E2', '47562'), ('E3', '00000')");
    EXPECT_EQ(First("Medic_GetAutomaticRUVPoint 'E1'"), "44950|90");
    EXPECT_EQ(First("Medic_GetAutomaticRUVPoint 'E2'"), "47562|12.5"); // the diagnosis' code is unknown
    EXPECT_EQ(First("Medic_GetAutomaticRUVPoint 'E3'"), "<no row>");
    EXPECT_EQ(First("Medic_GetAutomaticRUVPoint 'E4'"), "<no row>");
}

TEST_F(ComputationProcs, UnitsAreWorthTheHospitalsFeePerPoint) {
    Seed("INSERT INTO tbMedHospital (PCF) VALUES (40)");
    struct Case {
        const char* units;
        const char* amount;
    };
    for (const Case& k : std::vector<Case>{
             {" 90 ", "3600"}, {"12.5", "500"}, {"", "<no row>"}, {"abc", "<no row>"}, {"0", "<no row>"}}) {
        EXPECT_EQ(First(std::string("Medic_GetRVUPts '") + k.units + "'"), k.amount) << k.units;
        EXPECT_EQ(First(std::string("Medic_GetNewRVUPts '") + k.units + "'"), k.amount) << k.units;
    }
}

TEST_F(ComputationProcs, DeductionAndPFAreTheInsurersTotalsOfTheClaim) {
    Seed("INSERT INTO tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES "
         "('F1', 1000.5, 2000, NULL, 300)");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, MedicarePF) VALUES ('F1', 'D1', 1500), ('F1', 'D2', "
         "250.25)");
    EXPECT_EQ(First("Medic_GetDeductionAndPF 'F1'"), "3300.5|1750.25");
    EXPECT_EQ(First("Medic_GetDeductionAndPF 'F9'"), "0|0");
}

TEST_F(ComputationProcs, ComputationInBillingAnswersARowOnlyForAClaimBillingComputed) {
    Seed(
        "INSERT INTO billing.tbBillPHICComputation (IDNum, LateSubmission, UserID) VALUES ('G1', 1, 'BILL')");
    EXPECT_EQ(Rows("Medicare..Medic_ComputationInBilling ' G1 '").size(), 1u);
    EXPECT_TRUE(Rows("Medicare..Medic_ComputationInBilling 'G2'").empty());
}

// --- Compensable items and the statement of account -----------------------------------------------------

// Admission 24000700: room R1; drugs M1 (two lines, 800) and M2; laboratory L1 and L2 (L2 a non-Medicare
// examination); operating room O1; an item Z1 of a centre the build files lack; a doctor's fee line.
// User U1 tagged M1 compensable up to 700 and M2 not compensable.
class CompensableItems : public ComputationProcs {
protected:
    void SetUp() override {
        ComputationProcs::SetUp();
        Seed("INSERT INTO build_file.tbcoRevenueCode (RevenueID, ItemName, LocationID, LGRP) VALUES "
             "('RA', 'ROOM AND BOARD', '10', 'R'), ('PH', 'PHARMACY', '20', 'D'), ('LB', 'LABORATORY', '30', "
             "'L'), "
             "('OR', 'OPERATING ROOM', '50', 'O')");
        Seed("INSERT INTO build_file.tbCoLabExam (LabExamID, MedicareType, Description) VALUES "
             "('L1', 'M', 'CBC'), ('L2', 'NM', 'DRUG TEST')");
        Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, LocationID) "
             "VALUES "
             "('24000700', 'RA', 'R1', 1000, 2, '10'), ('24000700', 'PH', 'M1', 500, 5, '20'), "
             "('24000700', 'PH', 'M1', 300, 3, '20'), ('24000700', 'PH', 'M2', 200, 1, '20'), "
             "('24000700', 'LB', 'L1', 350, 1, '30'), ('24000700', 'LB', 'L2', 150, 1, '30'), "
             "('24000700', 'OR', 'O1', 5000, 1, '50'), ('24000700', 'ZZ', 'Z1', 40, 1, ''), "
             "('24000700', 'FD', 'D001', 2000, 1, '60'), ('24000701', 'PH', 'M1', 100, 1, '20')");
        Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
             "isCompensable) "
             "VALUES ('24000700', 'U1', 'M1', 'PH', '20', 700, 0), ('24000700', 'U1', 'M2', 'PH', '20', 0, "
             "1)");
    }
    std::vector<std::string> Items() {
        return Sqlite(
            "SELECT Code || ':' || Position || ':' || isCompensable || ':' || ifnull(PHICAmount, 0) "
            "FROM Medic_Compensable WHERE IDNum = '24000700' ORDER BY isCompensable, Position, Code");
    }
};

TEST_F(CompensableItems, TaggingRebuildsEveryItemWithItsCategory) {
    Seed("INSERT INTO Medic_Compensable (IDNum, Code, isCompensable) VALUES ('24000700', 'OLD', 0)");
    c->Execute("Medicare..Medic_AutoComputeCompensable '24000700','U1'");
    EXPECT_EQ(Items(), (std::vector<std::string>{"R1:1:0:0", "M1:2:0:0", "L1:3:0:0", "Z1:3:0:0", "O1:4:0:0",
                                                 "M2:2:1:0", "L2:3:1:0"}));
    // The same from every user's tagging gives the same items.
    c->Execute("Medicare..Medic_AutoComputeCompensableNew '24000700'");
    EXPECT_EQ(Items().size(), 7u);
}

TEST_F(CompensableItems, TheSaveRemakesTheNonCompensableItemsAndKeepsTheDistributedOnes) {
    c->Execute("Medicare..Medic_AutoComputeCompensable '24000700','U1'");
    Seed("UPDATE Medic_Compensable SET PHICAmount = 600, isDistribute = 1 WHERE Code = 'M1'");
    c->Execute("delete Medicare..Medic_Compensable where IDNum = '24000700' and IsCompensable = 1");
    c->Execute("Medicare..Medic_AutoComputeNonCompensable '24000700','U1'");
    c->Execute("Medicare..Medic_AutoComputeNonCompensable '24000700','U1'"); // twice: no item doubles
    EXPECT_EQ(Items(), (std::vector<std::string>{"R1:1:0:0", "M1:2:0:600", "L1:3:0:0", "Z1:3:0:0", "O1:4:0:0",
                                                 "M2:2:1:0", "L2:3:1:0"}));
}

// Two users tagging the claim at once: U2's lines (M1 paid, L1 not) built the items last; U1 (M1 not paid, L1
// paid) saves. The items are then U1's tagging whole, each item once, whichever procedure the hospital uses;
// an item U1 leaves paid keeps its distributed amount.
TEST_F(CompensableItems, TheSaveWritesTheSaversTaggingWholeOverAnotherUsersItems) {
    Seed("UPDATE Medic_DumpCompensable SET isCompensable = 1 WHERE UserID = 'U1' AND Code = 'M1'");
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, isCompensable) "
         "VALUES ('24000700', 'U2', 'M1', 'PH', '20', 800, 0), ('24000700', 'U2', 'M2', 'PH', '20', 0, 1), "
         "('24000700', 'U2', 'L1', 'LB', '30', 0, 1)");
    c->Execute("Medicare..Medic_AutoComputeCompensable '24000700','U2'");
    ASSERT_EQ(Items(), (std::vector<std::string>{"R1:1:0:0", "M1:2:0:0", "Z1:3:0:0", "O1:4:0:0", "M2:2:1:0",
                                                 "L1:3:1:0", "L2:3:1:0"}));
    Seed("UPDATE Medic_Compensable SET PHICAmount = 900, isDistribute = 1 WHERE Code = 'O1'");
    c->Execute("delete Medicare..Medic_Compensable where IDNum = '24000700' and IsCompensable = 1");
    c->Execute("Medicare..Medic_AutoComputeNonCompensable '24000700','U1'");
    EXPECT_EQ(Items(), (std::vector<std::string>{"R1:1:0:0", "L1:3:0:0", "Z1:3:0:0", "O1:4:0:900", "M1:2:1:0",
                                                 "M2:2:1:0", "L2:3:1:0"}));
    EXPECT_EQ(Sqlite("SELECT count(*) FROM Medic_Compensable WHERE IDNum = '24000700' GROUP BY Code, RevenueID, "
                     "LocationID HAVING count(*) > 1"),
              std::vector<std::string>{})
        << "an item with two rows";
}

TEST_F(CompensableItems, WithoutTaggingTheBuildFilesSplitTheItems) {
    Seed("DELETE FROM Medic_DumpCompensable");
    c->Execute("Medicare..Medic_AutoComputeNonCompensableNew '24000700'");
    EXPECT_EQ(Items(), (std::vector<std::string>{"R1:1:0:0", "M1:2:0:0", "M2:2:0:0", "L1:3:0:0", "Z1:3:0:0",
                                                 "O1:4:0:0", "L2:3:1:0"}));
}

TEST_F(CompensableItems, CompensablePHICGivesTheTenColumnsByPositionPerCategory) {
    c->Execute("Medicare..Medic_AutoComputeCompensable '24000700','U1'");
    Seed("UPDATE Medic_Compensable SET PHICAmount = 600, isDistribute = 1 WHERE Code = 'M1'");
    EXPECT_EQ(Rows("Medic_GetCompensablePHIC '24000700','','1'"),
              (std::vector<std::string>{"RA|R1|R1|2|1000|0|1|0|ROOM|10", "PH|M1|M1|8|700|1|2|600|DRUGS|20",
                                        "LB|L1|CBC|1|350|0|3|0|XLO|30", "ZZ|Z1|Z1|1|40|0|3|0|XLO|",
                                        "OR|O1|O1|1|5000|0|4|0|OR|50"}));
    EXPECT_EQ(Rows("Medic_GetCompensablePHIC '24000700','3','3'"),
              (std::vector<std::string>{"LB|L1|CBC|1|350|0|3|0|XLO|30", "ZZ|Z1|Z1|1|40|0|3|0|XLO|"}));
    EXPECT_TRUE(Rows("Medic_GetCompensablePHIC '24000799','',''").empty());
}

TEST_F(CompensableItems, StatementOfAccountLinesSplitEachCentreBetweenInsurerHMOAndPatient) {
    Seed("INSERT INTO tbMedSOA (RevenueID, PHICAmount, IDNum, ItemID) VALUES ('PH', 600, '24000700', 'M1'), "
         "('OR', 5000, '24000700', 'O1')");
    Seed("INSERT INTO billing.tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES "
         "('24000700', 'R1', 'RA', 250)");
    Seed("INSERT INTO tbMedSOADiscount (IDNum, LineType, Description, Amount) VALUES "
         "('24000700', 'D', 'SENIOR CITIZEN', 100), ('24000700', 'H', 'HMO', 250)");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DoctorName, ActualPF, MedicarePF) VALUES "
         "('24000700', 'D001', 'DELA CRUZ, JUAN', 2000, 1500)");
    const char* lines = "SELECT LineNum || '|' || RevenueID || '|' || Description || '|' || Amount || '|' || "
                        "Discount || '|' || PHIC || '|' || HMO || '|' || Excess FROM billing.tbBillRepSOA "
                        "WHERE IDNum = '24000700' AND UserID = 'U1' ORDER BY LineNum";
    c->Execute("BILLING..sp_VORA_LoadSOA '24000700','','N','U1'");
    std::vector<std::string> hospital{"1|LB|LABORATORY|500|0|0|0|500",
                                      "2|OR|OPERATING ROOM|5000|0|5000|0|0",
                                      "3|PH|PHARMACY|1000|0|600|0|400",
                                      "4|RA|ROOM AND BOARD|1000|0|0|250|750",
                                      "5|ZZ|ZZ|40|0|0|0|40",
                                      "6|DISC|SENIOR CITIZEN|0|100|0|0|-100"};
    EXPECT_EQ(Sqlite(lines), hospital);
    // The complete statement (again for the same user: replaced, not doubled) adds the doctors' fees.
    c->Execute("BILLING..sp_VORA_LoadSOA '24000700','','Y','U1'");
    hospital.push_back("7|PF|PF - DELA CRUZ, JUAN|2000|0|1500|0|500");
    EXPECT_EQ(Sqlite(lines), hospital);
}

TEST_F(CompensableItems, SplitStatementAddsEachCaseRatesPartAndThePackageStatementNeedsAPackage) {
    Seed("INSERT INTO tbMedActual_Package (IDNum, FirstICDRVS, SecondICDRVS, FirstICDRVSAmount, "
         "SecondICDRVSAmount) VALUES ('24000700', 'J18.9', 'A09', 10500, 2100)");
    c->Execute("BILLING..sp_VORA_LoadSOA_PHIC_SPLIT '24000700','','Y','U2'");
    EXPECT_EQ(Sqlite("SELECT LineNum || '|' || Description || '|' || PHIC FROM billing.tbBillRepSOA "
                     "WHERE UserID = 'U2' AND RevenueID IN ('CR1', 'CR2') ORDER BY LineNum"),
              (std::vector<std::string>{"6|FIRST CASE RATE J18.9|10500", "7|SECOND CASE RATE A09|2100"}));

    c->Execute("Billing..sp_VORA_LoadSOA_PackagePHIC '24000700'");
    EXPECT_EQ(Sqlite("SELECT count(*) FROM billing.tbBillRepSOA WHERE UserID = ''"),
              (std::vector<std::string>{"0"}));
    Seed("INSERT INTO patient_data.tbPatient2 (IDNum, PackageID) VALUES ('24000700', '12')");
    c->Execute("Billing..sp_VORA_LoadSOA_PackagePHIC '24000700'");
    EXPECT_EQ(Sqlite("SELECT count(*) FROM billing.tbBillRepSOA WHERE UserID = ''"),
              (std::vector<std::string>{"5"}));
}

// --- Doctors of a saved computation ----------------------------------------------------------------------

// One doctor in two roles at two fees, sent row by row as the save sends them (the role's row, then the
// doctor's actual fee, which names no role): each role keeps its own fee, stored and read back.
TEST_F(ComputationProcs, OneDoctorInTwoRolesKeepsEachRolesFee) {
    for (const char* row : {"'D001','3500','CLERK','P','5000'", "'D001','1000','CLERK','C','5250'"}) {
        c->Execute(std::string("Medic_SaveDoctorPF '24000098',") + row);
        const std::string fee = std::string(row).substr(std::string(row).rfind(',') + 1);
        c->Execute("Medic_SaveActualDoctorPF '24000098','D001'," + fee + ",'CLERK'");
    }
    EXPECT_EQ(Sqlite("SELECT DoctorID || '/' || DocType || ' ' || (ActualPF + 0) || ' ' || (MedicarePF + 0) "
                     "FROM tbMedActualDoctor WHERE IDNum = '24000098' ORDER BY rowid"),
              (std::vector<std::string>{"D001/P 5000 3500", "D001/C 5250 1000"}));
    EXPECT_EQ(Rows("Medicare..Medic_GetDoctorPF '24000098'"),
              (std::vector<std::string>{"D001||5000|3500|NULL|NULL|P", "D001||5250|1000|NULL|NULL|C"}));
    // A doctor the computation does not list yet gets a row of the fee alone; a doctor listed once takes
    // the fee on that row.
    c->Execute("Medic_SaveActualDoctorPF '24000098','D002','700','CLERK'");
    c->Execute("Medic_SaveActualDoctorPF '24000098','D002','800','CLERK'");
    EXPECT_EQ(Sqlite("SELECT DoctorID || ' ' || (ActualPF + 0) FROM tbMedActualDoctor WHERE IDNum = '24000098' "
                     "AND DoctorID = 'D002'"),
              (std::vector<std::string>{"D002 800"}));
}

} // namespace
