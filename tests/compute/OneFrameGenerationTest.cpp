// A generation with one case-rate frame (one package list, no Search, no second case rate), and one with no
// case rates, plug into the shared opening, computation and save with their own layout only: they open a
// claim, the one-frame generation's case rate is chosen from its list, and each saves what the model
// derives, with nothing standing in for a frame it does not have.
//
// The test patient (as the model-road tests seed it): admission 24990101, admitted 03/01/2024, discharged
// 03/04/2024. Bill: room and board 3000, drugs 4000, laboratory 2500, O.R. 5000. Case rate TSTD "TEST
// PNEUMONIA": hospital part 7000, PF 3000. Ceilings of member type 1, case O: room 500 a day, drugs 2000,
// others 1500.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ComputeShared.h"
#include "OneFrameGeneration.h"
#include "app/Queries.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/Buttons.h"
#include "compute/common/ComputeGrid.h"
#include "platform/runtime/Format.h"
#include "rates/frmManualComputation.h"
#include "support/WindowFixture.h"

namespace computetest {
namespace {

// The generations lack the frames and the Search buttons they do not have: no member of those names.
template <class W> concept HasSecondFrame = requires(W& w) { w.txtIcdCode2; } ||
                                             requires(W& w) { w.SecondProcMultiplier; };
template <class W> concept HasSearch = requires(W& w) { w.cmdLookPackage; };
static_assert(!HasSecondFrame<frmOneFrameComputation> && !HasSearch<frmOneFrameComputation>);
static_assert(HasSecondFrame<compute::frmMedComputationACR> && HasSearch<compute::frmMedComputationACR>);
static_assert(frmOneFrameComputation::kGeneration.CaseRateFrames == 1);
template <class W> concept HasFirstFrame = requires(W& w) { w.txtIcdCode1; };
static_assert(!HasFirstFrame<frmNoCaseRateComputation> && !HasSearch<frmNoCaseRateComputation>);
static_assert(!HasSecondFrame<frmOneFrameSearchComputation> && HasSearch<frmOneFrameSearchComputation>);
// Nor has any of them "Allocate Actual": the in-patient grid's wiring does without it.
template <class W>
concept HasAllocateActual = requires(W& w) {
    w.cmdSeniorAllocate;
};
static_assert(!HasAllocateActual<frmOneFrameComputation> && !HasAllocateActual<frmNoCaseRateComputation>);
static_assert(HasAllocateActual<compute::frmMedComputationACR>);
static_assert(!compute::frmMedComputationACR::kGeneration.AllocationLeavesOutRoom);
static_assert(!frmOneFrameComputation::kGeneration.AllocationLeavesOutRoom &&
              frmOnePackageComputation::kGeneration.AllocationLeavesOutRoom);

template <class W> class GenerationTest : public testsupport::WindowFixture<W> {
protected:
    using Fixture = testsupport::WindowFixture<W>;
    void SetUp() override {
        Fixture::SetUp();
        HospitalThatDoesNotTag();
        if (this->HasFatalFailure()) return;
        app::Shared().UserValidated = true;
        app::Shared().isAllowPatientAutomaticCompute = true;
        this->Seed(kAdmissionSeed);
        this->Seed(
            "INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, Type, isAllowSlashing, "
            "MedRoomBoard, isallowSecondCR, isACR, canMultiple, PFPercentage, CaseRatePercentage, HCIPercentage, "
            "isAllowFistCR, isAllowBothCR, isValidate90Days, isZBenefit, IsHemodialysis) VALUES "
            "('1', '1', 'NONE', 0, 0, 1, 'M', 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0),"
            "('904', 'TSTD', 'TEST PNEUMONIA', 3000, 10000, 1, 'M', 0, 7000, 1, 1, 0, 50, 100, 50, 1, 1, 0, 0, 0);");
    }

    W& Open() {
        W& w = this->OpenOn(kAdmission);
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        return w;
    }

    // The computation is sound: the model's rules, the grid drawn from it, the buttons and the other
    // controls as their functions give them.
    void ExpectSound(const std::string& after) {
        W& w = this->Window();
        EXPECT_EQ(w.Model.Violations(), std::vector<std::string>{}) << after;
        EXPECT_EQ(common::GridViolations(w), std::vector<std::string>{}) << after;
        EXPECT_EQ(common::Describe(common::ShownButtons(w)), common::Describe(common::Buttons(w.ButtonState())))
            << after;
        EXPECT_EQ(common::Describe(common::ShownControls(w)), common::Describe(common::ControlsOf(w.ControlState())))
            << after;
    }

    std::string Stored(const std::string& column) {
        return this->Scalar("Select " + column + " from Medicare..tbMedActual where IDNum = '24990101'");
    }

    // The model's insurer share of each category.
    std::vector<rt::Money> ModelInsurer() {
        std::vector<rt::Money> v;
        for (int category = 1; category <= 4; ++category)
            v.push_back(this->Window().Model.Insurer(category));
        return v;
    }

    // The stored insurer shares of the computation row, by category.
    std::vector<rt::Money> StoredInsurer() {
        std::vector<rt::Money> v;
        for (const char* column : {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"})
            v.push_back(rt::Money::FromDouble(std::stod(Stored(column))));
        return v;
    }

    // The clerk saves the claim as a hospital claim: the computation row holds the model's shares, which
    // are given back.
    std::vector<rt::Money> SaveAsHospitalClaim() {
        W& w = this->Window();
        w.optPTB(1).Value(true);
        const std::vector<rt::Money> insurer = ModelInsurer();
        EXPECT_TRUE(w.cmdSave.Enabled());
        EXPECT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        EXPECT_TRUE(w.SavedEntry());
        EXPECT_EQ(StoredInsurer(), insurer);
        return insurer;
    }

    // The grid's insurer cells, by category.
    std::vector<rt::Money> ShownInsurer(W& w) {
        std::vector<rt::Money> v;
        for (int r = 1; r <= 4; ++r)
            v.push_back(common::GridMoney(w.geCompute, r, 2));
        return v;
    }
};

// A generation with one package list.
template <class W> class ListGenerationTest : public GenerationTest<W> {
protected:
    // The clerk chooses `name` in the package list.
    void Choose(const std::string& name) {
        W& w = this->Window();
        const auto& names = w.cmbPackage(0).Items();
        const auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end()) << name;
        ASSERT_TRUE(w.cmbPackage(0).UserSelect(static_cast<int>(at - names.begin())));
    }
    // The clerk's tagging left every bill line compensable.
    void TagEveryBillLine() {
        const char* revenues[] = {"RA", "PH", "LB", "OR"};
        const int amounts[] = {3000, 4000, 2500, 5000};
        for (int i = 0; i < 4; ++i)
            this->Seed(
                "INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
                "isCompensable) VALUES ('24990101', '" +
                app::EmployeeCode() + "', 'X" + std::to_string(i) + "', '" + revenues[i] + "', '10', " +
                std::to_string(amounts[i]) + ", 0)");
    }
    // A column of the grid's category rows, as shown.
    std::vector<std::string> Column(int col) {
        std::vector<std::string> v;
        for (int r = 1; r <= 4; ++r)
            v.push_back(this->Window().geCompute.TextMatrix(r, col));
        return v;
    }
};
using OneFrameGenerationTest = ListGenerationTest<frmOneFrameComputation>;

// The shared opening runs once for the claim: the bill into the model and the grid, the one list filled
// with no case rate chosen; a claim nobody has computed, at a hospital that does not tag, is open to
// whoever computes it first (its frame, the grid and Save).
TEST_F(OneFrameGenerationTest, OpensThroughTheSharedOpening) {
    frmOneFrameComputation& w = Open();
    EXPECT_EQ(w.Openings, 1);
    EXPECT_EQ(w.Model.TotalBill(), M(14500));
    EXPECT_EQ(w.geCompute.TextMatrix(5, 1), "14500.00");
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "NONE");
    EXPECT_EQ(rt::Trim(w.cmbPackageID(0).Text()), "1");
    EXPECT_GT(w.cmbPackage(0).ListCount(), 1);
    EXPECT_FALSE(w.Model.AnyCaseRateChosen());
    EXPECT_TRUE(w.fraCompute(3).Enabled()) << "the package frame is the case-rate frame";
    EXPECT_TRUE(w.Frame2.Enabled());
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_EQ(w.InsurerAtOpening, std::optional<rt::Money>(w.Model.TotalInsurer()))
        << "the generation's own step runs on the opening amounts";
    ExpectSound("the opening");
}

// The list's choice is the model's one case rate, spread over the bills; the second place stays empty.
TEST_F(OneFrameGenerationTest, ItsListChoosesTheOneCaseRate) {
    frmOneFrameComputation& w = Open();
    Choose("TEST PNEUMONIA");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "TEST PNEUMONIA");
    EXPECT_EQ(rt::Trim(w.txtIcdCode1.Text()), "TSTD");
    EXPECT_EQ(w.txtTotalPackageAmount(0).Text(), "7000");
    EXPECT_EQ(w.Model.CaseRateAt(0).code, "TSTD");
    EXPECT_FALSE(w.Model.CaseRateAt(1).Chosen()) << "no second case rate without a second frame";
    EXPECT_EQ(w.Model.TotalInsurer(), M(7000));
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(compute::common::GridMoney(w.geCompute, r, 2), w.Model.Insurer(r)) << "row " << r;
    ExpectSound("choosing TEST PNEUMONIA");

