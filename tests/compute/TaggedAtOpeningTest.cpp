// The computation windows of the older schedule and the New rules opened on a claim whose charges the clerk
// tagged in an earlier session (the demo's claims "tagged by CLERK, not saved"), at a hospital whose
// tagging is done in the item tagging window (form "2", which keeps its tagging from one opening to the
// next and is not saved from the computation window): the computation and doctors' frames open, Save and
// "Part 3 and 4" come on under the case type, a case type the clerk chooses then keeps them on, and Save
// stores it. With form "1" the same claims open with their unsaved tagging gone, and so closed. And the
// out-patient windows: a visit without a case type is not saved or printed (the older one does not tag it
// either) until the clerk chooses one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Shared.h"
#include "compute/MainWindowRoad.h"
#include "compute/NewOutPatientFixture.h"
#include "compute/common/Buttons.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/newrules/frmMedComputationOPNew.h"
#include "compute/older/frmMedComputation.h"
#include "compute/older/frmMedComputationOP.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"

namespace computetest {
namespace {

using compute::frmMedComputation;
using compute::frmMedComputationNew;
using compute::frmMedComputationOP;
using compute::frmMedComputationOPNew;

class TaggedAtOpeningTest : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        if (HasFatalFailure()) return;
        NewOutPatientHospital();
        auto& s = app::Shared();
        s.isAllowSlashing = true;
        s.ServerDate = rt::DateTime::FromParts(2014, 2, 3, 9, 0, 0);
        // Every demo doctor's accreditation runs well beyond today: no reminder on the way.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }

    // "Automatic Computation" on the claim: an in-patient's row of the Discharge list (searched by the
    // patient's last name), an out-patient's of the Out-Patient list.
    template <class W>
    void Open(const std::string& idNum, const std::string& lastName, const std::string& window,
              std::function<void(W&)> work) {
        if (W::kGeneration.PatientKind == 1) {
            ChooseDischarged(lastName, idNum);
            if (HasFatalFailure()) return;
            Compute<W>(window, std::move(work));
        } else {
            ComputeListed<W>(kOutPatient, idNum, window, std::move(work));
        }
    }

    template <class W> static std::string Shown(W& w) {
        return compute::common::Describe(compute::common::ShownButtons(w));
    }
    template <class W> static void ExpectButtonsOfState(W& w, const std::string& when) {
        EXPECT_EQ(Shown(w), compute::common::Describe(compute::common::Buttons(w.ButtonState()))) << when;
    }

