// The all-case-rate in-patient computation at a hospital whose patient's shares are not worked out at every
// recalculation (isAllowPatientAutomaticCompute off): leaving the grid without a case rate still makes the
// patient of drugs and others pay the rest of the bill, and a save (which leaves the grid) stores that. An
// insurer's share typed there shows that patient's part at once, so the grid never shows a patient's part
// the save would not store; after every gesture the insurer and the patient make each bill and the shown
// shares do not change when the clerk leaves the grid.
#include <gtest/gtest.h>

#include <string>

#include "app/Shared.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/Save.h"

namespace computetest::patientpartwithoutautomaticcompute {
namespace {

using compute::frmMedComputationACR;
using compute::common::GridMoney;
using compute::common::kActualHB;
using compute::common::kMedicare;
using compute::common::kPatient;

struct Typed {
    const char* name;
    int row;           // 2 drugs, 3 X-ray/laboratory/others
    const char* share; // what the clerk types into "Medicare"
};

class PatientPartWithoutAutomaticCompute : public MainWindowRoad, public ::testing::WithParamInterface<Typed> {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        if (HasFatalFailure()) return;
        // A hospital that does not tag: the computation's frames are open at once.
        app::Shared().isAllowSlashing = false;
        app::Shared().isAllowPatientAutomaticCompute = false;
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }

    // Each category's insurer and patient make its bill, the grid keeps the computation's rules, and the
    // save's patient shares are those shown.
    static void ExpectPartsMakeTheBill(frmMedComputationACR& w, const std::string& after) {
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(GridMoney(w.geCompute, r, kMedicare) + GridMoney(w.geCompute, r, kPatient),
                      GridMoney(w.geCompute, r, kActualHB))
                << after << ": " << w.geCompute.TextMatrix(r, 0);
        ExpectComputationSound(w, after);
        const std::vector<std::string> saved = compute::common::SavedAmounts(w);
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(rt::CCur(saved[static_cast<std::size_t>(8 + r - 1)]), GridMoney(w.geCompute, r, kPatient))
                << after << ": the save's patient share of " << w.geCompute.TextMatrix(r, 0);
    }
};

TEST_P(PatientPartWithoutAutomaticCompute, ATypedShareShowsThePatientsPartAtOnce) {
    const Typed& t = GetParam();
    ChooseDischarged("VILLAROMAN", "24000160");
    if (HasFatalFailure()) return;
    desk.answer = [](const std::string&) -> std::optional<int> { return ui::vbYes; };
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        ASSERT_TRUE(w.optPTB(1).UserClick()); // "Hosp Claim" Yes: the setting that is off decides
        ASSERT_TRUE(w.optOrdinary.UserClick());
        ExpectPartsMakeTheBill(w, "the case type");
        ui::EditGrid& g = w.geCompute;
        g.SetFocus();
        ASSERT_TRUE(g.UserClickCell(t.row, kMedicare));
        w.Type(t.share);
        w.PressKey(ui::vbKeyReturn);
        EXPECT_EQ(GridMoney(g, t.row, kPatient), GridMoney(g, t.row, kActualHB) - GridMoney(g, t.row, kMedicare))
            << "the patient's part of the typed share, before the grid is left";
        ExpectPartsMakeTheBill(w, "the typed share");
        // The clerk leaves the grid: without a case rate the all-case-rate rules pay only what was tagged
        // within the ceilings, and at this hospital nobody tags, so the typed share comes down to nothing (the
        // clerk is told, and the click that left goes to the message); the patient's part follows at once,
        // and what the save would store is what is shown.
        w.txtDays.UserClick();
        EXPECT_EQ(GridMoney(g, t.row, kMedicare), rt::Money());
        EXPECT_EQ(GridMoney(g, t.row, kPatient), GridMoney(g, t.row, kActualHB));
        ExpectPartsMakeTheBill(w, "the grid left");
        w.UnloadWithoutAsking();
    });
}

INSTANTIATE_TEST_SUITE_P(Rows, PatientPartWithoutAutomaticCompute,
                         ::testing::Values(Typed{"Drugs", 2, "1000"}, Typed{"Others", 3, "500"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace computetest::patientpartwithoutautomaticcompute
