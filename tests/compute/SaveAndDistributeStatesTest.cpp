// Save, "Part 3 and 4" and Distribute on the all-case-rate windows as the claim's state leaves them: the
// cataract option's "No" gives Save and "Part 3 and 4" back wherever nothing waits for tagging (a hospital
// that does not tag has no tagging to bring them back), and Distribute, which saves before it distributes,
// is on and off with Save and refuses what Save would refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeFixture.h"
#include "compute/ComputeShared.h"
#include "compute/OutPatientFixture.h"
#include "compute/common/Buttons.h"
#include "compute/common/ComputeGrid.h"
#include "rates/frmPHICAmountNew.h"

namespace computetest {
namespace {

using compute::frmMedComputationACR;
using compute::frmMedComputationOPACR;

// The clerk's own saved computations of the demo: in-patient 24000070 and out-patient 24000570B.
template <class W> struct OwnSavedClaim;
template <> struct OwnSavedClaim<frmMedComputationACR> {
    static constexpr const char* kIdNum = "24000070";
    static constexpr const char* kSeed = "";
};
template <> struct OwnSavedClaim<frmMedComputationOPACR> {
    static constexpr const char* kIdNum = "24000570B";
    static constexpr const char* kSeed =
        "INSERT INTO tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, "
        "PatOthers, PatOR, isPTB, FirstICDRVS, SecondICDRVS, CaseType) VALUES ('24000570B', 'CLERK', 0, 4000, "
        "2500, 0, 0, 0, 0, 1500, 'Y', '', '', 'O')";
};

template <class W> class CataractNoTest : public testsupport::WindowFixture<W> {
protected:
    void SetUp() override {
        testsupport::WindowFixture<W>::SetUp();
        app::Shared().UserValidated = true;
        if (*OwnSavedClaim<W>::kSeed) this->Seed(OwnSavedClaim<W>::kSeed);
        // Saved as a cataract case.
        this->Seed(std::string("UPDATE tbMedActual SET IsCataract = 1, UserID = '") + app::EmployeeCode() +
                   "' WHERE IDNum = '" + OwnSavedClaim<W>::kIdNum + "'");
    }
    std::string StoredCataract() {
        return this->Scalar(std::string("SELECT IsCataract + 0 FROM tbMedActual WHERE IDNum = '") +
                            OwnSavedClaim<W>::kIdNum + "'");
    }
    void ExpectShown(W& w, const char* after) {
        EXPECT_EQ(compute::common::ShownButtons(w), compute::common::Buttons(w.ButtonState())) << after;
        EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{}) << after;
        EXPECT_EQ(w.Model.Violations(), std::vector<std::string>{}) << after;
    }
};

using AllCaseRateWindows = ::testing::Types<frmMedComputationACR, frmMedComputationOPACR>;
TYPED_TEST_SUITE(CataractNoTest, AllCaseRateWindows);

// At a hospital that does not tag, a claim saved as a cataract case corrected to "No": nothing waits for a
// tagging the window does not offer, so Save and "Part 3 and 4" are on and the correction is saved.
TYPED_TEST(CataractNoTest, NoAtAHospitalThatDoesNotTagMayBeSaved) {
    app::Shared().isAllowSlashing = false;
    auto& w = this->OpenOn(OwnSavedClaim<TypeParam>::kIdNum);
    ASSERT_TRUE(w.optCataract(0).Value()) << "opened as saved";
    this->ExpectShown(w, "the opening");
    w.optCataract(1).Value(true);
    EXPECT_FALSE(w.cmdSlashing.Enabled());
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_TRUE(w.cmdPrint34.Enabled());
    this->ExpectShown(w, "cataract No");
    // Yes and No again: on after each.
    w.optCataract(0).Value(true);
    EXPECT_TRUE(w.cmdSave.Enabled());
    w.optCataract(1).Value(true);
    EXPECT_TRUE(w.cmdSave.Enabled());
    this->ExpectShown(w, "Yes, then No");
    // The saved shares stand without a case rate: the clerk is told no case rate pays them.
    if (w.Model.TotalInsurer() > rt::Money()) computetest::ExpectNoCaseRateQuestion(this->desk, w);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
    EXPECT_TRUE(w.SaveCompleted);
    EXPECT_EQ(this->StoredCataract(), "0");
}

// At a hospital that tags, "No" wants the charges tagged first: Save and "Part 3 and 4" wait for it, and
// Distribute with them.
TYPED_TEST(CataractNoTest, NoAtAHospitalThatTagsWaitsForTheTagging) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.isAllowDistributeSlashing = true;
    auto& w = this->OpenOn(OwnSavedClaim<TypeParam>::kIdNum);
    w.optCataract(1).Value(true);
    EXPECT_TRUE(w.cmdSlashing.Enabled());
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    EXPECT_FALSE(w.cmdDistribute.Enabled());
    this->ExpectShown(w, "cataract No");
    w.SaveCompleted = true;
}

// ---- Distribute follows Save ---------------------------------------------------------------------------

