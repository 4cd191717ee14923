// The computation windows as views of the computation model: whatever order the clerk's gestures come
// in (a case rate from the list, tagging, NONE, a manual allocation, a typed amount, a change of case
// type), the shares the window shows and saves are the ones the rules give.
//
// The test patient: admission 24990101, admitted 03/01/2024. Bill: room and board 3000, drugs 4000,
// laboratory 2500, O.R. 5000; total 14500. Ceilings of member type 1, case O (01/01/2024): room 500 a
// day, drugs 2000, others 1500; case I: 800, 5000, 4000.
// Case rates: TSTS hospital part 3000 (PF 1000, charges tagged first), TSTD 7000 (PF 3000), TSTE 5600
// as a first case rate and 4000 as a second (PF 2000 as a second).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ComputeFixture.h"
#include "ComputeShared.h"
#include "ModelFromControls.h"
#include "OutPatientFixture.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/common/ComputeGrid.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/runtime/Format.h"
#include "rates/frmLookUp.h"
#include "rates/frmManualComputation.h"

namespace computetest {
namespace {

using Column = std::vector<std::string>;

class ModelRoadsTest : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        if (HasFatalFailure()) return;
        Seed("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES "
             "('099101', 'SANTOS', 'JUAN', 'DELA', '1970-02-01 00:00:00.000', 'M');"
             "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID) VALUES "
             "('24990101', '099101', '2024-03-01 08:00:00.000', '2024-03-04 10:00:00.000', '099101', '301-A');"
             "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
             "('24990101', 'RA', 'RM301', 3000, 3), ('24990101', 'PH', 'PH001', 4000, 1), "
             "('24990101', 'LB', 'LB001', 2500, 1), ('24990101', 'OR', 'OR1', 5000, 1);");
        Seed("DELETE FROM tbMedNewRates; DELETE FROM tbMedNewORRates;"
             "INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
             "('1', 'O', '2024-01-01 00:00:00.000', 500, 2000, 1500),"
             "('1', 'I', '2024-01-01 00:00:00.000', 800, 5000, 4000);");
        Seed("INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, Type, isAllowSlashing, "
             "MedRoomBoard, isallowSecondCR, isACR, canMultiple, PFPercentage, CaseRatePercentage, HCIPercentage, "
             "isAllowFistCR, isAllowBothCR, isValidate90Days, isZBenefit, IsHemodialysis) VALUES "
             "('1', '1', 'NONE', 0, 0, 1, 'M', 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0),"
             "('904', 'TSTD', 'TEST PNEUMONIA', 3000, 10000, 1, 'M', 0, 7000, 1, 1, 0, 50, 100, 50, 1, 1, 0, 0, 0),"
             "('905', 'TSTE', 'TEST APPENDECTOMY', 2400, 8000, 1, 'S', 0, 5600, 1, 1, 0, 50, 100, 50, 1, 1, 0, 0, 0),"
             "('909', 'TSTS', 'TEST TAGGED', 1000, 4000, 1, 'M', 1, 3000, 1, 1, 0, 50, 100, 50, 1, 1, 0, 0, 0);");
        Seed("UPDATE tbPatient SET isAdjust = 1 WHERE IDNum = '24990101'");
    }

    frmMedComputationACR& Open() {
        frmMedComputationACR& w = OpenOn(kAdmission);
        w.fraCompute(5).Enabled(true);
        w.Frame2.Enabled(true);
        return w;
    }

