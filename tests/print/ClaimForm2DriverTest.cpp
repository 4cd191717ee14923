// The Claim Form 2 print driver, the doctors' parts and the blank forms over the demo hospital: which
// layout a print type opens, the sheets per group of diagnoses, the copies handed to the multi-copy
// window, the values written by position, and the sections III and IV charge preparation with its count.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ViewerFixture.h"
#include "app/Components.h"
#include "app/Shared.h"
#include "suite/ClaimObject.h"
#include "print/ClaimForm2.h"
#include "print/HandOver.h"
#include "support/ProcSpy.h"

namespace {

using rt::DateTime;

// One preview shown by the driver, with the values the open form carried at that moment.
struct Shown {
    // The first four fields are the arguments of the ShowPreview hook, in its order.
    int whatReport = 0;
    std::string idNum;
    int index = 0;
    int form2Type = 0;
    // Holds just the positions that had a current value. count(n) == 0 thus means the driver never
    // wrote position n, while [] on a missing position gives an empty text and cannot tell the two
    // apart.
    std::map<int, std::string> params;
    std::string options;
};

// Runs the real driver against the demo database with its two windows replaced by hooks that
// record what they are given. Layouts are probes with plain numbered parameters, so the tests
// check which value goes to which position and not how a form looks.
class ClaimForm2DriverTest : public printtest::ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        // The driver's state and hooks are shared by the whole process, so both are cleared before
        // each test; a report or a hook left from an earlier one would otherwise be used again.
        print::ResetForm2State();
        print::Form2Hooks() = {};
        ASSERT_TRUE(apptest::ConnectSuiteComponents());
        auto& s = app::Shared();
        // Later than every implementation date that Period() sets, the latest of which is
        // 2026-01-01. The server date therefore never decides the layout in tests that call
        // Period(), and the admission date does.
        s.ServerDate = DateTime::FromParts(2026, 12, 10);
        // Probe layouts: every file the driver may open, with the form's 203 positions and the switch.
        std::string probe = "report \"Claim Form 2 probe\"\n";
        // The names P1 to P203 say nothing about their use, so a value can reach its place by
        // position alone.
        for (int i = 1; i <= 203; ++i)
            probe += "parameter P" + std::to_string(i) + " text\n";
        // Other stands before Options, so code that took the first formula instead of looking for
        // the name would be found out.
        probe += "formula Other \"1\"\nformula Options \"BooleanVar ShowTrackingNumber := false\"\n";
        for (const char* f :
             {"NewClaim.rpt", "NewClaim_Old.rpt", "NewClaimWithICD.rpt", "NewClaimForm2ACR.rpt",
              "NewClaimForm2.rpt", "NewClaimForm2_Preprinted.rpt", "NewClaimWithICD_PrePrinted.rpt",
              "NewClaimMaternity.rpt", "NewClaimMaternity_Preprinted.rpt", "NewClaimTBDots.rpt",
              "NewClaimForm2_2.rpt", "BlankForm2.rpt", "ClaimNewPart4.rpt"})
            Definition(f, probe);
        // Copies everything out of the open report during the call. The report belongs to the
        // shared state and is replaced when the next sheet is opened, so a pointer kept for later
        // would not do.
        print::Form2Hooks().ShowPreview = [this](int16_t what, const std::string& id, int16_t index,
                                                 int16_t type) {
            Shown sh{what, id, index, type, {}, {}};
            auto& r = *print::Form2State().Form2Report;
            // ParameterFields counts from 1, so i is the position itself.
            for (int i = 1; i <= r.ParameterFields().Count(); ++i) {
                auto& p = r.ParameterFields().Item(i);
                // A position may have been written more than once; the last value added is the one
                // taken.
                if (p.HasCurrentValue()) sh.params[i] = p.CurrentValues().back().Text();
            }
            if (auto* f = r.FindFormula("Options")) sh.options = f->Text();
            shown.push_back(sh);
        };
        print::Form2Hooks().ShowCopies = [this](bool pre, bool hide, int16_t count) {
            copies.push_back({pre, hide, count});
        };
    }
    // The hooks hold this fixture's this pointer, so they are dropped before the fixture goes. The
    // base class comes last, the reverse of SetUp.
    void TearDown() override {
        print::Form2Hooks() = {};
        print::ResetForm2State();
        ViewerTest::TearDown();
    }

    // Opens a probe form as the driver would, for the doctors' parts.
    void OpenProbe(const std::string& idNum) {
        // The claim is opened first, as the doctors' parts work on the current claim and its
        // number. An ASSERT inside a helper leaves just the helper, not the test that called it.
        ASSERT_TRUE(app::ClaimObject().OpenClaim(idNum));
        app::Shared().CurrentIDNum = idNum;
        auto& st = print::Form2State();
        // The application goes into the shared state before the report is opened through it, so
        // that both stay there for the parts to write to after this function returns.
        st.Form2ReportApp = std::make_unique<report::Application>(&app::Connection());
        st.Form2Report = st.Form2ReportApp->OpenReport(folder / "Reports" / "NewClaimForm2.rpt");
    }
    static std::string P(int position) {
        auto& p = print::Form2State().Form2Report->ParameterFields().Item(position);
        return p.HasCurrentValue() ? p.CurrentValues().back().Text() : "<none>";
    }
    // Deletes the claim's own rows first, so count is the exact number afterwards and a test may
    // call this repeatedly. The codes repeat after ten: diagnosis 10 gets A00 and diagnosis 13
    // gets A03.
    void Diagnoses(const std::string& idNum, int count) {
        Seed("DELETE FROM tbMedDiagnosis WHERE IDNum = '" + idNum + "'");
        for (int i = 1; i <= count; ++i)
            Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('" + idNum + "', '" +
                 std::to_string(i) + "', 'DX " + std::to_string(i) + "', 'A0" + std::to_string(i % 10) +
                 "')");
    }
    // Moves the layout dates so that the demo claim (admitted 03/01/2024) falls in the period wanted.
    void Period(const char* which) {
        auto& s = app::Shared();
        std::string w = which;
        // With 2012 and 2014 the admission of 2024 lies after both dates; with 2012 and 2025 it
        // lies between them; with 2025 and 2026 it lies before both. Any other word takes the last
        // branch, which is why "old" and "before" mean the same.
        if (w == "acr") {
            s.FormsImplementationDate = DateTime::FromParts(2012, 1, 1);
            s.ACRFormsImplementationDate = DateTime::FromParts(2014, 1, 1);
        } else if (w == "forms") {
            s.FormsImplementationDate = DateTime::FromParts(2012, 1, 1);
            s.ACRFormsImplementationDate = DateTime::FromParts(2025, 1, 1);
        } else {
            s.FormsImplementationDate = DateTime::FromParts(2025, 1, 1);
            s.ACRFormsImplementationDate = DateTime::FromParts(2026, 1, 1);
        }
    }

    // The arguments of the ShowCopies hook, in its order.
    struct Copies {
        bool preprinted, hide;
        int count;
    };
    // Both lists grow in call order and are new for each test; a test that prints in a loop clears
    // the list itself.
    std::vector<Shown> shown;
    std::vector<Copies> copies;
};

