// The claim record, doctor and billing-amount queries of the shared library against a small fixture: each
// query's rows, and its answer without rows or with nulls.
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "QueriesFixture.h"
#include "app/QueriesRecords.h"
#include "app/Shared.h"
#include "platform/ui/ScriptedDesktop.h"

namespace {

using namespace app;

// Seeds an in-memory database with claim, doctor and billing rows, calls the query functions of
// app and compares their answers. Part of the functions return the answer itself, while the
// loaders write it into the state behind Shared(), and LoadDoctorRates also fills a struct of its
// caller. The fixture opens a new database and resets the shared state before each test, so a test
// seeds the rows it needs and starts without values from another. Within a test the order of calls
// matters: several load a known row first, so that a later load has something to clear.
class ClaimQueries : public apptest::QueriesFixture {};

// ---- Doctors and their fees ---------------------------------------------------------------------------

TEST_F(ClaimQueries, TheDoctorsFeesCountZeroForAnEmptySide) {
    // The actual fees of a claim are summed over its doctors: 3000 + 7000 = 10000 for 24000001.
    // The MedicarePF values are there to show that they stay out of both sums.
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES "
         "('24000001', 'D001', 'P', 3000, 1500), ('24000001', 'D003', 'S', 7000, NULL), "
         "('24000002B', 'D001', 'P', NULL, 500)");
    // The total adds the billed lines to the actual fees: 10000 + 1200 = 11200. Claim 24000003 has
    // a line here and no row in tbMedDoctors, so a null sum on the doctors' side must not swallow
    // its 800.
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('24000001', 'MD', 'D001', 1200), ('24000003', 'MD', 'D001', 800)");
    Seed("INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('24000002B', 'MD', 'D001', 250)");
    struct Case {
        const char* id;
        double actual, total;
    } cases[] = {
        {"24000001", 10000, 11200}, // both sides
        {"24000002B", 0, 250},      // a null fee and the out-patient bill
        {"24000003", 0, 800},       // no doctor row: the bill alone, never a null total
        {"24000004", 0, 0},         // nothing at all
        {" 24000001 ", 10000, 11200},
    };
    for (const auto& c : cases) {
        // The padded number in the last case has to give the same sums as the bare one, so both
        // functions must trim it before they compare.
        EXPECT_DOUBLE_EQ(GetDoctorsActualPF(c.id), c.actual) << c.id;
        EXPECT_DOUBLE_EQ(GetTotalPF(c.id), c.total) << c.id;
    }
}

TEST_F(ClaimQueries, WhatTheBillChargedForADoctorIsEveryLineOfIt) {
    // Billed in two lines and partly reversed, on both bills; the HMO share in two lines.
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('24000001', 'FD', 'D001', 2000), ('24000001', 'FD', 'D001', 1500), ('24000001', 'FD', 'D001', -500), "
         "('24000001', 'MD', 'D001', 999), ('24000001', 'FD', 'D002', 700)");
    // The out-patient line is added to the daily bill: 2000 + 1500 - 500 + 100 = 3100 for D001.
    // The 999 stays out because the fee charge counts FD lines and not MD ones.
    Seed("INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('24000001', 'FD', 'D001', 100)");
    // The HMO share works the other way round and counts the MD lines: 300 + 200 = 500, without
    // the 50 under FD.
    Seed("INSERT INTO billing.tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES "
         "('24000001', 'D001', 'MD', 300), ('24000001', 'D001', 'MD', 200), ('24000001', 'D001', 'FD', 50), "
         "('24000001', 'D002', 'MD', NULL)");
    EXPECT_DOUBLE_EQ(GetDoctorFeeCharge("24000001", " D001 "), 3100);
    EXPECT_DOUBLE_EQ(GetDoctorFeeCharge("24000001", "D002"), 700);
    EXPECT_DOUBLE_EQ(GetDoctorFeeCharge("24000001", "D009"), 0);
    EXPECT_DOUBLE_EQ(GetHMOChargeAmount("24000001", "D001"), 500);
    // The only HMO line of D002 holds null, which must read 0 just like a claim without lines in
    // the next check.
    EXPECT_DOUBLE_EQ(GetHMOChargeAmount("24000001", "D002"), 0);
    EXPECT_DOUBLE_EQ(GetHMOChargeAmount("24000009", "D001"), 0);
}