    // The clerk's tagged lines: every bill line compensable.
    void TagEverything() {
        const char* revenues[] = {"RA", "PH", "LB", "OR"};
        const double amounts[] = {3000, 4000, 2500, 5000};
        for (int i = 0; i < 4; ++i)
            Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
                 "isCompensable) VALUES ('24990101', '" +
                 app::EmployeeCode() + "', 'X" + std::to_string(i) + "', '" + revenues[i] + "', '10', " +
                 rt::PlainNumber(amounts[i]) + ", 0)");
    }
    // Everything tagged but part of the drugs: 2,500.00 of the 4,000.00 bill is compensable.
    void TagAllButPartOfTheDrugs() {
        TagEverything();
        Seed("UPDATE Medic_DumpCompensable SET Amount = 2500 WHERE IDNum = '24990101' AND Code = 'X1'");
    }

    void Choose(int index, const std::string& name) {
        frmMedComputationACR& w = Window();
        const auto& names = w.cmbPackage(index).Items();
        const int row = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
        ASSERT_LT(row, w.cmbPackage(index).ListCount()) << name;
        w.cmbPackage(index).ListIndex(row);
    }

    Column Grid(int col) {
        Column v;
        for (int r = 1; r <= 5; ++r)
            v.push_back(Window().geCompute.TextMatrix(r, col));
        return v;
    }

    double Amount(int row, int col) { return compute::common::GridAmount(Window().geCompute, row, col); }

    // The rules every computation keeps, read off the grid: each insurer share between nothing and its
    // bill, insurer and patient making the bill, the total row the sum of its column.
    void ExpectSoundGrid(const std::string& where) {
        double insurer = 0, patient = 0;
        for (int r = 1; r <= 4; ++r) {
            EXPECT_GE(Amount(r, 2), 0) << where << " row " << r;
            EXPECT_LE(Amount(r, 2), Amount(r, 1)) << where << " row " << r;
            EXPECT_NEAR(Amount(r, 2) + Amount(r, 3), Amount(r, 1), 0.005) << where << " row " << r;
            insurer += Amount(r, 2);
            patient += Amount(r, 3);
        }
        EXPECT_NEAR(Amount(5, 2), insurer, 0.005) << where;
        EXPECT_NEAR(Amount(5, 3), patient, 0.005) << where;
        EXPECT_EQ(compute::common::GridViolations(Window()), std::vector<std::string>{}) << where;
    }

    double InsurerTotal() {
        double t = 0;
        for (int r = 1; r <= 4; ++r)
            t += Amount(r, 2);
        return t;
    }

    void TagInTheWindow() {
        desk.OnModal("frmSlashing", [](ui::Form& f) {
            auto& tagging = dynamic_cast<compute::tagging::frmSlashing&>(f);
            tagging.cmdActivate.UserClick();
            tagging.cmdExit.UserClick();
        });
        Window().chkRecompute.Value(1);
        Window().cmdSlashing.Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
};

// With a case rate chosen, tagging spreads the case rate again over the bills: the ceilings of drugs and
// others (2,000 and 1,500) are not what the insurer pays.
TEST_F(ModelRoadsTest, TaggingWithACaseRateKeepsTheCaseRatesShares) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = "1";
    s.isAllowPatientAutomaticCompute = true;
    frmMedComputationACR& w = Open();
    Choose(0, "TEST TAGGED");
    EXPECT_NEAR(InsurerTotal(), 3000, 0.005);
    TagInTheWindow();
    EXPECT_NEAR(InsurerTotal(), 3000, 0.005) << "the case rate, not the ceilings";
    EXPECT_EQ(Grid(2)[1], "840.00"); // .28 of 3,000
    EXPECT_EQ(Grid(4)[1], "4,000.00") << "the Actual column shows what was tagged";
    ExpectSoundGrid("after tagging");
    EXPECT_EQ(w.Model.Violations(), std::vector<std::string>{});

    ASSERT_TRUE(w.cmdSave.Enabled());
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(w.SavedEntry()) << desk.Pending();
    EXPECT_EQ(Scalar("Select MedDrug + MedOthers + MedRoomBoard + MedOR from Medicare..tbMedActual where "
                     "IDNum = '24990101'"),
              "3000");
}

// Without a case rate tagging applies the ceilings, each no more than what is tagged.
TEST_F(ModelRoadsTest, TaggingWithoutACaseRateAppliesTheCeilings) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = "1";
    frmMedComputationACR& w = Open();
    TagInTheWindow();
    EXPECT_EQ(Grid(2)[1], "2000.00");
    EXPECT_EQ(Grid(2)[2], "1500.00");
    EXPECT_EQ(Grid(3)[1], "2000.00") << "the patient pays the rest of the bill";
    ExpectSoundGrid("after tagging");
    (void)w;
}