// ---- Layout, sheets, barcode ---------------------------------------------------------------------------

TEST_F(ClaimForm2DriverTest, PrintTypeAndDatesChooseTheLayout) {
    // This test does not call Period(), so the dates are measured against the implementation dates
    // Shared() holds after SetUp. It needs the forms date to lie between the first two and the
    // all-case-rate date between the last two.
    const DateTime before = DateTime::FromParts(2011, 6, 1), forms = DateTime::FromParts(2013, 6, 1),
                   acr = DateTime::FromParts(2015, 6, 1);
    // Each row gives the print type, the two dates and the file expected. Type 3 shows the order
    // of the decision: a server date before the forms date settles it at once, and after that the
    // admission date picks one of three layouts. Types 0 and 13 lie outside the range and give an
    // empty name.
    struct Case {
        int type;
        DateTime server, admission;
        std::string file;
    } cases[] = {
        {1, acr, acr, "NewClaim.rpt"},
        {2, acr, acr, "NewClaim_Old.rpt"},
        {3, before, acr, "NewClaimWithICD.rpt"}, // server before the forms date: whatever the admission
        {3, acr, acr, "NewClaimForm2ACR.rpt"},
        {3, acr, forms, "NewClaimForm2.rpt"},
        {3, acr, before, "NewClaimWithICD.rpt"},
        {4, acr, acr, "NewClaimForm2_Preprinted.rpt"},
        {4, acr, before, "NewClaimWithICD_PrePrinted.rpt"},
        {4, before, acr, "NewClaimWithICD_PrePrinted.rpt"},
        {5, before, acr, "NewClaimMaternity.rpt"},
        {5, acr, acr, "NewClaimForm2ACR.rpt"},
        {5, acr, forms, "NewClaimForm2.rpt"},
        {5, acr, before, "NewClaimMaternity.rpt"},
        {6, acr, forms, "NewClaimForm2_Preprinted.rpt"},
        {6, acr, before, "NewClaimMaternity_Preprinted.rpt"},
        {7, acr, acr, "NewClaimTBDots.rpt"},
        {8, acr, acr, "NewClaimTBDotsPreprinted.rpt"},
        {9, acr, acr, "NewClaimForm2_Preprinted_2.rpt"},
        {10, acr, acr, "NewClaimForm2_2.rpt"},
        {11, acr, acr, "NewClaimForm2_Preprinted_3.rpt"},
        {12, acr, acr, "NewClaimForm2_3.rpt"},
        {0, acr, acr, ""},
        {13, acr, acr, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(print::Form2ReportFile(static_cast<int16_t>(c.type), c.server, c.admission), c.file)
            << "type " << c.type << " server " << c.server.Year() << " admission " << c.admission.Year();
    // Types 3 to 8 are the ones that answer true. Types 9 to 12 answer false although their
    // layouts belong to the Claim Form 2 family as well.
    for (int t = 1; t <= 12; ++t)
        EXPECT_EQ(print::Form2WithICD(static_cast<int16_t>(t)), t >= 3 && t <= 8) << t;
}

TEST_F(ClaimForm2DriverTest, DiagnosisSheetsByCount) {
    // Four diagnoses fill a sheet, so 4 stay on sheet 1 and 5 need sheet 2; 12 still fit on three.
    // From 13 on the answer falls back to "1" instead of rising to "4". The pairs sit on both
    // sides of each limit.
    const std::pair<int, std::string> cases[] = {{0, "1"}, {4, "1"},  {5, "2"},  {8, "2"},
                                                 {9, "3"}, {12, "3"}, {13, "1"}, {20, "1"}};
    for (const auto& [count, sheets] : cases) {
        Diagnoses("24000150", count);
        EXPECT_EQ(print::GetForm2DiagnosisSheet("24000150"), sheets) << count << " diagnoses";
    }
    EXPECT_EQ(print::GetForm2DiagnosisSheet("O'NEVER"), "1"); // quoted, no row
}

TEST_F(ClaimForm2DriverTest, BarcodeParameterCarriesStartNumberCheckAndStop) {
    const std::string start = "\u0161", stop = "\u0153";
    EXPECT_EQ(print::Form2BarcodeParameter(""), start + "!" + stop); // 104 mod 103 = 1
    // A character's value is its code less 32 and is weighted by its place: a, b and c give 65 + 2
    // * 66 + 3 * 67 = 398. With 104 for the start that is 502, and 502 mod 103 = 90, which is the
    // character 90 + 32 = 122, a "z".
    EXPECT_EQ(print::Form2BarcodeParameter("abc"), start + "abcz" + stop);
    // A check value of 7 is the apostrophe: one character, as the font and the symbology expect.
    EXPECT_EQ(print::Form2BarcodeParameter("&"), start + "&'" + stop);
    // A remainder of 0 is the font's space symbol (code 128, the euro sign's place).
    EXPECT_EQ(print::Form2BarcodeParameter("\"R"), start + "\"R\u20AC" + stop); // 104 + 2 + 2 * 50 = 206
    // Values 95 and above are the font's characters 145 and up ("~" is 94: 104 + 94 = 198, 95).
    EXPECT_EQ(print::Form2BarcodeParameter("~"), start + "~\u2018" + stop);
}

// ---- Doctor lists --------------------------------------------------------------------------------------

TEST_F(ClaimForm2DriverTest, DoctorListsReplaceEverythingOnEachLoad) {
    // Three more doctors of one role for the first claim, so that a list which kept rows from an
    // earlier load would show too many for the second claim.
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, "
         "ServicePerformed, "
         "DatePerformed, DoctorName) VALUES "
         "('24000061', 'D101', 'P', 1, 1, 0, 'A', '2024-01-11 00:00:00', 'ONE'),"
         "('24000061', 'D102', 'P', 2, 1, 1, 'B', '2024-01-12 00:00:00', 'TWO'),"
         "('24000061', 'D103', 'P', 3, 1, 2, 'C', '2024-01-13 00:00:00', 'THREE')");
    print::clsPhysician list;
    list.IdNum = "24000061";
    ASSERT_TRUE(list.LoadPhysicianInfo());
    // At least three, because the demo claim may have a physician of its own besides the rows
    // added here.
    EXPECT_GE(list.count(), 3);
    list.IdNum = "24000150";
    ASSERT_TRUE(list.LoadPhysicianInfo());
    // The same object is loaded again for another claim and must hold that claim's one doctor,
    // with nothing left of the earlier ones.
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.DocCode(1), "D001");
    EXPECT_EQ(list.DocName(1), "DELA CRUZ, JUAN M.");
    EXPECT_EQ(list.PHICNumber(1), "1100-0123456-7");
    // Doctors count from 1. An index past the end, or 0, gives an empty text or a zero fee instead
    // of an error, so a caller can ask for a copy that has no doctor.
    EXPECT_EQ(list.DocCode(2), "");
    EXPECT_EQ(list.ActualPF(3), 0);
    EXPECT_EQ(list.DocCode(0), "");
    list.IdNum = "NONE";
    // A claim without doctors makes the load return false and leaves the list empty, not filled
    // with the claim loaded before.
    EXPECT_FALSE(list.LoadPhysicianInfo());
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.DocName(1), "");

    // A sixth doctor of the role is left off: the form has five copies at most.
    for (int i = 1; i <= 6; ++i)
        Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, DoctorName) VALUES ('24000999', 'X" +
             std::to_string(i) + "', 'A', 'DOC " + std::to_string(i) + "')");
    print::clsAnesthesiologist anes;
    anes.IdNum = "24000999";
    ASSERT_TRUE(anes.LoadAnesInfo());
    EXPECT_EQ(anes.count(), 5);
    EXPECT_EQ(anes.DocName(5), "DOC 5");
}