// The function: what refuses the save, or makes it wait, holds Distribute back (it saves first); a claim
// with nothing computed in this window is saved again as it stands and distributed.
TEST(DistributeFollowsSave, WhatHoldsBackSaveHoldsBackDistribute) {
    using compute::common::ButtonInputs;
    struct Case {
        const char* name;
        void (*set)(ButtonInputs&);
        bool save, distribute;
    } cases[] = {
        {"nothing held back", [](ButtonInputs&) {}, true, true},
        {"a refused case rate", [](ButtonInputs& in) { in.caseRateRefused = true; }, false, false},
        {"charges waiting for tagging", [](ButtonInputs& in) { in.taggingPending = true; }, false, false},
        {"a case rate waiting for its allocation", [](ButtonInputs& in) { in.awaitingAllocation = true; }, false,
         false},
        {"another clerk's computation", [](ButtonInputs& in) { in.savedByAnother = true; }, false, false},
        {"an endorsed account", [](ButtonInputs& in) { in.endorsed = true; }, false, false},
        {"only viewed", [](ButtonInputs& in) { in.viewedOnly = true; }, false, false},
        {"tagging declined", [](ButtonInputs& in) { in.taggingDeclined = true; }, false, false},
        {"a cataract case waits for no tagging",
         [](ButtonInputs& in) {
             in.taggingPending = true;
             in.cataract = true;
         },
         true, true},
        {"nothing computed here: the stored computation", [](ButtonInputs& in) { in.computationToSave = false; },
         false, true},
    };
    for (const Case& c : cases) {
        ButtonInputs in;
        in.computationToSave = in.computationToPrint = true;
        c.set(in);
        const auto b = compute::common::Buttons(in);
        EXPECT_EQ(b.Save, c.save) << c.name;
        EXPECT_EQ(b.Distribute, c.distribute) << c.name;
    }
}

class DistributeOutPatientTest : public OutPatientTest {
protected:
    void SetUp() override {
        OutPatientTest::SetUp();
        app::Shared().isAllowDistributeSlashing = true;
    }
    int Distributions() { return distributions_; }
    void WatchDistribution() {
        desk.OnModal<rates::frmPHICAmountNew>("frmPHICAmountNew", [&](rates::frmPHICAmountNew& d) {
            ++distributions_;
            d.Unload();
        });
    }

private:
    int distributions_ = 0;
};

// A case rate the 90-day rule refuses (A09 on a visit of the same patient 44 days before): Save and
// Distribute are off together, and Distribute reached all the same saves nothing and distributes nothing.
TEST_F(DistributeOutPatientTest, ARefusedCaseRateIsNeitherSavedNorDistributed) {
    Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, FirstICDRVS, SecondICDRVS) VALUES "
         "('24000560B', '000170', '2024-03-02 08:00:00', '2024-03-02 12:00:00', 'A09', '')");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    ASSERT_TRUE(w.cmdDistribute.Visible());
    desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    ChooseListed(0, "A09");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdDistribute.Enabled());

    const std::string logged = Scalar("SELECT count(*) FROM tbMedActual WHERE IDNum = '24000570B'");
    WatchDistribution();
    // The save it runs first refuses the case rate, and says why.
    desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    w.cmdDistribute_Click();
    EXPECT_EQ(Distributions(), 0);
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedActual WHERE IDNum = '24000570B'"), logged);
    EXPECT_FALSE(w.SavedEntry());
    w.SaveCompleted = true;
}

// Charges waiting for their tagging (cataract "No" at a hospital that tags): nothing distributed until the
// claim is tagged; the tagged claim is saved and distributed.
TEST_F(DistributeOutPatientTest, ChargesWaitingForTaggingAreNotDistributed) {
    app::Shared().isAllowSlashing = true;
    frmMedComputationOPACR& w = OpenOn("24000570B");
    w.optCataract(0).Value(true);
    EXPECT_TRUE(w.cmdDistribute.Enabled());
    w.optCataract(1).Value(true);
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdDistribute.Enabled());
    WatchDistribution();
    w.cmdDistribute_Click();
    EXPECT_EQ(Distributions(), 0);
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedActual WHERE IDNum = '24000570B'"), "0");

    w.optCataract(0).Value(true);
    ASSERT_TRUE(w.cmdDistribute.Enabled());
    ASSERT_TRUE(w.cmdDistribute.UserClick());
    EXPECT_EQ(Distributions(), 1);
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedActual WHERE IDNum = '24000570B'"), "1");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A listed case rate whose charges are tagged (A09 flagged for tagging) at a hospital that does not tag:
// no tagging would ever lift a wait for it, so the claim is saved, printed and distributed on its charges as
// they are; where the hospital tags, the same choice waits for the tagging.
TEST_F(DistributeOutPatientTest, ACaseRateThatWantsTaggingWaitsOnlyWhereTheHospitalTags) {
    Seed("UPDATE tbMedPackage_New SET isAllowSlashing = 1 WHERE PackageID = '102'");
    for (const bool tags : {true, false}) {
        SCOPED_TRACE(tags ? "a hospital that tags" : "a hospital that does not tag");
        app::Shared().isAllowSlashing = tags;
        frmMedComputationOPACR& w = OpenOn("24000570B");
        ChooseListed(0, "A09");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(w.cmdSave.Enabled(), !tags);
        EXPECT_EQ(w.cmdPrint34.Enabled(), !tags);
        EXPECT_EQ(w.cmdDistribute.Enabled(), !tags);
        EXPECT_EQ(w.cmdSlashing.Enabled(), tags);
        EXPECT_EQ(compute::common::ShownButtons(w), compute::common::Buttons(w.ButtonState()));
        EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
        if (!tags) {
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            EXPECT_EQ(Scalar("SELECT FirstICDRVS FROM tbMedActual WHERE IDNum = '24000570B'"), "A09");
        } else {
            w.SaveCompleted = true;
            w.Unload(); // the next opening reads the claim afresh
            ASSERT_FALSE(w.IsLoaded());
        }
    }
}

} // namespace
} // namespace computetest
