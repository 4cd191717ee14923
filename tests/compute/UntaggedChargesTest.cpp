// Charges nobody tagged, on every generation of window without a case rate: where the hospital does not tag
// (isAllowSlashing off) nobody ever will, and each category is compensable for its whole bill, so the
// insurer pays the lower of the case type's ceiling and the bill. Where the hospital tags, a category
// nothing was tagged in pays nothing yet, and Save waits for the tagging.
//
// The claims, not computed, case type "O", member type 1, worked by hand:
//   older in-patient 08000301, 4 days (older schedule SSS "O": 300 a day, drugs 2,700, others 1,800):
//     room 2,000 -> 4 x 300 = 1,200; drugs 3,000 -> 2,700; others 1,500 + 500 = 2,000 -> 1,800; no O.R.
//   older out-patient 08000351B (same schedule, the O.R. at case 1's flat 1,000):
//     drugs 1,500 -> 1,500; others 800 + 400 = 1,200 -> 1,200; O.R. 3,000 -> 1,000
//   New-rules in-patient 13000990, 4 days in 2013 (New rules 2013 "O": 800 a day, drugs 4,200, others 3,200):
//     room 3,200 -> 3,200; drugs 5,200 -> 4,200; others 1,800 -> 1,800; no O.R.
//   all-case-rate out-patient 24000570B in 2024 (drugs 4,000, others 1,700 + 800 = 2,500, O.R. 1,500): the
//     all-case-rate rules pay a bill by its case rates, so without one the untagged bill pays nothing,
//     whatever the ceilings (New rules 2024 "O": drugs 5,000, others 4,000)
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ComputeShared.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/older/frmMedComputation.h"
#include "compute/older/frmMedComputationOP.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"

namespace computetest {

namespace untagged_charges {

struct OlderInPatientClaim {
    using Window = compute::frmMedComputation;
    static constexpr const char* kClaim = "08000301";
    static std::vector<std::string> Seeds() { return {}; }
    // room and board, drugs, others, O.R.
    static std::vector<double> Bills() { return {2000, 3000, 2000, 0}; }
    static std::vector<double> Capped() { return {1200, 2700, 1800, 0}; }
};

struct OlderOutPatientClaim {
    using Window = compute::frmMedComputationOP;
    static constexpr const char* kClaim = "08000351B";
    static std::vector<std::string> Seeds() { return {}; }
    static std::vector<double> Bills() { return {0, 1500, 1200, 3000}; }
    static std::vector<double> Capped() { return {0, 1500, 1200, 1000}; }
};

struct NewRulesInPatientClaim {
    using Window = compute::frmMedComputationNew;
    static constexpr const char* kClaim = "13000990";
    static std::vector<std::string> Seeds() {
        return {"INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, "
                "Used_PHICMemberNumber) VALUES ('13000990', '000116', '2013-05-10 08:00:00', '2013-05-14 "
                "10:00:00', "
                "'000116', '19-000200116-4')",
                "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
                "('13000990', 'RA', 'RA1', 3200), ('13000990', 'PH', 'PH1', 5200), ('13000990', 'LB', 'LB1', "
                "1800)"};
    }
    static std::vector<double> Bills() { return {3200, 5200, 1800, 0}; }
    static std::vector<double> Capped() { return {3200, 4200, 1800, 0}; }
};

struct AllCaseRateOutPatientClaim {
    using Window = compute::frmMedComputationOPACR;
    static constexpr const char* kClaim = "24000570B";
    static std::vector<std::string> Seeds() { return {}; }
    static std::vector<double> Bills() { return {0, 4000, 2500, 1500}; }
    static std::vector<double> Capped() { return {0, 0, 0, 0}; }
};

} // namespace untagged_charges

template <class Claim> class UntaggedChargesTest : public ComputationWindowFixture<typename Claim::Window> {
protected:
    using W = typename Claim::Window;

    // The claim opened at a hospital that tags or not, under "Ordinary" as the clerk chooses it.
    W& OpenUnderOrdinary(bool hospitalTags) {
        auto& s = app::Shared();
        s.isAllowSlashing = hospitalTags;
        s.SlashingForm = "2"; // keeps whatever tagging there is at the opening
        s.BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1);
        for (const std::string& sql : Claim::Seeds())
            this->Seed(sql);
        W& w = this->OpenOn(Claim::kClaim);
        if (w.GetCase() != "O") {
            EXPECT_TRUE(w.optOrdinary.UserClick());
        }
        EXPECT_EQ(w.GetCase(), "O");
        return w;
    }