// A case rate chosen from the list is the window's case rate as a Search makes it: its code, description,
// professional fee, multiplier, and a second case rate at its second-case price; leaving the grid keeps
// both case rates' shares.
TEST_F(ModelRoadsTest, AListedCaseRateIsWhollyApplied) {
    app::Shared().isAllowPatientAutomaticCompute = true;
    frmMedComputationACR& w = Open();
    w.setFirstProcMultiplier(3); // a multiplier left from an earlier Search
    Choose(0, "TEST PNEUMONIA");
    Choose(1, "TEST APPENDECTOMY");
    const struct {
        const char* what;
        std::string shown, expected;
    } shown[] = {
        {"first code", w.txtIcdCode1.Text(), "TSTD"},
        {"second code", w.txtIcdCode2.Text(), "TSTE"},
        {"first description", w.lblCaseRates(0).Caption(), "TEST PNEUMONIA"},
        {"second description", w.lblCaseRates(1).Caption(), "TEST APPENDECTOMY"},
        {"first hospital part", w.txtTotalPackageAmount(0).Text(), "7000"},
        {"second hospital part, second-case price", w.txtTotalPackageAmount(1).Text(), "4000"},
        {"case amount", w.lblPackageAmount.Caption(), "11,000.00"},
        {"first PF", w.txtPF(0).Text(), "3000"},
        {"second PF, second-case", w.txtPF(1).Text(), "2000"},
        {"PF", w.lblPF.Caption(), "5,000.00"},
        {"first multiplier", std::to_string(w.FirstProcMultiplier), "1"},
        {"second multiplier", std::to_string(w.SecondProcMultiplier), "1"},
    };
    for (const auto& s : shown)
        EXPECT_EQ(s.shown, s.expected) << s.what;
    EXPECT_NEAR(InsurerTotal(), 11000, 0.005);

    // Leaving the grid: no ceilings while case rates are chosen.
    w.geCompute.SetFocus();
    bool cancel = false;
    w.geCompute_Validate(cancel);
    EXPECT_NEAR(InsurerTotal(), 11000, 0.005);
    ExpectSoundGrid("after leaving the grid");

    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(w.SavedEntry()) << desk.Pending();
    EXPECT_EQ(Scalar("Select SecondICDRVSAmount from Medicare..tbMedActual where IDNum = '24990101'"), "4000");
    EXPECT_EQ(Scalar("Select FirstMultiplier from Medicare..tbMedActual where IDNum = '24990101'"), "1");
}

// NONE as the second case rate: the first alone is spread again; NONE as the first too: the ceilings.
TEST_F(ModelRoadsTest, RemovingTheSecondCaseRateSpreadsWhatRemains) {
    app::Shared().isAllowPatientAutomaticCompute = true;
    TagEverything();
    frmMedComputationACR& w = Open();
    Choose(0, "TEST PNEUMONIA");
    Choose(1, "TEST APPENDECTOMY");
    EXPECT_NEAR(InsurerTotal(), 11000, 0.005);
    Choose(1, "NONE");
    EXPECT_NEAR(InsurerTotal(), 7000, 0.005) << "the first case rate alone";
    EXPECT_EQ(w.lblCaseRates(1).Caption(), "NONE");
    EXPECT_EQ(w.txtTotalPackageAmount(1).Text(), "0");
    ExpectSoundGrid("second removed");
    EXPECT_EQ(w.Model.Violations(), std::vector<std::string>{});

    Choose(0, "NONE");
    EXPECT_EQ(Grid(2)[1], "2000.00") << "the drugs ceiling of the ordinary case";
    EXPECT_EQ(Grid(2)[2], "1500.00");
    ExpectSoundGrid("both removed");
}

