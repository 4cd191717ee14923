// The controls the steps of the computation windows once switched themselves (Save and Part 3 and 4 after
// a look-back, the second package list, the PTB box, "Late Submission"), on roads that start at the main
// window's lists: after each gesture they show what the one function of the window's state gives, and a
// step that computes nothing turns nothing on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeFixture.h"
#include "compute/ComputeShared.h"
#include "compute/OutPatientFixture.h"
#include "compute/common/Buttons.h"
#include "rates/frmLookUp.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"

namespace computetest {
namespace {

using compute::common::Buttons;
using compute::common::ControlsOf;
using compute::common::Describe;
using compute::common::ShownButtons;
using compute::common::ShownControls;

// 24000570B TOLENTINO (hospital number 000170), registered 15 April 2024, bill still open.
constexpr const char* kVisit = "24000570B";

class OutPatientControlState : public OutPatientTest {
protected:
    void SetUp() override {
        OutPatientTest::SetUp();
        auto& s = app::Shared();
        s.isAllowPatientAutomaticCompute = true;
        s.isAllowNewSearchingCaseRate = true;
        // The lists' NONE entry.
        Seed("INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, isAllowSlashing, "
             "isACR, isallowSecondCR) VALUES ('1', '1', 'NONE', 0, 0, 1, 0, 1, 1)");
    }

    // "Automatic Computation" on the out-patient list's row of `idNum`; `work` runs in the window, which
    // it closes.
    void FromTheMainWindow(const std::string& idNum, const std::function<void(frmMedComputationOPACR&)>& work) {
        shell::RegisterWindows();
        auto& f = ui::Forms::Get<shell::frmMedicare>();
        f.Load();
        f.ssTabMed.Tab(1);
        ui::ListGrid& g = f.flexMSHList(1);
        g.Clear();
        g.Rows(2);
        g.TextMatrix(1, 1, idNum);
        g.Row(1);
        desk.OnModal("frmMedComputationOPACR", [&](ui::Form& form) {
            auto& w = dynamic_cast<frmMedComputationOPACR&>(form);
            work(w);
            if (w.IsLoaded()) {
                desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
                w.PressKey(ui::vbKeyF3);
            }
        });
        f.mnuAutomaticComputation_Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }

    // Every button, frame and small control shows the function of the window's state.
    static void ExpectTheFunction(frmMedComputationOPACR& w, const std::string& after) {
        EXPECT_EQ(Describe(ShownButtons(w)), Describe(Buttons(w.ButtonState()))) << "after " << after;
        EXPECT_EQ(Describe(ShownControls(w)), Describe(ControlsOf(w.ControlState()))) << "after " << after;
    }

    // "Search" of case rate `index`, the clerk picking `code` in the picker.
    void Search(frmMedComputationOPACR& w, int index, const std::string& code) {
        desk.OnModal<rates::frmLookUp>("frmLookUp", [=](rates::frmLookUp& p) { PickCaseRate(p, code); });
        ASSERT_TRUE(w.cmdLookPackage(index).UserClick()) << "Search " << index + 1;
    }

    // The clerk chooses the entry of `code` in package list `index` ("1" is NONE).
    static void Choose(frmMedComputationOPACR& w, int index, const std::string& code) {
        const auto& codes = w.CaseRateLists.codes[index];
        const auto it = std::find(codes.begin(), codes.end(), code);
        ASSERT_NE(it, codes.end()) << code;
        ASSERT_TRUE(w.cmbPackage(index).UserSelect(static_cast<int>(it - codes.begin()))) << code;
    }

    // An earlier A09 claim of TOLENTINO, discharged `days` before her visit.
    void EarlierA09Claim(int days) {
        const std::string dcr = rt::DateTime::FromParts(2024, 4, 15).AddDays(-days).ToIso().substr(0, 10) +
                                " 16:00:00";
        Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, FirstICDRVS, SecondICDRVS) VALUES "
             "('24000400B', '000170', '" + dcr + "', '" + dcr + "', 'A09', '')");
    }
};

