// The O.R. share of an out-patient claim computed under its case type follows the RUV the window shows and
// what tagging left compensable, in whatever order the clerk tags and picks the RVS: the O.R. ceiling of
// the RUV's bracket, no more than the tagged O.R. amount and the bill.
//
// Out-patient 24000570B (demo/Billing.sql): drugs 4,000, others 2,500 (laboratory 1,700, X-ray 800), O.R.
// 1,500; an ordinary case of member type 1 on the 2024 schedule (drugs 5,000, others 4,000; O.R. by the RUV:
// 0-30 units 1,500, 31-80 3,000, 81-200 6,000). Appendectomy 44950 is 90 units (6,000.00); no RUV is held
// by no bracket (the insurer pays nothing for the O.R.).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/OutPatientFixture.h"
#include "compute/common/ComputeGrid.h"
#include "compute/tagging/frmSlashing.h"
#include "lookup/frmRVS.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace computetest {
namespace {

using compute::frmMedComputationOPACR;

constexpr const char* kORVisit = "24000570B";

class ORCeilingRoadsTest : public OutPatientTest {
protected:
    void SetUp() override {
        OutPatientTest::SetUp();
        auto& s = app::Shared();
        s.isAllowSlashing = true;
        s.SlashingForm = "1";
    }

    // "Slashing" with "Refresh" ticked (the tagging starts from fresh lines): every line compensable;
    // `orAllowed`, where given, is the O.R. line's allowance the clerk lowered before leaving it.
    void Tag(frmMedComputationOPACR& w, std::optional<double> orAllowed = std::nullopt) {
        w.chkRecompute.Value(1);
        desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [&](compute::tagging::frmSlashing& t) {
            ASSERT_TRUE(t.cmdActivate.UserClick());
            if (orAllowed) LowerORAllowance(*orAllowed);
            ASSERT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    // "Slashing" again on the clerk's lines as a saved computation keeps them ("Refresh" unticked), the
    // O.R. line's allowance lowered to `orAllowed` before leaving.
    void Retag(frmMedComputationOPACR& w, double orAllowed) {
        w.chkRecompute.Value(0);
        desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [&](compute::tagging::frmSlashing& t) {
            ASSERT_TRUE(t.cmdActivate.UserClick());
            LowerORAllowance(orAllowed);
            ASSERT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    void LowerORAllowance(double allowed) {
        Seed("UPDATE Medic_DumpCompensable SET AmountAllowed = " + std::to_string(allowed) + " WHERE IDNum = '" +
             std::string(kORVisit) + "' AND RevenueID = 'OR'");
        ASSERT_EQ(Scalar("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24000570B' AND RevenueID = 'OR'"),
                  "1");
    }

    void PickAppendectomy(frmMedComputationOPACR& w) {
        desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) {
            ASSERT_TRUE(f.tvRVS.UserClickNode("|44950_53"));
            ASSERT_TRUE(f.cmdOk.UserClick());
        });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "90");
    }

    void RemoveRvs(frmMedComputationOPACR& w) {
        desk.ExpectMsgBox("Are you sure to delete RUV?", ui::vbYes);
        ASSERT_TRUE(w.lblRVS.UserClick()); // one click on it, in this window
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "");
    }

    // The O.R. row as the grid shows it and the computation holds it, and the grid sound.
    void ExpectOR(frmMedComputationOPACR& w, const char* insurer, const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(w.geCompute.TextMatrix(3, 2), insurer);
        EXPECT_EQ(w.Model.Insurer(4), rt::CCur(insurer));
        EXPECT_EQ(rt::CCur(w.geCompute.TextMatrix(3, 3)), rt::CCur("1500") - rt::CCur(insurer));
        EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
        EXPECT_EQ(w.Model.Violations(), std::vector<std::string>{});
    }
};

// A road of gestures, and the O.R. share after each.
struct ORStep {
    const char* gesture;
    const char* insurer;
};
struct ORRoad {
    const char* name;
    std::vector<ORStep> steps;
};

class ORCeilingRoads : public ORCeilingRoadsTest, public ::testing::WithParamInterface<ORRoad> {
protected:
    void Play(frmMedComputationOPACR& w, const std::string& gesture) {
        if (gesture == "tag")
            Tag(w);
        else if (gesture == "tag O.R. 1000")
            Tag(w, 1000);
        else if (gesture == "re-tag O.R. 1000")
            Retag(w, 1000);
        else if (gesture == "save") {
            w.CloseAfterSave = false; // saved as "&Distribute" saves: the window stays open
            ExpectNoCaseRateQuestion(desk, w); // the tagged charges, and no case rate paying them
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_TRUE(w.SavedEntry()) << desk.Pending();
            ASSERT_TRUE(w.IsLoaded());
        }
        else if (gesture == "pick 44950")
            PickAppendectomy(w);
        else if (gesture == "remove RVS")
            RemoveRvs(w);
        else if (gesture == "picker closed") {
            desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) { ASSERT_TRUE(f.cmdExit.UserClick()); });
            ASSERT_TRUE(w.cmdRUV.UserClick());
        } else
            FAIL() << "no gesture " << gesture;
    }
};