// After a manual allocation the insurer's shares outside room and board are the stored allocation, each
// category what its lines were allocated (here one drugs line, PH001) held by its bill (4,000), all of them
// at most what the case amount (7,000) leaves after room and board, and never the clerk's whole tagged
// total.
struct AllocationCase {
    const char* name;
    double stored; // what the allocation window stored
};

class ManualAllocationRoad : public ModelRoadsTest, public ::testing::WithParamInterface<AllocationCase> {};

TEST_P(ManualAllocationRoad, TheSharesComeFromTheStoredAllocation) {
    const AllocationCase& c = GetParam();
    auto& s = app::Shared();
    s.ClientName = "YQB";
    s.isAllowPatientAutomaticCompute = true;
    TagEverything();
    frmMedComputationACR& w = Open();
    Choose(0, "TEST PNEUMONIA");
    EXPECT_NEAR(InsurerTotal(), 7000, 0.005);
    const std::string room = Grid(2)[0];
    desk.OnModal("frmManualComputation", [&](ui::Form& f) {
        Seed("INSERT INTO tbMedSOA (RevenueID, IDNum, ItemID, PHICAmount) VALUES ('PH', '24990101', 'PH001', " +
             rt::PlainNumber(c.stored) + ")");
        f.Unload();
    });
    w.cmdManual.Enabled(true);
    w.cmdManual.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Grid(2)[0], room) << "room and board keeps its share";
    const double drugs = std::min({c.stored, 4000.0, 7000 - Amount(1, 2)});
    EXPECT_NEAR(Amount(2, 2), drugs, 0.005);
    EXPECT_NEAR(Amount(3, 2) + Amount(4, 2), 0, 0.005) << "nothing was allocated to their lines";
    ExpectSoundGrid(c.name);
    EXPECT_EQ(w.Model.Violations(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Stored, ManualAllocationRoad,
                         ::testing::Values(AllocationCase{"PartOfTheCaseRate", 2000},
                                           AllocationCase{"MoreThanTheCaseRate", 9000}),
                         [](const auto& info) { return std::string(info.param.name); });

// A typed insurer share is held between nothing and the bill and, once taken, shows as the grid's amounts
// do, the computation holding it as shown; leaving the grid lowers a share above what is compensable to the
// lower of the ceiling and that amount (a share not above it stands, above the ceiling too), and the patient
// share and the totals follow.
struct TypedCase {
    const char* name;
    const char* typed;
    const char* held;     // after the edit
    const char* leaving;  // after leaving the grid (drugs ceiling 2,000, 2,500 compensable)
};

class TypedShare : public ModelRoadsTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedShare, IsHeldWithinTheBillAndTheCeiling) {
    const TypedCase& c = GetParam();
    app::Shared().isAllowPatientAutomaticCompute = true;
    TagAllButPartOfTheDrugs();
    frmMedComputationACR& w = Open();
    w.geCompute.SetFocus();
    ASSERT_TRUE(w.geCompute.UserEditCell(2, 2, c.typed));
    EXPECT_EQ(Grid(2)[1], c.held);
    // Where leaving the grid lowers nothing, the computation already holds the share shown.
    if (std::string(c.held) == c.leaving) {
        EXPECT_EQ(w.Model.Insurer(2), rt::CCur(c.held)) << "the computation holds the share shown";
    }
    ExpectSoundGrid("after the edit");
    bool cancel = false;
    EXPECT_EQ(w.Model.Insurer(2), rt::CCur(c.held)) << "the computation holds the share shown";
    const bool lowers = std::string(c.held) != c.leaving && std::string(c.held) != "0.00";
    if (lowers)
        desk.ExpectMsgBox("The Medicare share of Drugs was lowered to its ceiling. Please check the amounts.",
                          ui::vbOK);
    w.geCompute_Validate(cancel);
    EXPECT_EQ(Grid(2)[1], c.leaving);
    EXPECT_EQ(cancel, lowers) << "a lowered share keeps the focus in the grid";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ExpectSoundGrid("after leaving the grid");
}