    // Opened with tagging form `form`: what Save, "Part 3 and 4" and the two frames show; under form "2"
    // the clerk then chooses another case type (Save and the frames stay on) and saves it.
    template <class W>
    void Play(const std::string& form, const std::string& idNum, const std::string& lastName,
              const std::string& window, bool openedOn) {
        SCOPED_TRACE(window + " form " + form);
        app::Shared().SlashingForm = form;
        Open<W>(idNum, lastName, window, [&](W& w) {
            ExpectButtonsOfState(w, "opened");
            EXPECT_EQ(w.cmdSave.Enabled(), openedOn) << Shown(w);
            EXPECT_EQ(w.cmdPrint34.Enabled(), openedOn) << Shown(w);
            EXPECT_EQ(w.Frame2.Enabled(), openedOn) << "the computation frame";
            EXPECT_EQ(w.Frame3.Enabled(), openedOn) << "the doctors' frame";
            if (!openedOn) {
                desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
                ASSERT_TRUE(w.cmdCancel.UserClick());
                return;
            }
            ASSERT_TRUE(w.optIntensive.UserClick());
            ExpectButtonsOfState(w, "case type I");
            EXPECT_TRUE(w.cmdSave.Enabled()) << "a case type chosen again keeps the claim savable";
            EXPECT_TRUE(w.Frame2.Enabled());
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        if (openedOn)
            EXPECT_EQ(Scalar("SELECT CaseType FROM main.tbMedActual WHERE IDNum = '" + idNum + "'"), "I");
        else
            EXPECT_EQ(Scalar("SELECT count(*) FROM main.tbMedActual WHERE IDNum = '" + idNum + "'"), "0");
    }
};

// The in-patient windows open on "Ordinary", their case type preset.
TEST_F(TaggedAtOpeningTest, NewRulesInPatientTaggedEarlierUnderFormTwo) {
    Play<frmMedComputationNew>("2", "13000512", "QUISUMBING", "frmMedComputationNew", true);
}
TEST_F(TaggedAtOpeningTest, NewRulesInPatientUnderFormOneLosesItsUnsavedTagging) {
    Play<frmMedComputationNew>("1", "13000512", "QUISUMBING", "frmMedComputationNew", false);
}
TEST_F(TaggedAtOpeningTest, OlderInPatientTaggedEarlierUnderFormTwo) {
    Play<frmMedComputation>("2", "08000309", "LUCERO", "frmMedComputation", true);
}
TEST_F(TaggedAtOpeningTest, OlderInPatientUnderFormOneLosesItsUnsavedTagging) {
    Play<frmMedComputation>("1", "08000309", "LUCERO", "frmMedComputation", false);
}
TEST_F(TaggedAtOpeningTest, NewRulesOutPatientTaggedEarlierUnderFormTwo) {
    Play<frmMedComputationOPNew>("2", "12000657B", "GONZAGA", "frmMedComputationOPNew", true);
}

// The older out-patient window opens a billed visit without a case type: nothing to save, print or tag
// until the clerk chooses one; then the tagging found at the opening (form "2") opens the frames and Save.
TEST_F(TaggedAtOpeningTest, OlderOutPatientTaggedEarlierWaitsForItsCaseType) {
    app::Shared().SlashingForm = "2";
    Open<frmMedComputationOP>("08000358B", "GALANG", "frmMedComputationOP", [&](frmMedComputationOP& w) {
        ASSERT_EQ(compute::common::GetCase(w), "") << "a billed visit opens without a case type";
        ExpectButtonsOfState(w, "opened");
        EXPECT_FALSE(w.cmdSave.Enabled());
        EXPECT_FALSE(w.cmdPrint34.Enabled());
        EXPECT_FALSE(w.cmdSlashing.Enabled()) << "nothing to tag before a case type";
        EXPECT_FALSE(w.Frame2.Enabled());
        ASSERT_TRUE(w.optOrdinary.UserClick());
        ExpectButtonsOfState(w, "case type O");
        EXPECT_TRUE(w.cmdSlashing.Enabled());
        EXPECT_TRUE(w.cmdSave.Enabled());
        EXPECT_TRUE(w.Frame2.Enabled());
        EXPECT_TRUE(w.Frame3.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT CaseType FROM main.tbMedActual WHERE IDNum = '08000358B'"), "O");
}

// A visit without a case type at a hospital that does not tag: Save and "Part 3 and 4" wait for the case
// type (they would store an empty case type, the insurer nothing and the patient the whole bill), and come
// on with it. The New-rules window starts on "Ordinary" where the hospital presets it; PWB does not.
TEST_F(TaggedAtOpeningTest, AVisitWithoutACaseTypeIsNotSaved) {
    app::Shared().isAllowSlashing = false;
    app::Shared().SlashingForm = "1";
    Open<frmMedComputationOP>("08000351B", "", "frmMedComputationOP", [&](frmMedComputationOP& w) {
        ASSERT_EQ(compute::common::GetCase(w), "");
        ExpectButtonsOfState(w, "older, opened");
        EXPECT_FALSE(w.cmdSave.Enabled());
        EXPECT_FALSE(w.cmdPrint34.Enabled());
        ASSERT_TRUE(w.optCatastrophic.UserClick());
        ExpectButtonsOfState(w, "older, case type C");
        EXPECT_TRUE(w.cmdSave.Enabled());
        EXPECT_TRUE(w.cmdPrint34.Enabled());
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

class NewOutPatientAtPwb : public TaggedAtOpeningTest {
protected:
    void SetUp() override {
        client_ = "PWB";
        TaggedAtOpeningTest::SetUp();
    }
};

TEST_F(NewOutPatientAtPwb, AVisitWithoutACaseTypeIsNotSaved) {
    app::Shared().isAllowSlashing = false;
    app::Shared().SlashingForm = "1";
    Open<frmMedComputationOPNew>("12000651B", "", "frmMedComputationOPNew", [&](frmMedComputationOPNew& w) {
        ASSERT_EQ(compute::common::GetCase(w), "") << "PWB presets no case type";
        ExpectButtonsOfState(w, "New rules, opened");
        EXPECT_FALSE(w.cmdSave.Enabled());
        EXPECT_FALSE(w.cmdPrint34.Enabled());
        ASSERT_TRUE(w.optOrdinary.UserClick());
        ExpectButtonsOfState(w, "New rules, case type O");
        EXPECT_TRUE(w.cmdSave.Enabled());
        EXPECT_TRUE(w.cmdPrint34.Enabled());
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace computetest