TEST_P(ORCeilingRoads, TheORShareFollowsTheRuvAndTheTagging) {
    frmMedComputationOPACR& w = OpenOn(kORVisit);
    w.Show();
    w.optOrdinary.Value(true);
    ASSERT_EQ(w.GetCase(), "O");
    for (const ORStep& step : GetParam().steps) {
        Play(w, step.gesture);
        ExpectOR(w, step.insurer, step.gesture);
    }
    // What the window shows is what the save stores, once the clerk is told no case rate pays it.
    ASSERT_TRUE(w.cmdSave.Enabled());
    if (w.Model.TotalInsurer() > rt::Money()) ExpectNoCaseRateQuestion(desk, w);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(w.SavedEntry()) << desk.Pending();
    EXPECT_EQ(rt::CCur(Scalar("SELECT MedOR FROM tbMedActual WHERE IDNum = '24000570B'")),
              rt::CCur(GetParam().steps.back().insurer));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ORCeilingRoads,
    ::testing::Values(
        // Tagged first: no RUV, no bracket, nothing for the O.R.; the RVS picked then brings the 90 units'
        // 6,000.00, held to the tagged 1,500.00.
        ORRoad{"TaggedThenRvsPicked", {{"tag", "0.00"}, {"pick 44950", "1500.00"}, {"picker closed", "1500.00"}}},
        // Tagged again after the RVS: the O.R. is priced by the RUV shown, not left at no bracket's nothing.
        ORRoad{"TaggedAgainAfterTheRvs", {{"tag", "0.00"}, {"pick 44950", "1500.00"}, {"tag", "1500.00"}}},
        // The computation saved, then a re-tagging of the clerk's lines that lowered the O.R. allowance to
        // 1,000: no more than what is now tagged.
        ORRoad{"RetaggedLower",
               {{"tag", "0.00"}, {"pick 44950", "1500.00"}, {"save", "1500.00"}, {"re-tag O.R. 1000", "1000.00"}}},
        // The RVS removed: no bracket holds no RUV; picked again, the ceiling comes back over the tagging.
        ORRoad{"RvsRemovedAndPickedAgain",
               {{"tag O.R. 1000", "0.00"}, {"pick 44950", "1000.00"}, {"remove RVS", "0.00"},
                {"pick 44950", "1000.00"}}}),
    [](const ::testing::TestParamInfo<ORRoad>& i) { return i.param.name; });

// The claim's automatic RVS (44950 among its diagnoses) is known at the opening: the case type's O.R. is
// priced by its bracket from the start (a hospital that does not tag: the opening keeps the clerk's
// tagging of 1,200.00 for the O.R.).
TEST_F(ORCeilingRoadsTest, TheAutomaticRvsPricesTheORAtTheOpening) {
    app::Shared().isAllowSlashing = false;
    Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode) VALUES ('24000570B', '1', '44950')");
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, isCompensable) "
         "VALUES ('24000570B', '" + app::EmployeeCode() + "', 'OR1', 'OR', '50', 1200, 0)");
    frmMedComputationOPACR& w = OpenOn(kORVisit);
    w.Show();
    EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "90");
    ASSERT_EQ(w.GetCase(), "O");
    EXPECT_EQ(w.Model.Ceiling(4), rt::CCur("6000"));
    ExpectOR(w, "1200.00", "the opening");
    // Taken away, no bracket holds no RUV.
    RemoveRvs(w);
    ExpectOR(w, "0.00", "the RVS removed");
}

// A saved computation stored without an RVS opens with the claim's automatic one; the O.R. ceiling a later
// computation holds the share to is that RUV's bracket, not the one of no RUV: tagging after the opening
// prices the O.R. by 44950's 6,000.00, held to the tagged 1,500.00.
TEST_F(ORCeilingRoadsTest, ASavedComputationWithoutRvsTakesTheAutomaticRuvsCeiling) {
    Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode) VALUES ('24000570B', '1', '44950')");
    Seed("INSERT INTO tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, "
         "PatOthers, PatOR, isPTB, FirstICDRVS, SecondICDRVS, CaseType) VALUES ('24000570B', '" +
         app::EmployeeCode() + "', 0, 4000, 2500, 0, 0, 0, 0, 1500, 'Y', '', '', 'O')");
    frmMedComputationOPACR& w = OpenOn(kORVisit);
    EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "90");
    ExpectOR(w, "0.00", "the saved computation shown");
    EXPECT_EQ(w.Model.Ceiling(4), rt::CCur("6000"));
    Tag(w);
    ExpectOR(w, "1500.00", "tagging");
}

} // namespace
} // namespace computetest