// A share above what is compensable typed and then Save clicked: leaving the grid lowers it and the clerk
// is told, the click saves nothing; the next Save stores what the window shows.
TEST_F(ModelRoadsTest, SaveStoresNoOtherShareThanTheOneShown) {
    app::Shared().isAllowPatientAutomaticCompute = true;
    TagAllButPartOfTheDrugs();
    frmMedComputationACR& w = Open();
    w.Claim.TaggingOpened(true); // as the tagging leaves it
    w.ApplyButtons();
    ASSERT_TRUE(w.cmdSave.Enabled());
    w.geCompute.SetFocus();
    ASSERT_TRUE(w.geCompute.UserEditCell(2, 2, "3000"));
    desk.ExpectMsgBox("The Medicare share of Drugs was lowered to its ceiling. Please check the amounts.", ui::vbOK);
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Scalar("Select count(*) from Medicare..tbMedActual where IDNum = '24990101'"), "0");
    EXPECT_EQ(Grid(2)[1], "2000.00");
    ExpectSoundGrid("after the refused click");

    // No case rate pays the tagged shares: the clerk is told, and says Yes.
    ExpectNoCaseRateQuestion(desk, w);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("Select MedDrug from Medicare..tbMedActual where IDNum = '24990101'"), "2000");
}

// A share typed above the ceiling but not above what is compensable is the clerk's and stands as the grid
// is left: the grid and the computation show it, and Save stores it as shown.
TEST_F(ModelRoadsTest, ASharePastTheCeilingWithinTheCompensableIsSavedAsShown) {
    app::Shared().isAllowPatientAutomaticCompute = true;
    TagEverything();
    frmMedComputationACR& w = Open();
    w.Claim.TaggingOpened(true); // as the tagging leaves it
    w.ApplyButtons();
    w.geCompute.SetFocus();
    for (const char* typed : {"99999", "3000"}) {
        ASSERT_TRUE(w.geCompute.UserEditCell(2, 2, typed));
        ExpectSoundGrid(typed);
    }
    ExpectNoCaseRateQuestion(desk, w);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Grid(2)[1], "3000.00");
    EXPECT_EQ(w.Model.Insurer(2), rt::CCur("3000"));
    EXPECT_EQ(Scalar("Select MedDrug from Medicare..tbMedActual where IDNum = '24990101'"), "3000");
    ExpectSoundGrid("after the save");
}