    Choose("NONE");
    EXPECT_FALSE(w.Model.AnyCaseRateChosen());
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "NONE");
    ExpectSound("choosing NONE");
}

// Saved, the computation row holds the model's shares, the one case rate with its price, and nothing in
// the second place; opened again, the window shows that case rate and the stored shares.
TEST_F(OneFrameGenerationTest, SavesWhatTheModelDerivesAndOpensItAgain) {
    Open();
    Choose("TEST PNEUMONIA");
    ExpectSound("choosing TEST PNEUMONIA");
    const std::vector<rt::Money> insurer = SaveAsHospitalClaim();
    EXPECT_EQ(insurer[0] + insurer[1] + insurer[2] + insurer[3], M(7000));
    EXPECT_EQ(Stored("FirstICDRVS"), "TSTD");
    EXPECT_EQ(Stored("SecondICDRVS"), "");
    EXPECT_EQ(Stored("PackageID"), "904");
    EXPECT_EQ(Stored("PackageIDSecondary"), "1");
    EXPECT_EQ(Stored("FirstICDRVSAmount"), "7000");
    EXPECT_EQ(Stored("SecondICDRVSAmount"), "0");
    EXPECT_EQ(Stored("FirstMultiplier"), "1");
    EXPECT_EQ(Stored("SecondMultiplier"), "0") << "no second case rate";

    frmOneFrameComputation& again = Open();
    EXPECT_EQ(again.Openings, 2);
    EXPECT_EQ(again.lblCaseRates(0).Caption(), "TEST PNEUMONIA");
    EXPECT_EQ(rt::Trim(again.cmbPackageID(0).Text()), "904");
    EXPECT_EQ(ShownInsurer(again), insurer);
    ExpectSound("opening the saved claim");
}