// At the hospital that allocates case rates by hand, a case rate from the picker is shared by its
// allocation only. A09 is under the 90-day rule and TOLENTINO's earlier A09 claim lies 91 days back: the
// look-back passes on that record, and that turned Save and Part 3 and 4 on before anything was
// allocated. A passing check computes nothing: both stay off until the clerk allocates.
TEST_F(OutPatientControlState, APassingLookBackLeavesTheAllocationPending) {
    app::Shared().ClientName = "YQB";
    EarlierA09Claim(91);
    FromTheMainWindow(kVisit, [&](frmMedComputationOPACR& w) {
        Search(w, 0, "A09");
        EXPECT_EQ(rt::Trim(w.txtIcdCode1.Text()), "A09");
        EXPECT_TRUE(desk.MessageBoxes().empty()) << "the look-back passes";
        EXPECT_FALSE(w.cmdSave.Enabled()) << "nothing is allocated yet";
        EXPECT_FALSE(w.cmdPrint34.Enabled());
        EXPECT_TRUE(w.cmdManual.Enabled());
        ExpectTheFunction(w, "the Search");

        desk.OnModal("frmManualComputation", [&](ui::Form& f) {
            Seed("INSERT INTO tbMedSOA (RevenueID, IDNum, ItemID, PHICAmount) VALUES ('PH', '24000570B', "
                 "'PH001', 1000)");
            f.Unload();
        });
        ASSERT_TRUE(w.cmdManual.UserClick());
        EXPECT_TRUE(w.cmdSave.Enabled()) << "allocated";
        EXPECT_TRUE(w.cmdPrint34.Enabled());
        ExpectTheFunction(w, "the allocation");
    });
}

// Elsewhere the same passing look-back leaves Save as the choice made it: on.
TEST_F(OutPatientControlState, APassingLookBackLeavesTheChoiceAsItIs) {
    EarlierA09Claim(91);
    FromTheMainWindow(kVisit, [&](frmMedComputationOPACR& w) {
        Search(w, 0, "A09");
        EXPECT_TRUE(w.cmdSave.Enabled());
        EXPECT_TRUE(w.cmdPrint34.Enabled());
        ExpectTheFunction(w, "the Search");
    });
}

// The second package list opens beside a first case rate and closes with it.
TEST_F(OutPatientControlState, TheSecondListFollowsTheFirstCaseRate) {
    FromTheMainWindow(kVisit, [&](frmMedComputationOPACR& w) {
        EXPECT_FALSE(w.cmbPackage(1).Enabled());
        ExpectTheFunction(w, "the opening");
        Choose(w, 0, "A09");
        EXPECT_TRUE(w.cmbPackage(1).Enabled());
        ExpectTheFunction(w, "a first case rate");
        Choose(w, 0, "1");
        EXPECT_FALSE(w.cmbPackage(1).Enabled());
        ExpectTheFunction(w, "NONE");
    });
}

// The PTB box opens for a saved computation that carries a PTB flag, at a hospital that tags.
struct PtbCase {
    const char* name;
    bool tags;
    const char* isPTB; // the saved flag, SQL; "" for no saved computation
    bool open;
};

class PtbBox : public OutPatientControlState, public ::testing::WithParamInterface<PtbCase> {};

TEST_P(PtbBox, FollowsTheSavedFlag) {
    const PtbCase& c = GetParam();
    auto& s = app::Shared();
    s.isAllowSlashing = c.tags;
    s.SlashingForm = "3";
    Seed("DELETE FROM tbMedActual WHERE IDNum = '24000570B'");
    if (*c.isPTB)
        Seed(std::string("INSERT INTO tbMedActual (IDNum, isPTB) VALUES ('24000570B', ") + c.isPTB + ")");
    FromTheMainWindow(kVisit, [&](frmMedComputationOPACR& w) {
        EXPECT_EQ(w.chkPTB.Enabled(), c.open);
        ExpectTheFunction(w, "the opening");
        ASSERT_TRUE(w.optIntensive.UserClick());
        EXPECT_EQ(w.chkPTB.Enabled(), c.open) << "a case type changes nothing of it";
        ExpectTheFunction(w, "a case type");
    });
}

