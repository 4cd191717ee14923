// The doctors' grid of a generation with its own RVS picker and no case shares (frmOwnRvsPickerComputation):
// "&RVS" goes to the window's picker, a picker closed without a choice changes nothing whatever the
// picker still holds, the units keep their fractions and are priced by the generation's procedure, and a
// share the RUV gave or the clerk typed survives Enter (no saved case share is summed back over it).
//
// The test patient of kAdmission (ComputeShared.h). Saved doctors: surgeon D003 (fee 8000, no share) and
// anesthesiologist D002 (fee 5000, share 900). The hospital's fee per unit (PCF) is 40. The RVS list
// holds 99901 with 250.5 older units (250.5 x 40 = 10,020.00) and 99902 with 12 (480.00).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "ComputeShared.h"
#include "OwnRvsPickerGeneration.h"
#include "compute/common/ComputeGrid.h"
#include "platform/runtime/DateTime.h"
#include "suite/Pickers.h"
#include "support/ProcSpy.h"
#include "support/WindowFixture.h"

namespace computetest {
namespace own_rvs_picker_test {

class OwnRvsPickerTest : public testsupport::WindowFixture<frmOwnRvsPickerComputation> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        HospitalThatDoesNotTag();
        if (HasFatalFailure()) return;
        app::Shared().UserValidated = true;
        app::Shared().isAllowPatientAutomaticCompute = true;
        Seed(kAdmissionSeed);
        Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES "
             "('24990101', 'D003', 'S', 8000, 0), ('24990101', 'D002', 'A', 5000, 900);"
             "INSERT INTO tbMedRVS (Node_Key, Description, Unit, NewUnit, Parent_Key) VALUES "
             "('99901', 'TEST OPERATION, FRACTIONAL UNITS', 250.5, 300, '_53'), "
             "('99902', 'TEST OPERATION, SMALL', 12, NULL, '_53');"
             "UPDATE tbMedHospital SET PCF = 40;");
        // No accreditation reminder unless a case asks for one.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }

    frmOwnRvsPickerComputation& Open() {
        frmOwnRvsPickerComputation& w = OpenOn(kAdmission);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectSound("opening");
        return w;
    }
    ui::EditGrid& g() { return Window().geDoctor; }
    std::vector<std::string> Shares() {
        std::vector<std::string> v;
        for (int r = 1; r < g().Rows(); ++r)
            v.push_back(g().TextMatrix(r, common::colPhilHealth));
        return v;
    }
    std::vector<std::string> Labels() {
        const auto& w = Window();
        return {w.lblRVS.Caption(), w.lblRUV.Caption(), w.lblAmt.Caption()};
    }
    // The grids and both models keep their rules.
    void ExpectSound(const std::string& after) {
        auto& w = Window();
        EXPECT_EQ(common::GridViolations(w), std::vector<std::string>{}) << after;
        EXPECT_EQ(w.DoctorFees.Violations(), std::vector<std::string>{}) << after;
    }
    // "&RVS", and the clerk's hand in the suite's RVS list.
    void ClickRvs(std::function<void(suite::frmRVSList&)> hand) {
        desk.OnModal<suite::frmRVSList>("frmRVSList", std::move(hand));
        ASSERT_TRUE(Window().cmdRUV.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    static void Choose(suite::frmRVSList& f, const std::string& code) {
        f.Type(code);
        ASSERT_EQ(f.SelectedCode(), code);
        f.Type("\r");
    }
};

TEST_F(OwnRvsPickerTest, TheSavedDoctorsComeWithoutCaseShares) {
    Open();
    ASSERT_EQ(g().Rows(), 3);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(g().TextMatrix(r, common::DoctorColumn<frmOwnRvsPickerComputation>(common::colFirstCase)), "") << r;
        EXPECT_EQ(g().TextMatrix(r, common::DoctorColumn<frmOwnRvsPickerComputation>(common::colSecondCase)), "") << r;
    }
    EXPECT_EQ(g().TextMatrix(2, common::RoleColumn<frmOwnRvsPickerComputation>()), "A");
}

// "&RVS" asks the window's own picker; the code and its units (fractions kept) go to the labels, the
// amount beside them is 250.5 x 40 = 10,020.00, and the surgeons' and anesthesiologists' shares are priced
// by Medic_GetRVUPts (the generation's procedure), never Medic_GetNewRVUPts:
//   surgeon D003, fee 8000 below A = 10020: the share is the fee as its cell shows it, "8000.00";
//   anesthesiologist D002, fee 5000 above 0.3 x 10020 = 3006, share 900 already given: it stays.
// (The saved amounts show in the grid's amount form, two decimals.)
TEST_F(OwnRvsPickerTest, TheWindowsPickerGivesTheCodeAndItsUnitsAndTheSharesFollow) {
    testsupport::ProcSpy older("Medic_GetRVUPts"), newer("Medic_GetNewRVUPts");
    auto& w = Open();
    older.calls.clear();
    ClickRvs([](suite::frmRVSList& f) { Choose(f, "99901"); });
    EXPECT_EQ(Labels(), (std::vector<std::string>{" 99901", " 250.5", "10,020.00"}));
    EXPECT_EQ(Shares(), (std::vector<std::string>{"8000.00", "900.00"}));
    EXPECT_TRUE(newer.calls.empty());
    // The amount shown and the fee rule, each with the units as the label holds them, trimmed.
    EXPECT_EQ(older.FirstArguments(), (std::vector<std::string>{"250.5", "250.5"}));
    EXPECT_EQ(common::SumDoctorPF(w), 8900);
    ExpectSound("RVS picked");
}

// The suite's picker keeps the last code chosen in it (another claim's, here 99902 with 12 units). Closed
// without a choice, in each way a clerk closes it, the window keeps its own RVS, units and amount, and no
// share is computed again: the surgeon's share the clerk set to 5000.00 stays (the RUV rule would give
// back the fee, 8000, from this claim's RVS as from 99902's).
TEST_F(OwnRvsPickerTest, TheWindowsPickerClosedWithoutAChoiceChangesNothing) {
    desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) { Choose(f, "99902"); });
    ASSERT_TRUE(app::RVSObject().PickRVS());
    ASSERT_EQ(app::RVSObject().RVSCode(), "99902");
    auto& w = Open();
    ClickRvs([](suite::frmRVSList& f) { Choose(f, "99901"); });
    const std::vector<std::string> labels = Labels(), shares = {"5000.00", "900.00"};
    g().TextMatrix(1, common::colPhilHealth, "5000.00"); // the clerk's, as the grid commits it
    const std::function<void(suite::frmRVSList&)> closes[] = {
        [](suite::frmRVSList& f) { f.Type("99902\x1b"); }, // browsed, then Esc
        [](suite::frmRVSList& f) { f.cmdCancel.UserClick(); },
        [](suite::frmRVSList& f) { f.UserClose(); },
    };
    for (const auto& close : closes) {
        ClickRvs(close);
        EXPECT_EQ(Labels(), labels);
        EXPECT_EQ(Shares(), shares);
        ExpectSound("picker closed");
    }
    EXPECT_EQ(common::SumDoctorPF(w), 5900);
}