TEST_F(ClaimQueries, TheInsurersFeeOfARoleGoesToThatRolesValue) {
    // D001 is the physician and the second surgeon of the claim: each role has its own fee.
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, MedicarePF) VALUES "
         "('24000001', 'D001', 'P', 1500), ('24000001', 'D001', 'S2', 4000), ('24000001', 'D002', 'A', NULL)");
    auto& s = Shared();
    s.CurrentIDNum = "24000001";
    // The second argument chooses the shared value that receives the fee, the third the DocType of
    // the row to read. They differ for the surgeon below, where kind S reads the row of type S2;
    // matching on the doctor alone could return the 1500 of the physician's row.
    LoadDoctorMedicarePF("D001", "P", "P");
    LoadDoctorMedicarePF("D001", "S", "S2");
    LoadDoctorMedicarePF("D002", "A", "A");
    EXPECT_DOUBLE_EQ(s.PhysicianMedicarePF, 1500);
    EXPECT_DOUBLE_EQ(s.SurgeonMedicarePF, 4000);
    EXPECT_DOUBLE_EQ(s.AnesthesiologistMedicarePF, 0); // a null fee reads 0
    // Each load leaves the total of the three roles behind: 1500 + 4000 + 0 = 5500.
    EXPECT_DOUBLE_EQ(s.TotalMedicarePF, 5500);
    // A kind it does not know ("p") stores nothing; a doctor not on the claim leaves the role's value; both
    // still give the total of the three as they stand.
    s.PhysicianMedicarePF = 100;
    LoadDoctorMedicarePF("D001", "p", "P");
    LoadDoctorMedicarePF("D009", "S");
    EXPECT_DOUBLE_EQ(s.PhysicianMedicarePF, 100);
    EXPECT_DOUBLE_EQ(s.SurgeonMedicarePF, 4000);
    EXPECT_DOUBLE_EQ(s.TotalMedicarePF, 4100);
}

TEST_F(ClaimQueries, TheFeeCeilingsOfAGroupAreAllZeroWithoutItsRow) {
    Seed("INSERT INTO build_file.tbcoDoctor (DoctorID, PHICClaimGroup) VALUES ('D001', 'G2'), ('D002', NULL)");
    Seed("INSERT INTO tbMedDoctorRates (GroupCode, CaseType, MaxDailyVisit, DailyVisit, SurgeonBelow500, SurgeonUp500, "
         "AnesBelow500, AnesUp500) VALUES ('G2', 'A', 1000, 300, 640, 1200, 500, NULL)");
    // A doctor whose group is null and a doctor without a row both give an empty text, so a caller
    // cannot tell the two apart by this answer.
    EXPECT_EQ(GetDoctorClaimGroup(" D001 "), "G2");
    EXPECT_EQ(GetDoctorClaimGroup("D002"), "");
    EXPECT_EQ(GetDoctorClaimGroup("D009"), "");
    auto& s = Shared();
    DoctorRateCeilings c;
    // One call fills two places, the shared state and the caller's struct, and the checks below
    // read from both. ASSERT stops the test here on failure, as the values would mean nothing
    // without the row.
    ASSERT_TRUE(LoadDoctorRates("G2", "A", &c));
    EXPECT_DOUBLE_EQ(s.MaxDailyVisit, 1000);
    EXPECT_DOUBLE_EQ(s.DailyVisit, 300);
    EXPECT_DOUBLE_EQ(s.SurgeonBelow500, 640);
    EXPECT_DOUBLE_EQ(s.SurgeonUp500, 1200);
    EXPECT_DOUBLE_EQ(c.AnesBelow500, 500);
    EXPECT_DOUBLE_EQ(c.AnesUp500, 0); // an empty ceiling is none
    // Group G2 has a row for case type A but none for B. The same struct is passed again while it
    // still holds the values of A, so the zeros checked next prove that a failed load clears both
    // places.
    EXPECT_FALSE(LoadDoctorRates("G2", "B", &c));
    for (double v : {s.MaxDailyVisit, s.DailyVisit, s.SurgeonBelow500, s.SurgeonUp500, c.MaxDailyVisit, c.AnesBelow500,
                     c.AnesUp500})
        EXPECT_DOUBLE_EQ(v, 0);
}