INSTANTIATE_TEST_SUITE_P(Typed, TypedShare,
                         ::testing::Values(TypedCase{"AboveTheBill", "99999", "4000.00", "2000.00"},
                                           TypedCase{"BelowNothing", "-500", "0.00", "0.00"},
                                           TypedCase{"AboveTheCeiling", "3000", "3000.00", "2000.00"},
                                           TypedCase{"AboveTheCeilingWithinTheCompensable", "2200", "2200.00",
                                                     "2200.00"},
                                           TypedCase{"WithinBoth", "1200.50", "1200.50", "1200.50"},
                                           TypedCase{"WholePesos", "1500", "1500.00", "1500.00"},
                                           TypedCase{"WithCommas", "1,250.5", "1250.50", "1250.50"},
                                           // The model holds what the cell shows, not a third decimal.
                                           TypedCase{"ThirdDecimal", "1200.125", "1200.13", "1200.13"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The commands that set an insurer share keep it within the bill: an operation type's fixed O.R. amount
// (major 3,500) on a smaller O.R. bill, "Allocate Over Case" with the tagged amounts above a bill that
// came down since (a discount).
TEST_F(ModelRoadsTest, CommandsThatSetAShareKeepItWithinTheBill) {
    app::Shared().isAllowPatientAutomaticCompute = true;
    TagEverything();
    frmMedComputationACR& w = Open();
    w.geCompute.TextMatrix(4, 1, "1000.00");
    ModelBillsFromGrid(w);
    w.optMajor.Value(true);
    EXPECT_EQ(Grid(2)[3], "1000.00");
    ExpectSoundGrid("major operation");

    w.geCompute.TextMatrix(2, 1, "3200.00");
    ModelBillsFromGrid(w);
    w.geCompute.TextMatrix(2, 4, "4,000.00");
    w.cmdAllocateOverCase.Click();
    EXPECT_EQ(Grid(2)[1], "3200.00");
    ExpectSoundGrid("allocate over case");
}

// A saved claim's case type changes only when the clerk says so: "No" keeps the saved type with the saved
// amounts, "Yes" computes under the new one.
TEST_F(ModelRoadsTest, ASavedClaimsCaseTypeNeverChangesSilently) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, "
         "PatOthers, PatOR, CaseType) VALUES ('24990101', '" +
         app::EmployeeCode() + "', 1500, 2000, 1500, 0, 1500, 2000, 1000, 5000, 'O')");
    TagEverything();
    frmMedComputationACR& w = Open();
    EXPECT_EQ(w.GetCase(), "O");
    EXPECT_EQ(Grid(2)[1], "2000.00");

    desk.ExpectMsgBox("Do you want to compute under Intensive Case", ui::vbNo, "REMARKS");
    w.optIntensive.Value(true);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.GetCase(), "O") << "the saved case type goes back with the saved amounts";
    EXPECT_EQ(Grid(2)[1], "2000.00");

    desk.ExpectMsgBox("Do you want to compute under Intensive Case", ui::vbYes, "REMARKS");
    w.optIntensive.Value(true);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.GetCase(), "I");
    EXPECT_NEAR(Amount(2, 2), 4000, 0.005) << "the intensive ceiling 5,000, at most the 4,000 tagged";
    // The accepted case type is computed again without asking when the days change.
    w.txtDays.Text("2");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.GetCase(), "I");
    EXPECT_NEAR(Amount(1, 2), 1600, 0.005) << "two days at 800";
}

// A cell that holds no amount stops the save before anything is asked or written, named by its column
// and row as the entry window names one.
TEST_F(ModelRoadsTest, ACellThatIsNoAmountIsNamed) {
    frmMedComputationACR& w = Open();
    Choose(0, "TEST PNEUMONIA");
    w.geCompute.TextMatrix(2, 2, "1O0.00");
    desk.ExpectMsgBox("Medicare of Drugs: \"1O0.00\" is not an amount.", ui::vbOK);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.SavedEntry());
    EXPECT_EQ(Scalar("Select count(*) from Medicare..tbMedActual where IDNum = '24990101'"), "0");
    EXPECT_EQ(w.geCompute.Row(), 2);
    EXPECT_EQ(w.geCompute.Col(), 2);
}

// The out-patient lists: a second case rate from the list at its second-case price and fee (A09: 70% of
// 6,000 and 30% of it, the out-patient fee not halved), then NONE for it spreads the first alone again
// (10,500, not 14,700).
TEST_F(OutPatientTest, AListedSecondCaseRateIsWhollyAppliedAndNoneSpreadsTheFirstAgain) {
    app::Shared().isAllowPatientAutomaticCompute = true;
    Seed("INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, isAllowSlashing, isACR, "
         "isallowSecondCR) VALUES ('1', '1', 'NONE', 0, 0, 1, 0, 1, 1)");
    frmMedComputationOPACR& w = OpenOn("P24000571");
    ChooseListed(0, "J18.9");
    ChooseListed(1, "A09");
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "PNEUMONIA, UNSPECIFIED ORGANISM (MODERATE RISK)");
    EXPECT_EQ(w.lblCaseRates(1).Caption(), "DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN");
    EXPECT_EQ(w.txtTotalPackageAmount(1).Text(), "4200");
    EXPECT_EQ(w.txtPF(0).Text(), "4500");
    EXPECT_EQ(w.txtPF(1).Text(), "1800");
    EXPECT_EQ(w.lblPF.Caption(), "6,300.00");
    EXPECT_EQ(Column(2)[3], "14700.00");
    EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});

    ChooseListed(1, "1");
    EXPECT_EQ(w.lblCaseRates(1).Caption(), "NONE");
    EXPECT_EQ(Column(2)[3], "10500.00");
    EXPECT_FALSE(w.fraCompute(0).Enabled()) << "the first case rate still holds";
    EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
}