// ---- Doctors' parts ------------------------------------------------------------------------------------

TEST_F(ClaimForm2DriverTest, CopyOneShowsEachRoleAndCopyTwoBlanksThem) {
    // All four parts write to one open report, so copy 2 below overwrites what copy 1 wrote and
    // P() reads the later value.
    Period("acr");
    OpenProbe("24000150");
    print::SetForm2PhysicianPart(1);
    print::SetForm2SurgeonPart(1);
    print::SetForm2AnesthesiologistPart(1);
    print::SetForm2CardiologistPart(1, "24000150");
    EXPECT_EQ(P(53), "DELA CRUZ, JUAN M.");
    EXPECT_EQ(P(54), "1100-0123456-7");
    EXPECT_EQ(P(55), "123-456-789-000");
    EXPECT_EQ(P(57), "3,000.00");
    EXPECT_EQ(P(58), "1,200.00");
    // The three amounts agree with each other: 3,000.00 charged less 1,200.00 from Medicare leaves
    // 1,800.00.
    EXPECT_EQ(P(59), "1,800.00");
    EXPECT_EQ(P(64), "18,000.00");
    EXPECT_EQ(P(99), "03/02/2024");  // the surgeon's operation date
    EXPECT_EQ(P(100), "03/02/2024"); // the anesthesiologist's date performed
    EXPECT_EQ(P(101).empty(), false);
    EXPECT_EQ(P(104), "2,000.00");
    EXPECT_EQ(P(107), "03/01/2024");
    EXPECT_EQ(P(109), "<none>"); // the physician's date is PWB's only
    auto& s = app::Shared();
    EXPECT_DOUBLE_EQ(s.PhysicianMedicarePF, 1200);
    EXPECT_DOUBLE_EQ(s.SurgeonMedicarePF, 7440);
    EXPECT_DOUBLE_EQ(s.AnesthesiologistMedicarePF, 2400);
    // 1,200 + 7,440 + 2,400 = 11,040: physician, surgeon and anesthesiologist. The cardiologist's
    // part runs as well, but its fee does not enter the total.
    EXPECT_DOUBLE_EQ(s.TotalMedicarePF, 11040);

    // Each role has one doctor on this claim, so copy 2 has nobody to show. The positions must be
    // written as "n/a" and not left alone, or the doctor of copy 1 would print again.
    print::SetForm2PhysicianPart(2);
    print::SetForm2SurgeonPart(2);
    print::SetForm2AnesthesiologistPart(2);
    print::SetForm2CardiologistPart(2, "24000150");
    for (int i : {53, 56, 59, 60, 66, 99, 67, 73, 100, 101, 107})
        EXPECT_EQ(P(i), "n/a") << i;
    // The shared fees go back to zero too, so that Part V does not take over the amounts of the
    // copy before.
    EXPECT_DOUBLE_EQ(s.TotalMedicarePF, 0);
    EXPECT_DOUBLE_EQ(s.PhysicianMedicarePF, 0);
}