class OneFrameSearchTest : public GenerationTest<frmOneFrameSearchComputation> {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        if (HasFatalFailure()) return;
        app::Shared().isAllowNewSearchingCaseRate = true; // as the settings loader leaves it
        // The first Search files the claim under case type D: its ceilings as case O's.
        Seed("INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
             "('1', 'D', '2024-01-01 00:00:00.000', 500, 2000, 1500);");
    }

    // "Search": the clerk finds `code` in the case-rate picker and takes it ("" closes it without a choice).
    void Search(const std::string& code) {
        desk.OnModal<rates::frmLookUp>("frmLookUp", [=](rates::frmLookUp& p) {
            EXPECT_EQ(p.strCase, "1");
            PickCaseRate(p, code);
        });
        ASSERT_TRUE(Window().cmdLookPackage(0).UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
};

// The picker chooses the one case rate: it is the model's first, priced and spread over the bills, shown in
// the frame and in its package list; nothing stands in the second place. NONE from the picker takes it
// away again, and the case type counts again.
TEST_F(OneFrameSearchTest, ThePickerChoosesTheOneCaseRateAndNone) {
    frmOneFrameSearchComputation& w = Open();
    EXPECT_TRUE(w.cmdLookPackage(0).Enabled());
    EXPECT_TRUE(w.fraCompute(0).Enabled()) << "no case rate: the case type counts";
    ExpectSound("the opening");

    Search("TSTD");
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "TEST PNEUMONIA");
    EXPECT_EQ(rt::Trim(w.txtIcdCode1.Text()), "TSTD");
    EXPECT_EQ(rt::Trim(w.cmbPackageID(0).Text()), "904");
    EXPECT_EQ(w.cmbPackage(0).Text(), "TEST PNEUMONIA") << "the list shows the picker's choice";
    EXPECT_EQ(w.Model.CaseRateAt(0).code, "TSTD");
    EXPECT_FALSE(w.Model.CaseRateAt(1).Chosen()) << "no second case rate without a second frame";
    EXPECT_EQ(w.txtPF(0).Text(), "3000");
    EXPECT_EQ(w.Model.TotalInsurer(), M(7000));
    EXPECT_EQ(ShownInsurer(w), ModelInsurer());
    EXPECT_FALSE(w.fraCompute(0).Enabled()) << "the case rate replaces the case type";
    EXPECT_TRUE(w.cmdSave.Enabled());
    ExpectSound("choosing TEST PNEUMONIA in the picker");

    // Closed without a choice: the case rate stands.
    Search("");
    EXPECT_EQ(w.Model.CaseRateAt(0).code, "TSTD");
    ExpectSound("closing the picker");

    Search("1");
    EXPECT_FALSE(w.Model.AnyCaseRateChosen());
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "NONE");
    EXPECT_TRUE(w.fraCompute(0).Enabled()) << "no case rate: the case type counts again";
    EXPECT_TRUE(w.cmdLookPackage(0).Enabled());
    ExpectSound("choosing NONE in the picker");
}