// Enter on a doctor's row (outside the code cell, where it looks the doctor up again) sums no saved case
// shares back over the share the row holds: the RUV's, or one the clerk put there.
TEST_F(OwnRvsPickerTest, AShareFromTheRuvOrTheClerkSurvivesEnter) {
    auto& w = Open();
    ClickRvs([](suite::frmRVSList& f) { Choose(f, "99901"); });
    ASSERT_EQ(Shares(), (std::vector<std::string>{"8000.00", "900.00"}));
    g().TextMatrix(2, common::colPhilHealth, "1200.00"); // the clerk's, as the grid commits it
    for (int row : {1, 2})
        for (int col : {common::colName, common::colActual, common::colPhilHealth}) {
            SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(col));
            g().Row(row);
            g().Col(col);
            int enter = ui::vbKeyReturn;
            g().KeyPress(enter);
            EXPECT_EQ(Shares(), (std::vector<std::string>{"8000.00", "1200.00"}));
            ExpectSound("Enter");
        }
    EXPECT_EQ(common::SumDoctorPF(w), 9200);
}

// Without case shares the grid shows five columns that share its width (the case columns hidden and
// locked), and the share is the clerk's to type.
TEST_F(OwnRvsPickerTest, WithoutCaseSharesTheShareIsTypedAndTheCaseColumnsAreHidden) {
    Open();
    const int width = 10075 / 5 - 75; // the generation's design width
    EXPECT_EQ(g().Cols(), common::kDoctorCols);
    EXPECT_EQ(g().ColWidth(common::colActual), width);
    EXPECT_EQ(g().ColWidth(common::colCode), width - 350);
    EXPECT_EQ(g().ColWidth(common::colName), 2 * width);
    EXPECT_EQ(g().ColWidth(common::colPhilHealth), width);
    for (int c : {common::colFirstCase, common::colSecondCase, common::colActualCopy}) {
        EXPECT_EQ(g().ColWidth(common::DoctorColumn<frmOwnRvsPickerComputation>(c)), 0) << c;
        EXPECT_TRUE(g().ColLocked(common::DoctorColumn<frmOwnRvsPickerComputation>(c))) << c;
        EXPECT_EQ(rt::Trim(g().TextMatrix(0, common::DoctorColumn<frmOwnRvsPickerComputation>(c))), "") << c;
    }
    EXPECT_FALSE(g().ColLocked(common::colPhilHealth));
    EXPECT_TRUE(g().ColLocked(common::colName));
}

// A share the clerk types is held between 0 and the doctor's actual fee as the cell is left (surgeon D003,
// fee 8000); one within stands as typed. The total follows.
TEST_F(OwnRvsPickerTest, ATypedShareIsHeldWithinTheDoctorsFee) {
    auto& w = Open();
    struct Case {
        const char* typed;
        const char* held;
        double total; // with the anesthesiologist's 900
    } cases[] = {{"9500", "8000.00", 8900}, {"-50", "0.00", 900}, {"3000", "3000", 3900}, {"8000", "8000", 8900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(g().UserClickCell(1, common::colPhilHealth));
        w.Type(std::string(c.typed) + "\t");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(g().TextMatrix(1, common::colPhilHealth), c.held);
        EXPECT_EQ(common::SumDoctorPF(w), c.total);
        ExpectSound("share typed");
    }
}

} // namespace own_rvs_picker_test
} // namespace computetest