// A doctor who serves the claim in two roles prints, and hands on to Part V, the fee of each role as the
// computation saved it (physician 1,200, surgeon 7,440, anesthesiologist 2,400 on the demo claim).
TEST_F(ClaimForm2DriverTest, ADoctorInTwoRolesGetsTheFeeOfEachRole) {
    Period("acr");
    struct Case {
        const char* moved; // the role whose doctor becomes D001 (the physician) too
        const char* physician;
        const char* surgeon;
        const char* anesthesiologist;
    } cases[] = {
        {"S", "1,200.00", "7,440.00", "2,400.00"},
        {"A", "1,200.00", "7,440.00", "2,400.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        // Puts surgeon and anesthesiologist back on D003 and D002 first. Without this the second
        // case would still have the surgeon moved by the first, and the doctor would serve in
        // three roles.
        Seed("UPDATE tbMedDoctors SET DocCode = CASE DocType WHEN 'S' THEN 'D003' WHEN 'A' THEN 'D002' "
             "ELSE DocCode END WHERE IDNum = '24000150'");
        Seed(std::string("UPDATE tbMedDoctors SET DocCode = 'D001' WHERE IDNum = '24000150' AND DocType = '") +
             c.moved + "'");
        OpenProbe("24000150");
        print::SetForm2PhysicianPart(1);
        print::SetForm2SurgeonPart(1);
        print::SetForm2AnesthesiologistPart(1);
        // The expected fees are the same in both cases, as they belong to the role. A lookup by
        // doctor code alone could not tell the 1,200 of D001 as physician from the 7,440 of D001
        // as surgeon.
        EXPECT_EQ(P(58), c.physician);
        EXPECT_EQ(P(65), c.surgeon);
        EXPECT_EQ(P(72), c.anesthesiologist);
        auto& s = app::Shared();
        EXPECT_DOUBLE_EQ(s.PhysicianMedicarePF, 1200);
        EXPECT_DOUBLE_EQ(s.SurgeonMedicarePF, 7440);
        EXPECT_DOUBLE_EQ(s.AnesthesiologistMedicarePF, 2400);
        // The second pass expects 11,040 again and not 22,080: printing once more must not add to
        // the total of the earlier print.
        EXPECT_DOUBLE_EQ(s.TotalMedicarePF, 11040);
    }
}

TEST_F(ClaimForm2DriverTest, PlaceholderDoctorPrintsLikeAMissingOneAndKeepsTheFees) {
    Period("acr");
    // The code 36M stands for a doctor not named. It has to print as "n/a" even though the row
    // exists and carries fees.
    Seed("UPDATE tbMedDoctors SET DocCode = '36M' WHERE IDNum = '24000150' AND DocType = 'P'");
    OpenProbe("24000150");
    auto& s = app::Shared();
    // 5 and 9 are values no computation here would give, so finding them unchanged shows that the
    // part did not touch the fees. A zero could also have come from a reset.
    s.PhysicianMedicarePF = 5;
    s.TotalMedicarePF = 9;
    print::SetForm2PhysicianPart(1);
    for (int i = 53; i <= 59; ++i)
        EXPECT_EQ(P(i), "n/a") << i;
    EXPECT_DOUBLE_EQ(s.PhysicianMedicarePF, 5);
    EXPECT_DOUBLE_EQ(s.TotalMedicarePF, 9);
}

TEST_F(ClaimForm2DriverTest, ClientVariantsOfTheDoctorParts) {
    // The two lengths lie on either side of the longer limit: for PWB in the old period 120
    // characters still print and 140 do not, while in the forms period 120 are already too many.
    // Another client prints even 140 in full.
    const std::string longText(120, 'S'), veryLong(140, 'S');
    struct Case {
        std::string client, period, services;
        std::string p56;
        // The second case expects false right after the first left the flag true, so the flag has
        // to be set anew for each form and not just switched on.
        bool attached;
    } cases[] = {
        {"PWB", "forms", longText, "SEE ATTACHED", true},
        {"PWB", "old", longText, longText, false},
        {"PWB", "old", veryLong, "SEE ATTACHED", true},
        {"DEMO", "forms", veryLong, veryLong, false},
    };
    for (const auto& c : cases) {
        app::Shared().ClientName = c.client;
        Period(c.period.c_str());
        Seed("UPDATE tbMedDoctors SET ServicePerformed = '" + c.services +
             "' WHERE IDNum = '24000150' AND DocType = 'P'");
        // Opened again after each update, so that the part starts from a fresh report and from the
        // service text just stored.
        OpenProbe("24000150");
        print::SetForm2PhysicianPart(1);
        EXPECT_EQ(P(56), c.p56) << c.client << " " << c.period << " " << c.services.size();
        EXPECT_EQ(print::Form2State().ServicesSeeAttached, c.attached) << c.client << " " << c.period;
    }
    // The cardiologist's box holds 110 characters whatever the date.
    app::Shared().ClientName = "PWB";
    Period("old");
    // 111 characters, one more than the box holds.
    Seed("UPDATE tbMedDoctors SET ServicePerformed = '" + std::string(111, 'C') +
         "' WHERE IDNum = '24000150' AND DocType = 'C'");
    OpenProbe("24000150");
    print::SetForm2PhysicianPart(1);
    print::SetForm2CardiologistPart(1, "24000150");
    EXPECT_EQ(P(103), "SEE ATTACHED");
    EXPECT_TRUE(print::Form2State().ServicesSeeAttached);
}

TEST_F(ClaimForm2DriverTest, QtrvxPrintsThePatientShareNetOfHmoAndChargedFee) {
    app::Shared().ClientName = "QTRVx";
    Period("old");
    // Some rows are there to be left out: the HMO line of D002 belongs to another doctor, and the
    // MD line of 500 is not a fee line of kind FD. What counts is 250 + 30 = 280 from the HMO and
    // 100 + 70 + 5 = 175 from the two bills.
    Seed("UPDATE tbMedDoctors SET ActualPF = 900, MedicarePF = 400, PatientPF = 500 WHERE IDNum = '24000150' "
         "AND DocType = 'P';"
         "INSERT INTO billing.tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES "
         "('24000150', 'D001', 'MD', 250), ('24000150', 'D001', 'MD', 30), ('24000150', 'D002', 'MD', 999);"
         "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('24000150', 'FD', 'D001', 100), ('24000150', 'FD', 'D001', 70), ('24000150', 'MD', 'D001', 500);"
         "INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('24000150', 'FD', 'D001', 5)");
    OpenProbe("24000150");
    print::SetForm2PhysicianPart(1);
    // Every line of the doctor counts: the fee lines of both bills, the HMO lines.
    EXPECT_EQ(P(59), "45.00"); // 900 - (175 + 280 + 400)
    EXPECT_EQ(P(120), "280.00");
    EXPECT_EQ(P(121), "175.00");
    // With no second physician these two amounts print as 0.00, unlike the other positions of the
    // part, which print "n/a".
    print::SetForm2PhysicianPart(2);
    EXPECT_EQ(P(120), "0.00");
    EXPECT_EQ(P(121), "0.00");
}

TEST_F(ClaimForm2DriverTest, YqbCaptionChangesFromTheThirdCopy) {
    app::Shared().ClientName = "YQB";
    Period("acr");
    // The second and third physician carry the types P2 and P3, so the claim has a physician for
    // each of the three copies.
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, DoctorName) VALUES "
         "('24000150', 'D011', 'P2', 'TWO'), ('24000150', 'D012', 'P3', 'THREE')");
    OpenProbe("24000150");
    for (int copy = 1; copy <= 3; ++copy) {
        print::SetForm2PhysicianPart(static_cast<int16_t>(copy));
        // Copies 1 and 2 keep the caption "Medical Fee"; the change comes exactly at copy 3.
        EXPECT_EQ(P(94), copy < 3 ? "Medical Fee" : "Referral Date") << copy;
    }
}