    // Each category's bill and insurer share as the model derives them, the grid drawn from it, every rule
    // kept.
    void ExpectShares(W& w, const std::vector<double>& insurer, const std::string& label) {
        for (int category = w.Model.FirstCategory(); category <= compute::common::kOR; ++category) {
            const auto i = static_cast<std::size_t>(category - 1);
            EXPECT_EQ(w.Model.Bill(category), rt::CCur(Claim::Bills()[i]))
                << label << ", category " << category;
            EXPECT_EQ(w.Model.Insurer(category), rt::CCur(insurer[i])) << label << ", category " << category;
            EXPECT_EQ(w.Model.Patient(category), rt::CCur(Claim::Bills()[i] - insurer[i]))
                << label << ", category " << category;
        }
        const std::vector<std::string> grid = compute::common::GridViolations(w);
        EXPECT_TRUE(grid.empty()) << label << ": " << (grid.empty() ? "" : grid.front());
        const std::vector<std::string> model = w.Model.Violations();
        EXPECT_TRUE(model.empty()) << label << ": " << (model.empty() ? "" : model.front());
    }
};

using UntaggedClaims =
    ::testing::Types<untagged_charges::OlderInPatientClaim, untagged_charges::OlderOutPatientClaim,
                     untagged_charges::NewRulesInPatientClaim, untagged_charges::AllCaseRateOutPatientClaim>;
TYPED_TEST_SUITE(UntaggedChargesTest, UntaggedClaims);

// Nobody tags at this hospital: each share is the lower of its ceiling and its bill, as the save stores it.
TYPED_TEST(UntaggedChargesTest, WhereNobodyTagsTheCeilingAndTheBillCap) {
    auto& w = this->OpenUnderOrdinary(false);
    this->ExpectShares(w, TypeParam::Capped(), "no tagging, Ordinary");
    // Leaving the grid checks the shares against the ceilings again: nothing comes down.
    w.Model.HoldWithinCeiling(compute::common::kDrugs);
    w.Model.HoldWithinCeiling(compute::common::kOthers);
    this->ExpectShares(w, TypeParam::Capped(), "the ceilings checked again");
}

// A hospital that tags: nothing is tagged yet, so nothing is compensable; the insurer pays nothing and Save
// waits for the tagging.
TYPED_TEST(UntaggedChargesTest, WhereTheHospitalTagsNothingTaggedPaysNothingYet) {
    auto& w = this->OpenUnderOrdinary(true);
    this->ExpectShares(w, {0, 0, 0, 0}, "tagging, nothing tagged");
    EXPECT_FALSE(w.cmdSave.Enabled());
}

} // namespace computetest

namespace computetest {

class OlderOutPatientUntaggedTest : public ComputationWindowFixture<compute::frmMedComputationOP> {};

// The older out-patient visit 08000351B at a hospital that does not tag, saved under "Ordinary" from the
// window: the computation stores the capped shares it showed (1,500 / 1,200 / 1,000), the patient the rest.
TEST_F(OlderOutPatientUntaggedTest, TheSaveStoresTheCappedShares) {
    app::Shared().isAllowSlashing = false;
    compute::frmMedComputationOP& w = OpenOn("08000351B");
    ASSERT_TRUE(w.optOrdinary.UserClick());
    ASSERT_TRUE(w.cmdSave.Enabled());
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ComputationRow(*conn, "08000351B",
                             {"MedDrug", "MedOthers", "MedOR", "PatDrug", "PatOthers", "PatOR"}),
              (std::map<std::string, std::string>{{"MedDrug", "1500"},
                                                  {"MedOthers", "1200"},
                                                  {"MedOR", "1000"},
                                                  {"PatDrug", "0"},
                                                  {"PatOthers", "0"},
                                                  {"PatOR", "2000"}}));
}

} // namespace computetest