INSTANTIATE_TEST_SUITE_P(Flags, PtbBox,
                         ::testing::Values(PtbCase{"NotSaved", true, "", false},
                                           PtbCase{"SavedWithTheFlag", true, "'Y'", true},
                                           PtbCase{"SavedWithoutIt", true, "NULL", false},
                                           PtbCase{"HospitalDoesNotTag", false, "'Y'", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// "Late Submission": ticked by the rule at opening for BAUTISTA's bill closed the day after her visit,
// the clerk's to untick, and stored as the clerk left it; closed and unticked, whatever is on record,
// where billing computed the claim.
TEST_F(OutPatientControlState, LateSubmissionIsTheClaimsMark) {
    desk.ExpectMsgBox("Patient's bill was closed last 4/11/2024 9:00:00 AM. Please make sure that LATE "
                      "SUBMISSION option is checked.",
                      ui::vbOK, std::nullopt, ui::vbOKOnly | ui::vbExclamation);
    FromTheMainWindow("24000578B", [&](frmMedComputationOPACR& w) {
        EXPECT_EQ(w.chkLate.Value(), 1);
        EXPECT_TRUE(w.chkLate.Enabled());
        EXPECT_TRUE(w.Claim.Late());
        ASSERT_TRUE(w.chkLate.UserClick());
        EXPECT_FALSE(w.Claim.Late()) << "the clerk's tick is the claim's mark";
        Choose(w, 0, "A09");
        EXPECT_EQ(w.chkLate.Value(), 0) << "a gesture keeps the clerk's mark";
        ExpectTheFunction(w, "a case rate");
        ASSERT_TRUE(w.cmdSave.Enabled());
        w.cmdSave.UserClick();
    });
    EXPECT_EQ(Scalar("SELECT isLateSubmission FROM tbMedLateSubmission WHERE IDNum = '24000578B'"), "False");
}

TEST_F(OutPatientControlState, BillingsComputationClosesLateSubmission) {
    Seed("INSERT INTO tbMedLateSubmission (IDNum, isLateSubmission) VALUES ('24000570B', 1)");
    Seed("INSERT INTO billing.tbBillPHICComputation (IDNum, LateSubmission) VALUES ('24000570B', 1)");
    FromTheMainWindow(kVisit, [&](frmMedComputationOPACR& w) {
        EXPECT_FALSE(w.chkLate.Enabled());
        EXPECT_EQ(w.chkLate.Value(), 0);
        EXPECT_FALSE(w.chkLate.UserClick()) << "the box is billing's";
        ExpectTheFunction(w, "the opening");
        Choose(w, 0, "A09");
        EXPECT_FALSE(w.chkLate.Enabled());
        ExpectTheFunction(w, "a case rate");
    });
}

// ---- The in-patient window ------------------------------------------------------------------------------

// 24000160 (hospital number 000160), admitted 2 April 2024, with an earlier J18.9 claim discharged 120 days
// before: the picker's J18.9 passes its 90-day look-back on that record. At the hospital that allocates by
// hand the choice waits for its allocation: the passing look-back turned Part 3 and 4 on (and the picker
// Save) with nothing allocated. Both stay off until the clerk allocates.
class InPatientControlState : public ComputeFixture {};

TEST_F(InPatientControlState, APassingLookBackLeavesTheAllocationPending) {
    auto& s = app::Shared();
    s.ClientName = "YQB";
    s.isAllowNewSearchingCaseRate = true;
    Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, FirstICDRVS, SecondICDRVS) VALUES "
         "('23000400', '000160', '2023-11-28 08:00:00', '2023-12-04 16:00:00', 'J18.9', '')");
    shell::RegisterWindows();
    auto& f = ui::Forms::Get<shell::frmMedicare>();
    f.Load();
    f.ssTabMed.Tab(0);
    ui::ListGrid& g = f.flexMSHList(0);
    g.Clear();
    g.Cols(5);
    g.Rows(2);
    g.TextMatrix(1, 4, "24000160");
    g.Row(1);
    desk.OnModal("frmMedComputationACR", [&](ui::Form& form) {
        auto& w = dynamic_cast<frmMedComputationACR&>(form);
        desk.OnModal<rates::frmLookUp>("frmLookUp", [](rates::frmLookUp& p) { PickCaseRate(p, "J18.9"); });
        ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
        EXPECT_EQ(rt::Trim(w.txtIcdCode1.Text()), "J18.9");
        EXPECT_TRUE(desk.MessageBoxes().empty()) << "the look-back passes";
        EXPECT_FALSE(w.cmdSave.Enabled()) << "nothing is allocated yet";
        EXPECT_FALSE(w.cmdPrint34.Enabled());
        EXPECT_TRUE(w.cmdManual.Enabled());
        EXPECT_EQ(Describe(ShownButtons(w)), Describe(Buttons(w.ButtonState())));
        EXPECT_EQ(Describe(ShownControls(w)), Describe(ControlsOf(w.ControlState())));

        desk.OnModal("frmManualComputation", [&](ui::Form& m) {
            Seed("INSERT INTO tbMedSOA (RevenueID, IDNum, ItemID, PHICAmount) VALUES ('PH', '24000160', "
                 "'PH001', 1000)");
            m.Unload();
        });
        ASSERT_TRUE(w.cmdManual.UserClick());
        EXPECT_TRUE(w.cmdSave.Enabled()) << "allocated";
        EXPECT_TRUE(w.cmdPrint34.Enabled());
        EXPECT_EQ(Describe(ShownButtons(w)), Describe(Buttons(w.ButtonState())));
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        w.PressKey(ui::vbKeyF3);
    });
    f.mnuAutomaticComputation_Click();
    EXPECT_EQ(desk.ModalShown().front(), "frmMedComputationACR");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// 24000061 was computed with a credit memo, and billing computed the claim too: billing's computation
// closes "Late Submission", the saved credit memo opens it and marks the claim late, as it always has.
TEST_F(InPatientControlState, ASavedCreditMemoOpensLateSubmissionOnBillingsComputation) {
    Seed("INSERT INTO billing.tbBillPHICComputation (IDNum, LateSubmission) VALUES ('24000061', 0)");
    shell::RegisterWindows();
    auto& f = ui::Forms::Get<shell::frmMedicare>();
    f.Load();
    f.ssTabMed.Tab(0);
    ui::ListGrid& g = f.flexMSHList(0);
    g.Clear();
    g.Cols(5);
    g.Rows(2);
    g.TextMatrix(1, 4, "24000061");
    g.Row(1);
    desk.OnModal("frmMedComputationACR", [&](ui::Form& form) {
        auto& w = dynamic_cast<frmMedComputationACR&>(form);
        EXPECT_TRUE(w.Claim.ComputedInBilling());
        EXPECT_EQ(w.txtCM.Text().empty(), false) << "the saved credit memo";
        EXPECT_TRUE(w.chkLate.Enabled());
        EXPECT_EQ(w.chkLate.Value(), 1);
        EXPECT_EQ(Describe(ShownControls(w)), Describe(ControlsOf(w.ControlState())));
        EXPECT_EQ(w.Claim.Violations(), std::vector<std::string>{});
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        w.PressKey(ui::vbKeyF3);
    });
    f.mnuAutomaticComputation_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The facts that decide tagging, the case type, Manual Allocation and "Hosp Claim" --------------------

// One gesture of the clerk in the in-patient window, and what follows: the tagging button, the case-type
// frame, Manual Allocation and the "Hosp Claim" of the claim's state.
struct FactStep {
    const char* gesture;
    void (*act)(frmMedComputationACR&, std::function<void(const std::string&)>);
    bool slashing, caseType, manual, hospitalClaim;
};

struct FactRoad {
    const char* name;
    const char* client;
    std::vector<FactStep> steps;
};

void SearchInPicker(frmMedComputationACR& w, std::function<void(const std::string&)> search) {
    (void)w;
    search("J18.9");
}

const FactRoad kFactRoads[] = {
    // At a hospital that tags: a cataract case needs no tagging, "No" wants it again; the picker's choice
    // is priced without tagging and replaces the case type; "Hosp Claim" is the clerk's choice.
    {"Tags",
     "",
     {
         {"the opening", [](frmMedComputationACR&, std::function<void(const std::string&)>) {}, true, true, true,
          true},
         {"cataract Yes",
          [](frmMedComputationACR& w, std::function<void(const std::string&)>) {
              w.optCataract(0).Value(true); // the option lies with the lists, out of the clerk's reach here
          },
          false, true, true, true},
         {"cataract No",
          [](frmMedComputationACR& w, std::function<void(const std::string&)>) {
              w.optCataract(1).Value(true);
          },
          true, true, true, true},
         {"Search J18.9", SearchInPicker, false, false, true, true},
         {"Hosp Claim No",
          [](frmMedComputationACR& w, std::function<void(const std::string&)>) {
              ASSERT_TRUE(w.optPTB(0).UserClick());
          },
          false, false, true, false},
         {"Hosp Claim Yes",
          [](frmMedComputationACR& w, std::function<void(const std::string&)>) {
              ASSERT_TRUE(w.optPTB(1).UserClick());
          },
          false, false, true, true},
     }},
    // At the hospital that allocates by hand: Manual Allocation waits for the picker's choice, and tagging
    // takes the place of a case rate.
    {"AllocatesByHand",
     "YQB",
     {
         {"the opening", [](frmMedComputationACR&, std::function<void(const std::string&)>) {}, true, true, false,
          true},
         {"Search J18.9", SearchInPicker, false, false, true, true},
     }},
};

class FactRoads : public InPatientControlState, public ::testing::WithParamInterface<FactRoad> {};

TEST_P(FactRoads, EachGestureLeavesTheControlsAsTheFactsSay) {
    const FactRoad& road = GetParam();
    auto& s = app::Shared();
    s.ClientName = road.client;
    s.isAllowSlashing = true;
    s.isAllowNewSearchingCaseRate = true;
    // The clerk's own computation: its frames are open to the clerk before any tagging.
    Seed("DELETE FROM tbMedActual WHERE IDNum = '24000160'");
    Seed("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24000160', '" + app::EmployeeCode() + "')");
    shell::RegisterWindows();
    auto& f = ui::Forms::Get<shell::frmMedicare>();
    f.Load();
    f.ssTabMed.Tab(0);
    ui::ListGrid& g = f.flexMSHList(0);
    g.Clear();
    g.Cols(5);
    g.Rows(2);
    g.TextMatrix(1, 4, "24000160");
    g.Row(1);
    desk.OnModal("frmMedComputationACR", [&](ui::Form& form) {
        auto& w = dynamic_cast<frmMedComputationACR&>(form);
        ASSERT_TRUE(w.Claim.Own());
        auto search = [&](const std::string& code) {
            desk.OnModal<rates::frmLookUp>("frmLookUp", [code](rates::frmLookUp& p) { PickCaseRate(p, code); });
            ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
        };
        for (const FactStep& step : road.steps) {
            SCOPED_TRACE(step.gesture);
            step.act(w, search);
            EXPECT_EQ(w.cmdSlashing.Enabled(), step.slashing);
            EXPECT_EQ(w.fraCompute(0).Enabled(), step.caseType);
            EXPECT_EQ(w.cmdManual.Enabled(), step.manual);
            EXPECT_EQ(w.Claim.HospitalClaim(), step.hospitalClaim);
            EXPECT_EQ(w.optPTB(1).Value(), step.hospitalClaim) << "the option shows the claim's choice";
            EXPECT_FALSE(w.cmdAdd.Enabled()) << "nothing opens Add";
            EXPECT_EQ(Describe(ShownButtons(w)), Describe(Buttons(w.ButtonState())));
            EXPECT_EQ(Describe(ShownControls(w)), Describe(ControlsOf(w.ControlState())));
        }
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        w.PressKey(ui::vbKeyF3);
    });
    f.mnuAutomaticComputation_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Roads, FactRoads, ::testing::ValuesIn(kFactRoads),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace computetest