TEST_F(ClaimForm2DriverTest, EmptyDatesPrintNotApplicable) {
    Period("acr");
    // 1900-01-01 is how an empty date is stored. It must not reach the paper as a date.
    Seed("UPDATE tbMedDoctors SET DatePerformed = '1900-01-01 00:00:00' WHERE IDNum = '24000150' "
         "AND DocType IN ('S', 'C')");
    OpenProbe("24000150");
    print::SetForm2PhysicianPart(1);
    print::SetForm2SurgeonPart(1);
    print::SetForm2CardiologistPart(1, "24000150");
    EXPECT_EQ(P(99), "n/a");
    EXPECT_EQ(P(107), "n/a");
}

// ---- The driver ----------------------------------------------------------------------------------------

TEST_F(ClaimForm2DriverTest, AllCaseRateClaimPrintsOneSheetPerGroupOfDiagnoses) {
    Period("acr");
    // Six diagnoses give two previews and ten give three. Thirteen are past the twelve that three
    // sheets hold and print sheet 1 alone, as GetForm2DiagnosisSheet answers.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {2, {"1"}}, {6, {"1", "2"}}, {10, {"1", "2", "3"}}, {13, {"1"}}};
    for (const auto& [count, sheets] : cases) {
        Diagnoses("24000150", count);
        shown.clear();
        app::Shared().CurrentIDNum = "24000150";
        print::PrintClaimForm2("24000150", 10, false);
        // Asserted because the loop reads shown by index.
        ASSERT_EQ(shown.size(), sheets.size()) << count << " diagnoses";
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            EXPECT_EQ(shown[i].whatReport, 1);
            EXPECT_EQ(shown[i].idNum, "24000150");
            // The index handed to the window counts the sheets from 1 and moves together with the
            // sheet number in position 196.
            EXPECT_EQ(shown[i].index, static_cast<int>(i + 1));
            EXPECT_EQ(shown[i].params[196], sheets[i]);
            EXPECT_EQ(shown[i].params[53], "DELA CRUZ, JUAN M."); // copy 1's physician on every sheet
            EXPECT_EQ(shown[i].params[94], "1");
            // The all-case-rate form prints the claim's tracking number (the demo claim's) as its barcode.
            EXPECT_EQ(shown[i].params[109], print::Form2BarcodeParameter("2024240001500001"));
            EXPECT_EQ(shown[i].options, "BooleanVar ShowTrackingNumber:=false") << "no per-user setting";
        }
    }
    // All the cases went straight to the preview; this claim has one doctor per role and needs no
    // copies window.
    EXPECT_TRUE(copies.empty());
}