// At the hospital that allocates case rates by hand, Manual Allocation waits for the picker's choice on the
// one frame too, and the choice waits for its allocation before anything is saved.
TEST_F(OneFrameSearchTest, AtTheHospitalThatAllocatesByHandManualWaitsForThePicker) {
    app::Shared().ClientName = "YQB";
    frmOneFrameSearchComputation& w = Open();
    EXPECT_TRUE(w.cmdManual.Visible());
    EXPECT_FALSE(w.cmdManual.Enabled()) << "no choice yet";
    ExpectSound("the opening");

    Search("TSTD");
    EXPECT_EQ(w.Model.CaseRateAt(0).code, "TSTD");
    EXPECT_TRUE(w.cmdManual.Enabled());
    EXPECT_FALSE(w.cmdSave.Enabled()) << "nothing is allocated yet";
    EXPECT_EQ(w.Model.TotalInsurer(), M(0)) << "shared by its allocation only";
    ExpectSound("choosing TEST PNEUMONIA in the picker");
}

// Saved after the picker's choice, the computation row holds the one case rate and nothing in the second
// place; opened again, the frame shows it.
TEST_F(OneFrameSearchTest, SavesThePickersChoiceAndOpensItAgain) {
    Open();
    Search("TSTD");
    const std::vector<rt::Money> insurer = SaveAsHospitalClaim();
    EXPECT_EQ(Stored("FirstICDRVS"), "TSTD");
    EXPECT_EQ(Stored("SecondICDRVS"), "");
    EXPECT_EQ(Stored("PackageIDSecondary"), "1");

    frmOneFrameSearchComputation& again = Open();
    EXPECT_EQ(again.lblCaseRates(0).Caption(), "TEST PNEUMONIA");
    EXPECT_EQ(ShownInsurer(again), insurer);
    ExpectSound("opening the saved claim");
}

