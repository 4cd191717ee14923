// The routes that used to switch a computation window's buttons by hand, through the real windows: after
// each, what the buttons and frames show is the one function of the window's state, and another clerk's
// computation keeps every stored input as it was saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Queries.h"
#include "compute/ComputeFixture.h"
#include "compute/OutPatientFixture.h"
#include "compute/common/Buttons.h"
#include "compute/common/ComputeGrid.h"
#include "compute/tagging/frmNewSlashing.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/DemoDatabase.h"

namespace computetest {
namespace {

using compute::common::Buttons;
using compute::common::Describe;
using compute::common::ShownButtons;

template <class W> void ExpectTheFunction(W& w, const std::string& after) {
    EXPECT_EQ(Describe(ShownButtons(w)), Describe(Buttons(w.ButtonState()))) << "after " << after;
    EXPECT_EQ(Describe(compute::common::ShownControls(w)), Describe(compute::common::ControlsOf(w.ControlState())))
        << "after " << after;
}

// ---- Another clerk's out-patient computation: the case type stays as saved ------------------------------

// CLERK computed 24000570B (A09 from the list, drugs 2,100.00 to the insurer); SUPER opens it from the
// main window's out-patient list.
class SecondClerkCaseType : public OutPatientTest {
protected:
    void SetUp() override {
        OutPatientTest::SetUp();
        auto& s = app::Shared();
        s.isAllowSlashing = true;
        s.SlashingForm = "3";
        s.isAllowPatientAutomaticCompute = true;
        frmMedComputationOPACR& w = OpenOn("24000570B");
        ASSERT_TRUE(w.optOrdinary.UserClick());
        ChooseListed(0, "A09");
        w.optPTB(1).Value(true);
        w.cmdSave_Click();
        ASSERT_TRUE(desk.Done()) << desk.Pending();
        savedType_ = Scalar("select CaseType from Medicare..tbMedActual where IDNum = '24000570B'");
        ASSERT_FALSE(savedType_.empty());
        s.CurrentUser = testsupport::SignedInUser(conn, "SUPER", "super");
        shell::RegisterWindows();
    }
    std::string Stored() {
        return Scalar("select MedDrug from Medicare..tbMedActual where IDNum = '24000570B'") + "|" +
               Scalar("select UserID from Medicare..tbMedActual where IDNum = '24000570B'") + "|" + Scalar("select CaseType from Medicare..tbMedActual where IDNum = '24000570B'");
    }
    // "Automatic Computation" on the out-patient list's row of the claim; `work` runs in the window.
    void FromTheMainWindow(const std::function<void(frmMedComputationOPACR&)>& work) {
        auto& f = ui::Forms::Get<shell::frmMedicare>();
        f.Load();
        f.ssTabMed.Tab(1);
        ui::ListGrid& g = f.flexMSHList(1);
        g.Clear();
        g.Rows(2);
        g.TextMatrix(1, 1, "24000570B");
        g.Row(1);
        desk.OnModal("frmMedComputationOPACR", [&](ui::Form& form) {
            work(dynamic_cast<frmMedComputationOPACR&>(form));
        });
        f.mnuAutomaticComputation_Click();
    }
    std::string savedType_;
};

TEST_F(SecondClerkCaseType, TheOptionsAreClosedAndTheSharesStayAsSaved) {
    const std::string stored = Stored();
    FromTheMainWindow([&](frmMedComputationOPACR& w) {
        EXPECT_FALSE(w.IsOwnComputation());
        EXPECT_EQ(compute::common::GetCase(w), savedType_);
        const auto insurer = Column(compute::common::kMedicare);
        const auto patient = Column(compute::common::kPatient);
        EXPECT_FALSE(w.fraCompute(0).Enabled());
        EXPECT_FALSE(w.fraCompute(2).Enabled()) << "the member type is stored too";
        ExpectTheFunction(w, "the opening");
        // The clerk clicks each other case type: nothing changes, nothing is asked.
        for (ui::OptionButton* o : {&w.optOrdinary, &w.optIntensive, &w.optCatastrophic, &w.optD}) {
            EXPECT_FALSE(o->UserClick()) << o->Name() << " took the click";
        }
        EXPECT_EQ(compute::common::GetCase(w), savedType_);
        EXPECT_EQ(Column(compute::common::kMedicare), insurer);
        // An option set by code (no clerk can reach it) goes back to the saved case type without a
        // recomputation: the shares are not redrawn to 0.
        (savedType_ == "I" ? w.optCatastrophic : w.optIntensive).Value(true);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(compute::common::GetCase(w), savedType_);
        EXPECT_EQ(Column(compute::common::kMedicare), insurer);
        EXPECT_EQ(Column(compute::common::kPatient), patient);
        ExpectTheFunction(w, "a case type set by code");
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        w.PressKey(ui::vbKeyF3);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored(), stored);
}

// The owner's case type is the owner's to change: the options stay open and a change computes.
TEST_F(OutPatientTest, TheOwnerMayChangeTheCaseType) {
    auto& s = app::Shared();
    s.isAllowSlashing = false;
    frmMedComputationOPACR& w = OpenOn("24000570B");
    EXPECT_TRUE(w.fraCompute(0).Enabled());
    EXPECT_TRUE(w.fraCompute(2).Enabled());
    ASSERT_TRUE(w.optIntensive.UserClick());
    EXPECT_EQ(compute::common::GetCase(w), "I");
    ExpectTheFunction(w, "a case type");
    w.SaveCompleted = true;
}

} // namespace
} // namespace computetest

namespace computetest {
namespace {

// ---- Routes of the in-patient window, as the owner ----------------------------------------------------------

class InPatientButtonRoutes : public ComputeFixture {};

// A hospital that does not tag charges has no tagging button, and its key F4 opens nothing.
TEST_F(InPatientButtonRoutes, AHospitalThatDoesNotTagHasNoTaggingKey) {
    app::Shared().isAllowSlashing = false;
    frmMedComputationACR& w = OpenOn("24000160");
    EXPECT_FALSE(w.cmdSlashing.Visible());
    EXPECT_FALSE(w.cmdSlashing.Enabled());
    w.PressKey(ui::vbKeyF4);
    w.mnuSlashing.Click();
    EXPECT_TRUE(desk.ModalShown().empty()) << "a tagging window opened";
    // A case-type change and the cataract option, which switch the tagging button where the hospital
    // tags, leave it off here.
    w.optIntensive.Value(true);
    w.optCataract(1).Value(true);
    EXPECT_FALSE(w.cmdSlashing.Enabled());
    ExpectTheFunction(w, "a case type and the cataract option");
    w.SaveCompleted = true;
}

// Cataract "Yes" and "No" on the owner's claim at a hospital that tags: the tagging button and Save follow
// the option, and what shows is the function of the state after each.
TEST_F(InPatientButtonRoutes, CataractSwitchesThroughTheFunction) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    frmMedComputationACR& w = OpenOn("24000160");
    ExpectTheFunction(w, "the opening");
    w.optCataract(0).Value(true);
    EXPECT_FALSE(w.cmdSlashing.Enabled());
    EXPECT_TRUE(w.cmdSave.Enabled());
    ExpectTheFunction(w, "cataract Yes");
    w.optCataract(1).Value(true);
    EXPECT_TRUE(w.cmdSlashing.Enabled());
    EXPECT_FALSE(w.cmdSave.Enabled());
    ExpectTheFunction(w, "cataract No");
    w.SaveCompleted = true;
}

} // namespace
} // namespace computetest