TEST_F(ClaimForm2DriverTest, SeveralDoctorsOfOneRoleGoToTheCopiesWindow) {
    Period("forms");
    // Type S2 is a second surgeon, which makes two doctors in one role and so two copies.
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, DoctorName) VALUES ('24000150', 'D013', 'S2', "
         "'TWO')");
    // The flag handed to the copies window follows the print type: of these three, 6 sets it and 4
    // and 3 do not.
    const std::pair<int, bool> cases[] = {{6, true}, {4, false}, {3, false}};
    for (const auto& [type, preprinted] : cases) {
        copies.clear();
        print::PrintClaimForm2("24000150", static_cast<int16_t>(type), true);
        ASSERT_EQ(copies.size(), 1u) << type;
        EXPECT_EQ(copies[0].preprinted, preprinted) << type;
        // The third argument of PrintClaimForm2 comes through to the window unchanged.
        EXPECT_TRUE(copies[0].hide);
        EXPECT_EQ(copies[0].count, 2);
    }
    EXPECT_TRUE(shown.empty()) << "the copies window prints, not the driver";
    // From the all-case-rate date on, copies are not counted: the form carries the doctors itself.
    Period("acr");
    print::PrintClaimForm2("24000150", 10, true);
    // Still the one entry of the last pass above: this print added no copies request and went to
    // the preview instead.
    EXPECT_EQ(copies.size(), 1u);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ClaimForm2DriverTest, NewerLayoutsCarryBarcodeAndTrackingSwitch) {
    for (const char* period : {"forms", "acr"}) {
        SCOPED_TRACE(period);
        Period(period);
        // A short number with a known encoding; the barcode test above works out its check
        // character "z".
        Seed("UPDATE tbMedPatient SET TrackingNumber = 'abc' WHERE IDNum = '24000150'");
        struct Case {
            std::string client, setting;
            bool preprinted;
            std::string options;
        } cases[] = {
            {"DEMO", "1", false, "BooleanVar ShowTrackingNumber:=true"},
            {"DEMO", "0", false, "BooleanVar ShowTrackingNumber:=false"},
            {"DEMO", "", false, "BooleanVar ShowTrackingNumber:=false"},
            {"WEZ", "1", false, "BooleanVar ShowTrackingNumber:= True"},
            {"DEMO", "0", true, "BooleanVar ShowTrackingNumber:= False"},
        };
        for (const auto& c : cases) {
            auto& s = app::Shared();
            s.ClientName = c.client;
            s.PrintPreprinted = c.preprinted;
            std::string setting = c.setting;
            // The lambda keeps its own copy of the setting, so it does not depend on the loop
            // variable.
            print::Form2Hooks().ReadTrackingSetting = [setting] { return setting; };
            shown.clear();
            print::PrintClaimForm2("24000150", 5, false);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].options, c.options) << c.client << " " << c.setting;
            EXPECT_EQ(shown[0].params[109], "\u0161abcz\u0153");
            // 108 is the claim values' (they run after the switch is set) and is not checked here.
            EXPECT_EQ(shown[0].params[84], "");
            // The sheet number is written for the all-case-rate layout alone. The forms-period
            // layout must not get one, so the key has to be missing and not merely empty.
            EXPECT_EQ(shown[0].params.count(196), std::string(period) == "acr" ? 1u : 0u);
        }
    }
}

TEST_F(ClaimForm2DriverTest, HospitalClaimQuestionOnlyWithoutAStoredFlag) {
    Period("acr");
    // The row exists with an empty flag, which must count as no answer, just as a missing row
    // would.
    Seed("INSERT INTO tbMedActual (IDNum, isPTB) VALUES ('24000150', '')");
    // Announced before the print, because the question comes up while PrintClaimForm2 runs and the
    // script has to have its answer ready.
    desk.ExpectMsgBox("Is it Hospital Claim?", ui::vbNo);
    print::PrintClaimForm2("24000150", 3, false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].params[85], "N");
    // The answer is also kept in the shared flag, where parts printed later find it.
    EXPECT_EQ(app::Shared().PTBFlag, "N");

    Seed("UPDATE tbMedActual SET isPTB = 'Y' WHERE IDNum = '24000150'");
    print::PrintClaimForm2("24000150", 4, false); // no question this time
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].params[85], "Y");
    // Third print, so its entry is shown[2]. The flag stored for the claim is "Y" by now, and
    // position 85 still has to stay unwritten.
    print::PrintClaimForm2("24000150", 10, false); // types other than 3 and 4 carry no flag
    EXPECT_EQ(shown[2].params.count(85), 0u);
}

TEST_F(ClaimForm2DriverTest, UnknownClaimOrPrintTypePrintsNothing) {
    Period("acr");
    // Two different ends: the first claim number is not in the database, and print type 13 has no
    // layout. Both return quietly, without an exception.
    print::PrintClaimForm2("99999999", 3, false);
    print::PrintClaimForm2("24000150", 13, false);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(copies.empty());
}

TEST_F(ClaimForm2DriverTest, MissingLayoutFileFailsToTheCaller) {
    Period("acr");
    // remove returns false instead of throwing when there is no such file, so the test depends
    // only on the layout being absent afterwards.
    std::filesystem::remove(folder / "Reports" / "NewClaimForm2_3.rpt");
    // Type 12 is the one that opens this file. The exception has to pass through the driver, so
    // that the caller can report it, and no preview may have been shown before it.
    EXPECT_THROW(print::PrintClaimForm2("24000150", 12, false), std::exception);
    EXPECT_TRUE(shown.empty());
}

TEST_F(ClaimForm2DriverTest, PartsThreeAndFourAfterTheFormWhenTheHospitalAsks) {
    Period("acr");
    int parts = 0;
    std::string printed;
    // Captures locals by reference, which holds because the driver is called only inside this test
    // body.
    print::Form2Hooks().PrintACRFormat = [&](const std::string& idNum) {
        ++parts;
        printed = idNum;
    };
    app::Shared().isPart34onEntry = true;
    // Six diagnoses give two sheets, so a hook called once per sheet would count 2 and be told
    // from one called at the end.
    Diagnoses("24000150", 6);
    print::PrintClaimForm2("24000150", 10, false);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(parts, 1) << "once after the last sheet";
    EXPECT_EQ(printed, "24000150") << "the claim just printed, whatever row the main window shows";
    Period("forms");
    // The demo prints the diagnoses the older layout cannot hold (six, five allowed) on a sheet of their own.
    app::Shared().isAllowPrintOutDiagnosis = true;
    app::Shared().AllowedPrintOutDiagnosis = 5;
    int diagnosisSheets = 0;
    // Counts just the viewer that opens for report 45 and unloads it, since a modal viewer left
    // open would hold up the driver.
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        diagnosisSheets += v.WhatReport == 45;
        v.Unload();
    });
    print::PrintClaimForm2("24000150", 10, false);
    // Done() confirms that the viewer announced above did come up; Pending() names what is still
    // waited for.
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(diagnosisSheets, 1);
    // Still 1 from the first print: in the forms period the hook is not called, although the
    // hospital's setting is still on.
    EXPECT_EQ(parts, 1) << "the older layouts carry their own charges and fees sections";
}

// ---- Charges of sections III and IV and the print count -------------------------------------------------