// J18.9 and A09 chosen in the case-rate picker ("Search"), then NONE chosen as the first case rate from the
// first list. A second case rate is priced only beside a first (its second-case price needs one), so it
// goes with the first rather than stay at its second-case price alone: both read NONE, the second's Search
// and list close, the first's Search opens again, and the grid is computed as before any case rate.
TEST_F(OutPatientTest, NoneAsTheFirstCaseRateTakesTheSecondWithIt) {
    auto& s = app::Shared();
    s.isAllowPatientAutomaticCompute = true;
    s.isAllowNewSearchingCaseRate = true;
    Seed("INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, isAllowSlashing, isACR, "
         "isallowSecondCR) VALUES ('1', '1', 'NONE', 0, 0, 1, 0, 1, 1)");
    frmMedComputationOPACR& w = OpenOn("P24000571");
    const std::vector<std::string> before = Column(2);
    auto search = [&](int index, const std::string& code) {
        desk.OnModal<rates::frmLookUp>("frmLookUp", [=](rates::frmLookUp& p) {
            PickCaseRate(p, code);
        });
        ASSERT_TRUE(w.cmdLookPackage(index).UserClick()) << "Search " << index + 1;
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    };
    search(0, "J18.9");
    search(1, "A09");
    ASSERT_EQ(Column(2)[3], "14700.00");
    EXPECT_FALSE(w.cmdLookPackage(0).Enabled()) << "a second case rate locks the first Search";

    const auto& names = w.cmbPackage(0).Items();
    const auto none = std::find(names.begin(), names.end(), "NONE");
    ASSERT_NE(none, names.end());
    ASSERT_TRUE(w.cmbPackage(0).UserSelect(static_cast<int>(none - names.begin())));
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "NONE");
    EXPECT_EQ(w.lblCaseRates(1).Caption(), "NONE") << "no second case rate without a first";
    EXPECT_EQ(rt::Trim(w.cmbPackageID(1).Text()), "1");
    EXPECT_EQ(w.txtTotalPackageAmount(1).Text(), "0");
    EXPECT_EQ(w.txtPF(1).Text(), "0");
    EXPECT_EQ(w.lblPackageAmount.Caption(), "0.00");
    EXPECT_EQ(w.lblPF.Caption(), "0.00");
    EXPECT_FALSE(w.cmdLookPackage(1).Enabled());
    EXPECT_FALSE(w.cmbPackage(1).Enabled());
    EXPECT_TRUE(w.cmdLookPackage(0).Enabled());
    EXPECT_FALSE(w.Model.AnyCaseRateChosen());
    EXPECT_EQ(Column(2), before) << "computed as before any case rate";
    EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
}

// At the hospital whose opening chooses no case type of its own (PWB), the clerk's first change of a saved
// claim's case type asks too: the saved claim is never stored under another case type with its amounts.
TEST_F(OutPatientTest, TheFirstChangeOfASavedCaseTypeAsksToo) {
    app::Shared().ClientName = "PWB";
    Seed("INSERT INTO tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, "
         "PatOthers, PatOR, isPTB, FirstICDRVS, SecondICDRVS, FirstMultiplier, SecondMultiplier, FirstICDRVSAmount, "
         "SecondICDRVSAmount, CaseType) VALUES ('24000570B', 'CLERK', 0, 2100, 1302, 798, 0, 1900, 1198, 702, 'Y', "
         "'A09', '1', 1, 1, 4200, 0, 'O')");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    EXPECT_EQ(w.GetCase(), "O");
    desk.ExpectMsgBox("Do you want to compute under Intensive Case", ui::vbNo, "REMARKS");
    w.optIntensive.Value(true);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.GetCase(), "O");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"2100.00", "1302.00", "798.00", "4200.00"}));
}

} // namespace
} // namespace computetest