using NoCaseRateGenerationTest = GenerationTest<frmNoCaseRateComputation>;

// Without case rates the case type's ceilings decide the shares of the tagged charges from the opening on
// (room and board 3 days at 500, drugs 2,000, others 1,500; no O.R. rows, so the O.R. share stands at
// nothing); the save stores them with no case rate in either place.
TEST_F(NoCaseRateGenerationTest, OpensOnTheCeilingsAndSavesThem) {
    // The clerk's tagging left every bill line compensable.
    const char* revenues[] = {"RA", "PH", "LB", "OR"};
    const int amounts[] = {3000, 4000, 2500, 5000};
    for (int i = 0; i < 4; ++i)
        Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, isCompensable) "
             "VALUES ('24990101', '" + app::EmployeeCode() + "', 'X" + std::to_string(i) + "', '" + revenues[i] +
             "', '10', " + std::to_string(amounts[i]) + ", 0)");
    frmNoCaseRateComputation& w = Open();
    EXPECT_EQ(w.Openings, 1);
    EXPECT_EQ(w.GetCase(), "O");
    EXPECT_FALSE(w.Model.AnyCaseRateChosen());
    EXPECT_EQ(ModelInsurer(), (std::vector<rt::Money>{M(1500), M(2000), M(1500), M(0)}));
    EXPECT_EQ(ShownInsurer(w), ModelInsurer());
    ExpectSound("the opening");

    const std::vector<rt::Money> insurer = SaveAsHospitalClaim();
    EXPECT_EQ(Stored("FirstICDRVS"), "");
    EXPECT_EQ(Stored("SecondICDRVS"), "");
    EXPECT_EQ(Stored("PackageID"), "1");
    EXPECT_EQ(Stored("PackageIDSecondary"), "1");

    frmNoCaseRateComputation& again = Open();
    EXPECT_EQ(ShownInsurer(again), insurer);
    ExpectSound("opening the saved claim");
}

// A generation whose "Actual" column follows the insurer while its case rate is chosen (the column then
// shows the case rate's spread). NONE shows the compensable amounts again, as tagging's reload shows them,
// also where the member type has no ceilings on file (the ceilings then read no tagging); leaving the grid
// afterwards holds drugs and others to their ceilings over what is compensable, never over the spread the
// column showed, and tells the clerk of nothing lowered.
class OnePackageTest : public ListGenerationTest<frmOnePackageComputation> {
protected:
    // The case rate chosen and taken away again, then the grid left; the shares NONE leaves.
    std::vector<rt::Money> ChooseThenNone(bool ceilingsOnFile) {
        TagEveryBillLine();
        frmOnePackageComputation& w = Open();
        const std::vector<std::string> compensable = Column(4);
        EXPECT_EQ(compensable, (std::vector<std::string>{"3,000.00", "4,000.00", "2,500.00", "5,000.00"}));
        ExpectSound("the opening");

        Choose("TEST PNEUMONIA");
        // 7000 spread over the bills of 14500: the column shows the spread with the insurer.
        EXPECT_EQ(w.Model.TotalInsurer(), M(7000));
        EXPECT_EQ(Column(4), Column(2));
        EXPECT_TRUE(w.geCompute.UserClickCell(2, 2));
        ExpectSound("choosing TEST PNEUMONIA");

        if (!ceilingsOnFile) {
            Seed("DELETE FROM tbMedNewRates");
            desk.ExpectMsgBox(
                "No benefit ceilings were found for case type A, member type 1 on 03/01/2024. The "
                "Medicare amounts were not changed.");
        }
        Choose("NONE");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_FALSE(w.Model.AnyCaseRateChosen());
        EXPECT_EQ(Column(4), compensable);
        const double tagged[] = {3000, 4000, 2500, 5000};
        for (int category = 1; category <= 4; ++category)
            EXPECT_EQ(w.Model.Compensable(category), std::optional<rt::Money>(M(tagged[category - 1])));
        const std::vector<rt::Money> insurer = ModelInsurer();
        ExpectSound("choosing NONE");

        // The clerk leaves the grid: nothing is lowered, and nothing is said.
        EXPECT_TRUE(w.geCompute.UserClickCell(2, 2));
        w.Type("\t");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(ModelInsurer(), insurer);
        EXPECT_EQ(Column(4), compensable);
        ExpectSound("leaving the grid");
        return insurer;
    }
};
// The ceilings of case O over the tagged amounts: room 3 days at 500, drugs 2000, others 1500.
TEST_F(OnePackageTest, NoneShowsTheCompensableAmountsAgain) {
    EXPECT_EQ(ChooseThenNone(true), (std::vector<rt::Money>{M(1500), M(2000), M(1500), M(0)}));
}
TEST_F(OnePackageTest, NoneShowsTheCompensableAmountsAgainWithoutCeilingsOnFile) {
    ChooseThenNone(false);
}