TEST_F(ClaimForm2DriverTest, ChargePreparationSendsAdmissionAndUserInOrder) {
    // The spies record the calls of three procedures, so the test can see which ran and with what,
    // in order.
    testsupport::ProcSpy create("Medic_CreateTempTable"), in("Medic_AutoComputeCharges"),
        out("Medic_AutoComputeChargesOP");
    // Blanks around the number and the user are cut off before they are sent. The second call has
    // a number ending in B, which takes the OP procedure, and a user with an apostrophe, which
    // must arrive as it was given.
    print::PrepareParts34Charges(" 24000150 ", " CLERK ");
    print::PrepareParts34Charges("24000530B", "O'HARA");
    ASSERT_EQ(create.calls.size(), 2u);
    EXPECT_EQ(create.calls[0][0].Text(), "24000150");
    EXPECT_EQ(create.calls[0][1].Text(), "CLERK");
    EXPECT_EQ(create.calls[1][1].Text(), "O'HARA");
    // Each of the two computing procedures ran once: an admission goes to one or the other, never
    // to both.
    ASSERT_EQ(in.calls.size(), 1u);
    EXPECT_EQ(in.calls[0][0].Text(), "24000150");
    ASSERT_EQ(out.calls.size(), 1u);
    EXPECT_EQ(out.calls[0][0].Text(), "24000530B");
}

TEST_F(ClaimForm2DriverTest, ComputedChargesPerCategoryReplaceAnEarlierRun) {
    // Clears the claim's lines first, so the sums are exact. The RA line gives category 1 with
    // 1000, the two PH lines add up to 250 + 50 = 300 in category 2, and the FD line belongs to
    // the doctor and is left out.
    Seed("DELETE FROM billing.tbBillDailyBill WHERE IDNum = '24000777';"
         "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('24000777', 'RA', 'R1', 1000), ('24000777', 'PH', 'M1', 250), ('24000777', 'PH', 'M2', 50),"
         "('24000777', 'FD', 'D001', 900)");
    print::PrepareParts34Charges("24000777", "CLERK");
    // Run twice on purpose. A preparation that only added rows would leave four of them, or double
    // the amounts.
    print::PrepareParts34Charges("24000777", "CLERK");
    auto rs =
        conn->Open("Select Category, Amount from Medicare..tbMedRepPart34Charges where IDNum = '24000777' "
                   "order by Category");
    std::vector<std::pair<std::string, double>> rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs.Fields("Category").Text(), rs.Fields("Amount").ToDouble()});
    ASSERT_EQ(rows.size(), 2u) << "the doctor's fee is no hospital charge";
    EXPECT_EQ(rows[0], (std::pair<std::string, double>{"1", 1000}));
    EXPECT_EQ(rows[1], (std::pair<std::string, double>{"2", 300}));
}

TEST_F(ClaimForm2DriverTest, CountPrintingAddsOneFromNull) {
    // In SQL NULL + 1 is NULL, so a plain increment would never start counting. The first call has
    // to make 1 of it and the second 2.
    Seed("UPDATE tbMedActual SET CountPrinting = NULL WHERE IDNum = '24000061'");
    print::CountPrinting("24000061");
    // The leading blank must be cut off, or the update would find no row and the count would stay
    // at 1.
    print::CountPrinting(" 24000061");
    auto rs = conn->Open("Select CountPrinting from Medicare..tbMedActual where IDNum = '24000061'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Fields("CountPrinting").ToDouble(), 2);
    // The apostrophe has to be quoted for the statement to be valid. No such claim exists, and
    // counting it changes nothing and raises nothing.
    EXPECT_NO_THROW(print::CountPrinting("O'NEIL"));
}

TEST_F(ClaimForm2DriverTest, QtrvxPreparesPartsThreeAndFourAndCountsThePrint) {
    app::Shared().ClientName = "QTRVx";
    Period("acr");
    // Starts from 4, so that the 5 expected below shows one step up and not a fresh start. The
    // flag is given as well, so the claim has a stored answer.
    Seed("INSERT INTO tbMedActual (IDNum, isPTB, CountPrinting) VALUES ('24000150', 'N', 4)");
    testsupport::ProcSpy create("Medic_CreateTempTable");
    bool viewer = false;
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        viewer = true;
        EXPECT_EQ(v.IdNum, "24000150");
        EXPECT_EQ(v.TotalPF, "");
        // Unloads only what did load: the viewer may have failed to open its report without a
        // screen.
        if (v.IsLoaded()) v.Unload();
    });
    try {
        print::PrintClaimForm2("24000150", 10, false);
    } catch (const std::exception&) {
        // the viewer's own report may fail to load headless; the count is what matters here
    }
    // The preparation ran exactly once. These checks stand after the try block, so they hold even
    // when the viewer ended the print with an exception.
    EXPECT_EQ(create.calls.size(), 1u);
    auto rs = conn->Open("Select CountPrinting from Medicare..tbMedActual where IDNum = '24000150'");
    EXPECT_EQ(rs.Fields("CountPrinting").ToDouble(), 5);
    (void)viewer;
}

// ---- Blank forms ---------------------------------------------------------------------------------------

TEST_F(ClaimForm2DriverTest, BlankFormsCarryHospitalOrSignatoryOnly) {
    // Form 1 carries the hospital, form 5 the signatory. With 9 in between left out, shown holds
    // two entries in that order.
    print::PrintBlankForm(1);
    print::PrintBlankForm(5);
    print::PrintBlankForm(9); // no such form: nothing opened, nothing shown
    ASSERT_EQ(shown.size(), 2u);
    const auto& h = app::ClaimObject().Hospital;
    EXPECT_EQ(shown[0].params[1], h.AccreditationNo);
    EXPECT_EQ(shown[0].params[3], h.Name);
    EXPECT_EQ(shown[0].params[8], h.ZipCode);
    // Position 9 is the first one after the hospital's eight, so its absence shows that nothing of
    // a patient gets on a blank form.
    EXPECT_EQ(shown[0].params.count(9), 0u);
    const auto& sig = app::ClaimObject().Signatory;
    EXPECT_EQ(shown[1].params[1], sig.SignatoryName);
    EXPECT_EQ(shown[1].params[2], sig.OfficialCapacity);
    EXPECT_EQ(shown[1].params.count(3), 0u);
    // Blank forms come to the window as report 2, where the prints of a claim come as report 1.
    for (const auto& sh : shown) {
        EXPECT_EQ(sh.whatReport, 2);
        EXPECT_EQ(sh.form2Type, 2);
    }
}