TEST_F(ClaimQueries, OnlyPhysiciansAreCounted) {
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType) VALUES ('24000001', 'D001', 'P'), "
         "('24000001', 'D004', 'P'), ('24000001', 'D003', 'S'), ('24000002', 'D002', 'A')");
    // The count comes back as text. The surgeon of 24000001 and the anesthesiologist of 24000002
    // are left out, and a claim without doctors gives "0", not an empty text.
    EXPECT_EQ(GetPhysicianCount("24000001"), "2");
    EXPECT_EQ(GetPhysicianCount("24000002"), "0");
    EXPECT_EQ(GetPhysicianCount("24000009"), "0");
}

// ---- Billing amounts ----------------------------------------------------------------------------------

TEST_F(ClaimQueries, SessionsAreTheStockCardsKSLinesOutsidePackagesAndZeroWithoutThem) {
    EXPECT_EQ(GetSessionCount("24000001"), "(0 session/s)");
    Seed("INSERT INTO build_file.tbcoRevenueCode (RevenueID, LocationID) VALUES ('KS', 'L-HEMO'), ('PH', 'L-PH')");
    Seed("INSERT INTO inventory.tbInvStockCard (IDNUM, Quantity, LocationID, PackageID, Status, RefNum, RevenueID) "
         "VALUES ('24000001', 2, 'L-HEMO', NULL, NULL, 'CH-1', 'PH'), "   // the location's revenue is KS
         "('24000001', 1, '', NULL, '', 'CH-2', 'KS'), "                  // no location: the line's own
         "('24000001', 5, 'L-HEMO', 'PK1', NULL, 'CH-3', 'KS'), "         // in a package
         "('24000001', 7, 'L-HEMO', NULL, 'R', 'CH-4', 'KS'), "           // with a status
         "('24000001', 9, 'L-HEMO', NULL, NULL, 'OR-5', 'KS'), "          // an O.R. reference
         "('24000001', 4, 'L-PH', NULL, NULL, 'CH-6', 'KS')");            // the location's revenue is PH
    // Two of the six lines count: 2 + 1 = 3. The revenue code of the line's location goes before
    // the line's own, which is why the PH line at L-HEMO is in and the KS line at L-PH is out; the
    // line's own code serves only where the location is empty.
    EXPECT_EQ(GetSessionCount("24000001"), "(3 session/s)");
}

