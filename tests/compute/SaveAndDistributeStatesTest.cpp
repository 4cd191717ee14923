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
#include "compute/common/Buttons.h"
#include "compute/common/ComputeGrid.h"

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
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
    EXPECT_TRUE(w.SaveCompleted);
    EXPECT_EQ(this->StoredCataract(), "0");
}

// At a hospital that tags, "No" wants the charges tagged first: Save and "Part 3 and 4" wait for it.
TYPED_TEST(CataractNoTest, NoAtAHospitalThatTagsWaitsForTheTagging) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.isAllowDistributeSlashing = true;
    auto& w = this->OpenOn(OwnSavedClaim<TypeParam>::kIdNum);
    w.optCataract(1).Value(true);
    EXPECT_TRUE(w.cmdSlashing.Enabled());
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    this->ExpectShown(w, "cataract No");
    w.SaveCompleted = true;
}

} // namespace
} // namespace computetest