// The room and board of a generation without "Allocate Actual" is wired all the same: a change of days
// computes room and board again (3 days at 500, then 2).
TEST_F(OneFrameGenerationTest, TheDaysComputeRoomAndBoardWithoutAllocateActual) {
    TagEveryBillLine();
    frmOneFrameComputation& w = Open();
    EXPECT_EQ(w.Model.Insurer(1), M(1500));
    ASSERT_TRUE(w.UpDown.Enabled());
    w.UpDown.DownClick();
    EXPECT_EQ(w.txtDays.Text(), "2");
    EXPECT_EQ(w.Model.Insurer(1), M(1000));
    ExpectSound("a day less");
}

// "Manual Allocation" on a generation with one case-rate frame: the allocation window gets the one case
// rate (no second, whose caption the generation has no frame for), and afterwards each category outside
// room and board takes what the stored allocation gives its lines. The statement of account an earlier
// save stored holds a room line: it is room and board's, never the other categories' share.
template <class W> class OneFrameManualAllocationTest : public ListGenerationTest<W> {};
using OneFrameGenerations = ::testing::Types<frmOneFrameComputation, frmOnePackageComputation>;
TYPED_TEST_SUITE(OneFrameManualAllocationTest, OneFrameGenerations);
TYPED_TEST(OneFrameManualAllocationTest, HandsTheOneCaseRateAndSpreadsTheStoredAllocation) {
    this->TagEveryBillLine();
    TypeParam& w = this->Open();
    this->Choose("TEST PNEUMONIA");
    this->Seed("INSERT INTO tbMedSOA (RevenueID, PHICAmount, IDNum, ItemID) VALUES ('RA', 1200, '24990101', "
               "'RM301'), "
               "('PH', 1800, '24990101', 'PH001'), ('LB', 900, '24990101', 'LB001')");
    std::map<std::string, std::string> seen;
    this->desk.OnModal("frmManualComputation", [&](ui::Form& f) {
        auto& m = dynamic_cast<rates::frmManualComputation&>(f);
        seen = {{"PackageID", m.PackageID}, {"Secondary", m.PackageIDSecondary}, {"Package", m.Package}};
        f.Unload();
    });
    w.cmdManual.Click();
    EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
    EXPECT_EQ(seen, (std::map<std::string, std::string>{
                        {"PackageID", "904"}, {"Secondary", ""}, {"Package", "TEST PNEUMONIA"}}));
    // The allocation outside room and board: drugs 1800, others 900, nothing on the O.R.'s lines.
    EXPECT_EQ(w.Model.Insurer(2), M(1800));
    EXPECT_EQ(w.Model.Insurer(3), M(900));
    EXPECT_EQ(w.Model.Insurer(4), M(0));
    this->ExpectSound("the manual allocation");
}

} // namespace
} // namespace computetest