TEST_F(ClaimQueries, BloodBagsAndComponentsAreReadFromTheBill) {
    EXPECT_EQ(GetBloodBagCount("24000001"), "(0 bag/s)");
    // The type in the examination file decides whether a line is a blood bag: 1938 has type 2 and
    // counts, 500 has type 1 and does not.
    Seed("INSERT INTO build_file.tbCoLabExam (LabExamID, MedicareType) VALUES ('1938', '2'), ('500', '1')");
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
         "('24000001', 'LB', '1938', 1200, 2), ('24000001', 'LB', '500', 300, 4), ('24000001', 'LB', '1938', 600, NULL)");
    Seed("INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
         "('24000002B', 'LB', '1938', 600, 1), ('24000003B', 'LB', '231', 100, 1), ('24000004B', 'LB', '228', 1, 1), "
         "('24000005B', 'EC', 'X', 1, 1)");
    // The quantities are summed, not the lines, and a null quantity adds nothing: 2 from the first
    // line, none from the third, and the 4 of examination 500 left out.
    EXPECT_EQ(GetBloodBagCount("24000001"), "(2 bag/s)");
    EXPECT_EQ(GetBloodBagCount("24000002B"), "(1 bag/s)");
    EXPECT_EQ(GetBloodComponentTag("24000001"), "BLOOD COMPONENT");
    EXPECT_EQ(GetBloodComponentTag("24000004B"), "BLOOD COMPONENT");
    // Item 231 is billed under LB like the others but gives no tag, so the revenue code alone is
    // not enough.
    EXPECT_EQ(GetBloodComponentTag("24000003B"), "");
    EXPECT_TRUE(HasEACharges("24000005B"));
    EXPECT_FALSE(HasEACharges("24000001"));
}

TEST_F(ClaimQueries, OutsideMedicinesShowNoLeadingZeroAndZeroWithoutAClaim) {
    Seed("INSERT INTO tbMedClaim (IDNum, ActualOutside) VALUES ('24000001', 0), ('24000002', 1234.5), "
         "('24000003', NULL)");
    // A claim row with zero or null is formatted with two decimals and without a leading zero,
    // giving ".00". Without a claim row nothing is formatted and the answer is the plain "0".
    EXPECT_EQ(GetActualOutside("24000001"), ".00");
    EXPECT_EQ(GetActualOutside("24000002"), "1234.50");
    EXPECT_EQ(GetActualOutside("24000003"), ".00");
    EXPECT_EQ(GetActualOutside("24000009"), "0");
}

// ---- Claim record --------------------------------------------------------------------------------------

TEST_F(ClaimQueries, TheClaimsFlagsReadFalseWithoutAClaim) {
    Seed("INSERT INTO tbMedPatient (IDNum, isFiled, isForm2Printed) VALUES ('24000001', 1, 1), "
         "('24000002', 0, NULL), ('24000003', NULL, 0)");
    EXPECT_TRUE(IsClaimFiled("24000001"));
    EXPECT_TRUE(IsForm2Printed("24000001"));
    // These three stand for a stored zero, a null and a missing row, spread over the two flags;
    // each has to read as false.
    for (const char* id : {"24000002", "24000003", "24000009"}) {
        EXPECT_FALSE(IsClaimFiled(id)) << id;
        EXPECT_FALSE(IsForm2Printed(id)) << id;
    }
}

TEST_F(ClaimQueries, AFailingFiledCheckIsToldAndReadsNotFiledWhileTheReaderPassesItOn) {
    ui::ScriptedDesktop desk;
    // With the table renamed, the statement fails in the database, which is the only way here to
    // reach the error path of both functions.
    Seed("ALTER TABLE tbMedPatient RENAME TO tbMedPatientAway");
    std::string failure;
    // ReadClaimFiled lets the exception through. Its text is kept because IsClaimFiled must show
    // the same text after "ERROR : ", and the engine's wording need not be repeated here.
    try {
        ReadClaimFiled("24000001");
    } catch (const std::exception& e) {
        failure = e.what();
    }
    ASSERT_FALSE(failure.empty());
    // The expected box is queued before the call, since the call itself raises it.
    desk.ExpectMsgBox("ERROR : " + failure, ui::vbOK, "Message");
    EXPECT_FALSE(IsClaimFiled("24000001"));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    Seed("ALTER TABLE tbMedPatientAway RENAME TO tbMedPatient");
}