// Part V after a form of the first period: a viewer the print of another claim left open is closed
// first, and the page carries this claim's own hospital-claim answer (the maternity forms, which ask none,
// included) and nothing else the earlier print gave the viewer.
TEST_F(ClaimForm2DriverTest, PartVAfterTheFormCarriesItsOwnClaim) {
    // "before" takes the last branch of Period(), so the admission lies before both dates and the
    // oldest layouts are used.
    Period("before");
    auto& s = app::Shared();
    s.isAllowPrintPartV = true;
    s.PrintPreprinted = true; // Part V preprinted, no question
    Seed("INSERT INTO tbMedActual (IDNum, isPTB) VALUES ('24000150', 'N')");
    // Six runs: each print type once with the earlier viewer closed and once with it still open.
    for (bool leftOpen : {false, true})
        for (int16_t type : {5, 6, 3}) {
            SCOPED_TRACE(std::string(leftOpen ? "left open, type " : "closed, type ") + std::to_string(type));
            // The claim printed before: its answer, its totals and positions, its report maybe still showing.
            s.PTBFlag = "Y";
            // HandOver() gives the one viewer that prints share, which is why values of an earlier
            // claim can still be in it. Each field is set to something this claim does not have.
            auto& earlier = print::HandOver();
            earlier.WhatReport = 37;
            earlier.MedicType = "2";
            earlier.IdNum = "24000161";
            earlier.Title = "Y";
            earlier.TotalPF = "12,500.00";
            earlier.Signatory = "EARLIER SIGNATORY";
            earlier.DocCount = "4";
            if (leftOpen) {
                // Shown modeless, so Show returns and the viewer stays open while the next claim
                // prints. The assert makes sure that the case really starts with a loaded viewer.
                earlier.Show(ui::vbModeless);
                ASSERT_TRUE(earlier.IsLoaded()) << earlier.LastFailure;
            }
            std::vector<std::string> seen;
            desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
                // The values are copied while the viewer is up, because the handler unloads it
                // before the driver returns.
                seen = {std::to_string(v.WhatReport), v.IdNum, v.Title, v.DocCount, v.Signatory};
                EXPECT_TRUE(v.Report) << v.LastFailure;
                v.Unload();
            });
            print::PrintClaimForm2("24000150", type, false);
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            // An empty list would mean that Part V never came up, so the size is asserted before
            // the entries are read.
            ASSERT_EQ(seen.size(), 5u);
            // The report number, this claim's number, its stored answer "N" in place of the "Y"
            // left behind, and an empty doctor count in place of the "4".
            EXPECT_EQ((std::vector<std::string>(seen.begin(), seen.begin() + 4)),
                      (std::vector<std::string>{"37", "24000150", "N", ""}));
            EXPECT_NE(seen[4], "EARLIER SIGNATORY");
        }
}

} // namespace

// ---- Headless print of the real all-case-rate layout ---------------------------------------------------

#include "RenderFixture.h"

namespace {

// Prints through the real layout instead of a probe. SetUp clears the driver's state and hooks but
// sets no preview, so the test gives its own.
class ClaimForm2PdfTest : public printtest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        print::ResetForm2State();
        print::Form2Hooks() = {};
        ASSERT_TRUE(apptest::ConnectSuiteComponents());
        app::Shared().ServerDate = DateTime::FromParts(2026, 12, 10);
    }
    void TearDown() override {
        print::Form2Hooks() = {};
        print::ResetForm2State();
        RenderTest::TearDown();
    }
};

TEST_F(ClaimForm2PdfTest, AllCaseRateClaimPrintsEachSheetWithItsDoctors) {
    // Skips instead of failing where the layout is not there, since this test checks the printed
    // page and has nothing to print without it.
    if (!std::filesystem::exists(folder / "Reports" / "NewClaimForm2ACR.rpt"))
        GTEST_SKIP() << "layout not installed";
    // Print type 3 asks the hospital claim question when no flag is stored. The row answers it
    // beforehand, as no message box is announced here.
    Seed("INSERT INTO tbMedActual (IDNum, isPTB) VALUES ('24000150', 'N')");
    // Adds numbers 3 to 5 to the diagnoses the demo claim already has, which makes five, one more
    // than a sheet holds.
    Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES "
         "('24000150', '3', 'DX 3', 'A03'), ('24000150', '4', 'DX 4', 'A04'), ('24000150', '5', 'DX 5', "
         "'A05')");
    std::vector<std::string> texts;
    // Makes the PDF inside the hook, while the state still holds the report of this sheet. The
    // index in the name keeps the second sheet from replacing the first.
    print::Form2Hooks().ShowPreview = [&](int16_t, const std::string&, int16_t index, int16_t) {
        texts.push_back(PdfText(*print::Form2State().Form2Report, "cf2-sheet" + std::to_string(index)));
    };
    app::Shared().CurrentIDNum = "24000150";
    print::PrintClaimForm2("24000150", 3, false);
    ASSERT_EQ(texts.size(), 2u) << "five diagnoses take two sheets";
    // Both names have to be on each sheet, so the second one must be filled with the patient and
    // the physician again and not with its diagnosis alone.
    for (const auto& text : texts) {
        EXPECT_NE(text.find("CASTRO"), std::string::npos) << text.substr(0, 2000);
        EXPECT_NE(text.find("DELA CRUZ"), std::string::npos) << text.substr(0, 2000);
    }
}

} // namespace