TEST_F(ClaimQueries, APackagesNameIsNoneWithoutItsRowAndEmptyWithoutAComputation) {
    Seed("INSERT INTO tbMedPackage (PackageID, Package) VALUES ('2', 'NORMAL SPONTANEOUS DELIVERY')");
    // Three ways to have no name: package 7 has no row in tbMedPackage and a null package has
    // nothing to look up, so both give "NONE". Claim 24000009 has no row in tbMedActual and gives
    // an empty text.
    Seed("INSERT INTO tbMedActual (IDNum, PackageID) VALUES ('24000001', '2'), ('24000002', '7'), ('24000003', NULL)");
    EXPECT_EQ(GetPackageName("24000001"), "NORMAL SPONTANEOUS DELIVERY");
    EXPECT_EQ(GetPackageName("24000002"), "NONE");
    EXPECT_EQ(GetPackageName("24000003"), "NONE");
    EXPECT_EQ(GetPackageName("24000009"), "");
}

TEST_F(ClaimQueries, ALoaderThatFindsNoRowKeepsNothingOfThePreviousClaim) {
    Seed("INSERT INTO tbMedPatient (IDNum, RVS, IllnessCode) VALUES ('24000001', '44950', 'K35.8'), "
         "('24000002', NULL, NULL)");
    Seed("INSERT INTO tbMedPackage_New (Code, Status, Amount, PF) VALUES ('J18.9', 1, 32000, 9600), "
         "('A09', 0, 6000, 1800)");
    auto& s = Shared();
    LoadClaimRVSAndIllness(" 24000001 ");
    EXPECT_EQ(s.ClaimRVS, "44950");
    EXPECT_EQ(s.ClaimIllnessCode, "K35.8");
    // The values of 24000001 are still in the shared state at this point, so the empty text proves
    // that a null column overwrites them.
    LoadClaimRVSAndIllness("24000002");
    EXPECT_EQ(s.ClaimRVS, "");
    // Loads the first claim again, as the null row has just emptied the values and the missing
    // claim would otherwise have nothing to clear.
    LoadClaimRVSAndIllness("24000001");
    LoadClaimRVSAndIllness("24000009");
    EXPECT_EQ(s.ClaimRVS, "");
    EXPECT_EQ(s.ClaimIllnessCode, "");

    LoadPackageAmounts(" J18.9 ");
    EXPECT_DOUBLE_EQ(s.PackageAmount, 32000);
    EXPECT_DOUBLE_EQ(s.PackagePF, 9600);
    for (const char* code : {"A09", "X99"}) { // inactive, unknown
        // Fills the amounts afresh in each round; without it the second code would find the zeros
        // left by the first and prove nothing.
        LoadPackageAmounts("J18.9");
        LoadPackageAmounts(code);
        EXPECT_DOUBLE_EQ(s.PackageAmount, 0) << code;
        EXPECT_DOUBLE_EQ(s.PackagePF, 0) << code;
    }
}

TEST_F(ClaimQueries, AnOperatingRoomRateBelongsToTheRangeHoldingTheCountBoundsIncluded) {
    // The ranges of type 1 end at 30 and go on at 31, so a count of 30.5 lies in neither and gets
    // an empty rate, as does 81 above the last range. Type 2 covers the same counts at another
    // rate, so the type has to match as well.
    Seed("INSERT INTO tbMedORRates (Type, FromRUV, ToRUV, RUVRate) VALUES ('1', 0, 30, 1200), ('1', 31, 80, 2400), "
         "('2', 0, 30, 1500)");
    struct Case {
        const char* ruv;
        const char* type;
        const char* rate;
    } cases[] = {{"30", "1", "1200"}, {"31", "1", "2400"}, {"0", "1", "1200"}, {"30.5", "1", ""},
                 {"81", "1", ""},     {"10", "2", "1500"}, {"10", "3", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(GetORRUVRate(c.ruv, c.type), c.rate) << c.ruv << " " << c.type;
}

TEST_F(ClaimQueries, DumpedCompensableRowsAreFoundByTheTrimmedNumber) {
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID) VALUES ('24000001', 'CLERK')");
    EXPECT_TRUE(HasDumpCompensable(" 24000001 "));
    EXPECT_FALSE(HasDumpCompensable("24000002"));
}

} // namespace
